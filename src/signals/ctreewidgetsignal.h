#pragma once

#include <QStringList>
#include <QTreeWidget>
#include <QVector>

class CDataBaseProject;
class CDlgSavePjtProgress;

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
    // Names the item at `index` of the input-port model's item list
    // "[port]name" (item and record); nothing for an index outside it. The
    // card-type icon and the hiding of inputs without signal come with the
    // input and output signals.
    void setInputItemName(const QString &name, int port, int index);

    // Removes and deletes every input item and its record.
    void clearInputItems();
    // One item per input port, labelled "[port]name" with the record of the
    // last port scan when there is one; then reports the ports.
    void loadInputItems(const QList<int> &ports);

    // The project save runs both inside one transaction on its handle:
    // CInputItem emptied, then one row per input record of the input-port
    // model, with progress. False when a statement fails.
    bool clearInputItemTable(CDataBaseProject &project);
    bool saveInputItemsToDb(CDataBaseProject &project, CDlgSavePjtProgress *progress);

    // Decimal input ports the current user may use; an empty list stands
    // for "0" (none). Hiding the other items comes with the input tree.
    void setInputLimit(const QStringList &ports) { m_inputLimit = ports.isEmpty() ? QStringList{QStringLiteral("0")} : ports; }
    QStringList inputLimit() const { return m_inputLimit; }

    // The input port of the current item; 0 when there is none.
    int currentPort() const;

protected:
    // A double-click on an input switches it to the matrix view's selected
    // outputs (users of level 2 or 3).
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QStringList m_inputLimit{QStringLiteral("0")};

signals:
    void sigTotalItem(QVector<int> &ports);
};
