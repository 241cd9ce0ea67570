// The screen mapping dialog's handlers: tabs, screen type, resolution and
// refresh rate, port delay, spacing, the physical and virtual grids, the
// selected cell's position and size, Apply, Reset and close.
//
// A user below level 2 only looks: every handler that would change a layout,
// a size, the map or a device setting does nothing for such a user (the
// dialog says so in its title).

#include "cdlgscreengroupsetting.h"
#include "ui_cdlgscreengroupsetting.h"

#include "cbasehost.h"
#include "ctablewidgetscreengroup.h"
#include "screengrouptext.h"
#include "walldisplaystate.h"
#include "wholenumberfield.h"

#include <QDebug>
#include <QSignalBlocker>

#include <algorithm>

namespace {

// Cell start and size edits and the refresh rate compare userLevel() with this level directly;
// most other handlers that change something ask mayChangeDevice() instead.
constexpr int kLayoutEditLevel = 2;
// With automatic calculation a typed width is capped at 3840 and a height at 2160, and a width
// under 800 or a height under 600 is not applied. Typing 1920 passes through 1, 19 and 192, and
// none of those reaches applyCellSize.
constexpr int kAutoMaxWidth = 3840;
constexpr int kAutoMinWidth = 800;
constexpr int kAutoMaxHeight = 2160;
constexpr int kAutoMinHeight = 600;
// Without automatic calculation, Apply sends these values in place of any negative width or
// height, or one above 1920 or 1080. A cell stored 2560 wide goes out as 1920.
constexpr int kPlainMaxWidth = 1920;
constexpr int kPlainMaxHeight = 1080;
// The bezel spacing the splice dialog offers, in pixels.
constexpr int kMaxSpacing = 255;

// The refresh rates a resolution offers, in the box's order.
QList<int> refreshRatesOf(const QString &resolution)
{
    // Only exact texts match, and any other resolution, an empty one included, offers 60 Hz alone.
    // Every list holds 60, which is the resolution handler's fallback after the wall's own rate.
    if (resolution == QLatin1String("1920x1080"))
        return {30, 50, 60};
    if (resolution == QLatin1String("3840x2160") || resolution == QLatin1String("4096x2160"))
        return {30, 60};
    return {60};
}

} // namespace

// ---- tabs, type, resolution, refresh, delay, spacing ----

void CDlgScreenGroupSetting::on_tabWidget_tabBarClicked(int index)
{
    // A click past the group count or on a disabled tab changes nothing.
    if (index < 0 || index >= kGroupCount || !ui->tabWidget->isTabEnabled(index))
        return;
    // The bar reports the click before it switches: the group follows now.
    ui->tabWidget->setCurrentIndex(index);
    // The delay box stays off until a cell of the new group is clicked, and the resolution box
    // starts again at its first entry.
    ui->comboBox_ProtSleep->setEnabled(false);
    ui->comboBox_Resolution->setCurrentIndex(0);
    // An LCD group shows the box's first entry, and any other type shows the second.
    ui->comboBox_ScreenType->setCurrentIndex(screenType[index] == QLatin1String("LCD") ? 0 : 1);
    // The widgets follow the group's type even when the box kept its text.
    showScreenType(screenType[index] == QLatin1String("LCD"));
    // The cell fields are cleared because the selection belonged to the group just left.
    showGroupFields();
    clearCellFields();
    showLcdResolution();
    // Without the hook, nothing else is told which wall is now shown.
    if (m_hooks.selectScreenWall)
        m_hooks.selectScreenWall(index);
}

