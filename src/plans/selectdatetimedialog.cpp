/*
 * Builds one timed schedule in a dialog and checks it before accepting. loadPlans fills a table of
 * tickable plans from another table, selectPlans ticks the saved ones, and the setters fill the
 * once, daily and weekly edits. The getters then read back the plan texts, the ranges and the week
 * for the chosen mode. The order in which boxes are ticked is kept in checkedOrder and shown as
 * numbers beside the boxes; this is the order in which the plans run. OK checks the range of the
 * visible mode, then the plan texts, and accepts only when both pass.
 */
#include "selectdatetimedialog.h"
#include "ui_selectdatetimedialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QHeaderView>
#include <QSpinBox>
#include <QTableWidget>

#include <algorithm>

namespace {

constexpr int kOnceHeight = 440;
constexpr int kWeeklyHeight = 656;
// The spin boxes run from 5 s to 36000 s, and planTexts never writes a dwell below 5 s.
constexpr int kDialogMinimumDwell = 5;
constexpr int kDialogMaximumDwell = 36000;
constexpr int kDialogMinimumSpanSecs = 120;
// The longest plan or delay text the database takes; checkPlans refuses anything longer.
constexpr int kMaximumTextLength = 100;
// The default daily and weekly window; timeRange also stores it for every mode other than daily.
const QTime kDialogDefaultStart(9, 0);
const QTime kDialogDefaultEnd(15, 0);

// The messages are shared with the tour dialog's, in the general context.
QString message(const char *text)
{
    return QCoreApplication::translate("QObject", text);
}

} // namespace

SelectDateTimeDialog::SelectDateTimeDialog(QWidget *parent)
    : CDialog(parent)
    , ui(new Ui::SelectDateTimeDialog)
{
    ui->setupUi(this);
    setTitleWidget(ui->frame_2, ui->win);

    QTableWidget *table = ui->sub_tblPoll;
    table->setFont(QFont(QStringLiteral("SimSun")));
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setAlternatingRowColors(true);
    table->horizontalHeader()->setStretchLastSection(true);
    // A click anywhere in a row flips its box, which then goes through planToggled just like a
    // direct click.
    connect(table, &QTableWidget::cellClicked, this, [this](int row, int) { togglePlanRow(row); });

    // The edits' names count Sunday as 0; the rows count Monday as 0.
    dayRows[0] = {ui->cb_mon, ui->te_start_w_1, ui->te_end_w_1};
    dayRows[1] = {ui->cb_tue, ui->te_start_w_2, ui->te_end_w_2};
    dayRows[2] = {ui->cb_wed, ui->te_start_w_3, ui->te_end_w_3};
    dayRows[3] = {ui->cb_thu, ui->te_start_w_4, ui->te_end_w_4};
    dayRows[4] = {ui->cb_fri, ui->te_start_w_5, ui->te_end_w_5};
    dayRows[5] = {ui->cb_sat, ui->te_start_w_6, ui->te_end_w_6};
    dayRows[6] = {ui->cb_sun, ui->te_start_w_0, ui->te_end_w_0};

    // The button ids are the mode values, and exclusivity keeps one mode ticked at a time; mode()
    // reads the boxes themselves.
    modeGroup = new QButtonGroup(this);
    modeGroup->setExclusive(true);
    modeGroup->addButton(ui->cb_once, PlanSchedule::Once);
    modeGroup->addButton(ui->cb_daily, PlanSchedule::Daily);
    modeGroup->addButton(ui->cb_weekly, PlanSchedule::Weekly);
    ui->cb_once->setChecked(true);
    ui->win_0->show();
    ui->win_1->hide();
    ui->win_2->hide();
    setFixedHeight(kOnceHeight);

    connect(modeGroup, QOverload<QAbstractButton *>::of(&QButtonGroup::buttonClicked), this,
            [this](QAbstractButton *) { showModePanel(); });
    connect(ui->btnClose, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->btn_ok, &QPushButton::clicked, this, [this] { confirm(); });
    connect(ui->cb_sel_all, &QCheckBox::clicked, this, [this] { checkAllDays(); });
    ui->lb_notice->clear();

    // Fills the edits with now to one hour later and with 09:00-15:00, so a dialog left unset
    // already passes the range checks.
    resetTimes();
}

