/*
 * Checks that the byte-level readers fieldToInt, fieldToFloat, trimmedFieldText and splitFields
 * give, for the same bytes, exactly what decoding to QString and calling toInt, toFloat, trimmed
 * and split gives. Hand-picked fields and an exhaustive run over every string of up to four bytes
 * from a small alphabet both go through agreement. agreement gathers every mismatch into one
 * message, so a failure names the field and each reader that disagreed. The split test compares
 * counts and parts against QString::split with empty parts kept, using a four-slot buffer.
 */
#include <QtTest>

#include <cmath>
#include <cstring>

#include "replyfields.h"

// The in-place field readers must answer what the text route (QString's
// fromUtf8, split, trimmed, toInt, toFloat) answers for the same bytes: the
// recognizers switched from one to the other without changing a decoded value.
class TestReplyFields : public QObject
{
    Q_OBJECT

private slots:
    void numbersAndTextsAgreeWithTheTextRoute_data();
    void numbersAndTextsAgreeWithTheTextRoute();
    void everyShortFieldAgreesWithTheTextRoute();
    void splitAgreesWithTheTextRoute_data();
    void splitAgreesWithTheTextRoute();
};

namespace {

std::string_view viewOf(const QByteArray &bytes)
{
    // The view points into the QByteArray's own buffer, so it is only valid while that array is
    // alive.
    return std::string_view(bytes.constData(), size_t(bytes.size()));
}

bool sameFloat(float a, float b)
{
    // Bits are compared rather than using ==, so -0 and +0 count as different (the "-0" row must
    // keep its sign), and any two NaNs count as equal even though NaN never equals itself under
    // ==.
    return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0;
}

QString agreement(const QByteArray &field)
{
    // Decoding once here means invalid UTF-8 becomes replacement characters exactly as the text
    // route sees them.
    const QString text = QString::fromUtf8(field);
    QStringList differences;
    // Each reader is called again inside the message so the mismatching value is shown. When all
    // three agree, the list stays empty and the joined result is an empty QString.
    if (fieldToInt(viewOf(field)) != text.toInt())
        differences << QStringLiteral("int %1 vs %2").arg(fieldToInt(viewOf(field))).arg(text.toInt());
    if (!sameFloat(fieldToFloat(viewOf(field)), text.toFloat()))
        differences << QStringLiteral("float %1 vs %2").arg(double(fieldToFloat(viewOf(field)))).arg(double(text.toFloat()));
    if (trimmedFieldText(viewOf(field)) != text.trimmed())
        differences << QStringLiteral("text [%1] vs [%2]").arg(trimmedFieldText(viewOf(field)), text.trimmed());
    return differences.join(QStringLiteral("; "));
}

} // namespace

void TestReplyFields::numbersAndTextsAgreeWithTheTextRoute_data()
{
    QTest::addColumn<QByteArray>("field");

    // The bounds rows pin overflow behaviour: "2147483647" must give that value, but "2147483648"
    // is out of int range, where toInt answers 0, so the reader must answer 0 too.
    const QList<QByteArray> fields{
        "12", " 12 ", "\t7\n", "+5", "-0", "-17", "012", "", " ", "+", "-", "+-1", "1 2", "12a", "0x12",
        "1,000", "2147483647", "2147483648", "-2147483648", "-2147483649", "000000000000012", "99999999999",
        "41.5", " 41.5 ", "-3.25", "1.", ".5", "-.5", "1e2", "4E1", "inf", "nan", "+41.5", "1.2.3", "0.1",
        "3.4028235e38", "1e400", "1e-50", "12345678901234567890.5", "0.000000000000000000001",
        "V1.0.3", "HDMI", " PJ-HDMI ",
        // Beyond ASCII: no-break spaces, ideographic space, digits of other scripts, broken UTF-8.
        "\xC2\xA0" "12", "12\xC2\xA0", "\xE3\x80\x80" "7", "\xD9\xA3", "\xFF" "1", "1\xC3", "\xC2\x85" "4.5",
    };
    // Percent-encoding makes whitespace, control and non-ASCII bytes readable in the row name.
    for (const QByteArray &field : fields)
        QTest::newRow(field.toPercentEncoding().constData()) << field;
}

