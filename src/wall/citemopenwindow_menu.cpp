// The open window's context menu and what its entries do: layers, the lock,
// the zooms to screens, closing, the two property dialogs and copying an
// input from one window to another.

#include "citemopenwindow.h"

#include "carrangeview.h"
#include "cbasehost.h"
#include "cdlg_openwindowitemproperty.h"
#include "cdlginputormessage.h"
#include "citemopenwindowtotalmgr.h"
#include "cscreenlayoutmgr.h"
#include "csceneopenwindow.h"
#include "projectchangeflags.h"
#include "runtimestate.h"
#include "wallhooks.h"

#include <QAction>
#include <QGraphicsSceneContextMenuEvent>
#include <QMenu>
#include <QPointer>

#include <memory>

namespace {

// Wait in milliseconds that both close entries pass to WallHooks::delayMsec before they act.
constexpr int kCloseDelayMs = 10;

// Menu entries act on the runtime's current wall, or on wall 1 when there is no runtime state.
// This is not looked up from the window's own scene.
int currentMenuWall()
{
    return g_pRuntimeState ? g_pRuntimeState->currentWall() : 1;
}

// Null when there is no total manager or it has none for the current wall. Every slot below then
// returns without doing anything.
CItemOpenWindowMgr *currentManager()
{
    return g_pItemOpenWindowTotalMgr ? g_pItemOpenWindowTotalMgr->findWindowMgr(currentMenuWall()) : nullptr;
}

// The current wall's scene as held by the joint view. Null when there is no view.
CSceneOpenWindow *currentMenuScene()
{
    CArrangeView *view = WallHooks::jointView();
    return view ? view->openWindowScene(currentMenuWall()) : nullptr;
}

// Marks the project's open windows as changed. It does nothing when no change-flags object exists.
void markMenuWindowsChanged()
{
    if (g_pProjectChangeFlags)
        g_pProjectChangeFlags->openWindowsChanged = true;
}

// Modal notice for a refused zoom, naming the layer limit through layerLimitWord(). It returns
// only once the user has closed it.
void showZoomRefused()
{
    CDlgInputOrMessage box(
        CDlgInputOrMessage::Notice, CItemOpenWindow::tr("Warning"),
        CItemOpenWindow::tr("No more than %1 layers of each entity screen video window. Click ok button to "
                            "restore the original video window size!")
            .arg(layerLimitWord()),
        QString());
    box.exec();
}

} // namespace

void CItemOpenWindow::handleContextMenu(QGraphicsSceneContextMenuEvent *event)
{
    // The event is accepted before the rights check, so a user without window rights gets no menu
    // and the event goes no further.
    event->accept();
    if (!WallHooks::mayWorkOnWindows())
        return;
    // Records the geometry at the moment the menu opens as the press geometry, the reference the
    // window's commit and restore paths compare against.
    m_pressGeometry = geometry();
    // When exec returns, the unique_ptr deletes the menu; its destroyed signal then schedules each
    // of its actions for deletion.
    const std::unique_ptr<QMenu> menu(createContextMenu());
    // The menu's actions are the window's: a window removed while the menu
    // runs takes them along and the menu shows nothing more.
    menu->exec(event->screenPos());
}

