/*
 * Drives the pattern dialogs through their radio buttons and colour swatch, then compares the
 * commands collected on the fake device. Each command is <#TestColor or <#SignalMode followed by
 * direction, port, pattern mode, red, green and blue. setPort takes the port first and the
 * direction second, so setPort(12, 2) with pure red gives <#TestColor2,12,11,255,0,0>. Colour
 * picks go through the fixture: colours queued in colorAnswers are handed out one per pick, an
 * empty queue acts as a cancelled dialog, and each starting colour is recorded in colorRequests.
 * init restores an online host and an empty wire before each test.
 */
#include <QLabel>
#include <QRadioButton>
#include <QToolButton>
#include <QtTest>

#include "cdlggraphicaltestmode.h"
#include "cdlgnosignaloutput.h"
#include "portfixture.h"

using DialogAction = std::function<void(PortFixture &)>;
// Registers the std::function type with QMetaType, so that QTest::addColumn and QFETCH can carry
// each row's action as data.
Q_DECLARE_METATYPE(DialogAction)

namespace {

// The template keyword is needed because findChild is a member template called on a dependent
// type; a missing button fails the test under its object name.
template <typename Dialog>
void click(Dialog &dialog, const char *button)
{
    auto *widget = dialog.template findChild<QAbstractButton *>(QLatin1String(button));
    QVERIFY2(widget, button);
    QTest::mouseClick(widget, Qt::LeftButton);
}

// Returns the colour swatch, or nullptr if the dialog has none.
QToolButton *swatchOf(QWidget &dialog)
{
    return dialog.findChild<QToolButton *>(QStringLiteral("toolButton_ColorPalette"));
}

} // namespace

// The test-pattern dialog and its no-signal twin: every choice is one
// command written straight to the control link while connected, never shown
// in the command monitor.
class tst_PatternDialogs : public QObject
{
    Q_OBJECT

    PortFixture fixture;

private slots:
    void initTestCase() { QVERIFY(fixture.online()); }
    void init()
    {
        fixture.host->connected = true;
        fixture.resetAnswers();
        fixture.startFresh();
    }

    // Each row's lambda builds its dialog and destroys it at the end, so the command must already
    // be written during the click; wire then reads it off the device.
    void wire_data()
    {
        QTest::addColumn<DialogAction>("action");
        QTest::addColumn<QByteArray>("wire");

        QTest::newRow("by pass on input 5") << DialogAction([](PortFixture &) {
            CDlgGraphicalTestMode dialog;
            dialog.setPort(5, 1);
            // The pass-through command is expected on the debug log as well, and QtTest fails the
            // row if that line is missing.
            QTest::ignoreMessage(QtDebugMsg, "<#TestColor1,5,0,0,0,0>");
            click(dialog, "radioButton_Through");
        }) << QByteArray("<#TestColor1,5,0,0,0,0>");
        QTest::newRow("32 grey levels on output 12") << DialogAction([](PortFixture &) {
            CDlgGraphicalTestMode dialog;
            dialog.setPort(12, 2);
            click(dialog, "radioButton_32levelsofgray");
        }) << QByteArray("<#TestColor2,12,3,0,0,0>");
        QTest::newRow("vertical scroll, unknown direction") << DialogAction([](PortFixture &) {
            CDlgGraphicalTestMode dialog;
            // Direction 7 is neither input nor output, and it is still sent as the plain number.
            dialog.setPort(3, 7);
            click(dialog, "radioButton_VerticalScrollBar");
        }) << QByteArray("<#TestColor7,3,10,0,0,0>");
        QTest::newRow("pure red on output 12") << DialogAction([](PortFixture &f) {
            CDlgGraphicalTestMode dialog;
            dialog.setPort(12, 2);
            click(dialog, "radioButton_SolidColor");
            // The colour is queued before the swatch is clicked, because the pick takes its answer
            // during that click.
            f.colorAnswers << QColor(255, 0, 0);
            click(dialog, "toolButton_ColorPalette");
        }) << QByteArray("<#TestColor2,12,11,255,0,0>");
        QTest::newRow("no signal: 64 grey levels on output 7") << DialogAction([](PortFixture &) {
            CDlgNoSignalOutput dialog;
            dialog.setPort(7, 2);
            click(dialog, "radioButton_64levelsofgray");
        }) << QByteArray("<#SignalMode2,7,4,0,0,0>");
        QTest::newRow("no signal: blue on output 7") << DialogAction([](PortFixture &f) {
            CDlgNoSignalOutput dialog;
            dialog.setPort(7, 2);
            click(dialog, "radioButton_SolidColor");
            f.colorAnswers << QColor(0, 0, 255);
            click(dialog, "toolButton_ColorPalette");
        }) << QByteArray("<#SignalMode2,7,11,0,0,255>");
        QTest::newRow("no signal: direction 1") << DialogAction([](PortFixture &) {
            CDlgNoSignalOutput dialog;
            dialog.setPort(4, 1);
            click(dialog, "radioButton_RGB_bars");
        }) << QByteArray("<#SignalMode1,4,1,0,0,0>");
        QTest::newRow("no signal: direction before setPort") << DialogAction([](PortFixture &) {
            CDlgNoSignalOutput dialog;
            // Without setPort the dialog sends direction 1 and port 0, as the expected bytes show.
            click(dialog, "radioButton_WhiteGrid");
        }) << QByteArray("<#SignalMode1,0,8,0,0,0>");
    }
    void wire()
    {
        QFETCH(DialogAction, action);
        QFETCH(QByteArray, wire);
        // The spy must stay at zero: none of these commands reach the command monitor.
        QSignalSpy echoes(fixture.host, &CBaseHost::si_setMonitorSendCommand);
        action(fixture);
        QCOMPARE(fixture.settle(wire.size()), wire);
        QCOMPARE(echoes.count(), 0);
    }

