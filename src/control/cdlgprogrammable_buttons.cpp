// The programmable panel's buttons: the details table, the add / modify /
// delete form and the statements on CProgrammable. Every value is bound;
// a write that fails or touches no row is logged and shows no success
// notice, and the panel shows what is stored.

#include "cdlgprogrammable.h"
#include "ui_cdlgprogrammable.h"

#include "apppaths.h"
#include "cdatabaseproject.h"
#include "cdlginputormessage.h"

#include <QDate>
#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

enum TableColumn { ColumnName, ColumnCode, ColumnTab, ColumnCreator, ColumnDate };

} // namespace

// Opens a fresh project handle on currentProjectPath for each call and closes it before returning.
// With no query object it returns an Outcome with ran false and logs nothing.
CDlgProgrammable::Outcome CDlgProgrammable::runStatement(const QString &statement, const QVariantList &values,
                                                         bool write)
{
    Outcome outcome;
    CDataBaseProject project(currentProjectPath);
    if (!project.query)
        return outcome;
    // Returns whether the statement ran, which is what runInTransaction receives for a write.
    auto run = [&] {
        outcome.ran = project.execBound(statement, values);
        if (!outcome.ran)
            return false;
        outcome.affected = project.query->numRowsAffected();
        const int columns = project.query->record().count();
        // Only a read fills rows; each row holds every column of the result record, in query
        // order.
        while (project.query->isSelect() && project.query->next()) {
            QVariantList row;
            for (int i = 0; i < columns; ++i)
                row << project.query->value(i);
            outcome.rows << row;
        }
        return true;
    };
    if (write)
        project.runInTransaction(run);
    else
        run();
    // Reached for both a failed read and a failed write; callers then see ran false, no rows and
    // changed() false.
    if (!outcome.ran)
        qDebug().noquote() << "Programmable statement failed:" << statement << project.query->lastError().text();
    project.close();
    return outcome;
}

QString CDlgProgrammable::tableText(int row, int column) const
{
    const QTableWidgetItem *item = ui->tblButtonMessage->item(row, column);
    // A missing cell reads as empty, so callers may pass a row or column the table lacks, such as
    // row -1.
    return item ? item->text() : QString();
}

int CDlgProgrammable::referenceRow() const
{
    const int current = ui->tblButtonMessage->currentRow();
    // With no selection the first listed row serves, even on a table the user never clicked.
    return current >= 0 ? current : 0;
}

