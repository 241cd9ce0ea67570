#pragma once

#include <QFocusFrame>

// The console's buttons and check boxes are drawn by style sheets and
// pictures, which leave out the style's own focus rectangle: a keyboard user
// could not see which one Space would press. One mark, installed on the
// application, rings the button or check box that holds the focus: a dark
// line just outside it and a white one on its edge, so that it reads on the
// dark panels and on the light ones alike.
//
// The ring shows the keyboard's way: Tab, Shift+Tab or a shortcut bring it,
// and so does any key pressed on the button. Focus that the mouse gave (a
// click, or the hover of the frameless dialogs), that a window's code gave,
// or that Qt gave a window on its first activation shows none until then; a
// window activated again shows the ring it had.
//
// A button or check box of which nothing is on screen (clipped away by its
// parents or covered by an opaque sibling) takes no focus: Tab passes on to
// the next one in the chain that can be seen, and focus given to it by other
// means is moved on the same way.
class FocusMark : public QFocusFrame
{
    Q_OBJECT

public:
    // Installs the one filter on the application; later calls do nothing.
    static void install();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    class Filter;
    // Owned by the window it is made in; it moves to each window it rings.
    explicit FocusMark(QWidget *window);
};
