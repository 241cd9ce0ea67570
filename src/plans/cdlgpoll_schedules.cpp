// The schedule section of the tour dialog. It is hidden and disabled when
// the dialog is built and its store is never opened, so none of this runs in
// the console; each control does what it would once reached.

#include "cdlgpoll.h"
#include "ui_cdlgpoll.h"

#include "cbasehost.h"
#include "cdlginputormessage.h"
#include "cplanschedulestore.h"
#include "linkstate.h"
#include "mainwindowaccess.h"
#include "multiplanloophelper.h"
#include "selectdatetimedialog.h"
#include "signalservices.h"

#include <QCheckBox>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTableWidget>

namespace {

// Builds one schedule cell whose tooltip repeats its text, so clipped names or multi-line ranges
// stay readable; only editable cells get ItemIsEditable, which fillScheduleTable gives to the name
// column alone.
QTableWidgetItem *textCell(const QString &text, Qt::Alignment alignment, bool editable)
{
    auto *item = new QTableWidgetItem(text);
    item->setToolTip(text);
    item->setTextAlignment(alignment);
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    if (editable)
        flags |= Qt::ItemIsEditable;
    item->setFlags(flags);
    return item;
}

// Returns null when column 0 of the row holds no widget or a widget that is not a QCheckBox, so
// every caller tests the result.
QCheckBox *rowBox(QTableWidget *table, int row)
{
    return qobject_cast<QCheckBox *>(table->cellWidget(row, 0));
}

} // namespace

// Rebuilds the table from the schedule runner's list, one row per schedule in list order, so row i
// stands for schedules()[i]; renameSchedule, on_btn_edit_clicked and on_btn_del_clicked rely on
// that index match. Ticks come from checkedIds by schedule id, not by row.
void CDlgPoll::fillScheduleTable(const QSet<int> &checkedIds)
{
    QTableWidget *table = ui->tbw_schedule;
    table->clearSelection();
    table->setCurrentItem(nullptr);
    // Signals stay blocked while rows are inserted and filled, so setting the cells emits no
    // itemChanged and no slot on the table's signals sees the new names as edits.
    table->blockSignals(true);
    table->setRowCount(0);
    const QList<PlanSchedule> &schedules = m_pSchedules->schedules();
    for (const PlanSchedule &schedule : schedules) {
        const int row = table->rowCount();
        table->insertRow(row);
        auto *box = new QCheckBox();
        box->setChecked(checkedIds.contains(schedule.id));
        table->setCellWidget(row, 0, box);
        table->setItem(row, 1, textCell(schedule.name, Qt::AlignCenter, true));
        // Daily and Weekly get their own text; any other mode shows as Once.
        const QString mode = schedule.mode == PlanSchedule::Daily    ? tr("Daily")
                             : schedule.mode == PlanSchedule::Weekly ? tr("Weekly")
                                                                     : tr("Once");
        table->setItem(row, 2, textCell(mode, Qt::AlignCenter, false));
        // The plans column lists each step's plan number, comma-joined: steps for plans 3 and 5
        // give "3,5".
        QStringList plans;
        for (const PlanStep &step : schedule.plans)
            plans.append(QString::number(step.plan));
        table->setItem(row, 3, textCell(plans.join(QLatin1Char(',')), Qt::AlignCenter, false));
        QString range;
        if (schedule.mode == PlanSchedule::Weekly) {
            range = schedule.week.displayText();
        } else if (schedule.mode == PlanSchedule::Daily) {
            // QString::arg fills the lowest placeholders first, so %3 takes the start and %4 the
            // end: 08:00 and 18:30 give "Start: 08:00" and "End: 18:30" on two lines.
            range = tr("Start: %3\nEnd: %4")
                        .arg(schedule.d_start.toString(QStringLiteral("HH:mm")),
                             schedule.d_end.toString(QStringLiteral("HH:mm")));
        } else {
            // A once-only schedule shows full date and time for both ends.
            range = tr("Start: %3\nEnd: %4")
                        .arg(schedule.start.toString(QStringLiteral("yyyy-MM-dd HH:mm")),
                             schedule.end.toString(QStringLiteral("yyyy-MM-dd HH:mm")));
        }
        table->setItem(row, 4, textCell(range, Qt::AlignLeft | Qt::AlignVCenter, false));
    }
    table->blockSignals(false);
}

