#pragma once

#include <QString>

class QDialog;
class QFrame;
class QLabel;
class QPushButton;
class QWidget;

// The frame of the small dialogs built in code (rename, properties, colour
// pickers): a frameless translucent dialog drawn as a background panel with
// a title bar, a title and a close button, and their "Yes" and "Cancel"
// buttons. The dialogs build their fields in code and place the frame once
// their layout is filled.
namespace DialogFrame {

struct Parts
{
    QWidget *background = nullptr;
    QFrame *titleBar = nullptr;
    QLabel *title = nullptr;
    QPushButton *closeButton = nullptr;
};

// Opacity 1, frameless, translucent background; then the panel, the title
// bar (31 high) with the title and the close button (34 x 31).
Parts build(QDialog *dialog, const QString &title);

// Sizes the dialog to its contents and places the frame for that size: the
// panel over the whole dialog, the bar near the top, the close button at
// its right end, the title (at least titleWidth wide) at its left.
void place(QDialog *dialog, const Parts &parts, int titleWidth);

// The dark "Yes" button (default) and the light "Cancel" button, 75 x 25.
void styleOkButton(QPushButton *button);
void styleCancelButton(QPushButton *button);

// A 9-point font on every child widget of the dialog.
void applySmallFont(QDialog *dialog);

} // namespace DialogFrame
