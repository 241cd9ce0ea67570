// The background-picture dialog's actions against the fake device and its
// image listener: switches, upload and countdown, erase, save, snap, the
// custom-resolution intake and the dialog's keys and zoom.

#include "ctcpclient.h"
#include "cviewimgfullscreen.h"
#include "fakedevice.h"
#include "modalcloser.h"
#include "settingskeys.h"
#include "splicesetresolutionfixture.h"
#include "switchcontrol.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QtEndian>
#include <QtTest>

namespace {

// Each pixel's colour depends on both x and y, so scaling or mirroring shows as a changed pixel;
// e.g. (0, 0) is qRgb(11, 7, 0) and (1, 1) is qRgb(48, 60, 58).
QImage pattern(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgb((x * 37 + 11) % 256, (y * 53 + 7) % 256, ((x + y) * 29) % 256));
    }
    return image;
}

} // namespace

// Each test gets a fresh fixture from init() and loses it in cleanup(); only the tests that talk
// to the fake device call linkUp().
class tst_BackgroundPictureDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void uploadFramesThePictureAndCountsDown();
    void countdownTicksOncePerSecond();
    void secondUploadQueuesBehindTheFirst();
    void droppedLinkRecordsNothing();
    void closedImageListenerSendsNothing();
    void switchesEraseAndSave();
    void nothingRawWithoutTheDevice();
    void refusals();
    void browseRemembersTheFile();
    void snapOpensTheInputThenSnaps();
    void snapWithoutInputOnlyShowsThePiece();
    void customResolutionIntake();
    void snapInputIsRemembered();
    void keysAndZoom();
    void hiddenInputsReachAFormBuiltLater_data();
    void hiddenInputsReachAFormBuiltLater();
    void hiddenCellMapFillsTheTables_data();
    void hiddenCellMapFillsTheTables();

private:
    bool linkUp(bool withImagePort = true);
    // Control bytes the action sent, and nothing else.
    QByteArray sentBy(const std::function<void()> &action);
    // A 2 x 2 LCD wall 1 with screens of 4 x 2, outputs 7 and 12 on its first
    // row, switched on, cell (0, 0) chosen with a picture.
    QString prepareWallOne();
    SwitchControl *wallSwitch() { return f->child<SwitchControl>("toolButton_off_on"); }
    SwitchControl *globalSwitch() { return f->child<SwitchControl>("toolButton_off_on_2"); }
    QLineEdit *pathEdit() { return f->child<QLineEdit>("lineEdit_StrdataFilename"); }
    void click(const char *button) { f->child<QPushButton>(button)->click(); }

    // Created in init() and deleted in cleanup(), so it is valid only inside a test.
    SpliceSetResolutionFixture *f = nullptr;
    std::unique_ptr<FakeDevice> device;
    std::unique_ptr<CTcpClient> client;
    // Receives the upload countdown text through the mapSendTimeLabel hook.
    QLabel label;
    QList<int> closedWalls;
    // Each entry is {wall, input, column, row} as passed to openWindowAtCell.
    QList<QList<int>> openedWindows;
};

void tst_BackgroundPictureDialog::init()
{
    f = new SpliceSetResolutionFixture;
    QVERIFY(f->build());
    // Replaces the fixture's hooks: every right is granted, and window closes and openings are
    // recorded; usableInputs still reads f->usableInputs, so a test may set inputs after init().
    CDlgSpliceSetResolution::Hooks hooks;
    hooks.wallName = [](int wall) { return QStringLiteral("Wall %1").arg(wall); };
    hooks.hasRight = [](int) { return true; };
    hooks.usableInputs = [this] { return f->usableInputs; };
    hooks.closeWallWindows = [this](int wall) { closedWalls.append(wall); };
    hooks.openWindowAtCell = [this](int wall, int input, int column, int row) {
        openedWindows.append({wall, input, column, row});
    };
    hooks.mapSendTimeLabel = [this] { return &label; };
    f->dialog->setHooks(hooks);
    label.clear();
    closedWalls.clear();
    openedWindows.clear();
}

void tst_BackgroundPictureDialog::cleanup()
{
    // The connected flag and image socket go down and the link is detached before the client is
    // destroyed, so the host is left with no link to a destroyed client; the device goes last.
    CBaseHost *host = CBaseHost::instance();
    host->connected = false;
    host->closeImageSocket();
    host->setLink(nullptr);
    client.reset();
    device.reset();
    delete f;
    f = nullptr;
}

