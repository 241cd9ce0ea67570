/*
 * Feeds reply texts straight into CBaseHost::handleReply with the link unset and checks the result
 * as one ordered list. initTestCase connects a lambda to each gateway, session and SigManager
 * signal of interest that appends a tagged string to `emitted`, and effectsOf then appends the
 * host and wall fields that changed, so one list comparison covers signal order and state
 * together. resetState runs before every row and puts the host fields, the DeviceSession and
 * WallDisplayState singletons and the list back to neutral values, which effectsOf relies on to
 * tell a changed field from an untouched one.
 */
#include "wirefixture.h"

#include "devicesession.h"
#include "sigmanager.h"
#include "walldisplaystate.h"

// The gateway's direct reply handler: what each received text does to the
// gateway's fields, the session flags and the views (through the gateway's
// signals), written as one list of effects per text.
class tst_ReplyHandler : public QObject
{
    Q_OBJECT

private:
    WireFixture fixture;
    // fixture is declared first, so it is built before these members read its host; members
    // initialise in declaration order.
    CBaseHost *host = fixture.host;
    DeviceSession *session = DeviceSession::instance();
    WallDisplayState *walls = WallDisplayState::instance();
    QStringList emitted; // effects reported through signals, in order

    // Joins the values with commas, e.g. {1, 3, 100, -20} gives "1,3,100,-20", to match the
    // expected rows.
    static QString numbers(std::initializer_list<int> values)
    {
        QStringList texts;
        for (int value : values)
            texts << QString::number(value);
        return texts.join(QLatin1Char(','));
    }

    void resetState()
    {
        host->deviceAlive = false;
        host->cropReplies.clear();
        host->osdReplies.clear();
        host->titleReplies.clear();
        host->modelSizeCode = 0;
        host->movePending = false;
        host->resizePending = false;
        host->closeAllPending = false;
        host->layerSendEnabled = true;
        session->setLoginVerifyText(QString());
        session->storageRefreshRequested = false;
        session->manualRefresh = false;
        // These are the neutral values effectsOf tests against: the split mode is reported only
        // when it differs from -1, the model only when it is non-zero.
        walls->setPreviewSplitMode(-1);
        walls->setAutoPreviewSplit(false);
        emitted.clear();
    }

    // Every effect of one text: the signals in their order, then the
    // changed fields.
    QStringList effectsOf(const QString &text)
    {
        host->handleReply(text);
        QStringList effects = emitted;
        // Fields are listed in a fixed order after all signals, so each expected row names its
        // signal effects first.
        if (host->deviceAlive)
            effects << QStringLiteral("alive");
        for (const QString &line : qAsConst(host->cropReplies))
            effects << QStringLiteral("crop:") + line;
        for (const QString &line : qAsConst(host->osdReplies))
            effects << QStringLiteral("osd:") + line;
        for (const QString &line : qAsConst(host->titleReplies))
            effects << QStringLiteral("title:") + line;
        if (host->modelSizeCode != 0)
            effects << QStringLiteral("model:%1").arg(host->modelSizeCode);
        if (walls->previewSplitMode() != -1)
            effects << QStringLiteral("splitmode:%1").arg(walls->previewSplitMode());
        return effects;
    }

private slots:
    void initTestCase();
    void init();

    void replyEffects_data();
    void replyEffects();
    void echoOfTheConsolesOwnCommandOnlyClearsItsFlag_data();
    void echoOfTheConsolesOwnCommandOnlyClearsItsFlag();
};

