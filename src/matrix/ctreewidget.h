#pragma once

#include <QWidget>

// A side panel whose width the user drags at its right edge (the 4 pixels
// nearest it). Nothing builds one yet.
class CTreeWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CTreeWidget(QWidget *parent = nullptr);

    bool isResizing() const { return m_bResizing; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int m_nPressX = 0;
    int m_nPressY = 0;
    bool m_bResizing = false;
};