bool tst_BackgroundPictureDialog::linkUp(bool withImagePort)
{
    device.reset(new FakeDevice);
    // Without the image port the device accepts only the control link.
    if (!device->start(withImagePort))
        return false;
    client.reset(new CTcpClient);
    client->ip = QStringLiteral("127.0.0.1");
    client->port = device->port();
    client->openLink();
    CBaseHost *host = CBaseHost::instance();
    host->setLink(client.get());
    // Waits up to 30 s for the client's login and for the device to count one connection.
    if (!CBaseHost::waitMs(30000, [this] { return client->loginConnected; }) || !device->waitForConnections(1))
        return false;
    host->connected = true;
    host->openImageSocket();
    // With an image port the host's image socket must reach the connected state; without one, the
    // test waits for it to settle unconnected, and that wait's result is not checked.
    if (withImagePort)
        return device->waitForImageConnections(1)
               && CBaseHost::waitMs(30000, [host] { return host->imageSocket->state() == QAbstractSocket::ConnectedState; });
    CBaseHost::waitMs(30000, [host] { return host->imageSocket->state() == QAbstractSocket::UnconnectedState; });
    return true;
}

QByteArray tst_BackgroundPictureDialog::sentBy(const std::function<void()> &action)
{
    // The link keeps order: once the first marker has arrived, so has
    // whatever was written before the action, however late.
    static const QByteArray before("<#BEGIN>");
    static const QByteArray marker("<#END>");
    // Counting earlier begin markers means only the one written now ends the wait.
    const int earlier = device->count(before);
    CBaseHost::instance()->writeBytes(before);
    if (!device->waitForReceived(before, earlier + 1, 30000))
        return "first marker never arrived";
    // Cleared after the begin marker, so only the action's bytes and the end marker remain.
    device->clearReceived();
    action();
    CBaseHost::instance()->writeBytes(marker);
    if (!device->waitForReceived(marker, 1, 30000))
        return "marker never arrived";
    return device->commandsBefore(marker);
}

QString tst_BackgroundPictureDialog::prepareWallOne()
{
    // Wall 1 gets 2 x 2 panels with 4 x 2 screens; cells are numbered row-major from 1, so cell 1
    // is (0, 0) with output 7 and cell 2 is (0, 1) with output 12.
    f->receive("<VIR1,2,2><SIZE1,4,2><MAP1,1,7><MAP1,2,12>");
    // Wall number 1, which the dialog keeps as index 0.
    f->state.setCurrentWall(1);
    f->dialog->refreshAll();
    f->dialog->show();
    // The switch must be on before a cell is chosen, or the choice is refused.
    QTest::mouseClick(wallSwitch(), Qt::LeftButton);
    const QString picture = f->folder->filePath("upload.png");
    pattern(8, 4).save(picture);
    f->dialog->on_tblGroup1_clicked(f->table(0)->model()->index(0, 0));
    pathEdit()->setText(picture);
    return picture;
}

