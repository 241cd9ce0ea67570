/*
 * The matrix scene creates one CItemMatrix per output and registers each cell with its record in
 * g_pDataMatrixOutputMgr. Cells come from a scan's ports, from a default row-by-row grid, or from
 * records loaded from the project. Most operations go through the registry: they find a record
 * from a cell or a port, and the registry's item list gives the cell order. Placement uses a
 * cursor (m_dNextX, m_dNextY) that clearOutputItems resets. The selection is turned into sorted
 * port lists, widened to whole groups, and sent to CBaseHost as switch, preview or close commands
 * in batches of 15.
 */
#include "cscenematrix.h"

#include "cardtypes.h"
#include "cbasehost.h"
#include "cdatamatrixoutput.h"
#include "cdatamatrixoutputmgr.h"
#include "cdlgcloseoutput.h"
#include "cdlginputormessage.h"
#include "citemmatrix.h"
#include "csaveoutputgroup.h"
#include "encoders_switch.h"
#include "mainwindowaccess.h"
#include "matrixhooks.h"
#include "projectchangeflags.h"
#include "runtimestate.h"

#include <QDebug>
#include <QGraphicsSceneMouseEvent>
#include <QSet>
#include <QVector>

#include <QTextCharFormat>
#include <QtMath>

#include <algorithm>

namespace {

// The send-mode filter lays out the cells it shows five to a row.
constexpr int kShownPerRow = 5;
// Outputs per switch command.
constexpr int kSwitchBatch = 15;

int currentSendMode()
{
    // The mode is read again from the host on each call, never cached.
    return CBaseHost::instance()->sendMode;
}

} // namespace

CSceneMatrix::CSceneMatrix(QObject *parent)
    : CArrangeScene(0, parent)
{
}

CSceneMatrix::~CSceneMatrix()
{
    // The graphics scene deletes the cells after this body; their entries
    // leave the registry first, each taking its record along, so the
    // registry never holds a cell that is gone.
    if (!g_pDataMatrixOutputMgr)
        return;
    for (CItemMatrix *cell : g_pDataMatrixOutputMgr->itemList()) {
        // Only cells that belong to this scene are unregistered; cells of other scenes keep their
        // entries.
        if (!cell || cell->scene() != this)
            continue;
        g_pDataMatrixOutputMgr->removeData(cell);
        g_pDataMatrixOutputMgr->removeItem(cell);
    }
}

void CSceneMatrix::markOutputsChanged()
{
    if (g_pProjectChangeFlags)
        g_pProjectChangeFlags->outputsChanged = true;
}

QSize CSceneMatrix::matrixGridSize(int count)
{
    // A count of zero or less gives an invalid size, whose width is -1.
    if (count <= 0)
        return QSize();
    struct Band
    {
        int upTo, rows, columns;
    };
    // The first band with upTo >= count decides the size. For example, 5 falls in {6, 2, 3},
    // giving 3 columns by 2 rows; 8 falls in {16, 4, 4}; 65 passes every band and gives 8 columns
    // by (65 + 7) / 8 = 9 rows.
    static const Band kBands[] = {{1, 1, 1},  {2, 1, 2},  {3, 1, 3},  {4, 2, 2},  {6, 2, 3},  {7, 2, 4},
                                  {16, 4, 4}, {25, 5, 5}, {36, 6, 6}, {49, 7, 7}, {64, 8, 8}};
    for (const Band &band : kBands) {
        if (count <= band.upTo)
            return QSize(band.columns, band.rows);
    }
    return QSize(8, (count + 7) / 8);
}

bool CSceneMatrix::shownInSendMode(int cardType, int mode)
{
    // Modes outside 1 to 8 hide every card type.
    switch (mode) {
    case 1:
        return !isSpliceCardType(cardType);
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
        return isCatCardType(cardType);
    case 7:
    case 8:
        return true;
    default:
        return false;
    }
}

