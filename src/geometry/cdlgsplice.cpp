/*
 * Edits the rows, columns and bezel margin of five walls and the preview output resolution, and
 * holds each wall's screen count to 288. The form is built on demand through ui; values,
 * translations and a preview answer that arrive earlier wait in the pending members, and buildForm
 * applies them in that order. openForWall builds the form, loads the stored counts, picks the
 * wall's tab and runs the dialog modally. Every show and every load snapshots the shown values
 * into the m_shown arrays, and OK compares the spins against that snapshot to tell which walls
 * changed.
 */
#include "cdlgsplice.h"
#include "ui_cdlgsplice.h"

#include "cbasehost.h"
#include "cdatabaseproject.h"
#include "cdlgscreengroupsetting.h"
#include "paneldrag.h"
#include "apppaths.h"

#include <QEvent>
#include <QMouseEvent>

#include <algorithm>
#include <utility>

namespace {

// A wall over 288 screens is set back to 18 rows by 16 columns, which is exactly 288.
constexpr int kMaxScreens = 288;
constexpr int kFallbackRows = 18;
constexpr int kFallbackColumns = 16;
// This style greys the advanced OK button while its notice shows.
const char kGreyButton[] = "color: rgb(98, 98, 98);";

} // namespace

CDlgSplice::CDlgSplice(QWidget *parent, FormTiming timing)
    : QDialog(parent)
{
    // Flags before the form: changed afterwards, they re-parent the dialog
    // and Qt polishes every widget of its styled form once more.
    setWindowFlags(windowFlags() | Qt::Tool | Qt::FramelessWindowHint);
    // Both signals go to this dialog's own slots, which store values without touching the form, so
    // they work before the form is built.
    connect(this, &CDlgSplice::si_setRowColumn, this, &CDlgSplice::sl_setRowColumn);
    connect(this, &CDlgSplice::si_setScreenMarginPix, this, &CDlgSplice::sl_setScreenMarginPix);
    // When the form is built depends on timing. buildForm does the work whenever ui builds it.
    ui.setBuilder(timing, [this](Ui::CDlgSplice *form) { buildForm(form); });
}

void CDlgSplice::buildForm(Ui::CDlgSplice *form)
{
    form->setupUi(this);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowOpacity(1.0);
    // The widget arrays are indexed 0 to 4 for walls 1 to 5, and every loop below goes through
    // them.
    m_rowSpins[0] = ui->spinPhyicalMonitor1_1;
    m_rowSpins[1] = ui->spinPhyicalMonitor2_1;
    m_rowSpins[2] = ui->spinPhyicalMonitor3_1;
    m_rowSpins[3] = ui->spinPhyicalMonitor4_1;
    m_rowSpins[4] = ui->spinPhyicalMonitor5_1;
    m_columnSpins[0] = ui->spinPhyicalMonitor1_2;
    m_columnSpins[1] = ui->spinPhyicalMonitor2_2;
    m_columnSpins[2] = ui->spinPhyicalMonitor3_2;
    m_columnSpins[3] = ui->spinPhyicalMonitor4_2;
    m_columnSpins[4] = ui->spinPhyicalMonitor5_2;
    m_marginSpins[0] = ui->spinBoxMargin_1;
    m_marginSpins[1] = ui->spinBoxMargin_2;
    m_marginSpins[2] = ui->spinBoxMargin_3;
    m_marginSpins[3] = ui->spinBoxMargin_4;
    m_marginSpins[4] = ui->spinBoxMargin_5;
    m_notices[0] = ui->lblNotice;
    m_notices[1] = ui->lblNotice_2;
    m_notices[2] = ui->lblNotice_3;
    m_notices[3] = ui->lblNotice_4;
    m_notices[4] = ui->lblNotice_5;
    for (QPushButton *button : {ui->btnCloseDialog, ui->btnOK, ui->btnCancel})
        connect(button, &QPushButton::pressed, this, &CDlgSplice::button_pressed);

    // What reached the dialog before its widgets existed, in the order it
    // would have reached them.
    if (m_bRetranslatePending)
        retranslateTexts();
    if (m_bStoredValuesPending)
        showStoredValues(m_pendingRows, m_pendingColumns, m_pendingMargins);
    if (!m_pendingPreviewChoice.isEmpty())
        checkPreviewButton(std::exchange(m_pendingPreviewChoice, QString()));
}

