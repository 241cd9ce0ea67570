/*
 * Draws one direct-connect screen tile and tracks its selection mark. The tile reads its on/off
 * state on each paint from the global registry. Its scene's number picks the manager, and the
 * tile's own pointer picks the record. A tile without a record paints nothing.
 */
#include "citemdirectconnect.h"

#include "carrangescene.h"
#include "cdatadirectconnecttotalmgr.h"
#include "stylehelpers.h"

#include <QGraphicsSceneMouseEvent>
#include <QPainter>

CItemDirectConnect::CItemDirectConnect(QGraphicsItem *parent)
    : QGraphicsObject(parent)
{
}

QRectF CItemDirectConnect::boundingRect() const
{
    return QRectF(0, 0, m_nWidth, m_nHeight);
}

// 0 when the tile has no record in its scene's registry.
int CItemDirectConnect::state() const
{
    const auto *owner = qobject_cast<const CArrangeScene *>(scene());
    if (!owner || !g_pDataDirectConnectTotalMgr)
        return 0;
    const CDataDirectConnectMgr *manager = g_pDataDirectConnectTotalMgr->findMgr(owner->sceneNumber());
    // findData takes a non-const key, hence the cast; the record is only read.
    const CDataDirectConnect *data
        = manager ? manager->findData(const_cast<CItemDirectConnect *>(this)) : nullptr;
    return data ? data->m_nState : 0;
}

QString CItemDirectConnect::statusText() const
{
    const int current = state();
    if (current == 0)
        return QString();
    // Any non-zero state other than On shows as OFF.
    return tr("%1:[%2]").arg(QStringLiteral("Screen Status"),
                             current == CDataDirectConnect::On ? QStringLiteral("ON") : QStringLiteral("OFF"));
}

void CItemDirectConnect::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    const QString status = statusText();
    if (status.isEmpty())
        return;
    const QColor base(100, 100, 100);
    painter->setPen(QColor(255, 255, 255));
    painter->setBrush(m_bSelected ? base.lighter(150) : base);
    painter->drawRect(boundingRect().toRect());

    painter->setPen(QColor(183, 183, 183));
    painter->setFont(drawingFont(tr("SimSun"), 48));
    // Digits of this font can be wider than the field: print past it
    // rather than cut the number.
    painter->drawText(QRectF(1, 1, (m_nCellNum / 10 + 1) * 30, 60), Qt::TextDontClip, QString::number(m_nCellNum));

    painter->setPen(Qt::black);
    painter->setFont(drawingFont(tr("SimSun"), 9));
    // A band 40 high starting 15 above mid-height: 54 to 94 at the default height of 139.
    painter->drawText(QRectF(0, m_nHeight / 2 - 15, m_nWidth, 40), Qt::AlignCenter, status);
}

void CItemDirectConnect::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    // A press only sets the mark; a Ctrl-click leaves it as it was.
    if ((event->button() == Qt::LeftButton || event->button() == Qt::RightButton)
        && !(event->modifiers() & Qt::ControlModifier))
        m_bSelected = true;
    // Accepting the press makes the tile the mouse grabber, so it receives the moves that follow.
    event->accept();
}

void CItemDirectConnect::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    event->accept();
    QGraphicsObject::mouseMoveEvent(event);
}
