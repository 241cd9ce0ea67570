#pragma once

#include <QString>

// Reading the addresses and ports that users type into the network and
// login address dialogs. Anything refused here would reach the device or
// the link as some other address.

// Exactly four decimal octets 0 to 255 joined by "."; digits only, no sign.
bool parseDottedAddress(const QString &text, uint octets[4]);

// A decimal port from `minimum` to `maximum`; digits only, no sign.
bool parsePortNumber(const QString &text, int minimum, int maximum, uint *port);
