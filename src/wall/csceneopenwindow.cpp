#include "csceneopenwindow.h"

#include "citemopenwindow.h"
#include "citemopenwindowtotalmgr.h"

#include <QGraphicsRectItem>
#include <QPen>

CSceneOpenWindow::CSceneOpenWindow(int wall, QObject *parent)
    : CArrangeScene(wall, parent)
{
    updateSceneRect();
}

void CSceneOpenWindow::updateSceneRect()
{
    setSceneRect(0, 0, qreal(columnCount()) * m_screenWidth / kPixelsPerUnit,
                 qreal(rowCount()) * m_screenHeight / kPixelsPerUnit);
}

void CSceneOpenWindow::clearScreenCells()
{
    qDeleteAll(m_cells);
    m_cells.clear();
}

void CSceneOpenWindow::buildScreenCells(const QList<int> *outputMap)
{
    Q_UNUSED(outputMap)
    clearScreenCells();
    const qreal width = qreal(m_screenWidth) / kPixelsPerUnit;
    const qreal height = qreal(m_screenHeight) / kPixelsPerUnit;
    for (int row = 0; row < rowCount(); ++row) {
        for (int column = 0; column < columnCount(); ++column) {
            auto *cell = addRect(column * width, row * height, width, height, QPen(Qt::gray));
            cell->setZValue(-1); // below every window
            m_cells.append(cell);
        }
    }
    updateSceneRect();
}

void CSceneOpenWindow::setScreenResolution(int width, int height)
{
    if (width > 0)
        m_screenWidth = width;
    if (height > 0)
        m_screenHeight = height;
    updateSceneRect();
}

bool CSceneOpenWindow::restoreWindow(const QStringList &description, int flag)
{
    Q_UNUSED(flag)
    if (description.size() < 8 || !g_pItemOpenWindowTotalMgr)
        return false;
    int values[8];
    for (int i = 0; i < 8; ++i) {
        bool ok = false;
        values[i] = description.at(i).trimmed().toInt(&ok);
        if (!ok)
            return false;
    }
    const int windowId = values[1];
    const int layer = values[3];
    if (windowId <= 0 || values[6] <= 0 || values[7] <= 0)
        return false;
    CItemOpenWindowMgr *manager = g_pItemOpenWindowTotalMgr->findWindowMgr(sceneNumber());
    if (!manager || manager->windowWithLayer(layer))
        return false;

    auto *window = new CItemOpenWindow(sceneNumber(), windowId, values[2], layer);
    window->setRect(qreal(values[4]) / kPixelsPerUnit, qreal(values[5]) / kPixelsPerUnit,
                    qreal(values[6]) / kPixelsPerUnit, qreal(values[7]) / kPixelsPerUnit);
    addItem(window);
    manager->addWindow(window);
    return true;
}
