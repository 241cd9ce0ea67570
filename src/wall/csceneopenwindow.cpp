/*
 * The open-window page of one wall: a scene measured in scene units (device pixels divided by
 * kPixelsPerUnit), covered by a grid of numbered screen cells kept per wall in
 * COpenWindowChildMgr, on which CItemOpenWindow items stand for the windows open on the device.
 * Windows come from drags (dropEvent), from a press-and-release drawn rectangle, from project
 * fields and from the device's own descriptions. New windows take a fresh ID and layer from the
 * wall's CItemOpenWindowMgr and send OPEN through CBaseHost; restored ones claim their recorded ID
 * and layer, and send no OPEN. After a drop is handled, the drop timer must fire before another
 * drop is handled. m_bDropping is set only while a drop is handled, and makes full-wall notices
 * wait.
 */
#include "csceneopenwindow.h"

#include "cbasehost.h"
#include "cdlginputormessage.h"
#include "citemopenwindow.h"
#include "citemopenwindowtotalmgr.h"
#include "copenwindowchildmgr.h"
#include "cscreenlayoutmgr.h"
#include "projectchangeflags.h"
#include "runtimestate.h"
#include "wallhooks.h"
#include "stylehelpers.h"

#include <QApplication>
#include <QDebug>
#include <QDataStream>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneMouseEvent>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QScopeGuard>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

// Truncates toward zero after scaling, so fractions of a device pixel are dropped; x, y, width and
// height are each truncated on their own.
int sceneToDevice(qreal sceneValue)
{
    return int(sceneValue * CSceneOpenWindow::kPixelsPerUnit);
}

// Only when the global flags object exists; otherwise the change goes unrecorded.
void markSceneWindowsChanged()
{
    if (g_pProjectChangeFlags)
        g_pProjectChangeFlags->openWindowsChanged = true;
}

} // namespace

CSceneOpenWindow::CSceneOpenWindow(int wall, QObject *parent)
    : CArrangeScene(wall, parent)
{
    // Emitting si_UpdateScene only repaints the scene.
    connect(this, &CSceneOpenWindow::si_UpdateScene, this, &CSceneOpenWindow::sl_UpdateScene);
    // m_bDropReady is set true only by this timer's timeout; dropEvent restarts it with
    // kDropLockMs after each drop it handles, so drops within that span are ignored.
    m_pDropTimer = new QTimer(this);
    connect(m_pDropTimer, &QTimer::timeout, this, &CSceneOpenWindow::sl_timerOut);
    // Sizes the scene from the default resolution and the current row and column counts.
    updateSceneRect();
}

void CSceneOpenWindow::computeWallSize()
{
    // The wall is the screen size in scene units times the grid counts: a 3 × 2 grid of 1920 ×
    // 1080 screens is 3 × (1920 / kPixelsPerUnit) wide and 2 × (1080 / kPixelsPerUnit) high.
    m_dScreenUnitWidth = m_dScreenWidth / kPixelsPerUnit;
    m_dScreenUnitHeight = m_dScreenHeight / kPixelsPerUnit;
    m_dWallWidth = columnCount() * m_dScreenUnitWidth;
    m_dWallHeight = rowCount() * m_dScreenUnitHeight;
}

void CSceneOpenWindow::setScreenResolution(int width, int height)
{
    // Zero or negative sizes keep the previous value, but the scene rect is still recomputed.
    if (width > 0)
        m_dScreenWidth = width;
    if (height > 0)
        m_dScreenHeight = height;
    updateSceneRect();
}

void CSceneOpenWindow::updateSceneRect()
{
    computeWallSize();
    setSceneRect(0, 0, m_dWallWidth, m_dWallHeight);
}

void CSceneOpenWindow::clearScreenCells()
{
    // Cells are keyed by scene number in the shared manager; only this wall's cells go.
    COpenWindowChildMgr::instance()->removeWallCells(sceneNumber());
    update();
}

int CSceneOpenWindow::screenCellCount() const
{
    return COpenWindowChildMgr::instance()->cellCount(sceneNumber());
}

