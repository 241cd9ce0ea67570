/*
 * Draws a two-colour switch and animates its knob with a timer that fires every millisecond,
 * moving it one fiftieth of the travel per tick until it lands at the end for the current state.
 * recalcGeometry() derives radius, travel, centres and the cached fills from the widget size; it
 * runs on construction and on every resize. paintEvent() only reads those values plus m_dSlidePos.
 * A left-button release inside the widget flips the state, sets m_bAnimating and starts the timer,
 * and the timer slot clears m_bAnimating when the knob lands.
 */
#include "cbtnslideswitch.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <cmath>

namespace {

const QColor kOffColor(116, 116, 116);
const QColor kOnColor(0, 104, 183);
const int kTickMs = 1;
// Fifty steps of a fifth of the travel add up to a hair less than the
// travel in floating point; the slide still ends on its fiftieth step.
const qreal kEndSlack = 1e-9;

} // namespace

CBtnSlideSwitch::CBtnSlideSwitch(QWidget *parent)
    : QWidget(parent)
    , m_pTimer(new QTimer(this))
{
    // With 100 by 30 and margin 8 the radius is (30-8)/2 = 11 and the travel is 100-8-22 = 70, so
    // each of the 50 steps moves the knob 1.4.
    setFixedSize(100, 30);
    m_dMargin = 8.0;
    recalcGeometry();

    QFont bold = font();
    bold.setWeight(QFont::Bold);
    bold.setPointSize(10);
    setFont(bold);

    m_strOn = tr("Show");
    m_strOff = tr("Hide");
    m_nStepCount = 50;
    connect(m_pTimer, &QTimer::timeout, this, &CBtnSlideSwitch::timerout, Qt::DirectConnection);
}

bool CBtnSlideSwitch::isSliding() const
{
    return m_pTimer->isActive();
}

void CBtnSlideSwitch::setChecked(bool checked)
{
    // Mirrors a stored state: no signal, and a user click stays possible.
    m_bChecked = checked;
    // Only the timer starts here; m_bAnimating stays as it was, which is what keeps clicks open
    // during this slide.
    m_pTimer->start(kTickMs);
}

void CBtnSlideSwitch::timerout()
{
    // A count of 0 would divide by zero, so it is raised to 1, which makes the slide a single
    // tick.
    if (m_nStepCount == 0)
        m_nStepCount = 1;
    // The step is recomputed on each tick from the current travel and count.
    const qreal step = m_dTravel / m_nStepCount;
    if (m_bChecked) {
        m_dSlidePos += step;
        // The clamp also absorbs the last step when a slide began partway, for example when
        // setChecked() reverses a slide that is still running.
        if (m_dSlidePos >= m_dTravel - kEndSlack) {
            m_pTimer->stop();
            m_bAnimating = false;
            m_dSlidePos = m_dTravel;
        }
    } else {
        m_dSlidePos -= step;
        if (m_dSlidePos <= kEndSlack) {
            m_pTimer->stop();
            m_bAnimating = false;
            m_dSlidePos = 0;
        }
    }
    update();
}

void CBtnSlideSwitch::mousePressEvent(QMouseEvent *event)
{
    // Accepting the press keeps it from reaching the parent, so this widget receives the matching
    // release.
    event->accept();
}

void CBtnSlideSwitch::mouseReleaseEvent(QMouseEvent *event)
{
    // A slide the user started runs to its end before the next click counts.
    if (m_bAnimating || event->button() != Qt::LeftButton)
        return;
    // A release after the pointer was dragged off the widget does not toggle.
    if (!m_widgetRect.contains(event->pos()))
        return;
    m_bChecked = !m_bChecked;
    m_bAnimating = true;
    // Both signals fire before the slide starts, with m_bChecked already holding the new state.
    emit clicked();
    emit clicked(m_bChecked);
    m_pTimer->start(kTickMs);
}

void CBtnSlideSwitch::enterEvent(QEvent *)
{
    m_bHovered = true;
    update();
}

void CBtnSlideSwitch::leaveEvent(QEvent *)
{
    m_bHovered = false;
    update();
}

void CBtnSlideSwitch::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    recalcGeometry();
}

void CBtnSlideSwitch::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Shown at the next paint.
        m_strOff = tr("Hide");
        m_strOn = tr("Show");
        return;
    }
    QWidget::changeEvent(event);
}

