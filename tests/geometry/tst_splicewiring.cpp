// The splice dialog as the main window sets it up, against the fake device
// through the real link and reply decoder: OK rebuilds the changed walls on
// the wall view and the device, the screen mapping dialog opens it, and the
// preview card's resolution answer reaches it.

#include "apppaths.h"
#include "cdatabaseproject.h"
#include "cdlgscreengroupsetting.h"
#include "cdlgsplice.h"
#include "cdlgsplicesetresolution.h"
#include "devicesession.h"
#include "mainwindowaccess.h"
#include "mainwindowfixture.h"

#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest>

class TestSpliceWiring : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<RunRegistries> run;
    std::unique_ptr<FakeDevice> device;
    std::unique_ptr<TestAppFolder> folder;
    std::unique_ptr<Widget> window;
    CDlgSplice *splice = nullptr;
    CDlgScreenGroupSetting *groups = nullptr;

    // Control bytes the action sent, and nothing else.
    QByteArray sentBy(const std::function<void()> &action)
    {
        static const QByteArray marker("<#END>");
        // What earlier actions wrote arrives before a first marker.
        const int before = device->count(marker);
        CBaseHost::instance()->writeBytes(marker);
        if (!device->waitForReceived(marker, before + 1))
            return "marker never arrived";
        device->clearReceived();
        action();
        CBaseHost::instance()->writeBytes(marker);
        if (!device->waitForReceived(marker))
            return "marker never arrived";
        return device->commandsBefore(marker);
    }

    int value(const QString &statement)
    {
        CDataBaseProject project(currentProjectPath);
        int result = -1;
        if (project.execBound(statement) && project.query->next())
            result = project.query->value(0).toInt();
        project.close();
        return result;
    }

    // The dialog shown, wall 2's spin boxes set, OK pressed.
    QByteArray okWithWall2(int rows, int columns)
    {
        // Window commands go out only to a device with a splice card.
        run->state.spliceCardPresent = true;
        return sentBy([&] {
            splice->loadControls();
            splice->show();
            splice->rowSpin(1)->setValue(rows);
            splice->columnSpin(1)->setValue(columns);
            splice->findChild<QPushButton *>("btnOK")->click();
        });
    }

