#pragma once

#include "framelessframe.h"

#include <QWidget>

// Frameless, translucent top-level widget, dragged by its title widget and
// resized from its edges down to 400 by 300 pixels.
class CWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CWidget(QWidget *parent = nullptr);

    void setTitleWidget(QWidget *title);

    bool eventFilter(QObject *watched, QEvent *event) override;

    QWidget *titleWidget() const { return framelessFrame.titleWidget; }
    bool isDragging() const { return framelessFrame.dragging; }
    int pressZone() const { return framelessFrame.pressZone; }
    bool resizeDisabled() const { return framelessFrame.resizeDisabled; }

    virtual void onTitleDoubleClick();

protected:
    FramelessFrame framelessFrame;
};
