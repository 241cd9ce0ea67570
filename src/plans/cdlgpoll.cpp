/*
 * Runs a tour of saved plans. The table lists the plans of the current kind, each with a check box
 * and a dwell time, and the order in which boxes are checked is the tour's order. The start button
 * turns the checked rows into steps for SinglePlanLoopHelper, whose signals come back to disable
 * the controls while it runs and to select the row of the plan it shows. Refilling the table keeps
 * checks and dwells by plan label. The form is built lazily, so state that arrives earlier is kept
 * and applied in buildForm; keys pressed during a tour become slide messages.
 */
#include "cdlgpoll.h"
#include "ui_cdlgpoll.h"

#include "cdlginputormessage.h"
#include "cplanmgr.h"
#include "cplanschedulestore.h"
#include "ctreewidgetjointplan.h"
#include "linkstate.h"
#include "mainwindowaccess.h"
#include "multiplanloophelper.h"
#include "planservices.h"
#include "runtimestate.h"
#include "singleplanloophelper.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QSpinBox>
#include <QTreeWidgetItem>

namespace {

// Dwell bounds in seconds, shared by the spin boxes and validDwell.
constexpr int kMinimumDwell = 5;
constexpr int kMaximumDwell = 36000;

int validDwell(int seconds)
{
    // Out of range is not clamped but reset to the minimum: 3 and 40000 both give 5.
    return seconds < kMinimumDwell || seconds > kMaximumDwell ? kMinimumDwell : seconds;
}

void showNotice(QWidget *parent, const QString &title, const QString &text)
{
    CDlgInputOrMessage box(CDlgInputOrMessage::Notice, title, text, QString(), parent);
    box.exec();
}

} // namespace

// The helpers exist before the form, which LazyForm builds later, so tour signals can arrive while
// there is no table.
CDlgPoll::CDlgPoll(QWidget *parent, int secondMs, int slideIdleMs, FormTiming timing)
    : CDialog(parent)
{
    m_pTour = new SinglePlanLoopHelper(nullptr, secondMs, slideIdleMs);
    m_pStore = new CPlanScheduleStore();
    m_pSchedules = new MultiPlanLoopHelper();

    // Key handling reaches the tour only through this signal and its slot.
    connect(this, &CDlgPoll::si_sliderRegularRoundTour, this, &CDlgPoll::sl_sliderRegularRoundTour);
    connect(m_pTour, &SinglePlanLoopHelper::si_trigger_poll, this, &CDlgPoll::onTourStateChanged);
    connect(m_pTour, &SinglePlanLoopHelper::si_update_notice, this, &CDlgPoll::highlightTourPlan);

    ui.setBuilder(timing, [this](Ui::CDlgPoll *form) { buildForm(form); });
}

void CDlgPoll::buildForm(Ui::CDlgPoll *form)
{
    form->setupUi(this);
    setTitleWidget(form->frame, form->win);
    setFocusPolicy(Qt::NoFocus);

    // Lets eventFilter turn the table's key presses into slide messages while a tour runs.
    ui->tblPoll->installEventFilter(this);
    // The form's "Status" and "Planing Delay Time(S)" do not fit their
    // columns in English, and the schedule table has no header texts at
    // all: both tables take the headers a language change gives them.
    applyHeaderTexts();
    // The check-box column is narrower than the style's least section.
    ui->tblPoll->horizontalHeader()->setMinimumSectionSize(20);
    const int pollWidths[] = {30, 450, 70};
    for (int c = 0; c < 3; ++c)
        ui->tblPoll->setColumnWidth(c, pollWidths[c]);
    const int scheduleWidths[] = {25, 75, 50, 150, 300};
    for (int c = 0; c < 5; ++c)
        ui->tbw_schedule->setColumnWidth(c, scheduleWidths[c]);
    for (QTableWidget *table : {ui->tblPoll, ui->tbw_schedule}) {
        table->setFont(QFont(QStringLiteral("SimSun")));
        table->setSelectionBehavior(QAbstractItemView::SelectRows);
        table->setAlternatingRowColors(true);
        table->horizontalHeader()->setStretchLastSection(true);
        // Tour labels are made without the editable flag, so on the tour table a double-click
        // opens no editor.
        table->setEditTriggers(QAbstractItemView::DoubleClicked);
    }
    ui->tblPoll->setSelectionMode(QAbstractItemView::SingleSelection);
    ui->tbw_schedule->setSelectionMode(QAbstractItemView::ExtendedSelection);

    connect(ui->tbw_schedule, &QTableWidget::itemChanged, this, &CDlgPoll::renameSchedule);
    connect(ui->tbw_schedule, &QTableWidget::clicked, this, &CDlgPoll::toggleScheduleRow);
    connect(ui->btn_check_all, &QPushButton::clicked, this, &CDlgPoll::toggleAllSchedules);
    connect(ui->btn_check_sel, &QPushButton::clicked, this, &CDlgPoll::toggleSelectedSchedules);

    // Timed schedules do not run: their section stays hidden and disabled.
    ui->gb_multi->setEnabled(false);
    ui->gb_multi->hide();
    // The hidden section's height and 10 more are taken off, so no empty space is left where it
    // was.
    resize(width(), height() - ui->gb_multi->height() - 10);

    // The texts a language change gives, from the first showing on.
    retranslate();
    // A tour state that arrived before the form is replayed, so the button text and enabled states
    // match it.
    if (m_unbuiltTourState)
        onTourStateChanged(*m_unbuiltTourState);
}