// outputMap is ignored. The wall's old cells are removed first so a rebuild never duplicates them.
void CSceneOpenWindow::buildScreenCells(const QList<int> *outputMap)
{
    Q_UNUSED(outputMap)
    COpenWindowChildMgr *cells = COpenWindowChildMgr::instance();
    cells->removeWallCells(sceneNumber());
    computeWallSize();
    const int columns = columnCount();
    for (int row = 0; row < rowCount(); ++row) {
        for (int column = 0; column < columns; ++column) {
            // Cells are numbered row by row from 1: in a 3-column grid, row 1 column 0 is cell 4.
            cells->addCell(sceneNumber(),
                           {QRectF(column * m_dScreenUnitWidth, row * m_dScreenUnitHeight, m_dScreenUnitWidth,
                                   m_dScreenUnitHeight),
                            row * columns + column + 1});
        }
    }
    updateSceneRect();
    update();
}

void CSceneOpenWindow::snapPointToScreen(QPointF &point) const
{
    // Column and row of the screen under the point, found in device pixels and truncated; points
    // left of or above the wall also truncate to 0.
    const int column = int(point.x() * kPixelsPerUnit / m_dScreenWidth);
    const int row = int(point.y() * kPixelsPerUnit / m_dScreenHeight);
    point = QPointF(column * m_dScreenWidth * 0.25, row * m_dScreenHeight * 0.25);
}

// Only builds and places the item; it has no ID or layer and nothing is sent until enlistWindow
// runs.
CItemOpenWindow *CSceneOpenWindow::createWindowItem(const QRectF &rect, int input)
{
    auto *window = new CItemOpenWindow;
    window->setGeometry(rect);
    window->setInputPort(input);
    addItem(window);
    window->setSavedGeometry(rect);
    return window;
}

// Order matters: the ID and layer are allocated before SendOPEN so the command carries them.
// Without a manager for this wall the item stays in the scene unregistered and nothing is sent.
void CSceneOpenWindow::enlistWindow(CItemOpenWindow *window)
{
    CItemOpenWindowMgr *manager = g_pItemOpenWindowTotalMgr ? g_pItemOpenWindowTotalMgr->findWindowMgr(sceneNumber())
                                                            : nullptr;
    if (!manager)
        return;
    manager->addWindow(window);
    manager->setTopWindow(window);
    window->setWindowId(manager->allocWindowId());
    window->setLayer(manager->allocLayer());
    const QRectF rect = window->geometry();
    CBaseHost::instance()->SendOPEN(uint(sceneNumber()), uint(window->windowId()), uint(window->inputPort()),
                                    uint(window->layer()), sceneToDevice(rect.x()), sceneToDevice(rect.y()),
                                    uint(sceneToDevice(rect.width())), uint(sceneToDevice(rect.height())));
    markSceneWindowsChanged();
}

// A full wall would send window ID 0 and layer 0 to the device.
bool CSceneOpenWindow::refuseOnFullWall() const
{
    // No manager counts as not full, so the caller goes on.
    const CItemOpenWindowMgr *manager
        = g_pItemOpenWindowTotalMgr ? g_pItemOpenWindowTotalMgr->findWindowMgr(sceneNumber()) : nullptr;
    if (!manager || !manager->isFull())
        return false;
    const QString text = tr("No more windows can be opened on this wall (288 at most).");
    // Inside a drop the notice goes through showNoticeLater rather than a modal exec run from
    // within the drop handler.
    if (m_bDropping) {
        CDlgInputOrMessage::showNoticeLater(tr("Warning"), text, QApplication::activeWindow());
        return true;
    }
    CDlgInputOrMessage box(CDlgInputOrMessage::Notice, tr("Warning"), text, QString(), QApplication::activeWindow());
    box.exec();
    return true;
}

// Returns nullptr only when the wall is full; otherwise it returns the item, even if there is no
// manager to register it with.
CItemOpenWindow *CSceneOpenWindow::openWindow(const QRectF &rect, int input)
{
    if (refuseOnFullWall())
        return nullptr;
    CItemOpenWindow *window = createWindowItem(rect, input);
    enlistWindow(window);
    return window;
}

CItemOpenWindow *CSceneOpenWindow::openWindowInCell(int input, int wall, int column, int row)
{
    // The wall argument is ignored; inputs below 1 open nothing.
    Q_UNUSED(wall)
    if (input < 1)
        return nullptr;
    // The cell of this scene's own grid: the gateway's per-wall counts stay
    // 1 until the device reports its virtual wall, and need not match it.
    const qreal width = int(sceneRect().width()) / columnCount();
    // Both sizes use integer division of the truncated scene size: a width of 1000.9 with 3
    // columns gives 1000 / 3 = 333, so the cells can stop short of the wall's edge.
    const qreal height = int(sceneRect().height()) / rowCount();
    return openWindow(QRectF(column * width, row * height, width, height), input);
}

