// The input items: built from the project's input table, as sixteen
// defaults, or from a port scan; refreshed from their records; and written
// back to the project table CInputItem.

#include "ctreewidgetsignal.h"

#include "apppaths.h"
#include "cameralistfiles.h"
#include "cardtypeicons.h"
#include "cdatabaseproject.h"
#include "cdatainputitem.h"
#include "cdlgopenpjtprogress.h"
#include "cdlgsavepjtprogress.h"
#include "ctreewidgetsignalmgr.h"
#include "cusableportmgr.h"
#include "projectchangeflags.h"
#include "runtimestate.h"
#include "xcelreader.h"

#include <QBrush>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QSqlQuery>

namespace {

// Card type of an IP input, whose cameras are kept in a list file.
constexpr int kIpChannelCard = 16;
// The card a default input shows, unlinked.
constexpr int kHdmiCard = 5;
// The tree shows one column; column 10 only carries the port of IP inputs
// and their cameras.
constexpr int kPortColumn = 10;

void markInputsChanged()
{
    // Called by createDefaultInputItems, loadInputItems and clearInputItems; without the global
    // flag object nothing is recorded.
    if (g_pProjectChangeFlags)
        g_pProjectChangeFlags->inputsChanged = true;
}

bool hidingNoVideo()
{
    // Without a runtime state nothing is hidden for lack of signal.
    return g_pRuntimeState && g_pRuntimeState->hideNoVideoInputs;
}

QString text(int value)
{
    // The decimal text of a number; the table insert binds every value as text.
    return QString::number(value);
}

// "[port]Input portport": the words are not translated, so that labels read
// the same whatever the language of the run that saved them.
QString defaultLabel(int port)
{
    // Example: port 3 gives "[3]Input port3", used for both the item text and the record's name.
    return QStringLiteral("[%1]Input port%1").arg(port);
}

} // namespace

// ---- building items ----

QTreeWidgetItem *CTreeWidgetSignal::createInputItem(CDataInputItem *record, const QString &label, bool linked)
{
    // The item is parented to the tree at construction, which makes it a top-level item; `record`
    // must not be null, and the label is taken as passed, not from the record.
    auto *item = new QTreeWidgetItem(this);
    item->setText(0, label);
    item->setForeground(0, QBrush(record->m_color));
    item->setIcon(0, inputCardIcon(record->m_nCardType, linked));
    if (record->m_nCardType == kIpChannelCard)
        loadIpChannel(item, record->m_nPort);
    return item;
}

void CTreeWidgetSignal::loadIpChannel(QTreeWidgetItem *item, int port)
{
    // Column 0's user data tags the item as an IP input, and column 10's user data holds its port.
    item->setData(0, Qt::UserRole, QStringLiteral("ipchannel"));
    item->setData(kPortColumn, Qt::UserRole, port);
    readCameraList(item, cameraChannelFilePath(port));
}

void CTreeWidgetSignal::readCameraList(QTreeWidgetItem *item, const QString &path)
{
    // A missing list file is not an error: the item gets no cameras and nothing is logged.
    if (!QFileInfo::exists(path))
        return;
    QFile file(path);
    // A list that exists but cannot be read costs that input its cameras,
    // never the inputs after it. The file holds camera passwords: only the
    // path goes to the log.
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning() << "Camera list cannot be opened, the input gets no cameras:" << path << file.errorString();
        return;
    }
    XcelReader reader(this, item);
    if (!reader.read(&file)) {
        qWarning() << "Camera list cannot be read, the input gets no cameras:" << path;
        // The reader may have added cameras before it failed; taking and deleting the children
        // leaves the item with all of a file's cameras or none.
        qDeleteAll(item->takeChildren());
    }
}

void CTreeWidgetSignal::showLinkState(QTreeWidgetItem *item, const CDataInputItem *record)
{
    // This only ever hides: a linked input, or a false flag, leaves the item's hidden state as it
    // was, so hiding done by setInputLimit survives a refresh.
    const bool linked = record->isLinked();
    if (!linked && hidingNoVideo())
        item->setHidden(true);
    item->setIcon(0, inputCardIcon(record->m_nCardType, linked));
}

