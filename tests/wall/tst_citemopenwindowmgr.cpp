// The window manager's ID and layer bookkeeping and its layer operations,
// against the fake device: what reaches the wire is exactly the one layer
// command of each user operation that changed something.

#include "cbasehost.h"
#include "citemopenwindow.h"
#include "citemopenwindowtotalmgr.h"
#include "csceneopenwindow.h"
#include "projectchangeflags.h"
#include "wirefixture.h"

#include <QPointer>
#include <QRandomGenerator>
#include <QSignalSpy>

#include <memory>

namespace {

// Windows listed as a scene lists them, without a scene.
CItemOpenWindow *openIn(CItemOpenWindowMgr &manager)
{
    // allocLayer gives the next layer above the rest, so each new window starts on top.
    auto *window = new CItemOpenWindow;
    manager.addWindow(window);
    manager.setTopWindow(window);
    window->setWindowId(manager.allocWindowId());
    window->setLayer(manager.allocLayer());
    return window;
}

void closeIn(CItemOpenWindowMgr &manager, CItemOpenWindow *window)
{
    // The layer is freed while the window is still listed. The windows above it then move down
    // one, as closingALayerClosesTheGap checks.
    manager.freeWindowId(window->windowId());
    manager.removeLayer(window->layer());
    manager.removeWindow(window);
    delete window;
}

// Layers 1 to n without gaps, stacking value = layer, the table in step with
// the windows, top on n and bottom on 1. Empty when all hold.
QString invariantBreach(const CItemOpenWindowMgr &manager)
{
    // Returns the first breach found as text, for the failure message.
    const QList<CItemOpenWindow *> windows = manager.windows();
    const int n = windows.size();
    QList<int> layers;
    for (const CItemOpenWindow *window : windows) {
        // Compared exactly because layers are whole numbers.
        if (window->zValue() != window->layer())
            return QStringLiteral("window %1: stacking %2, layer %3")
                .arg(window->windowId())
                .arg(window->zValue())
                .arg(window->layer());
        layers.append(window->layer());
    }
    // Sorted because the window list is not in layer order.
    std::sort(layers.begin(), layers.end());
    for (int i = 0; i < n; ++i) {
        if (layers.at(i) != i + 1)
            return QStringLiteral("layers not 1..%1 without gaps").arg(n);
    }
    // Every slot up to kMaxWindows is checked: taken for layers 1 to n, free above.
    for (int layer = 1; layer <= CItemOpenWindowMgr::kMaxWindows; ++layer) {
        if (manager.isLayerTaken(layer) != (layer <= n))
            return QStringLiteral("layer table wrong at %1").arg(layer);
    }
    if (n == 0)
        return manager.topWindow() || manager.bottomWindow() ? QStringLiteral("top or bottom left on an empty wall")
                                                              : QString();
    if (!manager.topWindow() || manager.topWindow()->layer() != n)
        return QStringLiteral("top window not on layer %1").arg(n);
    if (!manager.bottomWindow() || manager.bottomWindow()->layer() != 1)
        return QStringLiteral("bottom window not on layer 1");
    return QString();
}

} // namespace

class tst_CItemOpenWindowMgr : public QObject
{
    Q_OBJECT

private:
    WireFixture fixture;
    ProjectChangeFlags flags;

private slots:
    void initTestCase()
    {
        g_pProjectChangeFlags = &flags;
        QVERIFY(fixture.prepareFolder());
        QVERIFY(fixture.linkUp());
        fixture.host->connected = true;
    }
    void cleanupTestCase()
    {
        fixture.host->connected = false;
        g_pProjectChangeFlags = nullptr;
    }
    void init()
    {
        // No splice card, wall 1 shown, the layer gate open and an empty wire. Each test starts
        // its byte count from nothing.
        fixture.state.spliceCardPresent = false;
        fixture.state.setCurrentWall(1);
        fixture.host->layerSendEnabled = true;
        fixture.startFresh();
    }

