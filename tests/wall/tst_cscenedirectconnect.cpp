// The direct-connect page on a real project file: the build from and into
// CScreenDirectConnection, the marks by mouse, the menu and the whole-wall
// switches, and the registries behind the tiles. Nothing reaches the device.

#include "apppaths.h"
#include "cdatabaseproject.h"
#include "cdatadirectconnecttotalmgr.h"
#include "citemdirectconnect.h"
#include "cscenedirectconnect.h"
#include "wirefixture.h"

#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QMenu>
#include <QPointer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>

#include <memory>

namespace {

// Rows of a statement on the project file, read on a connection of the
// test's own, fields joined by "|".
QStringList rows(const QString &statement)
{
    QStringList result;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(currentProjectPath);
        // A failed open or statement comes back as the single row "<no file>" or "<failed>", so a
        // QCOMPARE against expected rows fails with a readable value instead of matching an empty
        // list.
        if (!db.open())
            return {QStringLiteral("<no file>")};
        QSqlQuery query(db);
        // The inner block lets the QSqlDatabase handle go out of scope before removeDatabase drops
        // the named connection, which Qt expects once no handle still uses it. A named connection
        // keeps these reads apart from the default connection.
        if (!query.exec(statement))
            return {QStringLiteral("<failed>")};
        while (query.next()) {
            QStringList fields;
            // Every column is taken as text, so a row holding 1 and 0 reads "1|0".
            for (int i = 0; i < query.record().count(); ++i)
                fields << query.value(i).toString();
            result << fields.join(QLatin1Char('|'));
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    return result;
}

// Runs one statement on a connection named "setup" and reports true only when both the open and
// the statement succeed; the tests use it to shape the table before a page is built.
bool exec(const QString &statement)
{
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("setup"));
        db.setDatabaseName(currentProjectPath);
        // Short-circuit: the statement is tried only when the file opened.
        ok = db.open() && QSqlQuery(db).exec(statement);
    }
    QSqlDatabase::removeDatabase(QStringLiteral("setup"));
    return ok;
}

// Marks as a text of 0 and 1, row by row.
QString marks(const CSceneDirectConnect &scene)
{
    QString text;
    // One character per tile in the order tiles() returns them, read as row by row, so on a 3 x 4
    // wall index 6 is row 1, column 2.
    for (const CItemDirectConnect *tile : scene.tiles())
        text += tile->m_bSelected ? QLatin1Char('1') : QLatin1Char('0');
    return text;
}

void setMarks(CSceneDirectConnect &scene, const QString &text)
{
    // The text must be at least as long as the tile list; character i sets tile i, with '1' marked
    // and any other character unmarked.
    const QList<CItemDirectConnect *> tiles = scene.tiles();
    for (int i = 0; i < tiles.size(); ++i)
        tiles.at(i)->m_bSelected = text.at(i) == QLatin1Char('1');
}

// A press, move or release as the view delivers it.
void mouse(CSceneDirectConnect &scene, QEvent::Type type, const QPointF &at, Qt::MouseButton button,
           Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QGraphicsSceneMouseEvent event(type);
    event.setScenePos(at);
    // As the view does it: a move names no button of its own but keeps the held one in buttons(),
    // a release holds no buttons, and press and release name the button.
    event.setButton(type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : button);
    event.setButtons(type == QEvent::GraphicsSceneMouseRelease ? Qt::NoButton : Qt::MouseButtons(button));
    // The button-down position is the same point, so a drag that follows starts exactly at `at`.
    event.setButtonDownScenePos(button, at);
    event.setModifiers(modifiers);
    QApplication::sendEvent(&scene, &event);
}

QPointF centreOf(int row, int column)
{
    // Tiles stand 245 apart across and 139 down, as anEmptyWallGetsItsScreensOff checks; for
    // example (1, 2) gives (2 x 245 + 120, 139 + 70) = (610, 209).
    return QPointF(245 * column + 120, 139 * row + 70);
}

} // namespace

class tst_CSceneDirectConnect : public QObject
{
    Q_OBJECT

private:
    WireFixture fixture;
    // Owned here, published through g_pDataDirectConnectTotalMgr in init and withdrawn in cleanup
    // before it is destroyed.
    std::unique_ptr<CDataDirectConnectTotalMgr> registry;

