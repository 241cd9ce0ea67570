/*
 * Drives CPortReplyEffects end to end: reply bytes go into a CReplyDecoder that the effects are
 * attached to. Results are read from the live port registry, the input and output models,
 * CBaseHost and the scan globals, and from m_log, which records every signal in order. init
 * installs fresh registries behind the globals and clears host and scan state before each test;
 * cleanup tears it down in reverse. The tests cover a scan being built in its own registry and
 * taking over only at the stop, project names and colours carried onto scanned records,
 * single-port replies, temperature ranges, malformed replies, and real delivery from
 * CThreadAnalysisData.
 */
#include <QLabel>
#include <QTreeWidgetItem>
#include <QtTest>

#include <memory>

#include "cbasehost.h"
#include "cdatainputitem.h"
#include "cdatamatrixoutput.h"
#include "cdatamatrixoutputmgr.h"
#include "cdlginputormessage.h"
#include "cportreplyeffects.h"
#include "creplydecoder.h"
#include "creplyeffects.h"
#include "cthreadanalysisdata.h"
#include "ctreewidgetsignal.h"
#include "ctreewidgetsignalmgr.h"
#include "cusableportmgr.h"
#include "linkstate.h"
#include "runtimestate.h"
#include "testappfolder.h"

namespace {

// Matrix cells are only keys of the output registry here; they are never drawn.
CItemMatrix *cellKey(int index)
{
    // Being static, the array gives the same address for an index in every call and test; it holds
    // 16 bytes, so indices must stay below 16.
    static char cells[16];
    return reinterpret_cast<CItemMatrix *>(&cells[index]);
}

} // namespace

// Replies go in as bytes, through the decoder's pass, and their effects are
// read in the GUI thread's records and in the signals the views connect to.
class tst_CPortReplyEffects : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Loads the compiled resources that scanKeepsProjectInputs compares icons against.
        Q_INIT_RESOURCE(resources);
        // The decoder's pass writes the receive log into the application
        // folder: a throw-away one, not the folder the test runs in.
        QVERIFY(m_folder.isValid());
        m_folder.applyToProcess();
    }
    void init();
    void cleanup();

    void scanRegistersInputAndSpliceOutput();
    void scanOutputsByCardType_data();
    void scanOutputsByCardType();
    void previewCardScan();
    void scanStopWithoutStartOnlyWarns();
    void registryHoldsLastWholeScan();
    void thousandScansFreeWhatNoViewKeeps();
    void scanKeepsProjectInputs_data();
    void scanKeepsProjectInputs();
    void scanKeepsProjectOutputs_data();
    void scanKeepsProjectOutputs();
    void portStateReplies();
    void temperatureReports_data();
    void temperatureReports();
    void modeRepliesFileProjectRecord();
    void malformedReplyNeverReappliesGoodOne_data();
    void malformedReplyNeverReappliesGoodOne();
    void wallShowAndPreviewReplies();
    void effectsRunInGuiThreadInReplyOrder();

private:
    void feed(const QByteArray &bytes);
    // Adds a project input (tree item and record) to the input-port model.
    CDataInputItem *addProjectInput(int port, int cardType, const QString &name);
    CDataMatrixOutput *addProjectOutput(int cell, int port, int cardType, const QString &name);

    // m_folder and m_state live as long as the test object, across all test functions; the
    // registries and effects are recreated per test.
    TestAppFolder m_folder;
    // Pointed to by g_pRuntimeState during each test; spliceCardPresent is read back from it.
    RuntimeState m_state;
    // The live registry, installed as g_pUsablePortMgr; a running scan fills a separate one,
    // reached through scanRegistry.
    std::unique_ptr<CUsablePortMgr> m_registry;
    std::unique_ptr<CTreeWidgetSignalMgr> m_inputs;
    std::unique_ptr<CDataMatrixOutputMgr> m_outputs;
    std::unique_ptr<CReplyDecoder> m_decoder;
    std::unique_ptr<CReplyEffects> m_replyEffects;
    // The object under test; init attaches it to m_decoder and m_replyEffects.
    std::unique_ptr<CPortReplyEffects> m_effects;
    // Every tree item addProjectInput creates, so cleanup can remove it from the model and delete
    // it.
    QList<QTreeWidgetItem *> m_items;
    QStringList m_log; // every signal the views would receive, in order
};