SelectDateTimeDialog::~SelectDateTimeDialog()
{
    delete ui;
}

void SelectDateTimeDialog::resetTimes()
{
    // Also runs when setDateRange or setTimeRange gets a bad pair, so it resets the edits of every
    // mode, not only the one being set.
    const QDateTime now = QDateTime::currentDateTime();
    ui->dte_start->setDateTime(now);
    ui->dte_end->setDateTime(now.addSecs(3600));
    ui->te_start_d->setTime(kDialogDefaultStart);
    ui->te_end_d->setTime(kDialogDefaultEnd);
    for (const DayRow &row : dayRows) {
        row.start->setTime(kDialogDefaultStart);
        row.end->setTime(kDialogDefaultEnd);
    }
}

void SelectDateTimeDialog::showModePanel()
{
    if (ui->cb_weekly->isChecked()) {
        ui->win_0->hide();
        ui->win_1->hide();
        ui->win_2->show();
        setFixedHeight(kWeeklyHeight);
        return;
    }
    ui->win_0->setVisible(ui->cb_once->isChecked());
    ui->win_1->setVisible(ui->cb_daily->isChecked());
    ui->win_2->hide();
    setFixedHeight(kOnceHeight);
}

void SelectDateTimeDialog::setMode(int mode)
{
    if (mode == PlanSchedule::Daily)
        ui->cb_daily->setChecked(true);
    else if (mode == PlanSchedule::Weekly)
        ui->cb_weekly->setChecked(true);
    else
        ui->cb_once->setChecked(true);
    // setChecked emits no clicked signal, so the panels are switched here by hand.
    showModePanel();
}

int SelectDateTimeDialog::mode() const
{
    if (ui->cb_weekly->isChecked())
        return PlanSchedule::Weekly;
    if (ui->cb_daily->isChecked())
        return PlanSchedule::Daily;
    return PlanSchedule::Once;
}

void SelectDateTimeDialog::loadPlans(const QTableWidget *source)
{
    if (!source)
        return;
    QTableWidget *table = ui->sub_tblPoll;
    // Dropping the rows deletes the old boxes, so checkedOrder and planRows are emptied with them.
    // Both must only ever hold boxes of the current rows.
    table->clearContents();
    table->setRowCount(0);
    checkedOrder.clear();
    planRows.clear();
    const int rows = source->rowCount();
    if (rows < 1)
        return;
    table->setRowCount(rows);
    for (int r = 0; r < rows; ++r) {
        auto *box = new QCheckBox;
        box->setFixedWidth(40);
        table->setCellWidget(r, 0, box);
        auto *dwell = new QSpinBox;
        dwell->setRange(kDialogMinimumDwell, kDialogMaximumDwell);
        // Each row starts at the 5 s minimum until selectPlans gives it its own dwell.
        dwell->setValue(kDialogMinimumDwell);
        table->setCellWidget(r, 2, dwell);
        // A row with no item in the source's column 1 gets a generated name; for example, row 0
        // becomes Plan_1.
        QString name = QStringLiteral("Plan_%1").arg(r + 1);
        if (const QTableWidgetItem *named = source->item(r, 1))
            name = named->data(Qt::DisplayRole).toString();
        auto *item = new QTableWidgetItem(name);
        item->setTextAlignment(Qt::AlignCenter);
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
        table->setItem(r, 1, item);
        // Plan numbers are 1-based row positions, so the box in row 2 stands for plan 3.
        planRows.insert(box, qMakePair(r + 1, dwell));
        connect(box, &QCheckBox::toggled, this, &SelectDateTimeDialog::planToggled);
    }
    table->setColumnWidth(0, 40);
    table->setColumnWidth(1, 298);
    table->setColumnWidth(2, 115);
}

