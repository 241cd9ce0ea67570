/*
 * Dialog that maps matrix outputs onto the cells of several wall groups, with one table tab per
 * group. Its form is built on demand: until buildForm runs, each group's cell-to-port map and
 * loaded-port list live in the m_unbuilt arrays; cellPorts() and loadedPorts() return whichever
 * store is current, and buildForm moves the arrays into the tables. Device reports come through
 * the si_ signals into the sl_ slots, which update the rows, columns and margins kept per group.
 * showSettings needs a built form and redraws the tables, the output list, the tab choice and the
 * layout fields from that state. The cell-size helpers keep each group's grid edge to edge.
 */
#include "cdlgscreengroupsetting.h"
#include "ui_cdlgscreengroupsetting.h"

#include "cbasehost.h"
#include "ctablewidgetscreengroup.h"
#include "ctreewidgetscreengroupoutputsignal.h"
#include "runtimestate.h"
#include "screengrouptext.h"

#include <QDebug>
#include <QEvent>
#include <QSignalBlocker>

#include <algorithm>
#include <iterator>

namespace {

// Every table row and column gets this pixel size on each rebuild.
constexpr int kTableRowHeight = 100;
constexpr int kTableColumnWidth = 160;
// The lowest user level that may change the device; below it, showSettings labels the dialog as
// not settable.
constexpr int kEditLevel = 2;
// Rights 13 to 17 open walls 1 to 5.
constexpr int kFirstWallRight = 13;

// Entry 0 of both lists is empty and is the boxes' starting choice.
const char *const kResolutions[] = {"",          "800x600",   "1024x768",  "1280x720",  "1280x768",  "1280x800",
                                    "1280x960",  "1280x1024", "1360x768",  "1366x768",  "1440x900",  "1600x900",
                                    "1600x1200", "1920x1080", "1920x1200", "2560x1080", "3840x2160", "4096x2160"};
const char *const kPortDelays[] = {"", "0", "1", "2"};

// Disabled tabs (walls without the user's right) take no room at all.
const char *const kTabBarStyle = "QTabBar::tab:enabled { width: 130px; height: 30px; }"
                                 "QTabBar::tab:disabled { width: 0px; height: 30px; border: none;"
                                 " color: transparent; background: transparent; }";

} // namespace

CDlgScreenGroupSetting::CDlgScreenGroupSetting(QWidget *parent, FormTiming timing)
    : CDialog(parent)
{
    // These are default connections: an emit from another thread is queued into the dialog's
    // thread, while an emit from the dialog's own thread calls the slot at once.
    connect(this, &CDlgScreenGroupSetting::si_setRowColumn, this, &CDlgScreenGroupSetting::sl_setRowColumn);
    connect(this, &CDlgScreenGroupSetting::si_setScreenMarginPix, this,
            &CDlgScreenGroupSetting::sl_setScreenMarginPix);
    connect(this, &CDlgScreenGroupSetting::si_setOutputNumber, this, &CDlgScreenGroupSetting::sl_setOutputNumber);
    connect(this, &CDlgScreenGroupSetting::si_BtnReset_Clicked, this, &CDlgScreenGroupSetting::sl_BtnReset_Clicked);

    clearOutputMap();
    // The form is not built here; buildForm is handed to ui together with the given timing.
    ui.setBuilder(timing, [this](Ui::CDlgScreenGroupSetting *form) { buildForm(form); });
}

