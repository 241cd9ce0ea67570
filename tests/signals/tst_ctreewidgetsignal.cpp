/*
 * Tests the input tree widget against a real SQLite project file in a fresh folder, with the
 * runtime state, change flags, input manager and port registry globals pointed at fixture members
 * in init and cleared in cleanup. Most tests build the tree with makeTree, clear its default
 * items, seed registry records with scanRecord, then load ports and check the items, icons,
 * signals, drag payload, visibility and the CInputItem table. The two helpers in the anonymous
 * namespace open their own named SQLite connections to the project file and remove them before
 * returning. The user-level hooks installed once in initTestCase read m_level, so a test changes
 * the user's level by assigning that field.
 */
#include <QDataStream>
#include <QDir>
#include <QIcon>
#include <QMimeData>
#include <QSettings>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTranslator>
#include <QTreeWidgetItem>
#include <QtTest>

#include <memory>

#include "../link/wirefixture.h"
#include "apppaths.h"
#include "cameralistfiles.h"
#include "cdatabaseproject.h"
#include "cdatainputitem.h"
#include "cdatamatrixoutput.h"
#include "cdatamatrixoutputmgr.h"
#include "matrixhooks.h"
#include "cdlgsavepjtprogress.h"
#include "citemmatrix.h"
#include "cscenematrix.h"
#include "ctreewidgetsignal.h"
#include "ctreewidgetsignalmgr.h"
#include "cusableportmgr.h"
#include "portscanentry.h"
#include "projectchangeflags.h"
#include "runtimestate.h"
#include "signalservices.h"

namespace {

// Icons are compared as images rendered at one fixed size, so an item's icon equals a resource
// icon whenever their pixels match.
QImage picture(const QIcon &icon)
{
    return icon.pixmap(71, 16).toImage();
}

// Loads a resource path through the same route as item icons, so expected and actual pictures are
// rendered alike.
QImage picture(const char *path)
{
    return picture(QIcon(QLatin1String(path)));
}

// Rows of a query on the project file, each row's values joined by "|".
QStringList rowsOf(const QString &statement)
{
    QStringList rows;
    {
        // The inner block destroys db and query before removeDatabase, because Qt warns and keeps
        // the connection if a handle to it still exists.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("reader"));
        db.setDatabaseName(currentProjectPath);
        // If the file cannot be opened the list comes back empty, so the caller's comparison fails
        // instead of the test aborting here.
        if (db.open()) {
            QSqlQuery query(db);
            query.exec(statement);
            while (query.next()) {
                QStringList values;
                // Values are joined in column order, e.g. port 3, name "[3]Desk", card 4 gives
                // "3|[3]Desk|4"; a NULL value becomes an empty field.
                for (int i = 0; i < query.record().count(); ++i)
                    values << query.value(i).toString();
                rows << values.join(QLatin1Char('|'));
            }
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("reader"));
    return rows;
}

// QVERIFY in a void helper records the failure and returns from the helper only, so the calling
// test keeps running after a failed statement.
void runOnProject(const QString &statement)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("writer"));
    db.setDatabaseName(currentProjectPath);
    QVERIFY(db.open());
    QSqlQuery query(db);
    QVERIFY2(query.exec(statement), qPrintable(statement));
    // Finishing the query, closing and dropping the handle releases every use of the connection
    // before it is removed.
    query.finish();
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("writer"));
}

} // namespace

// The input tree on a real project file: how it is built (project, defaults,
// port scan), what each user sees, the drag payload, the answers it gives
// and the project table it writes.
class tst_CTreeWidgetSignal : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void newProjectGetsSixteenDefaults();
    void scanBuildsItemsFromRegistryRecords();
    void dragPayload();
    void visibility_data();
    void visibility();
    void hdmiInputPorts_data();
    void hdmiInputPorts();
    void projectTableRoundTrip();
    void olderProjectGainsColourColumn();
    void unreadableCameraListCostsOnlyItsInput();
    void doubleClickSwitchesAndNeverExpands();
    void accessors();

