// The matrix scene: grid and send-mode filter, rebuild from a port scan,
// the user's output limit, switch reports, and COutMatrix in a real project
// file.

#include <QtTest>

#include "apppaths.h"
#include "cbasehost.h"
#include "cdatabaseproject.h"
#include "cdatamatrixoutput.h"
#include "cdatamatrixoutputmgr.h"
#include "citemmatrix.h"
#include "cmainview.h"
#include "cscenematrix.h"
#include "matrixhooks.h"
#include "projectchangeflags.h"
#include "runtimestate.h"
#include "testappfolder.h"
#include "wallhooks.h"

#include <QSqlQuery>
#include <QTextCharFormat>

#include <map>
#include <memory>

namespace {

// What a port scan leaves in the port registry: one record per port.
struct ScanRecords
{
    // The scene's registry owns and frees what it adopted; the rest is ours.
    std::map<int, QPointer<CDataMatrixOutput>> byPort;

    // A null QPointer means the record is already gone and is skipped; holdsData is asked at
    // destruction, after the test has run.
    ~ScanRecords()
    {
        for (auto &entry : byPort) {
            if (entry.second && !g_pDataMatrixOutputMgr->holdsData(entry.second))
                delete entry.second;
        }
    }
    void add(int port, int cardType, const QString &name = QString())
    {
        auto *data = new CDataMatrixOutput;
        data->m_nPortOut = port;
        data->m_nCardType = cardType;
        data->m_strName = name;
        // Records are keyed by port; a port without an add is missing from the scan.
        byPort[port] = data;
    }
    void install()
    {
        MatrixHooks::Hooks hooks;
        // Answers the scene's per-port lookup; an unknown port gets nullptr, and
        // scanOfTenVideoOutputs shows such a port is skipped.
        hooks.scannedOutput = [this](int port) {
            auto it = byPort.find(port);
            // Hands out the raw pointer while the map keeps its QPointer to notice deletion.
            return it == byPort.end() ? nullptr : it->second.data();
        };
        MatrixHooks::install(hooks);
    }
};

// Port numbers of the given cells, in list order, read through the global registry.
QList<int> portsOf(const QList<CItemMatrix *> &cells)
{
    QList<int> ports;
    for (CItemMatrix *cell : cells)
        ports.append(g_pDataMatrixOutputMgr->dataOfItem(cell)->m_nPortOut);
    return ports;
}

} // namespace

class TestSceneMatrix : public QObject
{
    Q_OBJECT

    RuntimeState m_state;
    ProjectChangeFlags m_flags;
    CDataMatrixOutputMgr m_outputs;

private slots:
    void init()
    {
        // Globals point at this object's members before every test; flags are cleared and send
        // mode 1 is the default.
        g_pRuntimeState = &m_state;
        g_pProjectChangeFlags = &m_flags;
        g_pDataMatrixOutputMgr = &m_outputs;
        m_flags.clear();
        CBaseHost::instance()->sendMode = 1;
    }
    void cleanup()
    {
        MatrixHooks::install({});
        WallHooks::setScaleSlider(nullptr);
        // An empty item list, so no cell of one test reaches the next.
        m_outputs.setItemList({});
    }

