// The output menu of the matrix page: its entries, the rules that shape it
// for the selection, the user and the link, and what each entry does.

#include "cscenematrix.h"

#include "cardtypes.h"
#include "cbasehost.h"
#include "cdatamatrixoutput.h"
#include "cdatamatrixoutputmgr.h"
#include "cdlginputormessage.h"
#include "cdlgsavegroup.h"
#include "cdlgsetcolor.h"
#include "cdlgsettext.h"
#include "citemmatrix.h"
#include "csaveoutputgroup.h"
#include "ctreewidgetgroup.h"
#include "devicenamecheck.h"
#include "devicenames.h"
#include "linkstate.h"
#include "mainwindowaccess.h"
#include "matrixhooks.h"
#include "projectchangeflags.h"
#include "runtimestate.h"
#include "usercommands.h"

#include <QCursor>
#include <QGraphicsSceneContextMenuEvent>
#include <QMenu>
#include <QRandomGenerator>
#include <QTime>

#include <algorithm>

namespace {

using Menu = MatrixOutputMenu;

// The level with every right; the rule about the port settings right never applies to it.
constexpr int kAdministratorLevel = 3;
// Below this level the editing entries are disabled.
constexpr int kUserLevel = 2;
// The right number passed to MatrixHooks::hasRight for port settings.
constexpr int kPortSettingsRight = 11;
// In this send mode the preview entries are disabled.
constexpr int kAudioSendMode = 8;

// What the rules read, gathered once per opening.
struct MenuFacts
{
    int count = 0;           // selected cells
    int cardType = 0;        // of the first selected cell's record
    // Read from the first selected record only; they set the check marks, and only for a single
    // selection.
    bool audioOn = false;
    bool audioAlone = false;
    // The host object's own flag, used only by the Copy EDID rule; linkUp comes from the global
    // link state and enables the entries the rules append.
    bool hostConnected = false;
    bool linkUp = false;
    bool touchesGroup = false;
    bool inOneGroup = false;
    // The runtime's plan preview mode; false when there is no runtime state.
    bool previewSwitch = false;
    int level = 0;
    bool portRight = false;
    int sendMode = 1;
    // True when any selected record is of a splice card type, not only the first.
    bool anySplice = false;
};

bool oneOf(int value, std::initializer_list<int> values)
{
    // True when value equals one of the listed values; an empty list gives false.
    return std::find(values.begin(), values.end(), value) != values.end();
}

void disable(Menu &menu, std::initializer_list<Menu::Entry> entries)
{
    // Disabled entries stay in the menu and stay visible, so shown() still reports them.
    for (Menu::Entry entry : entries)
        menu.action(entry)->setEnabled(false);
}

// Appends an entry that the menu does not hold by default, at its end, enabled as given.
void append(Menu &menu, Menu::Entry entry, bool enabled)
{
    menu.action(entry)->setEnabled(enabled);
    menu.menu->addAction(menu.action(entry));
}

struct MenuRule
{
    // The predicate over the facts; apply makes the rule's change to the menu only when it holds.
    bool (*applies)(const MenuFacts &);
    void (*apply)(Menu &, const MenuFacts &);
};

// In this order; a later rule overrides an earlier one.
const MenuRule kMenuRules[] = {
    {[](const MenuFacts &f) { return !f.hostConnected; },
     [](Menu &m, const MenuFacts &) { disable(m, {Menu::CopyEdid}); }},
    {[](const MenuFacts &f) { return f.count == 1; },
     [](Menu &m, const MenuFacts &f) {
         // With one cell selected, both pairs show its record's state; with several, none of the
         // four is checked.
         m.action(Menu::AudioOn)->setChecked(f.audioOn);
         m.action(Menu::AudioOff)->setChecked(!f.audioOn);
         m.action(Menu::Independent)->setChecked(f.audioAlone);
         m.action(Menu::Follow)->setChecked(!f.audioAlone);
     }},
    // Signal adjustment exists for analogue outputs only.
    {[](const MenuFacts &f) { return !(f.count == 1 && oneOf(f.cardType, {4, 9, 11})); },
     [](Menu &m, const MenuFacts &) { disable(m, {Menu::SignalAdjust}); }},
    {[](const MenuFacts &f) { return f.count == 1 && f.cardType == 16; },
     [](Menu &m, const MenuFacts &f) { append(m, Menu::IpCard, f.linkUp); }},
    {[](const MenuFacts &f) { return f.count == 1 && oneOf(f.cardType, {8, 18, 20}); },
     [](Menu &m, const MenuFacts &f) { append(m, Menu::Hdbaset, f.linkUp); }},
    {[](const MenuFacts &f) { return f.count == 1 && oneOf(f.cardType, {5, 6, 8, 18, 20}); },
     [](Menu &m, const MenuFacts &) { m.menu->addSeparator(); }},
    {[](const MenuFacts &) { return true; },
     [](Menu &m, const MenuFacts &f) { append(m, Menu::Factory, f.linkUp); }},
    {[](const MenuFacts &f) { return f.count < 2; },
     [](Menu &m, const MenuFacts &) { disable(m, {Menu::NewGroup, Menu::GroupLinkage}); }},
    {[](const MenuFacts &) { return true; },
     [](Menu &m, const MenuFacts &f) {
         // This runs after the count rule, so a selection that touches no group gets New Group
         // enabled whatever its size. Group Linkage stays off because there is nothing to link.
         if (!f.touchesGroup) {
             m.action(Menu::NewGroup)->setEnabled(true);
             m.action(Menu::GroupLinkage)->setEnabled(false);
         } else if (f.inOneGroup) {
             // Every selected output already sits in one group, so neither a new group nor a
             // linkage applies.
             disable(m, {Menu::NewGroup, Menu::GroupLinkage});
         } else {
             // The outputs span several groups, or grouped and ungrouped ones, so only linking is
             // left.
             disable(m, {Menu::NewGroup});
         }
     }},
    {[](const MenuFacts &f) { return !f.previewSwitch; },
     [](Menu &m, const MenuFacts &) { disable(m, {Menu::SwitchPreview, Menu::CancelPreview}); }},
    {[](const MenuFacts &f) { return f.level < kUserLevel; },
     [](Menu &m, const MenuFacts &) {
         // Users below the user level keep the viewing entries, such as Property, No Input, Test
         // mode and the audio sub-menus.
         disable(m, {Menu::SwitchPreview, Menu::CancelPreview, Menu::Rename, Menu::ClosePort, Menu::SignalAdjust,
                     Menu::Font, Menu::Background, Menu::NewGroup, Menu::GroupLinkage});
     }},
    // Without the port settings right only the property dialog is left;
    // the audio mode goes too, as it changes the device like audio on/off.
    {[](const MenuFacts &f) { return f.level != kAdministratorLevel && !f.portRight; },
     [](Menu &m, const MenuFacts &) {
         // Walks every entry index, including entries the rules never added. Each sub-menu's own
         // action keeps its state, but every entry inside the sub-menus is disabled.
         for (int entry = 0; entry < Menu::EntryCount; ++entry) {
             if (entry != Menu::Property && entry != Menu::AudioSwitch && entry != Menu::AudioMode)
                 m.actions[entry]->setEnabled(false);
         }
     }},
    {[](const MenuFacts &f) { return f.sendMode == kAudioSendMode; },
     [](Menu &m, const MenuFacts &) { disable(m, {Menu::SwitchPreview, Menu::CancelPreview}); }},
    // A splice card's output belongs to the splicing walls: only its name,
    // closing, properties and audio are the matrix page's business.
    {[](const MenuFacts &f) { return f.anySplice; },
     [](Menu &m, const MenuFacts &) {
         // Kept by action pointer; the two sub-menu actions keep their sub-menus, with their
         // entries, in view.
         const QList<QAction *> kept{m.action(Menu::Rename), m.action(Menu::ClosePort), m.action(Menu::Property),
                                     m.action(Menu::AudioSwitch), m.action(Menu::AudioMode)};
         // Only top-level actions are hidden and separators stay. shown() then reports the hidden
         // entries as not shown even though they may still be enabled.
         for (QAction *action : m.menu->actions()) {
             if (!action->isSeparator() && !kept.contains(action))
                 action->setVisible(false);
         }
     }},
};

std::function<quint32()> &groupColorDraws()
{
    // Function-local static, so the draws outlive each call; it stays empty until
    // setGroupColorDraws supplies one.
    static std::function<quint32()> draws;
    return draws;
}

QColor colorFromDraws(const std::function<quint32()> &draw)
{
    // Three draws give red, green and blue in that order, with 0 raised to 1. Example: draws 256,
    // 300 and 5 give (1, 44, 5).
    int rgb[3];
    for (int &component : rgb) {
        component = int(draw() % 256);
        if (component == 0)
            component = 1;
    }
    return QColor(rgb[0], rgb[1], rgb[2], 255);
}

QWidget *mainWindow()
{
    return MainWindowAccess::window();
}

void notice(const QString &title, const QString &text, QWidget *parent)
{
    // A modal notice; its parent may be null, as the EDID warnings pass it.
    CDlgInputOrMessage box(CDlgInputOrMessage::Notice, title, text, QString(), parent);
    box.exec();
}

bool ask(const QString &title, const QString &text)
{
    // A modal question on the main window; true only when the user confirmed.
    CDlgInputOrMessage box(CDlgInputOrMessage::Question, title, text, QString(), mainWindow());
    box.exec();
    return box.confirmed;
}

void markFlags(bool groups)
{
    // Does nothing without the flags object. Outputs are always marked; groups additionally marks
    // the group list.
    if (!g_pProjectChangeFlags)
        return;
    g_pProjectChangeFlags->outputsChanged = true;
    if (groups)
        g_pProjectChangeFlags->groupsChanged = true;
}

} // namespace

