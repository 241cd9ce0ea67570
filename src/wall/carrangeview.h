#pragma once

#include <QGraphicsView>

// The splice wall view of the main window. So far it only keeps the margins
// of the five walls; its ten scenes, zooms and windows come with the
// screen-wall view.
class CArrangeView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit CArrangeView(QWidget *parent = nullptr);

    // Margin in pixels of the open-window scenes of walls 1 to 5.
    void setScreenMargins(int wall1, int wall2, int wall3, int wall4, int wall5);
    // 0 for a wall outside 1 to 5.
    int screenMargin(int wall) const;

private:
    int m_margins[5] = {0, 0, 0, 0, 0};
};