bool CTreeWidgetSignal::loadInputItemsFromProject()
{
    if (!g_pTreeWidgetSignalMgr)
        return false;
    CDataBaseProject project(currentProjectPath);
    // An unopened project counts as no rows, so initTree falls back to the default items.
    if (!project.query)
        return false;
    project.upgradeInputItemColor();
    if (!project.execBound(QStringLiteral(
            "SELECT cii_Port,cii_Name,cii_CardType,cii_Resolution,cii_Temperature,cii_MCUVersion,"
            "cii_FPGAVersion,cii_Bright,cii_Contrast,cii_Saturation,cii_Sharp,cii_Red,cii_Green,cii_Blue,"
            "cii_Color FROM CInputItem")))
        return false;

    // Rows are appended to the model's current list; loading again without clearInputItems adds
    // every row a second time.
    QList<QTreeWidgetItem *> items = g_pTreeWidgetSignalMgr->itemList();
    int rows = 0;
    QSqlQuery &query = *project.query;
    while (query.next()) {
        auto *record = new CDataInputItem;
        // Column indices follow the SELECT list, so the two have to change together.
        record->m_nPort = query.value(0).toInt();
        record->m_strName = query.value(1).toString();
        record->m_nCardType = query.value(2).toInt();
        record->m_strResolution = query.value(3).toString();
        record->m_fTemperature = query.value(4).toFloat();
        record->m_strMCUVersion = query.value(5).toString();
        record->m_strFPGAVersion = query.value(6).toString();
        record->m_nBright = query.value(7).toInt();
        record->m_nContrast = query.value(8).toInt();
        record->m_nSaturation = query.value(9).toInt();
        record->m_nSharp = query.value(10).toInt();
        record->m_nRed = query.value(11).toInt();
        record->m_nGreen = query.value(12).toInt();
        record->m_nBlue = query.value(13).toInt();
        // An unreadable colour stays invalid and is saved as "#000000".
        record->m_color = QColor(query.value(14).toString());

        // Text and picture stay unset here; refreshInputItems fills them from the record.
        auto *item = new QTreeWidgetItem(this);
        item->setForeground(0, QBrush(record->m_color));
        g_pTreeWidgetSignalMgr->insert(item, record);
        items.append(item);
        item->setExpanded(true);
        ++rows;
    }
    g_pTreeWidgetSignalMgr->setItemList(items);
    // True only when at least one row was read; an empty table leaves the list unchanged and
    // returns false.
    return rows > 0;
}

void CTreeWidgetSignal::createDefaultInputItems(int count)
{
    // A count below 1 adds nothing and does not mark the project changed.
    if (count < 1 || !g_pTreeWidgetSignalMgr)
        return;
    QList<QTreeWidgetItem *> items = g_pTreeWidgetSignalMgr->itemList();
    for (int port = 1; port <= count; ++port) {
        auto *item = new QTreeWidgetItem(this);
        item->setText(0, defaultLabel(port));
        item->setIcon(0, inputCardIcon(kHdmiCard, false));
        item->setExpanded(false);
        auto *record = new CDataInputItem;
        record->m_nPort = port;
        record->m_strName = defaultLabel(port);
        record->m_strMCUVersion = QStringLiteral("MCUVer 1.0");
        record->m_strFPGAVersion = QStringLiteral("FPGAVer 1.0");
        items.append(item);
        g_pTreeWidgetSignalMgr->insert(item, record);
    }
    g_pTreeWidgetSignalMgr->setItemList(items);
    // These items come from no project table, so the inputs count as changed.
    markInputsChanged();
    viewport()->update();
}

