/*
 * Exercises the application's logging: the Qt message handler that appends level-tagged lines to a
 * per-day file in logDirectory, the receive log writer that cuts each entry at its first zero byte
 * and rotates numbered files, the daily byte limits with their one-time notice, and the removal of
 * old receive logs. One temporary folder serves every test function, and init makes it both
 * logDirectory and the current directory, so the application log and the relative receive log
 * names land in the same place. Tests that install a clock through setLogLimits end with
 * setLogLimits(LogLimits()), since the limits hold for the whole process.
 */
#include "applog.h"
#include "apppaths.h"
#include "ownerfile.h"

#include <QtTest>

class TestAppLog : public QObject
{
    Q_OBJECT
private slots:
    // Runs before every test function. m_dir is built once with the test object, so each test sees
    // the files earlier tests left. The current directory matters because receive log names are
    // relative: receiveLogCutsAtZeroAndRotates opens them without a folder.
    void init()
    {
        QVERIFY(m_dir.isValid());
        logDirectory = m_dir.path();
        QDir::setCurrent(m_dir.path());
    }

    // Type 17 is none of QtMsgType's values, and its expected name is empty, not a fallback word.
    void levelTexts_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("text");
        QTest::newRow("debug") << int(QtDebugMsg) << "Debug";
        QTest::newRow("warning") << int(QtWarningMsg) << "Warning";
        QTest::newRow("critical") << int(QtCriticalMsg) << "Critical";
        QTest::newRow("fatal") << int(QtFatalMsg) << "Fatal";
        QTest::newRow("info") << int(QtInfoMsg) << "Info";
        QTest::newRow("unknown") << 17 << "";
    }
    void levelTexts()
    {
        QFETCH(int, type);
        QFETCH(QString, text);
        QCOMPARE(logLevelText(type), text);
    }

    // Each line must read [yyyy-MM-dd hh:mm:ss][Level]:message with a CR before the LF. Because of
    // that CR, split('\n') leaves "\r" at the end of every line and one empty piece after the last
    // LF. The message text comes back unchanged, including the double space and the non-ASCII
    // character read as UTF-8. The unknown type leaves the brackets empty.
    void mainLogLineForm()
    {
        messageHandler(QtInfoMsg, QMessageLogContext(), QStringLiteral("quit -  0"));
        messageHandler(QtMsgType(17), QMessageLogContext(), QStringLiteral("odd"));
        messageHandler(QtWarningMsg, QMessageLogContext(), QStringLiteral("墙 1"));
        // The file is named after today's date as yyyy-MM-dd plus .log, and the test reads it from
        // logDirectory.
        QFile file(QDir(logDirectory).filePath(QDate::currentDate().toString("yyyy-MM-dd") + ".log"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        QCOMPARE(lines.size(), 4); // three lines, each ended by CR LF
        // \w* accepts the empty level of the unknown type, and \r$ checks the CR that ends each
        // line.
        const QRegularExpression form(R"(^\[\d{4}-\d\d-\d\d \d\d:\d\d:\d\d\]\[(\w*)\]:(.*)\r$)");
        const QStringList levels{"Info", "", "Warning"};
        const QStringList texts{"quit -  0", "odd", "墙 1"};
        for (int i = 0; i < 3; ++i) {
            const auto match = form.match(QString::fromUtf8(lines.at(i)));
            QVERIFY2(match.hasMatch(), lines.at(i).constData());
            QCOMPARE(match.captured(1), levels.at(i));
            QCOMPARE(match.captured(2), texts.at(i));
        }
        QVERIFY(lines.at(3).isEmpty());
        // Logs name users and carry device replies: the owner alone reads them.
        QCOMPARE(file.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
    }

    // With logDirectory pointing at a folder that does not exist, the handler must not create that
    // folder, and the line is dropped. logDirectory is left pointing there; init resets it before
    // the next test.
    void missingLogFolderDropsLines()
    {
        logDirectory = m_dir.filePath("no/such/folder");
        messageHandler(QtInfoMsg, QMessageLogContext(), QStringLiteral("lost"));
        QVERIFY(!QFileInfo::exists(logDirectory));
    }

    // errorLogIndex is read first because earlier tests in the same folder may already have moved
    // it on. Receive files are named date_index.log, relative to the current directory.
    void receiveLogCutsAtZeroAndRotates()
    {
        const QString date = QDate::currentDate().toString("yyyy-MM-dd");
        const int first = errorLogIndex();
        const QString name0 = QStringLiteral("%1_%2.log").arg(date).arg(first);

        // The 7-byte array has a zero at index 3, so only "abc" should be written, after a leading
        // LF, a timestamp and " :".
        writeErrorLog(QByteArray("abc\0def", 7));
        QFile log0(name0);
        QVERIFY(log0.open(QIODevice::ReadOnly));
        const QByteArray entry = log0.readAll();
        log0.close();
        // The anchored pattern means the file holds exactly one entry, with no trailing newline
        // and no "def".
        QVERIFY(QRegularExpression(R"(^\n\d{4}-\d\d-\d\d \d\d:\d\d:\d\d :abc$)").match(QString::fromLatin1(entry)).hasMatch());

        // Exactly 409600 bytes still has room; one more moves to the next file.
        QVERIFY(log0.open(QIODevice::WriteOnly));
        // Opening WriteOnly truncates the file, so it now holds only the 409600 padding bytes.
        log0.write(QByteArray(409600, 'x'));
        log0.close();
        // The size is checked before appending. At exactly 409600 the entry still goes into this
        // file, which then grows past 409600.
        writeErrorLog("fits");
        QCOMPARE(errorLogIndex(), first);
        QVERIFY(QFileInfo(name0).size() > 409600);

        // The file is now over 409600 bytes, so this entry moves the index up by one and starts a
        // new file.
        writeErrorLog("next");
        QCOMPARE(errorLogIndex(), first + 1);
        QFile log1(QStringLiteral("%1_%2.log").arg(date).arg(first + 1));
        QVERIFY(log1.open(QIODevice::ReadOnly));
        QVERIFY(log1.readAll().endsWith(" :next"));
        QCOMPARE(log1.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
    }

    // Each log stops at its limit for the rest of its day with one line
    // that says so: the application log alone, the receive logs of the day
    // together across their rotated files. A restart the same day (the
    // limits set again) writes nothing more and no second notice; the next
    // day writes again.
    void dailyLimits_data()
    {
        // The receive row writes 40000-byte entries against a 1000000-byte limit, so the day's
        // bytes must spread over several 409600-byte rotated files before the limit is reached.
        QTest::addColumn<bool>("receive");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<int>("entryBytes");
        QTest::newRow("application log") << false << qint64(4096) << 100;
        QTest::newRow("receive logs over rotated files") << true << qint64(1000000) << 40000;
    }
    void dailyLimits()
    {
        QFETCH(bool, receive);
        QFETCH(qint64, limit);
        QFETCH(int, entryBytes);
        // A fixed clock keeps the day's file names predictable and lets the test step to the next
        // day by changing now.
        QDateTime now(QDate(2031, 3, 4), QTime(10, 0));
        LogLimits limits;
        limits.dailyLogBytes = limit;
        limits.dailyReceiveLogBytes = limit;
        // The clock captures now by reference, so the log code sees the later addDays.
        // setLogLimits(LogLimits()) at the end drops this clock before now leaves scope.
        limits.clock = [&now] { return now; };
        setLogLimits(limits);
        const auto write = [&](char fill) {
            const QByteArray text(entryBytes, fill);
            if (receive)
                writeErrorLog(text);
            else
                messageHandler(QtDebugMsg, QMessageLogContext(), QString::fromLatin1(text));
        };
        // The day's files and what they hold, in name order.
        const auto day = [&](const QDate &date) {
            const QString pattern = date.toString("yyyy-MM-dd") + (receive ? "_*.log" : ".log");
            QStringList names = QDir(m_dir.path()).entryList({pattern}, QDir::Files);
            // In the order they were written: by their number.
            std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
                // Sorts by the number between '_' and '.': for "date_12.log", section('_', 1)
                // gives "12.log" and section('.', 0, 0) gives "12". File 10 therefore sorts after
                // file 9, not before file 2 as plain name order would put it. The application log
                // name has no '_', so its key is 0.
                return a.section('_', 1).section('.', 0, 0).toInt() < b.section('_', 1).section('.', 0, 0).toInt();
            });
            QByteArray all;
            for (const QString &name : qAsConst(names)) {
                QFile file(m_dir.filePath(name));
                file.open(QIODevice::ReadOnly);
                all += file.readAll();
            }
            return all;
        };
        // The receive notice is already bytes; the application notice is a QString and is
        // converted to Latin-1 to match the file.
        const QByteArray notice =
            receive ? receiveLogsFullText(limit) : dailyLogFullText(limit).toLatin1();

        // Writes three limits' worth of entries so the limit is surely reached: 3*4096/100 = 122
        // entries for the application row, and 3*1000000/40000 = 75 entries for the receive row.
        for (int i = 0; i < 3 * limit / entryBytes; ++i)
            write('a');
        QByteArray written = day(now.date());
        // The day's total, notice included, never goes past the limit.
        QVERIFY2(written.size() <= limit, qPrintable(QString::number(written.size())));
        // The total also comes within two entries plus 256 bytes of the limit, so the stop is not
        // early. For the application row that means more than 4096 - 200 - 256 = 3640 bytes.
        QVERIFY(written.size() > limit - 2 * entryBytes - 256);
        // The notice appears exactly once, and it is last apart from trailing whitespace.
        QCOMPARE(written.count(notice), 1);
        QVERIFY(written.trimmed().endsWith(notice));
        // 1000000 bytes over 409600-byte files needs at least three files, so rotation went on
        // while the limit was being counted.
        if (receive)
            QVERIFY(QDir(m_dir.path()).entryList({now.date().toString("yyyy-MM-dd") + "_*.log"}).size() >= 3);

        // Setting the limits again on the same day stands for a restart. The day's bytes must stay
        // byte-for-byte the same, so neither the 'b' entry nor a second notice may appear.
        setLogLimits(limits);
        write('b');
        QCOMPARE(day(now.date()), written);

        // On the next day the count starts over: the 'c' entry is written and no notice is.
        now = now.addDays(1);
        write('c');
        const QByteArray next = day(now.date());
        QVERIFY(next.contains(QByteArray(entryBytes, 'c')));
        QVERIFY(!next.contains(notice));
        setLogLimits(LogLimits());
    }

    // The first receive entry of a day removes the receive logs of more
    // than 30 days back; other logs and files stay.
    void oldReceiveLogsAreRemoved()
    {
        // The clock is fixed to today at 08:00, and name builds a file name daysBack days before
        // that.
        const QDate today(2031, 6, 30);
        LogLimits limits;
        limits.clock = [today] { return QDateTime(today, QTime(8, 0)); };
        setLogLimits(limits);
        const auto name = [today](int daysBack, const char *rest) {
            return today.addDays(-daysBack).toString("yyyy-MM-dd") + QLatin1String(rest);
        };
        // Both of these are more than 30 days back. The 30-day file is among the kept names, so
        // the cut is strictly more than 30 days.
        const QStringList removed{name(31, "_0.log"), name(400, "_12.log")};
        // The kept names are the 30-day and 1-day receive logs, old names whose suffix is not
        // _N.log (the _Joint file and the application log), a name with no date, and one whose
        // date part is not a real date.
        const QStringList kept{name(30, "_0.log"), name(1, "_3.log"), name(40, "_0_Joint.log"), name(40, ".log"),
                               "Loginlog.txt", "2031-13-40_0.log"};
        for (const QString &file : removed + kept)
            QVERIFY(appendToOwnerOnlyFile(m_dir.filePath(file), "old"));
        // The first receive entry of the clock's day triggers the removal.
        writeErrorLog("today");
        for (const QString &file : removed)
            QVERIFY2(!QFileInfo::exists(m_dir.filePath(file)), qPrintable(file));
        for (const QString &file : kept)
            QVERIFY2(QFileInfo::exists(m_dir.filePath(file)), qPrintable(file));
        setLogLimits(LogLimits());
    }

private:
    // Built once with the test object, so one folder and its files last through every test
    // function.
    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(TestAppLog)
#include "tst_applog.moc"