// May run in the middle of a reply's handler: it sends and stores nothing.
// The combo boxes' fill reaches on_comboBox_Resolution_currentTextChanged,
// which only refills the refresh box.
void CDlgScreenGroupSetting::buildForm(Ui::CDlgScreenGroupSetting *form)
{
    form->setupUi(this);
    setTitleWidget(form->frame, form->win);

    ui->tabWidget->tabBar()->setStyleSheet(QLatin1String(kTabBarStyle));
    ui->treeWidget->expandItem(ui->treeWidget->topLevelItem(0));
    ui->treeWidget->setGroupDialog(this);
    // Each table and the output tree get a pointer back to this dialog.
    for (int index = 0; index < kGroupCount; ++index)
        table(index)->setGroupDialog(this);

    // The map kept so far moves into the tables, which hold it from now on.
    for (int g = 0; g < kGroupCount; ++g) {
        CTableWidgetScreenGroup *cells = table(g);
        // The map kept before building is copied cell by cell, and the loaded-port list is then
        // emptied; from here on, cellPorts() and loadedPorts() return the tables' stores.
        std::copy(std::begin(m_unbuiltCellPorts[g]), std::end(m_unbuiltCellPorts[g]), cells->cellOutputPorts);
        cells->loadedOutputPorts = m_unbuiltLoadedPorts[g];
        m_unbuiltLoadedPorts[g].clear();
    }
    fillCombos();
    attachNumberFields();
    // Margins reported for group 0 before building are shown now; a field whose margin was never
    // reported keeps the form's text.
    if (m_marginHReported)
        ui->lineEdit_Horizontal_spacing_X_2->setText(QString::number(groups[0].marginH));
    if (m_marginVReported)
        ui->lineEdit_Vertical_spacing_Y_2->setText(QString::number(groups[0].marginV));

    // Touch pinches and Ctrl + wheel over the tables size their cells.
    setAttribute(Qt::WA_AcceptTouchEvents);
    installEventFilter(this);
    for (int index = 0; index < kGroupCount; ++index)
        table(index)->viewport()->installEventFilter(this);
}

CDlgScreenGroupSetting::~CDlgScreenGroupSetting() = default;

void CDlgScreenGroupSetting::setVisible(bool visible)
{
    // buildNow() is asked for before the base call, so a form built on demand is in place by the
    // time the dialog shows.
    if (visible)
        ui.buildNow();
    CDialog::setVisible(visible);
}

int *CDlgScreenGroupSetting::cellPorts(int group)
{
    return ui.isBuilt() ? table(group)->cellOutputPorts : m_unbuiltCellPorts[group];
}

QList<int> &CDlgScreenGroupSetting::loadedPorts(int group)
{
    return ui.isBuilt() ? table(group)->loadedOutputPorts : m_unbuiltLoadedPorts[group];
}

int CDlgScreenGroupSetting::userLevel() const
{
    // Without the hook the level is 0, which is below kEditLevel, so nothing may change the
    // device.
    return m_hooks.userLevel ? m_hooks.userLevel() : 0;
}

bool CDlgScreenGroupSetting::mayChangeDevice() const
{
    return isConnected() && userLevel() >= kEditLevel;
}

CTreeWidgetScreenGroupOutputSignal *CDlgScreenGroupSetting::outputChannelList() const
{
    return ui->treeWidget;
}

CTableWidgetScreenGroup *CDlgScreenGroupSetting::table(int index) const
{
    // Any index without a case gives null, including -1 from a tab widget with no current tab, so
    // currentTable() can return null.
    switch (index) {
    case 0:
        return ui->tblGroup1;
    case 1:
        return ui->tblGroup2;
    case 2:
        return ui->tblGroup3;
    case 3:
        return ui->tblGroup4;
    case 4:
        return ui->tblGroup5;
    default:
        return nullptr;
    }
}

CTableWidgetScreenGroup *CDlgScreenGroupSetting::currentTable() const
{
    return table(ui->tabWidget->currentIndex());
}

int CDlgScreenGroupSetting::currentGroupIndex() const
{
    // Unlike currentTable(), this index is clamped: no current tab (-1) counts as group 0.
    return qBound(0, ui->tabWidget->currentIndex(), kGroupCount - 1);
}

bool CDlgScreenGroupSetting::isOutputUsed(int port) const
{
    // Ports run from 1; port 0 and ports past kMaxOutput read as unused and are never marked.
    return port >= 1 && port <= kMaxOutput && m_outputUsed[port];
}

