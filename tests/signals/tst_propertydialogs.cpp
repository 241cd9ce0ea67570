/*
 * Drives the input, output and multi-output property dialogs against a fake device reached through
 * WireFixture. For each dialog it checks what is shown for a port and the exact bytes its OK
 * button sends. initTestCase links up once, points the global input manager, output manager and
 * change flags at this object's members, and installs a user-level hook that reads m_level. Each
 * test adds records with addInput or addOutput, builds a dialog, clicks OK and compares sent()
 * with the expected bytes. init resets the level, flags and device between tests, and cleanup
 * empties both managers.
 */
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTranslator>
#include <QTreeWidgetItem>
#include <QtTest>

#include "../link/wirefixture.h"
#include "cdatainputitem.h"
#include "cdatamatrixoutput.h"
#include "cdatamatrixoutputmgr.h"
#include "cdlginpropery.h"
#include "cdlgoutputproperty.h"
#include "ctreewidgetsignalmgr.h"
#include "projectchangeflags.h"
#include "signalservices.h"

namespace {

// Matrix cells are only keys of the output registry here.
CItemMatrix *cellKey(int index)
{
    // Each index gives a distinct address inside one static array, so indices 0 to 15 give up to
    // 16 distinct keys; the pointers are only compared, never read through.
    static char cells[16];
    return reinterpret_cast<CItemMatrix *>(&cells[index]);
}

} // namespace

// The input and output property dialogs against the fake device: what each
// shows for a port, and the exact bytes its OK sends.
class tst_PropertyDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void inputOk_data();
    void inputOk();
    void inputShowsReportedResolution();
    void inputBoxesFollowEachOther();
    void inputWithoutPortOrRecord();
    void outputResolutionRows_data();
    void outputResolutionRows();
    void outputOk_data();
    void outputOk();
    void outputWithoutData();
    void multiOutputOk_data();
    void multiOutputOk();
    void resolutionCode_data();
    void resolutionCode();

private:
    CDataInputItem *addInput(int port, int cardType, const QString &name, const QString &resolution);
    CDataMatrixOutput *addOutput(int port, int cardType, const QString &name, const QString &resolution);
    QByteArray sent(const QByteArray &expected);

    WireFixture m_wire;
    ProjectChangeFlags m_flags;
    CTreeWidgetSignalMgr m_inputs;
    CDataMatrixOutputMgr m_outputs;
    // Tree items made by addInput, kept so cleanup can unregister and delete them.
    QList<QTreeWidgetItem *> m_items;
    // Read by the installed user-level hook on every call, so a test can change it before building
    // a dialog; init puts it back to 3.
    int m_level = 3;
};

void tst_PropertyDialogs::initTestCase()
{
    Q_INIT_RESOURCE(resources);
    Q_INIT_RESOURCE(translations);
    QVERIFY(m_wire.prepareFolder());
    QVERIFY(m_wire.linkUp());
    // The dialogs find records and report changes through these globals, so they must point at the
    // members before any dialog is built.
    g_pTreeWidgetSignalMgr = &m_inputs;
    g_pDataMatrixOutputMgr = &m_outputs;
    g_pProjectChangeFlags = &m_flags;
    SignalServices::Hooks hooks;
    // The hook captures this and reads m_level when called, not the value it had at install time.
    hooks.userLevel = [this] { return m_level; };
    SignalServices::install(hooks);
}

void tst_PropertyDialogs::init()
{
    m_level = 3;
    m_flags.clear();
    // Every test starts with an empty received buffer, so sent() sees only the bytes of its own
    // dialogs.
    m_wire.startFresh();
}

void tst_PropertyDialogs::cleanup()
{
    // Items are unregistered before qDeleteAll so the manager never holds a deleted pointer.
    for (QTreeWidgetItem *item : qAsConst(m_items))
        m_inputs.removeItem(item);
    qDeleteAll(m_items);
    m_items.clear();
    m_inputs.setItemList({});
    // Output data is removed by cell key; the keys point into the static array and are not
    // deleted.
    for (CItemMatrix *cell : m_outputs.itemList())
        m_outputs.removeData(cell);
    m_outputs.setItemList({});
}

