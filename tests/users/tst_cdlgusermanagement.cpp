// The user management dialog over a real project file and the fake device on
// loopback: who is listed for which logged-in type, which Save and Delete are
// refused, and that every change that is reported as done is both stored and
// on the wire.

#include "apppaths.h"
#include "cbasehost.h"
#include "cdatabaseproject.h"
#include "cdlguserlimitset.h"
#include "cdlgusermanagement.h"
#include "ctcpclient.h"
#include "fakedevice.h"
#include "../link/wirefixture.h"
#include "modalscript.h"
#include "projectchangeflags.h"
#include "testappfolder.h"
#include "userupdateinflogmanager.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTcpSocket>
#include <QtTest>

#include <memory>

namespace {

// Tests the user management dialog against a real project database and a FakeDevice reached over
// loopback. init seeds four CUser rows, connects a CTcpClient and waits for its login, gives that
// link to CBaseHost, and only then builds the dialog with its change log; cleanup tears these down
// in reverse. Each test opens the dialog as a given user and type, drives rows and buttons, and
// then checks three results: the lblMark status text, the stored row read through storedUser, and
// the exact bytes the device received. StoredUser holds one CUser row, and found stays false when
// no row matches the name.
struct StoredUser
{
    QString password;
    QString type;
    QString limit;
    QString treeLimit;
    QString outputLimit;
    bool found = false;
};

// Opens and closes its own connection on every call, so it reads what the dialog has committed. If
// no row matches the name, it returns empty fields with found false.
StoredUser storedUser(const QString &name)
{
    StoredUser user;
    CDataBaseProject project(currentProjectPath);
    project.execBound(QStringLiteral("SELECT user_Password,user_Type,user_Limit,user_TreeLimit,user_OutputLimit "
                                     "FROM CUser WHERE user_Name = ?"),
                      {name});
    if (project.query->next()) {
        user.password = project.query->value(0).toString();
        user.type = project.query->value(1).toString();
        user.limit = project.query->value(2).toString();
        user.treeLimit = project.query->value(3).toString();
        user.outputLimit = project.query->value(4).toString();
        user.found = true;
    }
    project.close();
    return user;
}

// The IDs 1, 7, 9 and 12 appear in the device records, such as <#User/7/...> and <#Del/9>. Each
// row gets the tree limit '1,1' and the output limit '1,0' from the SQL text itself.
void seedUsers()
{
    CDataBaseProject project(currentProjectPath);
    const QList<QVariantList> rows = {
        {1, "ADMIN", "admin", "Administrators", "FFFFFFFF"},
        {7, "abc", "", "User", "FFFFFFFF"},
        {9, "adv", "x", "Advanced User", "ffff03"},
        {12, "boss", "y", "Administrators", "FFFFFFFF"},
    };
    for (const QVariantList &row : rows) {
        project.execBound(QStringLiteral("INSERT INTO CUser (user_ID,user_Name,user_Password,user_Type,user_Limit,"
                                         "user_TreeLimit,user_OutputLimit) VALUES (?,?,?,?,?,'1,1','1,0')"),
                          row);
    }
    project.close();
}

// NUL padding used to build the expected fixed-width records.
QByteArray zeros(int count)
{
    return QByteArray(count, '\0');
}

} // namespace