bool MatrixOutputMenu::shown(Entry entry) const
{
    // Visible and at the top of the menu, or inside a sub-menu whose own action is visible. An
    // entry never added to either, such as Copy EDID To, gives false.
    QAction *entryAction = actions[entry];
    if (!entryAction->isVisible())
        return false;
    if (menu->actions().contains(entryAction))
        return true;
    for (QAction *item : menu->actions()) {
        if (item->menu() && item->menu()->actions().contains(entryAction))
            return item->isVisible();
    }
    return false;
}

CItemMatrix *CSceneMatrix::firstSelectedCell() const
{
    const QList<QGraphicsItem *> selected = selectedItems();
    // Null when nothing is selected or when the first selected item is not a cell.
    return selected.isEmpty() ? nullptr : dynamic_cast<CItemMatrix *>(selected.first());
}

CDataMatrixOutput *CSceneMatrix::firstSelectedData() const
{
    CItemMatrix *cell = firstSelectedCell();
    // Also null when the registry is missing or holds no record for the cell.
    return cell && g_pDataMatrixOutputMgr ? g_pDataMatrixOutputMgr->dataOfItem(cell) : nullptr;
}

QList<CDataMatrixOutput *> CSceneMatrix::selectedRecords() const
{
    QList<CDataMatrixOutput *> records;
    if (!g_pDataMatrixOutputMgr)
        return records;
    // Selected items without a record are left out, so the list can be shorter than the selection.
    for (QGraphicsItem *item : selectedItems()) {
        if (CDataMatrixOutput *data = g_pDataMatrixOutputMgr->dataOfItem(dynamic_cast<CItemMatrix *>(item)))
            records.append(data);
    }
    return records;
}