void tst_CPortReplyEffects::init()
{
    // m_state outlives each test, so the flag a previous scan set is cleared here.
    m_state.spliceCardPresent = false;
    g_pRuntimeState = &m_state;
    m_registry = std::make_unique<CUsablePortMgr>();
    m_inputs = std::make_unique<CTreeWidgetSignalMgr>();
    m_outputs = std::make_unique<CDataMatrixOutputMgr>();
    // The effects reach the registries through these globals, so pointing them at the fresh
    // objects is what makes m_registry the live registry the tests inspect.
    g_pUsablePortMgr = m_registry.get();
    g_pTreeWidgetSignalMgr = m_inputs.get();
    g_pDataMatrixOutputMgr = m_outputs.get();

    // CBaseHost is a singleton that outlives each test; its port list and preview flags, like the
    // two scan globals below, are reset so one test's scan cannot leak into the next.
    CBaseHost *host = CBaseHost::instance();
    host->portEntries.clear();
    host->previewCardPresent = false;
    host->skipNextOutput = false;
    linkPeerType = 0;
    portScanInProgress = false;

    m_decoder = std::make_unique<CReplyDecoder>();
    m_replyEffects = std::make_unique<CReplyEffects>();
    m_effects = std::make_unique<CPortReplyEffects>();
    // After attach, replies decoded by m_decoder reach m_effects, and the tests observe the
    // results through m_replyEffects's signals too.
    m_effects->attach(m_decoder.get(), m_replyEffects.get());

    m_log.clear();
    // Each handler writes one line in a fixed format that the tests compare against. The senders
    // are recreated per test, so the connections go with them.
    CPortReplyEffects *e = m_effects.get();
    connect(e, &CPortReplyEffects::si_updateWallShowState, [this](bool on) { m_log << QStringLiteral("wallShow %1").arg(on); });
    connect(e, &CPortReplyEffects::si_updateScreenWallType, [this](int t) { m_log << QStringLiteral("wallType %1").arg(t); });
    connect(e, &CPortReplyEffects::si_UpdatePreviewHDMIModel, [this](int m) { m_log << QStringLiteral("hdmiModel %1").arg(m); });
    connect(e, &CPortReplyEffects::si_BaseMapPicSnapFullScreen, [this](int i) { m_log << QStringLiteral("snapshot %1").arg(i); });
    connect(e, &CPortReplyEffects::si_updatePortVolumnVal, [this](int p, int v) { m_log << QStringLiteral("volume %1 %2").arg(p).arg(v); });
    connect(e, &CPortReplyEffects::si_updatePjChannelModel, [this](int p, int m) { m_log << QStringLiteral("pjModel %1 %2").arg(p).arg(m); });
    connect(e, &CPortReplyEffects::si_updateColorSpace, [this] { m_log << "colorSpace"; });
    connect(e, &CPortReplyEffects::si_updateInputmodel, [this] { m_log << "inputModel"; });
    connect(e, &CPortReplyEffects::si_restartVideoPlay, [this] { m_log << "restartVideo"; });
    connect(e, &CPortReplyEffects::si_reloadTreeSignal, [this] { m_log << "reloadTree"; });
    connect(e, &CPortReplyEffects::si_updateVideoPreview, [this] { m_log << "updateVideoPreview"; });
    connect(e, &CPortReplyEffects::si_showVideoPreviewArea, [this](bool s) { m_log << QStringLiteral("showPreviewArea %1").arg(s); });
    connect(e, &CPortReplyEffects::si_updateMainView, [this] { m_log << "updateMainView"; });
    connect(e, &CPortReplyEffects::si_spliceParseBaseMapReply, [this](const QString &r) { m_log << QStringLiteral("baseMap %1").arg(r); });
    connect(e, &CPortReplyEffects::si_assignPreviewOutput, [this](int p) { m_log << QStringLiteral("previewOutput %1").arg(p); });
    // The float goes through double for arg, so 41.5 prints as "41.5".
    connect(e, &CPortReplyEffects::si_scanTempSig, [this](int t, float v, int p) { m_log << QStringLiteral("temp %1 %2 %3").arg(t).arg(double(v)).arg(p); });
    CReplyEffects *r = m_replyEffects.get();
    connect(r, &CReplyEffects::si_updataFullPreviewOrDeviceList, [this](bool b) { m_log << QStringLiteral("previewOrDeviceList %1").arg(b); });
    connect(r, &CReplyEffects::si_updateInAndOutResolution, [this](int p, int d, int c, const QString &t) {
        m_log << QStringLiteral("resolution %1 %2 %3 %4").arg(p).arg(d).arg(c).arg(t);
    });
    connect(r, &CReplyEffects::si_setPreviewResolution, [this](const QString &t) { m_log << QStringLiteral("previewResolution %1").arg(t); });
}

void tst_CPortReplyEffects::cleanup()
{
    // Only the stray stop in scanStopWithoutStartOnlyWarns leaves a warning box; it is deleted
    // while the effects object that reports it still exists.
    if (CDlgInputOrMessage *box = m_effects->lastWarning())
        delete box;
    // The objects are destroyed in the reverse of their creation order in init.
    m_effects.reset();
    m_replyEffects.reset();
    m_decoder.reset();
    // Items leave the model before they are deleted, so the model never holds a freed item.
    for (QTreeWidgetItem *item : qAsConst(m_items))
        m_inputs->removeItem(item);
    qDeleteAll(m_items);
    m_items.clear();
    // Every cell, including those from addProjectOutput, is taken out of the output model before
    // the model is destroyed.
    for (CItemMatrix *cell : m_outputs->itemList())
        m_outputs->removeData(cell);
    // The globals are nulled before the objects they point to are destroyed.
    g_pUsablePortMgr = nullptr;
    g_pTreeWidgetSignalMgr = nullptr;
    g_pDataMatrixOutputMgr = nullptr;
    g_pRuntimeState = nullptr;
    m_registry.reset();
    m_inputs.reset();
    m_outputs.reset();
    // These are reset again because some tests end with a scan still running.
    portScanInProgress = false;
    linkPeerType = 0;
}

