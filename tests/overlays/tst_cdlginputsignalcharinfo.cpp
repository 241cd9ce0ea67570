// The input caption dialog against the fake device (input port 12, image
// socket at port + 1000): the opening query and its poll, reading the
// device's answer into the controls, the raw commands of every control,
// and the caption picture upload with its checks.

#include "../link/wirefixture.h"
#include "../mainwindow/modalcloser.h"
#include "apppaths.h"
#include "cdlginputsignalcharinfo.h"
#include "conebitpicture.h"
#include "creplypoll.h"
#include "pollqueries.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTemporaryDir>
#include <QToolButton>
#include <QtEndian>

namespace {

// The input port the dialog is opened for; the upload frames carry it as <Port_num12>.
const int kPort = 12;
// The query the dialog sends on opening and again each time its poll asks. openingQueriesAndPolls
// counts four of them in all.
const QByteArray kQuery("SetOSD12.");
// The style sheet of a marked button, such as the current direction or an active style toggle.
const char *const kMarked = "Color:#EEE;background:#444;";

// A BMP as the device reads it: size, bits per pixel, and the rows in the
// order they are stored, each pixel as its palette colour.
struct Bmp
{
    // Set only when the whole 1-bit picture was parsed. Any early return leaves it false, with
    // whatever header fields had been read so far.
    bool ok = false;
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    // The rows are kept in file order. The code does not reorder them by the sign of the height.
    QVector<QVector<QRgb>> storedRows;
};

Bmp readBmp(const QByteArray &bytes)
{
    Bmp bmp;
    // 62 bytes is the smallest 1-bit BMP: a 14-byte file header, a 40-byte info header and two
    // 4-byte palette entries.
    if (bytes.size() < 62 || !bytes.startsWith("BM"))
        return bmp;
    const auto u32 = [&](int at) { return qFromLittleEndian<quint32>(bytes.constData() + at); };
    const auto u16 = [&](int at) { return qFromLittleEndian<quint16>(bytes.constData() + at); };
    // These are the standard BMP header offsets: 10 for the pixel data offset, 14 for the info
    // header size, 18 and 22 for the width and height, and 28 for the bits per pixel.
    const int dataOffset = int(u32(10));
    const int headerSize = int(u32(14));
    bmp.width = int(u32(18));
    bmp.height = int(qint32(u32(22)));
    bmp.bitsPerPixel = u16(28);
    if (bmp.bitsPerPixel != 1)
        return bmp;
    QRgb palette[2];
    for (int i = 0; i < 2; ++i) {
        // The palette follows the info header. Each entry is stored as blue, green, red and a
        // reserved byte, so the red byte is at + 2.
        const int at = 14 + headerSize + 4 * i;
        palette[i] = qRgb(quint8(bytes[at + 2]), quint8(bytes[at + 1]), quint8(bytes[at]));
    }
    // Each row is padded to a whole number of 4-byte words. For a width of 256 that is (287 / 32)
    // x 4 = 32 bytes; for a width of 10 it is 4 bytes.
    const int stride = ((bmp.width + 31) / 32) * 4;
    // A picture whose pixel data runs past the end of the bytes is refused and left with ok false.
    if (dataOffset + stride * bmp.height > bytes.size())
        return bmp;
    for (int row = 0; row < bmp.height; ++row) {
        QVector<QRgb> pixels;
        for (int x = 0; x < bmp.width; ++x) {
            const quint8 byte = quint8(bytes[dataOffset + row * stride + x / 8]);
            // The most significant bit is the leftmost pixel. For example, x = 9 reads byte 1 and
            // shifts by 7 - 1 = 6.
            pixels << palette[(byte >> (7 - x % 8)) & 1];
        }
        bmp.storedRows << pixels;
    }
    bmp.ok = true;
    return bmp;
}

// The frame's picture, or an empty array when the frame is not as expected.
QByteArray framedPicture(const QByteArray &frame, const QByteArray &start)
{
    if (!frame.startsWith(start) || !frame.endsWith("<Osd_end>"))
        return QByteArray();
    // The 9 bytes cut from the end are the length of "<Osd_end>". For
    // "<Osd_start><Port_num12>BM…<Osd_end>", this returns only the BM bytes.
    return frame.mid(start.size(), frame.size() - start.size() - 9);
}

} // namespace

