/*
 * Drives the input tree's context menu and its per-input slots against a fake device link
 * (WireFixture). It checks which entries are enabled or checked for a given card type, user level
 * and device type, and the exact bytes each command writes. initTestCase links the fixture once
 * and installs SignalServices hooks that answer from m_level, m_right11 and m_deviceChanges, so
 * each case controls permissions by setting those fields. init builds a fresh CTreeWidgetSignalMgr
 * and tree for every case, publishes the manager through g_pTreeWidgetSignalMgr, connects
 * CBaseHost to the link and clears the wire; cleanup undoes this in reverse order. Modal dialogs
 * are answered by ModalScript and ModalCloser, which record the titles and texts they saw.
 */
#include <QAction>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTranslator>
#include <QTreeWidgetItem>
#include <QtTest>

#include <memory>

#include "../link/wirefixture.h"
#include "../mainwindow/modalcloser.h"
#include "../users/modalscript.h"
#include "cbasedlgrename.h"
#include "cdatainputitem.h"
#include "ctreewidgetsignal.h"
#include "ctreewidgetsignalmgr.h"
#include "projectchangeflags.h"
#include "signalservices.h"
#include "walldisplaystate.h"

namespace {

// Entries whose state depends on the input, the user and the link.
const char *const kEntries[] = {"actRename",   "actProperty", "menuSignalAdjust", "actColor",   "actVolume",
                                "actStationMark", "actCrop",  "actNoInput",      "actTestMode", "actEDID",
                                "actHideNoVideo", "actIpCard", "menuHdmi",       "actHdbaset", "menuCompatibility",
                                "actFactory"};

// A submenu is found as a QMenu and its menuAction is returned, so a submenu's enabled state is
// read like any action's. Returns null when neither an action nor a submenu has that name.
QAction *entry(QMenu *menu, const QString &name)
{
    if (auto *sub = menu->findChild<QMenu *>(name))
        return sub->menuAction();
    return menu->findChild<QAction *>(name);
}

QStringList enabledEntries(QMenu *menu)
{
    QStringList names;
    for (const char *name : kEntries) {
        // An entry missing from the menu is simply left out, so it counts as not enabled.
        QAction *action = entry(menu, QLatin1String(name));
        if (action && action->isEnabled())
            names << QLatin1String(name);
    }
    return names;
}

// Collects every checkable, checked and named action, including those in submenus, because
// findChildren searches recursively. The list is sorted so the result does not depend on the order
// the menu created them.
QStringList checkedEntries(QMenu *menu)
{
    QStringList names;
    for (QAction *action : menu->findChildren<QAction *>()) {
        if (action->isCheckable() && action->isChecked() && !action->objectName().isEmpty())
            names << action->objectName();
    }
    names.sort();
    return names;
}

} // namespace

// The input tree's context menu and its per-input commands against the fake
// device: which entries a user gets, and the exact bytes each command sends.
class tst_InputTreeMenu : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void menuAsksForTheInputsModes();
    void menuStates_data();
    void menuStates();
    void menuOpensOnlyWhereItShould();
    void compatibilityEntries();
    void compatibilityMarkFollowsTheDevice();
    void rename_data();
    void rename();
    void signalKind_data();
    void signalKind();
    void noSignalColour();
    void factoryReset_data();
    void factoryReset();
    void textColour();
    void dialogsOfOtherParts();
    void cameras();
    void modes();

private:
    CDataInputItem *addInput(int port, int cardType);
    // Forwards to m_wire.settle with the number of bytes the case expects, or 0 when nothing
    // should be sent.
    QByteArray sent(int expected = 0) { return m_wire.settle(expected); }

    WireFixture m_wire;
    ProjectChangeFlags m_flags;
    std::unique_ptr<CTreeWidgetSignalMgr> m_inputs;
    std::unique_ptr<CTreeWidgetSignal> m_tree;
    // At level 3 the hooks grant every right. Below that, only right 11 is granted, and only while
    // m_right11 is set.
    int m_level = 3;
    bool m_right11 = false;
    // Counts deviceDataChanged calls. rename expects exactly one for each name it sends.
    int m_deviceChanges = 0;
};

