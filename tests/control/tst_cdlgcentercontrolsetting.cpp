/*
 * Tests the central-control dialog through ControlFixture, which starts it with stored project
 * rows and a host whose connected flag, sent commands and change list the tests read. Add sends a
 * name command and then a command command under the lowest free number. Cell edits send one
 * command and update both the row and its CItemTabWidgetoperate record, or else revert. Delete
 * sends DelControl for each marked row. Port and rate picks send their indices, while device
 * reports only select. The rest covers the project save and load, language changes and the file
 * helpers. ModalScript answers the dialogs an action opens, and ModalCloser records notices raised
 * over them.
 */
#include "controlfixture.h"
#include "../mainwindow/modalcloser.h"

#include "cdlginputormessage.h"

#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QTemporaryDir>
#include <QTranslator>

// Lets QList<ControlRow> serve as a QTest data column.
Q_DECLARE_METATYPE(QList<ControlRow>)

namespace {

// Used to measure the limits in UTF-8 bytes rather than in characters.
const QString kHan = QString::fromUtf8("\xe7\x81\xaf"); // one character, three UTF-8 bytes

// Builds the expected name command, with the name padded by zeros up to 40 bytes. For example
// "Lamp" (4 bytes) gets zeros(36). qMax keeps the count at 0 for longer names.
QByteArray nameCommand(int id, int type, const QByteArray &name)
{
    return "<#AddControl_Name/" + QByteArray::number(id) + '/' + QByteArray::number(type) + '/' + name
           + zeros(qMax(0, 40 - name.size())) + '>';
}

// Same as nameCommand for the command field, padded to 50 bytes: "b" gets zeros(49).
QByteArray cmdCommand(int id, const QByteArray &command)
{
    return "<#AddControl_Cmd/" + QByteArray::number(id) + '/' + command + zeros(qMax(0, 50 - command.size())) + '>';
}

// Makes type-0 rows named "Row <id>" with command "C<id>", so the tests can fill in numbers
// without caring about the texts.
QList<ControlRow> numbered(std::initializer_list<int> ids)
{
    QList<ControlRow> rows;
    for (int id : ids)
        rows.append({id, 0, QStringLiteral("Row %1").arg(id), QStringLiteral("C%1").arg(id)});
    return rows;
}

// Replaces the project's stored rows outright. The delete runs on its own handle, which is closed
// before storeRows, and a failed delete skips the store and returns false.
bool replaceProjectRows(const QList<ControlRow> &rows)
{
    CDataBaseProject project(currentProjectPath);
    const bool emptied = project.execBound(QStringLiteral("DELETE FROM CCentralControlData"));
    project.close();
    return emptied && ControlFixture::storeRows(rows);
}

} // namespace

// The central-control list: what each action of the dialog writes to the
// device, how the table and the records follow, and the project's copy.
class tst_CDlgCenterControlSetting : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void addWritesNameThenCommand_data();
    void addWritesNameThenCommand();
    void addWithoutDeviceSaysSo();

    void cellEdits_data();
    void cellEdits();

    void selectAllMarksAndClearsInTurn();
    void deleteRemovesMarkedRowsAndTheirRecords();
    void deleteWithoutDeviceKeepsEverything();

    void outputAndRate_data();
    void outputAndRate();
    void deviceReportSelectsWithoutSending();

    void loadAfterSortingKeepsRowsWhole();
    void recordsKeptWhileTheFormIsUnbuilt_data();
    void recordsKeptWhileTheFormIsUnbuilt();
    void saveWritesListOrderUnpadded();
    void failedSaveKeepsStoredRows();

    void keysAndLanguageChange();
    void fileHelpers();
    void removeDirectoryTreeLeavesLinkTargets();
};

void tst_CDlgCenterControlSetting::initTestCase()
{
    Q_INIT_RESOURCE(resources);
    Q_INIT_RESOURCE(translations);
}

