// Where the keyboard focus is: every button, check box, combo box, slider,
// tab bar and view the keyboard can reach rings itself while it holds the
// focus, in the login window and the dialogs, whatever their style sheets
// draw; the mouse leaves no ring until a key is pressed; a button of which
// nothing is on screen is passed over; and Tab goes round every window
// through stops the user can see, never held in one part of it.

#include "cdatabaseproject.h"
#include "cdlginputormessage.h"
#include "cdlglogin.h"
#include "cdlgloginsetting.h"
#include "cdlgsplicecaptionsetting.h"
#include "cdlguserlimitset.h"
#include "cdlgusermanagement.h"
#include "dialogframe.h"
#include "focusmarks.h"
#include "mainwindowaccess.h"
#include "mainwindowfixture.h"
#include "testappfolder.h"

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

// The object name is set to the button's text, so walks and failure messages can name it. The
// button gets DialogFrame's cancel-button style, so the ring checks run against that style sheet.
QPushButton *consoleButton(const QString &text, QWidget *parent)
{
    auto *button = new QPushButton(text, parent);
    button->setObjectName(text);
    DialogFrame::styleCancelButton(button);
    return button;
}

} // namespace

// Registers the factory type, so rows can hold a function that builds the window under test.
Q_DECLARE_METATYPE(std::function<QWidget *()>)

class tst_FocusMarks : public QObject
{
    Q_OBJECT

private:
    // The test folder is applied to the process in initTestCase and again after each main-window
    // teardown.
    std::unique_ptr<TestAppFolder> folder;
    // Holds the user management dialog that userManagement builds; cleanup deletes it after every
    // row.
    std::unique_ptr<QWidget> dialog;
    // Holds the main-window fixture; cleanup tears it down only if a row built it.
    std::unique_ptr<MainWindowFixture> console;

    // The user management dialog as an administrator opens it, over a
    // project with two users.
    QWidget *userManagement()
    {
        {
            // The inner block ends the project's lifetime before the dialog loads its users.
            // INSERT OR REPLACE keeps exactly the rows with user IDs 1 and 7, however often it
            // runs.
            CDataBaseProject project(currentProjectPath);
            for (const QVariantList &row : {QVariantList{1, "ADMIN", "admin", "Administrators"},
                                            QVariantList{7, "abc", "", "User"}})
                project.execBound(QStringLiteral("INSERT OR REPLACE INTO CUser (user_ID,user_Name,user_Password,"
                                                 "user_Type,user_Limit,user_TreeLimit,user_OutputLimit) "
                                                 "VALUES (?,?,?,?,'FFFFFFFF','1,1','1,0')"),
                                  row);
            project.close();
        }
        auto *users = new CDlgUserManagement;
        // dialog takes ownership, so cleanup deletes the window and the caller must not.
        dialog.reset(users);
        // The current user is set before loadUsers, so the list is loaded as the administrator
        // sees it.
        users->setCurrentUser(QStringLiteral("ADMIN"), QStringLiteral("Administrators"));
        users->loadUsers();
        users->show();
        return users;
    }

    // The main window as the entry function builds it, shown by an offline
    // login of the built-in administrator.
    QWidget *mainWindowAfterLogin()
    {
        console.reset(new MainWindowFixture);
        console->ribbonTiming = FormTiming::OnFirstUse;
        // A failed build returns null, which tabGoesRoundWhatIsShown rejects with QVERIFY.
        if (!console->build())
            return nullptr;
        // The window is registered with MainWindowAccess before the init calls and the login;
        // cleanup clears it again before tearDown.
        MainWindowAccess::setWindow(console->window.get());
        console->window->initJointPlanTree();
        console->window->initTitleLogo();
        console->window->initStyleSheets();
        CDlgLogin login;
        login.show();
        // An offline login with the built-in administrator's name and the password constant that
        // CDlgLogin declares.
        login.findChild<QCheckBox *>(QStringLiteral("Check_OfflineLogin"))->setChecked(true);
        login.findChild<QLineEdit *>(QStringLiteral("etUserName"))->setText(QStringLiteral("ADMIN"));
        login.findChild<QLineEdit *>(QStringLiteral("etPassword"))
            ->setText(QLatin1String(CDlgLogin::kDefaultAdminPassword));
        login.findChild<QPushButton *>(QStringLiteral("btnLogin"))->click();
        // Null is returned unless the login made ADMIN the current user and showed the main
        // window.
        if (console->window->currentUserName() != QLatin1String("ADMIN") || !console->window->isVisible())
            return nullptr;
        return console->window.get();
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(resources);
        folder.reset(new TestAppFolder);
        QVERIFY(folder->isValid());
        folder->applyToProcess();
    }
    void cleanup()
    {
        // This runs after every row, so each row starts with no dialog and no main window left
        // over.
        dialog.reset();
        if (console) {
            MainWindowAccess::setWindow(nullptr);
            console->tearDown();
            console.reset();
            // The folder is applied again after teardown, so the next row runs in the same test
            // folder.
            folder->applyToProcess();
        }
    }
    void cleanupTestCase()
    {
        folder.reset();
    }