CDlgPoll::~CDlgPoll()
{
    // None of the three helpers is given a parent, so they are deleted here.
    delete m_pTour;
    delete m_pSchedules;
    delete m_pStore;
}

void CDlgPoll::setVisible(bool visible)
{
    // The form is built before the first showing.
    if (visible)
        ui.buildNow();
    CDialog::setVisible(visible);
}

bool CDlgPoll::isTourRunning() const
{
    return m_pTour->isRunning() || m_pSchedules->isRunning();
}

void CDlgPoll::stopTours()
{
    // Empty steps with the last argument true stop the single tour; the schedules are stopped only
    // when they run.
    m_pTour->startOrStop({}, false, 0, true);
    if (m_pSchedules->isRunning())
        m_pSchedules->runSchedules({}, true);
}

void CDlgPoll::setTitle(const QString &kind)
{
    // Kept so that retranslate can rebuild the title in another language.
    m_strKind = kind;
    ui->lblTitle->setText(QStringLiteral("%1 - %2").arg(kind, tr("Poll Setting")));
}

QString CDlgPoll::titleText() const
{
    return ui->lblTitle->text();
}

bool CDlgPoll::setPlanKind(int kind)
{
    // Returns true on the first call whatever the kind, or when the kind changes; a later call
    // with the current kind returns false and leaves the tour running.
    const bool first = !m_pSchedules->kindChosen;
    m_pSchedules->kindChosen = true;
    if (kind == m_nPlanKind)
        return first;
    m_nPlanKind = kind;
    // A tour of one kind must not go on recalling plans of the other.
    m_pTour->startOrStop({}, false, 0, true);
    return true;
}

// ---- the tour table ----

QList<CDlgPoll::SavedRow> CDlgPoll::takeTableState()
{
    QList<SavedRow> saved;
    // Checked rows are saved first, in their check order, so the refill's setChecked calls rebuild
    // the same numbering.
    for (QCheckBox *box : qAsConst(m_checkedOrder)) {
        const auto it = m_rowWidgets.find(box);
        if (it == m_rowWidgets.end())
            continue;
        saved.append({it->first, box->isChecked(), qMax(it->second->value(), kMinimumDwell)});
        // Erased so that the loop below saves only the unchecked rows.
        m_rowWidgets.erase(it);
    }
    for (auto it = m_rowWidgets.cbegin(); it != m_rowWidgets.cend(); ++it)
        saved.append({it->first, false, qMax(it->second->value(), kMinimumDwell)});
    m_checkedOrder.clear();
    m_rowWidgets.clear();
    ui->tblPoll->clearSelection();
    ui->tblPoll->setCurrentItem(nullptr);
    ui->tblPoll->setUpdatesEnabled(false);
    ui->tblPoll->blockSignals(true);
    // Removing the rows deletes their cell widgets, which is why state is saved by label; updates
    // and signals stay off until fillTable turns them back on.
    ui->tblPoll->setRowCount(0);
    return saved;
}

