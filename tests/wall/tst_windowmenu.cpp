// The open window's context menu, the zooms to screens and the window
// property dialog against the fake device: entries and their states, one
// command per change, the layer limit, close-all and its pending flag, copy
// and paste, and a window the device closes while a wait or the dialog runs.

#include "cdlg_openwindowitemproperty.h"
#include "modalcloser.h"
#include "wallfixture.h"
#include "windowechoes.h"

#include <QAction>
#include <QGraphicsSceneContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>

#include <memory>

namespace {

// Returns the first action whose text matches exactly, or null, so callers can fail with the text
// they looked for.
QAction *entry(QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// Chooses one entry of the window's menu, as a click on it would.
void choose(CItemOpenWindow *window, const QString &text)
{
    // The caller owns the menu that createContextMenu returns, and unique_ptr deletes it when
    // choose returns. trigger() emits the action's signal as a click would, without showing the
    // menu.
    std::unique_ptr<QMenu> menu(window->createContextMenu());
    QAction *action = entry(menu.get(), text);
    // A failed QVERIFY2 here returns only from choose. The calling test is still marked failed,
    // but it keeps running.
    QVERIFY2(action, qPrintable(text));
    action->trigger();
}

// Answers the close-all question with Cancel.
class CancelCloser : public QObject
{
public:
    // Polls every 20 ms. A running modal dialog spins its own event loop, so the timer fires
    // inside it and presses Cancel on any CDlgInputOrMessage it finds.
    CancelCloser()
    {
        m_timer.setInterval(20);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            if (auto *box = qobject_cast<CDlgInputOrMessage *>(QApplication::activeModalWidget())) {
                ++seen;
                box->on_btnCancel_click();
            }
        });
        m_timer.start();
    }
    // The number of dialogs cancelled. closeAndCloseAll expects exactly one.
    int seen = 0;

private:
    QTimer m_timer;
};

} // namespace

// Compares exactly as many bytes as expected from the wire, then clears it, so the next check
// starts empty.
#define EXPECT_SENT(bytes)                                                                                    \
    do {                                                                                                       \
        QCOMPARE(f.sent(QByteArray(bytes).size()), QByteArray(bytes));                                         \
        f.wire.startFresh();                                                                                   \
    } while (false)

// Each test slot gets a fresh fixture from init() and tears it down in cleanup(), along with the
// two echo connections made for it.
class tst_WindowMenu : public QObject
{
    Q_OBJECT

private:
    WallFixture f;
    QString oldCurrent;
    // Kept so that cleanup disconnects exactly the two echo handlers connected in init.
    QList<QMetaObject::Connection> connections;

    // Opens the window, reads the OPEN bytes it sent and clears the wire, so later checks see only
    // the command under test.
    CItemOpenWindow *open(CSceneOpenWindow *scene, const QRectF &rect, int input)
    {
        CItemOpenWindow *window = scene->openWindow(rect, input);
        f.sent(1);
        f.wire.startFresh();
        return window;
    }

private slots:
    void initTestCase() { oldCurrent = QDir::currentPath(); }
    void cleanupTestCase() { QDir::setCurrent(oldCurrent); }
    void init()
    {
        QVERIFY(f.setUp());
        // Zero marks nothing copied: Paste is disabled with it and sends nothing (see
        // entriesAndTheirStates and copyAndPaste).
        f.wire.state.copiedWindowInput = 0;
        CBaseHost *host = f.wire.host;
        // Direct connections make the echo handlers run inside handleReply before it returns.
        // Tests can then check the wall right after feeding a reply.
        connections = {
            connect(host, &CBaseHost::si_windowCloseEcho, host, applyWindowCloseEcho, Qt::DirectConnection),
            connect(host, &CBaseHost::si_closeAllEcho, host, applyCloseAllEcho, Qt::DirectConnection)};
    }
    void cleanup()
    {
        for (const QMetaObject::Connection &connection : connections)
            disconnect(connection);
        f.tearDown();
    }