void CDlgScreenGroupSetting::setOutputUsed(int port, bool used)
{
    if (port >= 1 && port <= kMaxOutput)
        m_outputUsed[port] = used;
}

void CDlgScreenGroupSetting::applyCellSize(int column, int row, int columns, int rows, const QString &key, int value,
                                           int group)
{
    if (group < 0 || group >= kGroupCount)
        return;
    CScreenGroupGrid &grid = groups[group].grid;
    // "width" sets that column's width in every row, and "height" sets that row's height in every
    // column; any other key changes no size, but the cells are still laid out again.
    if (key == QLatin1String("width")) {
        for (int r = 0; r < grid.rowCount(); ++r)
            grid.setWidth(r, column, value);
    } else if (key == QLatin1String("height")) {
        for (int c = 0; c < grid.columnCount(); ++c)
            grid.setHeight(row, c, value);
    }

    // Row 0 keeps its y and column 0 its x; every other edge follows the
    // cell before it.
    for (int r = 0; r < rows; ++r) {
        // Only the first rows x columns cells are laid out again, whatever the grid's own counts
        // are.
        for (int c = 0; c < columns; ++c) {
            if (r == 0 && c == 0)
                continue;
            const QPoint here = grid.position(r, c);
            int x = here.x();
            int y = here.y();
            // Cells are visited row by row, so the left and upper neighbours are already placed:
            // with cell (0, 1) at x 1920 and 200 wide, cell (0, 2) moves to x 2120.
            if (c >= 1)
                x = grid.position(r, c - 1).x() + grid.size(r, c - 1).width();
            if (r >= 1)
                y = grid.position(r - 1, c).y() + grid.size(r - 1, c).height();
            grid.setPosition(r, c, x, y);
        }
    }
}

void CDlgScreenGroupSetting::fillStandardCells()
{
    GroupRecord &group = groups[currentGroupIndex()];
    for (int r = 0; r < group.physicalRows; ++r) {
        for (int c = 0; c < group.physicalColumns; ++c) {
            // Cell (r, c) is placed at (c * kDefaultWidth, r * kDefaultHeight), so cell (1, 2)
            // sits two widths across and one height down.
            group.grid.setPosition(r, c, c * CScreenGroupGrid::kDefaultWidth, r * CScreenGroupGrid::kDefaultHeight);
            group.grid.setSize(r, c, CScreenGroupGrid::kDefaultWidth, CScreenGroupGrid::kDefaultHeight);
        }
    }
}

void CDlgScreenGroupSetting::resetToStandardSizes()
{
    GroupRecord &group = groups[currentGroupIndex()];
    // The totals follow the physical counts: 3 columns give a total width of 3 * kDefaultWidth.
    group.totalWidth = group.physicalColumns * CScreenGroupGrid::kDefaultWidth;
    group.totalHeight = group.physicalRows * CScreenGroupGrid::kDefaultHeight;
    fillStandardCells();
    ui->lineEdit_Horizontal_starting_point->clear();
    ui->lineEdit_Vertical_starting_point->clear();
    ui->lineEdit_ScreenWidth->clear();
    ui->lineEdit_ScreenHeight->clear();
}

void CDlgScreenGroupSetting::applyPhysicalLayout()
{
    GroupRecord &group = groups[currentGroupIndex()];
    // Nothing happens until the group has at least one stored physical row and column.
    if (group.physicalRows < 1 || group.physicalColumns < 1)
        return;
    const int physicalColumns = ui->lineEdit_X_Physics->text().toInt();
    const int physicalRows = ui->lineEdit_Y_Physics->text().toInt();
    // The grid takes the counts typed in the fields plus one each: 4 columns and 3 rows typed give
    // 4 rows and 5 columns.
    group.grid.resize(physicalRows + 1, physicalColumns + 1);
    // The standard sizes are reset only while the host is connected.
    if (CBaseHost::instance()->connected)
        resetToStandardSizes();
}