void SelectDateTimeDialog::planToggled(bool checked)
{
    auto *box = qobject_cast<QCheckBox *>(sender());
    if (!box)
        return;
    // Every label is rewritten on each toggle. Ticking rows 3, 1 and 2 numbers them 1, 2 and 3;
    // unticking row 3 then renumbers rows 1 and 2 as 1 and 2, and an unticked box loses its label.
    box->setText(QString());
    // Removing the box first keeps it from appearing twice, so a box that is ticked again moves to
    // the end of the run order.
    checkedOrder.remove(box);
    if (checked)
        checkedOrder.push_back(box);
    // The numbers are the order in which the plans run.
    int position = 1;
    for (QCheckBox *checkedBox : checkedOrder)
        checkedBox->setText(QString::number(position++));
}

void SelectDateTimeDialog::togglePlanRow(int row)
{
    if (auto *box = qobject_cast<QCheckBox *>(ui->sub_tblPoll->cellWidget(row, 0)))
        box->setChecked(!box->isChecked());
}

void SelectDateTimeDialog::selectPlans(const QList<PlanStep> &steps)
{
    QTableWidget *table = ui->sub_tblPoll;
    // With no columns there are no boxes to tick.
    if (table->columnCount() == 0)
        return;
    for (const PlanStep &step : steps) {
        const int row = step.plan - 1;
        if (row < 0 || row >= table->rowCount())
            continue;
        auto *box = qobject_cast<QCheckBox *>(table->cellWidget(row, 0));
        if (!box)
            continue;
        // Ticking goes through planToggled, so the steps are numbered in the order given. A box
        // that is already ticked emits nothing and keeps its place.
        box->setChecked(true);
        // The spin box clamps the dwell into its range, so 2 becomes 5; a negative dwell leaves
        // the row's current value.
        if (step.dwell >= 0)
            planRows.value(box).second->setValue(step.dwell);
    }
}

void SelectDateTimeDialog::planTexts(QString &plans, QString &delays) const
{
    QStringList numbers;
    QStringList dwells;
    // Walks the boxes in tick order. For example, plan 4 ticked before plan 2, with dwells 30 and
    // 5, gives "4/2" and "30/5".
    for (QCheckBox *box : checkedOrder) {
        const QPair<int, QSpinBox *> row = planRows.value(box);
        numbers << QString::number(row.first);
        dwells << QString::number(std::max(row.second->value(), kDialogMinimumDwell));
    }
    plans = numbers.join(QLatin1Char('/'));
    delays = dwells.join(QLatin1Char('/'));
}

bool SelectDateTimeDialog::checkPlans()
{
    if (checkedOrder.empty()) {
        ui->lb_notice->setText(message("The patrol plan must >=%1").arg(1));
        return false;
    }
    QString plans;
    QString delays;
    // Builds the texts exactly as planTexts hands them to the caller, so the length limits apply
    // to what is stored.
    planTexts(plans, delays);
    if (plans.size() > kMaximumTextLength) {
        ui->lb_notice->setText(message("Cannot save too mush plans to database!"));
        return false;
    }
    if (delays.size() > kMaximumTextLength) {
        ui->lb_notice->setText(message("Cannot save delay seconds with too many digits to database!"));
        return false;
    }
    return true;
}

bool SelectDateTimeDialog::checkDateRange(const QDateTime &start, const QDateTime &end)
{
    if (!start.isValid() || !end.isValid()) {
        ui->lb_notice->setText(message("Original Date Time is not Valid."));
        return false;
    }
    // The span is counted in whole seconds, so 09:00 to 09:02 passes and 09:00 to 09:01:59 fails;
    // a reversed pair also fails here.
    if (start.secsTo(end) > kDialogMinimumSpanSecs - 1)
        return true;
    ui->lb_notice->setText(message("End time must be ≥2min after start."));
    return false;
}

bool SelectDateTimeDialog::checkTimeRange(const QTime &start, const QTime &end)
{
    if (!start.isValid() || !end.isValid()) {
        ui->lb_notice->setText(message("Original Date Time is not Valid."));
        return false;
    }
    // Equal or reversed times fail as a window that crosses midnight; a forward window must be
    // longer than 119000 ms.
    if (start < end) {
        if (start.msecsTo(end) > (kDialogMinimumSpanSecs - 1) * 1000)
            return true;
        ui->lb_notice->setText(message("End time must be ≥2min after start."));
        return false;
    }
    ui->lb_notice->setText(message("End time must be after start time (no cross-day)."));
    return false;
}

