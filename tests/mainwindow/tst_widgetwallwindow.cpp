// A window on the main window's wall, placed through its property dialog
// and clicked through the wall view's viewport as a user clicks it: the
// device, the view and the project keep the geometry the user typed.

#include "../users/modalscript.h"
#include "devicedbfixture.h"
#include "mainwindowfixture.h"

#include "carrangeview.h"
#include "cdatabaseproject.h"
#include "csceneopenwindow.h"

#include <QSpinBox>

class TestWidgetWallWindow : public QObject
{
    Q_OBJECT

private:
    MainWindowFixture f;

    // What the action sent to the device, up to a marker written after it.
    QByteArray sentBy(const std::function<void()> &action)
    {
        static const QByteArray marker("<#END>");
        f.device->clearReceived();
        action();
        CBaseHost::instance()->writeBytes(marker);
        if (!f.device->waitForReceived(marker))
            return "marker never arrived";
        return f.device->commandsBefore(marker);
    }

private slots:
    void initTestCase() { MainWindowFixture::initResources(); }
    void cleanup() { f.tearDown(); }

    // Window Property puts a window at 1024, 1024; two clicks on its title
    // strip leave it there exactly: nothing more goes to the device, and the
    // save stores the position typed.
    void clicksOnTheTitleLeaveTheWindowWhereItIs()
    {
        // Wall 1 of 4 x 4 screens of 1920 x 1080, as a project stores it.
        QVERIFY(f.build({}, [] {
            { CDataBaseProject create(currentProjectPath); }
            QVERIFY(testdb::exec(currentProjectPath,
                                 {"INSERT INTO CScreenParameters (SP_ScreenWallNum, SP_Row, SP_Column, "
                                  "SP_ResolutionWidth, SP_ResolutionHeight, SP_IsOpenWindowModel, SP_MarginPix) "
                                  "VALUES (1, 4, 4, 1920, 1080, 1, 0)"}));
        }));
        QVERIFY(f.linkUp());
        // As the port scan reports a splice card.
        f.run->state.spliceCardPresent = true;
        f.signInAsAdministrator();
        f.window->setGeometry(0, 0, 1920, 1080);
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        f.child<QPushButton>("screenWall1Button")->click();
        CArrangeView *view = f.window->getJointView();
        QVERIFY(view->isVisible());
        CItemOpenWindow *window = nullptr;
        QCOMPARE(sentBy([&] { window = view->openWindowScene(1)->openWindow(QRectF(0, 0, 480, 270), 1); }),
                 QByteArray("<#OPEN1,1,1,1,0,0,1920,1080>"));

        ModalScript script;
        script.answer(false, [](QWidget *dialog) {
            const QList<QPair<const char *, QString>> typed{
                {"m_pSpinBoxX", "1024"}, {"m_pSpinBoxY", "1024"}, {"m_pSpinBoxWidth", "1920"},
                {"m_pSpinBoxHeight", "1080"}};
            for (const auto &field : typed) {
                auto *box = dialog->findChild<QSpinBox *>(QLatin1String(field.first));
                box->selectAll();
                QTest::keyClicks(box, field.second);
            }
            dialog->findChild<QPushButton *>(QStringLiteral("btnOK"))->click();
        });
        QCOMPARE(sentBy([window] { window->sl_ScreenProperty(); }),
                 QByteArray("<#RESIZE1,1,1024,1024,1920,1080>"));
        QCOMPARE(script.seen.size(), 1);

        // A point of the title strip, left of its buttons.
        const QPointF grip = window->mapToScene(QPointF(40, 20));
        view->centerOn(grip);
        const QPoint at = view->mapFromScene(grip);
        QWidget *viewport = view->viewport();
        QVERIFY(viewport->rect().contains(at));
        const QByteArray clicks = sentBy([&] {
            for (int click = 0; click < 2; ++click) {
                QTest::mouseMove(viewport, at);
                QTest::mouseClick(viewport, Qt::LeftButton, Qt::NoModifier, at);
            }
        });
        QCOMPARE(window->hoverZone(), 8);
        QCOMPARE(clicks, QByteArray());
        // Exactly, not within a rounding error: one device pixel is a quarter.
        QVERIFY2(window->x() == 256 && window->y() == 256,
                 qPrintable(QStringLiteral("%1, %2").arg(window->x(), 0, 'g', 17).arg(window->y(), 0, 'g', 17)));
        QCOMPARE(window->geometry().size(), QSizeF(480, 270));

        f.window->save_project();
        QCOMPARE(testdb::rows(currentProjectPath, "SELECT cowp_fTop, cowp_fLeft, cowp_fWidth, cowp_fHeight "
                                                  "FROM CCurOpenWindowItemProperty"),
                 QStringList{"256|256|480|270"});
    }

    // Rows a project holds for windows of no size on wall 1 (1920 x 1080
    // scene units), stored so or lying beyond the wall as it is now: the
    // start leaves them out, so no invisible window keeps their IDs and
    // layers, and the next save writes the table without them.
    void storedWindowsOfNoSizeAreDropped()
    {
        QVERIFY(f.build({}, [] {
            { CDataBaseProject create(currentProjectPath); }
            QVERIFY(testdb::exec(
                currentProjectPath,
                {"INSERT INTO CScreenParameters (SP_ScreenWallNum, SP_Row, SP_Column, SP_ResolutionWidth, "
                 "SP_ResolutionHeight, SP_IsOpenWindowModel, SP_MarginPix) VALUES (1, 4, 4, 1920, 1080, 1, 0)",
                 "INSERT INTO CCurOpenWindowItemProperty (cowp_SceneID, cowp_wID, cowp_InputID, cowp_Level, "
                 "cowp_fTop, cowp_fLeft, cowp_fWidth, cowp_fHeight, cowp_IsVideo, cowp_IsLock) VALUES "
                 "(1, 1, 1, 1, 0, 1080, 480, 0, 1, 0),"      // height 0
                 "(1, 2, 2, 2, 0, 1080, 480, -270, 1, 0),"   // negative height
                 "(1, 3, 3, 3, 2400, 0, -480, 270, 1, 0),"   // negative width
                 "(1, 5, 5, 5, 2000, 0, 480, 270, 1, 0),"    // right of the wall
                 "(1, 4, 4, 4, 480, 270, 480, 270, 1, 0)"}));
        }));
        const QList<CItemOpenWindow *> restored = f.run->windows.findWindowMgr(1)->windows();
        QCOMPARE(restored.size(), 1);
        QCOMPARE(restored.first()->windowId(), 4);
        QCOMPARE(restored.first()->geometry(), QRectF(480, 270, 480, 270));

        f.window->save_project();
        QCOMPARE(testdb::rows(currentProjectPath, "SELECT cowp_SceneID, cowp_wID, cowp_Level, cowp_fTop, cowp_fLeft, "
                                                  "cowp_fWidth, cowp_fHeight FROM CCurOpenWindowItemProperty"),
                 QStringList{"1|4|4|480|270|480|270"});
    }
};

QTEST_MAIN(TestWidgetWallWindow)
#include "tst_widgetwallwindow.moc"
