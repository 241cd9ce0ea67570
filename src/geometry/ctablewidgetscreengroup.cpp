/*
 * Shows one screen group's cells and sends every change of the cell map to the device at once. An
 * output placed in a cell, by a drop or by the list's double-click through si_ChangeTableItemText,
 * first sends any output already there back to the dialog's list. The cell's text and
 * cellOutputPorts then change, SendMAP gets the group, the 1-based cell and the port, and the
 * dialog marks the port used. A double-click on a cell does the reverse with port 0.
 * setGroupDialog must be called first: without a dialog every map change is refused and the group
 * reads as 1.
 */
#include "ctablewidgetscreengroup.h"

#include "cbasehost.h"
#include "cdlgscreengroupsetting.h"
#include "ctreewidgetscreengroupoutputsignal.h"
#include "screengroupechomenu.h"
#include "screengrouptext.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QDataStream>
#include <QDebug>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include <algorithm>

namespace {

// The lowest user level whose drops and cell double-clicks change the map.
constexpr int kTableEditLevel = 2;

} // namespace

CTableWidgetScreenGroup::CTableWidgetScreenGroup(QWidget *parent)
    : QTableWidget(parent)
{
    setAcceptDrops(true);
    setDropIndicatorShown(false);
    connect(this, &QTableWidget::itemDoubleClicked, this, &CTableWidgetScreenGroup::sl_ItemDoubleClicked);
    connect(this, &CTableWidgetScreenGroup::si_ChangeTableItemText, this,
            &CTableWidgetScreenGroup::sl_ChangeTableItemText);
}

CTableWidgetScreenGroup::~CTableWidgetScreenGroup() = default;

int CTableWidgetScreenGroup::groupNumber() const
{
    // The dialog's current group is 0-based; the device expects it counted from 1.
    return m_dialog ? m_dialog->currentGroupIndex() + 1 : 1;
}

bool CTableWidgetScreenGroup::userMayEdit() const
{
    return m_dialog && m_dialog->userLevel() >= kTableEditLevel;
}

int CTableWidgetScreenGroup::cellIndex(const QTableWidgetItem *item) const
{
    if (!item || item->tableWidget() != this)
        return -1;
    // With 16 columns, row 2, column 3 gives 35. An item of another table, or an index of
    // kCellCount or more, gives -1, so it never indexes cellOutputPorts.
    const int index = item->row() * columnCount() + item->column();
    return index >= 0 && index < kCellCount ? index : -1;
}

void CTableWidgetScreenGroup::releaseOutput(int port)
{
    if (!m_dialog)
        return;
    emit m_dialog->outputChannelList()->si_AddOutputNumberItem(port);
    m_dialog->setOutputUsed(port, false);
}

void CTableWidgetScreenGroup::unmapItem(QTableWidgetItem *Item)
{
    if (!Item || Item->text().isEmpty() || !userMayEdit())
        return;
    const int index = cellIndex(Item);
    // The port is read before the text is cleared. Only a cell with a valid index updates the
    // device and cellOutputPorts, while the list and the used flag change in either case.
    const int port = ScreenGroupText::outputPortOf(Item->text());
    Item->setText(QString());
    emit m_dialog->outputChannelList()->si_AddOutputNumberItem(port);
    if (index >= 0) {
        CBaseHost::instance()->SendMAP(uint(groupNumber()), uint(index + 1), 0);
        cellOutputPorts[index] = 0;
    }
    m_dialog->setOutputUsed(port, false);
}

void CTableWidgetScreenGroup::sl_ItemDoubleClicked(QTableWidgetItem *Item)
{
    unmapItem(Item);
}

void CTableWidgetScreenGroup::sl_ChangeTableItemText(int nOutputPort)
{
    // Acts only on exactly one selected cell.
    const QList<QTableWidgetItem *> selected = selectedItems();
    if (selected.size() != 1 || !m_dialog)
        return;
    QTableWidgetItem *cell = selected.first();
    const int index = cellIndex(cell);
    if (index < 0)
        return;
    qDebug() << "Double Change Item" << nOutputPort;

    const int old = ScreenGroupText::outputPortOf(cell->text());
    // The displaced output must go back to the list before the new text overwrites the only record
    // of it.
    if (old != 0)
        releaseOutput(old);
    cell->setText(ScreenGroupText::outputText(nOutputPort));
    CBaseHost::instance()->SendMAP(uint(groupNumber()), uint(index + 1), uint(nOutputPort));
    cellOutputPorts[index] = nOutputPort;
    // Tells the list to delete the entry it stored in pendingRemoveItem when it was
    // double-clicked.
    emit m_dialog->outputChannelList()->si_RemoveItem();
    m_dialog->setOutputUsed(nOutputPort, true);
}

