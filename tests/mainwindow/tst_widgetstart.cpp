// The main window built as the entry function builds it, in a temporary
// application folder: what the construction leaves behind, the start-up
// calls, the accessors other subsystems use, the shared wait and the end of
// the window's life.

#include "applog.h"
#include "apppaths.h"
#include "carrangeview.h"
#include "cbasehost.h"
#include "cmainview.h"
#include "ctcpedidserver.h"
#include "ctreewidgetgroup.h"
#include "ctreewidgetplan.h"
#include "ctreewidgetsignal.h"
#include "cdlgauxiliarycontrols.h"
#include "cdlgcentercontrolsetting.h"
#include "cdlgchannel.h"
#include "cdlgcommandmonitor.h"
#include "cdlgcommunicate.h"
#include "cdlgscreengroupsetting.h"
#include "cdlgscreenwallshowsetting.h"
#include "cdlgsplicesetresolution.h"
#include "ctreewidgetjointplan.h"
#include "cvideopreviewwidget.h"
#include "menubuttonwidget.h"
#include "runtimestate.h"
#include "sigmanager.h"
#include "testappfolder.h"
#include "walldisplaystate.h"
#include "widget.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSlider>
#include <QStackedWidget>
#include <QThread>
#include <QToolBox>
#include <QtTest>

#include <memory>

namespace {

// Looks up a descendant of parent by object name and type; gives null when no match, so a wrong
// name makes the check that uses it crash rather than fail.
template <typename T = QWidget>
T *child(QObject *parent, const char *name)
{
    return parent->findChild<T *>(QLatin1String(name));
}

// Reads the log file named after the current date, such as 2024-01-31.log, in logDirectory; gives
// an empty string when that file cannot be opened, so a missing log shows up as a failed search.
QString readLog()
{
    QFile file(logDirectory + QLatin1Char('/') + QDate::currentDate().toString("yyyy-MM-dd") + ".log");
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The plan panel's side button: the only push button placed on the window itself.
QPushButton *planToggle(Widget *w)
{
    // Only direct children are searched, and the 20 by 100 size is what tells the toggle apart
    // from them; null when no such button exists.
    for (QPushButton *button : w->findChildren<QPushButton *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (button->size() == QSize(20, 100))
            return button;
    }
    return nullptr;
}

using Config = QMap<QString, QVariant>;

} // namespace

// Each test builds its own window in a fresh temporary application folder through build() or by
// hand, and cleanup() removes both, window first, so no state passes from one test to the next
// except the shared runtime state and the singletons.
class TestWidgetStart : public QObject
{
    Q_OBJECT

private:
    // Made before the window and destroyed after it, so the window's paths stay valid for its
    // whole life.
    std::unique_ptr<TestAppFolder> folder;
    std::unique_ptr<Widget> window;
    // Its address is published as g_pRuntimeState for the whole run, so this member must outlive
    // every window.
    RuntimeState state;

    // Order matters: the settings are written and the folder applied to the process before the
    // window is made, so the constructor reads them. A failed folder check returns from build
    // before any window exists.
    void build(const QMap<QString, QVariant> &config = {})
    {
        folder.reset(new TestAppFolder);
        QVERIFY(folder->isValid());
        folder->setConfig(config);
        folder->applyToProcess();
        window.reset(new Widget);
    }

private slots:
    void initTestCase()
    {
        // Resources and translations must be registered before any window looks up pictures or
        // language files.
        Q_INIT_RESOURCE(resources);
        Q_INIT_RESOURCE(translations);
        registerSharedMetaTypes();
        g_pRuntimeState = &state;
    }
    void cleanup()
    {
        // The window is destroyed while its folder still exists, and the handler is set back to
        // Qt's default for the next test.
        window.reset();
        folder.reset();
        qInstallMessageHandler(nullptr);
    }
    void cleanupTestCase()
    {
        // Cleared so the global does not point into this object once it is gone.
        g_pRuntimeState = nullptr;
    }

