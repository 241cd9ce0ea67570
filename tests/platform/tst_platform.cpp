/*
 * Checks three Platform helpers: the numeric language id picked for a locale name, the application
 * directory with and without the LUMARION_APP_DIR override, and that a request for an elevated
 * restart reports failure.
 */
#include "platform.h"

#include <QtTest>

class TestPlatform : public QObject
{
    Q_OBJECT
private slots:
    void languageId_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("id");
        QTest::newRow("taiwan") << "zh_TW" << 1028;
        QTest::newRow("mainland") << "zh_CN" << 2052;
        QTest::newRow("singapore") << "zh_SG" << 2052;
        QTest::newRow("hong kong") << "zh_HK" << 3076;
        QTest::newRow("english") << "en_US" << 1033;
        QTest::newRow("german") << "de_DE" << 1033;
        // German and the C locale get the English id, so only the Chinese rows here map to other
        // ids.
        QTest::newRow("c locale") << "C" << 1033;
    }
    void languageId()
    {
        QFETCH(QString, locale);
        QFETCH(int, id);
        QCOMPARE(Platform::languageIdForLocale(locale), id);
    }

    void applicationDirHonoursOverride()
    {
        QTemporaryDir dir;
        // The trailing slash checks that the override comes back cleaned.
        qputenv("LUMARION_APP_DIR", QFile::encodeName(dir.path() + "/"));
        QCOMPARE(Platform::applicationDir(), QDir::cleanPath(dir.path()));
        qunsetenv("LUMARION_APP_DIR");
        QCOMPARE(Platform::applicationDir(), QDir::cleanPath(QCoreApplication::applicationDirPath()));
    }

    void elevationIsRefusedSoStartUpCarriesOn()
    {
        QVERIFY(!Platform::requestElevatedRestart(QCoreApplication::applicationFilePath(), {"runas"}));
    }
};

QTEST_GUILESS_MAIN(TestPlatform)
#include "tst_platform.moc"