CItemOpenWindow *CSceneOpenWindow::restoreWindowFromProject(const QStringList &fields)
{
    // Fields: 0 window ID, 1 input, 2 layer, 3 to 6 x, y, width, height in scene units, 7 video
    // flag, 8 locked. All nine must parse as numbers, else nothing is created; extra fields are
    // ignored.
    if (fields.size() < 9)
        return nullptr;
    double values[9];
    for (int i = 0; i < 9; ++i) {
        bool ok = false;
        values[i] = fields.at(i).trimmed().toDouble(&ok);
        if (!ok)
            return nullptr;
    }
    const QRectF rect(values[3], values[4], values[5], values[6]);
    auto *window = new CItemOpenWindow;
    window->setGeometry(rect);
    window->setInputPort(int(values[1]));
    window->setIsVideo(int(values[7]));
    window->setLocked(int(values[8]) != 0);
    addItem(window);
    window->setSavedGeometry(rect);

    CItemOpenWindowMgr *manager = g_pItemOpenWindowTotalMgr ? g_pItemOpenWindowTotalMgr->findWindowMgr(sceneNumber())
                                                            : nullptr;
    if (!manager)
        return window;
    // No OPEN is sent: the window is rebuilt as recorded, and claiming its ID and layer keeps
    // later allocations from handing them out again.
    manager->addWindow(window);
    window->setWindowId(int(values[0]));
    window->setLayer(int(values[2]));
    manager->claimWindowId(window->windowId());
    manager->claimLayer(window->layer());
    return window;
}

bool CSceneOpenWindow::restoreWindow(const QStringList &description, int flag)
{
    // flag is ignored, and the wall view is revealed even for descriptions that are then refused.
    Q_UNUSED(flag)
    WallHooks::revealWallView();
    if (description.size() < 8)
        return false;
    // A description is applied only when it parsed completely and names a
    // wall, a window and a layer that exist.
    int values[8];
    // Fields: wall, window ID, input, layer, then x, y, width, height in device pixels; all eight
    // must parse as integers.
    for (int i = 0; i < 8; ++i) {
        bool ok = false;
        values[i] = description.at(i).trimmed().toInt(&ok);
        if (!ok)
            return false;
    }
    const int wall = values[0];
    const int windowId = values[1];
    const int input = values[2];
    const int layer = values[3];
    // The wall number must be 1 to 5, ID and layer 1 to kMaxWindows. The wall number only
    // addresses MOVE and RESIZE; the window is placed on this scene whatever it says.
    if (wall < 1 || wall > 5 || windowId < 1 || windowId > CItemOpenWindowMgr::kMaxWindows || layer < 1
        || layer > CItemOpenWindowMgr::kMaxWindows)
        return false;
    // A window of the same layer already in the scene refuses the description, so a repeated
    // report adds no second item.
    for (QGraphicsItem *item : items()) {
        if (auto *window = dynamic_cast<CItemOpenWindow *>(item); window && window->layer() == layer)
            return false;
    }

    computeWallSize();
    qreal x = values[4] / kPixelsPerUnit;
    qreal y = values[5] / kPixelsPerUnit;
    qreal width = qreal(values[6]) / kPixelsPerUnit;
    qreal height = qreal(values[7]) / kPixelsPerUnit;
    // A window that does not overlap the wall (the wall was made smaller on
    // the device's own panel, or the description came before the wall was
    // rebuilt) cannot be put back on it: clamped, it would get a size of 0
    // or less, and a command carrying that would reach the device.
    if (width <= 0 || height <= 0 || x >= m_dWallWidth || y >= m_dWallHeight || x + width <= 0
        || y + height <= 0) {
        // Logged at most once per distinct text for that window ID.
        skipOffWallDescription(windowId, description.mid(0, 8).join(QLatin1Char(',')));
        return false;
    }
    // Forgetting the logged text means a later off-wall report for this ID is logged again.
    m_skippedDescriptions.remove(windowId);
    // Negative device coordinates mean the window hangs past the left or top edge; it is pulled to
    // 0 and MOVE is sent.
    const bool moved = values[4] < 0 || values[5] < 0;
    x = std::max<qreal>(x, 0);
    y = std::max<qreal>(y, 0);
    bool resized = false;
    // Trimmed to the wall: with a wall 960 units wide, x 900 and width 120 become width 60, and
    // RESIZE is sent.
    if (x + width > m_dWallWidth) {
        width = m_dWallWidth - x;
        resized = true;
    }
    if (y + height > m_dWallHeight) {
        height = m_dWallHeight - y;
        resized = true;
    }
    // The device's own window lies off the wall: it is put back on it.
    CBaseHost *host = CBaseHost::instance();
    // MOVE and RESIZE go out before the layer check, so the device is corrected even when no item
    // is then created here.
    if (moved)
        host->SendMOVE(uint(wall), uint(windowId), sceneToDevice(x), sceneToDevice(y));
    if (resized)
        host->SendRESIZE(uint(wall), uint(windowId), sceneToDevice(x), sceneToDevice(y), uint(sceneToDevice(width)),
                         uint(sceneToDevice(height)));
    // A failed layer check leaves the scene unchanged and reports failure.
    if (!checkRectLayerLimit(sceneNumber(), x, y, width, height, false))
        return false;

    auto *window = new CItemOpenWindow;
    window->setGeometry(QRectF(x, y, width, height));
    window->setInputPort(input);
    // The video flag is set only when preview cell ports exist.
    if (!WallHooks::previewCellPorts().isEmpty())
        window->setIsVideo(1);
    addItem(window);
    window->setSavedGeometry(window->geometry());
    CItemOpenWindowMgr *manager = g_pItemOpenWindowTotalMgr ? g_pItemOpenWindowTotalMgr->findWindowMgr(sceneNumber())
                                                            : nullptr;
    if (manager) {
        manager->addWindow(window);
        window->setWindowId(windowId);
        window->setLayer(layer);
        manager->claimWindowId(windowId);
        manager->claimLayer(layer);
    }
    return true;
}