private:
    // The tree is owned by m_tree so cleanup can clear its items and destroy it while the managers
    // it uses still exist.
    CTreeWidgetSignal *makeTree();
    // Mimics one record found by a port scan: it is stored in the registry under its port and the
    // port is appended to the registry's input list.
    CDataInputItem *scanRecord(int port, int cardType, const QString &name = QString());

    // Supplies the per-test folder, including the config file path, and the link whose sent bytes
    // settle returns.
    WireFixture m_wire;
    RuntimeState m_state;
    ProjectChangeFlags m_flags;
    std::unique_ptr<CTreeWidgetSignalMgr> m_inputs;
    std::unique_ptr<CUsablePortMgr> m_registry;
    std::unique_ptr<CTreeWidgetSignal> m_tree;
    // Returned by both user-level hooks; the rows below use 3 for an administrator, 2 for a user
    // whose permission list matters and 0 for one refused.
    int m_level = 3;
};

void tst_CTreeWidgetSignal::initTestCase()
{
    Q_INIT_RESOURCE(resources);
    Q_INIT_RESOURCE(translations);
    // The hook captures this, so each call reads m_level as it is at that moment.
    SignalServices::Hooks hooks;
    hooks.userLevel = [this] { return m_level; };
    SignalServices::install(hooks);
}

void tst_CTreeWidgetSignal::init()
{
    // A failed folder setup fails the test before any global is pointed at fixture state.
    QVERIFY(m_wire.prepareFolder());
    g_pRuntimeState = &m_state;
    m_state.hideNoVideoInputs = false;
    g_pProjectChangeFlags = &m_flags;
    m_flags.clear();
    m_inputs = std::make_unique<CTreeWidgetSignalMgr>();
    m_registry = std::make_unique<CUsablePortMgr>();
    g_pTreeWidgetSignalMgr = m_inputs.get();
    g_pUsablePortMgr = m_registry.get();
    m_level = 3;
    // Port entries set by hdmiInputPorts would otherwise carry over into the next test.
    CBaseHost::instance()->portEntries.clear();
}

void tst_CTreeWidgetSignal::cleanup()
{
    // Teardown runs in reverse: the tree's items and the tree go first, then registry records are
    // released and the globals cleared before the objects they point to are destroyed.
    if (m_tree)
        m_tree->clearInputItems();
    m_tree.reset();
    m_registry->releaseAll();
    g_pUsablePortMgr = nullptr;
    g_pTreeWidgetSignalMgr = nullptr;
    m_registry.reset();
    m_inputs.reset();
    g_pProjectChangeFlags = nullptr;
    g_pRuntimeState = nullptr;
    m_wire.unlink();
}

CTreeWidgetSignal *tst_CTreeWidgetSignal::makeTree()
{
    m_tree = std::make_unique<CTreeWidgetSignal>();
    return m_tree.get();
}

CDataInputItem *tst_CTreeWidgetSignal::scanRecord(int port, int cardType, const QString &name)
{
    auto *record = new CDataInputItem;
    record->m_nPort = port;
    record->m_nCardType = cardType;
    // Without a name the record keeps its default, which loading replaces with "[n]Input port n".
    if (!name.isEmpty())
        record->m_strName = name;
    // The record is handed to the registry, whose releaseAll runs in cleanup.
    m_registry->insertInput(port, record);
    m_registry->m_listInputPorts << port;
    return record;
}