void CSceneMatrix::showItemsForSendMode(int mode)
{
    // The mode is stored even while the filter is off; in that case no cell moves or changes
    // visibility.
    m_sendMode = mode;
    if (!m_bSendModeFilter)
        return;
    qreal x = 0;
    qreal y = 0;
    int inRow = 0;
    for (QGraphicsItem *item : items(Qt::AscendingOrder)) {
        // Every item is hidden first, so non-cell items and cells without a record stay hidden.
        item->hide();
        auto *cell = dynamic_cast<CItemMatrix *>(item);
        const CDataMatrixOutput *data = cell && g_pDataMatrixOutputMgr ? g_pDataMatrixOutputMgr->dataOfItem(cell)
                                                                       : nullptr;
        if (!data || !shownInSendMode(data->m_nCardType, mode))
            continue;
        item->setPos(x, y);
        item->show();
        const QRectF bounds = item->boundingRect();
        // With cells 245 wide and 140 high, six shown cells go to x = 0, 245, 490, 735 and 980,
        // and the sixth wraps to (0, 140).
        if (++inRow < kShownPerRow) {
            x += bounds.width();
        } else {
            inRow = 0;
            x = 0;
            y += bounds.height();
        }
    }
    update();
}

void CSceneMatrix::applyLimitToCells()
{
    if (!g_pDataMatrixOutputMgr)
        return;
    for (CItemMatrix *cell : g_pDataMatrixOutputMgr->itemList()) {
        const CDataMatrixOutput *data = g_pDataMatrixOutputMgr->dataOfItem(cell);
        // The limit holds port numbers as text and is compared with the decimal form of the port.
        // An empty limit disables every cell, and a cell without a record is always disabled.
        const bool allowed = data && m_listOutputLimit.contains(QString::number(data->m_nPortOut));
        cell->setEnabled(allowed);
        cell->setToolTip(allowed ? tr("Item Is Enabled") : tr("Item Is Disabled"));
    }
}

void CSceneMatrix::setOutputLimit(const QStringList &ports)
{
    m_listOutputLimit = ports;
    // Once the flag is set, later rebuilds apply the limit again through reapplyOutputLimit; until
    // then, cells keep their enabled state.
    m_bOutputLimitSet = true;
    applyLimitToCells();
}

void CSceneMatrix::reapplyOutputLimit()
{
    if (m_bOutputLimitSet)
        applyLimitToCells();
}

QList<CItemMatrix *> CSceneMatrix::visibleOutputItems() const
{
    QList<CItemMatrix *> shown;
    if (!g_pDataMatrixOutputMgr)
        return shown;
    for (CItemMatrix *item : g_pDataMatrixOutputMgr->itemList()) {
        if (item && item->scene() == this && item->isVisible())
            shown.append(item);
    }
    return shown;
}

void CSceneMatrix::placeNext(CItemMatrix *item, int column, int columns)
{
    // The cell takes the cursor position. The column index, not the cursor, decides the wrap: with
    // 3 columns, index 2 moves the cursor back to x = 0 and down one cell height.
    item->setPos(m_dNextX, m_dNextY);
    m_dNextX += m_dItemWidth;
    if (column == columns - 1) {
        m_dNextX = 0;
        m_dNextY += m_dItemHeight;
    }
}

void CSceneMatrix::clearOutputItems()
{
    markOutputsChanged();
    if (g_pDataMatrixOutputMgr && !items().isEmpty()) {
        // Only cells that have a record are unregistered and deleted.
        for (CItemMatrix *cell : g_pDataMatrixOutputMgr->itemList()) {
            if (!cell || !g_pDataMatrixOutputMgr->dataOfItem(cell))
                continue;
            g_pDataMatrixOutputMgr->removeData(cell);
            g_pDataMatrixOutputMgr->removeItem(cell);
            delete cell;
        }
    }
    // The cursor is reset, so the next build starts at the top left.
    m_dNextX = 0;
    m_dNextY = 0;
}

