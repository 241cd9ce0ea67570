#include "carrangescene.h"

#include <algorithm>

CArrangeScene::CArrangeScene(int scene, QObject *parent)
    : QGraphicsScene(parent)
    , m_scene(scene)
{
}

// A wall has at least one screen: a zero from a damaged project or report
// must not leave a scene without cells (nor a build that never ends).
void CArrangeScene::setRowCount(int rows)
{
    m_rows = std::max(1, rows);
}

void CArrangeScene::setColumnCount(int columns)
{
    m_columns = std::max(1, columns);
}

void CArrangeScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsScene::mousePressEvent(event);
}

void CArrangeScene::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsScene::mouseMoveEvent(event);
}

void CArrangeScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsScene::mouseReleaseEvent(event);
}