void CDlgScreenGroupSetting::saveVirtualLayout()
{
    for (int g = 0; g < kGroupCount; ++g) {
        // Stores each group's current logical rows and columns as its previous ones.
        groups[g].previousRows = rows[g];
        groups[g].previousColumns = columns[g];
    }
}

void CDlgScreenGroupSetting::sl_setRowColumn(int nScreenNum, int nRow, int nColumn)
{
    if (nScreenNum < 0 || nScreenNum >= kGroupCount)
        return;
    rows[nScreenNum] = nRow;
    columns[nScreenNum] = nColumn;
    // The reported layout also becomes the previous one, so current and previous agree after each
    // report.
    groups[nScreenNum].previousRows = nRow;
    groups[nScreenNum].previousColumns = nColumn;
}

void CDlgScreenGroupSetting::sl_setScreenMarginPix(int nScreenNum, int marginH, int marginV)
{
    if (nScreenNum < 0 || nScreenNum >= kGroupCount)
        return;
    GroupRecord &group = groups[nScreenNum];
    // A negative margin means that side was not reported, so it keeps its value.
    if (marginH >= 0)
        group.marginH = marginH;
    if (marginV >= 0)
        group.marginV = marginV;
    if (!ui.isBuilt()) {
        // The fields show the first tab until the dialog is first shown.
        if (nScreenNum == 0) {
            // Once set, a flag stays set.
            m_marginHReported = m_marginHReported || marginH >= 0;
            m_marginVReported = m_marginVReported || marginV >= 0;
        }
        return;
    }
    // The margins of another group are only stored; they reach the fields when that group's values
    // are shown.
    if (nScreenNum != currentGroupIndex())
        return;
    if (marginH >= 0)
        ui->lineEdit_Horizontal_spacing_X_2->setText(QString::number(group.marginH));
    if (marginV >= 0)
        ui->lineEdit_Vertical_spacing_Y_2->setText(QString::number(group.marginV));
}

void CDlgScreenGroupSetting::showSettings()
{
    setModal(true);
    // The order matters: the tables and the output list are rebuilt first, then the tab is chosen,
    // and the layout and resolution fields are then read from the chosen tab's group.
    rebuildTables();
    if (userLevel() < kEditLevel)
        ui->label->setText(tr("Screen Mapping Setting(The normal user cannot set"));
    selectCurrentWallTab();
    showPhysicalLayout();
    showLcdResolution();
}

void CDlgScreenGroupSetting::selectCurrentWallTab()
{
    bool permitted[kGroupCount] = {};
    int firstPermitted = -1;
    for (int index = 0; index < kGroupCount; ++index) {
        // Tab i needs right 13 + i; with no hasRight hook, no tab is permitted.
        permitted[index] = m_hooks.hasRight && m_hooks.hasRight(kFirstWallRight + index);
        if (permitted[index] && firstPermitted < 0)
            firstPermitted = index;
    }
    // Walls count from 1 and tabs from 0. Without runtime state, wall 1 is shown, and a wall
    // beyond the tabs takes the last tab.
    const int wall = g_pRuntimeState ? g_pRuntimeState->currentWall() : 1;
    int current = qBound(0, wall - 1, kGroupCount - 1);
    // A disabled tab must not be the one shown: its group would stay open.
    if (!permitted[current] && firstPermitted >= 0)
        current = firstPermitted;

    for (int index = 0; index < kGroupCount; ++index) {
        ui->tabWidget->setTabEnabled(index, permitted[index]);
        // Without a wallName hook, the tabs keep their form texts.
        if (m_hooks.wallName)
            ui->tabWidget->setTabText(index, m_hooks.wallName(index + 1));
    }
    ui->tabWidget->setCurrentIndex(current);
    ui->lineEdit_X_Logic->setText(QString::number(columns[current]));
    ui->lineEdit_Y_Logic->setText(QString::number(rows[current]));
    ui->lineEdit_Horizontal_spacing_X_2->setText(QString::number(groups[current].marginH));
    ui->lineEdit_Vertical_spacing_Y_2->setText(QString::number(groups[current].marginV));
}