class tst_CDlgInputSignalCharInfo : public QObject
{
    Q_OBJECT

private:
    // One fixture serves every test. init relinks it and cleanup unlinks it, so each test starts
    // from a fresh device.
    WireFixture fixture;
    std::unique_ptr<CDlgInputSignalCharInfo> dialog;

    template <typename T = QWidget>
    T *child(const char *name) const
    {
        // findChild matches the object name and returns null when no child has it. The tests then
        // dereference that null pointer.
        return dialog->findChild<T *>(QLatin1String(name));
    }

    // The fake device with its image port; its answer on connect makes the
    // gateway open the image socket.
    bool linkWithImageSocket()
    {
        fixture.unlink();
        // start(true) also opens the device's image port. The heartbeat answer on connect is what
        // makes the gateway open its image socket.
        fixture.device.reset(new FakeDevice);
        if (!fixture.device->start(true))
            return false;
        fixture.device->setReplyOnConnect("<HeartBeat>\r\n");
        fixture.client.reset(new CTcpClient);
        fixture.client->ip = QStringLiteral("127.0.0.1");
        fixture.client->port = fixture.device->port();
        fixture.client->openLink();
        fixture.host->setLink(fixture.client.get());
        // Waits for the login and then for one image connection. Only after both does the host
        // count as connected, so the dialog's commands have somewhere to go.
        if (!CBaseHost::waitMs(30000, [this] { return fixture.client->loginConnected; }))
            return false;
        if (!fixture.device->waitForImageConnections(1))
            return false;
        fixture.host->connected = true;
        return true;
    }

    void openDialog()
    {
        // Constructing the dialog sends the opening query and starts the reply poll, as
        // openingQueriesAndPolls shows.
        dialog.reset(new CDlgInputSignalCharInfo(nullptr, kPort));
        dialog->setStationTitle(QStringLiteral("HDMI 12"), kPort);
    }

    // Lets the device's bytes arrive and the gateway handle them.
    void deliver(const QByteArray &answer)
    {
        // Waits until the gateway has added at least one reply, so the dialog's next poll tick can
        // read it.
        const int before = fixture.host->osdReplies.size();
        fixture.device->send(answer);
        QTRY_VERIFY_WITH_TIMEOUT(fixture.host->osdReplies.size() > before, 30000);
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(resources);
        Q_INIT_RESOURCE(translations);
    }
    void init()
    {
        QVERIFY(fixture.prepareFolder());
        // This is the folder that the caption upload writes its work files under.
        QVERIFY(QDir(appDir).mkpath(QStringLiteral("ConversionProcessing/CharacterLogo")));
        QVERIFY(linkWithImageSocket());
    }
    void cleanup()
    {
        // The dialog is destroyed first. The host is then marked disconnected, the link is dropped
        // and the replies are emptied, so that nothing carries over into the next test.
        dialog.reset();
        fixture.host->connected = false;
        fixture.unlink();
        fixture.host->osdReplies.clear();
    }

    void openingQueriesAndPolls();
    void openingQueriesInRealTime();
    void notConnectedSendsNothing();
    void answerFillsTheControls();
    void actions_data();
    void actions();
    void styleToggles();
    void captionLimit_data();
    void captionLimit();
    void uploadContent();
    void uploadPicture();
    void tooLargeText();
    void unreadablePicture();
};

void tst_CDlgInputSignalCharInfo::openingQueriesAndPolls()
{
    QSignalSpy echoes(fixture.host, &CBaseHost::si_setMonitorSendCommand);
    // Replies left from another input must not be read as this dialog's answer. Opening the dialog
    // clears them, as the next check confirms.
    fixture.host->osdReplies << "<OSD Opened>" << ""; // another input's old answer
    openDialog();
    QCOMPARE(child<QLabel>("lblTitle_2")->text(), QStringLiteral("Station Mark(HDMI 12)"));
    QVERIFY(fixture.host->osdReplies.isEmpty());
    QVERIFY(!child<QCheckBox>("checkBox_ShowOrHide")->isChecked());

    // The test ticks the poll itself, before any event lets the poll's own
    // timer tick.
    CReplyPoll *poll = dialog->replyPoll();
    QVERIFY(poll->isActive());
    QCOMPARE(poll->ticks(), 0);
    QList<int> queries;
    for (int tick = 1; tick <= 30; ++tick) {
        // Each query empties osdReplies, so a list that is empty after a tick marks the ticks that
        // asked again. Here those are ticks 10, 20 and 30, and the poll stops after the 30th.
        fixture.host->osdReplies << "<CharSpeed3>"; // cleared by each query
        poll->tick();
        if (fixture.host->osdReplies.isEmpty())
            queries << tick;
        QCOMPARE(poll->isActive(), tick < 30);
    }
    QCOMPARE(queries, QList<int>({10, 20, 30}));
    // The opening query and the three of the poll, nothing else.
    QCOMPARE(fixture.settleQuiet(), kQuery.repeated(4));
    // Raw commands are not echoed to the command monitor, so its signal never fires.
    QCOMPARE(echoes.count(), 0); // raw: nothing in the command monitor
}

