// The wall subtitle and clock dialog against the fake device (image socket
// at port + 1000): which walls it lists, its read-back poll, the replies
// that set its controls, the raw commands of every control, the clock
// codes, and the subtitle picture upload.

#include "../link/wirefixture.h"
#include "../mainwindow/modalcloser.h"
#include "apppaths.h"
#include "cdlgsplicecaptionsetting.h"
#include "conebitpicture.h"
#include "creplypoll.h"
#include "pollqueries.h"
#include "switchcontrol.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QToolButton>

#include <memory>

namespace {

// The style sheet the dialog gives the direction button last chosen, Left or Right, whether chosen
// by a reply or by a click. It is compared as exact text, so the dialog's sheet must match it
// character for character.
const char *const kMarked = "Color:#EEE;background:#444;";

// Returns item texts in index order. An empty combo gives an empty list, which is what
// formAfterConstruction and the "other rights only" row expect.
QStringList comboTexts(const QComboBox *combo)
{
    QStringList texts;
    for (int i = 0; i < combo->count(); ++i)
        texts << combo->itemText(i);
    return texts;
}

} // namespace

// init gives each test slot a fresh fake device and link. cleanup destroys the dialog first, then
// drops the link, and clears the host's shared lists after both.
class tst_CDlgSpliceCaptionSetting : public QObject
{
    Q_OBJECT

private:
    // Holds the fake device, the client, the host and the wall state. The dialog reads and writes
    // all of them.
    WireFixture fixture;
    std::unique_ptr<CDlgSpliceCaptionSetting> dialog;
    // The hasRight lambda reads this list each time it is called, so openDialog's argument decides
    // the walls listed.
    QStringList rights;

    // findChild searches every descendant by object name and type, and returns null when nothing
    // matches. Callers use the result without checking it.
    template <typename T = QWidget>
    T *child(const char *name) const
    {
        return dialog->findChild<T *>(QLatin1String(name));
    }

    // Builds the link step by step and returns false at the first step that fails; init turns that
    // into a test failure. The order is: start the device with its image socket, connect the
    // client on localhost, wait for login, then wait for the image connection.
    bool linkWithImageSocket()
    {
        fixture.unlink();
        fixture.device.reset(new FakeDevice);
        if (!fixture.device->start(true))
            return false;
        // Every new connection gets this heartbeat line as its first reply. The wait below then
        // polls the client's loginConnected flag for up to 30 s.
        fixture.device->setReplyOnConnect("<HeartBeat>\r\n");
        fixture.client.reset(new CTcpClient);
        fixture.client->ip = QStringLiteral("127.0.0.1");
        fixture.client->port = fixture.device->port();
        fixture.client->openLink();
        fixture.host->setLink(fixture.client.get());
        if (!CBaseHost::waitMs(30000, [this] { return fixture.client->loginConnected; }))
            return false;
        // The upload tests read what arrives on this second socket, so the link only counts as
        // ready once that socket is connected too.
        if (!fixture.device->waitForImageConnections(1))
            return false;
        // Set by hand rather than by the link. Tests clear it later to reach the dialog's "not
        // linked" paths while the socket stays open.
        fixture.host->connected = true;
        return true;
    }

    // A dialog refreshed as the subtitle button does, with the user's wall
    // rights; the poll's opening query is settled and the poll stopped.
    void openDialog(const QStringList &userRights = {"13", "14", "15", "16", "17"}, int currentWall = 1)
    {
        // Stored before the dialog exists, because refreshFromDevice below asks hasRight while
        // filling the wall combo.
        rights = userRights;
        fixture.state.setCurrentWall(currentWall);
        dialog.reset(new CDlgSpliceCaptionSetting);
        // Rights are matched as decimal strings. The rightsListWalls data shows right 12 + n
        // listing wall n; for example, rights 14 and 16 list Wall 2 and Wall 4.
        dialog->hasRight = [this](int right) { return rights.contains(QString::number(right)); };
        dialog->wallName = [](int wall) { return QStringLiteral("Wall %1").arg(wall); };
        // Fills the wall list, sends the opening "<^TitleN>" query for the selected wall and
        // starts the reply poll. refreshQueriesAndPolls relies on that poll.
        dialog->refreshFromDevice();
    }
    // Stops the poll and forgets the opening query once it has arrived.
    void quiet()
    {
        // The poll is stopped first, so no later poll query can arrive after startFresh and be
        // counted against the next action.
        dialog->replyPoll()->stop();
        // selectedWall is 0 when no wall is listed. In that case no query went out, so there is
        // nothing to wait for.
        if (const int wall = dialog->selectedWall())
            fixture.device->waitForReceived("<^Title" + QByteArray::number(wall) + ">");
        // From here on, settle sees only the bytes that later actions send.
        fixture.startFresh();
    }
    void selectWall(int wall)
    {
        QComboBox *walls = child<QComboBox>("comboBoxScreenWall");
        // The walls carry their number as item data. findData returns -1 for a wall not listed,
        // and that index clears the selection.
        walls->setCurrentIndex(walls->findData(wall));
    }
    void deliver(const QByteArray &answer)
    {
        // The host stores each answer line in titleReplies. Waiting for that list to grow by at
        // least one entry shows the device's bytes were read before pollTitleReplies runs.
        const int before = fixture.host->titleReplies.size();
        fixture.device->send(answer);
        QTRY_VERIFY_WITH_TIMEOUT(fixture.host->titleReplies.size() > before, 30000);
    }

private slots:
    void initTestCase()
    {
        // The translations resource supplies ":/chinese", which keysAndTexts and
        // formBuiltOnFirstUse load.
        Q_INIT_RESOURCE(resources);
        Q_INIT_RESOURCE(translations);
    }
    void init()
    {
        QVERIFY(fixture.prepareFolder());
        // The subtitle folder under the app folder is created before any dialog is built, once per
        // test.
        QVERIFY(QDir(appDir).mkpath(QStringLiteral("ConversionProcessing/Subtitle")));
        QVERIFY(linkWithImageSocket());
        // Both lists live on the host and outlive a dialog. They are emptied so that port entries
        // or stored answers from the last test cannot leak into this one.
        fixture.host->portEntries.clear();
        fixture.host->titleReplies.clear();
    }
    void cleanup()
    {
        dialog.reset();
        // Cleared before unlinking, so the next init starts from a host that is not marked
        // connected.
        fixture.host->connected = false;
        fixture.unlink();
        fixture.host->portEntries.clear();
        fixture.host->titleReplies.clear();
    }