void tst_BackgroundPictureDialog::uploadFramesThePictureAndCountsDown()
{
    QVERIFY(linkUp());
    const QString picture = prepareWallOne();
    QVERIFY(f->dialog->wallOn[0]);
    QVERIFY(f->child<QPushButton>("pushButton_Send")->isEnabled());

    QSignalSpy monitor(CBaseHost::instance(), &CBaseHost::si_setMonitorSendCommand);
    // The send click writes exactly one save command for wall 1 on the control link and raises the
    // monitor signal once.
    QCOMPARE(sentBy([this] { click("pushButton_Send"); }), QByteArray("<#SavePic1>"));
    QCOMPARE(monitor.count(), 1);
    const QByteArray head("<Image_start><Wall_num1><Image_num7>");
    const QByteArray tail("<Image_end>");
    // The picture travels on the image socket in a frame naming wall 1 and output 7.
    QTRY_VERIFY_WITH_TIMEOUT(device->imageReceived().endsWith(tail), 30000);
    const QByteArray frame = device->imageReceived();
    QVERIFY(frame.startsWith(head));
    const QByteArray bmp = frame.mid(head.size(), frame.size() - head.size() - tail.size());
    QVERIFY(bmp.startsWith("BM"));
    // BMP header fields: offset 2 holds the file size, 18 the width and 22 the height; a positive
    // height means rows are stored bottom-up.
    QCOMPARE(int(qFromLittleEndian<quint32>(bmp.constData() + 2)), bmp.size());
    QCOMPARE(qFromLittleEndian<qint32>(bmp.constData() + 18), 4); // the screen's size,
    QCOMPARE(qFromLittleEndian<qint32>(bmp.constData() + 22), 2); // rows bottom-up
    // The picture is scaled to the screen and mirrored top to bottom.
    const QImage sent = QImage::fromData(bmp, "BMP");
    const QImage expected = pattern(8, 4).scaled(4, 2, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // With two rows, mirroring swaps rows 0 and 1, so sent (1, 0) matches expected (1, 1).
    QCOMPARE(sent.pixel(1, 0), expected.pixel(1, 1));
    QCOMPARE(f->dialog->uploadsInProgress.size(), 1);

    // The countdown shows 361 minus the ticks so far: tick 1 shows 360 s, tick 360 shows 1 s.
    for (int tick = 1; tick <= 360; ++tick) {
        f->dialog->sl_uploadTick();
        if (tick == 1)
            QCOMPARE(label.text(), QStringLiteral("底图上传中请稍后:360s"));
    }
    QCOMPARE(label.text(), QStringLiteral("底图上传中请稍后:1s"));
    QVERIFY(f->dialog->portPictures.isEmpty());
    // The 361st tick ends the upload: the label clears, the picture is recorded for port 7 and its
    // cell gets a texture brush.
    f->dialog->sl_uploadTick();
    QCOMPARE(label.text(), QString());
    QCOMPARE(f->dialog->portPictures.size(), 1);
    QCOMPARE(f->dialog->portPictures.first().port, 7);
    QCOMPARE(f->dialog->portPictures.first().path, picture);
    QTableWidgetItem *cell = f->table(0)->item(0, 0);
    QCOMPARE(cell->data(Qt::UserRole).toString(), picture);
    QCOMPARE(cell->background().style(), Qt::TexturePattern);
    // Only the chosen cell is painted; its neighbour keeps no brush.
    QCOMPARE(f->table(0)->item(0, 1)->background().style(), Qt::NoBrush);
}

void tst_BackgroundPictureDialog::countdownTicksOncePerSecond()
{
    QVERIFY(linkUp());
    prepareWallOne();
    QElapsedTimer clock;
    clock.start();
    click("pushButton_Send");
    QTRY_COMPARE_WITH_TIMEOUT(label.text(), QStringLiteral("底图上传中请稍后:360s"), 60000);
    // Driven by the dialog's own timer, the first countdown text appears only after about a
    // second.
    QVERIFY2(clock.elapsed() >= 900, qPrintable(QString::number(clock.elapsed())));
}

void tst_BackgroundPictureDialog::secondUploadQueuesBehindTheFirst()
{
    QVERIFY(linkUp());
    const QString first = prepareWallOne();
    click("pushButton_Send");
    for (int tick = 0; tick < 10; ++tick)
        f->dialog->sl_uploadTick();
    // Ten ticks leave 361 - 10 = 351 s.
    QCOMPARE(label.text(), QStringLiteral("底图上传中请稍后:351s"));
    f->dialog->on_tblGroup1_clicked(f->table(0)->model()->index(0, 1));
    const QString second = f->folder->filePath("second.png");
    pattern(4, 4).save(second);
    pathEdit()->setText(second);
    click("pushButton_Send");
    // The second picture is framed and sent at once, so two frames reach the image listener.
    QTRY_VERIFY_WITH_TIMEOUT(device->imageReceived().endsWith("<Image_end>")
                                 && device->imageReceived().count("<Image_end>") == 2,
                             30000);
    QVERIFY(device->imageReceived().contains("<Image_num12>"));

    // The second send restarts the countdown: 10 earlier ticks plus these 360 still record
    // nothing; the next tick records the first picture and the one after that the second, in
    // sending order.
    for (int tick = 1; tick <= 360; ++tick)
        f->dialog->sl_uploadTick();
    QVERIFY(f->dialog->portPictures.isEmpty());
    f->dialog->sl_uploadTick();
    QCOMPARE(f->dialog->portPictures.size(), 1);
    QCOMPARE(f->dialog->portPictures.at(0).path, first);
    f->dialog->sl_uploadTick();
    QCOMPARE(f->dialog->portPictures.size(), 2);
    QCOMPARE(f->dialog->portPictures.at(1).port, 12);
    QCOMPARE(f->dialog->portPictures.at(1).path, second);
}

void tst_BackgroundPictureDialog::droppedLinkRecordsNothing()
{
    QVERIFY(linkUp());
    prepareWallOne();
    click("pushButton_Send");
    for (int tick = 0; tick < 5; ++tick)
        f->dialog->sl_uploadTick();
    // Dropping the connected flag mid-countdown makes the next tick abandon the upload without
    // recording anything.
    CBaseHost::instance()->connected = false;
    f->dialog->sl_uploadTick();
    QCOMPARE(label.text(), QString());
    QVERIFY(f->dialog->uploadsInProgress.isEmpty());
    QVERIFY(f->dialog->portPictures.isEmpty());
    QCOMPARE(f->table(0)->item(0, 0)->data(Qt::UserRole).toString(), QString());
}

void tst_BackgroundPictureDialog::closedImageListenerSendsNothing()
{
    QVERIFY(linkUp(false));
    prepareWallOne();
    // Without an image listener the click writes nothing to the control link and starts no upload.
    QCOMPARE(sentBy([this] { click("pushButton_Send"); }), QByteArray());
    QVERIFY(f->dialog->uploadsInProgress.isEmpty());
    for (int tick = 0; tick < 3; ++tick)
        f->dialog->sl_uploadTick();
    QVERIFY(f->dialog->portPictures.isEmpty());
}

void tst_BackgroundPictureDialog::switchesEraseAndSave()
{
    QVERIFY(linkUp());
    // Wall 3 has one row of two panels, and the dialog holds it at index 2.
    f->receive("<VIR3,1,2>");
    f->state.setCurrentWall(3);
    f->dialog->refreshAll();
    f->dialog->show();
    QCOMPARE(f->dialog->currentWallIndex, 2);
    QSignalSpy monitor(CBaseHost::instance(), &CBaseHost::si_setMonitorSendCommand);

    QCOMPARE(sentBy([this] { QTest::mouseClick(wallSwitch(), Qt::LeftButton); }), QByteArray("<#PIC_OPEN3>"));
    QVERIFY(f->dialog->wallOn[2]);
    QVERIFY(globalSwitch()->isEnabled());
    QCOMPARE(sentBy([this] { click("pushButton_Clearbmp"); }), QByteArray("<#ErasePic3>"));
    // Erasing leaves the monitor signal alone; only saving raises it.
    QCOMPARE(monitor.count(), 0);
    QCOMPARE(sentBy([this] { click("pushButton_Save"); }), QByteArray("<#SavePic3>"));
    QCOMPARE(monitor.count(), 1);

    // A tab click resends the wall's state and leaves global mode.
    QTest::mouseClick(globalSwitch(), Qt::LeftButton);
    QVERIFY(f->dialog->globalMode);
    QTabBar *bar = f->child<QTabWidget>("tabWidget")->tabBar();
    QCOMPARE(sentBy([bar] { QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(2).center()); }),
             QByteArray("<#PIC_OPEN3>"));
    QVERIFY(!f->dialog->globalMode);
    QVERIFY(!globalSwitch()->isToggled());

    QCOMPARE(sentBy([this] { QTest::mouseClick(wallSwitch(), Qt::LeftButton); }), QByteArray("<#PIC_CLOSE3>"));
    QVERIFY(!f->dialog->wallOn[2]);
    QVERIFY(!globalSwitch()->isEnabled());
    // Switching the wall off replaces the path with the switch prompt.
    QCOMPARE(pathEdit()->text(), QStringLiteral("Please turn on the switch!"));
    QCOMPARE(monitor.count(), 1);
}