void tst_CPortReplyEffects::feed(const QByteArray &bytes)
{
    // copyIn only appends raw bytes; parseReceivedData then runs the decoder's pass synchronously
    // in this thread.
    m_decoder->copyIn(bytes.constData(), bytes.size());
    m_decoder->parseReceivedData();
    // The effects arrive queued, as from the analysis thread.
    QCoreApplication::sendPostedEvents();
}

CDataInputItem *tst_CPortReplyEffects::addProjectInput(int port, int cardType, const QString &name)
{
    // The item and record go into the model together; the item is also kept in m_items so cleanup
    // can remove and delete it.
    auto *item = new QTreeWidgetItem;
    auto *record = new CDataInputItem;
    record->m_nPort = port;
    record->m_nCardType = cardType;
    record->m_strName = name;
    // The red colour is a marker that scans must carry onto their own records.
    record->m_color = Qt::red;
    m_inputs->insert(item, record);
    m_items << item;
    // setItemList is given the whole list each time, so every input added so far stays listed in
    // insertion order.
    m_inputs->setItemList(m_items);
    return record;
}

CDataMatrixOutput *tst_CPortReplyEffects::addProjectOutput(int cell, int port, int cardType, const QString &name)
{
    auto *data = new CDataMatrixOutput;
    data->m_nPortOut = port;
    data->m_nCardType = cardType;
    data->m_strName = name;
    // Green is the marker that scanKeepsProjectOutputs expects on the scanned record.
    data->m_colorCur = Qt::green;
    m_outputs->insert(cellKey(cell), data);
    // The current list is read back and extended because setItemList replaces it as a whole.
    QList<CItemMatrix *> cells = m_outputs->itemList();
    cells << cellKey(cell);
    m_outputs->setItemList(cells);
    return data;
}

void tst_CPortReplyEffects::scanRegistersInputAndSpliceOutput()
{
    // A stale port 99 proves the stop replaces the input list rather than appending to it.
    m_registry->m_listInputPorts << 99; // left from an earlier scan
    feed("<Port/StartScanning>\r\n<Port /3/In/HDMI/V1.0/V2.0>\r\n<Port /7/Out/PJ-HDMI/V1/V2>\r\n"
         "<Port/StopScanning>\r\n");

    QCOMPARE(m_registry->m_listInputPorts, QList<int>{3});
    CDataInputItem *input = m_registry->findInput(3);
    QVERIFY(input);
    QCOMPARE(input->m_nPort, 3);
    // An HDMI input is recorded with card type 5.
    QCOMPARE(input->m_nCardType, 5);
    QCOMPARE(input->m_strMCUVersion, QStringLiteral("V1.0"));
    QCOMPARE(input->m_strFPGAVersion, QStringLiteral("V2.0"));
    // With no project input on port 3, the scanned record keeps the name "NoName".
    QCOMPARE(input->m_strName, QStringLiteral("NoName"));

    QCOMPARE(m_registry->m_listOutputPorts, QList<int>{7});
    QCOMPARE(m_registry->m_listSpliceOutputPorts, QList<int>{7});
    CDataMatrixOutput *output = m_registry->findOutput(7);
    QVERIFY(output);
    // A PJ-HDMI output is recorded with card type 24 and is also listed as a splice output.
    QCOMPARE(output->m_nCardType, 24);
    QCOMPARE(output->m_strMCUVersion, QStringLiteral("V1"));
    QCOMPARE(output->m_strFPGAVersion, QStringLiteral("V2"));
    QVERIFY(m_state.spliceCardPresent);
    QVERIFY(m_registry->m_bTwoLayerSplice);

    // The raw text of each port line is kept, without its "\r\n".
    QCOMPARE(CBaseHost::instance()->portEntries,
             (QStringList{"<Port /3/In/HDMI/V1.0/V2.0>", "<Port /7/Out/PJ-HDMI/V1/V2>"}));
    // portScanInProgress is still set after the stop in this sequence.
    QVERIFY(portScanInProgress);
    QVERIFY(!m_effects->lastWarning());
    // The project had no inputs and no outputs: both views are rebuilt.
    QCOMPARE(m_log, (QStringList{"reloadTree", "updateVideoPreview", "showPreviewArea 0", "updateMainView",
                                 "previewOrDeviceList 0", "restartVideo"}));
    // No "<CardTyep:...>" reply came, so linkPeerType keeps 0.
    QCOMPARE(int(linkPeerType), 0);
    delete output; // no view adopted the scan's records
    delete input;
}

void tst_CPortReplyEffects::scanOutputsByCardType_data()
{
    // Each row gives the expected splice listing, the two layer flags and spliceCardPresent for
    // one output word.
    QTest::addColumn<QByteArray>("word");
    QTest::addColumn<bool>("spliceOutput");
    QTest::addColumn<bool>("twoLayer");
    QTest::addColumn<bool>("eightLayer");
    QTest::addColumn<bool>("spliceCard");

    QTest::newRow("first kind") << QByteArray("PJ-DVI") << true << true << false << true;
    QTest::newRow("later kind") << QByteArray("PJ-HDMI2") << true << false << false << true;
    QTest::newRow("echo card, listed once") << QByteArray("PJ_ECHO") << true << false << false << true;
    QTest::newRow("1 kind") << QByteArray("PJ-CAT1") << true << false << true << true;
    // Rows that find no splice card expect twoLayer true, the value the fresh live registry also
    // holds below.
    QTest::newRow("UHD splice word, ordinary output") << QByteArray("PJ_UHD_DP") << false << true << false << false;
    QTest::newRow("plain output") << QByteArray("HDMI") << false << true << false << false;
    QTest::newRow("unknown word") << QByteArray("XYZ") << false << true << false << false;
}