// A tree built over a new project creates 16 default inputs and raises inputsChanged so the
// project is written.
void tst_CTreeWidgetSignal::newProjectGetsSixteenDefaults()
{
    CTreeWidgetSignal *tree = makeTree();
    const QList<QTreeWidgetItem *> items = m_inputs->itemList();
    QCOMPARE(items.size(), 16);
    QCOMPARE(items.first()->text(0), QStringLiteral("[1]Input port1"));
    QCOMPARE(items.last()->text(0), QStringLiteral("[16]Input port16"));
    QCOMPARE(picture(items.at(4)->icon(0)), picture(":/images/input/5_2.png"));
    // Item 5 (index 4) carries card type 0, the default versions and "noinput" as its resolution.
    const CDataInputItem *record = m_inputs->dataOfItem(items.at(4));
    QCOMPARE(record->m_nPort, 5);
    QCOMPARE(record->m_strName, QStringLiteral("[5]Input port5"));
    QCOMPARE(record->m_nCardType, 0);
    QCOMPARE(record->m_strMCUVersion, QStringLiteral("MCUVer 1.0"));
    QCOMPARE(record->m_strFPGAVersion, QStringLiteral("FPGAVer 1.0"));
    QCOMPARE(record->m_strResolution, QStringLiteral("noinput"));
    QVERIFY(m_flags.inputsChanged);

    // Defaults report nothing to the preview panel.
    tree->clearInputItems();
    // The spy is attached only for the second call, which checks that building defaults never
    // emits sigTotalItem.
    QSignalSpy total(tree, &CTreeWidgetSignal::sigTotalItem);
    tree->createDefaultInputItems(16);
    QCOMPARE(total.count(), 0);
    QCOMPARE(m_inputs->itemList().size(), 16);
}

void tst_CTreeWidgetSignal::scanBuildsItemsFromRegistryRecords()
{
    CTreeWidgetSignal *tree = makeTree();
    tree->clearInputItems();
    CDataInputItem *first = scanRecord(1, 4);
    scanRecord(2, 16, "[2]Gate");
    QVector<int> reported;
    connect(tree, &CTreeWidgetSignal::sigTotalItem, this, [&](QVector<int> &ports) { reported = ports; });

    // Ports 0 and 5 have no registry record, so they get no item and are left out of the reported
    // list, which stays {1, 2}.
    tree->loadInputItems({1, 2, 0, 5});
    const QList<QTreeWidgetItem *> items = m_inputs->itemList();
    QCOMPARE(items.size(), 2);
    QCOMPARE(reported, (QVector<int>{1, 2}));
    QCOMPARE(m_inputs->dataOfItem(items.first()), first); // the scan's record, adopted
    QCOMPARE(items.first()->text(0), QStringLiteral("[1]Input port1"));
    // The default name is written back into the adopted record, not only shown on the item.
    QCOMPARE(first->m_strName, QStringLiteral("[1]Input port1"));
    QCOMPARE(items.at(1)->text(0), QStringLiteral("[2]Gate"));
    QCOMPARE(picture(items.first()->icon(0)), picture(":/images/input/4_2.png"));
    QCOMPARE(picture(items.at(1)->icon(0)), picture(":/images/input/45.png"));
    // Card type 16 marks the item "ipchannel" in column 0's user data and gives it icon 45; column
    // 10 holds the port.
    QCOMPARE(items.at(1)->data(0, Qt::UserRole).toString(), QStringLiteral("ipchannel"));
    QCOMPARE(items.at(1)->data(10, Qt::UserRole).toInt(), 2);

    // The untranslated sentinel is recognised in any language.
    QTranslator chinese;
    QVERIFY(chinese.load(":/chinese"));
    QCoreApplication::installTranslator(&chinese);
    // Port 12's record has no name, so loading with the translator installed must still produce
    // the English default name.
    scanRecord(12, 5);
    tree->loadInputItems({12});
    QCoreApplication::removeTranslator(&chinese);
    QCOMPARE(m_inputs->itemList().last()->text(0), QStringLiteral("[12]Input port12"));
    QCOMPARE(m_inputs->findByPort(12)->m_strName, QStringLiteral("[12]Input port12"));
}

void tst_CTreeWidgetSignal::dragPayload()
{
    CTreeWidgetSignal *tree = makeTree();
    tree->clearInputItems();
    scanRecord(3, 5, "[3]Cam");
    tree->loadInputItems({3});
    // mimeData is called with an empty list below, so the payload is built from this current item.
    tree->setCurrentItem(m_inputs->itemOfPort(3));

    // Level 2 may drag; level 0 gets no payload at all.
    m_level = 2;
    std::unique_ptr<QMimeData> mime(tree->mimeData({}));
    QVERIFY(mime);
    QVERIFY(mime->hasFormat("int-QString/CTreeWidgetSignal-port-name"));
    const QByteArray bytes = mime->data("int-QString/CTreeWidgetSignal-port-name");
    // The stream bytes are compared in hex so any change to the serialized layout fails here.
    QCOMPARE(bytes.toHex(), QByteArray("000000030000000c005b0033005d00430061006d"));
    QCOMPARE(mime->text(), QStringLiteral("[3]Cam"));

    m_level = 0;
    QVERIFY(!tree->mimeData({}));
}