void tst_BackgroundPictureDialog::nothingRawWithoutTheDevice()
{
    QVERIFY(linkUp());
    // The link stays up but the connected flag is off, so switching and erasing write nothing.
    CBaseHost::instance()->connected = false;
    f->dialog->show();
    QCOMPARE(sentBy([this] {
                 QTest::mouseClick(wallSwitch(), Qt::LeftButton);
                 click("pushButton_Clearbmp");
                 QTest::mouseClick(wallSwitch(), Qt::LeftButton);
             }),
             QByteArray());
}

void tst_BackgroundPictureDialog::refusals()
{
    QVERIFY(linkUp());
    f->receive("<VIR1,2,2><SIZE1,4,2><MAP1,1,7>");
    f->state.setCurrentWall(1);
    f->dialog->refreshAll();
    f->dialog->show();

    // Switched off: no cell can be chosen.
    f->dialog->on_tblGroup1_clicked(f->table(0)->model()->index(0, 0));
    QCOMPARE(pathEdit()->text(), QStringLiteral("Please turn on the switch!"));
    QVERIFY(!f->child<QPushButton>("pushButton_Browse")->isEnabled());
    QVERIFY(!f->child<QPushButton>("pushButton_Send")->isEnabled());

    QTest::mouseClick(wallSwitch(), Qt::LeftButton);
    f->dialog->on_tblGroup1_clicked(f->table(0)->model()->index(1, 1));
    // Cell (1, 1) has no output mapped, so it is refused and sending stays disabled.
    QCOMPARE(pathEdit()->text(), QStringLiteral("Please select a port with a mapping!"));
    QVERIFY(!f->child<QPushButton>("pushButton_Send")->isEnabled());
    f->dialog->on_tblGroup1_clicked(f->table(0)->model()->index(0, 0));
    // A mapped cell without a picture shows the default prompt and enables sending.
    QCOMPARE(pathEdit()->text(), QStringLiteral("Please select the path"));
    QVERIFY(f->child<QPushButton>("pushButton_Send")->isEnabled());

    ModalCloser closer;
    const QStringList refused = {"", "Please select the path", "请选择路径"};
    // An empty path, the default prompt in either language, and a missing file are all refused;
    // each raises a modal message that the closer records and dismisses, and nothing reaches
    // either socket.
    for (const QString &text : refused) {
        pathEdit()->setText(text);
        QCOMPARE(sentBy([this] { click("pushButton_Send"); }), QByteArray());
    }
    pathEdit()->setText(f->folder->filePath("missing.png"));
    QCOMPARE(sentBy([this] { click("pushButton_Send"); }), QByteArray());
    QCOMPARE(closer.texts, (QStringList{"Please select the path", "Please select the path", "Please select the path",
                                        "Image conversion failed!"}));
    QVERIFY(device->imageReceived().isEmpty());
    QVERIFY(f->dialog->uploadsInProgress.isEmpty());
}

