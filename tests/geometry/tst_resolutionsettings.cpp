// The canvas resolution dialog of one matrix output, and the model variant
// it reads.

#include "cdatamatrixoutput.h"
#include "cdatamatrixoutputmgr.h"
#include "citemmatrix.h"
#include "cdlgresolutionsettings.h"
#include "cmodelvariant.h"
#include "wirefixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <thread>

// Each test builds output records in a fresh output manager, opens the resolution dialog on one
// port, and checks the list, the custom size fields or the bytes that reach the device through the
// wire fixture.
class tst_ResolutionSettings : public QObject
{
    Q_OBJECT

private slots:
    // init and cleanup run around every test function, so each one starts with an empty manager
    // and no link.
    void init();
    void cleanup();

    void cardTypeLists_data();
    void cardTypeLists();
    void resolutionIndices_data();
    void resolutionIndices();
    void outputWithoutRecordShowsNothing();
    void unlistedCurrentResolutionIsAppended();
    void customFieldsStayWithinTheCurrentSize();

    void standardApplySendsThePortResolution_data();
    void standardApplySendsThePortResolution();
    void customApplyWritesTheCanvas_data();
    void customApplyWritesTheCanvas();
    void customApplyWithoutLinkSendsNothing();

    void modelVariantIsOneInstance();

private:
    // An output record of the port, shown by a matrix cell.
    void addOutput(int port, int cardType, const QString &resolution);
    QComboBox *list(CDlgResolutionSettings &d) { return d.findChild<QComboBox *>("StandardResolutionList"); }
    QLineEdit *edit(CDlgResolutionSettings &d, const char *name) { return d.findChild<QLineEdit *>(name); }
    QStringList entries(CDlgResolutionSettings &d)
    {
        QStringList texts;
        for (int i = 0; i < list(d)->count(); ++i)
            texts << list(d)->itemText(i);
        return texts;
    }
    // Returns the bytes the device received while action ran.
    QByteArray sentBy(const std::function<void()> &action);

    WireFixture m_wire;
    // Owned here: created in init, deleted in cleanup, and published through
    // g_pDataMatrixOutputMgr in between.
    CDataMatrixOutputMgr *m_outputs = nullptr;
    // The cells keyed to output records, deleted in cleanup.
    QList<CItemMatrix *> m_cells;
};

void tst_ResolutionSettings::init()
{
    m_outputs = new CDataMatrixOutputMgr;
    // The dialog reads output records through this global, so it must point at the test's manager
    // before any dialog is built.
    g_pDataMatrixOutputMgr = m_outputs;
}

void tst_ResolutionSettings::cleanup()
{
    // Cleared first, so nothing reaches the manager through the global while it is torn down.
    g_pDataMatrixOutputMgr = nullptr;
    // Each record is removed by its cell before the cells are deleted, since the manager holds the
    // cells as keys.
    for (CItemMatrix *cell : m_cells)
        m_outputs->removeData(cell);
    qDeleteAll(m_cells);
    m_cells.clear();
    delete m_outputs;
    // Resetting the connected flag and unlinking leaves no link for the next test.
    m_wire.host->connected = false;
    m_wire.unlink();
}

void tst_ResolutionSettings::addOutput(int port, int cardType, const QString &resolution)
{
    // Only port, card type and resolution text are set; the dialog is pointed at the record by the
    // same port number.
    auto *data = new CDataMatrixOutput;
    data->m_nPortOut = port;
    data->m_nCardType = cardType;
    data->m_strResolution = resolution;
    auto *cell = new CItemMatrix;
    m_cells.append(cell);
    m_outputs->insert(cell, data);
}

QByteArray tst_ResolutionSettings::sentBy(const std::function<void()> &action)
{
    // The marker is written after the action, so everything the action sent arrives before it and
    // commandsBefore returns exactly those bytes.
    static const QByteArray marker("<#END>");
    m_wire.startFresh();
    action();
    m_wire.host->writeBytes(marker);
    if (!m_wire.device->waitForReceived(marker))
        return "marker never arrived";
    return m_wire.device->commandsBefore(marker);
}

