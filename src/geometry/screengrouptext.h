#pragma once

#include <QString>

// The texts by which a screen-group cell or the output channel list shows an
// output, and the one way back from such a text to the output port.
namespace ScreenGroupText {

// tr("Out%1") with the port, in the current language.
QString outputText(int port);

// The output port a cell or list text shows: its trailing digits, 0 for an
// empty text or one that ends in no number. Reading the digits rather than
// what follows the translated prefix keeps texts written before a language
// switch readable.
int outputPortOf(const QString &text);

} // namespace ScreenGroupText
