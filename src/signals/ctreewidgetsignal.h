#pragma once

#include <QTreeWidget>
#include <QVector>

// The input tree of the main window's left panel. So far it only reports its
// input ports to the preview panel; the inputs themselves, their icons and
// the drag of an input come with the input and output signals.
class CTreeWidgetSignal : public QTreeWidget
{
    Q_OBJECT

public:
    explicit CTreeWidgetSignal(QWidget *parent = nullptr);

    // Emits sigTotalItem with the ports of every input of the tree.
    void emitTotalItem();

signals:
    void sigTotalItem(QVector<int> &ports);
};
