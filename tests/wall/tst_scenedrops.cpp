// Inputs dropped on a wall and windows drawn with the mouse, against the
// fake device: the payloads, the lock-out, the layer limit, the rights and
// the snapped rectangle of a drawn window.

#include "copenwindowchildmgr.h"
#include "modalcloser.h"
#include "wallfixture.h"

#include <QDataStream>
#include <QGraphicsSceneDragDropEvent>
#include <QGraphicsSceneMouseEvent>
#include <QMimeData>

namespace {

QMimeData *treeInput(int port)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << port << QStringLiteral("[%1]Camera").arg(port);
    auto *data = new QMimeData;
    data->setData(CSceneOpenWindow::kTreeInputFormat, bytes);
    return data;
}

QMimeData *treeInputs(int first, int second)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << first << QStringLiteral("one") << second << QStringLiteral("two");
    auto *data = new QMimeData;
    data->setData(CSceneOpenWindow::kTreeTwoInputsFormat, bytes);
    return data;
}

QMimeData *displayItem(int input)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << 77;
    auto *data = new QMimeData;
    data->setData(CSceneOpenWindow::kDisplayItemFormat, bytes);
    data->setText(QString::number(input));
    return data;
}

QMimeData *previewTile(const QString &text)
{
    auto *data = new QMimeData;
    data->setText(text);
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::cyan);
    data->setImageData(picture);
    return data;
}

// A drop as the view delivers it; the lock-out is lifted first unless
// `keepLock`.
void drop(CSceneOpenWindow *scene, const QPointF &at, QMimeData *data, bool keepLock = false)
{
    std::unique_ptr<QMimeData> owned(data);
    if (!keepLock)
        scene->sl_timerOut();
    QGraphicsSceneDragDropEvent event(QEvent::GraphicsSceneDrop);
    event.setScenePos(at);
    event.setMimeData(data);
    event.setPossibleActions(Qt::CopyAction);
    event.setProposedAction(Qt::CopyAction);
    QApplication::sendEvent(scene, &event);
}

bool accepted(CSceneOpenWindow *scene, QMimeData *data)
{
    std::unique_ptr<QMimeData> owned(data);
    QGraphicsSceneDragDropEvent event(QEvent::GraphicsSceneDragMove);
    event.setScenePos(QPointF(10, 10));
    event.setMimeData(data);
    event.setProposedAction(Qt::CopyAction);
    event.ignore();
    QApplication::sendEvent(scene, &event);
    return event.isAccepted();
}

void mouse(CSceneOpenWindow *scene, QEvent::Type type, const QPointF &at,
           Qt::MouseButton button = Qt::LeftButton)
{
    QGraphicsSceneMouseEvent event(type);
    event.setScenePos(at);
    event.setButton(button);
    event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::MouseButtons(button));
    event.setButtonDownScenePos(button, at);
    QApplication::sendEvent(scene, &event);
}

QString geometryOf(const CItemOpenWindow *window)
{
    const QRectF rect = window->geometry();
    return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

} // namespace

// Exactly these bytes reached the device.
#define EXPECT_SENT(bytes) QCOMPARE(f.sent(QByteArray(bytes).size()), QByteArray(bytes))

class tst_SceneDrops : public QObject
{
    Q_OBJECT

private:
    WallFixture f;
    QString oldCurrent;

private slots:
    void initTestCase() { oldCurrent = QDir::currentPath(); }
    void cleanupTestCase() { QDir::setCurrent(oldCurrent); }
    void init() { QVERIFY(f.setUp()); }
    void cleanup() { f.tearDown(); }

    void payloadsTheWallAccepts()
    {
        CSceneOpenWindow *scene = f.wall(1, 2, 2);
        QVERIFY(accepted(scene, treeInput(1)));
        QVERIFY(accepted(scene, treeInputs(1, 2)));
        QVERIFY(accepted(scene, displayItem(1)));
        QVERIFY(accepted(scene, previewTile("Newpreviewdrag/[3]")));
        auto *other = new QMimeData;
        other->setText(QStringLiteral("newpreviewdrag/[3]")); // case matters
        QVERIFY(!accepted(scene, other));
    }