void CDlgScreenGroupSetting::on_comboBox_ScreenType_currentTextChanged(const QString &text)
{
    // Either the untranslated LCD text or the translated standard label counts as the standard
    // type, and any other text is handled as LED.
    const bool standard = text == QLatin1String("LCD") || text == tr("标准");
    const int g = currentGroupIndex();
    // For a user who may not change the device, the widgets still switch, but the group's recorded
    // type stays as it was.
    if (mayChangeDevice()) {
        if (standard) {
            screenType[g] = QStringLiteral("LCD");
        } else {
            // The type is read before it is overwritten, so only a change away from LCD resets the
            // sizes to standard. The <^SIZE> and <^LOGICVIR> commands go out only when the user
            // changed the box, not while code is filling the fields.
            if (screenType[g] == QLatin1String("LCD"))
                resetToStandardSizes();
            if (!m_fillingFields) {
                sendToDevice(QStringLiteral("<^SIZE>"));
                sendToDevice(QStringLiteral("<^LOGICVIR>"));
            }
            screenType[g] = QStringLiteral("LED");
        }
    }
    ui->comboBox_ProtSleep->setEnabled(false);
    clearCellFields();
    {
        // The box is set back to index 0 or 1 with signals blocked, so normalising it does not run
        // this handler again.
        const QSignalBlocker blocker(ui->comboBox_ScreenType);
        ui->comboBox_ScreenType->setCurrentIndex(standard ? 0 : 1);
    }
    showScreenType(standard);
}

void CDlgScreenGroupSetting::on_comboBox_Resolution_currentTextChanged(const QString &text)
{
    // Each rate picks its label: 30 and 50 get their own, and any other value gets the 60 Hz
    // label.
    static const char *const names[] = {"30HZ", "50HZ", "60HZ"};
    // The blocker covers the whole rebuild, so the refresh box emits no change while it is
    // cleared, filled and set.
    const QSignalBlocker blocker(ui->comboBox_Refresh);
    ui->comboBox_Refresh->clear();
    for (int rate : refreshRatesOf(text))
        ui->comboBox_Refresh->addItem(QLatin1String(names[rate == 30 ? 0 : rate == 50 ? 1 : 2]), rate);

    // The choice falls back in order: the wall's current rate, then 60, then 30, then the first
    // entry. For 3840x2160 with a wall at 50 Hz, 50 is not offered, so 60 at index 1 is chosen.
    const int wallRate = WallDisplayState::instance()->wallRefreshRate(currentGroupIndex() + 1);
    int chosen = ui->comboBox_Refresh->findData(wallRate);
    if (chosen < 0)
        chosen = ui->comboBox_Refresh->findData(60);
    if (chosen < 0)
        chosen = ui->comboBox_Refresh->findData(30);
    ui->comboBox_Refresh->setCurrentIndex(std::max(chosen, 0));
}

void CDlgScreenGroupSetting::on_comboBox_Resolution_activated(int index)
{
    // Only a pick by the user reaches this handler. The virtual layout is sent even when the type
    // box does not show the standard type.
    const QString text = ui->comboBox_Resolution->itemText(index);
    if (!mayChangeDevice() || text.isEmpty())
        return;
    sendVir();
    if (!typeBoxShowsStandard())
        return;
    // The text is split at its first x, so 1920x1080 gives width 1920 and height 1080 for the
    // 1-based group. <^LOGICVIR> and then <^JOINT> follow in that order.
    const int x = text.indexOf(QLatin1Char('x'));
    const QString width = text.left(x);
    const QString height = text.mid(x + 1);
    sendToDevice(QStringLiteral("<#SIZE%1,%2,%3>").arg(currentGroupIndex() + 1).arg(width, height));
    sendToDevice(QStringLiteral("<^LOGICVIR>"));
    sendToDevice(QStringLiteral("<^JOINT>"));
}

void CDlgScreenGroupSetting::on_comboBox_Refresh_activated(int index)
{
    // Only the user level gates the rate. The item's data holds the rate in Hz and goes out with
    // the 1-based group number.
    if (userLevel() < kLayoutEditLevel || index < 0)
        return;
    CBaseHost::instance()->SendFREQ(uint(currentGroupIndex() + 1), ui->comboBox_Refresh->itemData(index).toUInt());
}

