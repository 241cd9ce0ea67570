#include "clabelscoll.h"

CLabelScoll::CLabelScoll(QWidget *parent)
    : QWidget(parent)
{
}

void CLabelScoll::setText(const QString &text)
{
    m_text = text;
    update();
}

void CLabelScoll::setShowTime(bool show)
{
    m_showTime = show;
    update();
}

void CLabelScoll::setFormat(const QTextCharFormat &format)
{
    m_format = format;
    update();
}

void CLabelScoll::setFontColor(const QColor &color)
{
    m_fontColor = color;
    update();
}

void CLabelScoll::setBackgroundColor(const QColor &color)
{
    m_backgroundColor = color;
    update();
}

void CLabelScoll::setDirection(int direction)
{
    m_direction = direction;
    update();
}

void CLabelScoll::setSpeed(int speed)
{
    m_speed = speed;
}

void CLabelScoll::mouseDoubleClickEvent(QMouseEvent *event)
{
    QWidget::mouseDoubleClickEvent(event);
    emit MouseDoubleClicked(m_text, &m_format, m_direction, m_fontColor, m_backgroundColor, m_speed, m_showTime);
}