void tst_InputTreeMenu::initTestCase()
{
    Q_INIT_RESOURCE(resources);
    Q_INIT_RESOURCE(translations);
    // The folder and link are set up once for the whole run. If either fails, initTestCase fails
    // and no case runs.
    QVERIFY(m_wire.prepareFolder());
    QVERIFY(m_wire.linkUp());
    // Tree commands report edits through these flags; textColour checks inputsChanged.
    g_pProjectChangeFlags = &m_flags;
    SignalServices::Hooks hooks;
    hooks.userLevel = [this] { return m_level; };
    // For example, level 2 asking for right 11 with m_right11 true gets true, while level 2 asking
    // for any other right gets false.
    hooks.hasRight = [this](int right) { return m_level == 3 || (right == 11 && m_right11); };
    hooks.deviceDataChanged = [this] { ++m_deviceChanges; };
    SignalServices::install(hooks);
}

void tst_InputTreeMenu::init()
{
    m_level = 3;
    m_right11 = false;
    m_deviceChanges = 0;
    // A new manager for each case keeps records from leaking between cases. It is published
    // globally before the tree is made and cleared, the reverse of the order cleanup uses.
    m_inputs = std::make_unique<CTreeWidgetSignalMgr>();
    g_pTreeWidgetSignalMgr = m_inputs.get();
    m_tree = std::make_unique<CTreeWidgetSignal>();
    m_tree->clearInputItems();
    CBaseHost *host = CBaseHost::instance();
    host->setLink(m_wire.client.get());
    host->connected = true;
    // EDID enablement depends on these scan entries (see menuOpensOnlyWhereItShould), so each case
    // starts with none.
    host->portEntries.clear();
    // Device type 0 shows the compatibility menu; the "device type 1" row of menuStates expects it
    // gone.
    WallDisplayState::instance()->setDeviceType(0);
    m_flags.clear();
    // Discards earlier traffic, so sent() returns only this case's bytes.
    m_wire.startFresh();
}

void tst_InputTreeMenu::cleanup()
{
    // Clears the items, destroys the tree, and nulls the global before the manager is destroyed,
    // so the global never points at a freed manager.
    m_tree->clearInputItems();
    m_tree.reset();
    g_pTreeWidgetSignalMgr = nullptr;
    m_inputs.reset();
    CBaseHost::instance()->connected = false;
}

// Adds a top-level tree item and a heap record for it, named "[port]Input portport"; port 3, for
// example, gives "[3]Input port3". The record is registered with the manager, which holds it from
// then on. setItemList replaces the whole list, so the current list is read, extended and written
// back.
CDataInputItem *tst_InputTreeMenu::addInput(int port, int cardType)
{
    auto *item = new QTreeWidgetItem(m_tree.get());
    auto *record = new CDataInputItem;
    record->m_nPort = port;
    record->m_nCardType = cardType;
    record->m_strName = QStringLiteral("[%1]Input port%1").arg(port);
    item->setText(0, record->m_strName);
    m_inputs->insert(item, record);
    QList<QTreeWidgetItem *> items = m_inputs->itemList();
    items << item;
    m_inputs->setItemList(items);
    return record;
}

// Opening the menu queries the device for port 3's colour space and input mode: 14 + 13 = 27
// bytes.
void tst_InputTreeMenu::menuAsksForTheInputsModes()
{
    addInput(3, 5);
    m_tree->setCurrentItem(m_inputs->itemOfPort(3));
    std::unique_ptr<QMenu> menu(m_tree->prepareContextMenu(true));
    QVERIFY(menu);
    QCOMPARE(sent(27), QByteArray("<^ColorSpace3><^InputMode3>"));
}