CDlgSplice::~CDlgSplice() = default;

void CDlgSplice::setVisible(bool visible)
{
    // Showing builds the form first, so the dialog never appears without its widgets.
    if (visible)
        ui.buildNow();
    QDialog::setVisible(visible);
}

QSpinBox *CDlgSplice::rowSpin(int index) const
{
    // Each accessor builds the form before answering. The index runs 0 to 4.
    ui.buildNow();
    return m_rowSpins[index];
}

QSpinBox *CDlgSplice::columnSpin(int index) const
{
    ui.buildNow();
    return m_columnSpins[index];
}

QSpinBox *CDlgSplice::marginSpin(int index) const
{
    ui.buildNow();
    return m_marginSpins[index];
}

QLabel *CDlgSplice::notice(int index) const
{
    ui.buildNow();
    return m_notices[index];
}

void CDlgSplice::sl_setRowColumn(int index, int row, int column)
{
    // The index is 0-based and both counts must be positive. The counts are only stored here; the
    // spins take them when loadControls runs.
    if (index < 0 || index > 4 || row <= 0 || column <= 0)
        return;
    rows[index] = row;
    columns[index] = column;
}

void CDlgSplice::sl_setScreenMarginPix(int index, int nPix)
{
    // Unlike in the row and column slot, the wall index here is 1-based, so 1 stores into
    // marginPix[0].
    if (index < 1 || index > 5)
        return;
    marginPix[index - 1] = nPix;
}

void CDlgSplice::loadControls()
{
    if (!ui.isBuilt()) {
        // Counts inside the spin boxes' range and the 288-screen rule show
        // as they are: the form takes them when it is built. A wall outside
        // it needs the rule's notice and pause now, on the widgets.
        bool fits = true;
        // A wall of 20 by 15 is 300 screens, so it does not fit and the form is built now.
        for (int w = 0; w < 5; ++w)
            fits = fits && rows[w] >= 1 && columns[w] >= 1 && rows[w] * columns[w] <= kMaxScreens;
        if (fits) {
            std::copy(rows, rows + 5, m_pendingRows);
            std::copy(columns, columns + 5, m_pendingColumns);
            std::copy(marginPix, marginPix + 5, m_pendingMargins);
            m_bStoredValuesPending = true;
            return;
        }
        ui.buildNow();
    }
    showStoredValues(rows, columns, marginPix);
}

void CDlgSplice::showStoredValues(const int wallRows[5], const int wallColumns[5], const int margins[5])
{
    m_bStoredValuesPending = false;
    // Both counts of a wall go in before the rule looks at them: set one
    // after the other, a valid 24 x 12 wall shown after a 16-column one
    // would pass through 24 x 16 and be cut down.
    for (int w = 0; w < 5; ++w) {
        const QSignalBlocker blockRows(m_rowSpins[w]);
        const QSignalBlocker blockColumns(m_columnSpins[w]);
        m_rowSpins[w]->setValue(wallRows[w]);
        m_columnSpins[w]->setValue(wallColumns[w]);
    }
    // Each wall's count is checked once both of its values are in. Margins follow, and the
    // snapshot comes last.
    for (int w = 0; w < 5; ++w)
        checkScreenCount(w);
    for (int w = 0; w < 5; ++w) {
        const QSignalBlocker block(m_marginSpins[w]);
        m_marginSpins[w]->setValue(margins[w]);
    }
    takeShownValues();
}

int CDlgSplice::openForWall(int wall, const QStringList &wallNames)
{
    ui.buildNow();
    loadControls();
    // Names fill at most five tabs, and a wall outside 1 to 5 leaves the current tab. The result
    // is the dialog code from exec().
    for (int i = 0; i < 5 && i < wallNames.size(); ++i)
        ui->tabWidget->setTabText(i, wallNames.at(i));
    if (wall >= 1 && wall <= 5)
        ui->tabWidget->setCurrentIndex(wall - 1);
    raise();
    return exec();
}