void tst_CDlgInputSignalCharInfo::openingQueriesInRealTime()
{
    openDialog();
    CReplyPoll *poll = dialog->replyPoll();
    // The recorder is installed after the opening query went out, and it records that query at 0
    // ms. It restores the poll's requery when the test ends.
    const PollQueries asked(poll);
    // Waits up to 60 s for the poll to finish. On failure, the message lists when each query was
    // asked.
    QVERIFY2(QTest::qWaitFor([poll] { return !poll->isActive(); }, 60000), qPrintable(asked.text()));
    // Ten ticks of 100 ms between two queries, or more on a busy machine; a
    // repeating timer catches a late tick up with the next one, and a coarse
    // one may fire a little early: at least eight.
    QVERIFY2(asked.times().size() == 4 && asked.shortestGap() >= 8 * CReplyPoll::kIntervalMs,
             qPrintable(asked.text()));
    // The device must have received exactly the four queries, including any that arrive late.
    QVERIFY(fixture.device->waitForReceived(kQuery, 4));
    fixture.settleQuiet();
    QCOMPARE(fixture.device->count(kQuery), 4);
}

void tst_CDlgInputSignalCharInfo::notConnectedSendsNothing()
{
    // While the host is disconnected, the poll still runs its 30 ticks and stops, but neither it
    // nor the buttons send anything.
    fixture.host->connected = false;
    openDialog();
    CReplyPoll *poll = dialog->replyPoll();
    for (int tick = 1; tick <= 30; ++tick) {
        QVERIFY(poll->isActive());
        poll->tick();
    }
    QVERIFY(!poll->isActive());
    child<QPushButton>("pushButton")->click();
    child<QPushButton>("pushButton_Left")->click();
    // Waits a short while and expects no bytes at all.
    QCOMPARE(fixture.settle(0, 50), QByteArray());
}

void tst_CDlgInputSignalCharInfo::answerFillsTheControls()
{
    openDialog();
    // Consumes the opening query, so the capture holds only what follows.
    fixture.settle(kQuery.size());
    // One answer carries all the lines. The tick that follows reads it: the state into the
    // checkbox, the colour into the button, the position into the fields, the speed into the
    // slider, and direction 2 as the marked right button.
    deliver("<OSD Opened>\r\n<Color255,0,0>\r\n<CharPos100,200>\r\n<CharSpeed5>\r\n<CharDir2>\r\n");
    fixture.startFresh();
    dialog->replyPoll()->tick();

    QVERIFY(child<QCheckBox>("checkBox_ShowOrHide")->isChecked());
    QCOMPARE(child<QToolButton>("toolButton_CharRGB")->styleSheet(), QStringLiteral("background-color:rgb(255,0,0)"));
    QCOMPARE(child<QLineEdit>("lineEdit_Char_X")->text(), QStringLiteral("100"));
    QCOMPARE(child<QLineEdit>("lineEdit_Char_Y")->text(), QStringLiteral("200"));
    QCOMPARE(child<QSlider>("horizontalSlider_ScrollSpeed")->value(), 5);
    QCOMPARE(child<QLabel>("label_speed")->text(), QStringLiteral("5"));
    QCOMPARE(child<QPushButton>("pushButton_Right")->styleSheet(), QLatin1String(kMarked));
    // The poll stops once an answer has been read, and reading it sends nothing back.
    QVERIFY(!dialog->replyPoll()->isActive());
    QCOMPARE(fixture.settle(0, 50), QByteArray()); // nothing sent back

    // The speed the answer set is not echoed: the first step is swallowed.
    QSlider *slider = child<QSlider>("horizontalSlider_ScrollSpeed");
    // The first step from 5 to 6 is swallowed. The second step sends 7 as a raw command, whose 13
    // bytes are "<#CharSpeed7>".
    QTest::keyClick(slider, Qt::Key_Right);
    QCOMPARE(fixture.settle(0, 50), QByteArray());
    QTest::keyClick(slider, Qt::Key_Right);
    QCOMPARE(fixture.settle(13), QByteArray("<#CharSpeed7>"));

    // The background answers, each of its own.
    deliver("<OSD Bgcolor Opened>\r\n");
    deliver("<BgColor0,0,255>\r\n");
    dialog->replyPoll()->tick();
    QVERIFY(child<QCheckBox>("checkBox_background_switch")->isChecked());
    QCOMPARE(child<QToolButton>("toolButton_background_RGB")->styleSheet(),
             QStringLiteral("background-color:rgb(0,0,255)"));
}