void CDlgPoll::fillTable(const QStringList &labels)
{
    // The wall is read at each fill and goes into every step the start button builds.
    if (g_pRuntimeState)
        m_nWall = g_pRuntimeState->currentWall();
    const QList<SavedRow> saved = takeTableState();
    QHash<QString, QPair<QCheckBox *, QSpinBox *>> byLabel;
    QTableWidget *table = ui->tblPoll;
    for (const QString &label : labels) {
        const int row = table->rowCount();
        table->insertRow(row);
        auto *box = new QCheckBox();
        table->setCellWidget(row, 0, box);
        auto *item = new QTableWidgetItem(label);
        item->setTextAlignment(Qt::AlignCenter);
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        table->setItem(row, 1, item);
        auto *dwell = new QSpinBox();
        dwell->setRange(kMinimumDwell, kMaximumDwell);
        dwell->setValue(kMinimumDwell);
        table->setCellWidget(row, 2, dwell);
        m_rowWidgets.insert(box, {label, dwell});
        // With duplicate labels the later row replaces the earlier, so only it gets the saved
        // state.
        byLabel.insert(label, {box, dwell});
        connect(box, &QCheckBox::toggled, this, &CDlgPoll::onPlanCheckToggled);
    }
    for (const SavedRow &row : saved) {
        const auto it = byLabel.constFind(row.label);
        if (it == byLabel.constEnd())
            continue;
        // The boxes' own toggled signals are not blocked, so each setChecked runs
        // onPlanCheckToggled and numbers the box.
        if (row.checked)
            it->first->setChecked(true);
        // Labels no longer listed lose their saved check and dwell.
        it->second->setValue(validDwell(row.dwell));
    }
    table->blockSignals(false);
    table->setUpdatesEnabled(true);
    if (m_pTour->isRunning())
        highlightTourPlan(m_strCurrentLabel);
}

void CDlgPoll::loadJointPlans(const QStringList &labels)
{
    fillTable(labels);
}

void CDlgPoll::loadMatrixPlans(const QList<QTreeWidgetItem *> &items)
{
    QStringList labels;
    for (QTreeWidgetItem *item : items) {
        // Null items and items the plan manager does not take as matrix plans are left out.
        if (item && g_pPlanMgr && g_pPlanMgr->matrixPlan(item))
            labels.append(item->text(0));
    }
    fillTable(labels);
}

void CDlgPoll::reloadPlans()
{
    // Kind 0 lists joint plans, every other kind matrix plans.
    if (m_nPlanKind == 0) {
        const CTreeWidgetJointPlan *tree = PlanServices::jointTree();
        loadJointPlans(tree ? tree->planNames() : QStringList());
    } else {
        loadMatrixPlans(g_pPlanMgr ? g_pPlanMgr->matrixPlanItems : QList<QTreeWidgetItem *>());
    }
}

QStringList CDlgPoll::plans() const
{
    QStringList labels;
    // A row without a label item gives an empty string, so the list keeps one entry per row.
    for (int row = 0; row < ui->tblPoll->rowCount(); ++row)
        labels.append(ui->tblPoll->item(row, 1) ? ui->tblPoll->item(row, 1)->text() : QString());
    return labels;
}

void CDlgPoll::onPlanCheckToggled(bool checked)
{
    auto *box = qobject_cast<QCheckBox *>(sender());
    if (!box)
        return;
    // Example: checking A, B and C numbers them 1, 2, 3; unchecking B leaves A as 1 and C as 2;
    // checking B again makes it 3. Removing first keeps a box from appearing twice.
    box->setText(QString());
    m_checkedOrder.removeAll(box);
    if (checked)
        m_checkedOrder.append(box);
    for (int i = 0; i < m_checkedOrder.size(); ++i)
        m_checkedOrder.at(i)->setText(QString::number(i + 1));
}

void CDlgPoll::on_tblPoll_clicked(const QModelIndex &index)
{
    // A click anywhere in the row toggles its box, which runs the numbering.
    if (auto *box = qobject_cast<QCheckBox *>(ui->tblPoll->cellWidget(index.row(), 0)))
        box->setChecked(!box->isChecked());
}

void CDlgPoll::on_btn_check_all_poll_clicked()
{
    QList<QCheckBox *> boxes;
    for (int row = 0; row < ui->tblPoll->rowCount(); ++row) {
        if (auto *box = qobject_cast<QCheckBox *>(ui->tblPoll->cellWidget(row, 0)))
            boxes.append(box);
    }
    // If any box is unchecked, only those are checked, numbered in row order after the existing
    // numbers; when all are already checked, all are unchecked. An empty table changes nothing.
    const bool anyUnchecked = std::any_of(boxes.cbegin(), boxes.cend(), [](QCheckBox *b) { return !b->isChecked(); });
    for (QCheckBox *box : qAsConst(boxes)) {
        if (anyUnchecked) {
            if (!box->isChecked())
                box->setChecked(true);
        } else {
            box->setChecked(false);
        }
    }
}

