#pragma once

#include <QFocusFrame>

// The console's buttons, check boxes, combo boxes, sliders and tab bars are
// drawn by style sheets and pictures, which leave out the style's own focus
// rectangle, and its lists, trees and wall views show none: a keyboard user
// could not see which one Space or an arrow key would act on. One mark,
// installed on the application, rings the one that holds the focus: a dark
// line just outside it and a white one on its edge (for a view, both on its
// own edge, where the panel around it cannot cut them away), so that it
// reads on the dark panels and on the light ones alike.
//
// The ring shows the keyboard's way: Tab, Shift+Tab or a shortcut bring it,
// and so does any key pressed on the widget. Focus that the mouse gave (a
// click, or the hover of the frameless dialogs), that a window's code gave,
// or that Qt gave a window on its first activation shows none until then; a
// window activated again shows the ring it had.
//
// A widget of these kinds of which nothing is on screen (clipped away by its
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
