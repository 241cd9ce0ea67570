/*
 * Runs the IP input card dialog against a WireFixture that stands in for the link and the device.
 * Each test gets a newly built dialog, works its widgets or feeds replies to parseCardReply, then
 * checks three things: the bytes the device received, the widget state and the CIPControlData rows
 * in the project database. The add/edit editor is swapped once, in initTestCase, for a callback
 * that reads m_answer. init resets m_answer, so every test starts from an accepted "Name"/kUrl
 * answer. The dialog is built with kSecondMs, so its multi-second displays pass in tenths of the
 * real time.
 */
#include <QComboBox>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSignalSpy>
#include <QSqlRecord>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

#include <memory>

#include "../link/wirefixture.h"
#include "../mainwindow/modalcloser.h"
#include "apppaths.h"
#include "cdatabaseproject.h"
#include "cdlgipcardsettings.h"
#include "cdlgpicturemodewidget.h"
#include "citemdraglabelsignal.h"
#include "citemipcardsettings.h"
#include "ipsourceeditor.h"

namespace {

// One second of the dialog's displays in the tests.
constexpr int kSecondMs = 100;

// Default URL for loaded sources and for the editor's answer. It is 32 characters, so the dialog
// pads it with 68 zero bytes to fill the 100-byte URL field, as addSource_data expects.
const QString kUrl = QStringLiteral("rtsp://192.168.1.191:6868/stream");

// Opens a short-lived connection to the project, runs one bound statement, and commits and closes
// before returning. A failure reports the statement text.
void runInProject(const QString &statement, const QVariantList &values = {})
{
    CDataBaseProject project(currentProjectPath);
    // A failed statement puts its own text in the test log.
    QVERIFY2(project.execBound(statement, values), qPrintable(statement));
    // The commit comes before close, so the row is in place before the dialog next reads the
    // table.
    project.database.commit();
    project.close();
}

// Reads every row of a query as its columns joined by '|', for example "1|Door 'A'|" followed by
// the URL. A statement that fails yields an empty list rather than a test failure.
QStringList projectRows(const QString &statement)
{
    QStringList rows;
    CDataBaseProject project(currentProjectPath);
    if (project.execBound(statement)) {
        while (project.query->next()) {
            QStringList values;
            // The column count comes from the query's record, so the same helper serves two-column
            // and three-column selects.
            for (int i = 0; i < project.query->record().count(); ++i)
                values << project.query->value(i).toString();
            rows << values.join(QLatin1Char('|'));
        }
    }
    project.database.commit();
    project.close();
    return rows;
}

// Padding that the dialog appends to fill a fixed-width field on the wire.
QByteArray zeros(int count)
{
    return QByteArray(count, '\0');
}

// The operator's answer to the add/edit dialog.
struct EditorAnswer
{
    // When false, the editor callback returns false and leaves the dialog's name and URL
    // untouched, as a cancel would.
    bool confirm = true;
    // Copied into the dialog's name when the answer is confirmed.
    QString name;
    QString url;
    // Number of times the dialog opened the editor; a value of 0 proves that a refused action
    // never reached it.
    int asked = 0;
    // The name and URL the dialog offered to the editor before it was answered.
    QString presetName;
    QString presetUrl;
    // Runs while the editor is "open", before the answer is given, so a test can change the dialog
    // underneath a pending edit.
    std::function<void()> during;
};

} // namespace

// The IP input card dialog against the fake device: the bytes each action
// writes (with the link up and down), the card's answers, the source list
// with its project table, and the decoder page's list and grid.
class tst_CDlgIPCardSettings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void openingSelectsThePortAndItsControls();
    void setUpWritesTheFourFieldsOnce();
    void reportedAddressConnectsUnlessBusy();
    void connectAttemptAndItsAnswers();
    void connectAnswerReturnsAtOnce();
    void connectWaitsFourSeconds();
    void linkDownSendsNothing();
    void cardReplies();
    void addSource_data();
    void addSource();
    void deleteTickedRows();
    void selectAllPhases();
    void cellEdits_data();
    void cellEdits();
    void rowEditAndDelete();
    void rowEditKeepsTextsOnlyWithItsRow();
    void clearWhileEditing();
    void saveKeepsTheListWhole();
    void loadUnderSortingKeepsRowsWhole();
    void sourcesKeptWhileTheFormIsUnbuilt_data();
    void sourcesKeptWhileTheFormIsUnbuilt();
    void signalList();
    void dropOnChannel_data();
    void dropOnChannel();
    void gridSizes();

private:
    // Replaces the project's sources with the given rows and has the dialog reload them.
    void loadSources(const QList<QStringList> &rows);
    // Destroys any current dialog before constructing a new one with the test timing.
    void buildDialog();
    template <typename T>
    T *child(const char *name) const
    {
        T *found = m_dialog->findChild<T *>(QLatin1String(name));
        // qFatal ends the whole run, not just one test, so a renamed object name stops everything
        // with that name printed.
        if (!found)
            qFatal("no %s", name);
        return found;
    }
    // Hands the expected byte count and a grace period in milliseconds to the fixture and returns
    // what the device got. A count of 0 with 50 ms checks for silence.
    QByteArray sent(int expected, int graceMs = 20) { return f.settle(expected, graceMs); }
    // Texts of the picture-mode grid's cells, in the grid's own order.
    QStringList cellTexts() const;

    // Shared by every test. The folder and link are prepared once in initTestCase, and init starts
    // a fresh capture.
    WireFixture f;
    // Owned here, so cleanup and buildDialog can destroy it at a known point.
    std::unique_ptr<CDlgIPCardSettings> m_dialog;
    // Read by the installed editor callback at the time of each call, so a test may change it
    // between clicks.
    EditorAnswer m_answer;
};

void tst_CDlgIPCardSettings::initTestCase()
{
    QVERIFY(f.prepareFolder());
    QVERIFY(f.linkUp());
    // The callback gets the dialog's name and URL by reference. It records them as presets, runs
    // during, and then either returns false without touching them or overwrites them with
    // m_answer's values and returns true.
    IPSourceEditor::install([this](QString &name, QString &url) {
        ++m_answer.asked;
        m_answer.presetName = name;
        m_answer.presetUrl = url;
        if (m_answer.during)
            m_answer.during();
        if (!m_answer.confirm)
            return false;
        name = m_answer.name;
        url = m_answer.url;
        return true;
    });
}