// ---- start and stop ----

bool CDlgPoll::checkDeviceConnected()
{
    // linkConnected is an atomic flag, read once here.
    if (linkConnected.load())
        return true;
    showNotice(this, tr("Warning"), tr("Device is not connected, cannot polled, please connect device."));
    // A refused start also stops any tour, as the plan check below does too.
    m_pTour->startOrStop({}, false, 0, true);
    return false;
}

bool CDlgPoll::checkAnyPlanChecked()
{
    for (int row = 0; row < ui->tblPoll->rowCount(); ++row) {
        auto *box = qobject_cast<QCheckBox *>(ui->tblPoll->cellWidget(row, 0));
        if (box && box->isChecked())
            return true;
    }
    showNotice(MainWindowAccess::window(), tr("Warning"),
               QCoreApplication::translate("QObject", "The patrol plan must >=%1").arg(QStringLiteral("1")));
    m_pTour->startOrStop({}, false, 0, true);
    return false;
}

void CDlgPoll::on_m_pBtnBeginOrStop_clicked()
{
    // The same button stops a running tour.
    if (m_pTour->isRunning()) {
        m_pTour->startOrStop({}, false, 0, true);
        return;
    }
    // The steps are built from m_checkedOrder, so an empty order refuses the start without a
    // notice.
    if (!checkDeviceConnected() || !checkAnyPlanChecked() || m_checkedOrder.isEmpty())
        return;
    // A copy of the device's database about to run would replace the plans
    // under the tour; once it has, the table lists the plans it left.
    if (PlanServices::deviceCopyRunning()) {
        showNotice(this, tr("Information"),
                   tr("A copy of the device's data is running, the tour cannot start until it has finished!"));
        return;
    }
    // Rows are recorded afresh at each start for highlightTourPlan.
    m_labelRows.clear();
    m_strCurrentLabel.clear();
    QVector<TourStep> steps;
    for (QCheckBox *box : qAsConst(m_checkedOrder)) {
        const auto it = m_rowWidgets.constFind(box);
        if (it == m_rowWidgets.constEnd())
            continue;
        int row = -1;
        // The last row holding the box wins; a box that no row holds gives -1, which selectRow
        // refuses.
        for (int r = 0; r < ui->tblPoll->rowCount(); ++r) {
            if (ui->tblPoll->cellWidget(r, 0) == box)
                row = r;
        }
        m_labelRows.insert(it->first, row);
        // Each step carries its label, a valid dwell, the wall read at the last fill and the plan
        // kind.
        steps.append({it->first, validDwell(it->second->value()), m_nWall, m_nPlanKind});
    }
    // The tour's state comes back through si_trigger_poll to onTourStateChanged.
    m_pTour->startOrStop(steps, ui->m_pChkBxSlide->isChecked(), 0, false);
}

void CDlgPoll::onTourStateChanged(bool on)
{
    // Every stop reports here, also from the plan trees while the dialog
    // was never opened: the last state waits for the form.
    if (!ui.isBuilt()) {
        m_unbuiltTourState = on;
        return;
    }
    // Selections are cleared at every change, so a highlight from the last tour does not stay.
    for (QTableWidget *table : {ui->tblPoll, ui->tbw_schedule}) {
        table->clearSelection();
        table->setCurrentItem(nullptr);
    }
    // Every control that would change the tour is disabled while it runs; the start button stays
    // live so it can stop it.
    for (QWidget *widget : {static_cast<QWidget *>(ui->tblPoll), static_cast<QWidget *>(ui->gb_multi),
                            static_cast<QWidget *>(ui->btn_check_all_poll), static_cast<QWidget *>(ui->m_pChkBxSlide),
                            static_cast<QWidget *>(ui->m_pSpinSecond)})
        widget->setEnabled(!on);
    ui->m_pBtnBeginOrStop->setText(on ? tr("Stop") : tr("Start"));
}

void CDlgPoll::selectRow(QTableWidget *table, const QString &label)
{
    const auto it = m_labelRows.constFind(label);
    // An empty or unknown label, or a row that is out of range, clears the selection and the
    // current label.
    if (label.isEmpty() || it == m_labelRows.constEnd() || it.value() < 0 || it.value() >= table->rowCount()) {
        m_strCurrentLabel.clear();
        table->clearSelection();
        return;
    }
    m_strCurrentLabel = label;
    table->selectRow(it.value());
}

