// The screen mapping dialog's form and handlers against the fake device:
// opening on the current wall, the layout handlers' commands and limits,
// Apply with its project table, Reset, the cell fields, the close, and what a
// user below level 2 can no longer do.

#include "apppaths.h"
#include "cdatabaseproject.h"
#include "devicedbfixture.h"
#include "modalcloser.h"
#include "screengroupfixture.h"
#include "walldisplaystate.h"

#include <QComboBox>
#include <QCursor>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

namespace {

// Reads the stored map back in insertion order; testdb::rows turns each row into
// "screen|index|output". In the Apply test, output 7 reported for group 1, cell 3 is stored as
// "0|2|7", so the screen id is the group number minus one and the index is the cell number minus
// one.
const QString kStoredMap =
    QStringLiteral("SELECT SGS_ScreenID, SGS_Index, SGS_OutputNumber FROM CScreenGroupSetting ORDER BY SGS_ID");

// What a row of the layout table does to the dialog.
using Handler = std::function<void(CDlgScreenGroupSetting *)>;

// Looks up a form widget by object name and type. findChild returns null when nothing matches, and
// the handlers below use the pointer without checking, so each name must match the form's
// objectName exactly.
template <typename T>
T *part(CDlgScreenGroupSetting *dialog, const char *name)
{
    return dialog->findChild<T *>(QLatin1String(name));
}

// QAbstractButton::click emits clicked just as a mouse press would, so the button's handler runs
// and disabled buttons stay silent. The captured pointer is a string literal's, so it outlives the
// returned Handler.
Handler click(const char *button)
{
    return [button](CDlgScreenGroupSetting *dialog) { part<QPushButton>(dialog, button)->click(); };
}

// The selected cell's fields act on every change of their text.
Handler enter(const char *field, const QString &text)
{
    // setText alone does not emit textEdited, because Qt emits that signal only for user edits.
    // The signal is therefore raised by hand after the text is set, so the dialog's per-keystroke
    // handler runs as it would for typing.
    return [field, text](CDlgScreenGroupSetting *dialog) {
        QLineEdit *edit = part<QLineEdit>(dialog, field);
        edit->setText(text);
        emit edit->textEdited(text);
    };
}

// The layout and spacing fields: typed over their text, key by key, and
// Return.
Handler type(const char *field, const QString &text)
{
    // selectAll makes the first typed key replace the old text instead of appending to it.
    // keyClicks then sends one key event per character, and Return ends the edit, which is where
    // these fields act.
    return [field, text](CDlgScreenGroupSetting *dialog) {
        QLineEdit *edit = part<QLineEdit>(dialog, field);
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    };
}

// Picks an entry by its text and raises activated, which setCurrentIndex never emits because Qt
// emits it only for user choices.
Handler choose(const char *box, const QString &text)
{
    return [box, text](CDlgScreenGroupSetting *dialog) {
        QComboBox *combo = part<QComboBox>(dialog, box);
        const int index = combo->findText(text);
        // When the text is not among the entries, findText gives -1, so the box shows no item and
        // the handler receives index -1.
        combo->setCurrentIndex(index);
        emit combo->activated(index);
    };
}

} // namespace

// QTest data columns and QFETCH need these types registered with the meta-type system so that a
// std::function and the fixture's timing enum can be stored in a row.
Q_DECLARE_METATYPE(Handler)
Q_DECLARE_METATYPE(FormTiming)

class TestScreenGroupDialog : public QObject
{
    Q_OBJECT

private:
    // A fresh fixture state per test function: init builds it and cleanup tears it down, so no
    // mapping, level or link state carries over from one test to the next.
    ScreenGroupFixture fixture;
    // The dialog is owned by the fixture's smart pointer; the raw pointer is valid only between
    // init and cleanup.
    CDlgScreenGroupSetting *dialog() const { return fixture.dialog.get(); }
    // Finds a form widget of the dialog by name. Because of the unchecked lookup in part, a widget
    // that was renamed yields null here.
    template <typename T>
    T *child(const char *name) const
    {
        // Passes the fixture's dialog to the shared lookup.
        return part<T>(dialog(), name);
    }

    // Opens the dialog as the main window does, on this wall.
    void open(int wall)
    {
        // The wall is set on the fake device state before showSettings runs, because showSettings
        // reads it to pick the tab. openingShowsTheCurrentWallsTab checks this for walls 3 and 2.
        fixture.wire.state.setCurrentWall(wall);
        // Fills the form from the stored state before the window appears, in the order the main
        // window uses.
        dialog()->showSettings();
        // Shows the dialog so that visibility checks and show-time handling have something to act
        // on.
        dialog()->show();
        // Lets queued and show-time events run before the test inspects widgets or counts the
        // bytes sent.
        QApplication::processEvents();
    }

    // Group 1 with these panels as the device reports them, outputs 30 + cell
    // in the given cells, opened on wall 1.
    void prepareGroup1(int rows, int columns, const QList<int> &mappedCells)
    {
        // The device's grid reply for group 1, e.g. "<VIR1,2,4>" for 2 rows of 4 panels, parsed
        // exactly as a reply from the wire would be.
        dialog()->parseReply(QStringLiteral("<VIR1,%1,%2>").arg(rows).arg(columns));
        // Gives group 1 a non-standard size reply, so its panels start at full-HD width.
        dialog()->parseReply(QStringLiteral("<SIZE_X1,1920>"));
        // Output numbers are 30 plus the cell, so mapping cell 7 uses output 37; this lets
        // layoutHandlers check each output against its cell.
        for (int cell : mappedCells)
            emit dialog()->si_setOutputNumber(1, cell, 30 + cell);
        // Opens the dialog on wall 1 only after the replies and outputs are in, so they are
        // already visible when the form is shown.
        open(1);
    }

    // Returns the 1-based numbers of a group's cells that drive an output, in cell order.
    QList<int> mappedCells(int group) const
    {
        QList<int> cells;
        // cellOutputPorts index k belongs to cell k + 1; a port of 0 marks a free cell.
        for (int k = 0; k < CDlgScreenGroupSetting::kCellsPerGroup; ++k) {
            // Only non-zero ports count as mapped, so a freed cell drops out of the result.
            if (dialog()->table(group)->cellOutputPorts[k] != 0)
                cells.append(k + 1);
        }
        // Returns an empty list when no cell of the group is mapped.
        return cells;
    }

private slots:
    // Builds the fixture's dialog and device for each test function.
    void init()
    {
        // A failed build stops the test here instead of leaving later steps working on a null
        // dialog.
        QVERIFY(fixture.build());
        // Lists outputs 21 and 22; every rebuild of the tables therefore asks for their echo modes
        // as "<^LoadFPGA21><^LoadFPGA22>".
        fixture.splicePorts = {21, 22};
        // Rate -1 is the "no rate" case of the refresh test, so wall 1 falls back to 60 Hz unless
        // a test sets another rate.
        WallDisplayState::instance()->setWallRefreshRate(1, -1);
    }
    // Releases the dialog and fake device so the next test function starts from a new build.
    void cleanup() { fixture.tearDown(); }