    void formAfterConstruction();
    void rightsListWalls_data();
    void rightsListWalls();
    void refreshQueriesAndPolls();
    void refreshQueriesInRealTime();
    void answerSetsTheControls();
    void clockAnswers_data();
    void clockAnswers();
    void actions_data();
    void actions();
    void withoutWallNothingCarriesIt();
    void withoutLinkNothingIsSent();
    void clockPorts();
    void clockToggles_data();
    void clockToggles();
    void weekday_data();
    void weekday();
    void uploadContent();
    void uploadPicture();
    void unreadablePicture();
    void keysAndTexts();
    void formBuiltOnFirstUse_data();
    void formBuiltOnFirstUse();
};

void tst_CDlgSpliceCaptionSetting::formAfterConstruction()
{
    dialog.reset(new CDlgSpliceCaptionSetting);
    // No refresh has run, so no wall has been asked about.
    QCOMPARE(comboTexts(child<QComboBox>("comboBoxScreenWall")), QStringList());
    QComboBox *sizes = child<QComboBox>("comboBox_SelectSize");
    // The size combo has 402 entries: one blank entry first, then 401 sizes whose last is 500.
    QCOMPARE(sizes->count(), 402);
    QCOMPARE(sizes->itemText(0), QString());
    QCOMPARE(sizes->itemText(401), QStringLiteral("500"));
    QCOMPARE(child<QSlider>("horizontalSlider_ScrollSpeed")->maximum(), 10);
    QCOMPARE(child<QLabel>("label_speed")->text(), QStringLiteral("0"));
    QCOMPARE(child<QProgressBar>("pgb_upl")->value(), 0);
    QCOMPARE(child<QProgressBar>("pgb_upl")->maximum(), 10000);
    QVERIFY(child<QPushButton>("pushButton_Subtitleupdate")->isHidden());
    QVERIFY(child<SwitchControl>("toolButton_dateadntimeONOFF")->isHidden());
    QVERIFY(child<QLineEdit>("lineEdit_scr_len")->isHidden());
    QCOMPARE(child<QLineEdit>("lineEdit_timeyear")->text(), QStringLiteral("--"));
    // settle's first argument is the byte count awaited; settle(9) for the nine bytes of
    // "<^Title2>" shows this. A count of 0 with a short wait asserts silence.
    QCOMPARE(fixture.settle(0, 30), QByteArray()); // building sends nothing
}

void tst_CDlgSpliceCaptionSetting::rightsListWalls_data()
{
    QTest::addColumn<QStringList>("userRights");
    QTest::addColumn<int>("currentWall");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QString>("selected");
    QTest::newRow("all walls, current 3") << QStringList{"13", "14", "15", "16", "17"} << 3
                                          << QStringList{"Wall 1", "Wall 2", "Wall 3", "Wall 4", "Wall 5"} << "Wall 3";
    QTest::newRow("walls 2 and 4") << QStringList{"14", "16"} << 4 << QStringList{"Wall 2", "Wall 4"} << "Wall 4";
    // Wall 1 is current but lacks its right, so the first listed wall is selected instead.
    QTest::newRow("current wall not listed") << QStringList{"14", "16"} << 1 << QStringList{"Wall 2", "Wall 4"}
                                             << "Wall 2";
    // Rights 1, 12 and 18 lie outside the 13 to 17 range that maps to walls 1 to 5, so nothing is
    // listed and no query is sent.
    QTest::newRow("other rights only") << QStringList{"1", "12", "18"} << 1 << QStringList() << "";
}

void tst_CDlgSpliceCaptionSetting::rightsListWalls()
{
    QFETCH(QStringList, userRights);
    QFETCH(int, currentWall);
    QFETCH(QStringList, listed);
    QFETCH(QString, selected);
    openDialog(userRights, currentWall);
    QComboBox *walls = child<QComboBox>("comboBoxScreenWall");
    QCOMPARE(comboTexts(walls), listed);
    QCOMPARE(walls->currentText(), selected);
    // An empty list sends nothing. Otherwise the query names the selected wall by its item data,
    // not by its position in the combo.
    const QByteArray query = listed.isEmpty() ? QByteArray()
                                              : "<^Title" + QByteArray::number(walls->currentData().toInt()) + ">";
    QCOMPARE(fixture.settle(query.size(), 30), query);

    if (listed.size() == 2) {
        // Choosing the second entry asks for that wall, by its number.
        fixture.startFresh();
        child<QLineEdit>("lineEdit_Fontchar")->setText("old text");
        // 1 - index flips between the two entries, 0 and 1.
        walls->setCurrentIndex(1 - walls->currentIndex());
        QCOMPARE(fixture.settle(9), "<^Title" + QByteArray::number(walls->currentData().toInt()) + ">");
        // Changing the wall empties the subtitle text, so text typed for one wall does not carry
        // over to another.
        QCOMPARE(child<QLineEdit>("lineEdit_Fontchar")->text(), QString());
    }
}

void tst_CDlgSpliceCaptionSetting::refreshQueriesAndPolls()
{
    openDialog({"14"}, 2);
    // The test ticks the poll itself, before any event lets the poll's own
    // timer tick.
    CReplyPoll *poll = dialog->replyPoll();
    QVERIFY(poll->isActive());
    QCOMPARE(poll->ticks(), 0);
    QList<int> queries;
    for (int tick = 1; tick <= 30; ++tick) {
        // Each query empties the stored replies. A planted reply that has vanished after a tick
        // therefore shows which ticks queried.
        fixture.host->titleReplies << "<^TitleOpen2>"; // cleared by each query
        poll->tick();
        if (fixture.host->titleReplies.isEmpty())
            queries << tick;
        // The poll stops itself after tick 30.
        QCOMPARE(poll->isActive(), tick < 30);
    }
    // Three queries in 30 ticks means one every tenth tick.
    QCOMPARE(queries, QList<int>({10, 20, 30}));
    // The opening query and the three of the poll, nothing else.
    QCOMPARE(fixture.settleQuiet(), QByteArray("<^Title2>").repeated(4));

    // A refresh within the poll restarts the one poll from its first tick.
    dialog->refreshFromDevice();
    // Had the tick count carried over from the first run, the poll would already be stopped.
    // Instead, 29 ticks leave it active and the 30th stops it.
    for (int tick = 1; tick < 30; ++tick)
        poll->tick();
    QVERIFY(poll->isActive());
    poll->tick();
    QVERIFY(!poll->isActive());
}

