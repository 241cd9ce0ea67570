// The input tree's context menu and the per-input commands behind it.

#include "ctreewidgetsignal.h"

#include "cardtypeicons.h"
#include "cbasedlgrename.h"
#include "cbasehost.h"
#include "cdatainputitem.h"
#include "cdatamatrixoutput.h"
#include "cdatamatrixoutputmgr.h"
#include "cdlginpropery.h"
#include "cdlginputormessage.h"
#include "cdlgsetcolor.h"
#include "cdlgsignaladjust.h"
#include "ctreewidgetsignalmgr.h"
#include "cvolumnsettingdialog.h"
#include "devicenamecheck.h"
#include "devicenames.h"
#include "mainwindowaccess.h"
#include "portscanentry.h"
#include "projectchangeflags.h"
#include "runtimestate.h"
#include "settings.h"
#include "settingskeys.h"
#include "signalservices.h"
#include "usercommands.h"
#include "walldisplaystate.h"

#include <QColorDialog>
#include <QContextMenuEvent>
#include <QDebug>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QSettings>

namespace {

// User level that on its own allows the port-changing commands; mayChangePorts compares for
// equality, so only this exact level qualifies.
constexpr int kMenuAdministratorLevel = 3;
// Right that lets a user below that level use the same commands.
constexpr int kPortSettingsRight = 11;
// The IP card entry is enabled only for this card type.
constexpr int kMenuIpChannelCard = 16;
// Tree column whose Qt::UserRole data on a camera item holds the port of its input;
// sl_activeCamera reads it.
constexpr int kMenuPortColumn = 10;

// Card types whose signal kind the console switches between VGA and YUV.
bool isAnalogCard(int card)
{
    // sl_pSignalVGA records type 4 and sl_pSignalYUV type 9, so switching keeps a card inside this
    // set and the Signal adjust submenu stays enabled.
    return card == 4 || card == 9 || card == 11;
}

// The HDMI submenu (analog or digital audio) is enabled only for these card types.
bool isHdmiCard(int card)
{
    return card == 5 || card == 15 || card == 1001;
}

// The HDBaset entry is enabled only for these card types.
bool isHdbasetCard(int card)
{
    return card == 8 || card == 18 || card == 20;
}

// Rights test shared by the menu, which disables the changing entries without it, and by
// sl_ReName, which returns early.
bool mayChangePorts()
{
    return SignalServices::userLevel() == kMenuAdministratorLevel || SignalServices::hasRight(kPortSettingsRight);
}

// A command the device reads as text but that the gateway's encoders do not
// carry (the VGA/YUV switch, the no-signal colour, names): written as its
// bytes onto the link, never shown in the command monitor. Nothing without
// a connected link.
void writeRaw(const QByteArray &bytes)
{
    // Both the connected flag and a link object are required; bytes are dropped silently
    // otherwise.
    CBaseHost *host = CBaseHost::instance();
    if (host->connected && host->link)
        host->writeBytes(bytes);
}

} // namespace

// ---- the menu ----

void CTreeWidgetSignal::contextMenuEvent(QContextMenuEvent *event)
{
    // The menu is built anew on each opening; onItem tells whether the click hit an item, which
    // only matters while some input is visible.
    QMenu *menu = prepareContextMenu(itemAt(event->pos()) != nullptr);
    if (!menu)
        return;
    // exec blocks until an action fires or the menu closes, so the slots run inside it; deleting
    // the menu afterwards also ends the per-menu connection to si_updateInputmodel, whose context
    // object is the menu.
    menu->exec(QCursor::pos());
    delete menu;
}