    void entriesAndTheirStates()
    {
        CSceneOpenWindow *scene = f.wall(1, 2, 2);
        CItemOpenWindow *window = open(scene, QRectF(10, 10, 100, 100), 3);
        std::unique_ptr<QMenu> menu(window->createContextMenu());
        QStringList texts;
        QList<bool> separators;
        for (QAction *action : menu->actions()) {
            separators << action->isSeparator();
            if (!action->isSeparator())
                texts << action->text();
        }
        QCOMPARE(texts, (QStringList{"The layer placed at the top", "The bottom of the layer set", "The layer up",
                                     "The layer down", "The lock position", "Zoom into a single screen",
                                     "Zoom to the screen", "To maximize to all screens",
                                     "All Windows and scaling to a single screen", "Close", "Close all layers",
                                     "Window Property", "Porperty", "Copy", "Paste"}));
        // Twenty actions in all: fifteen entries and five separators, at the positions listed
        // next.
        QCOMPARE(separators.count(true), 5);
        QCOMPARE(separators, (QList<bool>{false, false, false, false, true, false, true, false, false, false, false,
                                          true, false, false, true, false, false, true, false, false}));
        auto enabled = [](QMenu *m) {
            QList<bool> states;
            for (QAction *action : m->actions()) {
                if (!action->isSeparator())
                    states << action->isEnabled();
            }
            return states;
        };
        // With nothing copied, Paste is the only entry disabled.
        QCOMPARE(enabled(menu.get()), (QList<bool>{true, true, true, true, true, true, true, true, true, true,
                                                   true, true, true, true, false}));
        QVERIFY(!entry(menu.get(), "The lock position")->isChecked());

        // Locking through the menu: the moving entries go grey, Paste comes
        // with something copied.
        choose(window, "The lock position");
        QVERIFY(window->isLocked());
        QCOMPARE(window->opacity(), 0.5);
        QVERIFY(f.flags.openWindowsChanged);
        f.wire.state.copiedWindowInput = 7;
        menu.reset(window->createContextMenu());
        // While the window is locked, the four layer entries and the four zoom entries are grey.
        // Lock stays usable so the window can be unlocked, and Paste is enabled by the copied
        // input 7.
        QCOMPARE(enabled(menu.get()), (QList<bool>{false, false, false, false, true, false, false, false, false,
                                                   true, true, true, true, true, true}));
        QVERIFY(entry(menu.get(), "The lock position")->isChecked());
        choose(window, "The lock position");
        QVERIFY(!window->isLocked());
        QCOMPARE(window->opacity(), 1.0);
        // Locking and unlocking change only local state and send no command.
        QCOMPARE(f.sent(0, 30), QByteArray());
    }

    // The right click opens the menu only for level 3 or right 5; the press
    // geometry is taken when it opens.
    void onlyTheWindowRightOpensTheMenu()
    {
        CSceneOpenWindow *scene = f.wall(1, 2, 2);
        CItemOpenWindow *window = open(scene, QRectF(10, 10, 100, 100), 3);
        // A null press geometry lets the test tell whether opening the menu recorded it.
        window->setPressGeometry(QRectF());
        int shown = 0;
        QTimer closer;
        closer.setInterval(10);
        // A menu shown by exec runs its own loop, so this timer fires inside it, counts the popup
        // and closes it so that the test can go on.
        connect(&closer, &QTimer::timeout, [&shown] {
            if (QWidget *popup = QApplication::activePopupWidget()) {
                ++shown;
                popup->close();
            }
        });
        closer.start();
        auto rightClick = [&] {
            QGraphicsSceneContextMenuEvent event(QEvent::GraphicsSceneContextMenu);
            event.setScenePos(QPointF(50, 50));
            event.setScreenPos(QPoint(50, 50));
            event.setReason(QGraphicsSceneContextMenuEvent::Mouse);
            QApplication::sendEvent(scene, &event);
        };
        // Level 2 with rights 4 and 6 but not 5: the menu does not open and the press geometry
        // stays null.
        f.level = 2;
        f.rights = QStringList{"4", "6"};
        rightClick();
        QCOMPARE(shown, 0);
        QCOMPARE(window->pressGeometry(), QRectF());
        f.rights << "5";
        rightClick();
        QCOMPARE(shown, 1);
        QCOMPARE(window->pressGeometry(), QRectF(10, 10, 100, 100));
    }

