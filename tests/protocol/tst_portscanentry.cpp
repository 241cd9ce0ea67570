/*
 * Table-driven checks of the helpers that read port-scan entries and bracketed port labels, and of
 * two helpers that search a whole scan list. portOfEntry is expected to take the number after the
 * first slash and give 0 for any malformed entry. portTextOfLabel is expected to give the text
 * inside the first bracket pair. The two list helpers are run against one mixed scan each.
 */
#include <QtTest>

#include "portscanentry.h"

// Port-scan entries and "[port] name" labels: every reader of either goes
// through these helpers, so the device variants are pinned down here.
class tst_PortScanEntry : public QObject
{
    Q_OBJECT

private slots:
    void portOfEntry_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<int>("port");
        QTest::newRow("splice output") << "<Port /12/Out/PJ-HDMI/V1/V2>" << 12;
        QTest::newRow("blank after the number") << "<Port /3 /In/HDMI/V1.0/V2.0>" << 3;
        QTest::newRow("input") << "<Port /3/In/HDMI/V1.0/V2.0>" << 3;
        QTest::newRow("three digits") << "<Port /288/Out/PJ-HDMI/V1/V2>" << 288;
        // The scan marker reads as port 0, the same value every malformed row below gives, so a
        // result of 0 cannot tell the two apart.
        QTest::newRow("scan marker") << "<Port/StartScanning>" << 0;
        QTest::newRow("no number") << "<Port /x/In/HDMI>" << 0;
        // The number must end at a slash or a blank; a letter right after it makes the whole entry
        // give 0, not 12.
        QTest::newRow("digits then letters") << "<Port /12x/In/HDMI>" << 0;
        QTest::newRow("no slash") << "<Port 3 In>" << 0;
        QTest::newRow("empty") << "" << 0;
    }
    void portOfEntry()
    {
        QFETCH(QString, entry);
        QFETCH(int, port);
        QCOMPARE(::portOfEntry(entry), port);
    }

    void portTextOfLabel_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        QTest::newRow("matrix cell") << "[5] Center Video5" << "5";
        QTest::newRow("splice output") << "[12] Out12" << "12";
        QTest::newRow("tree item without blank") << "[7]Camera" << "7";
        QTest::newRow("no brackets: the whole label") << "7" << "7";
        QTest::newRow("name without brackets") << "Camera" << "Camera";
        // A missing closing bracket changes the cut: everything after the opening bracket is
        // returned, the blank included.
        QTest::newRow("no closing bracket: the rest") << "[9 Desk" << "9 Desk";
        QTest::newRow("first pair counts") << "[3] [4]" << "3";
        QTest::newRow("empty") << "" << "";
    }
    void portTextOfLabel()
    {
        QFETCH(QString, label);
        QFETCH(QString, text);
        QCOMPARE(::portTextOfLabel(label), text);
    }

    // The first input entry of a port decides; outputs of the same number
    // and later entries do not.
    void hdmiInputs()
    {
        const QStringList scan{"<Port /3/Out/HDMI/V1/V2>", "<Port /3/In/DVI/V1/V2>", "<Port /3/In/HDMI/V1/V2>",
                               "<Port /5 /In/HDMI/V1.0/V2.0>", "<Port /12/Out/PJ-HDMI/V1/V2>"};
        QVERIFY(!isHdmiInputEntry(scan, 3));
        QVERIFY(isHdmiInputEntry(scan, 5));
        QVERIFY(!isHdmiInputEntry(scan, 12)); // an output only
        // Port 0 and a port absent from the list both give false, with no error.
        QVERIFY(!isHdmiInputEntry(scan, 0));
        QVERIFY(!isHdmiInputEntry(scan, 9));
    }

    void spliceOutputs()
    {
        const QStringList scan{"<Port /12/Out/PJ-HDMI/V1/V2>", "<Port /3/In/HDMI/V1/V2>", "<Port /2/Out/DVI/V1/V2>",
                               "<Port /14 /Out/PJ-DVI/V1/V2>", "<Port/StartScanning>"};
        // Only outputs whose card word starts with PJ- are listed, in scan order. The input, the
        // plain DVI output and the marker are left out, and the blank after 14 still parses.
        QCOMPARE(spliceOutputPorts(scan), (QList<int>{12, 14}));
    }
};

QTEST_APPLESS_MAIN(tst_PortScanEntry)
#include "tst_portscanentry.moc"