std::unique_ptr<MatrixOutputMenu> CSceneMatrix::buildContextMenu()
{
    const QList<QGraphicsItem *> selected = selectedItems();
    const CDataMatrixOutput *first = firstSelectedData();
    // No menu when the first selected cell has no record, even if other selected cells have one.
    if (selected.isEmpty() || !first)
        return nullptr;

    auto built = std::make_unique<MatrixOutputMenu>();
    built->menu = std::make_unique<QMenu>();
    QMenu *menu = built->menu.get();
    // Each action is parented to the menu, so it is destroyed with it. A null target only
    // registers the action for the rules.
    auto add = [&](Menu::Entry entry, const QString &text, void (CSceneMatrix::*slot)(), QMenu *into) {
        auto *action = new QAction(text, menu);
        connect(action, &QAction::triggered, this, slot);
        built->actions[entry] = action;
        if (into)
            into->addAction(action);
    };
    add(Menu::SwitchPreview, tr("Switch Preview Signal"), &CSceneMatrix::sl_SetChangePreviewSignal, menu);
    add(Menu::CancelPreview, tr("Cancel Preview Signal"), &CSceneMatrix::sl_SetCancelPreviewSignal, menu);
    menu->addSeparator();
    add(Menu::NoInput, tr("No Input"), &CSceneMatrix::sl_NoSignalOutput, menu);
    add(Menu::TestMode, tr("Test mode"), &CSceneMatrix::ls_GraphicalTestMode, menu);
    menu->addSeparator();
    add(Menu::CopyEdid, tr("Copy EDID"), &CSceneMatrix::sl_EDID_OutWindows, menu);
    menu->addSeparator();
    add(Menu::Rename, tr("Rename"), &CSceneMatrix::sl_RenameAndFont, menu);
    add(Menu::ClosePort, tr("Close Port"), &CSceneMatrix::sl_ClosePort, menu);
    add(Menu::Property, tr("Property"), &CSceneMatrix::sl_SetAttribute, menu);
    add(Menu::Resolution, tr("Resolution Set"), &CSceneMatrix::sl_pResolutionSettings, menu);
    add(Menu::SignalAdjust, tr("Signal Adjust"), &CSceneMatrix::sl_SetSignalAdjust, menu);
    add(Menu::Font, tr("Font Setting"), &CSceneMatrix::sl_SetFont, menu);
    add(Menu::Background, tr("Background Color Setting"), &CSceneMatrix::sl_SetBackgroundColor, menu);
    menu->addSeparator();
    QMenu *audioSwitch = menu->addMenu(tr("Audio Switch"));
    // The sub-menu's own action is stored so that the rules can disable or keep the whole sub-menu
    // as one entry.
    built->actions[Menu::AudioSwitch] = audioSwitch->menuAction();
    add(Menu::AudioOn, tr("Turn on Audio"), &CSceneMatrix::sl_TurnonAudio, audioSwitch);
    add(Menu::AudioOff, tr("Turn off Audio"), &CSceneMatrix::sl_TurnoffAudio, audioSwitch);
    QMenu *audioMode = menu->addMenu(tr("Audio Mode"));
    built->actions[Menu::AudioMode] = audioMode->menuAction();
    add(Menu::Independent, tr("Independent Mode"), &CSceneMatrix::sl_IndependentSwitch, audioMode);
    add(Menu::Follow, tr("Follow the Mode"), &CSceneMatrix::sl_FollowTheSwitch, audioMode);
    // Made checkable so the single-selection rule can mark the record's current state.
    for (Menu::Entry entry : {Menu::AudioOn, Menu::AudioOff, Menu::Independent, Menu::Follow})
        built->actions[entry]->setCheckable(true);
    menu->addSeparator();
    add(Menu::NewGroup, tr("New Group"), &CSceneMatrix::sl_SetNewGroupName, menu);
    add(Menu::GroupLinkage, tr("Group Linkage"), &CSceneMatrix::sl_SetMergeGroupName, menu);
    menu->addSeparator();
    // Added by the rules, when they apply.
    add(Menu::IpCard, tr("IP Card Setting"), &CSceneMatrix::sl_IPCardSetting, nullptr);
    add(Menu::Hdbaset, tr("HDBaset setting"), &CSceneMatrix::sl_HDBasetSet, nullptr);
    add(Menu::Factory, tr("Factory Setting"), &CSceneMatrix::sl_DefaultOut, nullptr);
    add(Menu::CopyEdidTo, tr("Copy EDID To..."), &CSceneMatrix::sl_CopyEDIDTo, nullptr);

    MenuFacts facts;
    facts.count = selected.size();
    // The card type and audio state come from the first selected record only.
    facts.cardType = first->m_nCardType;
    facts.audioOn = first->m_bAudioOn;
    facts.audioAlone = first->m_bAudioAlone;
    facts.hostConnected = CBaseHost::instance()->connected;
    facts.linkUp = linkConnected;
    facts.touchesGroup = selectionTouchesGroup();
    facts.inOneGroup = selectionInOneGroup();
    facts.previewSwitch = g_pRuntimeState && g_pRuntimeState->planPreviewMode;
    facts.level = MatrixHooks::userLevel();
    facts.portRight = MatrixHooks::hasRight(kPortSettingsRight);
    facts.sendMode = CBaseHost::instance()->sendMode;
    // Any splice record in the selection is enough to hide the other entries.
    for (const CDataMatrixOutput *data : selectedRecords())
        facts.anySplice = facts.anySplice || isSpliceCardType(data->m_nCardType);

    // Each applying rule runs in table order, so a later rule can undo an earlier one's change.
    for (const MenuRule &rule : kMenuRules) {
        if (rule.applies(facts))
            rule.apply(*built, facts);
    }
    return built;
}

