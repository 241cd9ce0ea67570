// The network settings dialog against the fake device on loopback. The
// addresses typed into the dialog are only texts sent to the fake device;
// nothing ever connects to them. What matters: every field is checked before
// anything is sent, the set commands leave in order about 500 ms apart, and
// "IPSetting.txt", the change log and "Config.ini" record only what was sent.

#include "cbasehost.h"
#include "cdlgcommunicate.h"
#include "cdlgipsetting.h"
#include "fakedevice.h"
#include "modalscript.h"
#include "testappfolder.h"
#include "userupdateinflogmanager.h"

#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QLabel>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// Reads the whole file as Latin-1 and drops the one empty element left by a final newline, so
// "a\nb\n" gives {"a", "b"}. A file that cannot be opened gives an empty list.
QStringList fileLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList lines = QString::fromLatin1(file.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// A line of "IPSetting.txt" without its "[yyyy-MM-dd hh:mm:ss]" time.
QString untimed(const QString &line)
{
    // The stamp is 21 characters: the two brackets, a 10-character date, a blank and an
    // 8-character time.
    static const QRegularExpression stamp(QStringLiteral("^\\[\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\]"));
    // A line without a stamp keeps a visible marker, so a comparison that fails shows why.
    return stamp.match(line).hasMatch() ? line.mid(21) : QStringLiteral("<no time stamp>") + line;
}

} // namespace

class tst_CDlgIPSetting : public QObject
{
    Q_OBJECT

private:
    // Started fresh in every init. Its port goes into the TestAppFolder, so the console's
    // configured device is this fake.
    std::unique_ptr<FakeDevice> device;
    std::unique_ptr<TestAppFolder> folder;
    std::unique_ptr<CDlgCommunicate> communicate;
    std::unique_ptr<UserUpdateInfLogManager> changeLog;
    std::unique_ptr<CDlgIPSetting> dialog;
    // The working folder at the start of the run, set back after every test.
    QString oldCurrent;

    // These look children up by object name and give null when no child has that name.
    QLineEdit *edit(const char *name) const { return dialog->findChild<QLineEdit *>(QLatin1String(name)); }
    QPushButton *button(const char *name) const { return dialog->findChild<QPushButton *>(QLatin1String(name)); }
    QString ipSettingPath() const { return folder->filePath(QStringLiteral("IPSetting.txt")); }

    // The live link up on the fake device, as the communication dialog brings it.
    void linkUp()
    {
        // Both ends are waited for: the device counting the connection does not yet mean the
        // console's socket has reached ConnectedState. Each wait allows up to 30 s.
        communicate->connectToDevice();
        QVERIFY(device->waitForConnections(1));
        QVERIFY(CBaseHost::waitMs(30000, [] {
            return CBaseHost::instance()->link && CBaseHost::instance()->link->socket->state()
                                                      == QAbstractSocket::ConnectedState;
        }));
    }

    void fillControlCard()
    {
        edit("ip1")->setText("192.168.1.50");
        edit("port1")->setText("7000");
        edit("gateway1")->setText("192.168.1.1");
        edit("mask1")->setText("255.255.255.0");
        edit("mac1")->setText("CA:34:3D:85:8E:2B");
        // ip3 is cleared so the two-port segment check stays quiet; one refusal row sets it to hit
        // that check.
        edit("ip3")->clear();
    }

    void fillPreviewCard()
    {
        edit("ip2")->setText("127.0.0.5");
        edit("port2")->setText("7000");
        edit("gateway2")->setText("127.0.0.1");
        edit("mask2")->setText("255.0.0.0");
        edit("mac2")->setText("0a:0b:0c:0d:0e:0f");
    }