void CDlgScreenGroupSetting::on_comboBox_ProtSleep_activated(int index)
{
    const QString delay = ui->comboBox_ProtSleep->itemText(index);
    // Nothing is sent without a selected cell that shows a mapped text, because the port is read
    // from that text.
    if (delay.isEmpty() || !mayChangeDevice())
        return;
    CTableWidgetScreenGroup *cells = currentTable();
    const QTableWidgetItem *cell = cells ? cells->item(m_selectedRow, m_selectedColumn) : nullptr;
    if (!cell || cell->text().isEmpty())
        return;
    const int port = ScreenGroupText::outputPortOf(cell->text());
    // A negative delay is dropped. With port 3 and 100 picked, the command is <#SetDelay3,100>.
    if (delay.toInt() < 0)
        return;
    const QString command = QStringLiteral("<#SetDelay%1,%2>").arg(port).arg(delay);
    sendToDevice(command);
    qDebug() << "CDlgScreenGroupSetting: port delay" << command;
}

void CDlgScreenGroupSetting::sendSpacing(bool horizontal, int value)
{
    // The command names the 1-based group, so spacing 20 set horizontally on the first group is
    // sent as <#MARGINH1,20>.
    const int g = currentGroupIndex();
    // A user who may not change the device gets the group's stored spacing back in the field,
    // which undoes the typed value.
    if (!mayChangeDevice()) {
        const GroupRecord &group = groups[g];
        (horizontal ? ui->lineEdit_Horizontal_spacing_X_2 : ui->lineEdit_Vertical_spacing_Y_2)
            ->setText(QString::number(horizontal ? group.marginH : group.marginV));
        return;
    }
    // The record waits for the device's own spacing report.
    sendToDevice(QStringLiteral("<#%1%2,%3>")
                     .arg(QLatin1String(horizontal ? "MARGINH" : "MARGINV"))
                     .arg(g + 1)
                     .arg(value));
}

void CDlgScreenGroupSetting::attachNumberFields()
{
    // A count or spacing acts once its whole value is typed: the partial "2"
    // of a "20" would otherwise unmap and move outputs on the device.
    auto attach = [this](QLineEdit *edit, int minimum, int maximum, std::function<void(int)> take) {
        // Each edit gets a field built with its own minimum and maximum, and its committed value
        // goes to the given handler. Counts start at 1 and spacings at 0.
        auto *field = new WholeNumberField(edit, minimum, maximum);
        connect(field, &WholeNumberField::committed, this, std::move(take));
    };
    // Physical and virtual counts pass a flag that is true for columns and false for rows.
    // Spacings pass true for horizontal.
    attach(ui->lineEdit_X_Physics, 1, kMaxPhysicalColumns, [this](int value) { typePhysical(true, value); });
    attach(ui->lineEdit_Y_Physics, 1, kMaxPhysicalRows, [this](int value) { typePhysical(false, value); });
    attach(ui->lineEdit_X_Logic, 1, kMaxVirtualColumns, [this](int value) { typeVirtual(true, value); });
    attach(ui->lineEdit_Y_Logic, 1, kMaxVirtualRows, [this](int value) { typeVirtual(false, value); });
    attach(ui->lineEdit_Horizontal_spacing_X_2, 0, kMaxSpacing, [this](int value) { sendSpacing(true, value); });
    attach(ui->lineEdit_Vertical_spacing_Y_2, 0, kMaxSpacing, [this](int value) { sendSpacing(false, value); });
}

// ---- physical grid ----

void CDlgScreenGroupSetting::physicalLayoutChanged()
{
    // The record must already hold the new count. The layout is applied and the tables rebuilt
    // from it; then the standard size is marked unset as -1 by -1, and the virtual layout, <^SIZE>
    // and <^LOGICVIR> go to the device.
    applyPhysicalLayout();
    rebuildTables();
    groups[currentGroupIndex()].standardSize = QSize(-1, -1);
    sendVir();
    sendToDevice(QStringLiteral("<^SIZE>"));
    sendToDevice(QStringLiteral("<^LOGICVIR>"));
}

