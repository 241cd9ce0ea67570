#include "carrangescene.h"

#include <algorithm>

CArrangeScene::CArrangeScene(int scene, QObject *parent)
    : QGraphicsScene(parent)
    , m_scene(scene)
{
}

// A wall has at least one screen: a zero from a damaged project or report
// must not leave a scene without cells.
void CArrangeScene::setRowCount(int rows)
{
    m_rows = std::max(1, rows);
}

void CArrangeScene::setColumnCount(int columns)
{
    m_columns = std::max(1, columns);
}