void CDlgPoll::toggleScheduleRow(const QModelIndex &index)
{
    // Only a click in the tick column flips the box; clicks on other columns do nothing here.
    if (index.column() != 0)
        return;
    if (QCheckBox *box = rowBox(ui->tbw_schedule, index.row()))
        box->setChecked(!box->isChecked());
}

void CDlgPoll::toggleAllSchedules()
{
    QList<QCheckBox *> boxes;
    for (int row = 0; row < ui->tbw_schedule->rowCount(); ++row) {
        if (QCheckBox *box = rowBox(ui->tbw_schedule, row))
            boxes.append(box);
    }
    // One unticked box makes every box ticked; only when all are ticked do all clear. Two of three
    // ticked gives three ticked, three of three gives none. With no rows nothing changes.
    const bool anyUnchecked = std::any_of(boxes.cbegin(), boxes.cend(), [](QCheckBox *b) { return !b->isChecked(); });
    for (QCheckBox *box : qAsConst(boxes))
        box->setChecked(anyUnchecked);
}

void CDlgPoll::toggleSelectedSchedules()
{
    QSet<int> rows;
    // selectedIndexes yields one index per selected cell, so the set folds a fully selected row of
    // five cells into one row.
    for (const QModelIndex &index : ui->tbw_schedule->selectionModel()->selectedIndexes())
        rows.insert(index.row());
    QList<QCheckBox *> boxes;
    for (int row : qAsConst(rows)) {
        if (QCheckBox *box = rowBox(ui->tbw_schedule, row))
            boxes.append(box);
    }
    // With no selected row holding a box, nothing changes; otherwise the same all-or-none rule as
    // toggleAllSchedules applies to the selected rows only.
    if (boxes.isEmpty())
        return;
    const bool anyUnchecked = std::any_of(boxes.cbegin(), boxes.cend(), [](QCheckBox *b) { return !b->isChecked(); });
    for (QCheckBox *box : qAsConst(boxes))
        box->setChecked(anyUnchecked);
}

void CDlgPoll::renameSchedule(QTableWidgetItem *item)
{
    // Only edits in the name column of a row that has a schedule are handled.
    if (!item || item->column() != 1 || item->row() >= m_pSchedules->schedules().size())
        return;
    QList<PlanSchedule> schedules = m_pSchedules->schedules();
    PlanSchedule &schedule = schedules[item->row()];
    // An emptied name is stored as "None" rather than left blank.
    const QString name = item->text().isEmpty() ? QStringLiteral("None") : item->text();
    // The store is written first; only on success does a copy of the runner's list get the new
    // name and go back through setSchedules.
    if (m_pStore->rename(m_nPlanKind, name, schedule.id)) {
        schedule.name = name;
        m_pSchedules->setSchedules(schedules);
        return;
    }
    // When the store refuses, the cell gets the old name back with signals blocked, so the restore
    // is not taken as a new edit.
    ui->tbw_schedule->blockSignals(true);
    item->setText(schedule.name);
    ui->tbw_schedule->blockSignals(false);
}

