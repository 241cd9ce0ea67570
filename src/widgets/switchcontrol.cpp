/*
 * Draws an on/off switch and animates its thumb. A left click or setToggled() sets the state and
 * starts a 10 ms timer. Each tick moves the thumb one pixel toward the end for that state, and
 * painting reads both the state and the thumb position. The timer stops itself once the thumb
 * reaches its end.
 */
#include "switchcontrol.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

SwitchControl::SwitchControl(QWidget *parent)
    : QWidget(parent)
{
    // Both coordinates start at the centre of the off end, which is 8 with the default 16-pixel
    // thumb.
    thumbX = thumbHeight / 2;
    thumbY = thumbHeight / 2;
    setCursor(Qt::PointingHandCursor);
    connect(&animationTimer, &QTimer::timeout, this, &SwitchControl::onTimeout);
}

void SwitchControl::setToggled(bool on)
{
    switchedOn = on;
    animationTimer.start(kTickMs);
}

void SwitchControl::setBackgroundColor(const QColor &color)
{
    backgroundColor = color;
}

void SwitchControl::setOnColor(const QColor &color)
{
    onColor = color;
}

void SwitchControl::setDisabledColor(const QColor &color)
{
    disabledColor = color;
}

void SwitchControl::setText(const QString &text)
{
    Q_UNUSED(text);
}

QSize SwitchControl::minimumSizeHint() const
{
    // With the defaults this is 2 * (16 + 3) by 16 + 2 * 3, that is 38 by 22.
    return QSize(2 * (thumbHeight + margin), thumbHeight + 2 * margin);
}

QSize SwitchControl::sizeHint() const
{
    return minimumSizeHint();
}

void SwitchControl::mousePressEvent(QMouseEvent *event)
{
    // Accepting a left press keeps it from the parent widget. The state only flips on the release.
    if (isEnabled() && (event->buttons() & Qt::LeftButton))
        event->accept();
    else
        event->ignore();
}

void SwitchControl::mouseReleaseEvent(QMouseEvent *event)
{
    if (!isEnabled() || event->type() != QEvent::MouseButtonRelease
        || event->button() != Qt::LeftButton) {
        event->ignore();
        return;
    }
    event->accept();
    // The state flips and toggled() is emitted before the thumb moves, so listeners see the new
    // state at once while the animation is still running.
    switchedOn = !switchedOn;
    emit toggled(switchedOn);
    animationTimer.start(kTickMs);
}

void SwitchControl::paintEvent(QPaintEvent *event)
{
    Q_UNUSED(event);
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setRenderHint(QPainter::Antialiasing, true);

    QColor track;
    QColor thumb;
    qreal opacity;
    // The disabled look wins over the state. When on, the thumb takes the track's colour and is
    // drawn at full opacity over a track at 0.6.
    if (!isEnabled()) {
        track = backgroundColor;
        thumb = disabledColor;
        opacity = 0.26;
    } else if (switchedOn) {
        track = onColor;
        thumb = onColor;
        opacity = 0.6;
    } else {
        track = backgroundColor;
        thumb = thumbColor;
        opacity = 0.8;
    }

    QPainterPath path;
    path.addRoundedRect(QRectF(margin, margin, width() - 2 * margin, height() - 2 * margin), radius,
                        radius);
    painter.setOpacity(opacity);
    painter.fillPath(path.simplified(), track);

    painter.setOpacity(1.0);
    painter.setBrush(thumb);
    const int h = thumbHeight / 2;
    painter.drawEllipse(QRectF(thumbX - h, thumbY - h, height(), height()));
}

void SwitchControl::resizeEvent(QResizeEvent *event)
{
    // Any resize puts the thumb back at the off end.
    thumbX = thumbHeight / 2;
    thumbY = thumbHeight / 2;
    QWidget::resizeEvent(event);
}

void SwitchControl::onTimeout()
{
    // One pixel per tick between the centres at either end of the track.
    if (switchedOn) {
        // For a width of 38 the thumb stops at 22. Starting from 8 that is 14 ticks, about 140 ms.
        if (thumbX >= width() - thumbHeight)
            animationTimer.stop();
        else
            thumbX += 1;
    } else {
        if (thumbX <= thumbHeight / 2)
            animationTimer.stop();
        else
            thumbX -= 1;
    }
    update();
}
