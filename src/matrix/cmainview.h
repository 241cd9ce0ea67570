#pragma once

#include <QGraphicsView>

class CItemMatrix;
class CSceneMatrix;

// The matrix view of the main window. It shows the matrix scene, built from
// the project once a user has logged in, zooms it with the main window's
// slider, the wheel and a two-finger pinch, and shapes selection: clicks
// select cells with the other outputs of their groups, Ctrl-clicks toggle,
// a right click keeps a multiple selection for the context menu. While a
// polling tour runs, the arrow keys step it.
class CMainView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit CMainView(QWidget *parent = nullptr);

    CSceneMatrix *matrixScene() const;

    // Loads the scene from the project's COutMatrix, or builds the default
    // 2 x 2 scene when the project has no outputs.
    void initMatrixScene();

    // Zoom 150 shows the cells 1:1; every 50 doubles or halves them.
    void setZoom(int value);  // at least 10
    int zoom() const { return m_zoom; }
    void applyZoom();
    void zoomIn(int step);   // up to 600, and moves the main window's slider
    void zoomOut(int step);  // down to 10, likewise

    // Select (deselect) the cells of every group the cell's output is in.
    void selectGroupsOfItem(CItemMatrix *item);
    void deselectGroupsOfItem(CItemMatrix *item);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void setGroupsSelected(CItemMatrix *item, bool selected);
    void moveSlider();

    CSceneMatrix *m_pScene;
    int m_zoom = 150;
    double m_dPinchDistance = 0;
};