using DialogAction = std::function<void(CDlgInputSignalCharInfo *)>;
// The metatype lets a std::function serve as a test data column.
Q_DECLARE_METATYPE(DialogAction)

void tst_CDlgInputSignalCharInfo::actions_data()
{
    QTest::addColumn<DialogAction>("action");
    QTest::addColumn<QByteArray>("wire");

    const auto click = [](const char *name) {
        return DialogAction([name](CDlgInputSignalCharInfo *d) {
            d->findChild<QAbstractButton *>(QLatin1String(name))->click();
        });
    };
    // Replaces the colour picker, so no dialog appears. An invalid QColor stands for a cancelled
    // choice, and such a choice sends nothing.
    const auto pick = [](const char *button, QColor color) {
        return DialogAction([button, color](CDlgInputSignalCharInfo *d) {
            d->colorPicker = [color] { return color; };
            d->findChild<QAbstractButton *>(QLatin1String(button))->click();
        });
    };
    const auto typeAndReturn = [](const char *edit, const QString &text) {
        return DialogAction([edit, text](CDlgInputSignalCharInfo *d) {
            auto *line = d->findChild<QLineEdit *>(QLatin1String(edit));
            line->clear();
            QTest::keyClicks(line, text);
            QTest::keyClick(line, Qt::Key_Return);
        });
    };
    // Sets both position fields before running the given action, so a row can test Ok or Return
    // with either field empty.
    const auto fill = [](const QString &x, const QString &y, const DialogAction &then) {
        return DialogAction([x, y, then](CDlgInputSignalCharInfo *d) {
            d->findChild<QLineEdit *>("lineEdit_Char_X")->setText(x);
            d->findChild<QLineEdit *>("lineEdit_Char_Y")->setText(y);
            then(d);
        });
    };

    QTest::newRow("show on") << click("checkBox_ShowOrHide") << QByteArray("CharOpen.");
    QTest::newRow("show on, off") << DialogAction([click](CDlgInputSignalCharInfo *d) {
        click("checkBox_ShowOrHide")(d);
        click("checkBox_ShowOrHide")(d);
    }) << QByteArray("CharOpen.CharClose.");
    QTest::newRow("background on") << click("checkBox_background_switch") << QByteArray("CharBgOpen.");
    QTest::newRow("background on, off") << DialogAction([click](CDlgInputSignalCharInfo *d) {
        click("checkBox_background_switch")(d);
        click("checkBox_background_switch")(d);
    }) << QByteArray("CharBgOpen.CharBgClose.");
    QTest::newRow("left") << click("pushButton_Left") << QByteArray("<#CharDir1>");
    QTest::newRow("right") << click("pushButton_Right") << QByteArray("<#CharDir2>");
    QTest::newRow("character colour") << pick("toolButton_CharRGB", QColor(255, 0, 0))
                                      << QByteArray("<#CharColor255,0,0>");
    QTest::newRow("background colour") << pick("toolButton_background_RGB", QColor(0, 0, 255))
                                       << QByteArray("<#CharBgColor0,0,255>");
    QTest::newRow("colour cancelled") << pick("toolButton_CharRGB", QColor()) << QByteArray();
    // Past 1000, or not a whole number: refused with a notice.
    QTest::newRow("X typed past 1000") << fill("", "200", typeAndReturn("lineEdit_Char_X", "1500")) << QByteArray();
    QTest::newRow("Y typed negative") << fill("30", "", typeAndReturn("lineEdit_Char_Y", "-5")) << QByteArray();
    QTest::newRow("Y returned") << fill("30", "", typeAndReturn("lineEdit_Char_Y", "5"))
                                << QByteArray("<#CharPos30,5>");
    QTest::newRow("erase") << click("pushButton") << QByteArray("<CharErase>");
    // Ok always sends the speed, here 0 because no answer set one. It adds the position only when
    // both fields are filled.
    QTest::newRow("Ok, position fields empty") << click("m_pBtnOK") << QByteArray("<#CharSpeed0>");
    QTest::newRow("Ok, one position field empty") << fill("40", "", click("m_pBtnOK")) << QByteArray("<#CharSpeed0>");
    QTest::newRow("Ok with a position")
        << fill("40", "50", click("m_pBtnOK")) << QByteArray("<#CharSpeed0><#CharPos40,50>");
    QTest::newRow("Close") << click("m_pBtnCancel") << QByteArray();
    QTest::newRow("close button") << click("m_pBtnCloseDialog") << QByteArray();
}