    void constructionLogsAndMakesWorkFolders()
    {
        // Built by hand instead of through build(), so files can be placed in the folder before
        // the window exists.
        folder.reset(new TestAppFolder);
        folder->applyToProcess();
        // A folder that is there already keeps what it holds.
        QVERIFY(QDir(appDir).mkpath("ConversionProcessing/BaseMap"));
        QFile kept(appDir + "/ConversionProcessing/BaseMap/kept.png");
        QVERIFY(kept.open(QIODevice::WriteOnly));
        kept.close();
        // The handler is installed only for the construction, so the construction's messages go
        // through it and into the log read below.
        qInstallMessageHandler(messageHandler);
        window.reset(new Widget);
        qInstallMessageHandler(nullptr);

        const QString log = readLog();
        const int start = log.indexOf("[Info]:start Init ContentMainWidget\r\n");
        const int finish = log.indexOf("[Info]:finished Init Widget\r\n");
        // The start line must come before the finish line; both end with a carriage return and
        // line feed.
        QVERIFY2(start >= 0 && finish > start, qPrintable(log));
        for (const char *path : {"ConversionProcessing", "ConversionProcessing/BaseMap",
                                 "ConversionProcessing/CharacterLogo", "ConversionProcessing/Subtitle"})
            QVERIFY2(QFileInfo(QDir(appDir).filePath(path)).isDir(), path);
        // The existing folder is used as it is: its file is not removed.
        QVERIFY(kept.exists());
    }

    void workFolderThatCannotBeMadeIsPassedOver()
    {
        folder.reset(new TestAppFolder);
        folder->applyToProcess();
        // A plain file under the work folder's name makes that folder impossible to create.
        QFile blocker(appDir + "/ConversionProcessing");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        window.reset(new Widget);
        // The construction goes on: the file is left as a file, and the window still answers its
        // accessors.
        QVERIFY(QFileInfo(blocker.fileName()).isFile());
        QCOMPARE(window->getLanguageText(), QStringLiteral("English"));
    }