    // (old rows x columns, mapped cells, handler) -> bytes and the cells that
    // stay mapped. Every physical change rebuilds the tables, which asks the
    // device for the listed outputs' echo modes.
    void layoutHandlers_data()
    {
        // Group 1's panel rows as reported by the device before the handler runs.
        QTest::addColumn<int>("rows");
        // Group 1's panel columns as reported by the device before the handler runs.
        QTest::addColumn<int>("columns");
        // 1-based cells given outputs 30 + cell before the handler runs.
        QTest::addColumn<QList<int>>("mapped");
        // The user action under test, run once on the opened dialog.
        QTest::addColumn<Handler>("handler");
        // The exact bytes the action must send, in order; empty when it is refused or changes
        // nothing.
        QTest::addColumn<QByteArray>("bytes");
        // Cells still mapped after the handler has run.
        QTest::addColumn<QList<int>>("remaining");
        // The object name of the field whose shown text is checked.
        QTest::addColumn<QString>("field");
        // The text that field must show afterwards, which is the old value when input is refused.
        QTest::addColumn<QString>("shown");
        // The text of the one notice expected, or empty when the action must raise none.
        QTest::addColumn<QString>("notice");

        // One query per listed splice output, 21 and 22. It appears in the expected bytes wherever
        // the tables are rebuilt, before the grid command.
        const QByteArray echoQueries = "<^LoadFPGA21><^LoadFPGA22>";
        // A count outside the grid's limits is refused, not clamped.
        const QString columnsRange = QStringLiteral("Please type a whole number from 1 to 16.");
        // The row limit, used by both the typed and the button rows.
        const QString rowsRange = QStringLiteral("Please type a whole number from 1 to 18.");
        // The spacing limit, also shown for text that is no number.
        const QString spacingRange = QStringLiteral("Please type a whole number from 0 to 255.");
        // 20 columns is past the limit: a notice is raised, nothing is sent, cell 7 keeps output
        // 37 and the field returns to 4.
        QTest::newRow("columns typed past 16") << 2 << 4 << QList<int>{7} << type("lineEdit_X_Physics", "20")
                                               << QByteArray() << QList<int>{7} << "lineEdit_X_Physics" << "4"
                                               << columnsRange;
        // Even at the limit, typing past it raises the notice, unlike the plus button at 16, which
        // stays silent.
        QTest::newRow("columns typed past 16 at 16") << 2 << 16 << QList<int>{} << type("lineEdit_X_Physics", "20")
                                                     << QByteArray() << QList<int>{} << "lineEdit_X_Physics" << "16"
                                                     << columnsRange;
        // Typing the count the group already has sends nothing and raises no notice.
        QTest::newRow("columns typed, same count") << 2 << 4 << QList<int>{} << type("lineEdit_X_Physics", "4")
                                                   << QByteArray() << QList<int>{} << "lineEdit_X_Physics" << "4" << "";
        // 2 x 4 shrunk to 2 x 3 leaves 6 cells, so cells 7 and 8 are freed first with
        // "<#MAP1,7,0><#MAP1,8,0>". The tables are rebuilt (the echo queries), the new grid
        // "<#VIR1,2,3>" is sent, and sizes and virtual layout are asked for; cells 2 and 6 keep
        // their outputs.
        QTest::newRow("columns typed fewer")
            << 2 << 4 << QList<int>{2, 6, 7, 8} << type("lineEdit_X_Physics", "3")
            << "<#MAP1,7,0><#MAP1,8,0>" + echoQueries + "<#VIR1,2,3><^SIZE><^LOGICVIR>" << QList<int>{2, 6}
            << "lineEdit_X_Physics" << "3" << "";
        // 0 rows is below the limit: the notice is raised and the field returns to 3.
        QTest::newRow("rows typed below 1") << 3 << 2 << QList<int>{5} << type("lineEdit_Y_Physics", "0")
                                            << QByteArray() << QList<int>{5} << "lineEdit_Y_Physics" << "3"
                                            << rowsRange;
        // 25 rows is past the limit of 18, so the notice is raised and the field returns to 2.
        QTest::newRow("rows typed past 18") << 2 << 2 << QList<int>{} << type("lineEdit_Y_Physics", "25")
                                            << QByteArray() << QList<int>{} << "lineEdit_Y_Physics" << "2"
                                            << rowsRange;
        // 18 is accepted: with no mapped cells there is no freeing, only rebuild, grid and
        // queries.
        QTest::newRow("rows typed") << 2 << 2 << QList<int>{} << type("lineEdit_Y_Physics", "18")
                                    << echoQueries + "<#VIR1,18,2><^SIZE><^LOGICVIR>" << QList<int>{}
                                    << "lineEdit_Y_Physics" << "18" << "";
        // The minus button follows the same path as typing fewer columns: with 2 x 3 = 6 cells,
        // cells 7 and 8 are freed and cell 1 keeps its output.
        QTest::newRow("columns minus")
            << 2 << 4 << QList<int>{1, 7, 8} << click("pushButton_Sub_X_Physics")
            << "<#MAP1,7,0><#MAP1,8,0>" + echoQueries + "<#VIR1,2,3><^SIZE><^LOGICVIR>" << QList<int>{1}
            << "lineEdit_X_Physics" << "3" << "";
        // At one column the minus button does nothing and raises no notice.
        QTest::newRow("columns minus at one") << 2 << 1 << QList<int>{1, 2} << click("pushButton_Sub_X_Physics")
                                              << QByteArray() << QList<int>{1, 2} << "lineEdit_X_Physics" << "1" << "";
        // 3 x 2 to 2 x 2 leaves 4 cells, so cells 5 and 6 are freed and none stay mapped.
        QTest::newRow("rows minus") << 3 << 2 << QList<int>{5, 6} << click("pushButton_Sub_Y_Physics")
                                    << "<#MAP1,5,0><#MAP1,6,0>" + echoQueries + "<#VIR1,2,2><^SIZE><^LOGICVIR>"
                                    << QList<int>{} << "lineEdit_Y_Physics" << "2" << "";
        // Adding a column frees nothing; cell 6 keeps output 36.
        QTest::newRow("columns plus") << 2 << 3 << QList<int>{6} << click("pushButton_Add_X_Physics")
                                      << echoQueries + "<#VIR1,2,4><^SIZE><^LOGICVIR>" << QList<int>{6}
                                      << "lineEdit_X_Physics" << "4" << "";
        // The plus buttons stop silently at 16 columns and 18 rows.
        QTest::newRow("columns plus at 16") << 1 << 16 << QList<int>{} << click("pushButton_Add_X_Physics")
                                            << QByteArray() << QList<int>{} << "lineEdit_X_Physics" << "16" << "";
        // At 18 rows the plus button sends nothing and the field stays at 18.
        QTest::newRow("rows plus at 18") << 18 << 1 << QList<int>{} << click("pushButton_Add_Y_Physics")
                                         << QByteArray() << QList<int>{} << "lineEdit_Y_Physics" << "18" << "";
        // The virtual buttons work on dialog()->rows/columns, set to 2 x 3 in layoutHandlers, not
        // on the panel grid. Adding a column sends "<#LOGICVIR1,2,4>" and rebuilds nothing.
        QTest::newRow("virtual columns plus") << 2 << 3 << QList<int>{} << click("pushButton_Add_X_Logic")
                                              << QByteArray("<#LOGICVIR1,2,4>") << QList<int>{} << "lineEdit_X_Logic"
                                              << "4" << "";
        // One virtual row fewer gives "<#LOGICVIR1,1,3>".
        QTest::newRow("virtual rows minus") << 2 << 3 << QList<int>{} << click("pushButton_Sub_Y_Logic")
                                            << QByteArray("<#LOGICVIR1,1,3>") << QList<int>{} << "lineEdit_Y_Logic"
                                            << "1" << "";
        // The virtual fields share the 1 to 16 column limit and its notice; the field returns to
        // 3.
        QTest::newRow("virtual columns typed past 16") << 2 << 3 << QList<int>{} << type("lineEdit_X_Logic", "30")
                                                       << QByteArray() << QList<int>{} << "lineEdit_X_Logic" << "3"
                                                       << columnsRange;
        // 16 virtual columns is within the limit and sends the new layout at once.
        QTest::newRow("virtual columns typed") << 2 << 3 << QList<int>{} << type("lineEdit_X_Logic", "16")
                                               << QByteArray("<#LOGICVIR1,2,16>") << QList<int>{} << "lineEdit_X_Logic"
                                               << "16" << "";
        // Typing the current virtual row count sends nothing.
        QTest::newRow("virtual rows typed, same count") << 2 << 3 << QList<int>{} << type("lineEdit_Y_Logic", "2")
                                                        << QByteArray() << QList<int>{} << "lineEdit_Y_Logic" << "2"
                                                        << "";
        // Text that is no number gets the range notice and the field shows 0 again.
        QTest::newRow("spacing not a number")
            << 2 << 3 << QList<int>{} << type("lineEdit_Horizontal_spacing_X_2", "abc") << QByteArray() << QList<int>{}
            << "lineEdit_Horizontal_spacing_X_2" << "0" << spacingRange;
        // A negative spacing is refused in the same way and the field shows 0 again.
        QTest::newRow("spacing negative") << 2 << 3 << QList<int>{} << type("lineEdit_Vertical_spacing_Y_2", "-5")
                                          << QByteArray() << QList<int>{} << "lineEdit_Vertical_spacing_Y_2" << "0"
                                          << spacingRange;
        // An accepted vertical spacing sends only "<#MARGINV1,12>" for group 1, with no rebuild.
        QTest::newRow("spacing") << 2 << 3 << QList<int>{} << type("lineEdit_Vertical_spacing_Y_2", "12")
                                 << QByteArray("<#MARGINV1,12>") << QList<int>{} << "lineEdit_Vertical_spacing_Y_2"
                                 << "12" << "";
    }
    // Runs one row of the layout table above.
    void layoutHandlers()
    {
        // The panel rows group 1 starts with.
        QFETCH(int, rows);
        // The panel columns group 1 starts with.
        QFETCH(int, columns);
        // The cells mapped before the handler runs.
        QFETCH(QList<int>, mapped);
        // The action to run.
        QFETCH(Handler, handler);
        // The bytes the action must send.
        QFETCH(QByteArray, bytes);
        // The cells that must still be mapped afterwards.
        QFETCH(QList<int>, remaining);
        // The field whose text is checked.
        QFETCH(QString, field);
        // The text that field must show.
        QFETCH(QString, shown);
        // The notice the action must raise, or empty.
        QFETCH(QString, notice);
        // Sets the virtual layout to 2 x 3 before opening, so the virtual rows start from it and
        // the form shows it.
        dialog()->rows[0] = 2;
        // The virtual column count the virtual rows start from.
        dialog()->columns[0] = 3;
        // Reports the grid and outputs, then opens on wall 1.
        prepareGroup1(rows, columns, mapped);

        // Collects the texts of the modal notices raised while it is alive, so a notice neither
        // blocks the test nor goes unseen.
        ModalCloser notices;
        // Only what the handler itself sends is compared, not what opening sent.
        QCOMPARE(fixture.sent([&] { handler(dialog()); }), bytes);
        // Exactly one notice is expected when the row names one, and none otherwise.
        QCOMPARE(notices.texts, notice.isEmpty() ? QStringList() : QStringList(notice));
        // Checks which cells of group 1 stay mapped.
        QCOMPARE(mappedCells(0), remaining);
        // The field's text must show the accepted value, or the old one after a refusal.
        QCOMPARE(child<QLineEdit>(field.toLatin1().constData())->text(), shown);
        // A freed cell must also release its output, e.g. output 37 after cell 7 goes, while kept
        // cells keep theirs in use.
        for (int cell : mapped)
            QCOMPARE(dialog()->isOutputUsed(30 + cell), remaining.contains(cell));
    }