void CDlgSplice::takeShownValues()
{
    // OK measures changes against this snapshot.
    for (int w = 0; w < 5; ++w) {
        m_shownRows[w] = m_rowSpins[w]->value();
        m_shownColumns[w] = m_columnSpins[w]->value();
        m_shownMargins[w] = m_marginSpins[w]->value();
    }
}

void CDlgSplice::showEvent(QShowEvent *event)
{
    // The snapshot is taken again at every show, from whatever the spins hold at that moment.
    takeShownValues();
    QDialog::showEvent(event);
}

void CDlgSplice::checkScreenCount(int w)
{
    // While a pause is under way, the flag makes any further check return at once. For example, 20
    // by 16 is 320 screens: the notice shows, the spins are set to 18 by 16 without signals, the
    // pause runs and the notices clear.
    if (m_bCheckingCount || m_rowSpins[w]->value() * m_columnSpins[w]->value() <= kMaxScreens)
        return;
    m_notices[w]->setText(tr("Physics Screen counts cannot greater than 288！"));
    {
        const QSignalBlocker blockRows(m_rowSpins[w]);
        const QSignalBlocker blockColumns(m_columnSpins[w]);
        m_rowSpins[w]->setValue(kFallbackRows);
        m_columnSpins[w]->setValue(kFallbackColumns);
    }
    m_bCheckingCount = true;
    pauseAndClearNotices();
    m_bCheckingCount = false;
}

void CDlgSplice::pauseAndClearNotices()
{
    ui.buildNow();
    // The pause lasts noticePauseMs, and then the notices of all five walls are cleared.
    CBaseHost::waitMs(noticePauseMs);
    for (QLabel *label : m_notices)
        label->clear();
}

// Both spins of a wall run that wall's check.
void CDlgSplice::on_spinPhyicalMonitor1_1_valueChanged(int) { checkScreenCount(0); }
void CDlgSplice::on_spinPhyicalMonitor1_2_valueChanged(int) { checkScreenCount(0); }
void CDlgSplice::on_spinPhyicalMonitor2_1_valueChanged(int) { checkScreenCount(1); }
void CDlgSplice::on_spinPhyicalMonitor2_2_valueChanged(int) { checkScreenCount(1); }
void CDlgSplice::on_spinPhyicalMonitor3_1_valueChanged(int) { checkScreenCount(2); }
void CDlgSplice::on_spinPhyicalMonitor3_2_valueChanged(int) { checkScreenCount(2); }
void CDlgSplice::on_spinPhyicalMonitor4_1_valueChanged(int) { checkScreenCount(3); }
void CDlgSplice::on_spinPhyicalMonitor4_2_valueChanged(int) { checkScreenCount(3); }
void CDlgSplice::on_spinPhyicalMonitor5_1_valueChanged(int) { checkScreenCount(4); }
void CDlgSplice::on_spinPhyicalMonitor5_2_valueChanged(int) { checkScreenCount(4); }

// A margin counts as changed when OK finds it differs from what was shown.
void CDlgSplice::on_spinBoxMargin_1_valueChanged(int) {}
void CDlgSplice::on_spinBoxMargin_2_valueChanged(int) {}
void CDlgSplice::on_spinBoxMargin_3_valueChanged(int) {}
void CDlgSplice::on_spinBoxMargin_4_valueChanged(int) {}
void CDlgSplice::on_spinBoxMargin_5_valueChanged(int) {}

void CDlgSplice::on_btnCancel_clicked()
{
    close();
}

void CDlgSplice::on_btnCloseDialog_clicked()
{
    close();
}

void CDlgSplice::button_pressed()
{
    // Pressing any of the three buttons clears the drag flag that the PanelDrag calls share.
    m_bDragging = false;
}

void CDlgSplice::on_btnAdvancedSetting_clicked()
{
}

