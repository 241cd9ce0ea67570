// The main form and the toolbar tiles of a window that builds them on first
// showing: what start-up and the device gave them while they did not exist
// reaches them, and the shown window is the one an eager build shows.

#include "cbasehost.h"
#include "mainwindowfixture.h"
#include "menubuttonwidget.h"
#include "settings.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTabWidget>
#include <QtTest>

namespace {

const char *const kPages[] = {"tabDeviceConnect", "tabMatrixChange", "tabVideoSplice", "tabSystemSetting"};

// Everything a user can see of the window's named widgets (the form's, the
// panels' and the tiles'), one line per widget, in name order. A widget out
// of sight is laid out anew when it comes into sight: its geometry is not
// part of it.
QStringList describeWindow(QWidget *window)
{
    QStringList lines;
    for (QWidget *w : window->findChildren<QWidget *>()) {
        if (w->objectName().isEmpty() || w->window() != window)
            continue;
        const QString geometry = w->isVisible() ? QStringLiteral("%1,%2 %3x%4")
                                                      .arg(w->x())
                                                      .arg(w->y())
                                                      .arg(w->width())
                                                      .arg(w->height())
                                                : QStringLiteral("-");
        QString line = QStringLiteral("%1 %2 enabled=%3 visible=%4 geometry=%5 sheet=%6")
                           .arg(w->objectName(), QLatin1String(w->metaObject()->className()))
                           .arg(w->isEnabled())
                           .arg(w->isVisible())
                           .arg(geometry, w->styleSheet());
        if (auto *label = qobject_cast<QLabel *>(w))
            line += QLatin1String(" text=") + label->text();
        if (auto *button = qobject_cast<QPushButton *>(w))
            line += QLatin1String(" text=") + button->text();
        if (auto *edit = qobject_cast<QLineEdit *>(w))
            line += QLatin1String(" text=") + edit->text();
        if (auto *combo = qobject_cast<QComboBox *>(w)) {
            line += QStringLiteral(" index=%1 items=").arg(combo->currentIndex());
            for (int i = 0; i < combo->count(); ++i)
                line += combo->itemText(i) + QLatin1Char('|');
        }
        if (auto *tile = qobject_cast<MenuButtonWidget *>(w))
            line += QStringLiteral(" selected=%1 locked=%2").arg(tile->selected).arg(tile->locked);
        lines << line;
    }
    lines.sort();
    return lines;
}

struct Shown
{
    QStringList tiles;
    QList<QImage> pages;
    QStringList wallNames;
    int sendMode = 0;
    QVariant storedLanguage;
};

} // namespace

class tst_WidgetRibbon : public QObject
{
    Q_OBJECT

    MainWindowFixture fixture;
    QTranslator startup;

    // Starts a window as the entry function does, feeds it what the device
    // may say before a login, shows it and reads back what the user sees.
    bool startAndShow(FormTiming timing, int language, bool namedWalls, bool connectedWhileHidden, Shown &shown)
    {
        QCoreApplication::removeTranslator(&startup);
        if (!startup.load(language == 0 ? ":/chinese" : ":/english"))
            return false;
        QCoreApplication::installTranslator(&startup);
        QMap<QString, QVariant> config{{"lang/current", 1}, {"FirstBoot/result", false}};
        if (namedWalls) {
            config.insert("MenuJointScreen/Left", "Lobby");
            config.insert("MenuJointScreen/Fifth", "Hall B");
        }
        fixture.ribbonTiming = timing;
        if (!fixture.build(config))
            return false;
        Widget *window = fixture.window.get();
        window->setInstanceIndex(0);
        window->initJointPlanTree();
        window->setLanguageIndex(language);
        window->initTitleLogo();
        window->initStyleSheets();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);

        // Neither the tiles nor the rest of the form exist before the first
        // showing; the trees and views do.
        const bool tilesAtStart = fixture.child("connectCPUButton") != nullptr;
        const bool formAtStart = fixture.child("tabWidget") != nullptr;
        if (tilesAtStart != (timing == FormTiming::Now) || formAtStart != (timing == FormTiming::Now)
            || !fixture.child("signalTreeWidget") || !fixture.child("JointView"))
            return false;
        // Start-up's own effects do not wait for the tiles.
        shown.sendMode = CBaseHost::instance()->sendMode;
        shown.storedLanguage = openSettings()->value("lang/current");
        for (int wall = 1; wall <= 5; ++wall)
            shown.wallNames << window->getScreenWallName(wall);

        if (connectedWhileHidden)
            QMetaObject::invokeMethod(window, "sl_linkConnectedChanged", Q_ARG(bool, true));

        window->resize(1600, 900);
        window->show();
        if (!QTest::qWaitForWindowExposed(window))
            return false;
        QCoreApplication::processEvents();
        // Each tab page in sight in turn.
        auto *tabs = fixture.child<QTabWidget>("tabWidget");
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            QCoreApplication::processEvents();
            shown.tiles << describeWindow(window);
            shown.pages << window->grab().toImage();
        }
        tabs->setCurrentIndex(0);
        return true;
    }