class tst_CDlgUserManagement : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeDevice> device;
    std::unique_ptr<TestAppFolder> folder;
    std::unique_ptr<CTcpClient> link;
    std::unique_ptr<UserUpdateInfLogManager> changeLog;
    std::unique_ptr<CDlgUserManagement> dialog;
    ProjectChangeFlags flags;

    // Defaults to QWidget, which is enough for the isEnabled checks on mixed widget types.
    template <typename T = QWidget>
    T *child(const char *name) const
    {
        return dialog->findChild<T *>(QLatin1String(name));
    }
    QPushButton *button(const char *name) const { return child<QPushButton>(name); }
    QTableWidget *list() const { return child<QTableWidget>("tblUserList"); }
    // Every refusal and success is read from this label.
    QString mark() const { return child<QLabel>("lblMark")->text(); }

    // The current user is set before loadUsers because both the listed rows and the type selector
    // depend on the logged-in type.
    void open(const QString &name, const QString &type)
    {
        dialog->setCurrentUser(name, type);
        dialog->loadUsers();
        dialog->show();
    }
    // Calls the slot directly with the column-0 index of the first exact match, instead of
    // clicking the table. Names sit in column 0 and types in column 1.
    void clickRow(const QString &name)
    {
        const QList<QTableWidgetItem *> found = list()->findItems(name, Qt::MatchExactly);
        QVERIFY(!found.isEmpty());
        dialog->on_tblUserList_clicked(list()->model()->index(found.first()->row(), 0));
    }
    // Sets the text directly, without simulating keystrokes.
    void type(const char *field, const QString &text) { child<QLineEdit>(field)->setText(text); }
    // Rows are shown as "name/listed type", and the listed type can differ from the stored one:
    // adv is stored as Advanced User but listed as User.
    QStringList listed() const
    {
        QStringList rows;
        for (int row = 0; row < list()->rowCount(); ++row)
            rows << list()->item(row, 0)->text() + QLatin1Char('/') + list()->item(row, 1)->text();
        return rows;
    }
    // Everything the device received once the writes so far have arrived.
    QByteArray settled() { return receivedThroughMarker(*device); }

private slots:
    void init()
    {
        g_pProjectChangeFlags = &flags;
        device.reset(new FakeDevice);
        QVERIFY(device->start(false));
        // The folder is built for the device's port and applied before seedUsers. Both seedUsers
        // and storedUser open currentProjectPath.
        folder.reset(new TestAppFolder(device->port()));
        folder->applyToProcess();
        seedUsers();
        link.reset(new CTcpClient);
        link->ip = QStringLiteral("127.0.0.1");
        link->port = device->port();
        link->openLink();
        // Waits for both the connection and the login, up to 30 s, before any test writes records,
        // so that settled sees them.
        QVERIFY(device->waitForConnections(1));
        QTRY_VERIFY_WITH_TIMEOUT(link->loginConnected, 30000);
        // The host keeps the link as a raw pointer; cleanup clears it before the link is
        // destroyed.
        CBaseHost::instance()->setLink(link.get());
        CBaseHost::instance()->connected = true;
        CBaseHost::instance()->modelSizeCode = 5;
        changeLog.reset(new UserUpdateInfLogManager);
        dialog.reset(new CDlgUserManagement);
        // addStoresSendsAndLogs reads this manager's file.
        dialog->setLogManager(changeLog.get());
    }
    void cleanup()
    {
        // The dialog goes first because it holds the log manager, which is destroyed next.
        dialog.reset();
        changeLog.reset();
        CBaseHost::instance()->connected = false;
        CBaseHost::instance()->modelSizeCode = 0;
        CBaseHost::instance()->setLink(nullptr);
        link.reset();
        folder.reset();
        device.reset();
        g_pProjectChangeFlags = nullptr;
    }

    void formStartsIdle();
    void listedUsersFollowTheLoggedInType_data();
    void listedUsersFollowTheLoggedInType();
    void rowClickDecidesWhatMayBeEdited_data();
    void rowClickDecidesWhatMayBeEdited();
    void editSendsTheAccountRecord();
    void builtInAdministratorIsNeverSent();
    void addStoresSendsAndLogs();
    void saveRefusals_data();
    void saveRefusals();
    void addNeverReplacesTheRowAnEditOpened();
    void addToAnEmptyList();
    void deleteReachesTheDeviceForEveryType();
    void deleteRefusals();
    void linkDownRefusesEveryChange();
    void droppedSocketIsNoLink();
    void statusTextClearsItself();
    void rightsEditorStoresThenSendsThreeRecords();
    void rightsEditorCancelledOrOffline();
};

