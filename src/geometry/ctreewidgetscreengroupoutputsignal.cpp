/*
 * Lists the outputs that the cell tables can take, all of them as children of the first top-level
 * item, which is never an output itself. Dragging an entry packs its port and text under kMimeType
 * for the table's dropEvent. A double-click stores the entry in pendingRemoveItem and asks the
 * dialog's current table to map its port; that table then emits si_RemoveItem, which deletes the
 * stored entry. A freed output comes back through si_AddOutputNumberItem in port order.
 */
#include "ctreewidgetscreengroupoutputsignal.h"

#include "cdlgauxiliarycontrols.h"
#include "cdlgscreengroupsetting.h"
#include "ctablewidgetscreengroup.h"
#include "screengroupechomenu.h"
#include "screengrouptext.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QDataStream>
#include <QMenu>
#include <QMimeData>

namespace {

// The lowest user level whose double-click moves an output into a cell.
constexpr int kTreeEditLevel = 2;

} // namespace

const QString CTreeWidgetScreenGroupOutputSignal::kMimeType =
    QStringLiteral("int-QString/CTreeWidgetScreenGroupOutputSignal-OutputPort-Name");

CTreeWidgetScreenGroupOutputSignal::CTreeWidgetScreenGroupOutputSignal(QWidget *parent)
    : QTreeWidget(parent)
{
    setDragEnabled(true);
    connect(this, &CTreeWidgetScreenGroupOutputSignal::si_AddOutputNumberItem, this,
            &CTreeWidgetScreenGroupOutputSignal::sl_AddOutputNumberItem);
    connect(this, &QTreeWidget::itemDoubleClicked, this, &CTreeWidgetScreenGroupOutputSignal::sl_ItemDoubleClicked);
    connect(this, &CTreeWidgetScreenGroupOutputSignal::si_RemoveItem, this,
            &CTreeWidgetScreenGroupOutputSignal::sl_RemoveItem);
}

CTreeWidgetScreenGroupOutputSignal::~CTreeWidgetScreenGroupOutputSignal() = default;

void CTreeWidgetScreenGroupOutputSignal::clearOutputs()
{
    // Cleared first, because the stored entry may be among those deleted.
    pendingRemoveItem = nullptr;
    if (QTreeWidgetItem *root = rootItem())
        qDeleteAll(root->takeChildren());
}

void CTreeWidgetScreenGroupOutputSignal::appendOutput(int port)
{
    if (QTreeWidgetItem *root = rootItem())
        root->addChild(new QTreeWidgetItem(QStringList(ScreenGroupText::outputText(port))));
}

QList<int> CTreeWidgetScreenGroupOutputSignal::listedOutputs() const
{
    QList<int> ports;
    if (const QTreeWidgetItem *root = rootItem()) {
        for (int i = 0; i < root->childCount(); ++i)
            ports.append(ScreenGroupText::outputPortOf(root->child(i)->text(0)));
    }
    return ports;
}

void CTreeWidgetScreenGroupOutputSignal::sl_AddOutputNumberItem(int nOutputNumber)
{
    QTreeWidgetItem *root = rootItem();
    // Ports below 1 are never listed, and a list without a root takes nothing.
    if (nOutputNumber < 1 || !root)
        return;
    auto *entry = new QTreeWidgetItem(QStringList(ScreenGroupText::outputText(nOutputNumber)));
    // Before the first greater number, so a twin lands after its equal.
    for (int i = 0; i < root->childCount(); ++i) {
        if (ScreenGroupText::outputPortOf(root->child(i)->text(0)) > nOutputNumber) {
            root->insertChild(i, entry);
            return;
        }
    }
    root->addChild(entry);
}

void CTreeWidgetScreenGroupOutputSignal::sl_ItemDoubleClicked(QTreeWidgetItem *Item, int nColumn)
{
    if (!Item || isRoot(Item) || !m_dialog || m_dialog->userLevel() < kTreeEditLevel)
        return;
    // Must be set before the emit, because the table's slot emits si_RemoveItem within the same
    // call and that reads this pointer. If the table refuses, the entry stays stored until the
    // next double-click or clearOutputs.
    pendingRemoveItem = Item;
    CTableWidgetScreenGroup *cells = m_dialog->currentTable();
    if (!cells)
        return;
    // The port is read from the column that was double-clicked.
    emit cells->si_ChangeTableItemText(ScreenGroupText::outputPortOf(Item->text(nColumn)));
}

void CTreeWidgetScreenGroupOutputSignal::sl_RemoveItem()
{
    QTreeWidgetItem *root = rootItem();
    if (!pendingRemoveItem || !root)
        return;
    // Only an entry still in the list: a rebuild may have replaced it.
    const int index = root->indexOfChild(pendingRemoveItem);
    pendingRemoveItem = nullptr;
    if (index >= 0)
        delete root->takeChild(index);
}

void CTreeWidgetScreenGroupOutputSignal::contextMenuEvent(QContextMenuEvent *event)
{
    QTreeWidgetItem *entry = currentItem();
    // The root and entries without text get no menu.
    if (!entry || isRoot(entry) || entry->text(0).isEmpty())
        return;
    QMenu menu(this);
    ScreenGroupEchoMenu::addTo(&menu, ScreenGroupText::outputPortOf(entry->text(0)));
    menu.exec(QCursor::pos());
    event->accept();
}

QMimeData *CTreeWidgetScreenGroupOutputSignal::mimeData(const QList<QTreeWidgetItem *> items) const
{
    Q_UNUSED(items)
    QTreeWidgetItem *entry = currentItem();
    if (!entry || isRoot(entry))
        return nullptr;

    QByteArray payload;
    QDataStream stream(&payload, QIODevice::WriteOnly);
    stream << qint32(ScreenGroupText::outputPortOf(entry->text(0))) << entry->text(0);

    // The drag assist starts only once a payload is going to be returned.
    if (dragAssistControls)
        dragAssistControls->beginDragAssist();
    auto *data = new QMimeData;
    data->setData(kMimeType, payload);
    return data;
}
