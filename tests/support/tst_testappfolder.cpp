/*
 * Tests reachableByEveryUser on a tree of folders with set modes, built inside an EveryUser
 * TestAppFolder. It also checks that such a folder's parent can be reached by every user, and
 * that, when run as root, handTo gives the folder to uid and gid 65534.
 */
#include <QtTest>

#include "testappfolder.h"

#include <sys/stat.h>
#include <unistd.h>

// What the tests that drop root's rights rely on: a folder the unprivileged
// user can reach whatever TMPDIR is, and a plain message when there is none.
class tst_TestAppFolder : public QObject
{
    Q_OBJECT

private slots:
    void reachableByEveryUserChecksEveryFolderAbove_data();
    void reachableByEveryUserChecksEveryFolderAbove();
    void aFolderForEveryUserIsReachedAndHandedOver();
};

void tst_TestAppFolder::reachableByEveryUserChecksEveryFolderAbove_data()
{
    QTest::addColumn<QStringList>("candidates");
    QTest::addColumn<QString>("chosen");
    // Each blocker is a substring that must appear in why.
    QTest::addColumn<QStringList>("blockers");  // each named in the reason

    QTest::newRow("every folder open") << QStringList{"open/inner"} << "open/inner" << QStringList();
    QTest::newRow("a closed folder above")
        << QStringList{"closed/inner", "open/inner"} << "open/inner" << QStringList{"closed (owner"};
    QTest::newRow("the candidate itself closed")
        << QStringList{"group-only", "open"} << "open" << QStringList{"group-only (owner"};
    QTest::newRow("a link into a closed folder")
        << QStringList{"open/link", "open"} << "open" << QStringList{"closed (owner"};
    QTest::newRow("missing") << QStringList{"missing", "open"} << "open" << QStringList{"missing does not exist"};
    QTest::newRow("none")
        << QStringList{"closed/inner", "group-only", "missing"} << QString()
        << QStringList{"closed (owner", "mode 0700", "group-only (owner", "mode 0750", "missing does not exist"};
}

void tst_TestAppFolder::reachableByEveryUserChecksEveryFolderAbove()
{
    QFETCH(QStringList, candidates);
    QFETCH(QString, chosen);
    QFETCH(QStringList, blockers);

    // The tree lies in a folder every user reaches, so that only the
    // folders made here can block.
    TestAppFolder base(0, TestAppFolder::Reach::EveryUser);
    QVERIFY2(base.isValid(), qPrintable(base.errorString()));
    const QDir root(base.path());
    // QTemporaryDir creates its folder as 0700, which would block every candidate.
    QVERIFY(::chmod(QFile::encodeName(root.path()).constData(), 0755) == 0);
    const QList<QPair<QString, mode_t>> folders{
        {"open", 0755}, {"open/inner", 0755}, {"closed", 0700}, {"closed/inner", 0777}, {"group-only", 0750}};
    for (const auto &folder : folders) {
        QVERIFY(root.mkpath(folder.first));
        // chmod follows mkpath because mkpath's modes are reduced by the umask.
        QVERIFY(::chmod(QFile::encodeName(root.filePath(folder.first)).constData(), folder.second) == 0);
    }
    QVERIFY(QFile::link(root.filePath("closed/inner"), root.filePath("open/link")));

    QStringList paths;
    for (const QString &candidate : candidates)
        paths << root.filePath(candidate);
    QString why;
    const QString found = TestAppFolder::reachableByEveryUser(paths, &why);
    // An empty chosen expects an empty result.
    QCOMPARE(found, chosen.isEmpty() ? QString() : root.filePath(chosen));
    for (const QString &blocker : blockers)
        QVERIFY2(why.contains(blocker), qPrintable(why));
    if (blockers.isEmpty())
        QCOMPARE(why, QString());
}

void tst_TestAppFolder::aFolderForEveryUserIsReachedAndHandedOver()
{
    TestAppFolder folder(0, TestAppFolder::Reach::EveryUser);
    QVERIFY2(folder.isValid(), qPrintable(folder.errorString()));
    QString why;
    // The parent is the base that folderTemplate chose, so it must pass the check itself.
    const QString above = QFileInfo(folder.path()).path();
    QCOMPARE(TestAppFolder::reachableByEveryUser({above}, &why), above);

    if (::geteuid() != 0)
        QSKIP("handing a folder to another user needs root");
    // 65534 is used as both the user and the group id.
    const uid_t nobody = 65534;
    QVERIFY(folder.handTo(nobody, nobody));
    // Checks the folder, a file and a subfolder inside it.
    for (const QString &path : {folder.path(), folder.configPath(), folder.documentsPath()})
        QVERIFY2(QFileInfo(path).ownerId() == nobody && QFileInfo(path).groupId() == nobody, qPrintable(path));
}

QTEST_GUILESS_MAIN(tst_TestAppFolder)
#include "tst_testappfolder.moc"