    // Three windows hold layers 1 to 3, with the first window at 1. Each entry moves it one step:
    // top gives 3, down gives 2, bottom gives 1, up gives 2. Each step sends one LAYER command.
    void layerEntries()
    {
        CSceneOpenWindow *scene = f.wall(1, 2, 2);
        CItemOpenWindow *first = open(scene, QRectF(0, 0, 50, 50), 1);
        open(scene, QRectF(60, 0, 50, 50), 2);
        open(scene, QRectF(120, 0, 50, 50), 3);
        choose(first, "The layer placed at the top");
        QCOMPARE(first->layer(), 3);
        choose(first, "The layer down");
        QCOMPARE(first->layer(), 2);
        choose(first, "The bottom of the layer set");
        QCOMPARE(first->layer(), 1);
        choose(first, "The layer up");
        QCOMPARE(first->layer(), 2);
        const int id = first->windowId();
        EXPECT_SENT(QStringLiteral("<#LAYER1,%1,3><#LAYER1,%1,2><#LAYER1,%1,1><#LAYER1,%1,2>").arg(id).toLatin1());
    }

    void zooms()
    {
        // 3 x 2 screens of 1280 x 720: a corner in column 2, row 1.
        CSceneOpenWindow *scene = f.wall(1, 3, 2);
        f.twoLayer = false; // four layers while the wall is filled
        // The window at 700,200 lies within column 2 (640–960 units) and row 1 (180–360), so it
        // zooms to that screen: 2560,720 pixels, 1280 x 720.
        CItemOpenWindow *window = open(scene, QRectF(700, 200, 100, 60), 1);
        const int id = window->windowId();
        choose(window, "Zoom into a single screen");
        EXPECT_SENT(QStringLiteral("<#RESIZE1,%1,2560,720,1280,720>").arg(id).toLatin1());
        QCOMPARE(window->geometry(), QRectF(640, 180, 320, 180));
        // The geometry from before the zoom is kept, so a later restore can return to it.
        QCOMPARE(window->savedGeometry(), QRectF(700, 200, 100, 60));
        choose(window, "Zoom into a single screen"); // already there
        QCOMPARE(f.sent(0, 30), QByteArray());

        // Fit to the covered screens; a whole-wall window stays.
        window->setGeometry(QRectF(300, 100, 400, 60));
        choose(window, "Zoom to the screen");
        EXPECT_SENT(QStringLiteral("<#RESIZE1,%1,0,0,3840,720>").arg(id).toLatin1());
        choose(window, "To maximize to all screens");
        EXPECT_SENT(QStringLiteral("<#RESIZE1,%1,0,0,3840,1440>").arg(id).toLatin1());
        // The window already fills the wall, so neither the fit nor the maximise sends anything.
        choose(window, "Zoom to the screen");
        choose(window, "To maximize to all screens");
        QCOMPARE(f.sent(0, 30), QByteArray());

        // Every window into its own screen, in list order.
        window->setGeometry(QRectF(10, 10, 100, 100));
        // The second window lies in column 1, row 1, and fills that screen (1280,720 pixels). Its
        // RESIZE follows the first window's in one burst.
        CItemOpenWindow *second = open(scene, QRectF(330, 200, 50, 50), 2);
        choose(window, "All Windows and scaling to a single screen");
        EXPECT_SENT(QStringLiteral("<#RESIZE1,%1,0,0,1280,720><#RESIZE1,%2,1280,720,1280,720>")
                        .arg(id)
                        .arg(second->windowId())
                        .toLatin1());

        // Three windows over one screen and a limit of two: refused with the
        // warning, nothing changes.
        open(scene, QRectF(20, 20, 50, 50), 3);
        open(scene, QRectF(40, 40, 30, 30), 4);
        f.twoLayer = true;
        window->setGeometry(QRectF(30, 30, 40, 40));
        ModalCloser closer;
        choose(window, "Zoom into a single screen");
        choose(window, "All Windows and scaling to a single screen");
        QCOMPARE(closer.texts.size(), 2);
        for (const QString &text : closer.texts)
            QCOMPARE(text, QStringLiteral("No more than Two layers of each entity screen video window. Click ok "
                                          "button to restore the original video window size!"));
        choose(window, "To maximize to all screens");
        QCOMPARE(closer.texts.size(), 3);
        // All three zoom entries showed the warning and left the geometry unchanged.
        QCOMPARE(window->geometry(), QRectF(30, 30, 40, 40));
        QCOMPARE(f.sent(0, 30), QByteArray());
    }