void CSceneMatrix::addOutputItems(const QList<int> &ports)
{
    markOutputsChanged();
    if (ports.isEmpty() || !g_pDataMatrixOutputMgr)
        return;
    // The column count comes from the number of ports requested. Placement counts only the cells
    // actually created, so a skipped port leaves no gap.
    const int columns = matrixGridSize(ports.size()).width();
    QList<CItemMatrix *> cells = g_pDataMatrixOutputMgr->itemList();
    int placed = 0;
    for (int port : ports) {
        CDataMatrixOutput *data = MatrixHooks::scannedOutput(port);
        if (!data) {
            // The caller lists the scan's own ports; one without a record
            // is skipped so that the ports after it still get their cells.
            qWarning() << "matrix rebuild: no scanned record for output" << port;
            continue;
        }
        auto *cell = new CItemMatrix;
        placeNext(cell, placed % columns, columns);
        ++placed;
        cell->m_nPort = port;
        addItem(cell);
        cells.append(cell);
        if (data->m_strName.isEmpty())
            data->m_strName = tr("Center Video") + QString::number(port);
        data->m_nPortOut = port;
        g_pDataMatrixOutputMgr->insert(cell, data);
    }
    // The filter needs the records already inserted. The limit pass walks the registry's item
    // list, so it must come after setItemList.
    showItemsForSendMode(currentSendMode());
    g_pDataMatrixOutputMgr->setItemList(cells);
    reapplyOutputLimit();
    markOutputsChanged();
}

void CSceneMatrix::buildDefaultItems()
{
    markOutputsChanged();
    if (!g_pDataMatrixOutputMgr)
        return;
    QList<CItemMatrix *> cells = g_pDataMatrixOutputMgr->itemList();
    const int rows = rowCount();
    const int columns = columnCount();
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < columns; ++c) {
            // The ports run row by row from 1; with 3 columns, cell (1, 0) gets port 4.
            const int port = r * columns + c + 1;
            auto *cell = new CItemMatrix;
            placeNext(cell, c, columns);
            cell->m_nPort = port;
            addItem(cell);
            cells.append(cell);
            auto *data = new CDataMatrixOutput;
            data->m_nPortOut = port;
            data->m_strName = tr("Center Video") + QString::number(port);
            data->m_strResolution = tr("unknow");
            g_pDataMatrixOutputMgr->insert(cell, data);
        }
    }
    showItemsForSendMode(currentSendMode());
    g_pDataMatrixOutputMgr->setItemList(cells);
}

void CSceneMatrix::layoutLoadedItems()
{
    if (!g_pDataMatrixOutputMgr)
        return;
    // Every loaded cell joins the scene, so the send-mode filter and the
    // switch reports reach it; only those start-up shows take a grid place.
    const QList<CItemMatrix *> cells = g_pDataMatrixOutputMgr->itemList();
    // A first pass counts the cells that will be shown, because the column count depends on that
    // number. A cell without a record counts as shown.
    QVector<bool> shown(cells.size());
    int shownCount = 0;
    for (int i = 0; i < cells.size(); ++i) {
        const CDataMatrixOutput *data = g_pDataMatrixOutputMgr->dataOfItem(cells.at(i));
        if (data)
            cells.at(i)->m_nPort = data->m_nPortOut;
        shown[i] = !data || shownAtStart(data->m_nCardType);
        shownCount += shown[i] ? 1 : 0;
    }
    // When no cell is shown, no cell is placed, so the invalid width of an empty grid is never
    // used.
    const int columns = matrixGridSize(shownCount).width();
    int placed = 0;
    for (int i = 0; i < cells.size(); ++i) {
        CItemMatrix *cell = cells.at(i);
        addItem(cell);
        if (shown[i]) {
            placeNext(cell, placed % columns, columns);
            ++placed;
        } else {
            cell->hide();
        }
    }
    reapplyOutputLimit();
}

void CSceneMatrix::updateOutputInput(int input, int output)
{
    // Negative values are ignored, but 0 is stored. When the output has no record, the scene is
    // still repainted and marked changed.
    if (input < 0 || output < 0 || items().isEmpty() || !g_pDataMatrixOutputMgr)
        return;
    if (CDataMatrixOutput *data = g_pDataMatrixOutputMgr->dataOfPort(output))
        data->m_nPortIn = input;
    update();
    markOutputsChanged();
}