// `common` holds the entries a full-rights user gets on every card. `with` adds a card's own
// entries and reorders the result into kEntries order, so it compares equal to enabledEntries.
void tst_InputTreeMenu::menuStates_data()
{
    QTest::addColumn<int>("cardType");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("right11");
    QTest::addColumn<int>("deviceType");
    QTest::addColumn<bool>("allHidden");
    QTest::addColumn<QStringList>("enabled");
    QTest::addColumn<QStringList>("checked");

    const QStringList common{"actRename",  "actProperty",    "actColor", "actVolume",      "actStationMark",
                             "actCrop",    "actNoInput",     "actTestMode", "actHideNoVideo", "menuCompatibility",
                             "actFactory"};
    const auto with = [&](QStringList extra) {
        QStringList all = common + extra;
        QStringList ordered;
        for (const char *name : kEntries) {
            if (all.contains(QLatin1String(name)))
                ordered << QLatin1String(name);
        }
        return ordered;
    };
    QTest::newRow("HDMI: only the HDMI setting of the card entries")
        << 5 << 3 << false << 0 << false << with({"menuHdmi"}) << QStringList{"actAnalogAudio"};
    QTest::newRow("VGA: signal adjust, VGA checked")
        << 4 << 3 << false << 0 << false << with({"menuSignalAdjust"}) << QStringList{"actAnalogAudio", "actVGA"};
    QTest::newRow("YUV checked") << 9 << 3 << false << 0 << false << with({"menuSignalAdjust"})
                                 << QStringList{"actAnalogAudio", "actYUV"};
    QTest::newRow("CV: enabled, nothing checked")
        << 11 << 3 << false << 0 << false << with({"menuSignalAdjust"}) << QStringList{"actAnalogAudio"};
    QTest::newRow("IP card") << 16 << 3 << false << 0 << false << with({"actIpCard"}) << QStringList{"actAnalogAudio"};
    QTest::newRow("HDBaseT") << 18 << 3 << false << 0 << false << with({"actHdbaset"}) << QStringList{"actAnalogAudio"};
    // At level 2 without right 11, only property, volume and the compatibility menu stay enabled.
    // With right 11, the row matches a level 3 user.
    QTest::newRow("level 2 without right 11")
        << 4 << 2 << false << 0 << false << QStringList{"actProperty", "actVolume", "menuCompatibility"}
        << QStringList{"actAnalogAudio", "actVGA"};
    QTest::newRow("level 2 with right 11")
        << 4 << 2 << true << 0 << false << with({"menuSignalAdjust"}) << QStringList{"actAnalogAudio", "actVGA"};
    QTest::newRow("level 0: property stays")
        << 5 << 0 << false << 0 << false << QStringList{"actProperty", "actVolume", "menuCompatibility"}
        << QStringList{"actAnalogAudio"};
    QTest::newRow("device type 1: no compatibility mode")
        << 5 << 3 << false << 1 << false
        << QStringList{"actRename", "actProperty", "actColor", "actVolume", "actStationMark", "actCrop", "actNoInput",
                       "actTestMode", "actHideNoVideo", "menuHdmi", "actFactory"}
        << QStringList{"actAnalogAudio"};
    // With every input hidden, rename, property, colour and signal adjust go grey, while EDID
    // stays enabled and the hide entry shows as checked.
    QTest::newRow("all inputs hidden")
        << 4 << 3 << false << 0 << true
        << QStringList{"actVolume", "actStationMark", "actCrop", "actNoInput", "actTestMode", "actEDID",
                       "actHideNoVideo", "menuCompatibility", "actFactory"}
        << QStringList{"actAnalogAudio", "actHideNoVideo", "actVGA"};
}

void tst_InputTreeMenu::menuStates()
{
    QFETCH(int, cardType);
    QFETCH(int, level);
    QFETCH(bool, right11);
    QFETCH(int, deviceType);
    QFETCH(bool, allHidden);
    QFETCH(QStringList, enabled);
    QFETCH(QStringList, checked);

    addInput(3, cardType);
    // A second input means "all hidden" covers more than one item.
    addInput(4, 5);
    m_level = level;
    m_right11 = right11;
    WallDisplayState::instance()->setDeviceType(deviceType);
    RuntimeState state;
    state.hideNoVideoInputs = allHidden;
    // The stack RuntimeState is published only while the menu is built, and nulled right after so
    // no dangling pointer remains.
    g_pRuntimeState = &state;
    if (allHidden) {
        for (QTreeWidgetItem *item : m_inputs->itemList())
            item->setHidden(true);
    }
    m_tree->setCurrentItem(m_inputs->itemOfPort(3));
    // Passes false when everything is hidden, because menuOpensOnlyWhereItShould shows that false
    // opens the menu only when all inputs are hidden.
    std::unique_ptr<QMenu> menu(m_tree->prepareContextMenu(!allHidden));
    g_pRuntimeState = nullptr;
    QVERIFY(menu);
    QCOMPARE(enabledEntries(menu.get()), enabled);
    QCOMPARE(checkedEntries(menu.get()), checked);
}

