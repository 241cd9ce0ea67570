/*
 * Gives a bounding box of the nominal cell size at the item's origin and paints nothing itself.
 */
#include "carrangeitem.h"

CArrangeItem::CArrangeItem(QObject *parent)
    : QObject(parent)
{
}

QRectF CArrangeItem::boundingRect() const
{
    return QRectF(0, 0, m_nWidth, m_nHeight);
}

void CArrangeItem::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(painter)
    Q_UNUSED(option)
    Q_UNUSED(widget)
}