void CBtnSlideSwitch::recalcGeometry()
{
    const qreal w = width();
    const qreal h = height();
    m_dRadius = (h - m_dMargin) / 2;
    m_dTravel = w - m_dMargin - 2 * m_dRadius;
    // A resize puts the knob straight at its end for the current state; a timer still running then
    // overshoots on its next tick, clamps back and stops.
    m_dSlidePos = m_bChecked ? m_dTravel : 0;
    m_widgetRect = QRect(0, 0, width(), height());
    m_dHoverRadius = height() / 2;

    // Values are cut to whole pixels: by default top is 4, left is 15, track height 22 and body
    // width 70, and the centres sit at x 15 and x 85 with y 15.
    const qreal top = std::trunc(m_dMargin / 2);
    const qreal left = std::trunc(m_dMargin / 2 + m_dRadius);
    const qreal trackHeight = std::trunc(h - m_dMargin);
    const qreal bodyWidth = std::trunc(m_dTravel);
    const qreal centreY = std::trunc(m_dRadius + top);
    m_leftCentre = QPointF(left, centreY);
    m_rightCentre = QPointF(std::trunc(m_dTravel + left), centreY);
    m_bodyRect = QRectF(left, top, bodyWidth, trackHeight);

    // Every stop has the same colour: the fills paint flat.
    m_offBodyFill = QLinearGradient(left, top, left, top + trackHeight);
    m_onBodyFill = QLinearGradient(left, top, left, top + trackHeight);
    for (qreal stop : {0.0, 0.2, 0.5, 0.8, 1.0}) {
        m_offBodyFill.setColorAt(stop, kOffColor);
        m_onBodyFill.setColorAt(stop, kOnColor);
    }
    m_offEndFill = QRadialGradient(m_rightCentre, m_dRadius);
    m_onEndFill = QRadialGradient(m_leftCentre, m_dRadius);
    for (qreal stop : {0.0, 0.5, 1.0}) {
        m_offEndFill.setColorAt(stop, kOffColor);
        m_onEndFill.setColorAt(stop, kOnColor);
    }
}

void CBtnSlideSwitch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The window equals the widget's own rectangle, so the cached geometry is drawn in plain
    // pixels.
    painter.setWindow(m_widgetRect);
    painter.setPen(Qt::NoPen);

    const int left = int(m_bodyRect.left());
    const int top = int(m_bodyRect.top());
    const int trackHeight = int(m_bodyRect.height());

    // The grey end and body are drawn first as the whole track; the blue end and a blue body
    // m_dSlidePos wide are then painted over it from the left.
    painter.setBrush(m_offEndFill);
    painter.drawEllipse(m_rightCentre, m_dRadius, m_dRadius);
    painter.setBrush(m_offBodyFill);
    painter.drawRect(m_bodyRect);

    painter.setFont(font());
    painter.setPen(QPen(QColor(226, 226, 226), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawText(QRect(int(left + m_dRadius), top, int(m_bodyRect.width() - m_dRadius), trackHeight),
                     Qt::AlignCenter, m_strOff);

    painter.setPen(Qt::NoPen);
    painter.setBrush(m_onEndFill);
    painter.drawEllipse(m_leftCentre, m_dRadius, m_dRadius);
    painter.setBrush(m_onBodyFill);
    painter.drawRect(QRect(left, top, int(m_dSlidePos), trackHeight));

    painter.setPen(QPen(QColor(239, 255, 252), 1, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    // The label's box stops one radius short of the slide position, so the text stays clear of the
    // knob.
    painter.drawText(QRect(left, top, int(m_dSlidePos - m_dRadius), trackHeight), Qt::AlignCenter, m_strOn);

    painter.setPen(Qt::NoPen);
    if (m_bHovered) {
        painter.setBrush(QColor(0, 0, 0, 50));
        painter.drawRoundedRect(m_widgetRect, m_dHoverRadius, m_dHoverRadius, Qt::AbsoluteSize);
    }

    // The knob starts on the left end's centre and shifts by the slide position, so at full travel
    // it sits on the right centre: 15 + 70 = 85 by default.
    const QPointF knob(m_leftCentre.x() + m_dSlidePos, m_leftCentre.y());
    QRadialGradient knobFill(knob, height() / 2);
    for (qreal stop : {0.0, 0.8, 1.0})
        knobFill.setColorAt(stop, Qt::white);
    painter.setBrush(knobFill);
    painter.drawEllipse(knob, m_dRadius, m_dRadius);
}