void CDlgScreenGroupSetting::addPhysical(bool columns)
{
    if (!mayChangeDevice())
        return;
    GroupRecord &group = groups[currentGroupIndex()];
    QLineEdit *field = columns ? ui->lineEdit_X_Physics : ui->lineEdit_Y_Physics;
    int &count = columns ? group.physicalColumns : group.physicalRows;
    const int limit = columns ? kMaxPhysicalColumns : kMaxPhysicalRows;
    // A typed count past the grid's limit never becomes the layout.
    count = std::min(field->text().toInt(), limit);
    // At the limit nothing is added, although the record has already taken the clamped typed
    // value.
    if (count > limit - 1)
        return;
    // An empty or non-numeric field reads 0 and steps straight to 2, while a field holding 3 steps
    // to 4.
    count = count == 0 ? 2 : count + 1;
    field->setText(QString::number(count));
    physicalLayoutChanged();
}

void CDlgScreenGroupSetting::subtractPhysical(bool columns)
{
    if (!mayChangeDevice())
        return;
    GroupRecord &group = groups[currentGroupIndex()];
    QLineEdit *field = columns ? ui->lineEdit_X_Physics : ui->lineEdit_Y_Physics;
    const int typed = std::min(field->text().toInt(), columns ? kMaxPhysicalColumns : kMaxPhysicalRows);
    // At one column or row the count cannot shrink: nothing is unmapped.
    if (typed <= 1)
        return;
    // Cells are unmapped against the count the grid will have, before the record changes. Going
    // from 3 columns by 2 rows to 2 columns leaves 4 cells, so old indexes 4 and 5, cells (1,1)
    // and (1,2), lose their outputs.
    const int newColumns = columns ? typed - 1 : group.physicalColumns;
    const int newRows = columns ? group.physicalRows : typed - 1;
    unmapCellsFrom(newColumns * newRows);
    (columns ? group.physicalColumns : group.physicalRows) = typed - 1;
    field->setText(QString::number(typed - 1));
    physicalLayoutChanged();
}

void CDlgScreenGroupSetting::typePhysical(bool columns, int value)
{
    GroupRecord &group = groups[currentGroupIndex()];
    QLineEdit *field = columns ? ui->lineEdit_X_Physics : ui->lineEdit_Y_Physics;
    int &count = columns ? group.physicalColumns : group.physicalRows;
    // Without the right to change the device, the field shows the record's count again.
    if (!mayChangeDevice()) {
        field->setText(QString::number(count));
        return;
    }
    // An unchanged count sends nothing.
    if (value == count)
        return;
    const int oldCells = group.physicalRows * group.physicalColumns;
    count = value;
    const int newCells = group.physicalRows * group.physicalColumns;
    // Only a shrinking grid unmaps cells. Going from 2 rows by 4 columns to 3 columns takes 8
    // cells down to 6 and unmaps indexes 6 and 7; growing keeps every mapped cell.
    if (newCells < oldCells)
        unmapCellsFrom(newCells);
    field->setText(QString::number(value));
    physicalLayoutChanged();
}

void CDlgScreenGroupSetting::on_pushButton_Add_X_Physics_clicked()
{
    addPhysical(true);
}

void CDlgScreenGroupSetting::on_pushButton_Add_Y_Physics_clicked()
{
    addPhysical(false);
}

void CDlgScreenGroupSetting::on_pushButton_Sub_X_Physics_clicked()
{
    subtractPhysical(true);
}

void CDlgScreenGroupSetting::on_pushButton_Sub_Y_Physics_clicked()
{
    subtractPhysical(false);
}

// Cells are numbered row-major by the table's current column count, and every cell at or past
// first is unmapped. A first of 0 clears the whole table.
void CDlgScreenGroupSetting::unmapCellsFrom(int first)
{
    // The table still has the layout the cells were numbered in.
    CTableWidgetScreenGroup *cells = currentTable();
    // Without a table for the shown group, nothing is unmapped.
    if (!cells)
        return;
    for (int r = 0; r < cells->rowCount(); ++r) {
        for (int c = 0; c < cells->columnCount(); ++c) {
            if (r * cells->columnCount() + c >= first)
                cells->unmapItem(cells->item(r, c));
        }
    }
}

// ---- virtual grid ----

