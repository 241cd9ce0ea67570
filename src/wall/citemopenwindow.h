#pragma once

#include <QColor>
#include <QFont>
#include <QGraphicsObject>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QTouchEvent>

#include <functional>

class CItemOpenWindowMgr;
class CSceneOpenWindow;
class QGraphicsSceneContextMenuEvent;
class QGraphicsSceneMouseEvent;
class QMenu;
class QTimer;

// One window opened on a wall: one input of the device drawn as a rectangle
// on the wall's open-window scene. Positions and sizes are scene units
// (device pixels / 4); the item's position is its top-left corner and it
// draws from (0, 0). Its wall's window manager keeps its ID and layer.
class CItemOpenWindow : public QGraphicsObject
{
    Q_OBJECT

public:
    static constexpr qreal kDefaultWidth = 253;
    static constexpr qreal kDefaultHeight = 159;
    static constexpr int kRefreshMs = 66;

    explicit CItemOpenWindow(QGraphicsItem *parent = nullptr);
    ~CItemOpenWindow() override;

    // The source of the body colour's channels: given a seed, one
    // pseudo-random number. Tests put their own in; null restores the clock
    // seeded default.
    using RandomSource = std::function<quint32(quint32 seed)>;
    static void setRandomSource(RandomSource source);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget = nullptr) override;

    // ---- record ----
    int windowId() const { return m_nWindowId; }
    void setWindowId(int id) { m_nWindowId = id; }
    int inputPort() const { return m_nInputPort; }
    void setInputPort(int port);
    int layer() const { return m_nLayer; }
    // Stores the layer and makes it the stacking value: a higher layer is
    // drawn above a lower one.
    void setLayer(int layer);

    qreal width() const { return m_dWidth; }
    qreal height() const { return m_dHeight; }
    qreal drawnWidth() const { return m_dDrawnWidth; }
    qreal drawnHeight() const { return m_dDrawnHeight; }
    // Logical and drawn size together.
    void setSize(qreal width, qreal height);
    // The drawn size alone (a pinch under way draws another size).
    void setDrawnSize(qreal width, qreal height);
    // Position and logical size in scene units.
    QRectF geometry() const { return QRectF(pos(), QSizeF(m_dWidth, m_dHeight)); }
    void setGeometry(const QRectF &rect);

    // The geometry a restore returns to.
    QRectF savedGeometry() const { return m_savedGeometry; }
    void setSavedGeometry(const QRectF &rect) { m_savedGeometry = rect; }
    // The geometry at the last press, touch begin or menu opening.
    QRectF pressGeometry() const { return m_pressGeometry; }
    void setPressGeometry(const QRectF &rect) { m_pressGeometry = rect; }

    int isVideo() const { return m_nIsVideo; }
    void setIsVideo(int video) { m_nIsVideo = video; }
    bool isLocked() const { return m_bLocked; }
    // A locked window stays in place and is drawn half transparent.
    void setLocked(bool locked);
    QColor bodyColor() const { return m_bodyColor; }

    int hoverZone() const { return m_nHoverZone; }
    int titleButton() const { return m_nTitleButton; }

    // ---- preview ----
    // Set while the window's input is shown in one of the preview panel's
    // first four cells; frames are only drawn then.
    bool isPreviewEnabled() const { return m_bPreviewed; }
    void setPreviewEnabled(bool enabled) { m_bPreviewed = enabled; }
    int previewStream() const { return m_nPreviewStream; }
    void setPreviewStream(int stream) { m_nPreviewStream = stream; }
    // Takes a new frame: B always, A unless the painter is drawing it.
    void setPreviewImage(const QImage &image);
    QImage previewImage() const { return m_frameA; }
    QImage previewImageB() const { return m_frameB; }
    // Set while a frame is put into frame A; the painter draws B then
    // and the main window's repaint tick skips the window.
    bool imageBusy = false;
    // Clear while the painter draws frame A.
    bool imageFree = true;

    // The wall (1 to 5) of the scene the window lies in; 0 on no scene.
    int sceneWall() const;

    // Closes the window on the device (on the wall of its own scene) and
    // removes it: its ID and layer go back to the manager, the windows above
    // move down one layer, and the wall view deletes it.
    void closeWindow();
    // The device closed the window itself: the same without a command.
    void removeOnCloseEcho(int wall, int windowId);
    // The device closed every window of the wall: the view deletes them.
    void requestCloseAllFromEcho(int wall);
    // The device moved the window towards a layer: to the top, the bottom,
    // or one step (the command these operations write is held back).
    void applyLayerFromEcho(int wall, int layer);
    // "<#OPEN" for the window's values in scene units, while the current
    // wall has an open-window scene.
    void sendOpenWindow(int wall, int windowId, int input, int layer, int x, int y, int width, int height);

    // Scale of the decoration: max(wall width / 1200, wall height / 700) of
    // the window's scene; 0 on no scene.
    qreal decorationScale() const;
    // Title button under a point in item coordinates: 0 close, 2 restore,
    // 1 maximise, 3 fit, 4 none. A button too narrow to be drawn is none.
    int titleButtonAt(const QPointF &point) const;
    static QString titleButtonToolTip(int button);
    // What the window writes on itself and the room each text has: its ID in
    // the title strip left of the title buttons, the input's name in the body
    // (empty while the window is too low to show it). Item coordinates.
    struct Decoration
    {
        QString title;
        QFont titleFont;
        QRectF titleRoom;
        QString name;
        QFont nameFont;
        QRectF nameRoom;
    };
    Decoration decoration() const;
    // The hover zone of a point in item coordinates: 0 to 7 the edges and
    // corners, 8 the title strip left of the buttons, 11 anywhere else.
    int hoverZoneAt(const QPointF &point) const;
    static Qt::CursorShape cursorOfZone(int zone);

    // ---- geometry gestures (scene units; commands in device pixels) ----
    // Snaps the window outwards to every screen it touches; the geometry
    // before is kept as the one a restore returns to.
    void fitToCoveredScreens();
    // The 32-pixel latch at the end of a gesture; true when it changed the
    // size (the position may move without that).
    bool latchToScreens();
    // Position and drawn size lie on screen borders.
    bool isScreenAligned() const;
    // The window covers the whole wall from its top-left corner.
    bool fillsWall() const;
    // Drag to (a, b) with the magnetic pull of screen borders.
    void moveTo(int a, int b);
    // Resize by the hover zone's edge or corner towards the pointer's scene
    // position.
    void resizeByEdge(const QPointF &scenePos);
    // The end of a drag, an edge resize or a title-button click: one command
    // when the device-pixel geometry changed and the layer limit holds.
    void commitMouseGeometry();
    // Two fingers: the drawn size follows their spread about the centre.
    void pinchResize();
    // The end of a pinch: latch, then one RESIZE when the geometry changed.
    void commitTouchGeometry();
    bool isTwoFingerGesture() const { return m_bTwoFinger; }

    // ---- context menu ----
    // The window's menu, built anew for each opening; the caller owns it.
    // Its actions belong to the window.
    QMenu *createContextMenu();

