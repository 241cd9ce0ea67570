#pragma once

#include <QString>

class QWidget;

// Names the console sends to the device inside "<#…/name>" frames (inputs,
// matrix and splicing plans). A "<" or ">" would end or open a frame early
// on the device, and control characters have no place in a name, so such
// names are refused before anything is sent or stored.
namespace DeviceNameCheck {

bool acceptable(const QString &name);
// Shows the names notice over `parent` and returns true when the name is
// refused; false (nothing shown) when it is acceptable.
bool refuse(QWidget *parent, const QString &name);

} // namespace DeviceNameCheck
