// The IP port dialog against the fake device on loopback: what each control
// sends, which fields are checked before anything leaves, and the
// "IPSetting.txt" lines of the local and remote addresses that did leave.
// The addresses typed are only texts for the fake device.

#include "../link/wirefixture.h"
#include "../users/modalscript.h"

#include "apppaths.h"
#include "cdlgipcardsetting.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTextCodec>
#include <QTranslator>

namespace {

using Action = std::function<void(CDlgIpCardSetting *)>;

// Compared verbatim with the texts of the boxes the dialog raises, so any change of wording in the
// dialog must be matched here.
const QString kIpWarning = QStringLiteral("IP address must be four digit split by point,for example:192.168.1.190");
const QString kGatewayWarning = QStringLiteral("gateway must be four digit split by point,for example:192.168.1.1");
const QString kMaskWarning = QStringLiteral("mask must be four digit split by point,for example:255.255.255.0");
const QString kMacWarning = QStringLiteral("MAC must be six digit split by colon,for example:ca:34:3d:85:8e:2b");
const QString kMultiWarning = QStringLiteral("Multi IP must be four digit split by point,for example:224.1.1.1");
const QString kAutoWarning = QStringLiteral("Set to auto search is not need to set remote network parameter!");

// findChild by type and object name; nullptr when no such child exists.
template <typename T>
T *part(CDlgIpCardSetting *dialog, const char *name)
{
    return dialog->findChild<T *>(QLatin1String(name));
}

QLineEdit *field(CDlgIpCardSetting *dialog, const char *name)
{
    return part<QLineEdit>(dialog, name);
}

QPushButton *button(CDlgIpCardSetting *dialog, const char *name)
{
    return part<QPushButton>(dialog, name);
}

// A local network that passes every check.
void fillLocal(CDlgIpCardSetting *dialog)
{
    // Filled through the dialog's setters, which, as fillOperationsAndProtocol checks, put the
    // text into the field.
    dialog->setLocalIP(QStringLiteral("1.2.3.4"));
    dialog->setLocalGateway(QStringLiteral("1.2.3.1"));
    dialog->setLocalSubnet(QStringLiteral("255.255.255.0"));
    dialog->setLocalMac(QStringLiteral("ca:34:3d:85:8e:2b"));
}

void openOutput(CDlgIpCardSetting *dialog, int port)
{
    dialog->setOutputPort(port);
    // Direction 1 is output and 0 is input; it is set after the port, and updateControls then
    // enables the controls for both, as enablingFollowsDirectionAndPort checks.
    dialog->direction = 1;
    dialog->updateControls();
}

void openInput(CDlgIpCardSetting *dialog, int port)
{
    // An input opening sends "SetIP<port>." where an output sends "SetIPOut<port>.", each followed
    // by the two net queries.
    dialog->setInputPort(port);
    dialog->direction = 0;
    dialog->updateControls();
}

} // namespace

// Lets Action be a QTest data column.
Q_DECLARE_METATYPE(Action)

class tst_CDlgIpCardSetting : public QObject
{
    Q_OBJECT

private:
    WireFixture wire;
    std::unique_ptr<CDlgIpCardSetting> dialog;

