// Command tiles that fit their captions. The form gives every tile of the
// toolbar pages 81 x 84 pixels, which the Chinese captions fit; several
// English ones ("CommandMonitor", "GlobalGroup") and longer wall names do
// not. Such a tile keeps its height and grows to its caption; on the page
// whose tiles sit at fixed places the tiles after it move along.

#include "widget.h"
#include "widget_forms.h"
#include "widget_ribbon.h"

#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVariant>

#include <algorithm>

namespace {

// Room left and right of the widest caption line.
constexpr int kCaptionPadding = 6;

const char kBaseGeometry[] = "lumarionBaseGeometry";
const char kBaseWidth[] = "lumarionBaseWidth";

// The width a tile's caption or wall name needs; 0 for a widget that is not
// a command tile (the rotation and language strips, the separators).
int neededWidth(QWidget *tile)
{
    if (!tile->findChild<QPushButton *>(QString(), Qt::FindDirectChildrenOnly))
        return 0;
    if (auto *caption = tile->findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly)) {
        caption->ensurePolished();
        const QFontMetrics metrics = caption->fontMetrics();
        int widest = 0;
        for (const QString &line : caption->text().split(QLatin1Char('\n')))
            widest = std::max(widest, metrics.horizontalAdvance(line));
        const QMargins margins = caption->contentsMargins();
        return widest + margins.left() + margins.right() + 2 * kCaptionPadding;
    }
    if (auto *name = tile->findChild<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly)) {
        name->ensurePolished();
        const QMargins margins = name->textMargins();
        // The edit's frame and its inner margin take a few pixels per side.
        return name->fontMetrics().horizontalAdvance(name->text()) + margins.left() + margins.right()
               + 2 * kCaptionPadding + 8;
    }
    return 0;
}

} // namespace

void Widget::fitTileCaptions()
{
    QWidget *const pages[] = {ui->tabDeviceConnect, ui->tabMatrixChange, ui->tabVideoSplice, ui->tabSystemSetting};
    for (QWidget *page : pages) {
        QList<QWidget *> children = page->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
        if (page->layout()) {
            // In a layout the form's size of a tile is its minimum.
            for (QWidget *child : children) {
                const int needed = neededWidth(child);
                if (needed == 0)
                    continue;
                if (!child->property(kBaseWidth).isValid())
                    child->setProperty(kBaseWidth, child->minimumWidth());
                child->setFixedWidth(std::max(child->property(kBaseWidth).toInt(), needed));
            }
            continue;
        }
        // The form's geometry is the base of every fit, so that a language
        // change back to shorter captions gives the tiles their size again.
        for (QWidget *child : children) {
            if (!child->property(kBaseGeometry).isValid())
                child->setProperty(kBaseGeometry, child->geometry());
        }
        std::sort(children.begin(), children.end(), [](QWidget *a, QWidget *b) {
            return a->property(kBaseGeometry).toRect().x() < b->property(kBaseGeometry).toRect().x();
        });
        int shift = 0;
        for (QWidget *child : children) {
            const QRect base = child->property(kBaseGeometry).toRect();
            const int width = std::max(base.width(), neededWidth(child));
            child->setMinimumWidth(width);
            child->setMaximumWidth(width);
            child->setGeometry(base.x() + shift, base.y(), width, base.height());
            shift += width - base.width();
        }
    }
}

void Widget::refitTileCaptions()
{
    if (isVisible()) {
        fitTileCaptions();
        return;
    }
    m_bTileCaptionsUnfitted = true;
}

void Widget::setVisible(bool visible)
{
    if (visible) {
        ui.buildNow();
        ribbon.buildNow();
        if (!m_bTreesStyled) {
            m_bTreesStyled = true;
            styleTrees();
        }
    }
    if (visible && m_bTileCaptionsUnfitted) {
        m_bTileCaptionsUnfitted = false;
        fitTileCaptions();
    }
    QDialog::setVisible(visible);
}