void tst_CDlgInputSignalCharInfo::actions()
{
    QFETCH(DialogAction, action);
    QFETCH(QByteArray, wire);
    openDialog();
    fixture.settle(kQuery.size());
    // Stopping the poll keeps its requeries out of the capture that startFresh begins.
    dialog->replyPoll()->stop();
    fixture.startFresh();
    QSignalSpy echoes(fixture.host, &CBaseHost::si_setMonitorSendCommand);
    // Closes any notice the action opens and records its text. Only the two rows whose tag
    // contains "typed" show one.
    ModalCloser notices;
    action(dialog.get());
    // For a row that expects nothing, this waits briefly for any stray bytes.
    QCOMPARE(fixture.settle(wire.size(), 50), wire);
    QCOMPARE(echoes.count(), 0);
    const QByteArray tag = QTest::currentDataTag();
    if (tag == "X typed past 1000")
        QCOMPARE(child<QLineEdit>("lineEdit_Char_X")->text(), QString());
    if (tag == "Y typed negative")
        QCOMPARE(child<QLineEdit>("lineEdit_Char_Y")->text(), QString());
    QCOMPARE(notices.texts.size(), tag.contains("typed") ? 1 : 0);
    if (QByteArray(QTest::currentDataTag()) == "character colour")
        QCOMPARE(child<QToolButton>("toolButton_CharRGB")->styleSheet(),
                 QStringLiteral("background-color:rgb(255,0,0)"));
}

void tst_CDlgInputSignalCharInfo::styleToggles()
{
    openDialog();
    fixture.startFresh();
    QPushButton *bold = child<QPushButton>("pushButton_Fontbold");
    // Three toggles leave the caption font bold and its button marked. The direction click after
    // them leaves the weight alone.
    for (int i = 0; i < 3; ++i)
        bold->click();
    QCOMPARE(dialog->captionFont().weight(), int(QFont::Bold));
    QCOMPARE(bold->styleSheet(), QLatin1String(kMarked));
    child<QPushButton>("pushButton_Left")->click();
    QCOMPARE(dialog->captionFont().weight(), int(QFont::Bold));

    QPushButton *italic = child<QPushButton>("pushButton_Fontltalic");
    italic->click();
    QCOMPARE(dialog->captionFont().style(), QFont::StyleItalic);
    italic->click();
    QCOMPARE(dialog->captionFont().style(), QFont::StyleNormal);
    QVERIFY(italic->styleSheet() != QLatin1String(kMarked));
    child<QPushButton>("pushButton_FontUnderline")->click();
    QVERIFY(dialog->captionFont().underline());
    // 11 bytes are "<#CharDir1>". The style toggles add nothing, so only the direction click
    // reaches the device.
    QCOMPARE(fixture.settle(11, 50), QByteArray("<#CharDir1>")); // the toggles send nothing

    // The padding: one blank before, one after, one more for a slanted text.
    QFont slanted;
    slanted.setStyle(QFont::StyleItalic);
    // One blank is added before the text, one after it, and one more for italic. A trailing blank
    // is dropped first, so "AB " pads the same as "AB", and even an empty text gets its blanks.
    QCOMPARE(COneBitPicture::paddedText("AB", slanted), QStringLiteral(" AB  "));
    QCOMPARE(COneBitPicture::paddedText("AB ", slanted), QStringLiteral(" AB  "));
    QCOMPARE(COneBitPicture::paddedText("AB", QFont()), QStringLiteral(" AB "));
    QCOMPARE(COneBitPicture::paddedText("", slanted), QStringLiteral("  "));
}

