// Switching on the matrix page against the fake device: drops on cells,
// the input tree's double-click on the selection, preSwitch staging and the
// preview switch, with the groups widening the selection.

#include "wirefixture.h"

#include "cdatamatrixoutput.h"
#include "cdatamatrixoutputmgr.h"
#include "citemmatrix.h"
#include "csaveoutputgroup.h"
#include "cscenematrix.h"
#include "matrixhooks.h"
#include "projectchangeflags.h"

#include <QGraphicsSceneDragDropEvent>
#include <QMimeData>
#include <QTreeWidgetItem>

#include <memory>

namespace {

enum class Drag { TreeInput, PictureItem, Foreign };

// Builds the drag's payload with a QDataStream. A tree input carries the number and a label in the
// tree format, so input 7 gives 7 and "[7]Camera". A picture item carries the number alone in the
// display format, plus the same number as text. The foreign kind ignores input and sets only a
// file URL as text, matching neither cell format.
std::unique_ptr<QMimeData> dragOf(Drag kind, int input)
{
    auto mime = std::make_unique<QMimeData>();
    QByteArray payload;
    QDataStream stream(&payload, QIODevice::WriteOnly);
    switch (kind) {
    case Drag::TreeInput:
        stream << input << QStringLiteral("[%1]Camera").arg(input);
        mime->setData(QLatin1String(CItemMatrix::kTreeInputFormat), payload);
        break;
    case Drag::PictureItem:
        stream << input;
        mime->setData(QLatin1String(CItemMatrix::kDisplayItemFormat), payload);
        mime->setText(QString::number(input));
        break;
    case Drag::Foreign:
        mime->setText(QStringLiteral("file:///tmp/a.txt"));
        break;
    }
    return mime;
}

// Delivers a drop straight to the cell through the scene, at (50, 50) in the cell's own
// coordinates and offering only a copy, so no view or real mouse is involved.
void drop(QGraphicsScene &scene, CItemMatrix *cell, const QMimeData *mime)
{
    QGraphicsSceneDragDropEvent event(QEvent::GraphicsSceneDrop);
    event.setMimeData(mime);
    event.setPos(QPointF(50, 50));
    event.setScenePos(cell->mapToScene(QPointF(50, 50)));
    event.setProposedAction(Qt::CopyAction);
    event.setPossibleActions(Qt::CopyAction);
    scene.sendEvent(cell, &event);
}

// Builds the expected wire text for one input and its outputs: listed(7, 'V', {3, 5}) gives
// "7V3,5.". The chop removes the trailing comma, so the list must hold at least one output; every
// call here passes one.
QByteArray listed(int input, char letter, QList<int> outputs)
{
    QByteArray text = QByteArray::number(input) + letter;
    for (int port : outputs)
        text += QByteArray::number(port) + ',';
    text.chop(1);
    return text + '.';
}

// Inclusive at both ends: range(1, 3) is {1, 2, 3}, and from greater than to gives an empty list.
QList<int> range(int from, int to)
{
    QList<int> list;
    for (int i = from; i <= to; ++i)
        list.append(i);
    return list;
}

} // namespace

class TestMatrixSwitching : public QObject
{
    Q_OBJECT

    WireFixture m_wire;
    ProjectChangeFlags m_flags;
    CDataMatrixOutputMgr m_outputs;
    CSaveOutputGroup m_groups;
    std::unique_ptr<CSceneMatrix> m_scene;
    int m_level = 3;
    QStringList m_rights;
    int m_treeInput = 7;
    QList<QTreeWidgetItem *> m_groupItems;

    // Registers a group with these member ports in the global group store and also lists its tree
    // item in m_groupItems, which cleanup uses to remove and delete it.
    void addGroup(const QList<quint32> &ports)
    {
        auto *item = new QTreeWidgetItem;
        auto *data = new CSaveOutputGroupItemData;
        data->m_listPorts = ports;
        m_groups.insertGroup(item, data);
        m_groups.m_listItems.append(item);
        m_groupItems.append(item);
    }