void CSceneOpenWindow::skipOffWallDescription(int windowId, const QString &description)
{
    // The device repeats its descriptions at every status query: one line
    // for each window in each state it is reported in.
    QString &logged = m_skippedDescriptions[windowId];
    // An unchanged text for the same window is not logged again.
    if (logged == description)
        return;
    logged = description;
    qWarning().noquote() << QStringLiteral("Window %1 of wall %2 lies off the wall (%3 x %4 device pixels), "
                                           "not shown: %5")
                                .arg(windowId)
                                .arg(sceneNumber())
                                .arg(int(m_dWallWidth * kPixelsPerUnit))
                                .arg(int(m_dWallHeight * kPixelsPerUnit))
                                .arg(description);
}

// Reuses the window's ID and layer so the device replaces its input in place; null is ignored.
void CSceneOpenWindow::pasteInputIntoWindow(CItemOpenWindow *window, int input)
{
    if (!window)
        return;
    window->setIsVideo(1);
    window->setInputPort(input);
    const QRectF rect = window->geometry();
    CBaseHost::instance()->SendOPEN(uint(sceneNumber()), uint(window->windowId()), uint(input),
                                    uint(window->layer()), sceneToDevice(rect.x()), sceneToDevice(rect.y()),
                                    uint(sceneToDevice(rect.width())), uint(sceneToDevice(rect.height())));
    markSceneWindowsChanged();
    update();
}

void CSceneOpenWindow::removeShownInputs(const QList<int> &shown, QList<int> &inputs) const
{
    // shown is only tested for being empty; its contents are not used.
    if (shown.isEmpty() || inputs.isEmpty() || !g_pItemOpenWindowTotalMgr)
        return;
    const CItemOpenWindowMgr *manager = g_pItemOpenWindowTotalMgr->findWindowMgr(sceneNumber());
    if (!manager)
        return;
    // Every input shown in one of this wall's windows is taken out of inputs, including all its
    // duplicates.
    for (const CItemOpenWindow *window : manager->windows())
        inputs.removeAll(window->inputPort());
}

void CSceneOpenWindow::bindPreviewInput(int input, int previewIndex)
{
    // Does nothing with its arguments.
    Q_UNUSED(input)
    Q_UNUSED(previewIndex)
}

