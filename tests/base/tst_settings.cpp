/*
 * Checks the settings store that openSettings returns: the values read when the config file is
 * absent, the default SettingsKeys::read gives for each key, the names the key helpers build, how
 * text round-trips through the file's gb2312 encoding, and what a TestAppFolder writes for the
 * device link. Each test makes its own TestAppFolder and applies it to the process before opening
 * settings, so configFilePath points inside that folder.
 */
#include "apppaths.h"
#include "settings.h"
#include "settingskeys.h"
#include "testappfolder.h"

#include <QtTest>

class TestSettings : public QObject
{
    Q_OBJECT
private slots:
    // With the config file removed, every value comes from the default passed to value(). The
    // checks also show the conversions, for example "6666" read with toInt gives 6666.
    void defaultsWhenFileIsMissing()
    {
        TestAppFolder folder;
        folder.applyToProcess();
        QFile::remove(configFilePath());
        auto settings = openSettings();
        QCOMPARE(settings->value("Net/IP", "192.168.1.190").toString(), QString("192.168.1.190"));
        QCOMPARE(settings->value("Net/Port", "6666").toInt(), 6666);
        QCOMPARE(settings->value("Connect/Type", 1).toBool(), true);
        QCOMPARE(settings->value("lang/current", 1).toInt(), 1);
        QCOMPARE(settings->value("FirstBoot/result", 1).toBool(), true);
        QCOMPARE(settings->value("MatrixPlan/Mode", 0).toBool(), false);
    }

    // Each row pairs a key with the value SettingsKeys::read must return when the file is absent.
    // Keys taken by index are checked through one sample index each.
    void everyKeyHasItsDefault_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("value");
        using namespace SettingsKeys;
        QTest::newRow("project") << ProjectPath << QVariant(QString());
        QTest::newRow("language") << Language << QVariant(1);
        QTest::newRow("first boot") << FirstBoot << QVariant(1);
        QTest::newRow("address") << NetIp << QVariant(QStringLiteral("192.168.1.190"));
        QTest::newRow("port") << NetPort << QVariant(QStringLiteral("6666"));
        QTest::newRow("com port") << ComPortName << QVariant(QStringLiteral("COM1"));
        QTest::newRow("baud") << ComBaudRate << QVariant(QStringLiteral("9600"));
        QTest::newRow("link type") << ConnectType << QVariant(1);
        QTest::newRow("hide no video") << HideNoVideo << QVariant(0);
        QTest::newRow("hdmi audio") << hdmiAudioTypeKey(7) << QVariant(QStringLiteral("1"));
        QTest::newRow("hdbaset in") << hdbasetInputTypeKey(12) << QVariant(QStringLiteral("1"));
        QTest::newRow("hdbaset out") << hdbasetOutputTypeKey(3) << QVariant(QStringLiteral("1"));
        QTest::newRow("plan mode") << MatrixPlanMode << QVariant(0);
        QTest::newRow("global groups") << GlobalGroupUse << QVariant(0);
        QTest::newRow("resolutions") << ResolutionCurrent << QVariant(QString());
        QTest::newRow("snapshot input") << SnapInputCurrent << QVariant(0);
        QTest::newRow("background folder") << LastBgFilePath << QVariant(QStringLiteral("/"));
    }
    void everyKeyHasItsDefault()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, value);
        TestAppFolder folder;
        folder.applyToProcess();
        // The file is removed so that read can only return its built-in default.
        QFile::remove(configFilePath());
        auto settings = openSettings();
        QCOMPARE(SettingsKeys::read(*settings, key), value);
    }

    // wallNameKey maps walls 1 to 5 onto named entries and returns an empty string beyond 5. The
    // other helpers put the index into the key, as in audioType12 and Wall2.
    void keyNames()
    {
        QCOMPARE(SettingsKeys::wallNameKey(1), QString("MenuJointScreen/Left"));
        QCOMPARE(SettingsKeys::wallNameKey(5), QString("MenuJointScreen/Fifth"));
        QVERIFY(SettingsKeys::wallNameKey(6).isEmpty());
        QCOMPARE(SettingsKeys::hdmiAudioTypeKey(12), QString("HDMI/audioType12"));
        QCOMPARE(SettingsKeys::wallSubtitleLengthKey(2), QString("Wall2/wall_scr_len"));
    }

    // The first settings object ends with its inner scope before the second opens, so the second
    // reads what the first left in the file.
    void valuesSurviveTheCodec()
    {
        TestAppFolder folder;
        folder.applyToProcess();
        {
            auto settings = openSettings();
            settings->setValue("MenuJointScreen/Left", QStringLiteral("大厅拼接墙"));
            settings->setValue("Net/Port", 6666);
            settings->setValue("Connect/Type", false);
        }
        {
            // Written as a number, read back as text by other readers.
            auto settings = openSettings();
            QCOMPARE(settings->value("MenuJointScreen/Left").toString(), QStringLiteral("大厅拼接墙"));
            // A port written as an int is read back both as the text "6666" and as the number.
            QCOMPARE(settings->value("Net/Port", "6666").toString(), QString("6666"));
            QCOMPARE(settings->value("Net/Port", "6666").toInt(), 6666);
            QCOMPARE(settings->value("Connect/Type", 1).toBool(), false);
        }
        // The raw file must hold the wall name in gb2312 bytes, not in UTF-8.
        QFile raw(configFilePath());
        QVERIFY(raw.open(QIODevice::ReadOnly));
        const QByteArray bytes = raw.readAll();
        // gb2312 on disk, as older installations wrote it.
        QVERIFY(bytes.contains(QTextCodec::codecForName("gb2312")->fromUnicode(QStringLiteral("大厅拼接墙"))));
    }

    // Without removing the config file, a TestAppFolder's settings point Net/IP at the local host
    // and Net/Port at its devicePort, which must be positive.
    void testFolderPointsAtLoopback()
    {
        TestAppFolder folder;
        folder.applyToProcess();
        auto settings = openSettings();
        QCOMPARE(settings->value("Net/IP").toString(), QString("127.0.0.1"));
        QCOMPARE(settings->value("Net/Port").toInt(), int(folder.devicePort()));
        QVERIFY(folder.devicePort() > 0);
    }
};

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