void CSceneMatrix::updateOutputAudioInput(int input, int output)
{
    if (input < 0 || output < 0 || items().isEmpty() || !g_pDataMatrixOutputMgr)
        return;
    if (CDataMatrixOutput *data = g_pDataMatrixOutputMgr->dataOfPort(output))
        data->m_nAudioPortIn = input;
    update();
    markOutputsChanged();
}

QList<int> CSceneMatrix::selectedOutputPorts()
{
    // The member list is rebuilt on every call, and selectGroupsOfSelection and
    // switchInputToSelected read it afterwards.
    m_listSelectedPorts.clear();
    if (!g_pDataMatrixOutputMgr)
        return m_listSelectedPorts;
    for (QGraphicsItem *item : selectedItems()) {
        auto *cell = dynamic_cast<CItemMatrix *>(item);
        if (const CDataMatrixOutput *data = cell ? g_pDataMatrixOutputMgr->dataOfItem(cell) : nullptr)
            m_listSelectedPorts.append(data->m_nPortOut);
    }
    return m_listSelectedPorts;
}

// True when any selected port is in any group.
bool CSceneMatrix::selectionTouchesGroup()
{
    if (!g_pSaveOutputGroup)
        return false;
    const QList<int> selected = selectedOutputPorts();
    for (const CSaveOutputGroupItemData *group : g_pSaveOutputGroup->groups()) {
        for (quint32 port : group->m_listPorts) {
            if (selected.contains(int(port)))
                return true;
        }
    }
    return false;
}

// True only when one single group holds every selected port; an empty selection gives false.
bool CSceneMatrix::selectionInOneGroup()
{
    const QList<int> selected = selectedOutputPorts();
    if (selected.isEmpty() || !g_pSaveOutputGroup)
        return false;
    for (const CSaveOutputGroupItemData *group : g_pSaveOutputGroup->groups()) {
        bool all = true;
        for (int port : selected) {
            if (!group->m_listPorts.contains(quint32(port))) {
                all = false;
                break;
            }
        }
        if (all)
            return true;
    }
    return false;
}

void CSceneMatrix::recallMatrixPlanItem(const QString &label)
{
    // The plan name is the text after the first full-width colon; a label without that colon is
    // used whole.
    const QChar fullWidthColon(0xFF1A);
    const int colon = label.indexOf(fullWidthColon);
    MatrixHooks::recallMatrixPlanByName(colon < 0 ? label : label.mid(colon + 1));
}

void CSceneMatrix::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // Only right-button presses go to the base scene handler, so left presses are not passed on to
    // items through it; the view handles left-click selection itself.
    if (event->button() == Qt::RightButton)
        QGraphicsScene::mousePressEvent(event);
    update();
}

void CSceneMatrix::sl_pResolutionSettings()
{
    const QList<int> ports = selectedOutputPorts();
    // The dialog opens only when exactly one output is selected.
    if (ports.size() == 1)
        MatrixHooks::openResolutionDialog(ports.first());
}

void CSceneMatrix::selectGroupsOfSelection(QStringList *groupNames)
{
    // This call refreshes m_listSelectedPorts from the current selection before the group
    // expansion.
    selectedOutputPorts();
    if (g_pSaveOutputGroup) {
        for (const CSaveOutputGroupItemData *group : g_pSaveOutputGroup->groups()) {
            // Groups examined later also see the ports earlier ones added.
            for (int i = 0; i < m_listSelectedPorts.size(); ++i) {
                if (!group->m_listPorts.contains(quint32(m_listSelectedPorts.at(i))))
                    continue;
                if (groupNames && !groupNames->contains(group->m_strName))
                    groupNames->append(group->m_strName);
                for (quint32 port : group->m_listPorts) {
                    if (!m_listSelectedPorts.contains(int(port)))
                        m_listSelectedPorts.append(int(port));
                }
                break;
            }
        }
    }
    // The ports are sorted before the cells are selected; a port without a record selects nothing.
    std::sort(m_listSelectedPorts.begin(), m_listSelectedPorts.end());
    if (!g_pDataMatrixOutputMgr)
        return;
    for (int port : qAsConst(m_listSelectedPorts)) {
        CItemMatrix *cell = g_pDataMatrixOutputMgr->dataOfPort(port) ? g_pDataMatrixOutputMgr->itemOfPort(port)
                                                                     : nullptr;
        if (cell) {
            cell->setSelected(true);
            cell->update();
        }
    }
}