void CSceneOpenWindow::sl_UpdateScene()
{
    update();
}

void CSceneOpenWindow::sl_timerOut()
{
    // Lets the next drop through; see dropEvent.
    m_bDropReady = true;
}

// Drags are matched on these three formats; kPreviewTileTag is looked for inside the drag's text,
// not as a format.
const char *const CSceneOpenWindow::kDisplayItemFormat = "application/x-DisplaytItemData";
const char *const CSceneOpenWindow::kTreeInputFormat = "int-QString/CTreeWidgetSignal-port-name";
const char *const CSceneOpenWindow::kTreeTwoInputsFormat
    = "int-QString-int-QString/CTreeWidgetSignal-port1-name1-port2-name2";
const char *const CSceneOpenWindow::kPreviewTileTag = "Newpreviewdrag/";

CItemOpenWindow *CSceneOpenWindow::windowAt(const QPointF &point) const
{
    // Only the topmost item counts, and it must itself be a window; any other item there gives
    // nullptr.
    return dynamic_cast<CItemOpenWindow *>(itemAt(point, QTransform()));
}

void CSceneOpenWindow::repaintCurrentWallWindows()
{
    // Uses the runtime's current wall (1 when there is no runtime state), which need not be this
    // scene.
    const int wall = g_pRuntimeState ? g_pRuntimeState->currentWall() : 1;
    if (CItemOpenWindowMgr *manager = g_pItemOpenWindowTotalMgr ? g_pItemOpenWindowTotalMgr->findWindowMgr(wall)
                                                                : nullptr) {
        for (CItemOpenWindow *window : manager->windows())
            window->update();
    }
}

void CSceneOpenWindow::replaceWindowInput(CItemOpenWindow *window, int input)
{
    // Does nothing unless the current wall has a manager; the OPEN still addresses this scene's
    // number.
    const int wall = g_pRuntimeState ? g_pRuntimeState->currentWall() : 1;
    if (!g_pItemOpenWindowTotalMgr || !g_pItemOpenWindowTotalMgr->findWindowMgr(wall))
        return;
    window->setPreviewEnabled(true);
    window->setIsVideo(1);
    window->setInputPort(input);
    const QRectF rect = window->geometry();
    CBaseHost::instance()->SendOPEN(uint(sceneNumber()), uint(window->windowId()), uint(input),
                                    uint(window->layer()), sceneToDevice(rect.x()), sceneToDevice(rect.y()),
                                    uint(sceneToDevice(rect.width())), uint(sceneToDevice(rect.height())));
    markSceneWindowsChanged();
    update();
}

CItemOpenWindow *CSceneOpenWindow::openInCellAt(const QPointF &point, int input)
{
    COpenWindowChildMgr *cells = COpenWindowChildMgr::instance();
    const QPoint at(int(point.x()), int(point.y()));
    const int number = cells->cellNumberAt(sceneNumber(), at);
    // Cell number 0 means the point lies in no cell.
    if (number == 0)
        return nullptr;
    const QRectF cell = cells->cellRect(sceneNumber(), number);
    // A refused layer check shows its warning after the drop rather than opening anything.
    if (!checkWindowLayerLimit(cell, sceneNumber(), number, false)) {
        showLayerLimitWarningAfterDrop();
        return nullptr;
    }
    return openWindow(cell, input);
}

void CSceneOpenWindow::dropTwoInputs(const QPointF &point, int first, int second)
{
    COpenWindowChildMgr *cells = COpenWindowChildMgr::instance();
    const QPoint at(int(point.x()), int(point.y()));
    if (!cells->containsPoint(sceneNumber(), at))
        return;
    const int number = cells->cellNumberAt(sceneNumber(), at);
    const QRectF cell = cells->cellRect(sceneNumber(), number);
    // The cell is split into left and right halves: a cell 480 wide at x 960 gives halves at 960
    // and 1200, each 240 wide.
    const qreal half = cell.width() / 2;
    // Both are tried; the second check counts the first window. One notice
    // tells of either refusal.
    bool refused = false;
    if (checkWindowLayerLimit(cell, sceneNumber(), number, false))
        openWindow(QRectF(cell.x(), cell.y(), half, cell.height()), first);
    else
        refused = true;
    if (checkWindowLayerLimit(cell, sceneNumber(), number, false))
        openWindow(QRectF(cell.x() + half, cell.y(), half, cell.height()), second);
    else
        refused = true;
    // A full-wall refusal inside openWindow does not set refused; it shows its own notice.
    if (refused)
        showLayerLimitWarningAfterDrop();
}