void CSceneMatrix::contextMenuEvent(QGraphicsSceneContextMenuEvent *event)
{
    // Opens only when the click lands on an item and a selection exists. The menu runs modally at
    // the cursor, a chosen slot runs inside that call, and the menu is destroyed afterwards. The
    // base handler runs in every case.
    if (itemAt(event->scenePos(), QTransform()) && !selectedItems().isEmpty()) {
        if (std::unique_ptr<MatrixOutputMenu> built = buildContextMenu())
            built->menu->exec(QCursor::pos());
    }
    QGraphicsScene::contextMenuEvent(event);
}

void CSceneMatrix::setGroupColorDraws(std::function<quint32()> draws)
{
    // An empty function brings back the clock-seeded draws in makeGroupColors.
    groupColorDraws() = std::move(draws);
}

QPair<QColor, QColor> CSceneMatrix::makeGroupColors()
{
    // With draws set, the current colour takes the first three draws and the preview colour the
    // next three.
    if (groupColorDraws()) {
        const QColor current = colorFromDraws(groupColorDraws());
        return {current, colorFromDraws(groupColorDraws())};
    }
    // Two seeds apart, so the preview colour differs from the current one
    // even when both are made within the same millisecond.
    auto seed = [](int offset) {
        const QTime now = QTime::currentTime();
        // Example: at 12 seconds and 345 milliseconds the seeds are 12345 and 12445.
        return quint32(now.msec() + 1000 * now.second() + offset);
    };
    QRandomGenerator currentDraws(seed(0));
    const QColor current = colorFromDraws([&] { return currentDraws.generate(); });
    QRandomGenerator previewDraws(seed(100));
    return {current, colorFromDraws([&] { return previewDraws.generate(); })};
}

