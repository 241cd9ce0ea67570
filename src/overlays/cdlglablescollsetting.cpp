#include "cdlglablescollsetting.h"

CDlgLableScollSetting::CDlgLableScollSetting(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("CDlgLableScollSetting"));
}

void CDlgLableScollSetting::setSettings(int direction, const QColor &fontColor, const QColor &backgroundColor,
                                        int speed, bool showTime)
{
    m_direction = direction;
    m_fontColor = fontColor;
    m_backgroundColor = backgroundColor;
    m_speed = speed;
    m_showTime = showTime;
}

void CDlgLableScollSetting::setTextAndFormat(const QTextCharFormat &format, const QString &text)
{
    m_format = format;
    m_text = text;
}
