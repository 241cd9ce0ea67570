/*
 * Table-driven checks of two CentralControl helpers. lowestFreeNumber gives the smallest positive
 * number missing from a list, and isHexText accepts text made only of hex digits.
 */
#include <QtTest>

#include "centralcontrolrules.h"

// The lowest free number of a new row and the hexadecimal rule.
class tst_CentralControlRules : public QObject
{
    Q_OBJECT

private slots:
    void lowestFreeNumber_data();
    void lowestFreeNumber();
    void hexText_data();
    void hexText();
};

void tst_CentralControlRules::lowestFreeNumber_data()
{
    QTest::addColumn<QList<int>>("numbers");
    QTest::addColumn<int>("expected");
    // An empty list gives 1 and {1,2,4} gives the gap 3. Order does not matter, and 0 or negatives
    // fill no slot, so {0,-3,1} gives 2.
    QTest::newRow("none") << QList<int>{} << 1;
    QTest::newRow("2, 3") << QList<int>{2, 3} << 1;
    QTest::newRow("1, 2, 4") << QList<int>{1, 2, 4} << 3;
    QTest::newRow("1, 2, 3") << QList<int>{1, 2, 3} << 4;
    QTest::newRow("unsorted 4, 1, 2") << QList<int>{4, 1, 2} << 3;
    QTest::newRow("0 and negatives take no number") << QList<int>{0, -3, 1} << 2;
}

void tst_CentralControlRules::lowestFreeNumber()
{
    QFETCH(QList<int>, numbers);
    QFETCH(int, expected);
    QCOMPARE(CentralControl::lowestFreeNumber(numbers), expected);
}

void tst_CentralControlRules::hexText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("hex");
    // Empty text and odd lengths still count as hex. A 0x prefix, blanks, non-hex letters, line
    // breaks and the non-ASCII digit row are refused.
    QTest::newRow("empty") << "" << true;
    QTest::newRow("0") << "0" << true;
    QTest::newRow("odd ABC") << "ABC" << true;
    QTest::newRow("mixed case 0a0B") << "0a0B" << true;
    QTest::newRow("all digits") << "0123456789abcdefABCDEF" << true;
    QTest::newRow("0x prefix") << "0x12" << false;
    QTest::newRow("blank") << "0A ff" << false;
    QTest::newRow("G") << "G" << false;
    QTest::newRow("line break") << "0A\n" << false;
    QTest::newRow("full-width digit") << QString::fromUtf8("\xef\xbc\x91") << false;
}

void tst_CentralControlRules::hexText()
{
    QFETCH(QString, text);
    QFETCH(bool, hex);
    QCOMPARE(CentralControl::isHexText(text), hex);
}

// Runs without an application object, since neither helper is given one.
QTEST_APPLESS_MAIN(tst_CentralControlRules)
#include "tst_centralcontrolrules.moc"