void tst_CPortReplyEffects::scanOutputsByCardType()
{
    QFETCH(QByteArray, word);
    QFETCH(bool, spliceOutput);
    QFETCH(bool, twoLayer);
    QFETCH(bool, eightLayer);
    QFETCH(bool, spliceCard);

    // Without a stop, everything the scan found is only in scanRegistry.
    feed("<Port/StartScanning><Port /4/Out/" + word + "/V1/V2>");
    // The running scan fills its own registry; the live one is untouched.
    CUsablePortMgr *scan = m_effects->scanRegistry();
    QVERIFY(scan);
    QCOMPARE(scan->m_listSpliceOutputPorts, spliceOutput ? QList<int>{4} : QList<int>{});
    QCOMPARE(scan->m_listOutputPorts, QList<int>{4});
    QVERIFY(scan->findOutput(4));
    QCOMPARE(scan->m_bTwoLayerSplice, twoLayer);
    QCOMPARE(scan->m_bEightLayerSplice, eightLayer);
    QCOMPARE(bool(m_state.spliceCardPresent), spliceCard);
    // The live registry is still empty and at its starting two-layer flag while the scan runs.
    QVERIFY(m_registry->m_listOutputPorts.isEmpty());
    QVERIFY(m_registry->m_bTwoLayerSplice);

    feed("<Port/StopScanning>");
    // After the stop there is no scan registry; its contents are now in the live registry, as the
    // next checks show.
    QVERIFY(!m_effects->scanRegistry());
    QCOMPARE(m_registry->m_listSpliceOutputPorts, spliceOutput ? QList<int>{4} : QList<int>{});
    QCOMPARE(m_registry->m_bTwoLayerSplice, twoLayer);
    QCOMPARE(m_registry->m_bEightLayerSplice, eightLayer);
    // The test frees the scanned output record itself.
    delete m_registry->findOutput(4);
}

void tst_CPortReplyEffects::previewCardScan()
{
    // "<CardTyep:Preview>" sets previewCardPresent, and the "Browse" output on port 9 becomes the
    // preview output instead of a matrix output.
    feed("<Port/StartScanning><CardTyep:Preview><Port /9/Out/Browse/V1/V2><Port /10/Out/HDMI/V1/V2>");
    CBaseHost *host = CBaseHost::instance();
    CUsablePortMgr *scan = m_effects->scanRegistry();
    QVERIFY(host->previewCardPresent);
    QVERIFY(!host->skipNextOutput); // taken by the preview output itself
    QVERIFY(scan->m_bPreviewCardFound);
    QCOMPARE(scan->m_listOutputPorts, QList<int>{10}); // the preview output is no matrix output
    QVERIFY(!scan->findOutput(9));
    // The preview output is announced during the scan, not at the stop.
    QCOMPARE(m_log, QStringList{"previewOutput 9"});

    m_log.clear();
    feed("<Port/StopScanning>");
    QCOMPARE(m_log, (QStringList{"showPreviewArea 1", "updateMainView", "previewOrDeviceList 1", "restartVideo"}));
    // The scan registry had m_bPreviewCardFound set, but the live registry is left without it
    // after the stop.
    QVERIFY(!m_registry->m_bPreviewCardFound);
    // After a preview card, linkPeerType is 2; wallShowAndPreviewReplies shows a control card
    // giving 1.
    QCOMPARE(int(linkPeerType), 2);
    delete m_registry->findOutput(10);
}

void tst_CPortReplyEffects::scanStopWithoutStartOnlyWarns()
{
    // This state is set up in advance to show that a stop without a start leaves it alone.
    m_registry->m_listInputPorts << 5;
    m_registry->m_bPreviewCardFound = true;
    feed("<Port/StopScanning>");

    CDlgInputOrMessage *box = m_effects->lastWarning();
    QVERIFY(box);
    QVERIFY(box->isVisible());
    // The box is not modal, so the test goes on while it is shown.
    QVERIFY(!box->isModal());
    QCOMPARE(box->titleLabel->text().trimmed(), QStringLiteral("Cannot received the head of scan port protocol:"));
    QCOMPARE(box->textLabel->text(),
             QString::fromUtf8("Not Received '<Port/StartScanning>' Before Received '<Port/StopScanning>'"
                               "\xEF\xBC\x8C" "Command is not complete."));
    // The registry is left as it was; the views are still told the scan ended.
    QCOMPARE(m_registry->m_listInputPorts, QList<int>{5});
    QVERIFY(m_registry->m_bPreviewCardFound);
    // Only the two end-of-scan signals are emitted; neither view is rebuilt.
    QCOMPARE(m_log, (QStringList{"previewOrDeviceList 0", "restartVideo"}));
}

