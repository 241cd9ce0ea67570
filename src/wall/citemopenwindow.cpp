#include "citemopenwindow.h"

#include "carrangescene.h"
#include "carrangeview.h"
#include "cbasehost.h"
#include "citemopenwindowtotalmgr.h"
#include "csceneopenwindow.h"
#include "runtimestate.h"
#include "projectchangeflags.h"
#include "wallhooks.h"
#include "stylehelpers.h"

#include <QDebug>
#include <QGraphicsScene>
#include <QPainter>
#include <QTime>
#include <QTimer>

#include <algorithm>

namespace {

constexpr int kBodyAlpha = 170;

// The title buttons from the right edge: slot k (1 rightmost), the button's
// index, the width (in units of s) a window needs to show it, its tool tip
// and its hover colour.
struct TitleButton
{
    int slot;
    int index;
    int minWidth;
    const char *toolTip;
    QColor hover;
};

const TitleButton kTitleButtons[] = {
    {1, 0, 0, QT_TRANSLATE_NOOP("CItemOpenWindow", "Close"), QColor(255, 0, 0)},
    {2, 2, 50, QT_TRANSLATE_NOOP("CItemOpenWindow", "Reducing down"), QColor(158, 158, 158)},
    {3, 1, 75, QT_TRANSLATE_NOOP("CItemOpenWindow", "MaximumSize"), QColor(158, 158, 158)},
    {4, 3, 100, QT_TRANSLATE_NOOP("CItemOpenWindow", "Apply"), QColor(158, 158, 158)},
};

CItemOpenWindow::RandomSource &randomSource()
{
    static CItemOpenWindow::RandomSource source;
    return source;
}

quint32 drawRandom(quint32 seed)
{
    if (randomSource())
        return randomSource()(seed);
    // A running count joins the clock's seed: windows restored within the
    // same millisecond still get colours of their own. The number is the
    // SplitMix64 finaliser of that seed, which spreads neighbouring seeds over
    // the whole range; a Mersenne Twister seeded anew for every draw cost
    // more than the rest of a restored window.
    static quint32 draws = 0;
    quint64 z = quint64(seed + 0x9E3779B9u * ++draws) + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return quint32((z ^ (z >> 31)) >> 32);
}

// The picture a window shows until its first frame: decoded once, shared by
// every window (nothing draws into it; a frame replaces it).
const QImage &waitingPicture()
{
    static const QImage picture(QStringLiteral(":/images/waitingToLoad.png"));
    return picture;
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

    m_frameA = waitingPicture();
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

qreal CItemOpenWindow::decorationScale() const
{
    const auto *wall = qobject_cast<const CSceneOpenWindow *>(scene());
    if (!wall)
        return 0;
    return std::max(wall->wallWidth() / 1200.0, wall->wallHeight() / 700.0);
}

int CItemOpenWindow::titleButtonAt(const QPointF &point) const
{
    const qreal s = decorationScale();
    if (s <= 0)
        return 4;
    const int px = qRound(point.x());
    const int py = qRound(point.y());
    if (py < 2 || py >= 1 + 35 * s)
        return 4;
    const qreal w = m_dWidth;
    for (const TitleButton &button : kTitleButtons) {
        // A button the window is too narrow to draw cannot be clicked.
        if (m_dDrawnWidth <= button.minWidth * s)
            continue;
        if (w - button.slot * 25 * s < px && px < w - (button.slot - 1) * 25 * s - 1)
            return button.index;
    }
    return 4;
}

int CItemOpenWindow::hoverZoneAt(const QPointF &point) const
{
    const qreal s = decorationScale();
    const qreal o = 5 * s;
    const qreal w = m_dWidth;
    const qreal h = m_dHeight;
    const bool left = point.x() < o;
    const bool right = qAbs(w - point.x()) < o;
    const bool top = point.y() < o;
    const bool bottom = qAbs(h - point.y()) < o;
    if (bottom && right)
        return 6;
    if (bottom && left)
        return 7;
    if (left && top)
        return 5;
    if (left && !bottom)
        return 0;
    if (top && right)
        return 4;
    if (left)
        return 0;
    if (right)
        return 1;
    if (top)
        return 2;
    if (bottom)
        return 3;
    if (point.y() < 35 * s && point.x() < w - 100 * s)
        return 8;
    return 11;
}

Qt::CursorShape CItemOpenWindow::cursorOfZone(int zone)
{
    switch (zone) {
    case 0:
    case 1:
        return Qt::SizeHorCursor;
    case 2:
    case 3:
        return Qt::SizeVerCursor;
    case 4:
    case 7:
        return Qt::SizeBDiagCursor;
    case 5:
    case 6:
        return Qt::SizeFDiagCursor;
    case 8:
        return Qt::OpenHandCursor;
    default:
        return Qt::ArrowCursor;
    }
}

QString CItemOpenWindow::titleButtonToolTip(int button)
{
    for (const TitleButton &entry : kTitleButtons) {
        if (entry.index == button)
            return tr(entry.toolTip);
    }
    return tr("");
}

namespace {

// `font` made smaller, down to `smallest` points, until `text` fits `width`;
// what still does not fit then is elided.
void fitText(QString &text, QFont &font, qreal width, qreal smallest)
{
    while (QFontMetricsF(font).horizontalAdvance(text) > width && font.pointSizeF() > smallest)
        font.setPointSizeF(std::max(smallest, font.pointSizeF() - 0.5));
    const QFontMetricsF metrics(font);
    if (metrics.horizontalAdvance(text) > width)
        text = metrics.elidedText(text, Qt::ElideRight, width);
}

} // namespace

CItemOpenWindow::Decoration CItemOpenWindow::decoration() const
{
    Decoration d;
    const qreal s = decorationScale();
    if (s <= 0)
        return d;
    const qreal w = m_dDrawnWidth;
    const qreal h = m_dDrawnHeight;
    const int title = int(35 * s);
    // The title buttons take the strip's right end, one 25-unit slot each;
    // the ID is written left of them, never under them.
    qreal buttonsLeft = w;
    for (const TitleButton &button : kTitleButtons) {
        if (w > button.minWidth * s)
            buttonsLeft = std::min(buttonsLeft, w - button.slot * 25 * s);
    }
    d.title = tr("Window ID: %1").arg(m_nWindowId);
    d.titleFont = drawingFont(QStringLiteral("SimSun"), 10);
    d.titleRoom = QRectF(0, 0, std::max<qreal>(buttonsLeft - 2, 0), title);
    fitText(d.title, d.titleFont, d.titleRoom.width(), 5);
    // The input's name, on windows tall enough for it, as large as the
    // window's width allows.
    if (h > 60 * s) {
        const int top = std::max(6, int(45 * s + 1));
        d.name = WallHooks::inputName(m_nInputPort);
        d.nameFont = drawingFont(QStringLiteral("SimSun"), 20);
        d.nameRoom = QRectF(1, top, std::max<qreal>(w - 3, 0), h - top);
        fitText(d.name, d.nameFont, d.nameRoom.width(), 7);
    }
    return d;
}

void CItemOpenWindow::paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget)
{
    Q_UNUSED(option)
    Q_UNUSED(widget)
    const qreal w = m_dDrawnWidth;
    const qreal h = m_dDrawnHeight;
    const QPen outline(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter->setPen(outline);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(QRect(QPoint(0, 0), QPoint(qRound(w) - 1, qRound(h) - 1)));

    const auto *wall = qobject_cast<const CSceneOpenWindow *>(scene());
    if (!wall)
        return;
    const qreal s = decorationScale();
    const int title = int(35 * s);
    const QColor frame(68, 68, 68);

    // Frame and title strip.
    painter->setBrush(frame);
    painter->setPen(Qt::white);
    painter->drawRect(QRect(QPoint(0, 0), QPoint(int(w) - 1, int(h) - 1)));
    const Decoration texts = decoration();
    painter->setFont(texts.titleFont);
    painter->drawText(texts.titleRoom, Qt::AlignLeft | Qt::AlignVCenter, texts.title);

    // Title buttons, from the right edge leftwards.
    const qreal penWidth = wall->rowCount() < 3 || wall->columnCount() < 3 ? 0.5 : 2;
    const QPen buttonPen(Qt::white, penWidth, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    setToolTip(titleButtonToolTip(m_nTitleButton));
    for (const TitleButton &button : kTitleButtons) {
        if (w <= button.minWidth * s)
            continue;
        const QRect area(int(w - button.slot * 25 * s), 1, int(25 * s), title);
        painter->fillRect(area, m_nTitleButton == button.index ? button.hover : QColor(127, 127, 127, 0));
        painter->setPen(buttonPen);
        painter->setBrush(frame);
        switch (button.index) {
        case 0:
            painter->drawLine(QPointF(w - 18 * s, 4 * s), QPointF(w - 6 * s, 18 * s));
            painter->drawLine(QPointF(w - 18 * s, 18 * s), QPointF(w - 6 * s, 4 * s));
            break;
        case 2:
            painter->drawRect(QRect(int(w - 40 * s), int(5 * s), int(14 * s), int(11 * s)));
            painter->drawRect(QRect(int(w - 47 * s), int(8 * s), int(14 * s), int(11 * s)));
            break;
        case 1:
            painter->drawRect(QRect(int(w - 69 * s), int(5 * s), int(14 * s), int(14 * s)));
            break;
        default: {
            const qreal x0 = w - 95 * s;
            painter->drawRect(QRect(int(x0), int(8 * s), int(12 * s), int(12 * s)));
            const QPointF tip(x0 + 18 * s - 3, 2 * s + 3);
            painter->drawLine(QPointF(x0 + 6 * s, 14 * s), tip);
            painter->drawLine(QPointF(x0 + 12 * s, 2 * s + 3), tip);
            painter->drawLine(QPointF(x0 + 18 * s - 3, 8 * s), tip);
            break;
        }
        }
    }

    // Body: live frames of the input while it is previewed, else the
    // window's own colour.
    const QRect body(QPoint(1, title), QPoint(int(w - 2), title + std::max(int(h - 35 * s), 0) - 1));
    if (m_bPreviewed) {
        const QList<int> cells = WallHooks::previewCellPorts();
        if (!cells.isEmpty())
            m_bPreviewed = cells.contains(m_nInputPort);
    }
    CBaseHost *host = CBaseHost::instance();
    if (!host->previewCardPresent.load() || !host->connected || !m_bPreviewed || m_frameA.isNull()) {
        painter->fillRect(body, m_bodyColor);
    } else if (imageBusy) {
        painter->drawImage(body, m_frameB); // scaled while drawn, without smoothing
    } else {
        imageFree = false;
        painter->drawImage(body, m_frameA);
        imageFree = true;
    }

    if (!texts.name.isEmpty()) {
        painter->setFont(texts.nameFont);
        painter->setPen(QPen(Qt::black, 1));
        painter->drawText(texts.nameRoom, Qt::AlignCenter, texts.name);
    }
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

// A frame goes to every window of its input, all of them sharing the one
// picture the preview hands out: nobody writes to it once it is handed out
// (a writer would detach its own), so a painter never sees it change, and a
// wall of 288 previewed windows costs no copy at all.
void CItemOpenWindow::setPreviewImage(const QImage &image)
{
    m_frameB = image;
    // The painter is drawing frame A: it keeps the old one this time.
    if (!imageFree)
        return;
    imageBusy = true;
    m_frameA = image;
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

    handToView();
}

void CItemOpenWindow::removeOnCloseEcho(int wall, int windowId)
{
    CItemOpenWindowMgr *manager = g_pItemOpenWindowTotalMgr ? g_pItemOpenWindowTotalMgr->findWindowMgr(wall) : nullptr;
    if (!manager)
        return;
    manager->freeWindowId(windowId);
    manager->removeLayer(m_nLayer);
    manager->removeWindow(this);
    requestRepaint();
    if (g_pProjectChangeFlags)
        g_pProjectChangeFlags->openWindowsChanged = true;
    handToView();
}

void CItemOpenWindow::requestCloseAllFromEcho(int wall)
{
    if (CArrangeView *view = WallHooks::jointView()) {
        connect(this, &CItemOpenWindow::si_DelAllItem, view, &CArrangeView::sl_DelAllItem, Qt::UniqueConnection);
        emit si_DelAllItem(wall); // the view deletes this window too
    }
    if (g_pProjectChangeFlags)
        g_pProjectChangeFlags->openWindowsChanged = true;
}

void CItemOpenWindow::applyLayerFromEcho(int wall, int layer)
{
    CItemOpenWindowMgr *manager = g_pItemOpenWindowTotalMgr
                                      ? g_pItemOpenWindowTotalMgr->findWindowMgr(wall >= 2 && wall <= 5 ? wall : 1)
                                      : nullptr;
    if (!manager)
        return;
    const int current = manager->layerOf(this);
    if (layer == current)
        return;
    if (layer == manager->topLayer()) {
        qDebug() << "Layer Send to front";
        manager->raiseToTop(this);
    } else if (layer == 1) {
        qDebug() << "Layer Send to Back";
        manager->lowerToBottom(this);
    } else if (current < layer) {
        // One step only, whatever the distance.
        manager->raiseOneLayer(this);
    } else {
        manager->lowerOneLayer(this);
    }
    if (g_pProjectChangeFlags)
        g_pProjectChangeFlags->openWindowsChanged = true;
}

void CItemOpenWindow::sendOpenWindow(int wall, int windowId, int input, int layer, int x, int y, int width,
                                     int height)
{
    CArrangeView *view = WallHooks::jointView();
    if (!view || !view->openWindowScene(g_pRuntimeState ? g_pRuntimeState->currentWall() : 1))
        return;
    CBaseHost::instance()->SendOPEN(uint(wall), uint(windowId), uint(input), uint(layer), x * 4, y * 4,
                                    uint(width * 4), uint(height * 4));
}

void CItemOpenWindow::handToView()
{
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

void CItemOpenWindow::hoverLeaveEvent(QGraphicsSceneHoverEvent *event)
{
    Q_UNUSED(event)
    m_nTitleButton = 4;
    requestRepaint();
}
