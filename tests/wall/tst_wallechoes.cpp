// The device's window echoes and window descriptions applied to the walls
// through the gateway's reply handler, as the main window wires them:
// nothing goes back to the device except the correction of a window that
// lies off its wall.

#include "copenwindowchildmgr.h"
#include "wallfixture.h"
#include "windowechoes.h"

namespace {

// Wall `wall`'s windows as "ID@x,y,WxH/layer", by ID.
QString describe(CItemOpenWindowMgr *manager)
{
    // The list is sorted by ID so the description does not depend on the order the manager keeps.
    QList<CItemOpenWindow *> windows = manager->windows();
    std::sort(windows.begin(), windows.end(),
              [](const CItemOpenWindow *a, const CItemOpenWindow *b) { return a->windowId() < b->windowId(); });
    QStringList parts;
    for (const CItemOpenWindow *window : windows) {
        const QRectF rect = window->geometry();
        parts << QStringLiteral("%1@%2,%3,%4x%5/%6")
                     .arg(window->windowId())
                     .arg(rect.x())
                     .arg(rect.y())
                     .arg(rect.width())
                     .arg(rect.height())
                     .arg(window->layer());
    }
    return parts.join(QLatin1Char(' '));
}

} // namespace

class tst_WallEchoes : public QObject
{
    Q_OBJECT

private:
    WallFixture f;
    // The connections are kept so cleanup can remove exactly the ones init made.
    QList<QMetaObject::Connection> connections;

private slots:
    void init()
    {
        QVERIFY(f.setUp());
        CBaseHost *host = f.wire.host;
        // Direct connections run each handler inside handleReply, so its effect can be checked
        // right after the call, without an event loop.
        connections = {
            connect(host, &CBaseHost::si_windowMoveEcho, host, applyWindowMoveEcho, Qt::DirectConnection),
            connect(host, &CBaseHost::si_windowResizeEcho, host, applyWindowResizeEcho, Qt::DirectConnection),
            connect(host, &CBaseHost::si_windowCloseEcho, host, applyWindowCloseEcho, Qt::DirectConnection),
            connect(host, &CBaseHost::si_closeAllEcho, host, applyCloseAllEcho, Qt::DirectConnection),
            connect(host, &CBaseHost::si_windowLayerEcho, host, applyWindowLayerEcho, Qt::DirectConnection)};
    }
    void cleanup()
    {
        for (const QMetaObject::Connection &connection : connections)
            disconnect(connection);
        f.tearDown();
    }

    // Wall 2 holds windows 7, 8 and 9 on layers 1 to 3 (3 × 3 wall).
    void echoes_data()
    {
        QTest::addColumn<QString>("echo");
        QTest::addColumn<QString>("expected");
        // seeded is the state restoreWindow builds; any row expecting it is an echo that must be
        // ignored.
        const QString seeded = QStringLiteral("7@0,0,320x180/1 8@320,0,320x180/2 9@0,180,320x180/3");
        // Device pixels are four times scene units here: 1283/4 = 320.75 and 722/4 = 180.5 are
        // shown as 320 and 180, so the fraction is dropped.
        QTest::newRow("move, pixels to quarters")
            << "<MOVE2,7,1283,722>" << "7@320,180,320x180/1 8@320,0,320x180/2 9@0,180,320x180/3";
        QTest::newRow("resize") << "<RESIZE2,8,400,400,800,400>"
                                << "7@0,0,320x180/1 8@100,100,200x100/2 9@0,180,320x180/3";
        // Raising window 7 from layer 1 to 3 moves windows 8 and 9 down one layer each, so the
        // layers stay 1 to 3 without gaps.
        QTest::newRow("layer to the top") << "<LAYER2,7,3>" << "7@0,0,320x180/3 8@320,0,320x180/1 9@0,180,320x180/2";
        QTest::newRow("layer one step") << "<LAYER2,9,2>" << "7@0,0,320x180/1 8@320,0,320x180/3 9@0,180,320x180/2";
        // After window 8 is closed, window 9 drops from layer 3 to 2, so the remaining layers
        // close the gap.
        QTest::newRow("close") << "<CLOSE2,8>" << "7@0,0,320x180/1 9@0,180,320x180/2";
        QTest::newRow("close all") << "<CLOSEALL2>" << QString();
        // Walls 0 and 9, ID 300, an ID not on the wall and layer 300 are all ignored and leave the
        // wall unchanged.
        QTest::newRow("wall 0") << "<MOVE0,7,1,1>" << seeded;
        QTest::newRow("wall 9") << "<MOVE9,7,1,1>" << seeded;
        QTest::newRow("ID 300") << "<MOVE2,300,1,1>" << seeded;
        QTest::newRow("unknown ID") << "<MOVE2,5,40,40>" << seeded;
        QTest::newRow("layer 300") << "<LAYER2,7,300>" << seeded;
        QTest::newRow("close of another wall") << "<CLOSEALL3>" << seeded;
    }
    void echoes()
    {
        QFETCH(QString, echo);
        QFETCH(QString, expected);
        CSceneOpenWindow *scene = f.wall(2, 3, 3);
        // The fields are wall, ID, input, layer, then x, y, width and height in device pixels;
        // 1280 × 720 becomes 320 × 180 in the scene.
        QVERIFY(scene->restoreWindow({"2", "7", "1", "1", "0", "0", "1280", "720"}, 1));
        QVERIFY(scene->restoreWindow({"2", "8", "2", "2", "1280", "0", "1280", "720"}, 1));
        QVERIFY(scene->restoreWindow({"2", "9", "3", "3", "0", "720", "1280", "720"}, 1));
        f.wire.startFresh();
        f.wire.host->handleReply(echo);
        QCOMPARE(describe(f.manager(2)), expected);
        // Applying an echo never sends a command back to the device.
        QCOMPARE(f.sent(0, 30), QByteArray());
    }

