/*
 * Implements the shared base of the two group name dialogs and two subclasses that differ only in
 * the Texts they pass. The base constructor builds the frameless panel, title bar, name field and
 * buttons, and sizes the dialog once. Each subclass then calls initDefaultName to propose a name
 * from the groups listed in g_pSaveOutputGroup. sl_ok checks the typed name against that same list
 * and accepts only a non-empty name no group has yet, leaving it in groupName. Cancel and the
 * title close button reject.
 */
#include "cdlgsavegroup.h"

#include "cdlginputormessage.h"
#include "csaveoutputgroup.h"
#include "paneldrag.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpacerItem>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

namespace {

QList<QTreeWidgetItem *> groupItems()
{
    // Returns the list by value, or an empty list when g_pSaveOutputGroup is null. Without it, no
    // name is proposed and no duplicate is found.
    return g_pSaveOutputGroup ? g_pSaveOutputGroup->m_listItems : QList<QTreeWidgetItem *>();
}

const char kSaveButtonStyle[] = "QPushButton{border-image:url(:/images/communication_button.png);}"
                            "QPushButton:pressed,QPushButton:hover{border-image:url(:/images/communication_buttonPress.png);"
                            "color:#EEE;}";

} // namespace

CDlgGroupNameBase::CDlgGroupNameBase(const Texts &texts, QWidget *parent)
    : QDialog(parent)
    , m_texts(texts)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowOpacity(1);
    setStyleSheet(QStringLiteral("color:rgb(3,67,115);"));

    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("panel"));
    panel->setStyleSheet(QStringLiteral(
        "QWidget#panel{border-image:url(:/images/communication_Background1.png);color:rgb(3,67,115);}"));
    auto *titleBar = new QFrame(panel);
    titleBar->setObjectName(QStringLiteral("titleBar"));
    titleBar->setStyleSheet(QStringLiteral("QFrame#titleBar{border-image:url(:/images/communication_Title.png);}"));
    titleBar->setFixedHeight(31);
    // Light on the dark bar: the dialog's dark blue text would vanish there.
    m_pLblTitle = new QLabel(texts.title, titleBar);
    m_pLblTitle->setStyleSheet(QStringLiteral("color:#EEE;border:none;background:transparent;"));
    m_pBtnClose = new QPushButton(titleBar);
    m_pBtnClose->setFixedSize(34, 31);
    m_pBtnClose->setStyleSheet(
        QStringLiteral("QPushButton{background:transparent;border:none;"
                       "border-image:url(:/images/communication_close.png);}"
                       "QPushButton:hover{border-image:url(:/images/communication_closeHover.png);}"));
    // The name row and the buttons go into the dialog's layout, while the panel and the title bar
    // are placed by hand further down.
    m_pLblName = new QLabel(texts.nameLabel, this);
    m_pEdtName = new QLineEdit(texts.initialName, this);
    m_pEdtName->setFixedWidth(200);
    m_pBtnOk = new QPushButton(texts.okText, this);
    m_pBtnOk->setDefault(true);
    m_pBtnOk->setFixedSize(75, 25);
    m_pBtnCancel = new QPushButton(tr("Cancel"), this);
    m_pBtnCancel->setFixedSize(75, 25);
    m_pBtnOk->setStyleSheet(QLatin1String(kSaveButtonStyle));
    m_pBtnCancel->setStyleSheet(QLatin1String(kSaveButtonStyle));

    auto *rows = new QVBoxLayout(this);
    // An empty row whose margins keep room for the hand-placed title bar.
    auto *top = new QHBoxLayout;
    top->setContentsMargins(0, 15, 0, 20);
    rows->addLayout(top);
    auto *nameRow = new QHBoxLayout;
    nameRow->setContentsMargins(20, 15, 20, 10);
    nameRow->addWidget(m_pLblName);
    nameRow->addWidget(m_pEdtName);
    rows->addLayout(nameRow);
    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(20, 5, 20, 15);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    buttons->addWidget(m_pBtnOk);
    buttons->addWidget(m_pBtnCancel);
    rows->addLayout(buttons);

    QFont small = font();
    small.setPointSize(9);
    for (QWidget *child : findChildren<QWidget *>())
        child->setFont(small);

    // Wide enough for the title left of the close button, in either
    // language.
    setMinimumWidth(15 + m_pLblTitle->sizeHint().width() + 12 + 34 + 20);
    adjustSize();
    // Placed once, from the size adjustSize gave; the panel is lowered under the laid-out widgets.
    // With h = 150, the bar's y is 14 * 150 / 475 = 4. With w = 300, closeX is 300 - 33 - 5 = 262,
    // leaving a 241 px title.
    const int w = width();
    const int h = height();
    panel->setGeometry(0, 0, w, h);
    panel->lower();
    titleBar->setGeometry(0, 14 * h / 475, w, 31);
    const int closeX = w - 33 - 14 * w / 711;
    m_pBtnClose->move(closeX, 0);
    m_pLblTitle->setGeometry(15, 0, closeX - 15 - 6, 31);
    m_pEdtName->setFocus();

    connect(m_pBtnOk, &QPushButton::clicked, this, &CDlgGroupNameBase::sl_ok);
    connect(m_pBtnCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_pBtnClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_pBtnOk, &QPushButton::pressed, this, &CDlgGroupNameBase::sl_ok_press);
    connect(m_pBtnCancel, &QPushButton::pressed, this, &CDlgGroupNameBase::sl_close_press);
    connect(m_pBtnClose, &QPushButton::pressed, this, &CDlgGroupNameBase::sl_close_press);
}