void tst_CDlgCenterControlSetting::addWritesNameThenCommand_data()
{
    QTest::addColumn<QList<ControlRow>>("stored");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("hex");
    // A number of 0 means the Add was refused and neither a row nor a command is expected.
    QTest::addColumn<int>("number"); // 0: nothing added
    QTest::addColumn<QList<QByteArray>>("wire");
    QTest::addColumn<QString>("notice"); // shown over the open add dialog

    // The hex tick sends type 1 in the name command. "Lamp" is padded with 36 zeros and "0A" with
    // 48.
    QTest::newRow("Lamp 0A hex on an empty list")
        << QList<ControlRow>() << "Lamp" << "0A" << true << 1
        << QList<QByteArray>{"<#AddControl_Name/1/1/Lamp" + zeros(36) + ">", "<#AddControl_Cmd/1/0A" + zeros(48) + ">"} << QString();
    // The new number is the lowest unused positive one: {2,3} gives 1, {1,2,4} fills the gap at 3
    // and {1,2,3} gives 4.
    QTest::newRow("{2,3} gives 1") << numbered({2, 3}) << "a" << "b" << false << 1
                                   << QList<QByteArray>{nameCommand(1, 0, "a"), cmdCommand(1, "b")} << QString();
    QTest::newRow("{1,2,4} gives 3") << numbered({1, 2, 4}) << "a" << "b" << false << 3
                                     << QList<QByteArray>{nameCommand(3, 0, "a"), cmdCommand(3, "b")} << QString();
    QTest::newRow("{1,2,3} gives 4") << numbered({1, 2, 3}) << "a" << "b" << false << 4
                                     << QList<QByteArray>{nameCommand(4, 0, "a"), cmdCommand(4, "b")} << QString();
    // What the fields cannot carry is refused while the dialog is open.
    QTest::newRow("empty name refused") << QList<ControlRow>() << "" << "x" << false << 0 << QList<QByteArray>()
                                        << "The name cannot be empty!";
    QTest::newRow("blank name refused") << QList<ControlRow>() << "  " << "x" << false << 0 << QList<QByteArray>()
                                        << "The name cannot be empty!";
    // A '/' inside a field goes out verbatim, even though '/' also separates the fields of the
    // command.
    QTest::newRow("'/' verbatim") << QList<ControlRow>() << "in/out1" << "PWR ON/1" << false << 1
                                  << QList<QByteArray>{nameCommand(1, 0, "in/out1"), cmdCommand(1, "PWR ON/1")}
                                  << QString();
    QTest::newRow("'>' in the name refused") << QList<ControlRow>() << "in>1" << "x" << false << 0
                                             << QList<QByteArray>()
                                             << "Names cannot contain <, > or control characters.";
    QTest::newRow("'<' in the command refused") << QList<ControlRow>() << "n" << "PWR<ON" << false << 0
                                                << QList<QByteArray>()
                                                << "Commands cannot contain <, > or control characters.";
    // 13 characters of 3 bytes each make 39 bytes, which leaves one zero byte of padding. The 14
    // characters below make 42 bytes, over the 40-byte limit.
    QTest::newRow("13 CJK characters, one zero byte")
        << QList<ControlRow>() << kHan.repeated(13) << "1" << false << 1
        << QList<QByteArray>{"<#AddControl_Name/1/0/" + kHan.repeated(13).toUtf8() + zeros(1) + ">", cmdCommand(1, "1")} << QString();
    QTest::newRow("50-byte command, no padding")
        << QList<ControlRow>() << "n" << QString(50, QLatin1Char('c')) << false << 1
        << QList<QByteArray>{nameCommand(1, 0, "n"), "<#AddControl_Cmd/1/" + QByteArray(50, 'c') + ">"} << QString();
    QTest::newRow("14 CJK characters refused") << QList<ControlRow>() << kHan.repeated(14) << "1" << false << 0
                                               << QList<QByteArray>() << "The name is too long (at most 40 bytes).";
    QTest::newRow("51-byte command refused") << QList<ControlRow>() << "n" << QString(51, QLatin1Char('c')) << false
                                             << 0 << QList<QByteArray>()
                                             << "The command is too long (at most 50 bytes).";
}

void tst_CDlgCenterControlSetting::addWritesNameThenCommand()
{
    QFETCH(QList<ControlRow>, stored);
    QFETCH(QString, name);
    QFETCH(QString, command);
    QFETCH(bool, hex);
    QFETCH(int, number);
    QFETCH(QList<QByteArray>, wire);
    QFETCH(QString, notice);

    ControlFixture f;
    QVERIFY(f.start(stored));
    ModalScript script;
    ModalCloser nested;
    bool stayedOpen = false;
    // The script's callback fills the add dialog and presses OK. It then reads whether a refusal
    // kept the dialog open, which happens before the script closes it.
    script.answer(true, [&](QWidget *dialog) {
        fillAddDialog(name, command, hex)(dialog);
        stayedOpen = dialog->isVisible();
    });
    f.button("btn_add")->click();

    // Exactly one dialog, the add dialog, is opened by the Add button itself; refusal notices are
    // counted separately by nested.
    QCOMPARE(script.seen.size(), 1);
    QCOMPARE(script.seen.at(0).className, QStringLiteral("CDlgAddItemAndEdit"));
    QCOMPARE(nested.texts, notice.isEmpty() ? QStringList() : QStringList(notice));
    QCOMPARE(stayedOpen, !notice.isEmpty());
    QCOMPARE(f.sentCommands(), wire);
    // Each sent command adds one entry to the change list, so a refused Add leaves both empty.
    QCOMPARE(f.changes->size(), wire.size());
    QCOMPARE(f.table()->rowCount(), stored.size() + (number ? 1 : 0));
    if (!number)
        return;
    const int row = f.rowOf(number);
    QVERIFY(row >= 0);
    // shown() renders a row as number|name|command|hex, the same form the record comparisons use.
    QCOMPARE(f.shown(row), QStringLiteral("%1|%2|%3|%4").arg(number).arg(name, command, hex ? "1" : "0"));
    QCOMPARE(f.table()->item(row, 0)->checkState(), Qt::Unchecked);
    // Column 3 always reads "Hex"; only its check box carries the state.
    QCOMPARE(f.table()->item(row, 3)->text(), QStringLiteral("Hex"));
    QCOMPARE(f.listOrder().last(), f.shown(row));
    // Sorting is on again after the insert, so the user's header clicks still sort.
    QVERIFY(f.table()->isSortingEnabled());
}

