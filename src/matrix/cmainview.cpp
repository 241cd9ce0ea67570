#include "cmainview.h"

#include "cscenematrix.h"

#include <QtMath>

CMainView::CMainView(QWidget *parent)
    : QGraphicsView(parent)
{
    setScene(new CSceneMatrix(this));
}

CSceneMatrix *CMainView::matrixScene() const
{
    return qobject_cast<CSceneMatrix *>(scene());
}

void CMainView::setZoom(int value)
{
    m_zoom = qMax(10, value);
    // The same scale law as the wall view's slider: 150 shows the cells 1:1.
    const qreal scale = qPow(2.0, (m_zoom - 150) / 50.0);
    setTransform(QTransform::fromScale(scale, scale));
}
