/*
 * Tests the dialog that shows text received from the device and the last command sent. Received
 * chunks go in through appendReceived and are read back through receivedText. Sent commands go in
 * through showSentCommand and are read back through lastSentCommand. Several cases reach the
 * dialog only through child widgets looked up by object name, so renaming those widgets in the
 * form breaks them. The bounded-view and typed-command cases need a WireFixture with its link up
 * and its FakeDevice. The FormTiming case checks that feeding works whether or not the widgets
 * exist yet.
 */
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include <cmath>

#include <memory>

#include "cbasehost.h"
#include "cdlgcommandmonitor.h"
#include "ctextedit.h"
#include "fakedevice.h"
#include "linkevents.h"
#include "wirefixture.h"

class tst_CDlgCommandMonitor : public QObject
{
    Q_OBJECT

private slots:
    void receivedChunksAreShownWithoutHeartbeats_data();
    void receivedChunksAreShownWithoutHeartbeats();
    void viewIsEmptiedPastNinetyNineLines();
    void viewStaysBoundedHoweverTheBytesAreSplit_data();
    void viewStaysBoundedHoweverTheBytesAreSplit();
    void typedCommandGoesOutUnchanged();
    void lastCommandIsShownMaskedAndCopied();
    void contextMenuOffersClearCopyAndSelectAll();
    void leftDragOnTheBodyMovesTheDialog();
    void labelsAreReadable();
    void feedBeforeTheFormIsBuilt_data();
    void feedBeforeTheFormIsBuilt();
};

// Each row gives the chunks fed in order and the text expected back. Heartbeat lines are dropped,
// and only the first heartbeat line in a chunk goes, so the row with two copies expects the second
// to stay. A zero byte ends the text, and markup stays literal.
void tst_CDlgCommandMonitor::receivedChunksAreShownWithoutHeartbeats_data()
{
    QTest::addColumn<QList<QByteArray>>("chunks");
    QTest::addColumn<QString>("shown");

    QTest::newRow("heartbeat answer alone") << QList<QByteArray>{"<HeartBeat>\r\n"} << QString();
    QTest::newRow("two answers in one chunk show the second")
        << QList<QByteArray>{"<HeartBeat>\r\n<HeartBeat>\r\n"} << QStringLiteral("<HeartBeat>");
    QTest::newRow("answer among replies")
        << QList<QByteArray>{"<KEL-VOR88>\r\n<HeartBeat>\r\n<Device_A>\r\n"}
        << QStringLiteral("<KEL-VOR88>\n<Device_A>");
    QTest::newRow("answer without line end leaves the next reply whole")
        << QList<QByteArray>{"<HeartBeat><MAP1,2,3>"} << QStringLiteral("<MAP1,2,3>");
    // The explicit length of 7 keeps the zero byte and "<B>" in the array; built from the literal
    // alone, the array would stop at the zero.
    QTest::newRow("text ends at a zero byte") << QList<QByteArray>{QByteArray("<A>\0<B>", 7)} << QStringLiteral("<A>");
    QTest::newRow("tags are plain text") << QList<QByteArray>{"<b>bold</b><p>"} << QStringLiteral("<b>bold</b><p>");
    // The empty middle chunk adds no line: two non-empty chunks give two paragraphs, joined by
    // "\n" in receivedText.
    QTest::newRow("one paragraph per chunk")
        << QList<QByteArray>{"<Device_A>\r\n", "", "<Device_B>"} << QStringLiteral("<Device_A>\n<Device_B>");
}

void tst_CDlgCommandMonitor::receivedChunksAreShownWithoutHeartbeats()
{
    QFETCH(QList<QByteArray>, chunks);
    QFETCH(QString, shown);
    CDlgCommandMonitor monitor;
    // qAsConst keeps the range-for from detaching the implicitly shared list.
    for (const QByteArray &chunk : qAsConst(chunks))
        monitor.appendReceived(chunk);
    QCOMPARE(monitor.receivedText(), shown);
}

void tst_CDlgCommandMonitor::viewIsEmptiedPastNinetyNineLines()
{
    CDlgCommandMonitor monitor;
    auto *edit = monitor.findChild<CTextEdit *>(QStringLiteral("textEdit"));
    QVERIFY(edit);
    for (int line = 1; line <= 100; ++line)
        monitor.appendReceived(QStringLiteral("<Temp/%1/In/40>\r\n").arg(line).toLatin1());
    // Each chunk becomes its own block, so 100 chunks give exactly 100 blocks and the view still
    // holds them all.
    QCOMPARE(edit->document()->blockCount(), 100);
    // The 101st chunk crosses the limit: the view is emptied first, so only this line remains
    // rather than the newest 99.
    monitor.appendReceived("<Temp/101/In/40>\r\n");
    QCOMPARE(monitor.receivedText(), QStringLiteral("<Temp/101/In/40>"));
}

