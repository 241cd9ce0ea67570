/*
 * Checks which passwords the administrator prompt accepts. init gives each test a new
 * TestAppFolder. addUser puts rows into that folder's project, a CDlgInputPWD loads its password
 * with loadAdminPassword, and run drives the prompt the way a user would, answering any notice it
 * raises. A result of -1 means the prompt stayed open, which is what a refused password shows.
 */
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <memory>

#include "apppaths.h"
#include "cdatabaseproject.h"
#include "cdlginputormessage.h"
#include "cdlginputpwd.h"
#include "testappfolder.h"

namespace {

// Opens the project at currentProjectPath, inserts one CUser row with bound values and closes it
// again, so every call is a separate open and close.
void addUser(const QString &name, const QString &password, const QString &type)
{
    CDataBaseProject project(currentProjectPath);
    project.execBound(QStringLiteral("INSERT INTO CUser (user_Name,user_Password,user_Type) VALUES (?,?,?)"),
                      {name, password, type});
    project.close();
}

} // namespace

// The administrator password prompt.
class tst_CDlgInputPWD : public QObject
{
    Q_OBJECT

private:
    // Replaced in every init and dropped in cleanup, so users added by one test function do not
    // reach the next.
    std::unique_ptr<TestAppFolder> folder;
    // Texts of the notices answered during the last run; run clears it first.
    QStringList notices;

    // Runs the prompt with `typed`, presses a button and answers any notice.
    int run(CDlgInputPWD &prompt, const QString &typed, const char *button)
    {
        notices.clear();
        // Polls for a notice every 20 ms. It is started before the click because a notice run with
        // exec() keeps click() from returning until it is answered.
        QTimer answer;
        connect(&answer, &QTimer::timeout, this, [this] {
            if (auto *box = qobject_cast<CDlgInputOrMessage *>(QApplication::activeModalWidget())) {
                notices << box->textLabel->text();
                box->on_btnOK_click();
            }
        });
        answer.start(20);
        prompt.findChild<QLineEdit *>(QStringLiteral("m_pLnEdtPWD"))->setText(typed);
        // open() shows the prompt without blocking, so the button can still be pressed from here.
        prompt.open();
        prompt.findChild<QPushButton *>(QString::fromLatin1(button))->click();
        // Gives the 20 ms timer a few ticks to catch a notice that appears only after click() has
        // returned.
        QTest::qWait(60);
        answer.stop();
        // A prompt that is still visible was neither accepted nor rejected.
        const int result = prompt.isVisible() ? -1 : prompt.result();
        // Hidden again so the same prompt can be run a second time.
        prompt.hide();
        return result;
    }

private slots:
    void init()
    {
        folder.reset(new TestAppFolder);
        folder->applyToProcess();
    }
    void cleanup() { folder.reset(); }

    void onlyTheAdministratorsPasswordIsAccepted_data();
    void onlyTheAdministratorsPasswordIsAccepted();
    void nothingIsAcceptedBeforeAPasswordIsLoaded();
    void cancelAndCloseReject();
};

void tst_CDlgInputPWD::onlyTheAdministratorsPasswordIsAccepted_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("result"); // -1: still open after a notice
    QTest::newRow("first administrator's password") << "Adm1n" << int(QDialog::Accepted);
    QTest::newRow("another case") << "adm1n" << -1;
    QTest::newRow("the second administrator's password") << "second" << -1;
    QTest::newRow("a user's password") << "userpw" << -1;
    QTest::newRow("with a trailing blank") << "Adm1n " << -1;
}

void tst_CDlgInputPWD::onlyTheAdministratorsPasswordIsAccepted()
{
    QFETCH(QString, typed);
    QFETCH(int, result);
    // One plain user and two administrators; only ADMIN's exact "Adm1n" is expected to pass.
    addUser(QStringLiteral("u"), QStringLiteral("userpw"), QStringLiteral("User"));
    addUser(QStringLiteral("ADMIN"), QStringLiteral("Adm1n"), QStringLiteral("Administrators"));
    addUser(QStringLiteral("boss"), QStringLiteral("second"), QStringLiteral("Administrators"));
    CDlgInputPWD prompt;
    QVERIFY(prompt.loadAdminPassword());

    QCOMPARE(run(prompt, typed, "m_pBtnOK"), result);
    // Each refusal shows exactly one notice, and an acceptance shows none.
    QCOMPARE(notices, result == -1 ? QStringList{QStringLiteral("Password error, please retype!")} : QStringList());
}

void tst_CDlgInputPWD::nothingIsAcceptedBeforeAPasswordIsLoaded()
{
    CDlgInputPWD prompt;
    QVERIFY(!prompt.loadAdminPassword()); // no administrator in the project
    QCOMPARE(run(prompt, QString(), "m_pBtnOK"), -1);
    QCOMPARE(notices, QStringList{QStringLiteral("Password error, please retype!")});

    // An administrator whose password is empty is matched by an empty entry.
    addUser(QStringLiteral("ADMIN"), QString(), QStringLiteral("Administrators"));
    // The same prompt object loads again once an administrator exists.
    QVERIFY(prompt.loadAdminPassword());
    QCOMPARE(run(prompt, QString(), "m_pBtnOK"), int(QDialog::Accepted));
}

void tst_CDlgInputPWD::cancelAndCloseReject()
{
    addUser(QStringLiteral("ADMIN"), QStringLiteral("Adm1n"), QStringLiteral("Administrators"));
    CDlgInputPWD prompt;
    QVERIFY(prompt.loadAdminPassword());
    // Cancel and close both reject, even with the right password typed, and neither raises a
    // notice.
    QCOMPARE(run(prompt, QStringLiteral("Adm1n"), "m_pBtnCancel"), int(QDialog::Rejected));
    QCOMPARE(run(prompt, QStringLiteral("Adm1n"), "m_pBtnCloseDialog"), int(QDialog::Rejected));
    QVERIFY(notices.isEmpty());
}

QTEST_MAIN(tst_CDlgInputPWD)
#include "tst_cdlginputpwd.moc"
