// The scene and item bases of the wall and the matrix, and the output tile.

#include "carrangeitem.h"
#include "carrangescene.h"
#include "coutputgraphicsitem.h"

#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QPainter>
#include <QStyleOptionGraphicsItem>
#include <QtTest>

namespace {

QImage renderTile(COutputGraphicsItem &tile)
{
    // The image is filled white first, so any pixel the tile leaves unpainted reads as white;
    // int() drops any fractional part of the tile's size.
    QImage image(int(tile.m_dWidth), int(tile.m_dHeight), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    QStyleOptionGraphicsItem option;
    // paint() is called directly rather than through a scene render, so no view or widget is
    // needed.
    tile.paint(&painter, &option);
    return image;
}

} // namespace

class tst_WallBases : public QObject
{
    Q_OBJECT

private slots:
    void itemAndSceneFields()
    {
        CArrangeItem item;
        // A default item takes the same 245 × 139 size that outputTileFill gives its tile
        // explicitly.
        QCOMPARE(item.m_nWidth, 245);
        QCOMPARE(item.m_nHeight, 139);

        CArrangeScene scene(3);
        // setZoom returns the value it stored, and a negative value is kept as given rather than
        // clamped.
        QCOMPARE(scene.setZoom(0), 0);
        QCOMPARE(scene.setZoom(-20), -20);
        QCOMPARE(scene.zoom(), -20);
        // The scene number set here is separate from the wall number, which stays the 3 given to
        // the constructor.
        scene.setSceneNumber(8);
        QCOMPARE(scene.wallNumber(), 3);
        // A zero or negative count reads back as 1, so a scene always has at least one row and one
        // column.
        scene.setRowCount(0);
        scene.setColumnCount(-4);
        QCOMPARE(scene.rowCount(), 1);
        QCOMPARE(scene.columnCount(), 1);
    }

    // The base passes mouse work on: a movable item is still dragged.
    void mouseWorkAsOnAPlainScene()
    {
        CArrangeScene scene(1);
        scene.setSceneRect(0, 0, 400, 300);
        QGraphicsRectItem *rect = scene.addRect(0, 0, 50, 50);
        rect->setFlag(QGraphicsItem::ItemIsMovable);
        QGraphicsView view(&scene);
        view.resize(420, 320);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // The press point comes from scene coordinates, so the item lies under the cursor whatever
        // the view's margins are.
        const QPoint start = view.mapFromScene(QPointF(20, 20));
        QTest::mousePress(view.viewport(), Qt::LeftButton, {}, start);
        // The move is sent by hand with the left button held, so the scene handles it as a drag.
        QMouseEvent move(QEvent::MouseMove, start + QPoint(30, 10), Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(view.viewport(), &move);
        QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, start + QPoint(30, 10));
        // The item started at the origin, so its new position equals the mouse travel of (30, 10).
        QCOMPARE(rect->pos(), QPointF(30, 10));
    }

    void outputTileFill_data()
    {
        QTest::addColumn<bool>("selected");
        QTest::addColumn<QColor>("fill");
        QTest::newRow("selected") << true << QColor(100, 100, 100);
        QTest::newRow("not selected") << false << QColor(199, 199, 199);
    }
    void outputTileFill()
    {
        QFETCH(bool, selected);
        QFETCH(QColor, fill);
        QGraphicsScene scene;
        // The scene takes ownership of the tile once it is added, so the test never deletes it.
        auto *tile = new COutputGraphicsItem(245, 139);
        scene.addItem(tile);
        tile->setSelected(selected);
        // setSelected has no effect on an item that is not selectable, so this check shows that
        // the tile accepts selection.
        QCOMPARE(tile->isSelected(), selected);
        QCOMPARE(tile->boundingRect(), QRectF(0, 0, 245, 139));
        const QImage image = renderTile(*tile);
        // Pixel (200, 120) lies inside the 245 × 139 tile and shows its fill, while the corner at
        // (0, 0) stays at the white background.
        QCOMPARE(image.pixelColor(200, 120), fill);
        QCOMPARE(image.pixelColor(0, 0), QColor(255, 255, 255));
    }
};

QTEST_MAIN(tst_WallBases)
#include "tst_wallbases.moc"