// Returns a new parentless menu that the caller owns. Entries that move, resize or restack the
// window are disabled while it is locked. Lock, close, the dialogs and Copy are always enabled,
// and Paste only when an input has been copied.
QMenu *CItemOpenWindow::createContextMenu()
{
    auto *menu = new QMenu;
    const bool movable = !m_bLocked;
    // Each action is parented to the window and triggers the given slot on it.
    auto add = [this, menu](const QString &text, void (CItemOpenWindow::*slot)(), bool enabled) {
        auto *action = new QAction(text, this);
        action->setEnabled(enabled);
        connect(action, &QAction::triggered, this, slot);
        // The window owns its actions; the menu only shows them.
        connect(menu, &QObject::destroyed, action, &QObject::deleteLater);
        menu->addAction(action);
        return action;
    };
    add(tr("The layer placed at the top"), &CItemOpenWindow::sl_Top, movable);
    add(tr("The bottom of the layer set"), &CItemOpenWindow::sl_Bottom, movable);
    add(tr("The layer up"), &CItemOpenWindow::sl_MoveUp, movable);
    add(tr("The layer down"), &CItemOpenWindow::sl_MoveDown, movable);
    menu->addSeparator();
    // The check mark shows the lock as it stands when the menu opens; triggering it flips the lock
    // through sl_LatchedPos.
    QAction *lock = add(tr("The lock position"), &CItemOpenWindow::sl_LatchedPos, true);
    lock->setCheckable(true);
    lock->setChecked(m_bLocked);
    menu->addSeparator();
    add(tr("Zoom into a single screen"), &CItemOpenWindow::sl_ZoomIntoAScreen, movable);
    add(tr("Zoom to the screen"), &CItemOpenWindow::sl_ZoomToScreen, movable);
    add(tr("To maximize to all screens"), &CItemOpenWindow::sl_MaxToAllScreen, movable);
    add(tr("All Windows and scaling to a single screen"), &CItemOpenWindow::sl_AllWindowToASceenAct, movable);
    menu->addSeparator();
    add(tr("Close"), &CItemOpenWindow::sl_Close, true);
    add(tr("Close all layers"), &CItemOpenWindow::sl_CloseAllItem, true);
    menu->addSeparator();
    add(tr("Window Property"), &CItemOpenWindow::sl_ScreenProperty, true);
    add(tr("Porperty"), &CItemOpenWindow::sl_Property, true);
    menu->addSeparator();
    add(tr("Copy"), &CItemOpenWindow::sl_Copy, true);
    // A copied input of 0 means nothing has been copied, so Paste stays disabled.
    add(tr("Paste"), &CItemOpenWindow::sl_Paste, g_pRuntimeState && g_pRuntimeState->copiedWindowInput != 0);
    return menu;
}

// ---- layers and lock ----

void CItemOpenWindow::sl_Top()
{
    // The change mark is set only when a manager was found to do the restacking.
    if (CItemOpenWindowMgr *manager = currentManager()) {
        manager->raiseToTop(this);
        markMenuWindowsChanged();
    }
}

void CItemOpenWindow::sl_Bottom()
{
    if (CItemOpenWindowMgr *manager = currentManager()) {
        manager->lowerToBottom(this);
        markMenuWindowsChanged();
    }
}

void CItemOpenWindow::sl_MoveUp()
{
    if (CItemOpenWindowMgr *manager = currentManager()) {
        manager->raiseOneLayer(this);
        markMenuWindowsChanged();
    }
}

void CItemOpenWindow::sl_MoveDown()
{
    if (CItemOpenWindowMgr *manager = currentManager()) {
        manager->lowerOneLayer(this);
        markMenuWindowsChanged();
    }
}

void CItemOpenWindow::sl_LatchedPos()
{
    // The flag blocks mouse dragging and resizing, double-click fitting and the pinch, and
    // disables the move entries of the next menu.
    setLocked(!m_bLocked);
    markMenuWindowsChanged();
}

// ---- zooms ----

void CItemOpenWindow::sl_ZoomIntoAScreen()
{
    CItemOpenWindowMgr *manager = currentManager();
    if (!manager)
        return;
    // A false result means the manager refused the zoom: the notice is shown and nothing is marked
    // changed.
    if (!manager->zoomIntoAScreen(this)) {
        showZoomRefused();
        return;
    }
    markMenuWindowsChanged();
    requestRepaint();
}

void CItemOpenWindow::sl_ZoomToScreen()
{
    CItemOpenWindowMgr *manager = currentManager();
    if (!manager)
        return;
    // The result is not checked; the change mark and repaint always follow.
    manager->zoomToScreen(this);
    markMenuWindowsChanged();
    requestRepaint();
}

