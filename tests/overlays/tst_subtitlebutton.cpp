// The main window's subtitle button against the fake device: the dialog
// refreshes from the device, lists the current user's walls by the main
// window's rights and wall names, reads the answer back and closes.

#include "../mainwindow/mainwindowfixture.h"
#include "cdlgsplicecaptionsetting.h"
#include "creplypoll.h"
#include "userrights.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>
#include <QToolButton>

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
        fixture.window->applyUserRights(1, "ADMIN", "Administrators", {""}, {}, {});
        g_pRuntimeState->setCurrentWall(1);
        CDlgSpliceCaptionSetting *subtitle = dialog();
        QVERIFY(subtitle);
        const QByteArray answer("<^TitleOpen1>\r\n<^TitleSpeed1,5>\r\n<^TitlePosV1,20>\r\n<^TitleBgColor1,0,0,255>\r\n");

        // Plays the device and the user while the dialog runs modally.
        bool answered = false;
        QElapsedTimer clock;
        clock.start();
        QTimer user;
        connect(&user, &QTimer::timeout, this, [&] {
            if (!subtitle->isVisible())
                return;
            if (clock.elapsed() > 5000) {
                subtitle->reject();
                return;
            }
            if (!answered && fixture.device->count("<^Title1>") == 1) {
                fixture.device->send(answer);
                answered = true;
            }
            if (answered && !subtitle->replyPoll()->isActive())
                subtitle->findChild<QPushButton *>("m_pBtnCancel")->click();
        });
        user.start(20);
        fixture.window->findChild<QPushButton *>("btnSpliceCaption")->click();
        user.stop();

        QVERIFY(answered);
        QVERIFY(!subtitle->isVisible());
        QVERIFY(subtitle->findChild<QCheckBox *>("checkBox_switch")->isChecked());
        QCOMPARE(subtitle->findChild<QSlider *>("horizontalSlider_ScrollSpeed")->value(), 5);
        QCOMPARE(subtitle->findChild<QLineEdit *>("lineEdit_Char_Y")->text(), QStringLiteral("200"));
        QCOMPARE(subtitle->findChild<QToolButton *>("toolButton_background_RGB")->styleSheet(),
                 QStringLiteral("background-color:rgb(0,0,255)"));
        // One query, read back before the second one was due; nothing sent back.
        CBaseHost::waitMs(50);
        QCOMPARE(fixture.device->receivedCommands(), QByteArray("<^Title1>"));
    }

    void wallsFollowTheUsersRights()
    {
        // The rights of the walls 2 and 4 only, in the stored form.
        QVector<bool> granted(18, false);
        granted[14] = granted[16] = true;
        fixture.window->applyUserRights(7, "abc", "User", {UserRights::functionRightsText(granted)}, {}, {});
        QVERIFY(!fixture.window->hasRight(13) && fixture.window->hasRight(14));
        CDlgSpliceCaptionSetting *subtitle = dialog();
        subtitle->refreshFromDevice();
        subtitle->replyPoll()->stop();
        QComboBox *walls = subtitle->findChild<QComboBox *>("comboBoxScreenWall");
        QCOMPARE(walls->count(), 2);
        QCOMPARE(walls->itemText(0), fixture.window->getScreenWallName(2));
        QCOMPARE(walls->itemText(1), fixture.window->getScreenWallName(4));
        QVERIFY(fixture.device->waitForReceived("<^Title2>"));
        fixture.device->clearReceived();
        walls->setCurrentIndex(1);
        QVERIFY(fixture.device->waitForReceived("<^Title4>"));
        subtitle->findChild<QPushButton *>("m_pBtnCancel")->click();
    }
};

QTEST_MAIN(tst_SubtitleButton)
#include "tst_subtitlebutton.moc"
