/*
 * Exercises the port registries and the per-item record maps through their public calls: the
 * defaults of fresh records, the card-type name and icon table, one input record shared by several
 * tree items, and when CUsablePortMgr, CTreeWidgetSignalMgr and CDataMatrixOutputMgr free or keep
 * a record. Some cases point the globals g_pTreeWidgetSignalMgr, g_pDataMatrixOutputMgr and
 * g_pUsablePortMgr at local objects so the registries can consult one another. Each such case sets
 * them back to null before it returns, so no later case reaches a destroyed object. Heap records
 * are left for the registries to free. Stack records appear in the cases that expect a record to
 * be rejected or displaced without being deleted.
 */
#include <QIcon>
#include <QSignalSpy>
#include <QTranslator>
#include <QTreeWidgetItem>
#include <QtTest>

#include "cardtypeicons.h"
#include "cbasehost.h"
#include "cdatainputitem.h"
#include "cdatamatrixoutput.h"
#include "cdatamatrixoutputmgr.h"
#include "ctreewidgetsignalmgr.h"
#include "cusableportmgr.h"

namespace {

// Makes distinct, stable fake CItemMatrix pointers that serve only as map keys. Each index is the
// address of a different byte in one static array, so cellKey(1) == cellKey(1) and cellKey(1) !=
// cellKey(2). They point at chars rather than real cells, and index must stay within 0..7.
CItemMatrix *cellKey(int index)
{
    // Static, so an index gives the same address in every call and every test case.
    static char cells[8];
    return reinterpret_cast<CItemMatrix *>(&cells[index]);
}

} // namespace

// The port registries the scan fills and the views read: what they accept,
// what they hand out, and that they never hand out a record its owner deleted.
class tst_CUsablePortMgr : public QObject
{
    Q_OBJECT

private slots:
    // Registers the embedded resource bundles once, before any case runs. The icon checks in
    // inputCardTable and the ":/chinese" load in sentinelsStayUntranslated read from these
    // bundles.
    void initTestCase()
    {
        Q_INIT_RESOURCE(resources);
        Q_INIT_RESOURCE(translations);
    }
    void newRecordDefaults();
    void sentinelsStayUntranslated();
    void inputCardTable_data();
    void inputCardTable();
    void shareRecord();
    void itemListReplacedTellsPreviewWhileConnected();
    void registryFreesWhatNoViewHolds();
    void registryIgnoresBadPortsAndNulls();
    void registryReplacesWithoutDeleting();
    void registryNeverHandsOutDeletedRecords();
    void inputModelLookups();
    void outputRegistryLookups();
};

// Pins the values a record holds before a scan fills it. sentinelsStayUntranslated relies on the
// same "NoName" and "noinput" literals, so changing a default changes how an unfilled record is
// recognised.
void tst_CUsablePortMgr::newRecordDefaults()
{
    const CDataInputItem input;
    QCOMPARE(input.m_strName, QStringLiteral("NoName"));
    QCOMPARE(input.m_strMCUVersion, QStringLiteral("Ver0.0"));
    QCOMPARE(input.m_strFPGAVersion, QStringLiteral("Ver0.0"));
    QCOMPARE(input.m_strResolution, QStringLiteral("noinput"));
    QCOMPARE(input.m_fTemperature, 0.0f);
    // The seven picture settings are compared as one list, so a failure shows all of them
    // together: 50 for the four adjustments and 128 for each colour channel.
    QCOMPARE((QList<int>{input.m_nBright, input.m_nContrast, input.m_nSaturation, input.m_nSharp, input.m_nRed,
                         input.m_nGreen, input.m_nBlue}),
             (QList<int>{50, 50, 50, 50, 128, 128, 128}));
    QCOMPARE(input.m_color, QColor(Qt::black));
    // For a fresh record both modes read -1; the menu test shows neither compatibility entry
    // checked in that state.
    QCOMPARE(input.colorSpaceMode(), -1);
    QCOMPARE(input.inputModel(), -1);

    const CDataMatrixOutput output;
    QVERIFY(!output.parent());
    QCOMPARE(output.m_colorCur, QColor(199, 221, 235));
    QCOMPARE(output.m_colorPre, QColor(235, 245, 251));
    QCOMPARE(output.m_font.pointSize(), 12);
    QCOMPARE(output.m_nPortIn + output.m_nAudioPortIn + output.m_nPlanPortIn, 0);
    QVERIFY(!output.m_bAudioOn);
    QVERIFY(!output.m_bAudioAlone);

    // The registry starts with two-layer splicing on and eight-layer off.
    // registryReplacesWithoutDeleting shows that clear() leaves these flags as they are.
    const CUsablePortMgr registry;
    QVERIFY(!registry.m_bPreviewCardFound);
    QVERIFY(registry.m_bTwoLayerSplice);
    QVERIFY(!registry.m_bEightLayerSplice);
}