void CSceneMatrix::colourOutputs(const QList<int> &ports, const QColor &current, const QColor &preview, bool select)
{
    if (!g_pDataMatrixOutputMgr)
        return;
    // Ports without a record or cell are skipped; with select set, each coloured cell is also
    // added to the selection.
    for (int port : ports) {
        CDataMatrixOutput *data = g_pDataMatrixOutputMgr->dataOfPort(port);
        CItemMatrix *cell = data ? g_pDataMatrixOutputMgr->itemOfPort(port) : nullptr;
        if (!cell)
            continue;
        data->m_colorCur = current;
        data->m_colorPre = preview;
        if (select)
            cell->setSelected(true);
        cell->update();
    }
}

// ---- names, properties and per-port dialogs ----

void CSceneMatrix::sl_RenameAndFont()
{
    // Taken before the dialogs, so the rename applies to the cells that were selected when the
    // entry was chosen.
    const QList<CDataMatrixOutput *> records = selectedRecords();
    if (selectedItems().isEmpty())
        return;
    const CDataMatrixOutput *first = firstSelectedData();
    const QString oldName = first ? first->m_strName : QString();
    CBaseHost *host = CBaseHost::instance();
    // Asked before the new name, so nothing typed is lost to a missing link.
    if (!host->connected) {
        DeviceNameCheck::showNoLink(mainWindow());
        return;
    }
    const QString newName = MatrixHooks::askOutputName(oldName);
    // The dialog refuses, with its notice, what the device cannot take.
    if (newName.isEmpty() || DeviceNameCheck::refuse(mainWindow(), newName))
        return;
    // Checked again because the link may have dropped while the name dialog was open.
    if (!host->connected) {
        DeviceNameCheck::showNoLink(mainWindow());
        return;
    }
    // The records take the new name even when it equals the old one; only the device commands are
    // then skipped.
    for (CDataMatrixOutput *data : records)
        data->m_strName = newName;
    markFlags(false);
    if (newName == oldName)
        return;
    // Every renamed output is told, each in its own command.
    const QByteArray field = UserCommands::paddedField(newName, DeviceNames::FieldBytes);
    for (const CDataMatrixOutput *data : records) {
        // If the link drops midway, the remaining commands are skipped; the names already stored
        // locally stay.
        if (!host->connected)
            break;
        host->writeBytes(QByteArrayLiteral("<#OutputMsg/") + QByteArray::number(data->m_nPortOut)
                         + QByteArrayLiteral("/1/") + field + '>');
        MatrixHooks::deviceDataChanged();
    }
    update();
}

