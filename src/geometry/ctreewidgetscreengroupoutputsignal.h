#pragma once

#include <QTreeWidget>

class CDlgScreenGroupSetting;

// The screen mapping dialog's "Output channel list": one root with the
// outputs that no cell of any group uses. Outputs are dragged from here onto
// the cell tables, or double-clicked into the selected cell; a freed output
// comes back in number order. The echo menu sets an output's echo mode.
class CTreeWidgetScreenGroupOutputSignal : public QTreeWidget
{
    Q_OBJECT

public:
    // Drag payload: the port (qint32) and the entry's text, QDataStream
    // defaults (big-endian).
    static const QString kMimeType;

    explicit CTreeWidgetScreenGroupOutputSignal(QWidget *parent = nullptr);
    ~CTreeWidgetScreenGroupOutputSignal() override;

    void setGroupDialog(CDlgScreenGroupSetting *dialog) { m_dialog = dialog; }

    QTreeWidgetItem *rootItem() const { return topLevelItem(0); }
    // Removes every output entry.
    void clearOutputs();
    // Adds an entry for the output at the end.
    void appendOutput(int port);
    // The root's entries as output ports, in list order.
    QList<int> listedOutputs() const;

    // The entry double-clicked last, until a cell has taken its output.
    QTreeWidgetItem *pendingRemoveItem = nullptr;

signals:
    // A cell gave up this output: it goes back into the list.
    void si_AddOutputNumberItem(int nOutputNumber);
    // A cell took the output double-clicked last: its entry goes.
    void si_RemoveItem();

protected slots:
    void sl_AddOutputNumberItem(int nOutputNumber);
    void sl_ItemDoubleClicked(QTreeWidgetItem *Item, int nColumn);
    void sl_RemoveItem();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    QMimeData *mimeData(const QList<QTreeWidgetItem *> items) const override;

private:
    bool isRoot(const QTreeWidgetItem *item) const { return item && item == rootItem(); }

    CDlgScreenGroupSetting *m_dialog = nullptr;
};
