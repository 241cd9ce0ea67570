#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

// Shows one picture file over the whole screen, cursor hidden, until the user
// double-clicks or presses Escape. Closing hides it; the owner shows it again.
class CViewImgFullScreen : public QWidget
{
    Q_OBJECT

public:
    explicit CViewImgFullScreen(QWidget *parent = nullptr);

    // Loads the picture that the next show() displays, stretched over the
    // screen. A missing or unreadable file leaves the screen empty.
    void showImage(QString path);

    QString imagePath() const { return path; }
    const QPixmap &picture() const { return pixmap; }

signals:
    void si_close();

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString path;
    QPixmap pixmap;
};
