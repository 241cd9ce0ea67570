/*
 * Drives CBaseHost's splice-wall commands over the WireFixture's loopback link to a fake device.
 * For each call it checks three things: the exact bytes received, the si_setMonitorSendCommand
 * echoes, and the entries of the daily *_Joint.log. The link comes up once in initTestCase. Before
 * each row, init deletes old logs, resets the log counter and pending flags, restores the link and
 * clears the device's buffer. Table rows carry a Sender lambda that makes the call on the gateway.
 */
#include "wirefixture.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

// Splice-wall window commands on the wire: the splice-card gate, the pending
// flags of the device's echoes, the daily window-command log, and the wall
// queries.
class tst_WindowCommands : public QObject
{
    Q_OBJECT

private:
    // Constructed with the test object, so g_pRuntimeState points at fixture.state for the whole
    // run.
    WireFixture fixture;
    // Declared after fixture, and members initialise in declaration order, so fixture.host is
    // already set when it is copied.
    CBaseHost *host = fixture.host;
    QString oldCurrent;

    static QString logName(int index)
    {
        return QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral("_%1_Joint.log").arg(index);
    }

    // The messages of the log's entries, each checked for its time stamp.
    static QStringList logEntries(int index = 0)
    {
        QFile file(logName(index));
        // A missing file gives an empty list, which is what cases that must log nothing compare
        // against.
        if (!file.open(QIODevice::ReadOnly))
            return {};
        const QString text = QString::fromLatin1(file.readAll());
        static const QRegularExpression entry(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d :(.*)$"),
                                              QRegularExpression::DotMatchesEverythingOption);
        QStringList messages;
        // Each entry is expected as a line break, then date and time, " :" and the message.
        // Splitting on line breaks therefore leaves an empty first piece and one piece per entry.
        const QStringList pieces = text.split(QLatin1Char('\n'));
        // A file that does not begin with a line break becomes a single marker entry, so any list
        // comparison fails and shows why.
        if (pieces.value(0) != QString())
            return {QStringLiteral("<file does not start with a line break>")};
        for (int i = 1; i < pieces.size(); ++i) {
            const QRegularExpressionMatch match = entry.match(pieces.at(i));
            // Lines without a time stamp are kept but marked, so a failing comparison prints them
            // rather than dropping them.
            messages << (match.hasMatch() ? match.captured(1) : QStringLiteral("<malformed: %1>").arg(pieces.at(i)));
        }
        return messages;
    }

    static void removeLogs()
    {
        // Every date's logs are removed, not only today's, so no file from an earlier run stays in
        // the folder.
        const QStringList logs = QDir::current().entryList({QStringLiteral("*_Joint.log")}, QDir::Files);
        for (const QString &name : logs)
            QFile::remove(name);
    }

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void windowCommands_data();
    void windowCommands();
    void nothingAtAllWithoutSpliceCard_data();
    void nothingAtAllWithoutSpliceCard();
    void withoutLinkNothingIsLogged();
    void logMovesOnPastFullFiles();
    void wallQueries_data();
    void wallQueries();
};

void tst_WindowCommands::initTestCase()
{
    // The application folder is prepared first and then made the working folder, so logName's
    // relative names and removeLogs both look in it.
    QVERIFY(fixture.prepareFolder());
    // The window-command log lies in the application folder (here also the
    // working folder, where removeLogs looks).
    oldCurrent = QDir::currentPath();
    QVERIFY(QDir::setCurrent(fixture.folder->path()));
    QVERIFY(fixture.linkUp());
}

void tst_WindowCommands::init()
{
    removeLogs();
    // Starting at index 0 with no files means each case's entries land in logName(0).
    CBaseHost::jointLogIndex = 0;
    fixture.state.spliceCardPresent = true;
    host->movePending = false;
    host->resizePending = false;
    host->closeAllPending = false;
    // withoutLinkNothingIsLogged drops the link, and the cases after it need it back.
    if (!host->link)
        host->setLink(fixture.client.get());
    // Lets bytes from a previous case arrive and then forgets them, so settle() sees only this
    // case's writes.
    fixture.startFresh();
}

void tst_WindowCommands::cleanupTestCase()
{
    // Closes the link while the working folder is still the test folder, then puts the old one
    // back.
    fixture.unlink();
    QDir::setCurrent(oldCurrent);
}