    // Keeps each "<#…>" frame in the order received. For example, "Q<#A>hb<#B>" gives "<#A><#B>".
    QByteArray setCommands() const
    {
        // Only the set commands: the link's own queries and heartbeats aside.
        QByteArray out;
        const QByteArray all = device->received();
        int from = 0;
        while ((from = all.indexOf("<#", from)) >= 0) {
            const int end = all.indexOf('>', from);
            out += all.mid(from, end - from + 1);
            from = end + 1;
        }
        return out;
    }

private slots:
    // Saved once so cleanup can restore the working folder after every test function.
    void initTestCase() { oldCurrent = QDir::currentPath(); }
    void init()
    {
        device.reset(new FakeDevice);
        QVERIFY(device->start(false));
        folder.reset(new TestAppFolder(device->port()));
        folder->applyToProcess();
        // "IPSetting.txt" goes to the application folder, whatever the
        // working folder is.
        communicate.reset(new CDlgCommunicate);
        changeLog.reset(new UserUpdateInfLogManager);
        dialog.reset(new CDlgIPSetting);
        // The dialog keeps these two pointers, so cleanup deletes it before either of them.
        dialog->setLogManager(changeLog.get());
        dialog->setCommunicateDialog(communicate.get());
        dialog->show();
    }
    void cleanup()
    {
        // The dialog goes first because it holds the communication dialog and the change log. The
        // link is cleared on the CBaseHost singleton, which outlives the test, so the next test
        // starts without one. The device goes last.
        dialog.reset();
        communicate.reset();
        CBaseHost::instance()->setLink(nullptr);
        changeLog.reset();
        QDir::setCurrent(oldCurrent);
        folder.reset();
        device.reset();
    }

    void onlyTheControlCardGroupIsShown();
    void controlCardApplySendsInOrderAndDropsTheLink();
    void controlCardRefusals_data();
    void controlCardRefusals();
    void port2ApplySendsTheColonForms();
    void previewCardApply();
    void previewSettingsWaitForEveryCheck();
    void nothingIsRecordedWithoutALink();
    void restoreDefaults();
    void updatersFillTheirGroup();
    void replayAfterThePreviewPortChanged();
    void answersBeforeTheFormIsBuilt_data();
    void answersBeforeTheFormIsBuilt();
};

void tst_CDlgIPSetting::onlyTheControlCardGroupIsShown()
{
    // Before any answer arrives, only the control card group shows, the MAC is read-only and no
    // preview port is known (0).
    QVERIFY(dialog->findChild<QGroupBox *>("gb_main")->isVisible());
    QVERIFY(!dialog->findChild<QGroupBox *>("gb_port_2")->isVisible());
    QVERIFY(!dialog->findChild<QGroupBox *>("gb_preview")->isVisible());
    QCOMPARE(dialog->width(), 400);
    QVERIFY(edit("mac1")->isReadOnly());
    QCOMPARE(dialog->previewPort(), 0);
}

void tst_CDlgIPSetting::controlCardApplySendsInOrderAndDropsTheLink()
{
    linkUp();
    fillControlCard();
    ModalScript modals;
    // Confirms the reboot notice that a successful apply raises.
    modals.answer(true);
    // When the console wrote each set command: the command monitor's echo
    // comes with the write. Taken on the fake device's clock.
    QList<QPair<qint64, QString>> sent;
    // The connection is tied to this local object, so it ends with the test function instead of
    // calling a lambda that captures locals after they are gone.
    QObject context;
    // The monitor echo is emitted with each write, so its time on the device clock is the moment
    // of writing, not of arrival.
    connect(CBaseHost::instance(), &CBaseHost::si_setMonitorSendCommand, &context, [&](const QString &text) {
        if (text.startsWith(QLatin1String("<#")))
            sent.append(qMakePair(device->elapsedMs(), text));
    });
    button("btnApply1")->click();

    // On failure, everything the device received is printed.
    QVERIFY2(device->waitForReceived("<#SUBR255.255.255.0>"), device->received().constData());
    // IP, port, gateway and mask are sent in that order, and no MAC command is sent.
    QCOMPARE(setCommands(),
             QByteArray("<#SIPR192.168.1.50><#SPORT7000><#GAR192.168.1.1><#SUBR255.255.255.0>"));
    // Paced so that the device takes one at a time: each written at least the
    // pause after the one before; a busy machine may run the pacing late,
    // never early. Gaps between arrivals would not do: a late first arrival
    // shortens them.
    QString writes;
    // Each write is listed with its offset from the first one, for the failure messages below.
    for (const auto &write : qAsConst(sent))
        writes += QStringLiteral(" %1 at %2 ms").arg(write.second).arg(write.first - sent.first().first);
    QVERIFY2(sent.size() == 4, qPrintable(QStringLiteral("written:") + writes));
    for (int i = 1; i < sent.size(); ++i) {
        const qint64 gap = sent.at(i).first - sent.at(i - 1).first;
        // Each write must come at least kCommandPauseMs after the one before it.
        QVERIFY2(gap >= CDlgIPSetting::kCommandPauseMs,
                 qPrintable(QStringLiteral("%1 ms before %2; written:").arg(gap).arg(sent.at(i).second) + writes));
    }

    QStringList lines;
    for (const QString &line : fileLines(ipSettingPath()))
        lines << untimed(line);
    QCOMPARE(lines, (QStringList{"Control Card network information : ", "Control Card IP:192.168.1.50",
                                 "Control Card Port:7000", "Control Card Gateway:192.168.1.1",
                                 "Control Card mask:255.255.255.0"}));
    const QStringList logged = fileLines(changeLog->filePath());
    // One change-log line per command sent, in the same order.
    QCOMPARE(logged.size(), 4);
    QVERIFY(logged.at(0).endsWith(" update Ip=192.168.1.50"));
    QVERIFY(logged.at(1).endsWith(" update port=7000"));
    QVERIFY(logged.at(2).endsWith(" update gateway=192.168.1.1"));
    QVERIFY(logged.at(3).endsWith(" update mask=255.255.255.0"));

    // The device needs a reboot: the console leaves the link and says so in red.
    QVERIFY(QTest::qWaitFor([this] { return device->openConnections() == 0; }, 30000));
    QCOMPARE(modals.seen.size(), 1);
    QCOMPARE(modals.seen.at(0).title, QStringLiteral("Information"));
    QCOMPARE(modals.seen.at(0).text,
             QStringLiteral("Control Card IP set succeed，it's need to reboot to apply this changes。"));
    // The reboot notice is shown in red.
    QCOMPARE(modals.seen.at(0).textStyle, QStringLiteral("color: rgb(255, 0, 0);"));
    QVERIFY(!dialog->isVisible());
    // Once the apply has finished, the groups are unlocked again.
    QVERIFY(dialog->findChild<QGroupBox *>("gb_main")->isEnabled());
}