void CSceneMatrix::sl_SetAttribute()
{
    const QList<QGraphicsItem *> selected = selectedItems();
    // A single cell opens the per-port dialog by the cell's port; several open the multi-output
    // dialog with their record ports sorted ascending.
    if (selected.size() == 1) {
        if (auto *cell = dynamic_cast<CItemMatrix *>(selected.first()))
            MatrixHooks::openOutputProperty(cell->m_nPort);
        return;
    }
    QList<int> ports;
    for (const CDataMatrixOutput *data : selectedRecords())
        ports.append(data->m_nPortOut);
    if (!ports.isEmpty())
        MatrixHooks::openMultiOutputProperty(CItemMatrix::sortPortsAscending(ports));
}

void CSceneMatrix::sl_SetSignalAdjust()
{
    if (const CDataMatrixOutput *first = firstSelectedData())
        MatrixHooks::openOutputSignalAdjust(first->m_nPortOut);
}

void CSceneMatrix::sl_NoSignalOutput()
{
    if (const CItemMatrix *cell = firstSelectedCell())
        MatrixHooks::openNoSignalOutput(cell->m_nPort);
}

void CSceneMatrix::ls_GraphicalTestMode()
{
    if (const CItemMatrix *cell = firstSelectedCell())
        MatrixHooks::openTestPattern(cell->m_nPort);
}

void CSceneMatrix::sl_EDID_OutWindows()
{
    QStringList hdmiInputs;
    // The input list is fetched first, so its failure warns before the selection is looked at.
    if (!MatrixHooks::edidSourceInputs(hdmiInputs)) {
        notice(tr("Warning"), tr("未能正确获取到EDID信息"), nullptr);
        return;
    }
    const CItemMatrix *cell = firstSelectedCell();
    if (!cell)
        return;
    // A cell port below 1 is refused with a warning instead of opening the dialog.
    if (cell->m_nPort < 1) {
        notice(tr("Warning"), tr("未能正确获取到输出端口"), nullptr);
        return;
    }
    MatrixHooks::openOutputEdid(cell->m_nPort, hdmiInputs);
}

void CSceneMatrix::sl_CopyEDIDTo()
{
    // Passes the port only when exactly one is remembered in the selected-port list; otherwise it
    // passes 0.
    MatrixHooks::openEdidCopy(m_listSelectedPorts.size() == 1 ? m_listSelectedPorts.first() : 0);
}

void CSceneMatrix::sl_HDBasetSet()
{
    const CDataMatrixOutput *first = firstSelectedData();
    if (!first)
        return;
    QString name = first->m_strName;
    // Several selected cells are labelled by the first one's name plus an ellipsis, but the dialog
    // gets only the first port.
    if (selectedItems().size() > 1)
        name += QStringLiteral("...");
    MatrixHooks::openOutputHdbaset(first->m_nPortOut, name);
}

