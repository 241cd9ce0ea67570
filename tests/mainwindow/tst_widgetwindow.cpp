// The main window shown as a real 1920 x 1080 window: where the title, the
// tab strip and the three columns end up. Runs offscreen in the suite; under
// Xvfb (QT_QPA_PLATFORM=xcb) it saves a screenshot into
// LUMARION_SCREENSHOT_DIR when that variable is set.

#include "runtimestate.h"
#include "testappfolder.h"
#include "widget.h"

#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QtTest>

#include <memory>

// Every test slot reads the one Widget that initTestCase builds and shows, so each layout check
// sees the window as its startup sequence left it.
class TestWidgetWindow : public QObject
{
    Q_OBJECT

private:
    // Reset only after the window in cleanupTestCase, and applied to the process before the Widget
    // is constructed.
    std::unique_ptr<TestAppFolder> folder;
    std::unique_ptr<Widget> window;
    // Installed as g_pRuntimeState before the window exists; the pointer is cleared only after the
    // window has been destroyed.
    RuntimeState state;

    // Maps the named child's origin into window coordinates, so the rectangles compare against the
    // 1920 x 1080 frame; an unknown name gives a null QRect and fails the comparison instead of
    // crashing.
    QRect area(const char *name) const
    {
        QWidget *w = window->findChild<QWidget *>(QLatin1String(name));
        return w ? QRect(w->mapTo(window.get(), QPoint(0, 0)), w->size()) : QRect();
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(resources);
        Q_INIT_RESOURCE(translations);
        registerSharedMetaTypes();
        g_pRuntimeState = &state;
        folder.reset(new TestAppFolder);
        QVERIFY(folder->isValid());
        folder->applyToProcess();

        // As the entry function starts it, then shown the way a login shows it.
        window.reset(new Widget);
        window->initJointPlanTree();
        window->setLanguageIndex(1);
        window->initTitleLogo();
        window->initStyleSheets();
        window->setGeometry(0, 0, 1920, 1080);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        window->shTabWidget();
        window->shTabWidget();
        // Runs the queued layout and show work before any slot measures geometry.
        QCoreApplication::processEvents();
    }
    void cleanupTestCase()
    {
        window.reset();
        folder.reset();
        g_pRuntimeState = nullptr;
    }

    void layoutAt1920x1080()
    {
        QCOMPARE(window->size(), QSize(1920, 1080));
        QVERIFY(window->isWindow());
        // Title 90 high, then the tab strip 128 high, so the columns start at y = 90 + 128 = 218.
        QCOMPARE(area("windowTitleFrame"), QRect(0, 0, 1920, 90));
        QCOMPARE(area("head_img").height(), 70);
        QCOMPARE(area("tabWidget"), QRect(0, 90, 1920, 128));

        const QRect left = area("treeWidget");
        const QRect centre = area("scrollAreaView");
        const QRect right = area("planWidget");
        // The left column reaches the bottom edge: height 1080 - 218 = 862.
        QCOMPARE(left, QRect(0, 218, 200, 1080 - 218));
        // QRect::right() is left + width - 1, so 1919 puts the panel flush against the right edge
        // of the 1920-wide window.
        QCOMPARE(right.right(), 1919);
        QCOMPARE(right.width(), 200);
        QCOMPARE(area("stackedWidget").width(), 200);
        // The centre fills the rest; the hidden preview leaves it the full height.
        QCOMPARE(centre.left(), 200);
        QCOMPARE(centre.right(), right.left() - 1);
        QCOMPARE(centre.bottom(), 1079);
        QVERIFY(area("mainView").height() > 700);
    }

    void tilesSitInTheTabStrip()
    {
        const QRect connect = area("tab_cxn_1");
        QCOMPARE(connect.size(), QSize(81, 84));
        QCOMPARE(area("tab_cxn_2").left(), connect.right() + 1);
        QVERIFY(connect.contains(area("connectCPUButton")));
        QCOMPARE(area("connectCPUButton").height(), 32);
        QVERIFY(area("tabWidget").contains(connect.topLeft()));
    }

    void planButtonOnThePanelEdge()
    {
        QPushButton *toggle = nullptr;
        // Only direct children count; the last button measuring exactly 20 x 100 is taken as the
        // toggle.
        for (QPushButton *b : window->findChildren<QPushButton *>(QString(), Qt::FindDirectChildrenOnly))
            toggle = b->size() == QSize(20, 100) ? b : toggle;
        QVERIFY(toggle);
        QCOMPARE(toggle->x(), 1920 - 200);
        // Integer division; for example, a stacked widget 862 high gives y = 1080 - 962 / 2 = 599.
        QCOMPARE(toggle->y(), 1080 - (100 + area("stackedWidget").height()) / 2);
    }

    void screenshot()
    {
        // An unset variable also reads as empty, so the slot skips in the normal suite run.
        const QString dir = qEnvironmentVariable("LUMARION_SCREENSHOT_DIR");
        if (dir.isEmpty())
            QSKIP("LUMARION_SCREENSHOT_DIR not set");
        const QPixmap shot = window->grab();
        QCOMPARE(shot.size(), QSize(1920, 1080));
        QVERIFY(shot.save(QDir(dir).filePath("mainwindow.png")));
        // Each tab page's strip of tiles.
        auto *tabs = window->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
        // Page 0 is already in the full shot; the 240-pixel band covers the 218 pixels of title
        // and tab strip.
        for (int page = 1; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            QCoreApplication::processEvents();
            QVERIFY(window->grab(QRect(0, 0, 1920, 240)).save(QDir(dir).filePath(QStringLiteral("tabs%1.png").arg(page))));
        }
        tabs->setCurrentIndex(0);
    }
};

QTEST_MAIN(TestWidgetWindow)
#include "tst_widgetwindow.moc"