void tst_CDlgCenterControlSetting::addWithoutDeviceSaysSo()
{
    ControlFixture f;
    // The second argument starts the host disconnected, so the Add answers with a notice instead
    // of the add dialog.
    QVERIFY(f.start({}, false));
    ModalScript script;
    script.answer(true);
    f.button("btn_add")->click();
    QCOMPARE(script.seen.size(), 1);
    QCOMPARE(script.seen.at(0).text, QStringLiteral("Please connect host devices!"));
    script.seen.clear();
    QCOMPARE(f.sentCommands(), QList<QByteArray>());
    QCOMPARE(f.table()->rowCount(), 0);

    // Cancelled while connected: nothing either.
    f.wire.host->connected = true;
    script.answer(false);
    f.button("btn_add")->click();
    QCOMPARE(script.seen.size(), 1);
    QCOMPARE(f.sentCommands(), QList<QByteArray>());
    QCOMPARE(f.table()->rowCount(), 0);
    QCOMPARE(f.changes->size(), 0);
}

void tst_CDlgCenterControlSetting::cellEdits_data()
{
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QString>("storedName");
    QTest::addColumn<int>("column");
    // An empty text means the test toggles the cell's check box instead of typing.
    QTest::addColumn<QString>("text");       // typed text; empty: toggle the check box
    QTest::addColumn<QString>("expected");   // number|name|command|hex, in the row and its record
    QTest::addColumn<QList<QByteArray>>("wire");
    QTest::addColumn<QString>("notice"); // a refused edit is told

    const QList<QByteArray> none;
    QTest::newRow("name edit") << true << "Proj" << 1 << "Lights" << "7|Lights|C7|0"
                               << QList<QByteArray>{nameCommand(7, 0, "Lights")} << QString();
    QTest::newRow("name of 13 CJK characters") << true << "Proj" << 1 << kHan.repeated(13)
                                               << "7|" + kHan.repeated(13) + "|C7|0"
                                               << QList<QByteArray>{"<#AddControl_Name/7/0/" + kHan.repeated(13).toUtf8()
                                                                    + zeros(1) + ">"} << QString();
    QTest::newRow("name with a '>' reverts") << true << "Proj" << 1 << "a>b" << "7|Proj|C7|0" << none
                                             << "Names cannot contain <, > or control characters.";
    QTest::newRow("blank name reverts") << true << "Proj" << 1 << "   " << "7|Proj|C7|0" << none
                                        << "The name cannot be empty!";
    QTest::newRow("name of 14 CJK characters reverts") << true << "Proj" << 1 << kHan.repeated(14) << "7|Proj|C7|0"
                                                       << none << "The name is too long (at most 40 bytes).";
    QTest::newRow("command edit") << true << "Proj" << 2 << "PWR ON" << "7|Proj|PWR ON|0"
                                  << QList<QByteArray>{cmdCommand(7, "PWR ON")} << QString();
    QTest::newRow("command of 51 bytes reverts") << true << "Proj" << 2 << QString(51, QLatin1Char('c'))
                                                 << "7|Proj|C7|0" << none << "The command is too long (at most 50 bytes).";
    // Edits to the number column and to the Hex column's text are reverted without a notice or a
    // command.
    QTest::newRow("number edit reverts") << true << "Proj" << 0 << "9" << "7|Proj|C7|0" << none << QString();
    QTest::newRow("Hex text edit reverts") << true << "Proj" << 3 << "Bin" << "7|Proj|C7|0" << none << QString();
    // Ticking Hex re-sends the stored name with type 1 in the name command; the command text is
    // not sent again.
    QTest::newRow("Hex ticked") << true << "Proj" << 3 << "" << "7|Proj|C7|1"
                                << QList<QByteArray>{nameCommand(7, 1, "Proj")} << QString();
    QTest::newRow("name edit without device reverts") << false << "Proj" << 1 << "Lights" << "7|Proj|C7|0" << none << "Please connect host devices!";
    QTest::newRow("Hex ticked without device snaps back") << false << "Proj" << 3 << "" << "7|Proj|C7|0" << none << QString();
    // A stored 41-byte name cannot fit the 40-byte field, so the tick snaps back silently and
    // nothing is sent.
    QTest::newRow("Hex ticked on an over-long stored name snaps back")
        << true << QString(41, QLatin1Char('N')) << 3 << "" << "7|" + QString(41, QLatin1Char('N')) + "|C7|0" << none << QString();
}