void tst_ReplyHandler::initTestCase()
{
    QVERIFY(fixture.prepareFolder());
    host->setLink(nullptr);

    // Every verdict announced, so that a success taken back in the same text
    // would show.
    connect(session, &DeviceSession::si_loginVerifyTextChanged, this, [this](const QString &text) {
        emitted << QStringLiteral("verify:") + text;
    });
    connect(host, &CBaseHost::si_windowMoveEcho, this, [this](int wall, int window, int x, int y) {
        emitted << QStringLiteral("move:") + numbers({wall, window, x, y});
    });
    connect(host, &CBaseHost::si_windowResizeEcho, this,
            [this](int wall, int window, int x, int y, int width, int height) {
                emitted << QStringLiteral("resize:") + numbers({wall, window, x, y, width, height});
            });
    connect(host, &CBaseHost::si_windowCloseEcho, this, [this](int wall, int window) {
        emitted << QStringLiteral("close:") + numbers({wall, window});
    });
    connect(host, &CBaseHost::si_closeAllEcho, this, [this](int wall) {
        emitted << QStringLiteral("closeall:%1").arg(wall);
    });
    // The view applies a layer echo while layer commands are held back.
    connect(host, &CBaseHost::si_windowLayerEcho, this, [this](int wall, int window, int layer) {
        // The suffix records layerSendEnabled at the moment of emission: "held" means the handler
        // had switched layer sending off while the view applied the echo.
        emitted << QStringLiteral("layer:") + numbers({wall, window, layer})
                + (host->layerSendEnabled ? QStringLiteral(" sending") : QStringLiteral(" held"));
    });
    connect(host, &CBaseHost::si_previewSplit, this, [this](int value) {
        emitted << QStringLiteral("split:%1").arg(value);
    });
    connect(host, &CBaseHost::si_previewMaxChannel, this, [this](int count) {
        emitted << QStringLiteral("maxchan:%1").arg(count);
    });
    connect(host, &CBaseHost::si_centerControlPort, this, [this](int index) {
        emitted << QStringLiteral("port:%1").arg(index);
    });
    connect(host, &CBaseHost::si_centerControlBaud, this, [this](int index) {
        emitted << QStringLiteral("baud:%1").arg(index);
    });
    connect(host, &CBaseHost::si_ipCardReply, this, [this](const QString &line) {
        emitted << QStringLiteral("ipcard:") + line;
    });
    connect(SigManager::instance(), &SigManager::AutoPreviewSplit, this, [this] {
        // Read at emission time, so the row shows whether autoPreviewSplit was already set when
        // the signal fired.
        emitted << (walls->autoPreviewSplit() ? QStringLiteral("autosplit") : QStringLiteral("autosplit unset"));
    });
}

void tst_ReplyHandler::init()
{
    resetState();
}

void tst_ReplyHandler::replyEffects_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("effects");

    // Each row pairs a Latin-1 text with its expected effects, in the order effectsOf builds them.
    auto row = [](const char *name, const char *text, const QStringList &effects) {
        QTest::newRow(name) << QString::fromLatin1(text) << effects;
    };

    // The other steps run for a heartbeat that shares its text (the exact
    // answer alone stops the handler).
    row("heartbeat with another reply", "<HeartBeat>\r\n<KT-MX0808>\r\n", {"model:1"});

    // Login result: a failure in the same text is the only verdict announced.
    row("login failed", "<Verify Failed!>\r\n", {"verify:<Verify Failed!>"});
    // Both verdicts are in the text, but only the failure reaches si_loginVerifyTextChanged.
    row("failure wins", "<Verify Succeed!>\r\n<Verify Failed!>\r\n", {"verify:<Verify Failed!>"});
    row("login succeeded", "<Verify Succeed!>\r\n", {"verify:<Verify Succeed!>"});

    // Lists that dialogs poll: every line, the empty last one included, once.
    row("crop answer", "<^CropInput1,0,0,960,540>\r\n", {"crop:<^CropInput1,0,0,960,540>", "crop:"});
    row("overlay opened", "<OSD Opened>\r\n", {"osd:<OSD Opened>", "osd:"});
    row("overlay colour", "<Color255,0,0>", {"osd:<Color255,0,0>"});
    row("overlay direction", "<CharDir1>\r\n", {"osd:<CharDir1>", "osd:"});
    row("overlay background is an exact answer", "<OSD Bgcolor Closed>\r\n", {"osd:<OSD Bgcolor Closed>", "osd:"});
    // Without the line end this answer is not matched at all, unlike the colour answer above,
    // which needs none.
    row("overlay background without line end", "<OSD Bgcolor Closed>", {});
    row("title answer", "<^TitleOpen1>\r\n", {"title:<^TitleOpen1>", "title:"});
    row("two title answers in one text", "<^TitleLeft1>\r\n<^TitleRight2>\r\n",
        {"title:<^TitleLeft1>", "title:<^TitleRight2>", "title:"});
    row("clock answer", "<^CLOCK_POS10,20>", {"title:<^CLOCK_POS10,20>"});
    // The first line is unrelated, so the title and overlay lines that follow it are not
    // collected.
    row("list answers count only at the start", "<Device_A>\r\n<^TitleOpen1>\r\n<OSD Opened>\r\n", {});

    // Window echoes of the device, device pixels back to scene units.
    row("move echo", "<MOVE1,3,400,-80>", {"move:1,3,100,-20"});
    // 402 / 4 is 100.5 and -83 / 4 is -20.75; both truncate, to 100 and -20, as C++ integer
    // division does.
    row("move echo divides toward zero", "<MOVE2,4,402,-83>\r\n", {"move:2,4,100,-20"});
    row("resize echo", "<RESIZE1,3,0,0,1920,1080>", {"resize:1,3,0,0,480,270"});
    row("close echo", "<CLOSE2,5>", {"close:2,5"});
    row("close-all echo", "<CLOSEALL2>", {"closeall:2"});
    row("layer echo is applied without sending", "<LAYER1,3,7>", {"layer:1,3,7 held"});
    // Echoes with missing fields, with non-numeric fields or naming wall 9 produce no signal.
    row("echo cut short names no window", "<MOVE1,3>", {});
    row("echo without numbers", "<MOVEa,b,c,d>", {});
    row("echo of a wall that does not exist", "<MOVE9,3,400,80>", {});
    // Wall and window stay 1 and 3, x, y and width come out as 1, 2 and 4, and the height as 0.
    row("echo with an extra field keeps the others", "<RESIZE1,3,4,8,16,32,64>", {"resize:1,3,1,2,4,0"});

    // Matrix model.
    row("8 x 8", "<KT-MX0808>", {"model:1"});
    row("36 x 36", "<KT-MX3636>\r\n", {"model:3"});
    row("144 x 144", "<Type><KT-MX144144>", {"model:5"});

    // Preview card: up to the first non-zero value.
    row("preview split 0 then 2", "<ViewSplit0>\r\n<ViewSplit2>\r\n", {"split:0", "split:2", "splitmode:2"});
    row("preview split stops at the first non-zero", "<ViewSplit3>\r\n<ViewSplit2>\r\n", {"split:3", "splitmode:3"});
    row("automatic preview split", "<ViewAuto>\r\n", {"autosplit"});
    // The same rule holds for the channel count: 0 and then 16 are emitted, and 8 is not.
    row("channel count", "<^Max_Chan0>\r\n<^Max_Chan16>\r\n<^Max_Chan8>\r\n", {"maxchan:0", "maxchan:16"});

    // Central control serial settings.
    row("serial port", "<Cmd_Port1>", {"port:1"});
    row("serial baud", "<Cmd_Baud4>\r\n", {"baud:4"});
    row("serial port and baud", "<Cmd_Port2>\r\n<Cmd_Baud5>\r\n", {"port:2", "baud:5"});

    // IP input card: by tag, then by line.
    row("IP card answers", "<SetCardMode1>\r\n<Connect2>\r\n<IPC_chn3,rtsp>\r\n<Connect4>",
        {"ipcard:<Connect2>", "ipcard:<Connect4>", "ipcard:<SetCardMode1>", "ipcard:<IPC_chn3,rtsp>"});

    row("unrelated reply", "<Device_A>\r\n", {});
}

