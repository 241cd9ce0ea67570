// What the wall library asks of the main window: it sits below it and
// reaches it through these hooks only.

#include "widget.h"

#include "ui_widget.h"
#include "wallhooks.h"

void Widget::installWallHooks()
{
    CArrangeView *view = ui->JointView;
    WallHooks::setJointView([view] { return view; });
    WallHooks::setPreviewFramesSeen([this] { return m_bPreviewFramesSeen.load(); });
    WallHooks::setScaleSlider([this](double value) { setScaleSliderValue(value); });
}

void Widget::removeWallHooks()
{
    WallHooks::setJointView(nullptr);
    WallHooks::setPreviewFramesSeen(nullptr);
    WallHooks::setScaleSlider(nullptr);
}