void CTreeWidgetSignal::loadInputItems(const QList<int> &ports)
{
    if (!g_pTreeWidgetSignalMgr)
        return;
    QList<QTreeWidgetItem *> items = g_pTreeWidgetSignalMgr->itemList();
    for (int port : ports) {
        // Ports below 1 and ports the usable-port registry has no record for get no item. Example:
        // ports {0, 3, 7} with a record only for 3 give one item.
        CDataInputItem *record = (port >= 1 && g_pUsablePortMgr) ? g_pUsablePortMgr->findInput(port) : nullptr;
        if (!record)
            continue;
        // The literal sentinel: a translated one would miss a record named
        // in another language.
        if (record->m_strName == QLatin1String(CDataInputItem::NoName))
            record->m_strName = defaultLabel(port);
        // Every input shows unlinked until the device reports resolutions.
        QTreeWidgetItem *item = createInputItem(record, record->m_strName, false);
        items.append(item);
        // The record's port is set to the requested port after the item is built.
        record->m_nPort = port;
        // The scan's record is adopted: from now on the model owns it.
        g_pTreeWidgetSignalMgr->insert(item, record);
    }
    g_pTreeWidgetSignalMgr->setItemList(items);
    viewport()->update();
    markInputsChanged();
    // sigTotalItem goes out after the list is stored, so receivers get the new ports in list
    // order.
    emitTotalItem();
}

void CTreeWidgetSignal::clearInputItems()
{
    if (!g_pTreeWidgetSignalMgr)
        return;
    // Marked changed before removal, even when the list is already empty.
    markInputsChanged();
    const QList<QTreeWidgetItem *> items = g_pTreeWidgetSignalMgr->itemList();
    for (QTreeWidgetItem *item : items) {
        // The item leaves the list and the item-record map before it is deleted, so the model
        // holds no pointer to a deleted item.
        g_pTreeWidgetSignalMgr->removeFromItemList(item);
        g_pTreeWidgetSignalMgr->removeItem(item);
        delete item;
    }
}

void CTreeWidgetSignal::refreshInputItems()
{
    if (!g_pTreeWidgetSignalMgr)
        return;
    for (QTreeWidgetItem *item : g_pTreeWidgetSignalMgr->itemList()) {
        const CDataInputItem *record = g_pTreeWidgetSignalMgr->dataOfItem(item);
        if (!record)
            continue;
        // Camera lists are read once: an item refreshed again keeps its own.
        if (record->m_nCardType == kIpChannelCard && item->childCount() == 0)
            loadIpChannel(item, record->m_nPort);
        // showLinkState runs before the text is set; it may hide the item but never shows it
        // again.
        showLinkState(item, record);
        item->setText(0, record->m_strName);
    }
    viewport()->update();
}

void CTreeWidgetSignal::setInputItemName(const QString &name, int port, int index)
{
    if (!g_pTreeWidgetSignalMgr)
        return;
    const QList<QTreeWidgetItem *> items = g_pTreeWidgetSignalMgr->itemList();
    // The index counts positions in the model's item list: with 16 items, -1 or 16 changes
    // nothing.
    if (index < 0 || index >= items.size())
        return;
    QTreeWidgetItem *item = items.at(index);
    CDataInputItem *record = g_pTreeWidgetSignalMgr->dataOfItem(item);
    if (!record)
        return;
    showLinkState(item, record);
    // Example: name "Camera" and port 4 give "[4]Camera" in both record and item; the port comes
    // from the argument, not from the record.
    const QString label = QStringLiteral("[%1]%2").arg(port).arg(name);
    record->m_strName = label;
    item->setText(0, label);
    // The matrix cells show input names, so they repaint with the new label.
    repaintMatrixCells();
    viewport()->update();
}

void CTreeWidgetSignal::emitTotalItem()
{
    QVector<int> ports;
    if (g_pTreeWidgetSignalMgr) {
        // Items without a record are left out, so the vector can be shorter than the item list.
        for (QTreeWidgetItem *item : g_pTreeWidgetSignalMgr->itemList()) {
            if (const CDataInputItem *record = g_pTreeWidgetSignalMgr->dataOfItem(item))
                ports.append(record->m_nPort);
        }
    }
    emit sigTotalItem(ports);
}

// ---- what nothing calls in normal use ----

void CTreeWidgetSignal::reloadFromProject()
{
    // Rows are appended to whatever items are already there; nothing is cleared first.
    if (loadInputItemsFromProject())
        refreshInputItems();
}

void CTreeWidgetSignal::loadCameraListFile(QTreeWidgetItem *parent)
{
    // A null parent is ignored; the list goes under `parent` with the same all-or-nothing reading
    // as an IP input's list.
    if (parent)
        readCameraList(parent, cameraListFilePath());
}