    // Scene 6 (wall 1) of `rows` x `columns` on a fresh project.
    std::unique_ptr<CSceneDirectConnect> page(int rows, int columns, bool build = true)
    {
        auto scene = std::make_unique<CSceneDirectConnect>(6);
        // Rows and columns are set before loadItems, which builds the tiles from them; with build
        // false the test makes that call itself.
        scene->setRowCount(rows);
        scene->setColumnCount(columns);
        if (build)
            scene->loadItems();
        return scene;
    }

private slots:
    void initTestCase() { QVERIFY(fixture.linkUp()); }
    void init()
    {
        QVERIFY(fixture.prepareFolder());
        { CDataBaseProject create(currentProjectPath); }
        registry.reset(new CDataDirectConnectTotalMgr);
        g_pDataDirectConnectTotalMgr = registry.get();
        fixture.startFresh();
    }
    void cleanup()
    {
        // Nothing on this page ever goes to the device.
        QCOMPARE(fixture.settle(0, 30), QByteArray());
        // The global is cleared before the registry it points at is destroyed, so it never points
        // at a deleted object.
        g_pDataDirectConnectTotalMgr = nullptr;
        registry.reset();
    }

    void anEmptyWallGetsItsScreensOff()
    {
        auto scene = page(3, 4);
        // On an empty table a 3 x 4 build inserts one row per screen: 12 rows, all on wall 1 and
        // all off, with rows 0 to 2 and columns 0 to 3.
        QCOMPARE(rows("SELECT SDC_ScreenWallNum, SDC_ItemRow, SDC_ItemColumn, SDC_ItemState FROM "
                      "CScreenDirectConnection ORDER BY SDC_ItemRow, SDC_ItemColumn")
                     .size(),
                 12);
        QCOMPARE(rows("SELECT DISTINCT SDC_ScreenWallNum || '|' || SDC_ItemState FROM CScreenDirectConnection"),
                 QStringList{"1|0"});
        QCOMPARE(rows("SELECT max(SDC_ItemRow), max(SDC_ItemColumn) FROM CScreenDirectConnection"),
                 QStringList{"2|3"});
        // The scene rect is the tile grid: 4 x 245 = 980 wide, 3 x 139 = 417 high.
        QCOMPARE(scene->sceneRect(), QRectF(0, 0, 980, 417));
        const QList<CItemDirectConnect *> tiles = scene->tiles();
        QCOMPARE(tiles.size(), 12);
        for (int i = 0; i < 12; ++i) {
            // Cells are numbered from 1 row by row and placed by their top-left corner; i = 5 is
            // cell 6 at (245, 139).
            QCOMPARE(tiles.at(i)->m_nCellNum, i + 1);
            QCOMPARE(tiles.at(i)->pos(), QPointF(245 * (i % 4), 139 * (i / 4)));
            QCOMPARE(tiles.at(i)->statusText(), QStringLiteral("Screen Status:[OFF]"));
        }
        // A second build reads them back without inserting again.
        scene->loadItems();
        QCOMPARE(rows("SELECT count(*) FROM CScreenDirectConnection"), QStringList{"12"});
        QCOMPARE(scene->tiles().size(), 12);
    }

    void leftoverRowsAreSkippedAndKept()
    {
        // Six rows on wall 1: four inside a 2 x 2 grid with states 1, 0, 0 and 7, plus one at row
        // 2 and one at column 5 outside it.
        QVERIFY(exec("INSERT INTO CScreenDirectConnection (SDC_ScreenWallNum, SDC_ItemRow, SDC_ItemColumn, "
                     "SDC_ItemState) VALUES (1,0,0,1),(1,0,1,0),(1,1,0,0),(1,1,1,7),(1,2,0,1),(1,0,5,1)"));
        auto scene = page(2, 2);
        // Only the four rows inside the grid become tiles; the other two are neither shown nor
        // deleted, hence still six rows.
        QCOMPARE(scene->tiles().size(), 4);
        QCOMPARE(scene->tiles().at(0)->statusText(), QStringLiteral("Screen Status:[ON]"));
        QCOMPARE(scene->tiles().at(3)->statusText(), QStringLiteral("Screen Status:[ON]")); // any non-zero is on
        QCOMPARE(rows("SELECT count(*) FROM CScreenDirectConnection"), QStringList{"6"});

        // The whole wall on: every row of the wall, those beyond the grid too.
        scene->powerOffAll();
        QCOMPARE(rows("SELECT DISTINCT SDC_ItemState FROM CScreenDirectConnection"), QStringList{"0"});
        scene->powerOnAll();
        QCOMPARE(rows("SELECT DISTINCT SDC_ItemState FROM CScreenDirectConnection"), QStringList{"1"});
        for (const CItemDirectConnect *tile : scene->tiles())
            QCOMPARE(tile->statusText(), QStringLiteral("Screen Status:[ON]"));
    }