// Each row appears twice, once per hide flag: a signal keeps the input shown under either flag,
// while without a signal the flag hides it; a refused user never sees it.
void tst_CTreeWidgetSignal::visibility_data()
{
    QTest::addColumn<bool>("withSignal");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("permitted");
    QTest::addColumn<bool>("hideNoVideo");
    QTest::addColumn<bool>("shown");

    // signal, level, permitted port, flag → shown
    for (bool flag : {false, true}) {
        const QString f = flag ? "hide" : "show";
        QTest::newRow(qPrintable("signal, administrator, " + f)) << true << 3 << false << flag << true;
        QTest::newRow(qPrintable("signal, permitted, " + f)) << true << 2 << true << flag << true;
        QTest::newRow(qPrintable("signal, other, " + f)) << true << 2 << false << flag << false;
        QTest::newRow(qPrintable("no signal, administrator, " + f)) << false << 3 << false << flag << !flag;
        QTest::newRow(qPrintable("no signal, permitted, " + f)) << false << 2 << true << flag << !flag;
        // Only this row uses level 0; the other non-administrator rows use level 2 and differ by
        // permission.
        QTest::newRow(qPrintable("no signal, other, " + f)) << false << 0 << false << flag << false;
    }
}

void tst_CTreeWidgetSignal::visibility()
{
    QFETCH(bool, withSignal);
    QFETCH(int, level);
    QFETCH(bool, permitted);
    QFETCH(bool, hideNoVideo);
    QFETCH(bool, shown);

    CTreeWidgetSignal *tree = makeTree();
    tree->clearInputItems();
    // "noinput" as the resolution is what marks an input as having no signal.
    scanRecord(4, 5)->m_strResolution = withSignal ? "1920x1080x60Hz" : "noinput";
    tree->loadInputItems({4});
    QTreeWidgetItem *item = m_inputs->itemOfPort(4);
    m_level = level;

    // An empty permission hides every input, an administrator's too.
    tree->setInputLimit({});
    QVERIFY(item->isHidden());
    // An empty permission is stored as the single entry "0".
    QCOMPARE(tree->inputLimit(), QStringList{"0"});

    // "14" contains the digit 4 yet must not permit port 4, so entries match whole port numbers.
    tree->setInputLimit(permitted ? QStringList{"1", "4"} : QStringList{"1", "14"});
    // The permission list alone decides at this point, even at the administrator level; the final
    // shown state comes only after the flag is applied.
    QCOMPARE(item->isHidden(), !permitted);
    tree->sl_ForbiddenAllNoVideo(hideNoVideo);
    QCOMPARE(!item->isHidden(), shown);
    QCOMPARE(m_state.hideNoVideoInputs, hideNoVideo);
    // The flag is saved under InputTree/HideNoVideo in the folder's config file as well as in the
    // runtime state.
    QSettings config(m_wire.folder->configPath(), QSettings::IniFormat);
    QCOMPARE(config.value("InputTree/HideNoVideo").toBool(), hideNoVideo);
}

void tst_CTreeWidgetSignal::hdmiInputPorts_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("hdmi");
    // The number in the label's brackets is looked up among the entries; only port 3 is listed as
    // an HDMI input.
    QTest::newRow("HDMI input 3") << "[3]x" << true;
    QTest::newRow("VGA input 4, blank after the number") << "[4]y" << false;
    QTest::newRow("no entry for 13") << "[13]z" << false;
    // Port 7 is listed on an HDMI card but as an output, so it does not count.
    QTest::newRow("output 7 on an HDMI card") << "[7]w" << false;
    QTest::newRow("no port in the label") << "Cam" << false;
    QTest::newRow("empty") << "" << false;
}