void tst_BackgroundPictureDialog::browseRemembersTheFile()
{
    // No link is made: choosing a file talks to no device.
    prepareWallOne();
    const QString chosen = f->folder->filePath("upload.png");
    // The name goes into the chooser's own name field, as a user types it.
    // QFileDialog::selectFile would not do: once the chooser is active, its
    // name field has the focus, and selectFile then leaves the field alone
    // (it holds the user's typing): nothing is selected, accept() refuses
    // and the chooser stays open.
    bool widgetChooser = false;
    // The chooser runs modally inside the click, so a 10 ms timer finds and answers it.
    QTimer answer;
    answer.setInterval(10);
    connect(&answer, &QTimer::timeout, [&] {
        auto *chooser = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!chooser || !chooser->isVisible())
            return;
        answer.stop();
        auto *name = chooser->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        widgetChooser = name != nullptr;
        if (name) {
            name->setText(chosen);
            QMetaObject::invokeMethod(chooser, "accept");
        }
        // A chooser that refused the file would wait for the user forever.
        if (chooser->isVisible())
            chooser->reject();
    });
    answer.start();
    click("pushButton_Browse");
    QVERIFY(widgetChooser);
    QCOMPARE(pathEdit()->text(), chosen);
    // The chosen path is stored in the settings and in the path grid for cell (0, 0) only.
    QCOMPARE(f->folder->config(SettingsKeys::LastBgFilePath).toString(), chosen);
    QCOMPARE(f->dialog->pathGrids[0].path(0, 0), chosen);
    QCOMPARE(f->dialog->pathGrids[0].path(0, 1), QStringLiteral("Please select the path"));
}

