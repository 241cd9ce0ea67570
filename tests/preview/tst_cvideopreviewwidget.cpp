// The preview panel against the fake device and a real project file: the
// preview outputs a scan reports, drops from the input tree, the marks on
// the current wall's windows and the paging state kept in the project.

#include "previewfixture.h"

#include "cdatainputitem.h"
#include "citemopenwindow.h"
#include "ctreewidgetsignal.h"
#include "cvideopreviewitem.h"
#include "cvideopreviewwidget.h"

#include <QDataStream>
#include <QDropEvent>
#include <QMimeData>
#include <QMovie>
#include <QTreeWidgetItem>

namespace {

// Builds a drag in the input tree's format, the port as a qint32 then the name through a
// QDataStream, with the name as text as well; the caller owns the result.
QMimeData *inputDrag(int port, const QString &name)
{
    QByteArray payload;
    QDataStream out(&payload, QIODevice::WriteOnly);
    out << qint32(port) << name;
    auto *mime = new QMimeData;
    mime->setData(QLatin1String(CTreeWidgetSignal::kMimeType), payload);
    mime->setText(name);
    return mime;
}

// Drops `mime` on the panel at `pos`, as the toolkit delivers it: the drag
// enters first (a drop is delivered only after an enter).
bool drop(CVideoPreviewWidget &panel, const QPoint &pos, QMimeData *mime)
{
    QDragEnterEvent enter(pos, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&panel, &enter);
    QDropEvent event(pos, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&panel, &event);
    // The events only point at mime, so it is deleted after both have been sent.
    delete mime;
    // The result is true only when the panel accepted the drop itself.
    return event.isAccepted();
}

// The centre of a cell's picture area in panel coordinates, so an event sent there is over that
// cell.
QPoint pictureCentre(const CVideoPreviewWidget &panel, int cell)
{
    const CVideoPreviewItem *item = panel.items.at(cell);
    return item->mapTo(&panel, item->pictureArea()->geometry().center());
}

// Collects each cell's input port in cell order, so a whole panel can be compared at once.
QList<int> cellInputs(const CVideoPreviewWidget &panel)
{
    QList<int> ports;
    for (const CVideoPreviewItem *cell : panel.items)
        ports << cell->inputPort;
    return ports;
}

} // namespace

class tst_CVideoPreviewWidget : public QObject
{
    Q_OBJECT

private:
    // Each test gets a fresh fixture: init builds it and cleanup frees it.
    std::unique_ptr<PreviewFixture> f;
    std::unique_ptr<CVideoPreviewWidget> panel;

    // A shown panel whose cells are fed by outputs 33..36.
    void buildPanel()
    {
        // The cells are created before any output is assigned, because an output that arrives
        // earlier is not kept.
        panel.reset(new CVideoPreviewWidget);
        panel->createItems();
        for (int port : {33, 34, 35, 36})
            panel->assignPreviewOutput(port);
        panel->resize(1100, 200);
        panel->show();
        QVERIFY(QTest::qWaitForWindowExposed(panel.get()));
    }

    // Builds the pages from these inputs, then relabels the cells from the current page.
    void initPages(QVector<int> inputs)
    {
        panel->sl_initItemCount(inputs);
        panel->refreshItemNames();
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(resources);
    }
    void init()
    {
        f.reset(new PreviewFixture);
        QVERIFY(f->build());
    }
    void cleanup()
    {
        // The panel is freed first, while the fixture that it was built against still exists.
        panel.reset();
        f.reset();
    }

    void scannedOutputsFeedCellsInTurnAndEachScanStartsAtCellZero()
    {
        buildPanel();
        // Four outputs have been given out in this scan, so the next slot is 4.
        QCOMPARE(panel->nextOutputSlot, 4);
        QList<int> ports;
        for (CVideoPreviewItem *cell : qAsConst(panel->items))
            ports << cell->outputPort;
        QCOMPARE(ports, (QList<int>{33, 34, 35, 36}));

        // A fifth output of the same scan goes round to cell 0.
        panel->assignPreviewOutput(40);
        QCOMPARE(panel->items.at(0)->outputPort, 40);

        // A new scan starts at cell 0 again: a device with three preview
        // outputs keeps them in cells 0 to 2 scan after scan.
        panel->sl_resetPreviewOutputs();
        for (int port : {33, 34, 35})
            panel->assignPreviewOutput(port);
        panel->sl_resetPreviewOutputs();
        for (int port : {33, 34, 35})
            panel->assignPreviewOutput(port);
        QCOMPARE(panel->items.at(0)->outputPort, 33);
        QCOMPARE(panel->items.at(2)->outputPort, 35);
    }

