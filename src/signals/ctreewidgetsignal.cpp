// The input tree as a widget: its view settings, visibility rules, drag
// payload, mouse handling and the answers other parts ask of it.

#include "ctreewidgetsignal.h"

#include "cardtypeicons.h"
#include "cbasehost.h"
#include "cdatainputitem.h"
#include "cdlgauxiliarycontrols.h"
#include "cscenematrix.h"
#include "ctreewidgetsignalmgr.h"
#include "portscanentry.h"
#include "runtimestate.h"
#include "settings.h"
#include "settingskeys.h"
#include "signalservices.h"
#include "treecolumnsizing.h"

#include <QDataStream>
#include <QHeaderView>
#include <QMimeData>
#include <QMouseEvent>
#include <QSettings>

// mimeData stores the payload under this exact string, so any drop target that decodes the port
// and label has to ask for the same type.
const char CTreeWidgetSignal::kMimeType[] = "int-QString/CTreeWidgetSignal-port-name";

namespace {

// User levels as SignalServices::userLevel reports them: at level 3 sl_ForbiddenAllNoVideo ignores
// the input limit, and from level 2 up the user may drag inputs (mimeData) and switch them by
// double click.
constexpr int kAdministratorLevel = 3;
constexpr int kSwitchingLevel = 2;

} // namespace

CTreeWidgetSignal::CTreeWidgetSignal(QWidget *parent)
    : QTreeWidget(parent)
{
    // The tree is filled while it is built, through the global input-port model: without
    // g_pTreeWidgetSignalMgr both the project load and the defaults return at once, and the tree
    // starts empty.
    initTree();
}

QString CTreeWidgetSignal::iconPath(int cardType, bool linked)
{
    return inputCardIconPath(cardType, linked);
}

void CTreeWidgetSignal::initTree()
{
    setDragEnabled(true);
    setAcceptDrops(true);
    header()->hide();
    setIconSize(QSize(71, 16));
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    sizeColumnToContentsWhenShown(this);

    // The hide-no-video setting is read only after a successful project load and before the
    // refresh, because showLinkState inside refreshInputItems hides unlinked inputs by that flag;
    // the sixteen defaults leave the flag as it was.
    if (loadInputItemsFromProject()) {
        if (g_pRuntimeState) {
            const auto settings = openSettings();
            g_pRuntimeState->hideNoVideoInputs = SettingsKeys::read(*settings, SettingsKeys::HideNoVideo).toBool();
        }
        refreshInputItems();
    } else {
        createDefaultInputItems(16);
    }
}

// ---- visibility ----

void CTreeWidgetSignal::setInputLimit(const QStringList &ports)
{
    // "0" matches no port: an empty permission hides every input.
    m_inputLimit = ports.isEmpty() ? QStringList{QStringLiteral("0")} : ports;
    // The limit is stored before this check, so a later sl_ForbiddenAllNoVideo still applies it;
    // items without a record keep their hidden state. Example: ports {"2","5"} leave only inputs 2
    // and 5 shown.
    if (!g_pTreeWidgetSignalMgr)
        return;
    for (QTreeWidgetItem *item : g_pTreeWidgetSignalMgr->itemList()) {
        if (const CDataInputItem *record = g_pTreeWidgetSignalMgr->dataOfItem(item))
            item->setHidden(!m_inputLimit.contains(QString::number(record->m_nPort)));
    }
}

void CTreeWidgetSignal::sl_ForbiddenAllNoVideo(bool flag)
{
    if (!g_pTreeWidgetSignalMgr)
        return;
    const QList<QTreeWidgetItem *> items = g_pTreeWidgetSignalMgr->itemList();
    // With no items, the flag is neither written to the settings nor put in the runtime state.
    if (items.isEmpty())
        return;
    const bool administrator = SignalServices::userLevel() == kAdministratorLevel;
    for (QTreeWidgetItem *item : items) {
        const CDataInputItem *record = g_pTreeWidgetSignalMgr->dataOfItem(item);
        if (!record)
            continue;
        // Example: a level-2 user with limit {"3"} and flag true sees input 3 only while it is
        // linked; with flag false input 3 shows, linked or not; an administrator sees every linked
        // input, whatever the limit.
        const bool permitted = administrator || m_inputLimit.contains(QString::number(record->m_nPort));
        // Inputs without signal go whoever looks; the rest as the rights say.
        const bool shown = (flag && !record->isLinked()) ? false : permitted;
        item->setHidden(!shown);
    }
    {
        // The braces end the settings object's life right after sync, before the runtime state
        // takes the flag.
        const auto settings = openSettings();
        settings->setValue(SettingsKeys::HideNoVideo, flag);
        settings->sync();
    }
    if (g_pRuntimeState)
        g_pRuntimeState->hideNoVideoInputs = flag;
}

// ---- what other parts ask ----

int CTreeWidgetSignal::currentPort() const
{
    // Port 0 stands for no input, since inputs are numbered from 1; a camera item has no record
    // and gives 0.
    const CDataInputItem *record = g_pTreeWidgetSignalMgr ? g_pTreeWidgetSignalMgr->dataOfItem(currentItem()) : nullptr;
    return record ? record->m_nPort : 0;
}