signals:
    // The window has been closed; the wall view deletes it.
    void si_delItem(CItemOpenWindow *pItem);
    // After a geometry change by mouse or touch.
    void sigUpdateThis();
    // Every window of wall nNum is to be closed.
    void si_DelAllItem(int nNum);

public slots:
    void sl_resetTimer();
    void sl_updateThis();
    void sl_SetMouseFlag();
    void sl_TimeUpdata();

    // The context menu's entries.
    void sl_Top();
    void sl_Bottom();
    void sl_MoveUp();
    void sl_MoveDown();
    void sl_LatchedPos();
    void sl_ZoomIntoAScreen();
    void sl_ZoomToScreen();
    void sl_MaxToAllScreen();
    void sl_AllWindowToASceenAct();
    void sl_Close();
    void sl_CloseAllItem();
    void sl_ScreenProperty();
    void sl_Property();
    void sl_Copy();
    void sl_Paste();

protected:
    bool sceneEvent(QEvent *event) override;
    void hoverMoveEvent(QGraphicsSceneHoverEvent *event) override;
    void hoverLeaveEvent(QGraphicsSceneHoverEvent *event) override;

    // A repaint, unless live preview runs: its own ticks repaint then.
    void requestRepaint();
    // Gives the closed window to the wall view, which deletes it.
    void handToView();

    void handleMousePress(QGraphicsSceneMouseEvent *event);
    void handleMouseMove(QGraphicsSceneMouseEvent *event);
    void handleMouseRelease(QGraphicsSceneMouseEvent *event);
    void handleMouseDoubleClick(QGraphicsSceneMouseEvent *event);
    void handleTouch(QTouchEvent *event);
    void handleContextMenu(QGraphicsSceneContextMenuEvent *event);
    // The open-window scene the window lies on, and its wall's manager.
    CSceneOpenWindow *wallScene() const;
    CItemOpenWindowMgr *wallManager() const;
    // Position and size (not the drawn size) as whole device pixels.
    QRect pixelGeometry() const;
    static QRect pixelRect(const QRectF &rect);
    // The geometry changed: repaint the window and its scene.
    void announceGeometry();

    // ---- gesture state (mouse, touch) ----
    QPoint m_pressPoint;
    QPointF m_pressScenePoint;
    int m_nHoverZone = 11;
    int m_nTitleButton = 4;
    bool m_bTwoFinger = false;
    QList<QTouchEvent::TouchPoint> m_touchPoints;
    QPointF m_pinchStartOffset;
    QPointF m_pinchStartPos;
    bool m_bJustPressed = false;
    bool m_bReleaseHandled = false;
    bool m_bPressed = false;
    QTimer *m_pMouseResumeTimer = nullptr;
    QTimer *m_pRefreshTimer = nullptr;

private:
    QImage m_frameA;
    QImage m_frameB;
    qreal m_dWidth = kDefaultWidth;
    qreal m_dHeight = kDefaultHeight;
    qreal m_dDrawnWidth = kDefaultWidth;
    qreal m_dDrawnHeight = kDefaultHeight;
    int m_nWindowId = 0;
    int m_nLayer = 0;
    int m_nInputPort = 0;
    int m_nIsVideo = 1;
    QRectF m_savedGeometry{0, 0, kDefaultWidth, kDefaultHeight};
    QRectF m_pressGeometry;
    QColor m_bodyColor;
    bool m_bLocked = false;
    bool m_bPreviewed = false;
    int m_nPreviewStream = 0;
};