void tst_CDlgSpliceCaptionSetting::refreshQueriesInRealTime()
{
    // The one check of the poll's own period, ten ticks of 100 ms between two
    // queries: taken when the console asks, not when a query arrives (a late
    // arrival shortens the gap between arrivals), and from below only, as a
    // busy machine runs the timer late, never early. A repeating timer
    // catches a late tick up with the next one, and a coarse one may fire a
    // little early: two queries are at least eight ticks apart.
    openDialog({"13"}, 1);
    CReplyPoll *poll = dialog->replyPoll();
    // Records the moment of each query the poll asks for. This is the time the period is measured
    // from.
    const PollQueries asked(poll);
    // Builds a failure message that lists the recorded times and the raw wire.
    const auto seen = [&] {
        return asked.text() + QStringLiteral("; the wire: ")
            + QString::fromLatin1(receivedThroughMarker(*fixture.device));
    };
    // Thirty ticks of 100 ms take about 3 s. The 60 s limit only bounds a stalled run.
    QVERIFY2(QTest::qWaitFor([poll] { return !poll->isActive(); }, 60000), qPrintable(seen()));
    // Four queries in total: the opening one and the poll's three.
    QVERIFY2(asked.times().size() == 4 && receivedThroughMarker(*fixture.device) == QByteArray("<^Title1>").repeated(4),
             qPrintable(seen()));
    // With kIntervalMs at 100, this means at least 800 ms between any two recorded queries.
    QVERIFY2(asked.shortestGap() >= 8 * CReplyPoll::kIntervalMs, qPrintable(seen()));
}

void tst_CDlgSpliceCaptionSetting::answerSetsTheControls()
{
    openDialog();
    // Drains the nine-byte opening query "<^Title1>", so the later silence checks start from an
    // empty wire.
    fixture.settle(9);
    deliver("<^TitleOpen1>\r\n<^TitleRight1>\r\n<^TitleSpeed1,5>\r\n<^TitleColor1,255,0,0>\r\n<^TitlePosH1,100>\r\n"
            "<^TitlePosV1,20>\r\n<^TitleBgOpen1>\r\n<^TitleBgColor1,0,0,255>\r\n");
    fixture.startFresh();
    // The answers were only stored by the host. This call is what applies them to the controls.
    dialog->pollTitleReplies();

    QVERIFY(child<QCheckBox>("checkBox_switch")->isChecked());
    QCOMPARE(child<QPushButton>("pushButton_Right")->styleSheet(), QLatin1String(kMarked));
    QCOMPARE(child<QSlider>("horizontalSlider_ScrollSpeed")->value(), 5);
    QCOMPARE(child<QLabel>("label_speed")->text(), QStringLiteral("5"));
    QCOMPARE(child<QToolButton>("toolButton_CharRGB")->styleSheet(), QStringLiteral("background-color:rgb(255,0,0)"));
    QCOMPARE(child<QToolButton>("toolButton_background_RGB")->styleSheet(),
             QStringLiteral("background-color:rgb(0,0,255)"));
    QCOMPARE(child<QLineEdit>("lineEdit_Char_X")->text(), QStringLiteral("100"));
    // The vertical position arrives in tens: TitlePosV1,20 shows as 200. The "vertical in tens"
    // row of actions sends the same scale the other way.
    QCOMPARE(child<QLineEdit>("lineEdit_Char_Y")->text(), QStringLiteral("200"));
    QVERIFY(child<QCheckBox>("checkBox_background_switch")->isChecked());
    // Applying an answer stops the poll, so no further query follows it.
    QVERIFY(!dialog->replyPoll()->isActive());
    QCOMPARE(fixture.settle(0, 50), QByteArray()); // nothing sent back

    // The speed the answer set is not echoed: the first step is swallowed.
    QSlider *slider = child<QSlider>("horizontalSlider_ScrollSpeed");
    // The slider stands at 5. The first step to 6 is not sent, and the second sends 7 as the
    // 16-byte "<#TitleSpeed1,7>".
    QTest::keyClick(slider, Qt::Key_Right);
    QCOMPARE(fixture.settle(0, 50), QByteArray());
    QTest::keyClick(slider, Qt::Key_Right);
    QCOMPARE(fixture.settle(16), QByteArray("<#TitleSpeed1,7>"));

    // Close and left lines win over open and right on the same line only.
    dialog->parseCaptionReply("<^TitleClose1>");
    dialog->parseCaptionReply("<^TitleLeft1>");
    dialog->parseCaptionReply("<^TitleBgClose1>");
    QVERIFY(!child<QCheckBox>("checkBox_switch")->isChecked());
    QCOMPARE(child<QPushButton>("pushButton_Left")->styleSheet(), QLatin1String(kMarked));
    QVERIFY(!child<QCheckBox>("checkBox_background_switch")->isChecked());
}

void tst_CDlgSpliceCaptionSetting::clockAnswers_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("time");
    QTest::addColumn<bool>("date");
    // Clock codes: 1 is time, 10 is date, 11 is both and 0 is neither.
    QTest::newRow("time only") << "<^CLOCK_SWITCH7,1>" << true << false;
    QTest::newRow("date only") << "<^CLOCK_SWITCH7,10>" << false << true;
    QTest::newRow("both") << "<^CLOCK_SWITCH7,11>" << true << true;
    QTest::newRow("neither") << "<^CLOCK_SWITCH7,0>" << false << false;
    // Code 5 matches none of the four. The state set by the line before it remains: time on, date
    // off.
    QTest::newRow("unknown code keeps") << "<^CLOCK_SWITCH7,5>" << true << false;
}