void tst_CDlgIPCardSettings::init()
{
    // Every test starts with the link counted as connected; the link-down tests switch it off
    // themselves.
    f.host->connected = true;
    m_answer = EditorAnswer();
    m_answer.name = QStringLiteral("Name");
    m_answer.url = kUrl;
    // saveKeepsTheListWhole creates this trigger and drops it only at its end, so a test that
    // stops early would otherwise refuse every later insert.
    runInProject(QStringLiteral("DROP TRIGGER IF EXISTS refuse"));
    runInProject(QStringLiteral("DELETE FROM CIPControlData"));
    buildDialog();
    // The capture restarts only after the dialog is built, so bytes from construction are never
    // counted by a test.
    f.startFresh();
}

void tst_CDlgIPCardSettings::cleanup()
{
    m_dialog.reset();
    // Runs the deleteLater requests now, so row widgets from one test are gone before the next
    // builds its dialog.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_CDlgIPCardSettings::buildDialog()
{
    // The first reset destroys the old dialog before the new one exists, so two dialogs never live
    // at once.
    m_dialog.reset();
    m_dialog.reset(new CDlgIPCardSettings(nullptr, kSecondMs));
}

void tst_CDlgIPCardSettings::loadSources(const QList<QStringList> &rows)
{
    runInProject(QStringLiteral("DELETE FROM CIPControlData"));
    for (const QStringList &row : rows)
        runInProject(QStringLiteral("INSERT INTO CIPControlData (ID, Name, URL) VALUES (?, ?, ?)"),
                     {row.at(0).toInt(), row.at(1), row.value(2, kUrl)});
    // Clearing first makes the table mirror the project rows exactly, rather than adding to what
    // was shown.
    m_dialog->clearSourceTable();
    m_dialog->loadSourceList();
}

QStringList tst_CDlgIPCardSettings::cellTexts() const
{
    QStringList texts;
    for (const mCItemQLable *cell : m_dialog->findChild<CDlgPictureModeWidget *>("ModeVessel")->cells())
        texts << cell->text();
    return texts;
}

void tst_CDlgIPCardSettings::openingSelectsThePortAndItsControls()
{
    QSignalSpy echoes(f.host, &CBaseHost::si_setMonitorSendCommand);
    // Port 0 writes nothing. Only the 7 bytes for port 5 arrive, and the host's monitor signal
    // fires once.
    m_dialog->setInputPort(0);
    m_dialog->setInputPort(5);
    QCOMPARE(sent(7), QByteArray("SetIP5."));
    QCOMPARE(echoes.count(), 1);
    QCOMPARE(m_dialog->inputPort(), 5);

    struct Case
    {
        int port;
        bool networkEnabled;
    };
    // Port 5 enables the network fields and shows the port-mode box, while port 4 disables and
    // hides them. In both cases the connect button stays enabled.
    for (const Case &c : {Case{5, true}, Case{4, false}}) {
        m_dialog->setInputPort(c.port);
        // The tab and the connected flag are set to other values first, so the checks below prove
        // that updatePortControls resets them.
        child<QTabWidget>("IP_tabWidget")->setCurrentIndex(2);
        m_dialog->m_bCardConnected = true;
        m_dialog->updatePortControls();
        QCOMPARE(child<QTabWidget>("IP_tabWidget")->currentIndex(), 0);
        QCOMPARE(m_dialog->m_bCardConnected, false);
        for (const char *name : {"Text_IP", "Text_Subnet", "Text_Gateway", "Text_MAC", "Btn_Updata_IP"})
            QCOMPARE(child<QWidget>(name)->isEnabled(), c.networkEnabled);
        QCOMPARE(child<QWidget>("comboBox_SetPortMode")->isHidden(), !c.networkEnabled);
        QCOMPARE(child<QWidget>("label_8")->isHidden(), !c.networkEnabled);
        QVERIFY(child<QWidget>("Btn_Connect_IP")->isEnabled());
    }
}

void tst_CDlgIPCardSettings::setUpWritesTheFourFieldsOnce()
{
    m_dialog->m_bBusy = true; // no connect attempt from the relayed address
    m_dialog->setLocalIP(QStringLiteral("192.168.1.100"));
    m_dialog->setLocalSubnet(QStringLiteral("255.255.255.0"));
    m_dialog->setLocalGateway(QStringLiteral("192.168.1.1"));
    m_dialog->setLocalMac(QStringLiteral("00:11:22:33:44:55"));
    m_dialog->m_bBusy = false;
    // Set Up also serves a device not yet counted as connected.
    f.host->connected = false;
    QSignalSpy echoes(f.host, &CBaseHost::si_setMonitorSendCommand);
    // Set Up writes even with the link counted as down. The bytes are flushed at once and none is
    // echoed to the monitor.
    child<QPushButton>("Btn_Updata_IP")->click();
    QVERIFY(f.nothingBuffered());
    QVERIFY(m_dialog->m_bBusy);
    // The fields go out as address, gateway, subnet and MAC, which is not the order in which they
    // were set.
    const QByteArray wire("<#LocalSIPR192.168.1.100><#LocalGAR192.168.1.1><#LocalSUBR255.255.255.0>"
                          "<#LocalSHAR00:11:22:33:44:55>");
    QCOMPARE(sent(wire.size()), wire);
    QCOMPARE(echoes.count(), 0);
    QCOMPARE(child<QLabel>("label_SendUpdata")->text(), QStringLiteral("Update uploaded"));
    // The busy flag and the status text clear on timers. Measured in dialog seconds they take
    // tenths of a second here, far inside the 30 s limit.
    QTRY_VERIFY_WITH_TIMEOUT(!m_dialog->m_bBusy, 30000);
    QTRY_VERIFY_WITH_TIMEOUT(child<QLabel>("label_SendUpdata")->text().isEmpty(), 30000);
}

void tst_CDlgIPCardSettings::reportedAddressConnectsUnlessBusy()
{
    child<QPushButton>("Btn_Updata_IP")->click();
    QVERIFY(m_dialog->m_bBusy);
    // While busy, a reported address is shown but starts no connect attempt.
    m_dialog->setLocalIP(QStringLiteral("10.0.0.7"));
    QCOMPARE(child<QLineEdit>("Text_IP")->text(), QStringLiteral("10.0.0.7"));
    // Lets 50 ms pass, so any connect the report might have caused would have reached the device.
    sent(0, 50);
    QCOMPARE(f.device->count("<#Connect"), 0);

    QTRY_VERIFY_WITH_TIMEOUT(!m_dialog->m_bBusy, 30000);
    f.startFresh();
    m_dialog->setLocalIP(QStringLiteral("10.0.0.8"));
    // Once idle, a reported address starts an attempt: 18 bytes of Connect plus 12 of heartbeat
    // make 30.
    QCOMPARE(sent(30), QByteArray("<#Connect10.0.0.8>/:HeartBeat;"));
}

void tst_CDlgIPCardSettings::connectAttemptAndItsAnswers()
{
    auto *title = child<QLabel>("TipText");
    auto *status = child<QLabel>("label_SendUpdata");
    auto *button = child<QPushButton>("Btn_Connect_IP");
    QCOMPARE(title->text(), QStringLiteral("IP卡设置 (状态:未连接)"));
    child<QLineEdit>("Text_IP")->setText(QStringLiteral("192.168.1.100"));
    button->click();
    // 23 bytes of Connect for this address plus the 12-byte heartbeat make 35.
    QCOMPARE(sent(35), QByteArray("<#Connect192.168.1.100>/:HeartBeat;"));
    QCOMPARE(title->text(), QStringLiteral("IP卡设置 (状态:正在连接...)"));
    QCOMPARE(status->text(), QStringLiteral("正在连接..."));
    QVERIFY(!button->isEnabled());

    // No answer: the failure shows, the button comes back 2 s later.
    QTRY_COMPARE_WITH_TIMEOUT(title->text(), QStringLiteral("IP卡设置 (状态:连接失败)"), 30000);
    QCOMPARE(status->text(), QStringLiteral("连接失败"));
    QVERIFY(!button->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(button->isEnabled(), 30000);
    QVERIFY(status->text().isEmpty());

    // A late refusal is ignored; a late acceptance is always taken.
    m_dialog->parseCardReply(QStringLiteral("<Connect Off>"));
    QVERIFY(status->text().isEmpty());
    // The "xx" prefix shows that the answer is found inside a longer reply.
    m_dialog->parseCardReply(QStringLiteral("xx<Connect On>"));
    QCOMPARE(title->text(), QStringLiteral("IP卡设置 (状态:已连接)"));
    QCOMPARE(status->text(), QStringLiteral("已连接"));
    QVERIFY(m_dialog->m_bCardConnected);
    QTRY_VERIFY_WITH_TIMEOUT(status->text().isEmpty(), 30000);
    QVERIFY(!m_dialog->m_bBusy);

    // A refusal within the attempt: shown, the button back after 3 s.
    button->click();
    // A new attempt clears the connected state as soon as the button is clicked.
    QVERIFY(!m_dialog->m_bCardConnected);
    m_dialog->parseCardReply(QStringLiteral("<Connect Off>"));
    QCOMPARE(title->text(), QStringLiteral("IP卡设置 (状态:连接失败)"));
    QVERIFY(!button->isEnabled());
    // A refusal keeps the dialog busy and the button disabled until its timer runs out.
    QVERIFY(m_dialog->m_bBusy);
    QTRY_VERIFY_WITH_TIMEOUT(button->isEnabled(), 30000);
    QVERIFY(!m_dialog->m_bBusy);

    // Every opening from the input tree puts the title back.
    m_dialog->retranslate();
    QCOMPARE(title->text(), QStringLiteral("IP卡设置 (状态:未连接)"));
}

// The answer arrives inside the gateway's reply handler: a wait there would
// stop the control socket's reads (heartbeat answers included) for 3 s.
void tst_CDlgIPCardSettings::connectAnswerReturnsAtOnce()
{
    for (const char *answer : {"<Connect On>", "<Connect Off>"}) {
        // Each answer must count as the first for its attempt, so the flag is cleared before each
        // one.
        m_dialog->m_bConnectAnswered = false;
        bool otherEventsRan = false;
        // A zero-time timer can fire only if parseCardReply processes events. If it stays unfired,
        // the reply returned without any nested wait.
        QTimer::singleShot(0, this, [&] { otherEventsRan = true; });
        m_dialog->parseCardReply(QLatin1String(answer));
        QVERIFY2(!otherEventsRan, answer);
        QTRY_VERIFY_WITH_TIMEOUT(!m_dialog->m_bBusy, 30000);
    }
}

void tst_CDlgIPCardSettings::connectWaitsFourSeconds()
{
    // Built with the default timing instead of kSecondMs, so this test measures the dialog's real
    // connect timeout.
    CDlgIPCardSettings dialog(nullptr);
    auto *title = dialog.findChild<QLabel *>("TipText");
    QElapsedTimer clock;
    clock.start();
    dialog.findChild<QPushButton *>("Btn_Connect_IP")->click();
    QTRY_COMPARE_WITH_TIMEOUT(title->text(), QStringLiteral("IP卡设置 (状态:连接失败)"), 60000);
    QVERIFY2(clock.elapsed() >= 3990, qPrintable(QString::number(clock.elapsed()))); // more on a busy machine
}

void tst_CDlgIPCardSettings::linkDownSendsNothing()
{
    loadSources({{"1", "A"}});
    // With the link down, every action below must leave the wire silent.
    f.host->connected = false;
    child<QLineEdit>("Text_IP")->setText(QStringLiteral("192.168.1.100"));
    m_dialog->m_bCardConnected = true;
    child<QPushButton>("Btn_Connect_IP")->click();
    QVERIFY(!m_dialog->m_bCardConnected);
    QCOMPARE(child<QLabel>("TipText")->text(), QStringLiteral("IP卡设置 (状态:未连接)"));
    auto *mode = child<QComboBox>("comboBox_Mode");
    // setCurrentIndex does not emit activated, which Qt sends only for a user's choice, so the
    // test emits it itself.
    mode->setCurrentIndex(3);
    emit mode->activated(3);
    // Index 3 builds a 4 by 4 grid even though nothing is written.
    QCOMPARE(cellTexts().size(), 16); // the grid follows the box all the same
    auto *port = child<QComboBox>("comboBox_SetPortMode");
    emit port->activated(QStringLiteral("SinglePort"));
    // Collects the texts of the notices shown while it lives, so the refused add can be checked.
    ModalCloser notices;
    child<QPushButton>("btn_addItem")->click();
    QCOMPARE(m_answer.asked, 0);
    QCOMPARE(notices.texts, QStringList(QStringLiteral("Please connect host devices!")));
    // The ticked row stays: deleting with the link down removes nothing.
    m_dialog->sourceTable()->item(0, 0)->setCheckState(Qt::Checked);
    child<QPushButton>("btn_deleItem")->click();
    QCOMPARE(m_dialog->sourceTable()->rowCount(), 1);
    m_dialog->rowWidgets().first()->findChild<QPushButton *>("btnEdit")->click();
    m_dialog->rowWidgets().first()->findChild<QPushButton *>("btnDele")->click();
    QCOMPARE(m_answer.asked, 0);
    QCOMPARE(sent(0, 50), QByteArray());

    // With the link up the same choices reach the card, flushed.
    f.host->connected = true;
    emit mode->activated(1);
    QVERIFY(f.nothingBuffered());
    emit port->activated(QStringLiteral("SinglePort"));
    emit port->activated(QStringLiteral("DualPort"));
    // The three writes are 16 + 15 + 15 = 46 bytes. SinglePort maps to card mode 0 and DualPort to
    // mode 1.
    QCOMPARE(sent(46), QByteArray("<#SetChnVoMode1><#SetCardMode0><#SetCardMode1>"));
}

void tst_CDlgIPCardSettings::cardReplies()
{
    loadSources({{"3", "A"}, {"7", "B"}});
    m_dialog->updatePortControls();
    auto *mode = child<QComboBox>("comboBox_Mode");
    auto *port = child<QComboBox>("comboBox_SetPortMode");

    // A mode reply moves the box and rebuilds the grid: mode 2 gives 3 × 3 = 9 cells.
    m_dialog->parseCardReply(QStringLiteral("<SetChnVoMode2>"));
    QCOMPARE(mode->currentIndex(), 2);
    QCOMPARE(cellTexts().size(), 9);
    // The values are source IDs for channels 1, 2 and 3. ID 3 shows "3 A", 0 leaves the channel
    // number "2", ID 7 shows "7 B", and channel 4 is untouched.
    m_dialog->parseCardReply(QStringLiteral("<IPC_chn3,0,7>"));
    QCOMPARE(cellTexts().mid(0, 4), QStringList({"3 A", "2", "7 B", "4"}));
    const auto cells = m_dialog->findChild<CDlgPictureModeWidget *>()->cells();
    // Only cells that got a source are highlighted, and each keeps the ID it was given.
    QVERIFY(cells.at(0)->isHighlighted());
    QVERIFY(!cells.at(1)->isHighlighted());
    QCOMPARE(cells.at(2)->m_nSourceId, 7);

    // The same mode again keeps the grid and its sources.
    m_dialog->parseCardReply(QStringLiteral("<SetChnVoMode2>"));
    QCOMPARE(cellTexts().first(), QStringLiteral("3 A"));
    // One value updates channel 0 only; an unknown source shows the number.
    m_dialog->parseCardReply(QStringLiteral("<IPC_chn5>"));
    // Only channel 1 changes. Source 5 is not in the list, so the cell falls back to "1", while
    // channel 3 keeps "7 B".
    QCOMPARE(cellTexts().mid(0, 3), QStringList({"1", "2", "7 B"}));

    m_dialog->parseCardReply(QStringLiteral("<SetCardMode1>"));
    QCOMPARE(port->currentText(), QStringLiteral("DualPort"));

    // A mode the box does not offer would build mode + 1 squared cells.
    m_dialog->parseCardReply(QStringLiteral("<SetChnVoMode99999>"));
    m_dialog->parseCardReply(QStringLiteral("<SetChnVoMode-1>"));
    // Both out-of-range modes leave the box and the 9 cells as they were.
    QCOMPARE(mode->currentIndex(), 2);
    QCOMPARE(cellTexts().size(), 9);

    m_dialog->parseCardReply(QStringLiteral("<SetChnVoMode0>"));
    // Mode 0 gives a single cell, numbered 1.
    QCOMPARE(cellTexts(), QStringList({"1"}));
    QCOMPARE(sent(0, 50), QByteArray()); // none of the answers is echoed back
}

void tst_CDlgIPCardSettings::addSource_data()
{
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("url");
    QTest::addColumn<QByteArray>("wire");

    // The name field is 40 bytes and the URL field 100, both padded with zeros: "Name" plus 36,
    // and kUrl plus 68. The new ID is the lowest one not yet used.
    const QByteArray url = QByteArrayLiteral("rtsp://192.168.1.191:6868/stream") + zeros(68) + '>';
    QTest::newRow("empty list") << QStringList() << "Name" << kUrl
                                << QByteArray("<#AddRtspName/1/Name" + zeros(36) + "><#AddRtspUrl/1/" + url);
    // IDs 1, 2 and 4 leave 3 free, so the new source takes ID 3 rather than 5.
    QTest::newRow("gap at 3") << QStringList{"1", "2", "4"} << "Name" << kUrl
                              << QByteArray("<#AddRtspName/3/Name" + zeros(36) + "><#AddRtspUrl/3/" + url);
    QTest::newRow("gap at 1") << QStringList{"2", "3"} << "Name" << kUrl
                              << QByteArray("<#AddRtspName/1/Name" + zeros(36) + "><#AddRtspUrl/1/" + url);
    QTest::newRow("no gap") << QStringList{"1", "2", "3"} << "Name" << kUrl
                            << QByteArray("<#AddRtspName/4/Name" + zeros(36) + "><#AddRtspUrl/4/" + url);
    const QString forty(40, QLatin1Char('n'));
    const QString hundred = QStringLiteral("rtsp://") + QString(93, QLatin1Char('u'));
    // 40 and 100 bytes fill the fields exactly, so no padding follows.
    QTest::newRow("full fields") << QStringList() << forty << hundred
                                 << QByteArray("<#AddRtspName/1/" + forty.toUtf8() + "><#AddRtspUrl/1/"
                                               + hundred.toUtf8() + ">");
    // Each of these characters is 3 bytes in UTF-8, so 13 of them make 39 bytes plus one zero.
    // Fourteen make 42 and are refused.
    const QString thirteen(13, QChar(0x4E2D));
    QTest::newRow("13 Chinese") << QStringList() << thirteen << kUrl
                                << QByteArray("<#AddRtspName/1/" + thirteen.toUtf8() + zeros(1)
                                              + "><#AddRtspUrl/1/" + url);
    // An empty wire marks a refused answer: nothing is written and no row is added.
    QTest::newRow("41 bytes") << QStringList() << QString(41, QLatin1Char('n')) << kUrl << QByteArray();
    QTest::newRow("14 Chinese") << QStringList() << QString(14, QChar(0x4E2D)) << kUrl << QByteArray();
    QTest::newRow("101-byte URL") << QStringList() << "Name" << hundred + QLatin1Char('u') << QByteArray();
    // Through the editor an empty name is accepted and sent as 40 zero bytes.
    QTest::newRow("empty name") << QStringList() << "" << kUrl
                                << QByteArray("<#AddRtspName/1/" + zeros(40) + "><#AddRtspUrl/1/" + url);
}

void tst_CDlgIPCardSettings::addSource()
{
    QFETCH(QStringList, ids);
    QFETCH(QString, name);
    QFETCH(QString, url);
    QFETCH(QByteArray, wire);
    QList<QStringList> rows;
    for (const QString &id : ids)
        rows << QStringList{id, QStringLiteral("S") + id};
    loadSources(rows);
    f.startFresh();
    m_answer.name = name;
    m_answer.url = url;
    QSignalSpy echoes(f.host, &CBaseHost::si_setMonitorSendCommand);

    child<QPushButton>("btn_addItem")->click();

    // Whatever the list holds, the editor is offered "Name" and kUrl.
    QCOMPARE(m_answer.presetName, QStringLiteral("Name"));
    QCOMPARE(m_answer.presetUrl, kUrl);
    // A refused case has no bytes to wait for, so it gets the longer grace before silence is
    // accepted.
    QCOMPARE(sent(wire.size(), wire.isEmpty() ? 50 : 20), wire);
    QCOMPARE(echoes.count(), 0);
    QTableWidget *table = m_dialog->sourceTable();
    QCOMPARE(table->rowCount(), ids.size() + (wire.isEmpty() ? 0 : 1));
    if (wire.isEmpty())
        return;
    const int row = table->rowCount() - 1;
    QCOMPARE(table->item(row, 2)->text(), name);
    QCOMPARE(table->item(row, 3)->text(), url);
    QCOMPARE(table->item(row, 0)->checkState(), Qt::Unchecked);
    // The ID cell is only enabled, so it can be neither edited nor selected.
    QCOMPARE(table->item(row, 1)->flags(), Qt::ItemIsEnabled);
    auto *widget = qobject_cast<CItemIPCardSettings *>(table->cellWidget(row, 4));
    QVERIFY(widget);
    // The row widget in column 4 carries the same ID and name as its row, which is how its buttons
    // find the row again.
    QCOMPARE(widget->m_nID, table->item(row, 1)->text().toInt());
    QCOMPARE(widget->m_strName, name);
    QCOMPARE(m_dialog->rowWidgets().size(), ids.size() + 1);
    // Adding a row leaves sorting enabled on the table.
    QVERIFY(table->isSortingEnabled());
}

void tst_CDlgIPCardSettings::deleteTickedRows()
{
    loadSources({{"1", "A"}, {"2", "B"}, {"3", "C"}, {"4", "D"}});
    f.startFresh();
    QTableWidget *table = m_dialog->sourceTable();
    QList<QPointer<CItemIPCardSettings>> widgets;
    for (CItemIPCardSettings *widget : m_dialog->rowWidgets())
        widgets << widget;
    // Rows 0, 1 and 3 hold IDs 1, 2 and 4, and each sends one 16-byte delete, 48 bytes in all.
    for (int row : {0, 1, 3})
        table->item(row, 0)->setCheckState(Qt::Checked);

    child<QPushButton>("btn_deleItem")->click();

    QCOMPARE(sent(48), QByteArray("<#DelRtspList/1><#DelRtspList/2><#DelRtspList/4>"));
    QCOMPARE(table->rowCount(), 1);
    QCOMPARE(table->item(0, 1)->text(), QStringLiteral("3"));
    // The surviving row keeps its own widget object; the widget is not rebuilt.
    QCOMPARE(m_dialog->rowWidgets(), QList<CItemIPCardSettings *>{widgets.at(2)});
    QVERIFY(m_dialog->m_bSelectAllPhase);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // After deferred deletion only the widget of the kept row is still alive.
    QVERIFY(!widgets.at(0) && !widgets.at(1) && widgets.at(2) && !widgets.at(3));
}

void tst_CDlgIPCardSettings::selectAllPhases()
{
    auto *button = child<QPushButton>("btn_ASItem");
    // The empty-table click needs no rows to set the phase, so the phase is cleared by hand before
    // the real checks.
    button->click(); // an empty table still flips the phase
    QVERIFY(m_dialog->m_bSelectAllPhase);
    m_dialog->m_bSelectAllPhase = false;

    loadSources({{"1", "A"}, {"2", "B"}});
    QTableWidget *table = m_dialog->sourceTable();
    auto ticked = [table] {
        QString states;
        for (int row = 0; row < table->rowCount(); ++row)
            states += table->item(row, 0)->checkState() == Qt::Checked ? QLatin1Char('x') : QLatin1Char('-');
        return states;
    };
    // Ticks all, changes nothing, unticks all, then alternates.
    const QStringList expected{"xx", "xx", "--", "xx", "--"};
    for (const QString &states : expected) {
        button->click();
        QCOMPARE(ticked(), states);
    }
    // One unticked row: every row gets ticked, whatever the phase.
    table->item(0, 0)->setCheckState(Qt::Checked);
    button->click();
    QCOMPARE(ticked(), QStringLiteral("xx"));
}

// Every case edits row 1, whose ID is 2 and whose name is "B".
void tst_CDlgIPCardSettings::cellEdits_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("linkUp");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QByteArray>("wire");
    QTest::addColumn<QString>("notice"); // a refused edit is taken back and told

    // An accepted name edit writes only the name field, padded to 40 bytes. The URL edit below
    // pads 10 bytes to 100.
    QTest::newRow("name") << 2 << "Gate" << true << "Gate" << QByteArray("<#AddRtspName/2/Gate" + zeros(36) + ">")
                          << "";
    QTest::newRow("URL") << 3 << "rtsp://h/x" << true << "rtsp://h/x"
                         << QByteArray("<#AddRtspUrl/2/rtsp://h/x" + zeros(90) + ">") << "";
    QTest::newRow("name, link down") << 2 << "Gate" << false << "B" << QByteArray()
                                     << "Please connect host devices!";
    QTest::newRow("name too long") << 2 << QString(41, QLatin1Char('n')) << true << "B" << QByteArray()
                                   << "The name is too long (at most 40 bytes).";
    // A lone space counts as blank and is refused.
    QTest::newRow("blank name") << 2 << " " << true << "B" << QByteArray() << "The name cannot be empty!";
    QTest::newRow("name with '>'") << 2 << "a>b" << true << "B" << QByteArray()
                                   << "Names cannot contain <, > or control characters.";
    QTest::newRow("URL too long") << 3 << QString(101, QLatin1Char('u')) << true << kUrl << QByteArray()
                                  << "The URL is too long (at most 100 bytes).";
    QTest::newRow("URL with '<'") << 3 << "rtsp://h/<x" << true << kUrl << QByteArray()
                                  << "URLs cannot contain <, > or control characters.";
    // Text typed over the check box column is dropped silently: no notice and no bytes.
    QTest::newRow("typed over the check box") << 0 << "typed" << true << "" << QByteArray() << "";
}

void tst_CDlgIPCardSettings::cellEdits()
{
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(bool, linkUp);
    QFETCH(QString, shown);
    QFETCH(QByteArray, wire);
    QFETCH(QString, notice);
    loadSources({{"1", "A"}, {"2", "B"}});
    f.startFresh();
    f.host->connected = linkUp;

    ModalCloser notices;
    // setText raises the same change a typed edit does, so the dialog's checks run synchronously
    // inside this call.
    m_dialog->sourceTable()->item(1, column)->setText(text);
    QCOMPARE(notices.texts, notice.isEmpty() ? QStringList() : QStringList(notice));

    QCOMPARE(m_dialog->sourceTable()->item(1, column)->text(), shown);
    QCOMPARE(sent(wire.size(), wire.isEmpty() ? 50 : 20), wire);
    CItemIPCardSettings *widget = m_dialog->rowWidgets().at(1);
    // The row widget's stored text follows the shown cell, so a refused edit never reaches the
    // widget.
    if (column == 2)
        QCOMPARE(widget->m_strName, shown);
    if (column == 3)
        QCOMPARE(widget->m_strURL, shown);
}

void tst_CDlgIPCardSettings::rowEditAndDelete()
{
    loadSources({{"1", "A"}, {"2", "B"}});
    f.startFresh();
    QPointer<CItemIPCardSettings> second = m_dialog->rowWidgets().at(1);
    m_answer.name = QStringLiteral("Gate");
    m_answer.url = QStringLiteral("rtsp://h/x");

    // The row's edit button offers that row's own name and URL to the editor.
    second->findChild<QPushButton *>("btnEdit")->click();

    QCOMPARE(m_answer.presetName, QStringLiteral("B"));
    QCOMPARE(m_answer.presetUrl, kUrl);
    // Editing a row rewrites both fields of ID 2, 40 and 100 bytes, in a single write.
    const QByteArray wire("<#AddRtspName/2/Gate" + zeros(36) + "><#AddRtspUrl/2/rtsp://h/x" + zeros(90) + ">");
    QCOMPARE(sent(wire.size()), wire);
    QCOMPARE(m_dialog->sourceTable()->item(1, 2)->text(), QStringLiteral("Gate"));
    QCOMPARE(m_dialog->sourceTable()->item(1, 3)->text(), QStringLiteral("rtsp://h/x"));
    QCOMPARE(second->m_strName, QStringLiteral("Gate"));

    // Cancelled, or a text that does not fit: nothing changes.
    f.startFresh();
    m_answer.confirm = false;
    second->findChild<QPushButton *>("btnEdit")->click();
    m_answer.confirm = true;
    // 14 three-byte characters make 42 bytes, over the 40-byte limit, so this confirmed edit is
    // refused like the cancel.
    m_answer.name = QString(14, QChar(0x4E2D));
    second->findChild<QPushButton *>("btnEdit")->click();
    QCOMPARE(second->m_strName, QStringLiteral("Gate"));
    QCOMPARE(sent(0, 50), QByteArray());

    second->findChild<QPushButton *>("btnDele")->click();
    // Deleting removes both the table row and the widget's entry; the widget itself goes at the
    // next deferred delete.
    QCOMPARE(sent(16), QByteArray("<#DelRtspList/2>"));
    QCOMPARE(m_dialog->sourceTable()->rowCount(), 1);
    QCOMPARE(m_dialog->rowWidgets().size(), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!second);
}

void tst_CDlgIPCardSettings::rowEditKeepsTextsOnlyWithItsRow()
{
    loadSources({{"1", "A"}});
    f.startFresh();
    CItemIPCardSettings *widget = m_dialog->rowWidgets().first();
    // An ID that matches no row makes both buttons find nothing to act on.
    widget->m_nID = 9; // no row holds this ID
    m_answer.name = QStringLiteral("Gate");
    widget->findChild<QPushButton *>("btnEdit")->click();
    widget->findChild<QPushButton *>("btnDele")->click();
    QCOMPARE(widget->m_strName, QStringLiteral("A"));
    QCOMPARE(m_dialog->sourceTable()->rowCount(), 1);
    QCOMPARE(sent(0, 50), QByteArray());
}

// The device's database copy empties the table while an editor is open: the
// row widget that opened it is gone when the editor returns.
void tst_CDlgIPCardSettings::clearWhileEditing()
{
    loadSources({{"1", "A"}});
    f.startFresh();
    QPointer<CItemIPCardSettings> widget = m_dialog->rowWidgets().first();
    // The table is cleared and the deleted widgets are destroyed while the widget's edit is still
    // pending. The dialog must return without touching that widget and without writing anything.
    m_answer.during = [this] {
        m_dialog->clearSourceTable();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    };
    widget->findChild<QPushButton *>("btnEdit")->click();
    QVERIFY(!widget);
    QCOMPARE(m_dialog->sourceTable()->rowCount(), 0);
    QCOMPARE(sent(0, 50), QByteArray());
}

void tst_CDlgIPCardSettings::saveKeepsTheListWhole()
{
    // A name holding quotes checks that the save binds its values rather than pasting them into
    // the SQL.
    loadSources({{"1", "Door 'A'"}, {"2", "B"}});
    auto *label = child<QLabel>("label_TipSave");
    child<QPushButton>("btn_Save")->click();
    // The label counts saved and failed rows.
    QCOMPARE(label->text(), QStringLiteral("2 Saved , 0 save failed"));
    QCOMPARE(projectRows(QStringLiteral("SELECT ID, Name, URL FROM CIPControlData ORDER BY ID")),
             QStringList({"1|Door 'A'|" + kUrl, "2|B|" + kUrl}));
    QTRY_VERIFY_WITH_TIMEOUT(label->text().isEmpty(), 30000);

    // A refused insert: the stored list stays as it was.
    m_dialog->sourceTable()->item(1, 2)->setText(QStringLiteral("Changed"));
    // The trigger aborts every insert, so both rows fail.
    runInProject(QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON CIPControlData "
                                "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    child<QPushButton>("btn_Save")->click();
    QCOMPARE(label->text(), QStringLiteral("0 Saved , 2 save failed"));
    // The stored rows keep their previous values, and row 2 still holds "B", not "Changed".
    QCOMPARE(projectRows(QStringLiteral("SELECT ID, Name FROM CIPControlData ORDER BY ID")),
             QStringList({"1|Door 'A'", "2|B"}));

    // The names come back whole.
    runInProject(QStringLiteral("DROP TRIGGER refuse"));
    m_dialog->clearSourceTable();
    m_dialog->loadSourceList();
    // The quoted name reads back unchanged.
    QCOMPARE(m_dialog->sourceTable()->item(0, 2)->text(), QStringLiteral("Door 'A'"));
}

void tst_CDlgIPCardSettings::loadUnderSortingKeepsRowsWhole()
{
    loadSources({{"1", "C"}, {"2", "A"}, {"3", "B"}});
    QTableWidget *table = m_dialog->sourceTable();
    // With sorting on, a row could move between its cells being set. The check below shows each
    // widget still sits beside its own ID and name.
    table->setSortingEnabled(true);
    table->sortByColumn(2, Qt::DescendingOrder);
    m_dialog->clearSourceTable();
    m_dialog->loadSourceList();
    QCOMPARE(table->rowCount(), 3);
    for (int row = 0; row < table->rowCount(); ++row) {
        auto *widget = qobject_cast<CItemIPCardSettings *>(table->cellWidget(row, 4));
        QVERIFY(widget);
        QCOMPARE(QString::number(widget->m_nID), table->item(row, 1)->text());
        QCOMPARE(widget->m_strName, table->item(row, 2)->text());
    }
    // Sorting again moves every row with its widget.
    table->sortByColumn(1, Qt::AscendingOrder);
    for (int row = 0; row < table->rowCount(); ++row) {
        auto *widget = qobject_cast<CItemIPCardSettings *>(table->cellWidget(row, 4));
        QCOMPARE(widget->m_strName, table->item(row, 2)->text());
    }
}

void tst_CDlgIPCardSettings::sourcesKeptWhileTheFormIsUnbuilt_data()
{
    QTest::addColumn<int>("timing");
    QTest::addColumn<bool>("deviceCopy");
    QTest::addColumn<QStringList>("kept");
    // The project rows for the "as constructed" cases, in ID order, even though the test inserts
    // ID 3 before ID 1.
    const QStringList constructed{"1|Door|rtsp://127.0.0.1/d", "3|Gate|" + kUrl};
    const QStringList copied{"5|Copied|" + kUrl};
    for (const FormTiming timing : {FormTiming::Now, FormTiming::OnFirstUse}) {
        const QByteArray name = timing == FormTiming::Now ? "now" : "on first use";
        // Every timing is paired with both histories, giving four rows.
        QTest::newRow(name + ", as constructed") << int(timing) << false << constructed;
        QTest::newRow(name + ", after a device copy") << int(timing) << true << copied;
    }
}

// The main window builds the dialog at start and may never show it: the
// project save still writes back the sources the project held (the rows
// must not be read when the form comes, nor be missing because it has not),
// a device copy still reloads them, and the form built later shows them.
void tst_CDlgIPCardSettings::sourcesKeptWhileTheFormIsUnbuilt()
{
    QFETCH(int, timing);
    QFETCH(bool, deviceCopy);
    QFETCH(QStringList, kept);
    // With OnFirstUse the form is built only when it is first shown.
    const bool lazy = FormTiming(timing) == FormTiming::OnFirstUse;
    runInProject(QStringLiteral("INSERT INTO CIPControlData (ID, Name, URL) VALUES (3, 'Gate', ?)"), {kUrl});
    runInProject(QStringLiteral("INSERT INTO CIPControlData (ID, Name, URL) VALUES (1, 'Door', 'rtsp://127.0.0.1/d')"));
    m_dialog.reset(new CDlgIPCardSettings(nullptr, kSecondMs, FormTiming(timing)));
    f.startFresh();
    if (deviceCopy) {
        // The window's device copy: empty, rewrite the table, reload.
        m_dialog->clearSourceTable();
        runInProject(QStringLiteral("DELETE FROM CIPControlData"));
        runInProject(QStringLiteral("INSERT INTO CIPControlData (ID, Name, URL) VALUES (5, 'Copied', ?)"), {kUrl});
        m_dialog->loadSourceList();
    }
    // The reported remote network, which the dialog does not show.
    m_dialog->setRemoteIP(QStringLiteral("10.0.0.9"));
    m_dialog->setRemoteProtocol(1);
    // A lazy dialog has no child widgets even after the reports. An eager one builds them at once.
    QCOMPARE(m_dialog->findChildren<QWidget *>().isEmpty(), lazy);
    // Whatever the project holds by now is not what the dialog holds.
    runInProject(QStringLiteral("DELETE FROM CIPControlData"));
    runInProject(QStringLiteral("INSERT INTO CIPControlData (ID, Name, URL) VALUES (9, 'Late', ?)"), {kUrl});

    {
        CDataBaseProject project(currentProjectPath);
        // The save must report 0 failures inside a transaction on a separate connection.
        QVERIFY(project.runInTransaction([&] { return m_dialog->saveSourceList(project) == 0; }));
        project.close();
    }
    // The project now holds what the dialog held, and the "Late" row is gone.
    QCOMPARE(projectRows(QStringLiteral("SELECT ID, Name, URL FROM CIPControlData")), kept);

    // Showing the dialog builds a lazy form, which must list the same rows it saved, each
    // unticked.
    m_dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_dialog.get()));
    QStringList shown;
    QTableWidget *table = m_dialog->sourceTable();
    for (int row = 0; row < table->rowCount(); ++row) {
        shown << QStringLiteral("%1|%2|%3").arg(table->item(row, 1)->text(), table->item(row, 2)->text(),
                                               table->item(row, 3)->text());
        QCOMPARE(table->item(row, 0)->checkState(), Qt::Unchecked);
    }
    QCOMPARE(shown, kept);
    QCOMPARE(m_dialog->rowWidgets().size(), kept.size());
    QVERIFY(child<QWidget>("btn_Import")->isHidden());
    QVERIFY(child<QWidget>("btn_up")->isHidden());
    // Neither the build nor the reports sent anything.
    QCOMPARE(f.settleQuiet(), QByteArray());

    // The page the build wired up: a save shows its count and clears it.
    auto *label = child<QLabel>("label_TipSave");
    child<QPushButton>("btn_Save")->click();
    // The saved count equals the number of kept rows: 2 as constructed, 1 after the copy.
    QCOMPARE(label->text(), QStringLiteral("%1 Saved , 0 save failed").arg(kept.size()));
    QTRY_VERIFY_WITH_TIMEOUT(label->text().isEmpty(), 30000);
    QCOMPARE(projectRows(QStringLiteral("SELECT ID, Name, URL FROM CIPControlData")), kept);
}