void tst_InputTreeMenu::menuOpensOnlyWhereItShould()
{
    // The menu needs at least one input and a current input. With false, it opens only once every
    // input is hidden.
    QVERIFY(!m_tree->prepareContextMenu(true)); // no inputs
    addInput(3, 5);
    addInput(4, 5);
    QVERIFY(!m_tree->prepareContextMenu(true)); // no current input
    m_tree->setCurrentItem(m_inputs->itemOfPort(3));
    QVERIFY(!m_tree->prepareContextMenu(false)); // beside the items, some shown
    m_inputs->itemOfPort(3)->setHidden(true);
    QVERIFY(!m_tree->prepareContextMenu(false));
    m_inputs->itemOfPort(4)->setHidden(true);
    std::unique_ptr<QMenu> menu(m_tree->prepareContextMenu(false)); // all hidden: anywhere
    QVERIFY(menu);

    // EDID needs the link and an HDMI input by the scan.
    m_inputs->itemOfPort(3)->setHidden(false);
    // The entry has the form the scan reports. Port 3 listed as HDMI enables EDID, but only while
    // the host is connected.
    CBaseHost::instance()->portEntries = QStringList{"<Port /3/In/HDMI/V1/V2>"};
    menu.reset(m_tree->prepareContextMenu(true));
    QVERIFY(entry(menu.get(), "actEDID")->isEnabled());
    CBaseHost::instance()->connected = false;
    menu.reset(m_tree->prepareContextMenu(true));
    QVERIFY(!entry(menu.get(), "actEDID")->isEnabled());
}

void tst_InputTreeMenu::compatibilityEntries()
{
    addInput(3, 5);
    m_tree->setCurrentItem(m_inputs->itemOfPort(3));
    // The menu is rebuilt on each call, so its texts follow whatever catalogue is installed at
    // that moment.
    const auto texts = [this] {
        std::unique_ptr<QMenu> menu(m_tree->prepareContextMenu(true));
        return QStringList{entry(menu.get(), "actCompatibleMode1")->text(),
                           entry(menu.get(), "actCompatibleMode2")->text()};
    };
    QCOMPARE(texts(), (QStringList{"Compatible mode 1", "Compatible with 4k60 (Mode 2)"}));
    QTranslator chinese;
    QVERIFY(chinese.load(":/chinese"));
    QCoreApplication::installTranslator(&chinese);
    const QStringList translated = texts();
    // The catalogue is removed before comparing, so a failure cannot leave it installed.
    QCoreApplication::removeTranslator(&chinese);
    QCOMPARE(translated.first(), QString::fromUtf8("兼容模式1"));
}

void tst_InputTreeMenu::compatibilityMarkFollowsTheDevice()
{
    CDataInputItem *record = addInput(3, 5);
    m_tree->setCurrentItem(m_inputs->itemOfPort(3));
    std::unique_ptr<QMenu> menu(m_tree->prepareContextMenu(true));
    QAction *mode1 = entry(menu.get(), "actCompatibleMode1");
    QAction *mode2 = entry(menu.get(), "actCompatibleMode2");
    QVERIFY(!mode1->isChecked() && !mode2->isChecked());
    // Setting input model 1 and emitting the update makes the already-open menu check mode 2. Mode
    // n therefore corresponds to model n - 1.
    record->setInputModel(1);
    emit SignalServices::portReports()->si_updateInputmodel();
    QVERIFY(mode2->isChecked());
    QVERIFY(!mode1->isChecked());

    m_wire.startFresh();
    mode1->trigger();
    // Triggering mode 1 sends model 0 for port 3: 15 bytes.
    QCOMPARE(sent(15), QByteArray("<#InputMode3,0>"));
}