    void outputBeforeCellsExistIsNotKept()
    {
        CVideoPreviewWidget early;
        // With no cells the output is lost, yet the slot still moves to 1, so after createItems
        // output 10 lands in cell 1 and cell 0 keeps port 0.
        early.assignPreviewOutput(9);
        QCOMPARE(early.nextOutputSlot, 1);
        early.createItems();
        early.assignPreviewOutput(10);
        QCOMPARE(early.items.at(0)->outputPort, 0);
        QCOMPARE(early.items.at(1)->outputPort, 10);
    }

    void switchEchoRelabelsTheCellItsOutputFeeds()
    {
        buildPanel();
        // Outputs 33..36 feed cells 0..3, so the echo for output 35 sets cell 2's input to 3 and
        // its name to that input's name.
        QVERIFY(panel->setRoutedInput(3, 35));
        QCOMPARE(panel->items.at(2)->inputPort, 3);
        QCOMPARE(panel->items.at(2)->nameText(), f->inputs.nameOfPort(3));
        QVERIFY(!panel->setRoutedInput(3, 12)); // no cell: the matrix takes it
        // A negative input or a negative output matches no cell.
        QVERIFY(!panel->setRoutedInput(-1, 35));
        QVERIFY(!panel->setRoutedInput(3, -1));
        // A cell that no preview output feeds yet stands for no output.
        CVideoPreviewWidget bare;
        bare.createItems();
        QVERIFY(!bare.setRoutedInput(3, 0));
        QCOMPARE(bare.items.at(0)->inputPort, 0);
    }

    void droppedInputIsRoutedToTheCellsOutput()
    {
        // The device link is needed so that the routing command a drop sends can be checked.
        QVERIFY(f->linkUp());
        buildPanel();
        // Five inputs make a page of 1..4 and a page holding 5 alone, as the later checks show.
        initPages({1, 2, 3, 4, 5});

        QVERIFY(drop(*panel, pictureCentre(*panel, 2), inputDrag(7, QStringLiteral("Camera 7"))));
        // Dropping input 7 on cell 2, which output 35 feeds, sends a command naming input 7 and
        // output 35.
        QVERIFY(f->device->waitForReceived("7V35."));
        QCOMPARE(panel->items.at(2)->inputPort, 7);
        QCOMPARE(panel->items.at(2)->nameText(), QStringLiteral("Camera 7"));
        // The drop also replaces cell 2's entry in the current page.
        QCOMPARE(*CVideoPreviewWidgetMgr::instance()->currentPage(), (QVector<int>{1, 2, 7, 4}));
        // The cell starts its loading animation for the new input.
        QVERIFY(panel->items.at(2)->loadMovie());

        // Beside the cells, and a drag of another kind: nothing changes.
        drop(*panel, QPoint(panel->width() - 2, panel->height() - 2), inputDrag(8, QStringLiteral("x")));
        auto *other = new QMimeData;
        other->setText(QStringLiteral("8"));
        // A drag without the tree format is refused even over a cell.
        QVERIFY(!drop(*panel, pictureCentre(*panel, 1), other));
        QCOMPARE(cellInputs(*panel), (QList<int>{1, 2, 7, 4}));

        // On a short page a cell past its end keeps what it showed.
        CVideoPreviewWidgetMgr::instance()->nextPage();
        panel->refreshItemNames();
        drop(*panel, pictureCentre(*panel, 3), inputDrag(9, QStringLiteral("y")));
        // Cell 0 now shows input 5, the next page's only entry; cell 3 lies past the end of that
        // page, so the drop changes neither cells nor page.
        QCOMPARE(cellInputs(*panel), (QList<int>{5, 2, 7, 4}));
        QCOMPARE(*CVideoPreviewWidgetMgr::instance()->currentPage(), (QVector<int>{5}));
        // After a short wait for late commands, only the first drop's command has reached the
        // device.
        QTest::qWait(50);
        QCOMPARE(f->device->receivedCommands(), QByteArray("7V35."));
    }

