/*
 * Checks the command builders that return the exact bytes sent to the central control, and the two
 * checks that decide whether a name or a command text fits its field. commandBytes compares each
 * built command with a literal byte array, so any change to a tag, a separator or the zero padding
 * shows up as a byte mismatch. The rows imply a 40-byte name field and a 50-byte command field,
 * both counted in UTF-8 bytes. fieldLimits walks both limits from one byte below to one byte
 * above.
 */
#include <QtTest>

#include "controlcommands.h"

// The central-control commands: exact bytes, padding and the field limits.
class tst_ControlCommands : public QObject
{
    Q_OBJECT

private slots:
    void commandBytes_data();
    void commandBytes();
    void fieldLimits_data();
    void fieldLimits();
};

namespace {

// Builds the zero padding that fills a name or command field after its text.
QByteArray zeros(int count)
{
    return QByteArray(count, '\0');
}

// Repeated 13 times this gives 39 bytes and repeated 14 times it gives 42, so it lands on either
// side of the 40-byte name field while the character count stays small.
const QString kHan = QString::fromUtf8("\xe7\x81\xaf"); // one character, three UTF-8 bytes

} // namespace

void tst_ControlCommands::commandBytes_data()
{
    QTest::addColumn<QByteArray>("actual");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("port KeyBoard") << ControlCommands::port(2) << QByteArray("<#Cmd_Port2>");
    QTest::newRow("baud 230400") << ControlCommands::baud(3) << QByteArray("<#Cmd_Baud3>");
    // Byte count: the 22-byte prefix "<#AddControl_Name/1/1/", 4 bytes of name, 36 zero bytes and
    // the ">" make 63, and 4 + 36 fill the 40-byte name field.
    QTest::newRow("name Lamp, hex: 63 bytes")
        << ControlCommands::addName(1, 1, QStringLiteral("Lamp")) << QByteArray("<#AddControl_Name/1/1/Lamp" + zeros(36) + ">");
    QTest::newRow("empty name is forty zero bytes")
        << ControlCommands::addName(12, 0, QString()) << QByteArray("<#AddControl_Name/12/0/" + zeros(40) + ">");
    // 13 × 3 = 39 UTF-8 bytes, so one zero byte pads the name to 40. Padding is counted in bytes,
    // not characters.
    QTest::newRow("13 CJK characters take one zero byte")
        << ControlCommands::addName(3, 0, kHan.repeated(13))
        << QByteArray("<#AddControl_Name/3/0/" + kHan.repeated(13).toUtf8() + zeros(1) + ">");
    // Separator and terminator characters inside a name are neither escaped nor refused. They only
    // use up bytes of the 40-byte field (5 + 35).
    QTest::newRow("'>' and '/' go out verbatim")
        << ControlCommands::addName(4, 0, QStringLiteral("a/b>c"))
        << QByteArray("<#AddControl_Name/4/0/a/b>c" + zeros(35) + ">");
    // Byte count: the 17-byte "<#AddControl_Cmd/", "1/", the 2-byte command, 48 zero bytes and ">"
    // make 70. The command field is 50 bytes (2 + 48).
    QTest::newRow("command 0A: 70 bytes")
        << ControlCommands::addCommand(1, QStringLiteral("0A")) << QByteArray("<#AddControl_Cmd/1/0A" + zeros(48) + ">");
    // A command that already fills all 50 bytes gets no padding, so ">" follows it directly.
    QTest::newRow("50-byte command unpadded")
        << ControlCommands::addCommand(2, QString(50, QLatin1Char('x')))
        << QByteArray("<#AddControl_Cmd/2/" + QByteArray(50, 'x') + ">");
    QTest::newRow("delete") << ControlCommands::remove(5) << QByteArray("<#DelControl/5>");
    QTest::newRow("send") << ControlCommands::send(7) << QByteArray("<#Cmd_Send7>");
}

void tst_ControlCommands::commandBytes()
{
    QFETCH(QByteArray, actual);
    QFETCH(QByteArray, expected);
    QCOMPARE(actual, expected);
}

void tst_ControlCommands::fieldLimits_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("nameFits");
    QTest::addColumn<bool>("commandFits");

    // Each limit is tested one byte below and one byte above it. Text of 41 to 50 bytes fits a
    // command but not a name.
    QTest::newRow("40 ASCII bytes") << QString(40, QLatin1Char('n')) << true << true;
    QTest::newRow("41 ASCII bytes") << QString(41, QLatin1Char('n')) << false << true;
    QTest::newRow("13 CJK, 39 bytes") << kHan.repeated(13) << true << true;
    QTest::newRow("14 CJK, 42 bytes") << kHan.repeated(14) << false << true;
    QTest::newRow("50 bytes") << QString(50, QLatin1Char('c')) << false << true;
    QTest::newRow("51 bytes") << QString(51, QLatin1Char('c')) << false << false;
}

void tst_ControlCommands::fieldLimits()
{
    QFETCH(QString, text);
    QFETCH(bool, nameFits);
    QFETCH(bool, commandFits);
    QCOMPARE(ControlCommands::nameFits(text), nameFits);
    QCOMPARE(ControlCommands::commandFits(text), commandFits);
}

QTEST_APPLESS_MAIN(tst_ControlCommands)
#include "tst_controlcommands.moc"