    void maximiseOnTwoByTwo()
    {
        CSceneOpenWindow *scene = f.wall(1, 2, 2);
        // The saved geometry comes back as 100 from 100.7, so the fractional x is not kept. The
        // drawn width becomes the wall's 640 units.
        CItemOpenWindow *window = open(scene, QRectF(100.7, 50, 100, 60), 1);
        choose(window, "To maximize to all screens");
        EXPECT_SENT(QStringLiteral("<#RESIZE1,%1,0,0,2560,1440>").arg(window->windowId()).toLatin1());
        QCOMPARE(window->savedGeometry(), QRectF(100, 50, 100, 60));
        QCOMPARE(window->drawnWidth(), 640.0);
    }

    void closeAndCloseAll()
    {
        CSceneOpenWindow *scene = f.wall(1, 2, 2);
        CItemOpenWindow *window = open(scene, QRectF(0, 0, 100, 100), 1);
        open(scene, QRectF(100, 0, 100, 100), 2);
        QPointer<CItemOpenWindow> guard(window);
        const int id = window->windowId();
        // Close removes the window at once; the QPointer is already null on the next line, with no
        // wait for an echo.
        choose(window, "Close");
        EXPECT_SENT(QStringLiteral("<#CLOSE1,%1>").arg(id).toLatin1());
        QVERIFY(!guard);
        QCOMPARE(f.manager(1)->windows().size(), 1);

        CItemOpenWindow *other = f.manager(1)->windows().first();
        {
            CancelCloser cancel;
            // Cancel sends nothing and leaves no close-all waiting for an echo.
            choose(other, "Close all layers");
            QCOMPARE(cancel.seen, 1);
        }
        QCOMPARE(f.sent(0, 30), QByteArray());
        QCOMPARE(f.manager(1)->windows().size(), 1);
        QVERIFY(!f.wire.host->closeAllPending);

        // Answers the question with its accepting button and records its title and text.
        ModalCloser yes;
        choose(other, "Close all layers");
        QCOMPARE(yes.titles, QStringList{"Remove all layers"});
        QCOMPARE(yes.texts, QStringList{"Sure to delete all layers?"});
        EXPECT_SENT("<#CLOSEALL1>");
        QVERIFY(f.manager(1)->windows().isEmpty());
        // Its own echo is swallowed once; a later one from the device
        // empties the wall as usual.
        QVERIFY(f.wire.host->closeAllPending);
        f.wire.host->handleReply("<CLOSEALL1>");
        QVERIFY(!f.wire.host->closeAllPending);

        // Without a splice output nothing goes out and nothing waits for an
        // echo.
        other = open(scene, QRectF(0, 0, 100, 100), 1);
        // With no splice card present, close-all neither sends nor sets the pending flag.
        f.wire.state.spliceCardPresent = false;
        choose(other, "Close all layers");
        QCOMPARE(f.sent(0, 30), QByteArray());
        QVERIFY(!f.wire.host->closeAllPending);
    }

