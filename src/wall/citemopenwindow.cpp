#include "citemopenwindow.h"

#include "carrangescene.h"
#include "carrangeview.h"
#include "cbasehost.h"
#include "citemopenwindowtotalmgr.h"
#include "projectchangeflags.h"
#include "wallhooks.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QRandomGenerator>
#include <QTime>
#include <QTimer>

namespace {

constexpr int kRestartMouseMs = 100;
constexpr int kBodyAlpha = 170;

CItemOpenWindow::RandomSource &randomSource()
{
    static CItemOpenWindow::RandomSource source;
    return source;
}

quint32 drawRandom(quint32 seed)
{
    if (randomSource())
        return randomSource()(seed);
    return QRandomGenerator(seed).generate();
}

// One channel: the generator is seeded from the clock's milliseconds times a
// factor of the channel's own, so windows created apart get other colours.
// The three channels share one reading of the clock.
int channel(quint32 msec, quint32 factor)
{
    return int(drawRandom(msec * factor) % 255);
}

} // namespace

void CItemOpenWindow::setRandomSource(RandomSource source)
{
    randomSource() = std::move(source);
}

CItemOpenWindow::CItemOpenWindow(QGraphicsItem *parent)
    : QGraphicsObject(parent)
{
    const quint32 msec = quint32(QTime::currentTime().msec());
    const int red = channel(msec, 265);
    const int green = channel(msec, 18);
    const int blue = channel(msec, 158);
    m_bodyColor = QColor(red, green, blue, kBodyAlpha);

    m_frameA.load(QStringLiteral(":/images/waitingToLoad.png"));
    m_frameB = m_frameA;

    setSelected(false);
    setAcceptHoverEvents(true);
    setAcceptTouchEvents(true);
    grabGesture(Qt::TapAndHoldGesture);
    connect(this, &CItemOpenWindow::sigUpdateThis, this, &CItemOpenWindow::sl_updateThis);

    m_pMouseResumeTimer = new QTimer(this);
    connect(m_pMouseResumeTimer, &QTimer::timeout, this, &CItemOpenWindow::sl_SetMouseFlag);
    m_pRefreshTimer = new QTimer(this);
    connect(m_pRefreshTimer, &QTimer::timeout, this, &CItemOpenWindow::sl_TimeUpdata);
    m_pRefreshTimer->start(kRefreshMs);
}

CItemOpenWindow::~CItemOpenWindow()
{
    m_pRefreshTimer->stop();
    delete m_pRefreshTimer;
    delete m_pMouseResumeTimer;
}

QRectF CItemOpenWindow::boundingRect() const
{
    return QRectF(0, 0, m_dDrawnWidth, m_dDrawnHeight);
}

void CItemOpenWindow::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    painter->setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->setBrush(m_bodyColor);
    painter->drawRect(boundingRect().adjusted(0, 0, -1, -1));
}

void CItemOpenWindow::setInputPort(int port)
{
    m_nInputPort = port;
    update();
}

void CItemOpenWindow::setLayer(int layer)
{
    m_nLayer = layer;
    setZValue(layer);
}

void CItemOpenWindow::setSize(qreal width, qreal height)
{
    m_dWidth = width;
    m_dHeight = height;
    setDrawnSize(width, height);
}

void CItemOpenWindow::setDrawnSize(qreal width, qreal height)
{
    if (width == m_dDrawnWidth && height == m_dDrawnHeight)
        return;
    prepareGeometryChange();
    m_dDrawnWidth = width;
    m_dDrawnHeight = height;
}

void CItemOpenWindow::setGeometry(const QRectF &rect)
{
    setPos(rect.topLeft());
    setSize(rect.width(), rect.height());
}

void CItemOpenWindow::setLocked(bool locked)
{
    m_bLocked = locked;
    setOpacity(locked ? 0.5 : 1.0);
}

void CItemOpenWindow::setPreviewImage(const QImage &image)
{
    m_frameB = image.copy();
    // The painter is drawing frame A: it keeps the old one this time.
    if (!imageFree)
        return;
    imageBusy = true;
    m_frameA = image.copy();
    imageBusy = false;
}

int CItemOpenWindow::sceneWall() const
{
    const auto *arrange = qobject_cast<const CArrangeScene *>(scene());
    return arrange ? arrange->wallNumber() : 0;
}

void CItemOpenWindow::closeWindow()
{
    // The wall of the window's own scene: the wall shown may be another.
    const int wall = sceneWall();
    CItemOpenWindowMgr *manager = g_pItemOpenWindowTotalMgr && wall > 0
                                      ? g_pItemOpenWindowTotalMgr->findWindowMgr(wall)
                                      : nullptr;
    if (!manager || !manager->windows().contains(this))
        return;
    manager->freeWindowId(m_nWindowId);
    manager->removeLayer(m_nLayer);
    manager->removeWindow(this);
    CBaseHost::instance()->SendCLOSE(uint(wall), uint(m_nWindowId));
    requestRepaint();
    if (g_pProjectChangeFlags)
        g_pProjectChangeFlags->openWindowsChanged = true;

    if (CArrangeView *view = WallHooks::jointView()) {
        connect(this, &CItemOpenWindow::si_delItem, view, &CArrangeView::sl_DelItem, Qt::UniqueConnection);
        emit si_delItem(this); // the view deletes the window
        return;
    }
    // No view to hand the window to: it must not stay behind on the wall.
    if (QGraphicsScene *owner = scene())
        owner->removeItem(this);
    deleteLater();
}

void CItemOpenWindow::requestRepaint()
{
    if (CBaseHost::instance()->previewCardPresent.load() || WallHooks::previewFramesSeen())
        return;
    update();
}

void CItemOpenWindow::sl_resetTimer()
{
    m_bJustPressed = false;
}

void CItemOpenWindow::sl_updateThis()
{
    requestRepaint();
}

void CItemOpenWindow::sl_SetMouseFlag()
{
    m_bTwoFinger = false;
    if (m_pMouseResumeTimer->isActive())
        m_pMouseResumeTimer->stop();
}

void CItemOpenWindow::sl_TimeUpdata()
{
    CBaseHost *host = CBaseHost::instance();
    if (host->previewCardPresent.load() && host->connected)
        update();
}

bool CItemOpenWindow::sceneEvent(QEvent *event)
{
    return QGraphicsObject::sceneEvent(event);
}

void CItemOpenWindow::hoverMoveEvent(QGraphicsSceneHoverEvent *event)
{
    QGraphicsObject::hoverMoveEvent(event);
}

void CItemOpenWindow::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    Q_UNUSED(event)
    m_nTitleButton = 4;
    requestRepaint();
}