void CDlgPoll::highlightTourPlan(const QString &label)
{
    // Tour rows are recorded only by the start button, so before the form
    // exists there is no row to select.
    if (!ui.isBuilt()) {
        m_strCurrentLabel.clear();
        return;
    }
    selectRow(ui->tblPoll, label);
}

// ---- slide messages, closing, language ----

int CDlgPoll::slideMessage(int key) const
{
    // 0 means no message; keyPressEvent and eventFilter send only non-zero ones.
    switch (key) {
    case Qt::Key_Space:
        return 3;
    case Qt::Key_Right:
    case Qt::Key_Down:
        return 1;
    case Qt::Key_Left:
    case Qt::Key_Up:
        return 2;
    default:
        return 0;
    }
}

void CDlgPoll::sl_sliderRegularRoundTour(int nMsgType)
{
    m_pTour->slideStep(nMsgType);
}

void CDlgPoll::keyPressEvent(QKeyEvent *event)
{
    // No key is passed on, so Escape does not close the dialog.
    if (!m_pTour->isRunning())
        return;
    if (const int message = slideMessage(event->key()))
        emit si_sliderRegularRoundTour(message);
}

bool CDlgPoll::eventFilter(QObject *watched, QEvent *event)
{
    // While a tour runs, every key press on the table is consumed, unmapped ones too, so keys
    // cannot move the table's selection.
    if (ui.isBuilt() && watched == ui->tblPoll && event->type() == QEvent::KeyPress && m_pTour->isRunning()) {
        if (const int message = slideMessage(static_cast<QKeyEvent *>(event)->key()))
            emit si_sliderRegularRoundTour(message);
        return true;
    }
    return CDialog::eventFilter(watched, event);
}

void CDlgPoll::on_btnCloseDialog_clicked()
{
    // The flag is up only during this call, so closeEvent accepts just the close started here.
    m_bClosing = true;
    close();
    m_bClosing = false;
}

void CDlgPoll::closeEvent(QCloseEvent *event)
{
    // Only the close button closes: the window system's close is ignored.
    if (m_bClosing)
        event->accept();
    else
        event->ignore();
}

void CDlgPoll::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // An unbuilt form is skipped, since buildForm retranslates when it runs.
        if (ui.isBuilt())
            retranslate();
    }
    CDialog::changeEvent(event);
}

void CDlgPoll::applyHeaderTexts()
{
    // The check-box column has no header text.
    ui->tblPoll->setHorizontalHeaderLabels({QString(), tr("Name"), tr("Cycles time(S)")});
    ui->tbw_schedule->setHorizontalHeaderLabels({QString(), tr("Name"), tr("Mode"), tr("Plans"), tr("Range")});
}

void CDlgPoll::retranslate()
{
    ui->lblTitle->setText(QStringLiteral("%1 - %2").arg(m_strKind, tr("Poll Setting")));
    ui->gb_single->setTitle(tr("Single polling plan"));
    applyHeaderTexts();
    // The button text follows the tour's current state.
    ui->m_pBtnBeginOrStop->setText(m_pTour->isRunning() ? tr("Stop") : tr("Start"));
    ui->m_pChkBxSlide->setText(tr("Open slide mode"));
    ui->btn_check_all_poll->setText(tr("Check All"));
    ui->lblPollTime->setText(tr("Interval: "));
    ui->lblSecond->setText(tr("S"));
    ui->gb_multi->setTitle(tr("Multiple scheduled polling plans"));
    ui->btn_add->setText(tr("Add"));
    ui->btn_edit->setText(tr("Edit"));
    ui->btn_del->setText(tr("Delete"));
    ui->btn_check_all->setText(tr("Check All"));
    ui->btn_check_sel->setText(tr("Check Selected"));
}

// The tour table follows plan changes at its next opening; a change while
// it is open ends the tour.
void CDlgPoll::sl_AddTabWidgetRow(QString strPlanName)
{
    Q_UNUSED(strPlanName)
    m_pTour->startOrStop({}, false, 0, true);
}

// The name is not looked at: any deletion stops the tour, whether or not the plan is in it.
void CDlgPoll::sl_DelTabWidgetRow(QString strPlanName)
{
    Q_UNUSED(strPlanName)
    m_pTour->startOrStop({}, false, 0, true);
}

// A rename also stops the tour, whatever the names are.
void CDlgPoll::sl_UpdateTabWidgetRowName(QString strPlanOldName, QString strPlanNewName)
{
    Q_UNUSED(strPlanOldName)
    Q_UNUSED(strPlanNewName)
    m_pTour->startOrStop({}, false, 0, true);
}
