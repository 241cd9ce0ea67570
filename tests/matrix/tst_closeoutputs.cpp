// Closing outputs against the fake device: the close-all question, the
// close-output dialog's table and its commands per send mode, the audio
// close text after it, and the command buffer's limit on long selections.

#include "wirefixture.h"

#include "cdatamatrixoutput.h"
#include "cdatamatrixoutputmgr.h"
#include "cdlgcloseoutput.h"
#include "citemmatrix.h"
#include "matrixhooks.h"
#include "cscenematrix.h"
#include "modalscript.h"
#include "projectchangeflags.h"

#include <QPushButton>
#include <QTableWidget>

#include <algorithm>
#include <memory>

namespace {

// The numbers of one "0A…." text, sorted.
QList<int> audioPorts(const QByteArray &text)
{
    // Text without the "0A" prefix or the closing dot gives an empty list, so a missing audio
    // command compares equal to an empty expectation.
    QList<int> ports;
    if (!text.startsWith("0A") || !text.endsWith('.'))
        return ports;
    // mid(2, size - 3) drops the two-letter prefix and the final dot: "0A3,5,7." becomes "3,5,7",
    // which splits into 3, 5 and 7.
    for (const QByteArray &part : text.mid(2, text.size() - 3).split(','))
        ports.append(part.toInt());
    // Sorting makes the comparison independent of the order in which the scene lists the ports.
    std::sort(ports.begin(), ports.end());
    return ports;
}

} // namespace

class TestCloseOutputs : public QObject
{
    Q_OBJECT

    WireFixture m_wire;
    // Cleared in init and again after each build, so outputsChanged reflects only the close under
    // test.
    ProjectChangeFlags m_flags;
    // Installed as the global output registry in initTestCase; the scene fills it, and cleanup
    // empties it through clearOutputItems.
    CDataMatrixOutputMgr m_outputs;
    std::unique_ptr<CSceneMatrix> m_scene;

    // Cells of a card type (18) that every send mode shows, filtered for
    // the mode.
    void buildCells(int count, int mode)
    {
        // The send mode is set on the host before the scene is built, so both the filter and the
        // dialog see the mode under test.
        m_wire.host->sendMode = mode;
        m_scene.reset(new CSceneMatrix);
        m_scene->setRowCount(1);
        m_scene->setColumnCount(count);
        // One row of count cells with ports numbered from 1, each registered in m_outputs.
        m_scene->buildDefaultItems();
        for (CItemMatrix *cell : m_outputs.itemList())
            m_outputs.dataOfItem(cell)->m_nCardType = 18;
        // Filtering runs after the card types are set, because visibility depends on them.
        m_scene->showItemsForSendMode(mode);
    }
    void select(const QList<int> &ports)
    {
        // Ports are looked up in the registry, so each must be between 1 and the count passed to
        // buildCells.
        for (int port : ports)
            m_outputs.itemOfPort(port)->setSelected(true);
        // The count check catches a duplicate port or a cell that would not take the selection,
        // such as a hidden one.
        QCOMPARE(m_scene->selectedItems().size(), ports.size());
    }
    // Runs "Close Port" with the dialog answered by Yes (or Cancel).
    void closeWithDialog(bool yes, QStringList *rows = nullptr, QString *heading = nullptr)
    {
        // Counts answered dialogs; exactly one is required at the end.
        int seen = 0;
        QTimer answer;
        // sl_ClosePort blocks in the dialog's modal loop, so this 5 ms timer finds the dialog from
        // inside that loop, reads it and clicks a button, which ends the loop and lets
        // sl_ClosePort return.
        answer.setInterval(5);
        connect(&answer, &QTimer::timeout, this, [&] {
            auto *dialog = qobject_cast<CDlgCloseOutput *>(QApplication::activeModalWidget());
            // Ticks that come before the dialog shows, or find another modal widget, return and
            // retry on the next tick; after the click the hidden dialog is not counted again.
            if (!dialog || !dialog->isVisible())
                return;
            ++seen;
            if (heading)
                *heading = dialog->m_pLblHeading->text();
            // Only column 0 is read, row by row in table order.
            for (int row = 0; rows && row < dialog->m_pTable->rowCount(); ++row)
                rows->append(dialog->m_pTable->item(row, 0)->text());
            (yes ? dialog->m_pBtnYes : dialog->m_pBtnCancel)->click();
        });
        answer.start();
        m_scene->sl_ClosePort();
        // Stopped before the check so the timer cannot answer a later dialog in the same test.
        answer.stop();
        QCOMPARE(seen, 1);
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(resources);
        QVERIFY(m_wire.prepareFolder());
        QVERIFY(m_wire.linkUp());
        // The host stays marked connected for the whole case and is unmarked in cleanupTestCase.
        m_wire.host->connected = true;
        MatrixHooks::Hooks hooks;
        // User level 3 applies to every test; the hooks stay installed until cleanupTestCase
        // resets them.
        hooks.userLevel = [] { return 3; };
        MatrixHooks::install(hooks);
        g_pProjectChangeFlags = &m_flags;
        g_pDataMatrixOutputMgr = &m_outputs;
    }
    void init()
    {
        // Output count plus one, giving the 288 outputs the longest selection test builds.
        m_wire.state.outputCountPlusOne = 289;
        m_wire.state.viewMode = 0;
        m_flags.clear();
        // Runs after the state is set, so every test starts from these values.
        m_wire.startFresh();
    }
    void cleanup()
    {
        // Empties the registry the scene filled, then destroys the scene so the next test builds
        // its own.
        if (m_scene)
            m_scene->clearOutputItems();
        m_scene.reset();
    }
    void cleanupTestCase()
    {
        m_wire.host->connected = false;
        MatrixHooks::install({});
    }

