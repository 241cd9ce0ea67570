/*
 * Checks byte for byte the frames that UserCommands builds for login, user accounts, port rights
 * and deletion. Each row pairs a built frame with one assembled by hand from fixed-width fields
 * padded with zero bytes, where widths count UTF-8 bytes rather than characters. commandBytes
 * compares the two and also checks that a login frame is never shorter than 71 bytes.
 */
#include <QtTest>

#include "usercommands.h"

namespace {

QByteArray zeros(int count)
{
    // Padding in every frame is NUL bytes, not spaces.
    return QByteArray(count, '\0');
}

} // namespace

// The login frame and the device's user commands: exact bytes on the wire.
class tst_UserCommands : public QObject
{
    Q_OBJECT

private slots:
    void commandBytes_data();
    void commandBytes();
};

void tst_UserCommands::commandBytes_data()
{
    QTest::addColumn<QByteArray>("actual");
    QTest::addColumn<QByteArray>("expected");

    const QString threeByte = QString::fromUtf8("\xe7\x94\xa8"); // one character, three UTF-8 bytes

    // 71 = "<EntrySys/" (10) + a 40-byte name field (ADMIN plus 35 zeros) + a 20-byte password
    // field + ">".
    QTest::newRow("login ADMIN, empty password: 71 bytes")
        << UserCommands::loginFrame(QStringLiteral("ADMIN"), QString())
        << QByteArray("<EntrySys/ADMIN" + zeros(35) + zeros(20) + ">");
    QTest::newRow("login name and password")
        << UserCommands::loginFrame(QStringLiteral("op"), QStringLiteral("pw"))
        << QByteArray("<EntrySys/op" + zeros(38) + "pw" + zeros(18) + ">");
    QTest::newRow("login name of 12 three-byte characters fills 36 of 40 bytes")
        << UserCommands::loginFrame(threeByte.repeated(12), QStringLiteral("x"))
        << QByteArray("<EntrySys/" + threeByte.repeated(12).toUtf8() + zeros(4) + "x" + zeros(19) + ">");
    // The '>' inside the password is not escaped; the field width, not the terminator, marks where
    // the password ends.
    QTest::newRow("login password holding '>' stays in its field")
        << UserCommands::loginFrame(QStringLiteral("a"), QStringLiteral("p>q"))
        << QByteArray("<EntrySys/a" + zeros(39) + "p>q" + zeros(17) + ">");

    // 57 zeros = 37 to fill "abc" to 40 bytes + 20 for the empty password, followed by an 8-byte
    // rights field that "FFFFFFFF" fills exactly.
    QTest::newRow("account: id 7, abc, empty password, FFFFFFFF")
        << UserCommands::userAccount(QStringLiteral("7"), QStringLiteral("abc"), QString(), QStringLiteral("FFFFFFFF"))
        << QByteArray("<#User/7/1/abc" + zeros(57) + "FFFFFFFF>");
    // The widths are the same as above: name 40, password 20, rights 8, so "ffff03" takes two zero
    // bytes.
    QTest::newRow("account: six-digit rights get two zero bytes")
        << UserCommands::userAccount(QStringLiteral("12"), QStringLiteral("n"), QStringLiteral("p"), QStringLiteral("ffff03"))
        << QByteArray("<#User/12/1/n" + zeros(39) + "p" + zeros(19) + "ffff03" + zeros(2) + ">");
    // A 41-byte name is not cut to 40, and fields of exactly 20 and 10 bytes get no padding.
    QTest::newRow("account: over-long fields are sent whole, exact ones without zeros")
        << UserCommands::userAccount(QStringLiteral("3"), QString(41, QLatin1Char('N')), QString(20, QLatin1Char('P')),
                                     QStringLiteral("FFFFFFFFFF"))
        << QByteArray("<#User/3/1/" + QByteArray(41, 'N') + QByteArray(20, 'P') + "FFFFFFFFFF>");
    // Two three-byte characters make 6 bytes, so 34 zeros fill the name to 40, then 20 and 8 zeros
    // for the empty password and rights.
    QTest::newRow("account: non-ASCII name padded by its UTF-8 length")
        << UserCommands::userAccount(QStringLiteral("4"), threeByte.repeated(2), QString(), QString())
        << QByteArray("<#User/4/1/" + threeByte.repeated(2).toUtf8() + zeros(34) + zeros(20) + zeros(8) + ">");

    // 144 ones joined by commas is 144 + 143 = 287 bytes, one short of the 288-byte rights field.
    const QString ports144 = QStringList(QVector<QString>(144, QStringLiteral("1")).toList()).join(QLatin1Char(','));
    QTest::newRow("input rights: 144 ports (287 bytes) and one zero byte")
        << UserCommands::userPortRights(QStringLiteral("5"), 2, ports144)
        << QByteArray("<#User/5/2/" + ports144.toLatin1() + zeros(1) + ">");
    // "1,0" is 3 bytes, so 285 zeros reach 288.
    QTest::newRow("output rights: short text filled to 288")
        << UserCommands::userPortRights(QStringLiteral("5"), 3, QStringLiteral("1,0"))
        << QByteArray("<#User/5/3/1,0" + zeros(285) + ">");
    QTest::newRow("delete") << UserCommands::userDelete(QStringLiteral("9")) << QByteArray("<#Del/9>");
}

void tst_UserCommands::commandBytes()
{
    QFETCH(QByteArray, actual);
    QFETCH(QByteArray, expected);
    QCOMPARE(actual, expected);
    // Frames longer than 71 bytes skip this check; any login frame of 71 bytes or less must be
    // exactly 71.
    if (actual.startsWith("<EntrySys/") && actual.size() <= 71)
        QCOMPARE(actual.size(), 71);
}

QTEST_MAIN(tst_UserCommands)
#include "tst_usercommands.moc"