    // After the device's "<VIR", physical changes keep the grid one row and
    // one column larger than the panels and fill it with full-HD panels.
    void aPhysicalChangeResizesTheGridToStandardPanels()
    {
        // A 2 x 4 group with no mapped cells.
        prepareGroup1(2, 4, {});
        // Typing 5 columns rebuilds group 1's grid.
        type("lineEdit_X_Physics", "5")(dialog());
        // The group's record after the change.
        const CDlgScreenGroupSetting::GroupRecord &group = dialog()->groups[0];
        // 2 panel rows plus the spare row give 3 grid rows.
        QCOMPARE(group.grid.rowCount(), 3);
        // 5 panel columns plus the spare column give 6 grid columns.
        QCOMPARE(group.grid.columnCount(), 6);
        // With full-HD panels, the cell in row 1, column 4 starts at x = 4 x 1920 = 7680 and y =
        // 1080.
        QCOMPARE(group.grid.position(1, 4), QPoint(4 * 1920, 1080));
        // The total width is 5 x 1920 = 9600.
        QCOMPARE(group.totalWidth, 5 * 1920);
        // (-1, -1) is the standard size the group keeps after the change.
        QCOMPARE(group.standardSize, QSize(-1, -1));
        // The table shows only the 5 panel columns, not the spare one.
        QCOMPARE(dialog()->table(0)->columnCount(), 5);
    }

    // A port delay goes to the output of the selected cell.
    void thePortDelayGoesToTheSelectedCellsOutput()
    {
        // A 1 x 2 group whose cell 2 drives output 32.
        prepareGroup1(1, 2, {2});
        // The delay goes to the port named by the cell's text: with the text set to Out12, the
        // command names 12 and not the mapped 32.
        dialog()->table(0)->item(0, 1)->setText(QStringLiteral("Out12"));
        // Clicking the cell selects it, which enables the delay box.
        emit dialog()->table(0)->clicked(dialog()->table(0)->model()->index(0, 1));
        // The delay box is enabled once a cell is selected.
        QVERIFY(child<QComboBox>("comboBox_ProtSleep")->isEnabled());
        // Choosing 2 sends the delay for output 12.
        QCOMPARE(fixture.sent([&] { choose("comboBox_ProtSleep", "2")(dialog()); }), QByteArray("<#SetDelay12,2>"));
        // An empty choice sends nothing.
        QCOMPARE(fixture.sent([&] { choose("comboBox_ProtSleep", "")(dialog()); }), QByteArray());
        // Clicking the free first cell leaves no output to delay.
        emit dialog()->table(0)->clicked(dialog()->table(0)->model()->index(0, 0));
        // With the free cell selected, a choice sends nothing.
        QCOMPARE(fixture.sent([&] { choose("comboBox_ProtSleep", "1")(dialog()); }), QByteArray());
    }

    // Apply sends the current group's layout and sizes, saves the map and
    // hides; without automatic calculation no panel is wider than full HD.
    void applySendsTheLayoutAndSavesTheMap_data()
    {
        // Whether automatic calculation stays on for the Apply.
        QTest::addColumn<bool>("automatic");
        // The width command Apply must send.
        QTest::addColumn<QByteArray>("widths");
        // Switched off, the reported 3840 goes out as 1920.
        QTest::newRow("automatic calculation off") << false << QByteArray("<#SIZE_X1,1920,1920>");
        // Left on, the widths go out as the device reported them.
        QTest::newRow("automatic calculation on") << true << QByteArray("<#SIZE_X1,3840,1920>");
    }
    // Runs the Apply case of one row.
    void applySendsTheLayoutAndSavesTheMap()
    {
        // Whether automatic calculation stays on.
        QFETCH(bool, automatic);
        // The width command expected.
        QFETCH(QByteArray, widths);
        // A 2 x 2 group 1.
        dialog()->parseReply(QStringLiteral("<VIR1,2,2>"));
        // Panel widths 3840 and 1920 as reported.
        dialog()->parseReply(QStringLiteral("<SIZE_X1,3840,1920>"));
        // Panel heights as reported.
        dialog()->parseReply(QStringLiteral("<SIZE_Y1,1080,1080>"));
        // Output 7 in cell 3, stored below as index 2.
        emit dialog()->si_setOutputNumber(1, 3, 7);
        // Opens the dialog on wall 1.
        open(1);
        // Automatic calculation starts on; the button toggles it.
        QVERIFY(dialog()->automaticCalculation());
        // Only the row that wants it off presses the switch.
        if (!automatic)
            child<QPushButton>("pushButton_Automatic_calculation_switch")->click();
        // The switch must have left the mode the row asks for.
        QCOMPARE(dialog()->automaticCalculation(), automatic);

        // Apply sends layout, widths, heights, the two queries and the title update in this order.
        QCOMPARE(fixture.sent([&] { child<QPushButton>("pushButton_Apply")->click(); }),
                 "<#VIR1,2,2>" + widths + "<#SIZE_Y1,1080,1080><^LOGICVIR><^JOINT><#TitleUpdate1>");
        // Apply hides the dialog.
        QVERIFY(dialog()->isHidden());
        // Every cell of group 1 is written, free ones as output 0.
        QCOMPARE(testdb::rows(currentProjectPath, kStoredMap), (QStringList{"0|0|0", "0|1|0", "0|2|7", "0|3|0"}));
    }

