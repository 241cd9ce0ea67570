/*
 * Checks the settings store. Defaults come back when the configuration file is absent. Values
 * written are read back by a new settings object and stored on disk in gb2312. The test folder's
 * configuration points the device address at the local machine. Each test first applies a fresh
 * TestAppFolder to the process, then opens settings.
 */
#include "apppaths.h"
#include "settings.h"
#include "testappfolder.h"

#include <QtTest>

class TestSettings : public QObject
{
    Q_OBJECT
private slots:
    void defaultsWhenFileIsMissing()
    {
        TestAppFolder folder;
        folder.applyToProcess();
        // With the file removed, only the defaults passed to value() can come back.
        QFile::remove(configFilePath());
        auto settings = openSettings();
        QCOMPARE(settings->value("Net/IP", "192.168.1.190").toString(), QString("192.168.1.190"));
        QCOMPARE(settings->value("Net/Port", "6666").toInt(), 6666);
        QCOMPARE(settings->value("Connect/Type", 1).toBool(), true);
        QCOMPARE(settings->value("lang/current", 1).toInt(), 1);
        QCOMPARE(settings->value("FirstBoot/result", 1).toBool(), true);
        QCOMPARE(settings->value("MatrixPlan/Mode", 0).toBool(), false);
    }

    void valuesSurviveTheCodec()
    {
        TestAppFolder folder;
        folder.applyToProcess();
        {
            // The enclosing block ends this settings object before a second one is opened, so the
            // values are read back through the file.
            auto settings = openSettings();
            settings->setValue("MenuJointScreen/Left", QStringLiteral("大厅拼接墙"));
            settings->setValue("Net/Port", 6666);
            settings->setValue("Connect/Type", false);
        }
        {
            // Written as a number, read back as text by other readers.
            auto settings = openSettings();
            QCOMPARE(settings->value("MenuJointScreen/Left").toString(), QStringLiteral("大厅拼接墙"));
            // The port was written as a number but reads back both as the text "6666" and as the
            // number 6666.
            QCOMPARE(settings->value("Net/Port", "6666").toString(), QString("6666"));
            QCOMPARE(settings->value("Net/Port", "6666").toInt(), 6666);
            QCOMPARE(settings->value("Connect/Type", 1).toBool(), false);
        }
        QFile raw(configFilePath());
        QVERIFY(raw.open(QIODevice::ReadOnly));
        // The Chinese text must appear in the raw file as its gb2312 bytes.
        const QByteArray bytes = raw.readAll();
        // gb2312 on disk, as older installations wrote it.
        QVERIFY(bytes.contains(QTextCodec::codecForName("gb2312")->fromUnicode(QStringLiteral("大厅拼接墙"))));
    }

    void testFolderPointsAtLoopback()
    {
        TestAppFolder folder;
        folder.applyToProcess();
        auto settings = openSettings();
        QCOMPARE(settings->value("Net/IP").toString(), QString("127.0.0.1"));
        // The port comes from the test folder, and it must be nonzero.
        QCOMPARE(settings->value("Net/Port").toInt(), int(folder.devicePort()));
        QVERIFY(folder.devicePort() > 0);
    }
};

// Runs under a core application without a GUI, since settings need no widgets.
QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
