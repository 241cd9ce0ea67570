#include "applog.h"
#include "apppaths.h"

#include <QtTest>

class TestAppLog : public QObject
{
    Q_OBJECT
private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        logDirectory = m_dir.path();
        QDir::setCurrent(m_dir.path());
    }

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

    void mainLogLineForm()
    {
        messageHandler(QtInfoMsg, QMessageLogContext(), QStringLiteral("quit -  0"));
        messageHandler(QtMsgType(17), QMessageLogContext(), QStringLiteral("odd"));
        messageHandler(QtWarningMsg, QMessageLogContext(), QStringLiteral("墙 1"));
        QFile file(QDir(logDirectory).filePath(QDate::currentDate().toString("yyyy-MM-dd") + ".log"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = file.readAll().split('\n');
        QCOMPARE(lines.size(), 4); // three lines, each ended by CR LF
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

    void missingLogFolderDropsLines()
    {
        logDirectory = m_dir.filePath("no/such/folder");
        messageHandler(QtInfoMsg, QMessageLogContext(), QStringLiteral("lost"));
        QVERIFY(!QFileInfo::exists(logDirectory));
    }

    void receiveLogCutsAtZeroAndRotates()
    {
        const QString date = QDate::currentDate().toString("yyyy-MM-dd");
        const int first = errorLogIndex();
        const QString name0 = QStringLiteral("%1_%2.log").arg(date).arg(first);

        writeErrorLog(QByteArray("abc\0def", 7));
        QFile log0(name0);
        QVERIFY(log0.open(QIODevice::ReadOnly));
        const QByteArray entry = log0.readAll();
        log0.close();
        QVERIFY(QRegularExpression(R"(^\n\d{4}-\d\d-\d\d \d\d:\d\d:\d\d :abc$)").match(QString::fromLatin1(entry)).hasMatch());

        // Exactly 409600 bytes still has room; one more moves to the next file.
        QVERIFY(log0.open(QIODevice::WriteOnly));
        log0.write(QByteArray(409600, 'x'));
        log0.close();
        writeErrorLog("fits");
        QCOMPARE(errorLogIndex(), first);
        QVERIFY(QFileInfo(name0).size() > 409600);

        writeErrorLog("next");
        QCOMPARE(errorLogIndex(), first + 1);
        QFile log1(QStringLiteral("%1_%2.log").arg(date).arg(first + 1));
        QVERIFY(log1.open(QIODevice::ReadOnly));
        QVERIFY(log1.readAll().endsWith(" :next"));
        QCOMPARE(log1.permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), QFileDevice::Permissions());
    }

private:
    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(TestAppLog)
#include "tst_applog.moc"