    // Each pattern and its mode, in both dialogs; the no-signal form has no
    // pass-through.
    void everyChoiceSendsItsMode()
    {
        CDlgGraphicalTestMode test;
        test.setPort(1, 2);
        CDlgNoSignalOutput noSignal;
        noSignal.setPort(1, 2);
        QByteArray expected;
        // The pattern mode equals the button's index in names below, from pass-through 0 to
        // vertical scroll bar 10. The test dialog sends all eleven and the no-signal dialog the
        // ten from 1, interleaved in click order: 21 commands.
        for (int mode = 0; mode <= 10; ++mode) {
            expected += QStringLiteral("<#TestColor2,1,%1,0,0,0>").arg(mode).toLatin1();
            if (mode > 0)
                expected += QStringLiteral("<#SignalMode2,1,%1,0,0,0>").arg(mode).toLatin1();
        }
        const QStringList names{"radioButton_Through", "radioButton_RGB_bars", "radioButton_16levelsofgray",
                                "radioButton_32levelsofgray", "radioButton_64levelsofgray", "radioButton_RedGrid",
                                "radioButton_GreenGrid", "radioButton_BlueGrid", "radioButton_WhiteGrid",
                                "radioButton_HorizontalScrollBar", "radioButton_VerticalScrollBar"};
        // The no-signal dialog has no pass-through button, so the loop below skips it for that
        // dialog.
        QVERIFY(!noSignal.findChild<QRadioButton *>(QStringLiteral("radioButton_Through")));
        QTest::ignoreMessage(QtDebugMsg, "<#TestColor2,1,0,0,0,0>");
        for (const QString &name : names) {
            click(test, name.toLatin1().constData());
            if (name != QLatin1String("radioButton_Through"))
                click(noSignal, name.toLatin1().constData());
        }
        QCOMPARE(fixture.settle(expected.size()), expected);
    }