CDataInputItem *tst_PropertyDialogs::addInput(int port, int cardType, const QString &name, const QString &resolution)
{
    auto *item = new QTreeWidgetItem;
    auto *record = new CDataInputItem;
    record->m_nPort = port;
    record->m_nCardType = cardType;
    record->m_strName = name;
    record->m_strResolution = resolution;
    record->m_fTemperature = 36.5f;
    // Port 3 gives "M3", which inputOk expects in the MCU label, and 36.5 is shown as "36.5 ℃".
    record->m_strMCUVersion = "M" + QString::number(port);
    m_inputs.insert(item, record);
    m_items << item;
    // The manager's list is reset to all items added so far, in the order they were added.
    m_inputs.setItemList(m_items);
    return record;
}

CDataMatrixOutput *tst_PropertyDialogs::addOutput(int port, int cardType, const QString &name,
                                                 const QString &resolution)
{
    auto *data = new CDataMatrixOutput;
    data->m_nPortOut = port;
    data->m_nCardType = cardType;
    data->m_strName = name;
    data->m_strResolution = resolution;
    QList<CItemMatrix *> cells = m_outputs.itemList();
    // The key index is the count before adding: the first output gets key 0 and the second key 1,
    // so keys stay distinct for up to 16 outputs.
    m_outputs.insert(cellKey(cells.size()), data);
    cells << cellKey(cells.size());
    m_outputs.setItemList(cells);
    return data;
}

// What the device received, once at least as much as `expected` has come (a
// busy machine may deliver it late) and a little longer for anything after.
QByteArray tst_PropertyDialogs::sent(const QByteArray &expected)
{
    (void)QTest::qWaitFor([&] { return m_wire.device->received().size() >= expected.size(); }, 30000);
    // With an empty expected the wait ends at once, so these 30 ms are all the time a stray byte
    // has to show up.
    CBaseHost::waitMs(30);
    return m_wire.device->received();
}

void tst_PropertyDialogs::inputOk_data()
{
    QTest::addColumn<int>("cardType");
    QTest::addColumn<bool>("settable");
    QTest::addColumn<QByteArray>("wire");

    // Only the settable rows expect bytes: the new resolution for port 3, then a read-back
    // request. The other rows expect nothing to be sent.
    QTest::newRow("VGA") << 4 << true << QByteArray("$In3->1920x1080x60Hz!$3ReadInResolution!");
    QTest::newRow("YUV") << 9 << true << QByteArray("$In3->1920x1080x60Hz!$3ReadInResolution!");
    QTest::newRow("CV") << 11 << true << QByteArray("$In3->1920x1080x60Hz!$3ReadInResolution!");
    QTest::newRow("HDMI") << 5 << false << QByteArray();
    QTest::newRow("no card name") << 19 << false << QByteArray();
}

void tst_PropertyDialogs::inputOk()
{
    QFETCH(int, cardType);
    QFETCH(bool, settable);
    QFETCH(QByteArray, wire);

    // Port 1 is added first, so the dialog must pick port 3 from its argument rather than take the
    // first record.
    addInput(1, 5, "[1]Desk", "1280x720x60Hz");
    addInput(3, cardType, "[3]Camera", "1920x1080x60Hz");
    CDlgInPropery dialog(3);
    dialog.show();
    QCOMPARE(dialog.m_pCmbPort->currentText(), QStringLiteral("3"));
    QCOMPARE(dialog.m_pCmbName->currentText(), QStringLiteral("[3]Camera"));
    // 19 rows, with the reported resolution already among them.
    QCOMPARE(dialog.m_pCmbResolution->count(), 19);
    QCOMPARE(dialog.m_pCmbResolution->currentText(), QStringLiteral("1920x1080x60Hz"));
    QCOMPARE(dialog.m_pCmbResolution->isEnabled(), settable);
    QCOMPARE(dialog.m_pLblTemperatureValue->text(), QString::fromUtf8("36.5 ℃"));
    QCOMPARE(dialog.m_pLblMcuValue->text(), QStringLiteral("M3"));

    dialog.m_pBtnOk->click();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(sent(wire), wire);
    // Both flags are raised only when OK sent a setting.
    QCOMPARE(m_flags.inputsChanged, settable);
    QCOMPARE(m_flags.openWindowsChanged, settable);
}