void CDlgProgrammable::fillButtonTable(int nTabIndex)
{
    // The join drops any row whose creator has no CUser entry. A tab's own row, with empty name,
    // code and date, is listed when its creator is found.
    const Outcome listed = runStatement(
        QStringLiteral("SELECT p.programmable_ButtonName, p.programmable_CodeSending, u.user_Name, "
                       "p.programmable_Date, p.programmable_FromTab FROM CProgrammable p, CUser u "
                       "WHERE u.user_ID = p.programmable_UserID AND p.programmable_FromTab = ? "
                       "ORDER BY p.programmable_FromTab, p.programmable_ID"),
        {tabText(nTabIndex)}, false);
    QTableWidget *table = ui->tblButtonMessage;
    for (int row = table->rowCount() - 1; row >= 0; --row)
        table->removeRow(row);
    for (const QVariantList &stored : listed.rows) {
        const int row = table->rowCount();
        table->insertRow(row);
        // Query columns: name, code, creator, date, tab.
        const QString cells[] = {stored.at(0).toString(), stored.at(1).toString(), stored.at(4).toString(),
                                 stored.at(2).toString(), stored.at(3).toString()};
        for (int column = ColumnName; column <= ColumnDate; ++column)
            table->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
}

int CDlgProgrammable::checkButtonName()
{
    const Outcome found = runStatement(
        QStringLiteral("SELECT programmable_ButtonName, programmable_FromTab FROM CProgrammable "
                       "WHERE programmable_ButtonName = ? AND programmable_FromTab = ? ORDER BY programmable_ID"),
        {ui->edtButtonName->text(), ui->cmbFromTab->currentText()}, false);
    // Example: saving needs 1. A modify that keeps the selected button's name finds that button
    // itself, gets 2 and goes on, while a name held by another button in the chosen tab gives 0
    // and blocks both.
    if (found.rows.isEmpty())
        return 1;
    // With several matches, only the highest-ID one is compared with the reference row.
    const QVariantList &last = found.rows.last();
    const int reference = referenceRow();
    if (reference < ui->tblButtonMessage->rowCount() && last.at(0).toString() == tableText(reference, ColumnName)
        && last.at(1).toString() == tableText(reference, ColumnTab))
        return 2;
    return 0;
}

int CDlgProgrammable::checkButtonCode()
{
    const Outcome found = runStatement(
        QStringLiteral("SELECT programmable_CodeSending FROM CProgrammable WHERE programmable_CodeSending = ? "
                       "ORDER BY programmable_ID"),
        {ui->edtCodeSending->text()}, false);
    if (found.rows.isEmpty())
        return 1;
    const int reference = referenceRow();
    // Only the code column is compared, so 2 means the reference row carries the same code.
    if (reference < ui->tblButtonMessage->rowCount()
        && found.rows.last().at(0).toString() == tableText(reference, ColumnCode))
        return 2;
    return 0;
}

bool CDlgProgrammable::insertTabRow(QString strTabName)
{
    // Only creator and tab name are written; loadTabsAndButtons reads this row as the start of the
    // tab.
    return runStatement(QStringLiteral("INSERT INTO CProgrammable (programmable_UserID, programmable_FromTab) "
                                       "VALUES (?, ?)"),
                        {m_nUserID, strTabName}, true)
        .changed();
}

bool CDlgProgrammable::insertButtonRow()
{
    return runStatement(QStringLiteral("INSERT INTO CProgrammable (programmable_ButtonName, programmable_CodeSending, "
                                       "programmable_UserID, programmable_Date, programmable_FromTab) "
                                       "VALUES (?, ?, ?, ?, ?)"),
                        {ui->edtButtonName->text(), ui->edtCodeSending->text(), m_nUserID,
                         ui->lblCreateDateText->text(), ui->cmbFromTab->currentText()},
                        true)
        .changed();
}

bool CDlgProgrammable::updateSelectedButtonRow()
{
    const int row = ui->tblButtonMessage->currentRow();
    // Matches by the selected row's old tab and name, so choosing another tab in the combo moves
    // the button there; creator and date stay as stored.
    return runStatement(QStringLiteral("UPDATE CProgrammable SET programmable_ButtonName = ?, "
                                       "programmable_CodeSending = ?, programmable_FromTab = ? "
                                       "WHERE programmable_FromTab = ? AND programmable_ButtonName = ?"),
                        {ui->edtButtonName->text(), ui->edtCodeSending->text(), ui->cmbFromTab->currentText(),
                         tableText(row, ColumnTab), tableText(row, ColumnName)},
                        true)
        .changed();
}

bool CDlgProgrammable::deleteSelectedButtonRow()
{
    const int row = ui->tblButtonMessage->currentRow();
    // Removes every stored row of that name in that tab, not only one.
    return runStatement(QStringLiteral("DELETE FROM CProgrammable WHERE programmable_ButtonName = ? "
                                       "AND programmable_FromTab = ?"),
                        {tableText(row, ColumnName), tableText(row, ColumnTab)}, true)
        .changed();
}

void CDlgProgrammable::reloadAndReselect(const QString &tabName)
{
    loadTabsAndButtons();
    // If the tab is gone after the reload, tab 0 stays current and the table is not refilled.
    for (int i = 0; i < kMaxTabs && i < ui->tabWidget->count(); ++i) {
        if (ui->tabWidget->tabText(i) == tabName) {
            ui->tabWidget->setCurrentIndex(i);
            fillButtonTable(i);
            return;
        }
    }
}

void CDlgProgrammable::on_tblButtonMessage_clicked(const QModelIndex &index)
{
    const int row = index.row();
    ui->btnDeleteRow->setEnabled(true);
    ui->btnUpdate->setEnabled(true);
    ui->edtButtonName->setText(tableText(row, ColumnName));
    ui->edtCodeSending->setText(tableText(row, ColumnCode));
    // From here the user label shows the row's creator; SetNull brings back the logged-in user.
    ui->lblUserText->setText(tableText(row, ColumnCreator));
    ui->lblCreateDateText->setText(tableText(row, ColumnDate));
}

void CDlgProgrammable::on_btnSetNull_clicked()
{
    ui->btnSave->setEnabled(true);
    ui->btnUpdate->setEnabled(false);
    ui->edtButtonName->clear();
    ui->edtCodeSending->clear();
    ui->lblUserText->setText(m_strUserName);
    ui->lblCreateDateText->setText(QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")));
    // Works because the combo lists tab names in tab order.
    ui->cmbFromTab->setCurrentIndex(ui->tabWidget->currentIndex());
}

void CDlgProgrammable::on_btnSave_clicked()
{
    // Checks run in order and stop at the first failure: empty fields, then the name in the chosen
    // tab, then the code in any tab.
    if (ui->edtButtonName->text().isEmpty() || ui->edtCodeSending->text().isEmpty()) {
        ui->lblNotice->setText(tr("请将信息填写完整！"));
    } else if (checkButtonName() != 1) {
        ui->lblNotice->setText(tr("新增的按钮已经存在，请重新命名！"));
    } else if (checkButtonCode() != 1) {
        ui->lblNotice->setText(tr("新增的按钮发码发生重复，请重新命名！"));
    } else {
        if (!insertButtonRow())
            qDebug() << "Programmable button not added:" << ui->edtButtonName->text();
        // A save returns here without the notice wait, once the panel shows storage as it now is
        // with the current tab reselected.
        reloadAndReselect(tabText(ui->tabWidget->currentIndex()));
        return;
    }
    clearNoticesAfterDelay();
}

void CDlgProgrammable::on_btnUpdate_clicked()
{
    if (ui->tblButtonMessage->currentRow() < 0)
        return;
    {
        CDlgInputOrMessage box(CDlgInputOrMessage::Question, tr("更新按钮"), tr("您确定要更新选中的按钮吗？"), QString(),
                               this);
        box.exec();
        if (!box.confirmed)
            return;
    }
    // Only 0 blocks; no match or a match with the selected button itself lets the modify go on.
    if (checkButtonName() == 0) {
        ui->lblNotice->setText(tr("修改的按钮已经存在，请重新命名！"));
    } else if (checkButtonCode() == 0) {
        ui->lblNotice->setText(tr("修改的按钮发码发生重复，请重新命名！"));
    } else {
        const bool updated = updateSelectedButtonRow();
        const int current = ui->tabWidget->currentIndex();
        reloadAndReselect(tabText(current));
        if (updated) {
            ui->lblNotice->setText(tr("按钮信息修改成功！"));
        } else {
            qDebug() << "Programmable button not modified: no stored row matched";
            // Refills the table for whichever tab is now current, showing the stored rows as they
            // are.
            fillButtonTable(ui->tabWidget->currentIndex());
        }
    }
    clearNoticesAfterDelay();
}

void CDlgProgrammable::on_btnDeleteRow_clicked()
{
    const int row = ui->tblButtonMessage->currentRow();
    if (row < 0)
        return;
    const bool deleted = deleteSelectedButtonRow();
    // On success only the one table row goes; the reload below rebuilds the page buttons.
    if (deleted)
        ui->tblButtonMessage->removeRow(row);
    else
        qDebug() << "Programmable button not deleted: no stored row matched";
    ui->btnDeleteRow->setEnabled(false);
    const int current = ui->tabWidget->currentIndex();
    loadTabsAndButtons();
    // The reload selects tab 0, so the tab that was current is selected again.
    ui->tabWidget->setCurrentIndex(current);
    if (!deleted)
        fillButtonTable(current);
}