void tst_CDlgCenterControlSetting::cellEdits()
{
    QFETCH(bool, connected);
    QFETCH(QString, storedName);
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QFETCH(QList<QByteArray>, wire);
    QFETCH(QString, notice);

    ControlFixture f;
    QVERIFY(f.start({{3, 0, "Other", "C3"}, {7, 0, storedName, "C7"}}, connected));
    const int row = f.rowOf(7);
    QTableWidgetItem *item = f.table()->item(row, column);
    ModalCloser notices;
    if (text.isEmpty())
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    else
        item->setText(text);
    QCOMPARE(notices.texts, notice.isEmpty() ? QStringList() : QStringList(notice));

    QCOMPARE(f.sentCommands(), wire);
    QCOMPARE(f.shown(f.rowOf(7)), expected);
    // The row's record must agree with the table after the edit, whether it was taken or reverted.
    QCOMPARE(ControlFixture::recorded(f.recordOf(7)), expected);
    // The other row stays untouched, which shows that an edit reaches only its own row.
    QCOMPARE(f.shown(f.rowOf(3)), QStringLiteral("3|Other|C3|0"));
    // The updating flag is cleared once the edit, or its revert, is finished.
    QVERIFY(!f.dialog->m_bTableUpdating);

    // The untick is tried only after a tick that reached the device. It sends the same name
    // command with type 0 and resets the record's type.
    if (column == 3 && connected && !wire.isEmpty()) {
        // And back: the same command with type 0.
        item->setCheckState(Qt::Unchecked);
        QCOMPARE(f.sentCommands(), QList<QByteArray>{nameCommand(7, 0, storedName.toUtf8())});
        QCOMPARE(f.recordOf(7)->m_nType, 0);
    }
}

void tst_CDlgCenterControlSetting::selectAllMarksAndClearsInTurn()
{
    ControlFixture f;
    QVERIFY(f.start(numbered({1, 2}), false));
    auto marks = [&] {
        QString states;
        for (int row = 0; row < f.table()->rowCount(); ++row)
            states += f.table()->item(row, 0)->checkState() == Qt::Checked ? 'x' : '-';
        return states;
    };
    f.table()->item(0, 0)->setCheckState(Qt::Checked);
    QCOMPARE(marks(), QStringLiteral("x-"));
    // Each press alternates between marking all rows and clearing them. A row already marked does
    // not stop the first press from marking all, and no press sends anything.
    f.button("btn_Allselete")->click();
    QCOMPARE(marks(), QStringLiteral("xx"));
    f.button("btn_Allselete")->click();
    QCOMPARE(marks(), QStringLiteral("--"));
    f.button("btn_Allselete")->click();
    QCOMPARE(marks(), QStringLiteral("xx"));
    QVERIFY(f.table()->isEnabled());
    QCOMPARE(f.sentCommands(), QList<QByteArray>());
}

void tst_CDlgCenterControlSetting::deleteRemovesMarkedRowsAndTheirRecords()
{
    ControlFixture f;
    // A row numbered 0 (from a device list) goes with its record, unsent.
    QVERIFY(f.start({{1, 0, "a", "A"}, {2, 0, "b", "B"}, {0, 0, "z", "Z"}, {5, 0, "e", "E"}, {6, 0, "f", "F"}}));
    for (int id : {5, 2, 0})
        f.table()->item(f.rowOf(id), 0)->setCheckState(Qt::Checked);
    QCOMPARE(f.sentCommands(), QList<QByteArray>());

    f.button("btn_dele")->click();
    // The deletes go out in number order, 2 before 5, not in the order the rows were marked.
    QCOMPARE(f.sentCommands(), (QList<QByteArray>{"<#DelControl/2>", "<#DelControl/5>"}));
    QCOMPARE(f.changes->size(), 2);
    QCOMPARE(f.listOrder(), (QStringList{"1|a|A|0", "6|f|F|0"}));
    QCOMPARE(f.table()->rowCount(), 2);
    QCOMPARE(f.shown(0), QStringLiteral("1|a|A|0"));
    QCOMPARE(f.shown(1), QStringLiteral("6|f|F|0"));

    // The next Add takes the lowest free number.
    ModalScript script;
    script.answer(true, fillAddDialog("n", "c", false));
    f.button("btn_add")->click();
    // With 1 and 6 left, the lowest free number is 2.
    QCOMPARE(f.sentCommands(), (QList<QByteArray>{nameCommand(2, 0, "n"), cmdCommand(2, "c")}));
}

