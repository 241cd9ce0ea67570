#include "ctreewidgetsignal.h"

#include "cdatainputitem.h"
#include "cmainview.h"
#include "cscenematrix.h"
#include "ctreewidgetsignalmgr.h"
#include "mainwindowaccess.h"
#include "signalservices.h"

#include <QMouseEvent>

CTreeWidgetSignal::CTreeWidgetSignal(QWidget *parent)
    : QTreeWidget(parent)
{
}

void CTreeWidgetSignal::emitTotalItem()
{
    QVector<int> ports;
    if (g_pTreeWidgetSignalMgr) {
        for (QTreeWidgetItem *item : g_pTreeWidgetSignalMgr->itemList()) {
            if (const CDataInputItem *record = g_pTreeWidgetSignalMgr->dataOfItem(item))
                ports.append(record->m_nPort);
        }
    }
    emit sigTotalItem(ports);
}

void CTreeWidgetSignal::setInputItemName(const QString &name, int port, int index)
{
    if (!g_pTreeWidgetSignalMgr)
        return;
    const QList<QTreeWidgetItem *> items = g_pTreeWidgetSignalMgr->itemList();
    if (index < 0 || index >= items.size() || !items.at(index))
        return;
    const QString text = QStringLiteral("[%1]%2").arg(port).arg(name);
    items.at(index)->setText(0, text);
    if (CDataInputItem *record = g_pTreeWidgetSignalMgr->dataOfItem(items.at(index)))
        record->m_strName = text;
}

int CTreeWidgetSignal::currentPort() const
{
    const CDataInputItem *record = g_pTreeWidgetSignalMgr ? g_pTreeWidgetSignalMgr->dataOfItem(currentItem())
                                                          : nullptr;
    return record ? record->m_nPort : 0;
}

void CTreeWidgetSignal::mouseDoubleClickEvent(QMouseEvent *event)
{
    QTreeWidget::mouseDoubleClickEvent(event);
    if (!itemAt(event->pos()))
        return;
    const int level = SignalServices::userLevel();
    if (level != 2 && level != 3)
        return;
    QWidget *window = MainWindowAccess::window();
    auto *view = window ? window->findChild<CMainView *>(QStringLiteral("mainView")) : nullptr;
    if (CSceneMatrix *scene = view ? view->matrixScene() : nullptr)
        scene->switchInputToSelected();
}