namespace {

// The process's resident memory, in KiB.
qint64 residentKiB()
{
    // Reads the VmRSS entry from the Linux proc file; gives -1 when the file cannot be opened or
    // has no such line.
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

} // namespace

// 20 MB from the device, as a garbled link delivers it: without a line
// break, or in lines far longer than any reply. The view keeps the newest
// text up to its bound, and the console's memory does not grow with it.
void tst_CDlgCommandMonitor::viewStaysBoundedHoweverTheBytesAreSplit_data()
{
    QTest::addColumn<int>("lineBytes");
    QTest::newRow("no line break") << 0;
    QTest::newRow("lines of 100 KB") << 100 * 1024;
}

void tst_CDlgCommandMonitor::viewStaysBoundedHoweverTheBytesAreSplit()
{
    QFETCH(int, lineBytes);
    WireFixture wire;
    QVERIFY(wire.linkUp());
    FakeDevice &device = *wire.device;
    CDlgCommandMonitor monitor;
    // Feeds the monitor through the same signal the link emits for received bytes, so the data
    // takes the real path from the socket.
    connect(LinkEvents::instance(), &LinkEvents::si_monitorReceived, &monitor, &CDlgCommandMonitor::appendReceived);
    auto *view = monitor.findChild<CTextEdit *>(QStringLiteral("textEdit"));
    QVERIFY(view);

    const int burstBytes = 1024 * 1024;
    const QByteArray fragment("<Port /");
    qint64 baseline = 0;
    for (int burst = 1; burst <= 20; ++burst) {
        // 1048576 / 7 = 149796 fragments, so each burst is 1048572 bytes.
        QByteArray bytes = fragment.repeated(burstBytes / fragment.size());
        if (lineBytes > 0) {
            // With 102400-byte lines, breaks land at indices 102399, 204799 and so on, ten per
            // burst, so every line including its break is exactly lineBytes long.
            for (int at = lineBytes; at < bytes.size(); at += lineBytes)
                bytes[at - 1] = '\n';
        }
        // The burst's end names it, so the test knows when it has landed.
        const QByteArray end = "<End" + QByteArray::number(burst) + ">";
        // The marker overwrites the burst's tail instead of being appended, so the burst size
        // stays the same.
        bytes.replace(bytes.size() - end.size(), end.size(), end);
        device.send(bytes);
        // Polls for up to 60 s, processing events, until the marker is the newest text; earlier
        // bursts may arrive split across many chunks.
        QTRY_VERIFY_WITH_TIMEOUT(monitor.receivedText().endsWith(QLatin1String(end)), 60000);
        // MaxChars is the view's bound; the failure message carries the actual length.
        QVERIFY2(monitor.receivedText().size() <= CDlgCommandMonitor::MaxChars,
                 qPrintable(QString::number(monitor.receivedText().size())));
        // Nothing dropped is kept aside either.
        QCOMPARE(view->document()->availableUndoSteps(), 0);
        // The first burst sets the buffers up; the growth counts from there.
        if (burst == 1)
            baseline = residentKiB();
    }
    // Nineteen further bursts bring about 19 MiB, so growth under 20 MiB shows the dropped text
    // was not retained.
    const qint64 grownKiB = residentKiB() - baseline;
    QVERIFY2(grownKiB < 20 * 1024, qPrintable(QStringLiteral("%1 KiB").arg(grownKiB)));
}

void tst_CDlgCommandMonitor::typedCommandGoesOutUnchanged()
{
    WireFixture wire;
    QVERIFY(wire.linkUp());
    FakeDevice &device = *wire.device;

    CDlgCommandMonitor monitor;
    auto *typed = monitor.findChild<QLineEdit *>(QStringLiteral("lineEdit_2"));
    auto *send = monitor.findChild<QPushButton *>(QStringLiteral("Btn_Send"));
    QVERIFY(typed && send);

    // device.received() is checked below against the command alone, which shows this click with an
    // empty field sent nothing.
    send->click(); // empty field: nothing goes out
    typed->setText(QStringLiteral("<^Custom 1,2>"));
    send->click();
    QVERIFY(device.waitForReceived("<^Custom 1,2>"));
    // Gives any trailing bytes time to arrive before the exact comparison, so an added terminator
    // would be caught.
    CBaseHost::waitMs(50);
    QCOMPARE(device.received(), QByteArray("<^Custom 1,2>")); // no terminator, nothing before
    QCOMPARE(monitor.lastSentCommand(), QStringLiteral("<^Custom 1,2>"));
    // The field keeps its text after sending.
    QCOMPARE(typed->text(), QStringLiteral("<^Custom 1,2>"));

}

void tst_CDlgCommandMonitor::lastCommandIsShownMaskedAndCopied()
{
    CDlgCommandMonitor monitor;
    monitor.showSentCommand(QStringLiteral("<#OPEN1,3,5,2,0,0,1920,1080>"));
    // The empty call leaves the earlier command in place.
    monitor.showSentCommand(QString()); // an empty text changes nothing
    QCOMPARE(monitor.lastSentCommand(), QStringLiteral("<#OPEN1,3,5,2,0,0,1920,1080>"));
    auto *copy = monitor.findChild<QPushButton *>(QStringLiteral("Btn_Copy"));
    QVERIFY(copy);
    // Copy puts the stored command on the application clipboard.
    copy->click();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("<#OPEN1,3,5,2,0,0,1920,1080>"));

