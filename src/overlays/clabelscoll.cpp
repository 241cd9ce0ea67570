/*
 * Paints one text in a chosen font and colours, moved by a Qt timer: each tick advances m_offset,
 * and the paint methods draw the text shifted by it. Moving left, copies of the text sit side by
 * side; moving up, the text is stacked in blocks; standing still, it is drawn once. Showing,
 * leaving and a speed change start the timer, and entering and hiding kill it; m_running tells
 * whether the kept id still ticks. When the time is shown, its fixed-width text is the last part
 * of m_text and is replaced at each paint.
 */
#include "clabelscoll.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QTimerEvent>

namespace {

// Fixed width, twenty characters with the trailing blank, so refreshShownTime and the double-click
// can strip the old time by its length alone.
const char *const kTimeFormat = "yyyy-MM-dd hh:mm:ss ";

} // namespace

// The default background colour has alpha 0, so until a colour is set the fills behind the text
// paint nothing visible.
CLabelScoll::CLabelScoll(QWidget *parent)
    : QWidget(parent)
    , m_text(tr("   Corp.   "))
    , m_fontColor(0, 0, 255, 255)
    , m_backgroundColor(213, 235, 248, 0)
    , m_format(new QTextCharFormat)
{
    clock = [] { return QDateTime::currentDateTime(); };
    m_format->setFontFamily(tr("song typeface"));
    m_format->setFontPointSize(16);
    m_format->setFontWeight(QFont::Normal);
    m_format->setFontItalic(false);
    m_format->setFontUnderline(false);
    // The widget font is what fontMetrics() measures for sizes, scroll widths and wraps, so it
    // must follow every format change.
    setFont(m_format->font());
}

CLabelScoll::~CLabelScoll()
{
    delete m_format;
}

QString CLabelScoll::timeText() const
{
    // Calls whatever clock holds, which the constructor sets to the system clock; an empty
    // std::function here would throw.
    return clock().toString(QLatin1String(kTimeFormat));
}

void CLabelScoll::setText(const QString &text)
{
    m_text = text;
    update();
    // updateGeometry makes a layout ask sizeHint again, and sizeHint is measured from the text.
    updateGeometry();
}

void CLabelScoll::setShowTime(bool show)
{
    m_showTime = show;
    if (show)
        m_text += timeText();
}

void CLabelScoll::setFormat(QTextCharFormat format)
{
    m_format->setFont(format.font());
    m_format->setFontPointSize(format.fontPointSize());
    // A format that sets no weight draws at normal weight instead of keeping the weight copied
    // from format.font() above.
    m_format->setFontWeight(format.hasProperty(QTextFormat::FontWeight) ? format.fontWeight() : int(QFont::Normal));
    m_format->setFontItalic(format.fontItalic());
    m_format->setFontUnderline(format.fontUnderline());
    setFont(m_format->font());
}

void CLabelScoll::setFontColor(const QColor &color)
{
    m_fontColor = color;
}

void CLabelScoll::setBackgroundColor(const QColor &color)
{
    m_backgroundColor = color;
}

void CLabelScoll::setDirection(int direction)
{
    m_direction = direction;
}

void CLabelScoll::setSpeed(int speed)
{
    m_speed = speed;
    startScrollTimer();
}

void CLabelScoll::startScrollTimer()
{
    // One timer at a time: a start without a kill before it would leave a
    // timer ticking for nothing.
    if (m_running)
        killTimer(m_timerId);
    m_timerId = startTimer(m_speed, Qt::CoarseTimer);
    // startTimer returns 0 when no timer could be made; m_running is then false and nothing ticks.
    m_running = m_timerId != 0;
}

QSize CLabelScoll::sizeHint() const
{
    // One line, as wide as the whole text, shown time included.
    return fontMetrics().size(0, m_text);
}

void CLabelScoll::refreshShownTime()
{
    if (!m_showTime)
        return;
    const QString now = timeText();
    const int keep = m_text.size() - now.size();
    // Example: "News " with a time appended is 25 characters; keep is 5, so "News " stays and the
    // current time replaces the old one. A text shorter than the time (keep below 0) gets the time
    // appended whole.
    m_text = (keep >= 0 ? m_text.left(keep) : m_text) + now;
}

// ---- timer and pointer ----

void CLabelScoll::timerEvent(QTimerEvent *event)
{
    // Timers other than the scroll timer go on to QWidget.
    if (event->timerId() != m_timerId) {
        QWidget::timerEvent(event);
        return;
    }
    ++m_offset;
    switch (m_direction) {
    case Horizontal:
        // Wraps once a whole text width has gone by: drawHorizontal repeats the text every width,
        // so offsets 0 and the width draw the same picture.
        if (m_offset >= fontMetrics().horizontalAdvance(m_text))
            m_offset = 0;
        // Only the uncovered column is painted anew.
        scroll(-1, 0);
        break;
    case Vertical:
        // Vertical mode advances the offset a second time, two steps per tick.
        ++m_offset;
        if (m_offset >= fontMetrics().height())
            m_offset = 0;
        update();
        break;
    case Static:
        // Keeps a shown time current.
        update();
        break;
    default:
        break;
    }
}