    // A table the select cannot read: the page stays empty, nothing is
    // inserted, the failure is logged.
    void anUnreadableTableLeavesThePageEmpty()
    {
        // The table is rebuilt without SDC_ItemState, so the page's select on that column fails.
        QVERIFY(exec("DROP TABLE CScreenDirectConnection"));
        QVERIFY(exec("CREATE TABLE CScreenDirectConnection (ID INTEGER PRIMARY KEY AUTOINCREMENT, "
                     "SDC_ScreenWallNum INTERGER, SDC_ItemRow INTERGER, SDC_ItemColumn INTERGER)"));
        // The failure is logged as a debug message naming the column; ignoreMessage keeps it out
        // of the output, and the test fails if it never comes.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^DataBaseExeFail: .*SDC_ItemState"));
        auto scene = page(2, 2, false);
        // loadItems reports the failure by returning false.
        QVERIFY(!scene->loadItems());
        QCOMPARE(scene->tiles().size(), 0);
        QCOMPARE(rows("SELECT count(*) FROM CScreenDirectConnection"), QStringList{"0"});
    }

    // A right click marks a tile, the menu's "PowerOn" stores it.
    void menuSwitchesTheMarkedScreens()
    {
        auto scene = page(3, 4);
        QGraphicsView view(scene.get());
        // A right press on row 1, column 2 marks tile 6 alone.
        mouse(*scene, QEvent::GraphicsSceneMousePress, centreOf(1, 2), Qt::RightButton);
        QCOMPARE(marks(*scene), QStringLiteral("000000100000"));

        // The test owns the returned menu and deletes it through the unique_ptr.
        std::unique_ptr<QMenu> menu(scene->createContextMenu());
        QCOMPARE(menu->actions().size(), 2);
        QCOMPARE(menu->actions().at(0)->text(), QStringLiteral("PowerOn"));
        QCOMPARE(menu->actions().at(1)->text(), QStringLiteral("PowerOff"));
        // The menu carries its own style sheet; the check looks for one background colour in it.
        QVERIFY(menu->styleSheet().contains("rgb(234, 243, 253)"));

        // The menu as the right click opens it, answered with "PowerOn".
        QTimer::singleShot(50, [] {
            if (auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget()))
                popup->actions().at(0)->trigger(), popup->close();
        });
        QGraphicsSceneContextMenuEvent event(QEvent::GraphicsSceneContextMenu);
        event.setScenePos(centreOf(1, 2));
        QApplication::sendEvent(scene.get(), &event);
        // Only the marked screen (1, 2) is stored as on; its neighbour, tile 5, stays off.
        QCOMPARE(rows("SELECT SDC_ItemRow, SDC_ItemColumn FROM CScreenDirectConnection WHERE SDC_ItemState = 1"),
                 QStringList{"1|2"});
        QCOMPARE(scene->tiles().at(6)->statusText(), QStringLiteral("Screen Status:[ON]"));
        QCOMPARE(scene->tiles().at(5)->statusText(), QStringLiteral("Screen Status:[OFF]"));

