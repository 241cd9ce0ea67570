#include "cviewimgfullscreen.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

CViewImgFullScreen::CViewImgFullScreen(QWidget *parent)
    : QWidget(parent)
{
    // Always its own top-level window, also when an owning dialog is given
    // as parent: a child widget could never cover the screen.
    setWindowFlags(windowFlags() | Qt::Window | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_StyledBackground);
    // Take the full-screen state once, so that a plain show() later opens the
    // viewer over the whole screen.
    showFullScreen();
    hide();
    setCursor(Qt::BlankCursor);
}

void CViewImgFullScreen::showImage(QString path)
{
    setCursor(Qt::BlankCursor);
    // The picture is painted rather than named in a style sheet: a file name
    // is free text and must not be able to add style rules of its own.
    this->path = path;
    pixmap = QPixmap(path);
    update();
}

void CViewImgFullScreen::paintEvent(QPaintEvent *event)
{
    QWidget::paintEvent(event);
    if (pixmap.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(rect(), pixmap);
}

void CViewImgFullScreen::mouseDoubleClickEvent(QMouseEvent *event)
{
    close();
    emit si_close();
    QWidget::mouseDoubleClickEvent(event);
}

void CViewImgFullScreen::mouseMoveEvent(QMouseEvent *event)
{
    QWidget::mouseMoveEvent(event);
}

void CViewImgFullScreen::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        emit si_close();
    }
    QWidget::keyPressEvent(event);
}