void CDlgScreenGroupSetting::showPhysicalLayout()
{
    const int g = currentGroupIndex();
    ui->lineEdit_X_Physics->setText(QString::number(groups[g].physicalColumns));
    ui->lineEdit_Y_Physics->setText(QString::number(groups[g].physicalRows));
    // The flag is raised while the type box and the widgets that depend on it are set, and the
    // blocker keeps the box's own change signal from firing.
    m_fillingFields = true;
    {
        const QSignalBlocker blocker(ui->comboBox_ScreenType);
        // "LCD" selects the standard entry 0; any other type text, including an empty one, selects
        // non-standard.
        ui->comboBox_ScreenType->setCurrentIndex(screenType[g] == QLatin1String("LCD") ? 0 : 1);
    }
    showScreenType(screenType[g] == QLatin1String("LCD"));
    m_fillingFields = false;
    // The port delay box stays disabled after every showing.
    ui->comboBox_ProtSleep->setEnabled(false);
}

void CDlgScreenGroupSetting::showLcdResolution()
{
    const int g = currentGroupIndex();
    if (screenType[g] != QLatin1String("LCD"))
        return;
    // For example, a standard size of 1920 x 1080 gives "1920x1080", which is one of the
    // kResolutions entries.
    const QString text =
        QStringLiteral("%1x%2").arg(groups[g].standardSize.width()).arg(groups[g].standardSize.height());
    ui->comboBox_Resolution->setCurrentText(text);
    qDebug() << "CDlgScreenGroupSetting: group" << g + 1 << "standard panels" << text;
}

void CDlgScreenGroupSetting::showGroupFields()
{
    const int g = currentGroupIndex();
    ui->lineEdit_X_Physics->setText(QString::number(groups[g].physicalColumns));
    ui->lineEdit_Y_Physics->setText(QString::number(groups[g].physicalRows));
    ui->lineEdit_X_Logic->setText(QString::number(columns[g]));
    ui->lineEdit_Y_Logic->setText(QString::number(rows[g]));
    ui->lineEdit_Horizontal_spacing_X_2->setText(QString::number(groups[g].marginH));
    ui->lineEdit_Vertical_spacing_Y_2->setText(QString::number(groups[g].marginV));
}

void CDlgScreenGroupSetting::clearCellFields()
{
    ui->lineEdit_Horizontal_starting_point->clear();
    ui->lineEdit_Vertical_starting_point->clear();
    ui->lineEdit_ScreenWidth->clear();
    ui->lineEdit_ScreenHeight->clear();
}

bool CDlgScreenGroupSetting::typeBoxShowsStandard() const
{
    return ui->comboBox_ScreenType->currentIndex() == 0;
}

void CDlgScreenGroupSetting::showScreenType(bool standard)
{
    // A standard wall has equal panels: no per-cell coordinates to edit or
    // apply; its size comes from the resolution box instead.
    ui->groupBox_4->setVisible(!standard);
    ui->pushButton_Automatic_calculation_switch->setEnabled(!standard);
    ui->pushButton_Apply->setEnabled(!standard);
    ui->comboBox_Resolution->setEnabled(standard);
    if (standard) {
        // Switching to standard resets the resolution to the empty entry.
        ui->comboBox_Resolution->setCurrentIndex(0);
    } else {
        // A non-standard wall starts with automatic calculation on, in both the button and the
        // flag.
        ui->pushButton_Automatic_calculation_switch->setChecked(true);
        m_autoCalculation = true;
    }
}

void CDlgScreenGroupSetting::fillCombos()
{
    fillTypeBox();
    for (const char *resolution : kResolutions)
        ui->comboBox_Resolution->addItem(QLatin1String(resolution));
    ui->comboBox_Resolution->setCurrentIndex(0);
    for (const char *delay : kPortDelays)
        ui->comboBox_ProtSleep->addItem(QLatin1String(delay));
    ui->comboBox_ProtSleep->setCurrentIndex(0);
}