private slots:
    void initTestCase()
    {
        MainWindowFixture::initResources();
        run.reset(new RunRegistries);
        DeviceSession::instance()->clearDatabaseFlags();
        device.reset(new FakeDevice);
        QVERIFY(device->start(false));
        device->addReply("/^Protocol;", "<Protocol-Ver 1.3>\r\n");
        device->answerHeartbeats();
        folder.reset(new TestAppFolder(device->port()));
        QVERIFY(folder->isValid());
        folder->applyToProcess();
        window.reset(new Widget);
        g_pMainWidget = window.get();
        splice = window->findChild<CDlgSplice *>();
        groups = window->findChild<CDlgScreenGroupSetting *>();
        QVERIFY(splice && groups);
        splice->noticePauseMs = 0;

        window->findChild<QPushButton *>(QStringLiteral("connectCPUButton"))->click();
        QVERIFY(device->waitForReceived("<^MARGIN>", 1));
        QTRY_VERIFY_WITH_TIMEOUT(window->isConnected(), 30000);
        run->state.spliceCardPresent = true;
        window->applyUserRights(1, QStringLiteral("operator"), QStringLiteral("User"),
                                QStringList{QStringLiteral("ffff")}, {}, {});
    }
    void cleanupTestCase()
    {
        MainWindowAccess::setWindow(nullptr);
        g_pMainWidget = nullptr;
        window.reset();
        CBaseHost::instance()->setLink(nullptr);
        folder.reset();
        device.reset();
        run.reset();
    }

    void okRebuildsTheChangedWallOnly()
    {
        // The default project has wall 2 at 3 x 3; bring it to 2 x 2 first.
        okWithWall2(2, 2);
        QCOMPARE(value("select SP_Row from CScreenParameters where SP_ScreenWallNum = 2"), 2);

        const QByteArray sent = okWithWall2(3, 3);
        QCOMPARE(sent, QByteArray("<#CLOSEALL2><#TitleRight2,3><^MAP><^Pic_Sta>"));
        // The device's echo of that close-all is taken as the console's own.
        QVERIFY(CBaseHost::instance()->closeAllPending);
        device->send("<CLOSEALL2>\r\n");
        QTRY_VERIFY_WITH_TIMEOUT(!CBaseHost::instance()->closeAllPending, 30000);
        QCOMPARE(value("select SP_Row from CScreenParameters where SP_ScreenWallNum = 2"), 3);
        QCOMPARE(value("select SP_Column from CScreenParameters where SP_ScreenWallNum = 2"), 3);
        int cells = 0;
        for (int w = 0; w < 5; ++w)
            cells += splice->rows[w] * splice->columns[w];
        QCOMPARE(value("select count(*) from CScreenDirectConnection"), cells);
        QCOMPARE(value("select count(*) from CScreenDirectConnection where SDC_ScreenWallNum = 2"), 9);
        QCOMPARE(groups->rows[1], 3);
        QCOMPARE(groups->columns[1], 3);

        // Nothing touched: nothing sent, the stored windows stay.
        {
            CDataBaseProject project(currentProjectPath);
            QVERIFY(project.execBound(QStringLiteral("insert into CCurOpenWindowItemProperty (cowp_SceneID) values (2)")));
            project.database.commit();
            project.close();
        }
        QCOMPARE(okWithWall2(3, 3), QByteArray());
        QCOMPARE(value("select count(*) from CCurOpenWindowItemProperty"), 1);
    }

    void okBelowLevelTwoOnlyCloses()
    {
        window->applyUserRights(2, QStringLiteral("guest"), QStringLiteral("Guest"), {}, {}, {});
        QCOMPARE(okWithWall2(4, 4), QByteArray());
        QVERIFY(!splice->isVisible());
        QCOMPARE(value("select SP_Row from CScreenParameters where SP_ScreenWallNum = 2"), 3);
        window->applyUserRights(1, QStringLiteral("operator"), QStringLiteral("User"),
                                QStringList{QStringLiteral("ffff")}, {}, {});
    }

    void screenMappingDialogOpensItOnTheCurrentWall()
    {
        window->selectScreenWall(2);
        QCOMPARE(run->state.currentWall(), 3);
        QString tab;
        QStringList names;
        QTimer::singleShot(50, [&] {
            auto *shown = qobject_cast<CDlgSplice *>(QApplication::activeModalWidget());
            if (!shown)
                return;
            auto *tabs = shown->findChild<QTabWidget *>("tabWidget");
            tab = tabs->tabText(tabs->currentIndex());
            for (int i = 0; i < tabs->count(); ++i)
                names << tabs->tabText(i);
            shown->findChild<QPushButton *>("btnCancel")->click();
        });
        // The window builds the hidden dialog's widgets on first use; the
        // button is reached here without opening the dialog.
        QVERIFY(groups->outputChannelList());
        groups->findChild<QPushButton *>("pushButton_SpliceSetting")->click();
        QStringList expected;
        for (int wall = 1; wall <= 5; ++wall)
            expected << window->getScreenWallName(wall);
        QCOMPARE(names, expected);
        QCOMPARE(tab, window->getScreenWallName(3));
        window->selectScreenWall(0);
    }

    void previewAnswerThroughTheDecoder()
    {
        splice->setPreviewResolution("1280*720");
        device->send("<^HSResolution_is_352*288>\r\n");
        QTRY_VERIFY_WITH_TIMEOUT(splice->findChild<QRadioButton *>("rdo288")->isChecked(), 30000);
        QCOMPARE(splice->previewResolution, QStringLiteral("352*288"));
        // Another size changes nothing; the switch reply after it shows that
        // it was handled.
        auto *resolution = window->findChild<CDlgSpliceSetResolution *>();
        resolution->wallOn[3] = false;
        device->send("<^HSResolution_is_1024*768>\r\n<PIC_OPEN4>\r\n");
        QTRY_VERIFY_WITH_TIMEOUT(resolution->wallOn[3], 30000);
        QVERIFY(splice->findChild<QRadioButton *>("rdo288")->isChecked());
    }
};

QTEST_MAIN(TestSpliceWiring)
#include "tst_splicewiring.moc"