void CSceneMatrix::switchInBatches(int input, QList<int> ports)
{
    // For example, 32 ports become three commands of 15, 15 and 2 ports, in ascending order.
    std::sort(ports.begin(), ports.end());
    for (int first = 0; first < ports.size(); first += kSwitchBatch)
        CBaseHost::instance()->switchMatrix(input, ports.mid(first, kSwitchBatch));
}

void CSceneMatrix::switchInputToSelected(int input)
{
    // The input tree lets any user of level 2 double-click; switching still
    // needs the matrix-switch right, as a drop on a cell does.
    if (!MatrixHooks::maySwitch())
        return;
    // The rights check comes first, and an input of 0 or less switches nothing.
    if (input <= 0)
        return;
    selectGroupsOfSelection();
    const QList<int> ports = m_listSelectedPorts;
    if (ports.isEmpty())
        return;
    // Without runtime state, or with plan preview off, the switch is sent at once. Otherwise each
    // selected output only stores the input as its staged input and is repainted; no command is
    // sent.
    if (!g_pRuntimeState || !g_pRuntimeState->planPreviewMode) {
        switchInBatches(input, ports);
        return;
    }
    for (int port : ports) {
        CDataMatrixOutput *data = g_pDataMatrixOutputMgr ? g_pDataMatrixOutputMgr->dataOfPort(port) : nullptr;
        CItemMatrix *cell = data ? g_pDataMatrixOutputMgr->itemOfPort(port) : nullptr;
        if (!cell)
            continue;
        data->m_nPlanPortIn = input;
        cell->update();
    }
    markOutputsChanged();
}

QMap<int, QList<int>> CSceneMatrix::buildPreviewMap(const QList<CDataMatrixOutput *> &outputs)
{
    QMap<int, QList<int>> map;
    // Without groups, every output is grouped under its staged input, including those staged at 0,
    // and sendPreviewMap skips key 0.
    const bool noGroups = !g_pSaveOutputGroup || g_pSaveOutputGroup->groups().isEmpty();
    for (const CDataMatrixOutput *data : outputs) {
        const int port = data->m_nPortOut;
        const int staged = data->m_nPlanPortIn;
        if (noGroups) {
            map[staged].append(port);
            continue;
        }
        if (staged == 0)
            continue;
        bool listed = false;
        // An output already listed under any input is skipped. For example, with group {2, 3},
        // output 2 staged at 5 and output 3 staged at 7, the result is {5: [2, 3]} and 3's own
        // staged input is not used.
        for (auto it = map.cbegin(); it != map.cend() && !listed; ++it)
            listed = it.value().contains(port);
        if (listed)
            continue;
        // A group goes whole to the staged input of its first member.
        const QList<CSaveOutputGroupItemData *> groups = g_pSaveOutputGroup->groupsOfPort(port);
        if (groups.isEmpty()) {
            map[staged].append(port);
            continue;
        }
        // Only the first group holding the port is used when the port is in more than one group.
        for (quint32 member : groups.first()->m_listPorts)
            map[staged].append(int(member));
    }
    return map;
}

void CSceneMatrix::sendPreviewMap(const QMap<int, QList<int>> &map)
{
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        // Outputs with no staged input are never sent.
        if (it.key() != 0)
            CBaseHost::instance()->SendSwitchListV(it.key(), it.value());
    }
}

void CSceneMatrix::applyPreviewSwitch()
{
    if (!g_pDataMatrixOutputMgr)
        return;
    QList<CDataMatrixOutput *> outputs;
    for (CItemMatrix *cell : g_pDataMatrixOutputMgr->itemList()) {
        CDataMatrixOutput *data = g_pDataMatrixOutputMgr->dataOfItem(cell);
        // Splice card types are left out of the preview switch.
        if (data && !isSpliceCardType(data->m_nCardType))
            outputs.append(data);
    }
    if (!outputs.isEmpty())
        sendPreviewMap(buildPreviewMap(outputs));
}

