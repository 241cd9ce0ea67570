#include "csceneopenwindow.h"

#include "cbasehost.h"
#include "cdlginputormessage.h"
#include "citemopenwindow.h"
#include "citemopenwindowtotalmgr.h"
#include "copenwindowchildmgr.h"
#include "projectchangeflags.h"

#include <QApplication>
#include <QPainter>
#include <QTimer>

#include <cmath>

namespace {

int toDevice(qreal sceneValue)
{
    return int(sceneValue * CSceneOpenWindow::kPixelsPerUnit);
}

void markWindowsChanged()
{
    if (g_pProjectChangeFlags)
        g_pProjectChangeFlags->openWindowsChanged = true;
}

} // namespace

CSceneOpenWindow::CSceneOpenWindow(int wall, QObject *parent)
    : CArrangeScene(wall, parent)
{
    connect(this, &CSceneOpenWindow::si_UpdateScene, this, &CSceneOpenWindow::sl_UpdateScene);
    m_pDropTimer = new QTimer(this);
    connect(m_pDropTimer, &QTimer::timeout, this, &CSceneOpenWindow::sl_timerOut);
    updateSceneRect();
}

void CSceneOpenWindow::computeWallSize()
{
    m_dScreenUnitWidth = m_dScreenWidth / kPixelsPerUnit;
    m_dScreenUnitHeight = m_dScreenHeight / kPixelsPerUnit;
    m_dWallWidth = columnCount() * m_dScreenUnitWidth;
    m_dWallHeight = rowCount() * m_dScreenUnitHeight;
}

void CSceneOpenWindow::setScreenResolution(int width, int height)
{
    if (width > 0)
        m_dScreenWidth = width;
    if (height > 0)
        m_dScreenHeight = height;
    updateSceneRect();
}

void CSceneOpenWindow::updateSceneRect()
{
    computeWallSize();
    setSceneRect(0, 0, m_dWallWidth, m_dWallHeight);
}

void CSceneOpenWindow::clearScreenCells()
{
    COpenWindowChildMgr::instance()->removeWallCells(sceneNumber());
    update();
}

int CSceneOpenWindow::screenCellCount() const
{
    return COpenWindowChildMgr::instance()->cellCount(sceneNumber());
}

void CSceneOpenWindow::buildScreenCells(const QList<int> *outputMap)
{
    Q_UNUSED(outputMap)
    COpenWindowChildMgr *cells = COpenWindowChildMgr::instance();
    cells->removeWallCells(sceneNumber());
    computeWallSize();
    const int columns = columnCount();
    for (int row = 0; row < rowCount(); ++row) {
        for (int column = 0; column < columns; ++column) {
            cells->addCell(sceneNumber(),
                           {QRectF(column * m_dScreenUnitWidth, row * m_dScreenUnitHeight, m_dScreenUnitWidth,
                                   m_dScreenUnitHeight),
                            row * columns + column + 1});
        }
    }
    updateSceneRect();
    update();
}

void CSceneOpenWindow::snapPointToScreen(QPointF &point) const
{
    const int column = int(point.x() * kPixelsPerUnit / m_dScreenWidth);
    const int row = int(point.y() * kPixelsPerUnit / m_dScreenHeight);
    point = QPointF(column * m_dScreenWidth * 0.25, row * m_dScreenHeight * 0.25);
}

CItemOpenWindow *CSceneOpenWindow::openWindow(const QRectF &rect, int input)
{
    CItemOpenWindowMgr *manager = g_pItemOpenWindowTotalMgr ? g_pItemOpenWindowTotalMgr->findWindowMgr(sceneNumber())
                                                            : nullptr;
    // A full wall would send window ID 0 and layer 0 to the device.
    if (manager && manager->isFull()) {
        CDlgInputOrMessage box(CDlgInputOrMessage::Notice, tr("Warning"),
                               tr("No more windows can be opened on this wall (288 at most)."), QString(),
                               QApplication::activeWindow());
        box.exec();
        return nullptr;
    }

    auto *window = new CItemOpenWindow;
    window->setGeometry(rect);
    window->setInputPort(input);
    addItem(window);
    window->setSavedGeometry(rect);
    if (!manager)
        return window;

    manager->addWindow(window);
    manager->setTopWindow(window);
    window->setWindowId(manager->allocWindowId());
    window->setLayer(manager->allocLayer());
    CBaseHost::instance()->SendOPEN(uint(sceneNumber()), uint(window->windowId()), uint(input),
                                    uint(window->layer()), toDevice(rect.x()), toDevice(rect.y()),
                                    uint(toDevice(rect.width())), uint(toDevice(rect.height())));
    markWindowsChanged();
    return window;
}

CItemOpenWindow *CSceneOpenWindow::openWindowInCell(int input, int wall, int column, int row)
{
    Q_UNUSED(wall)
    if (input < 1)
        return nullptr;
    // The cell of this scene's own grid: the gateway's per-wall counts stay
    // 1 until the device reports its virtual wall, and need not match it.
    const qreal width = int(sceneRect().width()) / columnCount();
    const qreal height = int(sceneRect().height()) / rowCount();
    return openWindow(QRectF(column * width, row * height, width, height), input);
}