void CSceneMatrix::sl_IPCardSetting()
{
    const CDataMatrixOutput *first = firstSelectedData();
    if (selectedItems().size() == 1 && first)
        MatrixHooks::showIpCardSetting(first->m_nPortOut);
}

void CSceneMatrix::sl_DefaultOut()
{
    const QList<QGraphicsItem *> selected = selectedItems();
    if (selected.isEmpty())
        return;
    if (!ask(tr("Information"), tr("Will all output channels restore factory Settings?")))
        return;
    CBaseHost *host = CBaseHost::instance();
    // A selection covering every registry cell sends the single all-outputs command instead of one
    // command per port.
    if (g_pDataMatrixOutputMgr && selected.size() == g_pDataMatrixOutputMgr->itemList().size()) {
        host->SendAllDefaultOut();
        return;
    }
    for (const CDataMatrixOutput *data : selectedRecords())
        host->SendDefaultOut(uint(data->m_nPortOut));
}

// ---- audio ----

void CSceneMatrix::setSelectedAudioOn(bool on)
{
    // Needs the global link. Each selected record is sent its command and then updated, one output
    // after another.
    if (!linkConnected) {
        notice(tr("Warning"), tr("Please connect host devices!"), mainWindow());
        return;
    }
    // A selected cell without a record is neither sent nor updated.
    for (CDataMatrixOutput *data : selectedRecords()) {
        CBaseHost::instance()->SendAudioOnOff(uint(data->m_nPortOut), on);
        data->m_bAudioOn = on;
    }
}

void CSceneMatrix::setSelectedAudioAlone(bool alone)
{
    if (!linkConnected) {
        notice(tr("Warning"), tr("Please connect host devices!"), mainWindow());
        return;
    }
    for (CDataMatrixOutput *data : selectedRecords()) {
        CBaseHost::instance()->SendAudioAloneFollow(uint(data->m_nPortOut), alone);
        data->m_bAudioAlone = alone;
    }
}

void CSceneMatrix::sl_TurnonAudio()
{
    setSelectedAudioOn(true);
}

void CSceneMatrix::sl_TurnoffAudio()
{
    setSelectedAudioOn(false);
}

void CSceneMatrix::sl_IndependentSwitch()
{
    setSelectedAudioAlone(true);
}

void CSceneMatrix::sl_FollowTheSwitch()
{
    setSelectedAudioAlone(false);
}

// ---- label font and colours ----

void CSceneMatrix::sl_SetFont()
{
    const CDataMatrixOutput *first = firstSelectedData();
    if (!first)
        return;
    // The dialog starts from the first record's format and name.
    CDlgSetText dialog(*first->m_pTextFormat, first->m_strName, mainWindow());
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QTextCharFormat format = dialog.textFormat();
    // Widens the selection to whole groups first, so every output of a touched group gets the same
    // font.
    selectGroupsOfSelection();
    if (!g_pDataMatrixOutputMgr)
        return;
    for (int port : qAsConst(m_listSelectedPorts)) {
        CDataMatrixOutput *data = g_pDataMatrixOutputMgr->dataOfPort(port);
        CItemMatrix *cell = data ? g_pDataMatrixOutputMgr->itemOfPort(port) : nullptr;
        if (!cell)
            continue;
        *data->m_pTextFormat = format;
        data->m_font = format.font();
        cell->setSelected(true);
        cell->update();
        // Flags are only set for a changed cell; if no cell changed, they are left as they were.
        markFlags(false);
    }
}

