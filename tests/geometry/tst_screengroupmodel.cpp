// The screen-group model: cell positions that follow the sizes, the device's
// map reports, the splice dialog's shrinking walls, and the reported grids
// and spacing.

#include "screengroupfixture.h"

#include <QLineEdit>
#include <QtTest>

class TestScreenGroupModel : public QObject
{
    Q_OBJECT

private:
    ScreenGroupFixture fixture;
    CDlgScreenGroupSetting *dialog() const { return fixture.dialog.get(); }

private slots:
    void init() { QVERIFY(fixture.build()); }
    void cleanup() { fixture.tearDown(); }

    // Widths 1920, 0 and 1280 put the columns at x 0, 1920 and 3840 in every
    // row; heights move the rows down the same way.
    void positionsFollowTheSizes()
    {
        fixture.setPhysical(0, 2, 3);
        const int widths[] = {1920, 0, 1280};
        for (int c = 0; c < 3; ++c)
            dialog()->applyCellSize(c, 0, 3, 2, QStringLiteral("width"), widths[c], 0);
        const CScreenGroupGrid &grid = dialog()->groups[0].grid;
        for (int r = 0; r < 2; ++r) {
            QCOMPARE(grid.position(r, 0).x(), 0);
            QCOMPARE(grid.position(r, 1).x(), 1920);
            QCOMPARE(grid.position(r, 2).x(), 3840);
            QCOMPARE(grid.size(r, 1).width(), 1920);
            QCOMPARE(grid.size(r, 2).width(), 1280);
        }

        dialog()->applyCellSize(0, 0, 3, 2, QStringLiteral("height"), 720, 0);
        dialog()->applyCellSize(0, 1, 3, 2, QStringLiteral("height"), 1080, 0);
        for (int c = 0; c < 3; ++c) {
            QCOMPARE(grid.position(0, c).y(), 0);
            QCOMPARE(grid.position(1, c).y(), 720);
            QCOMPARE(grid.size(1, c).height(), 1080);
        }
        // A group outside 0 to 4 is no group.
        dialog()->applyCellSize(0, 0, 3, 2, QStringLiteral("width"), 640, 5);
        QCOMPARE(grid.size(0, 0).width(), 1920);
    }

    // Group 1 has 2 x 2 panels and output 9 already drives its first cell.
    void mapReportsOutsideTheGroupOrForAnOutputInUseAreIgnored_data()
    {
        QTest::addColumn<int>("group");
        QTest::addColumn<int>("cell");
        QTest::addColumn<int>("output");
        QTest::addColumn<int>("outputCountPlusOne");
        QTest::addColumn<bool>("applied");
        QTest::newRow("last cell") << 1 << 4 << 5 << 289 << true;
        QTest::newRow("output in use") << 1 << 2 << 9 << 289 << false;
        QTest::newRow("cell 0") << 1 << 0 << 5 << 289 << false;
        QTest::newRow("beyond rows x columns") << 1 << 5 << 5 << 289 << false;
        QTest::newRow("group 6") << 6 << 1 << 5 << 289 << false;
        QTest::newRow("group 0") << 0 << 1 << 5 << 289 << false;
        QTest::newRow("output 289") << 1 << 2 << 289 << 289 << false;
        QTest::newRow("output 0") << 1 << 2 << 0 << 289 << false;
        QTest::newRow("past a small device's outputs") << 1 << 2 << 150 << 145 << false;
        QTest::newRow("a small device's last output") << 1 << 2 << 144 << 145 << true;
    }
    void mapReportsOutsideTheGroupOrForAnOutputInUseAreIgnored()
    {
        QFETCH(int, group);
        QFETCH(int, cell);
        QFETCH(int, output);
        QFETCH(int, outputCountPlusOne);
        QFETCH(bool, applied);
        fixture.setPhysical(0, 2, 2);
        fixture.wire.state.outputCountPlusOne = outputCountPlusOne;
        emit dialog()->si_setOutputNumber(1, 1, 9);

        QCOMPARE(fixture.sent([&] { emit dialog()->si_setOutputNumber(group, cell, output); }), QByteArray());
        QCOMPARE(dialog()->isOutputUsed(output), applied || output == 9);
        int mapped = 0;
        for (int g = 0; g < 5; ++g) {
            for (int k = 0; k < CDlgScreenGroupSetting::kCellsPerGroup; ++k)
                mapped += dialog()->table(g)->cellOutputPorts[k] != 0 ? 1 : 0;
        }
        QCOMPARE(mapped, applied ? 2 : 1);
        QCOMPARE(dialog()->table(0)->cellOutputPorts[0], 9);
        if (applied)
            QCOMPARE(dialog()->table(0)->cellOutputPorts[cell - 1], output);
        fixture.wire.state.outputCountPlusOne = 289;
    }

