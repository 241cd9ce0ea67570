#pragma once

#include <QString>

// Names the console writes into the device's fixed name fields ("<#InputMsg",
// "<#OutputMsg", "<#JZPlan", "<#PJPlan"): the name's UTF-8 bytes padded with
// zero bytes to 40. Every rename of such a name goes through these checks.
namespace DeviceNames {

constexpr int FieldBytes = 40;

// A name the device command can carry: no "<" or ">" (they would end the
// command or start another) and no control character.
bool isSafe(const QString &name);
// Whether the name's UTF-8 form fits the field.
bool fits(const QString &name);

// The notice for an unsafe name, in the user's language (context
// "DeviceNames"): the title and the text.
QString refusalTitle();
QString refusalText();

} // namespace DeviceNames