    // The device closes the window during the 10 ms wait: nothing more.
    void deviceClosesTheWindowDuringTheWait()
    {
        CSceneOpenWindow *scene = f.wall(1, 2, 2);
        CItemOpenWindow *window = open(scene, QRectF(0, 0, 100, 100), 1);
        open(scene, QRectF(100, 0, 100, 100), 2);
        const int id = window->windowId();
        // The fake delay first feeds the device's CLOSE reply for the window, then waits for real.
        // The window is therefore gone before the command step after the wait.
        f.hooks.delayMsec = [this, id](int ms) {
            f.wire.host->handleReply(QStringLiteral("<CLOSE1,%1>").arg(id));
            CBaseHost::waitMs(ms);
        };
        // Installed again after each change to f.hooks.
        WallHooks::install(f.hooks);
        QPointer<CItemOpenWindow> guard(window);
        choose(window, "Close");
        QVERIFY(!guard);
        QCOMPARE(f.manager(1)->windows().size(), 1);

        CItemOpenWindow *other = f.manager(1)->windows().first();
        const int otherId = other->windowId();
        f.hooks.delayMsec = [this, otherId](int ms) {
            f.wire.host->handleReply(QStringLiteral("<CLOSE1,%1>").arg(otherId));
            CBaseHost::waitMs(ms);
        };
        WallHooks::install(f.hooks);
        ModalCloser yes;
        guard = other;
        choose(other, "Close all layers");
        // The device's CLOSE echo arrives during the wait and removes the window, and nothing is
        // on the wire at the end.
        QVERIFY(!guard);
        QCOMPARE(f.sent(0, 30), QByteArray());
        QVERIFY(!f.wire.host->closeAllPending);
    }

    void copyAndPaste()
    {
        CSceneOpenWindow *scene = f.wall(1, 2, 2);
        // Input 5 is the value Copy records and Paste then sends.
        CItemOpenWindow *source = open(scene, QRectF(0, 0, 100, 100), 5);
        CItemOpenWindow *target = open(scene, QRectF(320, 180, 160, 90), 2);
        choose(target, "Paste"); // nothing copied yet
        QCOMPARE(f.sent(0, 30), QByteArray());
        choose(source, "Copy");
        QCOMPARE(f.wire.state.copiedWindowInput, 5);
        choose(target, "Paste");
        // Paste reopens the target with its own id and layer but the copied input. 320,180 160x90
        // units is 1280,720,640,360 pixels.
        EXPECT_SENT(QStringLiteral("<#OPEN1,%1,5,%2,1280,720,640,360>")
                        .arg(target->windowId())
                        .arg(target->layer())
                        .toLatin1());
        QCOMPARE(target->inputPort(), 5);
        QCOMPARE(f.manager(1)->windows().size(), 2);
    }

    // ---- the property dialog (2 x 1 screens of 1920 x 1080) ----

    void dialogSnapsAndSends()
    {
        // Two 1920 x 1080 screens side by side. At 4 pixels per unit, each cell is 480 x 270
        // units.
        CSceneOpenWindow *scene = f.wall(1, 2, 1, 1920, 1080);
        CItemOpenWindow *window = open(scene, QRectF(100, 50, 200, 100), 4);
        CDlg_OpenWindowItemProperty dialog(window);
        QCOMPARE(dialog.size(), QSize(401, 267));
        auto *x = dialog.findChild<QSpinBox *>("m_pSpinBoxX");
        auto *y = dialog.findChild<QSpinBox *>("m_pSpinBoxY");
        auto *width = dialog.findChild<QSpinBox *>("m_pSpinBoxWidth");
        auto *height = dialog.findChild<QSpinBox *>("m_pSpinBoxHeight");
        // The boxes show pixels: 100,50 200x100 units times 4.
        QCOMPARE(QList<int>({x->value(), y->value(), width->value(), height->value()}),
                 QList<int>({400, 200, 800, 400}));
        QCOMPARE(dialog.findChild<QLineEdit *>("m_pLneEdtWndID")->text(), QString::number(window->windowId()));
        QCOMPARE(dialog.findChild<QLabel *>("lblTitle_3")->text(), QStringLiteral("Input 4"));
        // X may go as far as minus the wall's 3840-pixel width.
        QCOMPARE(x->minimum(), -3840);
        x->setValue(1000);
        // The width limit follows X: 3840 - 1000 = 2840.
        QCOMPARE(width->maximum(), 2840);

        // Too narrow after snapping: the warning, the dialog stays.
        ModalCloser closer;
        x->setValue(100);
        width->setValue(150);
        // The warning leaves the dialog open with result 0 and sends nothing.
        dialog.on_btnOK_clicked();
        QCOMPARE(closer.texts, QStringList{QStringLiteral("Minimum width is 200，minimum height is 100.")});
        QCOMPARE(dialog.result(), 0);
        QCOMPARE(f.sent(0, 30), QByteArray());

        // The values lie a few pixels inside the second screen and snap to it exactly:
        // 1920,0,1920,1080, which is 480,0,480,270 units, sent as one RESIZE.
        x->setValue(1900);
        y->setValue(3);
        width->setValue(1895);
        height->setValue(1075);
        dialog.on_btnOK_clicked();
        EXPECT_SENT(QStringLiteral("<#RESIZE1,%1,1920,0,1920,1080>").arg(window->windowId()).toLatin1());
        QCOMPARE(window->geometry(), QRectF(480, 0, 480, 270));
        QCOMPARE(window->drawnWidth(), 480.0);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(f.flags.openWindowsChanged);
    }