void CDlgScreenGroupSetting::stepVirtual(bool columnsChanged, int step)
{
    if (!mayChangeDevice())
        return;
    const int g = currentGroupIndex();
    // columns and rows hold the virtual counts for each group, separate from the GroupRecord's
    // physical counts.
    int &count = columnsChanged ? columns[g] : rows[g];
    const int limit = columnsChanged ? kMaxVirtualColumns : kMaxVirtualRows;
    // A step up stops at the limit and a step down stops at 1, so at 1 column the subtract button
    // does nothing.
    if ((step > 0 && count > limit - 1) || (step < 0 && count < 2))
        return;
    count += step;
    (columnsChanged ? ui->lineEdit_X_Logic : ui->lineEdit_Y_Logic)->setText(QString::number(count));
    // The layout goes to the device with the 1-based group, rows before columns.
    sendLogicVir(g + 1, rows[g], columns[g]);
}

void CDlgScreenGroupSetting::typeVirtual(bool columnsChanged, int value)
{
    const int g = currentGroupIndex();
    int &count = columnsChanged ? columns[g] : rows[g];
    QLineEdit *field = columnsChanged ? ui->lineEdit_X_Logic : ui->lineEdit_Y_Logic;
    // Without the right to change the device the field is reset, and an unchanged value sends
    // nothing.
    if (!mayChangeDevice()) {
        field->setText(QString::number(count));
        return;
    }
    if (value == count)
        return;
    count = value;
    sendLogicVir(g + 1, rows[g], columns[g]);
}

void CDlgScreenGroupSetting::on_pushButton_SpliceSetting_clicked()
{
    // Without the hook the button does nothing.
    if (m_hooks.openSpliceSetting)
        m_hooks.openSpliceSetting();
}

void CDlgScreenGroupSetting::on_pushButton_Add_X_Logic_clicked()
{
    stepVirtual(true, 1);
}

void CDlgScreenGroupSetting::on_pushButton_Add_Y_Logic_clicked()
{
    stepVirtual(false, 1);
}

void CDlgScreenGroupSetting::on_pushButton_Sub_X_Logic_clicked()
{
    stepVirtual(true, -1);
}

void CDlgScreenGroupSetting::on_pushButton_Sub_Y_Logic_clicked()
{
    stepVirtual(false, -1);
}

// ---- the selected cell ----

void CDlgScreenGroupSetting::cellClicked(int group, const QModelIndex &index)
{
    // Only a click in the shown group's table counts, and the grid is read for that group.
    if (group != currentGroupIndex() || !index.isValid())
        return;
    const int row = index.row();
    const int column = index.column();
    const CScreenGroupGrid &grid = groups[group].grid;
    // When disconnected, the fields show the origin and the grid's default size instead of the
    // stored values.
    const bool connected = isConnected();
    const QPoint position = connected ? grid.position(row, column) : QPoint(0, 0);
    const QSize size = connected ? grid.size(row, column)
                                 : QSize(CScreenGroupGrid::kDefaultWidth, CScreenGroupGrid::kDefaultHeight);
    ui->lineEdit_Horizontal_starting_point->setText(QString::number(position.x()));
    ui->lineEdit_Vertical_starting_point->setText(QString::number(position.y()));
    ui->lineEdit_ScreenWidth->setText(QString::number(size.width()));
    ui->lineEdit_ScreenHeight->setText(QString::number(size.height()));
    // The selection is kept for the start, size and delay handlers, which all write to this row
    // and column.
    m_selectedRow = row;
    m_selectedColumn = column;

    ui->lineEdit_ScreenWidth->setEnabled(true);
    ui->lineEdit_ScreenHeight->setEnabled(true);
    ui->comboBox_ProtSleep->setEnabled(true);
    // The first cell sits at the origin; with automatic calculation every
    // start follows from the sizes.
    const bool startsEditable = !m_autoCalculation && !(row == 0 && column == 0);
    ui->lineEdit_Horizontal_starting_point->setEnabled(startsEditable);
    ui->lineEdit_Vertical_starting_point->setEnabled(startsEditable);
    // The delay box starts at its first entry for each newly clicked cell.
    ui->comboBox_ProtSleep->setCurrentIndex(0);
}

