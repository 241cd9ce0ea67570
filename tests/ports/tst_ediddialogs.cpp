/*
 * Drives the EDID dialogs by clicking their named child widgets, then compares what reaches the
 * fake device, as collected by fixture.settle, byte for byte. A QSignalSpy on
 * si_setMonitorSendCommand tells the two send paths apart: direct writes are expected to raise no
 * echo, and gateway writes one echo per command. The host's connected flag, the queued file answer
 * and the active language are set on the fixture before a click. The notices and file requests it
 * records are read back afterwards. init puts the host online, clears those answers and starts the
 * wire afresh, so no test sees bytes left by another.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeWidgetItem>
#include <QtTest>

#include "cdatainputitem.h"
#include "cdlgedidcopy.h"
#include "cdlgedidwindws_in.h"
#include "cdlgedidwindws_out.h"
#include "ctreewidgetsignalmgr.h"
#include "portfixture.h"

namespace {

// Finds the button by object name and clicks it; a missing button fails the test, with that name
// as the message.
void clickButton(QWidget &dialog, const char *name)
{
    auto *button = dialog.findChild<QPushButton *>(QLatin1String(name));
    QVERIFY2(button, name);
    QTest::mouseClick(button, Qt::LeftButton);
}

// Selects the entry whose text matches. findText gives -1 for an absent text, which clears the
// selection, so the QCOMPARE fails rather than a stale entry being used.
void choose(QWidget &dialog, const char *combo, const QString &text)
{
    auto *box = dialog.findChild<QComboBox *>(QLatin1String(combo));
    QVERIFY2(box, combo);
    box->setCurrentIndex(box->findText(text));
    QCOMPARE(box->currentText(), text);
}

// Lists the combo's entries in order, for comparing what a dialog offers.
QStringList entriesOf(QWidget &dialog, const char *combo)
{
    QStringList texts;
    auto *box = dialog.findChild<QComboBox *>(QLatin1String(combo));
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}

} // namespace

// The three EDID dialogs: copies written straight to the control link (the
// input and output dialogs) or through the gateway (the copy dialog), and
// the upload of an EDID file in one write.
class tst_EdidDialogs : public QObject
{
    Q_OBJECT

    PortFixture fixture;
    // Scratch folder for the EDID files made by writeFile; QTemporaryDir removes it together with
    // the test object.
    QTemporaryDir files;

    // Writes the bytes to a file in the scratch folder and returns its path. It returns an empty
    // string when the file cannot be opened or is written short, and the callers check for that
    // with QVERIFY.
    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        QFile file(files.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return QString();
        return file.fileName();
    }

private slots:
    // Stops the whole run early if the fixture cannot reach the fake device or the scratch folder
    // cannot be made.
    void initTestCase()
    {
        QVERIFY(fixture.online());
        QVERIFY(files.isValid());
    }
    void init()
    {
        // init also runs before each row of a data-driven test, so a row that goes offline does
        // not carry over into the next row.
        fixture.host->connected = true;
        fixture.resetAnswers();
        fixture.startFresh();
    }

    // ---- input EDID dialog: copy ----

    void inputCopy_data()
    {
        // entry is the combo text, wire the exact command expected (empty for none) and notice the
        // warning expected (empty for none).
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QByteArray>("wire");
        QTest::addColumn<QString>("notice");
        // The source comes first and the dialog's port last: [5] with m_strPort 3 gives 5EDIDTo3.,
        // nine bytes.
        QTest::newRow("matrix output") << "[5] Center Video5" << true << QByteArray("5EDIDTo3.") << QString();
        QTest::newRow("splice output") << "[12] Out12" << true << QByteArray("12EDIDTo3.") << QString();
        QTest::newRow("offline") << "[5] Center Video5" << false << QByteArray() << QString();
        // An entry without a number in its brackets cannot be parsed into a port, so it raises the
        // warning instead of a command.
        QTest::newRow("no port") << "[x] Broken" << true << QByteArray() << "未能解析出正确的端口";
        // The port is checked before the connection: offline, the unparsable entry still raises
        // the warning, while the parsable offline row raises nothing.
        QTest::newRow("no port, offline") << "Broken" << false << QByteArray() << "未能解析出正确的端口";
    }
    void inputCopy()
    {
        QFETCH(QString, entry);
        QFETCH(bool, connected);
        QFETCH(QByteArray, wire);
        QFETCH(QString, notice);
        fixture.host->connected = connected;
        CDlgEDIDWindws_In dialog;
        dialog.m_strPort = QStringLiteral("3");
        dialog.addSourcePort(entry);
        // Direct writes are expected never to be echoed to the command monitor, so this spy must
        // stay at zero.
        QSignalSpy echoes(fixture.host, &CBaseHost::si_setMonitorSendCommand);
        if (!wire.isEmpty())
            QTest::ignoreMessage(QtDebugMsg, qPrintable("strSenddata : " + QString::fromLatin1(wire)));
        dialog.show();
        clickButton(dialog, "pushButton_OK");
        if (wire.isEmpty())
            QVERIFY(fixture.nothingSentBefore());
        else
            QCOMPARE(fixture.settle(wire.size()), wire);
        QCOMPARE(echoes.count(), 0);
        // The fixture records notices instead of showing them, so they can be compared as lists.
        QCOMPARE(fixture.noticeTexts, notice.isEmpty() ? QStringList() : QStringList{notice});
        if (!notice.isEmpty())
            QCOMPARE(fixture.noticeTitles, QStringList{"Warning"});
        QVERIFY(dialog.isVisible()); // one run may copy several times
    }

    // The opener's sources: the matrix outputs, then the splice outputs of
    // the scan, whatever spacing the firmware puts after the number.
    void inputSourcesFromTheScan()
    {
        // The splice-output labels are built while English is loaded, and the language is reset
        // before the comparison, so the labels are fixed at the time they are added.
        fixture.setLanguage(":/english");
        CDlgEDIDWindws_In dialog;
        dialog.m_strPort = QStringLiteral("3");
        // Matrix outputs come as port/name pairs and splice outputs as raw scan lines. Of the four
        // lines only ports 12 and 13 end up offered, 13 despite the space before its slash, and
        // the input line for port 3 is not offered.
        dialog.addSourcePorts({{5, "Center Video5"}, {6, "Lobby"}},
                              {"<Port /3/In/HDMI/V1/V2>", "<Port /12/Out/PJ-HDMI/V1/V2>",
                               "<Port /13 /Out/PJ-DVI/V1/V2>", "<Port /2/Out/DVI/V1/V2>"});
        fixture.setLanguage(QString());
        QCOMPARE(entriesOf(dialog, "comboBox_Incombox"),
                 (QStringList{"[5] Center Video5", "[6] Lobby", "[12] Out12", "[13] Out13"}));
        choose(dialog, "comboBox_Incombox", "[12] Out12");
        QTest::ignoreMessage(QtDebugMsg, "strSenddata : 12EDIDTo3.");
        clickButton(dialog, "pushButton_OK");
        choose(dialog, "comboBox_Incombox", "[5] Center Video5");
        QTest::ignoreMessage(QtDebugMsg, "strSenddata : 5EDIDTo3.");
        clickButton(dialog, "pushButton_OK");
        // Two clicks give two commands in click order: 10 + 9 = 19 bytes.
        QCOMPARE(fixture.settle(19), QByteArray("12EDIDTo3.5EDIDTo3."));
    }

    void emptyComboDoesNothing()
    {
        CDlgEDIDWindws_In in;
        in.m_strPort = QStringLiteral("3");
        // The input dialog is clicked without being shown. The output dialog is shown so that
        // staying open can be checked.
        clickButton(in, "pushButton_OK");
        CDlgEDIDWindws_Out out;
        out.m_strPort = QStringLiteral("3");
        out.show();
        clickButton(out, "pushButton_ok");
        QVERIFY(out.isVisible());
        QVERIFY(fixture.noticeTexts.isEmpty());
        QVERIFY(fixture.nothingSentBefore());
    }

    void disableCopy()
    {
        CDlgEDIDWindws_In dialog;
        // Copying is switched off by disabling both the OK button and the source combo.
        dialog.disableCopy();
        QVERIFY(!dialog.findChild<QPushButton *>("pushButton_OK")->isEnabled());
        QVERIFY(!dialog.findChild<QComboBox *>("comboBox_Incombox")->isEnabled());
    }

    // ---- input EDID dialog: file upload ----

    void browseFillsThePath()
    {
        CDlgEDIDWindws_In dialog;
        auto *path = dialog.findChild<QLineEdit *>("lineEdit_UpdataUrl");
        path->setText("kept");
        // An empty answer acts as a cancelled file dialog and must leave the typed path alone.
        fixture.fileAnswer = QString();
        clickButton(dialog, "pushButton_Browse");
        QCOMPARE(path->text(), QStringLiteral("kept"));
        fixture.fileAnswer = "/tmp/monitor.bin";
        clickButton(dialog, "pushButton_Browse");
        QCOMPARE(path->text(), QStringLiteral("/tmp/monitor.bin"));
        // The fixture records each file request as title|directory|filter, and both clicks ask the
        // same way, cancelled or not.
        const QString request = QStringLiteral("请选择更新文件|/|请选择bin文件 (*.bin);;");
        QCOMPARE(fixture.fileRequests, (QStringList{request, request}));
    }

    void uploadInOneWrite()
    {
        // The 256 bytes hold each value from 0 to 255 once, so any escaping or cutting at a zero
        // or '>' byte would change the wire.
        QByteArray edid(256, '\0');
        for (int i = 0; i < edid.size(); ++i)
            edid[i] = char(i); // every byte value, '>' and zero bytes included
        const QString path = writeFile("monitor.bin", edid);
        QVERIFY(!path.isEmpty());
        CDlgEDIDWindws_In dialog;
        dialog.m_strPort = QStringLiteral("3");
        dialog.findChild<QLineEdit *>("lineEdit_UpdataUrl")->setText(path);
        QSignalSpy echoes(fixture.host, &CBaseHost::si_setMonitorSendCommand);
        const int chunksBefore = fixture.device->chunks().size();
        clickButton(dialog, "pushButton_Upload");
        // The frame is the 14 header bytes <#UpdateEDID3/ (port 3 from m_strPort), then the raw
        // file, then one closing '>': 14 + 256 + 1 = 271.
        const QByteArray expected = QByteArray("<#UpdateEDID3/") + edid + '>';
        QCOMPARE(expected.size(), 271);
        QCOMPARE(fixture.settle(expected.size()), expected);
        // The upload must arrive at the device as a single chunk, not split across several writes.
        QCOMPARE(fixture.device->chunks().size() - chunksBefore, 1);
        QCOMPARE(echoes.count(), 0);
        QVERIFY(fixture.noticeTexts.isEmpty());

        // The largest EDID passes whole.
        fixture.startFresh();
        // 32768 bytes is the size limit and still passes whole, and the upper-case .BIN name is
        // accepted; 32768 + 15 frame bytes arrive.
        dialog.findChild<QLineEdit *>("lineEdit_UpdataUrl")->setText(writeFile("max.BIN", QByteArray(32768, 'e')));
        clickButton(dialog, "pushButton_Upload");
        QCOMPARE(fixture.settle(32768 + 15).size(), 32768 + 15);
    }

    void uploadRefusals_data()
    {
        // path is what is typed, and an @ prefix is replaced by a real file below; an empty notice
        // means no notice is expected.
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("notice");
        // .Bin is refused as a file type, while max.BIN in uploadInOneWrite passes.
        QTest::newRow("wrong case") << "C:/edid/a.Bin" << "Wrong file type";
        // A two-character path is refused before any file is opened.
        QTest::newRow("too short") << "in" << "Wrong file type";
        QTest::newRow("missing file") << "@/missing.bin" << "The EDID file cannot be opened.";
        // A path ending in bin without a dot passes the type check and fails only when the file is
        // opened.
        QTest::newRow("no dot, missing") << "C:/edid/abin" << "The EDID file cannot be opened.";
        QTest::newRow("empty file") << "@empty.bin" << "The EDID file is empty.";
        // 40000 bytes is over the 32768 limit that the notice names.
        QTest::newRow("too large") << "@large.bin" << "The EDID file is larger than 32768 bytes.";
        // An empty path is ignored with no notice at all.
        QTest::newRow("empty path") << "" << "";
    }
    // A refused file sends nothing, online or not.
    void uploadRefusals()
    {
        QFETCH(QString, path);
        QFETCH(QString, notice);
        // The @ rows become real files in the scratch folder, and @/missing.bin becomes a path
        // there that is never written.
        if (path == "@empty.bin")
            path = writeFile("empty.bin", QByteArray());
        else if (path == "@large.bin")
            path = writeFile("large.bin", QByteArray(40000, 'x'));
        else if (path.startsWith('@'))
            path = files.filePath("missing.bin");
        // Refusal notices are compared in English, which is loaded only around the click.
        fixture.setLanguage(":/english");
        CDlgEDIDWindws_In dialog;
        dialog.m_strPort = QStringLiteral("3");
        dialog.findChild<QLineEdit *>("lineEdit_UpdataUrl")->setText(path);
        clickButton(dialog, "pushButton_Upload");
        fixture.setLanguage(QString());
        QCOMPARE(fixture.noticeTexts, notice.isEmpty() ? QStringList() : QStringList{notice});
        QVERIFY(fixture.nothingSentBefore());
    }

    void uploadOfflineSendsNothing()
    {
        // Offline, the upload is dropped without a notice, unlike the refusals above.
        fixture.host->connected = false;
        CDlgEDIDWindws_In dialog;
        dialog.m_strPort = QStringLiteral("3");
        dialog.findChild<QLineEdit *>("lineEdit_UpdataUrl")->setText(writeFile("off.bin", QByteArray(128, 'a')));
        clickButton(dialog, "pushButton_Upload");
        QVERIFY(fixture.noticeTexts.isEmpty());
        QVERIFY(fixture.nothingSentBefore());
    }

    // The recommended-EDID row has no operation.
    void presetRowIsInert()
    {
        CDlgEDIDWindws_In dialog;
        // The preset combo holds three fixed entries whatever source is added, and its apply
        // button neither sends nor shows anything.
        dialog.addSourcePort("[5] Center Video5");
        QCOMPARE(entriesOf(dialog, "EnterEDIDSelection"),
                 (QStringList{"Recommend-4K@30", "Recommend-1080P@60/HDMI", "Recommend-1080P@60/DVI"}));
        clickButton(dialog, "btnAppInputEDID");
        QVERIFY(fixture.noticeTexts.isEmpty());
        QVERIFY(fixture.nothingSentBefore());
    }

    // ---- output EDID dialog ----

    void outputCopy_data()
    {
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QByteArray>("wire");
        // closes tells whether OK is expected to hide the dialog.
        QTest::addColumn<bool>("closes");
        QTest::addColumn<QString>("notice");
        // The output dialog reverses the order: its own port 3 comes first and the chosen input
        // last, so [5]Camera gives 3EDIDTo5.
        QTest::newRow("input 5") << "[5]Camera" << true << QByteArray("3EDIDTo5.") << true << QString();
        // Offline, OK still closes the dialog, with nothing sent and no notice.
        QTest::newRow("offline closes") << "[5]Camera" << false << QByteArray() << true << QString();
        // A bare number is read as the port itself.
        QTest::newRow("name as port") << "9" << true << QByteArray("3EDIDTo9.") << true << QString();
        // With no number at all, the dialog shows the warning, sends nothing and stays open.
        QTest::newRow("no port") << "Camera" << true << QByteArray() << false << "未能解析出正确的端口";
    }
    void outputCopy()
    {
        QFETCH(QString, entry);
        QFETCH(bool, connected);
        QFETCH(QByteArray, wire);
        QFETCH(bool, closes);
        QFETCH(QString, notice);
        fixture.host->connected = connected;
        CDlgEDIDWindws_Out dialog;
        dialog.m_strPort = QStringLiteral("3");
        dialog.addSourcePort(entry);
        dialog.show();
        QSignalSpy echoes(fixture.host, &CBaseHost::si_setMonitorSendCommand);
        if (!wire.isEmpty())
            QTest::ignoreMessage(QtDebugMsg, qPrintable("strSenddata : " + QString::fromLatin1(wire)));
        clickButton(dialog, "pushButton_ok");
        if (wire.isEmpty())
            QVERIFY(fixture.nothingSentBefore());
        else
            QCOMPARE(fixture.settle(wire.size()), wire);
        QCOMPARE(echoes.count(), 0);
        QCOMPARE(dialog.isVisible(), !closes);
        QCOMPARE(fixture.noticeTexts, notice.isEmpty() ? QStringList() : QStringList{notice});
    }

    // Only inputs whose scan entry names HDMI are offered.
    void outputOffersHdmiInputsOnly()
    {
        CDlgEDIDWindws_Out dialog;
        // Of these names, only [1] and [3] have an HDMI input scan line; [3] has a space before
        // its slash and dotted versions. 2 is DVI, 4 is an HDMI output, and the empty fifth name
        // has no line.
        dialog.addHdmiInputs({"[1]Desk", "[2]Camera", "[3]Laptop", "[4]Unknown", ""},
                             {"<Port /1/In/HDMI/V1/V2>", "<Port /2/In/DVI/V1/V2>", "<Port /3 /In/HDMI/V1.0/V2.0>",
                              "<Port /4/Out/HDMI/V1/V2>"});
        QCOMPARE(entriesOf(dialog, "comboBox_Incombox"), (QStringList{"[1]Desk", "[3]Laptop"}));
    }

    void outputCloseButtons()
    {
        // Each button gets a fresh dialog, and QAbstractButton covers both the push button and the
        // tool button.
        for (const char *button : {"pushButton_Cancel", "toolButton_close"}) {
            CDlgEDIDWindws_Out dialog;
            dialog.m_strPort = QStringLiteral("3");
            dialog.addSourcePort("[5]Camera");
            dialog.show();
            QTest::mouseClick(dialog.findChild<QAbstractButton *>(QLatin1String(button)), Qt::LeftButton);
            QVERIFY(!dialog.isVisible());
        }
        QVERIFY(fixture.nothingSentBefore());
    }

    // ---- EDID copy dialog ----

    void copyThroughTheGateway()
    {
        // The dialog reads the input records through the global registry. The registry is set only
        // around setInputPorts and then cleared with its items removed, so the later steps depend
        // only on what the dialog kept.
        CTreeWidgetSignalMgr model;
        g_pTreeWidgetSignalMgr = &model;
        QTreeWidgetItem items[3];
        // Port 9's record has an empty name.
        const QList<QPair<int, QString>> records{{2, "[2]Desk"}, {7, "[7]Camera"}, {9, ""}};
        for (int i = 0; i < records.size(); ++i) {
            auto *record = new CDataInputItem;
            record->m_nPort = records.at(i).first;
            record->m_strName = records.at(i).second;
            model.insert(&items[i], record);
        }

        CDlgEDIDCopy dialog;
        dialog.m_nSourcePort = 3;
        // 4 has no record and 9 no name: neither is offered, and the combo
        // still matches the port list.
        dialog.setInputPorts({2, 4, 9, 7});
        g_pTreeWidgetSignalMgr = nullptr;
        for (QTreeWidgetItem &item : items)
            model.removeItem(&item);
        QCOMPARE(entriesOf(dialog, "cbxInputChannel"), (QStringList{"[2]Desk", "[7]Camera"}));
        // inputPorts shrinks along with the combo to the ports actually offered, in the given
        // order: {2, 4, 9, 7} gives {2, 7}.
        QCOMPARE(dialog.inputPorts(), (QList<int>{2, 7}));

        choose(dialog, "cbxInputChannel", "[7]Camera");
        dialog.show();
        QSignalSpy echoes(fixture.host, &CBaseHost::si_setMonitorSendCommand);
        clickButton(dialog, "btnOK");
        clickButton(dialog, "btnOK");
        // The gateway form carries a $ prefix: $3EDIDTo7. is ten bytes, so two clicks give 20.
        QCOMPARE(fixture.settle(20), QByteArray("$3EDIDTo7.$3EDIDTo7."));
        // Unlike the direct writes, each gateway command is echoed to the command monitor, with
        // its text as the first argument.
        QCOMPARE(echoes.count(), 2);
        QCOMPARE(echoes.at(0).at(0).toString(), QStringLiteral("$3EDIDTo7."));
        // OK keeps the copy dialog open; the close button at the end is what hides it.
        QVERIFY(dialog.isVisible());

        // The gateway's sender does not look at the connected flag.
        fixture.startFresh();
        fixture.host->connected = false;
        clickButton(dialog, "btnOK");
        QCOMPARE(fixture.settle(10), QByteArray("$3EDIDTo7."));

        clickButton(dialog, "m_pBtnCloseDialog");
        QVERIFY(!dialog.isVisible());
    }

    // No single output selected: a notice instead of "$0EDIDTo7.".
    void copyWithoutSourceIsRefused()
    {
        // The record is registered only while setInputPorts reads it, as in copyThroughTheGateway.
        CTreeWidgetSignalMgr model;
        g_pTreeWidgetSignalMgr = &model;
        QTreeWidgetItem item;
        auto *record = new CDataInputItem;
        record->m_nPort = 7;
        record->m_strName = "[7]Camera";
        model.insert(&item, record);
        CDlgEDIDCopy dialog;
        dialog.setInputPorts({7});
        g_pTreeWidgetSignalMgr = nullptr;
        model.removeItem(&item);

        clickButton(dialog, "btnOK");
        QCOMPARE(fixture.noticeTexts, QStringList{"未能正确获取到输出端口"});
        QCOMPARE(fixture.noticeTitles, QStringList{"Warning"});
        QVERIFY(fixture.nothingSentBefore());

        // Nothing offered: OK does nothing at all.
        fixture.resetAnswers();
        CDlgEDIDCopy empty;
        empty.m_nSourcePort = 3;
        // The registry is already cleared, so ports 1 and 2 have no records and the combo stays
        // empty.
        empty.setInputPorts({1, 2});
        clickButton(empty, "btnOK");
        QVERIFY(fixture.noticeTexts.isEmpty());
    }
};

// QTEST_MAIN creates the application object and runs each private slot of tst_EdidDialogs in
// declaration order.
QTEST_MAIN(tst_EdidDialogs)
#include "tst_ediddialogs.moc"
