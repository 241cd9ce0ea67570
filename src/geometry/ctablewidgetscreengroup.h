#pragma once

#include <QList>
#include <QTableWidget>

class CDlgScreenGroupSetting;

// The cells of one screen group: one per physical panel, showing the output
// that drives it. Outputs come from the dialog's output channel list by drag
// and drop or by a double-click there; a double-click on a cell frees it.
// Every change goes to the device at once as "<#MAP group,cell,output>".
class CTableWidgetScreenGroup : public QTableWidget
{
    Q_OBJECT

public:
    static constexpr int kCellCount = 288;

    explicit CTableWidgetScreenGroup(QWidget *parent = nullptr);
    ~CTableWidgetScreenGroup() override;

    // The dialog whose group this table shows; set once by the dialog.
    void setGroupDialog(CDlgScreenGroupSetting *dialog) { m_dialog = dialog; }

    // Output port of each cell, row-major over the physical layout; 0 free.
    int cellOutputPorts[kCellCount] = {};
    // Output of the cell whose context menu opened last.
    int menuOutputPort = 0;
    // Outputs the dialog placed here from the project, the device or a
    // rebuild, each once. Kept for the dialog; the table does not read it.
    QList<int> loadedOutputPorts;

    // Frees a mapped cell (users of level 2 and above): the output goes back
    // to the list and the device gets "<#MAP group,cell,0>".
    void unmapItem(QTableWidgetItem *Item);

    // Row-major index of a cell, -1 outside the map.
    int cellIndex(const QTableWidgetItem *item) const;

signals:
    // The list asks for this output in the selected cell.
    void si_ChangeTableItemText(int nOutputPort);

private slots:
    void sl_ItemDoubleClicked(QTableWidgetItem *Item);
    void sl_ChangeTableItemText(int nOutputPort);
    void sl_NoSignalOutput();
    void sl_GraphicalTestMode();

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    int groupNumber() const;
    bool userMayEdit() const;
    // Frees an output that a cell gives up: back into the list, flag clear.
    void releaseOutput(int port);

    CDlgScreenGroupSetting *m_dialog = nullptr;
};