void CDlgScreenGroupSetting::on_tblGroup1_clicked(const QModelIndex &index)
{
    cellClicked(0, index);
}

void CDlgScreenGroupSetting::on_tblGroup2_clicked(const QModelIndex &index)
{
    cellClicked(1, index);
}

void CDlgScreenGroupSetting::on_tblGroup3_clicked(const QModelIndex &index)
{
    cellClicked(2, index);
}

void CDlgScreenGroupSetting::on_tblGroup4_clicked(const QModelIndex &index)
{
    cellClicked(3, index);
}

void CDlgScreenGroupSetting::on_tblGroup5_clicked(const QModelIndex &index)
{
    cellClicked(4, index);
}

void CDlgScreenGroupSetting::on_lineEdit_Horizontal_starting_point_textEdited(const QString &text)
{
    // Under automatic calculation the starts follow from the sizes, so typed starts are ignored.
    // Non-numeric text is stored as 0.
    if (m_autoCalculation || userLevel() < kLayoutEditLevel)
        return;
    groups[currentGroupIndex()].grid.setX(m_selectedRow, m_selectedColumn, text.toInt());
}

void CDlgScreenGroupSetting::on_lineEdit_Vertical_starting_point_textEdited(const QString &text)
{
    if (m_autoCalculation || userLevel() < kLayoutEditLevel)
        return;
    groups[currentGroupIndex()].grid.setY(m_selectedRow, m_selectedColumn, text.toInt());
}

void CDlgScreenGroupSetting::on_lineEdit_ScreenWidth_textEdited(const QString &text)
{
    int width = text.toInt();
    // A negative width is dropped, and non-numeric text reads as 0.
    if (width < 0 || userLevel() < kLayoutEditLevel)
        return;
    const int g = currentGroupIndex();
    GroupRecord &group = groups[g];
    // In manual mode the width is only stored in the grid, and Apply sends it later.
    if (!m_autoCalculation) {
        group.grid.setWidth(m_selectedRow, m_selectedColumn, width);
        return;
    }
    // Under automatic calculation, 4000 is applied as 3840, and 700 is not applied at all.
    width = std::min(width, kAutoMaxWidth);
    if (width < kAutoMinWidth)
        return;
    applyCellSize(m_selectedColumn, m_selectedRow, group.physicalColumns, group.physicalRows, QStringLiteral("width"),
                  width, g);
}

void CDlgScreenGroupSetting::on_lineEdit_ScreenHeight_textEdited(const QString &text)
{
    // Heights follow the width rules: under automatic calculation, 2500 is applied as 2160 and 500
    // is not applied.
    int height = text.toInt();
    if (height < 0 || userLevel() < kLayoutEditLevel)
        return;
    const int g = currentGroupIndex();
    GroupRecord &group = groups[g];
    if (!m_autoCalculation) {
        group.grid.setHeight(m_selectedRow, m_selectedColumn, height);
        return;
    }
    height = std::min(height, kAutoMaxHeight);
    if (height < kAutoMinHeight)
        return;
    applyCellSize(m_selectedColumn, m_selectedRow, group.physicalColumns, group.physicalRows,
                  QStringLiteral("height"), height, g);
}

void CDlgScreenGroupSetting::on_pushButton_Automatic_calculation_switch_clicked()
{
    // Switching mode clears and enables all four cell fields, so no value typed under the other
    // mode is left. The next cell click disables the starts again wherever they may not be typed.
    m_autoCalculation = !m_autoCalculation;
    ui->pushButton_Automatic_calculation_switch->setChecked(m_autoCalculation);
    for (QLineEdit *field : {ui->lineEdit_Horizontal_starting_point, ui->lineEdit_Vertical_starting_point,
                             ui->lineEdit_ScreenWidth, ui->lineEdit_ScreenHeight}) {
        field->setEnabled(true);
        field->clear();
    }
}

// ---- Apply, Reset, close ----