int CTreeWidgetSignal::firstPort() const
{
    if (!g_pTreeWidgetSignalMgr)
        return 0;
    const QList<QTreeWidgetItem *> items = g_pTreeWidgetSignalMgr->itemList();
    // First in the model's item list order, which the loaders build by appending, not necessarily
    // the order the tree shows.
    const CDataInputItem *record = items.isEmpty() ? nullptr : g_pTreeWidgetSignalMgr->dataOfItem(items.first());
    return record ? record->m_nPort : 0;
}

QString CTreeWidgetSignal::inputName(int port) const
{
    if (port < 1 || !g_pTreeWidgetSignalMgr)
        return QString();
    for (QTreeWidgetItem *item : g_pTreeWidgetSignalMgr->itemList()) {
        const CDataInputItem *record = g_pTreeWidgetSignalMgr->dataOfItem(item);
        // The record's name is returned, which after setInputItemName holds the whole "[port]name"
        // label.
        if (record && record->m_nPort == port)
            return record->m_strName;
    }
    return QString();
}

QStringList CTreeWidgetSignal::inputNames() const
{
    QStringList names;
    if (!g_pTreeWidgetSignalMgr)
        return names;
    for (QTreeWidgetItem *item : g_pTreeWidgetSignalMgr->itemList()) {
        // Reads the item's visible text, not the record's name; items loaded from the project have
        // no text until refreshInputItems copies the names over, so they are left out before that.
        if (item && !item->text(0).isEmpty())
            names.append(item->text(0));
    }
    return names;
}

QStringList CTreeWidgetSignal::inputPorts() const
{
    QStringList ports;
    if (!g_pTreeWidgetSignalMgr)
        return ports;
    for (QTreeWidgetItem *item : g_pTreeWidgetSignalMgr->itemList()) {
        if (const CDataInputItem *record = g_pTreeWidgetSignalMgr->dataOfItem(item))
            ports.append(QString::number(record->m_nPort));
    }
    return ports;
}

void CTreeWidgetSignal::repaintMatrixCells()
{
    if (m_matrixScene)
        m_matrixScene->update();
}

bool isHdmiInputPort(const QString &label)
{
    if (label.isEmpty())
        return false;
    // A label whose port text is not a number converts to 0 by QString::toInt and is looked up as
    // port 0.
    return isHdmiInputEntry(CBaseHost::instance()->portEntries, portTextOfLabel(label).toInt());
}

// ---- drag and mouse ----

QMimeData *CTreeWidgetSignal::mimeData(const QList<QTreeWidgetItem *> items) const
{
    Q_UNUSED(items) // the current input is dragged, whatever the view passes
    if (SignalServices::userLevel() < kSwitchingLevel)
        return nullptr;
    if (dragAssistControls)
        dragAssistControls->beginDragAssist();

    QByteArray payload;
    QString name;
    const CDataInputItem *record = g_pTreeWidgetSignalMgr ? g_pTreeWidgetSignalMgr->dataOfItem(currentItem()) : nullptr;
    // Without a record the payload and the text stay empty, yet a mime object is still returned
    // and the drag starts.
    if (record) {
        name = record->m_strName;
        QDataStream out(&payload, QIODevice::WriteOnly);
        // Port first as qint32, then the label; a reader has to take them in this order.
        out << qint32(record->m_nPort) << name;
    }
    auto *mime = new QMimeData;
    mime->setData(QLatin1String(kMimeType), payload);
    mime->setText(name);
    return mime;
}

void CTreeWidgetSignal::mousePressEvent(QMouseEvent *event)
{
    // Drops are re-enabled on each press, but the three drag handlers below ignore whatever
    // arrives, so the tree itself never takes a drop.
    setAcceptDrops(true);
    QTreeWidget::mousePressEvent(event);
}

void CTreeWidgetSignal::mouseMoveEvent(QMouseEvent *event)
{
    // Only inputs and camera groups with cameras can be dragged; a camera or
    // an empty group cannot.
    const QTreeWidgetItem *current = currentItem();
    // Without a current item the base handler is skipped too, so no drag starts from the move.
    if (current && (!current->parent() || current->childCount() > 0))
        QTreeWidget::mouseMoveEvent(event);
}

void CTreeWidgetSignal::mouseDoubleClickEvent(QMouseEvent *event)
{
    // No base handling: a double click switches, it never expands.
    if (!itemAt(event->localPos().toPoint()))
        return;
    // The current item, not the item under the cursor, gives the port; currentPort is 0 for an
    // item without a record.
    if (SignalServices::userLevel() >= kSwitchingLevel && m_matrixScene)
        m_matrixScene->switchInputToSelected(currentPort());
}

void CTreeWidgetSignal::dragEnterEvent(QDragEnterEvent *event)
{
    // Ignoring enter, move and drop keeps a drag from rearranging the tree while setAcceptDrops
    // stays on.
    event->ignore();
}

void CTreeWidgetSignal::dragMoveEvent(QDragMoveEvent *event)
{
    event->ignore();
}

void CTreeWidgetSignal::dropEvent(QDropEvent *event)
{
    event->ignore();
}