void tst_CTreeWidgetSignal::hdmiInputPorts()
{
    QFETCH(QString, label);
    QFETCH(bool, hdmi);
    CBaseHost::instance()->portEntries = QStringList{"<Port /3/In/HDMI/V1.0/V2.0>", "<Port /4 /In/VGA/V1/V2>",
                                          "<Port /7/Out/HDMI/V1/V2>"};
    QCOMPARE(isHdmiInputPort(label), hdmi);
    // The device-database copy reads the entries through the same helper.
    QCOMPARE(portOfEntry("<Port /3/In/HDMI/V1.0/V2.0>"), 3);
    // A blank after the number in an entry does not stop the port from being read.
    QCOMPARE(portOfEntry("<Port /4 /In/VGA/V1/V2>"), 4);
}

void tst_CTreeWidgetSignal::projectTableRoundTrip()
{
    CTreeWidgetSignal *tree = makeTree();
    tree->clearInputItems();
    scanRecord(3, 4, "[3]Desk")->m_color = QColor(10, 20, 30);
    // The quote and the "%3" in these names must reach the table and come back unchanged.
    scanRecord(4, 5, "[4]O'Neil")->m_fTemperature = 36.5f;
    CDataInputItem *feed = scanRecord(5, 9, "[5]%3 feed");
    feed->m_nBright = 70;
    feed->m_strResolution = "1920x1080x60Hz";
    tree->loadInputItems({3, 4, 5});

    CDlgSavePjtProgress progress;
    QList<int> reports;
    // Ranges are stored negated so the list shows the order: one range of 3, then one value per
    // saved input.
    connect(&progress, &CDlgSavePjtProgress::si_OneProgressRange, this, [&](int n) { reports << -n; });
    connect(&progress, &CDlgSavePjtProgress::si_OneProgressValue, this, [&](int v) { reports << v; });
    {
        CDataBaseProject project(currentProjectPath);
        QVERIFY(project.runInTransaction(
            [&] { return tree->clearInputItemTable(project) && tree->saveInputItemsToDb(project, &progress); }));
        // The project is closed in its own scope before rowsOf opens a second connection to the
        // file.
        project.close();
    }
    QCOMPARE(reports, (QList<int>{-3, 1, 2, 3}));
    // Unset fields store their defaults: temperature 0, brightness 50 and colour #000000;
    // QColor(10, 20, 30) is written as "#0a141e".
    QCOMPARE(rowsOf("SELECT cii_Port, cii_Name, cii_CardType, cii_Temperature, cii_Bright, cii_Color FROM CInputItem"),
             (QStringList{"3|[3]Desk|4|0|50|#0a141e", "4|[4]O'Neil|5|36.5|50|#000000",
                          "5|[5]%3 feed|9|0|70|#000000"}));

    // A fresh start reads them back as they were.
    m_tree->clearInputItems();
    m_tree.reset();
    // A new tree over a project that already has input rows loads those three instead of creating
    // 16 defaults.
    makeTree();
    const QList<QTreeWidgetItem *> items = m_inputs->itemList();
    QCOMPARE(items.size(), 3);
    QCOMPARE(items.at(1)->text(0), QStringLiteral("[4]O'Neil"));
    QCOMPARE(items.at(2)->text(0), QStringLiteral("[5]%3 feed"));
    QCOMPARE(m_inputs->dataOfItem(items.first())->m_color, QColor(10, 20, 30));
    // The stored colour is also applied as the item's text colour.
    QCOMPARE(items.first()->foreground(0).color(), QColor(10, 20, 30));
    QCOMPARE(m_inputs->findByPort(4)->m_fTemperature, 36.5f);
    QCOMPARE(m_inputs->findByPort(5)->m_nBright, 70);
    QCOMPARE(picture(items.at(2)->icon(0)), picture(":/images/input/9_1.png")); // linked: it reported a resolution
    QCOMPARE(picture(items.at(1)->icon(0)), picture(":/images/input/5_2.png"));
}

