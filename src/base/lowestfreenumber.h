#pragma once

#include <QList>

// The number a new row takes: the smallest number from 1 up that is not in
// use. Numbers are never renumbered, so a deleted one is taken again first.
// Shared by the central-control list and the IP card's source list.
int lowestFreeNumber(const QList<int> &numbers);