void tst_WindowCommands::windowCommands_data()
{
    QTest::addColumn<Sender>("send");
    QTest::addColumn<bool>("closeAllPending");
    QTest::addColumn<QByteArray>("wire");
    QTest::addColumn<QStringList>("echoes");
    QTest::addColumn<bool>("movePending");
    QTest::addColumn<bool>("resizePending");

    // closeAll is the last parameter but the second column. The expected echo is the wire text
    // itself unless the row is not echoed or writes nothing. For example, the "size" row writes
    // and logs but shows no echo, and a refused row shows none.
    auto row = [](const char *name, Sender send, const QByteArray &wire, bool echoed = true, bool move = false,
                  bool resize = false, bool closeAll = false) {
        QTest::newRow(name) << send << closeAll << wire
                            << (echoed && !wire.isEmpty() ? QStringList{QString::fromLatin1(wire)} : QStringList())
                            << move << resize;
    };
    row("open", [](CBaseHost *h) { h->SendOPEN(1, 3, 5, 2, 0, 0, 1920, 1080); }, "<#OPEN1,3,5,2,0,0,1920,1080>");
    row("open at negative position", [](CBaseHost *h) { h->SendOPEN(2, 1, 4, 1, -480, -270, 960, 540); },
        "<#OPEN2,1,4,1,-480,-270,960,540>");
    row("move sets its pending flag", [](CBaseHost *h) { h->SendMOVE(1, 2, -40, 0); }, "<#MOVE1,2,-40,0>", true,
        true);
    row("resize sets its pending flag", [](CBaseHost *h) { h->SendRESIZE(1, 3, 0, 0, 1920, 1080); },
        "<#RESIZE1,3,0,0,1920,1080>", true, false, true);
    // A size no window can have is refused: nothing formatted, nothing
    // pending (no echo would clear it).
    row("refused: resize to a negative width cast to unsigned",
        [](CBaseHost *h) { h->SendRESIZE(1, 3, 0, 0, uint(-1), 1080); }, QByteArray());
    row("refused: resize to a wrapped height", [](CBaseHost *h) { h->SendRESIZE(1, 2, 0, 5400, 1920, uint(-1080)); },
        QByteArray());
    row("refused: resize to height 0", [](CBaseHost *h) { h->SendRESIZE(1, 1, 0, 4320, 1920, 0); }, QByteArray());
    row("refused: open of width 0", [](CBaseHost *h) { h->SendOPEN(1, 3, 5, 2, 0, 0, 0, 1080); }, QByteArray());
    row("refused: open of a wrapped width", [](CBaseHost *h) { h->SendOPEN(1, 3, 3, 3, 9600, 0, uint(-480), 1080); },
        QByteArray());
    // Width and height of 1 are accepted, unlike the refused rows with 0.
    row("open of one pixel", [](CBaseHost *h) { h->SendOPEN(1, 3, 5, 2, 7679, 4319, 1, 1); },
        "<#OPEN1,3,5,2,7679,4319,1,1>");
    row("layer", [](CBaseHost *h) { h->SendLAYER(1, 3, 7); }, "<#LAYER1,3,7>");
    row("close", [](CBaseHost *h) { h->SendCLOSE(4, 288); }, "<#CLOSE4,288>");
    row("map", [](CBaseHost *h) { h->SendMAP(1, 4, 17); }, "<#MAP1,4,17>");
    row("size is not shown in the monitor", [](CBaseHost *h) { h->SendSIZE(2, 1920, 1080); },
        "<#SIZE2,1920,1080>", false);
    row("close all while the console asked for it", [](CBaseHost *h) { h->SendCLOSEALL(2); }, "<#CLOSEALL2>", true,
        false, false, true);
    // The same call with closeAllPending left false: nothing is written, echoed or logged.
    row("close all following the device's echo: nothing", [](CBaseHost *h) { h->SendCLOSEALL(2); }, QByteArray());
    row("factory default", [](CBaseHost *h) { h->SendDefaultLogged(); }, "$Default!");
}