    void idsAreTakenLowestFirst()
    {
        CItemOpenWindowMgr manager;
        for (int id : {1, 2, 4})
            manager.claimWindowId(id);
        // With 1, 2 and 4 claimed, the lowest free IDs are 3 and then 5. Freeing 2 makes it next.
        QCOMPARE(manager.allocWindowId(), 3);
        QCOMPARE(manager.allocWindowId(), 5);
        manager.freeWindowId(2);
        QCOMPARE(manager.allocWindowId(), 2);
        // Values outside 1 to 288 are not recorded.
        manager.claimWindowId(0);
        manager.claimWindowId(289);
        // The claim of 0 left it free.
        QVERIFY(!manager.isWindowIdTaken(0));

        CItemOpenWindowMgr full;
        for (int i = 0; i < CItemOpenWindowMgr::kMaxWindows; ++i)
            QCOMPARE(full.allocWindowId(), i + 1);
        // A full manager returns 0 instead of an ID.
        QCOMPARE(full.allocWindowId(), 0);
        QVERIFY(full.isFull());
    }

    void closingALayerClosesTheGap()
    {
        CItemOpenWindowMgr manager;
        QList<CItemOpenWindow *> windows;
        for (int i = 0; i < 4; ++i)
            windows.append(openIn(manager));
        closeIn(manager, windows.at(1));
        // Closing layer 2 of 4 moves layers 3 and 4 down to 2 and 3.
        QCOMPARE(windows.at(2)->layer(), 2);
        QCOMPARE(windows.at(3)->layer(), 3);
        QCOMPARE(invariantBreach(manager), QString());
        CItemOpenWindow *next = openIn(manager);
        // With three windows left, the next one takes layer 4.
        QCOMPARE(next->layer(), 4);
        QCOMPARE(manager.topWindow(), next);

        // The top of two goes: the other is top and bottom.
        CItemOpenWindowMgr two;
        CItemOpenWindow *lower = openIn(two);
        closeIn(two, openIn(two));
        QCOMPARE(two.topWindow(), lower);
        QCOMPARE(two.bottomWindow(), lower);
        closeIn(two, lower);
        QVERIFY(!two.topWindow());
        QVERIFY(!two.bottomWindow());
        // An empty manager reports top layer 0.
        QCOMPARE(two.topLayer(), 0);

        // The bottom goes: the window above becomes layer 1 and the bottom.
        CItemOpenWindowMgr three;
        CItemOpenWindow *first = openIn(three);
        CItemOpenWindow *second = openIn(three);
        openIn(three);
        closeIn(three, first);
        QCOMPARE(three.bottomWindow(), second);
        QCOMPARE(invariantBreach(three), QString());
        three.clearAll();
        // Opening, closing and clearing send nothing.
        QCOMPARE(fixture.settle(0), QByteArray());
    }

    // Raising the window of layer 3 of 5 goes straight to the link: exact
    // bytes, even without a splice card, no monitor echo, no window log.
    void layerCommandPath()
    {
        CItemOpenWindowMgr manager;
        QList<CItemOpenWindow *> windows;
        for (int i = 0; i < 5; ++i)
            windows.append(openIn(manager));
        // ID 9 on the layer-3 window makes the ID visible in the command.
        windows.at(2)->setWindowId(9);
        QSignalSpy monitor(fixture.host, &CBaseHost::si_setMonitorSendCommand);
        const int logIndex = CBaseHost::jointLogIndex;
        QDir folder(QDir::current());
        const QStringList logsBefore = folder.entryList({QStringLiteral("*_Joint.log")});

        manager.raiseOneLayer(windows.at(2));
        // Wall 1, ID 9, new layer 4. The window that held layer 4 swaps down to 3.
        QCOMPARE(fixture.settle(13), QByteArray("<#LAYER1,9,4>"));
        QCOMPARE(windows.at(3)->layer(), 3);
        QCOMPARE(monitor.count(), 0);
        QCOMPARE(CBaseHost::jointLogIndex, logIndex);
        QCOMPARE(folder.entryList({QStringLiteral("*_Joint.log")}), logsBefore);

        // Applying a device echo: the one command it causes is swallowed and
        // the gate is open again afterwards.
        fixture.startFresh();
        // The closed gate stands for applying a device echo. The lower moves the window back to
        // layer 3 without sending anything, and the gate opens again.
        fixture.host->layerSendEnabled = false;
        manager.lowerOneLayer(windows.at(2));
        QVERIFY(fixture.host->layerSendEnabled);
        QCOMPARE(windows.at(2)->layer(), 3);
        manager.raiseToTop(windows.at(0));
        // Only this command arrives: ID 1 moved to top layer 5.
        QCOMPARE(fixture.settle(13), QByteArray("<#LAYER1,1,5>"));

        // Nothing to change, nothing sent; nothing at all while not connected.
        fixture.startFresh();
        // Each of these calls is a no-op: a window already on top, one already at the bottom, top
        // raised, bottom lowered, and a null window.
        manager.raiseToTop(windows.at(0));
        manager.lowerToBottom(manager.bottomWindow());
        manager.raiseOneLayer(manager.topWindow());
        manager.lowerOneLayer(manager.bottomWindow());
        manager.raiseToTop(nullptr);
        // While not connected, the host sends nothing for this call.
        fixture.host->connected = false;
        manager.lowerToBottom(windows.at(0));
        fixture.host->connected = true;
        QCOMPARE(fixture.settle(0, 50), QByteArray());
        QCOMPARE(invariantBreach(manager), QString());
        manager.clearAll();
    }

