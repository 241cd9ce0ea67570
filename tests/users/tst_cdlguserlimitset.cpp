// The rights editor: how its boxes follow each other (a plan-settings right
// brings the call right, the splice rights need a wall), which tiles open
// permitted, and the three texts OK hands back.

#include "cdlguserlimitset.h"
#include "cwdtinput.h"
#include "projectchangeflags.h"
#include "userrights.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

// Tests for the user rights editor dialog, CDlgUserLimitSet. initTestCase installs the change
// flags and two port lists once, and init builds a fresh dialog for every test, so no box or tile
// state carries over between tests. Tests set stored rights and ports, click boxes by right index
// and buttons by object name, and then read the three texts that OK produces. The port texts are
// checked by passing them back through setUserLimits. zeros144 is the 144-entry port text in which
// no port is permitted.
QStringList zeros144()
{
    QStringList list;
    for (int i = 0; i < 144; ++i)
        list << QStringLiteral("0");
    return list;
}

// Indexes into rightBox, 0 to 17; formHasOneBoxPerRightAndOneTilePerPort pins each value to its
// box's object name.
enum Right {
    StitchingSettings, SplicedSubtitles, Basemap, SplicingPlanSettings, SplicingPlanCall,
    SplicingWindowOperation, MatrixSwitching, MatrixPlanSettings, MatrixPlanCall, InTheControl,
    EngineeringManagement, PortSettings, UserManagement, ScreenWall1, ScreenWall2, ScreenWall3,
    ScreenWall4, ScreenWall5
};

// A text with no comma gives a single entry, so an empty text gives one empty entry rather than
// none.
QStringList entries(const QString &text)
{
    return text.split(QLatin1Char(','));
}

// The permitted ports of a port text, as the decoder reads it back.
QStringList permitted(const QString &text)
{
    // setUserLimits rewrites the lists in place, and only the inputs slot gets a text here, so
    // output texts are read back through that same slot.
    QStringList limits, inputs = entries(text), outputs;
    setUserLimits(limits, inputs, outputs);
    return inputs;
}

// Runs a rights text through the decoder and joins the result, so two differently written texts
// can be compared by the rights they hold. In okWithEverythingSelected, "ffff03" and "FFFFFFFF"
// must decode the same.
QString decodedLimit(const QString &hex)
{
    QStringList limits{hex}, inputs, outputs;
    setUserLimits(limits, inputs, outputs);
    return limits.join(QLatin1Char(' '));
}

} // namespace

class tst_CDlgUserLimitSet : public QObject
{
    Q_OBJECT

private:
    // Its address becomes g_pProjectChangeFlags for the whole run; init clears it so
    // outputsChanged reflects only the current test.
    ProjectChangeFlags flags;
    std::unique_ptr<CDlgUserLimitSet> dialog;

    // The right argument is a Right value; the dialog's own numbering of boxes is what the enum
    // follows.
    QCheckBox *box(int right) const { return dialog->rightBox(right); }

private slots:
    void initTestCase()
    {
        // Set before the first dialog is built in init, and cleared only after the last test.
        g_pProjectChangeFlags = &flags;
        // Inputs 1 to 3 and a port the texts cannot hold; outputs 1, 2 and 2 again.
        CDlgUserLimitSet::setPortSources(
            [] { return CDlgUserLimitSet::PortList{{1, "In 1"}, {2, "In 2"}, {3, "In 3"}, {145, "In 145"}}; },
            [] { return CDlgUserLimitSet::PortList{{1, "Out 1"}, {2, "Out 2"}, {2, "Out 2b"}}; });
    }
    void cleanupTestCase()
    {
        // Cleared so nothing outlives the fixture: the lambdas and the global both refer to
        // test-owned data.
        CDlgUserLimitSet::setPortSources(nullptr, nullptr);
        g_pProjectChangeFlags = nullptr;
    }
    void init()
    {
        flags.clear();
        dialog.reset(new CDlgUserLimitSet);
    }
    void cleanup() { dialog.reset(); }