    // A tree input on an empty cell, the window-command log, and the
    // one-second lock-out between drops.
    void treeInputOpensInTheCell()
    {
        QVERIFY(QDir::setCurrent(f.wire.folder->path()));
        CBaseHost::jointLogIndex = 0;
        CSceneOpenWindow *scene = f.wall(1, 2, 2);
        QElapsedTimer clock;
        clock.start();
        drop(scene, QPointF(400, 100), treeInput(7));
        // A second drop before any event ran, so inside the lock-out
        // however slow the machine: it opens nothing.
        drop(scene, QPointF(100, 300), treeInput(8), true);
        EXPECT_SENT("<#OPEN1,1,7,1,1280,0,1280,720>");
        CItemOpenWindow *window = f.manager(1)->windows().value(0);
        QVERIFY(window);
        QVERIFY(window->isPreviewEnabled());
        QVERIFY(f.flags.openWindowsChanged);
        QFile log(QDate::currentDate().toString("yyyy-MM-dd") + "_0_Joint.log");
        QVERIFY(log.open(QIODevice::ReadOnly));
        const QByteArray entries = log.readAll();
        QVERIFY2(entries.contains(" :<#OPEN1,1,7,1,1280,0,1280,720>\n") && entries.endsWith(" :Net Send"),
                 entries.constData());

        // The lock-out lasts a second (a coarse timer may end it 5 % early).
        f.wire.startFresh();
        QTRY_VERIFY_WITH_TIMEOUT(scene->dropReady(), 60000);
        QVERIFY2(clock.elapsed() >= 950, qPrintable(QString::number(clock.elapsed())));
        drop(scene, QPointF(100, 300), treeInput(8), true);
        EXPECT_SENT("<#OPEN1,2,8,2,0,720,1280,720>");
    }

    void dropsOfEveryKind()
    {
        CSceneOpenWindow *scene = f.wall(1, 2, 2);
        drop(scene, QPointF(100, 100), treeInputs(3, 4));
        EXPECT_SENT("<#OPEN1,1,3,1,0,0,640,720><#OPEN1,2,4,2,640,0,640,720>");
        QCOMPARE(geometryOf(f.manager(1)->windowWithId(1)), QStringLiteral("0,0 160x180"));

        // On a window: the window takes the input, same ID and layer.
        f.wire.startFresh();
        drop(scene, QPointF(250, 100), treeInput(9));
        EXPECT_SENT("<#OPEN1,2,9,2,640,0,640,720>");
        QCOMPARE(f.manager(1)->windows().size(), 2);
        f.wire.startFresh();
        drop(scene, QPointF(50, 50), displayItem(6));
        EXPECT_SENT("<#OPEN1,1,6,1,0,0,640,720>");

        // A display item on an empty cell opens there, previewed.
        f.wire.startFresh();
        drop(scene, QPointF(400, 300), displayItem(5));
        EXPECT_SENT("<#OPEN1,3,5,3,1280,720,1280,720>");
        QVERIFY(f.manager(1)->windowWithId(3)->isPreviewEnabled());

        // A preview tile: input 0 reads as 1; on a window it goes straight
        // to the link, even without a splice card.
        f.wire.startFresh();
        drop(scene, QPointF(100, 300), previewTile("Newpreviewdrag/[0]"));
        EXPECT_SENT("<#OPEN1,4,1,4,0,720,1280,720>");
        f.wire.startFresh();
        f.wire.state.spliceCardPresent = false;
        drop(scene, QPointF(100, 300), previewTile("Newpreviewdrag/[12]"));
        EXPECT_SENT("<#OPEN1,4,12,4,0,720,1280,720>");
        CItemOpenWindow *tile = f.manager(1)->windowWithId(4);
        QCOMPARE(tile->inputPort(), 12);
        QCOMPARE(tile->previewImage().pixelColor(0, 0), QColor(Qt::cyan));

        // Off the wall: nothing.
        f.wire.state.spliceCardPresent = true;
        f.wire.startFresh();
        drop(scene, QPointF(700, 100), treeInput(2));
        drop(scene, QPointF(700, 100), displayItem(2));
        QCOMPARE(f.sent(0, 50), QByteArray());
        QCOMPARE(f.manager(1)->windows().size(), 4);
    }