    // Random opens, closes and layer moves keep every invariant, and each
    // layer move that changes something sends its one command.
    void randomSequenceKeepsTheInvariants()
    {
        // A fresh seed each run. Failure messages print it so the sequence can be replayed.
        const quint32 seed = QRandomGenerator::global()->generate();
        QRandomGenerator random(seed);
        CItemOpenWindowMgr manager;
        QByteArray expected;
        for (int step = 0; step < 600; ++step) {
            const QList<CItemOpenWindow *> windows = manager.windows();
            const int choice = int(random.bounded(6));
            // Choice 0 opens a window only below 40 windows. At 40 or more it falls to the default
            // branch and lowers one layer.
            if (windows.isEmpty() || (choice == 0 && windows.size() < 40)) {
                openIn(manager);
            } else {
                CItemOpenWindow *window = windows.at(int(random.bounded(windows.size())));
                const int before = window->layer();
                const int n = windows.size();
                int after = before;
                switch (choice) {
                case 1:
                    closeIn(manager, window);
                    window = nullptr;
                    break;
                case 2:
                    manager.raiseToTop(window);
                    after = n;
                    break;
                case 3:
                    manager.lowerToBottom(window);
                    after = 1;
                    break;
                case 4:
                    manager.raiseOneLayer(window);
                    // Raising the top window or lowering the bottom one keeps its layer, and sends
                    // no command.
                    after = std::min(before + 1, n);
                    break;
                default:
                    manager.lowerOneLayer(window);
                    after = std::max(before - 1, 1);
                    break;
                }
                if (window) {
                    QVERIFY2(window->layer() == after, qPrintable(QStringLiteral("seed %1 step %2").arg(seed).arg(step)));
                    // Only moves that changed the layer add a command, on wall 1 as set in init.
                    if (after != before)
                        expected += QStringLiteral("<#LAYER1,%1,%2>").arg(window->windowId()).arg(after).toLatin1();
                }
            }
            const QString breach = invariantBreach(manager);
            QVERIFY2(breach.isEmpty(), qPrintable(QStringLiteral("seed %1 step %2: %3").arg(seed).arg(step).arg(breach)));
        }
        // All commands are compared together, in order, at the end.
        QCOMPARE(fixture.settle(expected.size()), expected);
        manager.clearAll();
    }

    void registryLookups()
    {
        CItemOpenWindowTotalMgr registry;
        for (int wall = 1; wall <= 5; ++wall)
            registry.createWindowMgr(wall);
        // Walls outside 1 to 5 have no manager.
        for (int wall : {0, -1, 7})
            QVERIFY(!registry.findWindowMgr(wall));

        // clearWall deletes the windows and frees their IDs; nothing is sent.
        CItemOpenWindowMgr *manager = registry.findWindowMgr(2);
        QPointer<CItemOpenWindow> window = openIn(*manager);
        openIn(*manager);
        openIn(*manager);
        registry.clearWall(2);
        // Clearing unknown walls does nothing.
        registry.clearWall(0);
        registry.clearWall(9);
        QVERIFY(window.isNull());
        QVERIFY(manager->windows().isEmpty());
        // After clearWall, IDs and layers start again at 1, and nothing is sent.
        QCOMPARE(manager->allocWindowId(), 1);
        QCOMPARE(manager->allocLayer(), 1);
        QCOMPARE(fixture.settle(0, 50), QByteArray());
    }
};

QTEST_MAIN(tst_CItemOpenWindowMgr)
#include "tst_citemopenwindowmgr.moc"