    void builtWindowState()
    {
        build();
        Widget *w = window.get();
        // The constructor does not show the window; the caller does.
        QVERIFY(w->isHidden());
        QVERIFY(w->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(child<QLabel>(w, "label_windowTitle")->text(), QStringLiteral("(Unconnect)"));
        QCOMPARE(child<QLabel>(w, "treeTitleLabel")->text(), QStringLiteral("Signal source manage"));
        QCOMPARE(state.viewMode, 0);

        // Hidden by the construction, everything else left as the form made it.
        for (const char *name : {"JointView", "volumeWidget", "gb_4_ov", "gb_show_ov", "scaleSlider",
                                 "tab_splice_ex_1", "tab_splice_rotate", "tab_help_2", "Previewlist",
                                 "m_pLblScoll", "jointTreeWidget"})
            QVERIFY2(child(w, name)->isHidden(), name);
        for (const char *name : {"mainView", "signalTreeWidget", "stackedWidget", "tab_help_1"})
            QVERIFY2(!child(w, name)->isHidden(), name);

        QVERIFY(!child<QToolBox>(w, "toolBoxSignalPaging")->isItemEnabled(1));
        QVERIFY(!child(w, "disconnectCPUButton")->isEnabled());
        QVERIFY(!child(w, "disconnectCPULabel")->isEnabled());
        QVERIFY(child<MenuButtonWidget>(w, "tab_cxn_2")->locked);
        QVERIFY(!child<MenuButtonWidget>(w, "tab_cxn_1")->locked);
        // Index 1 is English, the start language.
        QCOMPARE(child<QComboBox>(w, "languageComboBox")->currentIndex(), 1);
        QCOMPARE(child<QTabWidget>(w, "tabWidget")->currentIndex(), 0);
        QVERIFY(child<QPushButton>(w, "SendModeV")->isChecked());
        // Wall 1 is selected at start, matching getCurrentScreenWall() in ownedDialogs.
        QVERIFY(child<QPushButton>(w, "screenWall1Button")->isChecked());
        QVERIFY(!child(w, "jointTreeWidget")->isEnabled());
        QCOMPARE(child(w, "treeWidget")->minimumWidth(), 200);
        QCOMPARE(child(w, "treeWidget")->maximumWidth(), 200);
        QCOMPARE(child(w, "label_ShowMapSendTime")->geometry(), QRect(1360, 20, 281, 20));
        QVERIFY(child<QLabel>(w, "label_ShowMapSendTime")->text().isEmpty());
        QCOMPARE(child(w, "pushButton_warn")->pos(), QPoint(1787, 20));
        QVERIFY(!w->windowIcon().isNull());

        CVideoPreviewWidget *preview = w->getVideoPreviewWidget();
        QVERIFY(preview);
        QCOMPARE(preview->objectName(), QStringLiteral("videoPreviewWidget"));
        // The preview widget is made in code and placed inside the form's scroll area contents.
        QCOMPARE(preview->parentWidget(), child(w, "scrollAreaWidgetContents_2"));
        QCOMPARE(preview->minimumHeight(), 200);

        QPushButton *toggle = planToggle(w);
        QVERIFY(toggle);
        QVERIFY(!toggle->isHidden());
    }

    void ownedDialogs()
    {
        build();
        Widget *w = window.get();
        // A count of one for each dialog shows it is made once and parented to the window.
        QCOMPARE(w->findChildren<CDlgCommunicate *>().size(), 1);
        QCOMPARE(w->findChildren<CDlgCommandMonitor *>().size(), 1);
        // The channel dialog comes on first need, once, owned by the window.
        CDlgChannel *channel = w->channelDialog();
        QVERIFY(channel);
        // A second call gives back the same dialog instead of making another.
        QCOMPARE(w->channelDialog(), channel);
        QCOMPARE(w->findChildren<CDlgChannel *>().size(), 1);
        QCOMPARE(w->findChildren<CDlgScreenWallShowSetting *>().size(), 1);
        QVERIFY(w->getEDIDServer());
        QCOMPARE(w->getEDIDServer()->parent(), w);
        // The EDID server exists after construction but does not listen yet.
        QVERIFY(!w->getEDIDServer()->isListening());
        // The host's dialog fields point at the window's own children, which is why destruction
        // must clear them.
        QCOMPARE(CBaseHost::instance()->screenGroupDialog, w->findChild<CDlgScreenGroupSetting *>());
        QCOMPARE(CBaseHost::instance()->spliceResolutionDialog, w->findChild<CDlgSpliceSetResolution *>());
        QCOMPARE(w->findChildren<CDlgCenterControlSetting *>().size(), 1);
        QVERIFY(dragAssistControls);
        QCOMPARE(dragAssistControls->parent(), w);
        QVERIFY(!dragAssistControls->isHidden());
        // Every dialog owned by the window starts hidden.
        for (QDialog *dialog : w->findChildren<QDialog *>())
            QVERIFY2(dialog->isHidden(), dialog->metaObject()->className());

        // The casts give both sides of each comparison the same type, as QCOMPARE needs.
        QCOMPARE(static_cast<QWidget *>(w->getSignalTreeWidget()), child(w, "signalTreeWidget"));
        QCOMPARE(static_cast<QWidget *>(w->getMainView()), child(w, "mainView"));
        QCOMPARE(static_cast<QWidget *>(w->getJointView()), child(w, "JointView"));
        QCOMPARE(static_cast<QWidget *>(w->getPlanTreeWidget()), child(w, "planTreeWidget"));
        QCOMPARE(static_cast<QWidget *>(w->getJointTreeWidget()), child(w, "jointTreeWidget"));
        QCOMPARE(static_cast<QWidget *>(w->getGroupTreeWidget()), child(w, "groupTreeWidget"));
        QCOMPARE(static_cast<QWidget *>(w->getTabWidget()), child(w, "tabWidget"));
        QCOMPARE(static_cast<QWidget *>(w->getPreviewGroupBox()), child(w, "gb_4_ov"));
        QVERIFY(w->getDlgPoll() && w->getDlgInputSignalSet() && w->getDlgIpCardSetting()
                && w->getDlgIPCardSettings());
        QCOMPARE(w->getCurrentScreenWall(), 1);
    }

    // Nothing that outlives the window may keep pointing into it.
    void destructionLeavesNoDanglingPointers()
    {
        build();
        // QPointer turns null when the dialog is deleted, which shows the window's destruction
        // took its children with it.
        QPointer<QWidget> monitor = window->findChild<CDlgCommandMonitor *>();
        QVERIFY(monitor);
        window.reset();
        QVERIFY(!monitor);
        // The global and both host fields read null once the window has gone.
        QVERIFY(!dragAssistControls);
        QVERIFY(!CBaseHost::instance()->screenGroupDialog);
        QVERIFY(!CBaseHost::instance()->spliceResolutionDialog);
    }

    void wallNamesFromSettings_data()
    {
        QTest::addColumn<Config>("config");
        QTest::addColumn<QStringList>("names");
        // Keys Left, Center, Right, Other and Fifth stand for walls 1 to 5; a missing key gives
        // Screen WallN. In "some stored", Center names wall 2 and Fifth names wall 5, while walls
        // 1, 3 and 4 fall back.
        QTest::newRow("keys missing") << Config()
                                      << QStringList{"Screen Wall1", "Screen Wall2", "Screen Wall3", "Screen Wall4",
                                                     "Screen Wall5"};
        // A non-ASCII name checks that the stored text reaches the edit unchanged.
        QTest::newRow("some stored") << Config{{"MenuJointScreen/Center", "Lobby"},
                                                                {"MenuJointScreen/Fifth", QString::fromUtf8("大厅")}}
                                     << QStringList{"Screen Wall1", "Lobby", "Screen Wall3", "Screen Wall4",
                                                    QString::fromUtf8("大厅")};
        QTest::newRow("all stored") << Config{{"MenuJointScreen/Left", "A"},
                                                               {"MenuJointScreen/Center", "B"},
                                                               {"MenuJointScreen/Right", "C"},
                                                               {"MenuJointScreen/Other", "D"},
                                                               {"MenuJointScreen/Fifth", "E"}}
                                    << QStringList{"A", "B", "C", "D", "E"};
    }
    void wallNamesFromSettings()
    {
        QFETCH(Config, config);
        QFETCH(QStringList, names);
        build(config);
        const char *edits[] = {"m_pLEdtLeftScreen", "m_pLEdtCenterScreen", "m_pLEdtRightScreen",
                               "m_pLEdtOtherScreen", "m_pLEdtFifthScreen"};
        // The edit and getScreenWallName() must agree for each wall; edits lists the walls in
        // order from 1.
        for (int wall = 1; wall <= 5; ++wall) {
            QCOMPARE(child<QLineEdit>(window.get(), edits[wall - 1])->text(), names.at(wall - 1));
            QCOMPARE(window->getScreenWallName(wall), names.at(wall - 1));
        }
    }

    void screenWallNameOutsideOneToFive_data()
    {
        QTest::addColumn<int>("wall");
        QTest::newRow("0") << 0;
        QTest::newRow("6") << 6;
        QTest::newRow("-1") << -1;
    }
    void screenWallNameOutsideOneToFive()
    {
        QFETCH(int, wall);
        build();
        // Any wall number other than 1 to 5 gives the fallback text.
        QCOMPARE(window->getScreenWallName(wall), QStringLiteral("Unknown"));
        // An emptied name edit gives an empty name, not the fallback.
        child<QLineEdit>(window.get(), "m_pLEdtOtherScreen")->clear();
        QCOMPARE(window->getScreenWallName(4), QString());
    }

    void scaleSliderTakesTruncatedValue_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("slider");
        // The value is truncated, not rounded: 12.9 becomes 12 and 299.99 becomes 299.
        QTest::newRow("12.9") << 12.9 << 12;
        QTest::newRow("299.99") << 299.99 << 299;
        QTest::newRow("150") << 150.0 << 150;
        // Truncated to 0, below the slider's range, which keeps its minimum.
        QTest::newRow("-0.5") << -0.5 << 10;
    }
    void scaleSliderTakesTruncatedValue()
    {
        QFETCH(double, value);
        QFETCH(int, slider);
        build();
        // Truncation takes -0.5 to 0, and QSlider clamps a value below its range to its minimum,
        // 10.
        window->setScaleSliderValue(value);
        QCOMPARE(child<QSlider>(window.get(), "scaleSlider")->value(), slider);
    }

