/*
 * Probes a set of the used numbers upward from 1: the list {1, 2, 4} gives 3.
 */
#include "lowestfreenumber.h"

#include <QSet>

int lowestFreeNumber(const QList<int> &numbers)
{
    const QSet<int> used(numbers.begin(), numbers.end());
    int number = 1;
    while (used.contains(number))
        ++number;
    return number;
}