void SelectDateTimeDialog::confirm()
{
    // Only the visible mode's edits are checked; the other panels may hold anything.
    switch (mode()) {
    case PlanSchedule::Weekly:
        // Every row counts, ticked or not.
        for (const DayRow &row : dayRows)
            if (!checkTimeRange(row.start->time(), row.end->time()))
                return;
        break;
    case PlanSchedule::Daily:
        if (!checkTimeRange(ui->te_start_d->time(), ui->te_end_d->time()))
            return;
        break;
    default:
        if (!checkDateRange(ui->dte_start->dateTime(), ui->dte_end->dateTime()))
            return;
        break;
    }
    // The plans are checked last, so a bad range's notice is the one shown.
    if (checkPlans())
        accept();
}

void SelectDateTimeDialog::dateRange(QDateTime &start, QDateTime &end) const
{
    // Modes other than once get a fresh one-hour window from now, so a valid start and end are
    // stored whatever the mode.
    if (mode() == PlanSchedule::Once) {
        start = ui->dte_start->dateTime();
        end = ui->dte_end->dateTime();
    } else {
        start = QDateTime::currentDateTime();
        end = start.addSecs(3600);
    }
    normalizeDateTimeRange(start, end);
}

void SelectDateTimeDialog::timeRange(QTime &start, QTime &end) const
{
    if (mode() == PlanSchedule::Daily) {
        start = ui->te_start_d->time();
        end = ui->te_end_d->time();
    } else {
        // Modes other than daily store the default 09:00-15:00 window.
        start = kDialogDefaultStart;
        end = kDialogDefaultEnd;
    }
    normalizeTimeRange(start, end);
}

void SelectDateTimeDialog::week(WeekSchedule &week) const
{
    // Modes other than weekly give a reset week, with no day flagged.
    week.reset();
    if (mode() != PlanSchedule::Weekly)
        return;
    for (int i = 0; i < 7; ++i) {
        // The rows and WeekSchedule both count Monday as 0, so index i matches directly.
        week.days[i] = dayRows[i].day->isChecked();
        week.starts[i] = dayRows[i].start->time();
        week.ends[i] = dayRows[i].end->time();
    }
}

void SelectDateTimeDialog::setDateRange(const QDateTime &start, const QDateTime &end)
{
    // checkDateRange writes its own notice first. On failure that notice is replaced by the reset
    // notice, and every edit goes back to its default.
    if (checkDateRange(start, end)) {
        ui->dte_start->setDateTime(start);
        ui->dte_end->setDateTime(end);
        return;
    }
    ui->lb_notice->setText(message("Original Date Time is not valid. Reset."));
    resetTimes();
}

void SelectDateTimeDialog::setTimeRange(const QTime &start, const QTime &end)
{
    if (checkTimeRange(start, end)) {
        ui->te_start_d->setTime(start);
        ui->te_end_d->setTime(end);
        return;
    }
    ui->lb_notice->setText(message("Original Date Time is not valid. Reset."));
    resetTimes();
}

void SelectDateTimeDialog::setWeek(const WeekSchedule &week)
{
    for (int i = 0; i < 7; ++i) {
        dayRows[i].day->setChecked(week.days[i]);
        // A day with a bad window still takes its flag but keeps its current times, and
        // checkTimeRange's notice stays on the notice line.
        if (checkTimeRange(week.starts[i], week.ends[i])) {
            dayRows[i].start->setTime(week.starts[i]);
            dayRows[i].end->setTime(week.ends[i]);
        }
    }
}

void SelectDateTimeDialog::checkAllDays()
{
    // Gives every day the new state of the select-all box, ticking or clearing all seven.
    for (const DayRow &row : dayRows)
        row.day->setChecked(ui->cb_sel_all->isChecked());
}