void tst_InputTreeMenu::rename_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QByteArray>("wire");
    QTest::addColumn<QString>("notice");

    // The name is padded with NULs to a 40-byte field: "Front" is 5 bytes plus 35 zeros, so the
    // command is 20 + 40 + 1 = 61 bytes.
    QTest::newRow("Front") << "Front" << true << "[3]Front"
                           << QByteArray("<#InputMsg/3/1/Front") + QByteArray(35, '\0') + '>' << QString();
    // The unchanged name sends nothing, yet rename still counts as renamed locally (see
    // renamedLocally).
    QTest::newRow("the same name: nothing sent") << "Input port3" << true << "[3]Input port3" << QByteArray()
                                                 << QString();
    // Each of these characters takes 3 bytes in UTF-8, so 14 × 3 = 42, which is more than the
    // 40-byte field.
    QTest::newRow("14 Chinese characters: 42 bytes")
        << QString::fromUtf8("一二三四五六七八九十一二三四") << true << "[3]Input port3" << QByteArray()
        << "The name is too long (at most 40 bytes).";
    QTest::newRow("a > in the name") << "a>b" << true << "[3]Input port3" << QByteArray()
                                     << "Names cannot contain <, > or control characters.";
    QTest::newRow("a control character") << QString("a") + QChar(0x1b) << true << "[3]Input port3" << QByteArray()
                                         << "Names cannot contain <, > or control characters.";
    // Said before the name is asked for.
    QTest::newRow("disconnected") << "Front" << false << "[3]Input port3" << QByteArray()
                                  << "Please connect host devices!";
}

void tst_InputTreeMenu::rename()
{
    QFETCH(QString, name);
    QFETCH(bool, connected);
    QFETCH(QString, label);
    QFETCH(QByteArray, wire);
    QFETCH(QString, notice);

    addInput(3, 5);
    m_tree->setCurrentItem(m_inputs->itemOfPort(3));
    CBaseHost::instance()->connected = connected;
    QSignalSpy renamed(m_tree.get(), &CTreeWidgetSignal::si_ReName);
    QSignalSpy echoes(CBaseHost::instance(), &CBaseHost::si_setMonitorSendCommand);

    ModalScript modal;
    // Notices the rename dialog shows over itself, inside the script's step.
    ModalCloser nested;
    QString offered;
    // When disconnected, the first modal is the notice, so it is answered true. The callback acts
    // only on the rename dialog: it records the offered name, types the new one and presses OK.
    modal.answer(!connected, [&](QWidget *dialog) {
        auto *rename = qobject_cast<CBaseDlgReName *>(dialog);
        if (!rename)
            return;
        offered = rename->m_pEdtName->text();
        rename->m_pEdtName->setText(name);
        rename->m_pBtnOk->click();
    });
    modal.answer(true);
    // F2 on the tree opens the rename flow for the current input.
    QTest::keyClick(m_tree.get(), Qt::Key_F2);

    QCOMPARE(offered, connected ? QStringLiteral("Input port3") : QString());
    QCOMPARE(m_inputs->itemOfPort(3)->text(0), label);
    QCOMPARE(m_inputs->findByPort(3)->m_strName, label);
    QCOMPARE(sent(wire.size()), wire);
    // The command goes to the device only; no monitor echo is emitted.
    QCOMPARE(echoes.count(), 0);
    QCOMPARE(m_deviceChanges, wire.isEmpty() ? 0 : 1);
    // si_ReName is expected when the label changed, or when the same name was given again.
    const bool renamedLocally = label != "[3]Input port3" || name == "Input port3";
    QCOMPARE(renamed.count(), renamedLocally ? 1 : 0);
    // The dialog itself (connected), then the notice, wherever it was shown.
    QStringList notices = nested.texts;
    QStringList titles = nested.titles;
    for (const ModalScript::Seen &seen : modal.seen) {
        if (seen.className == QLatin1String("CDlgInputOrMessage")) {
            notices << seen.text;
            titles << seen.title;
        }
    }
    // The modals seen are the rename dialog when connected, plus the notice when the row expects
    // one.
    QCOMPARE(modal.seen.size() + nested.texts.size(), (connected ? 1 : 0) + (notice.isEmpty() ? 0 : 1));
    QCOMPARE(notices, notice.isEmpty() ? QStringList() : QStringList(notice));
    if (!notice.isEmpty())
        QCOMPARE(titles.first(), connected ? QStringLiteral("Information") : QStringLiteral("Warning"));
}