void CSceneMatrix::sl_SetBackgroundColor()
{
    const CDataMatrixOutput *first = firstSelectedData();
    if (!first)
        return;
    CDlgSetColor dialog(mainWindow());
    const bool previewSwitch = g_pRuntimeState && g_pRuntimeState->planPreviewMode;
    dialog.initUi(previewSwitch ? 2 : 1, 2);
    // Both colour fields start from the first record's colours.
    dialog.setCurrentRgb(first->m_colorCur.red(), first->m_colorCur.green(), first->m_colorCur.blue());
    dialog.setPreviewRgb(first->m_colorPre.red(), first->m_colorPre.green(), first->m_colorPre.blue());
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QColor current = dialog.currentColor();
    const QColor preview = dialog.previewColor();
    // Every group the widened selection takes in is named, also one whose
    // outputs were all selected already: its stored colours follow too.
    QStringList groupNames;
    selectGroupsOfSelection(&groupNames);
    // The widened selection's cells are coloured and kept selected.
    colourOutputs(m_listSelectedPorts, current, preview, true);
    if (!m_listSelectedPorts.isEmpty())
        markFlags(false);
    if (CTreeWidgetGroup *tree = MatrixHooks::groupTree())
        tree->updateGroupColors(groupNames, current, preview);
}

// ---- output groups ----

void CSceneMatrix::sl_SetNewGroupName()
{
    // Fewer than two selected cells get a notice and no dialog.
    if (selectedItems().size() < 2) {
        notice(tr("Information"), tr("New partition number must be greater than one, please choose again!"),
               mainWindow());
        return;
    }
    CDlgSaveGroup dialog(mainWindow());
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString name = dialog.groupName;
    CTreeWidgetGroup *tree = MatrixHooks::groupTree();
    if (!tree)
        return;
    // Fresh colours for the new group; the members are coloured without changing the selection.
    const QPair<QColor, QColor> colors = makeGroupColors();
    QList<int> ports = selectedOutputPorts();
    // Sorted ascending so that the group's member list is in port order.
    std::sort(ports.begin(), ports.end());
    colourOutputs(ports, colors.first, colors.second, false);
    QList<quint32> members;
    for (int port : qAsConst(ports))
        members.append(quint32(port));
    tree->createGroup(name, members, colors.first, colors.second);
    markFlags(true);
    MatrixHooks::showGroupPage();
}

void CSceneMatrix::sl_SetMergeGroupName()
{
    // Asked first, because linking deletes every group that shares an output with the selection.
    if (!ask(tr("GroupLinkage"), tr("Merge partitions, delete overlapping partitions")))
        return;
    CDlgSaveMergeGroup dialog(mainWindow());
    if (dialog.exec() != QDialog::Accepted)
        return;
    const QString name = dialog.groupName;
    CTreeWidgetGroup *tree = MatrixHooks::groupTree();
    if (!tree)
        return;
    // Starts from the selected ports; each overlapping group adds its other ports and is then
    // removed from the store, its list and the tree.
    QList<int> ports = selectedOutputPorts();
    if (g_pSaveOutputGroup) {
        // Iterates a copy, because the loop removes items from m_listItems.
        const QList<QTreeWidgetItem *> items = g_pSaveOutputGroup->m_listItems;
        for (QTreeWidgetItem *item : items) {
            const CSaveOutputGroupItemData *group = g_pSaveOutputGroup->m_mapItemData.value(item);
            if (!group)
                continue;
            // Example: selection 3 and 4 with a group {4, 5, 6} overlaps on 4, so the ports become
            // 3, 4, 5 and 6.
            const bool overlaps = std::any_of(group->m_listPorts.cbegin(), group->m_listPorts.cend(),
                                              [&](quint32 port) { return ports.contains(int(port)); });
            if (!overlaps)
                continue;
            for (quint32 port : group->m_listPorts) {
                if (!ports.contains(int(port)))
                    ports.append(int(port));
            }
            g_pSaveOutputGroup->removeGroup(item);
            g_pSaveOutputGroup->m_listItems.removeAll(item);
            tree->deleteTreeItem(item);
        }
    }
    const QPair<QColor, QColor> colors = makeGroupColors();
    std::sort(ports.begin(), ports.end());
    // Unlike a new group, the merged members are also selected, so cells taken from removed groups
    // join the selection.
    colourOutputs(ports, colors.first, colors.second, true);
    QList<quint32> members;
    for (int port : qAsConst(ports))
        members.append(quint32(port));
    tree->createGroup(name, members, colors.first, colors.second);
    // Both the outputs and the group list have changed.
    markFlags(true);
    MatrixHooks::showGroupPage();
}