void tst_CDlgSpliceCaptionSetting::clockAnswers()
{
    QFETCH(QString, line);
    QFETCH(bool, time);
    QFETCH(bool, date);
    openDialog();
    quiet();
    // Sets a known starting state, time on and date off, so the unknown-code row has something to
    // keep.
    dialog->parseCaptionReply("<^CLOCK_SWITCH7,1>");
    dialog->parseCaptionReply(line);
    QCOMPARE(child<SwitchControl>("toolButton_TimeONOFF")->isToggled(), time);
    QCOMPARE(child<SwitchControl>("toolButton_dateONOFF")->isToggled(), date);
    // The combined switch shows time and date together and is toggled only when both are.
    QCOMPARE(child<SwitchControl>("toolButton_dateadntimeONOFF")->isToggled(), time && date);

    dialog->replyPoll()->start();
    dialog->parseCaptionReply("<^CLOCK_SIZE7,300>");
    dialog->parseCaptionReply("<^CLOCK_POS7,10,20>");
    QCOMPARE(child<QComboBox>("comboBox_SelectSize")->currentText(), QStringLiteral("300"));
    QCOMPARE(child<QLineEdit>("lineEdit_LocationX")->text(), QStringLiteral("10"));
    QCOMPARE(child<QLineEdit>("lineEdit_LocationY")->text(), QStringLiteral("20"));
    QVERIFY(!dialog->replyPoll()->isActive());
    QCOMPARE(fixture.settle(0, 30), QByteArray());
}

using DialogAction = std::function<void(CDlgSpliceCaptionSetting *)>;
// The metatype registration lets the std::function column pass through addColumn and QFETCH.
Q_DECLARE_METATYPE(DialogAction)

void tst_CDlgSpliceCaptionSetting::actions_data()
{
    QTest::addColumn<DialogAction>("action");
    QTest::addColumn<QByteArray>("wire");
    QTest::addColumn<int>("monitorEchoes");

    // The name is a string literal, so the captured pointer stays valid when the row runs later.
    const auto click = [](const char *name) {
        return DialogAction([name](CDlgSpliceCaptionSetting *d) {
            d->findChild<QAbstractButton *>(QLatin1String(name))->click();
        });
    };
    // The field is cleared and typed into key by key. The Return key is what makes the dialog
    // send.
    const auto typeAndReturn = [](const char *edit, const QString &text) {
        return DialogAction([edit, text](CDlgSpliceCaptionSetting *d) {
            auto *line = d->findChild<QLineEdit *>(QLatin1String(edit));
            line->clear();
            QTest::keyClicks(line, text);
            QTest::keyClick(line, Qt::Key_Return);
        });
    };
    // Replaces the colour dialog with a fixed answer. An invalid QColor stands for a cancelled
    // choice and sends nothing.
    const auto pick = [](const char *button, QColor color) {
        return DialogAction([button, color](CDlgSpliceCaptionSetting *d) {
            d->colorPicker = [color] { return color; };
            d->findChild<QAbstractButton *>(QLatin1String(button))->click();
        });
    };
    const auto keySteps = [](int steps) {
        return DialogAction([steps](CDlgSpliceCaptionSetting *d) {
            auto *slider = d->findChild<QSlider *>("horizontalSlider_ScrollSpeed");
            for (int i = 0; i < steps; ++i)
                QTest::keyClick(slider, Qt::Key_Right);
        });
    };

    // actions selects wall 2, so every command carries the number 2.
    QTest::newRow("display on") << click("checkBox_switch") << QByteArray("<#TitleOpen2>") << 0;
    QTest::newRow("display on, off") << DialogAction([click](CDlgSpliceCaptionSetting *d) {
        click("checkBox_switch")(d);
        click("checkBox_switch")(d);
    }) << QByteArray("<#TitleOpen2><#TitleClose2>") << 0;
    QTest::newRow("erase") << click("pushButton_Clear") << QByteArray("<#EraseTitle2>") << 0;
    // Save is the only row that also raises the monitor signal once.
    QTest::newRow("save, in the monitor") << click("pushButton_Save") << QByteArray("<#SaveTitle2>") << 1;
    QTest::newRow("speed: first step swallowed") << keySteps(1) << QByteArray() << 0;
    // Five steps move the slider from 0 to 5. The first step, to 1, is swallowed, leaving four
    // commands for 2 to 5.
    QTest::newRow("speed") << keySteps(5) << QByteArray("<#TitleSpeed2,2><#TitleSpeed2,3><#TitleSpeed2,4><#TitleSpeed2,5>")
                           << 0;
    QTest::newRow("left") << click("pushButton_Left") << QByteArray("<#TitleLeft2>") << 0;
    QTest::newRow("right") << click("pushButton_Right") << QByteArray("<#TitleRight2>") << 0;
    QTest::newRow("horizontal as typed") << typeAndReturn("lineEdit_Char_X", "100") << QByteArray("<#TitlePosH2,100>")
                                         << 0;
    // Not a whole number, or past 2000: refused with a notice.
    QTest::newRow("horizontal, 12a") << typeAndReturn("lineEdit_Char_X", "12a") << QByteArray() << 0;
    QTest::newRow("vertical past 2000") << typeAndReturn("lineEdit_Char_Y", "2500") << QByteArray() << 0;
    // 1234 is sent as 123: the value is divided by ten and the remainder dropped.
    QTest::newRow("vertical in tens") << typeAndReturn("lineEdit_Char_Y", "1234") << QByteArray("<#TitlePosV2,123>")
                                      << 0;
    QTest::newRow("text colour") << pick("toolButton_CharRGB", QColor(255, 0, 0))
                                 << QByteArray("<#TitleColor2,255,0,0>") << 0;
    QTest::newRow("background colour") << pick("toolButton_background_RGB", QColor(0, 0, 255))
                                       << QByteArray("<#TitleBgColor2,0,0,255>") << 0;
    QTest::newRow("colour cancelled") << pick("toolButton_CharRGB", QColor()) << QByteArray() << 0;
    QTest::newRow("background on") << click("checkBox_background_switch") << QByteArray("<#TitleBgOpen2>") << 0;
    QTest::newRow("update") << click("pushButton_Subtitleupdate") << QByteArray("<#TitleUpdate2>") << 0;
    // Ok sends the horizontal position before the vertical one. The vertical 300 goes out in tens
    // as 30.
    QTest::newRow("Ok with both positions") << DialogAction([click](CDlgSpliceCaptionSetting *d) {
        d->findChild<QLineEdit *>("lineEdit_Char_X")->setText("100");
        d->findChild<QLineEdit *>("lineEdit_Char_Y")->setText("300");
        click("m_pBtnOK")(d);
    }) << QByteArray("<#TitlePosH2,100><#TitlePosV2,30>") << 0;
    // Empty position fields give Ok nothing to send.
    QTest::newRow("Ok without positions") << click("m_pBtnOK") << QByteArray() << 0;
    QTest::newRow("Ok with Y only") << DialogAction([click](CDlgSpliceCaptionSetting *d) {
        d->findChild<QLineEdit *>("lineEdit_Char_Y")->setText("40");
        // Only the filled field goes out: 40 in tens is 4.
        click("m_pBtnOK")(d);
    }) << QByteArray("<#TitlePosV2,4>") << 0;
    QTest::newRow("bold sends nothing") << click("pushButton_Fontbold") << QByteArray() << 0;
}