// Switching a card-11 input to VGA turns it into card 4, and to YUV into card 9. The icon becomes
// the new card's unlinked picture, because a fresh record's resolution is "noinput".
void tst_InputTreeMenu::signalKind_data()
{
    QTest::addColumn<bool>("yuv");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<QByteArray>("wire");
    QTest::addColumn<int>("cardAfter");
    QTest::addColumn<QString>("picture");
    QTest::newRow("VGA") << false << true << QByteArray("$3VGAIn!") << 4 << ":/images/input/4_2.png";
    QTest::newRow("YUV") << true << true << QByteArray("$3YUVIn!") << 9 << ":/images/input/9_2.png";
    // When disconnected, nothing is sent, and the card and icon stay as they were.
    QTest::newRow("disconnected") << true << false << QByteArray() << 11 << ":/images/input/11_2.png";
}

void tst_InputTreeMenu::signalKind()
{
    QFETCH(bool, yuv);
    QFETCH(bool, connected);
    QFETCH(QByteArray, wire);
    QFETCH(int, cardAfter);
    QFETCH(QString, picture);

    CDataInputItem *record = addInput(3, 11);
    QTreeWidgetItem *item = m_inputs->itemOfPort(3);
    // The icon is set beforehand so the disconnected row can show that it remains unchanged.
    item->setIcon(0, QIcon(":/images/input/11_2.png"));
    m_tree->setCurrentItem(item);
    CBaseHost::instance()->connected = connected;
    QSignalSpy echoes(CBaseHost::instance(), &CBaseHost::si_setMonitorSendCommand);
    if (yuv)
        m_tree->sl_pSignalYUV();
    else
        m_tree->sl_pSignalVGA();
    QCOMPARE(sent(wire.size()), wire);
    QCOMPARE(echoes.count(), 0);
    QCOMPARE(record->m_nCardType, cardAfter);
    QCOMPARE(item->icon(0).pixmap(16, 16).toImage(), QIcon(picture).pixmap(16, 16).toImage());
}

void tst_InputTreeMenu::noSignalColour()
{
    addInput(3, 5);
    m_tree->setCurrentItem(m_inputs->itemOfPort(3));
    QColor offered;
    // The injected picker stands in for the colour dialog: it records the colour offered and
    // returns red.
    m_tree->noSignalColorPicker = [&](const QColor &initial) {
        offered = initial;
        return QColor(255, 0, 0);
    };
    m_tree->sl_NoSignalInput();
    QCOMPARE(offered, QColor(Qt::white));
    // 2 + 11 + 2 + 3 + 4 + 2 + 2 + 1 = 27 bytes. The chosen colour travels as three decimal
    // components.
    QCOMPARE(sent(27), QByteArray("<#SignalMode1,3,11,255,0,0>"));

    m_wire.startFresh();
    // Returning an invalid QColor acts as a cancelled dialog, and nothing is sent.
    m_tree->noSignalColorPicker = [](const QColor &) { return QColor(); };
    m_tree->sl_NoSignalInput();
    QCOMPARE(sent(), QByteArray());
}

// Selecting all eight inputs sends one "$AllDefaultIn!". A subset sends one command per selected
// port, in port order. Declining the confirmation sends nothing.
void tst_InputTreeMenu::factoryReset_data()
{
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<QByteArray>("wire");
    QTest::newRow("every input") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8} << true << QByteArray("$AllDefaultIn!");
    QTest::newRow("inputs 2 and 5 of 8") << QList<int>{2, 5} << true << QByteArray("$2DefaultIn!$5DefaultIn!");
    QTest::newRow("not confirmed") << QList<int>{2, 5} << false << QByteArray();
}