void tst_ResolutionSettings::cardTypeLists_data()
{
    QTest::addColumn<int>("cardType");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QString>("last");
    QTest::addColumn<bool>("enabled");
    // Counts include the leading empty entry.
    QTest::newRow("SDI") << 7 << 9 << "1280x720x50Hz" << "1920x1080x30Hz" << true;
    QTest::newRow("HDMI") << 5 << 21 << "800x600x60Hz" << "1920x1080x30Hz" << true;
    QTest::newRow("DVI") << 6 << 21 << "800x600x60Hz" << "1920x1080x30Hz" << true;
    QTest::newRow("DU-link") << 14 << 27 << "800x600x60Hz" << "4096x2160x30Hz" << true;
    QTest::newRow("Fiber-4K") << 19 << 27 << "800x600x60Hz" << "4096x2160x30Hz" << true;
    QTest::newRow("CAT-4K") << 20 << 27 << "800x600x60Hz" << "4096x2160x30Hz" << true;
    QTest::newRow("HDMI-4K") << 15 << 29 << "800x600x60Hz" << "4096x2160x60Hz" << true;
    QTest::newRow("UHD_HDMI") << 1001 << 21 << "800x600x60Hz" << "4096x2160x60Hz" << true;
    QTest::newRow("UHD_SDI") << 1003 << 21 << "800x600x60Hz" << "4096x2160x60Hz" << true;
    QTest::newRow("ECHO") << 1005 << 21 << "800x600x60Hz" << "4096x2160x60Hz" << true;
    // Only the IP card type leaves the list disabled.
    QTest::newRow("IP") << 16 << 19 << "800x600x60Hz" << "1920x1200x60Hz" << false;
    QTest::newRow("VGA") << 4 << 19 << "800x600x60Hz" << "1920x1200x60Hz" << true;
}

void tst_ResolutionSettings::cardTypeLists()
{
    QFETCH(int, cardType);
    QFETCH(int, count);
    QFETCH(QString, second);
    QFETCH(QString, last);
    QFETCH(bool, enabled);
    // The current resolution is in every list, so nothing is appended.
    addOutput(9, cardType, second);
    CDlgResolutionSettings dialog;
    dialog.setOutput(9);
    const QStringList texts = entries(dialog);
    QCOMPARE(texts.size(), count);
    QCOMPARE(texts.first(), QString());
    QCOMPARE(texts.at(1), second);
    QCOMPARE(texts.last(), last);
    // removeDuplicates changes the list and returns how many it dropped, so it runs on a copy and
    // 0 means every entry is distinct.
    QCOMPARE(QStringList(texts).removeDuplicates(), 0);
    QCOMPARE(list(dialog)->isEnabled(), enabled);
    // The record's resolution is preselected.
    QCOMPARE(list(dialog)->currentText(), second);
    // Every entry maps to a resolution word of its own.
    for (int i = 1; i < texts.size(); ++i)
        QVERIFY2(getResolutionIndex(texts.at(i)) >= 3, qPrintable(texts.at(i)));
}

void tst_ResolutionSettings::resolutionIndices_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("index");
    // Listed in table order, these map to 3 through 22; the wider sizes below continue at 24 to
    // 31.
    const QStringList words = {"800x600x60Hz",   "1024x768x60Hz",  "1280x720x50Hz",  "1280x720x60Hz",
                               "1280x768x60Hz",  "1280x800x60Hz",  "1280x960x60Hz",  "1280x1024x60Hz",
                               "1360x768x60Hz",  "1366x768x60Hz",  "1440x900x60Hz",  "1600x900x60Hz",
                               "1600x1200x60Hz", "1920x540x50Hz",  "1920x540x60Hz",  "1920x1080x25Hz",
                               "1920x1080x30Hz", "1920x1080x50Hz", "1920x1080x60Hz", "1920x1200x60Hz"};
    for (int i = 0; i < words.size(); ++i)
        QTest::newRow(qPrintable(words.at(i))) << words.at(i) << i + 3;
    QTest::newRow("2560x1080x25Hz") << "2560x1080x25Hz" << 24;
    QTest::newRow("2560x1080x30Hz") << "2560x1080x30Hz" << 25;
    QTest::newRow("3840x2160x25Hz") << "3840x2160x25Hz" << 26;
    QTest::newRow("3840x2160x30Hz") << "3840x2160x30Hz" << 27;
    QTest::newRow("4096x2160x25Hz") << "4096x2160x25Hz" << 28;
    QTest::newRow("4096x2160x30Hz") << "4096x2160x30Hz" << 29;
    QTest::newRow("4096x2160x60Hz") << "4096x2160x60Hz" << 30;
    QTest::newRow("3840x2160x60Hz") << "3840x2160x60Hz" << 31;
    // "noinput" and upper-case text both get 0, so the match is case-sensitive.
    QTest::newRow("unknow") << "unknow" << 2;
    QTest::newRow("noinput") << "noinput" << 0;
    QTest::newRow("other case") << "1920X1080X60HZ" << 0;
    // A resolution inside longer text is found, and with two present the one earlier in the table
    // wins, not the one earlier in the text: 800x600x60Hz gives 3.
    QTest::newRow("inside a longer text") << "out 1280x720x60Hz!" << 6;
    QTest::newRow("the earlier in the table wins") << "1920x1080x60Hz 800x600x60Hz" << 3;
}