// loadUsers has not run yet: only Add is usable, and OK is hidden.
void tst_CDlgUserManagement::formStartsIdle()
{
    QCOMPARE(list()->columnCount(), 2);
    QCOMPARE(list()->horizontalHeaderItem(0)->text(), QStringLiteral("User name"));
    QCOMPARE(list()->editTriggers(), QAbstractItemView::NoEditTriggers);
    QCOMPARE(list()->selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(child<QLineEdit>("edtPassword1")->echoMode(), QLineEdit::Password);
    QCOMPARE(child<QLineEdit>("edtPassword2")->echoMode(), QLineEdit::Password);
    for (const char *name : {"edtUserName", "edtPassword1", "edtPassword2", "cmbUserType", "btnEditUser", "btnSave",
                             "btnDeleteUser", "btnUserLimit"})
        QVERIFY2(!child(name)->isEnabled(), name);
    QVERIFY(button("btnAddUser")->isEnabled());
    QVERIFY(button("btnOK")->isHidden());
    QCOMPARE(button("btnCancel")->text(), QStringLiteral("Cancel"));
}

void tst_CDlgUserManagement::listedUsersFollowTheLoggedInType_data()
{
    // selectorEntries is the size of the type selector after opening, and manages says whether
    // Add, Delete and the rights button are shown.
    QTest::addColumn<QString>("loggedInType");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<int>("selectorEntries");
    QTest::addColumn<bool>("manages");

    // An administrator sees all four rows. adv is listed as User.
    QTest::newRow("Administrators") << "Administrators"
                                    << QStringList{"ADMIN/Administrators", "abc/User", "adv/User",
                                                   "boss/Administrators"}
                                    << 1 << true;
    QTest::newRow("User") << "User" << QStringList{"abc/User"} << 1 << false;
    QTest::newRow("Advanced User") << "Advanced User" << QStringList{"abc/User", "adv/User"} << 1 << false;
    // An unknown type lists no one and leaves the type selector empty.
    QTest::newRow("unknown type") << "Guest" << QStringList() << 0 << false;
}

void tst_CDlgUserManagement::listedUsersFollowTheLoggedInType()
{
    QFETCH(QString, loggedInType);
    QFETCH(QStringList, rows);
    QFETCH(int, selectorEntries);
    QFETCH(bool, manages);
    // The name is always abc, so only the type decides the rows.
    open("abc", loggedInType);
    QCOMPARE(listed(), rows);
    QCOMPARE(child<QComboBox>("cmbUserType")->count(), selectorEntries);
    QCOMPARE(button("btnAddUser")->isHidden(), !manages);
    QCOMPARE(button("btnDeleteUser")->isHidden(), !manages);
    QCOMPARE(button("btnUserLimit")->isHidden(), !manages);
}

void tst_CDlgUserManagement::rowClickDecidesWhatMayBeEdited_data()
{
    QTest::addColumn<QString>("loggedInName");
    QTest::addColumn<QString>("loggedInType");
    QTest::addColumn<QString>("row");
    QTest::addColumn<bool>("edit");
    QTest::addColumn<bool>("limit");
    QTest::addColumn<QString>("selector");

    QTest::newRow("admin on a user") << "ADMIN" << "Administrators" << "abc" << true << true << "User";
    // An administrator row can be edited, but its rights button stays disabled.
    QTest::newRow("admin on an administrator") << "ADMIN" << "Administrators" << "boss" << true << false
                                               << "Administrators";
    QTest::newRow("advanced user shown as user") << "ADMIN" << "Administrators" << "adv" << true << true << "User";
    QTest::newRow("user on the own row") << "abc" << "User" << "abc" << true << true << "User";
    QTest::newRow("advanced user on another") << "adv" << "Advanced User" << "abc" << true << true << "User";
}

void tst_CDlgUserManagement::rowClickDecidesWhatMayBeEdited()
{
    QFETCH(QString, loggedInName);
    QFETCH(QString, loggedInType);
    QFETCH(QString, row);
    QFETCH(bool, edit);
    QFETCH(bool, limit);
    QFETCH(QString, selector);
    open(loggedInName, loggedInType);
    clickRow(row);
    QCOMPARE(child<QLineEdit>("edtUserName")->text(), row);
    QCOMPARE(button("btnEditUser")->isEnabled(), edit);
    QCOMPARE(button("btnUserLimit")->isEnabled(), limit);
    // After a row click the selector holds just the row's listed type.
    QCOMPARE(child<QComboBox>("cmbUserType")->count(), 1);
    QCOMPARE(child<QComboBox>("cmbUserType")->currentText(), selector);
    QVERIFY(!button("btnSave")->isEnabled());
    // A disabled Save is shown greyed by this exact style sheet.
    QCOMPARE(button("btnSave")->styleSheet(), QStringLiteral("color: rgb(98, 98, 98);"));
}

void tst_CDlgUserManagement::editSendsTheAccountRecord()
{
    open("ADMIN", "Administrators");
    clickRow("abc");
    button("btnEditUser")->click();
    QVERIFY(child<QLineEdit>("edtUserName")->isEnabled());
    button("btnSave")->click();

    QCOMPARE(mark(), QStringLiteral("Change Succeed!"));
    // The account record is "<#User/7/1/", then the name in 40 NUL-padded bytes, the password in
    // 20, then the rights and '>'. abc has an empty password, so 37 + 20 = 57 NULs follow "abc",
    // which gives 11 + 3 + 57 + 9 = 80 bytes.
    const QByteArray expected = QByteArray("<#User/7/1/abc") + zeros(57) + QByteArray("FFFFFFFF>");
    QCOMPARE(expected.size(), 80);
    QCOMPARE(settled(), expected);
    // Back to idle.
    QVERIFY(button("btnAddUser")->isEnabled());
    QVERIFY(!button("btnSave")->isEnabled());
    QVERIFY(!child("edtUserName")->isEnabled());
}

void tst_CDlgUserManagement::builtInAdministratorIsNeverSent()
{
    open("ADMIN", "Administrators");
    clickRow("ADMIN");
    button("btnEditUser")->click();
    // An administrator's row keeps its name.
    QVERIFY(!child("edtUserName")->isEnabled());
    // The new password is stored, yet nothing is sent for this row, even though Save reports
    // success.
    type("edtPassword1", "s3cret");
    type("edtPassword2", "s3cret");
    button("btnSave")->click();
    QCOMPARE(mark(), QStringLiteral("Change Succeed!"));
    QCOMPARE(storedUser("ADMIN").password, QStringLiteral("s3cret"));
    QCOMPARE(settled(), QByteArray());
}

void tst_CDlgUserManagement::addStoresSendsAndLogs()
{
    open("ADMIN", "Administrators");
    button("btnAddUser")->click();
    // Add preselects User, the only type the dialog offers to create.
    QCOMPARE(child<QComboBox>("cmbUserType")->currentText(), QStringLiteral("User"));
    type("edtUserName", "newbie");
    type("edtPassword1", "pw");
    type("edtPassword2", "pw");
    button("btnSave")->click();

    QCOMPARE(mark(), QStringLiteral("Add user succeed!"));
    const StoredUser user = storedUser("newbie");
    QVERIFY(user.found);
    QCOMPARE(user.type, QStringLiteral("User"));
    // A new user gets all rights as "FFFFFFFF" and a 144-entry input text.
    QCOMPARE(user.limit, QStringLiteral("FFFFFFFF"));
    QCOMPARE(user.treeLimit.split(',').size(), 144);
    QVERIFY(listed().contains(QStringLiteral("newbie/User")));
    const QByteArray sent = settled();
    // ID 13 follows the highest seeded ID, 12. "newbie" (6 bytes) + 34 NULs fills the 40-byte name
    // field, and "pw" + 18 NULs fills the 20-byte password field.
    QCOMPARE(sent, QByteArray("<#User/13/1/newbie") + zeros(34) + QByteArray("pw") + zeros(18)
                       + QByteArray("FFFFFFFF>"));
    QFile log(changeLog->filePath());
    QVERIFY(log.open(QIODevice::ReadOnly));
    const QByteArray logged = log.readAll();
    QVERIFY(logged.contains("add User UserName:newbie"));
    // The log names the user, and no line of it ends with the password.
    QVERIFY(!logged.contains("pw\n"));
}

void tst_CDlgUserManagement::saveRefusals_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password1");
    QTest::addColumn<QString>("password2");
    QTest::addColumn<QString>("message");

    // The messages must match exactly, including the full-width exclamation marks.
    QTest::newRow("empty name") << "" << "a" << "a" << "Please input user name";
    QTest::newRow("ADMIN as a user") << "ADMIN" << "a" << "a" << "User admin cannot change limit！";
    QTest::newRow("passwords differ") << "fresh" << "a" << "b"
                                      << "The password is no the same as last one, please retype！";
    // adv already exists; the last check below shows its stored type is untouched.
    QTest::newRow("name taken") << "adv" << "a" << "a" << "User Already Exists!";
}