// Returns an unparented menu that the caller deletes, or null with no model, an empty item list, a
// click beside the items while any input is visible, or no record under the current item. Entries
// are created in a fixed order and then enabled by card type, by the all-hidden state and finally
// by the user's rights; the rights pass runs last, so it overrides the passes before it.
QMenu *CTreeWidgetSignal::prepareContextMenu(bool onItem)
{
    if (!g_pTreeWidgetSignalMgr)
        return nullptr;
    const QList<QTreeWidgetItem *> items = g_pTreeWidgetSignalMgr->itemList();
    if (items.isEmpty())
        return nullptr;
    // With 3 inputs and 3 hidden, allHidden is true; with 2 hidden it is false and the menu needs
    // a click on an item.
    int hidden = 0;
    for (QTreeWidgetItem *item : items) {
        if (item && item->isHidden())
            ++hidden;
    }
    const bool allHidden = hidden == items.size();
    // With every input hidden the menu opens anywhere, so that the inputs
    // can be shown again.
    if (!onItem && !allHidden)
        return nullptr;
    QTreeWidgetItem *current = currentItem();
    const CDataInputItem *record = g_pTreeWidgetSignalMgr->dataOfItem(current);
    if (!record)
        return nullptr;
    const int port = record->m_nPort;
    const int card = record->m_nCardType;

    // The port's stored audio kind decides the HDMI marks: 1 checks Analog and any other value
    // checks Digital.
    int audioType = 1;
    {
        // Scoped so the settings object lives only for this one read.
        const auto settings = openSettings();
        audioType = SettingsKeys::read(*settings, SettingsKeys::hdmiAudioTypeKey(port)).toInt();
    }
    CBaseHost *host = CBaseHost::instance();
    // Both queries go out on every opening; their replies can arrive while the menu is shown.
    host->SendGetQueryColorSpace(port);
    host->SendGetQueryInputMode(port);

    auto *menu = new QMenu;
    // Adds a named action wired to a member slot and returns it for the enabling passes below.
    const auto add = [this](QMenu *into, const char *name, const QString &text, void (CTreeWidgetSignal::*slot)()) {
        QAction *action = into->addAction(text);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    // Adds a named submenu; its menuAction is what the enabling passes switch.
    const auto addMenu = [](QMenu *into, const char *name, const QString &text) {
        QMenu *sub = into->addMenu(text);
        sub->setObjectName(QLatin1String(name));
        return sub;
    };

    QAction *rename = add(menu, "actRename", tr("Rename"), &CTreeWidgetSignal::sl_ReName);
    // The key is only shown here; keyPressEvent handles F2 itself.
    rename->setShortcut(QKeySequence(Qt::Key_F2));
    QAction *property = add(menu, "actProperty", tr("Property"), &CTreeWidgetSignal::sl_Property);
    QMenu *signalAdjust = addMenu(menu, "menuSignalAdjust", tr("Signal adjust"));
    QAction *vga = add(signalAdjust, "actVGA", tr("VGA"), &CTreeWidgetSignal::sl_pSignalVGA);
    QAction *yuv = add(signalAdjust, "actYUV", tr("YUV"), &CTreeWidgetSignal::sl_pSignalYUV);
    QAction *color = add(menu, "actColor", tr("Color setting"), &CTreeWidgetSignal::sl_SetTextColor);
    add(menu, "actVolume", tr("Volume setting"), &CTreeWidgetSignal::sl_VolumnSetting);
    menu->addSeparator();
    QAction *stationMark = add(menu, "actStationMark", tr("Station Mark"), &CTreeWidgetSignal::sl_InputSignalSetTextInfo);
    QAction *crop = add(menu, "actCrop", tr("Image cropping"), &CTreeWidgetSignal::sl_SignalTailor);
    QAction *noInput = add(menu, "actNoInput", tr("No input"), &CTreeWidgetSignal::sl_NoSignalInput);
    QAction *testMode = add(menu, "actTestMode", tr("Test mode"), &CTreeWidgetSignal::sl_GraphicalTestModeInput);
    menu->addSeparator();
    QAction *edid = add(menu, "actEDID", tr("EDID"), &CTreeWidgetSignal::sl_EDID_WindwsInput);
    menu->addSeparator();
    // Built without the helper because it is checkable; its mark mirrors the runtime flag, and no
    // runtime state reads as unchecked.
    QAction *hideNoVideo = menu->addAction(tr("Hide all no-video input"));
    hideNoVideo->setObjectName(QStringLiteral("actHideNoVideo"));
    hideNoVideo->setCheckable(true);
    hideNoVideo->setChecked(g_pRuntimeState && g_pRuntimeState->hideNoVideoInputs);
    connect(hideNoVideo, &QAction::triggered, this, &CTreeWidgetSignal::sl_ForbiddenAllNoVideo);
    QAction *ipCard = add(menu, "actIpCard", tr("IP card setting"), &CTreeWidgetSignal::sl_IpCardSetting);
    QMenu *hdmi = addMenu(menu, "menuHdmi", tr("HDMI setting"));
    QAction *analog = add(hdmi, "actAnalogAudio", tr("Analog Audio"), &CTreeWidgetSignal::sl_HDMISetting_Analog);
    QAction *digital = add(hdmi, "actDigitalAudio", tr("Digital Audio"), &CTreeWidgetSignal::sl_HDMISetting_Digital);
    analog->setCheckable(true);
    digital->setCheckable(true);
    // Exactly one mark is set: audioType 1 checks Analog, while 0 or 2 checks Digital.
    analog->setChecked(audioType == 1);
    digital->setChecked(audioType != 1);
    QAction *hdbaset = add(menu, "actHdbaset", tr("HDBaset setting"), &CTreeWidgetSignal::sl_HDBasetSetting);

    // Offered for every device type except 1; the two entries pass 0 and 1 to
    // sl_inputModelTypeSettingSlot.
    if (WallDisplayState::instance()->deviceType() != 1) {
        QMenu *compatibility = addMenu(menu, "menuCompatibility", tr("Compatibility Mode"));
        QAction *mode1 = compatibility->addAction(tr("Compatible mode 1"));
        QAction *mode2 = compatibility->addAction(tr("Compatible with 4k60 (Mode 2)"));
        mode1->setObjectName(QStringLiteral("actCompatibleMode1"));
        mode2->setObjectName(QStringLiteral("actCompatibleMode2"));
        connect(mode1, &QAction::triggered, this, [this] { sl_inputModelTypeSettingSlot(0); });
        connect(mode2, &QAction::triggered, this, [this] { sl_inputModelTypeSettingSlot(1); });
        // The device answers the query above while the menu is open: the
        // mark follows the record of the port as it is then.
        connect(SignalServices::portReports(), &CPortReports::si_updateInputmodel, menu, [port, mode1, mode2] {
            // The record is looked up again by port when the reply comes, not taken from above,
            // because removeItem can delete records while the menu is open.
            const CDataInputItem *now = g_pTreeWidgetSignalMgr ? g_pTreeWidgetSignalMgr->findByPort(port) : nullptr;
            if (!now)
                return;
            // An input model other than 0 or 1 leaves both entries unmarked.
            QAction *mark = now->inputModel() == 0 ? mode1 : now->inputModel() == 1 ? mode2 : nullptr;
            if (mark) {
                mark->setCheckable(true);
                mark->setChecked(true);
            }
        });
    }
    menu->addSeparator();
    QAction *factory = add(menu, "actFactory", tr("Factory setting"), &CTreeWidgetSignal::sl_DefaultIn);

    // By card type.
    signalAdjust->setEnabled(isAnalogCard(card));
    // Card 4 marks VGA and card 9 marks YUV; type 11 enables the submenu with neither marked.
    if (card == 4) {
        vga->setCheckable(true);
        vga->setChecked(true);
    } else if (card == 9) {
        yuv->setCheckable(true);
        yuv->setChecked(true);
    }
    ipCard->setEnabled(card == kMenuIpChannelCard);
    hdmi->setEnabled(isHdmiCard(card));
    hdbaset->setEnabled(isHdbasetCard(card));

    // With every input hidden, the entries that need a visible item are disabled; EDID is not
    // checked in this case and keeps its enabled state.
    if (allHidden) {
        for (QAction *action : {rename, property, signalAdjust->menuAction(), color})
            action->setEnabled(false);
    } else {
        // EDID needs a connected device and a label that isHdmiInputPort accepts; current is not
        // null here because a record was found for it.
        edid->setEnabled(host->connected && isHdmiInputPort(current->text(0)));
    }

    // Without rights, every changing entry is disabled, including those enabled by card type.
    // Property is enabled again even if the all-hidden pass disabled it, and Volume and the
    // compatibility submenu are left as set.
    if (!mayChangePorts()) {
        for (QAction *action : {rename, signalAdjust->menuAction(), color, stationMark, crop, noInput, testMode, edid,
                                hideNoVideo, ipCard, hdmi->menuAction(), hdbaset, factory})
            action->setEnabled(false);
        property->setEnabled(true);
    }
    return menu;
}

void CTreeWidgetSignal::keyPressEvent(QKeyEvent *event)
{
    // F2 renames, and the key is still passed on to the base tree handling.
    if (event->key() == Qt::Key_F2)
        sl_ReName();
    QTreeWidget::keyPressEvent(event);
}

// ---- commands ----

CDataInputItem *CTreeWidgetSignal::currentRecord() const
{
    // Null when there is no model or no current item, or when the current item has no record.
    return g_pTreeWidgetSignalMgr ? g_pTreeWidgetSignalMgr->dataOfItem(currentItem()) : nullptr;
}

void CTreeWidgetSignal::sl_ReName()
{
    // Same rights test as the menu, so pressing F2 cannot get past the disabled entry.
    if (!mayChangePorts())
        return;
    QTreeWidgetItem *current = currentItem();
    if (selectedItems().isEmpty() || !current || current->text(0).isEmpty())
        return;
    // Items that have a parent and no children are not renamed; top-level items and items with
    // children are.
    if (current->parent() && current->childCount() == 0)
        return;
    const QString label = current->text(0);
    // Labels have the form [port]name; "[3]Cam A" gives "Cam A". Without ']' indexOf returns -1
    // and the whole label is kept.
    const QString oldName = label.mid(label.indexOf(QLatin1Char(']')) + 1);

    // Asked before the new name, so nothing typed is lost to a missing link.
    if (!CBaseHost::instance()->connected) {
        DeviceNameCheck::showNoLink(this);
        return;
    }
    // Modal; an empty new name ends the command without changes.
    CDlgInputReName dialog(this);
    dialog.setOldName(oldName);
    dialog.exec();
    const QString newName = dialog.m_strNewName;
    // The dialog refuses, with its notice, what the device cannot take.
    if (newName.isEmpty() || DeviceNameCheck::refuse(this, newName))
        return;
    // Checked again after the modal dialog, since the link can drop while it is open.
    if (!CBaseHost::instance()->connected) {
        DeviceNameCheck::showNoLink(this);
        return;
    }

    // Each selected item with a record gets the new name behind its own port: ports 2 and 5
    // renamed "Lobby" become "[2]Lobby" and "[5]Lobby". lastPort ends as the port of the last
    // record handled.
    int lastPort = 0;
    for (QTreeWidgetItem *item : selectedItems()) {
        CDataInputItem *record = g_pTreeWidgetSignalMgr->dataOfItem(item);
        if (!record)
            continue;
        const QString renamed = QStringLiteral("[%1]%2").arg(record->m_nPort).arg(newName);
        item->setText(0, renamed);
        record->m_strName = renamed;
        lastPort = record->m_nPort;
        emit si_ReName(uint(record->m_nPort));
    }
    // The project is marked changed even when the name is unchanged; only the device write is
    // skipped then.
    if (g_pProjectChangeFlags)
        g_pProjectChangeFlags->inputsChanged = true;
    if (newName == oldName)
        return;
    // Only lastPort is written, with the name padded to DeviceNames::FieldBytes: port 5 gives
    // "<#InputMsg/5/1/", then the padded name, then ">".
    writeRaw(QByteArrayLiteral("<#InputMsg/") + QByteArray::number(lastPort) + QByteArrayLiteral("/1/")
             + UserCommands::paddedField(newName, DeviceNames::FieldBytes) + '>');
    SignalServices::deviceDataChanged();
}

void CTreeWidgetSignal::sl_Property()
{
    QTreeWidgetItem *current = currentItem();
    // Same parent-without-children rule as rename; an item without a record opens the dialog for
    // port 0.
    if (!current || (current->parent() && current->childCount() == 0))
        return;
    const CDataInputItem *record = currentRecord();
    CDlgInPropery dialog(record ? record->m_nPort : 0, this);
    dialog.exec();
}

void CTreeWidgetSignal::sl_SignalAdjust()
{
    if (const CDataInputItem *record = currentRecord()) {
        CDlgSignalAdjust dialog(record->m_nPort, this);
        dialog.exec();
    }
}

// Shared by the VGA and YUV entries: word is the command suffix and card is the type recorded
// afterwards. Port 7 with "VGAIn!" builds "$7VGAIn!".
void CTreeWidgetSignal::switchSignalKind(const char *word, int card)
{
    CDataInputItem *record = currentRecord();
    if (!record)
        return;
    const QByteArray command = '$' + QByteArray::number(record->m_nPort) + word;
    CBaseHost *host = CBaseHost::instance();
    if (!host->connected)
        return;
    // Only an item of the item list whose record is this one gets the new icon; without such an
    // item, neither the record nor the device changes.
    QTreeWidgetItem *shown = nullptr;
    for (QTreeWidgetItem *item : g_pTreeWidgetSignalMgr->itemList()) {
        if (g_pTreeWidgetSignalMgr->dataOfItem(item) == record) {
            shown = item;
            break;
        }
    }
    if (!shown)
        return;
    // Record and icon change before the write, without waiting for any reply from the device.
    record->m_nCardType = card;
    shown->setIcon(0, inputCardIcon(card, record->isLinked()));
    writeRaw(command);
}

void CTreeWidgetSignal::sl_pSignalVGA()
{
    switchSignalKind("VGAIn!", 4);
}

void CTreeWidgetSignal::sl_pSignalYUV()
{
    switchSignalKind("YUVIn!", 9);
}

void CTreeWidgetSignal::sl_SetTextColor()
{
    if (selectedItems().isEmpty())
        return;
    QTreeWidgetItem *current = currentItem();
    // Starts from the current item's colour; with no current item, the invalid colour makes
    // pickTextColor start from black.
    const QColor shown = current ? current->foreground(0).color() : QColor();
    // textColorPicker, when set, is used instead of the dialog; an invalid result, which
    // pickTextColor returns when the dialog is not accepted, changes nothing.
    const QColor chosen = textColorPicker ? textColorPicker(shown) : pickTextColor(shown);
    if (!chosen.isValid())
        return;
    // Every selected item is recoloured, not only the current one.
    for (QTreeWidgetItem *item : selectedItems()) {
        item->setForeground(0, QBrush(chosen));
        // Cameras and camera groups have no record: they keep only the look.
        if (CDataInputItem *record = g_pTreeWidgetSignalMgr->dataOfItem(item))
            record->m_color = chosen;
    }
    if (g_pProjectChangeFlags)
        g_pProjectChangeFlags->inputsChanged = true;
}

// Returns the chosen colour on accept and an invalid QColor otherwise; an invalid starting colour
// becomes black.
QColor CTreeWidgetSignal::pickTextColor(const QColor &shown)
{
    CDlgSetColor dialog(this);
    dialog.initUi(1, 1);
    const QColor start = shown.isValid() ? shown : QColor(0, 0, 0);
    dialog.setCurrentRgb(start.red(), start.green(), start.blue());
    if (dialog.exec() != QDialog::Accepted)
        return QColor();
    return dialog.currentColor();
}

void CTreeWidgetSignal::sl_InputSignalSetTextInfo()
{
    // currentItem is not null here because its record was found; the label travels with the port.
    if (const CDataInputItem *record = currentRecord())
        emit si_openStationMark(record->m_nPort, currentItem()->text(0));
}

void CTreeWidgetSignal::sl_VolumnSetting()
{
    if (const CDataInputItem *record = currentRecord()) {
        CVolumnSettingDialog dialog(record->m_nPort, this);
        dialog.exec();
    }
}

void CTreeWidgetSignal::sl_SignalTailor()
{
    if (const CDataInputItem *record = currentRecord())
        emit si_openSignalTailor(record->m_nPort);
}

void CTreeWidgetSignal::sl_NoSignalInput()
{
    const CDataInputItem *record = currentRecord();
    if (!record)
        return;
    // noSignalColorPicker, when set, is used instead of the standard colour dialog; both start at
    // white.
    const QColor color = noSignalColorPicker ? noSignalColorPicker(Qt::white)
                                             : QColorDialog::getColor(Qt::white, nullptr, QString());
    if (!color.isValid()) {
        qDebug() << "No color selected";
        return;
    }
    // Sent as UTF-8 text: port 3 with pure red gives "<#SignalMode1,3,11,255,0,0>".
    writeRaw(QStringLiteral("<#SignalMode1,%1,11,%2,%3,%4>")
                 .arg(record->m_nPort)
                 .arg(color.red())
                 .arg(color.green())
                 .arg(color.blue())
                 .toUtf8());
}

void CTreeWidgetSignal::sl_GraphicalTestModeInput()
{
    if (const CDataInputItem *record = currentRecord())
        emit si_openTestMode(record->m_nPort);
}

void CTreeWidgetSignal::sl_EDID_WindwsInput()
{
    QTreeWidgetItem *current = currentItem();
    // Unless the port text taken from the label parses as a nonzero integer, the notice below is
    // shown instead; toInt gives 0 for empty or non-numeric text.
    const QString portText = current ? portTextOfLabel(current->text(0)) : QString();
    if (portText.toInt() != 0) {
        emit si_openInputEdid(portText);
        return;
    }
    CDlgInputOrMessage box(CDlgInputOrMessage::Notice, tr("Warning"), tr("未能获取到正确的输入端名字"), QString(), this);
    box.exec();
}

void CTreeWidgetSignal::sl_IpCardSetting()
{
    if (const CDataInputItem *record = currentRecord())
        emit si_openIpCardSetting(record->m_nPort);
}

void CTreeWidgetSignal::sl_HDMISetting_Analog()
{
    // false selects analog audio and true digital, as in sl_HDMISetting_Digital.
    if (const CDataInputItem *record = currentRecord())
        emit si_applyHdmiAudio(record->m_nPort, currentItem()->text(0), false);
}

void CTreeWidgetSignal::sl_HDMISetting_Digital()
{
    if (const CDataInputItem *record = currentRecord())
        emit si_applyHdmiAudio(record->m_nPort, currentItem()->text(0), true);
}

void CTreeWidgetSignal::sl_HDBasetSetting()
{
    if (const CDataInputItem *record = currentRecord())
        emit si_openHdbaset(record->m_nPort, currentItem()->text(0));
}

void CTreeWidgetSignal::sl_DefaultIn()
{
    // Selecting as many items as the item list holds sends the single all-inputs reset; otherwise
    // each selected record with a port above 0 is reset alone, so 2 of 8 selected sends two
    // commands.
    if (selectedItems().isEmpty())
        return;
    CDlgInputOrMessage box(CDlgInputOrMessage::Question, tr("Information"),
                           tr("Will all input channels restore factory Settings?"), QString(),
                           MainWindowAccess::window());
    // A current item is still required after confirming, although the commands follow the
    // selection.
    if (box.exec() != CDlgInputOrMessage::Confirmed || !currentItem())
        return;
    CBaseHost *host = CBaseHost::instance();
    const QList<QTreeWidgetItem *> selected = selectedItems();
    // Compares counts only, not which items are selected.
    if (selected.size() == g_pTreeWidgetSignalMgr->itemList().size()) {
        host->SendAllDefaultIn();
        return;
    }
    for (QTreeWidgetItem *item : selected) {
        const CDataInputItem *record = g_pTreeWidgetSignalMgr->dataOfItem(item);
        if (record && record->m_nPort > 0)
            host->SendDefaultIn(uint(record->m_nPort));
    }
}

void CTreeWidgetSignal::sl_addGroup()
{
    // The rename dialog is reused to ask for the group name; an empty name or no current item ends
    // the command.
    CDlgInputReName dialog(this);
    dialog.setTitle(tr("Add camera group"));
    dialog.exec();
    QTreeWidgetItem *current = currentItem();
    if (dialog.m_strNewName.isEmpty() || !current)
        return;
    // The group becomes a child of the current item and is marked by the "folder" string in column
    // 0; it is never inserted into the model, so it has no record.
    auto *group = new QTreeWidgetItem(current);
    group->setText(0, dialog.m_strNewName);
    group->setIcon(0, QIcon(QStringLiteral(":/images/input/folder.png")));
    group->setData(0, Qt::UserRole, QStringLiteral("folder"));
}

void CTreeWidgetSignal::sl_addCamera()
{
    if (QTreeWidgetItem *current = currentItem())
        emit si_addCamera(current);
}

void CTreeWidgetSignal::sl_activeCamera()
{
    // On a camera item, column kMenuPortColumn holds its input's port and column 2 its address,
    // both as Qt::UserRole data.
    QTreeWidgetItem *camera = currentItem();
    if (!camera || !g_pTreeWidgetSignalMgr)
        return;
    const int port = camera->data(kMenuPortColumn, Qt::UserRole).toInt();
    QTreeWidgetItem *input = g_pTreeWidgetSignalMgr->itemOfPort(port);
    if (!input)
        return;
    const QString address = camera->data(2, Qt::UserRole).toString();
    // The address is stored on the input and SendSetIP is sent before the address is split; only
    // the remote-address command depends on having four parts.
    input->setData(1, Qt::UserRole, address);
    CBaseHost *host = CBaseHost::instance();
    host->SendSetIP(port);
    const QStringList parts = address.split(QLatin1Char('.'));
    if (parts.size() == 4) {
        host->SendRemoteSIPR(parts.at(0).toUInt(), parts.at(1).toUInt(), parts.at(2).toUInt(), parts.at(3).toUInt());
        return;
    }
    CDlgInputOrMessage box(CDlgInputOrMessage::Notice, tr("Warning"),
                           tr("The IP address must be 4 digits and split,for example:192.168.1.190"), QString(), this);
    box.exec();
}

void CTreeWidgetSignal::sl_deleteCamera()
{
    QTreeWidgetItem *current = currentItem();
    // Taken out of its parent and freed (with any cameras below it); an
    // input itself is never deleted here.
    if (current && current->parent())
        delete current;
}

void CTreeWidgetSignal::sl_colorSpaceTypeSettingSlot(int value)
{
    // Sends value as the colour space of the current record's port; nothing without a record.
    if (const CDataInputItem *record = currentRecord())
        CBaseHost::instance()->SendColorSpace(record->m_nPort, value);
}

void CTreeWidgetSignal::sl_inputModelTypeSettingSlot(int value)
{
    // The compatibility entries pass 0 or 1; nothing is sent without a current record.
    if (const CDataInputItem *record = currentRecord())
        CBaseHost::instance()->SendInputMode(record->m_nPort, value);
}