    // For a login command, everything after "<EntrySys/" is masked before it is stored, so
    // lastSentCommand never holds the password.
    monitor.showSentCommand(QStringLiteral("<EntrySys/admin\0\0pass>"));
    QVERIFY(!monitor.lastSentCommand().contains(QStringLiteral("pass")));
    QVERIFY(monitor.lastSentCommand().startsWith(QStringLiteral("<EntrySys/******")));
}

void tst_CDlgCommandMonitor::contextMenuOffersClearCopyAndSelectAll()
{
    CDlgCommandMonitor monitor;
    monitor.show();
    monitor.appendReceived("<Device_A>\r\n");
    auto *edit = monitor.findChild<CTextEdit *>(QStringLiteral("textEdit"));
    QVERIFY(edit);

    QStringList offered;
    // sendEvent blocks while the menu runs its own loop, so the timer fires inside that loop. It
    // records the action texts, triggers the first action (Clear) and closes the menu so sendEvent
    // returns. If no popup is active, offered stays empty and the comparison fails.
    QTimer::singleShot(100, [&offered] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (QAction *action : menu->actions())
            offered.append(action->text());
        menu->actions().first()->trigger();
        menu->close();
    });
    // A right click reaches a scroll area through its viewport.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), edit->viewport()->mapToGlobal(QPoint(5, 5)));
    // The event's position is (5, 5) in viewport coordinates, and its global position is derived
    // from the same point.
    QApplication::sendEvent(edit->viewport(), &event);

    QCOMPARE(offered, (QStringList{QStringLiteral("Clear"), QStringLiteral("Copy"), QStringLiteral("Select All")}));
    // Triggering the first action, Clear, has emptied the view.
    QCOMPARE(monitor.receivedText(), QString());
}

// The frameless monitor follows the cursor of a left-button drag on its
// body; other buttons and moves without a press leave it where it is.
void tst_CDlgCommandMonitor::leftDragOnTheBodyMovesTheDialog()
{
    CDlgCommandMonitor dialog;
    // Worked numbers for the drag below: a press at (300, 300) with the dialog at (100, 100) keeps
    // a 200, 200 offset. Moving to (350, 320) puts the dialog at (150, 120), and then (340, 330)
    // puts it at (140, 130).
    dialog.move(100, 100);
    const auto send = [&dialog](QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons buttons,
                                const QPoint &cursor) {
        // The local position is fixed at (5, 5); only the global cursor position varies, and the
        // dialog's position follows from it.
        QMouseEvent event(type, QPointF(5, 5), QPointF(cursor), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(&dialog, &event);
    };

    // The move reports the left button held but no press came first, so there is no drag.
    send(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, {300, 300});
    QCOMPARE(dialog.pos(), QPoint(100, 100));
    // A right-button press followed by a move does not start a drag.
    send(QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, {300, 300});
    send(QEvent::MouseMove, Qt::NoButton, Qt::RightButton, {350, 320});
    QCOMPARE(dialog.pos(), QPoint(100, 100));

    send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, {300, 300});
    send(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, {350, 320});
    QCOMPARE(dialog.pos(), QPoint(150, 120));
    send(QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, {340, 330});
    QCOMPARE(dialog.pos(), QPoint(140, 130));
    // Without the left button held the cursor no longer carries the dialog.
    send(QEvent::MouseMove, Qt::NoButton, Qt::NoButton, {400, 400});
    QCOMPARE(dialog.pos(), QPoint(140, 130));
}