void tst_CDlgIPSetting::controlCardRefusals_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("message");

    const QString ip = "Control Card IP address must be four digit split by point, for example: 192.168.1.190";
    const QString port = "Control Card port must between 2000 and 60000，please retype";
    const QString gateway = "Control Card gateway must be four digit split by point, for example: 192.168.1.190";
    const QString mask = "Control Card mask must be four digit split by point,for example: 255.255.255.0";
    const QString mac = "Control Card mac must be six digit split by colon,for example:ca:34:3d:85:8e:2b";
    QTest::newRow("octet above 255") << "ip1" << "192.168.1.300" << ip;
    QTest::newRow("three parts") << "ip1" << "192.168.1" << ip;
    QTest::newRow("trailing point") << "ip1" << "192.168.1.50." << ip;
    QTest::newRow("octet no number") << "ip1" << "a.b.c.d" << ip;
    // 1999 and 60001 lie just outside the 2000 to 60000 range the warning names.
    QTest::newRow("port 1999") << "port1" << "1999" << port;
    QTest::newRow("port 60001") << "port1" << "60001" << port;
    QTest::newRow("port no number") << "port1" << "seven" << port;
    QTest::newRow("gateway three parts") << "gateway1" << "192.168.1" << gateway;
    QTest::newRow("gateway octet 256") << "gateway1" << "192.168.256.1" << gateway;
    QTest::newRow("mask negative") << "mask1" << "255.255.-1.0" << mask;
    // setText still fills the read-only MAC field, so an empty MAC can be tried.
    QTest::newRow("empty mac") << "mac1" << "" << mac;
    QTest::newRow("same third octet as port 2") << "ip3" << "192.168.1.30"
                                                << " The network segments of the two network ports cannot be the same.";
}

