/*
 * Keeps each wall's physical screen grid in device pixels and checks the per-screen window layer
 * limit against that wall's open-window scene. The setters clamp or filter values into range.
 * physicalScreenRects lays the screens out row by row from per-column widths and per-row heights,
 * and checkLayerLimit divides those rectangles by 4 to reach scene units and counts the scene's
 * items on each. The free functions pick the limit from the splice flags and the device type, and
 * wrap the check with a warning box that is either modal or shown after a drop.
 */
#include "cscreenlayoutmgr.h"

#include "carrangeview.h"
#include "cdlginputormessage.h"
#include "csceneopenwindow.h"
#include "walldisplaystate.h"
#include "wallhooks.h"

#include <QApplication>
#include <QCoreApplication>

#include <algorithm>

namespace {

// Same value as CSceneOpenWindow::kPixelsPerUnit; a 1920-pixel column becomes 480 scene units.
constexpr int kLayoutPixelsPerUnit = 4;

bool inSizeRange(int value)
{
    return value >= 1 && value <= ScreenLayout::kMaxSize;
}

// Device type 2 doubles layerLimit and moves layerLimitWord one word up.
int deviceFactor()
{
    return WallDisplayState::instance()->deviceType() == 2 ? 2 : 1;
}

} // namespace

ScreenLayout::ScreenLayout()
{
    // Until the device reports sizes, every column and row counts as 4096 pixels.
    std::fill(std::begin(columnWidths), std::end(columnWidths), kMaxSize);
    std::fill(std::begin(rowHeights), std::end(rowHeights), kMaxSize);
}

CScreenLayoutMgr *CScreenLayoutMgr::instance()
{
    static CScreenLayoutMgr manager;
    return &manager;
}

ScreenLayout &CScreenLayoutMgr::layout(int wall)
{
    // QMap's operator[] inserts a default ScreenLayout on first access, so any wall number, even
    // one outside 1 to 5, gets an entry.
    return m_layouts[wall];
}

void CScreenLayoutMgr::setRealRowsColumns(int wall, int rows, int columns)
{
    ScreenLayout &target = layout(wall);
    // A negative count becomes 0, which gives no screens in physicalScreenRects; rows of 20 become
    // 18.
    target.rows = std::clamp(rows, 0, ScreenLayout::kMaxRows);
    target.columns = std::clamp(columns, 0, ScreenLayout::kMaxColumns);
}

void CScreenLayoutMgr::setUniformScreenSize(int wall, int width, int height)
{
    ScreenLayout &target = layout(wall);
    // Each dimension is checked on its own: a width of 0 with a height of 1080 changes only the
    // row heights.
    if (inSizeRange(width))
        std::fill(std::begin(target.columnWidths), std::end(target.columnWidths), width);
    if (inSizeRange(height))
        std::fill(std::begin(target.rowHeights), std::end(target.rowHeights), height);
}

void CScreenLayoutMgr::setColumnWidths(int wall, const QList<int> &widths)
{
    ScreenLayout &target = layout(wall);
    // Entries past 16 are ignored, and a shorter list leaves the later columns as they were.
    for (int i = 0; i < widths.size() && i < ScreenLayout::kMaxColumns; ++i) {
        if (inSizeRange(widths.at(i)))
            target.columnWidths[i] = widths.at(i);
    }
}

void CScreenLayoutMgr::setRowHeights(int wall, const QList<int> &heights)
{
    ScreenLayout &target = layout(wall);
    for (int i = 0; i < heights.size() && i < ScreenLayout::kMaxRows; ++i) {
        if (inSizeRange(heights.at(i)))
            target.rowHeights[i] = heights.at(i);
    }
}

void CScreenLayoutMgr::physicalScreenRects(int wall, QList<QRect> &rects)
{
    // The list is cleared first, so it holds exactly rows × columns rectangles for this wall.
    rects.clear();
    const ScreenLayout &source = layout(wall);
    int y = 0;
    for (int row = 0; row < source.rows; ++row) {
        int x = 0;
        for (int column = 0; column < source.columns; ++column) {
            // x adds up the column widths and y the row heights; with widths 1920 and 1920 and a
            // height of 1080, the second screen is (1920, 0, 1920, 1080).
            rects.append(QRect(x, y, source.columnWidths[column], source.rowHeights[row]));
            x += source.columnWidths[column];
        }
        y += source.rowHeights[row];
    }
}

