#include "wallhooks.h"

#include "carrangeview.h"
#include "mainwindowaccess.h"

#include <QWidget>

namespace {

std::function<CArrangeView *()> &jointViewHook()
{
    static std::function<CArrangeView *()> hook;
    return hook;
}

std::function<bool()> &previewFramesHook()
{
    static std::function<bool()> hook;
    return hook;
}

std::function<void(double)> &scaleSliderHook()
{
    static std::function<void(double)> hook;
    return hook;
}

} // namespace

namespace WallHooks {

CArrangeView *jointView()
{
    if (jointViewHook())
        return jointViewHook()();
    QWidget *window = MainWindowAccess::window();
    return window ? window->findChild<CArrangeView *>(QStringLiteral("JointView")) : nullptr;
}

void setJointView(std::function<CArrangeView *()> hook)
{
    jointViewHook() = std::move(hook);
}

bool previewFramesSeen()
{
    return previewFramesHook() ? previewFramesHook()() : false;
}

void setPreviewFramesSeen(std::function<bool()> hook)
{
    previewFramesHook() = std::move(hook);
}

void setScaleSliderValue(double value)
{
    if (scaleSliderHook())
        scaleSliderHook()(value);
}

void setScaleSlider(std::function<void(double)> hook)
{
    scaleSliderHook() = std::move(hook);
}

} // namespace WallHooks