void CSceneOpenWindow::dropPreviewTile(const QPointF &point, const QMimeData *data)
{
    const QString text = data->text();
    const int open = text.indexOf(QLatin1Char('['));
    const int close = text.indexOf(QLatin1Char(']'));
    // The number between the first '[' and the first ']' of the text, so "…[7]…" gives 7; no
    // brackets or no number gives 0, and input then falls back to 1.
    const int number = open >= 0 && close > open ? text.mid(open + 1, close - open - 1).toInt() : 0;
    const int input = number == 0 ? 1 : number;

    if (CItemOpenWindow *window = windowAt(point)) {
        // The item takes number even when it is 0, while the command below sends input.
        window->setInputPort(number);
        window->setPreviewImage(qvariant_cast<QImage>(data->imageData()));
        CBaseHost *host = CBaseHost::instance();
        const int wall = g_pRuntimeState ? g_pRuntimeState->currentWall() : 1;
        // The item's input and image are changed even when nothing is sent: no link, or no manager
        // for the current wall.
        if (!host->connected || !g_pItemOpenWindowTotalMgr || !g_pItemOpenWindowTotalMgr->findWindowMgr(wall))
            return;
        const QRectF rect = window->geometry();
        // Straight to the link: no monitor echo, no log, no splice-card gate.
        host->writeBytes(QStringLiteral("<#OPEN%1,%2,%3,%4,%5,%6,%7,%8>")
                             .arg(sceneNumber())
                             .arg(window->windowId())
                             .arg(input)
                             .arg(window->layer())
                             .arg(sceneToDevice(rect.x()))
                             .arg(sceneToDevice(rect.y()))
                             .arg(sceneToDevice(rect.width()))
                             .arg(sceneToDevice(rect.height()))
                             .toUtf8());
        window->update();
        return;
    }
    // Off any window, a new window opens in the cell under the point with input.
    openInCellAt(point, input);
}

void CSceneOpenWindow::dragMoveEvent(QGraphicsSceneDragDropEvent *event)
{
    const QMimeData *data = event->mimeData();
    // Accepts the three drag formats and preview-tile text; anything else is refused so it cannot
    // be dropped here.
    if (data->hasFormat(QLatin1String(kDisplayItemFormat)) || data->hasFormat(QLatin1String(kTreeInputFormat))
        || data->text().contains(QLatin1String(kPreviewTileTag))
        || data->hasFormat(QLatin1String(kTreeTwoInputsFormat)))
        event->accept();
    else
        event->ignore();
}