// What the device reports is shown even when the list lacks it; "noinput"
// shows in the user's language and goes to the device as the literal.
void tst_PropertyDialogs::inputShowsReportedResolution()
{
    CDataInputItem *record = addInput(3, 4, "[3]Camera", "2048x1152x60Hz");
    {
        CDlgInPropery dialog(3);
        // The reported value is not in the 19-row list, so it is appended as row 20 at index 19
        // and selected.
        QCOMPARE(dialog.m_pCmbResolution->count(), 20);
        QCOMPARE(dialog.m_pCmbResolution->currentIndex(), 19);
        QCOMPARE(dialog.m_pCmbResolution->currentText(), QStringLiteral("2048x1152x60Hz"));
    }

    QTranslator chinese;
    QVERIFY(chinese.load(":/chinese"));
    // The translator is installed only while the dialog is built. The shown text is fixed then, so
    // removing the translator before the checks changes nothing.
    QCoreApplication::installTranslator(&chinese);
    record->m_strResolution = "noinput";
    CDlgInPropery dialog(3);
    QCoreApplication::removeTranslator(&chinese);
    QCOMPARE(dialog.m_pCmbResolution->count(), 19);
    // Index 18, the last of the 19 rows, holds the translated no-signal text.
    QCOMPARE(dialog.m_pCmbResolution->currentIndex(), 18);
    QCOMPARE(dialog.m_pCmbResolution->currentText(), QString::fromUtf8("无信号"));
    dialog.m_pBtnOk->click();
    // The device gets the literal noinput, not the translated text.
    const QByteArray wire("$In3->noinput!$3ReadInResolution!");
    QCOMPARE(sent(wire), wire);
}

void tst_PropertyDialogs::inputBoxesFollowEachOther()
{
    addInput(3, 4, "[3]Camera", "1920x1080x60Hz");
    addInput(5, 5, "[5]Desk", "1280x720x60Hz");
    addInput(7, 19, "[7]Fiber", "800x600x60Hz");
    CDlgInPropery dialog(3);
    QCOMPARE(dialog.m_pLblTypeValue->text(), QStringLiteral("VGA"));

    // Choosing the second name moves the port box to port 5 and loads that record's type and
    // resolution.
    dialog.m_pCmbName->setCurrentIndex(1);
    QCOMPARE(dialog.m_pCmbPort->currentText(), QStringLiteral("5"));
    QCOMPARE(dialog.m_pLblTypeValue->text(), QStringLiteral("HDMI"));
    QCOMPARE(dialog.m_pCmbResolution->currentText(), QStringLiteral("1280x720x60Hz"));
    QVERIFY(!dialog.m_pCmbResolution->isEnabled());

    // A card without a name leaves the name shown before.
    dialog.m_pCmbPort->setCurrentIndex(2);
    QCOMPARE(dialog.m_pCmbName->currentText(), QStringLiteral("[7]Fiber"));
    QCOMPARE(dialog.m_pLblTypeValue->text(), QStringLiteral("HDMI"));

    // Back on the VGA input the box stays disabled, yet OK sends for it.
    dialog.m_pCmbPort->setCurrentIndex(0);
    QVERIFY(!dialog.m_pCmbResolution->isEnabled());
    dialog.m_pBtnOk->click();
    const QByteArray wire("$In3->1920x1080x60Hz!$3ReadInResolution!");
    QCOMPARE(sent(wire), wire);
}

void tst_PropertyDialogs::inputWithoutPortOrRecord()
{
    addInput(3, 4, "[3]Camera", "1920x1080x60Hz");
    {
        // Port 0 gives empty port and resolution boxes. OK here must send nothing, which the later
        // sent({}) check covers.
        CDlgInPropery dialog(0);
        QCOMPARE(dialog.m_pCmbPort->count(), 0);
        QCOMPARE(dialog.m_pCmbResolution->count(), 0);
        dialog.m_pBtnOk->click();
    }
    // Port 9 has no record: the port is still listed once, with placeholder type and temperature.
    CDlgInPropery dialog(9);
    QCOMPARE(dialog.m_pCmbPort->count(), 1);
    QCOMPARE(dialog.m_pLblTypeValue->text(), QStringLiteral("No"));
    QCOMPARE(dialog.m_pLblTemperatureValue->text(), QStringLiteral("0"));
    dialog.m_pBtnOk->click();
    QCOMPARE(sent({}), QByteArray());
    // Neither dialog raised any change flag.
    QVERIFY(!m_flags.any());
}