void tst_BackgroundPictureDialog::snapOpensTheInputThenSnaps()
{
    QVERIFY(linkUp());
    // Index 1 of these inputs is "[4]Studio", input 4.
    f->usableInputs = {{"[3]Camera", 3}, {"[4]Studio", 4}};
    // Wall 1 is one row of two panels, with output 12 in cell 2, (0, 1).
    f->receive("<VIR1,1,2><SIZE1,8,8><MAP1,2,12>");
    f->state.setCurrentWall(1);
    f->dialog->refreshAll();
    f->dialog->show();
    QTest::mouseClick(wallSwitch(), Qt::LeftButton);
    QTest::mouseClick(globalSwitch(), Qt::LeftButton);
    QVERIFY(f->dialog->globalMode);
    auto *inputs = f->child<QComboBox>("comboBox_inputArray");
    QVERIFY(inputs->isEnabled());
    inputs->setCurrentIndex(1);
    const QString wallPicture = f->folder->filePath("wall.png");
    pattern(16, 8).save(wallPicture);
    pathEdit()->setText(wallPicture);
    // In global mode the wall picture is split into one file per cell and written locally, named
    // after the cell, e.g. "0splitPort2.png" for cell 2.
    QCOMPARE(sentBy([this] { click("pushButton_Send"); }), QByteArray()); // a split sends nothing
    QTableWidgetItem *cell = f->table(0)->item(0, 1);
    QCOMPARE(cell->text(), QStringLiteral("Out12"));
    QVERIFY(cell->data(Qt::UserRole).toString().endsWith("0splitPort2.png"));

    // The full-screen viewer is found among the top-level widgets.
    auto *viewer = qobject_cast<CViewImgFullScreen *>(
        [] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (qobject_cast<CViewImgFullScreen *>(w))
                    return w;
            return static_cast<QWidget *>(nullptr);
        }());
    QVERIFY(viewer);
    QElapsedTimer clock;
    clock.start();
    device->clearReceived();
    emit f->table(0)->itemDoubleClicked(cell);
    QVERIFY(viewer->isVisible());
    // The double click shows the piece at once and closes wall 1's windows.
    QCOMPARE(closedWalls, QList<int>{1});
    QVERIFY(openedWindows.isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(openedWindows.size(), 1, 30000);
    QVERIFY(clock.elapsed() >= 90);
    // The window opens at least 90 ms later on wall 1 with input 4, at the cell's column 1 and row
    // 0.
    QCOMPARE(openedWindows.first(), (QList<int>{1, 4, 1, 0}));
    QVERIFY(!device->received().contains("<#PIC_Snap"));
    // The snap for output 12 comes only after the window opens, at least 1450 ms after the double
    // click.
    QVERIFY(device->waitForReceived("<#PIC_Snap12>"));
    QVERIFY2(clock.elapsed() >= 1450, qPrintable(QString::number(clock.elapsed())));

    // Closing the viewer closes wall 1's windows again.
    emit viewer->si_close();
    QCOMPARE(closedWalls, (QList<int>{1, 1}));
    viewer->hide();
}

void tst_BackgroundPictureDialog::snapWithoutInputOnlyShowsThePiece()
{
    QVERIFY(linkUp());
    // With no model inputs and hooks giving only rights and window closing, there is no input to
    // open, so the double click neither closes windows nor snaps within 1.7 s.
    f->modelInputs.clear();
    QVERIFY(f->rebuildDialog());
    CDlgSpliceSetResolution::Hooks hooks;
    hooks.hasRight = [](int) { return true; };
    hooks.closeWallWindows = [this](int wall) { closedWalls.append(wall); };
    f->dialog->setHooks(hooks);
    f->receive("<VIR1,1,1><SIZE1,8,8><MAP1,1,5>");
    f->dialog->refreshAll();
    f->dialog->show();
    QTest::mouseClick(wallSwitch(), Qt::LeftButton);
    QTest::mouseClick(globalSwitch(), Qt::LeftButton);
    const QString wallPicture = f->folder->filePath("wall.png");
    pattern(8, 8).save(wallPicture);
    pathEdit()->setText(wallPicture);
    click("pushButton_Send");
    device->clearReceived();
    emit f->table(0)->itemDoubleClicked(f->table(0)->item(0, 0));
    CBaseHost::waitMs(1700);
    QVERIFY(closedWalls.isEmpty());
    QVERIFY(!device->received().contains("<#PIC_Snap"));
}