void tst_CDlgIPCardSettings::signalList()
{
    struct Case
    {
        int named;
        int labels;
        int fillers;
    };
    // Port 3 is carried into each label's drag text.
    m_dialog->setInputPort(3);
    // Unnamed ID 40 gets no label in either case. 3 named sources give 3 labels and 15 fillers,
    // while 20 give 20 labels and no fillers.
    for (const Case &c : {Case{3, 3, 15}, Case{20, 20, 0}}) {
        QList<QStringList> rows;
        for (int id = 1; id <= c.named; ++id)
            rows << QStringList{QString::number(id), QStringLiteral("Name")};
        rows << QStringList{QStringLiteral("40"), QString()}; // no name, no label
        loadSources(rows);
        // Clicking the third tab rebuilds the signal list from the current table.
        emit child<QTabWidget>("IP_tabWidget")->tabBarClicked(2);
        QCOMPARE(m_dialog->sourceLabels().size(), c.labels);
        QCOMPARE(m_dialog->fillerLabels().size(), c.fillers);
    }
    const CItemDragLabelSignal *label = m_dialog->sourceLabels().at(1);
    // The label shows a leading space, then the ID and the name.
    QCOMPARE(label->text(), QStringLiteral(" 2 Name"));
    // The drag text carries port, ID, name and URL, each in angle brackets.
    QCOMPARE(label->dragText(), QStringLiteral("IPSignalDrag<3><2><Name><rtsp://192.168.1.191:6868/stream>"));
    QVERIFY(label->isDraggable());

    loadSources({{"1", "A"}});
    emit child<QTabWidget>("IP_tabWidget")->tabBarClicked(2);
    const CItemDragLabelSignal *filler = m_dialog->fillerLabels().first();
    // Fillers carry no text and cannot be dragged.
    QVERIFY(!filler->isDraggable());
    QVERIFY(filler->text().isEmpty());
}