void tst_PropertyDialogs::outputResolutionRows_data()
{
    QTest::addColumn<int>("cardType");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("type");

    // Each row gives the second output's card type, the expected resolution rows including the
    // empty last row, and the type text.
    QTest::newRow("SDI") << 7 << 9 << "SDI";
    QTest::newRow("HDMI") << 5 << 21 << "HDMI";
    QTest::newRow("DVI") << 6 << 21 << "DVI";
    QTest::newRow("DU-link") << 14 << 27 << "DU-link";
    QTest::newRow("Fiber-4K") << 19 << 27 << "Fiber-4K";
    QTest::newRow("CAT-4K") << 20 << 27 << "CAT-4K";
    QTest::newRow("HDMI-4K, variant 0") << 15 << 29 << "HDMI-4K";
    // Codes 1001 to 1005 all expect 21 rows; their empty type skips the type check.
    for (int code = 1001; code <= 1005; ++code)
        QTest::newRow(qPrintable(QString::number(code))) << code << 21 << QString();
    QTest::newRow("IP") << 16 << 19 << "IP";
}

void tst_PropertyDialogs::outputResolutionRows()
{
    QFETCH(int, cardType);
    QFETCH(int, rows);
    QFETCH(QString, type);

    // An output at port 4 is added first, so the dialog must find port 5 among several.
    addOutput(4, 5, "Left", "1920x1080x60Hz");
    addOutput(5, cardType, "Center", QString());
    CDlgOutputProperty dialog(5);
    QCOMPARE(dialog.m_pCmbResolution->count(), rows);
    // No resolution reported yet: the empty last row is selected.
    QCOMPARE(dialog.m_pCmbResolution->currentIndex(), rows - 1);
    QVERIFY(!dialog.m_pCmbResolution->isEnabled());
    // The type box holds a single entry whatever the card type.
    QCOMPARE(dialog.m_pCmbType->count(), 1);
    if (!type.isEmpty())
        QCOMPARE(dialog.m_pCmbType->currentText(), type);
    QCOMPARE(dialog.m_pCmbPort->currentText(), QStringLiteral("5"));
    QCOMPARE(dialog.m_pCmbName->currentText(), QStringLiteral("Center"));
}

void tst_PropertyDialogs::outputOk_data()
{
    QTest::addColumn<int>("cardType");
    QTest::addColumn<int>("level");
    QTest::addColumn<QByteArray>("wire");
    QTest::addColumn<int>("cardAfter");

    // cardAfter equals cardType in every row, so OK never changes the stored card type. Level 2 is
    // enough to send for VGA, and at level 0 nothing is sent.
    QTest::newRow("VGA") << 4 << 2 << QByteArray("$5VGAOut!$5ReadOutResolution!") << 4;
    QTest::newRow("YUV keeps its type") << 9 << 3 << QByteArray("$5YUVOut!$5ReadOutResolution!") << 9;
    QTest::newRow("HDMI") << 5 << 3 << QByteArray("$5ReadOutResolution!") << 5;
    QTest::newRow("CV: read only") << 11 << 3 << QByteArray("$5ReadOutResolution!") << 11;
    QTest::newRow("level 0") << 4 << 0 << QByteArray() << 4;
}

void tst_PropertyDialogs::outputOk()
{
    QFETCH(int, cardType);
    QFETCH(int, level);
    QFETCH(QByteArray, wire);
    QFETCH(int, cardAfter);

    m_level = level;
    CDataMatrixOutput *output = addOutput(5, cardType, "Center", "1920x1080x60Hz");
    CDlgOutputProperty dialog(5);
    dialog.show();
    dialog.m_pBtnOk->click();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(sent(wire), wire);
    QCOMPARE(output->m_nCardType, cardAfter);
    // Output OK raises no change flag in any row.
    QVERIFY(!m_flags.any());
}

