// The main window's own chrome: the title buttons, full-screen mode and its
// tip, the keys, the placing of title controls on resize and the logo glow.

#include "cdlgfullscreentip.h"
#include "cdlgpoll.h"
#include "singleplanloophelper.h"
#include "mainwindowaccess.h"
#include "runtimestate.h"
#include "testappfolder.h"
#include "widget.h"

#include <QElapsedTimer>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QLineEdit>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTabWidget>
#include <QtTest>

#include <memory>

namespace {

// A fresh main window is built for each case in its own test app folder, shown maximised, and the
// full-screen tip is found among the top-level widgets. Cases drive the window with key clicks,
// button clicks and hover events, then read its visibility, geometry, style sheets, settings file
// and signals. The two state checks, verifyFramed and verifyFullScreen, are shared by every case
// that moves between the framed and full-screen modes. The runtime state global is set once for
// the whole run, while the main-widget global is set and cleared around each window's life.
template <typename T = QWidget>
T *child(QObject *parent, const char *name)
{
    return parent->findChild<T *>(QLatin1String(name));
}

// The tip is a top-level popup, not a child of the window, so it is looked for among the
// application's top-level widgets; the first match is returned, and nullptr if there is none,
// which init rejects.
CDlgFullScreenTip *fullScreenTip()
{
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (auto *tip = qobject_cast<CDlgFullScreenTip *>(w))
            return tip;
    }
    return nullptr;
}

// The plan panel's side button: the only push button placed on the window itself.
QPushButton *planToggle(Widget *w)
{
    // Only direct children are searched, so buttons inside the title frame or the tab pages never
    // match; the 20 by 100 size is what tells the toggle apart, and nullptr comes back if no
    // button has it.
    for (QPushButton *button : w->findChildren<QPushButton *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (button->size() == QSize(20, 100))
            return button;
    }
    return nullptr;
}

} // namespace

// Every case starts from a maximised window made in init; cases that leave it minimised, normal or
// full screen need no undo, since cleanup destroys the window.
class TestWidgetChrome : public QObject
{
    Q_OBJECT

private:
    // Reset in cleanup after the window, so the folder the window reads its files from is still
    // there while the window is destroyed.
    std::unique_ptr<TestAppFolder> folder;
    std::unique_ptr<Widget> window;
    // Its address sits in the runtime-state global from initTestCase to cleanupTestCase, so it has
    // to live as long as the test object.
    RuntimeState state;
    // Found again in each init; the test only points at it and never deletes it.
    CDlgFullScreenTip *tip = nullptr;

    QWidget *titleFrame() const { return child(window.get(), "windowTitleFrame"); }

    // A failing QVERIFY in here returns only from this helper, so the calling case goes on with
    // its next step. The label check waits up to 30 s because the label is placed only after the
    // resize has been handled.
    void verifyFramed()
    {
        QVERIFY(!window->isFullScreenMode());
        QVERIFY(window->isMaximized());
        QVERIFY(titleFrame()->isVisible());
        QVERIFY(child(window.get(), "tabWidget")->isVisible());
        QVERIFY(child(window.get(), "planWidget")->isVisible());
        QVERIFY(planToggle(window.get())->isVisible());
        QVERIFY(!tip->isVisible());
        QVERIFY(!tip->isTimerActive());
        // The 15 by 15 size and the restore icon are what the button shows while the window is
        // maximised.
        QCOMPARE(child(window.get(), "btnRestore")->size(), QSize(15, 15));
        QVERIFY(child(window.get(), "btnRestore")->styleSheet().contains("restore.png"));
        // At x 1360 on a 1920-pixel screen: placed from the window's width.
        QTRY_COMPARE_WITH_TIMEOUT(child(window.get(), "label_ShowMapSendTime")->geometry(),
                                  QRect(window->width() - (1920 - 1360), 20, 281, 20), 30000);
    }

