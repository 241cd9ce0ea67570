/*
 * Paints one fixed-size output screen tile: a filled rectangle, darker when selected, a large
 * screen number at the top-left, and the status and channel lines near the centre.
 */
#include "coutputgraphicsitem.h"
#include "stylehelpers.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

COutputGraphicsItem::COutputGraphicsItem(double width, double height)
    : m_dWidth(width)
    , m_dHeight(height)
    , m_strStatus(tr("Screen Status\uFF1A[On]"))
    , m_strChannel(tr("Current Channel: VGA"))
{
    setFlag(QGraphicsItem::ItemIsSelectable);
}

QRectF COutputGraphicsItem::boundingRect() const
{
    return QRectF(0, 0, m_dWidth, m_dHeight);
}

void COutputGraphicsItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    painter->setPen(QColor(255, 255, 255));
    painter->setBrush(isSelected() ? QColor(100, 100, 100) : QColor(199, 199, 199));
    painter->drawRect(boundingRect().toRect());

    painter->setPen(QColor(183, 183, 183));
    painter->setFont(drawingFont(tr("SimSun"), 48));
    // A single digit fits in 30 units and more digits take 60; TextDontClip lets wider numbers
    // overflow the box.
    const int numberWidth = m_dNumber < 10 ? 30 : 60;
    painter->drawText(QRectF(1, 1, numberWidth, 60), Qt::TextDontClip, QString::number(m_dNumber));

    painter->setPen(Qt::black);
    painter->setFont(drawingFont(tr("SimSun"), 9));
    // Both 120 by 40 boxes are centred across the tile; the status box starts 20 above the centre
    // and the channel box at it.
    painter->drawText(QRectF(m_dWidth / 2 - 60, m_dHeight / 2 - 20, 120, 40), m_strStatus);
    painter->drawText(QRectF(m_dWidth / 2 - 60, m_dHeight / 2, 120, 40), m_strChannel);
}

void COutputGraphicsItem::selectOnPress(QGraphicsSceneMouseEvent *event)
{
    event->accept();
    setSelected(true);
}