void tst_CDlgCenterControlSetting::deleteWithoutDeviceKeepsEverything()
{
    ControlFixture f;
    QVERIFY(f.start(numbered({1, 2}), false));
    f.table()->item(0, 0)->setCheckState(Qt::Checked);
    ModalScript script;
    script.answer(true);
    f.button("btn_dele")->click();
    QCOMPARE(script.seen.size(), 1);
    QCOMPARE(script.seen.at(0).text, QStringLiteral("Please connect host devices!"));
    QCOMPARE(f.table()->rowCount(), 2);
    // The dialog's row-widget list keeps both entries, so the records stay in step with the table.
    QCOMPARE(f.dialog->m_listRowWidgets.size(), 2);
    QCOMPARE(f.sentCommands(), QList<QByteArray>());
}

void tst_CDlgCenterControlSetting::outputAndRate_data()
{
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QString>("combo");
    QTest::addColumn<int>("index");
    QTest::addColumn<QList<QByteArray>>("wire");

    // Picking the same entry again still sends, which gives one command per pick.
    QTest::newRow("KeyBoard, picked twice") << true << "comboBox" << 2
                                            << QList<QByteArray>{"<#Cmd_Port2>", "<#Cmd_Port2>"};
    QTest::newRow("COM0") << true << "comboBox" << 0 << QList<QByteArray>{"<#Cmd_Port0>", "<#Cmd_Port0>"};
    QTest::newRow("230400") << true << "comboBox_2" << 3 << QList<QByteArray>{"<#Cmd_Baud3>", "<#Cmd_Baud3>"};
    QTest::newRow("38400") << true << "comboBox_2" << 1 << QList<QByteArray>{"<#Cmd_Baud1>", "<#Cmd_Baud1>"};
    QTest::newRow("without device") << false << "comboBox_2" << 2 << QList<QByteArray>();
}

void tst_CDlgCenterControlSetting::outputAndRate()
{
    QFETCH(bool, connected);
    QFETCH(QString, combo);
    QFETCH(int, index);
    QFETCH(QList<QByteArray>, wire);

    ControlFixture f;
    QVERIFY(f.start({}, connected));
    auto *box = f.dialog->findChild<QComboBox *>(combo);
    for (int pick = 0; pick < 2; ++pick) {
        // What a pick by the user emits.
        box->setCurrentIndex(index);
        // setCurrentIndex does not emit activated, so the test emits it by hand, as a user's pick
        // would.
        QMetaObject::invokeMethod(box, "activated", Q_ARG(QString, box->itemText(index)));
    }
    QCOMPARE(f.sentCommands(), wire);
    QCOMPARE(box->currentIndex(), index);
    // Port and rate commands leave the change list alone.
    QCOMPARE(f.changes->size(), 0);
}

void tst_CDlgCenterControlSetting::deviceReportSelectsWithoutSending()
{
    ControlFixture f;
    QVERIFY(f.start());
    CBaseHost *host = f.wire.host;
    // The host's report signals are connected to the setters here, so a reply reaches the combo
    // boxes.
    QObject::connect(host, &CBaseHost::si_centerControlPort, f.dialog.get(), &CDlgCenterControlSetting::setPortIndex);
    QObject::connect(host, &CBaseHost::si_centerControlBaud, f.dialog.get(), &CDlgCenterControlSetting::setBaudIndex);
    // The spy shows that the setters select without emitting activated, the signal a user's pick
    // sends on.
    QSignalSpy portPicks(f.dialog->findChild<QComboBox *>("comboBox"), QOverload<int>::of(&QComboBox::activated));
    // One reply carries both reports, each line ending in CRLF.
    host->handleReply(QStringLiteral("<Cmd_Port1>\r\n<Cmd_Baud3>\r\n"));
    QCOMPARE(f.dialog->findChild<QComboBox *>("comboBox")->currentText(), QStringLiteral("COM1"));
    QCOMPARE(f.dialog->findChild<QComboBox *>("comboBox_2")->currentText(), QStringLiteral("230400"));
    QCOMPARE(portPicks.size(), 0);
    QCOMPARE(f.sentCommands(), QList<QByteArray>());
}