void CDlgPoll::onScheduleStateChanged(bool on)
{
    ui->tblPoll->clearSelection();
    ui->tbw_schedule->clearSelection();
    // While schedules run, the list, the single-tour group, the add, edit and delete buttons and
    // both tick buttons are disabled, and names cannot be edited by double-click.
    for (QWidget *widget :
         {static_cast<QWidget *>(ui->tbw_schedule), static_cast<QWidget *>(ui->gb_single),
          static_cast<QWidget *>(ui->btn_add), static_cast<QWidget *>(ui->btn_edit), static_cast<QWidget *>(ui->btn_del),
          static_cast<QWidget *>(ui->btn_check_all), static_cast<QWidget *>(ui->btn_check_sel)})
        widget->setEnabled(!on);
    ui->btn_multi_on_oiff_2->setText(on ? tr("Stop") : tr("Start"));
    ui->tbw_schedule->setEditTriggers(on ? QAbstractItemView::NoEditTriggers : QAbstractItemView::DoubleClicked);
}

void CDlgPoll::showScheduleNotice(const QString &scheduleName, const QString &content)
{
    ui->le_notice_schedule->setText(content);
    ui->le_notice_schedule->setToolTip(content);
    // The row is found by the schedule's name, so the notice and the highlighted row stay
    // together.
    selectRow(ui->tbw_schedule, scheduleName);
}

void CDlgPoll::deleteAllSchedules()
{
    m_pStore->deleteAll(m_nPlanKind);
}

void CDlgPoll::importSchedules(QSqlQuery &query, int scene)
{
    QList<QVariantList> rows;
    // Reads every remaining row of the query and writes them all in one insertOrReplace call at
    // the end.
    while (query.next()) {
        const QSqlRecord record = query.record();
        const QString frequency = record.value(QStringLiteral("Frequency")).toString();
        // The first letter of Frequency picks the mode: "D" gives 1, "W" gives 2, anything else 0,
        // so "Weekly" gives 2.
        const int mode = frequency.startsWith(QLatin1Char('D')) ? 1 : frequency.startsWith(QLatin1Char('W')) ? 2 : 0;
        const QVariant id = record.value(QStringLiteral("id"));
        QString name = record.value(QStringLiteral("name")).toString();
        if (name.isEmpty())
            name = QStringLiteral("Schedule_%1").arg(id.toString());
        // The field order of each row matches the order on_btn_add_clicked passes to
        // insertOrReplace, with scene in the sixth place.
        rows.append({id, record.value(QStringLiteral("plan")), record.value(QStringLiteral("Interval")),
                     record.value(QStringLiteral("Start")), record.value(QStringLiteral("End")), scene,
                     record.value(QStringLiteral("d_Start")), record.value(QStringLiteral("d_End")),
                     record.value(QStringLiteral("weekly")), mode, name});
    }
    m_pStore->insertOrReplace(0, rows);
}

void CDlgPoll::on_btn_multi_on_oiff_2_clicked()
{
    // Without a device link a notice is shown and the runner gets an empty set with true, the same
    // call made below when nothing is ticked.
    if (!linkConnected.load()) {
        CDlgInputOrMessage box(CDlgInputOrMessage::Notice, tr("Warning"),
                               tr("Device is not connected, cannot polled, please connect device."), QString(), this);
        box.exec();
        m_pSchedules->runSchedules({}, true);
        return;
    }
    m_labelRows.clear();
    m_strCurrentLabel.clear();
    QSet<int> rows;
    for (int row = 0; row < ui->tbw_schedule->rowCount(); ++row) {
        QCheckBox *box = rowBox(ui->tbw_schedule, row);
        if (box && box->isChecked())
            rows.insert(row);
        // m_labelRows maps each row's name to its row for later lookup by name; when names repeat,
        // QMap::insert keeps the last row.
        if (QTableWidgetItem *name = ui->tbw_schedule->item(row, 1))
            m_labelRows.insert(name->text(), row);
    }
    if (rows.isEmpty()) {
        m_labelRows.clear();
        m_pSchedules->runSchedules({}, true);
        return;
    }
    // Only the ticked rows' indexes reach the runner, which maps them back to its list by
    // position.
    m_pSchedules->runSchedules(rows, false);
}

