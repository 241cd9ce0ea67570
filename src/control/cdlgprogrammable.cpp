// The programmable panel: its form, the reload of tabs and page buttons,
// tab add / rename / delete, the press, the advanced settings and the drag.
// The button details table and the statements are in
// cdlgprogrammable_buttons.cpp.

#include "cdlgprogrammable.h"
#include "ui_cdlgprogrammable.h"

#include "cbasehost.h"
#include "cdlginputormessage.h"
#include "cdlgprogrammableadvancedsetting.h"
#include "keybutton.h"

#include <QDate>
#include <QDebug>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollArea>

namespace {

// Page buttons: four to a row, 107 × 30 on a 117 × 40 pitch, 10 px in.
constexpr int kButtonsPerRow = 4;
constexpr int kButtonWidth = 107;
constexpr int kButtonHeight = 30;
constexpr int kColumnPitch = 117;
constexpr int kRowPitch = 40;
constexpr int kInset = 10;

} // namespace

CDlgProgrammable::CDlgProgrammable(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::CDlgProgrammable)
{
    // Flags before the form: changed afterwards, they re-parent the dialog
    // and Qt polishes every widget of its styled form once more.
    setWindowFlags(Qt::FramelessWindowHint | Qt::SplashScreen);
    ui->setupUi(this);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowOpacity(1.0);
    // Relies on the form naming its pages scrollTab0 to scrollTab9 and their button containers
    // widTab0 to widTab9. Entry k of m_pages and of m_containers belongs to the same page, and
    // tabs take pages in this order.
    for (int k = 0; k < kMaxTabs; ++k) {
        m_pages << findChild<QScrollArea *>(QStringLiteral("scrollTab%1").arg(k));
        m_containers << findChild<QWidget *>(QStringLiteral("widTab%1").arg(k));
        // A page shows only as a tab of the tab widget.
        m_pages.last()->hide();
    }

    // Columns keep their 88 px unless a translated header needs more.
    QHeaderView *header = ui->tblButtonMessage->horizontalHeader();
    for (int column = 0; column < header->count(); ++column)
        header->resizeSection(column, qMax(header->sectionSize(column), header->sectionSizeHint(column)));

    ui->lblCreateDateText->setText(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    // The tabs must exist before the table is filled for tab 0 and before the combo copies the tab
    // names, as both read the tab widget.
    loadTabsAndButtons();
    fillButtonTable(0);
    refreshTabCombo();

    m_bAsciiData = true;
    m_nConnectType = 2;
    m_strAddressOrCom.clear();
    m_strPortOrBaud.clear();
    // Built once and reused by every advanced-settings request; as a child of the panel it is
    // deleted with it.
    m_pAdvancedSetting = new CDlgProgrammableAdvancedSetting(this);

    // A button needs a tab to go in, so the save form stays disabled while no tab exists.
    ui->grpSave->setEnabled(ui->tabWidget->count() > 0);
    // Pressing these buttons ends a drag begun on the panel; see button_pressed.
    connect(ui->btnCloseDialog, &QPushButton::pressed, this, &CDlgProgrammable::button_pressed);
    connect(ui->btnAddTab, &QPushButton::pressed, this, &CDlgProgrammable::button_pressed);
}

CDlgProgrammable::~CDlgProgrammable()
{
    delete ui;
}

void CDlgProgrammable::setCurrentUser(int nUserID, QString strUserName)
{
    m_nUserID = nUserID;
    m_strUserName = strUserName;
    ui->lblUserText->setText(strUserName);
}

QString CDlgProgrammable::tabText(int index) const
{
    // Out-of-range indexes, such as -1 when no tab is current, give an empty name without touching
    // the tab widget.
    if (index < 0 || index >= ui->tabWidget->count())
        return QString();
    return ui->tabWidget->tabText(index);
}

void CDlgProgrammable::setPagesEnabled(bool enabled)
{
    // Disabling the containers greys every button on every page at once, so no second press starts
    // while one waits out its notice.
    for (QWidget *container : qAsConst(m_containers))
        container->setEnabled(enabled);
}

void CDlgProgrammable::loadTabsAndButtons()
{
    // Within a tab, storage order: the tab's own row comes first.
    const Outcome stored = runStatement(
        QStringLiteral("SELECT programmable_ButtonName, programmable_FromTab FROM CProgrammable "
                       "ORDER BY programmable_FromTab, programmable_ID"),
        {}, false);

    // Removing the tabs does not delete the pages; they stay in m_pages and are handed out again
    // below, in order.
    ui->tabWidget->clear();
    for (QWidget *container : qAsConst(m_containers)) {
        for (QPushButton *button : container->findChildren<QPushButton *>()) {
            // Out of the page at once; deleted later, as the reload may run
            // while a press of that very button waits out its notice.
            button->setParent(nullptr);
            button->deleteLater();
        }
    }

    QString currentTab;
    int tabs = 0;
    int buttons = 0;
    // Example: rows (NULL, A), (b1, A), (NULL, B) give tab A with the one button b1 and an empty
    // tab B. The first row of each new tab name only opens its page.
    for (const QVariantList &row : stored.rows) {
        const QString tabName = row.at(1).toString();
        if (tabName != currentTab) {
            currentTab = tabName;
            if (tabs < kMaxTabs)
                ui->tabWidget->addTab(m_pages.at(tabs), tabName);
            // Counted even past the tenth name, so rows of later tabs are skipped by the check
            // below.
            ++tabs;
            buttons = 0;
            continue;
        }
        // Rows of an eleventh tab, or with an empty tab name before the
        // first named tab, fall on no page.
        if (tabs < 1 || tabs > kMaxTabs)
            continue;
        QWidget *container = m_containers.at(tabs - 1);
        auto *button = new keyButton(container);
        // Each button sets the container height to cover its own row, so after the last button the
        // container fits all rows.
        container->setFixedHeight(kRowPitch * (buttons / kButtonsPerRow + 1));
        button->setText(row.at(0).toString());
        // Example for the sixth button of a tab, index 5: column 5 % 4 = 1 and row 5 / 4 = 1, so
        // it sits at x = 10 + 117 = 127, y = 10 + 40 = 50. Its container is 40 × 2 = 80 px high.
        button->setGeometry(kInset + kColumnPitch * (buttons % kButtonsPerRow), kInset + kRowPitch * (buttons / kButtonsPerRow),
                            kButtonWidth, kButtonHeight);
        button->show();
        button->connectClicked();
        // AddBtn_clicked matches the string keyClicked carries against the stored button names of
        // the current tab.
        connect(button, &keyButton::keyClicked, this, &CDlgProgrammable::AddBtn_clicked);
        connect(button, &QPushButton::pressed, this, &CDlgProgrammable::button_pressed);
        ++buttons;
    }
    if (ui->tabWidget->count() > 0)
        ui->tabWidget->setCurrentIndex(0);
}

void CDlgProgrammable::refreshTabCombo()
{
    ui->cmbFromTab->clear();
    // The combo lists the tab names in tab order, so combo index i names tab i; SetNull relies on
    // this.
    for (int i = 0; i < kMaxTabs && i < ui->tabWidget->count(); ++i)
        ui->cmbFromTab->addItem(ui->tabWidget->tabText(i));
}

void CDlgProgrammable::clearNoticesAfterDelay()
{
    // Blocks this handler for the notice delay, 2000 ms unless setNoticeDelay changed it, then
    // empties both notice labels whatever set them.
    CBaseHost::waitMs(m_nNoticeDelayMs);
    ui->lblNotice->clear();
    ui->lblTabNotice->clear();
}

void CDlgProgrammable::on_btnCloseDialog_clicked()
{
    close();
}

void CDlgProgrammable::on_btnCancel_clicked()
{
    close();
}

void CDlgProgrammable::button_pressed()
{
    // A press on one of the connected buttons ends any drag, so the panel moves again only after a
    // fresh press on the panel records a new start point.
    m_bDragging = false;
}

void CDlgProgrammable::on_btnAddTab_clicked()
{
    QString name;
    {
        // The box lives only in this block and is gone before the tabs change.
        CDlgInputOrMessage box(CDlgInputOrMessage::Input, tr("添加标签"), tr("请输入要添加的标签名："), QString());
        box.exec();
        if (!box.confirmed)
            return;
        name = box.inputText;
    }
    QTabWidget *tabs = ui->tabWidget;
    // Walks the existing tabs looking for the same name; reaching the end means the name is new.
    for (int i = 0;; ++i) {
        if (i >= tabs->count()) {
            if (i >= kMaxTabs) {
                ui->lblTabNotice->setText(tr("标签数已达到最大，请删除其中一个后再添加！"));
                break;
            }
            // After every reload the tabs hold pages 0 to count-1, so page i, with i equal to the
            // tab count, is the first unused one.
            tabs->addTab(m_pages.at(i), name);
            if (insertTabRow(name)) {
                refreshTabCombo();
                ui->grpSave->setEnabled(true);
                ui->lblTabNotice->setText(tr("添加标签成功！"));
            } else {
                // Nothing stored: show what is.
                loadTabsAndButtons();
                refreshTabCombo();
                ui->grpSave->setEnabled(tabs->count() > 0);
            }
            break;
        }
        if (tabs->tabText(i) == name) {
            ui->lblTabNotice->setText(tr("添加的标签名已存在，请重新命名！"));
            break;
        }
    }
    // Runs on every path out of the loop, so any notice set above clears after the delay; a
    // cancelled input returns earlier and waits for nothing.
    clearNoticesAfterDelay();
}

void CDlgProgrammable::on_tabWidget_tabBarDoubleClicked(int index)
{
    QTabWidget *tabs = ui->tabWidget;
    if (index < 0 || index >= tabs->count())
        return;
    // The double-clicked tab's own name, whichever tab is current.
    const QString oldName = tabs->tabText(index);
    QString newName;
    {
        CDlgInputOrMessage box(CDlgInputOrMessage::Input, tr("更改标签名"), tr("请输入新的的标签名："), oldName);
        box.exec();
        if (!box.confirmed)
            return;
        newName = box.inputText;
    }
    // Looks for the new name among the other tabs only, since the renamed tab's index is skipped,
    // so keeping a tab's own name is allowed.
    for (int i = 0;; ++i) {
        if (i == index)
            continue;
        if (i >= tabs->count()) {
            // Every stored row of the old name, the tab's own row included, takes the new name in
            // one committed write.
            const Outcome renamed = runStatement(
                QStringLiteral("UPDATE CProgrammable SET programmable_FromTab = ? WHERE programmable_FromTab = ?"),
                {newName, oldName}, true);
            if (renamed.changed()) {
                tabs->setTabText(index, newName);
                ui->lblTabNotice->setText(tr("标签名更改成功！"));
            } else {
                qDebug() << "Programmable tab not renamed: no stored row of" << oldName;
                // No row carried the old name, so the tabs are rebuilt from storage instead of
                // showing the rename.
                loadTabsAndButtons();
            }
            refreshTabCombo();
            break;
        }
        if (tabs->tabText(i) == newName) {
            ui->lblTabNotice->setText(tr("要更改的标签名已存在，请重新命名！"));
            break;
        }
    }
    clearNoticesAfterDelay();
}

void CDlgProgrammable::on_tabWidget_tabCloseRequested(int index)
{
    const QString name = tabText(index);
    {
        CDlgInputOrMessage box(CDlgInputOrMessage::Question, tr("删除标签"),
                               tr("您确定要删除该标签 '") + name + tr("' 吗？\n\n若删除则该标签下的信息也将被删除！"),
                               QString(), this);
        box.exec();
        if (!box.confirmed)
            return;
    }
    const Outcome deleted =
        runStatement(QStringLiteral("DELETE FROM CProgrammable WHERE programmable_FromTab = ?"), {name}, true);
    // The tab goes at once; the reload below rebuilds all tabs from storage, so a tab whose rows
    // survived comes back.
    ui->tabWidget->removeTab(index);
    if (deleted.changed())
        ui->lblTabNotice->setText(tr("删除标签成功！"));
    else
        qDebug() << "Programmable tab not deleted: no stored row of" << name;
    loadTabsAndButtons();
    refreshTabCombo();
    ui->grpSave->setEnabled(ui->tabWidget->count() > 0);
    clearNoticesAfterDelay();
}

void CDlgProgrammable::on_tabWidget_tabBarClicked(int index)
{
    // The refilled table has no selection yet, so modify and delete wait for a row click.
    ui->btnDeleteRow->setEnabled(false);
    ui->btnUpdate->setEnabled(false);
    fillButtonTable(index);
    // Points the form's tab choice at the clicked tab, so a saved button lands there by default.
    ui->cmbFromTab->setCurrentText(tabText(index));
}

void CDlgProgrammable::AddBtn_clicked(QString btnName)
{
    const Outcome found = runStatement(
        QStringLiteral("SELECT programmable_CodeSending FROM CProgrammable WHERE programmable_ButtonName = ? "
                       "AND programmable_FromTab = ? ORDER BY programmable_ID"),
        {btnName, tabText(ui->tabWidget->currentIndex())}, false);
    // The code is looked up for the delivery, which is not decided yet:
    // the press transmits nothing and opens no link.
    const QString code = found.rows.isEmpty() ? QString() : found.rows.last().at(0).toString();
    Q_UNUSED(code)
    ui->lblTabNotice->setText(tr("Sending..."));
    // The pages stay disabled for the whole notice delay and are enabled again once the labels
    // clear.
    setPagesEnabled(false);
    clearNoticesAfterDelay();
    setPagesEnabled(true);
}

void CDlgProgrammable::on_btnAdvancedSetting_clicked()
{
    // Hands the current values to the dialog, runs it modally, then copies its fields back however
    // it closed. Its Cancel and close reset them to no connection first, so those reset values
    // come back too.
    m_pAdvancedSetting->setSendSetting(m_nConnectType, m_strAddressOrCom, m_strPortOrBaud, m_bAsciiData);
    m_pAdvancedSetting->exec();
    m_bAsciiData = m_pAdvancedSetting->m_bAsciiData;
    m_nConnectType = m_pAdvancedSetting->m_nConnectType;
    m_strAddressOrCom = m_pAdvancedSetting->m_strAddressOrCom;
    m_strPortOrBaud = m_pAdvancedSetting->m_strPortOrBaud;
}

void CDlgProgrammable::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Screen coordinates, not widget ones, keep the deltas right while the window itself moves
    // under the cursor.
    m_nLastGlobalX = qRound(event->screenPos().x());
    m_nLastGlobalY = qRound(event->screenPos().y());
    m_bDragging = true;
    event->accept();
}

void CDlgProgrammable::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    if (m_bDragging) {
        const int x = qRound(event->screenPos().x());
        const int y = qRound(event->screenPos().y());
        // Example: a press at (500, 300) and a move to (510, 295) shift the panel by (10, -5); the
        // new point becomes the start of the next delta.
        move(pos() + QPoint(x - m_nLastGlobalX, y - m_nLastGlobalY));
        m_nLastGlobalX = x;
        m_nLastGlobalY = y;
    }
    event->accept();
}
