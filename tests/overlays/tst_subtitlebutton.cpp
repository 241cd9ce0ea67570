// The main window's subtitle button against the fake device: the dialog
// refreshes from the device, lists the current user's walls by the main
// window's rights and wall names, reads the answer back and closes.

#include "../mainwindow/mainwindowfixture.h"
#include "../mainwindow/modalcloser.h"
#include "carrangeview.h"
#include "csceneopenwindow.h"
#include "cdlgsplicecaptionsetting.h"
#include "creplypoll.h"
#include "userrights.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>
#include <QTemporaryDir>
#include <QToolButton>

// Tests the subtitle dialog in a main window whose link to the fake device is brought up before
// each slot. Rights come from applyUserRights and the current wall from g_pRuntimeState. The
// dialog sends a <^TitleN> query for the chosen wall, and its reply poll decides when it has
// finished waiting for answers. A repeating timer steers modal runs by playing both the device and
// the user, and takeSent is compared with exact command bytes.
class tst_SubtitleButton : public QObject
{
    Q_OBJECT

private:
    MainWindowFixture fixture;

    CDlgSpliceCaptionSetting *dialog() const { return fixture.window->findChild<CDlgSpliceCaptionSetting *>(); }

private slots:
    void initTestCase() { MainWindowFixture::initResources(); }
    void init()
    {
        QVERIFY(fixture.build());
        QVERIFY(fixture.linkUp());
    }
    void cleanup() { fixture.tearDown(); }

    void buttonRefreshesAndReadsBack()
    {
        // Administrator rights and wall 1 as the current wall make the dialog query wall 1.
        fixture.window->applyUserRights(1, "ADMIN", "Administrators", {""}, {}, {});
        g_pRuntimeState->setCurrentWall(1);
        CDlgSpliceCaptionSetting *subtitle = dialog();
        QVERIFY(subtitle);
        // Four answers for wall 1: switched on, speed 5, vertical position 20 and a blue
        // background.
        const QByteArray answer("<^TitleOpen1>\r\n<^TitleSpeed1,5>\r\n<^TitlePosV1,20>\r\n<^TitleBgColor1,0,0,255>\r\n");

        // Plays the device and the user while the dialog runs modally.
        bool answered = false;
        QElapsedTimer clock;
        clock.start();
        QTimer user;
        // The 20 ms timer keeps firing inside the dialog's modal loop, because the click below
        // blocks until the dialog closes.
        connect(&user, &QTimer::timeout, this, [&] {
            if (!subtitle->isVisible())
                return;
            if (clock.elapsed() > 60000) { // only a run that already failed gets here
                subtitle->reject();
                return;
            }
            // The answer is sent once, and only after the device has received the query exactly
            // once.
            if (!answered && fixture.device->count("<^Title1>") == 1) {
                fixture.device->send(answer);
                answered = true;
            }
            // Cancel is clicked only after the reply poll has stopped, so the answers are read
            // before the dialog closes.
            if (answered && !subtitle->replyPoll()->isActive())
                subtitle->findChild<QPushButton *>("m_pBtnCancel")->click();
        });
        user.start(20);
        // Blocks in the modal dialog until the timer clicks Cancel or gives up after 60 seconds.
        fixture.window->findChild<QPushButton *>("btnSpliceCaption")->click();
        user.stop();

        QVERIFY(answered);
        QVERIFY(!subtitle->isVisible());
        QVERIFY(subtitle->findChild<QCheckBox *>("checkBox_switch")->isChecked());
        QCOMPARE(subtitle->findChild<QSlider *>("horizontalSlider_ScrollSpeed")->value(), 5);
        // The position 20 from the answer shows as 200 in the field.
        QCOMPARE(subtitle->findChild<QLineEdit *>("lineEdit_Char_Y")->text(), QStringLiteral("200"));
        QCOMPARE(subtitle->findChild<QToolButton *>("toolButton_background_RGB")->styleSheet(),
                 QStringLiteral("background-color:rgb(0,0,255)"));
        // One query, read back before the second one was due; nothing sent back.
        QCOMPARE(fixture.takeSent(), QByteArray("<^Title1>"));
    }

    void wallsFollowTheUsersRights()
    {
        // The rights of the walls 2 and 4 only, in the stored form.
        QVector<bool> granted(18, false);
        // The right for wall N sits at index 12 + N: wall 2 at 14 and wall 4 at 16, and the check
        // below confirms that 13 stays off.
        granted[14] = granted[16] = true;
        // functionRightsText turns the flags into the stored text form that applyUserRights reads.
        fixture.window->applyUserRights(7, "abc", "User", {UserRights::functionRightsText(granted)}, {}, {});
        QVERIFY(!fixture.window->hasRight(13) && fixture.window->hasRight(14));
        CDlgSpliceCaptionSetting *subtitle = dialog();
        subtitle->refreshFromDevice();
        subtitle->replyPoll()->stop();
        QComboBox *walls = subtitle->findChild<QComboBox *>("comboBoxScreenWall");
        // Only the two granted walls are listed, in wall order, under the main window's wall
        // names.
        QCOMPARE(walls->count(), 2);
        QCOMPARE(walls->itemText(0), fixture.window->getScreenWallName(2));
        QCOMPARE(walls->itemText(1), fixture.window->getScreenWallName(4));
        // Refreshing queries the first listed wall, and choosing the second entry queries wall 4.
        QVERIFY(fixture.device->waitForReceived("<^Title2>"));
        // Clearing the received data makes the next wait see only the new query.
        fixture.device->clearReceived();
        walls->setCurrentIndex(1);
        QVERIFY(fixture.device->waitForReceived("<^Title4>"));
        subtitle->findChild<QPushButton *>("m_pBtnCancel")->click();
    }