void tst_CDlgSpliceCaptionSetting::actions()
{
    QFETCH(DialogAction, action);
    QFETCH(QByteArray, wire);
    QFETCH(int, monitorEchoes);
    // Rights 13 and 14 list walls 1 and 2. Wall 1 starts current, so selectWall(2) moves every
    // command to wall 2.
    openDialog({"13", "14"}, 1);
    selectWall(2);
    quiet();
    // Counts the host's monitor signal, which only the save row expects.
    QSignalSpy echoes(fixture.host, &CBaseHost::si_setMonitorSendCommand);
    // Collects the texts of message boxes raised during the action, so a refused input can be
    // checked by its notice.
    ModalCloser notices;
    action(dialog.get());
    QCOMPARE(fixture.settle(wire.size(), 50), wire);
    QCOMPARE(echoes.count(), monitorEchoes);
    const QByteArray tag = QTest::currentDataTag();
    // Refused input raises one notice and empties the field that held it.
    if (tag == "vertical past 2000" || tag == "horizontal, 12a") {
        QCOMPARE(notices.texts.size(), 1);
        QCOMPARE(child<QLineEdit>(tag == "vertical past 2000" ? "lineEdit_Char_Y" : "lineEdit_Char_X")->text(),
                 QString());
    } else {
        QVERIFY(notices.texts.isEmpty());
    }
    if (tag == "text colour")
        QCOMPARE(child<QToolButton>("toolButton_CharRGB")->styleSheet(), QStringLiteral("background-color:rgb(255,0,0)"));
    if (tag == "left")
        QCOMPARE(child<QPushButton>("pushButton_Left")->styleSheet(), QLatin1String(kMarked));
}

void tst_CDlgSpliceCaptionSetting::withoutWallNothingCarriesIt()
{
    openDialog({"1"}, 1);
    QCOMPARE(child<QComboBox>("comboBoxScreenWall")->count(), 0);
    // No wall is selected, so quiet has no opening query to wait for.
    quiet();
    QSignalSpy echoes(fixture.host, &CBaseHost::si_setMonitorSendCommand);
    for (const char *name : {"checkBox_switch", "pushButton_Clear", "pushButton_Save", "pushButton_Left",
                             "pushButton_SendFontdata", "pushButton_SendImage", "pushButton_Subtitleupdate"})
        child<QAbstractButton>(name)->click();
    // The second image click now has a path, so sending a picture is also tried without a wall.
    child<QLineEdit>("lineEdit_ImageUrl")->setText("/nonexistent.png");
    child<QPushButton>("pushButton_SendImage")->click();
    // Two steps, so the unswallowed second step is covered too.
    QTest::keyClick(child<QSlider>("horizontalSlider_ScrollSpeed"), Qt::Key_Right);
    QTest::keyClick(child<QSlider>("horizontalSlider_ScrollSpeed"), Qt::Key_Right);
    QCOMPARE(fixture.settle(0, 50), QByteArray());
    // The image socket also stays empty, not only the command socket.
    QCOMPARE(fixture.device->imageReceived(), QByteArray());
    QCOMPARE(echoes.count(), 0);
}

void tst_CDlgSpliceCaptionSetting::withoutLinkNothingIsSent()
{
    openDialog({"13", "14"}, 1);
    selectWall(2);
    quiet();
    // The socket stays open, so any byte the dialog wrote would still reach the device. That is
    // what lets settle prove silence.
    fixture.host->connected = false;
    // Shown, so that Ok and Cancel can be judged by the dialog's visibility.
    dialog->show();
    for (const char *name : {"checkBox_switch", "pushButton_Clear", "pushButton_Left", "pushButton_Right",
                             "pushButton_SendFontdata"})
        child<QAbstractButton>(name)->click();
    QPushButton *bold = child<QPushButton>("pushButton_Fontbold");
    bold->click();
    // Without the link, the bold button leaves the font weight at Normal.
    QCOMPARE(dialog->subtitleFont().weight(), int(QFont::Normal));
    child<QPushButton>("m_pBtnOK")->click();
    QVERIFY(dialog->isVisible()); // Ok does nothing without the link
    QCOMPARE(fixture.settle(0, 50), QByteArray());
    // An upload that never started leaves the progress at 0.
    QCOMPARE(child<QProgressBar>("pgb_upl")->value(), 0);

    // A refresh without the link only applies the texts.
    child<QLineEdit>("lineEdit_Fontchar")->setText("kept");
    dialog->refreshFromDevice();
    // The wall list is rebuilt even without the link; only the query and the poll are skipped.
    QCOMPARE(child<QComboBox>("comboBoxScreenWall")->count(), 2);
    QVERIFY(!dialog->replyPoll()->isActive());
    QCOMPARE(fixture.settle(0, 50), QByteArray());

    // Save still goes out while a link exists.
    child<QPushButton>("pushButton_Save")->click();
    // Thirteen bytes, the length of "<#SaveTitle2>". Save checks the socket rather than the
    // connected flag.
    QCOMPARE(fixture.settle(13), QByteArray("<#SaveTitle2>"));
    child<QPushButton>("m_pBtnCancel")->click();
    // Cancel hides the dialog whether or not the link is up.
    QVERIFY(!dialog->isVisible());
}