void tst_CDlgInputSignalCharInfo::captionLimit_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("fits");
    QTest::newRow("smallest BMP") << qint64(62) << true;
    // The limit is inclusive: 4096 bytes still fit. A size of -1, meaning unreadable, never fits.
    QTest::newRow("4096") << qint64(4096) << true;
    QTest::newRow("4097") << qint64(4097) << false;
    QTest::newRow("unreadable") << qint64(-1) << false;
}

void tst_CDlgInputSignalCharInfo::captionLimit()
{
    QFETCH(qint64, size);
    QFETCH(bool, fits);
    QCOMPARE(COneBitPicture::fitsCaptionLimit(size), fits);
}

void tst_CDlgInputSignalCharInfo::uploadContent()
{
    // From another working directory the work files stay under the
    // application folder.
    QTemporaryDir elsewhere;
    const QString before = QDir::currentPath();
    // Uploading from another working directory must still write the work files under the
    // application folder. The check at the end finds no ConversionProcessing folder in the
    // temporary one.
    QDir::setCurrent(elsewhere.path());

    openDialog();
    child<QComboBox>("comboBox_Fontfamily")->setCurrentText(QStringLiteral("WenQuanYi Micro Hei"));
    child<QComboBox>("comboBox_FontSize")->setCurrentText(QStringLiteral("20"));
    child<QLineEdit>("lineEdit_Fontchar")->setText(QStringLiteral("Hall"));
    child<QPushButton>("pushButton_SendFontdata")->click();

    const QByteArray start("<Osd_start><Port_num12>");
    // Waits until the whole frame has arrived on the image socket, and only then restores the
    // working directory.
    QTRY_VERIFY_WITH_TIMEOUT(fixture.device->imageReceived().endsWith("<Osd_end>"), 30000);
    QDir::setCurrent(before);
    const QByteArray picture = framedPicture(fixture.device->imageReceived(), start);
    QVERIFY(!picture.isEmpty());
    // The bytes sent are exactly those of the text work file.
    QCOMPARE(picture, COneBitPicture::bmpBytes(CDlgInputSignalCharInfo::textWorkFile()));
    const Bmp bmp = readBmp(picture);
    QVERIFY(bmp.ok);
    QCOMPARE(bmp.bitsPerPixel, 1);
    // The text's bounds plus 8 x 5, the text white on black somewhere inside.
    const QFont font = dialog->captionFont();
    QCOMPARE(font.family(), QStringLiteral("WenQuanYi Micro Hei"));
    // The size is that of the padded text " Hall ", with one blank on each side because the font
    // is not italic, plus 8 px across and 5 px down.
    const QRect bounds = QFontMetrics(font).boundingRect(QStringLiteral(" Hall "));
    QCOMPARE(QSize(bmp.width, bmp.height), bounds.size() + QSize(8, 5));
    int white = 0;
    for (const QVector<QRgb> &row : bmp.storedRows)
        white += row.count(qRgb(255, 255, 255));
    QVERIFY(white > 0);
    // The first stored row is part of the margin and holds no white pixel.
    QCOMPARE(bmp.storedRows.first().count(qRgb(255, 255, 255)), 0); // the margin above the text
    QVERIFY(!QFileInfo::exists(elsewhere.filePath("ConversionProcessing")));
}

