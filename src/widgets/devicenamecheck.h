#pragma once

#include <QString>

class QWidget;

// Free text the console writes into a device command: names (inputs,
// outputs, plans, central-control commands, IP sources, all 40 bytes on the
// wire), central-control command texts (50 bytes) and stream URLs (100
// bytes). A "<" or ">" would end the command early or start another one on
// the device, control characters have no place in such a text, and a text
// longer than its field would be cut or refused by the device. Every dialog
// that asks for such a text checks it here while it is still open, so the
// user sees why and keeps what was typed.
namespace DeviceNameCheck {

enum class Kind { Name, Command, Url };

constexpr int kNameBytes = 40;

// No "<", no ">" and no control character.
bool acceptable(const QString &text);
// Empty, or only blanks.
bool isBlank(const QString &text);
// Why the text cannot go into a field of `maxBytes` UTF-8 bytes, in the
// user's language; empty when it can. A blank text is not refused here:
// whether it may be empty is the asking dialog's to say.
QString refusal(const QString &text, Kind kind = Kind::Name, int maxBytes = kNameBytes);
// Shows the refusal over `parent` and returns true when the text is
// refused; false (nothing shown) when it is acceptable.
bool refuse(QWidget *parent, const QString &text, Kind kind = Kind::Name, int maxBytes = kNameBytes);

// The notice for an action that needs the device while there is no link.
void showNoLink(QWidget *parent);

} // namespace DeviceNameCheck
