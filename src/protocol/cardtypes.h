#pragma once

#include <QString>

#include <string_view>

// Card-type codes: the integer that names the card behind a port. The device
// reports a card by its word ("HDMI", "PJ-HDMI", ...); the console keeps the
// code and shows the name. Pure functions, callable from any thread.

// Display name of a code; "unknow" for every code without a name (22 is the
// capitalised "Unknow", as the device itself spells it).
QString getCardTypeName(unsigned code);

// Code of a card word as the port scan reports it (exact, case-sensitive);
// 0 for a word the console does not know.
int portTypeCode(const QString &name);
int portTypeCode(std::string_view word);

// A card word that names a splice card of the "PJ-" families. Seeing such a
// word tells the console the device has a splicing card, even when the exact
// word is not in the code table.
bool cardNameMarksSplice(const QString &name);
bool cardNameMarksSplice(std::string_view word);

// Splice cards: codes 23 to 44.
bool isSpliceCardType(int code);
// Cards that carry video over twisted pair (CAT).
bool isCatCardType(int code);

// Port direction of a report: 1 input, 2 output, 0 neither.
enum PortDirection { PortNeither = 0, PortIn = 1, PortOut = 2 };

// 1 when the text contains "In" (anywhere, case-sensitive), else 2 when it
// contains "Out", else 0; a text holding both is an input.
int directionFromText(const QString &text);
// "In" for 1, "Out" for 2, empty otherwise.
QString directionToText(int direction);
