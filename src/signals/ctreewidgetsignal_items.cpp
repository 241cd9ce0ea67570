// The input items as a port scan rebuilds them, and their rows in the
// project table CInputItem.

#include "ctreewidgetsignal.h"

#include "cdatabaseproject.h"
#include "cdatainputitem.h"
#include "cdlgsavepjtprogress.h"
#include "ctreewidgetsignalmgr.h"
#include "cusableportmgr.h"
#include "projectchangeflags.h"

#include <QBrush>

namespace {

void markInputsChanged()
{
    if (g_pProjectChangeFlags)
        g_pProjectChangeFlags->inputsChanged = true;
}

QString text(int value)
{
    return QString::number(value);
}

} // namespace

void CTreeWidgetSignal::clearInputItems()
{
    if (!g_pTreeWidgetSignalMgr)
        return;
    markInputsChanged();
    const QList<QTreeWidgetItem *> items = g_pTreeWidgetSignalMgr->itemList();
    for (QTreeWidgetItem *item : items) {
        g_pTreeWidgetSignalMgr->removeFromItemList(item);
        g_pTreeWidgetSignalMgr->removeItem(item);
        delete item;
    }
}

void CTreeWidgetSignal::loadInputItems(const QList<int> &ports)
{
    if (!g_pTreeWidgetSignalMgr)
        return;
    QList<QTreeWidgetItem *> items = g_pTreeWidgetSignalMgr->itemList();
    for (int port : ports) {
        // The scan's record is adopted (the registry only refers to it);
        // without one the port gets a fresh record.
        CDataInputItem *record = g_pUsablePortMgr ? g_pUsablePortMgr->findInput(port) : nullptr;
        if (!record || g_pTreeWidgetSignalMgr->findByPort(port) == record) {
            record = new CDataInputItem;
            record->m_nPort = port;
        }
        auto *item = new QTreeWidgetItem(this);
        const QString name = record->m_strName.startsWith(QLatin1Char('['))
                                 ? record->m_strName
                                 : QStringLiteral("[%1]%2").arg(port).arg(record->m_strName);
        record->m_strName = name;
        item->setText(0, name);
        item->setForeground(0, QBrush(record->m_color));
        g_pTreeWidgetSignalMgr->insert(item, record);
        items.append(item);
    }
    g_pTreeWidgetSignalMgr->setItemList(items);
    markInputsChanged();
    emitTotalItem();
}

bool CTreeWidgetSignal::clearInputItemTable(CDataBaseProject &project)
{
    return project.execBound(QStringLiteral("DELETE FROM CInputItem"));
}

bool CTreeWidgetSignal::saveInputItemsToDb(CDataBaseProject &project, CDlgSavePjtProgress *progress)
{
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
                 text(record->m_nBlue), color.name()}))
            return false;
        if (progress)
            emit progress->si_OneProgressValue(i + 1);
    }
    return true;
}