// Readers (splice dialogs, temperature warnings, layer limit) never see a
// scan half applied: the registry answers with the last whole scan until the
// stop.
void tst_CPortReplyEffects::registryHoldsLastWholeScan()
{
    feed("<Port/StartScanning><Port /3/In/HDMI/V1/V2><Port /7/Out/PJ-HDMI/V1/V2><Port/StopScanning>");
    // The pointer is kept so identity can be checked while the next scan runs.
    CDataInputItem *first = m_registry->findInput(3);

    // The second scan is started but not stopped: the live registry still answers with the first
    // scan's record.
    feed("<Port/StartScanning><Port /1/In/VGA/V1/V2>");
    QCOMPARE(m_registry->m_listInputPorts, QList<int>{3});
    QCOMPARE(m_registry->findInput(3), first);
    QCOMPARE(first->m_nCardType, 5);
    QCOMPARE(m_registry->m_listSpliceOutputPorts, QList<int>{7});

    // The "Browse" output on port 8 is left out of the outputs even without a preview card, and
    // PJ-HDMI1 together with PJ_ECHO gives the eight-layer flag.
    feed("<Port /5/Out/PJ-HDMI1/V1/V2><Port /6/Out/PJ_ECHO/V1/V2><Port /8/Out/Browse/V1/V2><Port/StopScanning>");
    QCOMPARE(m_registry->m_listInputPorts, QList<int>{1});
    QVERIFY(!m_registry->findInput(3)); // the first scan's record went with it
    QCOMPARE(m_registry->m_listOutputPorts, (QList<int>{5, 6}));
    QCOMPARE(m_registry->m_listSpliceOutputPorts, (QList<int>{5, 6}));
    QVERIFY(m_registry->m_bEightLayerSplice);
    QVERIFY(!m_registry->m_bTwoLayerSplice);
    QVERIFY(!m_registry->m_bPreviewCardFound);

    // An empty scan empties every list but leaves the layer flags as the previous scan set them.
    feed("<Port/StartScanning><Port/StopScanning>");
    QVERIFY(m_registry->m_listInputPorts.isEmpty());
    QVERIFY(m_registry->m_listOutputPorts.isEmpty());
    QVERIFY(m_registry->m_listSpliceOutputPorts.isEmpty());
    QVERIFY(!m_registry->findInput(1));
    QVERIFY(!m_registry->findOutput(5));
    QVERIFY(!m_registry->findOutput(6));
    QVERIFY(m_registry->m_bEightLayerSplice);
    QVERIFY(!m_registry->m_bTwoLayerSplice);

    // A scan whose stop never comes is dropped by the next start.
    feed("<Port/StartScanning><Port /2/In/HDMI/V1/V2><Port /9/Out/HDMI/V1/V2>"
         "<Port/StartScanning><Port /4/In/HDMI/V1/V2><Port/StopScanning>");
    QCOMPARE(m_registry->m_listInputPorts, QList<int>{4});
    QVERIFY(m_registry->m_listOutputPorts.isEmpty());
    // releaseAll frees the records the live registry still holds.
    m_registry->releaseAll();
}

// The views rebuild from the registry the way the main window has them do it;
// between scans the device reports modes and temperatures. The AddressSanitizer
// build checks that nothing leaks and nothing freed is used.
void tst_CPortReplyEffects::thousandScansFreeWhatNoViewKeeps()
{
    // Stands in for the input tree: it is cleared and reloaded from the registry's input list on
    // each reloadTree.
    CTreeWidgetSignal tree;
    connect(m_effects.get(), &CPortReplyEffects::si_reloadTreeSignal, &tree, [&] {
        tree.clearInputItems();
        tree.loadInputItems(m_registry->m_listInputPorts);
    });
    // Stands in for the main view: it rebuilds the output model from the registry's outputs on
    // each updateMainView, dropping the old cells first.
    connect(m_effects.get(), &CPortReplyEffects::si_updateMainView, this, [&] {
        for (CItemMatrix *cell : m_outputs->itemList())
            m_outputs->removeData(cell);
        QList<CItemMatrix *> cells;
        for (int i = 0; i < m_registry->m_listOutputPorts.size(); ++i) {
            if (CDataMatrixOutput *data = m_registry->findOutput(m_registry->m_listOutputPorts.at(i))) {
                m_outputs->insert(cellKey(i), data);
                cells << cellKey(i);
            }
        }
        m_outputs->setItemList(cells);
    });
    // Builds one whole scan, start to stop, from port lists, all HDMI.
    const auto scan = [&](const QList<int> &inputs, const QList<int> &outputs) {
        QByteArray text = "<Port/StartScanning>";
        for (int port : inputs)
            text += "<Port /" + QByteArray::number(port) + "/In/HDMI/V1/V2>";
        for (int port : outputs)
            text += "<Port /" + QByteArray::number(port) + "/Out/HDMI/V1/V2>";
        feed(text + "<Port/StopScanning>");
    };

    // After this first scan, port 1 is renamed and recoloured and output 5 is renamed, as a user
    // would; every later scan must keep these.
    scan({1, 2, 3}, {5, 6});
    QTreeWidgetItem *front = m_inputs->itemOfPort(1);
    CDataInputItem *named = m_inputs->dataOfItem(front);
    named->m_strName = "[1]Front";
    named->m_color = Qt::red;
    front->setText(0, named->m_strName);
    m_outputs->dataOfPort(5)->m_strName = "Left";

    int rebuilds = 0;
    // Connected after the first scan, so only the loop's scans are counted.
    connect(m_effects.get(), &CPortReplyEffects::si_reloadTreeSignal, this, [&] { ++rebuilds; });
    const QList<int> inputSides[2] = {{1, 2, 3}, {1, 2, 4}};
    const QList<int> outputSides[2] = {{5, 6}, {5, 7}};
    for (int i = 0; i < 1000; ++i) {
        // Each side changes every fourth scan and repeats in between.
        scan(inputSides[(i / 4) % 2], outputSides[((i + 2) / 4) % 2]);
        // Mode and temperature replies for port 1 between scans, each touching port 1's record.
        feed("<ColorSpace1,1><InputMode1,0><Temp/[1,4]/In/41.5>");
        CDataInputItem *record = m_inputs->findByPort(1);
        QVERIFY(record);
        QCOMPARE(record->m_strName, QStringLiteral("[1]Front"));
        QCOMPARE(record->m_color, QColor(Qt::red));
        // Once the mode replies have run, the registry holds the model's record for port 1, not
        // the scan's.
        QCOMPARE(m_registry->findInput(1), record);
        QCOMPARE(m_outputs->dataOfPort(5)->m_strName, QStringLiteral("Left"));
    }
    // 249 equals the number of input switches, so repeated inputs and output-only changes never
    // rebuild the tree.
    QCOMPARE(rebuilds, 249);

    // The tree's items go first, then the records left in the registry.
    tree.clearInputItems();
    m_registry->releaseAll();
}