void tst_CDlgIPSetting::controlCardRefusals()
{
    QFETCH(QString, field);
    QFETCH(QString, value);
    QFETCH(QString, message);
    linkUp();
    fillControlCard();
    // The buffer from qPrintable lasts only until the end of this statement, which is long enough
    // for the lookup.
    edit(qPrintable(field))->setText(value);
    ModalScript modals;
    // A failed QVERIFY inside this lambda records the failure and returns only from the lambda.
    modals.answer(true, [this](QWidget *) {
        // While the notice shows, the groups are locked against a second apply.
        QVERIFY(!dialog->findChild<QGroupBox *>("gb_main")->isEnabled());
    });
    button("btnApply1")->click();

    QCOMPARE(modals.seen.size(), 1);
    QCOMPARE(modals.seen.at(0).title, QStringLiteral("Warning"));
    QCOMPARE(modals.seen.at(0).text, message);
    // Leaves 100 ms for any command that was sent anyway to reach the device before checking that
    // none did.
    CBaseHost::waitMs(100);
    QCOMPARE(setCommands(), QByteArray());
    QVERIFY(!QFile::exists(ipSettingPath()));
    QVERIFY(!QFile::exists(changeLog->filePath()));
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->findChild<QGroupBox *>("gb_main")->isEnabled());
    // A refusal keeps the link up, unlike a successful apply.
    QCOMPARE(device->openConnections(), 1);
}

void tst_CDlgIPSetting::port2ApplySendsTheColonForms()
{
    linkUp();
    edit("ip1")->setText("192.168.1.50");
    edit("port1")->setText("1"); // never read for port 2
    edit("ip3")->setText("192.168.2.60");
    edit("gateway3")->setText("192.168.2.1");
    edit("mask3")->setText("255.255.255.0");
    edit("mac3")->setText("CA:34:3D:85:8E:2C");
    ModalScript modals;
    modals.answer(true);
    dialog->on_btnApply3_clicked();

    QVERIFY2(device->waitForReceived("<#SUBR:255.255.255.0>"), device->received().constData());
    // Port 2 sends the colon forms of the commands and no port command at all.
    QCOMPARE(setCommands(), QByteArray("<#SIPR:192.168.2.60><#GAR:192.168.2.1><#SUBR:255.255.255.0>"));
    QStringList lines;
    for (const QString &line : fileLines(ipSettingPath()))
        lines << untimed(line);
    QCOMPARE(lines, (QStringList{"Control Card network information : ", "Control Card IP 2:192.168.2.60",
                                 "Control Card Gateway 2:192.168.2.1", "Control Card mask 2:255.255.255.0"}));
    const QStringList logged = fileLines(changeLog->filePath());
    QCOMPARE(logged.size(), 3);
    QVERIFY(logged.at(0).endsWith(" update Ip_2=192.168.2.60"));
    // Of the three log lines, the first and last are checked.
    QVERIFY(logged.at(2).endsWith(" update mask_2=255.255.255.0"));
    QVERIFY(!dialog->isVisible());
}

void tst_CDlgIPSetting::previewCardApply()
{
    linkUp();
    fillPreviewCard();
    QSignalSpy restarted(dialog.get(), &CDlgIPSetting::si_restartPreviewMovies);
    ModalScript modals;
    modals.answer(false); // "connect now?" answered Cancel
    dialog->on_btnApply2_clicked();

    QVERIFY2(device->waitForReceived("<#HSSUBR255.0.0.0>"), device->received().constData());
    // The preview card's commands carry the "HS" prefix.
    QCOMPARE(setCommands(), QByteArray("<#HSSIPR127.0.0.5><#HSSPORT7000><#HSGAR127.0.0.1><#HSSUBR255.0.0.0>"));
    // The console's own device address in Config.ini now follows the preview card.
    QCOMPARE(folder->config("Net/IP").toString(), QStringLiteral("127.0.0.5"));
    QCOMPARE(folder->config("Net/Port").toString(), QStringLiteral("7000"));
    QStringList lines;
    for (const QString &line : fileLines(ipSettingPath()))
        lines << untimed(line);
    QCOMPARE(lines, (QStringList{"Browse Card network information :", "Browse Card IP:  127.0.0.5",
                                 "Browse Card Port:  7000", "Browse Card Gateway:  127.0.0.1",
                                 "Browse Card mask:  255.0.0.0"}));
    // The preview card is not in the change log.
    QVERIFY(!QFile::exists(changeLog->filePath()));

    QCOMPARE(modals.seen.size(), 1);
    QCOMPARE(modals.seen.at(0).text, QStringLiteral("Preview Card IP set succeed，do yout want to connect now？"));
    // The apply drops the link, just as the control card apply does.
    QVERIFY(QTest::qWaitFor([this] { return device->openConnections() == 0; }, 30000));
    // Both preview buttons are enabled again, and the apply button has its "Apply" text back.
    QVERIFY(button("btnApply2")->isEnabled());
    QVERIFY(button("btnIPSettingDefault2")->isEnabled());
    QCOMPARE(button("btnApply2")->text(), QStringLiteral("Apply"));
    QVERIFY(!dialog->isVisible());

    // A new port restarts the preview and replays it later; the same port again does not.
    QCOMPARE(restarted.count(), 1);
    // The new port is remembered and a restart is left pending.
    QCOMPARE(dialog->previewPort(), 7000);
    QVERIFY(dialog->isRestartPending());
    // The first apply dropped the link, so it is brought up again before applying the same port a
    // second time.
    linkUp();
    modals.answer(false);
    dialog->on_btnApply2_clicked();
    QCOMPARE(restarted.count(), 1);
}