    void clicksAndColourPicks()
    {
        CDlgGraphicalTestMode dialog;
        dialog.setPort(12, 2);
        QToolButton *swatch = swatchOf(dialog);
        // The swatch stays hidden until Pure Color is chosen.
        QVERIFY(swatch->isHidden());

        // The selected choice sends again.
        click(dialog, "radioButton_RedGrid");
        click(dialog, "radioButton_RedGrid");
        // Each command is 24 bytes, so the repeat makes 48.
        QCOMPARE(fixture.settle(48), QByteArray("<#TestColor2,12,5,0,0,0><#TestColor2,12,5,0,0,0>"));
        fixture.startFresh();

        // "Pure Color" alone shows the swatch and sends nothing; a cancelled
        // colour dialog keeps the swatch's colour and sends nothing.
        click(dialog, "radioButton_SolidColor");
        QVERIFY(!swatch->isHidden());
        const QString before = swatch->styleSheet();
        click(dialog, "toolButton_ColorPalette");
        QCOMPARE(swatch->styleSheet(), before);
        QVERIFY(fixture.nothingSentBefore());
        fixture.startFresh();

        // Every pick starts from white, whatever was picked before.
        fixture.colorAnswers << QColor(10, 20, 30) << QColor(40, 50, 60);
        click(dialog, "toolButton_ColorPalette");
        click(dialog, "toolButton_ColorPalette");
        // Three requests: the cancelled pick above and the two answered here, each starting from
        // white.
        QCOMPARE(fixture.colorRequests, (QList<QColor>{Qt::white, Qt::white, Qt::white}));
        // Each command is 28 bytes, so two make 56.
        QCOMPARE(fixture.settle(56), QByteArray("<#TestColor2,12,11,10,20,30><#TestColor2,12,11,40,50,60>"));
        // The swatch shows the last colour picked as its background.
        QCOMPARE(swatch->styleSheet(), QStringLiteral("background-color:rgb(40,50,60);border:none;"));

        // Another choice hides the swatch after its command.
        fixture.startFresh();
        click(dialog, "radioButton_Through");
        QVERIFY(swatch->isHidden());
    }

    // Offline the dialogs still change their own state, but nothing leaves.
    void disconnectedSendsNothing()
    {
        fixture.host->connected = false;
        CDlgGraphicalTestMode test;
        test.setPort(12, 2);
        CDlgNoSignalOutput noSignal;
        noSignal.setPort(7, 2);
        click(test, "radioButton_16levelsofgray");
        click(noSignal, "radioButton_BlueGrid");
        click(test, "radioButton_SolidColor");
        fixture.colorAnswers << QColor(255, 0, 0) << QColor(255, 0, 0);
        click(test, "toolButton_ColorPalette");
        // pickSolidColor on the no-signal dialog takes its colour from the same queue, and it
        // updates that swatch while offline too.
        noSignal.pickSolidColor();
        QCOMPARE(swatchOf(test)->styleSheet(), QStringLiteral("background-color:rgb(255,0,0);border:none;"));
        QCOMPARE(swatchOf(noSignal)->styleSheet(), QStringLiteral("background-color:rgb(255,0,0);border:none;"));
        QVERIFY(fixture.nothingSentBefore());
    }

    // The screen-group table's colour entry: only the colour dialog is seen.
    void pickSolidColorShowsOnlyTheColourDialog()
    {
        CDlgNoSignalOutput dialog;
        dialog.setPort(7, 2);
        bool dialogShownDuringPick = true;
        // Swaps in a colour picker that records whether the dialog is visible at pick time. The
        // old picker that setColorPicker returns is put back afterwards, so later tests use the
        // fixture's picker again.
        PortDialogHooks::ColorPicker previous = PortDialogHooks::setColorPicker([&](const QColor &initial) {
            dialogShownDuringPick = dialog.isVisible();
            fixture.colorRequests << initial;
            return QColor(0, 128, 0);
        });
        dialog.pickSolidColor();
        dialog.close();
        PortDialogHooks::setColorPicker(previous);

        QVERIFY(!dialogShownDuringPick);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(fixture.colorRequests, QList<QColor>{Qt::white});
        // After the pick, Pure Color is checked but the swatch stays hidden, and the 27-byte
        // command goes out.
        QVERIFY(dialog.findChild<QRadioButton *>(QStringLiteral("radioButton_SolidColor"))->isChecked());
        QVERIFY(swatchOf(dialog)->isHidden());
        QCOMPARE(fixture.settle(27), QByteArray("<#SignalMode2,7,11,0,128,0>"));

        // Cancelled: nothing.
        fixture.startFresh();
        CDlgNoSignalOutput again;
        // With no answer queued the pick is cancelled, so nothing leaves.
        again.setPort(7, 2);
        again.pickSolidColor();
        QVERIFY(fixture.nothingSentBefore());
    }

