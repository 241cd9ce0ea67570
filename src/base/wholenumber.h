#pragma once

#include <QString>

// A whole number typed by a user, read as the device and the link take it:
// decimal digits only, within [minimum, maximum]. QString's own readers
// also take a sign and surrounding blanks ("+5", " 5"), which would then
// reach the device as a value the user did not write. `value` is set only
// when the text is taken; it may be null.
bool parseWholeNumber(const QString &text, int minimum, int maximum, int *value);