        // The marks are still set, so the slot turns that one stored screen back off.
        scene->sl_mode_PowerOff();
        QCOMPARE(rows("SELECT count(*) FROM CScreenDirectConnection WHERE SDC_ItemState = 1"), QStringList{"0"});
    }

    // Marks before, the press (button, Ctrl, tile) and the marks after, on
    // a 2 x 3 wall.
    void pressRules_data()
    {
        // tile is an index into the six tiles row by row, -1 a point off the tiles. The rows show
        // a plain left press marking only the pressed tile, a right press on a marked tile keeping
        // every mark, a right press on an unmarked tile marking it alone, Ctrl with left toggling,
        // and Ctrl with right only adding.
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("button");
        QTest::addColumn<bool>("ctrl");
        QTest::addColumn<int>("tile");
        QTest::addColumn<QString>("after");
        const int left = Qt::LeftButton;
        const int right = Qt::RightButton;
        QTest::newRow("left: only the tile") << "110000" << left << false << 4 << "000010";
        QTest::newRow("left on a marked tile") << "110000" << left << false << 1 << "010000";
        QTest::newRow("right on one of several marks") << "110001" << right << false << 5 << "110001";
        QTest::newRow("right on the only mark") << "000100" << right << false << 3 << "000100";
        QTest::newRow("right on an unmarked tile") << "110000" << right << false << 2 << "001000";
        QTest::newRow("ctrl left adds") << "100000" << left << true << 2 << "101000";
        QTest::newRow("ctrl left removes") << "101000" << left << true << 2 << "100000";
        QTest::newRow("ctrl right adds") << "100000" << right << true << 5 << "100001";
        QTest::newRow("ctrl right keeps") << "100001" << right << true << 5 << "100001";
        QTest::newRow("off the tiles: nothing") << "100001" << left << false << -1 << "100001";
    }
    void pressRules()
    {
        QFETCH(QString, before);
        QFETCH(int, button);
        QFETCH(bool, ctrl);
        QFETCH(int, tile);
        QFETCH(QString, after);
        auto scene = page(2, 3);
        setMarks(*scene, before);
        // (900, 500) lies past a 2 x 3 grid, which ends at 3 x 245 = 735 across and 2 x 139 = 278
        // down.
        const QPointF at = tile < 0 ? QPointF(900, 500) : centreOf(tile / 3, tile % 3);
        mouse(*scene, QEvent::GraphicsSceneMousePress, at, Qt::MouseButton(button),
              ctrl ? Qt::ControlModifier : Qt::NoModifier);
        // The release carries no Ctrl; the rule is decided by the press.
        mouse(*scene, QEvent::GraphicsSceneMouseRelease, at, Qt::MouseButton(button));
        QCOMPARE(marks(*scene), after);
    }

    // A drag replaces the marks by the rectangle of screens it spans.
    void dragMarksARectangle()
    {
        auto scene = page(3, 4);
        setMarks(*scene, QStringLiteral("000000000001"));
        // The press holds Ctrl, yet the drag still drops tile 11: from (0, 0) to (1, 2) it leaves
        // rows 0 to 1, columns 0 to 2 marked.
        mouse(*scene, QEvent::GraphicsSceneMousePress, centreOf(0, 0), Qt::LeftButton, Qt::ControlModifier);
        mouse(*scene, QEvent::GraphicsSceneMouseMove, centreOf(0, 1), Qt::LeftButton);
        mouse(*scene, QEvent::GraphicsSceneMouseMove, centreOf(1, 2), Qt::LeftButton);
        mouse(*scene, QEvent::GraphicsSceneMouseRelease, centreOf(1, 2), Qt::LeftButton);
        QCOMPARE(marks(*scene), QStringLiteral("111011100000"));
        // After the release a move marks nothing.
        mouse(*scene, QEvent::GraphicsSceneMouseMove, centreOf(2, 3), Qt::NoButton);
        QCOMPARE(marks(*scene), QStringLiteral("111011100000"));
    }

    void registries()
    {
        CDataDirectConnectMgr manager;
        CItemDirectConnect tile;
        // A tile never given data is not found, and storing a null pointer leaves it unfound.
        QVERIFY(!manager.findData(&tile));
        QVERIFY(!manager.setData(&tile, nullptr));
        QVERIFY(!manager.findData(&tile));
        auto *first = new CDataDirectConnect;
        // setData returns what the tile held before, here nothing; first is stored even though the
        // tile is not yet in m_lstItem, as the next setData shows.
        QVERIFY(!manager.setData(&tile, first));
        manager.m_lstItem.append(&tile);
        auto *second = new CDataDirectConnect;
        QCOMPARE(manager.setData(&tile, second), first); // handed back, not destroyed
        // The data handed back is the caller's to delete.
        delete first;
        manager.removeData(&tile);
        QVERIFY(!manager.findData(&tile));
        // removeData drops only the tile's data; the tile stays in m_lstItem.
        QCOMPARE(manager.m_lstItem.size(), 1);

        CDataDirectConnectTotalMgr total;
        QPointer<CDataDirectConnectMgr> seven = new CDataDirectConnectMgr;
        QPointer<CDataDirectConnectMgr> eight = new CDataDirectConnectMgr;
        total.setMgr(7, seven);
        total.setMgr(8, eight);
        total.setMgr(0, new CDataDirectConnectMgr(&total));
        // Number 0 is not registered, and a negative number finds nothing.
        QVERIFY(!total.findMgr(0));
        QVERIFY(!total.findMgr(-3));
        // Replacing the manager of number 7 destroys the earlier one, which the QPointer sees as
        // null; number 8 is untouched.
        total.setMgr(7, new CDataDirectConnectMgr);
        QVERIFY(seven.isNull());
        QCOMPARE(total.findMgr(8), eight.data());
    }
};

QTEST_MAIN(tst_CSceneDirectConnect)
#include "tst_cscenedirectconnect.moc"
