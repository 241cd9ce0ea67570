/*
 * Sizes the single column of a tree to its contents. A visible tree is sized at once. A hidden
 * tree gets a one-shot event filter that waits for its first Show event, sizes the column, then
 * removes and deletes itself.
 */
#include "treecolumnsizing.h"

#include <QEvent>
#include <QHeaderView>
#include <QTreeView>

namespace {

const char kWaiterName[] = "firstShowSizing";

void sizeColumnToContents(QTreeView *view)
{
    QHeaderView *header = view->header();
    header->setSectionResizeMode(QHeaderView::ResizeToContents);
    header->setStretchLastSection(false);
}

// Waits for the view's first showing, sizes its column and goes.
class FirstShowSizing : public QObject
{
public:
    // The filter is a child of the view, so it is destroyed with the view even if the view is
    // never shown. Its object name lets a second call find it and skip adding another.
    explicit FirstShowSizing(QTreeView *view)
        : QObject(view)
    {
        setObjectName(QLatin1String(kWaiterName));
        view->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Show) {
            auto *view = static_cast<QTreeView *>(watched);
            view->removeEventFilter(this);
            sizeColumnToContents(view);
            deleteLater();
        }
        // Returning false lets the Show event reach the view as usual.
        return false;
    }
};

} // namespace

void sizeColumnToContentsWhenShown(QTreeView *view)
{
    if (!view)
        return;
    if (view->isVisible())
        sizeColumnToContents(view);
    // A tree set up again before it was shown waits once.
    else if (!view->findChild<QObject *>(QLatin1String(kWaiterName), Qt::FindDirectChildrenOnly))
        new FirstShowSizing(view);
}
