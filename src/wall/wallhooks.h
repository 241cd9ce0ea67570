#pragma once

#include <QList>
#include <QString>

#include <functional>

class CArrangeView;

// What the wall needs of the layers above it (the main window, the input
// tree, the preview panel). The main window installs each hook when it is
// built; an absent hook answers as a console without that piece would.
namespace WallHooks {

// The main window's wall view ("JointView"); by default looked up under the
// registered main window.
CArrangeView *jointView();
void setJointView(std::function<CArrangeView *()> hook);

// Set once a preview decoder delivered its first frame; false by default.
bool previewFramesSeen();
void setPreviewFramesSeen(std::function<bool()> hook);

// Puts a value on the main window's zoom slider (Widget::setScaleSliderValue);
// nothing without a main window.
void setScaleSliderValue(double value);
void setScaleSlider(std::function<void(double)> hook);

} // namespace WallHooks