// A port without output data shows empty boxes; "Yes" then waits for a
// resolution that cannot come. Without a link the dialog closes as usual.
void tst_PropertyDialogs::outputWithoutData()
{
    addOutput(4, 5, "Left", "1920x1080x60Hz");
    {
        CDlgOutputProperty dialog(9);
        dialog.show();
        QCOMPARE(dialog.m_pCmbType->count(), 0);
        QCOMPARE(dialog.m_pCmbResolution->count(), 0);
        QCOMPARE(dialog.m_pLblTemperatureValue->text(), QStringLiteral("0"));
        dialog.m_pBtnOk->click();
        // With no data for the port, OK leaves the dialog open.
        QVERIFY(dialog.isVisible());
    }
    // Nothing reached the device from the port without data.
    QCOMPARE(sent({}), QByteArray());

    // With no link, OK closes the dialog even though nothing can be sent.
    CBaseHost::instance()->setLink(nullptr);
    CDlgOutputProperty dialog(4);
    dialog.show();
    dialog.m_pBtnOk->click();
    QVERIFY(!dialog.isVisible());
    // The link is restored so later tests reach the fake device again.
    CBaseHost::instance()->setLink(m_wire.client.get());
}

void tst_PropertyDialogs::multiOutputOk_data()
{
    QTest::addColumn<QList<int>>("ports");
    QTest::addColumn<QByteArray>("wire");

    // Selecting every port sends one all-ports command and a scan request. A subset sends a set
    // and a read for each port, in list order.
    QTest::newRow("every output") << QList<int>{4, 5, 9}
                                  << QByteArray("$All->1920x1080x60Hz!/:ScanPortResolution;");
    QTest::newRow("two of three") << QList<int>{5, 9}
                                  << QByteArray("$5->1920x1080x60Hz!$5ReadOutResolution!"
                                                "$9->1920x1080x60Hz!$9ReadOutResolution!");
    // Port 12 has no output data, yet its commands are sent like the others.
    QTest::newRow("a port without data is still sent")
        << QList<int>{5, 12} << QByteArray("$5->1920x1080x60Hz!$5ReadOutResolution!"
                                           "$12->1920x1080x60Hz!$12ReadOutResolution!");
}

void tst_PropertyDialogs::multiOutputOk()
{
    QFETCH(QList<int>, ports);
    QFETCH(QByteArray, wire);

    addOutput(4, 5, "Left", QString());
    addOutput(5, 5, "Center", QString());
    addOutput(9, 5, "Right", QString());
    CDlgMultiOutputProperty dialog(ports);
    dialog.show();
    QCOMPARE(dialog.m_pTable->rowCount(), ports.size());
    // The first table row shows the first port given.
    QCOMPARE(dialog.m_pTable->item(0, 0)->text(), QString::number(ports.first()));
    // With every output's resolution empty, the box starts at 800x600x60Hz.
    QCOMPARE(dialog.m_pCmbResolution->count(), 20);
    QCOMPARE(dialog.m_pCmbResolution->currentText(), QStringLiteral("800x600x60Hz"));
    dialog.m_pCmbResolution->setCurrentText("1920x1080x60Hz");
    dialog.m_pBtnOk->click();
    QVERIFY(!dialog.isVisible());
    QCOMPARE(sent(wire), wire);
    QVERIFY(m_flags.outputsChanged);

    // The empty-list part runs in the same test, so the device and flags are reset by hand.
    m_wire.startFresh();
    m_flags.clear();
    CDlgMultiOutputProperty none({});
    none.show();
    none.m_pBtnOk->click();
    // With no ports, OK leaves the dialog open, sends nothing and raises no flag.
    QVERIFY(none.isVisible());
    QCOMPARE(sent({}), QByteArray());
    QVERIFY(!m_flags.outputsChanged);
}

void tst_PropertyDialogs::resolutionCode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("code");
    QTest::newRow("1920x1080x60Hz") << "1920x1080x60Hz" << 21;
    QTest::newRow("2560x1080x25Hz") << "2560x1080x25Hz" << 24;
    // A padded text still maps to a code, so blanks around it are ignored. Any text not in the
    // table gives 0.
    QTest::newRow("padded") << " 800x600x60Hz " << 3;
    QTest::newRow("unknow") << "unknow" << 2;
    QTest::newRow("other") << "abc" << 0;
}

void tst_PropertyDialogs::resolutionCode()
{
    QFETCH(QString, text);
    QFETCH(int, code);
    QCOMPARE(CDlgMultiOutputProperty::resolutionCode(text), code);
}

QTEST_MAIN(tst_PropertyDialogs)
#include "tst_propertydialogs.moc"