    void closeAll_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QByteArray>("sent");
        // Video mode sends only the close-all text.
        QTest::newRow("video") << 1 << QByteArray("All$.");
        // Mode 3 first sends the audio close for all four selected ports, then the same close-all
        // text.
        QTest::newRow("serial -") << 3 << QByteArray("0A1,2,3,4.All$.");
    }
    void closeAll()
    {
        QFETCH(int, mode);
        QFETCH(QByteArray, sent);
        buildCells(4, mode);
        // A plan input on port 2 lets the test see that closing all resets it.
        m_outputs.dataOfPort(2)->m_nPlanPortIn = 6;
        select({1, 2, 3, 4});
        m_flags.clear();
        ModalScript modal;
        // With every cell selected the scene asks the close-all question, answered here with Yes.
        modal.answer(true);
        m_scene->sl_ClosePort();
        QCOMPARE(modal.seen.size(), 1);
        QCOMPARE(modal.seen.first().text, QStringLiteral("Do yout want to close all channel?"));
        const QByteArray got = m_wire.settle(sent.size(), 150);
        if (mode == 1) {
            QCOMPARE(got, sent);
        } else {
            // The audio text lists the selection in its own order.
            QVERIFY(got.endsWith("All$."));
            // The last five bytes are "All$.", so what comes before them is the audio text,
            // compared as a sorted port list.
            QCOMPARE(audioPorts(got.left(got.size() - 5)), QList<int>({1, 2, 3, 4}));
        }
        // Closing resets port 2's plan input from 6 to 0.
        QCOMPARE(m_outputs.dataOfPort(2)->m_nPlanPortIn, 0);
        QVERIFY(m_flags.outputsChanged);
    }

    void closeAllCancelled()
    {
        buildCells(2, 1);
        select({1, 2});
        ModalScript modal;
        modal.answer(false);
        m_scene->sl_ClosePort();
        // After Cancel nothing is sent; asking for a single byte is enough to notice any send.
        QCOMPARE(m_wire.settle(1, 100), QByteArray());
    }

    void closeSomeBySendMode_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QByteArray>("dialogSends");
        QTest::addColumn<bool>("audio");
        // Video mode sends one "$." command per selected port and no audio text.
        QTest::newRow("1") << 1 << "Close the video port below:" << QByteArray("3$.5$.7$.") << false;
        QTest::newRow("2") << 2 << "Close the serial port + below:" << QByteArray("0R3,5,7.") << true;
        // Plus commands list the closed outputs 3, 5 and 7; minus commands carry only 4, the input
        // those outputs share.
        QTest::newRow("3") << 3 << "Close the serial port - below:" << QByteArray("0S4.") << true;
        QTest::newRow("4") << 4 << "Close the ifrared port + below:" << QByteArray("0Q3,5,7.") << true;
        QTest::newRow("5") << 5 << "Close the ifrared port - below:" << QByteArray("0F4.") << true;
        // Mode 6 sends the four serial and infrared commands in that order.
        QTest::newRow("6") << 6 << "Close the serial ifrared port below:"
                           << QByteArray("0R3,5,7.0S4.0Q3,5,7.0F4.") << true;
        // Mode 7 puts the video commands before the same four.
        QTest::newRow("7") << 7 << "Close the connect channel port below:"
                           << QByteArray("3$.5$.7$.0R3,5,7.0S4.0Q3,5,7.0F4.") << true;
        // Mode 8 shows an empty heading and sends no dialog command, only the audio text.
        QTest::newRow("8") << 8 << "" << QByteArray() << true;
    }
    void closeSomeBySendMode()
    {
        QFETCH(int, mode);
        QFETCH(QString, heading);
        QFETCH(QByteArray, dialogSends);
        QFETCH(bool, audio);
        buildCells(8, mode);
        // Every closed port gets input 4 and plan input 2, so the minus commands name 4 and the
        // plan reset can be seen.
        for (int port : {3, 5, 7}) {
            m_outputs.dataOfPort(port)->m_nPortIn = 4;
            m_outputs.dataOfPort(port)->m_nPlanPortIn = 2;
        }
        // Selected out of order; the table still lists 3, 5, 7, sorted by port.
        select({7, 3, 5});
        m_flags.clear();
        QStringList rows;
        QString shown;
        closeWithDialog(true, &rows, &shown);
        QCOMPARE(shown, heading);
        QCOMPARE(rows, QStringList({"3", "5", "7"}));
        const QByteArray audioText = audio ? QByteArray("0A3,5,7.") : QByteArray();
        // Expected length is the dialog commands plus the audio text: mode 1 has 9 + 0 bytes, mode
        // 2 has "0R3,5,7." and "0A3,5,7.", 8 + 8 = 16.
        const QByteArray got = m_wire.settle(dialogSends.size() + audioText.size(), 150);
        // The dialog commands come first and must match byte for byte; the audio text after them
        // is compared by sorted ports.
        QCOMPARE(got.left(dialogSends.size()), dialogSends);
        const QByteArray rest = got.mid(dialogSends.size());
        QCOMPARE(audioPorts(rest), audio ? QList<int>({3, 5, 7}) : QList<int>());
        // Without audio nothing at all may follow the dialog commands.
        if (!audio)
            QCOMPARE(rest, QByteArray());
        // Port 5 stands for the closed ports: its plan input drops from 2 to 0.
        QCOMPARE(m_outputs.dataOfPort(5)->m_nPlanPortIn, 0);
        QVERIFY(m_flags.outputsChanged);
    }

    void cancelSendsNothing()
    {
        buildCells(4, 2);
        m_outputs.dataOfPort(2)->m_nPlanPortIn = 6;
        select({2});
        m_flags.clear();
        // Cancel keeps port 2's plan input at 6 and leaves the change flag clear.
        closeWithDialog(false);
        QCOMPARE(m_wire.settle(1, 100), QByteArray());
        QCOMPARE(m_outputs.dataOfPort(2)->m_nPlanPortIn, 6);
        QVERIFY(!m_flags.outputsChanged);
    }

    // 287 of 288 outputs in mode 2: every command fits the 1024-byte
    // buffer, and each output is named once per list.
    void longSelectionsStayWithinTheBuffer()
    {
        // Port 1 stays unselected, so not every cell is chosen and the close goes through the
        // table dialog.
        buildCells(288, 2);
        QList<int> chosen;
        for (int port = 2; port <= 288; ++port)
            chosen.append(port);
        select(chosen);
        closeWithDialog(true);
        QList<int> rList;
        QList<int> aList;
        // Polls for up to 30 s; both lists are rebuilt from everything received on each pass, so a
        // partial read is never counted twice.
        QVERIFY(CBaseHost::waitMs(30000, [&] {
            rList.clear();
            aList.clear();
            // Splitting on '.' yields one command per piece without its dot; a list spread over
            // several commands adds to the same totals.
            for (const QByteArray &command : m_wire.device->received().split('.')) {
                if (command.startsWith("0R"))
                    for (const QByteArray &n : command.mid(2).split(','))
                        rList.append(n.toInt());
                if (command.startsWith("0A"))
                    for (const QByteArray &n : command.mid(2).split(','))
                        aList.append(n.toInt());
            }
            return rList.size() == 287 && aList.size() == 287;
        }));
        // Each command, without its dot, must be shorter than 1024 bytes.
        for (const QByteArray &command : m_wire.device->received().split('.'))
            QVERIFY(command.size() < 1024);
        std::sort(rList.begin(), rList.end());
        std::sort(aList.begin(), aList.end());
        // Equal after sorting, so each port from 2 to 288 appears exactly once in each list.
        QCOMPARE(rList, chosen);
        QCOMPARE(aList, chosen);
    }
};

QTEST_MAIN(TestCloseOutputs)
#include "tst_closeoutputs.moc"