void tst_CDlgCenterControlSetting::loadAfterSortingKeepsRowsWhole()
{
    ControlFixture f;
    QVERIFY(f.start());
    ModalScript script;
    script.answer(true, fillAddDialog("first", "F", false));
    f.button("btn_add")->click();
    QVERIFY(f.table()->isSortingEnabled());
    // This call takes the Add's commands out of the way so that later checks see only new sends.
    f.sentCommands();
    // The user sorts by name, as a click on its header does.
    f.table()->sortByColumn(1, Qt::AscendingOrder);

    // What a copy of the device's database does: clear, write, load.
    f.dialog->clearCommandTable();
    QCOMPARE(f.table()->rowCount(), 0);
    QVERIFY(f.dialog->m_listRowWidgets.isEmpty());
    QVERIFY(ControlFixture::storeRows({{1, 0, "one", "1"}, {2, 1, "two", "2"}, {10, 0, "ten", "10"}, {3, 5, "three", "3"}}));
    f.dialog->loadFromProject();

    QCOMPARE(f.table()->rowCount(), 4);
    for (int row = 0; row < 4; ++row) {
        // Column 4 holds each row's record widget. After sorting, every row must still pair with
        // its own record.
        auto *record = qobject_cast<CItemTabWidgetoperate *>(f.table()->cellWidget(row, 4));
        QVERIFY(record);
        QCOMPARE(f.shown(row), ControlFixture::recorded(record));
    }
    // Rows stand by name now; the type read from the project stays as read.
    QCOMPARE(f.shown(0), QStringLiteral("1|one|1|0"));
    QCOMPARE(f.shown(1), QStringLiteral("10|ten|10|0"));
    // The type is kept as 5; a type that is neither 0 nor 1 still shows the Hex box ticked.
    QCOMPARE(f.recordOf(3)->m_nType, 5);
    QCOMPARE(f.table()->item(f.rowOf(3), 3)->checkState(), Qt::Checked);
    QCOMPARE(f.sentCommands(), QList<QByteArray>());
}

void tst_CDlgCenterControlSetting::recordsKeptWhileTheFormIsUnbuilt_data()
{
    QTest::addColumn<int>("timing");
    QTest::addColumn<bool>("deviceCopy");
    QTest::addColumn<QStringList>("kept");
    // In the order the project hands them out, by number.
    const QStringList constructed{"1|Lights|L1|0", "2|Curtain 'up'|AA 55|1"};
    const QStringList copied{"3|Hex|0A|1", "5|Copied|C5|0"};
    // Each timing is run both as constructed and after a device copy, which makes four data rows.
    for (const FormTiming timing : {FormTiming::Now, FormTiming::OnFirstUse}) {
        const QByteArray name = timing == FormTiming::Now ? "now" : "on first use";
        QTest::newRow(name + ", as constructed") << int(timing) << false << constructed;
        QTest::newRow(name + ", after a device copy") << int(timing) << true << copied;
    }
}

// The main window makes the dialog at start and may never show it: the
// project save still writes back the commands the project held (not what it
// holds when the form comes, nor nothing because it has not), a device copy
// still reloads them, the device's reports of output and rate still select
// their entries, and the form built later shows all of it without sending.
void tst_CDlgCenterControlSetting::recordsKeptWhileTheFormIsUnbuilt()
{
    QFETCH(int, timing);
    QFETCH(bool, deviceCopy);
    QFETCH(QStringList, kept);
    const bool lazy = FormTiming(timing) == FormTiming::OnFirstUse;
    ControlFixture f;
    // The rows are stored as 2 then 1, but the expected lists show them by number.
    QVERIFY(f.start({{2, 1, "Curtain 'up'", "AA 55"}, {1, 0, "Lights", "L1"}}, true, FormTiming(timing)));
    CDlgCenterControlSetting *dialog = f.dialog.get();
    if (deviceCopy) {
        // The window's device copy: empty, rewrite the table, reload.
        dialog->clearCommandTable();
        QVERIFY(replaceProjectRows({{5, 0, "Copied", "C5"}, {3, 1, "Hex", "0A"}}));
        dialog->loadFromProject();
    }
    CBaseHost *host = f.wire.host;
    QObject::connect(host, &CBaseHost::si_centerControlPort, dialog, &CDlgCenterControlSetting::setPortIndex);
    QObject::connect(host, &CBaseHost::si_centerControlBaud, dialog, &CDlgCenterControlSetting::setBaudIndex);
    host->handleReply(QStringLiteral("<Cmd_Port1>\r\n<Cmd_Baud3>\r\n"));
    // With the form built on first use, the dialog has no child widgets yet, although the reports
    // and the reload have already been applied.
    QCOMPARE(dialog->findChildren<QWidget *>().isEmpty(), lazy);
    // Whatever the project holds by now is not what the dialog holds.
    QVERIFY(replaceProjectRows({{9, 0, "Late", "L9"}}));

    {
        CDataBaseProject project(currentProjectPath);
        QVERIFY(project.runInTransaction([&] { return dialog->saveToProject(project); }));
        project.close();
    }
    // The table is read back ordered by ID and must hold exactly the rows the dialog kept.
    QCOMPARE(ControlFixture::projectRows("SELECT ID, Name, Cmd, Type FROM CCentralControlData ORDER BY ID"), kept);

    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog));
    QCOMPARE(f.listOrder(), kept);
    QCOMPARE(f.table()->rowCount(), kept.size());
    for (int row = 0; row < f.table()->rowCount(); ++row) {
        auto *record = qobject_cast<CItemTabWidgetoperate *>(f.table()->cellWidget(row, 4));
        QVERIFY(record);
        QCOMPARE(f.shown(row), ControlFixture::recorded(record));
        QCOMPARE(f.table()->item(row, 0)->checkState(), Qt::Unchecked);
    }
    // The build sets the command column to 280 pixels.
    QCOMPARE(f.table()->columnWidth(2), 280);
    QCOMPARE(dialog->findChild<QComboBox *>("comboBox")->currentText(), QStringLiteral("COM1"));
    QCOMPARE(dialog->findChild<QComboBox *>("comboBox_2")->currentText(), QStringLiteral("230400"));
    // Neither the build nor the reports sent or flagged anything.
    QCOMPARE(f.sentCommands(), QList<QByteArray>());
    QCOMPARE(f.changes->size(), 0);

    // The rows the build made are live: an edit reaches the device and the
    // record the next save writes.
    const int row = f.rowOf(kept.first().section('|', 0, 0).toInt());
    f.table()->item(row, 1)->setText(QStringLiteral("Renamed"));
    // A rename sends a single name command and updates the record the next save writes.
    QCOMPARE(f.sentCommands().size(), 1);
    QCOMPARE(f.recordOf(kept.first().section('|', 0, 0).toInt())->m_strName, QStringLiteral("Renamed"));
}