void CSceneMatrix::sl_SetChangePreviewSignal()
{
    if (!g_pDataMatrixOutputMgr)
        return;
    QList<CDataMatrixOutput *> outputs;
    for (QGraphicsItem *item : selectedItems()) {
        if (CDataMatrixOutput *data = g_pDataMatrixOutputMgr->dataOfItem(dynamic_cast<CItemMatrix *>(item)))
            outputs.append(data);
    }
    if (outputs.isEmpty())
        return;
    // The outputs are sorted by port, so the first group member met, and the order inside each
    // list, follow port order.
    std::stable_sort(outputs.begin(), outputs.end(), [](const CDataMatrixOutput *a, const CDataMatrixOutput *b) {
        return a->m_nPortOut < b->m_nPortOut;
    });
    sendPreviewMap(buildPreviewMap(outputs));
}

void CSceneMatrix::sl_SetCancelPreviewSignal()
{
    if (!g_pDataMatrixOutputMgr)
        return;
    for (QGraphicsItem *item : selectedItems()) {
        auto *cell = dynamic_cast<CItemMatrix *>(item);
        CDataMatrixOutput *data = g_pDataMatrixOutputMgr->dataOfItem(cell);
        if (!data)
            continue;
        // Cancelling clears the staged input and the preview picture of each selected output; the
        // change flag is set once per output.
        data->m_nPlanPortIn = 0;
        data->resetPreviewImage();
        cell->update();
        markOutputsChanged();
    }
}

void CSceneMatrix::sendAudioClose(const QList<int> &ports)
{
    CBaseHost *host = CBaseHost::instance();
    // Nothing is sent while the host is disconnected. The ports go in text commands of 15 each.
    if (!host->connected || ports.isEmpty())
        return;
    for (int first = 0; first < ports.size(); first += kSwitchBatch) {
        const QString text = switchListText(0, 'A', ports.mid(first, kSwitchBatch));
        qDebug() << text;
        host->writeBytes(text.toUtf8());
    }
}

void CSceneMatrix::sl_ClosePort()
{
    QList<int> ports;
    QList<int> inputs;
    QList<CDataMatrixOutput *> records;
    const QList<QGraphicsItem *> selected = selectedItems();
    if (selected.isEmpty() || !g_pDataMatrixOutputMgr)
        return;
    for (QGraphicsItem *item : selected) {
        auto *cell = dynamic_cast<CItemMatrix *>(item);
        CDataMatrixOutput *data = cell ? g_pDataMatrixOutputMgr->dataOfItem(cell) : nullptr;
        if (!data)
            continue;
        records.append(data);
        ports.append(data->m_nPortOut);
        // The inputs are deduplicated, but the ports are not.
        if (!inputs.contains(data->m_nPortIn))
            inputs.append(data->m_nPortIn);
    }
    CBaseHost *host = CBaseHost::instance();
    QWidget *window = MainWindowAccess::window();
    // Closing everything is chosen by comparing the number of selected items with the number of
    // registered cells.
    if (selected.size() == g_pDataMatrixOutputMgr->itemList().size()) {
        CDlgInputOrMessage box(CDlgInputOrMessage::Question, tr("Information"),
                               tr("Do yout want to close all channel?"), QString(), window);
        box.exec();
        if (!box.confirmed)
            return;
        if (host->sendMode != 1)
            sendAudioClose(ports);
        host->SendCloseAllChannels();
        markOutputsChanged();
        // Staged inputs are cleared only when the view mode is 0.
        if (g_pRuntimeState && g_pRuntimeState->viewMode == 0) {
            for (CDataMatrixOutput *data : qAsConst(records))
                data->m_nPlanPortIn = 0;
        }
        return;
    }
    CDlgCloseOutput dialog(ports, inputs, window);
    dialog.exec();
    // On the partial path, an audio close is sent only after the dialog is confirmed, and never in
    // send mode 1.
    if (dialog.m_bConfirmed && host->sendMode != 1)
        sendAudioClose(ports);
}