CItemOpenWindow *CSceneOpenWindow::restoreWindowFromProject(const QStringList &fields)
{
    if (fields.size() < 9)
        return nullptr;
    double values[9];
    for (int i = 0; i < 9; ++i) {
        bool ok = false;
        values[i] = fields.at(i).trimmed().toDouble(&ok);
        if (!ok)
            return nullptr;
    }
    const QRectF rect(values[3], values[4], values[5], values[6]);
    auto *window = new CItemOpenWindow;
    window->setGeometry(rect);
    window->setInputPort(int(values[1]));
    window->setIsVideo(int(values[7]));
    window->setLocked(int(values[8]) != 0);
    addItem(window);
    window->setSavedGeometry(rect);

    CItemOpenWindowMgr *manager = g_pItemOpenWindowTotalMgr ? g_pItemOpenWindowTotalMgr->findWindowMgr(sceneNumber())
                                                            : nullptr;
    if (!manager)
        return window;
    manager->addWindow(window);
    window->setWindowId(int(values[0]));
    window->setLayer(int(values[2]));
    manager->claimWindowId(window->windowId());
    manager->claimLayer(window->layer());
    return window;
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

    auto *window = new CItemOpenWindow;
    window->setGeometry(QRectF(qreal(values[4]) / kPixelsPerUnit, qreal(values[5]) / kPixelsPerUnit,
                               qreal(values[6]) / kPixelsPerUnit, qreal(values[7]) / kPixelsPerUnit));
    window->setSavedGeometry(window->geometry());
    window->setInputPort(values[2]);
    window->setWindowId(windowId);
    window->setLayer(layer);
    addItem(window);
    manager->addWindow(window);
    manager->claimWindowId(windowId);
    manager->claimLayer(layer);
    return true;
}

void CSceneOpenWindow::pasteInputIntoWindow(CItemOpenWindow *window, int input)
{
    if (!window)
        return;
    window->setIsVideo(1);
    window->setInputPort(input);
    const QRectF rect = window->geometry();
    CBaseHost::instance()->SendOPEN(uint(sceneNumber()), uint(window->windowId()), uint(input),
                                    uint(window->layer()), toDevice(rect.x()), toDevice(rect.y()),
                                    uint(toDevice(rect.width())), uint(toDevice(rect.height())));
    markWindowsChanged();
    update();
}

void CSceneOpenWindow::removeShownInputs(const QList<int> &shown, QList<int> &inputs) const
{
    if (shown.isEmpty() || inputs.isEmpty() || !g_pItemOpenWindowTotalMgr)
        return;
    const CItemOpenWindowMgr *manager = g_pItemOpenWindowTotalMgr->findWindowMgr(sceneNumber());
    if (!manager)
        return;
    for (const CItemOpenWindow *window : manager->windows())
        inputs.removeAll(window->inputPort());
}

void CSceneOpenWindow::bindPreviewInput(int input, int previewIndex)
{
    Q_UNUSED(input)
    Q_UNUSED(previewIndex)
}

void CSceneOpenWindow::sl_UpdateScene()
{
    update();
}

void CSceneOpenWindow::sl_timerOut()
{
    m_bDropReady = true;
}

void CSceneOpenWindow::drawBackground(QPainter *painter, const QRectF &rect)
{
    computeWallSize();
    const qreal cw = m_dScreenUnitWidth;
    const qreal ch = m_dScreenUnitHeight;
    const int rows = rowCount();
    const int columns = columnCount();

    painter->setPen(Qt::darkGray);
    painter->drawLine(QPointF(m_dWallWidth, 0), QPointF(m_dWallWidth, m_dWallHeight));
    painter->drawLine(QPointF(0, m_dWallHeight), QPointF(m_dWallWidth, m_dWallHeight));

    const QRectF area = sceneRect();
    painter->fillRect(area, QColor(120, 120, 120));
    painter->setPen(Qt::black);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(area);

    // Centre lines of every screen row and column.
    painter->setPen(QPen(Qt::black, 0, Qt::DashLine));
    for (int r = 0; r < rows; ++r) {
        const int y = int(r * ch + ch / 2);
        painter->drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
    }
    for (int c = 0; c < columns; ++c) {
        const int x = int(c * cw + cw / 2);
        painter->drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
    }

    // Borders between screens.
    painter->setPen(QPen(Qt::black, 0, Qt::SolidLine));
    for (int c = 1; c < columns; ++c)
        painter->drawLine(QPointF(int(c * cw), 0), QPointF(int(c * cw), int(rows * ch)));
    for (int r = 1; r < rows; ++r)
        painter->drawLine(QPointF(0, int(r * ch)), QPointF(int(columns * cw), int(r * ch)));

    painter->setFont(QFont(QStringLiteral("Microsoft Yahei"), 30));
    const COpenWindowChildMgr *cells = COpenWindowChildMgr::instance();
    const int count = cells->cellCount(sceneNumber());
    for (int i = 0; i < count; ++i)
        painter->drawText(cells->cellLabelRect(sceneNumber(), i), QString::number(i + 1));

    QGraphicsScene::drawBackground(painter, rect);
}