void CTreeWidgetSignal::clearInputItemsWithProgress(CDlgOpenPjtProgress *dialog)
{
    if (!g_pTreeWidgetSignalMgr)
        return;
    const QList<QTreeWidgetItem *> items = g_pTreeWidgetSignalMgr->itemList();
    if (dialog) {
        // The range is the item count taken before removal, and the value goes up once per removed
        // item until it reaches that range.
        emit dialog->si_OneProgressRange(items.size());
        emit dialog->si_OneProgressValue(0);
    }
    int removed = 0;
    for (QTreeWidgetItem *item : items) {
        g_pTreeWidgetSignalMgr->removeFromItemList(item);
        g_pTreeWidgetSignalMgr->removeItem(item);
        delete item;
        if (dialog)
            emit dialog->si_OneProgressValue(++removed);
    }
}

void CTreeWidgetSignal::addInputItem(int port, int cardType, const QString &mcuVersion, const QString &fpgaVersion)
{
    if (port < 1 || !g_pTreeWidgetSignalMgr)
        return;
    auto *item = new QTreeWidgetItem(this);
    // Example: port 9 gives "[9]Input9"; unlike loadInputItems, the item gets no picture or colour
    // and the project is not marked changed.
    const QString label = QStringLiteral("[%1]Input%1").arg(port);
    item->setText(0, label);
    auto *record = new CDataInputItem;
    record->m_strName = label;
    record->m_nPort = port;
    record->m_nCardType = cardType;
    record->m_strMCUVersion = mcuVersion;
    record->m_strFPGAVersion = fpgaVersion;
    g_pTreeWidgetSignalMgr->insert(item, record);
    QList<QTreeWidgetItem *> items = g_pTreeWidgetSignalMgr->itemList();
    items.append(item);
    g_pTreeWidgetSignalMgr->setItemList(items);
}

// ---- project table CInputItem ----

bool CTreeWidgetSignal::clearInputItemTable(CDataBaseProject &project)
{
    // Only empties the table and reports whether the statement succeeded; the rows are written by
    // saveInputItemsToDb.
    return project.execBound(QStringLiteral("DELETE FROM CInputItem"));
}

bool CTreeWidgetSignal::saveInputItemsToDb(CDataBaseProject &project, CDlgSavePjtProgress *progress)
{
    // Without the model there is nothing to write, and that counts as success.
    if (!g_pTreeWidgetSignalMgr)
        return true;
    const QList<QTreeWidgetItem *> items = g_pTreeWidgetSignalMgr->itemList();
    if (progress)
        emit progress->si_OneProgressRange(items.size());
    for (int i = 0; i < items.size(); ++i) {
        QTreeWidgetItem *item = items.at(i);
        const CDataInputItem *record = g_pTreeWidgetSignalMgr->dataOfItem(item);
        if (!record)
            continue;
        const QVariant foreground = item->data(0, Qt::ForegroundRole);
        QColor color = foreground.value<QColor>();
        // setForeground stores a brush, so the colour comes from the brush when the stored value
        // does not convert to a colour directly.
        if (!foreground.canConvert<QColor>() && foreground.canConvert<QBrush>())
            color = foreground.value<QBrush>().color();
        // The file's statement quoted every value: they go in as text.
        if (!project.execBound(
                QStringLiteral("INSERT INTO CInputItem (cii_Port, cii_Name,cii_CardType, cii_Resolution, "
                               "cii_Temperature,cii_MCUVersion, cii_FPGAVersion,cii_Bright,cii_Contrast,"
                               "cii_Saturation,cii_Sharp,cii_Red,cii_Green,cii_Blue,cii_Color) "
                               "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                {text(record->m_nPort), item->text(0), text(record->m_nCardType), record->m_strResolution,
                 QString::number(double(record->m_fTemperature), 'g', 6), record->m_strMCUVersion,
                 record->m_strFPGAVersion, text(record->m_nBright), text(record->m_nContrast),
                 text(record->m_nSaturation), text(record->m_nSharp), text(record->m_nRed), text(record->m_nGreen),
                 text(record->m_nBlue), color.isValid() ? color.name() : QStringLiteral("#000000")}))
            return false;
        if (progress)
            emit progress->si_OneProgressValue(i + 1);
    }
    return true;
}
