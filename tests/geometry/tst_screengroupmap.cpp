// The output map in a real project file: what a save writes whichever
// language the cells were shown in, what a load takes back and what it
// skips, and that a failed save keeps the stored map.

#include "apppaths.h"
#include "cdatabaseproject.h"
#include "devicedbfixture.h"
#include "screengroupfixture.h"

#include <QtTest>

namespace {

const QString kStoredMap =
    QStringLiteral("SELECT SGS_ScreenID, SGS_Index, SGS_OutputNumber FROM CScreenGroupSetting ORDER BY SGS_ID");

} // namespace

class TestScreenGroupMap : public QObject
{
    Q_OBJECT

private:
    ScreenGroupFixture fixture;
    CDlgScreenGroupSetting *dialog() const { return fixture.dialog.get(); }

    bool seed(const QStringList &statements)
    {
        {
            CDataBaseProject project(currentProjectPath); // the file with its schema
            project.close();
        }
        QString error;
        const bool ok = testdb::exec(currentProjectPath, statements, &error);
        if (!ok)
            qWarning() << error;
        return ok;
    }
    QStringList stored() const { return testdb::rows(currentProjectPath, kStoredMap); }

    // Group 1 as 2 x 2 cells showing these texts.
    void showGroup1(const QStringList &texts)
    {
        fixture.setPhysical(0, 2, 2);
        dialog()->rebuildTables();
        for (int k = 0; k < 4; ++k)
            dialog()->table(0)->item(k / 2, k % 2)->setText(texts.at(k));
    }

private slots:
    void init() { QVERIFY(fixture.build(false)); }
    void cleanup() { fixture.tearDown(); }

    // Every cell of every laid-out group is one row, empty cells as 0; the
    // number comes from the text as shown in any language.
    void saveWritesEveryCellWhateverTheLanguage_data()
    {
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("untranslated") << QStringList{"Out3", "", "Out7", ""};
        QTest::newRow("English") << QStringList{"Output3", "", "Output7", ""};
        QTest::newRow("Chinese") << QStringList{QStringLiteral("输出3"), "", QStringLiteral("输出7"), ""};
    }
    void saveWritesEveryCellWhateverTheLanguage()
    {
        QFETCH(QStringList, texts);
        QVERIFY(seed({"INSERT INTO CScreenGroupSetting(SGS_ScreenID,SGS_Index,SGS_OutputNumber) VALUES(4,0,'99')"}));
        showGroup1(texts);
        QVERIFY(dialog()->saveOutputMap());
        QCOMPARE(stored(), (QStringList{"0|0|3", "0|1|0", "0|2|7", "0|3|0"}));
    }

    // A stored row fills its group's cell and marks the output; the load is
    // true only when a row was read.
    void loadFillsTheCellsAndMarksTheOutputs()
    {
        QVERIFY(seed({}));
        QVERIFY(!dialog()->loadOutputMap());

        QVERIFY(seed({"INSERT INTO CScreenGroupSetting(SGS_ScreenID,SGS_Index,SGS_OutputNumber) VALUES(0,2,9)",
                      "INSERT INTO CScreenGroupSetting(SGS_ScreenID,SGS_Index,SGS_OutputNumber) VALUES(0,3,0)",
                      "INSERT INTO CScreenGroupSetting(SGS_ScreenID,SGS_Index,SGS_OutputNumber) VALUES(4,0,'288')"}));
        QVERIFY(dialog()->loadOutputMap());
        QCOMPARE(dialog()->table(0)->cellOutputPorts[2], 9);
        QVERIFY(dialog()->isOutputUsed(9));
        QCOMPARE(dialog()->table(4)->cellOutputPorts[0], 288);
        QVERIFY(dialog()->isOutputUsed(288));
        QVERIFY(!dialog()->isOutputUsed(1));
        // Group 1 is wall 1: nothing landed a wall low.
        for (int g = 1; g < 4; ++g)
            QCOMPARE(dialog()->table(g)->cellOutputPorts[0], 0);

        // The loaded map shows once the group is laid out.
        fixture.setPhysical(0, 2, 2);
        dialog()->rebuildTables();
        QCOMPARE(fixture.cellTexts(0), (QStringList{"", "", "Out9", ""}));
    }

    // A project file is outside input: rows naming no cell or no output are
    // skipped, and only such rows count as nothing read.
    void loadSkipsRowsOutsideTheMap()
    {
        QVERIFY(seed({"INSERT INTO CScreenGroupSetting(SGS_ScreenID,SGS_Index,SGS_OutputNumber) VALUES(0,300,5)",
                      "INSERT INTO CScreenGroupSetting(SGS_ScreenID,SGS_Index,SGS_OutputNumber) VALUES(0,-1,5)",
                      "INSERT INTO CScreenGroupSetting(SGS_ScreenID,SGS_Index,SGS_OutputNumber) VALUES(1,4,500)",
                      "INSERT INTO CScreenGroupSetting(SGS_ScreenID,SGS_Index,SGS_OutputNumber) VALUES(7,0,5)"}));
        QVERIFY(!dialog()->loadOutputMap());
        QVERIFY(!dialog()->isOutputUsed(5));
        QCOMPARE(dialog()->table(1)->cellOutputPorts[4], 0);

        QVERIFY(seed({"INSERT INTO CScreenGroupSetting(SGS_ScreenID,SGS_Index,SGS_OutputNumber) VALUES(1,287,6)"}));
        QVERIFY(dialog()->loadOutputMap());
        QCOMPARE(dialog()->table(1)->cellOutputPorts[287], 6);
    }

    void loadIsFalseWhenTheTableCannotBeRead()
    {
        QVERIFY(seed({"DROP TABLE CScreenGroupSetting",
                      "CREATE VIEW CScreenGroupSetting AS SELECT 1 AS SGS_ScreenID"}));
        QVERIFY(!dialog()->loadOutputMap());
    }

    // An INSERT that fails part-way leaves the rows of the last good save.
    void aFailedSaveKeepsTheStoredMap()
    {
        QVERIFY(seed({"INSERT INTO CScreenGroupSetting(SGS_ScreenID,SGS_Index,SGS_OutputNumber) VALUES(0,0,'11')",
                      "INSERT INTO CScreenGroupSetting(SGS_ScreenID,SGS_Index,SGS_OutputNumber) VALUES(0,1,'12')",
                      "CREATE TRIGGER refuseCell2 BEFORE INSERT ON CScreenGroupSetting WHEN NEW.SGS_Index = 2 "
                      "BEGIN SELECT RAISE(ABORT, 'refused'); END"}));
        const QStringList before = stored();
        showGroup1({"Out3", "", "Out7", ""});
        QVERIFY(!dialog()->saveOutputMap());
        QCOMPARE(stored(), before);
    }
};

QTEST_MAIN(TestScreenGroupMap)
#include "tst_screengroupmap.moc"
