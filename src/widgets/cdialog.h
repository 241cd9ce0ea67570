#pragma once

#include "framelessframe.h"

#include <QDialog>

// Frameless, translucent dialog that the user moves by dragging the title
// widget its subclass names. Its edges do not resize it.
class CDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CDialog(QWidget *parent = nullptr);

    // Called once by every subclass after building its form: the title frame
    // drags the window, the focus widget takes the focus.
    void setTitleWidget(QWidget *title, QWidget *focusWidget);

    bool eventFilter(QObject *watched, QEvent *event) override;

    QWidget *titleWidget() const { return framelessFrame.titleWidget; }
    bool isDragging() const { return framelessFrame.dragging; }
    int pressZone() const { return framelessFrame.pressZone; }
    bool resizeDisabled() const { return framelessFrame.resizeDisabled; }

    virtual void onTitleDoubleClick();

protected:
    FramelessFrame framelessFrame;
};
