/*
 * A label that shows one rectangle of the drawer picture, m_rectView in picture pixels, scaled to
 * fit the label. Both language tables are filled at construction. showTopic() looks up the key in
 * the table chosen by m_strLanguage and moves the view to that region. Zooming, dragging and the
 * wheel change m_rectView, and every change repaints through render(). setDrawer() has to come
 * first, because look-ups use the stored drawer name and the picture size.
 */
#include "showhelpartboard.h"

#include "platform.h"

#include <QDebug>
#include <QMouseEvent>
#include <QPixmap>
#include <QWheelEvent>

#include <algorithm>

namespace {

// m_strLanguage is compared with these; any other value makes showTopic() look in neither table.
const QString kEnglish = QStringLiteral("English");
const QString kChinese = QStringLiteral("简体中文");

} // namespace

ShowHelpArtboard::ShowHelpArtboard(QWidget *parent)
    : QLabel(parent)
{
    fillChineseTable();
    fillEnglishTable();
}

ShowHelpArtboard::~ShowHelpArtboard() = default;

void ShowHelpArtboard::fillChineseTable()
{
    m_tableChinese.fill(HelpTopicTable::Chinese);
}

void ShowHelpArtboard::fillEnglishTable()
{
    m_tableEnglish.fill(HelpTopicTable::English);
}

HelpTopicEntry ShowHelpArtboard::lookupChinese(const QString &strKey, bool bDrawer) const
{
    // The image size is passed because the Help drawer's topics cover the whole picture.
    return m_tableChinese.lookup(strKey, bDrawer, m_strDrawerName, m_image.size());
}

HelpTopicEntry ShowHelpArtboard::lookupEnglish(const QString &strKey, bool bDrawer) const
{
    return m_tableEnglish.lookup(strKey, bDrawer, m_strDrawerName, m_image.size());
}