// The Chinese catalogue turns "NoName" into "未命名": a record must still
// hold the literal, or every "NoName" test misses it.
void tst_CUsablePortMgr::sentinelsStayUntranslated()
{
    // The catalogue is active only while the record is built and displayText runs. Building the
    // record under it proves the defaults are not translated at construction, while displayText
    // is. It is removed before the comparisons so later cases see untranslated text.
    QTranslator chinese;
    QVERIFY(chinese.load(QStringLiteral(":/chinese")));
    QCoreApplication::installTranslator(&chinese);
    const CDataInputItem input;
    const QString shown = CDataInputItem::displayText(input.m_strName);
    QCoreApplication::removeTranslator(&chinese);

    QCOMPARE(input.m_strName, QStringLiteral("NoName"));
    QCOMPARE(input.m_strResolution, QStringLiteral("noinput"));
    QVERIFY(!input.isLinked());
    QCOMPARE(shown, QString::fromUtf8("未命名"));
    // With no catalogue installed, a name the user gave comes back from displayText unchanged.
    QCOMPARE(CDataInputItem::displayText(QStringLiteral("[3]Cam")), QStringLiteral("[3]Cam"));
}

// Each row holds a card code, the expected type name, and the icon file for the linked and
// unlinked state. Some codes share icons (15 uses the 13_* pair), and several codes (0, 22, 1005,
// 3, 999) expect 0_1.png for both states.
void tst_CUsablePortMgr::inputCardTable_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("linked");
    QTest::addColumn<QString>("unlinked");

    QTest::newRow("0") << 0 << "unknow" << "0_1.png" << "0_1.png";
    QTest::newRow("4") << 4 << "VGA" << "4_1.png" << "4_2.png";
    QTest::newRow("14") << 14 << "DU_Link" << "14_1.png" << "14_2.png";
    QTest::newRow("15") << 15 << "HDMI_4K" << "13_1.png" << "13_2.png";
    QTest::newRow("16") << 16 << "IP" << "46.png" << "45.png";
    QTest::newRow("17") << 17 << "CVBS" << "CVBS_linked.png" << "CVBS_unlink.png";
    QTest::newRow("19") << 19 << "" << "fiber_4k.png" << "fiber_4k_2.png";
    QTest::newRow("20") << 20 << "" << "21_1.png" << "21_2.png";
    QTest::newRow("22") << 22 << "Unknow" << "0_1.png" << "0_1.png";
    QTest::newRow("1002") << 1002 << "UHD_CAT" << "20_1.png" << "20_2.png";
    QTest::newRow("1005") << 1005 << "ECHO" << "0_1.png" << "0_1.png";
    // Codes 3 and 999 expect an empty name, while 0 and 22 expect "unknow" and "Unknow". The
    // spellings are kept exactly as the functions return them.
    QTest::newRow("3") << 3 << "" << "0_1.png" << "0_1.png";
    QTest::newRow("999") << 999 << "" << "0_1.png" << "0_1.png";
}

void tst_CUsablePortMgr::inputCardTable()
{
    QFETCH(int, code);
    QFETCH(QString, name);
    QFETCH(QString, linked);
    QFETCH(QString, unlinked);

    // The paths are compared as strings first. They are then loaded through QIcon, because a null
    // pixmap would mean the resource file does not exist.
    QCOMPARE(inputCardTypeName(code), name);
    QCOMPARE(inputCardIconPath(code, true), ":/images/input/" + linked);
    QCOMPARE(inputCardIconPath(code, false), ":/images/input/" + unlinked);
    QVERIFY(!QIcon(inputCardIconPath(code, true)).pixmap(16, 16).isNull());
    QVERIFY(!QIcon(inputCardIconPath(code, false)).pixmap(16, 16).isNull());
}