void CDlgSplice::on_btnOK_clicked()
{
    // Without the level hook, or below level 2, OK saves nothing and just closes.
    if (!m_hooks.userLevel || m_hooks.userLevel() < 2) {
        close();
        return;
    }
    // A wall counts as changed against what the dialog showed when it
    // opened; the flags are not carried into the next OK, which would
    // otherwise close every window of a wall again and forget the stored
    // windows each time.
    QList<bool> sizeChanged;
    bool anySizeChanged = false;
    for (int w = 0; w < 5; ++w) {
        rows[w] = m_rowSpins[w]->value();
        columns[w] = m_columnSpins[w]->value();
        // A wall shown as 4 by 4 and left at 4 by 5 counts as changed.
        const bool changed = rows[w] != m_shownRows[w] || columns[w] != m_shownColumns[w];
        sizeChanged.append(changed);
        anySizeChanged = anySizeChanged || changed;
    }
    if (m_pScreenGroups) {
        // The screen group dialog saves its virtual layout before it takes the new counts.
        m_pScreenGroups->saveVirtualLayout();
        for (int w = 0; w < 5; ++w) {
            m_pScreenGroups->rows[w] = rows[w];
            m_pScreenGroups->columns[w] = columns[w];
        }
    }
    if (m_hooks.refreshJointView)
        m_hooks.refreshJointView(true);
    if (m_hooks.updateJointViewLayout)
        m_hooks.updateJointViewLayout(rows, columns, sizeChanged);
    for (int w = 0; w < 5; ++w) {
        // Only walls whose margin differs from the snapshot send a margin to the device. The
        // margins hook still gets all five.
        if (m_marginSpins[w]->value() == m_shownMargins[w])
            continue;
        marginPix[w] = m_marginSpins[w]->value();
        CBaseHost::instance()->applyScreenSetting(w + 1, marginPix[w]);
    }
    if (m_hooks.setWallMargins)
        m_hooks.setWallMargins(marginPix);

    {
        CDataBaseProject project(currentProjectPath);
        const CDataBaseProject::WallValues wallRows{rows[0], rows[1], rows[2], rows[3], rows[4]};
        const CDataBaseProject::WallValues wallColumns{columns[0], columns[1], columns[2], columns[3], columns[4]};
        const CDataBaseProject::WallValues margins{marginPix[0], marginPix[1], marginPix[2], marginPix[3],
                                                   marginPix[4]};
        // The direct-connect rewrite forgets every stored open window: only
        // a new grid calls for it.
        if (anySizeChanged)
            project.resetScreenDirectConnection(wallRows, wallColumns);
        // Rows, columns and margins are written on every OK, changed or not.
        project.updateScreenRowsColumns(wallRows, wallColumns, margins);
        project.close();
    }
    if (m_pScreenGroups)
        emit m_pScreenGroups->si_BtnReset_Clicked();
    // SendGetQueryMAPAndPicSta runs only when a grid changed.
    if (anySizeChanged)
        CBaseHost::instance()->SendGetQueryMAPAndPicSta();
    // The snapshot is taken again so the next OK compares against what was just saved.
    takeShownValues();
    close();
}

void CDlgSplice::showAdvancedNotice(const QString &text)
{
    ui->lblAdvanecdNotice->setText(text);
    // OK is greyed and disabled while the notice shows, so it cannot be pressed during the pause.
    // The wall notices are cleared as well.
    ui->btnAdvancedOK->setEnabled(false);
    ui->btnAdvancedOK->setStyleSheet(QLatin1String(kGreyButton));
    pauseAndClearNotices();
    ui->lblAdvanecdNotice->clear();
    ui->btnAdvancedOK->setEnabled(true);
    ui->btnAdvancedOK->setStyleSheet(QString());
}

void CDlgSplice::on_btnAdvancedOK_clicked()
{
    if (!m_hooks.userLevel || m_hooks.userLevel() < 2) {
        showAdvancedNotice(tr("The normal user cannot set, please use advance user account login!"));
        return;
    }
    // With none of the three smaller buttons checked, 1280*720 is sent. Picking 800*600 sends
    // <^HSResolution800*600>.
    if (ui->rdo288->isChecked())
        previewResolution = QStringLiteral("352*288");
    else if (ui->rdo480->isChecked())
        previewResolution = QStringLiteral("640*480");
    else if (ui->rdo600->isChecked())
        previewResolution = QStringLiteral("800*600");
    else
        previewResolution = QStringLiteral("1280*720");
    const qint64 written = CBaseHost::instance()->SendText(QStringLiteral("<^HSResolution%1>").arg(previewResolution));
    // Success is claimed only for a command that reached the link.
    showAdvancedNotice(written > 0 ? tr("Set succeed!") : tr("Please connect host devices!"));
}

