// What the wall library asks of the main window: it sits below it and
// reaches it through these hooks only.

#include "widget.h"

#include "ui_widget.h"
#include "cdatainputitem.h"
#include "ctreewidgetsignal.h"
#include "ctreewidgetsignalmgr.h"
#include "cusableportmgr.h"
#include "cvideopreviewitem.h"
#include "cvideopreviewwidget.h"
#include "wallhooks.h"

namespace {

int portOfItem(QTreeWidgetItem *item)
{
    const CDataInputItem *record = g_pTreeWidgetSignalMgr ? g_pTreeWidgetSignalMgr->dataOfItem(item) : nullptr;
    return record ? record->m_nPort : 0;
}

} // namespace

void Widget::installWallHooks()
{
    WallHooks::Hooks hooks;
    CArrangeView *view = ui->JointView;
    hooks.jointView = [view] { return view; };
    hooks.previewFramesSeen = [this] { return m_bPreviewFramesSeen.load(); };
    hooks.setScaleSliderValue = [this](double value) { setScaleSliderValue(value); };
    hooks.userLevel = [this] { return updateUserLevel(); };
    hooks.hasRight = [this](int right) { return hasRight(right); };
    hooks.setWallPressed = [this](bool pressed) { setWallPressed(pressed); };
    // The input tree's current and first input and an input's name, read
    // from the tree and the input-port model.
    hooks.currentInputPort = [this] { return portOfItem(getSignalTreeWidget()->currentItem()); };
    hooks.firstInputPort = [] {
        if (!g_pTreeWidgetSignalMgr)
            return 0;
        const QList<QTreeWidgetItem *> items = g_pTreeWidgetSignalMgr->itemList();
        return items.isEmpty() ? 0 : portOfItem(items.first());
    };
    hooks.inputName = [](int port) {
        QTreeWidgetItem *item = g_pTreeWidgetSignalMgr ? g_pTreeWidgetSignalMgr->itemOfPort(port) : nullptr;
        return item ? item->text(0) : QString();
    };
    hooks.previewCellPorts = [this] {
        QList<int> ports;
        if (CVideoPreviewWidget *panel = getVideoPreviewWidget()) {
            for (const CVideoPreviewItem *cell : panel->items)
                ports.append(cell->inputPort);
        }
        return ports;
    };
    hooks.twoLayerSplice = [] { return !g_pUsablePortMgr || g_pUsablePortMgr->m_bTwoLayerSplice; };
    hooks.eightLayerSplice = [] { return g_pUsablePortMgr && g_pUsablePortMgr->m_bEightLayerSplice; };
    WallHooks::install(hooks);
}

void Widget::removeWallHooks()
{
    WallHooks::install({});
}