void tst_ResolutionSettings::resolutionIndices()
{
    QFETCH(QString, text);
    QFETCH(int, index);
    QCOMPARE(getResolutionIndex(text), index);
}

void tst_ResolutionSettings::outputWithoutRecordShowsNothing()
{
    QVERIFY(m_wire.prepareFolder());
    QVERIFY(m_wire.linkUp());
    CDlgResolutionSettings dialog;
    // Port 3 has no record, so the list and fields stay empty and applying sends nothing.
    dialog.setOutput(3);
    QCOMPARE(list(dialog)->count(), 0);
    QCOMPARE(edit(dialog, "Custom_width")->text(), QString());
    QCOMPARE(sentBy([&] { dialog.findChild<QPushButton *>("SetStandardResolution")->click(); }), QByteArray());
}

void tst_ResolutionSettings::unlistedCurrentResolutionIsAppended()
{
    addOutput(2, 5, "noinput");
    CDlgResolutionSettings dialog;
    dialog.setOutput(2);
    // noinput is not among the 21 HDMI entries, so it is appended as the 22nd and selected, and
    // the custom fields fall to 1.
    QCOMPARE(list(dialog)->count(), 22);
    QCOMPARE(list(dialog)->currentIndex(), 21);
    QCOMPARE(list(dialog)->currentText(), QStringLiteral("noinput"));
    QCOMPARE(edit(dialog, "Custom_width")->text(), QStringLiteral("1"));
    QCOMPARE(edit(dialog, "Custom_height")->text(), QStringLiteral("1"));
}

void tst_ResolutionSettings::customFieldsStayWithinTheCurrentSize()
{
    addOutput(5, 5, "1920x1080x60Hz");
    CDlgResolutionSettings dialog;
    dialog.setOutput(5);
    QLineEdit *width = edit(dialog, "Custom_width");
    QCOMPARE(width->text(), QStringLiteral("1920"));
    width->clear();
    // The custom fields keep a value from 1 up to the current width or height: cleared or 0 gives
    // 1, 2000 gives 1920, and 5000 high gives 1080.
    QCOMPARE(width->text(), QStringLiteral("1"));
    width->selectAll();
    QTest::keyClicks(width, "2000");
    QCOMPARE(width->text(), QStringLiteral("1920"));
    width->setText("0");
    QCOMPARE(width->text(), QStringLiteral("1"));
    width->setText("1200");
    QCOMPARE(width->text(), QStringLiteral("1200"));
    edit(dialog, "Custom_height")->setText("5000");
    QCOMPARE(edit(dialog, "Custom_height")->text(), QStringLiteral("1080"));

    // Applying a standard resolution makes its size the new bound.
    list(dialog)->setCurrentText("800x600x60Hz");
    dialog.findChild<QPushButton *>("SetStandardResolution")->click();
    QCOMPARE(width->text(), QStringLiteral("800"));
    width->setText("1000");
    QCOMPARE(width->text(), QStringLiteral("800"));
}

void tst_ResolutionSettings::standardApplySendsThePortResolution_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QByteArray>("wire");
    // The command is '$', the port, "->", the entry text and '!', written to the wire and passed
    // to si_setMonitorSendCommand as the same text.
    QTest::newRow("1280x720x60Hz") << "1280x720x60Hz" << QByteArray("$5->1280x720x60Hz!");
    QTest::newRow("4096x2160x25Hz") << "4096x2160x25Hz" << QByteArray("$5->4096x2160x25Hz!");
    QTest::newRow("4096x2160x30Hz") << "4096x2160x30Hz" << QByteArray("$5->4096x2160x30Hz!");
    // The empty first entry sends nothing and emits no monitor signal.
    QTest::newRow("empty entry") << "" << QByteArray();
}