void tst_CTreeWidgetSignal::olderProjectGainsColourColumn()
{
    {
        // Opening the project creates the schema; the input table is then replaced by one without
        // the cii_Color column.
        CDataBaseProject project(currentProjectPath); // the schema, then an older input table
        project.close();
    }
    runOnProject("DROP TABLE CInputItem");
    runOnProject("CREATE TABLE CInputItem (cii_ID INTEGER PRIMARY KEY AUTOINCREMENT, cii_Port INTERGER, "
                 "cii_Name VCHAR, cii_CardType INTERGER, cii_Resolution VCHAR, cii_Temperature FLOAT, "
                 "cii_MCUVersion VCHAR, cii_FPGAVersion VCHAR, cii_Bright INTERGER, cii_Contrast INTERGER, "
                 "cii_Saturation INTERGER, cii_Sharp INTERGER, cii_Red INTERGER, cii_Green INTERGER, "
                 "cii_Blue INTERGER)");
    runOnProject("INSERT INTO CInputItem (cii_Port, cii_Name, cii_Resolution) VALUES ('2', '[2]Old', 'noinput')");

    // Loading the older table adds the colour column, gives the input black and writes "#000000"
    // back to its row.
    makeTree();
    QCOMPARE(m_inputs->itemList().size(), 1);
    QCOMPARE(m_inputs->findByPort(2)->m_color, QColor(Qt::black));
    QCOMPARE(rowsOf("SELECT cii_Color FROM CInputItem"), QStringList{"#000000"});
}

// A list that exists but cannot be read costs that input its cameras, never
// the inputs after it.
void tst_CTreeWidgetSignal::unreadableCameraListCostsOnlyItsInput()
{
    // A folder at port 4's path makes its list impossible to read as a file; port 5 gets a valid
    // list with one folder holding one camera.
    QVERIFY(QDir().mkpath(cameraChannelFilePath(4))); // a folder where the file should be
    QFile list(cameraChannelFilePath(5));
    QVERIFY(list.open(QIODevice::WriteOnly));
    list.write("<?xml version=\"1.0\"?><!DOCTYPE xcel><xcel version=\"1.0\"><folder><title>Hall</title>"
               "<camera name=\"Door\" ip=\"127.0.0.1\" username=\"admin\" password=\"secret\"/></folder></xcel>");
    list.close();

    CTreeWidgetSignal *tree = makeTree();
    tree->clearInputItems();
    // Only ports 4 and 5 use card type 16; ports 3 and 6 show that the inputs around the failing
    // one still load.
    scanRecord(3, 5);
    scanRecord(4, 16);
    scanRecord(5, 16);
    scanRecord(6, 5);
    QSignalSpy total(tree, &CTreeWidgetSignal::sigTotalItem);
    tree->loadInputItems({3, 4, 5, 6});

    QCOMPARE(m_inputs->itemList().size(), 4);
    // Load still finishes with one sigTotalItem even though one list failed.
    QCOMPARE(total.count(), 1);
    QCOMPARE(m_inputs->itemOfPort(4)->childCount(), 0);
    QTreeWidgetItem *gate = m_inputs->itemOfPort(5);
    QCOMPARE(gate->childCount(), 1);
    QTreeWidgetItem *folder = gate->child(0);
    QCOMPARE(folder->text(0), QStringLiteral("Hall"));
    QCOMPARE(folder->child(0)->text(0), QStringLiteral("Door"));
    // A camera item stores its input's port in column 10, like an input item.
    QCOMPARE(folder->child(0)->data(10, Qt::UserRole).toInt(), 5);
    QVERIFY(m_inputs->itemOfPort(6));
    QVERIFY(!m_inputs->dataOfItem(folder)); // cameras have no record
}

