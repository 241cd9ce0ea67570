#pragma once

#include "carrangescene.h"

#include <QHash>
#include <QList>
#include <QPoint>
#include <QStringList>

class CItemOpenWindow;
class QMimeData;
class QTimer;

// The open-window scene of one wall (scene numbers 1 to 5): it draws the
// wall's screens, keeps the wall's geometry in scene units (device pixels
// divided by 4), builds the wall's screen cells and holds the window items,
// which are the only items on it.
class CSceneOpenWindow : public CArrangeScene
{
    Q_OBJECT

public:
    static constexpr int kPixelsPerUnit = 4;
    static constexpr int kDropLockMs = 1000;

    // Drag payloads the wall takes.
    static const char *const kDisplayItemFormat;
    static const char *const kTreeInputFormat;
    static const char *const kTreeTwoInputsFormat;
    static const char *const kPreviewTileTag;

    explicit CSceneOpenWindow(int wall, QObject *parent = nullptr);

    // Size of one screen in device pixels.
    int screenWidth() const { return int(m_dScreenWidth); }
    int screenHeight() const { return int(m_dScreenHeight); }
    // The wall and one screen in scene units, as last computed from the
    // rows, columns and screen size.
    qreal wallWidth() const { return m_dWallWidth; }
    qreal wallHeight() const { return m_dWallHeight; }
    qreal screenUnitWidth() const { return m_dScreenUnitWidth; }
    qreal screenUnitHeight() const { return m_dScreenUnitHeight; }
    int margin() const { return m_margin; }
    void setMargin(int pixels) { m_margin = pixels; }

    // Screen size in device pixels; sets the scene rectangle to the wall.
    void setScreenResolution(int width, int height);
    // The scene rectangle from the stored screen size, rows and columns.
    void updateSceneRect();
    // Computes the wall size and adds the wall's screen cells to the cell
    // registry (after dropping the old ones; the output map that will label
    // them comes with the screen groups and is not read yet).
    void buildScreenCells(const QList<int> *outputMap = nullptr);
    // Drops the wall's screen cells (the windows stay).
    void clearScreenCells();
    int screenCellCount() const;

    // Moves the point to the top-left corner of the screen it lies in.
    void snapPointToScreen(QPointF &point) const;

    // The sequence every new window goes through: a window of the rectangle
    // (scene units) for the input, listed by the wall's manager with the
    // lowest free ID and the next layer (on top), sent to the device. On a
    // full wall nothing is created or sent and a notice says so. Returns
    // the window, or null.
    CItemOpenWindow *openWindow(const QRectF &rect, int input);
    // The same for a window drawn or dropped by the user: the item is made
    // first, then listed and sent with its final geometry.
    CItemOpenWindow *createWindowItem(const QRectF &rect, int input);
    void enlistWindow(CItemOpenWindow *window);
    // For an input above 0: a window of one screen on the screen (column,
    // row). The wall argument is not used. Returns the window or null.
    CItemOpenWindow *openWindowInCell(int input, int wall, int column, int row);
    // Recreates a window saved in the project from its nine fields: ID,
    // input, layer, x, y, width, height (scene units), is-video, locked.
    // Sends nothing. Null for fewer fields or fields that are no numbers.
    CItemOpenWindow *restoreWindowFromProject(const QStringList &fields);
    // Creates a window from an eight-field device description (wall, window
    // ID, input, layer, x, y, width, height in device pixels) unless another
    // window holds the layer. A window partly off the wall is put back on it
    // and the device told; one that does not overlap the wall is skipped
    // (logged once per window and description) and nothing is sent. False
    // when nothing was created.
    bool restoreWindow(const QStringList &description, int flag);
    // The window shows another input; ID and layer stay.
    void pasteInputIntoWindow(CItemOpenWindow *window, int input);
    // Removes from `inputs` every input a window of this wall shows; nothing
    // when either list is empty.
    void removeShownInputs(const QList<int> &shown, QList<int> &inputs) const;
    // A preview input bound to a window: nothing to do on this scene.
    void bindPreviewInput(int input, int previewIndex);

    // Press point of the last accepted press, and whether a press may start
    // drawing a window; both serve the mouse handling.
    QPoint pressPoint() const { return m_pressPoint; }
    bool mayDraw() const { return m_bMayDraw; }
    // A window's edge resize clears it: its release draws nothing.
    void setMayDraw(bool may) { m_bMayDraw = may; }
    bool dropReady() const { return m_bDropReady; }

signals:
    void si_UpdateScene();

public slots:
    void sl_UpdateScene();
    void sl_timerOut();

protected:
    void drawBackground(QPainter *painter, const QRectF &rect) override;
    void dragMoveEvent(QGraphicsSceneDragDropEvent *event) override;
    void dropEvent(QGraphicsSceneDragDropEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

    // The wall and screen sizes in scene units from the current rows,
    // columns and screen size.
    void computeWallSize();

private:
    CItemOpenWindow *windowAt(const QPointF &point) const;
    // Shows the notice and answers true when the wall holds 288 windows.
    // Within a drop the notice waits until the drop has finished.
    bool refuseOnFullWall() const;
    // The dropped input replaces the window's own; ID and layer stay.
    void replaceWindowInput(CItemOpenWindow *window, int input);
    // A window filling the cell under the point, after the layer check.
    CItemOpenWindow *openInCellAt(const QPointF &point, int input);
    void dropTwoInputs(const QPointF &point, int first, int second);
    void dropPreviewTile(const QPointF &point, const QMimeData *data);
    void repaintCurrentWallWindows();
    void skipOffWallDescription(int windowId, const QString &description);
    // A drawn edge snaps to a screen border within 32 device pixels.
    static int snapToBorder(int pixels, int screen);

    QPoint m_pressPoint;
    bool m_bMayDraw = true;
    bool m_bDropReady = true;
    // Set while a drop is handled: its notices are shown after it.
    bool m_bDropping = false;
    QTimer *m_pDropTimer = nullptr;
    qreal m_dScreenWidth = 1280;
    qreal m_dScreenHeight = 720;
    qreal m_dScreenUnitWidth = 320;
    qreal m_dScreenUnitHeight = 180;
    qreal m_dWallWidth = 320;
    qreal m_dWallHeight = 180;
    int m_margin = 0;
    // The last off-wall description logged for each window ID.
    QHash<int, QString> m_skippedDescriptions;
};