void TestReplyFields::numbersAndTextsAgreeWithTheTextRoute()
{
    QFETCH(QByteArray, field);
    // An empty string means every reader agreed; otherwise the failure prints the collected
    // differences.
    QCOMPARE(agreement(field), QString());
}

// Every field of up to four bytes over the characters numbers are made of.
void TestReplyFields::everyShortFieldAgreesWithTheTextRoute()
{
    // There are 14 characters: space, tab, both signs, dot, four digits, both exponent letters, x,
    // comma and slash. With the empty field that gives 1 + 14 + 196 + 2744 + 38416 = 41371 fields.
    const QByteArray alphabet(" \t+-.0179eEx,/");
    // The empty field is the seed that the length-1 pass extends.
    QList<QByteArray> fields{QByteArray()};
    for (int length = 1; length <= 4; ++length) {
        QList<QByteArray> longer;
        for (const QByteArray &field : fields) {
            // fields holds every shorter length too, so only the previous length is extended;
            // without this skip, shorter strings would be extended again into duplicates.
            if (field.size() != length - 1)
                continue;
            for (const char c : alphabet)
                longer << field + c;
        }
        // New fields are appended after the inner loops so the list is never grown while it is
        // being iterated.
        fields += longer;
    }
    for (const QByteArray &field : fields) {
        const QString difference = agreement(field);
        // The field is put in brackets so leading and trailing whitespace is visible in the
        // message.
        QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("[%1]: %2").arg(QString::fromLatin1(field), difference)));
    }
}

void TestReplyFields::splitAgreesWithTheTextRoute_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("separator");

    QTest::newRow("port scan") << QByteArray("12/In/HDMI/V1.0.3/V2.1.0") << QByteArray("/");
    QTest::newRow("empty parts kept") << QByteArray("//a//") << QByteArray("/");
    QTest::newRow("empty text") << QByteArray() << QByteArray(",");
    QTest::newRow("no separator") << QByteArray("abc") << QByteArray(",");
    // There are 11 parts and room for 4: the returned count must still be 11, while only the first
    // four slots are filled.
    QTest::newRow("more parts than room") << QByteArray("1,2,3,4,5,6,7,8,9,10,11") << QByteArray(",");
    QTest::newRow("arrow") << QByteArray("12->34") << QByteArray("->");
    // QString::split gives "-1", "", "-" and "2-", so the reader must match "->" at the second
    // dash of "-->" and not at the first.
    QTest::newRow("arrow pieces") << QByteArray("-1->->-->2-") << QByteArray("->");
    QTest::newRow("beyond ASCII") << QByteArray("\xC3\xA9/\xFF/\xE2\x82") << QByteArray("/");
}

void TestReplyFields::splitAgreesWithTheTextRoute()
{
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, separator);

    // KeepEmptyParts makes "//a//" five parts (two empty, "a", two empty), and empty text one
    // empty part.
    const QStringList expected = QString::fromUtf8(text).split(QString::fromLatin1(separator), Qt::KeepEmptyParts);
    constexpr int kRoom = 4;
    std::string_view parts[kRoom];
    // A one-byte separator goes through the char overload and a longer one through the string_view
    // overload, so both forms are checked against the same expectation.
    const int count = separator.size() == 1 ? splitFields(viewOf(text), separator.at(0), parts, kRoom)
                                            : splitFields(viewOf(text), viewOf(separator), parts, kRoom);
    QCOMPARE(count, expected.size());
    // Only the first kRoom parts exist in the buffer, so comparison stops there even when the
    // count is larger.
    for (int i = 0; i < qMin(count, kRoom); ++i)
        QCOMPARE(QString::fromUtf8(parts[i].data(), int(parts[i].size())), expected.at(i));
}

QTEST_GUILESS_MAIN(TestReplyFields)
#include "tst_replyfields.moc"