    // The splice dialog shrinks a 4 x 4 wall to 3 x 3: cells 9 to 15 lose
    // their outputs, which become free; growing it back frees nothing. The
    // device hears of neither.
    void shrinkingAVirtualWallFreesTheCellsItNoLongerCovers()
    {
        emit dialog()->si_setRowColumn(2, 4, 4);
        fixture.setPhysical(2, 4, 4);
        for (int cell = 1; cell <= 16; ++cell)
            emit dialog()->si_setOutputNumber(3, cell, 100 + cell);
        fixture.setPhysical(0, 1, 1);
        emit dialog()->si_setOutputNumber(1, 1, 50);

        const QByteArray bytes = fixture.sent([&] {
            dialog()->saveVirtualLayout();
            dialog()->rows[2] = 3;
            dialog()->columns[2] = 3;
            emit dialog()->si_BtnReset_Clicked();
        });
        QCOMPARE(bytes, QByteArray());
        const int *ports = dialog()->table(2)->cellOutputPorts;
        for (int k = 0; k < 16; ++k) {
            QCOMPARE(ports[k], k < 9 ? 101 + k : 0);
            QCOMPARE(dialog()->isOutputUsed(101 + k), k < 9);
        }
        QVERIFY(!dialog()->table(2)->loadedOutputPorts.contains(110));
        QVERIFY(dialog()->table(2)->loadedOutputPorts.contains(109));
        QCOMPARE(dialog()->table(0)->cellOutputPorts[0], 50);
        QVERIFY(dialog()->isOutputUsed(50));

        dialog()->saveVirtualLayout();
        dialog()->rows[2] = 4;
        dialog()->columns[2] = 4;
        emit dialog()->si_BtnReset_Clicked();
        QCOMPARE(ports[8], 109);
        QVERIFY(dialog()->isOutputUsed(109));
    }

    // A reported or restored grid is also the one the next shrink starts
    // from; an index outside 0 to 4 changes nothing.
    void reportedGridsAreAlsoThePreviousGrids()
    {
        emit dialog()->si_setRowColumn(1, 6, 7);
        QCOMPARE(dialog()->rows[1], 6);
        QCOMPARE(dialog()->columns[1], 7);
        QCOMPARE(dialog()->groups[1].previousRows, 6);
        QCOMPARE(dialog()->groups[1].previousColumns, 7);
        emit dialog()->si_setRowColumn(5, 2, 2);
        emit dialog()->si_setRowColumn(-1, 2, 2);
        QCOMPARE(dialog()->rows[4], 5);
        QCOMPARE(dialog()->rows[0], 5);
    }

    // Spacing reports keep each value they carry (-1 carries none) and show
    // in the fields only for the group on screen.
    void spacingReportsKeepWhatTheyCarry()
    {
        auto *fieldH = dialog()->findChild<QLineEdit *>(QStringLiteral("lineEdit_Horizontal_spacing_X_2"));
        auto *fieldV = dialog()->findChild<QLineEdit *>(QStringLiteral("lineEdit_Vertical_spacing_Y_2"));
        emit dialog()->si_setScreenMarginPix(0, 12, 7);
        emit dialog()->si_setScreenMarginPix(0, -1, 9);
        QCOMPARE(dialog()->groups[0].marginH, 12);
        QCOMPARE(dialog()->groups[0].marginV, 9);
        QCOMPARE(fieldH->text(), QStringLiteral("12"));
        QCOMPARE(fieldV->text(), QStringLiteral("9"));

        emit dialog()->si_setScreenMarginPix(3, 30, 40);
        QCOMPARE(dialog()->groups[3].marginH, 30);
        QCOMPARE(fieldH->text(), QStringLiteral("12"));
        emit dialog()->si_setScreenMarginPix(5, 1, 1);
        QCOMPARE(dialog()->groups[4].marginH, 0);
    }
};

QTEST_MAIN(TestScreenGroupModel)
#include "tst_screengroupmodel.moc"