void tst_InputTreeMenu::factoryReset()
{
    QFETCH(QList<int>, selected);
    QFETCH(bool, confirm);
    QFETCH(QByteArray, wire);

    // Eight inputs, so the "every input" row selects all of them.
    for (int port = 1; port <= 8; ++port)
        addInput(port, 5);
    m_tree->setCurrentItem(m_inputs->itemOfPort(selected.first()));
    for (int port : selected)
        m_inputs->itemOfPort(port)->setSelected(true);
    ModalScript modal;
    modal.answer(confirm);
    m_tree->sl_DefaultIn();
    QCOMPARE(modal.seen.size(), 1);
    // The same confirmation text appears whether all or only some inputs are selected.
    QCOMPARE(modal.seen.first().title, QStringLiteral("Information"));
    QCOMPARE(modal.seen.first().text, QStringLiteral("Will all input channels restore factory Settings?"));
    QCOMPARE(sent(wire.size()), wire);
}

void tst_InputTreeMenu::textColour()
{
    CDataInputItem *first = addInput(3, 5);
    CDataInputItem *second = addInput(4, 5);
    addInput(5, 5);
    m_inputs->itemOfPort(3)->setSelected(true);
    m_inputs->itemOfPort(4)->setSelected(true);
    // NoUpdate makes port 4 current without replacing the selection of ports 3 and 4.
    m_tree->setCurrentItem(m_inputs->itemOfPort(4), 0, QItemSelectionModel::NoUpdate);

    // An invalid colour means cancel: no record changes and the project is not flagged as changed.
    m_tree->textColorPicker = [](const QColor &) { return QColor(); };
    m_tree->sl_SetTextColor();
    QCOMPARE(first->m_color, QColor(Qt::black));
    QVERIFY(!m_flags.inputsChanged);

    QColor offered;
    m_tree->textColorPicker = [&](const QColor &initial) {
        offered = initial;
        return QColor(10, 20, 30);
    };
    m_tree->sl_SetTextColor();
    QCOMPARE(first->m_color, QColor(10, 20, 30));
    QCOMPARE(second->m_color, QColor(10, 20, 30));
    // Every selected input gets the colour, both in its record and in its item's foreground, while
    // the unselected port 5 keeps black.
    QCOMPARE(m_inputs->itemOfPort(3)->foreground(0).color(), QColor(10, 20, 30));
    QCOMPARE(m_inputs->findByPort(5)->m_color, QColor(Qt::black));
    QVERIFY(m_flags.inputsChanged);
}

// The dialogs of other libraries are asked for with the input's port and
// label; the main window opens them.
void tst_InputTreeMenu::dialogsOfOtherParts()
{
    addInput(3, 5);
    m_tree->setCurrentItem(m_inputs->itemOfPort(3));
    QStringList asked;
    connect(m_tree.get(), &CTreeWidgetSignal::si_openStationMark, this,
            [&](int port, const QString &label) { asked << QStringLiteral("station %1 %2").arg(port).arg(label); });
    connect(m_tree.get(), &CTreeWidgetSignal::si_openSignalTailor, this,
            [&](int port) { asked << QStringLiteral("crop %1").arg(port); });
    connect(m_tree.get(), &CTreeWidgetSignal::si_openTestMode, this,
            [&](int port) { asked << QStringLiteral("test %1").arg(port); });
    connect(m_tree.get(), &CTreeWidgetSignal::si_openInputEdid, this,
            [&](const QString &port) { asked << QStringLiteral("edid %1").arg(port); });
    connect(m_tree.get(), &CTreeWidgetSignal::si_openIpCardSetting, this,
            [&](int port) { asked << QStringLiteral("ip %1").arg(port); });
    connect(m_tree.get(), &CTreeWidgetSignal::si_applyHdmiAudio, this, [&](int port, const QString &, bool digital) {
        asked << QStringLiteral("audio %1 %2").arg(port).arg(digital);
    });
    connect(m_tree.get(), &CTreeWidgetSignal::si_openHdbaset, this,
            [&](int port, const QString &) { asked << QStringLiteral("hdbaset %1").arg(port); });

    m_tree->sl_InputSignalSetTextInfo();
    m_tree->sl_SignalTailor();
    m_tree->sl_GraphicalTestModeInput();
    m_tree->sl_EDID_WindwsInput();
    m_tree->sl_IpCardSetting();
    m_tree->sl_HDMISetting_Analog();
    // The two HDMI audio slots emit digital false and true, which the formatted text shows as 0
    // and 1.
    m_tree->sl_HDMISetting_Digital();
    m_tree->sl_HDBasetSetting();
    QCOMPARE(asked, (QStringList{"station 3 [3]Input port3", "crop 3", "test 3", "edid 3", "ip 3", "audio 3 0",
                                 "audio 3 1", "hdbaset 3"}));

    // A label that names no port gets a notice instead of the EDID dialog.
    m_inputs->itemOfPort(3)->setText(0, "Camera");
    ModalScript modal;
    modal.answer(true);
    m_tree->sl_EDID_WindwsInput();
    QCOMPARE(asked.size(), 8);
    QCOMPARE(modal.seen.size(), 1);
    QCOMPARE(modal.seen.first().title, QStringLiteral("Warning"));
}