void tst_CTreeWidgetSignal::doubleClickSwitchesAndNeverExpands()
{
    QVERIFY(m_wire.linkUp());
    CBaseHost *host = CBaseHost::instance();
    // Reports a port as an input only when the input manager holds a record for it.
    host->inputPortLookup = [](int port) { return g_pTreeWidgetSignalMgr->findByPort(port) != nullptr; };
    host->sendMode = 1;
    m_state.outputCountPlusOne = 37; // no pause before the switch

    CDataMatrixOutputMgr outputs;
    g_pDataMatrixOutputMgr = &outputs;
    CSceneMatrix scene;
    // One selected matrix cell for output 7 is the switch target for the double click.
    auto *cell = new CItemMatrix;
    cell->setFlag(QGraphicsItem::ItemIsSelectable);
    scene.addItem(cell);
    auto *data = new CDataMatrixOutput;
    data->m_nPortOut = 7;
    outputs.insert(cell, data);
    outputs.setItemList({cell});
    cell->setSelected(true);

    // The matrix page asks its own hook for the switching right.
    MatrixHooks::Hooks hooks;
    hooks.userLevel = [this] { return m_level; };
    hooks.hasRight = [](int) { return true; };
    MatrixHooks::install(hooks);
    CTreeWidgetSignal *tree = makeTree();
    tree->setMatrixScene(&scene);
    tree->resize(300, 400);
    tree->show();
    QVERIFY(QTest::qWaitForWindowExposed(tree));
    // The tree was built over a new project, so this is the third default item.
    QTreeWidgetItem *third = m_inputs->itemList().at(2);
    new QTreeWidgetItem(third); // a child, so that expanding could show
    tree->setCurrentItem(third);
    const QPoint at = tree->visualItemRect(third).center();

    m_level = 0;
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
    // At level 0 nothing reaches the wire within 50 ms.
    QCOMPARE(m_wire.settle(0, 50), QByteArray());

    m_level = 2;
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
    // At level 2 the double click sends this four-byte command, and the item with a child stays
    // collapsed.
    QCOMPARE(m_wire.settle(4), QByteArray("3V7."));
    QVERIFY(!third->isExpanded());

    // Hooks, lookup, matrix data and global are cleared so later tests do not reach this test's
    // stack objects.
    MatrixHooks::install({});
    host->inputPortLookup = nullptr;
    outputs.removeData(cell);
    g_pDataMatrixOutputMgr = nullptr;
}

void tst_CTreeWidgetSignal::accessors()
{
    CTreeWidgetSignal *tree = makeTree();
    tree->clearInputItems();
    // With no items both accessors return 0.
    QCOMPARE(tree->firstPort(), 0);
    QCOMPARE(tree->currentPort(), 0);
    scanRecord(9, 5, "[9]Stage");
    scanRecord(2, 5, "[2]Desk");
    tree->loadInputItems({9, 2});
    tree->setCurrentItem(m_inputs->itemOfPort(2));
    // firstPort follows list order, not the lowest port: 9 was loaded first.
    QCOMPARE(tree->firstPort(), 9);
    QCOMPARE(tree->currentPort(), 2);
    QCOMPARE(tree->inputName(2), QStringLiteral("[2]Desk"));
    // Port 0 and an unloaded port both give an empty name.
    QCOMPARE(tree->inputName(0), QString());
    QCOMPARE(tree->inputName(4), QString());
    QCOMPARE(tree->inputNames(), (QStringList{"[9]Stage", "[2]Desk"}));
    QCOMPARE(tree->inputPorts(), (QStringList{"9", "2"}));

    // The device's names come in by position in the list.
    m_state.hideNoVideoInputs = true;
    // The third argument is the input's position in the list; position 0 is port 9, and the name
    // is given the "[9]" prefix.
    tree->setInputItemName("Front", 9, 0);
    QCOMPARE(m_inputs->itemOfPort(9)->text(0), QStringLiteral("[9]Front"));
    QCOMPARE(m_inputs->findByPort(9)->m_strName, QStringLiteral("[9]Front"));
    QVERIFY(m_inputs->itemOfPort(9)->isHidden()); // no signal while such inputs are hidden
    // Position 5 is past the two items, so the call changes nothing.
    tree->setInputItemName("Lost", 9, 5);
    QCOMPARE(m_inputs->findByPort(9)->m_strName, QStringLiteral("[9]Front"));
}

// QTEST_MAIN creates the application object that the widget tests need and runs every private
// slot.
QTEST_MAIN(tst_CTreeWidgetSignal)
#include "tst_ctreewidgetsignal.moc"
