/*
 * Checks the Send, Edit and Dele buttons of each central-control row through ControlFixture. The
 * fixture starts the dialog with records of id, type, name and command, and records the frames
 * sent, the table rows and a change count. Modal boxes are answered by confirmNextBox, ModalScript
 * and ModalCloser, each of which keeps the texts it saw. Edit sends a name frame, then a command
 * frame, and rewrites only its own row. Send checks the command as hex for every nonzero type, and
 * Dele removes only its row. When start() gets false as its second argument, no button sends, asks
 * or removes anything.
 */
#include "controlfixture.h"
#include "../mainwindow/modalcloser.h"

#include "cdlginputormessage.h"

#include <QPointer>

namespace {

// The expected AddControl_Name frame is id, type, then the name padded by zeros() up to 40 bytes.
// The 8-byte "Screen/1" gets 32 padding bytes.
QByteArray nameCommand(int id, int type, const QByteArray &name)
{
    return "<#AddControl_Name/" + QByteArray::number(id) + '/' + QByteArray::number(type) + '/' + name
           + zeros(40 - name.size()) + '>';
}

// The command is padded up to 50 bytes, so "PWR/ON" gets 44.
QByteArray cmdCommand(int id, const QByteArray &command)
{
    return "<#AddControl_Cmd/" + QByteArray::number(id) + '/' + command + zeros(50 - command.size()) + '>';
}

} // namespace

// The Send / Edit / Dele buttons of a central-control row: their commands
// on the wire, the row they rewrite or remove, and the link guard.
class tst_CItemTabWidgetoperate : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(resources);
    }

    void send_data();
    void send();
    void editRewritesTheRowAndSendsNameThenCommand();
    void editRefusedOrCancelledChangesNothing_data();
    void editRefusedOrCancelledChangesNothing();
    void deleRemovesOnlyItsRow();
    void noButtonActsWithoutDevice();
};

void tst_CItemTabWidgetoperate::send_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QList<QByteArray>>("wire");
    QTest::addColumn<QStringList>("warnings");

    // A passing Send puts only the fixed frame with the row's id on the wire, never the command
    // text.
    const QList<QByteArray> sent{"<#Cmd_Send7>"};
    QTest::newRow("text command, any characters") << 0 << "0x12 G>" << sent << QStringList();
    QTest::newRow("hex ABC") << 1 << "ABC" << sent << QStringList();
    QTest::newRow("hex 00ff") << 1 << "00ff" << sent << QStringList();
    QTest::newRow("hex empty") << 1 << "" << sent << QStringList();
    // A nonzero type refuses text that is not hex: the warning is shown and nothing is sent. Type
    // 0 accepts any characters.
    QTest::newRow("hex 0x12 refused") << 1 << "0x12" << QList<QByteArray>() << QStringList{"Warning|当前指令不是有效的十六进制"};
    QTest::newRow("hex 0A ff refused") << 1 << "0A ff" << QList<QByteArray>() << QStringList{"Warning|当前指令不是有效的十六进制"};
    QTest::newRow("type 5 counts as hex") << 5 << "0x12" << QList<QByteArray>() << QStringList{"Warning|当前指令不是有效的十六进制"};
}

void tst_CItemTabWidgetoperate::send()
{
    QFETCH(int, type);
    QFETCH(QString, command);
    QFETCH(QList<QByteArray>, wire);
    QFETCH(QStringList, warnings);

    ControlFixture f;
    QVERIFY(f.start({{7, type, "Proj", command}}));
    QStringList seen;
    // confirmNextBox is armed only for rows that expect a warning, and it records the box's text
    // into seen.
    if (!warnings.isEmpty())
        confirmNextBox(&seen);
    f.recordOf(7)->m_pBtnSend->click();
    QCOMPARE(seen, warnings);
    QCOMPARE(f.sentCommands(), wire);
    // Send never counts as a change, and it leaves the row as shown, where any nonzero type shows
    // as 1.
    QCOMPARE(f.changes->size(), 0);
    QCOMPARE(f.shown(0), QStringLiteral("7|Proj|%1|%2").arg(command, type ? "1" : "0"));
}

void tst_CItemTabWidgetoperate::editRewritesTheRowAndSendsNameThenCommand()
{
    ControlFixture f;
    QVERIFY(f.start({{2, 0, "Other", "O"}, {7, 1, "Proj", "0A"}}));
    ModalScript script;
    // The edit dialog arrives preset from the record and is then filled with a new name, a new
    // command, and ASCII.
    script.answer(true, [](QWidget *widget) {
        auto *dialog = qobject_cast<CDlgAddItemAndEdit *>(widget);
        // Preset from the record.
        QCOMPARE(dialog->m_strName, QStringLiteral("Proj"));
        QCOMPARE(dialog->m_strCmd, QStringLiteral("0A"));
        QVERIFY(dialog->m_bHex);
        fillAddDialog(QStringLiteral("Screen/1"), QStringLiteral("PWR/ON"), false)(widget);
    });
    f.recordOf(7)->m_pBtnEdit->click();

    // The name frame comes before the command frame, and each counts as one change. The type is 0
    // because the fill passed false for hex.
    QCOMPARE(f.sentCommands(), (QList<QByteArray>{nameCommand(7, 0, "Screen/1"), cmdCommand(7, "PWR/ON")}));
    QCOMPARE(f.changes->size(), 2);
    QCOMPARE(f.shown(f.rowOf(7)), QStringLiteral("7|Screen/1|PWR/ON|0"));
    QCOMPARE(ControlFixture::recorded(f.recordOf(7)), QStringLiteral("7|Screen/1|PWR/ON|0"));
    // The other row is untouched, and the updating flag is cleared once the edit ends.
    QCOMPARE(f.shown(f.rowOf(2)), QStringLiteral("2|Other|O|0"));
    QVERIFY(!f.dialog->m_bTableUpdating);
}