    void delayProcessesEventsForItsWholeTime()
    {
        bool ran = false;
        QMetaObject::invokeMethod(this, [&ran] { ran = true; }, Qt::QueuedConnection);
        // A zero wait returns without handling pending events, so the queued call has not run yet.
        Widget::delayMsec(0);
        QVERIFY(!ran);

        QElapsedTimer clock;
        clock.start();
        // The wait lasts at least the given time and handles events during it, which runs the
        // queued call.
        Widget::delayMsec(250);
        QVERIFY(clock.elapsed() >= 250);
        QVERIFY(ran);

        bool ranAgain = false;
        QTimer::singleShot(20, this, [&ranAgain] { ranAgain = true; });
        clock.restart();
        // The same holds for waitWithEvents(): the 20 ms timer fires inside the 120 ms wait.
        waitWithEvents(120);
        QVERIFY(clock.elapsed() >= 120);
        QVERIFY(ranAgain);
    }

    void startCallsOnTheBuiltWindow()
    {
        build();
        Widget *w = window.get();
        w->setInstanceIndex(3);
        QCOMPARE(w->getInstanceIndex(), 3);

        auto *tree = child<CTreeWidgetJointPlan>(w, "jointTreeWidget");
        // The construction hid and disabled this tree; this start call shows and enables it.
        w->initJointPlanTree();
        QVERIFY(!tree->isHidden());
        QVERIFY(tree->isEnabled());

        w->initTitleLogo();
        QCOMPARE(child(w, "btn_logo")->size(), QSize(225, 30));
        QCOMPARE(child(w, "label_windowIcon")->styleSheet(), QStringLiteral("border-image: url(:/quorlaneVW.ico)"));
    }