void CDlgScreenGroupSetting::on_pushButton_Apply_clicked()
{
    if (!mayChangeDevice())
        return;
    const int g = currentGroupIndex();
    const GroupRecord &group = groups[g];
    // Without automatic calculation the device takes at most a full-HD panel.
    QString widths = QStringLiteral("<#SIZE_X%1").arg(g + 1);
    // Each column's width is read from the top row and each row's height from the left column. In
    // manual mode, two columns stored 1920 and 2560 wide on the first group give
    // <#SIZE_X1,1920,1920>.
    for (int c = 0; c < group.physicalColumns; ++c) {
        int width = group.grid.size(0, c).width();
        if (!m_autoCalculation && (width < 0 || width > kPlainMaxWidth))
            width = kPlainMaxWidth;
        widths += QStringLiteral(",%1").arg(width);
    }
    widths += QLatin1Char('>');
    QString heights = QStringLiteral("<#SIZE_Y%1").arg(g + 1);
    for (int r = 0; r < group.physicalRows; ++r) {
        int height = group.grid.size(r, 0).height();
        if (!m_autoCalculation && (height < 0 || height > kPlainMaxHeight))
            height = kPlainMaxHeight;
        heights += QStringLiteral(",%1").arg(height);
    }
    heights += QLatin1Char('>');

    // The device gets the virtual layout, widths, heights, <^LOGICVIR>, <^JOINT> and the title
    // update in that order. The output map is then saved and the dialog hidden.
    sendVir();
    sendToDevice(widths);
    sendToDevice(heights);
    sendToDevice(QStringLiteral("<^LOGICVIR>"));
    sendToDevice(QStringLiteral("<^JOINT>"));
    sendToDevice(QStringLiteral("<#TitleUpdate%1>").arg(g + 1));
    saveOutputMap();
    hide();
}

void CDlgScreenGroupSetting::on_pushButton_Reset_clicked()
{
    if (!mayChangeDevice())
        return;
    // Sizes go back to standard before the shown group's map is cleared.
    resetToStandardSizes();
    resetCurrentGroupMap();
}

void CDlgScreenGroupSetting::resetCurrentGroupMap()
{
    // Only the shown group is reset: the other groups keep their outputs,
    // so none of those can be offered and mapped a second time.
    const int g = currentGroupIndex();
    CTableWidgetScreenGroup *cells = table(g);
    // Every output held by the group's cells is freed before the cells forget it, so those outputs
    // can be picked again.
    for (int k = 0; k < kCellsPerGroup; ++k) {
        setOutputUsed(cells->cellOutputPorts[k], false);
        cells->cellOutputPorts[k] = 0;
    }
    for (int r = 0; r < cells->rowCount(); ++r) {
        for (int c = 0; c < cells->columnCount(); ++c) {
            QTableWidgetItem *cell = cells->item(r, c);
            // Only mapped cells, those with text, are unmapped.
            if (cell && !cell->text().isEmpty())
                cells->unmapItem(cell);
        }
    }
    CBaseHost *host = CBaseHost::instance();
    for (int r = 0; r < cells->rowCount(); ++r) {
        for (int c = 0; c < cells->columnCount(); ++c) {
            const int index = r * cells->columnCount() + c;
            // Table positions past the group's cell capacity keep their items and send nothing.
            if (index >= kCellsPerGroup)
                continue;
            auto *cell = new QTableWidgetItem;
            cell->setTextAlignment(Qt::AlignCenter);
            cells->setItem(r, c, cell);
            // Each cell gets a fresh, centred, empty item, and the device is told that this
            // 1-based cell of the 1-based group has output 0.
            host->SendMAP(uint(g + 1), uint(index + 1), 0);
        }
    }
}

void CDlgScreenGroupSetting::on_btnCloseDialog_clicked()
{
    // The title update and wall zoom happen only with a connection; the dialog hides either way.
    if (isConnected()) {
        sendToDevice(QStringLiteral("<#TitleUpdate%1>").arg(currentGroupIndex() + 1));
        if (m_hooks.applyWallZoom)
            m_hooks.applyWallZoom();
    }
    hide();
}
