#include "cwarnpop.h"

#include "cwarnscan.h"

#include <QColor>
#include <QGridLayout>
#include <QIcon>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QScrollBar>
#include <QStyleOption>

namespace {

const QString kUnreadIcon = QStringLiteral(":/images/redpot.png");
constexpr int kWidth = 240;
constexpr int kHeight = 301;

} // namespace

CWarnPop::CWarnPop(QWidget *parent)
    : QWidget(parent)
{
    // A pop-up closes itself on a click outside it, through setVisible(false).
    setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    setStyleSheet(QStringLiteral("background-color:white;border-radius:4px;"));
    // The corners outside the radius stay see-through.
    setAttribute(Qt::WA_TranslucentBackground);
    setFixedSize(kWidth, kHeight);

    m_pList = new QListWidget(this);
    m_pList->setObjectName(QStringLiteral("warnList"));
    m_pList->setIconSize(QSize(30, 30));
    m_pList->setStyleSheet(QStringLiteral(
        "QListWidget::item:hover{background:transparent;}"
        "QListWidget::item{border-radius:4px;padding-left:7px;padding-right:7px;height:50px;}"
        "QListWidget{font-size:13px;font-family:\"Microsoft Yahei\";}"
        "QListWidget::item:selected{background:#3CC4C4;}"));
    m_pList->verticalScrollBar()->setStyleSheet(QStringLiteral(
        "QScrollBar:vertical{border:none;background:white;width:6px;border-radius:4px;margin:0px;}"
        "QScrollBar::handle:vertical{background:#c9caca;min-height:20px;border-radius:3px;}"
        "QScrollBar::add-line:vertical,QScrollBar::sub-line:vertical{height:0px;}"
        "QScrollBar::up-arrow:vertical,QScrollBar::down-arrow:vertical{width:0px;height:0px;}"));

    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_pList);
    m_pList->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // A warning longer than the list is wide goes on to a second line of its
    // row instead of losing its temperature.
    m_pList->setWordWrap(true);
    m_pList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    connect(m_pList, &QListWidget::itemClicked, this, [](QListWidgetItem *item) { markRead(item); });
}

void CWarnPop::markRead(QListWidgetItem *item)
{
    // A transparent icon of the unread dot's own size keeps the text where
    // it was (an icon is drawn at its size, never larger).
    QPixmap blank(QPixmap(kUnreadIcon).size());
    blank.fill(QColor(QStringLiteral("#00000000")));
    item->setIcon(QIcon(blank));
}

void CWarnPop::addWarning(const QString &text)
{
    auto *item = new QListWidgetItem(QIcon(kUnreadIcon), text);
    item->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_pList->insertItem(0, item);
}

void CWarnPop::replaceWarning(int row, const QString &text)
{
    if (QListWidgetItem *item = m_pList->item(row)) {
        item->setText(QString());
        delete m_pList->takeItem(m_pList->row(item));
    }
    addWarning(text);
}

void CWarnPop::removeWarning(int row)
{
    if (m_pList->item(row))
        delete m_pList->takeItem(row);
}

void CWarnPop::clearWarnings()
{
    m_pList->clear();
}

void CWarnPop::retranslateWarnings()
{
    const QStringList texts = CWarnScan::instance()->warningTexts();
    for (int i = 0; i < texts.size(); ++i) {
        if (QListWidgetItem *item = m_pList->item(i))
            item->setText(texts.at(i));
    }
}

int CWarnPop::warningCount() const
{
    return m_pList->count();
}

QString CWarnPop::warningText(int row) const
{
    const QListWidgetItem *item = m_pList->item(row);
    return item ? item->text() : QString();
}

void CWarnPop::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    if (!visible && m_pList) {
        for (int i = 0; i < m_pList->count(); ++i)
            markRead(m_pList->item(i));
    }
}

void CWarnPop::paintEvent(QPaintEvent *)
{
    // A plain QWidget draws no style-sheet background of its own.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}
