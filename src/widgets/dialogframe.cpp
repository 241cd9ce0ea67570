/*
 * Builds and places the shared frame of small dialogs made in code. build makes the dialog
 * frameless and translucent. It fills the dialog with a styled background panel through a
 * zero-margin layout, then adds a title bar, title label and close button as children of the
 * panel, outside any layout. Once the dialog has added its fields, place sizes the dialog and
 * positions those parts by hand. The button and font helpers only set size, default state, style
 * sheet or font.
 */
#include "dialogframe.h"

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace DialogFrame {
namespace {

// The selector names the panel's object name, so the picture applies to the panel only and not to
// its child widgets.
const char kFrameBackgroundStyle[] = "QWidget#portDialogBackground{border-image:url(:/images/communication_Background1.png);}";
// QLabel is a QFrame, so the QFrame rule would also give the title the bar's picture. The QLabel
// rule takes that picture off again.
const char kTitleBarStyle[] = "QFrame{border-image:url(:/images/communication_Title.png);color:#EEE;}"
                              "QLabel{border-image:none;background:transparent;color:#EEE;}";
// Background and border set here: a dialog's own QPushButton rule (its light
// "Yes" and "Cancel") would otherwise paint the close button a pale square.
const char kCloseStyle[] = "QPushButton{background:transparent;border:none;"
                           "border-image:url(:/images/communication_close.png);}"
                           "QPushButton:hover{border-image:url(:/images/communication_closeHover.png);}";
const char kOkStyle[] = "QPushButton{color:white;background:#6D6E71;border:none;border-radius:2px;}"
                        "QPushButton:pressed,QPushButton:hover{background:#444;}";
const char kCancelStyle[] = "QPushButton{color:#444;background:#fdFDFD;border:1px solid #BBB;border-radius:2px;}"
                            "QPushButton:pressed,QPushButton:hover{color:#EEE;background:#444;}";

// The title bar's height, which the close button shares.
constexpr int kFrameTitleHeight = 31;
constexpr int kCloseWidth = 34;

} // namespace

Parts build(QDialog *dialog, const QString &title)
{
    dialog->setWindowOpacity(1.0);
    dialog->setWindowFlags(dialog->windowFlags() | Qt::FramelessWindowHint);
    dialog->setAttribute(Qt::WA_TranslucentBackground);

    Parts parts;
    parts.background = new QWidget(dialog);
    parts.background->setObjectName(QStringLiteral("portDialogBackground"));
    // Without this attribute a plain QWidget does not paint its style-sheet background.
    parts.background->setAttribute(Qt::WA_StyledBackground);
    parts.background->setStyleSheet(QLatin1String(kFrameBackgroundStyle));
    // The panel fills the dialog; the dialog's size follows the panel's
    // layout, which each dialog fills with its fields.
    auto *outer = new QVBoxLayout(dialog);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(parts.background);

    parts.titleBar = new QFrame(parts.background);
    // The bar sits outside any layout, so only this fixed height and the geometry set in place
    // give its size.
    parts.titleBar->setFixedHeight(kFrameTitleHeight);
    parts.titleBar->setStyleSheet(QLatin1String(kTitleBarStyle));

    parts.title = new QLabel(title, parts.titleBar);
    // build connects no signal to the close button.
    parts.closeButton = new QPushButton(parts.titleBar);
    parts.closeButton->setFixedSize(kCloseWidth, kFrameTitleHeight);
    // An autoDefault button with focus would take Enter. With no focus, Enter stays with the
    // default Yes button and Tab skips the close button.
    parts.closeButton->setFocusPolicy(Qt::NoFocus);
    parts.closeButton->setStyleSheet(QLatin1String(kCloseStyle));
    return parts;
}

void place(QDialog *dialog, const Parts &parts, int titleWidth)
{
    // adjustSize takes the size from the layout, so place must run after the fields are added.
    // Parts placed earlier keep geometry for the old size.
    dialog->adjustSize();
    const int w = dialog->width();
    const int h = dialog->height();
    parts.background->setGeometry(0, 0, w, h);
    // The bar's top is proportional to the height. For h = 200, 200*14/475 = 5 after integer
    // division.
    parts.titleBar->setGeometry(0, h * 14 / 475, w, kFrameTitleHeight);
    // The right inset grows with the width. For w = 400, 400*14/711 = 7, so x = 400-33-7 = 360 and
    // the 34-wide button ends at 394.
    parts.closeButton->setGeometry(w - 33 - (w * 14 / 711), 0, kCloseWidth, kFrameTitleHeight);
    // The title starts 15 pixels in and is never narrower than its own minimum width.
    parts.title->setGeometry(15, 0, qMax(titleWidth, parts.title->minimumWidth()), kFrameTitleHeight);
}

void styleOkButton(QPushButton *button)
{
    // Default button: Enter in the dialog presses it.
    button->setDefault(true);
    button->setFixedSize(75, 25);
    button->setStyleSheet(QLatin1String(kOkStyle));
}

void styleCancelButton(QPushButton *button)
{
    button->setFixedSize(75, 25);
    button->setStyleSheet(QLatin1String(kCancelStyle));
}

void applySmallFont(QDialog *dialog)
{
    // findChildren searches all descendants, so the title and buttons get 9 points too. Widgets
    // created after this call keep their own font.
    for (QWidget *child : dialog->findChildren<QWidget *>()) {
        QFont font = child->font();
        font.setPointSize(9);
        child->setFont(font);
    }
}

} // namespace DialogFrame