void CItemOpenWindow::sl_MaxToAllScreen()
{
    CItemOpenWindowMgr *manager = currentManager();
    CSceneOpenWindow *scene = currentMenuScene();
    if (!manager || !scene)
        return;
    QPointer<CItemOpenWindow> self(this);
    // The layer check may show a warning and run events, so the guarded pointer is tested before
    // anything else is touched.
    const bool within = checkWallLayerLimit(currentMenuWall(), true);
    if (!self || !within)
        return; // refused, or closed by the device while the warning was up
    manager->maxToAllScreen(this);
    markMenuWindowsChanged();
    emit scene->si_UpdateScene();
}

void CItemOpenWindow::sl_AllWindowToASceenAct()
{
    CItemOpenWindowMgr *manager = currentManager();
    if (!manager)
        return;
    // This acts on every window of the current wall, not only this one; a refusal gives the same
    // notice as a single zoom.
    if (!manager->allWindowsToAScreen()) {
        showZoomRefused();
        return;
    }
    markMenuWindowsChanged();
    if (CSceneOpenWindow *scene = currentMenuScene())
        scene->update();
}

// ---- closing ----

void CItemOpenWindow::sl_Close()
{
    // The device may close this window itself during the wait: a guarded
    // pointer tells.
    QPointer<CItemOpenWindow> self(this);
    WallHooks::delayMsec(kCloseDelayMs);
    // Closing also needs the current wall's scene and manager to still exist after the wait.
    if (!self || !currentMenuScene() || !currentManager())
        return;
    closeWindow();
}

void CItemOpenWindow::sl_CloseAllItem()
{
    QPointer<CItemOpenWindow> self(this);
    CDlgInputOrMessage box(CDlgInputOrMessage::Question, tr("Remove all layers"), tr("Sure to delete all layers?"),
                           QString());
    box.exec();
    // The dialog's modal loop may let the window be removed, so it is checked along with the
    // answer.
    if (!box.confirmed || !self)
        return;
    WallHooks::delayMsec(kCloseDelayMs);
    if (!self)
        return;
    CArrangeView *view = WallHooks::jointView();
    if (!view)
        return;
    // Only a close-all that can go out may wait for its echo: a flag left set
    // would swallow the next real close-all of the device.
    CBaseHost *host = CBaseHost::instance();
    if (g_pRuntimeState && g_pRuntimeState->spliceCardPresent.load() && host->link)
        host->closeAllPending = true;
    markMenuWindowsChanged();
    // UniqueConnection keeps repeated close-alls from stacking connections, which would make the
    // view delete the wall's windows more than once per emit.
    connect(this, &CItemOpenWindow::si_DelAllItem, view, &CArrangeView::sl_DelAllItem, Qt::UniqueConnection);
    // The view deletes every window of the wall, this one included.
    emit si_DelAllItem(currentMenuWall());
}

// ---- dialogs ----

void CItemOpenWindow::sl_ScreenProperty()
{
    CDlg_OpenWindowItemProperty dialog(this);
    dialog.exec();
}

void CItemOpenWindow::sl_Property()
{
    // Shows the properties of the input feeding this window, not of the window itself.
    WallHooks::showInputProperty(m_nInputPort);
}

// ---- copy and paste ----

void CItemOpenWindow::sl_Copy()
{
    // Records only the input port number; the window's geometry is not copied.
    if (g_pRuntimeState)
        g_pRuntimeState->copiedWindowInput = m_nInputPort;
}

void CItemOpenWindow::sl_Paste()
{
    // Values below 1 mean nothing has been copied. The paste goes into this window's own scene,
    // which need not be the menu's current wall.
    const int input = g_pRuntimeState ? g_pRuntimeState->copiedWindowInput : 0;
    if (input < 1)
        return;
    if (auto *wall = wallScene())
        wall->pasteInputIntoWindow(this, input);
}
