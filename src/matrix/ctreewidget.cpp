/*
 * Lets the user widen or narrow the panel by dragging near its right edge. A press within
 * kEdgeZone pixels of that edge starts a resize, each move then sets the width to follow the
 * pointer and repaints the main window, and the release ends it.
 */
#include "ctreewidget.h"

#include "matrixhooks.h"

#include <QMouseEvent>

namespace {

constexpr int kEdgeZone = 4;

} // namespace

CTreeWidget::CTreeWidget(QWidget *parent)
    : QWidget(parent)
{
}

void CTreeWidget::mousePressEvent(QMouseEvent *event)
{
    const int x = qRound(event->localPos().x());
    // width() - x is the distance to the right edge: with a width of 200, presses at x 196 to 200
    // start a resize.
    if (width() - x <= kEdgeZone) {
        m_nPressX = x;
        m_nPressY = event->pos().y();
        m_bResizing = true;
    } else {
        m_nPressX = 0;
        m_nPressY = 0;
    }
}

void CTreeWidget::mouseMoveEvent(QMouseEvent *event)
{
    // Near the edge on either side: a drag that outruns the edge is no
    // longer at it.
    setCursor(qAbs(width() - event->pos().x()) <= kEdgeZone ? Qt::SizeHorCursor : Qt::ArrowCursor);
    if (m_bResizing) {
        const QPoint inParent = mapToParent(event->pos());
        // The pointer's x in parent coordinates minus the panel's left edge is the new width, so
        // the edge stays under the pointer.
        resize(inParent.x() - x(), height());
        MatrixHooks::repaintMainWindow();
    }
}

void CTreeWidget::mouseReleaseEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    m_bResizing = false;
}
