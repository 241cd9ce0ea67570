/*
 * Builds a complete wall setup for tests, without the main window: a linked wire fixture, a fresh
 * project, the open-window and direct-connect registries published through their globals, one
 * window manager per wall 1 to 5, a view, and hooks that read this object's fields. Tests call
 * setUp before use. setUp tears down the previous state first, so it can be called repeatedly. The
 * hooks capture this, so the fixture must outlive every call made through them. tearDown
 * uninstalls the hooks before destroying anything, and the destructor runs it automatically.
 */
#pragma once

// The wall library on its own: the gateway linked to the fake device, the
// registries the entry function creates, a wall view with five managers,
// and the hooks the main window would install (an administrator by
// default).

#include "apppaths.h"
#include "carrangeview.h"
#include "cdatabaseproject.h"
#include "cdatadirectconnecttotalmgr.h"
#include "citemopenwindow.h"
#include "citemopenwindowtotalmgr.h"
#include "cscreenlayoutmgr.h"
#include "csceneopenwindow.h"
#include "projectchangeflags.h"
#include "walldisplaystate.h"
#include "wallhooks.h"
#include "wirefixture.h"

#include <memory>

class WallFixture
{
public:
    WireFixture wire;
    ProjectChangeFlags flags;
    std::unique_ptr<CItemOpenWindowTotalMgr> windows;
    std::unique_ptr<CDataDirectConnectTotalMgr> directs;
    std::unique_ptr<CArrangeView> view;
    WallHooks::Hooks hooks;
    // Returned by the userLevel hook. Level 3 passes every hasRight check regardless of rights.
    int level = 3;
    // Rights granted below level 3, stored as decimal strings of the right number.
    QStringList rights;
    bool wallPressed = false;
    int currentInput = 0;
    int firstInput = 0;
    QList<int> previewPorts;
    bool twoLayer = true;
    bool eightLayer = false;

    // Publishes the change flags globally before any manager can set them.
    WallFixture() { g_pProjectChangeFlags = &flags; }
    ~WallFixture()
    {
        // Runs the tear down while the global still points at flags, and clears the pointer only
        // afterwards.
        tearDown();
        g_pProjectChangeFlags = nullptr;
    }

    // A fresh application folder and project, a view and the hooks.
    bool setUp(bool link = true)
    {
        // Starts from nothing even if a previous test left objects alive.
        tearDown();
        if (!wire.prepareFolder())
            return false;
        { CDataBaseProject create(currentProjectPath); }
        if (link && !wire.linkUp())
            return false;
        // With link false the host reports disconnected, though the folder and project exist.
        wire.host->connected = link;
        wire.host->layerSendEnabled = true;
        wire.host->closeAllPending = false;
        wire.state.spliceCardPresent = true;
        wire.state.setCurrentWall(1);
        windows.reset(new CItemOpenWindowTotalMgr);
        g_pItemOpenWindowTotalMgr = windows.get();
        directs.reset(new CDataDirectConnectTotalMgr);
        g_pDataDirectConnectTotalMgr = directs.get();
        // Creates the managers that manager() looks up by wall number.
        for (int wall = 1; wall <= 5; ++wall)
            windows->createWindowMgr(wall);
        view.reset(new CArrangeView);
        // Resets every hook field to its default so a previous test's settings do not carry over.
        level = 3;
        rights.clear();
        wallPressed = false;
        currentInput = 0;
        firstInput = 0;
        previewPorts.clear();
        twoLayer = true;
        eightLayer = false;
        installHooks();
        WallDisplayState::instance()->setDeviceType(0);
        // Cleared last, so only changes a test makes after setUp show in the flag.
        flags.openWindowsChanged = false;
        return true;
    }

    void tearDown()
    {
        // Empty hooks go in first, so nothing reaches lambdas capturing this while the view and
        // managers are destroyed.
        WallHooks::install({});
        // windows is null on the first setUp and after a previous tear down.
        if (windows) {
            for (int wall = 1; wall <= 5; ++wall)
                windows->clearWall(wall);
        }
        // The view goes before the registries and their globals.
        view.reset();
        g_pItemOpenWindowTotalMgr = nullptr;
        g_pDataDirectConnectTotalMgr = nullptr;
        windows.reset();
        directs.reset();
        wire.host->connected = false;
        wire.state.spliceCardPresent = false;
        wire.unlink();
    }

    void installHooks()
    {
        hooks.jointView = [this] { return view.get(); };
        hooks.userLevel = [this] { return level; };
        hooks.hasRight = [this](int right) { return level == 3 || rights.contains(QString::number(right)); };
        hooks.setWallPressed = [this](bool pressed) { wallPressed = pressed; };
        hooks.currentInputPort = [this] { return currentInput; };
        hooks.firstInputPort = [this] { return firstInput; };
        hooks.inputName = [](int port) { return QStringLiteral("Input %1").arg(port); };
        hooks.previewCellPorts = [this] { return previewPorts; };
        hooks.twoLayerSplice = [this] { return twoLayer; };
        hooks.eightLayerSplice = [this] { return eightLayer; };
        WallHooks::install(hooks);
    }

    // Wall `wall` as `columns` x `rows` screens of width x height, the same
    // as its real layout.
    CSceneOpenWindow *wall(int wall, int columns, int rows, int width = 1280, int height = 720)
    {
        // The scene's grid and the layout manager's real layout are given the same rows, columns
        // and screen size, so both agree.
        CSceneOpenWindow *scene = view->openWindowScene(wall);
        scene->setRowCount(rows);
        scene->setColumnCount(columns);
        scene->setScreenResolution(width, height);
        scene->buildScreenCells();
        CScreenLayoutMgr *layouts = CScreenLayoutMgr::instance();
        layouts->setRealRowsColumns(wall, rows, columns);
        layouts->setUniformScreenSize(wall, width, height);
        return scene;
    }

    CItemOpenWindowMgr *manager(int wall) const { return windows->findWindowMgr(wall); }

    // Returns whatever wire.settle collects for the expected count within the grace period.
    QByteArray sent(int expected = 0, int graceMs = 30) { return wire.settle(expected, graceMs); }
};
