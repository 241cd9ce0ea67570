#pragma once

#include "framelessframe.h"

#include <QDialog>

// Frameless, translucent dialog that the user moves by dragging the title
// widget its subclass names. Its edges do not resize it.
//
// Return in the console's dialogs, all of them (this base's and those built
// on QDialog directly): a push button is pressed by Return only when it has
// the focus or when its dialog's own code made it the default button (the
// confirming button of a dialog that Return is meant to confirm). Qt would
// make every push button of a dialog an automatic default, so that Return in
// a field pressed whichever button came first in the tab order or last had
// the focus. The rule is installed on the application when it starts, and
// with it the focus mark of every button and check box (FocusMark).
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