    // `steered`: combo boxes, sliders and views that must be among those
    // reached.
    void consoleWindowsRingEveryButton_data()
    {
        QTest::addColumn<std::function<QWidget *()>>("make");
        QTest::addColumn<int>("leastButtons");
        QTest::addColumn<QStringList>("steered");
        // leastButtons is the minimum number of reachable buttons the window must have; the counts
        // run from 2 to 20.
        QTest::newRow("login window") << std::function<QWidget *()>([] { return new CDlgLogin(nullptr); }) << 5
                                      << QStringList();
        QTest::newRow("device address dialog")
            << std::function<QWidget *()>([] { return new CDlgLoginSetting(nullptr); }) << 2 << QStringList();
        QTest::newRow("question box") << std::function<QWidget *()>([] {
            return new CDlgInputOrMessage(CDlgInputOrMessage::Question, QStringLiteral("Information"),
                                          QStringLiteral("Save the project?"), QString(), nullptr);
        }) << 2 << QStringList();
        QTest::newRow("user rights dialog")
            << std::function<QWidget *()>([] { return new CDlgUserLimitSet(nullptr); }) << 20 << QStringList();
        QTest::newRow("user management dialog")
            << std::function<QWidget *()>([] { return new CDlgUserManagement(nullptr); }) << 3
            << QStringList{"tblUserList"};
        QTest::newRow("subtitle dialog")
            << std::function<QWidget *()>([] { return new CDlgSpliceCaptionSetting(nullptr); }) << 5
            << QStringList{"comboBoxScreenWall", "comboBox_Fontfamily", "comboBox_FontSize", "comboBox_SelectProt",
                           "horizontalSlider_ScrollSpeed"};
    }
    void consoleWindowsRingEveryButton()
    {
        QFETCH(std::function<QWidget *()>, make);
        QFETCH(int, leastButtons);
        QFETCH(QStringList, steered);
        // The unique_ptr deletes each row's window when the row ends.
        std::unique_ptr<QWidget> window(make());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        int reachable = 0;
        for (QAbstractButton *button : window->findChildren<QAbstractButton *>())
            reachable += button->window() == window.get() && FocusMarks::reachable(button) ? 1 : 0;
        QVERIFY2(reachable >= leastButtons, qPrintable(QString::number(reachable)));
        for (const QString &name : steered) {
            auto *widget = window->findChild<QWidget *>(name);
            // Each named widget must exist, take the ring and be reachable; the name is printed
            // when one fails.
            QVERIFY2(widget && FocusMarks::takesRing(widget) && FocusMarks::reachable(widget), qPrintable(name));
        }
        // unmarked lists what lacks a ring; any name listed fails the row.
        const QStringList unmarked = FocusMarks::unmarked(window.get());
        QVERIFY2(unmarked.isEmpty(), qPrintable("no ring: " + unmarked.join(QLatin1String(", "))));
    }

