// The matrix page's output menu against the fake device: which entries the
// menu shows and enables for a selection, a user and the link; the rename,
// factory and audio commands; the colours and output groups the menu sets;
// and the dialogs its entries open, with their ports.

#include "wirefixture.h"

#include "apppaths.h"
#include "cdatabaseproject.h"
#include "cdatamatrixoutput.h"
#include "cdatamatrixoutputmgr.h"
#include "cdlgsavegroup.h"
#include "cdlgsetcolor.h"
#include "citemmatrix.h"
#include "csaveoutputgroup.h"
#include "cscenematrix.h"
#include "ctreewidgetgroup.h"
#include "linkstate.h"
#include "matrixhooks.h"
#include "modalscript.h"
#include "projectchangeflags.h"

#include <QAction>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneMouseEvent>
#include <QLineEdit>
#include <QMenu>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <memory>

using Menu = MatrixOutputMenu;
using EntrySet = QSet<int>;
using Slot = void (CSceneMatrix::*)();

namespace {

// Every entry the menu holds before its rules add any, and "Factory Setting",
// which is always added.
EntrySet baseEntries()
{
    // Collects every enum value from SwitchPreview through GroupLinkage, so those entries must be
    // numbered contiguously; Factory lies outside that range and is added on its own.
    EntrySet all;
    for (int entry = Menu::SwitchPreview; entry <= Menu::GroupLinkage; ++entry)
        all.insert(entry);
    all.insert(Menu::Factory);
    return all;
}

// Takes the set by value, so subtract changes only the copy and the caller's set stays intact,
// e.g. minus(all, {Menu::NewGroup}) leaves all untouched.
EntrySet minus(EntrySet set, const EntrySet &gone)
{
    return set.subtract(gone);
}

// One opening of the menu: cells 1..4 of the given card types, the
// selection, the groups, the user, the link and the modes.
struct MenuCase
{
    // Defaults describe four type-5 (HDMI) cells with port 1 selected, user level 3, the link up,
    // preview off and send mode 1; each data row changes only the fields its case is about.
    QList<int> types{5, 5, 5, 5};
    QList<int> selected{1};
    // Each inner list becomes one group, named G0, G1 and so on, created before the selection is
    // made.
    QList<QList<quint32>> groups;
    int level = 3;
    bool portRight = false;
    bool link = true;
    bool preview = false;
    int mode = 1;
    // Both audio flags go only to the first selected port, and they decide which of
    // AudioOn/AudioOff and Independent/Follow is checked.
    bool audioOn = false;
    bool audioAlone = false;
    // The three sets hold Menu::Entry values and are compared as wholes, so one extra or missing
    // entry fails the row.
    EntrySet shown;
    EntrySet enabled;
    EntrySet checked;
    // The menu's texts after "Group Linkage", separators as "-"; empty: not checked.
    QString tail;
};

// The splitted commands of "…!…!" texts, sorted.
QStringList commandsOf(const QByteArray &bytes)
{
    // Splits on '!', drops the empty piece after the last '!', puts the '!' back and sorts, so
    // send order does not matter: "$4AudioOn!$2AudioOn!" gives ["$2AudioOn!", "$4AudioOn!"].
    QStringList commands;
    for (const QByteArray &part : bytes.split('!')) {
        if (!part.isEmpty())
            commands.append(QString::fromLatin1(part) + QLatin1Char('!'));
    }
    commands.sort();
    return commands;
}

QList<QStringList> rowsOf(const QString &statement)
{
    // Opens the project database at currentProjectPath, runs the statement and returns every
    // column of every row as text; a statement that fails yields an empty list.
    QList<QStringList> rows;
    CDataBaseProject project(currentProjectPath);
    if (project.execBound(statement)) {
        while (project.query->next()) {
            QStringList row;
            for (int i = 0; i < project.query->record().count(); ++i)
                row.append(project.query->value(i).toString());
            rows.append(row);
        }
    }
    project.close();
    return rows;
}

} // namespace

// Registering MenuCase and the member-function pointer type Slot lets QTest data columns and
// QFETCH carry them.
Q_DECLARE_METATYPE(MenuCase)
Q_DECLARE_METATYPE(Slot)

class TestOutputMenu : public QObject
{
    Q_OBJECT

    WireFixture m_wire;
    // The initTestCase globals point at this member and the two after it, so the scene under test
    // reads and writes these test-owned objects.
    ProjectChangeFlags m_flags;
    CDataMatrixOutputMgr m_outputs;
    CSaveOutputGroup m_groups;
    // Rebuilt for each case by buildCells and dropped in cleanup, so no cell or selection carries
    // over between cases.
    std::unique_ptr<CSceneMatrix> m_scene;
    std::unique_ptr<CTreeWidgetGroup> m_tree;
    // One struct holds every hook; each MatrixHooks::install call passes all of it, so a field set
    // earlier stays in force until init clears it.
    MatrixHooks::Hooks m_hooks;
    // Holds one text per dialog a hook was asked to open, for example "property 3", so
    // dialogsGetTheirOutput can compare exactly what was requested.
    QStringList m_calls;
    int m_deviceEdits = 0;
    int m_groupPageShown = 0;