void tst_CDlgInputSignalCharInfo::uploadPicture()
{
    // A grey ramp under a white top row: levels 128 and up turn white.
    QTemporaryDir folder;
    // Row 0 is white. Rows 1 and 2 are a grey ramp whose level equals x.
    QImage ramp(256, 3, QImage::Format_RGB32);
    for (int x = 0; x < 256; ++x) {
        ramp.setPixel(x, 0, qRgb(255, 255, 255));
        ramp.setPixel(x, 1, qRgb(x, x, x));
        ramp.setPixel(x, 2, qRgb(x, x, x));
    }
    const QString source = folder.filePath("ramp.png");
    QVERIFY(ramp.save(source, "PNG"));

    openDialog();
    child<QLineEdit>("lineEdit_ImageUrl")->setText(source);
    child<QPushButton>("pushButton_SendImage")->click();
    QTRY_VERIFY_WITH_TIMEOUT(fixture.device->imageReceived().endsWith("<Osd_end>"), 30000);
    const Bmp bmp = readBmp(framedPicture(fixture.device->imageReceived(), "<Osd_start><Port_num12>"));
    QVERIFY(bmp.ok);
    QCOMPARE(QSize(bmp.width, bmp.height), QSize(256, 3)); // its own size
    QCOMPARE(bmp.storedRows.first(), QVector<QRgb>(256, qRgb(255, 255, 255))); // top row first
    const QVector<QRgb> last = bmp.storedRows.last();
    // The threshold splits the ramp at 128: x = 127 turns black and x = 128 turns white. The
    // picture keeps its own size and stores its top row first.
    QCOMPARE(last.at(127), qRgb(0, 0, 0));
    QCOMPARE(last.at(128), qRgb(255, 255, 255));
    QCOMPARE(last.mid(0, 128), QVector<QRgb>(128, qRgb(0, 0, 0)));
    QCOMPARE(last.mid(128), QVector<QRgb>(128, qRgb(255, 255, 255)));

    // An empty path does nothing.
    const int received = fixture.device->imageReceived().size();
    child<QLineEdit>("lineEdit_ImageUrl")->clear();
    child<QPushButton>("pushButton_SendImage")->click();
    CBaseHost::waitMs(50);
    QCOMPARE(fixture.device->imageReceived().size(), received);

    // Browse fills the path; a cancelled choice leaves it.
    dialog->imageFileChooser = [&] { return source; };
    child<QPushButton>("pushButton_SelectImageURL")->click();
    QCOMPARE(child<QLineEdit>("lineEdit_ImageUrl")->text(), source);
    dialog->imageFileChooser = [] { return QString(); };
    child<QPushButton>("pushButton_SelectImageURL")->click();
    QCOMPARE(child<QLineEdit>("lineEdit_ImageUrl")->text(), source);
}

void tst_CDlgInputSignalCharInfo::tooLargeText()
{
    openDialog();
    child<QComboBox>("comboBox_Fontfamily")->setCurrentText(QStringLiteral("WenQuanYi Micro Hei"));
    // A 100 pt caption this long makes a work file over the 4096-byte limit. The notice is shown
    // and nothing reaches the image socket, although the work file was still written.
    child<QComboBox>("comboBox_FontSize")->setCurrentText(QStringLiteral("100"));
    child<QLineEdit>("lineEdit_Fontchar")->setText(QStringLiteral("Far too long a caption for the device"));
    ModalCloser closer;
    child<QPushButton>("pushButton_SendFontdata")->click();
    QCOMPARE(closer.texts, QStringList({QStringLiteral("字符过大,无法响应请求")}));
    QVERIFY(COneBitPicture::bmpBytes(CDlgInputSignalCharInfo::textWorkFile()).size() > 4096);
    CBaseHost::waitMs(50);
    QCOMPARE(fixture.device->imageReceived(), QByteArray());
}

void tst_CDlgInputSignalCharInfo::unreadablePicture()
{
    // A picture from an earlier upload is never sent in its place.
    QTemporaryDir folder;
    QImage earlier(8, 8, QImage::Format_RGB32);
    earlier.fill(Qt::white);
    // A picture is planted in the work file first, so a missing source cannot pass off this
    // earlier picture as its own.
    QVERIFY(earlier.save(CDlgInputSignalCharInfo::pictureWorkFile(), "BMP"));

    openDialog();
    child<QLineEdit>("lineEdit_ImageUrl")->setText(folder.filePath("missing.png"));
    ModalCloser closer;
    child<QPushButton>("pushButton_SendImage")->click();
    // The warning names the failure and nothing is sent, so the planted picture never goes out.
    QCOMPARE(closer.texts, QStringList({QStringLiteral("The picture cannot be read or saved, nothing was sent!")}));
    QCOMPARE(closer.titles, QStringList({QStringLiteral("Warning")}));
    CBaseHost::waitMs(50);
    QCOMPARE(fixture.device->imageReceived(), QByteArray());
}

QTEST_MAIN(tst_CDlgInputSignalCharInfo)
#include "tst_cdlginputsignalcharinfo.moc"