    void gridByCount_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("rows");
        QTest::addColumn<int>("columns");
        // Each entry is {count, rows, columns}: 5 gives 2 by 3 and 17 gives 5 by 5; from 64 on the
        // width stays 8, so 65 needs 9 rows and 288 needs 36.
        const int cases[][3] = {{1, 1, 1},  {2, 1, 2},  {3, 1, 3},  {4, 2, 2},  {5, 2, 3},   {7, 2, 4},
                                {8, 4, 4},  {16, 4, 4}, {17, 5, 5}, {64, 8, 8}, {65, 9, 8}, {288, 36, 8}};
        for (const auto &c : cases)
            QTest::addRow("%d", c[0]) << c[0] << c[1] << c[2];
    }
    void gridByCount()
    {
        QFETCH(int, count);
        QFETCH(int, rows);
        QFETCH(int, columns);
        const QSize grid = CSceneMatrix::matrixGridSize(count);
        QCOMPARE(grid.height(), rows);
        QCOMPARE(grid.width(), columns);
        // Zero outputs give an empty size.
        QVERIFY(CSceneMatrix::matrixGridSize(0).isEmpty());
    }

    void sendModeFilter_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<int>>("shownCards");
        // Card types covering each filter branch; the test gives each its own scanned port.
        const QList<int> all{1, 5, 18, 20, 22, 23, 30, 32, 33, 34, 37, 43, 44, 45, 1002};
        const QList<int> cat{18, 20, 32, 33, 34, 37, 43, 1002};
        QList<int> video;
        for (int card : all) {
            // Video mode shows cards below 23 or above 44: 1, 5, 18, 20, 22, 45 and 1002.
            if (card < 23 || card > 44)
                video.append(card);
        }
        QTest::newRow("1 video") << 1 << video;
        // Modes 2 to 6 share one card list.
        for (int mode = 2; mode <= 6; ++mode)
            QTest::addRow("%d control", mode) << mode << cat;
        QTest::newRow("7 all") << 7 << all;
        QTest::newRow("8 audio") << 8 << all;
        // Mode 9 shows nothing.
        QTest::newRow("9 none") << 9 << QList<int>();
    }
    void sendModeFilter()
    {
        QFETCH(int, mode);
        QFETCH(QList<int>, shownCards);
        const QList<int> all{1, 5, 18, 20, 22, 23, 30, 32, 33, 34, 37, 43, 44, 45, 1002};
        ScanRecords scan;
        QList<int> ports;
        for (int i = 0; i < all.size(); ++i) {
            // Port i + 1 gets card all[i], so the shown order also follows port order.
            scan.add(i + 1, all.at(i));
            ports.append(i + 1);
        }
        scan.install();
        CSceneMatrix scene;
        scene.addOutputItems(ports);
        scene.showItemsForSendMode(mode);

        QList<int> shown;
        // Cell i of the shown list sits at column i % 5 and row i / 5 with 245 by 140 spacing; the
        // seventh (i = 6) lands at (245, 140).
        const QList<CItemMatrix *> visible = scene.visibleOutputItems();
        for (CItemMatrix *cell : visible)
            shown.append(m_outputs.dataOfItem(cell)->m_nCardType);
        QCOMPARE(shown, shownCards);
        // The shown cells are laid five to a row, in creation order.
        for (int i = 0; i < visible.size(); ++i)
            QCOMPARE(visible.at(i)->pos(), QPointF((i % 5) * 245.0, (i / 5) * 140.0));
        scene.clearOutputItems();
    }

    void scanOfTenVideoOutputs()
    {
        ScanRecords scan;
        QList<int> ports;
        for (int port = 1; port <= 10; ++port) {
            // Only port 4 carries a name; the others start without one.
            scan.add(port, 5, port == 4 ? QStringLiteral("Lobby") : QString());
            ports.append(port);
        }
        scan.install();
        CSceneMatrix scene;
        scene.addOutputItems(ports);
        // Adding cells marks the outputs changed.
        QVERIFY(m_flags.outputsChanged);

        const QList<CItemMatrix *> cells = m_outputs.itemList();
        QCOMPARE(portsOf(cells), ports);
        // A record without a name gets "Center Video" plus its port number; a stored name is kept.
        QCOMPARE(m_outputs.dataOfItem(cells.at(0))->m_strName, QStringLiteral("Center Video1"));
        QCOMPARE(m_outputs.dataOfItem(cells.at(3))->m_strName, QStringLiteral("Lobby"));
        QCOMPARE(m_outputs.dataOfItem(cells.at(9))->m_strName, QStringLiteral("Center Video10"));
        // The cell's own port field matches its record.
        QCOMPARE(cells.at(9)->m_nPort, 10);
        // Five to a row: cell 4 ends the first row at x = 980, cell 5 starts the second at y =
        // 140.
        QCOMPARE(cells.at(4)->pos(), QPointF(4 * 245.0, 0));
        QCOMPARE(cells.at(5)->pos(), QPointF(0, 140.0));

        // A rescan replaces everything; a port the registry lost is skipped,
        // and the ports after it still get their cells.
        scene.clearOutputItems();
        QVERIFY(m_outputs.itemList().isEmpty());
        // New records for the rescan, with none for port 2.
        scan.byPort.clear();
        for (int port : {1, 3, 11})
            scan.add(port, 5);
        // Port 2 has no record, so only 1, 3 and 11 get cells, in the order asked.
        scene.addOutputItems({1, 2, 3, 11});
        QCOMPARE(portsOf(m_outputs.itemList()), QList<int>({1, 3, 11}));
        scene.clearOutputItems();
    }

    void outputLimit_data()
    {
        QTest::addColumn<bool>("limited");
        QTest::addColumn<QStringList>("permitted");
        QTest::addColumn<QList<int>>("enabledPorts");
        // With no limit set all six cells are enabled.
        QTest::newRow("administrator") << false << QStringList() << QList<int>({1, 2, 3, 4, 5, 6});
        QTest::newRow("outputs 3 and 5") << true << QStringList({"3", "5"}) << QList<int>({3, 5});
        // An empty permitted list under a limit disables every cell, unlike having no limit at
        // all.
        QTest::newRow("nothing permitted") << true << QStringList() << QList<int>();
    }
    void outputLimit()
    {
        QFETCH(bool, limited);
        QFETCH(QStringList, permitted);
        QFETCH(QList<int>, enabledPorts);
        ScanRecords scan;
        for (int port = 1; port <= 6; ++port)
            scan.add(port, 5);
        scan.install();
        CSceneMatrix scene;
        const auto enabled = [this] {
            QList<int> ports;
            for (CItemMatrix *cell : m_outputs.itemList()) {
                if (cell->isEnabled())
                    ports.append(m_outputs.dataOfItem(cell)->m_nPortOut);
            }
            return ports;
        };

        // Before the cells exist (rights applied at login) and after.
        if (limited)
            scene.setOutputLimit(permitted);
        // The limit was set before any cell existed, yet it is applied to the new cells.
        scene.addOutputItems({1, 2, 3, 4, 5, 6});
        QCOMPARE(enabled(), enabledPorts);
        if (limited) {
            CItemMatrix *cell = m_outputs.itemOfPort(1);
            // A disabled cell carries this tooltip.
            QCOMPARE(cell->toolTip(), QStringLiteral("Item Is Disabled"));
        }
        scene.clearOutputItems();
        scan.byPort.clear();
        for (int port = 1; port <= 6; ++port)
            scan.add(port, 5);
        // A limit set once still applies to cells built after a rescan.
        scene.addOutputItems({1, 2, 3, 4, 5, 6});
        QCOMPARE(enabled(), enabledPorts);
        scene.clearOutputItems();
    }

    void switchReports()
    {
        CSceneMatrix scene;
        scene.setRowCount(2);
        scene.setColumnCount(4);
        scene.buildDefaultItems();
        m_flags.clear();
        // A report naming -1 as either input or output changes nothing: no change flag, and port
        // 7's input stays 0.
        scene.updateOutputInput(-1, 7);
        scene.updateOutputAudioInput(3, -1);
        QVERIFY(!m_flags.outputsChanged);
        QCOMPARE(m_outputs.dataOfPort(7)->m_nPortIn, 0);

        // The input comes first and the output port second: 4 becomes port 7's input.
        scene.updateOutputInput(4, 7);
        QCOMPARE(m_outputs.dataOfPort(7)->m_nPortIn, 4);
        QVERIFY(m_flags.outputsChanged);
        // The audio input is stored apart from the video input, which stays 4.
        scene.updateOutputAudioInput(2, 7);
        QCOMPARE(m_outputs.dataOfPort(7)->m_nAudioPortIn, 2);
        QCOMPARE(m_outputs.dataOfPort(7)->m_nPortIn, 4);
        scene.clearOutputItems();
    }

    void defaultScene()
    {
        CSceneMatrix scene;
        scene.setRowCount(2);
        scene.setColumnCount(2);
        scene.buildDefaultItems();
        const QList<CItemMatrix *> cells = m_outputs.itemList();
        QCOMPARE(portsOf(cells), QList<int>({1, 2, 3, 4}));
        // The fourth default cell sits at x = 3 × 245 = 735.
        const CDataMatrixOutput *fourth = m_outputs.dataOfItem(cells.at(3));
        QCOMPARE(fourth->m_strName, QStringLiteral("Center Video4"));
        QCOMPARE(fourth->m_strResolution, QStringLiteral("unknow"));
        // Video mode shows all four, five to a row.
        QCOMPARE(cells.at(3)->pos(), QPointF(735, 0));
        scene.clearOutputItems();
    }

    void projectRoundTrip()
    {
        TestAppFolder folder;
        folder.applyToProcess();
        CSceneMatrix scene;
        scene.setRowCount(1);
        scene.setColumnCount(3);
        scene.buildDefaultItems();
        CDataMatrixOutput *second = m_outputs.dataOfPort(2);
        // The name mixes a quote, a %1 placeholder and CJK text, so saving and loading must keep
        // each literally.
        second->m_strName = QStringLiteral("O'Neil %1 中文");
        second->m_nRed = 10;
        second->m_nGreen = 20;
        second->m_nBlue = 30;
        second->m_nPortIn = 6;
        second->m_nCardType = 5;
        second->m_colorPre = QColor(1, 2, 3);
        QFont font(QStringLiteral("Serif"), 17);
        font.setBold(true);
        second->m_pTextFormat->setFont(font);
        {
            CDataBaseProject project(currentProjectPath);
            // Clearing and saving run in one transaction; 240 is the zoom written to the header
            // row.
            QVERIFY(project.runInTransaction(
                [&] { return scene.clearOutMatrixTable(project) && scene.saveOutMatrixToDb(project, nullptr, 240); }));
            QVERIFY(project.execBound(QStringLiteral("SELECT com_PortIn, com_PortOut, com_Name, com_CurColor "
                                                     "FROM COutMatrix ORDER BY com_ID")));
            QVERIFY(project.query->next());
            // The first row is the header: PortIn -1, PortOut 240, no name.
            QCOMPARE(project.query->value(0).toString(), QStringLiteral("-1"));
            QCOMPARE(project.query->value(1).toString(), QStringLiteral("240"));
            QVERIFY(project.query->value(2).isNull());
            int rows = 0;
            while (project.query->next()) {
                ++rows;
                // com_CurColor is the same for all three rows, including port 2, so its RGB of 10,
                // 20, 30 is not what this column holds.
                QCOMPARE(project.query->value(3).toString(), QStringLiteral("#c7ddeb"));
            }
            QCOMPARE(rows, 3);
            project.close();
        }
        // The saving scene's cells go first, so the loaded cells are the only ones.
        scene.clearOutputItems();

        CMainView view;
        CSceneMatrix *loadedScene = view.matrixScene();
        double slider = 0;
        WallHooks::setScaleSlider([&slider](double value) { slider = value; });
        {
            CDataBaseProject project(currentProjectPath);
            // Loading fills the registry; layoutLoadedItems then places the cells and passes the
            // stored zoom on.
            QVERIFY(loadedScene->loadOutMatrixFromDb(project));
            project.close();
        }
        loadedScene->layoutLoadedItems();
        // The header's 240 reaches both the slider and the view.
        QCOMPARE(slider, 240.0);
        QCOMPARE(view.zoom(), 240);
        const CDataMatrixOutput *loaded = m_outputs.dataOfPort(2);
        QVERIFY(loaded);
        QCOMPARE(loaded->m_strName, QStringLiteral("O'Neil %1 中文"));
        QCOMPARE(QList<int>({loaded->m_nRed, loaded->m_nGreen, loaded->m_nBlue}), QList<int>({10, 20, 30}));
        QCOMPARE(loaded->m_nPortIn, 6);
        QCOMPARE(loaded->m_colorPre, QColor(1, 2, 3));
        QCOMPARE(loaded->m_pTextFormat->font().pointSize(), 17);
        QVERIFY(loaded->m_pTextFormat->font().bold());
        QCOMPARE(portsOf(m_outputs.itemList()), QList<int>({1, 2, 3}));
        QCOMPARE(m_outputs.itemOfPort(3)->scene(), loadedScene);
        // The third cell sits at 2 × 245 = 490.
        QCOMPARE(m_outputs.itemOfPort(3)->pos(), QPointF(490, 0));
        loadedScene->clearOutputItems();
    }

    // Outputs of CAT and splice cards stay off the start-up page, yet each
    // is loaded with its record: the next save writes every one back.
    void unshownCardsAreLoadedAndSavedAgain()
    {
        TestAppFolder folder;
        folder.applyToProcess();
        // Each row becomes one "in|out|name|card" string in com_ID order.
        const QString rows = QStringLiteral("SELECT com_PortIn, com_PortOut, com_Name, com_CardType FROM COutMatrix "
                                            "ORDER BY com_ID");
        auto readRows = [&rows] {
            QStringList found;
            CDataBaseProject project(currentProjectPath);
            if (project.execBound(rows)) {
                while (project.query->next())
                    found << QStringList{project.query->value(0).toString(), project.query->value(1).toString(),
                                         project.query->value(2).toString(), project.query->value(3).toString()}
                                 .join(QLatin1Char('|'));
            }
            project.close();
            return found;
        };
        {
            CDataBaseProject project(currentProjectPath);
            QVERIFY(project.execBound(
                QStringLiteral("INSERT INTO COutMatrix (com_PortIn, com_PortOut) VALUES ('-1', '200')")));
            // Rows of card types 18, 30 and 5; according to the test's comment, only the card 5
            // row is meant for the start-up page.
            QVERIFY(project.execBound(QStringLiteral("INSERT INTO COutMatrix (com_PortIn, com_PortOut, com_Name, "
                                                     "com_CardType) VALUES ('0', '1', 'Cat', '18'), "
                                                     "('4', '2', 'Abcd', '30'), ('0', '3', 'Video', '5')")));
            project.close();
        }
        // Snapshot of the rows as inserted, compared after the load and save.
        const QStringList stored = readRows();
        CMainView view;
        CSceneMatrix *scene = view.matrixScene();
        {
            CDataBaseProject project(currentProjectPath);
            QVERIFY(scene->loadOutMatrixFromDb(project));
            project.close();
        }
        scene->layoutLoadedItems();
        QCOMPARE(view.zoom(), 200);
        QCOMPARE(portsOf(m_outputs.itemList()), QList<int>({1, 2, 3}));
        for (int port : {1, 2, 3})
            QCOMPARE(m_outputs.itemOfPort(port)->scene(), scene);
        // Only port 3 is shown, and as the first shown cell it sits at the origin.
        QCOMPARE(portsOf(scene->visibleOutputItems()), QList<int>({3}));
        QCOMPARE(m_outputs.itemOfPort(3)->pos(), QPointF(0, 0));
        // Hidden port 2 still has its record loaded, name included.
        QCOMPARE(m_outputs.dataOfPort(2)->m_strName, QStringLiteral("Abcd"));

        {
            CDataBaseProject project(currentProjectPath);
            QVERIFY(project.runInTransaction(
                [&] { return scene->clearOutMatrixTable(project) && scene->saveOutMatrixToDb(project, nullptr, 200); }));
            project.close();
        }
        // The saved table equals the snapshot, header row with zoom 200 and hidden outputs
        // included.
        QCOMPARE(readRows(), stored);
        scene->clearOutputItems();
    }

    void recallTakesTheNameAfterTheColon()
    {
        QStringList recalled;
        MatrixHooks::Hooks hooks;
        hooks.recallMatrixPlanByName = [&recalled](const QString &name) { recalled.append(name); };
        MatrixHooks::install(hooks);
        CSceneMatrix scene;
        // Everything up to the first full-width colon is dropped and later colons stay in the
        // name; a name without one is passed on unchanged.
        scene.recallMatrixPlanItem(QStringLiteral("预案：Morning：A"));
        scene.recallMatrixPlanItem(QStringLiteral("Plain"));
        QCOMPARE(recalled, QStringList({QStringLiteral("Morning：A"), QStringLiteral("Plain")}));
    }
};

QTEST_MAIN(TestSceneMatrix)
#include "tst_cscenematrix.moc"
