#include "pictureadjust.h"

#include "cbasehost.h"

#include <QAbstractSlider>
#include <QSlider>
#include <QSpinBox>

namespace {

// The device's command for each value, in Value order.
void (CBaseHost::*const kSenders[PictureAdjust::ValueCount])(uint) = {
    &CBaseHost::SendBright, &CBaseHost::SendContrast, &CBaseHost::SendSaturation, &CBaseHost::SendSharp,
    &CBaseHost::SendRed,    &CBaseHost::SendGreen,    &CBaseHost::SendBlue,
};

// The step of a click in the groove or of Page Up/Down; the form's page step
// of 1 is what the arrow keys do.
constexpr int kPageStep = 10;

} // namespace

void PictureAdjust::bind(Value value, QSlider *slider, QSpinBox *box)
{
    m_controls[value].slider = slider;
    m_controls[value].box = box;
}

void PictureAdjust::show(const Values &values, int sliders)
{
    for (Control &control : m_controls)
        control.armed = false;
    for (int i = 0; i < ValueCount; ++i)
        m_controls[i].box->setValue(values[i]);
    for (int i = 0; i < sliders && i < ValueCount; ++i)
        m_controls[i].slider->setValue(values[i]);
}

void PictureAdjust::boxChanged(Value value, int number)
{
    Control &control = m_controls[value];
    if (!control.armed) {
        control.armed = true;
        return;
    }
    (CBaseHost::instance()->*kSenders[value])(uint(number));
    control.slider->setValue(number);
}

void PictureAdjust::sliderReleased(Value value)
{
    Control &control = m_controls[value];
    control.armed = true;
    control.box->setValue(control.slider->value());
}

void PictureAdjust::sliderAction(Value value, int action)
{
    Control &control = m_controls[value];
    control.armed = true;
    // The box bounds the step to its range; its change sends and moves the
    // slider there.
    if (action == QAbstractSlider::SliderPageStepAdd)
        control.box->setValue(control.slider->value() + kPageStep);
    else if (action == QAbstractSlider::SliderPageStepSub)
        control.box->setValue(control.slider->value() - kPageStep);
}

PictureAdjust::Values PictureAdjust::boxValues() const
{
    Values values{};
    for (int i = 0; i < ValueCount; ++i)
        values[i] = m_controls[i].box->cleanText().toInt(nullptr, 10);
    return values;
}