    // Limit 2 with two windows over the first screen: a third there is
    // refused with the warning, one over the next screen opens.
    void layerLimitRefusesAThirdWindow()
    {
        CSceneOpenWindow *scene = f.wall(1, 2, 2);
        // Both span the first screen's width and touch the next screen.
        scene->openWindow(QRectF(0, 0, 320, 60), 1);
        scene->openWindow(QRectF(0, 60, 320, 60), 2);
        f.wire.startFresh();
        ModalCloser closer;
        drop(scene, QPointF(200, 150), treeInput(3));
        // The notice comes once the drop has finished.
        QVERIFY(closer.texts.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(closer.texts,
                                  QStringList{"Each entity screen cannot exceed Two layer Video Window. "}, 30000);
        QCOMPARE(closer.titles, QStringList{"Warning"});
        QCOMPARE(f.sent(0, 50), QByteArray());
        drop(scene, QPointF(400, 100), treeInput(3));
        EXPECT_SENT("<#OPEN1,3,3,3,1280,0,1280,720>");
        QCOMPARE(closer.texts.size(), 1);
    }

    // A drop on a wall that holds 288 windows opens and sends nothing; its
    // notice, like the layer notice, comes once the drop has finished.
    void fullWallRefusesADrop()
    {
        CSceneOpenWindow *scene = f.wall(1, 2, 2);
        CScreenLayoutMgr::instance()->setRealRowsColumns(1, 0, 0); // no layer limit to meet first
        for (int i = 0; i < CItemOpenWindowMgr::kMaxWindows; ++i)
            QVERIFY(scene->openWindow(QRectF(0, 0, 10, 10), 1));
        f.wire.startFresh();
        ModalCloser closer;
        drop(scene, QPointF(400, 300), treeInput(3));
        QVERIFY(closer.texts.isEmpty());
        QTRY_COMPARE_WITH_TIMEOUT(closer.texts,
                                  QStringList{"No more windows can be opened on this wall (288 at most)."}, 30000);
        QCOMPARE(f.sent(0, 50), QByteArray());
        QCOMPARE(f.manager(1)->windows().size(), CItemOpenWindowMgr::kMaxWindows);
    }

    void drawnWindowSnapsToTheScreens()
    {
        CSceneOpenWindow *scene = f.wall(1, 2, 2);
        f.currentInput = 0;
        f.firstInput = 5;
        mouse(scene, QEvent::GraphicsSceneMousePress, QPointF(5, 3));
        QVERIFY(f.wallPressed);
        mouse(scene, QEvent::GraphicsSceneMouseRelease, QPointF(330, 185));
        QVERIFY(!f.wallPressed);
        EXPECT_SENT("<#OPEN1,1,5,1,0,0,1300,708>");
        QCOMPARE(geometryOf(f.manager(1)->windows().at(0)), QStringLiteral("0,0 325x177"));

        // Too short, or up and left: nothing.
        f.wire.startFresh();
        f.currentInput = 6;
        const QList<QPair<QPointF, QPointF>> drags{{QPointF(400, 200), QPointF(449, 300)},
                                                   {QPointF(400, 200), QPointF(500, 249)},
                                                   {QPointF(500, 300), QPointF(400, 200)}};
        for (const auto &drag : drags) {
            mouse(scene, QEvent::GraphicsSceneMousePress, drag.first);
            mouse(scene, QEvent::GraphicsSceneMouseRelease, drag.second);
        }
        QCOMPARE(f.sent(0, 50), QByteArray());

        // A corner snapped right past the wall's edge: moved back into the
        // wall; the current input.
        mouse(scene, QEvent::GraphicsSceneMousePress, QPointF(316, 200));
        mouse(scene, QEvent::GraphicsSceneMouseRelease, QPointF(636, 300));
        EXPECT_SENT("<#OPEN1,2,6,2,1264,800,1296,400>");
        // A press on a window's title bar draws nothing.
        f.wire.startFresh();
        mouse(scene, QEvent::GraphicsSceneMousePress, QPointF(100, 3));
        mouse(scene, QEvent::GraphicsSceneMouseRelease, QPointF(250, 120));
        QCOMPARE(f.sent(0, 50), QByteArray());
    }

    void withoutTheRightNothingHappens()
    {
        CSceneOpenWindow *scene = f.wall(1, 2, 2);
        f.level = 2;
        f.rights = QStringList{"4", "6"};
        drop(scene, QPointF(100, 100), treeInput(3));
        drop(scene, QPointF(100, 100), treeInputs(3, 4));
        mouse(scene, QEvent::GraphicsSceneMousePress, QPointF(5, 3));
        QVERIFY(!f.wallPressed);
        mouse(scene, QEvent::GraphicsSceneMouseRelease, QPointF(330, 185));
        QCOMPARE(f.sent(0, 50), QByteArray());
        QVERIFY(f.manager(1)->windows().isEmpty());

        // Right 5 is enough for a level-2 user.
        f.rights.append("5");
        drop(scene, QPointF(100, 100), treeInput(3));
        EXPECT_SENT("<#OPEN1,1,3,1,0,0,1280,720>");
    }
};

QTEST_MAIN(tst_SceneDrops)
#include "tst_scenedrops.moc"