void tst_WindowCommands::windowCommands()
{
    QFETCH(Sender, send);
    QFETCH(bool, closeAllPending);
    QFETCH(QByteArray, wire);
    QFETCH(QStringList, echoes);
    QFETCH(bool, movePending);
    QFETCH(bool, resizePending);

    host->closeAllPending = closeAllPending;
    QSignalSpy shown(host, &CBaseHost::si_setMonitorSendCommand);
    // A refusal is an entry of the application log, not a command.
    if (QByteArray(QTest::currentDataTag()).startsWith("refused"))
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(QStringLiteral("^Command refused: (OPEN|RESIZE) with window size")));
    // For refused rows the expected warning was announced just above, and QTest fails the row if
    // that warning is never emitted.
    send(host);
    // With an empty wire the wait ends at once and only the 20 ms grace period runs, so any stray
    // byte still shows.
    QCOMPARE(fixture.settle(wire.size()), wire);
    QStringList shownTexts;
    for (const QList<QVariant> &args : shown)
        shownTexts << args.at(0).toString();
    QCOMPARE(shownTexts, echoes);
    QCOMPARE(host->movePending, movePending);
    QCOMPARE(host->resizePending, resizePending);
    QCOMPARE(host->closeAllPending, closeAllPending); // only the echo clears it
    // Every window command sent over a link leaves two entries, the command
    // and "Net Send"; one that formatted nothing leaves none.
    QCOMPARE(logEntries(), wire.isEmpty() ? QStringList()
                                          : (QStringList{QString::fromLatin1(wire), QStringLiteral("Net Send")}));
}

void tst_WindowCommands::nothingAtAllWithoutSpliceCard_data()
{
    QTest::addColumn<Sender>("send");
    QTest::newRow("open") << Sender([](CBaseHost *h) { h->SendOPEN(1, 3, 5, 2, 0, 0, 1920, 1080); });
    QTest::newRow("move") << Sender([](CBaseHost *h) { h->SendMOVE(1, 2, 3, 4); });
    QTest::newRow("resize") << Sender([](CBaseHost *h) { h->SendRESIZE(1, 2, 3, 4, 5, 6); });
    QTest::newRow("layer") << Sender([](CBaseHost *h) { h->SendLAYER(1, 2, 3); });
    QTest::newRow("close") << Sender([](CBaseHost *h) { h->SendCLOSE(1, 2); });
    QTest::newRow("map") << Sender([](CBaseHost *h) { h->SendMAP(1, 2, 3); });
    QTest::newRow("size") << Sender([](CBaseHost *h) { h->SendSIZE(1, 2, 3); });
    QTest::newRow("close all") << Sender([](CBaseHost *h) {
        h->closeAllPending = true;
        h->SendCLOSEALL(1);
    });
    QTest::newRow("factory default") << Sender([](CBaseHost *h) { h->SendDefaultLogged(); });
}

void tst_WindowCommands::nothingAtAllWithoutSpliceCard()
{
    QFETCH(Sender, send);
    // Cleared for this case only, and init sets it back. Even CLOSEALL with its pending flag
    // raised, and the factory default, must then send, echo, flag and log nothing.
    fixture.state.spliceCardPresent = false;
    QSignalSpy shown(host, &CBaseHost::si_setMonitorSendCommand);
    send(host);
    // settleQuiet passes a marker through the link. An empty answer therefore means nothing was
    // written before it, not that bytes are still on their way.
    QCOMPARE(fixture.settleQuiet(), QByteArray());
    QCOMPARE(shown.count(), 0);
    QVERIFY(!host->movePending);
    QVERIFY(!host->resizePending);
    QVERIFY(!QFile::exists(logName(0)));
}

void tst_WindowCommands::withoutLinkNothingIsLogged()
{
    host->setLink(nullptr);
    QSignalSpy shown(host, &CBaseHost::si_setMonitorSendCommand);
    host->SendOPEN(1, 3, 5, 2, 0, 0, 1920, 1080);
    QCOMPARE(shown.count(), 1); // formatted and shown, but not written
    // No settle() here: without a link no marker can be passed, so a fixed wait is used and the
    // device's raw buffer is checked.
    CBaseHost::waitMs(40);
    QVERIFY(fixture.device->received().isEmpty());
    QVERIFY(!QFile::exists(logName(0)));
}