void tst_CPortReplyEffects::scanKeepsProjectInputs_data()
{
    QTest::addColumn<QByteArray>("secondPort");
    QTest::addColumn<int>("projectType");
    QTest::addColumn<int>("typeAfter");
    QTest::addColumn<QString>("versionAfter");
    QTest::addColumn<QStringList>("views");

    // DVI is card type 6: with the same card, the device's versions are copied and no view is
    // rebuilt.
    QTest::newRow("same card") << QByteArray("<Port /2/In/DVI/M2/F2>") << 6 << 6 << "M2" << QStringList{};
    // A VGA scan of a type-9 project input changes the project record to type 4 and keeps it.
    QTest::newRow("analog kind adopted")
        << QByteArray("<Port /2/In/VGA/M2/F2>") << 9 << 4 << "M2" << QStringList{};
    // A different card keeps the project's type but takes no versions, leaving "Ver0.0", and the
    // tree is rebuilt.
    QTest::newRow("other card: tree rebuilt")
        << QByteArray("<Port /2/In/HDMI/M2/F2>") << 6 << 6 << "Ver0.0"
        << QStringList{"reloadTree", "updateVideoPreview"};
    QTest::newRow("port not in the project")
        << QByteArray("<Port /5/In/DVI/M2/F2>") << 6 << 6 << "Ver0.0"
        << QStringList{"reloadTree", "updateVideoPreview"};
}

void tst_CPortReplyEffects::scanKeepsProjectInputs()
{
    QFETCH(QByteArray, secondPort);
    QFETCH(int, projectType);
    QFETCH(int, typeAfter);
    QFETCH(QString, versionAfter);
    QFETCH(QStringList, views);

    CDataInputItem *first = addProjectInput(1, 5, "[1]Camera");
    CDataInputItem *second = addProjectInput(2, projectType, "[2]Desk");
    feed("<Port/StartScanning><Port /1/In/HDMI/M1/F1>" + secondPort + "<Port/StopScanning>");

    // The scan's records carry the project's names and colours...
    CDataInputItem *scanned = m_registry->findInput(1);
    // The scan makes its own record rather than reusing the project's.
    QVERIFY(scanned && scanned != first);
    QCOMPARE(scanned->m_strName, QStringLiteral("[1]Camera"));
    QCOMPARE(scanned->m_color, QColor(Qt::red));
    // ...and the project's records the device's versions.
    QCOMPARE(first->m_strMCUVersion, QStringLiteral("M1"));
    QCOMPARE(first->m_strFPGAVersion, QStringLiteral("F1"));
    QCOMPARE(second->m_nCardType, typeAfter);
    QCOMPARE(second->m_strMCUVersion, versionAfter);
    // Taking type 4 also swaps the tree item's icon for the resource image.
    if (typeAfter == 4) {
        const QIcon icon = m_inputs->itemOfPort(2)->data(0, Qt::DecorationRole).value<QIcon>();
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.pixmap(24, 24).toImage(), QIcon(":/images/input/4_2.png").pixmap(24, 24).toImage());
    }
    // These signals come with every scan, so they are dropped to leave only the rebuild signals.
    m_log.removeAll("showPreviewArea 0");
    m_log.removeAll("previewOrDeviceList 0");
    m_log.removeAll("restartVideo");
    QCOMPARE(m_log, views);
    // The scan's records stay in the registry, so the test frees them.
    for (int port : m_registry->m_listInputPorts)
        delete m_registry->findInput(port);
}

void tst_CPortReplyEffects::scanKeepsProjectOutputs_data()
{
    QTest::addColumn<QByteArray>("word");
    QTest::addColumn<int>("projectType");
    QTest::addColumn<int>("typeAfter");
    QTest::addColumn<QString>("versionAfter");
    QTest::addColumn<bool>("rebuilt");

    QTest::newRow("same card") << QByteArray("HDMI") << 5 << 5 << "M7" << false;
    // A CV scan of a type-4 project output changes it to type 11.
    QTest::newRow("analog kind adopted") << QByteArray("CV") << 4 << 11 << "M7" << false;
    // A different card copies no version, so the project's version stays empty and the main view
    // is rebuilt.
    QTest::newRow("other card") << QByteArray("DVI") << 5 << 5 << "" << true;
}