    // The tip is centred across the window, 100 px from the top: on a 1920-pixel window a
    // 603-pixel tip sits at x (1920 - 603) / 2 = 658, by integer division.
    void verifyFullScreen()
    {
        QVERIFY(window->isFullScreenMode());
        QVERIFY(window->isFullScreen());
        QVERIFY(!titleFrame()->isVisible());
        QVERIFY(!child(window.get(), "tabWidget")->isVisible());
        QVERIFY(!child(window.get(), "planWidget")->isVisible());
        QVERIFY(tip->isVisible());
        QVERIFY(tip->isTimerActive());
        QCOMPARE(tip->pos(), QPoint((window->width() - tip->width()) / 2, 100));
    }

private slots:
    // Resources and translations are loaded, and the shared meta types registered, once and before
    // any window is built.
    void initTestCase()
    {
        Q_INIT_RESOURCE(resources);
        Q_INIT_RESOURCE(translations);
        registerSharedMetaTypes();
        g_pRuntimeState = &state;
    }
    // The folder is applied to the process before the Widget is constructed, so the window finds
    // its settings there; the main-widget global is set before the window is shown.
    void init()
    {
        folder.reset(new TestAppFolder);
        QVERIFY(folder->isValid());
        folder->applyToProcess();
        window.reset(new Widget);
        g_pMainWidget = window.get();
        window->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // The tip has to exist as soon as the window is shown, before any full-screen request.
        tip = fullScreenTip();
        QVERIFY(tip);
    }
    void cleanup()
    {
        // The global is cleared first, so it never points at a destroyed window.
        g_pMainWidget = nullptr;
        window.reset();
        folder.reset();
    }
    void cleanupTestCase()
    {
        g_pRuntimeState = nullptr;
    }

    // Checks the tip exactly as it is built, with its size, popup and frameless flags, and English
    // texts.
    void tipIsBuiltAsNamed()
    {
        QCOMPARE(tip->objectName(), QStringLiteral("CDlgFullScreenTip"));
        QCOMPARE(tip->size(), QSize(603, 92));
        QVERIFY(tip->windowFlags() & Qt::Popup);
        QVERIFY(tip->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(child<QLabel>(tip, "tipLabel")->text(), QStringLiteral("You have been into full screen mode."));
        QCOMPARE(child<QPushButton>(tip, "btnExitFullScreen")->text(),
                 QStringLiteral("Exit full screen mode(F11/Esc)"));
    }

    void keyLeavesFullScreen_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("F11") << int(Qt::Key_F11);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
    }
    // F11 always enters full screen first; the row's key then has to leave it, so F11 works as a
    // toggle and Escape as an exit.
    void keyLeavesFullScreen()
    {
        QFETCH(int, key);
        QTest::keyClick(window.get(), Qt::Key_F11);
        verifyFullScreen();
        QTest::keyClick(window.get(), Qt::Key(key));
        verifyFramed();
        QVERIFY(window->isVisible());
    }

    // Escape in the framed window is a no-op: the window stays visible and maximised, and the tip
    // stays hidden.
    void escapeOutsideFullScreenChangesNothing()
    {
        QTest::keyClick(window.get(), Qt::Key_Escape);
        QVERIFY(window->isVisible());
        QVERIFY(window->isMaximized());
        QVERIFY(!window->isFullScreenMode());
        QVERIFY(titleFrame()->isVisible());
        QVERIFY(!tip->isVisible());
    }

    void fullScreenButtonAndTipExitButton()
    {
        child<QPushButton>(window.get(), "btnFullScreen")->click();
        verifyFullScreen();
        // The tip's own exit button brings back the plan panel's side button
        // too: left hidden, the panel could no longer be toggled.
        child<QPushButton>(tip, "btnExitFullScreen")->click();
        verifyFramed();
    }