void CDlgScreenGroupSetting::fillTypeBox()
{
    // Without the blocker, clearing and refilling the box would emit index changes into the type
    // handlers.
    const QSignalBlocker blocker(ui->comboBox_ScreenType);
    const int current = ui->comboBox_ScreenType->currentIndex();
    ui->comboBox_ScreenType->clear();
    ui->comboBox_ScreenType->addItem(tr("标准"));
    ui->comboBox_ScreenType->addItem(tr("非标准"));
    // The choice survives a refill; on the first fill the box had no choice (-1), so it gets the
    // standard entry.
    ui->comboBox_ScreenType->setCurrentIndex(current < 0 ? 0 : current);
}

void CDlgScreenGroupSetting::retranslateTexts()
{
    fillTypeBox();
    // retranslateUi then resets the form's own texts in the current language.
    ui->retranslateUi(this);
}

void CDlgScreenGroupSetting::rebuildTables()
{
    retranslateTexts();
    for (int g = 0; g < kGroupCount; ++g) {
        CTableWidgetScreenGroup *cells = table(g);
        const GroupRecord &group = groups[g];
        // clear() empties the items only; the row and column counts are set again next.
        cells->clear();
        cells->setRowCount(group.physicalRows);
        cells->setColumnCount(group.physicalColumns);
        for (int r = 0; r < group.physicalRows; ++r)
            cells->setRowHeight(r, kTableRowHeight);
        for (int c = 0; c < group.physicalColumns; ++c)
            cells->setColumnWidth(c, kTableColumnWidth);
        for (int r = 0; r < group.physicalRows; ++r) {
            for (int c = 0; c < group.physicalColumns; ++c) {
                // Cells are indexed row by row: with 4 columns, cell (2, 1) is map entry 9. Cells
                // from kCellsPerGroup on get no item, and each later row also stops at its first
                // cell.
                const int index = r * group.physicalColumns + c;
                if (index >= kCellsPerGroup)
                    break;
                const int port = cells->cellOutputPorts[index];
                auto *item = new QTableWidgetItem;
                item->setTextAlignment(Qt::AlignCenter);
                // A port is shown only when it is marked used, and each shown port is added once
                // to the table's loaded list.
                if (port != 0 && isOutputUsed(port)) {
                    item->setText(ScreenGroupText::outputText(port));
                    if (!cells->loadedOutputPorts.contains(port))
                        cells->loadedOutputPorts.append(port);
                }
                cells->setItem(r, c, item);
            }
        }
    }
    rebuildOutputList();
}

void CDlgScreenGroupSetting::rebuildOutputList()
{
    // A port the scan reported twice is still one output: list and query it
    // once.
    QList<int> ports;
    // Without the hook, both the list and the queries are empty.
    if (m_hooks.spliceOutputPorts) {
        const QList<int> reported = m_hooks.spliceOutputPorts();
        for (int port : reported) {
            if (port >= 1 && port <= kMaxOutput && !ports.contains(port))
                ports.append(port);
        }
    }

    CTreeWidgetScreenGroupOutputSignal *list = ui->treeWidget;
    list->clearOutputs();
    for (int port : qAsConst(ports)) {
        // Used ports are left out of the list, but below they still get the FPGA load query like
        // every other reported port.
        if (!isOutputUsed(port))
            list->appendOutput(port);
    }
    CBaseHost *host = CBaseHost::instance();
    for (int port : qAsConst(ports))
        host->SendGetQueryLoadFPGA(uint(port));
}

void CDlgScreenGroupSetting::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // An unbuilt form gets these texts in the new language from setupUi.
        if (!ui.isBuilt())
            return;
        // The rest follows on the next showing (rebuildTables).
        ui->label->setText(tr("Screen mapping setting"));
        if (QTreeWidgetItem *root = ui->treeWidget->topLevelItem(0))
            root->setText(0, tr("Output channel list"));
        return;
    }
    // A language change is not passed on to CDialog; every other event is.
    CDialog::changeEvent(event);
}