void tst_CDlgCenterControlSetting::saveWritesListOrderUnpadded()
{
    ControlFixture f;
    // The stored name with quotes and the empty name test that texts are stored verbatim. typeof()
    // below shows the empty name is stored as text.
    QVERIFY(f.start({{4, 0, "O'Neil", "say 'hi' %1"}, {2, 1, QString(), "0A"}}));
    // Loaded by number (2, 4), then the Add (1) last: the save keeps that order.
    ModalScript script;
    script.answer(true, fillAddDialog(QString::fromUtf8("灯"), "x", false));
    f.button("btn_add")->click();
    f.sentCommands();

    CDataBaseProject project(currentProjectPath);
    // The trigger logs each row's ID as it is inserted, which shows the order the save writes in.
    QVERIFY(project.execBound("CREATE TABLE SaveOrder (n INTEGER)"));
    QVERIFY(project.execBound("CREATE TRIGGER logOrder AFTER INSERT ON CCentralControlData "
                              "BEGIN INSERT INTO SaveOrder VALUES (NEW.ID); END"));
    QVERIFY(project.runInTransaction([&] { return f.dialog->saveToProject(project); }));
    project.close();

    // The loaded rows 2 and 4 come first and the added row 1 last, following the list order rather
    // than the numbers.
    QCOMPARE(ControlFixture::projectRows("SELECT n FROM SaveOrder ORDER BY rowid"), (QStringList{"2", "4", "1"}));
    QCOMPARE(ControlFixture::projectRows("SELECT ID, Type, Name, Cmd, typeof(Name) FROM CCentralControlData ORDER BY ID"),
             (QStringList{QString::fromUtf8("1|0|灯|x|text"), "2|1||0A|text", "4|0|O'Neil|say 'hi' %1|text"}));
}