    // The lower bound is 95 % of each phase: 5000 * 0.95 = 4750 and 500 * 0.9 = 450. The tip's
    // final y of -height puts its bottom row at -1. F11 twice then leaves and re-enters, and
    // verifyFullScreen sees the tip back at y 100.
    void tipSlidesOutOnceAndComesBackAtTop()
    {
        QElapsedTimer clock;
        clock.start();
        QTest::keyClick(window.get(), Qt::Key_F11);
        verifyFullScreen();
        const int height = tip->height();
        // 5000 ms shown, then 500 ms sliding up until its bottom edge is at -1
        // (or later on a busy machine; a coarse timer may fire 5 % early).
        QTRY_VERIFY_WITH_TIMEOUT(!tip->isVisible(), 60000);
        QVERIFY2(clock.elapsed() >= 4750 + 450, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(tip->y(), -height);
        QVERIFY(window->isFullScreenMode());
        QVERIFY(tip->isTimerActive());

        QTest::keyClick(window.get(), Qt::Key_F11);
        QTest::keyClick(window.get(), Qt::Key_F11);
        verifyFullScreen();
        // Every slide-out reuses the one animation.
        window->slideOutFullScreenTip();
        // Two slide-outs in a row still leave a single animation child on the tip, so repeated
        // slides must not stack animations.
        window->slideOutFullScreenTip();
        QCOMPARE(tip->findChildren<QPropertyAnimation *>().size(), 1);
    }

    // Leaving 100 ms into the 500 ms slide hides the tip at once; its geometry then stays put for
    // 600 ms, longer than the rest of the slide, so the animation has stopped rather than hidden
    // the tip while it goes on running.
    void leavingDuringTheSlideClosesTheTipWhereItIs()
    {
        QTest::keyClick(window.get(), Qt::Key_F11);
        window->slideOutFullScreenTip();
        QTest::qWait(100);
        QTest::keyClick(window.get(), Qt::Key_F11);
        QVERIFY(!tip->isVisible());
        const QRect stoppedAt = tip->geometry();
        QTest::qWait(600);
        QCOMPARE(tip->geometry(), stoppedAt);
        verifyFramed();
    }

    // Arming the title move first shows that the restore click disarms it. The label's x is the
    // width less a fixed margin: 1111 - 780 = 331 px in the normal window and 1920 - 1360 = 560 px
    // when maximised.
    void restoreButtonTogglesMaximised()
    {
        MainWindowAccess::setMoveByTitleArmed(true);
        auto *restore = child<QPushButton>(window.get(), "btnRestore");
        restore->click();
        QVERIFY(!MainWindowAccess::moveByTitleArmed());
        QVERIFY(!window->isMaximized());
        QVERIFY(restore->styleSheet().contains("fullscreen.png"));
        // At x 780 on the 1111-pixel normal window, 1360 on a 1920-pixel
        // screen: placed from the window's width once it has its new size.
        QTRY_COMPARE_WITH_TIMEOUT(child(window.get(), "label_ShowMapSendTime")->geometry(),
                                  QRect(window->width() - (1111 - 780), 20, 281, 20), 30000);
        restore->click();
        QVERIFY(window->isMaximized());
        QVERIFY(restore->styleSheet().contains("restore.png"));
        QTRY_COMPARE_WITH_TIMEOUT(child(window.get(), "label_ShowMapSendTime")->geometry(),
                                  QRect(window->width() - (1920 - 1360), 20, 281, 20), 30000);

        // The minimise button has to disarm the title move too.
        MainWindowAccess::setMoveByTitleArmed(true);
        child<QPushButton>(window.get(), "btnMinimize")->click();
        QVERIFY(!MainWindowAccess::moveByTitleArmed());
        QVERIFY(window->isMinimized());
    }

    void warningButtonFollowsTheWidth_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1920x1080") << QSize(1920, 1080);
        QTest::newRow("1280x800") << QSize(1280, 800);
        QTest::newRow("1500x900") << QSize(1500, 900);
    }
    // From a normal window the two restore clicks go through maximised and back, so the size set
    // next alone decides where the controls go. The warning button sits 170 px in from the right:
    // at a width of 1280 it is at x 1110.
    void warningButtonFollowsTheWidth()
    {
        QFETCH(QSize, size);
        window->showNormal();
        // Whatever the restore handling put there before, the size decides.
        child<QPushButton>(window.get(), "btnRestore")->click();
        child<QPushButton>(window.get(), "btnRestore")->click();
        window->resize(size);
        QTRY_COMPARE_WITH_TIMEOUT(window->size(), size, 30000);
        QCOMPARE(child(window.get(), "pushButton_warn")->pos(), QPoint(size.width() - 170, 20));
        QPushButton *toggle = planToggle(window.get());
        auto *stack = child<QStackedWidget>(window.get(), "stackedWidget");
        // The toggle sits at the stack's left edge, raised by half of the toggle and stack heights
        // together: with a toggle 100 px high on an 800-pixel window, y = 800 - (100 + stack
        // height) / 2.
        QCOMPARE(toggle->pos(), QPoint(size.width() - stack->width(),
                                       size.height() - (toggle->height() + stack->height()) / 2));
    }

