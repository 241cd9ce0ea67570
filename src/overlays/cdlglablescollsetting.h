#pragma once

#include <QColor>
#include <QDialog>
#include <QString>
#include <QTextCharFormat>

// The settings dialog of the title's scrolling caption, built on the stack
// by the main window, preset with the caption's settings and run modally.
// So far it only carries the settings; its form and the storing of the
// settings on OK come with the text overlays.
class CDlgLableScollSetting : public QDialog
{
    Q_OBJECT

public:
    explicit CDlgLableScollSetting(QWidget *parent = nullptr);

    void setSettings(int direction, const QColor &fontColor, const QColor &backgroundColor, int speed,
                     bool showTime);
    void setTextAndFormat(const QTextCharFormat &format, const QString &text);

    QString text() const { return m_text; }
    bool isShowTime() const { return m_showTime; }
    QTextCharFormat textFormat() const { return m_format; }
    QColor fontColor() const { return m_fontColor; }
    QColor backgroundColor() const { return m_backgroundColor; }
    int direction() const { return m_direction; }
    int speed() const { return m_speed; }

private:
    QString m_text;
    bool m_showTime = false;
    QTextCharFormat m_format;
    QColor m_fontColor;
    QColor m_backgroundColor;
    int m_direction = 0;
    int m_speed = 30;
};