void tst_CDlgCenterControlSetting::failedSaveKeepsStoredRows()
{
    ControlFixture f;
    QVERIFY(f.start({{1, 0, "keep", "K"}}));
    // Changing the record directly makes the save write a name the trigger refuses.
    f.recordOf(1)->m_strName = QStringLiteral("refused");

    CDataBaseProject project(currentProjectPath);
    // The trigger aborts the insert of the changed row, so the transaction fails. The project must
    // still hold the row as it was stored.
    QVERIFY(project.execBound("CREATE TRIGGER refuse BEFORE INSERT ON CCentralControlData WHEN NEW.Name = 'refused' "
                              "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    QVERIFY(!project.runInTransaction([&] { return f.dialog->saveToProject(project); }));
    project.close();
    QCOMPARE(ControlFixture::projectRows("SELECT ID, Name FROM CCentralControlData"), QStringList{"1|keep"});
}

void tst_CDlgCenterControlSetting::keysAndLanguageChange()
{
    ControlFixture f;
    QVERIFY(f.start(numbered({1}), false));
    f.dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.dialog.get()));
    // Escape does not close this dialog; only btnCloseDialog at the end does.
    QTest::keyClick(f.dialog.get(), Qt::Key_Escape);
    QVERIFY(f.dialog->isVisible());

    auto *title = f.dialog->findChild<QLabel *>("lblTitle");
    QCOMPARE(title->text(), QStringLiteral("Center Control Property"));
    QTranslator chinese;
    QVERIFY(chinese.load(QStringLiteral(":/chinese")));
    QCoreApplication::installTranslator(&chinese);
    // The change event alone leaves the texts; the main window's call
    // applies them.
    QCOMPARE(title->text(), QStringLiteral("Center Control Property"));
    // retranslateTexts also updates the column headers and the buttons inside each row's record.
    f.dialog->retranslateTexts();
    QCOMPARE(title->text(), QString::fromUtf8("中控系统"));
    QCOMPARE(f.button("btn_dele")->text(), QString::fromUtf8("删除"));
    QCOMPARE(f.table()->horizontalHeaderItem(2)->text(), QString::fromUtf8("发送的指令"));
    QCOMPARE(f.recordOf(1)->m_pBtnSend->text(), QString::fromUtf8("发送"));
    QCoreApplication::removeTranslator(&chinese);

    QTranslator english;
    QVERIFY(english.load(QStringLiteral(":/english")));
    QCoreApplication::installTranslator(&english);
    f.dialog->retranslateTexts();
    // Loading the English translation replaces the source titles too: "Center Control Property"
    // becomes "Middle Control Attribute".
    QCOMPARE(title->text(), QStringLiteral("Middle Control Attribute"));
    QCOMPARE(f.table()->horizontalHeaderItem(0)->text(), QStringLiteral("Serial Number"));
    QCOMPARE(f.recordOf(1)->m_pBtnDele->text(), QStringLiteral("Delete"));
    QCoreApplication::removeTranslator(&english);

    f.button("btnCloseDialog")->click();
    QVERIFY(!f.dialog->isVisible());
}

void tst_CDlgCenterControlSetting::fileHelpers()
{
    QTemporaryDir dir;
    const QString source = dir.filePath("source.bin");
    const QString target = dir.filePath("target.bin");
    auto write = [](const QString &path, const QByteArray &bytes) {
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    };
    auto read = [](const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    };
    QVERIFY(write(source, "new"));

    // A missing source fails, and copying a file onto itself succeeds. Without overwrite an
    // existing target is refused and keeps its content.
    QVERIFY(!copyFileToPath(dir.filePath("absent"), target, true));
    QVERIFY(copyFileToPath(source, source, true));
    QVERIFY(write(target, "old"));
    QVERIFY(!copyFileToPath(source, target, false));
    QCOMPARE(read(target), QByteArray("old"));
    // Backslashes in the target read as folder separators.
    QVERIFY(copyFileToPath(source, QString(target).replace('/', '\\'), true));
    QCOMPARE(read(target), QByteArray("new"));

    QElapsedTimer clock;
    clock.start();
    waitOneSecond();
    // waitOneSecond blocks for at least 1000 ms.
    QVERIFY(clock.elapsed() >= 1000);
}

void tst_CDlgCenterControlSetting::removeDirectoryTreeLeavesLinkTargets()
{
    QTemporaryDir dir;
    QDir root(dir.path());
    QVERIFY(root.mkpath("tree/sub/deeper"));
    QVERIFY(root.mkpath("outside"));
    QFile(dir.filePath("outside/keep.txt")).open(QIODevice::WriteOnly);
    QFile(dir.filePath("tree/sub/deeper/.hidden")).open(QIODevice::WriteOnly);
    QFile(dir.filePath("tree/a.txt")).open(QIODevice::WriteOnly);
    // The directory link and the file link sit inside the tree and point outside it.
    QVERIFY(QFile::link(dir.filePath("outside"), dir.filePath("tree/sub/linkToOutside")));
    QVERIFY(QFile::link(dir.filePath("outside/keep.txt"), dir.filePath("tree/fileLink")));

    // A missing directory makes the call return false.
    QVERIFY(!removeDirectoryTree(dir.filePath("absent")));
    QVERIFY(removeDirectoryTree(dir.filePath("tree")));
    QVERIFY(!QFileInfo::exists(dir.filePath("tree")));
    // The targets outside survive, so the links were removed without their contents being
    // followed.
    QVERIFY(QFileInfo::exists(dir.filePath("outside/keep.txt")));

    // A link given as the folder goes as a link.
    QVERIFY(QFile::link(dir.filePath("outside"), dir.filePath("topLink")));
    QVERIFY(removeDirectoryTree(dir.filePath("topLink")));
    // After the call the path is no longer a symlink, and the linked directory's file is still
    // there.
    QVERIFY(!QFileInfo(dir.filePath("topLink")).isSymLink());
    QVERIFY(QFileInfo::exists(dir.filePath("outside/keep.txt")));
}

QTEST_MAIN(tst_CDlgCenterControlSetting)
#include "tst_cdlgcentercontrolsetting.moc"