    // The log file of the address sets, under the app folder the fixture prepares.
    QString logPath() const { return appFilePath(QStringLiteral("IPSetting.txt")); }
    QByteArray logBytes() const
    {
        QFile file(logPath());
        // A missing file gives an empty array, so contains() checks are false instead of failing.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Runs the action with every warning it raises answered; the texts of
    // the warnings in order.
    QStringList runAnswering(const Action &action)
    {
        ModalScript modal;
        // Answers are queued before the action runs, so no warning it raises blocks the test.
        for (int i = 0; i < 4; ++i)
            modal.answer(true);
        action(dialog.get());
        QStringList texts;
        // seen keeps each box that was shown, in order; only its text is returned.
        for (const ModalScript::Seen &seen : modal.seen)
            texts << seen.text;
        return texts;
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(resources);
        Q_INIT_RESOURCE(translations);
        // The folder and the link are set up once for the whole case and undone in
        // cleanupTestCase.
        QVERIFY(wire.prepareFolder());
        QVERIFY(wire.linkUp());
    }
    void init()
    {
        // Removed before each test, so the checks that the file does not exist see only that
        // test's writes.
        QFile::remove(logPath());
        dialog.reset(new CDlgIpCardSetting);
        dialog->show();
        // Cleared after the dialog is built and shown, so each test sees only what its own steps
        // send.
        wire.startFresh();
    }
    void cleanup() { dialog.reset(); }
    void cleanupTestCase() { wire.unlink(); }

    void construction();
    void actionsSendTheirCommands_data();
    void actionsSendTheirCommands();
    void openingWithoutAPortChangesNothing();
    void localSetSendsAndLogsOnce();
    void localSetLogsInGbk();
    void refusedFieldsSendNothing_data();
    void refusedFieldsSendNothing();
    void buttonWaitsWhileTheWarningIsOpen();
    void autoSearchRefusesTheRemoteSetUntilTheNextOpening();
    void inputPortLogsTheRemoteAddress();
    void withoutALinkNothingIsSentOrLogged();
    void enablingFollowsDirectionAndPort_data();
    void enablingFollowsDirectionAndPort();
    void fillOperationsAndProtocol();
    void languageChangeKeepsTypedTexts();
    void dragsFromAnywhere();
    void formBuiltOnFirstUseKeepsWhatCameBefore_data();
    void formBuiltOnFirstUseKeepsWhatCameBefore();
};

void tst_CDlgIpCardSetting::construction()
{
    // A fresh dialog: fixed height, frameless and translucent, camera controls and automatic
    // search hidden.
    QCOMPARE(dialog->height(), 350);
    QVERIFY(dialog->windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(dialog->testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(!button(dialog.get(), "Btn_AutoSearch")->isVisible());
    QVERIFY(!part<QGroupBox>(dialog.get(), "groupBoxYuntai")->isVisible());
    QVERIFY(button(dialog.get(), "btnApply1")->isVisible());
    // These multicast defaults are what a remote set sends when nothing is typed, as the
    // "defaults" row shows.
    QCOMPARE(field(dialog.get(), "groupIP")->text(), QStringLiteral("224.1.1.1"));
    QCOMPARE(field(dialog.get(), "groupPort")->text(), QStringLiteral("6680"));
    QVERIFY(field(dialog.get(), "mac1")->isReadOnly());
    QCOMPARE(field(dialog.get(), "ip1")->contextMenuPolicy(), Qt::NoContextMenu);
    QVERIFY(part<QRadioButton>(dialog.get(), "radioButtonMuticast")->isChecked());
    // Before any opening there is no automatic search and port 0, which the remote set without an
    // opening relies on.
    QVERIFY(!dialog->autoSearch);
    QCOMPARE(dialog->portNo, 0);

    button(dialog.get(), "BtnCloseDialog")->click();
    QVERIFY(!dialog->isVisible());
    // Closing sends nothing.
    QCOMPARE(wire.settle(0), QByteArray());
}

void tst_CDlgIpCardSetting::actionsSendTheirCommands_data()
{
    QTest::addColumn<Action>("action");
    QTest::addColumn<QByteArray>("wire");
    // One echo per command: the output opening "SetIPOut7." + "<^LocalNet>" + "<^RemoteNet>" gives
    // 3, and its remote set adds GroupIP and GroupPort for 5.
    QTest::addColumn<int>("echoes");

    QTest::newRow("opening output 7") << Action([](CDlgIpCardSetting *d) { openOutput(d, 7); })
                                      << QByteArray("SetIPOut7.<^LocalNet><^RemoteNet>") << 3;
    QTest::newRow("opening input 3") << Action([](CDlgIpCardSetting *d) { openInput(d, 3); })
                                     << QByteArray("SetIP3.<^LocalNet><^RemoteNet>") << 3;
    QTest::newRow("remote set of an output, defaults")
        << Action([](CDlgIpCardSetting *d) {
               openOutput(d, 7);
               field(d, "ip2")->setText(QStringLiteral("10.0.0.9")); // disabled, never sent
               button(d, "btnApply2")->click();
           })
        << QByteArray("SetIPOut7.<^LocalNet><^RemoteNet><#GroupIP224.1.1.1><#GroupPort6680>") << 5;
    // With no opening only the two group commands go; selectAll then typing replaces 6680 the way
    // a user would.
    QTest::newRow("group port typed")
        << Action([](CDlgIpCardSetting *d) {
               field(d, "groupIP")->setText(QStringLiteral("239.0.0.1"));
               field(d, "groupPort")->selectAll();
               QTest::keyClicks(field(d, "groupPort"), QStringLiteral("5000"));
               button(d, "btnApply2")->click();
           })
        << QByteArray("<#GroupIP239.0.0.1><#GroupPort5000>") << 2;
    // For an input the remote IP goes before the group commands: 3 + 3 = 6 echoes.
    QTest::newRow("remote set of an input")
        << Action([](CDlgIpCardSetting *d) {
               openInput(d, 3);
               field(d, "ip2")->setText(QStringLiteral("10.0.0.9"));
               button(d, "btnApply2")->click();
           })
        << QByteArray("SetIP3.<^LocalNet><^RemoteNet><#RemoteSIPR10.0.0.9><#GroupIP224.1.1.1><#GroupPort6680>") << 6;
    // RTSP sends on each click even when it is already checked; clicking the custom button sends
    // nothing.
    QTest::newRow("RTSP on every click, CUSTOM never")
        << Action([](CDlgIpCardSetting *d) {
               auto *rtsp = part<QRadioButton>(d, "radioButtonRTSP");
               QTest::mouseClick(rtsp, Qt::LeftButton);
               QTest::mouseClick(rtsp, Qt::LeftButton);
               QTest::mouseClick(part<QRadioButton>(d, "radioButtonMuticast"), Qt::LeftButton);
           })
        << QByteArray("<#RTSP><#RTSP>") << 2;
    // The button is hidden, but click() works on a hidden button.
    QTest::newRow("automatic search") << Action([](CDlgIpCardSetting *d) { button(d, "Btn_AutoSearch")->click(); })
                                      << QByteArray("<#NetAuto>") << 1;
    QTest::newRow("camera control")
        << Action([](CDlgIpCardSetting *d) {
               // Seven buttons, one command each ending in a point, hence 7 echoes.
               for (const char *name : {"Btn_ZoomIn", "Btn_ZoomOut", "Btn_Up", "Btn_Down", "Btn_Left", "Btn_Right",
                                        "Btn_Stop"})
                   button(d, name)->click();
           })
        << QByteArray("FocusNear.FocusFar.TurnUp.TurnDown.TurnLeft.TurnRight.TurnStop.") << 7;
    QTest::newRow("stream modes") << Action([](CDlgIpCardSetting *d) {
        d->sendCreatorMode();
        d->sendMulticastMode();
    }) << QByteArray("<#CREATOR><#MULTICAST>") << 2;
}

void tst_CDlgIpCardSetting::actionsSendTheirCommands()
{
    QFETCH(Action, action);
    QFETCH(QByteArray, wire);
    QFETCH(int, echoes);
    // Counts the host's echo of each command it sends.
    QSignalSpy monitor(this->wire.host, &CBaseHost::si_setMonitorSendCommand);
    QCOMPARE(runAnswering(action), QStringList());
    // The fetched QByteArray named wire hides the member, so the fixture is reached as this->wire.
    QCOMPARE(this->wire.settle(wire.size()), wire);
    QCOMPARE(monitor.count(), echoes);
    // Only the local and remote address sets leave a line.
    QCOMPARE(logBytes().contains("Card IP:"), wire.contains("RemoteSIPR"));
}

void tst_CDlgIpCardSetting::openingWithoutAPortChangesNothing()
{
    openOutput(dialog.get(), 5);
    dialog->setAutoSearch();
    // Drops what the opening sent, so only the calls below are checked.
    wire.startFresh();
    dialog->setOutputPort(0);
    dialog->setInputPort(-1);
    // Port 0 and -1 are no opening: the port stays 5, automatic search stays on and nothing is
    // sent.
    QCOMPARE(dialog->portNo, 5);
    QVERIFY(dialog->autoSearch);
    QCOMPARE(wire.settle(0), QByteArray());
}

void tst_CDlgIpCardSetting::localSetSendsAndLogsOnce()
{
    openOutput(dialog.get(), 7);
    fillLocal(dialog.get());
    // Drops the opening's commands.
    wire.startFresh();
    QCOMPARE(runAnswering([](CDlgIpCardSetting *d) { button(d, "btnApply1")->click(); }), QStringList());
    // The MAC is not sent: three commands for IP, gateway and mask.
    const QByteArray expected = "<#LocalSIPR1.2.3.4><#LocalGAR1.2.3.1><#LocalSUBR255.255.255.0>";
    QCOMPARE(wire.settle(expected.size()), expected);
    // After the set the button is back to "Set" and enabled.
    QCOMPARE(button(dialog.get(), "btnApply1")->text(), QStringLiteral("Set"));
    QVERIFY(button(dialog.get(), "btnApply1")->isEnabled());

    const QStringList lines = QString::fromLatin1(logBytes()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // A header and one line for each of IP, gateway, mask and MAC: 5 lines, the MAC logged though
    // not sent.
    QCOMPARE(lines.size(), 5);
    // The stamp is '[' + 10 date characters + ' ' + 8 time characters + ']' = 21 characters, hence
    // left(21) and mid(21).
    static const QRegularExpression stamp(QStringLiteral("^\\[\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d\\]"));
    QStringList texts;
    for (const QString &line : lines) {
        QVERIFY2(stamp.match(line).hasMatch(), qPrintable(line));
        // All five lines carry the stamp of the first, so they are written together.
        QCOMPARE(line.left(21), lines.first().left(21));
        texts << line.mid(21);
    }
    QCOMPARE(texts, QStringList({"IP Card local network information : ", "IP Card IP:1.2.3.4",
                                 "IP Card Gateway:1.2.3.1", "IP Card mask:255.255.255.0",
                                 "IP Card MAC:ca:34:3d:85:8e:2b"}));
    // Neither group nor others may read the log.
    QCOMPARE(QFile(logPath()).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther),
             QFileDevice::Permissions());
}

void tst_CDlgIpCardSetting::localSetLogsInGbk()
{
    QTranslator chinese;
    QVERIFY(chinese.load(QStringLiteral(":/chinese")));
    QCoreApplication::installTranslator(&chinese);
    openOutput(dialog.get(), 1);
    fillLocal(dialog.get());
    // Clicked while the translator is installed, so the log lines are the translated ones.
    runAnswering([](CDlgIpCardSetting *d) { button(d, "btnApply1")->click(); });
    QCoreApplication::removeTranslator(&chinese);

    QTextCodec *gbk = QTextCodec::codecForName("gbk");
    QVERIFY(gbk);
    const QByteArray bytes = logBytes();
    // The translated lines are written GBK-encoded, each ending in a newline.
    QVERIFY2(bytes.contains(gbk->fromUnicode(QStringLiteral("IP卡IP：1.2.3.4\n"))), bytes.constData());
    QVERIFY(bytes.contains(gbk->fromUnicode(QStringLiteral("IP卡子网掩码：255.255.255.0\n"))));
    // No UTF-8 form of the translated text, so the file is not UTF-8.
    QVERIFY(!bytes.contains(QStringLiteral("IP卡").toUtf8()));
}

void tst_CDlgIpCardSetting::refusedFieldsSendNothing_data()
{
    QTest::addColumn<QString>("fieldName");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("warning");

    QTest::newRow("three parts") << "ip1" << "1.2.3" << "btnApply1" << kIpWarning;
    // The trailing point makes "1.2.3.4." split into five parts.
    QTest::newRow("trailing point, five parts") << "ip1" << "1.2.3.4." << "btnApply1" << kIpWarning;
    QTest::newRow("part above 255") << "ip1" << "1.2.3.300" << "btnApply1" << kIpWarning;
    QTest::newRow("negative part") << "ip1" << "-1.2.3.4" << "btnApply1" << kIpWarning;
    QTest::newRow("parts that are no numbers") << "ip1" << "a.b.c.d" << "btnApply1" << kIpWarning;
    QTest::newRow("gateway") << "gateway1" << "1.2.3" << "btnApply1" << kGatewayWarning;
    QTest::newRow("mask") << "mask1" << "255.255.255.256" << "btnApply1" << kMaskWarning;
    // The MAC field is read-only to the user, but setText still empties it.
    QTest::newRow("empty MAC") << "mac1" << "" << "btnApply1" << kMacWarning;
    QTest::newRow("MAC of five parts") << "mac1" << "ca:34:3d:85:8e" << "btnApply1" << kMacWarning;
    // The multicast fields are checked by the remote Set, btnApply2.
    QTest::newRow("multicast address") << "groupIP" << "224.1.1" << "btnApply2" << kMultiWarning;
    // A multicast port that is no whole number of 1 to 65535 sends nothing,
    // not port 0 and not the addresses before it.
    const QString portRange = QStringLiteral("Please type a whole number from 1 to 65535.");
    QTest::newRow("multicast port, not a number") << "groupPort" << "port" << "btnApply2" << portRange;
    QTest::newRow("multicast port 0") << "groupPort" << "0" << "btnApply2" << portRange;
    QTest::newRow("multicast port past 65535") << "groupPort" << "65536" << "btnApply2" << portRange;
}

void tst_CDlgIpCardSetting::refusedFieldsSendNothing()
{
    QFETCH(QString, fieldName);
    QFETCH(QString, text);
    QFETCH(QString, button);
    QFETCH(QString, warning);
    // An output port and a valid local network, so the one changed field is the only cause of the
    // warning.
    openOutput(dialog.get(), 7);
    fillLocal(dialog.get());
    field(dialog.get(), qPrintable(fieldName))->setText(text);
    wire.startFresh();

    // ::button because the fetched QString named button hides the helper.
    const QStringList warnings = runAnswering([&](CDlgIpCardSetting *d) { ::button(d, qPrintable(button))->click(); });
    QCOMPARE(warnings, QStringList({warning}));
    QCOMPARE(wire.settle(0), QByteArray());
    // A refused set writes no log at all.
    QVERIFY(!QFile::exists(logPath()));
    // After the warning the button is back to "Set" and enabled.
    QCOMPARE(::button(dialog.get(), qPrintable(button))->text(), QStringLiteral("Set"));
    QVERIFY(::button(dialog.get(), qPrintable(button))->isEnabled());
}

void tst_CDlgIpCardSetting::buttonWaitsWhileTheWarningIsOpen()
{
    openOutput(dialog.get(), 7);
    field(dialog.get(), "ip1")->setText(QStringLiteral("1.2.3"));
    ModalScript modal;
    QString textWhileOpen;
    bool enabledWhileOpen = true;
    // Runs while the box is open, so it sees the button as it is during the warning.
    modal.answer(true, [&](QWidget *) {
        textWhileOpen = button(dialog.get(), "btnApply1")->text();
        enabledWhileOpen = button(dialog.get(), "btnApply1")->isEnabled();
    });
    button(dialog.get(), "btnApply1")->click();
    QCOMPARE(modal.seen.size(), 1);
    QCOMPARE(modal.seen.first().title, QStringLiteral("Warning"));
    // During the warning the button reads "Setting..." and is disabled; refusedFieldsSendNothing
    // shows it restored afterwards.
    QCOMPARE(textWhileOpen, QStringLiteral("Setting..."));
    QVERIFY(!enabledWhileOpen);
}

void tst_CDlgIpCardSetting::autoSearchRefusesTheRemoteSetUntilTheNextOpening()
{
    openOutput(dialog.get(), 7);
    dialog->setAutoSearch();
    wire.startFresh();
    // Under automatic search the remote set only warns, sends nothing and leaves its button
    // enabled.
    QCOMPARE(runAnswering([](CDlgIpCardSetting *d) { button(d, "btnApply2")->click(); }), QStringList({kAutoWarning}));
    QCOMPARE(wire.settle(0), QByteArray());
    QVERIFY(button(dialog.get(), "btnApply2")->isEnabled());

    // Opening the port again clears automatic search.
    openOutput(dialog.get(), 7);
    QVERIFY(!dialog->autoSearch);
    wire.startFresh();
    QCOMPARE(runAnswering([](CDlgIpCardSetting *d) { button(d, "btnApply2")->click(); }), QStringList());
    QCOMPARE(wire.settle(35), QByteArray("<#GroupIP224.1.1.1><#GroupPort6680>"));
}

void tst_CDlgIpCardSetting::inputPortLogsTheRemoteAddress()
{
    openInput(dialog.get(), 3);
    field(dialog.get(), "ip2")->setText(QStringLiteral("10.0.0.9"));
    // A bad multicast address stops after the remote address has gone.
    field(dialog.get(), "groupIP")->setText(QStringLiteral("224.1.1.1.1"));
    wire.startFresh();
    QCOMPARE(runAnswering([](CDlgIpCardSetting *d) { button(d, "btnApply2")->click(); }), QStringList({kMultiWarning}));
    QCOMPARE(wire.settle(21), QByteArray("<#RemoteSIPR10.0.0.9>"));
    const QStringList lines = QString::fromLatin1(logBytes()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // A header and the IP only; the remote gateway and mask are not logged.
    QCOMPARE(lines.size(), 2);
    QCOMPARE(lines.at(0).mid(21), QStringLiteral("IP Card long distance network information : "));
    QCOMPARE(lines.at(1).mid(21), QStringLiteral("IP Card IP:10.0.0.9"));

    // A bad remote IP is refused before anything goes, so not even the group commands are sent.
    field(dialog.get(), "ip2")->setText(QStringLiteral("10.0.0"));
    wire.startFresh();
    QCOMPARE(runAnswering([](CDlgIpCardSetting *d) { button(d, "btnApply2")->click(); }), QStringList({kIpWarning}));
    QCOMPARE(wire.settle(0), QByteArray());
}

void tst_CDlgIpCardSetting::withoutALinkNothingIsSentOrLogged()
{
    openInput(dialog.get(), 1);
    fillLocal(dialog.get());
    field(dialog.get(), "ip2")->setText(QStringLiteral("10.0.0.9"));
    // With no link on the host, neither set may send, warn or write the log.
    wire.host->setLink(nullptr);
    const QStringList warnings = runAnswering([](CDlgIpCardSetting *d) {
        button(d, "btnApply1")->click();
        button(d, "btnApply2")->click();
    });
    // Linked again before the checks, so a failing compare cannot leave the link down for later
    // tests.
    QVERIFY(wire.linkUp());
    QCOMPARE(warnings, QStringList());
    QVERIFY(!QFile::exists(logPath()));
    // Both buttons are back to "Set" even though nothing went out.
    QCOMPARE(button(dialog.get(), "btnApply1")->text(), QStringLiteral("Set"));
    QCOMPARE(button(dialog.get(), "btnApply2")->text(), QStringLiteral("Set"));
}

void tst_CDlgIpCardSetting::enablingFollowsDirectionAndPort_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<int>("port");
    QTest::addColumn<bool>("remoteIp");
    QTest::addColumn<bool>("local");
    // The remote IP is enabled only for an input; the local group only on odd ports (7 and 3, not
    // 8 and 4).
    QTest::newRow("output, odd port") << 1 << 7 << false << true;
    QTest::newRow("output, even port") << 1 << 8 << false << false;
    QTest::newRow("input, odd port") << 0 << 3 << true << true;
    QTest::newRow("input, even port") << 0 << 4 << true << false;
}

void tst_CDlgIpCardSetting::enablingFollowsDirectionAndPort()
{
    QFETCH(int, direction);
    QFETCH(int, port);
    QFETCH(bool, remoteIp);
    QFETCH(bool, local);
    // Each direction opens the port through its own setter.
    direction == 0 ? dialog->setInputPort(port) : dialog->setOutputPort(port);
    dialog->direction = direction;
    dialog->updateControls();
    QCOMPARE(field(dialog.get(), "ip2")->isEnabled(), remoteIp);
    QCOMPARE(part<QLabel>(dialog.get(), "labipRemote")->isEnabled(), remoteIp);
    QCOMPARE(part<QGroupBox>(dialog.get(), "groupBox")->isEnabled(), local);
    QCOMPARE(button(dialog.get(), "btnApply1")->isEnabled(), local);
    // Remote gateway and mask stay disabled in every case; the group fields, the remote Set and
    // RTSP stay enabled.
    for (const char *name : {"gateway2", "mask2"})
        QVERIFY(!field(dialog.get(), name)->isEnabled());
    for (const char *name : {"groupIP", "groupPort"})
        QVERIFY(field(dialog.get(), name)->isEnabled());
    QVERIFY(button(dialog.get(), "btnApply2")->isEnabled());
    QVERIFY(part<QRadioButton>(dialog.get(), "radioButtonRTSP")->isEnabled());
}

void tst_CDlgIpCardSetting::fillOperationsAndProtocol()
{
    using Fill = void (CDlgIpCardSetting::*)(const QString &);
    const QList<QPair<Fill, const char *>> fills = {
        {&CDlgIpCardSetting::setLocalIP, "ip1"},           {&CDlgIpCardSetting::setLocalSubnet, "mask1"},
        {&CDlgIpCardSetting::setLocalGateway, "gateway1"}, {&CDlgIpCardSetting::setLocalMac, "mac1"},
        {&CDlgIpCardSetting::setRemoteIP, "ip2"},          {&CDlgIpCardSetting::setRemoteSubnet, "mask2"},
        {&CDlgIpCardSetting::setRemoteGateway, "gateway2"}, {&CDlgIpCardSetting::setRemoteGroupIP, "groupIP"},
        {&CDlgIpCardSetting::setRemoteGroupPort, "groupPort"}};
    for (const auto &fill : fills) {
        (dialog.get()->*fill.first)(QStringLiteral("9.8.7.6"));
        QCOMPARE(field(dialog.get(), fill.second)->text(), QStringLiteral("9.8.7.6"));
        (dialog.get()->*fill.first)(QString());
        QCOMPARE(field(dialog.get(), fill.second)->text(), QStringLiteral("9.8.7.6"));
    }

    auto *custom = part<QRadioButton>(dialog.get(), "radioButtonMuticast");
    auto *rtsp = part<QRadioButton>(dialog.get(), "radioButtonRTSP");
    // Protocols 1 and 2 both check RTSP and 0 checks the custom button; unlike a click, none of
    // them sends.
    dialog->setProtocol(1);
    QVERIFY(rtsp->isChecked());
    dialog->setProtocol(2);
    QVERIFY(rtsp->isChecked());
    dialog->setProtocol(0);
    QVERIFY(custom->isChecked());
    QCOMPARE(wire.settle(0), QByteArray());
}

void tst_CDlgIpCardSetting::languageChangeKeepsTypedTexts()
{
    field(dialog.get(), "ip1")->setText(QStringLiteral("1.2.3.4"));
    field(dialog.get(), "groupIP")->setText(QStringLiteral("239.1.1.1"));
    QTranslator chinese;
    QVERIFY(chinese.load(QStringLiteral(":/chinese")));
    QCoreApplication::installTranslator(&chinese);
    QCoreApplication::processEvents(); // the language change is posted to each window
    // Read while the Chinese translator is still installed.
    const QString remoteTitle = part<QGroupBox>(dialog.get(), "groupBox_2")->title();
    const QString setText = button(dialog.get(), "btnApply1")->text();
    QCoreApplication::removeTranslator(&chinese);
    // Removing the translator posts another language change, which brings back the English titles.
    QCoreApplication::processEvents();

    QCOMPARE(remoteTitle, QStringLiteral("远程设置"));
    QCOMPARE(setText, QStringLiteral("设置"));
    // The retranslation keeps the typed texts.
    QCOMPARE(field(dialog.get(), "ip1")->text(), QStringLiteral("1.2.3.4"));
    QCOMPARE(field(dialog.get(), "groupIP")->text(), QStringLiteral("239.1.1.1"));
    QCOMPARE(part<QGroupBox>(dialog.get(), "groupBox_2")->title(), QStringLiteral("Remote setting"));
}

void tst_CDlgIpCardSetting::dragsFromAnywhere()
{
    dialog->move(100, 100);
    const QPoint start = dialog->pos();
    QWidget *group = part<QGroupBox>(dialog.get(), "groupBox_2");
    const QPoint inside(5, 5);
    // Sent to the dialog itself with a global position inside groupBox_2; the move's global
    // position is 30,20 further, and the dialog follows by that delta.
    QMouseEvent press(QEvent::MouseButtonPress, inside, group->mapToGlobal(inside), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(dialog.get(), &press);
    QMouseEvent move(QEvent::MouseMove, inside, group->mapToGlobal(inside) + QPoint(30, 20), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(dialog.get(), &move);
    QCOMPARE(dialog->pos(), start + QPoint(30, 20));

    // The right button starts no drag.
    auto other = std::make_unique<CDlgIpCardSetting>();
    other->move(100, 100);
    QMouseEvent rightPress(QEvent::MouseButtonPress, inside, other->mapToGlobal(inside), Qt::RightButton,
                           Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(other.get(), &rightPress);
    QMouseEvent rightMove(QEvent::MouseMove, inside, other->mapToGlobal(inside) + QPoint(30, 20), Qt::NoButton,
                          Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(other.get(), &rightMove);
    // After a right press, a move with the left button held does not move the dialog.
    QCOMPARE(other->pos(), QPoint(100, 100));
}

void tst_CDlgIpCardSetting::formBuiltOnFirstUseKeepsWhatCameBefore_data()
{
    QTest::addColumn<int>("timing");
    QTest::newRow("now") << int(FormTiming::Now);
    QTest::newRow("on first use") << int(FormTiming::OnFirstUse);
}

// The main window keeps the dialog from the start; its form may come only
// when the device answers or the dialog is shown. What came before (the
// opening for a port, the card's automatic search, a language change) must
// hold afterwards, and the build itself sends nothing.
void tst_CDlgIpCardSetting::formBuiltOnFirstUseKeepsWhatCameBefore()
{
    QFETCH(int, timing);
    // Replaces the dialog init built and showed; this one is not shown yet.
    dialog.reset(new CDlgIpCardSetting(nullptr, FormTiming(timing)));
    wire.startFresh();
    dialog->setOutputPort(7);
    dialog->setAutoSearch();
    QEvent languageChange(QEvent::LanguageChange);
    QCoreApplication::sendEvent(dialog.get(), &languageChange);
    // The opening goes out even before the form exists.
    const QByteArray opening = "SetIPOut7.<^LocalNet><^RemoteNet>";
    QCOMPARE(wire.settle(opening.size()), opening);
    // With OnFirstUse the dialog has no child widgets yet.
    QCOMPARE(dialog->findChildren<QWidget *>().isEmpty(), FormTiming(timing) == FormTiming::OnFirstUse);

    // The card's answers, then the rest of the window's opening.
    wire.startFresh();
    fillLocal(dialog.get());
    dialog->setRemoteGroupIP(QStringLiteral("239.1.1.2"));
    // An empty group port keeps the default 6680, checked below.
    dialog->setRemoteGroupPort(QString());
    dialog->direction = 1;
    dialog->updateControls();
    dialog->show();
    // Waits until the window is exposed, so a build caused by showing has happened.
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    // Building the form sends nothing.
    QCOMPARE(wire.settleQuiet(), QByteArray());
    QCOMPARE(dialog->height(), 350);
    QVERIFY(dialog->testAttribute(Qt::WA_TranslucentBackground));
    QVERIFY(!button(dialog.get(), "Btn_AutoSearch")->isVisible());
    QVERIFY(!part<QGroupBox>(dialog.get(), "groupBoxYuntai")->isVisible());
    QVERIFY(part<QGroupBox>(dialog.get(), "groupBox")->isEnabled());
    // The remote IP field is disabled for the output direction set before the build.
    QVERIFY(!field(dialog.get(), "ip2")->isEnabled());
    QCOMPARE(field(dialog.get(), "ip1")->text(), QStringLiteral("1.2.3.4"));
    QCOMPARE(field(dialog.get(), "groupIP")->text(), QStringLiteral("239.1.1.2"));
    QCOMPARE(field(dialog.get(), "groupPort")->text(), QStringLiteral("6680"));
    QVERIFY(part<QRadioButton>(dialog.get(), "radioButtonMuticast")->isChecked());

    // The buttons the build wires: the local Set goes out, the remote one is
    // refused for the automatic search that came before the form.
    QCOMPARE(runAnswering([](CDlgIpCardSetting *d) { button(d, "btnApply1")->click(); }), QStringList());
    const QByteArray local = "<#LocalSIPR1.2.3.4><#LocalGAR1.2.3.1><#LocalSUBR255.255.255.0>";
    // The local Set sends the three local commands from the values filled before the form existed.
    QCOMPARE(wire.settle(local.size()), local);
    wire.startFresh();
    QCOMPARE(runAnswering([](CDlgIpCardSetting *d) { button(d, "btnApply2")->click(); }), QStringList{kAutoWarning});
    // The remote Set is refused for the automatic search turned on before the build, and nothing
    // goes out.
    QCOMPARE(wire.settleQuiet(), QByteArray());
}

QTEST_MAIN(tst_CDlgIpCardSetting)
#include "tst_cdlgipcardsetting.moc"