    void styleSheetsGiveEveryButtonItsPicture()
    {
        build();
        Widget *w = window.get();
        w->initStyleSheets();
        QCOMPARE(child(w, "connectCPUButton")->styleSheet(),
                 QStringLiteral("QPushButton{border-image:url(:/images/icon/connect/connect.png);}"));
        QCOMPARE(child(w, "screenWall5Button")->styleSheet(),
                 QStringLiteral("QPushButton{border-image:url(:/images/icon/splice/wall.png);}"));
        // The second picture of the same button wins.
        QCOMPARE(child(w, "firmwareUpgradeButton")->styleSheet(),
                 QStringLiteral("QPushButton{border-image:url(:/images/icon/seting/PreviewSetUp.png);}"));
        // A button given no picture keeps an empty style sheet.
        QVERIFY(child(w, "btn_uhd_audio")->styleSheet().isEmpty());
        QVERIFY(w->styleSheet().startsWith("QWidget#Widget{background-color:#444;padding:0;}QWidget:focus{outline: none;}"));
        QVERIFY(child(w, "tabWidget")->styleSheet().contains("QTabBar::tab:first{margin-left:15px;}"));
        for (const char *page : {"tabDeviceConnect", "tabMatrixChange", "tabVideoSplice", "tabSystemSetting"})
            QVERIFY2(child(w, page)->styleSheet().startsWith("QWidget{background:rgb(240,241,236);}"), page);
        QVERIFY(child(w, "head_img")->styleSheet().contains("url(:/images/head_img.png)"));
    }

