/*
 * Holds the preview panel's row of four fixed-size cells and ties them to the paging kept by
 * CVideoPreviewWidgetMgr. Each page lists the inputs the cells show; a page turn renames the
 * cells, switches each page input to its cell's output on the device and marks the current wall's
 * windows that show the same inputs. The paging comes from the project's tables when they hold a
 * usable state, otherwise from the inputs the caller passes. Drops from the signal tree put one
 * input on one cell. createItems must run first: before it, outputs, names and streams find no
 * cell to land on.
 */
#include "cvideopreviewwidget.h"

#include "apppaths.h"
#include "carrangeview.h"
#include "cbasehost.h"
#include "cdatabaseproject.h"
#include "cdatamatrixoutput.h"
#include "cdatamatrixoutputmgr.h"
#include "citemopenwindow.h"
#include "citemopenwindowtotalmgr.h"
#include "ctreewidgetsignal.h"
#include "ctreewidgetsignalmgr.h"
#include "cvideopreviewitem.h"
#include "cvideopreviewwidgetmgr.h"
#include "previewstreams.h"
#include "runtimestate.h"

#include <QDataStream>
#include <QDebug>
#include <QDragEnterEvent>
#include <QGridLayout>
#include <QMimeData>
#include <QTimer>
#include <QTreeWidgetItem>

namespace {

// Fixed cell size in pixels; the grid holds all cells in one row.
constexpr int kCellWidth = 260;
constexpr int kCellHeight = 166;
// Delays before a cell's playMedia is called: after creation or a replay, after a page turn, after
// sl_playVideo, and after a project load.
constexpr int kFirstPlayMs = 1000;
constexpr int kReplayAfterTurnMs = 500;
constexpr int kReplayMs = 2000;
constexpr int kReloadPlayMs = 10;

// An empty name while the tree manager does not exist.
QString inputName(int port)
{
    return g_pTreeWidgetSignalMgr ? g_pTreeWidgetSignalMgr->nameOfPort(port) : QString();
}

// One stream URL per preview stream, each built on the address
// PreviewStreams::cardAddressOrDefault gives.
QStringList streamUrls()
{
    const QString address = PreviewStreams::cardAddressOrDefault();
    QStringList urls;
    for (int i = 0; i < PreviewStreams::kCount; ++i)
        urls.append(PreviewStreams::url(address, i));
    return urls;
}

// The inputs of the manager's current page, in cell order; empty when there is no current page.
QList<int> pageInputs()
{
    const CVideoPreviewWidgetMgr::Page *page = CVideoPreviewWidgetMgr::instance()->currentPage();
    return page ? QList<int>(page->begin(), page->end()) : QList<int>();
}

// The paging state a project holds, when it holds a usable one: a page row
// whose index is not -1 and at least one input row. Anything less counts as
// none, so that one save of an empty list (offline, a new project) never
// leaves the panel without pages for good.
struct StoredState
{
    bool hasRow = false;
    bool shown = true;
    int pageIndex = -1;
    QVector<int> inputs;

    bool usable() const { return hasRow && pageIndex != -1 && !inputs.isEmpty(); }
};

// Only the first CVideoPreview row is read; the input list is the vpp_InPort column of every
// CVideoPreviewProperty row, in query order, and is read only when that first row exists.
StoredState readStoredState(CDataBaseProject &project)
{
    StoredState state;
    if (project.execBound(QStringLiteral("SELECT vp_CurID,vp_IsShow FROM CVideoPreview ")) && project.query->next()) {
        state.hasRow = true;
        state.pageIndex = project.query->value(0).toInt();
        state.shown = project.query->value(1).toInt() != 0;
    }
    if (state.hasRow
        && project.execBound(QStringLiteral("SELECT vpp_OneVideo,vpp_InPort,vpp_OutPort FROM CVideoPreviewProperty "))) {
        while (project.query->next())
            state.inputs.append(project.query->value(1).toInt());
    }
    return state;
}

} // namespace

CVideoPreviewWidget::CVideoPreviewWidget(QWidget *parent)
    : QWidget(parent)
    , pageTimer(new QTimer(this))
{
    setStyleSheet(QStringLiteral("border: 0px;"));
    // A coarse timer may fire 5 % early or late; the lock-out is a promise
    // of one turn per second, kept to the millisecond.
    pageTimer->setTimerType(Qt::PreciseTimer);
    connect(pageTimer, &QTimer::timeout, this, &CVideoPreviewWidget::sl_timerout);
    connect(this, &CVideoPreviewWidget::si_ReName, this, &CVideoPreviewWidget::sl_ReName);
    connect(this, &CVideoPreviewWidget::si_RePlayVideo, this, &CVideoPreviewWidget::sl_RePlayVideo);
    setAcceptDrops(true);
}