    // Apply with the device link down.
    void applyWithoutALinkDoesNothing()
    {
        // Whatever the project held before stays as it was.
        const QStringList stored = testdb::rows(currentProjectPath, kStoredMap);
        // A 2 x 2 group 1.
        dialog()->parseReply(QStringLiteral("<VIR1,2,2>"));
        // Panel widths as reported.
        dialog()->parseReply(QStringLiteral("<SIZE_X1,3840,1920>"));
        // Opens the dialog on wall 1.
        open(1);
        // Drops the link before Apply.
        fixture.wire.host->connected = false;
        // Without a link Apply sends nothing.
        QCOMPARE(fixture.sent([&] { child<QPushButton>("pushButton_Apply")->click(); }), QByteArray());
        // The dialog stays open instead of hiding.
        QVERIFY(dialog()->isVisible());
        // The project map is left as it was.
        QCOMPARE(testdb::rows(currentProjectPath, kStoredMap), stored);
    }

    // A resolution on a standard group sets its panels; a non-standard group
    // only hears its layout again.
    void aResolutionSetsAStandardGroupsPanels_data()
    {
        // The size reply that decides the group's screen type.
        QTest::addColumn<QString>("typeReply");
        // The bytes the choice must send.
        QTest::addColumn<QByteArray>("bytes");
        // A plain "<SIZE" reply marks group 4 standard: choosing 1920x1080 resends its layout,
        // sets every panel to 1920 x 1080 and asks the queries.
        QTest::newRow("standard") << "<SIZE4,1280,720>" << QByteArray("<#VIR4,2,3><#SIZE4,1920,1080><^LOGICVIR><^JOINT>");
        // A "<SIZE_X" reply makes the group non-standard, so only the layout is sent.
        QTest::newRow("non-standard") << "<SIZE_X4,1920>" << QByteArray("<#VIR4,2,3>");
    }
    // Runs one resolution row.
    void aResolutionSetsAStandardGroupsPanels()
    {
        // The size reply of the row.
        QFETCH(QString, typeReply);
        // The bytes expected.
        QFETCH(QByteArray, bytes);
        // Group 4 with 2 x 3 panels.
        dialog()->parseReply(QStringLiteral("<VIR4,2,3>"));
        // Feeds the row's size reply.
        dialog()->parseReply(typeReply);
        // Opens the dialog on wall 4.
        open(4);
        // The resolution box.
        QComboBox *resolution = child<QComboBox>("comboBox_Resolution");
        // A non-standard group's box is disabled; enabled here, the choice
        // only repeats the group's layout.
        resolution->setEnabled(true);
        // The choice goes through findText and activated, as a user pick would.
        QCOMPARE(fixture.sent([&] { choose("comboBox_Resolution", "1920x1080")(dialog()); }), bytes);
    }

    // The refresh box offers what the resolution has and picks the wall's
    // rate, else 60 Hz; a choice goes to the device through the gateway.
    void theRefreshBoxFollowsTheResolution_data()
    {
        // The resolution shown in the box.
        QTest::addColumn<QString>("resolution");
        // The rate the wall reports; -1 means none.
        QTest::addColumn<int>("wallRate");
        // The refresh entries expected for that resolution.
        QTest::addColumn<QStringList>("offered");
        // The entry expected to be current.
        QTest::addColumn<QString>("chosen");
        // 4K offers 30 and 60 Hz only, so a wall at 50 Hz falls back to 60 Hz.
        QTest::newRow("4K at 50 Hz") << "3840x2160" << 50 << QStringList{"30HZ", "60HZ"} << "60HZ";
        // A 4K wall at 30 Hz keeps 30 Hz.
        QTest::newRow("4K at 30 Hz") << "4096x2160" << 30 << QStringList{"30HZ", "60HZ"} << "30HZ";
        // Full HD also offers 50 Hz, so the wall's 50 Hz is picked.
        QTest::newRow("full HD at 50 Hz") << "1920x1080" << 50 << QStringList{"30HZ", "50HZ", "60HZ"} << "50HZ";
        // Other resolutions offer only 60 Hz.
        QTest::newRow("other, no rate") << "1280x720" << -1 << QStringList{"60HZ"} << "60HZ";
        // An empty resolution offers only 60 Hz, whatever the wall's rate.
        QTest::newRow("empty") << "" << 30 << QStringList{"60HZ"} << "60HZ";
    }
    // Runs one refresh row.
    void theRefreshBoxFollowsTheResolution()
    {
        // The resolution to show.
        QFETCH(QString, resolution);
        // The wall's reported rate.
        QFETCH(int, wallRate);
        // The entries expected.
        QFETCH(QStringList, offered);
        // The current entry expected.
        QFETCH(QString, chosen);
        // Sets wall 1's rate before opening, so opening sees it.
        WallDisplayState::instance()->setWallRefreshRate(1, wallRate);
        // Opens the dialog on wall 1.
        open(1);
        // The refresh box.
        QComboBox *refresh = child<QComboBox>("comboBox_Refresh");
        // Showing another resolution first makes the step to the tested text a change of the box.
        child<QComboBox>("comboBox_Resolution")->setCurrentText(QStringLiteral("800x600"));
        // Shows the tested resolution.
        child<QComboBox>("comboBox_Resolution")->setCurrentText(resolution);
        // Collects every entry text of the refresh box.
        QStringList items;
        // Reads the entries in box order.
        for (int i = 0; i < refresh->count(); ++i)
            items.append(refresh->itemText(i));
        // The offered entries must match in order.
        QCOMPARE(items, offered);
        // The current entry must be the one picked.
        QCOMPARE(refresh->currentText(), chosen);
        // The command carries the entry's item data, not its text.
        QCOMPARE(fixture.sent([&] { emit refresh->activated(refresh->currentIndex()); }),
                 QStringLiteral("<#FREQ1,%1>").arg(refresh->currentData().toInt()).toLatin1());
    }

