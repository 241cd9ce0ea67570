#pragma once

#include <QPoint>
#include <QString>

class QDialog;
class QFrame;
class QLabel;
class QLineEdit;
class QMouseEvent;
class QPushButton;
class QWidget;

// The frameless window shared by the matrix and splice plan save dialogs:
// a drawn background and title bar, a name label and edit (at most 40
// characters), OK (the default button) and Cancel. The dialogs differ only
// in their texts, the style sheets below and which names they compare.
struct PlanNameWindow
{
    struct Texts
    {
        QString title;
        QString nameLabel;
        QString proposal;
        QString ok;
        QString cancel;
    };
    enum Style { MatrixStyle, SpliceStyle };

    // Builds every widget on `dialog` and sizes it around its content.
    void build(QDialog *dialog, const Texts &texts, Style style);
    // Places the background, title bar, close button and title over the
    // dialog's current size.
    void place(QDialog *dialog);

    // The drag of the window by its background. The flag is cleared only by
    // the dialogs' pressed slots, never by a release.
    bool mousePress(QMouseEvent *event);
    bool mouseMove(QDialog *dialog, QMouseEvent *event);

    QWidget *content = nullptr;
    QFrame *titleFrame = nullptr;
    QLabel *titleLabel = nullptr;
    QPushButton *closeButton = nullptr;
    QLabel *nameLabel = nullptr;
    QLineEdit *nameEdit = nullptr;
    QPushButton *okButton = nullptr;
    QPushButton *cancelButton = nullptr;
    QPoint pressPos;
    bool dragging = false;
};

// Shows a notice (type 2) of the console's message box over `parent`.
void showPlanNotice(QWidget *parent, const QString &title, const QString &text);