void CVideoPreviewWidget::createItems()
{
    // Runs once: a later call finds the cells and keeps them, URLs included.
    if (!items.isEmpty())
        return;
    const QStringList urls = streamUrls();
    auto *grid = new QGridLayout(this);
    for (int i = 0; i < kCellCount; ++i) {
        auto *cell = new CVideoPreviewItem(this);
        // Cell i goes to row 0, column i, and takes URL i; urls.at(i) needs at least as many
        // stream URLs as cells.
        grid->addWidget(cell, 0, i);
        cell->url = urls.at(i);
        cell->setFixedSize(kCellWidth, kCellHeight);
        QTimer::singleShot(kFirstPlayMs, cell, &CVideoPreviewItem::playMedia);
        items.append(cell);
        // Emitting the cell's signal runs its sl_StartLoadMovie through the connection made in the
        // cell's constructor.
        emit cell->si_StartLoadMovie();
    }
}

// vInputs is used only when the project holds no usable state; the stored page index is applied
// after the pages are built from the stored list.
void CVideoPreviewWidget::sl_initItemCount(QVector<int> &vInputs)
{
    CDataBaseProject project(currentProjectPath);
    const StoredState stored = readStoredState(project);
    project.close();

    // Once a project has been saved with the panel, its list wins over the
    // tree's at every start and rebuild; the cells change at the next page
    // turn, drop or refresh.
    CVideoPreviewWidgetMgr *manager = CVideoPreviewWidgetMgr::instance();
    if (stored.usable()) {
        manager->buildPages(stored.inputs);
        manager->setCurrentPage(stored.pageIndex);
    } else {
        manager->buildPages(vInputs);
    }
}

void CVideoPreviewWidget::loadFromProject(const QString &path)
{
    CDataBaseProject project(path);
    const StoredState stored = readStoredState(project);
    project.close();

    // A project without a CVideoPreview row shows the area; otherwise its vp_IsShow value decides.
    if (m_previewArea)
        m_previewArea->setVisible(!stored.hasRow || stored.shown);
    // An unusable state keeps the pages already built; the stream URLs and cell names are reloaded
    // either way.
    if (stored.usable()) {
        CVideoPreviewWidgetMgr *manager = CVideoPreviewWidgetMgr::instance();
        manager->buildPages(stored.inputs);
        manager->setCurrentPage(stored.pageIndex);
    }
    reloadStreams();
}

void CVideoPreviewWidget::reloadStreams()
{
    const QStringList urls = streamUrls();
    qDebug() << urls << "CVideoPreviewWidget - Read DB";
    for (int i = 0; i < items.size() && i < urls.size(); ++i) {
        items.at(i)->url = urls.at(i);
        QTimer::singleShot(kReloadPlayMs, items.at(i), &CVideoPreviewItem::playMedia);
    }
    refreshItemNames();
}

bool CVideoPreviewWidget::clearTables(CDataBaseProject &project)
{
    return CVideoPreviewWidgetMgr::instance()->clearTables(project);
}

bool CVideoPreviewWidget::saveTables(CDataBaseProject &project, bool shown)
{
    return CVideoPreviewWidgetMgr::instance()->saveTables(project, shown);
}

void CVideoPreviewWidget::refreshItemNames()
{
    const QList<int> page = pageInputs();
    // Only as many cells as the page has inputs are renamed; the others keep their input and name.
    for (int i = 0; i < page.size() && i < items.size(); ++i) {
        items.at(i)->inputPort = page.at(i);
        items.at(i)->setNameText(inputName(page.at(i)));
    }
}

void CVideoPreviewWidget::routePageInputs()
{
    const QList<int> page = pageInputs();
    CBaseHost *host = CBaseHost::instance();
    // Example: page inputs 5 and 9 with cell outputs 17 and 18 switch input 5 to output 17 and
    // input 9 to output 18.
    for (int i = 0; i < page.size() && i < items.size(); ++i)
        host->SendSwitchV(uint(page.at(i)), uint(items.at(i)->outputPort));
}

void CVideoPreviewWidget::updatePager()
{
    CVideoPreviewWidgetMgr *manager = CVideoPreviewWidgetMgr::instance();
    const int page = manager->pageIndex();
    // The pager shows the neighbouring page numbers; the previous button is disabled on page 0 and
    // the next on the last page.
    emit si_setLastPageText(page - 1);
    emit si_setNextPageText(page + 1);
    emit si_setLastPageEnabled(page != 0);
    emit si_setNextPageEnabled(page + 1 != manager->pageCount());
}