void tst_CDlgUserManagement::saveRefusals()
{
    QFETCH(QString, name);
    QFETCH(QString, password1);
    QFETCH(QString, password2);
    QFETCH(QString, message);
    open("ADMIN", "Administrators");
    button("btnAddUser")->click();
    type("edtUserName", name);
    type("edtPassword1", password1);
    type("edtPassword2", password2);
    button("btnSave")->click();

    QCOMPARE(mark(), message);
    // A refusal leaves all four seeded rows in place and sends nothing.
    QCOMPARE(listed().size(), 4);
    QCOMPARE(settled(), QByteArray());
    // The type selector still holds a valid type to save with.
    QCOMPARE(child<QComboBox>("cmbUserType")->currentIndex(), 0);
    QCOMPARE(child<QComboBox>("cmbUserType")->currentText(), QStringLiteral("User"));
    QCOMPARE(storedUser("adv").type, QStringLiteral("Advanced User"));
}

void tst_CDlgUserManagement::addNeverReplacesTheRowAnEditOpened()
{
    open("ADMIN", "Administrators");
    clickRow("abc");
    button("btnEditUser")->click();
    // Edit was opened on abc and the selection then moved to adv. Add must still create a new row
    // rather than overwrite either one.
    clickRow("adv");
    button("btnAddUser")->click();
    type("edtUserName", "fresh");
    // Both passwords are left empty, so they match and the save goes ahead.
    button("btnSave")->click();
    QCOMPARE(mark(), QStringLiteral("Add user succeed!"));
    QVERIFY(storedUser("abc").found);
    QVERIFY(storedUser("fresh").found);
}