void tst_CDlgSpliceCaptionSetting::clockPorts()
{
    // Of these entries, only outputs whose type starts with PJ- are listed. The input on port 3
    // and the DVI output on port 8 are left out, and the space in "/12 /" is dropped.
    fixture.host->portEntries = QStringList{"<Port /3/In/HDMI/V1/V2>", "<Port /7/Out/PJ-HDMI/V1/V2>",
                                            "<Port /8/Out/DVI/V1/V2>", "<Port /12 /Out/PJ-DVI/V1>"};
    openDialog();
    QComboBox *ports = child<QComboBox>("comboBox_SelectProt");
    // A blank entry comes first and is selected, so no port is chosen at the start.
    QCOMPARE(comboTexts(ports), QStringList({"", "7", "12"}));
    QCOMPARE(ports->currentText(), QString());
    quiet();

    // Choosing a port asks for its clock and restarts the poll.
    ports->setCurrentIndex(1);
    // setCurrentIndex does not emit activated, which Qt raises only for user choices. The signal
    // is therefore invoked by hand.
    QMetaObject::invokeMethod(ports, "activated", Q_ARG(QString, QStringLiteral("7")));
    // Fourteen bytes: the clock query for port 7.
    QCOMPARE(fixture.settle(14), QByteArray("<^CLOCK_INFO7>"));
    QVERIFY(dialog->replyPoll()->isActive());
    dialog->replyPoll()->stop();

    fixture.startFresh();
    QComboBox *sizes = child<QComboBox>("comboBox_SelectSize");
    sizes->setCurrentText("200");
    // The same manual activation is used for the size combo. It is what sends the size.
    QMetaObject::invokeMethod(sizes, "activated", Q_ARG(QString, QStringLiteral("200")));
    child<QLineEdit>("lineEdit_LocationX")->setText("10");
    child<QLineEdit>("lineEdit_LocationY")->setText("20");
    // Return in the Y field sends both coordinates together.
    QTest::keyClick(child<QLineEdit>("lineEdit_LocationY"), Qt::Key_Return);
    child<QLineEdit>("lineEdit_timeyear")->setText("2024");
    child<QLineEdit>("lineEdit_timemoon")->setText("01");
    child<QLineEdit>("lineEdit_timeday")->setText("01");
    for (const char *name : {"lineEdit_timetime", "lineEdit_timeMinute", "lineEdit_timeSecond"})
        child<QLineEdit>(name)->setText("00");
    child<QPushButton>("pushButton_Synctodevice")->click();
    // The last field, 1, is the weekday of 2024-01-01. That date is a Monday, as the weekday test
    // shows.
    const QByteArray wire("<#CLOCK_SIZE7,200><#CLOCK_POS7,10,20><#Rtc_Clock2024/01/01/00/00/00/1>");
    QCOMPARE(fixture.settle(wire.size()), wire);

    // The empty entry clears the clock controls and sends nothing.
    fixture.startFresh();
    ports->setCurrentIndex(0);
    // Activating the blank entry clears the size and position fields.
    QMetaObject::invokeMethod(ports, "activated", Q_ARG(QString, QString()));
    QCOMPARE(sizes->currentText(), QString());
    QCOMPARE(child<QLineEdit>("lineEdit_LocationX")->text(), QString());
    QCOMPARE(child<QLineEdit>("lineEdit_LocationY")->text(), QString());
    // With no port chosen, Return sends no position.
    QTest::keyClick(child<QLineEdit>("lineEdit_LocationX"), Qt::Key_Return);
    QCOMPARE(fixture.settle(0, 50), QByteArray());
}

void tst_CDlgSpliceCaptionSetting::clockToggles_data()
{
    QTest::addColumn<QStringList>("clicks"); // "time" or "date", in order
    QTest::addColumn<QByteArray>("wire");
    QTest::addColumn<bool>("both");
    QTest::newRow("time on") << QStringList{"time"} << QByteArray("<#CLOCK_SWITCH7,1>") << false;
    QTest::newRow("date on") << QStringList{"date"} << QByteArray("<#CLOCK_SWITCH7,10>") << false;
    // Date first gives 10. Time then sends the combined 11, not a separate 1.
    QTest::newRow("date on, then time on: one code")
        << QStringList{"date", "time"} << QByteArray("<#CLOCK_SWITCH7,10><#CLOCK_SWITCH7,11>") << true;
    QTest::newRow("time on, then date on")
        << QStringList{"time", "date"} << QByteArray("<#CLOCK_SWITCH7,1><#CLOCK_SWITCH7,11>") << true;
    // From both (11), switching time off leaves date alone, so 10 is sent.
    QTest::newRow("both, then time off") << QStringList{"date", "time", "time"}
                                         << QByteArray("<#CLOCK_SWITCH7,10><#CLOCK_SWITCH7,11><#CLOCK_SWITCH7,10>")
                                         << false;
    QTest::newRow("both, then date off") << QStringList{"time", "date", "date"}
                                         << QByteArray("<#CLOCK_SWITCH7,1><#CLOCK_SWITCH7,11><#CLOCK_SWITCH7,1>")
                                         << false;
    // Time on gives 1, and time off with date off gives 0.
    QTest::newRow("time on and off") << QStringList{"time", "time"}
                                     << QByteArray("<#CLOCK_SWITCH7,1><#CLOCK_SWITCH7,0>") << false;
}

void tst_CDlgSpliceCaptionSetting::clockToggles()
{
    QFETCH(QStringList, clicks);
    QFETCH(QByteArray, wire);
    QFETCH(bool, both);
    fixture.host->portEntries = QStringList{"<Port /7/Out/PJ-HDMI/V1/V2>"};
    openDialog();
    QComboBox *ports = child<QComboBox>("comboBox_SelectProt");
    // setCurrentIndex emits no activated, so no clock query is sent. The toggles still use port 7,
    // as the expected commands show.
    ports->setCurrentIndex(1);
    quiet();
    // Shown, so that mouse clicks reach the switch widgets.
    dialog->show();
    for (const QString &which : clicks) {
        auto *toggle = child<SwitchControl>(which == "time" ? "toolButton_TimeONOFF" : "toolButton_dateONOFF");
        // The click lands at the centre of the switch.
        QTest::mouseClick(toggle, Qt::LeftButton, Qt::NoModifier, toggle->rect().center());
    }
    QCOMPARE(fixture.settle(wire.size(), 50), wire);
    QCOMPARE(child<SwitchControl>("toolButton_dateadntimeONOFF")->isToggled(), both);

    // With the empty port entry the toggle moves but sends nothing.
    ports->setCurrentIndex(0);
    fixture.startFresh();
    auto *time = child<SwitchControl>("toolButton_TimeONOFF");
    // The switch changes its own state even though no command leaves.
    const bool before = time->isToggled();
    QTest::mouseClick(time, Qt::LeftButton, Qt::NoModifier, time->rect().center());
    QCOMPARE(time->isToggled(), !before);
    QCOMPARE(fixture.settle(0, 50), QByteArray());
}

