/*
 * Implements the channel cells of a picture-mode grid and the grid that holds them. A cell accepts
 * a drop whose text carries the "IPSignalDrag" marker and reads a port, a source ID and a name
 * from it. When the owning CDlgIPCardSettings reports a connected card and IPCardLink::up() holds,
 * the cell sends a stream-address command for its channel and shows the source highlighted. The
 * grid rebuilds its cells as n by n, numbered row by row from 1. setCellSource and
 * refreshFromSources relabel cells, and a source ID of 0 marks a cell without a source.
 */
#include "cdlgpicturemodewidget.h"

#include "cbasehost.h"
#include "cdlgipcardsettings.h"
#include "citemdraglabelsignal.h"
#include "ipcardcommands.h"
#include "ipcardlink.h"

#include <QDebug>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QMimeData>

namespace {

const char kHighlight[] = "border:none; background-color: rgb(128, 234, 255);";

// Walks the parent chain, nearest ancestor first, and returns the first settings dialog, or
// nullptr when no ancestor is one.
CDlgIPCardSettings *owningDialog(const QWidget *widget)
{
    for (QWidget *up = widget->parentWidget(); up; up = up->parentWidget()) {
        if (auto *dialog = qobject_cast<CDlgIPCardSettings *>(up))
            return dialog;
    }
    return nullptr;
}

} // namespace

mCItemQLable::mCItemQLable(QWidget *parent)
    : QLabel(parent)
{
    setAcceptDrops(true);
}

void mCItemQLable::setHighlighted(bool highlighted)
{
    m_bHighlighted = highlighted;
    setStyleSheet(highlighted ? QString::fromLatin1(kHighlight) : QString());
}

void mCItemQLable::dragEnterEvent(QDragEnterEvent *event)
{
    // Every drag is accepted on entry; the payload is checked only at drop.
    event->acceptProposedAction();
}

void mCItemQLable::dropEvent(QDropEvent *event)
{
    const QString text = event->mimeData()->text();
    if (!text.contains(QLatin1String("IPSignalDrag")))
        return;
    CDlgIPCardSettings *dialog = owningDialog(this);
    if (!dialog || !dialog->m_bCardConnected)
        return;

    // "IPSignalDrag<port><id><name><url>": the name may hold "><" itself,
    // in which case only its first part shows; the ID is still right.
    const QString separator = QStringLiteral("><");
    // Example: "IPSignalDrag<3><17><Cam><url>" gives start 13, a 14, b 18 and c 23, hence port 3,
    // ID 17 and the text " 17 Cam".
    const int start = int(qstrlen("IPSignalDrag<"));
    const int a = text.indexOf(separator);
    const int b = text.indexOf(separator, a + 2);
    const int c = text.indexOf(separator, b + 2);
    const int port = text.mid(start, a - start).toInt();
    m_nSourceId = text.mid(a + 2, b - a - 2).toInt();
    m_strSourceText = QLatin1Char(' ') + QString::number(m_nSourceId) + QLatin1Char(' ') + text.mid(b + 2, c - b - 2);
    // On -1 the parsed ID and text stay stored on the cell, but nothing is sent and the display is
    // unchanged.
    m_nCardSide = IPCardCommands::cardSide(port);
    if (m_nCardSide == -1)
        return;
    if (!IPCardLink::up())
        return;

    // The card side and source ID come from this drop, and the channel is the cell's own.
    const QByteArray command = IPCardCommands::setChnStreamAddr(m_nCardSide, m_nChannel, m_nSourceId);
    qDebug() << command;
    IPCardLink::write(command, true);
    setText(m_strSourceText);
    setHighlighted(true);
    repaint();
    event->acceptProposedAction();
}

CDlgPictureModeWidget::CDlgPictureModeWidget(QWidget *parent)
    : QWidget(parent)
    , m_pGrid(new QGridLayout(this))
{
    setFixedSize(661, 461);
    setMinimumSize(661, 461);
    setStyleSheet(QStringLiteral("QWidget{background-color: rgb(211, 211, 211);}"));
    setLayout(m_pGrid);
    // A new widget starts as one cell for channel 1.
    m_listCells.append(addCell(0, 0, 1));
}

mCItemQLable *CDlgPictureModeWidget::addCell(int row, int column, int channel)
{
    auto *cell = new mCItemQLable(this);
    cell->m_nChannel = channel;
    QFont font = cell->font();
    font.setPointSize(9);
    cell->setFont(font);
    cell->setAlignment(Qt::AlignCenter);
    cell->setText(QString::number(channel));
    m_pGrid->addWidget(cell, row, column);
    return cell;
}

void CDlgPictureModeWidget::showChannelNumber(mCItemQLable *cell)
{
    cell->setText(QString::number(cell->m_nChannel));
    cell->setHighlighted(false);
}

void CDlgPictureModeWidget::setGridSize(int n)
{
    // All old cells go before new ones are made; an n of 0 or less leaves the grid empty. For n =
    // 3, row 1, column 2 gets channel 6.
    for (mCItemQLable *cell : qAsConst(m_listCells)) {
        cell->hide();
        delete cell;
    }
    m_listCells.clear();
    for (int row = 0; row < n; ++row) {
        for (int column = 0; column < n; ++column)
            m_listCells.append(addCell(row, column, row * n + column + 1));
    }
}

void CDlgPictureModeWidget::setCellSource(int index, const QString &text, int sourceId)
{
    if (index < 0 || index >= m_listCells.size())
        return;
    mCItemQLable *cell = m_listCells.at(index);
    if (text.isEmpty()) {
        // index + 1 equals the channel that setGridSize gave the cell at that index.
        cell->setText(QString::number(index + 1));
        cell->setHighlighted(false);
        cell->m_nSourceId = 0;
        return;
    }
    cell->setText(text);
    cell->setHighlighted(true);
    cell->m_nSourceId = sourceId;
}

void CDlgPictureModeWidget::refreshFromSources(const QList<CItemDragLabelSignal *> &labels)
{
    for (mCItemQLable *cell : qAsConst(m_listCells)) {
        // A source ID of 0 means no source, so the cell only gets its number back.
        if (cell->m_nSourceId == 0) {
            showChannelNumber(cell);
            continue;
        }
        const CItemDragLabelSignal *match = nullptr;
        // The first label with the same ID wins, and null entries are skipped.
        for (const CItemDragLabelSignal *label : labels) {
            if (label && label->m_nSourceId == cell->m_nSourceId) {
                match = label;
                break;
            }
        }
        if (match) {
            cell->setText(QStringLiteral("%1 %2").arg(cell->m_nSourceId).arg(match->m_strSourceName));
            cell->setHighlighted(true);
        } else {
            // A source with no label left is dropped, so later refreshes treat the cell as empty.
            showChannelNumber(cell);
            cell->m_nSourceId = 0;
        }
    }
}