// Shares one record between tree items. The shared item takes its text and icon from the record.
// The icon follows the resolution: "1920x1080x60Hz" gives the linked 4_1.png and "noinput" gives
// the unlinked 4_2.png.
void tst_CUsablePortMgr::shareRecord()
{
    CTreeWidgetSignalMgr model;
    QTreeWidgetItem existing;
    QTreeWidgetItem bare;
    QTreeWidgetItem shared;
    auto *record = new CDataInputItem;
    record->m_nPort = 4;
    record->m_nCardType = 4;
    record->m_strName = "[4]Desk";
    record->m_strResolution = "1920x1080x60Hz";
    model.insert(&existing, record);

    // Icons are compared by their rendered 16x16 images, because two QIcon objects have no content
    // equality.
    const auto iconOf = [](const QTreeWidgetItem &item) { return item.icon(0).pixmap(16, 16).toImage(); };
    model.shareRecord(&shared, &existing);
    QVERIFY(!shared.icon(0).isNull());
    QCOMPARE(model.dataOfItem(&shared), record);
    QCOMPARE(shared.text(0), QStringLiteral("[4]Desk"));
    QCOMPARE(iconOf(shared), QIcon(":/images/input/4_1.png").pixmap(16, 16).toImage());

    // Sharing again after the resolution changes refreshes the icon, so shareRecord derives it
    // from the record on every call.
    record->m_strResolution = "noinput";
    model.shareRecord(&shared, &existing);
    QCOMPARE(iconOf(shared), QIcon(":/images/input/4_2.png").pixmap(16, 16).toImage());

    // A null target, a null source, or a source item that has no record must all leave the target
    // untouched: no record, no text and no icon.
    QTreeWidgetItem untouched;
    model.shareRecord(&untouched, &bare);
    model.shareRecord(nullptr, &existing);
    model.shareRecord(&untouched, nullptr);
    QVERIFY(!model.dataOfItem(&untouched));
    QVERIFY(untouched.text(0).isEmpty());
    QVERIFY(untouched.icon(0).isNull());

    // The record lives as long as one item still maps to it.
    model.removeItem(&existing);
    QCOMPARE(model.dataOfItem(&shared)->m_strName, QStringLiteral("[4]Desk"));
    // Once the last item that maps to the record is removed, the model no longer reports holding
    // it.
    model.removeItem(&shared);
    QVERIFY(!model.holdsRecord(record));
}

// si_updateDeviceList must fire on setItemList only while CBaseHost reports a connection.
void tst_CUsablePortMgr::itemListReplacedTellsPreviewWhileConnected()
{
    CTreeWidgetSignalMgr model;
    QSignalSpy told(&model, &CTreeWidgetSignalMgr::si_updateDeviceList);
    QTreeWidgetItem item;
    CBaseHost::instance()->connected = false;
    model.setItemList({&item});
    QCOMPARE(told.count(), 0);
    CBaseHost::instance()->connected = true;
    model.setItemList({&item});
    // The host is disconnected before the comparison, so a failing QCOMPARE, which returns early,
    // cannot leave it connected for later cases.
    CBaseHost::instance()->connected = false;
    QCOMPARE(told.count(), 1);
    QCOMPARE(model.itemList(), QList<QTreeWidgetItem *>{&item});
}