    // Reset clears the shown group on the device, cell by cell, after
    // freeing its mapped cells; another group keeps its outputs.
    void resetClearsTheShownGroupOnly()
    {
        // Group 2, 1 x 1, whose cell 1 drives output 40; it is used to prove that Reset leaves
        // other groups alone.
        dialog()->parseReply(QStringLiteral("<VIR2,1,1>"));
        // Output 40 in group 2, cell 1.
        emit dialog()->si_setOutputNumber(2, 1, 40);
        // A 2 x 2 group 1 with cell 1 on output 31.
        prepareGroup1(2, 2, {1});
        // Cell 1 shows output 31 before Reset.
        QCOMPARE(fixture.table(0)->item(0, 0)->text(), QStringLiteral("Out31"));

        // The mapped cell 1 is freed first, then all four cells are cleared, so cell 1 is cleared
        // twice.
        QCOMPARE(fixture.sent([&] { child<QPushButton>("pushButton_Reset")->click(); }),
                 QByteArray("<#MAP1,1,0><#MAP1,1,0><#MAP1,2,0><#MAP1,3,0><#MAP1,4,0>"));
        // No cell of group 1 stays mapped.
        QCOMPARE(mappedCells(0), QList<int>());
        // Output 31 is released.
        QVERIFY(!dialog()->isOutputUsed(31));
        // Output 31 is listed again.
        QVERIFY(fixture.list()->listedOutputs().contains(31));
        // Group 2 keeps its cell.
        QCOMPARE(mappedCells(1), QList<int>{1});
        // Output 40 stays in use.
        QVERIFY(dialog()->isOutputUsed(40));
        // The panels are refilled as full HD: 2 x 1920 = 3840.
        QCOMPARE(dialog()->groups[0].totalWidth, 2 * 1920);
    }

    // Opening follows the current wall; the tabs carry the wall names and
    // only the permitted walls can be shown.
    void openingShowsTheCurrentWallsTab()
    {
        // The rights the fixture grants here leave tabs 1, 3 and 4 enabled, as compared below.
        fixture.rights = {13, 15, 16};
        // The virtual 6 x 7 of group 3 is what the logic fields show.
        dialog()->rows[2] = 6;
        // The virtual columns of group 3.
        dialog()->columns[2] = 7;
        // Group 3 with 2 x 4 panels; its 4 columns fill the physical field.
        dialog()->parseReply(QStringLiteral("<VIR3,2,4>"));
        // Opens the dialog on wall 3.
        open(3);
        // The tab widget.
        auto *tabs = child<QTabWidget>("tabWidget");
        // Opening on wall 3 selects tab index 2.
        QCOMPARE(tabs->currentIndex(), 2);
        // The dialog's current group follows the tab.
        QCOMPARE(dialog()->currentGroupIndex(), 2);
        // Collects the five tab texts.
        QStringList names;
        // Reads all five tabs.
        for (int i = 0; i < 5; ++i)
            names.append(tabs->tabText(i));
        // The tabs carry the fixture's wall names in order.
        QCOMPARE(names, fixture.wallNames);
        // Only the permitted tabs are enabled.
        QCOMPARE((QList<bool>{tabs->isTabEnabled(0), tabs->isTabEnabled(1), tabs->isTabEnabled(2),
                              tabs->isTabEnabled(3), tabs->isTabEnabled(4)}),
                 (QList<bool>{true, false, true, true, false}));
        // A disabled tab is collapsed to zero width.
        QCOMPARE(tabs->tabBar()->tabRect(1).width(), 0);
        // Enabled tabs are at least 130 wide.
        QVERIFY(tabs->tabBar()->tabRect(0).width() >= 130);
        // The logic rows show group 3's 6.
        QCOMPARE(child<QLineEdit>("lineEdit_Y_Logic")->text(), QStringLiteral("6"));
        // The logic columns show group 3's 7.
        QCOMPARE(child<QLineEdit>("lineEdit_X_Logic")->text(), QStringLiteral("7"));
        // The physical columns show the reported 4.
        QCOMPARE(child<QLineEdit>("lineEdit_X_Physics")->text(), QStringLiteral("4"));
        // No cell is selected yet, so the delay box stays disabled.
        QVERIFY(!child<QComboBox>("comboBox_ProtSleep")->isEnabled());
        // The title a user at level 2 or above sees.
        QCOMPARE(child<QLabel>("label")->text(), QStringLiteral("Screen mapping setting"));

        // Wall 2 is not permitted: the first permitted tab shows instead.
        dialog()->hide();
        // Wall 2's tab is disabled, so opening on it falls back to the first enabled tab.
        open(2);
        // Tab index 0 is shown instead.
        QCOMPARE(tabs->currentIndex(), 0);
        // The shown tab is one the user may use.
        QVERIFY(tabs->isTabEnabled(tabs->currentIndex()));
    }

    // A standard group shows no coordinates and no Apply; a non-standard
    // one does, with automatic calculation on.
    void theScreenTypeDecidesTheCoordinateBox()
    {
        // Group 3, 1 x 2, with a plain size reply, which makes it standard.
        dialog()->parseReply(QStringLiteral("<VIR3,1,2>"));
        // The plain "<SIZE" reply for group 3.
        dialog()->parseReply(QStringLiteral("<SIZE3,0,0>"));
        // Group 1, 1 x 2.
        dialog()->parseReply(QStringLiteral("<VIR1,1,2>"));
        // A "<SIZE_Y" reply, which makes group 1 non-standard.
        dialog()->parseReply(QStringLiteral("<SIZE_Y1,1080>"));
        // Opens the dialog on wall 3.
        open(3);
        // The type box shows standard.
        QCOMPARE(child<QComboBox>("comboBox_ScreenType")->currentIndex(), 0);
        // A standard group shows full HD.
        QCOMPARE(child<QComboBox>("comboBox_Resolution")->currentText(), QStringLiteral("1920x1080"));
        // The coordinate box is hidden for a standard group.
        QVERIFY(child<QGroupBox>("groupBox_4")->isHidden());
        // Apply is disabled for a standard group.
        QVERIFY(!child<QPushButton>("pushButton_Apply")->isEnabled());

        // Tab 1 (non-standard): the main window follows the tab.
        // The type box changes with the tab, and the device is asked again.
        QCOMPARE(fixture.sent([&] { emit child<QTabWidget>("tabWidget")->tabBarClicked(0); }),
                 QByteArray("<^SIZE><^LOGICVIR>"));
        // The main window is told to select wall index 0.
        QCOMPARE(fixture.selectedWalls, QList<int>{0});
        // The dialog's current group follows the tab.
        QCOMPARE(dialog()->currentGroupIndex(), 0);
        // The type box now shows non-standard.
        QCOMPARE(child<QComboBox>("comboBox_ScreenType")->currentIndex(), 1);
        // The coordinate box is shown.
        QVERIFY(child<QGroupBox>("groupBox_4")->isVisible());
        // Apply is enabled.
        QVERIFY(child<QPushButton>("pushButton_Apply")->isEnabled());
        // The resolution box is disabled for a non-standard group.
        QVERIFY(!child<QComboBox>("comboBox_Resolution")->isEnabled());

        // The user makes it standard, then non-standard again: the panels
        // are refilled as full HD and the device is asked for its sizes.
        QComboBox *typeBox = child<QComboBox>("comboBox_ScreenType");
        // Switching to standard sends nothing.
        QCOMPARE(fixture.sent([&] { typeBox->setCurrentIndex(0); }), QByteArray());
        // Index 0 stores "LCD" as the group's type.
        QCOMPARE(dialog()->screenType[0], QStringLiteral("LCD"));
        // Switching back asks the device for sizes and virtual layout.
        QCOMPARE(fixture.sent([&] { typeBox->setCurrentIndex(1); }), QByteArray("<^SIZE><^LOGICVIR>"));
        // Index 1 stores "LED".
        QCOMPARE(dialog()->screenType[0], QStringLiteral("LED"));
        // The refilled panels give 2 x 1920.
        QCOMPARE(dialog()->groups[0].totalWidth, 2 * 1920);
    }