bool CScreenLayoutMgr::checkLayerLimit(const QRectF &rect, int wall, bool countNew)
{
    // A missing view or scene answers false, so callers treat it as over the limit and refuse or
    // warn.
    CArrangeView *view = WallHooks::jointView();
    if (!view)
        return false;
    CSceneOpenWindow *scene = view->openWindowScene(wall);
    if (!scene)
        return false;
    const int limit = layerLimit();
    QList<QRect> screens;
    physicalScreenRects(wall, screens);
    for (const QRect &screen : qAsConst(screens)) {
        // Device pixels to scene units: the screen (1920, 0, 1920, 1080) becomes (480, 0, 480,
        // 270).
        const QRectF area(qreal(screen.x()) / kLayoutPixelsPerUnit, qreal(screen.y()) / kLayoutPixelsPerUnit,
                          qreal(screen.width()) / kLayoutPixelsPerUnit, qreal(screen.height()) / kLayoutPixelsPerUnit);
        // The windows are the only items of an open-window scene.
        int count = scene->items(area, Qt::IntersectsItemShape).size();
        // The new rectangle adds one only on the screens it overlaps.
        if (countNew && rect.intersects(area))
            ++count;
        // Reaching the limit passes, and going over it fails: with a limit of 4, four windows plus
        // a new one make 5 and the check answers false.
        if (count > limit)
            return false;
    }
    return true;
}

// The two-layer flag wins over the eight-layer one; with no hook installed twoLayerSplice answers
// true, so the limit is 2, or 4 on device type 2.
int layerLimit()
{
    const int factor = deviceFactor();
    if (WallHooks::twoLayerSplice())
        return 2 * factor;
    if (WallHooks::eightLayerSplice())
        return 8 * factor;
    return 4 * factor;
}

QString layerLimitWord()
{
    // QT_TRANSLATE_NOOP only marks the words for extraction; they are translated below under the
    // same context.
    const char *const words[] = {QT_TRANSLATE_NOOP("CScreenLayoutMgr", "Two"),
                                 QT_TRANSLATE_NOOP("CScreenLayoutMgr", "Four"),
                                 QT_TRANSLATE_NOOP("CScreenLayoutMgr", "Eight"),
                                 QT_TRANSLATE_NOOP("CScreenLayoutMgr", "Sixteen")};
    // The index follows the limit (2, 4, 8 give 0, 1, 2), and device type 2 moves it one step up:
    // eight layers on type 2 give index 3, "Sixteen", matching the 16 from layerLimit.
    int index = 1;
    if (WallHooks::twoLayerSplice())
        index = 0;
    else if (WallHooks::eightLayerSplice())
        index = 2;
    if (deviceFactor() == 2)
        ++index;
    return QCoreApplication::translate("CScreenLayoutMgr", words[index]);
}

namespace {

QString layerLimitWarningText(bool restoreForm)
{
    // The restore form is used by the check of windows already on the wall, the other form by the
    // check of a new rectangle.
    const QString text
        = restoreForm ? QCoreApplication::translate("CScreenLayoutMgr",
                                                    "No more than %1 layers of each entity screen video window.\n"
                                                    "Click 'OK' button to restore the original video window size!")
                      : QCoreApplication::translate("CScreenLayoutMgr",
                                                    "Each entity screen cannot exceed %1 layer Video Window. ");
    return text.arg(layerLimitWord());
}

} // namespace

void showLayerLimitWarning(bool restoreForm)
{
    CDlgInputOrMessage box(CDlgInputOrMessage::Notice, QCoreApplication::translate("CScreenLayoutMgr", "Warning"),
                           layerLimitWarningText(restoreForm), QString(), QApplication::activeWindow());
    // exec blocks until the user dismisses the box.
    box.exec();
}

void showLayerLimitWarningAfterDrop()
{
    // The box is not run inside the drop handler but shown once the drop has finished.
    CDlgInputOrMessage::showNoticeLater(QCoreApplication::translate("CScreenLayoutMgr", "Warning"),
                                        layerLimitWarningText(false), QApplication::activeWindow());
}

bool checkWindowLayerLimit(const QRectF &rect, int wall, int cell, bool warn)
{
    // The cell is ignored, and every screen of the wall is checked.
    Q_UNUSED(cell)
    const bool within = CScreenLayoutMgr::instance()->checkLayerLimit(rect, wall, true);
    if (!within && warn)
        showLayerLimitWarning(false);
    return within;
}

bool checkRectLayerLimit(int wall, qreal x, qreal y, qreal width, qreal height, bool warn)
{
    // Passes cell 0, which checkWindowLayerLimit ignores.
    return checkWindowLayerLimit(QRectF(x, y, width, height), wall, 0, warn);
}

bool checkWallLayerLimit(int wall, bool warn)
{
    // An empty rectangle and countNew false: only the windows already on the wall are counted.
    const bool within = CScreenLayoutMgr::instance()->checkLayerLimit(QRectF(), wall, false);
    if (!within && warn)
        showLayerLimitWarning(true);
    return within;
}