private slots:
    void initTestCase() { MainWindowFixture::initResources(); }
    void cleanup()
    {
        fixture.tearDown();
        fixture.ribbonTiming = FormTiming::Now;
        QCoreApplication::removeTranslator(&startup);
    }

    void shownLaterAsBuiltAtOnce_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("namedWalls");
        QTest::addColumn<bool>("connectedWhileHidden");
        QTest::newRow("English, default walls") << 1 << false << false;
        QTest::newRow("Chinese, default walls") << 0 << false << false;
        QTest::newRow("English, named walls, linked while hidden") << 1 << true << true;
        QTest::newRow("Chinese, named walls, linked while hidden") << 0 << true << true;
    }
    void shownLaterAsBuiltAtOnce()
    {
        QFETCH(int, language);
        QFETCH(bool, namedWalls);
        QFETCH(bool, connectedWhileHidden);

        Shown eager;
        QVERIFY(startAndShow(FormTiming::Now, language, namedWalls, connectedWhileHidden, eager));
        fixture.tearDown();
        Shown later;
        QVERIFY(startAndShow(FormTiming::OnFirstUse, language, namedWalls, connectedWhileHidden, later));

        QCOMPARE(later.sendMode, eager.sendMode);
        QCOMPARE(later.storedLanguage, eager.storedLanguage);
        QCOMPARE(later.storedLanguage.toInt(), language);
        QCOMPARE(later.wallNames, eager.wallNames);
        if (namedWalls) {
            QCOMPARE(later.wallNames.first(), QStringLiteral("Lobby"));
            QCOMPARE(later.wallNames.last(), QStringLiteral("Hall B"));
        }
        QCOMPARE(later.tiles.size(), eager.tiles.size());
        for (int i = 0; i < eager.tiles.size(); ++i)
            QCOMPARE(later.tiles.at(i), eager.tiles.at(i));
        // A caption only the form words (the rotation strip's, hidden) keeps
        // its translation.
        QCOMPARE(fixture.child<QLabel>("lb_rotate")->text(),
                 language == 0 ? QStringLiteral("旋转") : QStringLiteral("Rotate"));
        QCOMPARE(later.pages.size(), 4);
        for (int page = 0; page < 4; ++page)
            QVERIFY2(later.pages.at(page) == eager.pages.at(page), qPrintable(QString::number(page)));
    }

    // Tab goes from the tab bar through the tiles, page by page, then on to
    // the rest of the window, whichever timing built them.
    void tabReachesTheTilesAfterTheTabBar_data()
    {
        QTest::addColumn<bool>("later");
        QTest::newRow("built at once") << false;
        QTest::newRow("built when shown") << true;
    }
    void tabReachesTheTilesAfterTheTabBar()
    {
        QFETCH(bool, later);
        fixture.ribbonTiming = later ? FormTiming::OnFirstUse : FormTiming::Now;
        QVERIFY(fixture.build({{"lang/current", 1}, {"FirstBoot/result", false}}));
        Widget *window = fixture.window.get();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));

        QList<QWidget *> pages;
        for (const char *page : kPages)
            pages << fixture.child(page);
        auto pageOf = [&pages](QWidget *w) {
            for (int i = 0; i < pages.size(); ++i) {
                if (pages.at(i)->isAncestorOf(w))
                    return i;
            }
            return -1;
        };
        // After the tab bar and its own buttons.
        QWidget *bar = fixture.child<QTabWidget>("tabWidget")->tabBar();
        QWidget *start = bar;
        while (bar->isAncestorOf(start->nextInFocusChain()))
            start = start->nextInFocusChain();
        QList<int> order; // the page of every focusable widget from there
        int tiles = 0;
        for (QWidget *w = start->nextInFocusChain(); w != start; w = w->nextInFocusChain()) {
            if (w->focusPolicy() == Qt::NoFocus)
                continue;
            order << pageOf(w);
            tiles += order.last() >= 0;
        }
        QVERIFY(tiles > 20);
        // The first `tiles` entries are the tiles, in page order; none later.
        for (int i = 0; i < order.size(); ++i) {
            if (i < tiles) {
                QVERIFY2(order.at(i) >= 0, qPrintable(QString::number(i)));
                QVERIFY(i == 0 || order.at(i) >= order.at(i - 1));
            } else {
                QCOMPARE(order.at(i), -1);
            }
        }
    }

    // A tile touched while hidden is built then, and the tiles' own handlers
    // answer from the first click on.
    void touchedTilesWorkAtOnce()
    {
        fixture.ribbonTiming = FormTiming::OnFirstUse;
        QVERIFY(fixture.build({{"lang/current", 1}, {"FirstBoot/result", false}}));
        Widget *window = fixture.window.get();
        window->setLanguageIndex(1);
        QVERIFY(!fixture.child("SendModeRS"));
        QCOMPARE(window->getScreenWallName(2), QStringLiteral("Screen Wall2"));

        QMetaObject::invokeMethod(window, "sl_linkConnectedChanged", Q_ARG(bool, true));
        auto *serial = fixture.child<QPushButton>("SendModeRS");
        QVERIFY(serial);
        QVERIFY(!fixture.child<QPushButton>("connectCPUButton")->isEnabled());
        QVERIFY(fixture.child<QPushButton>("disconnectCPUButton")->isEnabled());
        QCOMPARE(fixture.child<QLineEdit>("m_pLEdtCenterScreen")->text(), QStringLiteral("Screen Wall2"));

        // The held video mode marks its button; a click moves the mark.
        QVERIFY(!fixture.child<QPushButton>("SendModeV")->isEnabled());
        serial->click();
        QCOMPARE(CBaseHost::instance()->sendMode, 2);
        QVERIFY(!serial->isEnabled());
        QVERIFY(fixture.child<QPushButton>("SendModeV")->isEnabled());

        // A rename in the built edit is what the window names the wall.
        auto *name = fixture.child<QLineEdit>("m_pLEdtCenterScreen");
        name->setText(QStringLiteral("Stage"));
        emit name->editingFinished();
        QCOMPARE(window->getScreenWallName(2), QStringLiteral("Stage"));
    }
};

QTEST_MAIN(tst_WidgetRibbon)
#include "tst_widgetribbon.moc"
