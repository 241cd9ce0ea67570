#pragma once

#include <QGraphicsScene>

// What every wall scene has: the wall it draws and its grid of screens.
class CArrangeScene : public QGraphicsScene
{
    Q_OBJECT

public:
    // scene: 1 to 5 the open-window scenes of walls 1 to 5, 6 to 10 the
    // direct-connect scenes of the same walls.
    explicit CArrangeScene(int scene, QObject *parent = nullptr);

    int sceneNumber() const { return m_scene; }
    // The device's wall number, 1 to 5, of either kind of scene.
    int wallNumber() const { return m_scene > 5 ? m_scene - 5 : m_scene; }

    int rowCount() const { return m_rows; }
    int columnCount() const { return m_columns; }
    void setRowCount(int rows);
    void setColumnCount(int columns);

private:
    int m_scene;
    int m_rows = 1;
    int m_columns = 1;
};