    // Wall 3 emptied while wall 1 is shown; a second close-all finds
    // nothing; wall 1 keeps its window.
    void closeAllOfAnotherWall()
    {
        f.wall(3, 2, 2)->openWindow(QRectF(0, 0, 40, 40), 1);
        f.wall(3, 2, 2)->openWindow(QRectF(40, 0, 40, 40), 2);
        f.wall(1, 2, 2)->openWindow(QRectF(0, 0, 40, 40), 3);
        f.wire.startFresh();
        // The flag is cleared first so the next check can only be satisfied by the close-all.
        f.flags.openWindowsChanged = false;
        f.wire.host->handleReply("<CLOSEALL3>");
        QVERIFY(f.manager(3)->windows().isEmpty());
        QVERIFY(f.flags.openWindowsChanged);
        f.flags.openWindowsChanged = false;
        f.wire.host->handleReply("<CLOSEALL3>");
        // A close-all on a wall that is already empty does not report a change.
        QVERIFY(!f.flags.openWindowsChanged);
        QCOMPARE(f.manager(1)->windows().size(), 1);
        QCOMPARE(f.sent(0, 30), QByteArray());
    }

    // Layer 2 of 7 echoed to 5 rises one layer; no layer command goes
    // back. A closed ID is taken by the next window.
    void layerAndCloseKeepTheTables()
    {
        CSceneOpenWindow *scene = f.wall(1, 3, 3);
        // Seven windows get layers 1 to 7.
        for (int i = 0; i < 7; ++i)
            scene->openWindow(QRectF(i * 10, 0, 10, 10), i + 1);
        f.wire.startFresh();
        CItemOpenWindow *second = f.manager(1)->windowWithLayer(2);
        // An echo that moves layer 2 to 5 raises the window only one step, to layer 3.
        f.wire.host->handleReply(QStringLiteral("<LAYER1,%1,5>").arg(second->windowId()));
        QCOMPARE(second->layer(), 3);
        QVERIFY(f.wire.host->layerSendEnabled);
        f.wire.host->handleReply("<CLOSE1,4>");
        QVERIFY(!f.manager(1)->windowWithId(4));
        // Closing ID 4 leaves six windows, so the top layer becomes 6.
        QCOMPARE(f.manager(1)->topLayer(), 6);
        QCOMPARE(f.sent(0, 30), QByteArray());
        // The new window reuses the freed ID 4 instead of taking 8, and it goes on top at layer 7.
        QCOMPARE(scene->openWindow(QRectF(0, 0, 10, 10), 9)->windowId(), 4);
        QCOMPARE(f.manager(1)->topWindow()->layer(), 7);
    }

    // A description partly off the wall is put back on it and the device is
    // told; one that does not overlap the wall, and damaged ones, are not
    // applied.
    void descriptions()
    {
        CSceneOpenWindow *scene = f.wall(1, 3, 1);
        // The window spans −400 to 1200; it is shifted to x 0 with its 1600 width kept, which is
        // 400 in the scene, and a MOVE is sent.
        QVERIFY(scene->restoreWindow({"1", "5", "3", "1", "-400", "0", "1600", "720"}, 1));
        QCOMPARE(describe(f.manager(1)), QStringLiteral("5@0,0,400x180/1"));
        QCOMPARE(f.sent(QByteArray("<#MOVE1,5,0,0>").size()), QByteArray("<#MOVE1,5,0,0>"));

        f.wire.startFresh();
        // This window runs from 2400 to 4000, past the wall's right edge; its width is cut to 1440
        // so it ends at 3840, and a RESIZE is sent.
        QVERIFY(scene->restoreWindow({"1", "6", "3", "2", "2400", "0", "1600", "720"}, 1));
        QCOMPARE(f.sent(QByteArray("<#RESIZE1,6,2400,0,1440,720>").size()), QByteArray("<#RESIZE1,6,2400,0,1440,720>"));

        f.wire.startFresh();
        // In order: layer 1 is already held by window 5, no overlap at either edge, wall 0, ID 0,
        // layer 289, an input that is not a number, and too few fields.
        for (const QStringList &bad : QList<QStringList>{{"1", "7", "3", "1", "0", "0", "40", "40"}, // layer taken
                                                         // ending at the wall's left edge, starting at its right
                                                         {"1", "7", "3", "3", "-1280", "0", "1280", "720"},
                                                         {"1", "7", "3", "3", "3840", "0", "1280", "720"},
                                                         {"0", "7", "3", "3", "0", "0", "40", "40"},
                                                         {"1", "0", "3", "3", "0", "0", "40", "40"},
                                                         {"1", "7", "3", "289", "0", "0", "40", "40"},
                                                         {"1", "7", "x", "3", "0", "0", "40", "40"},
                                                         {"1", "7", "3"}})
            QVERIFY(!scene->restoreWindow(bad, 1));
        // Only windows 5 and 6 were applied.
        QCOMPARE(f.manager(1)->windows().size(), 2);
        QCOMPARE(f.sent(0, 30), QByteArray());
    }
};

QTEST_MAIN(tst_WallEchoes)
#include "tst_wallechoes.moc"
