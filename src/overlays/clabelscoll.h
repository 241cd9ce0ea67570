#pragma once

#include <QColor>
#include <QString>
#include <QTextCharFormat>
#include <QWidget>

// The scrolling caption of the main window's title. It keeps the settings
// the main window gives it; its drawing and scroll timer come with the text
// overlays.
class CLabelScoll : public QWidget
{
    Q_OBJECT

public:
    explicit CLabelScoll(QWidget *parent = nullptr);

    void setText(const QString &text);
    // Whether the current time ("yyyy-MM-dd hh:mm:ss ") is shown with the text.
    void setShowTime(bool show);
    // Font family, size and weight of the text.
    void setFormat(const QTextCharFormat &format);
    void setFontColor(const QColor &color);
    void setBackgroundColor(const QColor &color);
    // 0 horizontal, 1 vertical, 2 stopped.
    void setDirection(int direction);
    // Scroll step interval in ms.
    void setSpeed(int speed);

    QString text() const { return m_text; }
    bool isShowTime() const { return m_showTime; }
    QTextCharFormat format() const { return m_format; }
    QColor fontColor() const { return m_fontColor; }
    QColor backgroundColor() const { return m_backgroundColor; }
    int direction() const { return m_direction; }
    int speed() const { return m_speed; }

signals:
    // A double-click, with the caption's current settings.
    void MouseDoubleClicked(QString text, QTextCharFormat *format, int direction, QColor fontColor,
                            QColor backgroundColor, int speed, bool showTime);

protected:
    void mouseDoubleClickEvent(QMouseEvent *event) override;

private:
    QString m_text;
    bool m_showTime = false;
    QTextCharFormat m_format;
    QColor m_fontColor = Qt::black;
    QColor m_backgroundColor = Qt::transparent;
    int m_direction = 0;
    int m_speed = 30;
};