void CVideoPreviewWidget::sl_timerout()
{
    pageTurnReady = true;
}

void CVideoPreviewWidget::sl_nextPage()
{
    turnPage(true);
}

void CVideoPreviewWidget::sl_lastPage()
{
    turnPage(false);
}

void CVideoPreviewWidget::turnPage(bool forward)
{
    // At most one turn per second: each turn sends up to four switches.
    if (!pageTurnReady)
        return;
    // Taken before the turn so the joint view can tell which inputs left the page.
    const QList<int> oldInputs = pageInputs();
    pageTimer->stop();
    // The lock starts before the manager is asked, so even a refused turn waits out
    // kPageTurnLockMs before the next one.
    pageTimer->start(kPageTurnLockMs);
    pageTurnReady = false;

    CVideoPreviewWidgetMgr *manager = CVideoPreviewWidgetMgr::instance();
    if (!(forward ? manager->nextPage() : manager->previousPage()))
        return;
    // A turn that stays on the first or last page is carried out all the same.
    refreshItemNames();
    routePageInputs();
    updatePager();
    for (CVideoPreviewItem *cell : qAsConst(items)) {
        if (!cell->isPlaying()) {
            cell->stopMedia();
            QTimer::singleShot(kReplayAfterTurnMs, cell, &CVideoPreviewItem::playMedia);
        }
    }
    if (m_jointView)
        m_jointView->dropInputsShownOnCurrentWall(oldInputs, pageInputs());
    markPreviewedWindows();
}

void CVideoPreviewWidget::markPreviewedWindows()
{
    if (g_pDataMatrixOutputMgr) {
        // Every matrix output's current and preview images are reset before the windows are marked
        // again.
        for (CItemMatrix *item : g_pDataMatrixOutputMgr->itemList()) {
            if (CDataMatrixOutput *output = g_pDataMatrixOutputMgr->dataOfItem(item)) {
                output->resetCurrentImage();
                output->resetPreviewImage();
            }
        }
    }
    CItemOpenWindowMgr *manager = g_pItemOpenWindowTotalMgr && g_pRuntimeState
                                      ? g_pItemOpenWindowTotalMgr->findWindowMgr(g_pRuntimeState->currentWall())
                                      : nullptr;
    if (!manager)
        return;
    const QList<CItemOpenWindow *> windows = manager->windows();
    // Every window of the current wall loses its preview first; only a window whose input a cell
    // shows gets one back.
    for (CItemOpenWindow *window : windows) {
        window->setPreviewEnabled(false);
        window->setPreviewStream(0);
        window->update();
    }
    // Example: with cells on inputs 4, 7, 4 and 2, a window on input 4 is set to stream 0 and then
    // to stream 2. A missing cell counts as -1.
    int shown[kCellCount];
    for (int i = 0; i < kCellCount; ++i)
        shown[i] = i < items.size() ? items.at(i)->inputPort : -1;
    qDebug() << "preview inputs" << shown[0] << shown[1] << shown[2] << shown[3];
    // A window whose input two cells show ends with the later cell's stream.
    for (int i = 0; i < kCellCount; ++i) {
        for (CItemOpenWindow *window : windows) {
            if (window->inputPort() == shown[i]) {
                window->setPreviewEnabled(true);
                window->setPreviewStream(i);
            }
        }
    }
}

void CVideoPreviewWidget::restartLoadMovies()
{
    for (CVideoPreviewItem *cell : qAsConst(items))
        cell->sl_StartLoadMovie();
}

void CVideoPreviewWidget::assignPreviewOutput(int outputPort)
{
    // With the counter at 0, four calls fill cells 0 to 3; the fifth sees 4, takes cell 0 and sets
    // the counter to 1, so the sixth takes cell 1.
    int cell = nextOutputSlot;
    if (cell >= kCellCount) {
        cell = 0;
        nextOutputSlot = 1;
    } else {
        ++nextOutputSlot;
    }
    // Before the cells exist the output is not kept; the counter still turns.
    if (cell < items.size())
        items.at(cell)->outputPort = outputPort;
}

bool CVideoPreviewWidget::setRoutedInput(int input, int output)
{
    // Negative ports are refused; the first cell fed by `output` takes the input and the tree's
    // name for it, and any later cell on the same output is left alone.
    if (input < 0 || output < 0)
        return false;
    for (CVideoPreviewItem *cell : qAsConst(items)) {
        // A cell no preview output feeds yet stands for no output at all.
        if (cell->outputPort == 0 || cell->outputPort != output)
            continue;
        cell->inputPort = input;
        cell->setNameText(inputName(input));
        return true;
    }
    return false;
}