void CSceneOpenWindow::dropEvent(QGraphicsSceneDragDropEvent *event)
{
    // Both early returns skip QGraphicsScene::dropEvent and leave the drop timer untouched.
    if (!WallHooks::mayWorkOnWindows())
        return;
    if (!m_bDropReady)
        return;
    m_pDropTimer->start(kDropLockMs);
    m_bDropReady = false;
    m_bDropping = true;
    // Clears m_bDropping on every exit from here, so refuseOnFullWall only defers notices during
    // this handler.
    const auto dropped = qScopeGuard([this] { m_bDropping = false; });

    const QMimeData *data = event->mimeData();
    const QPointF point = event->scenePos();
    if (data->hasFormat(QLatin1String(kDisplayItemFormat))) {
        event->acceptProposedAction();
        QDataStream stream(data->data(QLatin1String(kDisplayItemFormat)));
        // The leading integer of the payload is read and discarded; the input comes from the text.
        int unused = 0;
        stream >> unused;
        const int input = data->text().toInt();
        if (CItemOpenWindow *window = windowAt(point)) {
            replaceWindowInput(window, input);
        } else if (CItemOpenWindow *window = openInCellAt(point, input)) {
            // Preview starts off and is turned on only when the current wall has a manager.
            window->setPreviewEnabled(false);
            const int wall = g_pRuntimeState ? g_pRuntimeState->currentWall() : 1;
            if (g_pItemOpenWindowTotalMgr && g_pItemOpenWindowTotalMgr->findWindowMgr(wall))
                window->setPreviewEnabled(true);
        }
        repaintCurrentWallWindows();
    } else if (data->hasFormat(QLatin1String(kTreeInputFormat))) {
        QDataStream stream(data->data(QLatin1String(kTreeInputFormat)));
        int port = 0;
        QString name;
        stream >> port >> name;
        if (CItemOpenWindow *window = windowAt(point)) {
            replaceWindowInput(window, port);
        } else if (COpenWindowChildMgr::instance()->containsPoint(sceneNumber(),
                                                                  QPoint(int(point.x()), int(point.y())))) {
            if (CItemOpenWindow *window = openInCellAt(point, port))
                window->setPreviewEnabled(true);
        }
        repaintCurrentWallWindows();
    } else if (data->hasFormat(QLatin1String(kTreeTwoInputsFormat))) {
        QDataStream stream(data->data(QLatin1String(kTreeTwoInputsFormat)));
        int first = 0;
        int second = 0;
        QString firstName;
        QString secondName;
        // The names are read to reach the second port, then discarded.
        stream >> first >> firstName >> second >> secondName;
        dropTwoInputs(point, first, second);
    } else if (data->text().contains(QLatin1String(kPreviewTileTag))) {
        event->acceptProposedAction();
        dropPreviewTile(point, data);
    }
    // Only the display-item and preview-tile branches accept the proposed action.
    QGraphicsScene::dropEvent(event);
}

void CSceneOpenWindow::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // Refused presses reach no item.
    if (!WallHooks::mayWorkOnWindows())
        return;
    // The wall is marked pressed even for presses ignored below.
    WallHooks::setWallPressed(true);
    const QPointF point = event->scenePos();
    const QRectF area = sceneRect();
    // Right-button presses and presses outside the scene rect go to neither the items nor the draw
    // logic.
    if (event->button() == Qt::RightButton || point.x() < 0 || point.x() > area.width() || point.y() < 0
        || point.y() > area.height()) {
        event->ignore();
        return;
    }
    if (CItemOpenWindow *window = windowAt(point)) {
        // Only a press in the body, below the title bar, may draw.
        const QPointF offset = point - window->pos();
        // Title height scales with the window: a scale of 1.5 gives 52.5 units.
        const qreal title = 35 * window->decorationScale();
        m_bMayDraw = offset.x() > 0 && offset.x() < window->width() && offset.y() > title
                     && offset.y() < window->height();
    } else {
        // A press on empty wall may always start a drawn window.
        m_bMayDraw = true;
    }
    QGraphicsScene::mousePressEvent(event);
    // Recorded after the items have handled the press, truncated to whole scene units.
    m_pressPoint = point.toPoint();
}

int CSceneOpenWindow::snapToBorder(int pixels, int screen)
{
    // Snaps to a screen border within 32 pixels: with 1920-pixel screens 3850 gives 3840, 3820
    // gives 3840 and 3000 stays 3000. A zero or negative screen size leaves the value unchanged.
    if (screen <= 0)
        return pixels;
    const int rest = pixels % screen;
    if (rest <= 32)
        return pixels - rest;
    if (rest >= screen - 32)
        return pixels + screen - rest;
    return pixels;
}