    // Four input tiles, including port 145, and three output tiles, including two for port 2.
    void formHasOneBoxPerRightAndOneTilePerPort();
    void planAndWallRightsOpenAsStored();
    void spliceRightsFollowTheWalls();
    void planSettingsBringsTheCallRight();
    void okWithNothingChecked();
    void okWithEverythingSelected();
    void storedRightsReadBackThroughOk();
    void storedPortsOpenTheirTiles();
    void selectAllInputsTwiceClearsEveryTile();
    void cancelAndCloseAreNotAccepted_data();
    void cancelAndCloseAreNotAccepted();
    void tileClickToggles();
};

void tst_CDlgUserLimitSet::formHasOneBoxPerRightAndOneTilePerPort()
{
    const char *names[] = {"Cbx_StitchingSettings", "Cbx_SplicedSubtitles", "Cbx_Basemap",
                           "Cbx_SplicingPlanSettings", "Cbx_SplicingPlanCall", "Cbx_SplicingWindowOperation",
                           "Cbx_MatrixSwitching", "Cbx_MatrixPlanSettings", "Cbx_MatrixPlanCall", "Cbx_InTheControl",
                           "Cbx_EngineeringManagement", "Cbx_PortSettings", "Cbx_UserManagement", "Cbx_ScreenWall1",
                           "Cbx_ScreenWall2", "Cbx_ScreenWall3", "Cbx_ScreenWall4", "Cbx_ScreenWall5"};
    for (int right = 0; right < 18; ++right) {
        QCOMPARE(box(right)->objectName(), QLatin1String(names[right]));
        QVERIFY(box(right)->isEnabled());
        QVERIFY(!box(right)->isChecked());
    }
    QCOMPARE(dialog->findChild<QListWidget *>("ListWdt_Input")->count(), 4);
    QCOMPARE(dialog->findChild<QListWidget *>("ListWdt_Output")->count(), 3);
    // The tile for port 145 keeps its port number even though the 144-entry texts have no place
    // for it.
    QCOMPARE(dialog->inputTiles().at(3)->port(), 145);
    QVERIFY(!dialog->isAccepted());
}

void tst_CDlgUserLimitSet::planAndWallRightsOpenAsStored()
{
    // Rights arrive as decimal indexes: "3" is SplicingPlanSettings and "13" is ScreenWall1.
    // Because a wall is stored, the splice boxes stay enabled.
    dialog->setFunctionRights({"3", "13"});
    QVERIFY(box(SplicingPlanSettings)->isChecked());
    QVERIFY(box(SplicingPlanCall)->isChecked());
    QVERIFY(!box(SplicingPlanCall)->isEnabled());
    QVERIFY(box(ScreenWall1)->isChecked());
    for (int right : {StitchingSettings, SplicedSubtitles, Basemap, SplicingWindowOperation}) {
        QVERIFY(box(right)->isEnabled());
        QVERIFY(!box(right)->isChecked());
    }
}

void tst_CDlgUserLimitSet::spliceRightsFollowTheWalls()
{
    // Without a wall the splice rights are locked off, even when stored.
    dialog->setFunctionRights({"0", "1", "6"});
    // StitchingSettings to SplicingWindowOperation are indexes 0 to 5, the six rights that depend
    // on a wall. The stored "0" and "1" are dropped, while "6", a matrix right, is kept.
    for (int right = StitchingSettings; right <= SplicingWindowOperation; ++right) {
        QVERIFY(!box(right)->isChecked());
        QVERIFY(!box(right)->isEnabled());
    }
    QVERIFY(box(MatrixSwitching)->isChecked());

    // A wall enables the six boxes but does not bring back the splice rights that were dropped at
    // load.
    box(ScreenWall2)->click();
    for (int right = StitchingSettings; right <= SplicingWindowOperation; ++right) {
        QVERIFY(box(right)->isEnabled());
        QVERIFY(!box(right)->isChecked());
    }
    // One splice right is checked first, so the next click shows that removing the last wall also
    // unchecks it.
    box(StitchingSettings)->click();
    box(ScreenWall2)->click(); // the last wall goes: every splice right with it
    for (int right = StitchingSettings; right <= SplicingWindowOperation; ++right) {
        QVERIFY(!box(right)->isChecked());
        QVERIFY(!box(right)->isEnabled());
    }
}

