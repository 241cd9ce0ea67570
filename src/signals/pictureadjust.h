#pragma once

#include <array>

class QSlider;
class QSpinBox;

// The live picture adjustment that the input and output signal-adjust
// dialogs share: seven values (brightness, contrast, saturation, sharpness,
// red, green, blue), each a slider coupled to a value box. A value goes to
// the device, as one short command without a port, each time its box
// changes, but only once the value is armed: the first change reported by
// the box (the dialog filling it), or the first release or action of the
// slider, arms it without sending.
class PictureAdjust
{
public:
    enum Value { Bright, Contrast, Saturation, Sharp, Red, Green, Blue, ValueCount };
    using Values = std::array<int, ValueCount>;

    void bind(Value value, QSlider *slider, QSpinBox *box);

    // Fills the boxes (and, for the first `sliders` values, the sliders)
    // with what the port's record holds; every value starts unarmed.
    void show(const Values &values, int sliders);

    // The box changed: sent and shown on the slider once armed.
    void boxChanged(Value value, int number);
    // The slider's handle was let go: the box takes the slider's value.
    void sliderReleased(Value value);
    // A slider action: page steps move the box by 10; others only arm.
    void sliderAction(Value value, int action);

    // What the boxes display, read as numbers (0 for an emptied box).
    Values boxValues() const;

private:
    struct Control
    {
        QSlider *slider = nullptr;
        QSpinBox *box = nullptr;
        bool armed = false;
    };
    std::array<Control, ValueCount> m_controls;
};