void tst_CDlgSpliceCaptionSetting::weekday_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("day");
    QTest::addColumn<int>("weekday");
    // Weekdays count 1 for Monday up to 7 for Sunday, the same numbering as QDate::dayOfWeek. The
    // second compare checks that match for every row.
    QTest::newRow("2024-01-01 Monday") << 2024 << 1 << 1 << 1;
    QTest::newRow("2023-12-31 Sunday") << 2023 << 12 << 31 << 7;
    // A leap day in a leap century year.
    QTest::newRow("2000-02-29 Tuesday") << 2000 << 2 << 29 << 2;
    QTest::newRow("2024-03-16 Saturday") << 2024 << 3 << 16 << 6;
}

void tst_CDlgSpliceCaptionSetting::weekday()
{
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, day);
    QFETCH(int, weekday);
    QCOMPARE(CDlgSpliceCaptionSetting::weekday(year, month, day), weekday);
    QCOMPARE(CDlgSpliceCaptionSetting::weekday(year, month, day), QDate(year, month, day).dayOfWeek());
}

void tst_CDlgSpliceCaptionSetting::uploadContent()
{
    openDialog({"13", "14"}, 1);
    selectWall(2);
    quiet();
    QList<int> progress;
    // Records every progress value, since only the last three are compared.
    connect(child<QProgressBar>("pgb_upl"), &QProgressBar::valueChanged, [&](int value) { progress << value; });
    child<QComboBox>("comboBox_Fontfamily")->setCurrentText(QStringLiteral("WenQuanYi Micro Hei"));
    child<QComboBox>("comboBox_FontSize")->setCurrentText(QStringLiteral("100"));
    child<QLineEdit>("lineEdit_Fontchar")->setText(QStringLiteral("Hall 2"));
    child<QPushButton>("pushButton_SendFontdata")->click();

    // The update and open commands precede the picture, and the display switch follows them.
    const QByteArray announced("<#TitleUpdate2><#TitleOpen2>");
    QCOMPARE(fixture.settle(announced.size()), announced);
    QVERIFY(child<QCheckBox>("checkBox_switch")->isChecked());
    // The picture travels on the image socket, framed by start and end tags.
    QTRY_VERIFY_WITH_TIMEOUT(fixture.device->imageReceived().endsWith("<Title_end>"), 30000);
    const QByteArray frame = fixture.device->imageReceived();
    const QByteArray start("<Title_start><Wall_num2>");
    QVERIFY(frame.startsWith(start));
    // The 11 removed bytes are the end tag "<Title_end>". What remains between the tags is the BMP
    // file.
    const QByteArray picture = frame.mid(start.size(), frame.size() - start.size() - 11);
    // The bytes sent equal the 1-bit BMP made from the dialog's text work file.
    QCOMPARE(picture, COneBitPicture::bmpBytes(CDlgSpliceCaptionSetting::textWorkFile()));
    QImage image;
    QVERIFY(image.loadFromData(picture, "BMP"));
    QCOMPARE(image.depth(), 1);
    // The subtitle picture is exactly the text's bounds, without a margin.
    const QRect bounds = QFontMetrics(dialog->subtitleFont()).boundingRect(QStringLiteral(" Hall 2 "));
    QCOMPARE(image.size(), bounds.size());
    // The upload reports thirds of 10000: 3333, 6666 and the full 10000.
    QCOMPARE(progress.mid(progress.size() - 3), QList<int>({3333, 6666, 10000}));

    // Not linked: the progress goes back to 0 and nothing is sent.
    fixture.host->connected = false;
    fixture.startFresh();
    // Bytes already received are counted, so that a second upload would show as growth.
    const int received = fixture.device->imageReceived().size();
    child<QPushButton>("pushButton_SendFontdata")->click();
    QCOMPARE(child<QProgressBar>("pgb_upl")->value(), 0);
    QCOMPARE(fixture.settle(0, 50), QByteArray());
    QCOMPARE(fixture.device->imageReceived().size(), received);
}

void tst_CDlgSpliceCaptionSetting::uploadPicture()
{
    QTemporaryDir folder;
    // A 40 by 3 picture, black except for a white top row.
    QImage picture(40, 3, QImage::Format_RGB32);
    picture.fill(Qt::black);
    for (int x = 0; x < 40; ++x)
        picture.setPixel(x, 0, qRgb(255, 255, 255));
    const QString source = folder.filePath("stripe.png");
    QVERIFY(picture.save(source, "PNG"));

    openDialog({"15"}, 3);
    quiet();
    // The chooser is replaced so that no file dialog opens. Its answer fills the path field.
    dialog->imageFileChooser = [&] { return source; };
    child<QPushButton>("pushButton_SelectImageURL")->click();
    QCOMPARE(child<QLineEdit>("lineEdit_ImageUrl")->text(), source);
    child<QPushButton>("pushButton_SendImage")->click();
    const QByteArray announced("<#TitleUpdate3><#TitleOpen3>");
    QCOMPARE(fixture.settle(announced.size()), announced);
    QTRY_VERIFY_WITH_TIMEOUT(fixture.device->imageReceived().endsWith("<Title_end>"), 30000);
    const QByteArray frame = fixture.device->imageReceived();
    const QByteArray start("<Title_start><Wall_num3>");
    QVERIFY(frame.startsWith(start));
    QImage sent;
    // As in uploadContent, the 11-byte end tag is cut off before the BMP is read.
    QVERIFY(sent.loadFromData(frame.mid(start.size(), frame.size() - start.size() - 11), "BMP"));
    QCOMPARE(sent.size(), QSize(40, 3));
    // Stored mirrored: read as a BMP, the white stripe is at the bottom.
    QCOMPARE(QColor(sent.pixel(0, 2)), QColor(Qt::white));
    QCOMPARE(QColor(sent.pixel(0, 0)), QColor(Qt::black));
    QCOMPARE(child<QProgressBar>("pgb_upl")->value(), 10000);
}