    void dialogRefusals()
    {
        CSceneOpenWindow *scene = f.wall(1, 2, 1, 1920, 1080);
        CItemOpenWindow *window = open(scene, QRectF(100, 50, 200, 100), 4);

        // Unchanged: closes, sends nothing.
        {
            // Unchanged values make OK accept the dialog.
            CDlg_OpenWindowItemProperty dialog(window);
            dialog.on_btnOK_clicked();
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
        }
        // Locked: read-only, no OK.
        window->setLocked(true);
        {
            CDlg_OpenWindowItemProperty dialog(window);
            QVERIFY(dialog.findChild<QSpinBox *>("m_pSpinBoxWidth")->isReadOnly());
            QVERIFY(!dialog.findChild<QPushButton *>("btnOK")->isEnabled());
        }
        window->setLocked(false);
        // Below level 2: OK closes without change.
        f.level = 1;
        {
            CDlg_OpenWindowItemProperty dialog(window);
            // At level 1, OK rejects the dialog even with a changed X.
            dialog.findChild<QSpinBox *>("m_pSpinBoxX")->setValue(1920);
            dialog.on_btnOK_clicked();
            QCOMPARE(dialog.result(), int(QDialog::Rejected));
        }
        f.level = 3;
        // Over the layer limit: the boxes go back to the window.
        open(scene, QRectF(0, 0, 50, 50), 1);
        open(scene, QRectF(60, 0, 50, 50), 2); // three windows on the first screen
        {
            // With three windows on the first screen, OK shows the layer warning and resets X to
            // the window's own 400 pixels.
            ModalCloser closer;
            CDlg_OpenWindowItemProperty dialog(window);
            auto *x = dialog.findChild<QSpinBox *>("m_pSpinBoxX");
            x->setValue(1920);
            dialog.on_btnOK_clicked();
            QCOMPARE(closer.texts.size(), 1);
            QVERIFY(closer.texts.first().contains("Two"));
            QCOMPARE(x->value(), 400);
        }
        QCOMPARE(window->geometry(), QRectF(100, 50, 200, 100));
        QCOMPARE(f.sent(0, 30), QByteArray());
    }

    // The device closes the window while the dialog runs: the dialog closes
    // and sends nothing.
    void deviceClosesTheWindowUnderTheDialog()
    {
        CSceneOpenWindow *scene = f.wall(1, 2, 1, 1920, 1080);
        CItemOpenWindow *window = open(scene, QRectF(100, 50, 200, 100), 4);
        const int id = window->windowId();
        bool closedByEcho = false;
        // Runs once the dialog's modal loop spins. It edits X, feeds the device's CLOSE echo for
        // the window and, if the dialog is still open, presses OK, which must send nothing.
        QTimer::singleShot(0, [&] {
            auto *dialog = qobject_cast<CDlg_OpenWindowItemProperty *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            dialog->findChild<QSpinBox *>("m_pSpinBoxX")->setValue(1920);
            f.wire.host->handleReply(QStringLiteral("<CLOSE1,%1>").arg(id));
            closedByEcho = true;
            if (dialog->isVisible())
                dialog->on_btnOK_clicked();
        });
        choose(window, "Window Property");
        QVERIFY(closedByEcho);
        QVERIFY(f.manager(1)->windows().isEmpty());
        QCOMPARE(f.sent(0, 30), QByteArray());
    }
};

// Creates the application object and runs each private slot in declaration order, with init and
// cleanup around each test.
QTEST_MAIN(tst_WindowMenu)
#include "tst_windowmenu.moc"
