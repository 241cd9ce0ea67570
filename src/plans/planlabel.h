#pragma once

#include <QString>

class QMimeData;

// A plan item's label is the translated "预案%1：" prefix with the plan's
// number, followed by the plan's name; the colon is the full-width U+FF1A.
namespace PlanLabel {

// The full-width colon that ends every label prefix.
QChar colon();
// Everything after the first full-width colon; the whole label without one.
QString name(const QString &label);
// Everything up to and including the first full-width colon; empty without.
QString prefix(const QString &label);
// The number between the plan word ("预案" or its English "Plan") and the
// colon of the prefix, as text; empty when the prefix has neither word or
// no colon. Labels built before a language change keep the other word, so
// both are read.
QString numberText(const QString &label);
// numberText as a number; 0 when it is empty or not a number.
int number(const QString &label);
// The UTF-8 length limit of a plan name on the device.
constexpr int kMaxNameBytes = 40;
bool fitsDevice(const QString &name);
// What a plan tree drags: the dragged label, under the tree's own type, so
// a drop only reorders within the tree it came from. Null below level 2,
// which may not reorder plans.
QMimeData *dragData(const QString &label, const QString &mimeType);

} // namespace PlanLabel
