/*
 * Tests the function-extension dialog by pointing the application folder at a temporary directory
 * through LUMARION_APP_DIR, putting files under its Exe subfolder, building a CDlgFunctionExtend
 * and reading its program table back as "number|name|apply" strings. Starts are captured by giving
 * the table a launcher lambda that appends the program and arguments to m_launched, which init()
 * empties before each case. Each case puts its files in place before it builds its dialog. When
 * the test runs as root, the read-only case runs itself again in a child process under setpriv
 * through runAsNobody.
 */
#include <QtTest>

#include "apppaths.h"
#include "cdlgfunctionextend.h"
#include "ctablewdtfuncextend.h"
#include "platform.h"
#include "testappfolder.h"

#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

// The function-extension dialog: the listing of the application's "Exe"
// folder and the start of a program from its "Apply" cell.
class tst_CDlgFunctionExtend : public QObject
{
    Q_OBJECT

private:
    // Application folder shared by every case and exported once in initTestCase; QTemporaryDir
    // removes it with the test object.
    QTemporaryDir m_app;
    // One entry per launcher call, holding the program path and its argument list, in call order.
    QList<QPair<QString, QStringList>> m_launched;

    // Creates an empty file in Exe; the Exe folder must already exist, or the open fails and
    // QVERIFY records a failure.
    void touch(const QString &name)
    {
        QFile file(QDir(m_app.path()).filePath("Exe/" + name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // Joins the three cells of each row, e.g. "2|B.exe|Apply" for the second row.
    static QStringList rowsOf(CTableWdtFuncExtend *table)
    {
        QStringList rows;
        for (int row = 0; row < table->rowCount(); ++row)
            rows << table->item(row, 0)->text() + "|" + table->item(row, 1)->text() + "|" + table->item(row, 2)->text();
        return rows;
    }
    // The lambda returns true, so every start reports success to the table.
    void record(CTableWdtFuncExtend *table)
    {
        table->setLauncher([this](const QString &program, const QStringList &arguments) {
            m_launched.append({program, arguments});
            return true;
        });
    }

private slots:
    void initTestCase()
    {
        // Set once for the whole run, before any case builds a dialog.
        qputenv("LUMARION_APP_DIR", m_app.path().toLocal8Bit());
        appDir = Platform::applicationDir();
    }
    void init() { m_launched.clear(); }

    void noExeFolderShowsHeadersOnly();
    void listsFilesInNameOrderAndStartsFromApply();
    void readOnlyFilesAreLeftOut();
    void closeHides();
};

// Runs first in declaration order, while m_app still holds no Exe folder, so only the three
// headers exist.
void tst_CDlgFunctionExtend::noExeFolderShowsHeadersOnly()
{
    CDlgFunctionExtend dialog;
    CTableWdtFuncExtend *table = dialog.programTable();
    QCOMPARE(table->rowCount(), 0);
    QCOMPARE(table->columnCount(), 3);
    QStringList headers;
    for (int column = 0; column < 3; ++column)
        headers << table->horizontalHeaderItem(column)->text();
    QCOMPARE(headers, (QStringList{"Number", "Name", "Apply"}));
    QCOMPARE(dialog.findChild<QLabel *>("lblTitle")->text(), QStringLiteral("Function extension"));
}

void tst_CDlgFunctionExtend::listsFilesInNameOrderAndStartsFromApply()
{
    // The subfolder must not be listed. The order is byte order with case counted and hidden files
    // kept: '.' sorts before 'B', and 'B' before 'a'.
    QVERIFY(QDir(m_app.path()).mkpath("Exe/subfolder"));
    touch("B.exe");
    touch("a.exe");
    touch(".hidden");
    CDlgFunctionExtend dialog;
    CTableWdtFuncExtend *table = dialog.programTable();
    record(table);
    QCOMPARE(rowsOf(table), (QStringList{"1|.hidden|Apply", "2|B.exe|Apply", "3|a.exe|Apply"}));

    // Clicks in the Number and Name columns start nothing.
    emit table->cellClicked(1, 0); // "Number"
    emit table->cellClicked(1, 1); // "Name"
    QVERIFY(m_launched.isEmpty());
    // Row 1 is B.exe; it starts by its absolute path with no arguments, once per click.
    emit table->cellClicked(1, 2);
    emit table->cellClicked(1, 2); // a second copy: nothing tracks them
    const QString program = QDir(m_app.path()).filePath("Exe/B.exe");
    QCOMPARE(m_launched.size(), 2);
    QCOMPARE(m_launched.at(0).first, program);
    QCOMPARE(m_launched.at(0).second, QStringList());
    // Rows outside 0..rowCount-1 start nothing, so the count stays at 2.
    emit table->cellClicked(-1, 2);
    emit table->cellClicked(7, 2);
    QCOMPARE(m_launched.size(), 2);
    // Emptied so later cases start from an empty application folder.
    QVERIFY(QDir(QDir(m_app.path()).filePath("Exe")).removeRecursively());
}

// Root may write any file whatever its mode, so as root (always in CI) the
// case runs again in a child process of this test without root's rights:
// a copy of the test program (the build folder may be closed to others),
// started by setpriv as nobody, in a folder of its own.
static bool runAsNobody(const char *testCase, QString *output)
{
    TestAppFolder place(0, TestAppFolder::Reach::EveryUser);
    if (!place.isValid()) {
        *output = place.errorString();
        return false;
    }
    const QString program = place.filePath(QStringLiteral("tst_cdlgfunctionextend"));
    const QString home = place.filePath(QStringLiteral("home"));
    // The same id serves as user and group for handTo and for setpriv's --reuid and --regid.
    const uid_t nobody = 65534;
    // The home folder, which is also the child's working directory and XDG_RUNTIME_DIR, is closed
    // to everyone but its owner after the hand-over.
    if (!QFile::copy(QCoreApplication::applicationFilePath(), program) || !place.handTo(nobody, nobody)
        || ::chmod(QFile::encodeName(home).constData(), 0700) != 0) {
        *output = QStringLiteral("cannot hand a copy of the test program in %1 to nobody").arg(place.path());
        return false;
    }
    QProcess child;
    QProcessEnvironment env = place.childEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home);
    child.setProcessEnvironment(env);
    child.setWorkingDirectory(home);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // The case name as the only argument makes the child QTest binary run just that case.
    child.start(QStringLiteral("setpriv"), {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                            QStringLiteral("--clear-groups"), QStringLiteral("--"), program,
                                            QString::fromLatin1(testCase)});
    // Waits at most 120000 ms, two minutes; the reported output joins the merged stdout and stderr
    // with any process error text.
    const bool finished = child.waitForFinished(120000);
    *output = QString::fromLocal8Bit(child.readAll()) + child.errorString();
    return finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
}

void tst_CDlgFunctionExtend::readOnlyFilesAreLeftOut()
{
    // The exit code alone is not enough: the PASS line shows that the child really ran this case.
    if (geteuid() == 0) {
        QString output;
        QVERIFY2(runAsNobody("readOnlyFilesAreLeftOut", &output), qPrintable(output));
        QVERIFY2(output.contains(QLatin1String("PASS   : tst_CDlgFunctionExtend::readOnlyFilesAreLeftOut()")),
                 qPrintable(output));
        return;
    }
    QDir(m_app.path()).mkpath("Exe");
    touch("writable.exe");
    touch("readonly.exe");
    // With only ReadOwner set, the file cannot be written even by its owner, so the dialog must
    // leave it out.
    QFile::setPermissions(QDir(m_app.path()).filePath("Exe/readonly.exe"), QFile::ReadOwner);
    CDlgFunctionExtend dialog;
    QCOMPARE(rowsOf(dialog.programTable()), QStringList{"1|writable.exe|Apply"});
}

void tst_CDlgFunctionExtend::closeHides()
{
    CDlgFunctionExtend dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    dialog.findChild<QPushButton *>("btnCloseDialog")->click();
    // The dialog object lives on after the click; it is only hidden.
    QVERIFY(!dialog.isVisible());
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
}

QTEST_MAIN(tst_CDlgFunctionExtend)
#include "tst_cdlgfunctionextend.moc"
