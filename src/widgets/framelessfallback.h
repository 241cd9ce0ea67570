#pragma once

#include <QObject>

class QWidget;

// The console's frameless windows are translucent, so that a compositing
// window manager draws their rounded corners and soft margins over what lies
// behind them. Without one (a plain X server, many remote desktops) every
// transparent pixel shows black: a jagged band around the window. Installed
// on the application, this makes each such window opaque when it is shown
// and draws a one-pixel border around it instead; with a compositor it
// changes nothing.
class FramelessFallback : public QObject
{
    Q_OBJECT

public:
    // Installs the one filter on the application.
    static void install();

    // Makes `window` opaque with a border now, when it is a translucent
    // frameless window and nothing composites it. Returns whether it did.
    static bool apply(QWidget *window);

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    using QObject::QObject;
};