void tst_CDlgSpliceCaptionSetting::unreadablePicture()
{
    QTemporaryDir folder;
    openDialog({"13"}, 1);
    quiet();
    // A path inside a fresh temporary folder, where no such file exists.
    child<QLineEdit>("lineEdit_ImageUrl")->setText(folder.filePath("missing.png"));
    ModalCloser closer;
    child<QPushButton>("pushButton_SendImage")->click();
    QCOMPARE(closer.texts, QStringList({QStringLiteral("The picture cannot be read or saved, nothing was sent!")}));
    QCOMPARE(fixture.settle(0, 50), QByteArray());
    QCOMPARE(fixture.device->imageReceived(), QByteArray());
    // Nothing was announced, so the display switch stays off.
    QVERIFY(!child<QCheckBox>("checkBox_switch")->isChecked());
}

void tst_CDlgSpliceCaptionSetting::keysAndTexts()
{
    openDialog();
    quiet();
    dialog->show();
    // Neither Escape nor Return closes the dialog.
    QTest::keyClick(dialog.get(), Qt::Key_Escape);
    QVERIFY(dialog->isVisible());
    QTest::keyClick(dialog.get(), Qt::Key_Return);
    QVERIFY(dialog->isVisible());

    // A language change sets the title and the wall label at once; the rest
    // follows at the next refresh.
    QTranslator chinese;
    QVERIFY(chinese.load(":/chinese"));
    QApplication::installTranslator(&chinese);
    // Delivers the posted LanguageChange at once instead of waiting for the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    QCOMPARE(child<QLabel>("label")->text(), QStringLiteral("拼接字幕设置"));
    QCOMPARE(child<QLabel>("labScreenWall")->text(), QStringLiteral("当前屏幕"));
    // Until the next refresh, the button keeps its English text.
    QCOMPARE(child<QPushButton>("pushButton_Save")->text(), QStringLiteral("Save"));
    // Unlinked, the refresh only applies the texts and sends nothing.
    fixture.host->connected = false;
    dialog->refreshFromDevice();
    QCOMPARE(child<QPushButton>("pushButton_Save")->text(), QStringLiteral("保存"));
    // The translator is removed and the change delivered again, so the English texts return before
    // the local translator is destroyed.
    QApplication::removeTranslator(&chinese);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);

    // The close button closes.
    child<QPushButton>("btnCloseDialog")->click();
    QVERIFY(!dialog->isVisible());
}

void tst_CDlgSpliceCaptionSetting::formBuiltOnFirstUse_data()
{
    QTest::addColumn<int>("timing");
    QTest::newRow("now") << int(FormTiming::Now);
    QTest::newRow("on first use") << int(FormTiming::OnFirstUse);
}

void tst_CDlgSpliceCaptionSetting::formBuiltOnFirstUse()
{
    // The main window keeps the dialog hidden from the start: the relay's
    // subtitle notifications and a language change reach it before anyone
    // opens it. Opened, it must be the dialog it would have been with its
    // widgets built at once.
    QFETCH(int, timing);
    // The row's int is turned back into the enum the constructor takes.
    const FormTiming formTiming = FormTiming(timing);
    fixture.startFresh();
    rights = QStringList{"13", "14"};
    fixture.state.setCurrentWall(2);
    dialog.reset(new CDlgSpliceCaptionSetting(nullptr, formTiming));
    dialog->hasRight = [this](int right) { return rights.contains(QString::number(right)); };
    dialog->wallName = [](int wall) { return QStringLiteral("Wall %1").arg(wall); };

    // Emitting the dialog's own signals stands in for the relay's subtitle notifications arriving
    // before the form exists.
    emit dialog->si_updateTitileOpen();
    emit dialog->si_updateTitileSpeed(5);
    emit dialog->si_updateTitileColor(1, 2, 3);
    emit dialog->si_updateTitilePosV(40);
    QTranslator chinese;
    QVERIFY(chinese.load(":/chinese"));
    QApplication::installTranslator(&chinese);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    // Built on first use, the dialog has no child widgets even after the notifications and the
    // language change.
    QCOMPARE(dialog->findChildren<QWidget *>().isEmpty(), formTiming == FormTiming::OnFirstUse);
    // The poll object exists from construction but stays idle until a refresh.
    QVERIFY(dialog->replyPoll() && !dialog->replyPoll()->isActive());
    QCOMPARE(fixture.settleQuiet(), QByteArray());

    // The subtitle button's path.
    dialog->refreshFromDevice();
    dialog->show();
    QCOMPARE(child<QLabel>("label")->text(), QStringLiteral("拼接字幕设置"));
    QCOMPARE(child<QLabel>("labScreenWall")->text(), QStringLiteral("当前屏幕"));
    QCOMPARE(child<QPushButton>("pushButton_Save")->text(), QStringLiteral("保存"));
    QComboBox *walls = child<QComboBox>("comboBoxScreenWall");
    QCOMPARE(comboTexts(walls), QStringList({"Wall 1", "Wall 2"}));
    QCOMPARE(walls->currentText(), QStringLiteral("Wall 2"));
    QCOMPARE(child<QComboBox>("comboBox_SelectSize")->count(), 402);
    QCOMPARE(child<QProgressBar>("pgb_upl")->maximum(), 10000);
    QVERIFY(child<SwitchControl>("toolButton_dateadntimeONOFF")->isHidden());
    QVERIFY(child<QPushButton>("pushButton_Subtitleupdate")->isHidden());
    // After a refresh the field is disabled; after construction alone it was checked as hidden.
    QVERIFY(!child<QLineEdit>("lineEdit_scr_len")->isEnabled());
    // The opening query names wall 2, the current wall.
    QCOMPARE(fixture.settle(9), QByteArray("<^Title2>"));

    // The title bar drags the frameless dialog.
    QWidget *titleBar = child("frame");
    const QPoint start = dialog->pos();
    // Press at local (5,5) and move to (45,25) while holding the button: a drag of (40,20).
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(start + QPoint(5, 5)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent move(QEvent::MouseMove, QPointF(45, 25), QPointF(start + QPoint(45, 25)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(titleBar, &press);
    QCoreApplication::sendEvent(titleBar, &move);
    QCOMPARE(dialog->pos(), start + QPoint(40, 20));
    // The refresh started the poll, so it is stopped before cleanup destroys the dialog.
    dialog->replyPoll()->stop();
}

// QTEST_MAIN creates the application object that the widgets need and runs every private slot as a
// test.
QTEST_MAIN(tst_CDlgSpliceCaptionSetting)
#include "tst_cdlgsplicecaptionsetting.moc"