void CSceneOpenWindow::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    if (!WallHooks::mayWorkOnWindows())
        return;
    WallHooks::setWallPressed(false);
    if (event->button() == Qt::RightButton) {
        event->ignore();
        return;
    }
    // Users below level 2 stop here, before the items get the release.
    if (WallHooks::userLevel() < 2)
        return;
    QGraphicsScene::mouseReleaseEvent(event);

    const QPoint release = event->scenePos().toPoint();
    const QRectF area = sceneRect();
    // Only a drag down and to the right that ends inside the scene can draw.
    if (release.x() < m_pressPoint.x() || release.y() < m_pressPoint.y() || release.x() > area.width()
        || release.y() > area.height())
        return;
    const int dx = release.x() - m_pressPoint.x();
    const int dy = release.y() - m_pressPoint.y();
    // Draws need at least 50 scene units each way and a press that allowed drawing.
    if (dx < 50 || dy < 50 || !m_bMayDraw)
        return;

    computeWallSize();
    const int screenWidth = int(m_dScreenUnitWidth * kPixelsPerUnit);
    const int screenHeight = int(m_dScreenUnitHeight * kPixelsPerUnit);
    // Press and sizes are worked in device pixels so borders snap at pixel precision.
    const int pressX = m_pressPoint.x() * kPixelsPerUnit;
    const int pressY = m_pressPoint.y() * kPixelsPerUnit;
    const qreal x = snapToBorder(pressX, screenWidth) / qreal(kPixelsPerUnit);
    const qreal y = snapToBorder(pressY, screenHeight) / qreal(kPixelsPerUnit);
    // The far edges snap too; the size is taken from the unsnapped press.
    const qreal width = (snapToBorder(pressX + dx * kPixelsPerUnit, screenWidth) - pressX) / qreal(kPixelsPerUnit);
    // With 1920-pixel screens, press 3850 and a drag of 1900 pixels: the far edge snaps 5750 to
    // 5760, so width is 1910 while x snaps to 3840.
    const qreal height
        = (snapToBorder(pressY + dy * kPixelsPerUnit, screenHeight) - pressY) / qreal(kPixelsPerUnit);
    // Both refusals come before any item exists, so a refused draw leaves nothing behind.
    if (!checkRectLayerLimit(sceneNumber(), x, y, width, height, true))
        return;
    if (refuseOnFullWall())
        return;

    int input = WallHooks::currentInputPort();
    // With no current input the first input port is used.
    if (input == 0)
        input = WallHooks::firstInputPort();
    CItemOpenWindow *window = createWindowItem(QRectF(x, y, width, height), input);
    QPointF corner(x, y);
    // A window hanging past the right or bottom edge is moved back so it ends at that edge.
    if (x + width > area.width())
        corner.setX(area.width() - width);
    if (y + height > area.height())
        corner.setY(area.height() - height);
    window->setPos(corner);
    enlistWindow(window);
    CBaseHost *host = CBaseHost::instance();
    // Preview is turned on only with a preview card present and a live link.
    if (host->previewCardPresent.load() && host->connected)
        window->setPreviewEnabled(true);
}

void CSceneOpenWindow::drawBackground(QPainter *painter, const QRectF &rect)
{
    // Recomputed each paint so the grid follows any resolution or grid change.
    computeWallSize();
    const qreal cw = m_dScreenUnitWidth;
    const qreal ch = m_dScreenUnitHeight;
    const int rows = rowCount();
    const int columns = columnCount();

    painter->setPen(Qt::darkGray);
    painter->drawLine(QPointF(m_dWallWidth, 0), QPointF(m_dWallWidth, m_dWallHeight));
    painter->drawLine(QPointF(0, m_dWallHeight), QPointF(m_dWallWidth, m_dWallHeight));

    const QRectF area = sceneRect();
    // Grey wall, black outline, dashed centre line through each screen, then solid borders between
    // screens.
    painter->fillRect(area, QColor(120, 120, 120));
    painter->setPen(Qt::black);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(area);

    // Centre lines of every screen row and column.
    painter->setPen(QPen(Qt::black, 0, Qt::DashLine));
    for (int r = 0; r < rows; ++r) {
        const int y = int(r * ch + ch / 2);
        painter->drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
    }
    for (int c = 0; c < columns; ++c) {
        const int x = int(c * cw + cw / 2);
        painter->drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
    }

    // Borders between screens.
    painter->setPen(QPen(Qt::black, 0, Qt::SolidLine));
    for (int c = 1; c < columns; ++c)
        painter->drawLine(QPointF(int(c * cw), 0), QPointF(int(c * cw), int(rows * ch)));
    for (int r = 1; r < rows; ++r)
        painter->drawLine(QPointF(0, int(r * ch)), QPointF(int(columns * cw), int(r * ch)));

    painter->setFont(drawingFont(QStringLiteral("Microsoft Yahei"), 30));
    const COpenWindowChildMgr *cells = COpenWindowChildMgr::instance();
    const int count = cells->cellCount(sceneNumber());
    // Each cell's number, from 1, is drawn in the label rect the cell manager gives.
    for (int i = 0; i < count; ++i)
        painter->drawText(cells->cellLabelRect(sceneNumber(), i), QString::number(i + 1));

    QGraphicsScene::drawBackground(painter, rect);
}
