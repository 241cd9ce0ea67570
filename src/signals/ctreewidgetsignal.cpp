#include "ctreewidgetsignal.h"

CTreeWidgetSignal::CTreeWidgetSignal(QWidget *parent)
    : QTreeWidget(parent)
{
}

void CTreeWidgetSignal::emitTotalItem()
{
    // No input is loaded before the input-port model fills the tree.
    QVector<int> ports;
    emit sigTotalItem(ports);
}