namespace {

double luminance(const QColor &color)
{
    // Converts one 0–255 sRGB channel to linear light with the WCAG relative-luminance formula.
    const auto channel = [](double value) {
        value /= 255.0;
        return value <= 0.03928 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
    };
    // Relative luminance weights the linear channels; white gives 1.0 and black gives 0.0.
    return 0.2126 * channel(color.red()) + 0.7152 * channel(color.green()) + 0.0722 * channel(color.blue());
}

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    // WCAG contrast ratio: white on black gives (1.0 + 0.05) / (0.0 + 0.05) = 21, and equal
    // colours give 1.
    return (qMax(la, lb) + 0.05) / (qMin(la, lb) + 0.05);
}

} // namespace

// Every label keeps at least 4.5 : 1 against what is drawn behind it.
void tst_CDlgCommandMonitor::labelsAreReadable()
{
    // Registers the compiled resource set named resources, so the grab below shows the picture
    // rather than a plain fill.
    Q_INIT_RESOURCE(resources); // the panel's background picture
    CDlgCommandMonitor dialog;
    dialog.show();
    // Waiting for exposure makes grab() render the dialog as laid out on screen.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    const QImage picture = dialog.grab().toImage();
    QList<QWidget *> labels;
    for (QLabel *label : dialog.findChildren<QLabel *>())
        labels << label;
    for (QGroupBox *group : dialog.findChildren<QGroupBox *>())
        labels << group; // their titles
    // Guards against a form whose labels are not found, which would make the loop pass with
    // nothing checked.
    QVERIFY(labels.size() >= 5);
    for (QWidget *label : labels) {
        // Hidden labels draw nothing, so the pixel under them says nothing about their text.
        if (!label->isVisible())
            continue;
        const QColor text = label->palette().color(QPalette::WindowText);
        // The corner of the label's own area shows its background.
        const QPoint corner = label->mapTo(&dialog, QPoint(1, 1));
        const QColor background = picture.pixelColor(corner);
        const double ratio = contrast(text, background);
        QVERIFY2(ratio >= 4.5, qPrintable(QStringLiteral("%1 \"%2\": %3 on %4, %5 : 1")
                                              .arg(label->objectName(), label->property("text").toString(), text.name(),
                                                   background.name())
                                              .arg(ratio, 0, 'f', 2)));
    }
}

void tst_CDlgCommandMonitor::feedBeforeTheFormIsBuilt_data()
{
    QTest::addColumn<int>("timing");
    QTest::newRow("now") << int(FormTiming::Now);
    QTest::newRow("on first use") << int(FormTiming::OnFirstUse);
}

void tst_CDlgCommandMonitor::feedBeforeTheFormIsBuilt()
{
    // The main window keeps the monitor hidden and feeds it every reply and
    // sent command: nothing fed while hidden may be lost, whenever the
    // widgets come to exist.
    QFETCH(int, timing);
    const FormTiming formTiming = FormTiming(timing);
    // With OnFirstUse the constructor builds no widgets; the calls below must work on a dialog
    // with no child widgets.
    CDlgCommandMonitor monitor(nullptr, formTiming);
    QEvent change(QEvent::LanguageChange);
    // A language change arriving before the form exists must be kept for later, not applied to
    // absent widgets.
    QCoreApplication::sendEvent(&monitor, &change);
    // These two feeds leave nothing to show: the heartbeat is dropped and the empty command is
    // ignored.
    monitor.appendReceived("<HeartBeat>\r\n");
    monitor.showSentCommand(QString());
    QCOMPARE(monitor.findChildren<QWidget *>().isEmpty(), formTiming == FormTiming::OnFirstUse);

    monitor.appendReceived("<Device_A>\r\n");
    monitor.showSentCommand(QStringLiteral("<#EchoSplit1>"));
    // Showing builds the form for OnFirstUse and loads into it everything fed while hidden.
    monitor.show();
    QCOMPARE(monitor.receivedText(), QStringLiteral("<Device_A>"));
    QCOMPARE(monitor.lastSentCommand(), QStringLiteral("<#EchoSplit1>"));
    // The tooltip text proves the earlier language change was applied once the widgets existed.
    QCOMPARE(monitor.findChild<QPushButton *>(QStringLiteral("btnCloseDialog"))->toolTip(), QStringLiteral("Close"));
}

QTEST_MAIN(tst_CDlgCommandMonitor)
#include "tst_dlgcommandmonitor.moc"