void CDlgGroupNameBase::initDefaultName()
{
    const QList<QTreeWidgetItem *> items = groupItems();
    // With no groups, the Texts' initial name stays.
    if (items.isEmpty())
        return;
    const QString word = tr("Group");
    int largest = -1;
    for (const QTreeWidgetItem *item : items) {
        const QString text = item->text(0);
        // contains is case-sensitive, so only texts holding the translated word exactly as written
        // count.
        if (!text.contains(word))
            continue;
        // The number is read between the first '(' and the last character. "Group(3)" gives open 5
        // and mid(6, 1), that is 3, so the proposal becomes the pattern with 4. A text with no
        // number there reads as 0.
        const int open = text.indexOf(QLatin1Char('('));
        const int value = text.mid(open + 1, text.size() - open - 2).toInt();
        largest = qMax(largest, value);
    }
    // -1 means no text held the word, so the initial name stays.
    if (largest != -1)
        m_pEdtName->setText(m_texts.pattern.arg(largest + 1));
}

void CDlgGroupNameBase::sl_ok()
{
    // groupName is set before the checks, so after a refusal it still holds the refused text.
    groupName = m_pEdtName->text();
    if (groupName.isEmpty()) {
        CDlgInputOrMessage box(CDlgInputOrMessage::Notice, tr("Warning"), m_texts.emptyName, QString(), this);
        box.exec();
        return;
    }
    for (const QTreeWidgetItem *item : groupItems()) {
        // Exact comparison with column 0 of each group; null items are skipped.
        if (item && item->text(0) == groupName) {
            CDlgInputOrMessage box(CDlgInputOrMessage::Notice, tr("Information"), m_texts.duplicateName, QString(),
                                   this);
            box.exec();
            return;
        }
    }
    // Only a non-empty, unused name closes the dialog as Accepted.
    accept();
}

void CDlgGroupNameBase::sl_ok_press()
{
    m_bDragging = false;
}

void CDlgGroupNameBase::sl_close_press()
{
    m_bDragging = false;
}

void CDlgGroupNameBase::mousePressEvent(QMouseEvent *event)
{
    PanelDrag::press(event, m_dragFrom, m_bDragging);
    event->accept();
}

void CDlgGroupNameBase::mouseMoveEvent(QMouseEvent *event)
{
    PanelDrag::move(this, event, m_dragFrom, m_bDragging);
    event->accept();
}

CDlgSaveGroup::CDlgSaveGroup(QWidget *parent)
    : CDlgGroupNameBase({tr("New Group"), tr("Group Name:"), tr("group(1)"), tr("YES"), tr("Group(%1)"),
                         tr("Group name cannot be empty！"), tr("The name is a duplication name, please rename!")},
                        parent)
{
    // Runs after the base constructor has built the name field it writes to.
    initDefaultName();
}

CDlgSaveMergeGroup::CDlgSaveMergeGroup(QWidget *parent)
    : CDlgGroupNameBase({tr("Group Linkage"), tr("GroupName:"), QString(), tr("Yes"), tr("group(%1)"),
                         tr("Group name cannot be empty!"), tr("The name is a duplication name ,please rename!")},
                        parent)
{
    initDefaultName();
}