void tst_CDlgIPSetting::previewSettingsWaitForEveryCheck()
{
    linkUp();
    fillPreviewCard();
    edit("gateway2")->setText("127.0.0");
    ModalScript modals;
    // The apply button already reads "Setting..." while the warning is up.
    modals.answer(true, [this](QWidget *) { QCOMPARE(button("btnApply2")->text(), QStringLiteral("Setting...")); });
    dialog->on_btnApply2_clicked();

    // value(0) gives an empty Seen when no dialog was caught, so a missing warning fails the
    // comparison instead of crashing.
    QCOMPARE(modals.seen.value(0).text,
             QStringLiteral("Preview Card gateway must be four digit split by point,for example:192.168.1.1"));
    // The console's device address is left as it was.
    QCOMPARE(folder->config("Net/IP").toString(), QStringLiteral("127.0.0.1"));
    // The device address stays on the fake device's port, because a refused apply writes nothing
    // to Config.ini.
    QCOMPARE(folder->config("Net/Port").toInt(), int(device->port()));
    QCOMPARE(setCommands(), QByteArray());
    // A refusal also resets the button.
    QCOMPARE(button("btnApply2")->text(), QStringLiteral("Apply"));
    QVERIFY(button("btnApply2")->isEnabled());
}

void tst_CDlgIPSetting::nothingIsRecordedWithoutALink()
{
    // The communication dialog never connected: the gateway has no link.
    fillControlCard();
    ModalScript modals;
    modals.answer(true);
    // Without a link, the control card apply warns and records nothing.
    dialog->on_btnApply1_clicked();
    QCOMPARE(modals.seen.size(), 1);
    QCOMPARE(modals.seen.at(0).title, QStringLiteral("Warning"));
    QCOMPARE(modals.seen.at(0).text, QStringLiteral("Change Failed , No device Connected!"));
    QVERIFY(!QFile::exists(ipSettingPath()));
    QVERIFY(!QFile::exists(changeLog->filePath()));
    // The dialog stays open with its group usable after the warning.
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->findChild<QGroupBox *>("gb_main")->isEnabled());

    fillPreviewCard();
    modals.answer(true);
    dialog->on_btnApply2_clicked();
    QCOMPARE(modals.seen.size(), 2);
    QCOMPARE(modals.seen.at(1).text, QStringLiteral("Change Failed , No device Connected!"));
    // A refused preview apply leaves both Config.ini and the known preview port as they were.
    QCOMPARE(folder->config("Net/IP").toString(), QStringLiteral("127.0.0.1"));
    QCOMPARE(dialog->previewPort(), 0);
    QVERIFY(!QFile::exists(ipSettingPath()));
}

