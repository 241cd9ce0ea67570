#pragma once

#include <QList>
#include <QString>

// Rules shared by the central-control list and the IP card's source list.
namespace CentralControl {

// The number a new row takes: the smallest number from 1 up that is not in
// use. Numbers are never renumbered, so a deleted one is taken again first.
int lowestFreeNumber(const QList<int> &numbers);

// Whether every character is one of 0-9, A-F or a-f. Empty and odd-length
// texts pass: the device reads the digits itself.
bool isHexText(const QString &text);

} // namespace CentralControl