void CDlgSplice::setPreviewResolution(const QString &text)
{
    // The answer is searched for each resolution in this order, and the first one it contains
    // wins. Text that names none leaves the current choice unchanged.
    for (const char *resolution : {"1280*720", "800*600", "640*480", "352*288"}) {
        if (text.contains(QLatin1String(resolution))) {
            previewResolution = QLatin1String(resolution);
            // Only the last answer's button counts; a form built later
            // checks it then.
            if (ui.isBuilt())
                checkPreviewButton(previewResolution);
            else
                m_pendingPreviewChoice = previewResolution;
            return;
        }
    }
}

void CDlgSplice::checkPreviewButton(const QString &resolution)
{
    const struct
    {
        const char *resolution;
        QRadioButton *button;
    } choices[] = {
        {"1280*720", ui->rdo720},
        {"800*600", ui->rdo600},
        {"640*480", ui->rdo480},
        {"352*288", ui->rdo288},
    };
    // Only an exact match checks a button, so any other text checks none.
    for (const auto &choice : choices) {
        if (resolution == QLatin1String(choice.resolution))
            choice.button->setChecked(true);
    }
}

void CDlgSplice::mousePressEvent(QMouseEvent *event)
{
    if (!PanelDrag::press(event, m_lastScreenPos, m_bDragging))
        QDialog::mousePressEvent(event);
}

void CDlgSplice::mouseMoveEvent(QMouseEvent *event)
{
    if (!PanelDrag::move(this, event, m_lastScreenPos, m_bDragging))
        QDialog::mouseMoveEvent(event);
}

void CDlgSplice::retranslateTexts()
{
    // Every wall's group boxes and labels get the same texts.
    ui->lblScreenCombSetting->setText(tr("Splice setting"));
    for (QGroupBox *group : {ui->grpCombination, ui->grpCombination_2, ui->grpCombination_3, ui->grpCombination_4,
                             ui->grpCombination_5})
        group->setTitle(tr("Screen row cloumn"));
    for (QGroupBox *group : {ui->grpMargin_1, ui->grpMargin_2, ui->grpMargin_3, ui->grpMargin_4, ui->grpMargin_5})
        group->setTitle(tr("Screen margin"));
    for (QLabel *label : {ui->lblMagin_1, ui->lblMagin_2, ui->lblMagin_3, ui->lblMagin_4, ui->lblMagin_5})
        label->setText(tr("Margin："));
    for (QLabel *label : {ui->lblPix_1, ui->lblPix_2, ui->lblPix_3, ui->lblPix_4, ui->lblPix_5})
        label->setText(tr("Pixel"));
    for (QLabel *label : {ui->lblPhyicalMonitor, ui->lblPhyicalMonitor_2, ui->lblPhyicalMonitor_3,
                          ui->lblPhyicalMonitor_4, ui->lblPhyicalMonitor_5})
        label->setText(tr("Screen："));
    for (QLabel *label : {ui->label, ui->label_3, ui->label_4, ui->label_5, ui->label_9})
        label->setText(tr("Row"));
    for (QLabel *label : {ui->label_2, ui->label_6, ui->label_7, ui->label_8, ui->label_10})
        label->setText(tr("Column"));
    ui->btnOK->setText(tr("Ok"));
    ui->btnCancel->setText(tr("Cancel"));
    ui->grpPreview->setTitle(tr("Setting Pre-card Output Resolution Rate"));
    ui->btnAdvancedOK->setText(tr("Ok"));
}

void CDlgSplice::changeEvent(QEvent *event)
{
    // An unbuilt form is translated as it is built; its retranslation
    // waits for it.
    if (event->type() == QEvent::LanguageChange) {
        if (ui.isBuilt())
            retranslateTexts();
        else
            m_bRetranslatePending = true;
    }
    QDialog::changeEvent(event);
}