void tst_CDlgIPSetting::restoreDefaults()
{
    linkUp();
    ModalScript modals;
    // Answers the confirmation with Cancel, so no default command may leave.
    modals.answer(false);
    dialog->on_btnIPSettingDefault1_clicked();
    CBaseHost::waitMs(100);
    QCOMPARE(setCommands(), QByteArray());

    modals.answer(true);
    dialog->on_btnIPSettingDefault1_clicked();
    // The 13-character literal is followed by a NUL byte, so the terminating zero must arrive too.
    QVERIFY(device->waitForReceived(QByteArray("<#NETDEFAULT>", 13) + '\0'));
    // Control card defaults keep the dialog open and the link up.
    QVERIFY(dialog->isVisible());
    QCOMPARE(device->openConnections(), 1);

    // The preview card's defaults: the communication dialog opens on its
    // default address (rejected here, so nothing connects to it).
    QString shownIp, shownPort;
    QSignalSpy restarted(dialog.get(), &CDlgIPSetting::si_restartPreviewMovies);
    // The first answer confirms the preview defaults. The second inspects and then rejects the
    // communication dialog, which is the fourth modal in this test.
    modals.answer(true);
    modals.answer(false, [&](QWidget *modal) {
        // The fields are read inside the action, before ModalScript rejects the dialog.
        shownIp = modal->findChild<QLineEdit *>("edtAdviceIPAddress")->text();
        shownPort = modal->findChild<QLineEdit *>("edtControlCommunicationPort")->text();
    });
    dialog->on_btnIPSettingDefault2_clicked();
    QVERIFY(device->waitForReceived(QByteArray("<#HSNETDEFAULT>", 15) + '\0'));
    QCOMPARE(modals.seen.size(), 4);
    QCOMPARE(modals.seen.at(3).className, QStringLiteral("CDlgCommunicate"));
    QCOMPARE(shownIp, QStringLiteral("192.168.1.190"));
    QCOMPARE(shownPort, QStringLiteral("6666"));
    // Restoring preview defaults changes the preview port to 6666 and signals a restart once.
    QCOMPARE(restarted.count(), 1);
    QCOMPARE(dialog->previewPort(), 6666);
    QVERIFY(!dialog->isVisible());
    // Restoring defaults writes nothing to IPSetting.txt.
    QVERIFY(!QFile::exists(ipSettingPath()));
}

void tst_CDlgIPSetting::updatersFillTheirGroup()
{
    dialog->updateNetIP(NET_CONTROL_CARD, "10.1.2.3");
    dialog->updateNetIP(NET_PREVIEW_CARD, "10.1.2.4");
    dialog->updateNetIP(NET_MATRIX_PORT2, "10.1.2.5");
    dialog->updateNetSubnet(NET_MATRIX_PORT2, "255.0.0.0");
    dialog->updateNetGateway(NET_PREVIEW_CARD, "10.1.2.1");
    dialog->updateNetHardwareMac(NET_CONTROL_CARD, "CA:34:3D:85:8E:2B");
    dialog->updatePort(NET_MATRIX_PORT2, "9000");
    // A type value other than the named ones is tried as well.
    dialog->updatePort(NetInfoType(7), "9001");
    QCOMPARE(edit("ip1")->text(), QStringLiteral("10.1.2.3"));
    QCOMPARE(edit("ip2")->text(), QStringLiteral("10.1.2.4"));
    QCOMPARE(edit("ip3")->text(), QStringLiteral("10.1.2.5"));
    QCOMPARE(edit("mask3")->text(), QStringLiteral("255.0.0.0"));
    QCOMPARE(edit("gateway2")->text(), QStringLiteral("10.1.2.1"));
    QCOMPARE(dialog->fieldText(NET_CONTROL_CARD, "MAC"), QStringLiteral("CA:34:3D:85:8E:2B"));
    // None of the port fields was filled: neither the port-2 update nor type 7 wrote into port1,
    // port2 or port3.
    QVERIFY(edit("port1")->text().isEmpty());
    QVERIFY(edit("port2")->text().isEmpty());
    QVERIFY(edit("port3")->text().isEmpty());

    // Only the preview card's port fills its field, and it also sets previewPort.
    dialog->updatePort(NET_PREVIEW_CARD, "7000");
    QCOMPARE(edit("port2")->text(), QStringLiteral("7000"));
    QCOMPARE(dialog->previewPort(), 7000);
}

void tst_CDlgIPSetting::replayAfterThePreviewPortChanged()
{
    QSignalSpy replay(dialog.get(), &CDlgIPSetting::si_RePlayVideo);
    dialog->sl_ReStartVideo(); // no change pending: nothing
    QCOMPARE(replay.count(), 0);

    linkUp();
    ModalScript modals;
    // Confirms the preview defaults, then rejects the communication dialog that follows.
    modals.answer(true);
    modals.answer(false);
    dialog->on_btnIPSettingDefault2_clicked();
    QVERIFY(dialog->isRestartPending());
    dialog->sl_ReStartVideo(); // what the timer's timeout runs
    QCOMPARE(replay.count(), 1);
    // The replay carries the pending preview port as its argument.
    QCOMPARE(replay.at(0).at(0).toInt(), 6666);
    // A replay clears the pending restart, so a second timeout does nothing.
    QVERIFY(!dialog->isRestartPending());
}