    void buildCells(const QList<int> &types, int mode)
    {
        // The host's send mode is set before the scene exists, and the same mode then picks which
        // items are shown.
        m_wire.host->sendMode = mode;
        m_scene.reset(new CSceneMatrix);
        m_scene->setRowCount(1);
        // One row with one column per entry of types, so port n is column n and gets card type
        // types[n-1].
        m_scene->setColumnCount(types.size());
        m_scene->buildDefaultItems();
        for (int port = 1; port <= types.size(); ++port)
            m_outputs.dataOfPort(port)->m_nCardType = types.at(port - 1);
        m_scene->showItemsForSendMode(mode);
        // Flags are cleared last, so building the cells does not count as a change and each test
        // sees only what its menu action set.
        m_flags.clear();
    }
    void select(const QList<int> &ports)
    {
        for (int port : ports)
            m_outputs.itemOfPort(port)->setSelected(true);
        // Also catches a repeated port: select({2, 2}) selects one item, not two, so the compare
        // fails; dialogsGetTheirOutput rewrites such lists first.
        QCOMPARE(m_scene->selectedItems().size(), ports.size());
    }
    CSaveOutputGroupItemData *addGroup(const QString &name, const QList<quint32> &ports)
    {
        // Groups are made with red as the current colour and blue as the preview colour;
        // backgroundColourFollowsTheGroup relies on the untouched group still being red.
        m_tree->createGroup(name, ports, Qt::red, Qt::blue);
        // Returns the newest group, which assumes createGroup appends to the list in m_groups.
        return m_groups.groups().last();
    }
    void installHooks(int level, bool portRight)
    {
        m_hooks.userLevel = [level] { return level; };
        // A right is granted only when portRight is set and the right asked for is 11; every other
        // right is refused.
        m_hooks.hasRight = [portRight](int right) { return portRight && right == 11; };
        // Installing again each time applies the new level and right, while the dialog hooks set
        // in initTestCase carry over.
        MatrixHooks::install(m_hooks);
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(resources);
        QVERIFY(m_wire.prepareFolder());
        // The whole test case needs the prepared folder and a live link to the fake device; the
        // first failure stops it here.
        QVERIFY(m_wire.linkUp());
        g_pProjectChangeFlags = &m_flags;
        g_pDataMatrixOutputMgr = &m_outputs;
        g_pSaveOutputGroup = &m_groups;

        // The lambda reads m_tree when it is called, so the tree that init creates again for each
        // case is the one the scene sees.
        m_hooks.groupTree = [this] { return m_tree.get(); };
        m_hooks.deviceDataChanged = [this] { ++m_deviceEdits; };
        m_hooks.showGroupPage = [this] { ++m_groupPageShown; };
        // Every dialog hook below only records a text in m_calls, so no real dialog opens during
        // these tests.
        auto record = [this](const QString &call) { m_calls.append(call); };
        m_hooks.openOutputProperty = [record](int port) { record(QStringLiteral("property %1").arg(port)); };
        m_hooks.openMultiOutputProperty = [record](const QList<int> &ports) {
            QStringList texts;
            for (int port : ports)
                texts.append(QString::number(port));
            // Ports are joined in the order the scene passes them, so the "properties, sorted" row
            // shows the scene sorts them itself.
            record(QStringLiteral("properties ") + texts.join(QLatin1Char(',')));
        };
        m_hooks.openResolutionDialog = [record](int port) { record(QStringLiteral("resolution %1").arg(port)); };
        m_hooks.openOutputSignalAdjust = [record](int port) { record(QStringLiteral("adjust %1").arg(port)); };
        m_hooks.openNoSignalOutput = [record](int port) { record(QStringLiteral("no input %1").arg(port)); };
        m_hooks.openTestPattern = [record](int port) { record(QStringLiteral("test %1").arg(port)); };
        m_hooks.openOutputHdbaset = [record](int port, const QString &name) {
            record(QStringLiteral("hdbaset %1 %2").arg(port).arg(name));
        };
        m_hooks.showIpCardSetting = [record](int port) { record(QStringLiteral("ip card %1").arg(port)); };
        m_hooks.openOutputEdid = [record](int port, const QStringList &inputs) {
            record(QStringLiteral("edid %1 ").arg(port) + inputs.join(QLatin1Char(',')));
        };
    }
    void init()
    {
        // Restores the shared device state that some cases change: the output count, view mode,
        // preview mode and both link flags.
        m_wire.state.outputCountPlusOne = 289;
        m_wire.state.viewMode = 0;
        m_wire.state.planPreviewMode = false;
        m_wire.host->connected = true;
        linkConnected = true;
        m_flags.clear();
        m_calls.clear();
        m_deviceEdits = 0;
        m_groupPageShown = 0;
        // Hooks that only some cases set are cleared here, so an answer from one case cannot reach
        // the next; edidNotices depends on edidSourceInputs being null.
        m_hooks.askOutputName = nullptr;
        m_hooks.edidSourceInputs = nullptr;
        CSceneMatrix::setGroupColorDraws(nullptr);
        installHooks(3, false);
        m_tree.reset(new CTreeWidgetGroup);
        m_wire.startFresh();
    }
    void cleanup()
    {
        // The scene's output items are cleared before the scene is destroyed, and the manager's
        // item list is emptied after, so nothing keeps a pointer to deleted items.
        if (m_scene)
            m_scene->clearOutputItems();
        m_scene.reset();
        m_tree.reset();
        m_outputs.setItemList({});
        // The next case's tree starts without the groups this one stored.
        CDataBaseProject project(currentProjectPath);
        QVERIFY(project.execBound(QStringLiteral("DELETE FROM CGroupItem")));
        QVERIFY(project.execBound(QStringLiteral("DELETE FROM CGroupItemData")));
        project.close();
    }
    void cleanupTestCase()
    {
        m_wire.host->connected = false;
        linkConnected = false;
        // Installing empty hooks removes the lambdas that capture this, before the test object is
        // destroyed.
        MatrixHooks::install({});
        g_pSaveOutputGroup = nullptr;
    }

