// Keys, Ctrl + wheel and touch pinches of the screen mapping dialog: the
// wheel and the pinch make the current group's cells larger or smaller on
// screen; no key closes the dialog.

#include "cdlgscreengroupsetting.h"
#include "ui_cdlgscreengroupsetting.h"

#include "ctablewidgetscreengroup.h"

#include <QCursor>
#include <QKeyEvent>
#include <QLineF>
#include <QTouchEvent>
#include <QWheelEvent>

#include <algorithm>

namespace {

// Each wheel notch or pinch step adds or removes 5 pixels per row and 8 per column.
constexpr int kRowStep = 5;
constexpr int kColumnStep = 8;
constexpr int kMaxRowHeight = 499;
constexpr int kMaxColumnWidth = 799;
// Shrinking stops before reaching these: a row of 24 would become 19, which is not above 20, so it
// stays 24.
constexpr int kMinRowHeight = 20;    // heights stay above this
constexpr int kMinColumnWidth = 32;  // widths stay above this
// Squared change of the two fingers' distance that makes one step.
constexpr qreal kPinchThreshold = 18;

} // namespace

// Only rows and columns up to the physical counts typed in the form change; text that is not a
// number reads as 0 and leaves the table as it is.
void CDlgScreenGroupSetting::stepTableCells(bool grow)
{
    CTableWidgetScreenGroup *cells = currentTable();
    if (!cells)
        return;
    const int rowCount = std::min(ui->lineEdit_Y_Physics->text().toInt(), cells->rowCount());
    const int columnCount = std::min(ui->lineEdit_X_Physics->text().toInt(), cells->columnCount());
    for (int r = 0; r < rowCount; ++r) {
        const int height = cells->rowHeight(r) + (grow ? kRowStep : -kRowStep);
        // Growing takes a height of at most 499; shrinking takes a height only while it stays
        // above 20.
        if (grow ? height <= kMaxRowHeight : height > kMinRowHeight)
            cells->setRowHeight(r, height);
    }
    for (int c = 0; c < columnCount; ++c) {
        const int width = cells->columnWidth(c) + (grow ? kColumnStep : -kColumnStep);
        if (grow ? width <= kMaxColumnWidth : width > kMinColumnWidth)
            cells->setColumnWidth(c, width);
    }
}

void CDlgScreenGroupSetting::pinch(QTouchEvent *event)
{
    // Lifting a finger or adding a third resets the baseline, so the next two-finger event starts
    // a new measurement.
    const QList<QTouchEvent::TouchPoint> points = event->touchPoints();
    bool released = false;
    for (const QTouchEvent::TouchPoint &point : points)
        released = released || point.state() == Qt::TouchPointReleased;
    if (released || points.size() > 2) {
        m_pinchDistance = 0;
        return;
    }
    // A single finger neither steps nor resets.
    if (points.size() != 2)
        return;
    const qreal distance = QLineF(points.at(0).pos(), points.at(1).pos()).length();
    // The first two-finger event only records the distance.
    if (m_pinchDistance == 0) {
        m_pinchDistance = distance;
        return;
    }
    const qreal change = distance - m_pinchDistance;
    // A change of 5 from a baseline of 100 (25 > 18) steps and moves the baseline to 105; a change
    // of 4 (16) does nothing and keeps the old baseline.
    if (change * change > kPinchThreshold) {
        stepTableCells(change > 0);
        m_pinchDistance = distance;
    }
}

bool CDlgScreenGroupSetting::eventFilter(QObject *watched, QEvent *event)
{
    // Ctrl + wheel over a table sizes its cells instead of scrolling it.
    if (event->type() == QEvent::Wheel && watched != this) {
        for (int index = 0; index < kGroupCount; ++index) {
            if (watched != table(index)->viewport())
                continue;
            auto *wheel = static_cast<QWheelEvent *>(event);
            // Without Ctrl the event is not consumed, so the table scrolls as usual.
            if (!m_ctrlHeld && !(wheel->modifiers() & Qt::ControlModifier))
                return false;
            stepTableCells(wheel->angleDelta().y() > 0);
            return true;
        }
    }

    if (watched == this) {
        switch (event->type()) {
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd: {
            // The touch position is taken from the cursor; every touch event feeds the pinch, but
            // it is only consumed over a visible table.
            bool overTable = false;
            for (int index = 0; index < kGroupCount; ++index) {
                const CTableWidgetScreenGroup *cells = table(index);
                overTable = overTable
                            || (cells->isVisible() && cells->rect().contains(cells->mapFromGlobal(QCursor::pos())));
            }
            pinch(static_cast<QTouchEvent *>(event));
            if (overTable)
                return true;
            break;
        }
        default:
            break;
        }
    }
    return CDialog::eventFilter(watched, event);
}

void CDlgScreenGroupSetting::keyPressEvent(QKeyEvent *event)
{
    // Every key stays here: Escape must not close the dialog.
    if (event->key() == Qt::Key_Control)
        m_ctrlHeld = true;
    event->accept();
}

void CDlgScreenGroupSetting::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Control)
        m_ctrlHeld = false;
    event->accept();
}

void CDlgScreenGroupSetting::wheelEvent(QWheelEvent *event)
{
    if (m_ctrlHeld || (event->modifiers() & Qt::ControlModifier))
        stepTableCells(event->angleDelta().y() > 0);
    // Accepted either way, so the wheel never reaches the parent.
    event->accept();
}