// What the registry refers to and no view holds is the registry's: it is
// freed when let go, and never while a view holds it (ASan checks both).
void tst_CUsablePortMgr::registryFreesWhatNoViewHolds()
{
    CTreeWidgetSignalMgr model;
    CDataMatrixOutputMgr outputs;
    // Points the globals at local objects so the live registry can tell whether a view still holds
    // a record before it frees one.
    g_pTreeWidgetSignalMgr = &model;
    g_pDataMatrixOutputMgr = &outputs;
    CUsablePortMgr live;

    // adopted is held both by the tree item and by port 1 of the live registry. scanOnly and
    // replaced are held only by the registry.
    auto *adopted = new CDataInputItem;   // the tree took it over
    auto *scanOnly = new CDataInputItem;  // nobody took it over
    auto *replaced = new CDataInputItem;
    QTreeWidgetItem item;
    model.insert(&item, adopted);
    live.insertInput(1, adopted);
    live.insertInput(2, replaced);
    live.insertInput(2, scanOnly); // frees `replaced`
    // Inserting the pointer a port already holds must not free it.
    live.insertInput(2, scanOnly); // the same record again: kept
    auto *adoptedOutput = new CDataMatrixOutput;
    // CDataMatrixOutput is a QObject, so a QPointer can observe its deletion without dereferencing
    // freed memory.
    QPointer<CDataMatrixOutput> scanOutput = new CDataMatrixOutput;
    outputs.insert(cellKey(0), adoptedOutput);
    live.insertOutput(5, adoptedOutput);
    live.insertOutput(6, scanOutput);
    // The port lists are set directly; adoptScan replaces them with the scan's lists.
    live.m_listInputPorts = {1, 2};

    CUsablePortMgr scan;
    auto *fresh = new CDataInputItem;
    scan.insertInput(3, fresh);
    scan.m_listInputPorts = {3};
    scan.m_bTwoLayerSplice = false;
    scan.m_bEightLayerSplice = true;
    // live takes over the scan's records, port lists and layer flags, and the scan is left empty.
    // Of live's old records, those no view holds are freed (scanOutput). Those a view holds stay
    // alive (adopted), with their port reset to 0.
    live.adoptScan(scan);

    QCOMPARE(live.m_listInputPorts, QList<int>{3});
    QCOMPARE(live.findInput(3), fresh);
    QVERIFY(!live.findInput(1));
    QVERIFY(!live.findOutput(5));
    QVERIFY(!live.m_bTwoLayerSplice);
    QVERIFY(live.m_bEightLayerSplice);
    QVERIFY(scan.m_listInputPorts.isEmpty());
    QVERIFY(!scan.findInput(3));
    QVERIFY(scanOutput.isNull());                 // freed: no view held it
    QCOMPARE(model.dataOfItem(&item), adopted);   // kept: the tree holds it
    // The tree keeps the record, but its port is zeroed, so it no longer counts as the record of
    // port 1.
    QCOMPARE(adopted->m_nPort, 0);
    QCOMPARE(outputs.dataOfItem(cellKey(0)), adoptedOutput);

    // Releases live's records, lets the views drop theirs, then nulls the globals so later cases
    // cannot reach this case's stack objects.
    live.releaseAll();
    QVERIFY(!live.findInput(3));
    model.removeItem(&item);
    outputs.removeData(cellKey(0));
    g_pTreeWidgetSignalMgr = nullptr;
    g_pDataMatrixOutputMgr = nullptr;
}

// Ports of zero or below and null records are both refused. insertOutput returns the record it
// displaced, which here is nullptr because nothing was stored.
void tst_CUsablePortMgr::registryIgnoresBadPortsAndNulls()
{
    CUsablePortMgr registry;
    CDataInputItem input;
    CDataMatrixOutput output;
    for (int port : {0, -3}) {
        registry.insertInput(port, &input);
        QCOMPARE(registry.insertOutput(port, &output), static_cast<CDataMatrixOutput *>(nullptr));
        QVERIFY(!registry.findInput(port));
        QVERIFY(!registry.findOutput(port));
    }
    registry.insertInput(2, nullptr);
    QCOMPARE(registry.insertOutput(2, nullptr), static_cast<CDataMatrixOutput *>(nullptr));
    QVERIFY(!registry.findInput(2));
    QVERIFY(!registry.findOutput(2));
}

// Both outputs live on the stack, so this case also shows that the registry does not delete the
// record it displaces: insertOutput hands back &first instead.
void tst_CUsablePortMgr::registryReplacesWithoutDeleting()
{
    CUsablePortMgr registry;
    CDataMatrixOutput first;
    CDataMatrixOutput second;
    QCOMPARE(registry.insertOutput(4, &first), static_cast<CDataMatrixOutput *>(nullptr));
    QCOMPARE(registry.insertOutput(4, &second), &first);
    QCOMPARE(registry.findOutput(4), &second);

    registry.m_listInputPorts << 1;
    registry.m_listOutputPorts << 4;
    registry.m_listSpliceOutputPorts << 4;
    registry.m_bTwoLayerSplice = false;
    registry.m_bEightLayerSplice = true;
    // clear() empties the three port lists and the stored records.
    registry.clear();
    QVERIFY(registry.m_listInputPorts.isEmpty());
    QVERIFY(registry.m_listOutputPorts.isEmpty());
    QVERIFY(registry.m_listSpliceOutputPorts.isEmpty());
    QVERIFY(!registry.findOutput(4));
    // The layer flags outlive a scan; only a refresh resets them.
    QVERIFY(!registry.m_bTwoLayerSplice);
    QVERIFY(registry.m_bEightLayerSplice);
}

