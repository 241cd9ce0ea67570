// Switching the console's language from the main window's language box:
// the stored choice, the texts of the window, the wall names, the plan
// trees and the title caption that names the link's state.

#include "cdlgfullscreentip.h"
#include "cplanmgr.h"
#include "ctcpclient.h"
#include "ctreewidgetplan.h"
#include "fakedevice.h"
#include "linkstate.h"
#include "loginevents.h"
#include "runtimestate.h"
#include "testappfolder.h"
#include "widget.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QToolBox>
#include <QtTest>

#include <memory>

namespace {

template <typename T = QWidget>
T *child(QObject *parent, const char *name)
{
    return parent->findChild<T *>(QLatin1String(name));
}

QString labelText(QObject *window, const char *name)
{
    return child<QLabel>(window, name)->text();
}

} // namespace

class TestWidgetLanguage : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeDevice> device;
    std::unique_ptr<TestAppFolder> folder;
    std::unique_ptr<Widget> window;
    RuntimeState state;

    QComboBox *combo() const { return child<QComboBox>(window.get(), "languageComboBox"); }

    QVariant storedLanguage() const
    {
        QSettings config(folder->configPath(), QSettings::IniFormat);
        return config.value(QStringLiteral("lang/current"));
    }

    // A pick in the box as the user makes it: the index change, then the
    // activation; the language-change events follow.
    void pick(int index)
    {
        combo()->setCurrentIndex(index);
        emit combo()->textActivated(combo()->itemText(index));
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(resources);
        Q_INIT_RESOURCE(translations);
        registerSharedMetaTypes();
        g_pRuntimeState = &state;
    }
    void init()
    {
        device.reset(new FakeDevice);
        QVERIFY(device->start(false));
        folder.reset(new TestAppFolder(device->port()));
        QVERIFY(folder->isValid());
        folder->applyToProcess();
        window.reset(new Widget);
        g_pMainWidget = window.get();
    }
    void cleanup()
    {
        g_pMainWidget = nullptr;
        window.reset();
        linkConnected = false;
        folder.reset();
        device.reset();
    }
    void cleanupTestCase()
    {
        g_pRuntimeState = nullptr;
    }

    void pickStoresTheLanguageAndRewordsTheWindow_data()
    {
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("second");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("quit");
        QTest::addColumn<QString>("firstTab");
        QTest::addColumn<QString>("planItem");
        QTest::newRow("English") << 0 << 1 << 1 << "Quit" << "ConnectDevice" << "MatrixPlan";
        QTest::newRow("Chinese") << 1 << 0 << 0 << "退出" << "连接设备" << "矩阵预案";
    }
    void pickStoresTheLanguageAndRewordsTheWindow()
    {
        QFETCH(int, first);
        QFETCH(int, second);
        QFETCH(int, stored);
        QFETCH(QString, quit);
        QFETCH(QString, firstTab);
        QFETCH(QString, planItem);
        // The form starts at English; a first pick away makes the second
        // one a real change.
        pick(first);
        pick(second);
        QCOMPARE(storedLanguage().toInt(), stored);
        QCOMPARE(labelText(window.get(), "exitLabel"), quit);
        QCOMPARE(child<QTabWidget>(window.get(), "tabWidget")->tabText(0), firstTab);
        QCOMPARE(child<QToolBox>(window.get(), "toolBoxMatrix")->itemText(0), planItem);
        // The language names read the same in both languages.
        QCOMPARE(combo()->itemText(0), QStringLiteral("简体中文"));
        QCOMPARE(combo()->itemText(1), QStringLiteral("English"));
    }

    void repickingTheCurrentLanguageOnlyRebuildsThePlans()
    {
        QSettings(folder->configPath(), QSettings::IniFormat).setValue(QStringLiteral("lang/current"), 7);
        auto *plans = child<CTreeWidgetPlan>(window.get(), "planTreeWidget");
        // A plan the tree holds but the project no longer has: the rebuild
        // drops it and loads what the project holds (nothing).
        CPlanMgr registry;
        CPlanMgr *const landed = g_pPlanMgr;
        if (!g_pPlanMgr)
            g_pPlanMgr = &registry;
        g_pPlanMgr->matrixPlanItems.append(new QTreeWidgetItem(plans, QStringList{QStringLiteral("预案1：stale")}));
        pick(1);
        g_pPlanMgr = landed;
        QCOMPARE(storedLanguage().toInt(), 7);
        QCOMPARE(plans->topLevelItemCount(), 0);
        QCOMPARE(plans->styleSheet(), QStringLiteral("background:#F0F1EC"));
        // Only the language names start the rebuild.
        new QTreeWidgetItem(plans, QStringList{QStringLiteral("kept plan")});
        emit combo()->textActivated(QStringLiteral("Deutsch"));
        QCOMPARE(plans->topLevelItemCount(), 1);
    }

    void defaultWallNamesFollowTheLanguage()
    {
        const char *const edits[] = {"m_pLEdtLeftScreen", "m_pLEdtCenterScreen", "m_pLEdtRightScreen",
                                     "m_pLEdtOtherScreen", "m_pLEdtFifthScreen"};
        const QStringList before = {"Lobby", "Screen Wall1", "Screen Wall3", "拼接墙4", "screen wall5"};
        for (int i = 0; i < 5; ++i)
            child<QLineEdit>(window.get(), edits[i])->setText(before[i]);
        pick(0);
        // Wall 2 is named after wall 1, and wall 5's name differs in case:
        // neither is a default name, so both stay.
        const QStringList chinese = {"Lobby", "Screen Wall1", "拼接墙3", "拼接墙4", "screen wall5"};
        for (int i = 0; i < 5; ++i)
            QCOMPARE(window->getScreenWallName(i + 1), chinese[i]);
        pick(1);
        const QStringList english = {"Lobby", "Screen Wall1", "Screen Wall3", "Screen Wall4", "screen wall5"};
        for (int i = 0; i < 5; ++i)
            QCOMPARE(window->getScreenWallName(i + 1), english[i]);
    }

    void captionNamesTheLinkStateInTheNewLanguage()
    {
        pick(0);
        QCOMPARE(labelText(window.get(), "label_windowTitle"), QStringLiteral("(未连接)"));

        window->connectDevice();
        QVERIFY(device->waitForConnections(1));
        QTRY_VERIFY_WITH_TIMEOUT(linkConnected, 30000);
        // Connected: the caption says so after the change, not "(Unconnect)".
        pick(1);
        QCOMPARE(labelText(window.get(), "label_windowTitle"), CTcpClient::titleText(QStringLiteral("(Connected)")));
        pick(0);
        QVERIFY(labelText(window.get(), "label_windowTitle").endsWith(QStringLiteral("(已连接)")));

        device->dropConnections();
        QTRY_VERIFY_WITH_TIMEOUT(!linkConnected, 30000);
        pick(1);
        QCOMPARE(labelText(window.get(), "label_windowTitle"), CTcpClient::titleText(QStringLiteral("(Disconnect)")));
    }

    // The user and the device address a login put into the title.
    void titleCaptionsOfTheLoginAreReworded()
    {
        emit window->si_setLblCurrentUser(QStringLiteral("ADMIN"));
        emit LoginEvents::instance()->si_deviceAddress(QStringLiteral("127.0.0.1"), QStringLiteral("6666"));
        QCoreApplication::processEvents();
        pick(0);
        const QString prefix = Widget::tr("  Current User:");
        QVERIFY(prefix != QStringLiteral("  Current User:"));
        QCOMPARE(labelText(window.get(), "lblCurrentUser"), prefix + QStringLiteral("ADMIN"));
        QCOMPARE(labelText(window.get(), "label_CurrentIP"), QStringLiteral("   IP: 127.0.0.1  端口: 6666"));
        pick(1);
        QCOMPARE(labelText(window.get(), "label_CurrentIP"), QStringLiteral("   IP: 127.0.0.1  Port: 6666"));
    }

    void fullScreenTipKeepsItsFirstLanguage_data()
    {
        QTest::addColumn<bool>("builtAtFirstShowing");
        QTest::newRow("built with the window") << false;
        // As the start makes it: its widgets come at its first showing,
        // after the language changed.
        QTest::newRow("built at its first showing") << true;
    }
    void fullScreenTipKeepsItsFirstLanguage()
    {
        QFETCH(bool, builtAtFirstShowing);
        std::unique_ptr<CDlgFullScreenTip> startTip;
        CDlgFullScreenTip *tip = nullptr;
        if (builtAtFirstShowing) {
            startTip.reset(new CDlgFullScreenTip(nullptr, FormTiming::OnFirstUse));
            tip = startTip.get();
            QVERIFY(!child<QLabel>(tip, "tipLabel"));
        } else {
            for (QWidget *w : QApplication::topLevelWidgets())
                tip = tip ? tip : qobject_cast<CDlgFullScreenTip *>(w);
        }
        QVERIFY(tip);
        pick(0);
        tip->show();
        QCOMPARE(child<QLabel>(tip, "tipLabel")->text(), QStringLiteral("You have been into full screen mode."));
        QCOMPARE(child<QPushButton>(tip, "btnExitFullScreen")->text(), QStringLiteral("Exit full screen mode(F11/Esc)"));
        tip->hide();
    }
};

QTEST_MAIN(TestWidgetLanguage)
#include "tst_widgetlanguage.moc"