void tst_CDlgUserLimitSet::planSettingsBringsTheCallRight()
{
    // Matrix plan rights need no wall. Unchecking the settings box unlocks the call box but leaves
    // it checked.
    box(MatrixPlanSettings)->click();
    QVERIFY(box(MatrixPlanCall)->isChecked());
    QVERIFY(!box(MatrixPlanCall)->isEnabled());
    box(MatrixPlanSettings)->click();
    QVERIFY(box(MatrixPlanCall)->isEnabled());
    QVERIFY(box(MatrixPlanCall)->isChecked());

    // Without a wall the splice plan boxes are disabled, so one wall is checked first.
    box(ScreenWall5)->click();
    box(SplicingPlanSettings)->click();
    QVERIFY(box(SplicingPlanCall)->isChecked());
    QVERIFY(!box(SplicingPlanCall)->isEnabled());
    // Another wall click re-enables the splice boxes but keeps the call locked.
    box(ScreenWall4)->click();
    QVERIFY(!box(SplicingPlanCall)->isEnabled());
}

void tst_CDlgUserLimitSet::okWithNothingChecked()
{
    dialog->findChild<QPushButton *>("btnOK")->click();
    QVERIFY(dialog->isAccepted());
    // With no rights the text is six hex digits, all zero, and each port text still has 144
    // entries.
    QCOMPARE(dialog->limitText(), QStringLiteral("000000"));
    QCOMPARE(entries(dialog->inputLimitText()), zeros144());
    QCOMPARE(entries(dialog->outputLimitText()), zeros144());
    // OK sets this flag, but so do Cancel and Close, as cancelAndCloseAreNotAccepted shows.
    QVERIFY(flags.outputsChanged);
}

void tst_CDlgUserLimitSet::okWithEverythingSelected()
{
    dialog->findChild<QPushButton *>("btnSelectAll")->click();
    dialog->findChild<QPushButton *>("btnSelectAllInputSignal")->click();
    dialog->findChild<QPushButton *>("btnSelectAllOutputSignal")->click();
    // The rights Select All button switches its label, and a second press acts as Cancel All.
    QCOMPARE(dialog->findChild<QPushButton *>("btnSelectAll")->text(), QStringLiteral("Cancel All"));
    // Locked plan-call boxes still count.
    QVERIFY(!box(SplicingPlanCall)->isEnabled());
    dialog->sl_OK();
    // All 18 rights give the lowercase six-digit "ffff03", which must decode to the same rights as
    // the eight-digit "FFFFFFFF".
    QCOMPARE(dialog->limitText(), QStringLiteral("ffff03"));
    QCOMPARE(decodedLimit(dialog->limitText()), decodedLimit("FFFFFFFF"));
    QCOMPARE(entries(dialog->inputLimitText()).size(), 144);
    // Port 145 has a tile but no place in the text.
    QCOMPARE(permitted(dialog->inputLimitText()), (QStringList{"1", "2", "3"}));
    // Port 2 has two output tiles but appears once in the decoded list.
    QCOMPARE(permitted(dialog->outputLimitText()), (QStringList{"1", "2"}));
}

void tst_CDlgUserLimitSet::storedRightsReadBackThroughOk()
{
    // Rights 1, 3, 9, 11 and 16: right 3 brings its call right 4 along.
    QStringList limits{"0a0a01"}, inputs, outputs;
    // The hex text is decoded into the list of right indexes that setFunctionRights takes.
    setUserLimits(limits, inputs, outputs);
    dialog->setFunctionRights(limits);
    dialog->sl_OK();
    // The expected texts fit two hex digits per eight rights, with the lowest bit first. Rights 1
    // and 3 give 0x0a, and adding right 4 makes it 0x1a. Rights 9 and 11 give the second 0a, and
    // right 16 gives 01.
    QCOMPARE(dialog->limitText(), QStringLiteral("1a0a01"));
}