void tst_WindowCommands::logMovesOnPastFullFiles()
{
    // A file of exactly the limit still takes an entry. The size is tested
    // before each entry, so the command's entry takes the file past the
    // limit and its "Net Send" already opens the next file.
    {
        QFile full(logName(0));
        QVERIFY(full.open(QIODevice::WriteOnly));
        // Fills file 0 to exactly 409600 bytes before any entry.
        full.write(QByteArray(409600, 'x'));
    }
    host->SendCLOSE(1, 1);
    QCOMPARE(CBaseHost::jointLogIndex, 1);
    {
        QFile first(logName(0));
        QVERIFY(first.open(QIODevice::ReadOnly));
        const QByteArray bytes = first.readAll();
        // The command's entry starts with its own line break right after the filler.
        QVERIFY(bytes.startsWith(QByteArray(409600, 'x') + '\n'));
        QVERIFY(bytes.endsWith(" :<#CLOSE1,1>"));
    }
    QCOMPARE(logEntries(1), QStringList{QStringLiteral("Net Send")});

    host->SendCLOSE(1, 2);
    QCOMPARE(logEntries(1), (QStringList{"Net Send", "<#CLOSE1,2>", "Net Send"}));

    // The counter stays where it got to for the rest of the run.
    QFile::remove(logName(0));
    host->SendCLOSE(1, 3);
    // Removing file 0 does not bring the index back. The third command's two entries also go to
    // file 1, making five.
    QCOMPARE(CBaseHost::jointLogIndex, 1);
    QVERIFY(!QFile::exists(logName(0)));
    QCOMPARE(logEntries(1).size(), 5);
    // Three commands of 11 bytes each, "<#CLOSE1,n>", are drained here so they do not reach the
    // next case.
    fixture.settle(3 * 11);
}

void tst_WindowCommands::wallQueries_data()
{
    QTest::addColumn<Sender>("send");
    QTest::addColumn<QStringList>("commands");

    // Each row lists its commands in the order they must arrive and be echoed. Two calls send a
    // pair, and the virtual wall query goes ahead of the size query.
    QTest::newRow("mapping and picture state")
        << Sender([](CBaseHost *h) { h->SendGetQueryMAPAndPicSta(); }) << QStringList{"<^MAP>", "<^Pic_Sta>"};
    QTest::newRow("virtual wall before size")
        << Sender([](CBaseHost *h) { h->SendGetQuerySIZEAndVIR(); }) << QStringList{"<^VIR>", "<^SIZE>"};
    QTest::newRow("logical wall") << Sender([](CBaseHost *h) { h->SendGetQueryLOGICVIR(); })
                                  << QStringList{"<^LOGICVIR>"};
    QTest::newRow("rotation") << Sender([](CBaseHost *h) { h->SendGetQueryRotate(); }) << QStringList{"<^Rotate>"};
    QTest::newRow("splice state") << Sender([](CBaseHost *h) { h->SendGetQueryJOINT(); }) << QStringList{"<^JOINT>"};
    // The call returns the bytes written, and "<^JOINT12>" is 10 bytes.
    QTest::newRow("splice state of one number")
        << Sender([](CBaseHost *h) { QCOMPARE(h->SendGetQueryJOINTIndex(12), qint64(10)); })
        << QStringList{"<^JOINT12>"};
    QTest::newRow("margins") << Sender([](CBaseHost *h) { h->SendGetQueryMARGIN(); }) << QStringList{"<^MARGIN>"};
}

void tst_WindowCommands::wallQueries()
{
    QFETCH(Sender, send);
    QFETCH(QStringList, commands);
    // Queries need no splice card and are not window commands: no log.
    fixture.state.spliceCardPresent = false;
    QSignalSpy shown(host, &CBaseHost::si_setMonitorSendCommand);
    send(host);
    // The device must get the commands back to back in the listed order, while the monitor gets
    // one echo per command.
    const QByteArray wire = commands.join(QString()).toLatin1();
    QCOMPARE(fixture.settle(wire.size()), wire);
    QStringList shownTexts;
    for (const QList<QVariant> &args : shown)
        shownTexts << args.at(0).toString();
    QCOMPARE(shownTexts, commands);
    QVERIFY(!QFile::exists(logName(0)));
}

QTEST_MAIN(tst_WindowCommands)
#include "tst_windowcommands.moc"