void tst_InputTreeMenu::cameras()
{
    addInput(4, 16);
    QTreeWidgetItem *input = m_inputs->itemOfPort(4);
    // The camera is a child of the IP input. The port is stored in column 10 and the address in
    // column 2, both under Qt::UserRole.
    auto *camera = new QTreeWidgetItem(input);
    camera->setData(10, Qt::UserRole, 4);
    camera->setData(2, Qt::UserRole, QStringLiteral("127.0.0.5"));
    m_tree->setCurrentItem(camera);
    m_tree->sl_activeCamera();
    QCOMPARE(sent(29), QByteArray("SetIP4.<#RemoteSIPR127.0.0.5>"));
    QCOMPARE(input->data(1, Qt::UserRole).toString(), QStringLiteral("127.0.0.5"));

    m_wire.startFresh();
    camera->setData(2, Qt::UserRole, QStringLiteral("127.0.5"));
    ModalScript modal;
    modal.answer(true);
    m_tree->sl_activeCamera();
    // A three-part address still sends "SetIP4.", then shows the notice instead of the remote
    // command.
    QCOMPARE(sent(7), QByteArray("SetIP4."));
    QCOMPARE(modal.seen.size(), 1);
    QCOMPARE(modal.seen.first().text, QStringLiteral("The IP address must be 4 digits and split,for example:192.168.1.190"));

    // A camera group named in the rename dialog; deleting takes a camera out.
    m_tree->setCurrentItem(input);
    // false answers a dialog without confirming; the callback fills in the rename dialog and
    // presses OK itself. The new group becomes the input's second child, marked "folder".
    modal.answer(false, [](QWidget *dialog) {
        auto *rename = qobject_cast<CBaseDlgReName *>(dialog);
        rename->m_pEdtName->setText("Hall");
        rename->m_pBtnOk->click();
    });
    m_tree->sl_addGroup();
    QCOMPARE(input->childCount(), 2);
    QCOMPARE(input->child(1)->text(0), QStringLiteral("Hall"));
    QCOMPARE(input->child(1)->data(0, Qt::UserRole).toString(), QStringLiteral("folder"));
    m_tree->setCurrentItem(camera);
    m_tree->sl_deleteCamera();
    QCOMPARE(input->childCount(), 1);
    m_tree->setCurrentItem(input);
    // Called on the input itself, sl_deleteCamera leaves the tree as it was.
    m_tree->sl_deleteCamera(); // an input is never deleted here
    QCOMPARE(m_inputs->itemOfPort(4), input);
}

void tst_InputTreeMenu::modes()
{
    addInput(3, 5);
    m_tree->setCurrentItem(m_inputs->itemOfPort(3));
    m_tree->sl_colorSpaceTypeSettingSlot(255);
    m_tree->sl_inputModelTypeSettingSlot(1);
    // Both values are sent as given for port 3: 18 + 15 = 33 bytes.
    QCOMPARE(sent(33), QByteArray("<#ColorSpace3,255><#InputMode3,1>"));
}

// QTEST_MAIN creates the application object the tree, menus and dialogs need.
QTEST_MAIN(tst_InputTreeMenu)
#include "tst_inputtreemenu.moc"