// Once the owner of a record deletes it, the registry must answer that port with null rather than
// a dangling pointer.
void tst_CUsablePortMgr::registryNeverHandsOutDeletedRecords()
{
    CUsablePortMgr registry;
    CTreeWidgetSignalMgr model;
    // Installed globally before any record is inserted, and set back to null at the end of the
    // case.
    g_pUsablePortMgr = &registry;

    // An output object deleted by the matrix registry that adopted it.
    CDataMatrixOutputMgr outputs;
    auto *output = new CDataMatrixOutput;
    output->m_nPortOut = 6;
    registry.insertOutput(6, output);
    outputs.insert(cellKey(0), output);
    // removeData deletes the output, so from here on `output` is only an address.
    outputs.removeData(cellKey(0));
    QVERIFY(!registry.findOutput(6));

    // An input record of the project that the registry also answers with.
    QTreeWidgetItem item;
    auto *record = new CDataInputItem;
    record->m_nPort = 2;
    model.insert(&item, record);
    registry.insertInput(2, record);
    model.removeItem(&item);
    QVERIFY(!registry.findInput(2));
    QVERIFY(!model.dataOfItem(&item));
    g_pUsablePortMgr = nullptr;
}

// insert returns the record the item held before: nullptr the first time, and the old pointer when
// the record is replaced.
void tst_CUsablePortMgr::inputModelLookups()
{
    CTreeWidgetSignalMgr model;
    QTreeWidgetItem item;
    QTreeWidgetItem bare;
    CDataInputItem first;
    first.m_nPort = 3;
    first.m_strName = "[3]Camera";
    QVERIFY(!model.insert(&item, &first));
    QCOMPARE(model.dataOfItem(&item), &first);
    QVERIFY(!model.dataOfItem(&bare));
    QVERIFY(!model.dataOfItem(nullptr));
    QCOMPARE(model.findByPort(3), &first);
    QCOMPARE(model.itemOfPort(3), &item);
    QCOMPARE(model.nameOfPort(3), QStringLiteral("[3]Camera"));
    // A port with no item returns this fixed text instead of an empty name.
    QCOMPARE(model.nameOfPort(4), QStringLiteral("Error, uninitialized"));

    model.setTemperature(3, 45.5f);
    model.setResolution(3, "1920x1080x60Hz");
    QCOMPARE(first.m_fTemperature, 45.5f);
    QCOMPARE(first.m_strResolution, QStringLiteral("1920x1080x60Hz"));
    // A port with no item must be ignored without effect.
    model.setTemperature(9, 50.0f); // no item: nothing

    CDataInputItem second;
    second.m_nPort = 3;
    // Replacing an item's record hands back the old one untouched. It is a stack object here, so
    // it must not be deleted.
    QCOMPARE(model.insert(&item, &second), &first); // the old record stays alive
    QCOMPARE(first.m_nPort, 3);
}

// The output map mirrors the input map: lookups by cell, by port and by port to cell. A null cell
// or null data is refused, insert returns nullptr, and nothing is stored.
void tst_CUsablePortMgr::outputRegistryLookups()
{
    CDataMatrixOutputMgr outputs;
    auto *data = new CDataMatrixOutput;
    data->m_nPortOut = 5;
    QVERIFY(!outputs.insert(cellKey(1), data));
    QVERIFY(!outputs.insert(nullptr, data));
    QVERIFY(!outputs.insert(cellKey(2), nullptr));
    QCOMPARE(outputs.dataOfItem(cellKey(1)), data);
    QVERIFY(!outputs.dataOfItem(cellKey(2)));
    QCOMPARE(outputs.dataOfPort(5), data);
    QCOMPARE(outputs.itemOfPort(5), cellKey(1));
    outputs.setTemperature(5, 39.0f);
    outputs.setResolution(5, "1280x720x60Hz");
    QCOMPARE(data->m_fTemperature, 39.0f);
    QCOMPARE(data->m_strResolution, QStringLiteral("1280x720x60Hz"));
    outputs.setTemperature(6, 10.0f); // no cell: nothing

    // The list holds the same cell twice, and removeItem takes out one occurrence, leaving a size
    // of 1.
    outputs.setItemList({cellKey(1), cellKey(1)});
    outputs.removeItem(cellKey(1));
    QCOMPARE(outputs.itemList().size(), 1);
    // removeData drops the cell's data, and with it the port lookup. The heap record is freed
    // here, as the matching step in registryNeverHandsOutDeletedRecords shows.
    outputs.removeData(cellKey(1));
    QVERIFY(!outputs.dataOfPort(5));
}

// QTEST_MAIN creates the application object that QIcon pixmaps and tree widget items need.
QTEST_MAIN(tst_CUsablePortMgr)
#include "tst_cusableportmgr.moc"