void tst_CDlgUserLimitSet::storedPortsOpenTheirTiles()
{
    // Port "145" still checks its tile. Output "2" checks both tiles for port 2.
    dialog->setInputLimits({"2", "145"});
    dialog->setOutputLimits({"2"});
    QList<bool> inputs, outputs;
    for (CWdtInput *tile : dialog->inputTiles())
        inputs << tile->isChecked();
    for (CWdtOutput *tile : dialog->outputTiles())
        outputs << tile->isChecked();
    QCOMPARE(inputs, (QList<bool>{false, true, false, true}));
    QCOMPARE(outputs, (QList<bool>{false, true, true}));

    // The first tile of a port decides its entry.
    dialog->outputTiles().at(1)->setChecked(false);
    dialog->sl_OK();
    // Port 145 is lost at OK because its tile has no entry in the text.
    QCOMPARE(permitted(dialog->inputLimitText()), QStringList{"2"});
    // Port 2 drops out although its second tile, Out 2b, is still checked.
    QCOMPARE(permitted(dialog->outputLimitText()), QStringList());
}

void tst_CDlgUserLimitSet::selectAllInputsTwiceClearsEveryTile()
{
    // Some tiles are already checked, so the first press must check every tile, not toggle each
    // one.
    dialog->setInputLimits({"1", "3"});
    QPushButton *all = dialog->findChild<QPushButton *>("btnSelectAllInputSignal");
    all->click();
    QCOMPARE(all->text(), QStringLiteral("Cancel All(Input)"));
    for (CWdtInput *tile : dialog->inputTiles())
        QVERIFY(tile->isChecked());
    // The second press clears every tile, including the ones that were stored.
    all->click();
    QCOMPARE(all->text(), QStringLiteral("All(Input Signal)"));
    for (CWdtInput *tile : dialog->inputTiles())
        QVERIFY(!tile->isChecked());
}

void tst_CDlgUserLimitSet::cancelAndCloseAreNotAccepted_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("cancel") << "btnCancel";
    QTest::newRow("close") << "btnCloseDialog";
}

void tst_CDlgUserLimitSet::cancelAndCloseAreNotAccepted()
{
    QFETCH(QString, button);
    // Shown first so that isVisible can prove the button closed the dialog.
    dialog->show();
    dialog->findChild<QPushButton *>(button)->click();
    QVERIFY(!dialog->isAccepted());
    QVERIFY(!dialog->isVisible());
    // limitText is filled only by OK, so it stays empty here.
    QVERIFY(dialog->limitText().isEmpty());
    // The matrix outputs are saved with the next project save either way.
    QVERIFY(flags.outputsChanged);
}

void tst_CDlgUserLimitSet::tileClickToggles()
{
    CWdtInput *tile = dialog->inputTiles().at(0);
    // The signal is declared on CWdtPortTile. Each click emits it once, with the new checked state
    // as its first argument.
    QSignalSpy toggled(tile, &CWdtPortTile::si_changeStyle);
    tile->pictureButton()->click();
    QVERIFY(tile->isChecked());
    // A checked input tile shows the 08- image, while a checked output tile shows 09- (see below).
    // The name label also changes its text colour.
    QVERIFY(tile->pictureButton()->styleSheet().contains(QStringLiteral(":/images/limit/08-.png")));
    QCOMPARE(tile->nameLabel()->palette().color(QPalette::Text), QColor(28, 113, 180));
    tile->pictureButton()->click();
    QVERIFY(!tile->isChecked());
    QCOMPARE(toggled.count(), 2);
    QCOMPARE(toggled.at(1).at(0).toBool(), false);

    CWdtOutput *output = dialog->outputTiles().at(0);
    output->pictureButton()->click();
    QVERIFY(output->pictureButton()->styleSheet().contains(QStringLiteral(":/images/limit/09-.png")));
}

QTEST_MAIN(tst_CDlgUserLimitSet)
#include "tst_cdlguserlimitset.moc"