    // OK, Cancel and the close button close without sending or undoing.
    void closingSendsNothing_data()
    {
        QTest::addColumn<QString>("button");
        // Both dialogs use the same object names for OK, Cancel and the close button.
        QTest::newRow("ok") << "pushButton_2";
        QTest::newRow("cancel") << "pushButton";
        QTest::newRow("close") << "btnCloseDialog";
    }
    void closingSendsNothing()
    {
        QFETCH(QString, button);
        CDlgGraphicalTestMode test;
        test.setPort(2, 2);
        CDlgNoSignalOutput noSignal;
        noSignal.setPort(2, 2);
        test.show();
        noSignal.show();
        click(test, button.toLatin1().constData());
        click(noSignal, button.toLatin1().constData());
        QVERIFY(!test.isVisible());
        QVERIFY(!noSignal.isVisible());
        QVERIFY(fixture.nothingSentBefore());
    }

    void titles_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("noSignal");
        QTest::addColumn<int>("port");
        QTest::addColumn<int>("direction");
        QTest::addColumn<QString>("title");
        // Titles are compared after the language is reset, so they hold the text set when setPort
        // ran: the port number, then Input for direction 1, Output for 2 and nothing for other
        // values.
        QTest::newRow("input") << ":/english" << false << 5 << 1 << "Test mode [prot 5]  Input";
        QTest::newRow("output") << ":/english" << false << 12 << 2 << "Test mode [prot 12]  Output";
        QTest::newRow("other direction") << ":/english" << false << 3 << 0 << "Test mode [prot 3]  ";
        QTest::newRow("chinese input") << ":/chinese" << false << 5 << 1 << "图形测试模式 [端口 5]  输入";
        QTest::newRow("no signal, direction 1") << ":/english" << true << 7 << 1 << "No signal input [prot 7]";
        QTest::newRow("no signal, output")
            << ":/english" << true << 7 << 2 << "Output background color setting [prot 7]";
        QTest::newRow("no signal, chinese output") << ":/chinese" << true << 7 << 2 << "输出背景色设置 [Prot 7]";
    }
    void titles()
    {
        QFETCH(QString, language);
        QFETCH(bool, noSignal);
        QFETCH(int, port);
        QFETCH(int, direction);
        QFETCH(QString, title);
        fixture.setLanguage(language);
        QScopedPointer<QWidget> dialog;
        if (noSignal) {
            auto *d = new CDlgNoSignalOutput;
            // The no-signal label already has a text from construction, which setPort then
            // replaces.
            QCOMPARE(d->findChild<QLabel *>(QStringLiteral("label_title"))->text(),
                     language.contains("english") ? QStringLiteral("No Input") : QStringLiteral("无信号输入"));
            d->setPort(port, direction);
            dialog.reset(d);
        } else {
            auto *d = new CDlgGraphicalTestMode;
            d->setPort(port, direction);
            dialog.reset(d);
        }
        fixture.setLanguage(QString());
        QCOMPARE(dialog->findChild<QLabel *>(QStringLiteral("label_title"))->text(), title);
    }

    // The no-signal dialog moves itself: a drag from its title or
    // background moves it, a drag from a choice does not.
    void noSignalDragging()
    {
        CDlgNoSignalOutput dialog;
        dialog.move(100, 100);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Sends a press, a move by (30, 20) and a release straight to the given widget, then
        // returns where the dialog ended up.
        const auto drag = [&dialog](QWidget *from) {
            const QPoint start = from->rect().center();
            const QPoint global = from->mapToGlobal(start);
            QMouseEvent press(QEvent::MouseButtonPress, start, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(from, &press);
            QMouseEvent move(QEvent::MouseMove, start + QPoint(30, 20), global + QPoint(30, 20), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(from, &move);
            QMouseEvent release(QEvent::MouseButtonRelease, start + QPoint(30, 20), global + QPoint(30, 20),
                                Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(from, &release);
            return dialog.pos();
        };
        const QPoint start = dialog.pos();
        // A drag on the title moves the dialog by (30, 20) and a drag on a radio button leaves it
        // there. A drag on the background child named widget moves it again, to (60, 40) in total.
        QCOMPARE(drag(dialog.findChild<QLabel *>(QStringLiteral("label_title"))), start + QPoint(30, 20));
        QCOMPARE(drag(dialog.findChild<QRadioButton *>(QStringLiteral("radioButton_RedGrid"))), start + QPoint(30, 20));
        QCOMPARE(drag(dialog.findChild<QWidget *>(QStringLiteral("widget"))), start + QPoint(60, 40));
        fixture.startFresh(); // the press on a choice does not select it without a release inside
    }
};

QTEST_MAIN(tst_PatternDialogs)
#include "tst_patterndialogs.moc"