    void tourKeysOnlyStepARunningTour_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("step");
        QTest::newRow("Space") << int(Qt::Key_Space) << 3;
        QTest::newRow("Right") << int(Qt::Key_Right) << 1;
        QTest::newRow("Down") << int(Qt::Key_Down) << 1;
        QTest::newRow("Left") << int(Qt::Key_Left) << 2;
        QTest::newRow("Up") << int(Qt::Key_Up) << 2;
    }
    // The same key is pressed twice, first with no tour, when it must emit nothing, then during a
    // one-plan tour, when it emits exactly once with the row's step: 3 for Space, 1 for Right and
    // Down, 2 for Left and Up.
    void tourKeysOnlyStepARunningTour()
    {
        QFETCH(int, key);
        QFETCH(int, step);
        CDlgPoll *poll = window->getDlgPoll();
        QSignalSpy steps(poll, &CDlgPoll::si_sliderRegularRoundTour);
        QTest::keyClick(window.get(), Qt::Key(key));
        QCOMPARE(steps.count(), 0);

        poll->tourRunner()->startOrStop({{QStringLiteral("预案1：A"), 5, 1, 1}}, true, 0, false);
        QVERIFY(poll->isTourRunning());
        QTest::keyClick(window.get(), Qt::Key(key));
        QCOMPARE(steps.count(), 1);
        QCOMPARE(steps.first().first().toInt(), step);
        poll->stopTours();
    }

    // editingFinished is invoked so that the edit's handler runs as it does when the user leaves
    // the field. The settings file is opened afresh on each read, so every read shows what is on
    // disk at that moment.
    void ctrlSSavesOnlyWithCtrlAlone()
    {
        auto *name = child<QLineEdit>(window.get(), "m_pLEdtLeftScreen");
        name->setText(QStringLiteral("Hall A"));
        QMetaObject::invokeMethod(name, "editingFinished");
        auto stored = [this] {
            QSettings config(folder->configPath(), QSettings::IniFormat);
            return config.value(QStringLiteral("MenuJointScreen/Left")).toString();
        };
        // With Shift also held, the name must not reach the file; Ctrl alone then stores it.
        QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
        QVERIFY(stored() != QStringLiteral("Hall A"));
        QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
        QCOMPARE(stored(), QStringLiteral("Hall A"));
    }

    // Hover enter gives the strong glow (offset 2, blur 25, alpha 170) and hover leave the faint
    // one (offset 1, blur 5, alpha 34).
    void logoGlowsOnHover()
    {
        auto *logo = child<QPushButton>(window.get(), "btn_logo");
        QEvent enter(QEvent::HoverEnter);
        QCoreApplication::sendEvent(logo, &enter);
        auto *effect = qobject_cast<QGraphicsDropShadowEffect *>(logo->graphicsEffect());
        QVERIFY(effect);
        QCOMPARE(effect->offset(), QPointF(2, 2));
        QCOMPARE(effect->blurRadius(), 25.0);
        QCOMPARE(effect->color(), QColor(255, 255, 255, 170));

        QEvent leave(QEvent::HoverLeave);
        QCoreApplication::sendEvent(logo, &leave);
        // Fetched again after the leave event, so the check holds whether the window changes the
        // effect or puts a new one in its place.
        effect = qobject_cast<QGraphicsDropShadowEffect *>(logo->graphicsEffect());
        QVERIFY(effect);
        QCOMPARE(effect->offset(), QPointF(1, 1));
        QCOMPARE(effect->blurRadius(), 5.0);
        QCOMPARE(effect->color(), QColor(255, 255, 255, 34));
    }
};

QTEST_MAIN(TestWidgetChrome)
#include "tst_widgetchrome.moc"