void CDlgPoll::on_btn_add_clicked()
{
    SelectDateTimeDialog editor(MainWindowAccess::window());
    editor.loadPlans(ui->tblPoll);
    // A cancelled editor writes nothing.
    if (editor.exec() != QDialog::Accepted)
        return;
    // The id comes from the runner, and the default name follows it: id 4 gives "Schedule_4".
    const int id = m_pSchedules->nextScheduleId();
    QString plans, delays;
    editor.planTexts(plans, delays);
    QDateTime start, end;
    editor.dateRange(start, end);
    QTime dailyStart, dailyEnd;
    editor.timeRange(dailyStart, dailyEnd);
    WeekSchedule week;
    editor.week(week);
    const QString timeFormat = QStringLiteral("HH:mm");
    // Times are stored as text, dates as yyyy-MM-dd_HH:mm and daily times as HH:mm, so five past
    // nine gives "09:05"; m_nWall fills the scene field.
    m_pStore->insertOrReplace(m_nPlanKind,
                              {{id, plans, delays, start.toString(QStringLiteral("yyyy-MM-dd_HH:mm")),
                                end.toString(QStringLiteral("yyyy-MM-dd_HH:mm")), m_nWall,
                                dailyStart.toString(timeFormat), dailyEnd.toString(timeFormat), week.toText(),
                                editor.mode(), QStringLiteral("Schedule_%1").arg(id)}});
}

void CDlgPoll::on_btn_edit_clicked()
{
    const int row = ui->tbw_schedule->currentRow();
    if (row < 0 || row >= m_pSchedules->schedules().size())
        return;
    // The schedule is copied out by row, which must match the runner's list.
    const PlanSchedule schedule = m_pSchedules->schedules().at(row);
    SelectDateTimeDialog editor(MainWindowAccess::window());
    editor.loadPlans(ui->tblPoll);
    editor.selectPlans(schedule.plans);
    editor.setMode(schedule.mode);
    // The editor is preset only with the fields of the schedule's own mode.
    if (schedule.mode == PlanSchedule::Daily)
        editor.setTimeRange(schedule.d_start, schedule.d_end);
    else if (schedule.mode == PlanSchedule::Weekly)
        editor.setWeek(schedule.week);
    else
        editor.setDateRange(schedule.start, schedule.end);
    if (editor.exec() != QDialog::Accepted)
        return;
    QString plans, delays;
    editor.planTexts(plans, delays);
    QDateTime start, end;
    editor.dateRange(start, end);
    QTime dailyStart, dailyEnd;
    editor.timeRange(dailyStart, dailyEnd);
    WeekSchedule week;
    editor.week(week);
    const QString timeFormat = QStringLiteral("HH:mm");
    // After accept, all fields are read back and written by id, whatever the chosen mode.
    m_pStore->updateSchedule(m_nPlanKind, plans, delays, start.toString(QStringLiteral("yyyy-MM-dd_HH:mm")),
                             end.toString(QStringLiteral("yyyy-MM-dd_HH:mm")), dailyStart.toString(timeFormat),
                             dailyEnd.toString(timeFormat), week.toText(), editor.mode(), schedule.id);
}

void CDlgPoll::on_btn_del_clicked()
{
    const int row = ui->tbw_schedule->currentRow();
    if (row < 0 || row >= m_pSchedules->schedules().size())
        return;
    const PlanSchedule schedule = m_pSchedules->schedules().at(row);
    // A failed store delete stops here, so the device is told only of schedules that left the
    // store.
    if (!m_pStore->deleteById(m_nPlanKind, schedule.id))
        return;
    SignalServices::deviceDataChanged();
    // The device command carries id and scene: id 4 on scene 2 gives "<#ScheduleDel/4/2>".
    CBaseHost::instance()->writeBytes(QStringLiteral("<#ScheduleDel/%1/%2>").arg(schedule.id).arg(schedule.scene).toUtf8());
}