void tst_CPortReplyEffects::scanKeepsProjectOutputs()
{
    QFETCH(QByteArray, word);
    QFETCH(int, projectType);
    QFETCH(int, typeAfter);
    QFETCH(QString, versionAfter);
    QFETCH(bool, rebuilt);

    CDataMatrixOutput *project = addProjectOutput(0, 7, projectType, "Left screen");
    // The font size is a third property the scanned record must carry over, besides name and
    // colour.
    project->m_font.setPointSize(20);
    feed("<Port/StartScanning><Port /7/Out/" + word + "/M7/F7><Port/StopScanning>");

    CDataMatrixOutput *scanned = m_registry->findOutput(7);
    QVERIFY(scanned && scanned != project);
    QCOMPARE(scanned->m_strName, QStringLiteral("Left screen"));
    QCOMPARE(scanned->m_colorCur, QColor(Qt::green));
    QCOMPARE(scanned->m_font.pointSize(), 20);
    QCOMPARE(project->m_nCardType, typeAfter);
    QCOMPARE(project->m_strMCUVersion, versionAfter);
    QCOMPARE(m_log.contains("updateMainView"), rebuilt);
    delete scanned;
}

void tst_CPortReplyEffects::portStateReplies()
{
    auto *named = new CDataInputItem;
    // A record already registered for port 5 lets "<InputMsg5/x/Cam>" name it; port 6 has none, so
    // its reply creates nothing.
    m_registry->insertInput(5, named);
    feed("<VolumeIn3,45><LoadFPGA2,1><InputMsg5/x/Cam><InputMsg6/x/Other>"
         "<Resolution/2/Out/1920x1080x60Hz!><$3->1280x0720x60Hz!><^HSResolution_is_1280*720>");
    // The name is stored with the port prefix "[5]".
    QCOMPARE(named->m_strName, QStringLiteral("[5]Cam"));
    QVERIFY(!m_registry->findInput(6));
    // The trailing '!' is dropped, and "0720" becomes "720" in the second resolution.
    QCOMPARE(m_log, (QStringList{"volume 3 45", "pjModel 2 1", "resolution 2 2 21 1920x1080x60Hz",
                                 "resolution 3 2 6 1280x720x60Hz", "previewResolution 1280*720"}));
    // Every byte fed was consumed; nothing waits in the decoder.
    QCOMPARE(m_decoder->unreadCount(), 0);
    delete named;
}

void tst_CPortReplyEffects::temperatureReports_data()
{
    QTest::addColumn<QByteArray>("reply");
    QTest::addColumn<QStringList>("reports");
    QTest::addColumn<float>("inputTemperature");
    QTest::addColumn<float>("outputTemperature");

    // A range gives one report per port; the first number is 1 for inputs and 2 for outputs, as
    // the next row shows.
    QTest::newRow("inputs 1 to 4")
        << QByteArray("<Temp/[1,4]/In/41.5>")
        << QStringList{"temp 1 41.5 1", "temp 1 41.5 2", "temp 1 41.5 3", "temp 1 41.5 4"} << 41.5f << 0.0f;
    QTest::newRow("one output") << QByteArray("<Temp/[2,2]/Out/38>") << QStringList{"temp 2 38 2"} << 0.0f << 38.0f;
    // A range starting at port 0, or running backwards, reports nothing and sets no temperature.
    QTest::newRow("first port 0") << QByteArray("<Temp/[0,4]/In/41.5>") << QStringList{} << 0.0f << 0.0f;
    QTest::newRow("range backwards") << QByteArray("<Temp/[4,1]/In/41.5>") << QStringList{} << 0.0f << 0.0f;
}

void tst_CPortReplyEffects::temperatureReports()
{
    QFETCH(QByteArray, reply);
    QFETCH(QStringList, reports);
    QFETCH(float, inputTemperature);
    QFETCH(float, outputTemperature);

    // Both project records are on port 2, so a record's temperature is set only when the range
    // covers port 2 on its side.
    CDataInputItem *input = addProjectInput(2, 5, "[2]In");
    CDataMatrixOutput *output = addProjectOutput(0, 2, 5, "Out");
    feed(reply);
    QCOMPARE(m_log, reports);
    QCOMPARE(input->m_fTemperature, inputTemperature);
    QCOMPARE(output->m_fTemperature, outputTemperature);
}

void tst_CPortReplyEffects::modeRepliesFileProjectRecord()
{
    CDataInputItem *project = addProjectInput(2, 5, "[2]In");
    feed("<Port/StartScanning><Port /2/In/HDMI/V1/V2><Port/StopScanning>");
    // The scan registered its own record for port 2, separate from the project's.
    QVERIFY(m_registry->findInput(2) != project);
    m_log.clear();

    // The scan's own record is freed once the project's replaces it (ASan
    // watches both: no leak, no later use).
    feed("<ColorSpace2,1>\r\n<InputMode2,1>");
    QCOMPARE(project->colorSpaceMode(), 1);
    QCOMPARE(project->inputModel(), 1);
    // After the mode replies, the registry holds the project's record for port 2.
    QCOMPARE(m_registry->findInput(2), project);
    QCOMPARE(m_log, (QStringList{"colorSpace", "inputModel"}));

    // The project's record goes with the tree; the registry forgets it.
    for (QTreeWidgetItem *item : qAsConst(m_items))
        m_inputs->removeItem(item);
    QVERIFY(!m_registry->findInput(2));
}