void CLabelScoll::mouseDoubleClickEvent(QMouseEvent *)
{
    // The shown time is the text's last part, so chopping its length leaves the text as it was
    // set.
    QString title = m_text;
    if (m_showTime)
        title.chop(timeText().size());
    // m_format is the widget's own format object; the receiver gets a pointer to it.
    emit MouseDoubleClicked(title, m_format, m_direction, m_fontColor, m_backgroundColor, m_speed, m_showTime);
}

void CLabelScoll::enterEvent(QEvent *)
{
    // Paused under the pointer; the id stays.
    if (m_running)
        killTimer(m_timerId);
    m_running = false;
}

void CLabelScoll::leaveEvent(QEvent *)
{
    // Restarts the timer that enterEvent killed, at the current speed.
    startScrollTimer();
}

void CLabelScoll::showEvent(QShowEvent *)
{
    startScrollTimer();
}

void CLabelScoll::hideEvent(QHideEvent *)
{
    if (m_running)
        killTimer(m_timerId);
    // The id is dropped too, so scrollTimerId() reads 0 after a hide.
    m_timerId = 0;
    m_running = false;
}

// ---- painting ----

void CLabelScoll::paintEvent(QPaintEvent *)
{
    // Replaced before drawing so the time shown is current.
    refreshShownTime();
    QPainter painter(this);
    painter.setPen(m_fontColor);
    painter.setFont(font());
    switch (m_direction) {
    case Horizontal:
        drawHorizontal(painter);
        break;
    case Vertical:
        drawVertical(painter);
        break;
    case Static:
        drawStatic(painter);
        break;
    default:
        break;
    }
}

void CLabelScoll::drawHorizontal(QPainter &painter)
{
    const QFontMetrics metrics = fontMetrics();
    if (metrics.horizontalAdvance(m_text) <= 0)
        return;
    // Boxes side by side, so the wrap of the offset shows no seam.
    for (int x = -m_offset; x <= width() - 1;) {
        const int w = metrics.horizontalAdvance(m_text);
        const QRect box(x, 0, w, height());
        painter.fillRect(box, m_backgroundColor);
        painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, m_text);
        x += w;
    }
}

void CLabelScoll::drawStatic(QPainter &painter)
{
    const int w = fontMetrics().horizontalAdvance(m_text);
    if (w <= 0)
        return;
    // The background is filled only behind the text, not across the label.
    const QRect box(0, 0, w, height());
    painter.fillRect(box, m_backgroundColor);
    painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, m_text);
}

QStringList CLabelScoll::verticalLines() const
{
    const int w = fontMetrics().horizontalAdvance(m_text);
    const int labelWidth = width();
    if (w <= 0 || labelWidth <= 0)
        return QStringList();
    // A text that fits with one pixel to spare is drawn as one line.
    if (w <= labelWidth - 1)
        return QStringList{m_text};
    // A text ten or more times as wide as the label is cut into ten lines
    // still, each wider than the label.
    const int lines = qMin(w / labelWidth + 1, int(kMaxLines));
    // Example: a 500-pixel text in a 120-pixel label gives 500/120+1 = 5 lines; 23 characters make
    // 5 per line, four lines of 5 and one of 3. Lines are cut by characters, not by pixels.
    const int perLine = (m_text.size() + lines - 1) / lines;
    QStringList parts;
    for (int i = 0; i < lines; ++i)
        parts << m_text.mid(i * perLine, perLine);
    return parts;
}

void CLabelScoll::drawVertical(QPainter &painter)
{
    const QStringList lines = verticalLines();
    if (lines.isEmpty())
        return;
    const QFontMetrics metrics = fontMetrics();
    const int w = metrics.horizontalAdvance(m_text);
    const int h = metrics.height();
    const int n = lines.size();
    if (h <= 0)
        return;
    // Each block stacks the n lines and rises n pixels per offset step; blocks repeat every n*h
    // pixels until the label's bottom is covered.
    for (int block = -n * m_offset; block <= height() - 1; block += n * h) {
        for (int i = 0; i < n; ++i) {
            // Every box is as wide as the whole text, not as its own line.
            const QRect box(0, block + i * h, w, h);
            painter.fillRect(box, m_backgroundColor);
            painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, lines.at(i));
        }
    }
}