void tst_CDlgIPSetting::answersBeforeTheFormIsBuilt_data()
{
    QTest::addColumn<int>("timing");
    // Both ways of building the form must end in the same shown dialog.
    QTest::newRow("now") << int(FormTiming::Now);
    QTest::newRow("on first use") << int(FormTiming::OnFirstUse);
}

void tst_CDlgIPSetting::answersBeforeTheFormIsBuilt()
{
    // The main window builds the dialog hidden and relays the device's
    // network answers (and any language change) to it before the user opens
    // it; opened, it shows what it would have with its widgets built at once.
    QFETCH(int, timing);
    const FormTiming formTiming = FormTiming(timing);
    // Registers the translations resource so that ":/chinese" can be loaded.
    Q_INIT_RESOURCE(translations);
    linkUp();
    // Replaces the dialog built in init with one that is not shown, as the main window keeps it.
    dialog.reset(new CDlgIPSetting(nullptr, formTiming));
    dialog->setLogManager(changeLog.get());
    dialog->setCommunicateDialog(communicate.get());
    // Snapshot used to prove that the relayed answers do not write Config.ini.
    const QStringList configBefore = fileLines(folder->filePath(QStringLiteral("Config.ini")));

    dialog->updateNetIP(NET_CONTROL_CARD, "10.1.2.9");
    dialog->updateNetIP(NET_CONTROL_CARD, "192.168.1.50"); // the later answer holds
    dialog->updatePort(NET_CONTROL_CARD, "7000");
    dialog->updateNetGateway(NET_CONTROL_CARD, "192.168.1.1");
    dialog->updateNetSubnet(NET_CONTROL_CARD, "255.255.255.0");
    dialog->updateNetHardwareMac(NET_CONTROL_CARD, "CA:34:3D:85:8E:2B");
    dialog->updateNetIP(NET_MATRIX_PORT2, "10.1.3.5");
    dialog->updatePort(NET_PREVIEW_CARD, "7100");
    dialog->updatePort(NetInfoType(7), "9001");
    QTranslator chinese;
    QVERIFY(chinese.load(":/chinese"));
    QApplication::installTranslator(&chinese);
    // Delivers the posted language-change events now, while the dialog is still hidden.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    // With OnFirstUse the dialog has no child widgets yet; with Now it has them.
    QCOMPARE(dialog->findChildren<QWidget *>().isEmpty(), formTiming == FormTiming::OnFirstUse);
    QCOMPARE(dialog->previewPort(), 7100);
    // A port that arrives as an answer is recorded, but it does not leave a restart pending.
    QVERIFY(!dialog->isRestartPending());

    // The network settings button's path.
    dialog->setModal(true);
    dialog->show();
    QCOMPARE(dialog->width(), 400);
    QVERIFY(!dialog->findChild<QGroupBox *>("gb_preview")->isVisible());
    // The translated texts show that the language change reached the dialog, including when its
    // widgets were built only at show.
    QCOMPARE(dialog->findChild<QLabel *>("lb_title")->text(), QStringLiteral("IP设置"));
    QCOMPARE(button("btnApply1")->text(), QStringLiteral("应用"));
    QStringList fields;
    for (const char *name : {"ip1", "port1", "gateway1", "mask1", "mac1", "ip3", "port2", "port3"})
        fields << edit(name)->text();
    // The later control card IP wins, port2 holds the preview port, and port3 stays empty because
    // type 7 fills nothing.
    QCOMPARE(fields, QStringList({"192.168.1.50", "7000", "192.168.1.1", "255.255.255.0", "CA:34:3D:85:8E:2B",
                                  "10.1.3.5", "7100", ""}));
    QCOMPARE(dialog->fieldText(NET_MATRIX_PORT2, "IP"), QStringLiteral("10.1.3.5"));
    // Only showing the dialog neither changes Config.ini, sends a command nor writes
    // IPSetting.txt.
    QCOMPARE(fileLines(folder->filePath(QStringLiteral("Config.ini"))), configBefore);
    QCOMPARE(setCommands(), QByteArray());
    QVERIFY(!QFile::exists(ipSettingPath()));
    // The translator is removed and the change delivered, so the next data row starts in English
    // again.
    QApplication::removeTranslator(&chinese);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

QTEST_MAIN(tst_CDlgIPSetting)
#include "tst_cdlgipsetting.moc"
