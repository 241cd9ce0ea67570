#pragma once

#include <QGraphicsScene>

// What every wall scene and the matrix scene have: the scene's number, its
// grid of screens or outputs, and the zoom the view stored for it.
class CArrangeScene : public QGraphicsScene
{
    Q_OBJECT

public:
    // scene: 1 to 5 the open-window scenes of walls 1 to 5, 6 to 10 the
    // direct-connect scenes of the same walls.
    explicit CArrangeScene(int scene, QObject *parent = nullptr);

    int sceneNumber() const { return m_scene; }
    void setSceneNumber(int scene) { m_scene = scene; }
    // The device's wall number, 1 to 5, of either kind of scene.
    int wallNumber() const { return m_scene > 5 ? m_scene - 5 : m_scene; }

    int rowCount() const { return m_rows; }
    int columnCount() const { return m_columns; }
    void setRowCount(int rows);
    void setColumnCount(int columns);

    // The view's scale times 1000, or the zoom slider's value after a change
    // through the slider; stored as given.
    int zoom() const { return m_zoom; }
    int setZoom(int zoom)
    {
        m_zoom = zoom;
        return m_zoom;
    }

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    int m_scene;
    int m_rows = 1;
    int m_columns = 1;
    int m_zoom = 0;
};