    // No subtitle picture wider than the wall (its columns times its screen
    // width) goes out: the dialog says so and sends nothing, and a text too
    // wide is not even drawn. Wall 1 has 4 columns.
    void subtitleWiderThanTheWallIsRefused_data()
    {
        QTest::addColumn<int>("screenWidth");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("fontSize");
        QTest::addColumn<int>("pictureWidth"); // 0: the text is uploaded
        QTest::addColumn<bool>("sent");
        // Wall 1 has 4 columns. With 1280-pixel screens the wall is 5120 pixels wide, so a
        // 5120-pixel picture goes and 5121 is refused; with 1920-pixel screens it is 7680 wide, so
        // 5121 goes.
        QTest::newRow("short text") << 1280 << "Hall 2" << 100 << 0 << true;
        QTest::newRow("200 characters at 500 pt") << 1280 << QString(200, QLatin1Char('W')) << 500 << 0 << false;
        QTest::newRow("picture as wide as the wall") << 1280 << QString() << 0 << 5120 << true;
        QTest::newRow("picture one pixel wider") << 1280 << QString() << 0 << 5121 << false;
        QTest::newRow("the same on wider screens") << 1920 << QString() << 0 << 5121 << true;
    }
    void subtitleWiderThanTheWallIsRefused()
    {
        QFETCH(int, screenWidth);
        QFETCH(QString, text);
        QFETCH(int, fontSize);
        QFETCH(int, pictureWidth);
        QFETCH(bool, sent);
        fixture.window->applyUserRights(1, "ADMIN", "Administrators", {""}, {}, {});
        g_pRuntimeState->setCurrentWall(1);
        // The size signal sets wall 1's screens to screenWidth by 1080; the scene picks this up
        // asynchronously, hence the wait.
        emit fixture.window->si_updateChildScreenSize(1, uint(screenWidth), 1080);
        QTRY_COMPARE_WITH_TIMEOUT(fixture.window->getJointView()->openWindowScene(1)->screenWidth(), screenWidth,
                                  30000);
        CDlgSpliceCaptionSetting *subtitle = dialog();
        // The wall width is four columns times the screen width, for example 4 × 1920 = 7680.
        QCOMPARE(subtitle->wallPixelWidth(1), 4 * screenWidth);
        subtitle->refreshFromDevice();
        subtitle->replyPoll()->stop();
        QVERIFY(fixture.device->waitForReceived("<^Title1>"));
        fixture.device->clearReceived();

        QTemporaryDir folder;
        const QString picture = folder.filePath(QStringLiteral("strip.png"));
        QPushButton *upload = nullptr;
        // A picture row uploads a white PNG, 8 pixels high, of the given width; a text row uploads
        // the text at the given font size.
        if (pictureWidth > 0) {
            QImage strip(pictureWidth, 8, QImage::Format_RGB32);
            strip.fill(Qt::white);
            QVERIFY(strip.save(picture, "PNG"));
            subtitle->findChild<QLineEdit *>("lineEdit_ImageUrl")->setText(picture);
            upload = subtitle->findChild<QPushButton *>("pushButton_SendImage");
        } else {
            subtitle->findChild<QComboBox *>("comboBox_FontSize")->setCurrentText(QString::number(fontSize));
            subtitle->findChild<QLineEdit *>("lineEdit_Fontchar")->setText(text);
            upload = subtitle->findChild<QPushButton *>("pushButton_SendFontdata");
        }
        ModalCloser closer;
        upload->click();
        // Taken right after the click, so it holds only the upload's commands.
        const QByteArray commands = fixture.takeSent();
        if (sent) {
            QVERIFY(closer.texts.isEmpty());
            // A successful upload sends the update command, then the open command, both for wall
            // 1.
            QCOMPARE(commands, QByteArray("<#TitleUpdate1><#TitleOpen1>"));
        } else {
            const QFontMetrics metrics(subtitle->subtitleFont());
            // A refused text's width is measured with the dialog's subtitle font, on the text
            // padded by one space on each side; this is the width the notice must report.
            const int width = pictureWidth > 0 ? pictureWidth : metrics.boundingRect(" " + text + " ").width();
            QCOMPARE(closer.texts,
                     QStringList{QStringLiteral("The subtitle is %1 pixels wide, wider than the wall (%2 pixels). "
                                                "Nothing was sent.")
                                     .arg(width)
                                     .arg(4 * screenWidth)});
            QCOMPARE(commands, QByteArray());
            // After a refusal, no work file of the refused kind exists.
            QVERIFY(!QFileInfo::exists(pictureWidth > 0 ? CDlgSpliceCaptionSetting::pictureWorkFile()
                                                         : CDlgSpliceCaptionSetting::textWorkFile()));
        }
        subtitle->findChild<QPushButton *>("m_pBtnCancel")->click();
    }
};

QTEST_MAIN(tst_SubtitleButton)
#include "tst_subtitlebutton.moc"