void tst_CDlgIPCardSettings::dropOnChannel_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("cardConnected");
    QTest::addColumn<bool>("linkUp");
    QTest::addColumn<QByteArray>("wire");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("storedId");

    // From port 7 the first field is 1 and from even port 4 it is 2. Cell index 4 is channel 5, so
    // dropping ID 2 sends "/1/5/2".
    const QString port7 = QStringLiteral("IPSignalDrag<7><2><Name><%1>").arg(kUrl);
    QTest::newRow("odd port") << port7 << true << true << QByteArray("<#SetChnStreamAddr/1/5/2>") << " 2 Name" << 2;
    QTest::newRow("even port") << QStringLiteral("IPSignalDrag<4><2><Name><u>") << true << true
                               << QByteArray("<#SetChnStreamAddr/2/5/2>") << " 2 Name" << 2;
    // Even with a name holding "><", the drop still sends ID 6 and shows " 6 a".
    QTest::newRow("name holding ><") << QStringLiteral("IPSignalDrag<7><6><a><b><u>") << true << true
                                     << QByteArray("<#SetChnStreamAddr/1/5/6>") << " 6 a" << 6;
    // With the card not connected, nothing is sent, the cell keeps its number and no ID is stored.
    QTest::newRow("card not connected") << port7 << false << true << QByteArray() << "5" << 0;
    // With the link down, nothing is sent and the number stays, but ID 2 is still stored in the
    // cell.
    QTest::newRow("link down") << port7 << true << false << QByteArray() << "5" << 2;
    QTest::newRow("not a source") << QStringLiteral("hello") << true << true << QByteArray() << "5" << 0;
}