    // Cells for outputs 1..count; the card type of `spliceOutput` is a splice card's.
    void buildCells(int count, int spliceOutput = 0)
    {
        // A new scene on each call. Its default items must end up in m_outputs, because the loop
        // below reads the cells back from there.
        m_scene.reset(new CSceneMatrix);
        m_scene->setRowCount(1);
        m_scene->setColumnCount(count);
        m_scene->buildDefaultItems();
        // Ports start at 1, so the default spliceOutput of 0 marks no cell with the splice card
        // type.
        for (CItemMatrix *cell : m_outputs.itemList())
            m_outputs.dataOfItem(cell)->m_nCardType = m_outputs.dataOfItem(cell)->m_nPortOut == spliceOutput ? 30 : 5;
    }
    CItemMatrix *cell(int port) { return m_outputs.itemOfPort(port); }
    CDataMatrixOutput *record(int port) { return m_outputs.dataOfPort(port); }
    void select(const QList<int> &ports)
    {
        for (int port : ports)
            cell(port)->setSelected(true);
    }
    // The fixture is asked to settle on as many bytes as the expected text holds, with 150 as its
    // second argument. Each test compares the result with that same text, so an empty expectation
    // asserts an empty result.
    QByteArray sent(const QByteArray &expected) { return m_wire.settle(expected.size(), 150); }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(resources);
        QVERIFY(m_wire.prepareFolder());
        QVERIFY(m_wire.linkUp());
        m_wire.host->connected = true;
        // Only inputs 1 to 64 exist for the fake host; inputKnown below uses the same bound, so an
        // input of 0 counts as none.
        m_wire.host->inputPortLookup = [](int port) { return port >= 1 && port <= 64; };
        MatrixHooks::Hooks hooks;
        hooks.userLevel = [this] { return m_level; };
        // Level 3 passes every right. Any other level needs the right's number, as text, in
        // m_rights.
        hooks.hasRight = [this](int right) { return m_level == 3 || m_rights.contains(QString::number(right)); };
        hooks.currentInputPort = [this] { return m_treeInput; };
        hooks.inputKnown = [](int port) { return port >= 1 && port <= 64; };
        MatrixHooks::install(hooks);
        // buildCells reads the scene's cells back from m_outputs without ever handing it to the
        // scene, so these globals must be set before any scene is built.
        g_pProjectChangeFlags = &m_flags;
        g_pDataMatrixOutputMgr = &m_outputs;
        g_pSaveOutputGroup = &m_groups;
    }
    void init()
    {
        // Every test starts as a level-3 user with tree input 7, live switching (preview planning
        // off), send mode 1 and a fresh wire.
        m_level = 3;
        m_rights.clear();
        m_treeInput = 7;
        m_wire.state.outputCountPlusOne = 289;
        m_wire.state.planPreviewMode = false;
        m_wire.host->sendMode = 1;
        m_flags.clear();
        m_wire.startFresh();
    }
    void cleanup()
    {
        // Output items are cleared before the scene goes. Each group added by addGroup is removed
        // from the store before its item is deleted, and m_listItems is emptied too, because
        // addGroup appended to it directly.
        if (m_scene)
            m_scene->clearOutputItems();
        m_scene.reset();
        for (QTreeWidgetItem *item : qAsConst(m_groupItems)) {
            m_groups.removeGroup(item);
            delete item;
        }
        m_groupItems.clear();
        m_groups.m_listItems.clear();
    }
    void cleanupTestCase()
    {
        // A default-built Hooks replaces the lambdas that capture this object.
        MatrixHooks::install({});
        m_wire.host->inputPortLookup = nullptr;
        m_wire.host->connected = false;
        g_pSaveOutputGroup = nullptr;
    }

    void treeDropBySendMode_data()
    {
        // Expected wire text per send mode, for input 7 on outputs 3 and 5. Modes 2, 4, 6 and 8
        // send one command with the input first, as in "7R3,5.". Modes 3 and 5 send one command
        // per output with the output first: "3S7." then "5S7.". Mode 7 sends V, A and T lists in
        // that order.
        QTest::addColumn<int>("mode");
        QTest::addColumn<QList<int>>("outputs");
        QTest::addColumn<QList<QByteArray>>("commands");
        QTest::newRow("1 one output") << 1 << QList<int>{3} << QList<QByteArray>{"7V3."};
        QTest::newRow("2") << 2 << QList<int>{3, 5} << QList<QByteArray>{"7R3,5."};
        QTest::newRow("3") << 3 << QList<int>{3, 5} << QList<QByteArray>{"3S7.", "5S7."};
        QTest::newRow("4") << 4 << QList<int>{3, 5} << QList<QByteArray>{"7Q3,5."};
        QTest::newRow("5") << 5 << QList<int>{3, 5} << QList<QByteArray>{"3F7.", "5F7."};
        QTest::newRow("6") << 6 << QList<int>{3, 5} << QList<QByteArray>{"7T3,5."};
        QTest::newRow("7") << 7 << QList<int>{3, 5} << QList<QByteArray>{"7V3,5.", "7A3,5.", "7T3,5."};
        QTest::newRow("8") << 8 << QList<int>{3, 5} << QList<QByteArray>{"7A3,5."};
    }
    void treeDropBySendMode()
    {
        QFETCH(int, mode);
        QFETCH(QList<int>, outputs);
        QFETCH(QList<QByteArray>, commands);
        buildCells(6);
        // Cleared after the cells are built, so the check at the end sees only what the drop did.
        m_flags.clear();
        m_wire.host->sendMode = mode;
        select(outputs);
        // The start time and the send recorder are both taken before the drop, so the pause before
        // the first command and the mode-7 gap can be measured.
        const qint64 start = m_wire.device->elapsedMs();
        const SendTimes sending(m_wire.device.get());
        const auto mime = dragOf(Drag::TreeInput, 7);
        drop(*m_scene, cell(outputs.first()), mime.get());
        QCOMPARE(sent(commands.join()), commands.join());
        // The product keeps its real pauses: 50 ms before the first command
        // on this model, 100 ms between the audio and the T list in mode 7.
        // The pause is taken from the sending of the video switch that goes
        // out with the audio's (whose own sending the monitor does not show)
        // to the arrival of the T list: a busy machine only lengthens that.
        const qint64 first = m_wire.device->arrivalTimes(commands.first()).value(0);
        // 45 against the 50 ms pause leaves 5 ms of slack. In mode 7 only the gap before the T
        // list is checked.
        if (mode != 7)
            QVERIFY2(first - start >= 45, qPrintable(QString::number(first - start)));
        if (mode == 7) {
            const qint64 videoSent = sending.of(QStringLiteral("7V3,5."));
            const qint64 gap = m_wire.device->arrivalTimes("7T3,5.").value(0) - videoSent;
            // 90 against the 100 ms pause likewise; videoSent must also have been recorded (not
            // negative) for the gap to mean anything.
            QVERIFY2(videoSent >= 0 && gap >= 90,
                     qPrintable(QStringLiteral("%1 ms to the T list; sent: %2").arg(gap).arg(sending.text())));
        }
        // A live tree drop is expected only to send: the outputs-changed flag stays clear and the
        // record's m_nPortIn stays 0.
        QVERIFY(!m_flags.outputsChanged);
        QCOMPARE(record(outputs.first())->m_nPortIn, 0);
    }

    void dropOnALargeSelectionGoesInBatches()
    {
        // Twenty selected outputs go out as 15 and then 5. The drop lands on cell 9, inside the
        // selection, so the whole selection is switched.
        buildCells(24);
        select(range(1, 20));
        const auto mime = dragOf(Drag::TreeInput, 7);
        drop(*m_scene, cell(9), mime.get());
        const QByteArray expected = listed(7, 'V', range(1, 15)) + listed(7, 'V', range(16, 20));
        QCOMPARE(sent(expected), expected);
    }

    void dropOnAnUnselectedCellTakesItAndItsGroups()
    {
        // Cell 6 is not selected, so the drop replaces the selection {1, 3} with 6 and its group's
        // other member 2. The command lists them in ascending order, "7V2,6.", even though the
        // group stores 6 before 2.
        buildCells(8);
        addGroup({6, 2});
        select({1, 3});
        const auto mime = dragOf(Drag::TreeInput, 7);
        drop(*m_scene, cell(6), mime.get());
        QCOMPARE(sent("7V2,6."), QByteArray("7V2,6."));
        QVERIFY(!cell(1)->isSelected());
        QVERIFY(cell(2)->isSelected());
    }

    void treeDoubleClickSwitchesTheWidenedSelection()
    {
        // Selecting 3 widens the selection to the whole group 1 to 4 before the switch.
        buildCells(40);
        addGroup({1, 2, 3, 4});
        select({3});
        m_scene->switchInputToSelected(m_treeInput);
        QCOMPARE(sent("7V1,2,3,4."), QByteArray("7V1,2,3,4."));
        for (int port : {1, 2, 3, 4})
            QVERIFY(cell(port)->isSelected());

        m_wire.startFresh();
        // Outputs 1 to 4 stay selected from the first switch, so adding 5 to 31 makes 1 to 31.
        select(range(5, 31));
        m_scene->switchInputToSelected(m_treeInput);
        // 31 outputs: three commands of 15, 15 and 1.
        const QByteArray expected =
            listed(7, 'V', range(1, 15)) + listed(7, 'V', range(16, 30)) + listed(7, 'V', {31});
        QCOMPARE(sent(expected), expected);
    }

    void noInputOrNoRightSwitchesNothing()
    {
        // Three refused attempts: input 0, which inputKnown rejects, then a double click and a
        // drop by the low-level user. One empty comparison covers all three, and the refused drop
        // does not even select cell 3.
        buildCells(4);
        select({2});
        m_treeInput = 0;
        m_scene->switchInputToSelected(m_treeInput);
        m_treeInput = 7;
        // A user of level 2 without the matrix-switch right.
        m_level = 2;
        m_rights = QStringList{"5", "11"};
        m_scene->switchInputToSelected(m_treeInput);
        const auto mime = dragOf(Drag::TreeInput, 7);
        drop(*m_scene, cell(3), mime.get());
        QCOMPARE(sent(QByteArray()), QByteArray());
        QVERIFY(!cell(3)->isSelected());
    }

    void preSwitchStages_data()
    {
        // With preview planning on, both kinds of drop in mode 1 are staged as the plan input and
        // send nothing. A tree drop on the splice output in mode 7 switches at once with V, A and
        // T. A tree drop in mode 8 sends the audio switch, while a picture drop in mode 8 is still
        // staged.
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("onSplice");
        QTest::addColumn<QByteArray>("sentNow");
        QTest::newRow("tree drop stages") << 1 << int(Drag::TreeInput) << false << QByteArray();
        QTest::newRow("picture drop stages") << 1 << int(Drag::PictureItem) << false << QByteArray();
        QTest::newRow("tree drop on a splice output switches") << 7 << int(Drag::TreeInput) << true
                                                                << QByteArray("7V2.7A2.7T2.");
        QTest::newRow("tree drop in audio mode switches") << 8 << int(Drag::TreeInput) << false
                                                          << QByteArray("7A2.");
        QTest::newRow("picture drop in audio mode stages") << 8 << int(Drag::PictureItem) << false << QByteArray();
    }
    void preSwitchStages()
    {
        QFETCH(int, mode);
        QFETCH(int, kind);
        QFETCH(bool, onSplice);
        QFETCH(QByteArray, sentNow);
        // Cell 2 gets the splice card type only in the splice row.
        buildCells(4, onSplice ? 2 : 0);
        m_wire.state.planPreviewMode = true;
        m_wire.host->sendMode = mode;
        const auto mime = dragOf(Drag(kind), 7);
        drop(*m_scene, cell(2), mime.get());
        QCOMPARE(sent(sentNow), sentNow);
        // The plan input is 7 exactly when nothing was sent; the live m_nPortIn stays 0 in every
        // row.
        QCOMPARE(record(2)->m_nPlanPortIn, sentNow.isEmpty() ? 7 : 0);
        QCOMPARE(record(2)->m_nPortIn, 0);
    }

    void preSwitchDoubleClickStagesTheSelection()
    {
        // A double click while planning stages the input instead of sending it: only the selected
        // outputs 1 and 3 get plan input 7. Unlike a live switch, it raises the outputs-changed
        // flag.
        buildCells(4);
        m_wire.state.planPreviewMode = true;
        select({1, 3});
        m_scene->switchInputToSelected(m_treeInput);
        QCOMPARE(sent(QByteArray()), QByteArray());
        QCOMPARE(record(1)->m_nPlanPortIn, 7);
        QCOMPARE(record(3)->m_nPlanPortIn, 7);
        QCOMPARE(record(2)->m_nPlanPortIn, 0);
        QVERIFY(m_flags.outputsChanged);
    }

    void foreignAndBadDrags()
    {
        // A drag in neither format still runs the selection step on the target cell. Then a
        // picture-format drag whose text is not a number is dropped, and neither drag sends
        // anything.
        buildCells(4);
        select({1});
        auto mime = dragOf(Drag::Foreign, 0);
        drop(*m_scene, cell(3), mime.get());
        // The selection step has happened; nothing is sent.
        QVERIFY(cell(3)->isSelected());
        QVERIFY(!cell(1)->isSelected());
        mime = std::make_unique<QMimeData>();
        mime->setData(QLatin1String(CItemMatrix::kDisplayItemFormat), QByteArray(4, '\0'));
        mime->setText(QStringLiteral("abc"));
        drop(*m_scene, cell(3), mime.get());
        QCOMPARE(sent(QByteArray()), QByteArray());
    }

    void previewSourceDropListsEachOutputOnce()
    {
        buildCells(4);
        // A text-only drag naming input 12 in brackets. In send mode 2, with 1 and 2 selected, the
        // drop on selected cell 1 lists each output once, "12R1,2.", and record 2 ends with video
        // and audio input 12.
        m_wire.host->sendMode = 2;
        select({1, 2});
        auto mime = std::make_unique<QMimeData>();
        mime->setText(QStringLiteral("Newpreviewdrag/[12]"));
        drop(*m_scene, cell(1), mime.get());
        QCOMPARE(sent("12R1,2."), QByteArray("12R1,2."));
        QCOMPARE(record(2)->m_nPortIn, 12);
        QCOMPARE(record(2)->m_nAudioPortIn, 12);
    }

    void previewSwitch_data()
    {
        // Staged inputs per output, where 0 means nothing staged. Outputs with the same input
        // share a command: {5, 5, 0, 6} gives "5V1,2." then "6V4.". With group {2, 3}, output 3's
        // own staged 7 never appears, because the group carries it along with output 2's input 6.
        // Twenty outputs staged to 9 split into commands of 15 and 5.
        QTest::addColumn<QList<quint32>>("group");
        QTest::addColumn<QList<int>>("staged"); // staged input of outputs 1, 2, ...
        QTest::addColumn<QByteArray>("commands");
        QTest::newRow("no groups") << QList<quint32>() << QList<int>{5, 5, 0, 6} << QByteArray("5V1,2.6V4.");
        QTest::newRow("group 2 and 3") << QList<quint32>{2, 3} << QList<int>{5, 6, 7} << QByteArray("5V1.6V2,3.");
        QTest::newRow("20 to one input") << QList<quint32>() << QVector<int>(20, 9).toList()
                                         << listed(9, 'V', range(1, 15)) + listed(9, 'V', range(16, 20));
    }
    void previewSwitch()
    {
        QFETCH(QList<quint32>, group);
        QFETCH(QList<int>, staged);
        QFETCH(QByteArray, commands);
        // One cell more than there are staged values, and that last cell is the splice output.
        buildCells(staged.size() + 1, staged.size() + 1);
        if (!group.isEmpty())
            addGroup(group);
        for (int i = 0; i < staged.size(); ++i)
            record(i + 1)->m_nPlanPortIn = staged.at(i);
        // The splice-card output is never switched by the preview switch.
        record(staged.size() + 1)->m_nPlanPortIn = 5;
        m_scene->applyPreviewSwitch();
        QCOMPARE(sent(commands), commands);
        // Applying the preview switch sends the staged inputs but leaves them staged, and the live
        // input of output 1 stays 0.
        QCOMPARE(record(1)->m_nPlanPortIn, staged.first());
        QCOMPARE(record(1)->m_nPortIn, 0);
    }

    void menuPreviewEntries()
    {
        buildCells(4);
        // Outputs 2 and 4 are planned to 6 and output 3 to 8. Only 2 and 4 are selected, so the
        // preview entry sends just "6V2,4.".
        record(4)->m_nPlanPortIn = 6;
        record(2)->m_nPlanPortIn = 6;
        record(3)->m_nPlanPortIn = 8;
        select({4, 2});
        m_scene->sl_SetChangePreviewSignal();
        QCOMPARE(sent("6V2,4."), QByteArray("6V2,4."));

        // A picture is set on record 2 first so that the cancel's reset to the waiting image can
        // be seen. Cancel clears the plan only for the selected outputs, leaving output 3 at 8,
        // and marks the outputs changed.
        record(2)->setPreviewImage(QImage(4, 4, QImage::Format_RGB32));
        m_scene->sl_SetCancelPreviewSignal();
        QCOMPARE(record(2)->m_nPlanPortIn, 0);
        QCOMPARE(record(4)->m_nPlanPortIn, 0);
        QCOMPARE(record(3)->m_nPlanPortIn, 8);
        QCOMPARE(record(2)->previewImage(), QImage(QStringLiteral(":/images/waitingToLoad.png")));
        QVERIFY(m_flags.outputsChanged);
    }
};

QTEST_MAIN(TestMatrixSwitching)
#include "tst_matrixswitching.moc"