// A project without user rows (a device copy that brought none): the list
// is empty, and a new user is added as to any other list.
void tst_CDlgUserManagement::addToAnEmptyList()
{
    {
        // The block closes this connection before the dialog loads users.
        CDataBaseProject project(currentProjectPath);
        QVERIFY(project.execBound(QStringLiteral("DELETE FROM CUser")));
        project.close();
    }
    open("ADMIN", "Administrators");
    QCOMPARE(listed(), QStringList());
    button("btnAddUser")->click();
    type("edtUserName", "first");
    type("edtPassword1", "pw");
    type("edtPassword2", "pw");
    button("btnSave")->click();

    QCOMPARE(mark(), QStringLiteral("Add user succeed!"));
    QCOMPARE(listed(), QStringList({"first/User"}));
    QCOMPARE(storedUser("first").type, QStringLiteral("User"));
    // Numbered after the rows that were there: never the device's own
    // administrator, so it reaches the device.
    QCOMPARE(settled(), QByteArray("<#User/13/1/first") + zeros(35) + QByteArray("pw") + zeros(18)
                            + QByteArray("FFFFFFFF>"));
    // After a successful add the form is back to idle, with Save disabled.
    QVERIFY(!button("btnSave")->isEnabled());
}

void tst_CDlgUserManagement::deleteReachesTheDeviceForEveryType()
{
    open("ADMIN", "Administrators");
    clickRow("adv"); // stored as "Advanced User", listed as "User"
    button("btnDeleteUser")->click();
    QCOMPARE(mark(), QStringLiteral("Delete Succeed！"));
    // Delete sends only the stored ID. The "Advanced User" row goes out like any other row.
    QCOMPARE(settled(), QByteArray("<#Del/9>"));
    QVERIFY(!storedUser("adv").found);
    // The list follows the table: no empty row is left behind.
    QCOMPARE(listed(), (QStringList{"ADMIN/Administrators", "abc/User", "boss/Administrators"}));
    // Delete stays disabled until another row is clicked.
    QVERIFY(!button("btnDeleteUser")->isEnabled());

    clickRow("abc");
    button("btnDeleteUser")->click();
    // settled returns everything received so far, so the second record is appended after the
    // first.
    QCOMPARE(settled(), QByteArray("<#Del/9><#Del/7>"));
}

