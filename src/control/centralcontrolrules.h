#pragma once

#include <QList>
#include <QString>

#include "lowestfreenumber.h"

// Rules shared by the central-control list and the IP card's source list.
namespace CentralControl {

// The number a new row takes; the IP card's source list numbers alike.
using ::lowestFreeNumber;

// Whether every character is one of 0-9, A-F or a-f. Empty and odd-length
// texts pass: the device reads the digits itself.
bool isHexText(const QString &text);

} // namespace CentralControl
