// The main window's maximise button on an X server without a window manager
// (Xvfb, the way the console runs without a display): nothing there
// maximises a window on request, so the window takes the screen's available
// area itself. The screen is narrower than the 1920 pixels the title's
// notices were placed for: they follow the window's right edge and stay in
// sight.

#include "mainwindowaccess.h"
#include "platformwindow.h"
#include "realinputfixture.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>

using namespace RealInputSupport;

class TestRealInputMaximize : public QObject
{
    Q_OBJECT

private:
    MainWindowFixture f;

    QRect inWindow(const char *name) const
    {
        auto *child = f.child(name);
        return QRect(child->mapTo(f.window.get(), QPoint(0, 0)), child->size());
    }

    // How far each notice's right edge lies from the window's right edge.
    QList<int> fromRightEdge() const
    {
        QList<int> distances;
        for (const char *name : kNotices)
            distances << f.window->width() - (inWindow(name).x() + inWindow(name).width());
        return distances;
    }

    static constexpr const char *kNotices[] = {"label_ShowMapSendTime", "pushButton_warn"};

private slots:
    void initTestCase()
    {
        MainWindowFixture::initResources();
        QVERIFY(f.build());
        MainWindowAccess::setWindow(f.window.get());
    }
    void cleanupTestCase()
    {
        MainWindowAccess::setWindow(nullptr);
        f.tearDown();
    }

    void maximiseFillsTheScreen()
    {
        QVERIFY(!Platform::windowSystemMaximizes());
        QWidget *window = f.window.get();
        window->move(0, 0);
        QVERIFY(showExposed(window));
        const QRect normal = window->geometry();
        QCOMPARE(normal.size(), QSize(1111, 680));
        const QRect screen = window->screen()->availableGeometry();
        QCOMPARE(screen, QRect(0, 0, 1600, 900));
        auto *maximise = f.child<QPushButton>("btnRestore");
        const QList<int> normalFromRight = fromRightEdge();

        RealInput input;
        input.setRescue(rescue);
        input.click([maximise] { return globalCentre(maximise); })
            .waitFor("the window fills the screen", [window, screen] { return window->geometry() == screen; });
        QVERIFY2(input.finish(), qPrintable(input.failure()));
        QVERIFY(window->isMaximized());
        for (const char *name : kNotices)
            QVERIFY2(window->rect().contains(inWindow(name)), name);
        // The warning button keeps its distance from the right edge; the
        // map-send notice takes the one of a maximised window.
        const QList<int> maximised = fromRightEdge();
        QCOMPARE(maximised.at(1), normalFromRight.at(1));
        QVERIFY2(maximised.at(0) > normalFromRight.at(0), qPrintable(QString::number(maximised.at(0))));

        // Restored, it takes its own size again.
        input.click([maximise] { return globalCentre(maximise); })
            .waitFor("the window is normal again", [window, normal] { return window->geometry() == normal; });
        QVERIFY2(input.finish(), qPrintable(input.failure()));
        QVERIFY(!window->isMaximized());
        for (const char *name : kNotices)
            QVERIFY2(window->rect().contains(inWindow(name)), name);
        QCOMPARE(fromRightEdge(), normalFromRight);
    }
};

LUMARION_REAL_INPUT_MAIN_ON_SCREEN(TestRealInputMaximize, 1600, 900)
#include "tst_realinputmaximize.moc"