void tst_CDlgUserManagement::deleteRefusals()
{
    open("ADMIN", "Administrators");
    clickRow("ADMIN");
    // The ADMIN row is refused by name. Its row remains stored and nothing is sent.
    button("btnDeleteUser")->click();
    QCOMPARE(mark(), QStringLiteral("User ADMIN cannot delete！"));
    QVERIFY(storedUser("ADMIN").found);

    button("btnAddUser")->click();
    type("edtUserName", "ghost");
    // Calls the slot directly so the name check runs whatever state the Delete button is in. ghost
    // exists only as typed text.
    dialog->on_btnDeleteUser_clicked();
    QCOMPARE(mark(), QStringLiteral("The user delete is not exists, please selelct again"));
    QCOMPARE(settled(), QByteArray());
}

void tst_CDlgUserManagement::linkDownRefusesEveryChange()
{
    // The host flag is cleared before opening, so both Add and Delete are refused before anything
    // is stored.
    CBaseHost::instance()->connected = false;
    open("ADMIN", "Administrators");
    button("btnAddUser")->click();
    type("edtUserName", "offline");
    button("btnSave")->click();
    QCOMPARE(mark(), QStringLiteral("Change Failed , No device Connected!"));
    QVERIFY(!storedUser("offline").found);

    clickRow("abc");
    button("btnDeleteUser")->click();
    QCOMPARE(mark(), QStringLiteral("Change Failed , No device Connected!"));
    QVERIFY(storedUser("abc").found);
    // This one stays until the next action.
    CBaseHost::waitMs(CDlgUserManagement::kMarkClearMs + 200);
    // This refusal outlasts kMarkClearMs, unlike the message in statusTextClearsItself.
    QCOMPARE(mark(), QStringLiteral("Change Failed , No device Connected!"));
    QCOMPARE(settled(), QByteArray());
}

void tst_CDlgUserManagement::droppedSocketIsNoLink()
{
    // The device went away; the gateway's flag has not caught up yet.
    open("ADMIN", "Administrators");
    device->dropConnections();
    // Waits until the client socket itself has left the connected state.
    QTRY_VERIFY_WITH_TIMEOUT(link->socket->state() != QAbstractSocket::ConnectedState, 30000);
    // The host flag is still true, so the refusal below can only come from the socket's state.
    QVERIFY(CBaseHost::instance()->connected);
    clickRow("abc");
    button("btnEditUser")->click();
    type("edtUserName", "renamed");
    button("btnSave")->click();
    QCOMPARE(mark(), QStringLiteral("Change Failed , No device Connected!"));
    QVERIFY(storedUser("abc").found);
    QVERIFY(!storedUser("renamed").found);
}