void tst_BackgroundPictureDialog::customResolutionIntake()
{
    const QStringList before = f->dialog->resolutionList;
    // Rejected: a comma, an "x" separator, a ratio, a negative or zero size, a missing height and
    // three parts; the list and the stored setting stay as they were.
    for (const char *ignored : {"1920*1080", "1024x768", "16:9*2", "-5*720", "1600*", "0*5", "1600*1000*2"})
        f->dialog->receiveResolutionSettingData(QString::fromLatin1(ignored));
    QCOMPARE(f->dialog->resolutionList, before);
    QVERIFY(!f->folder->config(SettingsKeys::ResolutionCurrent).isValid());

    // An accepted size goes into the list in order, between 1600*900 and 1600*1200, the whole list
    // is stored joined by ':', and a new dialog reads it back.
    f->dialog->receiveResolutionSettingData("1600*1000");
    const QStringList list = f->dialog->resolutionList;
    QCOMPARE(list.size(), before.size() + 1);
    const int at = list.indexOf("1600*1000");
    QCOMPARE(list.at(at - 1), QStringLiteral("1600*900"));
    QCOMPARE(list.at(at + 1), QStringLiteral("1600*1200"));
    QCOMPARE(f->folder->config(SettingsKeys::ResolutionCurrent).toString(), list.join(':'));
    QVERIFY(f->rebuildDialog());
    QCOMPARE(f->dialog->resolutionList, list);
}

void tst_BackgroundPictureDialog::snapInputIsRemembered()
{
    // The snap input is stored when the dialog hides, restored when it shows, and a stored 7
    // beyond the three inputs falls back to index 0.
    f->usableInputs = {{"[1]A", 1}, {"[2]B", 2}, {"[3]C", 3}};
    f->dialog->refreshAll();
    auto *inputs = f->child<QComboBox>("comboBox_inputArray");
    f->dialog->show();
    inputs->setCurrentIndex(2);
    f->dialog->hide();
    QCOMPARE(f->folder->config(SettingsKeys::SnapInputCurrent).toInt(), 2);
    inputs->setCurrentIndex(0);
    QCOMPARE(f->folder->config(SettingsKeys::SnapInputCurrent).toInt(), 2); // not shown: not stored
    f->dialog->show();
    QCOMPARE(inputs->currentIndex(), 2);
    f->dialog->hide();
    f->folder->setConfig({{SettingsKeys::SnapInputCurrent, 7}});
    f->dialog->show();
    QCOMPARE(inputs->currentIndex(), 0);
}

void tst_BackgroundPictureDialog::keysAndZoom()
{
    f->setGrid(0, 2, 2);
    f->state.setCurrentWall(1);
    f->dialog->refreshAll();
    f->dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(f->dialog.get()));
    // Neither Escape nor Return closes the dialog.
    QTest::keyClick(f->dialog.get(), Qt::Key_Escape);
    QVERIFY(f->dialog->isVisible());
    QTest::keyClick(f->dialog.get(), Qt::Key_Return);
    QVERIFY(f->dialog->isVisible());

    QTableWidget *table = f->table(0);
    // Worked numbers: one Ctrl-wheel notch moves columns by 8 (160 to 168, then two notches down
    // to 152) and rows by 5 (row 1 reaches 105); row 0 at 499 is left at 499 by the notch up but
    // falls to 489 after two down.
    table->setRowHeight(0, 499);
    const auto wheel = [this](int delta) {
        QWheelEvent event(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(f->dialog.get(), &event);
    };
    wheel(120); // without Ctrl nothing changes
    QCOMPARE(table->columnWidth(0), 160);
    QTest::keyPress(f->dialog.get(), Qt::Key_Control);
    wheel(120);
    QCOMPARE(table->rowHeight(0), 499);
    QCOMPARE(table->rowHeight(1), 105);
    QCOMPARE(table->columnWidth(0), 168);
    wheel(-120);
    wheel(-120);
    QCOMPARE(table->rowHeight(0), 489);
    QCOMPARE(table->columnWidth(1), 152);
    QTest::keyRelease(f->dialog.get(), Qt::Key_Control);
    // Once Ctrl is released the wheel no longer zooms.
    wheel(120);
    QCOMPARE(table->columnWidth(1), 152);
}

void tst_BackgroundPictureDialog::hiddenInputsReachAFormBuiltLater_data()
{
    // Each row builds the form either in the constructor or on first use.
    QTest::addColumn<int>("timing");
    QTest::newRow("now") << int(FormTiming::Now);
    QTest::newRow("on first use") << int(FormTiming::OnFirstUse);
}

