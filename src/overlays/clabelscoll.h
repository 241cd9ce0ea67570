#pragma once

#include <QColor>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTextCharFormat>
#include <QWidget>

#include <functional>

// The scrolling marquee of the main window's title area: one text in a
// chosen font and colours that moves left, moves up or stands still, and can
// be followed by the current date and time. It lives in the console alone;
// the main window applies the stored settings through the setters and opens
// the settings dialog on a double-click.
class CLabelScoll : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)

public:
    // Directions.
    enum { Horizontal = 0, Vertical = 1, Static = 2 };
    // Vertical mode has room for this many lines at most.
    static const int kMaxLines = 10;

    explicit CLabelScoll(QWidget *parent = nullptr);
    ~CLabelScoll() override;

    void setText(const QString &text);
    // On: the current time ("yyyy-MM-dd hh:mm:ss ") is appended to the text
    // and kept current at every paint. Off only stops that.
    void setShowTime(bool show);
    // Font family, size, weight, italic and underline of the text.
    void setFormat(QTextCharFormat format);
    void setFontColor(const QColor &color);
    void setBackgroundColor(const QColor &color);
    void setDirection(int direction);
    // Scroll step interval in ms; restarts the scroll timer.
    void setSpeed(int speed);

    QString text() const { return m_text; }
    bool isShowTime() const { return m_showTime; }
    QTextCharFormat format() const { return *m_format; }
    QColor fontColor() const { return m_fontColor; }
    QColor backgroundColor() const { return m_backgroundColor; }
    int direction() const { return m_direction; }
    int speed() const { return m_speed; }

    int offset() const { return m_offset; }
    // The kept scroll timer; 0 when none runs since a hide.
    int scrollTimerId() const { return m_timerId; }
    bool isScrolling() const { return m_timerId != 0 && m_running; }

    // The lines vertical mode draws for the current text and width.
    QStringList verticalLines() const;

    // The time source of the shown time; tests fix it.
    std::function<QDateTime()> clock;
    QString timeText() const;

    QSize sizeHint() const override;

signals:
    // A double-click, with the settings; the text without the shown time.
    void MouseDoubleClicked(QString strTitle, QTextCharFormat *fmt, int nHorOrVer, QColor color,
                            QColor colorBackground, int nSpeed, bool bShowTime);

protected:
    void timerEvent(QTimerEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void startScrollTimer();
    void refreshShownTime();
    void drawHorizontal(QPainter &painter);
    void drawVertical(QPainter &painter);
    void drawStatic(QPainter &painter);

    QString m_text;
    int m_offset = 0;
    int m_timerId = 0;
    // False between an enter (which kills the timer but keeps its id) and
    // the next start.
    bool m_running = false;
    QColor m_fontColor;
    QColor m_backgroundColor;
    int m_speed = 30;
    QTextCharFormat *m_format = nullptr;
    int m_direction = Horizontal;
    bool m_showTime = false;
};