    void dragEnterAndMoveAcceptOnlyTheTreeFormatOverACell()
    {
        buildPanel();
        std::unique_ptr<QMimeData> tree(inputDrag(3, QStringLiteral("a")));
        QMimeData text;
        text.setText(QStringLiteral("3"));

        QDragEnterEvent enter(QPoint(1, 1), Qt::CopyAction, tree.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(panel.get(), &enter);
        QVERIFY(enter.isAccepted());
        QDragEnterEvent enterText(QPoint(1, 1), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(panel.get(), &enterText);
        QVERIFY(!enterText.isAccepted());

        // The enter test only checks the format, wherever the point is; a move also needs a cell
        // under the point.
        QDragMoveEvent overCell(pictureCentre(*panel, 0), Qt::CopyAction, tree.get(), Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(panel.get(), &overCell);
        QVERIFY(overCell.isAccepted());
        QDragMoveEvent beside(QPoint(panel->width() - 2, 2), Qt::CopyAction, tree.get(), Qt::LeftButton,
                              Qt::NoModifier);
        QCoreApplication::sendEvent(panel.get(), &beside);
        QVERIFY(!beside.isAccepted());
    }

    void previewedWindowsOfTheCurrentWallAreMarked()
    {
        buildPanel();
        // Cells 0..3 show inputs 5, 5, 8 and 9, so input 5 appears twice.
        initPages({5, 5, 8, 9});
        f->state.setCurrentWall(2);
        CItemOpenWindowMgr *manager = f->windows.createWindowMgr(2);
        QList<CItemOpenWindow *> windows;
        // Five windows: inputs 5, 8 and 9 are in cells, 11 is in none, and a second window has
        // input 5; all start at stream 3 so each change shows.
        for (int input : {5, 8, 9, 11, 5}) {
            auto *window = new CItemOpenWindow;
            window->setInputPort(input);
            window->setPreviewEnabled(true);
            window->setPreviewStream(3);
            manager->addWindow(window);
            windows << window;
        }
        // Input 8 in cell 2 and input 9 in cell 3 get streams 2 and 3, and the window of input 11
        // is cleared to false and 0.
        panel->markPreviewedWindows();
        QList<QPair<bool, int>> marks;
        for (CItemOpenWindow *window : windows)
            marks << qMakePair(window->isPreviewEnabled(), window->previewStream());
        // Input 5 is in cells 0 and 1: the later cell's stream wins.
        QCOMPARE(marks, (QList<QPair<bool, int>>{{true, 1}, {true, 2}, {true, 3}, {false, 0}, {true, 1}}));
        // The test created these windows, so it takes them out of the manager before deleting
        // them.
        for (CItemOpenWindow *window : windows)
            manager->removeWindow(window);
        qDeleteAll(windows);
    }

    void pagesAreSavedAndRebuiltFromTheProject()
    {
        buildPanel();
        CVideoPreviewWidgetMgr *manager = CVideoPreviewWidgetMgr::instance();
        // Five inputs give a page of four and a page of one, and page 1 is made current.
        manager->buildPages({3, 4, 5, 6, 7});
        manager->setCurrentPage(1);
        {
            CDataBaseProject project(currentProjectPath);
            // The clear and the save run in one transaction, and the project is closed before the
            // rows are read.
            QVERIFY(project.runInTransaction(
                [&] { return panel->clearTables(project) && panel->saveTables(project, true); }));
            project.close();
        }
        // There is one row per input, with its position in the list and output port 0.
        QCOMPARE(PreviewFixture::rows("SELECT vpp_OneVideo,vpp_InPort,vpp_OutPort FROM CVideoPreviewProperty"),
                 (QList<QStringList>{{"0", "3", "0"}, {"1", "4", "0"}, {"2", "5", "0"}, {"3", "6", "0"}, {"4", "7", "0"}}));
        // Two pages, current page 1, and a shown flag of 1 from the true passed to saveTables.
        QCOMPARE(PreviewFixture::rows("SELECT vp_TotalPageCount,vp_CurID,vp_IsShow FROM CVideoPreview"),
                 (QList<QStringList>{{"2", "1", "1"}}));

        // The next start takes the stored pages, whatever the tree reports.
        CVideoPreviewWidgetMgr::release();
        QVector<int> tree{20, 21};
        // With the manager released, the next instance holds pages read from the project rather
        // than built from the tree of 20 and 21.
        panel->sl_initItemCount(tree);
        manager = CVideoPreviewWidgetMgr::instance();
        QCOMPARE(manager->pages(), (QVector<QVector<int>>{{3, 4, 5, 6}, {7}}));
        QCOMPARE(manager->pageIndex(), 1);

        // Saving again replaces the rows rather than adding to them.
        QVERIFY(manager->clearTables() && manager->saveTables(false));
        QCOMPARE(PreviewFixture::rows("SELECT count(*) FROM CVideoPreviewProperty"), (QList<QStringList>{{"5"}}));
        // The false passed to saveTables is stored as a shown flag of 0.
        QCOMPARE(PreviewFixture::rows("SELECT vp_IsShow FROM CVideoPreview"), (QList<QStringList>{{"0"}}));
        manager->setCurrentPage(0);
        QVERIFY(manager->saveCurrentPage());
        // saveCurrentPage writes the new page index 0 to the existing row.
        QCOMPARE(PreviewFixture::rows("SELECT vp_CurID FROM CVideoPreview"), (QList<QStringList>{{"0"}}));
    }

    void storedStateThatCannotBeUsedGivesWayToTheTree_data()
    {
        QTest::addColumn<QString>("pageRow");
        QTest::addColumn<QList<int>>("storedInputs");
        QTest::addColumn<QVector<QVector<int>>>("pages");
        QTest::addColumn<int>("page");
        const QVector<QVector<int>> tree{{1, 2, 3, 4}, {5, 6}};
        // Without a page row, or with index -1, the stored input 9 is ignored and the tree builds
        // pages of four and two.
        QTest::newRow("no page row") << "" << QList<int>{9} << tree << 0;
        QTest::newRow("index -1") << "-1" << QList<int>{9} << tree << 0;
        // One save of an empty input list left a page row and no inputs.
        QTest::newRow("page row without inputs") << "0" << QList<int>{} << tree << 0;
        // Index 5 is past the single stored page, so the stored inputs are kept but the index
        // falls back to 0.
        QTest::newRow("index past the pages") << "5" << QList<int>{9, 10} << QVector<QVector<int>>{{9, 10}} << 0;
        // Usable state: five stored inputs give pages of four and one, and index 1 is kept.
        QTest::newRow("stored state") << "1" << QList<int>{9, 10, 11, 12, 13} << QVector<QVector<int>>{{9, 10, 11, 12}, {13}}
                                      << 1;
    }
    void storedStateThatCannotBeUsedGivesWayToTheTree()
    {
        QFETCH(QString, pageRow);
        QFETCH(QList<int>, storedInputs);
        QFETCH(QVector<QVector<int>>, pages);
        QFETCH(int, page);
        // An empty pageRow leaves the CVideoPreview table with no row at all.
        if (!pageRow.isEmpty()) {
            QVERIFY(PreviewFixture::exec("INSERT INTO CVideoPreview(vp_TotalPageCount,vp_CurID,vp_IsShow) VALUES('1',?,'0')",
                                         {pageRow}));
        }
        int row = 0;
        // The stored inputs are numbered 0, 1, ... in vpp_OneVideo.
        for (int port : storedInputs) {
            QVERIFY(PreviewFixture::exec(
                "INSERT INTO CVideoPreviewProperty(vpp_OneVideo,vpp_InPort,vpp_OutPort) VALUES(?,?,'0')",
                {QString::number(row++), QString::number(port)}));
        }
        CVideoPreviewWidget bare;
        QVector<int> tree{1, 2, 3, 4, 5, 6};
        bare.sl_initItemCount(tree);
        QCOMPARE(CVideoPreviewWidgetMgr::instance()->pages(), pages);
        QCOMPARE(CVideoPreviewWidgetMgr::instance()->pageIndex(), page);
    }

    void loadFromProjectAppliesTheStoredPagesAndShownState()
    {
        buildPanel();
        QWidget area;
        area.show();
        // The area is shown first, so that hiding it because of the stored shown flag 0 can be
        // seen.
        panel->setPreviewArea(&area);
        QVERIFY(PreviewFixture::exec("INSERT INTO CVideoPreview(vp_TotalPageCount,vp_CurID,vp_IsShow) VALUES('1','0','0')"));
        QVERIFY(PreviewFixture::exec("INSERT INTO CVideoPreviewProperty(vpp_OneVideo,vpp_InPort,vpp_OutPort) VALUES('0','6','0')"));
        QVERIFY(PreviewFixture::exec("INSERT INTO CPreviewCardIP(IP_Field) VALUES('127.0.0.9')"));
        panel->loadFromProject(currentProjectPath);
        QVERIFY(area.isHidden());
        QCOMPARE(panel->items.at(0)->inputPort, 6);
        // Cell 0 takes stream2 and cell 3 takes stream1 at the stored card address, as a new panel
        // does with the default address.
        QCOMPARE(panel->items.at(0)->url, QStringLiteral("rtsp://127.0.0.9:6868/stream2"));
        QCOMPARE(panel->items.at(3)->url, QStringLiteral("rtsp://127.0.0.9:6868/stream1"));
    }

    void cellsTakeTheStreamsOfTheStoredCardAddress_data()
    {
        QTest::addColumn<QStringList>("rows");
        QTest::addColumn<QString>("address");
        // With no usable row the cells fall back to 192.168.1.191.
        QTest::newRow("no row") << QStringList{} << "192.168.1.191";
        QTest::newRow("last row wins") << QStringList{"127.0.0.2", "127.0.0.3"} << "127.0.0.3";
        QTest::newRow("empty value") << QStringList{""} << "192.168.1.191";
        // A value that is not an address is ignored, as an empty one is.
        QTest::newRow("not an address") << QStringList{"card; rm"} << "192.168.1.191";
    }
    void cellsTakeTheStreamsOfTheStoredCardAddress()
    {
        QFETCH(QStringList, rows);
        QFETCH(QString, address);
        QVERIFY(PreviewFixture::exec("DELETE FROM CPreviewCardIP"));
        for (const QString &value : rows)
            QVERIFY(PreviewFixture::exec("INSERT INTO CPreviewCardIP(IP_Field) VALUES(?)", {value}));
        CVideoPreviewWidget bare;
        bare.createItems();
        QStringList urls;
        for (const CVideoPreviewItem *cell : bare.items)
            urls << cell->url;
        // Cells 0..3 take streams 2, 3, 4 and 1 in that order.
        QCOMPARE(urls, (QStringList{"rtsp://" + address + ":6868/stream2", "rtsp://" + address + ":6868/stream3",
                                    "rtsp://" + address + ":6868/stream4", "rtsp://" + address + ":6868/stream1"}));
        // Every new cell starts with its loading animation.
        QVERIFY(bare.items.at(3)->loadMovie());
    }

    void renameRelabelsOnlyTheCellsOfThatInput()
    {
        buildPanel();
        QTreeWidgetItem item;
        // The tree item's text is the name the cells of port 6 must take.
        item.setText(0, QStringLiteral("[6] Lobby"));
        auto *record = new CDataInputItem;
        record->m_nPort = 6;
        // The fixture's input list links the tree item to a record for port 6, which the rename
        // looks up.
        f->inputs.insert(&item, record);
        initPages({6, 7, 6});
        panel->items.at(1)->setNameText(QStringLiteral("old"));
        // Only cells 0 and 2, which show input 6, are relabelled; cell 1 keeps its text.
        emit panel->si_ReName(6);
        QCOMPARE(panel->items.at(0)->nameText(), QStringLiteral("[6] Lobby"));
        QCOMPARE(panel->items.at(2)->nameText(), QStringLiteral("[6] Lobby"));
        QCOMPARE(panel->items.at(1)->nameText(), QStringLiteral("old"));
        // The item is removed from the input list before the item on the stack is destroyed.
        f->inputs.removeItem(&item);
    }
};

QTEST_MAIN(tst_CVideoPreviewWidget)
#include "tst_cvideopreviewwidget.moc"