void tst_ReplyHandler::replyEffects()
{
    QFETCH(QString, text);
    QFETCH(QStringList, effects);

    // A successful login also writes an info message; declaring it keeps the test log clean and
    // fails the row if the message does not appear.
    if (effects.contains(QStringLiteral("verify:<Verify Succeed!>")))
        QTest::ignoreMessage(QtInfoMsg, "Login Verify Succeed");
    QCOMPARE(effectsOf(text), effects);
    // Layer sending is held back only while the echo is applied; it must be on again once the
    // handler returns.
    QVERIFY(host->layerSendEnabled);
}

void tst_ReplyHandler::echoOfTheConsolesOwnCommandOnlyClearsItsFlag_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("pending"); // the flag set before the echo

    QTest::newRow("move") << "<MOVE1,3,400,-80>" << "move";
    QTest::newRow("resize") << "<RESIZE1,3,0,0,1920,1080>" << "resize";
    QTest::newRow("close all") << "<CLOSEALL2>" << "closeall";
}

void tst_ReplyHandler::echoOfTheConsolesOwnCommandOnlyClearsItsFlag()
{
    QFETCH(QString, text);
    QFETCH(QString, pending);

    // Picks the pending flag that matches the row; any row other than move and resize uses
    // closeAllPending.
    bool *flag = pending == QLatin1String("move")     ? &host->movePending
                 : pending == QLatin1String("resize") ? &host->resizePending
                                                      : &host->closeAllPending;
    *flag = true;
    // With the flag set, the echo emits nothing and changes no listed field; its only effect is to
    // clear the flag.
    QCOMPARE(effectsOf(text), QStringList());
    QVERIFY(!*flag);

    // Only the first echo is the console's own: the next one is applied.
    QVERIFY(!effectsOf(text).isEmpty());
}

QTEST_MAIN(tst_ReplyHandler)
#include "tst_replyhandler.moc"