void tst_CDlgUserManagement::statusTextClearsItself()
{
    open("ADMIN", "Administrators");
    button("btnAddUser")->click();
    button("btnSave")->click();
    QCOMPARE(mark(), QStringLiteral("Please input user name"));
    // The refusal message clears itself; QTRY polls the label for up to 30 s.
    QTRY_VERIFY_WITH_TIMEOUT(mark().isEmpty(), 30000);
}

void tst_CDlgUserManagement::rightsEditorStoresThenSendsThreeRecords()
{
    open("ADMIN", "Administrators");
    clickRow("abc");
    ModalScript modals;
    QStringList openedWith;
    // The next modal is answered with accept after the lambda runs on it, and the editor is OK'd
    // from inside that lambda.
    modals.answer(true, [&](QWidget *modal) {
        auto *editor = qobject_cast<CDlgUserLimitSet *>(modal);
        QVERIFY(editor);
        // FFFFFFFF opens with every box checked.
        for (int right = 0; right < 18; ++right)
            QVERIFY(editor->rightBox(right)->isChecked());
        editor->sl_SelectAll(); // first press: select all (already all)
        editor->sl_OK();
    });
    button("btnUserLimit")->click();

    const StoredUser user = storedUser("abc");
    // The editor stores the six-digit lowercase text in place of the seeded "FFFFFFFF".
    QCOMPARE(user.limit, QStringLiteral("ffff03"));
    QCOMPARE(user.treeLimit.split(',').size(), 144);
    QCOMPARE(user.outputLimit.split(',').size(), 144);
    const QByteArray sent = settled();
    // The rights field is 8 bytes, so "ffff03" is padded with two NULs. The name and password
    // fields are as in editSendsTheAccountRecord.
    const QByteArray account = QByteArray("<#User/7/1/abc") + zeros(57) + QByteArray("ffff03") + zeros(2) + '>';
    const QByteArray outputs = QByteArray("<#User/7/3/") + user.outputLimit.toLatin1() + zeros(1) + '>';
    const QByteArray inputs = QByteArray("<#User/7/2/") + user.treeLimit.toLatin1() + zeros(1) + '>';
    // Three records go out in this order: the account, then the outputs (record 3), then the
    // inputs (record 2). Each port record carries the stored text, one NUL and '>'.
    QCOMPARE(sent, account + outputs + inputs);
}

void tst_CDlgUserManagement::rightsEditorCancelledOrOffline()
{
    open("ADMIN", "Administrators");
    clickRow("abc");
    ModalScript modals;
    // Closing the editor without OK leaves the stored rights unchanged.
    modals.answer(false); // the editor is closed without OK
    button("btnUserLimit")->click();
    QCOMPARE(storedUser("abc").limit, QStringLiteral("FFFFFFFF"));

    CBaseHost::instance()->connected = false;
    // Offline, the editor is OK'd and the Tip box that follows is accepted.
    modals.answer(true, [](QWidget *modal) { qobject_cast<CDlgUserLimitSet *>(modal)->sl_OK(); });
    modals.answer(true);
    button("btnUserLimit")->click();
    // Three modals were seen in all: the cancelled editor, the offline editor and the Tip box.
    QCOMPARE(modals.seen.size(), 3);
    QCOMPARE(modals.seen.at(2).title, QStringLiteral("Tip"));
    QCOMPARE(modals.seen.at(2).text, QStringLiteral("Change Failed , No device Connected!"));
    // Offline, nothing is stored and nothing is sent, although the editor returned OK.
    QCOMPARE(storedUser("abc").limit, QStringLiteral("FFFFFFFF"));
    QCOMPARE(settled(), QByteArray());
}

QTEST_MAIN(tst_CDlgUserManagement)
#include "tst_cdlgusermanagement.moc"