    void menuRules_data()
    {
        QTest::addColumn<MenuCase>("c");
        const EntrySet all = baseEntries();
        // The base set for a type-5 output with an administrator: the two preview entries stay off
        // with preview mode off, SignalAdjust is shown enabled only for the type-4 VGA row, and
        // GroupLinkage needs a selection that touches a group.
        const EntrySet adminOnType5 =
            minus(all, {Menu::SwitchPreview, Menu::CancelPreview, Menu::SignalAdjust, Menu::GroupLinkage});
        const EntrySet subMenus{Menu::AudioSwitch, Menu::AudioMode};
        MenuCase c;

        c = MenuCase();
        c.shown = all;
        c.enabled = adminOnType5;
        // Both audio flags are false by default, so the Off and Follow entries are the ones
        // checked.
        c.checked = {Menu::AudioOff, Menu::Follow};
        // Each row's tail lists, in order, the texts after GroupLinkage, with "-" for a separator.
        c.tail = QStringLiteral("-,-,Factory Setting");
        QTest::newRow("HDMI output, administrator, no group") << c;

        c = MenuCase();
        c.types = {4, 5, 5, 5};
        c.audioOn = true;
        c.audioAlone = true;
        c.shown = all;
        c.enabled = minus(all, {Menu::SwitchPreview, Menu::CancelPreview, Menu::GroupLinkage});
        c.checked = {Menu::AudioOn, Menu::Independent};
        c.tail = QStringLiteral("-,Factory Setting");
        QTest::newRow("VGA output: signal adjust") << c;

        c = MenuCase();
        c.types = {30, 5, 5, 5};
        c.mode = 7;
        // A type-30 splice output in mode 7 shows only naming, closing, property and the audio
        // entries.
        c.shown = {Menu::Rename,   Menu::ClosePort,   Menu::Property, Menu::AudioSwitch, Menu::AudioOn,
                   Menu::AudioOff, Menu::AudioMode, Menu::Independent, Menu::Follow};
        // minus(all, shown) gives the hidden entries, so this is adminOnType5 narrowed to what is
        // shown.
        c.enabled = minus(adminOnType5, minus(all, c.shown));
        c.checked = {Menu::AudioOff, Menu::Follow};
        QTest::newRow("splice output") << c;

        c = MenuCase();
        c.types = {5, 30, 5, 5};
        c.selected = {1, 2};
        c.mode = 7;
        c.shown = {Menu::Rename,   Menu::ClosePort,   Menu::Property, Menu::AudioSwitch, Menu::AudioOn,
                   Menu::AudioOff, Menu::AudioMode, Menu::Independent, Menu::Follow};
        // With two outputs selected, every shown entry is enabled and none is checked, because
        // checked stays empty in this row.
        c.enabled = c.shown;
        QTest::newRow("a splice output among two") << c;

        c = MenuCase();
        c.types = {16, 5, 5, 5};
        c.shown = all + EntrySet{Menu::IpCard};
        c.enabled = adminOnType5 + EntrySet{Menu::IpCard};
        c.checked = {Menu::AudioOff, Menu::Follow};
        c.tail = QStringLiteral("-,IP Card Setting,Factory Setting");
        QTest::newRow("IP output") << c;

        // Card types 8, 18 and 20 each add the HDBaseT entry, which the tail shows between two
        // separators.
        for (int type : {8, 18, 20}) {
            c = MenuCase();
            c.types = {type, 5, 5, 5};
            c.mode = 7;
            c.shown = all + EntrySet{Menu::Hdbaset};
            c.enabled = adminOnType5 + EntrySet{Menu::Hdbaset};
            c.checked = {Menu::AudioOff, Menu::Follow};
            c.tail = QStringLiteral("-,HDBaset setting,-,Factory Setting");
            QTest::newRow(qPrintable(QStringLiteral("HDBaseT output, type %1").arg(type))) << c;
        }

        c = MenuCase();
        c.types = {16, 5, 5, 5};
        c.link = false;
        c.shown = all + EntrySet{Menu::IpCard};
        // Without the link, Factory and CopyEdid are disabled; every other entry stays as with the
        // link.
        c.enabled = minus(adminOnType5, {Menu::Factory, Menu::CopyEdid});
        c.checked = {Menu::AudioOff, Menu::Follow};
        QTest::newRow("no link") << c;

        c = MenuCase();
        c.level = 2;
        c.preview = true;
        c.shown = all;
        // At level 2 without right 11, only Property and the two audio submenus can be used, even
        // with preview mode on.
        c.enabled = EntrySet{Menu::Property} + subMenus;
        c.checked = {Menu::AudioOff, Menu::Follow};
        QTest::newRow("level 2 without right 11") << c;

        c = MenuCase();
        c.level = 2;
        c.portRight = true;
        c.preview = true;
        c.shown = all;
        // With right 11 at level 2 and preview mode on, the preview entries become enabled; only
        // SignalAdjust and GroupLinkage stay off.
        c.enabled = minus(all, {Menu::SignalAdjust, Menu::GroupLinkage});
        c.checked = {Menu::AudioOff, Menu::Follow};
        QTest::newRow("level 2 with right 11, preSwitch mode") << c;

        c = MenuCase();
        c.level = 0;
        c.portRight = true;
        c.shown = all;
        // At level 0 with right 11, the entries that change the device or the layout stay
        // disabled, while Property, Factory and the audio entries stay enabled.
        c.enabled = minus(all, {Menu::SwitchPreview, Menu::CancelPreview, Menu::Rename, Menu::ClosePort,
                                Menu::SignalAdjust, Menu::Font, Menu::Background, Menu::NewGroup,
                                Menu::GroupLinkage});
        c.checked = {Menu::AudioOff, Menu::Follow};
        QTest::newRow("level 0 with right 11") << c;

        c = MenuCase();
        c.preview = true;
        c.mode = 8;
        c.shown = all;
        // In send mode 8 the preview entries stay disabled even with preview mode on.
        c.enabled = adminOnType5;
        c.checked = {Menu::AudioOff, Menu::Follow};
        QTest::newRow("audio mode, preSwitch mode") << c;

        c = MenuCase();
        c.selected = {1, 2};
        c.groups = {{1, 2}};
        c.shown = all;
        // Two selected outputs already in one group cannot form a new group, and nothing outside
        // the group is selected, so linkage stays off too.
        c.enabled = minus(adminOnType5, {Menu::NewGroup});
        QTest::newRow("two outputs of one group") << c;

        c = MenuCase();
        c.selected = {1, 2};
        c.groups = {{1, 3}};
        c.shown = all;
        // One selected output in a group and one in none turns GroupLinkage on and NewGroup off.
        c.enabled = minus(adminOnType5, {Menu::NewGroup}) + EntrySet{Menu::GroupLinkage};
        QTest::newRow("one output in a group, one in none") << c;

        c = MenuCase();
        c.selected = {1, 2};
        c.shown = all;
        c.enabled = adminOnType5;
        QTest::newRow("two outputs in no group") << c;
    }
    void menuRules()
    {
        QFETCH(MenuCase, c);
        // Groups are added before select, so the menu sees them when it checks the selection.
        buildCells(c.types, c.mode);
        for (int i = 0; i < c.groups.size(); ++i)
            addGroup(QStringLiteral("G%1").arg(i), c.groups.at(i));
        m_outputs.dataOfPort(c.selected.first())->m_bAudioOn = c.audioOn;
        m_outputs.dataOfPort(c.selected.first())->m_bAudioAlone = c.audioAlone;
        select(c.selected);
        // Hooks, preview mode and link are set only after the cells are built, just before
        // buildContextMenu reads them.
        installHooks(c.level, c.portRight);
        m_wire.state.planPreviewMode = c.preview;
        m_wire.host->connected = c.link;
        linkConnected = c.link;

        const std::unique_ptr<MatrixOutputMenu> built = m_scene->buildContextMenu();
        QVERIFY(built);
        EntrySet shown;
        EntrySet enabled;
        EntrySet checked;
        // Walks every entry by index, and checks enabled and checked state only for entries the
        // built menu reports as shown.
        for (int entry = 0; entry < Menu::EntryCount; ++entry) {
            if (!built->shown(Menu::Entry(entry)))
                continue;
            shown.insert(entry);
            if (built->actions[entry]->isEnabled())
                enabled.insert(entry);
            if (built->actions[entry]->isChecked())
                checked.insert(entry);
        }
        QCOMPARE(shown, c.shown);
        QCOMPARE(enabled, c.enabled);
        QCOMPARE(checked, c.checked);
        // The copy-EDID-to entry never appears directly among the menu's top-level actions, in any
        // row.
        QVERIFY(!built->menu->actions().contains(built->action(Menu::CopyEdidTo)));
        if (!c.tail.isEmpty()) {
            const QList<QAction *> actions = built->menu->actions();
            QStringList tail;
            // Starts right after the GroupLinkage action, so the entries before it do not count
            // toward the tail.
            for (int i = actions.indexOf(built->action(Menu::GroupLinkage)) + 1; i < actions.size(); ++i)
                tail.append(actions.at(i)->isSeparator() ? QStringLiteral("-") : actions.at(i)->text());
            QCOMPARE(tail.join(QLatin1Char(',')), c.tail);
        }
    }