    // Every picture a style sheet or an icon of the window names is in the
    // resources: a missing one draws nothing and says nothing.
    void everyNamedPictureExists()
    {
        build();
        Widget *w = window.get();
        w->initTitleLogo();
        w->initStyleSheets();
        // Three paths are set in code rather than in a style sheet, so they are listed by hand.
        QStringList paths{":/images/hideplan.png", ":/images/showplan.png", ":/quorlaneVW.ico"};
        // Captures a resource path from its colon to the closing bracket:
        // url(:/images/head_img.png) gives :/images/head_img.png. Paths without a leading colon
        // are not collected.
        const QRegularExpression url(QStringLiteral("url\\((:[^)]+)\\)"));
        QList<QWidget *> widgets = w->findChildren<QWidget *>();
        widgets.append(w);
        for (QWidget *widget : widgets) {
            auto it = url.globalMatch(widget->styleSheet());
            while (it.hasNext())
                paths << it.next().captured(1);
        }
        paths.removeDuplicates();
        // The lower bound shows the style sheets were really applied, not that the search found
        // nothing.
        QVERIFY(paths.size() > 40);
        for (const QString &path : paths)
            QVERIFY2(!QImage(path).isNull(), qPrintable(path));
    }

    void planPanelToggle()
    {
        build();
        Widget *w = window.get();
        w->resize(1600, 900);
        auto *stack = child<QStackedWidget>(w, "stackedWidget");
        stack->resize(200, 700);
        QPushButton *toggle = planToggle(w);
        QVERIFY(toggle);
        const QString shownStyle = toggle->styleSheet();
        // The toggle is centred on the stack's height from the window's bottom: 900 - (100 + 700)
        // / 2 = 500.
        const int y = 900 - (100 + 700) / 2;

        // Each call flips the panel; the first hides it.
        w->shTabWidget();
        QVERIFY(stack->isHidden());
        // With the panel hidden, the toggle sits at the window's right edge: 1600 - 20 = 1580.
        QCOMPARE(toggle->pos(), QPoint(1600 - 20, y));
        QVERIFY(toggle->styleSheet().contains("border-top-left-radius:10px"));

        w->shTabWidget();
        QVERIFY(!stack->isHidden());
        // With the panel shown, the toggle moves left by the stack's width: 1600 - 200 = 1400, and
        // its first style sheet comes back exactly.
        QCOMPARE(toggle->pos(), QPoint(1600 - 200, y));
        QCOMPARE(toggle->styleSheet(), shownStyle);
    }

    void previewPanelAndWallPlans()
    {
        build();
        Widget *w = window.get();
        // Showing turns on both preview group boxes; hiding is checked on the first one only.
        w->showPreviewPanel(true);
        QVERIFY(!child(w, "gb_4_ov")->isHidden());
        QVERIFY(!child(w, "gb_show_ov")->isHidden());
        w->showPreviewPanel(false);
        QVERIFY(child(w, "gb_4_ov")->isHidden());

        auto *tree = child<CTreeWidgetJointPlan>(w, "jointTreeWidget");
        tree->addTopLevelItem(new QTreeWidgetItem(QStringList{"plan"}));
        child<QLineEdit>(w, "m_pLEdtRightScreen")->clear();
        w->showWallPlans(3); // no name: the tree is left alone
        // Walls 0 and 6 are outside 1 to 5, so the tree keeps its hand-added item.
        w->showWallPlans(0);
        w->showWallPlans(6);
        QCOMPARE(tree->topLevelItemCount(), 1);
        // Wall 2 still has its default name, so the tree is rebuilt and the hand-added item goes.
        w->showWallPlans(2);
        QCOMPARE(tree->topLevelItemCount(), 0);
    }

