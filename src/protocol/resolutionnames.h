#pragma once

#include <QString>

#include <string_view>

// Resolution codes shared by the resolution replies and the resolution
// commands: 0 not recognised, 1 no input, 2 the device's "unknow", 3 to 31 a
// resolution (23 is given to none).
enum ResolutionCode { ResolutionUnknownText = 0, ResolutionNoInput = 1, ResolutionUnknow = 2 };

// Looks for the device's resolution words in `text` (as substrings, in the
// table's order; the device pads some widths and heights to four digits,
// "1280x0720x60Hz") and returns the code of the first one found. The text is
// then replaced by the word's display form ("1280x720x60Hz"). A text without a
// known word gives 0 and stays as it is. Reads only translations: callable
// from any thread.
int resolutionCodeFromText(QString &text);

// The same look-up on bytes as received, for the decoding pass: the code of
// the first table word found, with `display` set to its display form; 0 when
// the bytes hold no table word (`display` untouched). The words of the
// device's other answers ("noinput", "unknow") are left to
// resolutionCodeFromText.
int resolutionCodeFromWord(std::string_view text, QString *display);
// The same, with `display` pointed at the shared display text instead of a
// copy of it (which costs two atomic counts per reply); the text lives as
// long as the program.
int resolutionCodeFromWord(std::string_view text, const QString **display);
