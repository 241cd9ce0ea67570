#pragma once

#include <QGraphicsView>

class CSceneMatrix;

// The matrix view of the main window, showing the matrix scene of output
// cells; how the scene is first built comes with matrix switching.
class CMainView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit CMainView(QWidget *parent = nullptr);

    CSceneMatrix *matrixScene() const;

    // Zoom level of the view, at least 10 (150 at start).
    void setZoom(int value);
    int zoom() const { return m_zoom; }

private:
    int m_zoom = 150;
};