void tst_ResolutionSettings::standardApplySendsThePortResolution()
{
    QFETCH(QString, entry);
    QFETCH(QByteArray, wire);
    QVERIFY(m_wire.prepareFolder());
    QVERIFY(m_wire.linkUp());
    // Card type 15 lists the 4096-wide entries these rows pick.
    addOutput(5, 15, "1920x1080x60Hz");
    CDlgResolutionSettings dialog;
    dialog.setOutput(5);
    const int row = list(dialog)->findText(entry);
    QVERIFY(row >= 0);
    list(dialog)->setCurrentIndex(row);
    QSignalSpy monitor(m_wire.host, &CBaseHost::si_setMonitorSendCommand);
    QCOMPARE(sentBy([&] { dialog.findChild<QPushButton *>("SetStandardResolution")->click(); }), wire);
    QCOMPARE(monitor.count(), wire.isEmpty() ? 0 : 1);
    if (!wire.isEmpty())
        QCOMPARE(monitor.at(0).at(0).toString(), QString::fromLatin1(wire));
}

void tst_ResolutionSettings::customApplyWritesTheCanvas_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QByteArray>("wire");
    // The canvas command carries the port, the width, the height and a rate, each row giving the
    // rate it expects.
    QTest::newRow("full HD at 60") << "1920x1080x60Hz" << "1920" << "1080" << QByteArray("<#Canvas5,1920,1080,60>");
    QTest::newRow("wide at 30") << "2560x1080x30Hz" << "2560" << "1080" << QByteArray("<#Canvas5,2560,1080,30>");
    QTest::newRow("tall at 30") << "1920x1200x60Hz" << "1920" << "1200" << QByteArray("<#Canvas5,1920,1200,30>");
    QTest::newRow("smaller at 60") << "1920x1080x60Hz" << "1280" << "720" << QByteArray("<#Canvas5,1280,720,60>");
}

void tst_ResolutionSettings::customApplyWritesTheCanvas()
{
    QFETCH(QString, current);
    QFETCH(QString, width);
    QFETCH(QString, height);
    QFETCH(QByteArray, wire);
    QVERIFY(m_wire.prepareFolder());
    QVERIFY(m_wire.linkUp());
    // Custom apply also needs the host to report the link as up.
    m_wire.host->connected = true;
    addOutput(5, 5, current);
    CDlgResolutionSettings dialog;
    dialog.setOutput(5);
    edit(dialog, "Custom_width")->setText(width);
    edit(dialog, "Custom_height")->setText(height);
    QSignalSpy monitor(m_wire.host, &CBaseHost::si_setMonitorSendCommand);
    QCOMPARE(sentBy([&] { dialog.findChild<QPushButton *>("SetCustomResolution")->click(); }), wire);
    // Unlike a standard apply, the canvas command does not go through the monitor signal.
    QCOMPARE(monitor.count(), 0);
}

void tst_ResolutionSettings::customApplyWithoutLinkSendsNothing()
{
    QVERIFY(m_wire.prepareFolder());
    QVERIFY(m_wire.linkUp());
    m_wire.host->connected = false; // the link exists but is not reported up
    addOutput(5, 5, "1920x1080x60Hz");
    CDlgResolutionSettings dialog;
    dialog.setOutput(5);
    QCOMPARE(sentBy([&] { dialog.findChild<QPushButton *>("SetCustomResolution")->click(); }), QByteArray());
}

void tst_ResolutionSettings::modelVariantIsOneInstance()
{
    CModelVariant *seen[2] = {nullptr, nullptr};
    // Two threads ask for the instance at once; both must get the same non-null object as a later
    // call from this thread, with variant 0.
    std::thread first([&] { seen[0] = CModelVariant::instance(); });
    std::thread second([&] { seen[1] = CModelVariant::instance(); });
    first.join();
    second.join();
    QVERIFY(seen[0]);
    QCOMPARE(seen[0], seen[1]);
    QCOMPARE(seen[0], CModelVariant::instance());
    QCOMPARE(seen[0]->variant(), 0);
}

QTEST_MAIN(tst_ResolutionSettings)
#include "tst_resolutionsettings.moc"