    // No menu without a selection or for a first cell without a record; a
    // right click on a cell opens it at the cursor, one on empty space not.
    void menuOpensOnlyOnASelectedCell()
    {
        buildCells({5, 5, 5, 5}, 1);
        // With nothing selected, buildContextMenu returns no menu at all.
        QVERIFY(!m_scene->buildContextMenu());
        QStringList popped;
        QTimer closer;
        // Every 5 ms the timer closes any open popup and records its first entry's text; it also
        // fires while the popup runs its own event loop, so the right-click returns.
        closer.setInterval(5);
        connect(&closer, &QTimer::timeout, this, [&] {
            if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                popped.append(menu->actions().first()->text());
                menu->close();
            }
        });
        closer.start();
        auto rightClickAt = [this](const QPointF &pos) {
            QGraphicsSceneContextMenuEvent event(QEvent::GraphicsSceneContextMenu);
            event.setScenePos(pos);
            QApplication::sendEvent(m_scene.get(), &event);
        };
        const QPointF onCell = m_outputs.itemOfPort(2)->sceneBoundingRect().center();
        // The first right-click lands on port 2 before anything is selected, so no menu may open.
        rightClickAt(onCell);
        QVERIFY(popped.isEmpty());
        select({2});
        // With port 2 selected, a right-click 50 units past the bottom-right of all items hits
        // empty space and must open nothing.
        rightClickAt(m_scene->itemsBoundingRect().bottomRight() + QPointF(50, 50));
        QVERIFY(popped.isEmpty());
        rightClickAt(onCell);
        // Only the click on the selected cell opens the menu, whose first entry is the
        // switch-preview one.
        QCOMPARE(popped, QStringList({"Switch Preview Signal"}));
        closer.stop();
    }

    // Only right presses go on to the scene's standard handling: a left
    // press leaves the selection alone, a right one on empty space clears it.
    void onlyRightPressesReachTheCells()
    {
        buildCells({5, 5, 5, 5}, 1);
        auto press = [this](const QPointF &pos, Qt::MouseButton button) {
            QGraphicsSceneMouseEvent event(QEvent::GraphicsSceneMousePress);
            event.setScenePos(pos);
            event.setButton(button);
            // Both the changing button and the held buttons are set, so the event looks like a
            // real single-button press.
            event.setButtons(button);
            QApplication::sendEvent(m_scene.get(), &event);
        };
        select({2});
        const QList<QGraphicsItem *> selected = m_scene->selectedItems();
        press(m_outputs.itemOfPort(3)->sceneBoundingRect().center(), Qt::LeftButton);
        press(m_scene->itemsBoundingRect().bottomRight() + QPointF(50, 50), Qt::LeftButton);
        // Neither left press, on cell 3 or on empty space, changes which items are selected.
        QCOMPARE(m_scene->selectedItems(), selected);
        press(m_scene->itemsBoundingRect().bottomRight() + QPointF(50, 50), Qt::RightButton);
        QVERIFY(m_scene->selectedItems().isEmpty());
    }

    // Outputs 3, 4 and 7 renamed: one command each, written raw.
    void renameTellsEveryOutput()
    {
        // Eight cells, so ports 3, 4 and 7 lie among unselected neighbours.
        buildCells({5, 5, 5, 5, 5, 5, 5, 5}, 1);
        m_hooks.askOutputName = [](const QString &) { return QStringLiteral("Abcd"); };
        MatrixHooks::install(m_hooks);
        select({3, 4, 7});
        QSignalSpy echoes(m_wire.host, &CBaseHost::si_setMonitorSendCommand);
        m_scene->sl_RenameAndFont();
        QByteArray expected;
        QStringList wanted;
        for (int port : {3, 4, 7}) {
            // The name is padded with NULs to 40 bytes: 12 for "<#OutputMsg/", 1 for the port
            // digit, 3 for "/1/", 4 for "Abcd", 36 NULs and 1 for ">" make 57.
            const QByteArray command =
                "<#OutputMsg/" + QByteArray::number(port) + "/1/Abcd" + QByteArray(36, '\0') + ">";
            QCOMPARE(command.size(), 57);
            expected += command;
            wanted.append(QString::fromLatin1(command.toHex()));
        }
        // Waits until the device has received all 171 bytes (3 x 57), then cuts them into 57-byte
        // commands, compared as sorted hex so their order does not matter.
        const QByteArray got = m_wire.settle(expected.size());
        QCOMPARE(got.size(), expected.size());
        QStringList sent;
        for (int at = 0; at < got.size(); at += 57)
            sent.append(QString::fromLatin1(got.mid(at, 57).toHex()));
        std::sort(sent.begin(), sent.end());
        std::sort(wanted.begin(), wanted.end());
        QCOMPARE(sent, wanted);
        // The commands go straight to the wire, so the monitor echo signal must not fire.
        QCOMPARE(echoes.count(), 0);
        // One device-data change per renamed output.
        QCOMPARE(m_deviceEdits, 3);
        for (int port : {3, 4, 7})
            QCOMPARE(m_outputs.dataOfPort(port)->m_strName, QStringLiteral("Abcd"));
        QVERIFY(m_flags.outputsChanged);
    }

    void renameRefusals_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("connected");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<bool>("renamed");
        const QString forty(40, QLatin1Char('a'));
        // A 40-byte name is sent as it is, with no padding before the ">".
        QTest::newRow("40 bytes") << forty << true << QString()
                                  << QByteArray("<#OutputMsg/2/1/") + forty.toLatin1() + ">" << true;
        const QString tooLong = QStringLiteral("The name is too long (at most 40 bytes).");
        QTest::newRow("41 bytes") << QString(41, QLatin1Char('a')) << true << tooLong << QByteArray() << false;
        // Twenty CJK characters take three bytes each in UTF-8, 60 in total, which passes the
        // 40-byte limit although the name is only 20 characters long.
        QTest::newRow("20 Chinese characters, 60 bytes") << QString(20, QChar(0x4E2D)) << true << tooLong
                                                         << QByteArray() << false;
        QTest::newRow("a '>'") << "A>B" << true << "Names cannot contain <, > or control characters."
                               << QByteArray() << false;
        QTest::newRow("a control character") << "A\tB" << true
                                             << "Names cannot contain <, > or control characters." << QByteArray()
                                             << false;
        // An empty name is dropped with no notice and nothing sent.
        QTest::newRow("empty") << QString() << true << QString() << QByteArray() << false;
        // Said before the name is asked for.
        QTest::newRow("no link") << "Abcd" << false << "Please connect host devices!" << QByteArray() << false;
        // The default name of port 2 is "Center Video2"; giving it again sends nothing and causes
        // no device edit, but still marks the outputs as changed.
        QTest::newRow("unchanged name") << "Center Video2" << true << QString() << QByteArray() << true;
    }
    void renameRefusals()
    {
        QFETCH(QString, name);
        QFETCH(bool, connected);
        QFETCH(QString, notice);
        QFETCH(QByteArray, sent);
        QFETCH(bool, renamed);
        buildCells({5, 5, 5}, 1);
        // The hook gives the row's name whatever prompt it receives.
        m_hooks.askOutputName = [name](const QString &) { return name; };
        MatrixHooks::install(m_hooks);
        m_wire.host->connected = connected;
        select({2});
        ModalScript modal;
        // The queued answer accepts the first modal box, so a notice is closed instead of blocking
        // the test.
        modal.answer(true);
        m_scene->sl_RenameAndFont();
        // Only the slot call runs without the host link; it is brought back before the wire is
        // read.
        m_wire.host->connected = true;
        QCOMPARE(m_wire.settleQuiet(), sent);
        // Only the first modal box is compared; an empty notice means none should appear.
        QCOMPARE(modal.seen.isEmpty() ? QString() : modal.seen.first().text, notice);
        QCOMPARE(m_outputs.dataOfPort(2)->m_strName, renamed ? name : QStringLiteral("Center Video2"));
        QCOMPARE(m_flags.outputsChanged, renamed);
        QCOMPARE(m_deviceEdits, sent.isEmpty() ? 0 : 1);
    }

    void factoryAndAudioCommands_data()
    {
        QTest::addColumn<Slot>("slot");
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<bool>("link");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QStringList>("commands");
        const QString factoryQuestion = QStringLiteral("Will all output channels restore factory Settings?");
        const QString noLink = QStringLiteral("Please connect host devices!");
        // Selecting all four outputs yields one $AllDefaultOut! command instead of one command per
        // port.
        QTest::newRow("factory, all outputs") << Slot(&CSceneMatrix::sl_DefaultOut) << QList<int>{1, 2, 3, 4}
                                              << true << true << factoryQuestion
                                              << QStringList{"$AllDefaultOut!"};
        QTest::newRow("factory, two outputs") << Slot(&CSceneMatrix::sl_DefaultOut) << QList<int>{2, 4} << true
                                              << true << factoryQuestion
                                              << QStringList{"$2DefaultOut!", "$4DefaultOut!"};
        // Declining the factory question sends nothing.
        QTest::newRow("factory, cancelled") << Slot(&CSceneMatrix::sl_DefaultOut) << QList<int>{2} << true
                                            << false << factoryQuestion << QStringList();
        QTest::newRow("audio off, two outputs") << Slot(&CSceneMatrix::sl_TurnoffAudio) << QList<int>{1, 3} << true
                                                << true << QString()
                                                << QStringList{"$1AudioOff!", "$3AudioOff!"};
        QTest::newRow("audio on") << Slot(&CSceneMatrix::sl_TurnonAudio) << QList<int>{4} << true << true
                                  << QString() << QStringList{"$4AudioOn!"};
        QTest::newRow("independent, output 4") << Slot(&CSceneMatrix::sl_IndependentSwitch) << QList<int>{4}
                                               << true << true << QString() << QStringList{"$4AudioAlone!"};
        QTest::newRow("follow") << Slot(&CSceneMatrix::sl_FollowTheSwitch) << QList<int>{2} << true << true
                                << QString() << QStringList{"$2AudioFollow!"};
        // This row clears only the global linkConnected, not the host's flag, and expects the
        // no-link notice and no command.
        QTest::newRow("audio without link") << Slot(&CSceneMatrix::sl_TurnonAudio) << QList<int>{2} << false
                                            << true << noLink << QStringList();
    }
    void factoryAndAudioCommands()
    {
        QFETCH(Slot, slot);
        QFETCH(QList<int>, selected);
        QFETCH(bool, link);
        QFETCH(bool, answer);
        QFETCH(QString, shown);
        QFETCH(QStringList, commands);
        buildCells({5, 5, 5, 5}, 1);
        for (int port = 1; port <= 4; ++port) {
            // Every port starts in the opposite audio state from the one the slot sets, so the
            // checks below prove the slot changed it.
            m_outputs.dataOfPort(port)->m_bAudioOn = slot == Slot(&CSceneMatrix::sl_TurnoffAudio);
            m_outputs.dataOfPort(port)->m_bAudioAlone = slot == Slot(&CSceneMatrix::sl_FollowTheSwitch);
        }
        select(selected);
        linkConnected = link;
        ModalScript modal;
        modal.answer(answer);
        (m_scene.get()->*slot)();
        QCOMPARE(modal.seen.isEmpty() ? QString() : modal.seen.first().text, shown);
        QCOMPARE(commandsOf(m_wire.settleQuiet()), commands);
        // The audio entries keep what they sent in the records.
        for (int port : selected) {
            const CDataMatrixOutput *data = m_outputs.dataOfPort(port);
            if (slot == Slot(&CSceneMatrix::sl_TurnoffAudio))
                QVERIFY(!data->m_bAudioOn);
            if (slot == Slot(&CSceneMatrix::sl_TurnonAudio))
                QCOMPARE(data->m_bAudioOn, link);
            if (slot == Slot(&CSceneMatrix::sl_IndependentSwitch))
                QVERIFY(data->m_bAudioAlone);
            if (slot == Slot(&CSceneMatrix::sl_FollowTheSwitch))
                QVERIFY(!data->m_bAudioAlone);
        }
    }

    // A colour set on one output of a group reaches the whole group, and
    // the group's stored and in-memory colours, whether the other outputs
    // were selected or not.
    void backgroundColourFollowsTheGroup_data()
    {
        QTest::addColumn<QList<int>>("selected");
        QTest::newRow("one output of the group") << QList<int>{2};
        QTest::newRow("the whole group") << QList<int>{1, 2, 3};
    }
    void backgroundColourFollowsTheGroup()
    {
        QFETCH(QList<int>, selected);
        buildCells({5, 5, 5, 5, 5}, 1);
        // Both group names hold single quotes, and the stored row is read back to confirm such a
        // name comes back from the database unchanged.
        CSaveOutputGroupItemData *oneil = addGroup(QStringLiteral("O'Neil"), {1, 2, 3});
        CSaveOutputGroupItemData *other = addGroup(QStringLiteral("x' OR '1'='1"), {5});
        {
            CDataBaseProject project(currentProjectPath);
            // The groups are written to the database in a transaction first, so the stored colour
            // can be checked after the change.
            QVERIFY(project.runInTransaction(
                [&] { return m_tree->clearGroupTables(project) && m_tree->saveGroupsToDb(project); }));
            project.close();
        }
        select(selected);
        ModalScript modal;
        // The queued answer fills the colour dialog with a current and a preview colour and
        // presses its Yes button.
        modal.answer(true, [](QWidget *dialog) {
            auto *colours = qobject_cast<CDlgSetColor *>(dialog);
            QVERIFY(colours);
            colours->setCurrentRgb(10, 20, 30);
            colours->setPreviewRgb(40, 50, 60);
            colours->m_pBtnYes->click();
        });
        m_wire.state.planPreviewMode = true;
        m_scene->sl_SetBackgroundColor();
        const QColor current(10, 20, 30);
        const QColor preview(40, 50, 60);
        for (int port : {1, 2, 3}) {
            QCOMPARE(m_outputs.dataOfPort(port)->m_colorCur, current);
            QCOMPARE(m_outputs.dataOfPort(port)->m_colorPre, preview);
            // Even when only port 2 was picked, all three group outputs end up selected.
            QVERIFY(m_outputs.itemOfPort(port)->isSelected());
        }
        // Port 4 is in no group and keeps its colour.
        QVERIFY(m_outputs.dataOfPort(4)->m_colorCur != current);
        QCOMPARE(oneil->m_colorCur, current);
        QCOMPARE(oneil->m_colorPre, preview);
        // The other group keeps red, its current colour from addGroup.
        QCOMPARE(other->m_colorCur, QColor(Qt::red));
        const QList<QStringList> stored =
            rowsOf(QStringLiteral("SELECT cgi_Name, cgi_CurColor, cgi_PreColor FROM CGroupItem ORDER BY cgi_ID"));
        // Rows are ordered by id, so O'Neil's group comes first, with its new colours saved as
        // colour names.
        QCOMPARE(stored.size(), 2);
        QCOMPARE(stored.at(0), QStringList({"O'Neil", current.name(), preview.name()}));
        QCOMPARE(stored.at(1).at(1), QColor(Qt::red).name());
        QVERIFY(m_flags.outputsChanged);
    }

    // A new group of two outputs, its colours from the injected draws (a
    // draw of 0 or 256 gives 1).
    void newGroup()
    {
        buildCells({5, 5, 5, 5}, 1);
        // Three draws make each colour, current first and then preview: 0, 256 and 300 give (1, 1,
        // 44), and 5, 6 and 7 give the preview (5, 6, 7).
        const QList<quint32> draws{0, 256, 300, 5, 6, 7};
        int next = 0;
        // The lambda captures next by reference, so each call consumes the next draw.
        CSceneMatrix::setGroupColorDraws([&] { return draws.at(next++); });
        // Selected as 3 then 1, but the new group stores its ports as {1, 3}.
        select({3, 1});
        ModalScript modal;
        modal.answer(true, [](QWidget *dialog) {
            auto *names = qobject_cast<CDlgSaveGroup *>(dialog);
            QVERIFY(names);
            names->m_pEdtName->setText(QStringLiteral("Lobby"));
            names->m_pBtnOk->click();
        });
        m_scene->sl_SetNewGroupName();
        QCOMPARE(m_groups.groups().size(), 1);
        const CSaveOutputGroupItemData *group = m_groups.groups().first();
        QCOMPARE(group->m_strName, QStringLiteral("Lobby"));
        QCOMPARE(group->m_listPorts, QList<quint32>({1, 3}));
        QCOMPARE(group->m_colorCur, QColor(1, 1, 44));
        QCOMPARE(group->m_colorPre, QColor(5, 6, 7));
        QCOMPARE(m_outputs.dataOfPort(1)->m_colorCur, QColor(1, 1, 44));
        QCOMPARE(m_outputs.dataOfPort(3)->m_colorPre, QColor(5, 6, 7));
        QCOMPARE(m_tree->topLevelItemCount(), 1);
        QVERIFY(m_flags.outputsChanged && m_flags.groupsChanged);
        // Saving a new group shows the group page once.
        QCOMPARE(m_groupPageShown, 1);
    }

    void newGroupNeedsTwoOutputs()
    {
        buildCells({5, 5}, 1);
        select({1});
        ModalScript modal;
        modal.answer(true);
        m_scene->sl_SetNewGroupName();
        // One selected output gets exactly one notice and creates no group.
        QCOMPARE(modal.seen.size(), 1);
        QCOMPARE(modal.seen.first().text,
                 QStringLiteral("New partition number must be greater than one, please choose again!"));
        QVERIFY(m_groups.groups().isEmpty());
    }

    // Linkage takes in every group that overlaps, also through a port an
    // earlier group brought in, and leaves the others.
    void groupLinkage()
    {
        buildCells({5, 5, 5, 5, 5, 5}, 1);
        // A shares port 2 with the selection, C shares port 2 too, and C brings in port 5; B on
        // port 6 touches none and must stay.
        addGroup(QStringLiteral("A"), {1, 2});
        addGroup(QStringLiteral("B"), {6});
        addGroup(QStringLiteral("C"), {2, 5});
        select({2, 3});
        // Every draw is 9, so the merged group's colours are (9, 9, 9).
        CSceneMatrix::setGroupColorDraws([] { return 9u; });
        ModalScript modal;
        // The two queued answers are used in order: first the merge question is accepted, then the
        // name dialog is filled with "M".
        modal.answer(true);
        modal.answer(true, [](QWidget *dialog) {
            auto *names = qobject_cast<CDlgSaveMergeGroup *>(dialog);
            QVERIFY(names);
            names->m_pEdtName->setText(QStringLiteral("M"));
            names->m_pBtnOk->click();
        });
        m_scene->sl_SetMergeGroupName();
        QCOMPARE(modal.seen.first().title, QStringLiteral("GroupLinkage"));
        QCOMPARE(modal.seen.first().text, QStringLiteral("Merge partitions, delete overlapping partitions"));
        QStringList names;
        for (const CSaveOutputGroupItemData *group : m_groups.groups())
            names.append(group->m_strName);
        // The merged group comes after the one that was left alone, and A and C are gone.
        QCOMPARE(names, QStringList({"B", "M"}));
        QCOMPARE(m_groups.groups().last()->m_listPorts, QList<quint32>({1, 2, 3, 5}));
        QCOMPARE(m_tree->topLevelItemCount(), 2);
        QCOMPARE(m_groups.m_listItems.size(), 2);
        for (int port : {1, 5}) {
            QCOMPARE(m_outputs.dataOfPort(port)->m_colorCur, QColor(9, 9, 9));
            // Ports 1 and 5, never picked, end up selected and coloured with the merged group.
            QVERIFY(m_outputs.itemOfPort(port)->isSelected());
        }
        QVERIFY(m_flags.groupsChanged);
        QCOMPARE(m_groupPageShown, 1);
    }

    void groupLinkageCancelled()
    {
        buildCells({5, 5, 5}, 1);
        addGroup(QStringLiteral("A"), {1, 2});
        select({2, 3});
        ModalScript modal;
        // Declining the merge question leaves the group list and the groups flag untouched.
        modal.answer(false);
        m_scene->sl_SetMergeGroupName();
        QCOMPARE(modal.seen.size(), 1);
        QCOMPARE(m_groups.groups().size(), 1);
        QVERIFY(!m_flags.groupsChanged);
    }

    // The per-output dialogs each get the output they are for.
    void dialogsGetTheirOutput_data()
    {
        QTest::addColumn<Slot>("slot");
        QTest::addColumn<QList<int>>("selected");
        QTest::addColumn<QString>("call");
        QTest::newRow("property") << Slot(&CSceneMatrix::sl_SetAttribute) << QList<int>{3} << "property 3";
        // The scene sorts the ports before opening the multi-output dialog.
        QTest::newRow("properties, sorted") << Slot(&CSceneMatrix::sl_SetAttribute) << QList<int>{4, 1, 3}
                                            << "properties 1,3,4";
        QTest::newRow("resolution") << Slot(&CSceneMatrix::sl_pResolutionSettings) << QList<int>{2}
                                    << "resolution 2";
        // An empty call means that selecting two outputs opens no dialog.
        QTest::newRow("resolution, two outputs") << Slot(&CSceneMatrix::sl_pResolutionSettings)
                                                 << QList<int>{2, 3} << "";
        QTest::newRow("signal adjust") << Slot(&CSceneMatrix::sl_SetSignalAdjust) << QList<int>{4} << "adjust 4";
        QTest::newRow("no input") << Slot(&CSceneMatrix::sl_NoSignalOutput) << QList<int>{2} << "no input 2";
        QTest::newRow("test pattern") << Slot(&CSceneMatrix::ls_GraphicalTestMode) << QList<int>{1} << "test 1";
        QTest::newRow("HDBaseT") << Slot(&CSceneMatrix::sl_HDBasetSet) << QList<int>{2}
                                 << "hdbaset 2 Center Video2";
        // {2, 2} is shorthand for port 2 and the one after it; the "..." suffix marks a name
        // shared across several outputs.
        QTest::newRow("HDBaseT, two outputs") << Slot(&CSceneMatrix::sl_HDBasetSet) << QList<int>{2, 2}
                                              << "hdbaset 2 Center Video2...";
        QTest::newRow("IP card") << Slot(&CSceneMatrix::sl_IPCardSetting) << QList<int>{3} << "ip card 3";
        QTest::newRow("IP card, two outputs") << Slot(&CSceneMatrix::sl_IPCardSetting) << QList<int>{3, 4} << "";
        QTest::newRow("EDID") << Slot(&CSceneMatrix::sl_EDID_OutWindows) << QList<int>{4}
                              << "edid 4 [1]Camera,[2]PC";
    }
    void dialogsGetTheirOutput()
    {
        QFETCH(Slot, slot);
        QFETCH(QList<int>, selected);
        QFETCH(QString, call);
        buildCells({5, 5, 5, 5}, 1);
        // Gives the EDID dialog two named inputs, which the hook passes on joined with commas.
        m_hooks.edidSourceInputs = [](QStringList &inputs) {
            inputs = QStringList({"[1]Camera", "[2]PC"});
            return true;
        };
        MatrixHooks::install(m_hooks);
        // "two outputs" rows of a single port select the next one as well.
        QList<int> ports = selected;
        // Replaces the repeated port with the next one, so {2, 2} selects 2 and 3 and select's
        // count check holds.
        if (ports.size() == 2 && ports.at(0) == ports.at(1))
            ports[1] = ports.at(0) + 1;
        select(ports);
        if (slot == Slot(&CSceneMatrix::sl_HDBasetSet) && ports.size() == 2) {
            // The first selected cell names the dialog: whichever it is.
            const auto *first = dynamic_cast<CItemMatrix *>(m_scene->selectedItems().first());
            // The expected text is built from whichever cell selectedItems lists first, because
            // that order is not fixed.
            call = QStringLiteral("hdbaset %1 Center Video%1...").arg(first->m_nPort);
        }
        (m_scene.get()->*slot)();
        // Exactly one dialog request, or none when call is empty.
        QCOMPARE(m_calls, call.isEmpty() ? QStringList() : QStringList({call}));
    }

    void edidNotices()
    {
        buildCells({5, 5}, 1);
        select({1});
        ModalScript modal;
        modal.answer(true);
        // With edidSourceInputs left null by init, the slot shows one notice and opens no EDID
        // dialog.
        m_scene->sl_EDID_OutWindows();
        QCOMPARE(modal.seen.size(), 1);
        QCOMPARE(modal.seen.first().text, QStringLiteral("未能正确获取到EDID信息"));
        QVERIFY(m_calls.isEmpty());
    }
};

QTEST_MAIN(TestOutputMenu)
#include "tst_outputmenu.moc"