// What reaches the hidden dialog (the input list of its hooks, the device's
// grids, sizes and picture switches, the walls' resolutions, a language
// change) shows the same whether the form was built then or when the main
// window first opens it; the build itself sends and stores nothing.
void tst_BackgroundPictureDialog::hiddenInputsReachAFormBuiltLater()
{
    QFETCH(int, timing);
    const bool lazy = FormTiming(timing) == FormTiming::OnFirstUse;
    QVERIFY(linkUp());
    // Stored settings: snap input index 1 and a two-entry resolution list.
    f->folder->setConfig({{SettingsKeys::SnapInputCurrent, 1}, {SettingsKeys::ResolutionCurrent, "800*600:1920*1080"}});
    QVERIFY(f->rebuildDialog(FormTiming(timing)));
    const QByteArray hidden = sentBy([this] {
        // While hidden: grids for walls 1, 2 and 5, wall 1's screen size, and wall 2's picture
        // switched on.
        f->receive("<VIR1,2,2><VIR2,1,2><VIR5,1,1><SIZE1,4,2><PIC_OPEN2>");
        const int widths[5] = {1920, 1280, 800, 1024, 640};
        const int heights[5] = {1080, 720, 600, 768, 480};
        f->dialog->setAllWallResolutions(widths, heights);
        QEvent languageChange(QEvent::LanguageChange);
        QCoreApplication::sendEvent(f->dialog.get(), &languageChange);
    });
    QCOMPARE(hidden, QByteArray());
    // A form built on first use has no child widgets yet.
    QCOMPARE(f->dialog->findChildren<QWidget *>().isEmpty(), lazy);
    QCOMPARE(f->dialog->resolutionList, (QStringList{"800*600", "1920*1080"}));
    // Index 1 is wall 2, so it takes the second width and height, 1280*720.
    QCOMPARE(f->dialog->wallResolution(1), QStringLiteral("1280*720"));
    QCOMPARE(f->dialog->lcdSizes[0], QSize(4, 2));
    // Wall 2's two columns give three width entries.
    QCOMPARE(f->dialog->columnWidths[1].size(), 3);

    // The main window opens it on wall 2, which the device switched on.
    f->state.setCurrentWall(2);
    QCOMPARE(sentBy([this] { f->dialog->show(); }), QByteArray());
    QCOMPARE(f->child<QLabel>("lblTitle")->text(), QStringLiteral("Basemap settings"));
    auto *inputs = f->child<QComboBox>("comboBox_inputArray");
    QCOMPARE(inputs->count(), 2);
    // The usable list is empty, so the combo holds the two model inputs, and stored index 1
    // selects "[2]PC".
    QCOMPARE(inputs->currentText(), QStringLiteral("[2]PC"));
    QCOMPARE(sentBy([this] { f->dialog->refreshAll(); }), QByteArray());
    QCOMPARE(f->table(1)->columnCount(), 2);
    QVERIFY(wallSwitch()->isToggled());
    QCOMPARE(sentBy([this] { QTest::mouseClick(wallSwitch(), Qt::LeftButton); }), QByteArray("<#PIC_CLOSE2>"));
    f->dialog->hide();
    // Hiding without changing the choice leaves the stored index at 1.
    QCOMPARE(f->folder->config(SettingsKeys::SnapInputCurrent).toInt(), 1);
}

void tst_BackgroundPictureDialog::hiddenCellMapFillsTheTables_data()
{
    hiddenInputsReachAFormBuiltLater_data();
}

// A cell map reply places its output on the tables as they stand, built for
// it if need be, and the refresh before showing lays out every cell.
void tst_BackgroundPictureDialog::hiddenCellMapFillsTheTables()
{
    QFETCH(int, timing);
    QVERIFY(f->rebuildDialog(FormTiming(timing)));
    // Before the refresh the hidden table has one row, yet output 7 already lands in cell (0, 0).
    f->receive("<VIR1,2,2><MAP1,1,7><MAP1,4,9>");
    QCOMPARE(f->table(0)->rowCount(), 1);
    QCOMPARE(f->table(0)->item(0, 0)->text(), QStringLiteral("Out7"));
    f->state.setCurrentWall(1);
    // The refresh lays out the full 2 x 2 grid, so output 9 appears at cell 4, (1, 1).
    f->dialog->refreshAll();
    QCOMPARE(f->table(0)->item(0, 0)->text(), QStringLiteral("Out7"));
    QCOMPARE(f->table(0)->item(1, 1)->text(), QStringLiteral("Out9"));
}

// Creates the application and runs each private slot between init() and cleanup().
QTEST_MAIN(tst_BackgroundPictureDialog)
#include "tst_backgroundpicturedialog.moc"