    // Sizes typed for the selected cell: with automatic calculation a whole
    // column or row within limits, without it the cell alone.
    void cellFieldsSetTheSelectedCell()
    {
        // A 2 x 2 group 1.
        dialog()->parseReply(QStringLiteral("<VIR1,2,2>"));
        // Full-HD widths.
        dialog()->parseReply(QStringLiteral("<SIZE_X1,1920,1920>"));
        // Full-HD heights.
        dialog()->parseReply(QStringLiteral("<SIZE_Y1,1080,1080>"));
        // Opens the dialog on wall 1.
        open(1);
        // Group 1's table.
        CTableWidgetScreenGroup *table = fixture.table(0);
        // Selects the cell in row 1, column 1, which fills the fields.
        emit table->clicked(table->model()->index(1, 1));
        // The second column starts at 1920.
        QCOMPARE(child<QLineEdit>("lineEdit_Horizontal_starting_point")->text(), QStringLiteral("1920"));
        // The cell's height is 1080.
        QCOMPARE(child<QLineEdit>("lineEdit_ScreenHeight")->text(), QStringLiteral("1080"));
        // Under automatic calculation the start fields cannot be edited.
        QVERIFY(!child<QLineEdit>("lineEdit_Horizontal_starting_point")->isEnabled());
        // A live reference, so each check below sees the grid after the last edit.
        const CScreenGroupGrid &grid = dialog()->groups[0].grid;

        // 700 is refused and the width stays 1920.
        enter("lineEdit_ScreenWidth", "700")(dialog());
        // The width is unchanged.
        QCOMPARE(grid.size(0, 1).width(), 1920);
        // 5000 is clamped to 3840 and applied to both cells of column 1.
        enter("lineEdit_ScreenWidth", "5000")(dialog());
        // The upper cell of column 1 has the new width.
        QCOMPARE(grid.size(0, 1).width(), 3840);
        // The lower cell of column 1 has it too.
        QCOMPARE(grid.size(1, 1).width(), 3840);
        // A height of 500 leaves the height at 1080.
        enter("lineEdit_ScreenHeight", "500")(dialog());
        // The height is unchanged.
        QCOMPARE(grid.size(1, 0).height(), 1080);
        // A height of 720 is accepted.
        enter("lineEdit_ScreenHeight", "720")(dialog());
        // Cell (1, 0) now has height 720.
        QCOMPARE(grid.size(1, 0).height(), 720);

        // Turns automatic calculation off.
        child<QPushButton>("pushButton_Automatic_calculation_switch")->click();
        // Automatic calculation is now off.
        QVERIFY(!dialog()->automaticCalculation());
        // Selecting the cell again refreshes which fields can be edited.
        emit table->clicked(table->model()->index(1, 1));
        // Without automatic calculation the start fields can be edited.
        QVERIFY(child<QLineEdit>("lineEdit_Horizontal_starting_point")->isEnabled());
        // A height of 0 is ignored: cell (1, 1) keeps 1080 and cell (1, 0) keeps 720.
        enter("lineEdit_ScreenHeight", "0")(dialog());
        // Cell (1, 1) keeps its height.
        QCOMPARE(grid.size(1, 1).height(), 1080);
        // Cell (1, 0) keeps its height.
        QCOMPARE(grid.size(1, 0).height(), 720);
        // A negative width is ignored too.
        enter("lineEdit_ScreenWidth", "-4")(dialog());
        // The width stays 3840.
        QCOMPARE(grid.size(1, 1).width(), 3840);
        // The vertical start of the selected cell alone is set to 99.
        enter("lineEdit_Vertical_starting_point", "99")(dialog());
        // Cell (1, 1) now starts at y = 99.
        QCOMPARE(grid.position(1, 1).y(), 99);
        // The first cell keeps its origin.
        emit table->clicked(table->model()->index(0, 0));
        // Both start fields of the first cell stay disabled even with calculation off.
        QVERIFY(!child<QLineEdit>("lineEdit_Horizontal_starting_point")->isEnabled());
        // The vertical start of the first cell is disabled too.
        QVERIFY(!child<QLineEdit>("lineEdit_Vertical_starting_point")->isEnabled());

        // Without a link the fields show a plain full-HD panel.
        fixture.wire.host->connected = false;
        // With the link down, selecting the cell fills the fields with a plain full-HD panel.
        emit table->clicked(table->model()->index(1, 1));
        // The start shows 0 rather than the stored 99.
        QCOMPARE(child<QLineEdit>("lineEdit_Vertical_starting_point")->text(), QStringLiteral("0"));
        // The width shows 1920 rather than the stored 3840.
        QCOMPARE(child<QLineEdit>("lineEdit_ScreenWidth")->text(), QStringLiteral("1920"));
    }

    // Escape stays in the dialog; the close button hides it and tells the
    // device the wall's title may be redrawn.
    void onlyTheCloseButtonCloses()
    {
        // Group 3, 1 x 1.
        dialog()->parseReply(QStringLiteral("<VIR3,1,1>"));
        // Opens the dialog on wall 3.
        open(3);
        // Escape must not close the dialog.
        QTest::keyClick(dialog(), Qt::Key_Escape);
        // The dialog is still open.
        QVERIFY(dialog()->isVisible());
        // With a link, the close button sends only the title update for the shown wall.
        QCOMPARE(fixture.sent([&] { child<QPushButton>("btnCloseDialog")->click(); }),
                 QByteArray("<#TitleUpdate3>"));
        // The close button hides the dialog.
        QVERIFY(dialog()->isHidden());
        // The main window gets one zoom request on a close with a link.
        QCOMPARE(fixture.zoomRequests, 1);

        // Opens again.
        open(3);
        // Drops the link.
        fixture.wire.host->connected = false;
        // Without a link the close sends nothing.
        QCOMPARE(fixture.sent([&] { child<QPushButton>("btnCloseDialog")->click(); }), QByteArray());
        // The close still hides the dialog.
        QVERIFY(dialog()->isHidden());
        // The count stays at 1, so the zoom request is made only when the link is up.
        QCOMPARE(fixture.zoomRequests, 1);
    }

    // Below level 2 the dialog only shows: no edit, Apply or Reset reaches
    // the device or the project; the echo queries and the close still go.
    void belowLevel2NothingChanges()
    {
        // Level 0 is below 2 for every step that follows.
        fixture.level = 0;
        // The stored map, to compare after the edits.
        const QStringList stored = testdb::rows(currentProjectPath, kStoredMap);
        // A virtual 2 x 2 for group 1.
        dialog()->rows[0] = 2;
        // The virtual columns of group 1.
        dialog()->columns[0] = 2;
        // Group 1 with 2 x 2 panels.
        dialog()->parseReply(QStringLiteral("<VIR1,2,2>"));
        // Full-HD widths.
        dialog()->parseReply(QStringLiteral("<SIZE_X1,1920,1920>"));
        // Output 31 in cell 1.
        emit dialog()->si_setOutputNumber(1, 1, 31);
        // Even at level 0 opening rebuilds the tables, so the echo queries still go out.
        QCOMPARE(fixture.sent([&] { open(1); }), QByteArray("<^LoadFPGA21><^LoadFPGA22>"));
        // The title a user below level 2 sees.
        QCOMPARE(child<QLabel>("label")->text(), QStringLiteral("Screen Mapping Setting(The normal user cannot set"));
        // Selecting a mapped cell gives the cell fields and the delay box a target, so any refusal
        // below comes from the level.
        emit fixture.table(0)->clicked(fixture.table(0)->model()->index(0, 0));

        // Every kind of edit the form offers, including Reset and Apply.
        const QList<Handler> edits = {
            type("lineEdit_X_Physics", "5"), type("lineEdit_Y_Physics", "1"), click("pushButton_Add_X_Physics"),
            click("pushButton_Sub_Y_Physics"), click("pushButton_Add_Y_Logic"), click("pushButton_Sub_X_Logic"),
            type("lineEdit_X_Logic", "9"), type("lineEdit_Horizontal_spacing_X_2", "4"),
            type("lineEdit_ScreenWidth", "1280"), choose("comboBox_ProtSleep", "1"),
            choose("comboBox_Refresh", "60HZ"), click("pushButton_Reset"), click("pushButton_Apply")};
        // Each edit must send nothing.
        for (const Handler &edit : edits)
            QCOMPARE(fixture.sent([&] { edit(dialog()); }), QByteArray());
        // The type box.
        QComboBox *typeBox = child<QComboBox>("comboBox_ScreenType");
        // A type change at level 0 sends nothing.
        QCOMPARE(fixture.sent([&] { typeBox->setCurrentIndex(0); }), QByteArray());
        // The group keeps its "LED" type.
        QCOMPARE(dialog()->screenType[0], QStringLiteral("LED"));
        // The panel columns stay at 2.
        QCOMPARE(dialog()->groups[0].physicalColumns, 2);
        // The virtual columns stay at 2.
        QCOMPARE(dialog()->columns[0], 2);
        // The first cell keeps its width.
        QCOMPARE(dialog()->groups[0].grid.size(0, 0).width(), 1920);
        // Cell 1 stays mapped.
        QCOMPARE(mappedCells(0), QList<int>{1});
        // The dialog stays open after Apply.
        QVERIFY(dialog()->isVisible());
        // The project map is unchanged.
        QCOMPARE(testdb::rows(currentProjectPath, kStoredMap), stored);

        // The close still tells the device the title may be redrawn.
        QCOMPARE(fixture.sent([&] { child<QPushButton>("btnCloseDialog")->click(); }), QByteArray("<#TitleUpdate1>"));
    }

