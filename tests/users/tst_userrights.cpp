// The limit texts of a user record: what each user_Limit text grants, which
// ports a port text permits, and what the rights editor writes back. The
// decoder must accept every writer's form (the editor's six digits, the
// built-in "FFFFFFFF") and degrade malformed texts to fewer rights, never more.

#include "userrights.h"

#include <QtTest>

namespace {

// 144 "0" entries, the text portRightsText writes when no port is granted.
QStringList zeros144()
{
    QStringList list;
    for (int i = 0; i < 144; ++i)
        list << QStringLiteral("0");
    return list;
}

QStringList numbers(std::initializer_list<int> values)
{
    QStringList list;
    for (int v : values)
        list << QString::number(v);
    return list;
}

// Inclusive of both ends, so range(0, 17) lists all 18 rights.
QStringList range(int first, int last)
{
    QStringList list;
    for (int v = first; v <= last; ++v)
        list << QString::number(v);
    return list;
}

} // namespace

class tst_UserRights : public QObject
{
    Q_OBJECT

private slots:
    void functionRights_data();
    void functionRights();
    void portEntries_data();
    void portEntries();
    void editorTexts_data();
    void editorTexts();
    void everySingleRightReadsBack();
    void portTextHas144Entries();
    void levels_data();
    void levels();
};

// The expected lists read the text as two-digit hex pairs, with pair n holding rights 8n to 8n+7,
// bit 0 first. For 0a0a01 the pairs 0a, 0a and 01 give rights 1 and 3, then 9 and 11, then 16. A
// lone last digit counts as a pair of its own, so F gives 0 to 3 and 001 gives 8. A pair that is
// not two hex digits counts as 0, and bits past right 17, as in 0000fc, are dropped.
void tst_UserRights::functionRights_data()
{
    QTest::addColumn<QStringList>("limits");
    QTest::addColumn<QStringList>("rights");

    QTest::newRow("built-in FFFFFFFF") << QStringList{"FFFFFFFF"} << range(0, 17);
    QTest::newRow("editor's all rights") << QStringList{"ffff03"} << range(0, 17);
    QTest::newRow("editor's 0a0a01") << QStringList{"0a0a01"} << numbers({1, 3, 9, 11, 16});
    QTest::newRow("empty text") << QStringList{""} << QStringList();
    QTest::newRow("no text at all") << QStringList() << QStringList();
    QTest::newRow("odd length: last digit alone") << QStringList{"F"} << range(0, 3);
    QTest::newRow("odd length after a full pair") << QStringList{"001"} << numbers({8});
    QTest::newRow("bits past right 17 ignored") << QStringList{"0000fc"} << QStringList();
    QTest::newRow("invalid pair counts as 0") << QStringList{"zz01"} << numbers({8});
    QTest::newRow("sign is no digit") << QStringList{"+f01"} << numbers({8});
    QTest::newRow("hex prefix is no digit") << QStringList{"0x01"} << numbers({8});
    QTest::newRow("only the first element counts") << QStringList{"01", "ff"} << numbers({0});
}

void tst_UserRights::functionRights()
{
    QFETCH(QStringList, limits);
    QFETCH(QStringList, rights);
    QStringList inputs, outputs;
    // setUserLimits decodes in place: limits comes back as the numbers of the granted rights,
    // while the port lists stay empty here.
    setUserLimits(limits, inputs, outputs);
    QCOMPARE(limits, rights);
}

void tst_UserRights::portEntries_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("ports");

    // Ports are numbered from 1 by entry position, and only an entry exactly equal to 1 permits.
    // So "0,1,1" gives ports 2 and 3, and in "1, 1,01,true,1" entries 2 to 4 are refused, leaving
    // ports 1 and 5.
    QTest::newRow("0,1,1") << "0,1,1" << numbers({2, 3});
    QTest::newRow("trailing comma adds a denying entry") << "1,0," << numbers({1});
    QTest::newRow("empty") << "" << QStringList();
    QTest::newRow("only exact 1 permits") << "1, 1,01,true,1" << numbers({1, 5});
}

void tst_UserRights::portEntries()
{
    QFETCH(QString, text);
    QFETCH(QStringList, ports);
    QStringList limits;
    QStringList inputs = text.split(QLatin1Char(','));
    // Both lists get the same entries, so the test shows that inputs and outputs decode alike.
    QStringList outputs = inputs;
    setUserLimits(limits, inputs, outputs);
    QCOMPARE(inputs, ports);
    QCOMPARE(outputs, ports);
}

// The editor's direction: flags in, six lower-case hex digits out. Right 17 alone is bit 1 of the
// third pair, which gives 000002.
void tst_UserRights::editorTexts_data()
{
    QTest::addColumn<QList<int>>("granted");
    QTest::addColumn<QString>("text");

    QList<int> all;
    for (int i = 0; i < 18; ++i)
        all << i;
    QTest::newRow("all") << all << "ffff03";
    QTest::newRow("none") << QList<int>() << "000000";
    QTest::newRow("1 3 9 11 16") << QList<int>{1, 3, 9, 11, 16} << "0a0a01";
    QTest::newRow("17 alone") << QList<int>{17} << "000002";
}

void tst_UserRights::editorTexts()
{
    QFETCH(QList<int>, granted);
    QFETCH(QString, text);
    QVector<bool> flags(UserRights::kRightCount);
    for (int right : granted)
        flags[right] = true;
    QCOMPARE(UserRights::functionRightsText(flags), text);
}

void tst_UserRights::everySingleRightReadsBack()
{
    // Each right alone goes through the editor's text and back through the decoder, so writer and
    // reader agree on every bit position.
    for (int right = 0; right < UserRights::kRightCount; ++right) {
        QVector<bool> flags(UserRights::kRightCount);
        flags[right] = true;
        QStringList limits{UserRights::functionRightsText(flags)};
        QStringList inputs, outputs;
        setUserLimits(limits, inputs, outputs);
        QCOMPARE(limits, QStringList{QString::number(right)});
    }
}

void tst_UserRights::portTextHas144Entries()
{
    // Ports 145, 0 and -2 lie outside 1 to 144 and are dropped. The text still has 144 entries and
    // no trailing comma, unlike the "1,0," form seeded elsewhere.
    const QString text = UserRights::portRightsText({1, 3, 144, 145, 0, -2});
    const QStringList entries = text.split(QLatin1Char(','));
    QCOMPARE(entries.size(), 144);
    QVERIFY(!text.endsWith(QLatin1Char(',')));
    QStringList inputs = entries, outputs, limits;
    setUserLimits(limits, inputs, outputs);
    // Ports outside 1 to 144 are not written, so they are not permitted.
    QCOMPARE(inputs, numbers({1, 3, 144}));
    // No ports gives 144 zero entries, not an empty text.
    QCOMPARE(UserRights::portRightsText({}), zeros144().join(QLatin1Char(',')));
}

void tst_UserRights::levels_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("level");
    // Administrators rank 3 and both user types rank 2. Anything else, including a different
    // letter case, ranks 0.
    QTest::newRow("Administrators") << "Administrators" << 3;
    QTest::newRow("User") << "User" << 2;
    QTest::newRow("Advanced User") << "Advanced User" << 2;
    QTest::newRow("case matters") << "administrators" << 0;
    QTest::newRow("empty") << "" << 0;
}

void tst_UserRights::levels()
{
    QFETCH(QString, type);
    QFETCH(int, level);
    QCOMPARE(UserRights::levelOfType(type), level);
}

QTEST_GUILESS_MAIN(tst_UserRights)
#include "tst_userrights.moc"