void tst_CPortReplyEffects::malformedReplyNeverReappliesGoodOne_data()
{
    QTest::addColumn<QByteArray>("replies");
    QTest::addColumn<QStringList>("effects");
    QTest::addColumn<QList<int>>("inputs");

    // The truncated resolution for port 3 is dropped, and the volume reply after it is still
    // decoded.
    QTest::newRow("resolution") << QByteArray("<Resolution/2/Out/1920x1080x60Hz!><Resolution/3/In><VolumeIn1,2>")
                                << QStringList{"resolution 2 2 21 1920x1080x60Hz", "volume 1 2"} << QList<int>{};
    // Without the bracketed range, the second temperature reply yields nothing.
    QTest::newRow("temperature") << QByteArray("<Temp/[1,2]/Out/40><Temp/1/In/50>")
                                 << QStringList{"temp 2 40 1", "temp 2 40 2"} << QList<int>{};
    QTest::newRow("colour space") << QByteArray("<ColorSpace2,1><ColorSpace5><ColorSpace>")
                                  << QStringList{"colorSpace"} << QList<int>{};
    // The scan is still running; port 4 has no versions, so only port 3 is registered in the scan
    // registry.
    QTest::newRow("scanned port") << QByteArray("<Port/StartScanning><Port /3/In/HDMI/V1/V2><Port /4/In/HDMI>")
                                  << QStringList{} << QList<int>{3};
    QTest::newRow("input name") << QByteArray("<InputMsg5/x/Cam><InputMsg5>") << QStringList{} << QList<int>{};
}

void tst_CPortReplyEffects::malformedReplyNeverReappliesGoodOne()
{
    QFETCH(QByteArray, replies);
    QFETCH(QStringList, effects);
    QFETCH(QList<int>, inputs);

    feed(replies);
    QCOMPARE(m_log, effects);
    // A scan still running is read in its own registry, which frees its records.
    CUsablePortMgr *registry = m_effects->scanRegistry() ? m_effects->scanRegistry() : m_registry.get();
    QCOMPARE(registry->m_listInputPorts, inputs);
    // Malformed replies are consumed too, not left to block the decoder.
    QCOMPARE(m_decoder->unreadCount(), 0);
}

void tst_CPortReplyEffects::wallShowAndPreviewReplies()
{
    // The Echo replies without a closing '>' still take effect, each ending where the next '<'
    // starts.
    feed("<EchoOpen1<EchoClose1<EchoSplit3><LoopSplit2><PIC_Snap1><PIC_OPEN1,2><CardTyep:Control>");
    QCOMPARE(m_log, (QStringList{"wallShow 1", "wallShow 0", "wallType 3", "hdmiModel 2", "snapshot 0",
                                 "baseMap <PIC_OPEN1,2>"}));
    // A control card gives linkPeerType 1.
    QCOMPARE(int(linkPeerType), 1);
}

// The real crossing: the analysis thread decodes, the registry changes only
// in this (the GUI) thread, in the order the replies came.
void tst_CPortReplyEffects::effectsRunInGuiThreadInReplyOrder()
{
    // Uses its own thread and effects object, attached through the one-argument attach.
    CThreadAnalysisData thread;
    CPortReplyEffects effects;
    effects.attach(&thread);
    QStringList seen;
    connect(&effects, &CPortReplyEffects::si_updatePortVolumnVal, this, [&](int port, int) {
        // thread.thread() is the thread the CThreadAnalysisData object belongs to, which is the
        // test's own, so each effect must run there.
        QCOMPARE(QThread::currentThread(), thread.thread());
        seen << QStringLiteral("volume %1 inputs %2").arg(port).arg(m_registry->m_listInputPorts.size());
    });
    connect(&effects, &CPortReplyEffects::si_restartVideoPlay, this, [&] { seen << "stop"; });
    thread.start();
    // The scan is split across two chunks, with a volume reply arriving while it is half done.
    thread.appendData("<VolumeIn1,5><Port/StartScanning><Port /3/In/HDMI/V1/V2>");
    thread.appendData("<VolumeIn2,5><Port /4/In/HDMI/V1/V2><Port/StopScanning><VolumeIn3,5>");
    // A reply in the middle of a scan still sees the last whole scan.
    QTRY_COMPARE_WITH_TIMEOUT(seen,
                              (QStringList{"volume 1 inputs 0", "volume 2 inputs 0", "stop", "volume 3 inputs 2"}),
                              30000);
    // The thread is stopped before the registry is checked and its records are freed.
    thread.stop();
    QCOMPARE(m_registry->m_listInputPorts, (QList<int>{3, 4}));
    for (int port : m_registry->m_listInputPorts)
        delete m_registry->findInput(port);
}

QTEST_MAIN(tst_CPortReplyEffects)
#include "tst_cportreplyeffects.moc"