void CVideoPreviewWidget::sl_ReName(uint nPort)
{
    qDebug() << "preview rename" << nPort;
    for (CVideoPreviewItem *cell : qAsConst(items)) {
        if (cell->inputPort != int(nPort))
            continue;
        // The tree's own text for the input, as the tree shows it.
        if (QTreeWidgetItem *item = g_pTreeWidgetSignalMgr ? g_pTreeWidgetSignalMgr->itemOfPort(int(nPort)) : nullptr) {
            cell->setNameText(item->text(0));
            cell->update();
        }
    }
}

void CVideoPreviewWidget::sl_RePlayVideo(int nBroadCastPort)
{
    // Every cell takes its stream URL again, whatever port is passed, and gets playMedia after
    // kFirstPlayMs.
    Q_UNUSED(nBroadCastPort)
    const QStringList urls = streamUrls();
    qDebug() << urls << "replay";
    for (int i = 0; i < items.size() && i < urls.size(); ++i) {
        items.at(i)->url = urls.at(i);
        QTimer::singleShot(kFirstPlayMs, items.at(i), &CVideoPreviewItem::playMedia);
    }
}

void CVideoPreviewWidget::sl_playVideo()
{
    for (CVideoPreviewItem *cell : qAsConst(items)) {
        // Only cells that report they are not playing are stopped and restarted after kReplayMs.
        if (!cell->isPlaying()) {
            cell->stopMedia();
            QTimer::singleShot(kReplayMs, cell, &CVideoPreviewItem::playMedia);
        }
    }
}

void CVideoPreviewWidget::mouseMoveEvent(QMouseEvent *event)
{
    // Accepting the move keeps it from going on to the parent widget.
    event->accept();
}

CVideoPreviewItem *CVideoPreviewWidget::cellAt(const QPoint &pos) const
{
    // The widget under the point is one of a cell's two labels, so its parent is the cell; a point
    // on the panel or on a cell outside its labels gives null.
    QWidget *child = childAt(pos);
    return child ? qobject_cast<CVideoPreviewItem *>(child->parentWidget()) : nullptr;
}

void CVideoPreviewWidget::dragEnterEvent(QDragEnterEvent *event)
{
    // Enter accepts on the format alone; dragMoveEvent then refuses points that are not on a cell.
    if (event->mimeData()->hasFormat(QLatin1String(CTreeWidgetSignal::kMimeType)))
        event->acceptProposedAction();
    else
        event->ignore();
}

void CVideoPreviewWidget::dragMoveEvent(QDragMoveEvent *event)
{
    if (cellAt(event->pos()) && event->mimeData()->hasFormat(QLatin1String(CTreeWidgetSignal::kMimeType)))
        event->acceptProposedAction();
    else
        event->ignore();
}

void CVideoPreviewWidget::dropEvent(QDropEvent *event)
{
    if (!event->mimeData()->hasFormat(QLatin1String(CTreeWidgetSignal::kMimeType))) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    CVideoPreviewItem *target = cellAt(event->pos());
    if (!target) {
        event->ignore();
        return;
    }
    QByteArray payload = event->mimeData()->data(QLatin1String(CTreeWidgetSignal::kMimeType));
    QDataStream in(&payload, QIODevice::ReadOnly);
    qint32 port = 0;
    QString name;
    in >> port >> name;

    // No rights check: the preview outputs feed only the preview card.
    const int oldInput = target->inputPort;
    bool shownElsewhere = false;
    for (int i = 0; i < items.size(); ++i) {
        CVideoPreviewItem *cell = items.at(i);
        if (cell != target) {
            // Records whether any other cell already shows the dropped input.
            shownElsewhere = shownElsewhere || cell->inputPort == port;
            continue;
        }
        // The manager may refuse the input for slot i; the cell then stays as it was and nothing
        // is switched.
        if (!CVideoPreviewWidgetMgr::instance()->setPageInput(i, port))
            continue;
        cell->setNameText(name);
        cell->inputPort = port;
        // The dropped input is switched to the cell's output, and the cell shows its loading
        // animation until the next frame replaces it.
        CBaseHost::instance()->SendSwitchV(uint(port), uint(cell->outputPort));
        emit cell->si_StartLoadMovie();
    }
    // The joint view gets the old input and the new one, or 0 instead of the new one when another
    // cell already shows it.
    if (m_jointView)
        m_jointView->bindPreviewInput(oldInput, shownElsewhere ? 0 : port);
    markPreviewedWindows();
}