    // Ctrl + wheel and a two-finger pinch size the shown group's cells
    // within their limits; the wheel alone does nothing.
    void ctrlWheelAndPinchSizeTheCells()
    {
        // A 2 x 3 group 1.
        prepareGroup1(2, 3, {});
        // Group 1's table.
        CTableWidgetScreenGroup *table = fixture.table(0);
        // Row 1's height and column 2's width, as the sizes under test.
        const auto sizes = [table] { return qMakePair(table->rowHeight(1), table->columnWidth(2)); };
        // Sends a wheel event of the given vertical delta to the dialog, with no modifier in the
        // event itself.
        const auto wheel = [this](int delta) {
            QWheelEvent event(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                              Qt::NoScrollPhase, false);
            // The event goes to the dialog, not the table, so the dialog is what has to react.
            QApplication::sendEvent(dialog(), &event);
        };
        // A wheel notch without Control.
        wheel(120);
        // Without Control the sizes stay at their start values, 100 and 160.
        QCOMPARE(sizes(), qMakePair(100, 160));
        // Control is pressed as a key on the dialog, not set in the wheel event.
        QTest::keyPress(dialog(), Qt::Key_Control);
        // One notch up with Control held.
        wheel(120);
        // One notch up adds 5 to the row height and 8 to the column width.
        QCOMPARE(sizes(), qMakePair(105, 168));
        // Two notches down return through 100 x 160 to 95 x 152.
        wheel(-120);
        // The second notch down.
        wheel(-120);
        // The sizes after both notches down.
        QCOMPARE(sizes(), qMakePair(95, 152));
        // Releases Control.
        QTest::keyRelease(dialog(), Qt::Key_Control);
        // A notch after the release.
        wheel(-120);
        // Once Control is released the wheel does nothing again.
        QCOMPARE(sizes(), qMakePair(95, 152));

        // Limits: rows stay within 20..499, columns within 32..799.
        table->setRowHeight(1, 497);
        // One step up from here would give 502 and 802, past 499 and 799.
        table->setColumnWidth(2, 794);
        // Holds Control again.
        QTest::keyPress(dialog(), Qt::Key_Control);
        // One notch up.
        wheel(120);
        // The step is refused, not clamped, so both sizes stay.
        QCOMPARE(sizes(), qMakePair(497, 794));
        // One step down from here would give 20 and 30.
        table->setRowHeight(1, 25);
        // The column width near its lower limit.
        table->setColumnWidth(2, 40);
        // One notch down.
        wheel(-120);
        // Both sizes stay, as they did at the upper limit.
        QCOMPARE(sizes(), qMakePair(25, 40));
        // Releases Control.
        QTest::keyRelease(dialog(), Qt::Key_Control);

        // The pinch over a table: a change whose square is above 18 makes one
        // step.
        QCursor::setPos(table->mapToGlobal(table->rect().center()));
        // Resets the row height to 100.
        table->setRowHeight(1, 100);
        // Resets the column width to 160.
        table->setColumnWidth(2, 160);
        // A fake touch screen for the touch events.
        QTouchDevice *screen = QTest::createTouchDevice();
        // Sends two touch points on y = 100, at x = 100 and x = 100 + spread.
        const auto touch = [this, screen](QEvent::Type kind, int spread, Qt::TouchPointState state) {
            // Collects the two touch points.
            QList<QTouchEvent::TouchPoint> points;
            // Builds two points.
            for (int i = 0; i < 2; ++i) {
                // The point's id is its index.
                QTouchEvent::TouchPoint point(i);
                // Only the second point moves with the spread.
                point.setPos(QPointF(100 + (i == 0 ? 0 : spread), 100));
                // Both points share the given state.
                point.setState(state);
                // Adds the point.
                points.append(point);
            }
            // Wraps the points in one touch event of the given kind.
            QTouchEvent event(kind, screen, Qt::NoModifier, state, points);
            // The event goes to the dialog.
            QApplication::sendEvent(dialog(), &event);
        };
        // The pinch starts with the fingers 100 apart.
        touch(QEvent::TouchBegin, 100, Qt::TouchPointPressed);
        // A change of 4: 16 is not above 18, so no step.
        touch(QEvent::TouchUpdate, 104, Qt::TouchPointMoved);
        // The sizes are unchanged.
        QCOMPARE(sizes(), qMakePair(100, 160));
        // A change of 5 from the start: 25 is above 18, so one step up.
        touch(QEvent::TouchUpdate, 105, Qt::TouchPointMoved);
        // One step up gives 105 x 168.
        QCOMPARE(sizes(), qMakePair(105, 168));
        // From 105 to 95 is a change of 10 but makes only one step down.
        touch(QEvent::TouchUpdate, 95, Qt::TouchPointMoved);
        // One step down gives 100 x 160.
        QCOMPARE(sizes(), qMakePair(100, 160));
        // Ends the pinch.
        touch(QEvent::TouchEnd, 200, Qt::TouchPointReleased);
        // A new begin event starts a new pinch.
        touch(QEvent::TouchBegin, 300, Qt::TouchPointPressed);
        // The begin makes no step, even with a spread of 300 against the previous 200.
        QCOMPARE(sizes(), qMakePair(100, 160));
    }

    // Replies that name no group 1 to 5 change nothing; values that are no
    // number count as 0.
    void repliesOutsideTheGroupsAreIgnored()
    {
        // Group 6 is outside 1 to 5, so the reply is ignored.
        dialog()->parseReply(QStringLiteral("<VIR6,2,2>"));
        // Group 0 is ignored too.
        dialog()->parseReply(QStringLiteral("<VIR0,2,2>"));
        // Group 9 is ignored too.
        dialog()->parseReply(QStringLiteral("<SIZE9,800,600>"));
        // Checks all five groups.
        for (int g = 0; g < 5; ++g) {
            // No group took a row count.
            QCOMPARE(dialog()->groups[g].physicalRows, 0);
            // No group took a screen type.
            QCOMPARE(dialog()->screenType[g], QString());
        }
        // The row count "x" is no number; the group still ends with 1 row.
        dialog()->parseReply(QStringLiteral("<VIR2,x,7>"));
        // Group 2 has 1 row.
        QCOMPARE(dialog()->groups[1].physicalRows, 1);
        // The columns take the 7.
        QCOMPARE(dialog()->groups[1].physicalColumns, 7);
        // An "<SIZE_Z" reply still marks group 2 non-standard.
        dialog()->parseReply(QStringLiteral("<SIZE_Z2,5>"));
        // Group 2 is "LED".
        QCOMPARE(dialog()->screenType[1], QStringLiteral("LED"));
        // Heights past the spare row have no cell.
        dialog()->parseReply(QStringLiteral("<SIZE_Y2,100,200,300,400>"));
        // Group 2 has 1 panel row plus the spare row, so only 100 and 200 are used.
        QCOMPARE(dialog()->groups[1].grid.size(1, 0).height(), 200);
        // The total height 100 + 200 = 300 includes the spare row.
        QCOMPARE(dialog()->groups[1].totalHeight, 300);
    }