void ShowHelpArtboard::render()
{
    // Parts of the region outside the picture come out as zero pixels; a
    // null picture or a negative region gives an empty label.
    const QImage part = m_image.copy(m_rectView);
    if (part.isNull()) {
        setPixmap(QPixmap());
        return;
    }
    // The part is scaled to the label's current size with its aspect ratio kept, so a region wider
    // than the label leaves bands.
    setPixmap(QPixmap::fromImage(part).scaled(width(), height(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void ShowHelpArtboard::setDrawer(const QString &name, const QImage &image)
{
    m_image = image;
    m_strDrawerName = name;
    qDebug().noquote() << "Drawer Name - " + name;
    // If the drawer name is not found, this label-sized view is kept without repainting, and later
    // zooming or panning starts from it.
    m_rectView = QRect(0, 0, width(), height());
    showTopic(name, true);
}

void ShowHelpArtboard::showTopic(const QString &key, bool bDrawer)
{
    HelpTopicEntry entry;
    if (m_strLanguage == kEnglish)
        entry = lookupEnglish(key, bDrawer);
    else if (m_strLanguage == kChinese)
        entry = lookupChinese(key, bDrawer);
    // A failed look-up leaves the view and m_strTopic as they were.
    if (entry.name == HelpTopicTable::notFound().name)
        return;
    // Only topics are remembered, so a double-click returns to the last topic, never to an
    // overview.
    if (!bDrawer)
        m_strTopic = key;
    m_rectView = entry.region;
    render();
}

void ShowHelpArtboard::zoomIn()
{
    int x = m_rectView.x();
    int y = m_rectView.y();
    int w = m_rectView.width();
    int h = m_rectView.height();
    // For a 1390 x 1079 view, the steps are int(69.5) / 2 = 34 and int(53.95) / 2 = 26.
    const int hw = int(w * 0.05) / 2;
    const int hh = int(h * 0.05) / 2;
    // The origin is compared with the view's size, not its far edge.
    if (x + hw < w - hw && y + hh < h - hh) {
        // Moving the origin by the same step the size loses keeps the right and bottom edges
        // fixed. With x = 1470 and w = 1390, 1504 < 1356 fails, so only the size shrinks and the
        // view closes in on its top-left corner.
        x += hw;
        y += hh;
    }
    // The view keeps more than 10 pixels per side.
    if (w - hw > 10 && h - hh > 10) {
        w -= hw;
        h -= hh;
    }
    m_rectView = QRect(x, y, w, h);
    render();
}

void ShowHelpArtboard::zoomOut()
{
    int x = m_rectView.x();
    int y = m_rectView.y();
    int w = m_rectView.width();
    int h = m_rectView.height();
    const int hw = int(w * 0.05) / 2;
    const int hh = int(h * 0.05) / 2;
    // The origin moves back only while it stays above 0.
    if (x - hw > 0 && y - hh > 0) {
        x -= hw;
        y -= hh;
    }
    // The view grows only while its far edges stay inside the picture; otherwise the zoom keeps
    // its size.
    if (x + w + hw < m_image.width() && y + h + hh < m_image.height()) {
        w += hw;
        h += hh;
    }
    m_rectView = QRect(x, y, w, h);
    render();
}

void ShowHelpArtboard::cursorRatios(double &left, double &right, double &top, double &bottom) const
{
    const QPoint c = mapFromGlobal(Platform::cursorPosition());
    const double x = m_rectView.x();
    const double y = m_rectView.y();
    const double w = width();
    const double h = height();
    // This mixes the view origin in picture pixels with the label size in widget pixels. Each pair
    // sums to 1: with a label 1000 wide, x = 0 and the cursor at 250, left is 0.25 and right is
    // 0.75.
    left = (c.x() - x) / (w - x);
    right = (w - c.x()) / (w - x);
    top = (c.y() - y) / (h - y);
    bottom = (h - c.y()) / (h - y);
}

void ShowHelpArtboard::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_bPressed = true;
    // The screen position is stored so each move is measured from the previous point.
    m_ptPress = event->screenPos().toPoint();
}

void ShowHelpArtboard::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_bPressed = false;
}

void ShowHelpArtboard::mouseDoubleClickEvent(QMouseEvent *)
{
    showTopic(m_strTopic, false);
}

void ShowHelpArtboard::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton) || !m_bPressed)
        return;
    const int w = m_rectView.width();
    const int h = m_rectView.height();
    // Wide views pan faster, so a drag crosses a zoomed-out picture as quickly.
    const int k = w <= 900 ? 1 : 1 + (w - 900) / 500;
    const QPoint at = event->screenPos().toPoint();
    const int dx = at.x() - m_ptPress.x();
    const int dy = at.y() - m_ptPress.y();
    // Subtracting the drag moves the picture with the cursor; with k = 2, a drag of 10 to the
    // right lowers x by 20. The origin is kept at 0 or above.
    int x = std::max(0, m_rectView.x() - k * dx);
    int y = std::max(0, m_rectView.y() - k * dy);
    // A view past the far edge is pulled back to end one pixel inside the picture.
    if (x + w > m_image.width())
        x = m_image.width() - w - 1;
    if (y + h > m_image.height())
        y = m_image.height() - h - 1;
    m_rectView = QRect(x, y, w, h);
    render();
    // Updating the anchor makes the next move relative to this one.
    m_ptPress = at;
    qDebug() << "ShowHelpArtboard Show start at " << m_rectView.topLeft();
    qDebug() << "ShowHelpArtboard Show end with " << m_rectView.size();
    qDebug() << QString(68, QChar(0x2014));
}

// Unmodified wheel events are left to return without zooming, so only Ctrl with the wheel zooms: a
// positive vertical delta zooms in, and anything else zooms out.
void ShowHelpArtboard::wheelEvent(QWheelEvent *event)
{
    // The Help drawer shows whole pictures only.
    if (m_strDrawerName == HelpTopicTable::translate("帮助"))
        return;
    if (!(event->modifiers() & Qt::ControlModifier))
        return;
    if (event->angleDelta().y() > 0)
        zoomIn();
    else
        zoomOut();
    event->accept();
}