    void languageIndexFollowsStartLanguage()
    {
        build();
        Widget *w = window.get();
        // English is already selected: nothing is loaded and nothing stored.
        w->setLanguageIndex(1);
        // No lang/current key was written by the repeated choice.
        QVERIFY(!folder->config("lang/current").isValid());

        w->setLanguageIndex(0);
        // The start gets the texts of a language change: the language names
        // as they read in either language.
        QCOMPARE(w->getLanguageText(), QStringLiteral("简体中文"));
        // The choice is stored as lang/current, and the installed translation changes what
        // translate() returns.
        QCOMPARE(folder->config("lang/current").toInt(), 0);
        QCOMPARE(QCoreApplication::translate("Widget", "Unknown"), QString::fromUtf8("未知"));

        w->setLanguageIndex(1);
        QCOMPARE(folder->config("lang/current").toInt(), 1);
        // Going back to English stores 1 and removes the Chinese texts.
        QCOMPARE(QCoreApplication::translate("Widget", "Unknown"), QStringLiteral("Unknown"));
    }

    // Decoded device state arrives from the analysis thread: the handlers run
    // later, in the GUI thread.
    void deviceStateHandlersRunQueuedInGuiThread()
    {
        build();
        Widget *w = window.get();
        // The spy counts emissions of the wall type message the handler sends on.
        QSignalSpy wallType(SigManager::instance(), &SigManager::VsVersionWallTypeMsg);
        // Start values different from the ones sent, so a change can be seen.
        WallDisplayState::instance()->setWallRefreshRate(3, -1);
        WallDisplayState::instance()->setWallType(1);

        // The signals are emitted from another thread; the window lives in the GUI thread, so the
        // connections deliver them as queued events.
        QThread *decoder = QThread::create([w] {
            emit w->si_updateWallRefrenshRate(3, 60);
            emit w->si_updateScreenWallType(0);
        });
        decoder->start();
        QVERIFY(decoder->wait(5000));
        delete decoder;
        // The thread has finished, but the GUI thread has not handled events yet, so nothing has
        // changed.
        QCOMPARE(WallDisplayState::instance()->wallRefreshRate(3), -1);
        QCOMPARE(wallType.count(), 0);

        // QTRY_COMPARE_WITH_TIMEOUT handles events while it waits, which lets the queued handlers
        // run.
        QTRY_COMPARE_WITH_TIMEOUT(WallDisplayState::instance()->wallRefreshRate(3), 60, 30000);
        QTRY_COMPARE_WITH_TIMEOUT(wallType.count(), 1, 30000);
        QCOMPARE(WallDisplayState::instance()->wallType(), 0);
    }

    // A dialog hides itself on Esc; the main window must stay.
    void escapeKeepsTheWindow()
    {
        build();
        window->show();
        // The key is sent only once the window is shown and exposed, so it goes to a visible
        // window.
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QTest::keyClick(window.get(), Qt::Key_Escape);
        // The window is still visible after Esc.
        QVERIFY(window->isVisible());
        QCOMPARE(window->result(), 0);
    }

    void wallMarginsReachTheWallView()
    {
        build();
        // Arguments are taken in wall order: the margin for wall N is N here.
        window->setWallMargins(1, 2, 3, 4, 5);
        for (int wall = 1; wall <= 5; ++wall)
            QCOMPARE(window->getJointView()->screenMargin(wall), wall);
    }
};

// Makes the application and runs each slot; the moc include is needed because the Q_OBJECT class
// is declared in this source file.
QTEST_MAIN(TestWidgetStart)
#include "tst_widgetstart.moc"