    // The main window builds the form on first use. What reaches the hidden
    // dialog before (the project's map, the device's grid, size, spacing and
    // map reports, the splice dialog's grid change, a language change) must
    // leave it as a dialog built at once would be: the same fields, tables,
    // bytes on the wire and stored map; and the build itself sends nothing.
    void hiddenInputsBeforeTheFormIsBuilt_data()
    {
        // When the form is built.
        QTest::addColumn<FormTiming>("timing");
        // The form is built with the dialog.
        QTest::newRow("built at once") << FormTiming::Now;
        // The form is built when the dialog is first shown.
        QTest::newRow("built on first use") << FormTiming::OnFirstUse;
    }
    // Runs one timing row.
    void hiddenInputsBeforeTheFormIsBuilt()
    {
        // The timing of the row.
        QFETCH(FormTiming, timing);
        // Builds the fixture again with this row's timing.
        QVERIFY(fixture.build(true, timing));
        {
            // Opens the project database on the current path before any rows are inserted.
            CDataBaseProject project(currentProjectPath);
            // Closes it before the raw inserts.
            project.close();
        }
        // The stored map: group 1, cell 3 on output 9; group 1, cell 6 on output 11; group 2, cell
        // 1 on output 5.
        QVERIFY(testdb::exec(currentProjectPath,
                             {"INSERT INTO CScreenGroupSetting(SGS_ScreenID,SGS_Index,SGS_OutputNumber) VALUES(0,2,9)",
                              "INSERT INTO CScreenGroupSetting(SGS_ScreenID,SGS_Index,SGS_OutputNumber) VALUES(0,5,11)",
                              "INSERT INTO CScreenGroupSetting(SGS_ScreenID,SGS_Index,SGS_OutputNumber) VALUES(1,0,5)"}));

        // All of the inputs are fed while the dialog is hidden, and everything they send is
        // collected.
        const QByteArray hidden = fixture.sent([this] {
            // Loads the stored map into the dialog.
            QVERIFY(dialog()->loadOutputMap());
            // Group 1 with 2 x 3 panels of mixed widths; group 2 with 1 x 2 panels and a standard
            // size.
            for (const char *reply : {"<VIR1,2,3>", "<SIZE_X1,1920,1280,1920>", "<VIR2,1,2>", "<SIZE2,1280,720>"})
                dialog()->parseReply(QLatin1String(reply));
            // The splice dialog's virtual grid change for wall 1.
            emit dialog()->si_setRowColumn(0, 2, 2);
            // Spacing 12 and 8 for group 1; these are the values the spacing fields show later.
            emit dialog()->si_setScreenMarginPix(0, 12, 8);
            // Spacing for group 2, one of them -1.
            emit dialog()->si_setScreenMarginPix(1, 4, -1);
            // Output 17 reported for group 1, cell 2.
            emit dialog()->si_setOutputNumber(1, 2, 17);
            // Group 2's cell 2 stays free afterwards.
            emit dialog()->si_setOutputNumber(2, 2, 9); // 9 drives a cell already
            // The splice dialog shrinks wall 1 to 1 x 2: cells 3 and 4 go.
            dialog()->saveVirtualLayout();
            // Shrinks wall 1's virtual rows to 1.
            dialog()->rows[0] = 1;
            // Shrinks wall 1's virtual columns to 2.
            dialog()->columns[0] = 2;
            // The reset that drops cells 3 and 4.
            emit dialog()->si_BtnReset_Clicked();
            // A language change while hidden.
            QEvent languageChange(QEvent::LanguageChange);
            // Delivered to the hidden dialog.
            QCoreApplication::sendEvent(dialog(), &languageChange);
        });
        // None of the hidden inputs reaches the wire.
        QCOMPARE(hidden, QByteArray());
        // Until first use the dialog has no child widgets at all.
        if (timing == FormTiming::OnFirstUse)
            QVERIFY(dialog()->findChildren<QWidget *>().isEmpty());

        // Showing, which also builds the form when it was deferred, sends nothing.
        QCOMPARE(fixture.sent([this] {
            // Shows the dialog.
            dialog()->show();
            // Lets the show and any deferred build run.
            QApplication::processEvents();
        }),
                 QByteArray());
        // The horizontal spacing shows 12.
        QCOMPARE(child<QLineEdit>("lineEdit_Horizontal_spacing_X_2")->text(), QStringLiteral("12"));
        // The vertical spacing shows 8.
        QCOMPARE(child<QLineEdit>("lineEdit_Vertical_spacing_Y_2")->text(), QStringLiteral("8"));
        // The resolution box holds 18 entries.
        QCOMPARE(child<QComboBox>("comboBox_Resolution")->count(), 18);
        // The refresh box shows 60 Hz.
        QCOMPARE(child<QComboBox>("comboBox_Refresh")->currentText(), QStringLiteral("60HZ"));
        // Cell 3 and its output 9 were dropped; cells 2 and 6 keep 17 and 11.
        QCOMPARE(mappedCells(0), (QList<int>{2, 6}));
        // Cell 2 drives the reported 17.
        QCOMPARE(dialog()->table(0)->cellOutputPorts[1], 17);
        // Group 1's loaded outputs are 11 and 17.
        QCOMPARE(dialog()->table(0)->loadedOutputPorts, (QList<int>{11, 17}));
        // Group 2's loaded output is 5.
        QCOMPARE(dialog()->table(1)->loadedOutputPorts, QList<int>{5});
        // Outputs 5, 11 and 17 are all in use.
        for (int port : {5, 11, 17})
            QVERIFY(dialog()->isOutputUsed(port));
        // Output 9 is in use nowhere.
        QVERIFY(!dialog()->isOutputUsed(9));

        // Opened as the main window opens it, then the map saved.
        QCOMPARE(fixture.sent([this] { open(1); }), QByteArray("<^LoadFPGA21><^LoadFPGA22>"));
        // Group 1's six cells as shown.
        QCOMPARE(fixture.cellTexts(0), (QStringList{"", "Out17", "", "", "", "Out11"}));
        // Group 2's two cells as shown.
        QCOMPARE(fixture.cellTexts(1), (QStringList{"Out5", ""}));
        // The physical columns show the reported 3.
        QCOMPARE(child<QLineEdit>("lineEdit_X_Physics")->text(), QStringLiteral("3"));
        // The logic columns show the shrunk 2.
        QCOMPARE(child<QLineEdit>("lineEdit_X_Logic")->text(), QStringLiteral("2"));
        // Saves the map.
        QVERIFY(dialog()->saveOutputMap());
        // Every cell of both groups is written: group 1 with indexes 0 to 5, group 2 with indexes
        // 0 and 1, free cells as output 0.
        QCOMPARE(testdb::rows(currentProjectPath, kStoredMap),
                 (QStringList{"0|0|0", "0|1|17", "0|2|0", "0|3|0", "0|4|0", "0|5|11", "1|0|5", "1|1|0"}));
    }
};

// QTEST_MAIN creates the QApplication that the widgets, events and popups need, then runs every
// private slot in order.
QTEST_MAIN(TestScreenGroupDialog)
#include "tst_screengroupdialog.moc"
