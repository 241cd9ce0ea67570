#pragma once

#include <QDialog>
#include <QString>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QSize;

// The console's one message box: a notice (type 2, Yes only), a question
// (type 0, Yes and Cancel) or a one-line text input (any other type, Yes and
// Cancel). Callers build it on the stack, run exec() and read `confirmed`
// and `inputText`; exec() returns 0 when the user confirmed and 1 otherwise.
class CDlgInputOrMessage : public QDialog
{
    Q_OBJECT

public:
    enum Type { Question = 0, Input = 1, Notice = 2 };
    enum Result { Confirmed = 0, Cancelled = 1 };

    CDlgInputOrMessage(int type, QString title, QString text, QString defaultInput,
                       QWidget *parent = nullptr);

    // Sizes the box around a layout of the given natural size and places the
    // drawn title bar and close button to match.
    void fitToSize(const QSize &natural);

    // A notice raised while a drag is being dropped. Run at once, its box
    // would wait inside the drop while the drag still holds the pointer, and
    // no click could reach its buttons. It is shown once the event loop has
    // taken over again, modal but without waiting for an answer; several
    // such notices come one after another.
    static void showNoticeLater(const QString &title, const QString &text, QWidget *parent = nullptr);

    QLabel *textLabel = nullptr;
    QLabel *errorLabel = nullptr;
    QLineEdit *lineEdit = nullptr;
    QPushButton *okButton = nullptr;
    QPushButton *cancelButton = nullptr;
    QWidget *backgroundWidget = nullptr;
    QFrame *titleFrame = nullptr;
    QLabel *titleLabel = nullptr;
    QPushButton *closeButton = nullptr;

    bool confirmed = false;
    QString inputText;

public slots:
    void on_btnOK_click();
    void on_btnCancel_click();
    void button_pressed();

    // Escape and a close request from the window system end the box as
    // Cancel does, so a question can never be confirmed by accident and the
    // two result channels always agree.
    void reject() override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void fitToContents();

    int pressX = 0;
    int pressY = 0;
    bool pressed = false;
    bool hasInput = false;
};