    // Focus that the mouse, the window's code or its first activation gave
    // shows no ring until a key is pressed on the button; a window activated
    // again shows the ring it had.
    void ringFollowsTheKeyboardNotTheMouse()
    {
        QDialog dialog;
        auto *layout = new QVBoxLayout(&dialog);
        layout->setSpacing(20);
        layout->setContentsMargins(20, 20, 20, 20);
        QPushButton *first = consoleButton(QStringLiteral("first"), &dialog);
        QPushButton *second = consoleButton(QStringLiteral("second"), &dialog);
        auto *box = new QCheckBox(QStringLiteral("box"), &dialog);
        layout->addWidget(first);
        layout->addWidget(second);
        layout->addWidget(box);
        // The other window is made active first, so the dialog's activation below is its first and
        // finds no focus already set.
        QWidget other;
        other.show();
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QApplication::setActiveWindow(&other);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), &other, 30000);
        // These pictures are taken while the dialog is inactive and nothing in it has focus, so
        // they show each control without a ring.
        const QImage plainFirst = FocusMarks::pictureAround(first);
        const QImage plainSecond = FocusMarks::pictureAround(second);
        const QImage plainBox = FocusMarks::pictureAround(box);

        // Activated with no focus yet, the window gives it to its first
        // button itself (as a Tab would): no key was pressed.
        QApplication::setActiveWindow(&dialog);
        QTRY_VERIFY_WITH_TIMEOUT(first->hasFocus(), 30000);
        QVERIFY(!FocusMarks::ringed(first, plainFirst));
        // Neither does its own code, nor Qt moving the focus on from a
        // button that hides (as a Tab would, again).
        second->setFocus(Qt::OtherFocusReason);
        QVERIFY(!FocusMarks::ringed(second, plainSecond));
        // Hiding the focused second button moves the focus on to the check box.
        second->hide();
        QVERIFY(box->hasFocus());
        QVERIFY(!FocusMarks::ringed(box, plainBox));
        // Shown again, second is ready for the Tab steps below.
        second->show();

        QTest::mouseClick(first, Qt::LeftButton);
        QVERIFY(first->hasFocus());
        QVERIFY(!FocusMarks::ringed(first, plainFirst));
        // Shift does nothing else on a button, yet as a key press it brings the ring to the button
        // the mouse focused.
        QTest::keyClick(first, Qt::Key_Shift);
        QVERIFY(FocusMarks::ringed(first, plainFirst));

        QTest::keyClick(first, Qt::Key_Tab);
        QVERIFY(second->hasFocus());
        QVERIFY(FocusMarks::ringed(second, plainSecond));
        // The ring moves with the focus and leaves first.
        QVERIFY(!FocusMarks::ringed(first, plainFirst));
        // A style that changes with the button's state leaves the ring.
        second->setStyleSheet(second->styleSheet() + QLatin1Char(' '));
        QVERIFY(FocusMarks::ringed(second, plainSecond));
        QTest::keyClick(second, Qt::Key_Tab);
        QVERIFY(box->hasFocus());
        QVERIFY(FocusMarks::ringed(box, plainBox));

        QApplication::setActiveWindow(&other);
        QTRY_VERIFY_WITH_TIMEOUT(!box->hasFocus(), 30000);
        // The ring disappears while the window is inactive and comes back on reactivation, because
        // the focus came from a key.
        QVERIFY(!FocusMarks::ringed(box, plainBox));
        QApplication::setActiveWindow(&dialog);
        QTRY_VERIFY_WITH_TIMEOUT(box->hasFocus(), 30000);
        QVERIFY(FocusMarks::ringed(box, plainBox));

        QTest::mouseClick(second, Qt::LeftButton);
        QVERIFY(second->hasFocus());
        QVERIFY(!FocusMarks::ringed(second, plainSecond));
        // A mouse click drops the ring from the box and gives second focus with no ring.
        QVERIFY(!FocusMarks::ringed(box, plainBox));
        QApplication::setActiveWindow(&other);
        QTRY_VERIFY_WITH_TIMEOUT(!second->hasFocus(), 30000);
        QApplication::setActiveWindow(&dialog);
        QTRY_VERIFY_WITH_TIMEOUT(second->hasFocus(), 30000);
        // Focus that the mouse gave stays without a ring even after the window is activated again.
        QVERIFY(!FocusMarks::ringed(second, plainSecond));
        // Space would press it: now it shows.
        QTest::keyPress(second, Qt::Key_Space);
        QVERIFY(FocusMarks::ringed(second, plainSecond));
        QTest::keyRelease(second, Qt::Key_Space);
    }

    // Tab, and Shift+Tab backwards, go round the whole window from where
    // the focus is: each stop something the user sees, none that keeps the
    // focus, and among them what `reached` names (the last part of each
    // stop's name). `before`: "down" chooses a user with the arrow key,
    // "add" presses Add with Space, "splicing" shows the splicing page.
    void tabGoesRoundWhatIsShown_data()
    {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QStringList>("reached");

        // With no user chosen, the walk must reach the list, Add, Cancel and the close button.
        const QStringList users{"tblUserList", "btnAddUser", "btnCancel", "btnCloseDialog"};
        QTest::newRow("user management") << "users" << "" << "tab" << users;
        QTest::newRow("user management, backwards") << "users" << "" << "shift+tab" << users;
        QTest::newRow("user management, a user chosen by keyboard")
            << "users" << "down" << "tab"
            << QStringList{"tblUserList", "btnUserLimit", "btnAddUser", "btnEditUser", "btnDeleteUser", "btnCancel"};
        QTest::newRow("user management, adding")
            << "users" << "add" << "tab"
            << QStringList{"tblUserList", "edtUserName", "edtPassword1", "edtPassword2", "cmbUserType", "btnSave",
                           "btnCancel"};

        // The wall view, the plan list and its Save, on the first page and on
        // the splicing page.
        const QStringList console{"tabWidget/qt_tabwidget_tabbar", "signalTreeWidget", "btnRefresh", "mainView",
                                  "planTreeWidget", "saveMatrixPlan"};
        QTest::newRow("main window after a login") << "main" << "" << "tab" << console;
        QTest::newRow("main window after a login, backwards") << "main" << "" << "shift+tab" << console;
        QTest::newRow("main window, splicing")
            << "main" << "splicing" << "tab"
            << QStringList{"screenWall2Button", "signalTreeWidget", "JointView", "jointTreeWidget", "saveJointPlan"};
    }
    void tabGoesRoundWhatIsShown()
    {
        QFETCH(QString, window);
        QFETCH(QString, before);
        QFETCH(QString, keys);
        QFETCH(QStringList, reached);

        // "users" builds the user management dialog; every other value builds the main window
        // after a login.
        QWidget *shown = window == "users" ? userManagement() : mainWindowAfterLogin();
        QVERIFY(shown);
        QVERIFY(QTest::qWaitForWindowExposed(shown));
        QApplication::setActiveWindow(shown);
        QTRY_COMPARE(QApplication::activeWindow(), shown);
        if (before == "down") {
            auto *list = shown->findChild<QTableWidget *>(QStringLiteral("tblUserList"));
            // TabFocusReason gives the list focus as the keyboard would, before Down chooses a
            // row.
            list->setFocus(Qt::TabFocusReason);
            QTest::keyClick(list, Qt::Key_Down);
            QVERIFY(list->selectionModel()->hasSelection());
        } else if (before == "splicing") {
            auto *tabs = shown->findChild<QTabBar *>(QStringLiteral("qt_tabwidget_tabbar"));
            // Clicking tab index 2 opens the splicing page; the check below waits until JointView
            // is shown.
            QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(2).center());
            QTRY_VERIFY(shown->findChild<QWidget *>(QStringLiteral("JointView"))->isVisible());
        } else if (before == "add") {
            auto *add = shown->findChild<QPushButton *>(QStringLiteral("btnAddUser"));
            add->setFocus(Qt::TabFocusReason);
            QTest::keyClick(add, Qt::Key_Space);
            // After Space on Add, Add is disabled, which shows the dialog has switched to adding a
            // user.
            QVERIFY(!add->isEnabled());
        }

        // The walk goes forward with Tab, or backwards when keys is "shift+tab".
        const FocusMarks::TabWalk walk =
            FocusMarks::walkTabs(shown, keys == "tab" ? Qt::Key_Tab : Qt::Key_Backtab);
        const QString round = walk.names.join(QLatin1String(" -> "));
        QVERIFY2(walk.unseen.isEmpty(), qPrintable("stops the user cannot see: " + walk.unseen.join(", ")));
        // closed must be true: the walk has to get back to where it started rather than stay stuck
        // in one part.
        QVERIFY2(walk.closed, qPrintable("Tab does not go round: " + round));
        for (const QString &name : reached) {
            const bool there = std::any_of(walk.names.cbegin(), walk.names.cend(), [&](const QString &stop) {
                // A stop matches a name either exactly or as its last part after a '/'. So
                // "mainView" matches "x/mainView" but not "xmainView".
                return stop == name || stop.endsWith(QLatin1Char('/') + name);
            });
            QVERIFY2(there, qPrintable(name + " is never reached: " + round));
        }
    }

    void buttonsNotOnScreenTakeNoFocus_data()
    {
        QTest::addColumn<QString>("hiding");
        QTest::addColumn<bool>("takesFocus");
        // A button that is clipped or covered must be passed over; one scrolled out of view still
        // takes the focus.
        QTest::newRow("clipped away by its panel") << "clipped" << false;
        QTest::newRow("covered by an opaque panel") << "covered" << false;
        QTest::newRow("scrolled out of a scroll area") << "scrolled" << true;
    }
    void buttonsNotOnScreenTakeNoFocus()
    {
        QFETCH(QString, hiding);
        QFETCH(bool, takesFocus);
        QDialog dialog;
        dialog.resize(300, 300);
        QPushButton *first = consoleButton(QStringLiteral("first"), &dialog);
        first->move(10, 10);
        QPushButton *middle = nullptr;
        if (hiding == QLatin1String("clipped")) {
            auto *panel = new QWidget(&dialog);
            // The panel is 100 wide and the button sits at x = 150 inside it, so the panel clips
            // the button completely.
            panel->setGeometry(10, 50, 100, 40);
            middle = consoleButton(QStringLiteral("middle"), panel);
            middle->move(150, 0);
        } else if (hiding == QLatin1String("covered")) {
            middle = consoleButton(QStringLiteral("middle"), &dialog);
            middle->move(10, 50);
            auto *cover = new QWidget(&dialog);
            // autoFillBackground makes the cover opaque, and raise() puts it above the middle
            // button, which it hides over y = 40 to 90.
            cover->setAutoFillBackground(true);
            cover->setGeometry(0, 40, 300, 50);
            cover->raise();
        } else {
            auto *area = new QScrollArea(&dialog);
            area->setGeometry(10, 50, 120, 40);
            auto *content = new QWidget;
            // The content is 400 tall inside a 40-tall area, so the button at y = 350 starts out
            // of view.
            content->resize(100, 400);
            middle = consoleButton(QStringLiteral("middle"), content);
            middle->move(5, 350);
            area->setWidget(content);
        }
        QPushButton *last = consoleButton(QStringLiteral("last"), &dialog);
        last->move(10, 200);
        // The Tab order is set explicitly to first, middle, last, so middle is the stop that both
        // Tab and Backtab meet first.
        QWidget::setTabOrder(first, middle);
        QWidget::setTabOrder(middle, last);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QApplication::setActiveWindow(&dialog);
        QTRY_COMPARE_WITH_TIMEOUT(QApplication::activeWindow(), &dialog, 30000);

        first->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(first, Qt::Key_Tab);
        // When middle cannot take the focus, Tab from first goes straight on to last.
        QCOMPARE(QApplication::focusWidget(), takesFocus ? middle : last);
        last->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(last, Qt::Key_Backtab);
        QCOMPARE(QApplication::focusWidget(), takesFocus ? middle : first);
        first->setFocus(Qt::OtherFocusReason);
        // first holds the focus beforehand, so if setFocus on middle is refused, the focus stays
        // on first and middle reports no focus.
        middle->setFocus(Qt::OtherFocusReason);
        QCOMPARE(middle->hasFocus(), takesFocus);
    }
};

QTEST_MAIN(tst_FocusMarks)
#include "tst_focusmarks.moc"