// The name may be at most 40 bytes and the command at most 50, with no '<', '>' or control
// characters. A refusal shows its notice over the still-open edit dialog.
void tst_CItemTabWidgetoperate::editRefusedOrCancelledChangesNothing_data()
{
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("notice"); // shown over the open dialog
    QTest::newRow("cancelled") << false << "New" << "N" << "";
    QTest::newRow("name of 41 bytes") << true << QString(41, QLatin1Char('n')) << "N"
                                      << "The name is too long (at most 40 bytes).";
    QTest::newRow("command of 51 bytes") << true << "New" << QString(51, QLatin1Char('c'))
                                         << "The command is too long (at most 50 bytes).";
    QTest::newRow("'>' in the command") << true << "New" << "PWR>ON"
                                        << "Commands cannot contain <, > or control characters.";
}

void tst_CItemTabWidgetoperate::editRefusedOrCancelledChangesNothing()
{
    QFETCH(bool, confirm);
    QFETCH(QString, name);
    QFETCH(QString, command);
    QFETCH(QString, notice);

    ControlFixture f;
    QVERIFY(f.start({{7, 0, "Proj", "P"}}));
    ModalScript script;
    ModalCloser nested;
    script.answer(confirm, confirm ? fillAddDialog(name, command, false) : ModalScript::Action());
    f.recordOf(7)->m_pBtnEdit->click();
    // The edit dialog was asked once only. A refusal shows the notice but does not reopen it, and
    // nothing is sent or rewritten.
    QCOMPARE(script.seen.size(), 1);
    QCOMPARE(nested.texts, notice.isEmpty() ? QStringList() : QStringList(notice));
    QCOMPARE(f.sentCommands(), QList<QByteArray>());
    QCOMPARE(f.shown(0), QStringLiteral("7|Proj|P|0"));
    QCOMPARE(ControlFixture::recorded(f.recordOf(7)), QStringLiteral("7|Proj|P|0"));
}

// Deletes id 3 out of ids 1, 3 and 5.
void tst_CItemTabWidgetoperate::deleRemovesOnlyItsRow()
{
    ControlFixture f;
    QVERIFY(f.start({{1, 0, "a", "A"}, {3, 0, "c", "C"}, {5, 0, "e", "E"}}));
    QPointer<CItemTabWidgetoperate> record = f.recordOf(3);
    bool aliveAfterClick = false;
    // Connected after the row's own handler, so it runs after that handler and sees whether the
    // widget still exists.
    QObject::connect(record->m_pBtnDele, &QPushButton::clicked, f.dialog.get(),
                     [&] { aliveAfterClick = !record.isNull(); });
    record->m_pBtnDele->click();
    QVERIFY(aliveAfterClick); // the widget outlives its own click
    // One delete frame, one change, and the rows on both sides move up, in the table and in the
    // list alike.
    QCOMPARE(f.sentCommands(), QList<QByteArray>{"<#DelControl/3>"});
    QCOMPARE(f.changes->size(), 1);
    QCOMPARE(f.table()->rowCount(), 2);
    QCOMPARE(f.shown(0), QStringLiteral("1|a|A|0"));
    QCOMPARE(f.shown(1), QStringLiteral("5|e|E|0"));
    QCOMPARE(f.listOrder(), (QStringList{"1|a|A|0", "5|e|E|0"}));
    // The widget is deleted later, through the event loop; QTRY polls until then, for at most 30
    // seconds.
    QTRY_VERIFY_WITH_TIMEOUT(record.isNull(), 30000);
}

void tst_CItemTabWidgetoperate::noButtonActsWithoutDevice()
{
    ControlFixture f;
    // Type 1 with "0x12" would give a warning if the button acted.
    QVERIFY(f.start({{7, 1, "Proj", "0x12"}}, false));
    ModalScript script;
    CItemTabWidgetoperate *record = f.recordOf(7);
    record->m_pBtnSend->click();
    record->m_pBtnEdit->click();
    record->m_pBtnDele->click();
    // Gives any queued work 50 ms to show up before the checks.
    QTest::qWait(50);
    QVERIFY(script.seen.isEmpty()); // no warning, no edit question
    QCOMPARE(f.sentCommands(), QList<QByteArray>());
    QCOMPARE(f.table()->rowCount(), 1);
    // Both the table row and the row widget list still hold the record.
    QCOMPARE(f.dialog->m_listRowWidgets.size(), 1);
}

QTEST_MAIN(tst_CItemTabWidgetoperate)
#include "tst_citemtabwidgetoperate.moc"