void CTableWidgetScreenGroup::sl_NoSignalOutput()
{
    if (m_dialog && m_dialog->hooks().openNoSignalOutput)
        m_dialog->hooks().openNoSignalOutput(menuOutputPort);
}

void CTableWidgetScreenGroup::sl_GraphicalTestMode()
{
    if (m_dialog && m_dialog->hooks().openGraphicalTestMode)
        m_dialog->hooks().openGraphicalTestMode(menuOutputPort);
}

void CTableWidgetScreenGroup::mouseMoveEvent(QMouseEvent *event)
{
    QTableWidget::mouseMoveEvent(event);
    // The event counts as handled only over a cell.
    event->setAccepted(itemAt(event->pos()) != nullptr);
}

void CTableWidgetScreenGroup::contextMenuEvent(QContextMenuEvent *event)
{
    QTableWidgetItem *cell = currentItem();
    if (!cell || cell->text().isEmpty())
        return;
    // Kept for the two menu slots, which run after the menu has closed.
    menuOutputPort = ScreenGroupText::outputPortOf(cell->text());

    // Open to every user: it sets an output's pictures and echo, not the map.
    QMenu menu(this);
    menu.addAction(tr("Output background color setting"), this, &CTableWidgetScreenGroup::sl_NoSignalOutput);
    menu.addAction(tr("Test mode"), this, &CTableWidgetScreenGroup::sl_GraphicalTestMode);
    ScreenGroupEchoMenu::addTo(&menu, menuOutputPort);
    menu.exec(QCursor::pos());
    event->accept();
}

void CTableWidgetScreenGroup::dragEnterEvent(QDragEnterEvent *event)
{
    QTableWidget::dragEnterEvent(event);
    // Every drag is let in, so that dragMoveEvent can decide cell by cell.
    event->accept();
}

void CTableWidgetScreenGroup::dragMoveEvent(QDragMoveEvent *event)
{
    QTableWidget::dragMoveEvent(event);
    if (itemAt(event->pos()))
        event->accept();
    else
        event->ignore();
}

void CTableWidgetScreenGroup::dropEvent(QDropEvent *event)
{
    // The checks below run in order: a cell under the drop, the edit level, the format, a valid
    // index, then a payload that decodes with a port in 1..kMaxOutput. Any failure ignores the
    // drop.
    QTableWidget::dropEvent(event);
    event->setDropAction(Qt::MoveAction);

    QTableWidgetItem *cell = itemAt(event->pos());
    if (!cell) {
        qDebug() << "--- NULL == itemAt(event->pos()) ---";
        event->ignore();
        return;
    }
    // A refused drop leaves the dragged output in the list.
    if (!userMayEdit()) {
        event->ignore();
        return;
    }
    const QString format = CTreeWidgetScreenGroupOutputSignal::kMimeType;
    if (!event->mimeData()->hasFormat(format)) {
        event->ignore();
        return;
    }
    const int index = cellIndex(cell);
    if (index < 0) {
        event->ignore();
        return;
    }
    // A move, so the list lets the dragged entry go.
    event->setDropAction(Qt::MoveAction);
    event->accept();

    // The payload is the qint32 port followed by the entry's text, as the list's mimeData writes
    // them.
    QByteArray payload = event->mimeData()->data(format);
    QDataStream stream(&payload, QIODevice::ReadOnly);
    qint32 port = 0;
    QString text;
    stream >> port >> text;
    if (stream.status() != QDataStream::Ok || port < 1 || port > CDlgScreenGroupSetting::kMaxOutput) {
        event->ignore();
        return;
    }

    const int old = ScreenGroupText::outputPortOf(cell->text());
    if (old != 0)
        releaseOutput(old);
    // The cell shows the dragged entry's text as it was sent, not text rebuilt from the port.
    cell->setText(text);
    cellOutputPorts[index] = port;
    CBaseHost::instance()->SendMAP(uint(groupNumber()), uint(index + 1), uint(port));
    m_dialog->setOutputUsed(port, true);
}