void tst_CDlgIPCardSettings::dropOnChannel()
{
    QFETCH(QString, text);
    QFETCH(bool, cardConnected);
    QFETCH(bool, linkUp);
    QFETCH(QByteArray, wire);
    QFETCH(QString, shown);
    QFETCH(int, storedId);
    // A size of 3 gives nine cells, so index 4 exists.
    m_dialog->findChild<CDlgPictureModeWidget *>()->setGridSize(3);
    m_dialog->m_bCardConnected = cardConnected;
    f.host->connected = linkUp;
    mCItemQLable *cell = m_dialog->findChild<CDlgPictureModeWidget *>()->cells().at(4);

    QMimeData data;
    data.setText(text);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    // Straight to the cell: the application delivers drops only while a
    // drag of its own is under way.
    static_cast<QObject *>(cell)->event(&drop);

    // When bytes are expected, they must already be flushed at the moment the drop returns.
    QVERIFY(wire.isEmpty() || f.nothingBuffered());
    QCOMPARE(sent(wire.size(), wire.isEmpty() ? 50 : 20), wire);
    QCOMPARE(cell->text(), shown);
    // Only a drop that reached the card highlights the cell.
    QCOMPARE(cell->isHighlighted(), !wire.isEmpty());
    QCOMPARE(cell->m_nSourceId, storedId);
}

void tst_CDlgIPCardSettings::gridSizes()
{
    auto *grid = m_dialog->findChild<CDlgPictureModeWidget *>();
    // A new dialog's grid has one cell numbered 1.
    QCOMPARE(cellTexts(), QStringList({"1"}));
    grid->setGridSize(5);
    QStringList numbers;
    for (int channel = 1; channel <= 25; ++channel)
        numbers << QString::number(channel);
    QCOMPARE(cellTexts(), numbers);
    auto *layout = qobject_cast<QGridLayout *>(grid->layout());
    int row = 0, column = 0, span = 0;
    // The same variable takes both spans because only the row and column are compared. Index 7 in
    // a 5-wide grid is row 1, column 2, since 7 = 1 × 5 + 2.
    layout->getItemPosition(layout->indexOf(grid->cells().at(7)), &row, &column, &span, &span);
    QCOMPARE(QPoint(column, row), QPoint(2, 1));

    grid->setCellSource(3, QStringLiteral("9 Gate"), 9);
    QVERIFY(grid->cells().at(3)->isHighlighted());
    // Setting a size rebuilds the cells even when the size is unchanged, unlike a repeated mode
    // reply.
    grid->setGridSize(5); // a new size forgets what the card had reported
    QVERIFY(!grid->cells().at(3)->isHighlighted());
    QCOMPARE(grid->cells().at(3)->m_nSourceId, 0);

    // Size 0 leaves no cells, and a source aimed at a missing cell is ignored.
    grid->setGridSize(0);
    QVERIFY(grid->cells().isEmpty());
    grid->setCellSource(0, QStringLiteral("1 A"), 1);
    QVERIFY(grid->cells().isEmpty());
}

QTEST_MAIN(tst_CDlgIPCardSettings)
#include "tst_cdlgipcardsettings.moc"
