#pragma once

#include <QString>

#include <functional>

// Asks the operator for an IP source's name and URL. The dialog that asks
// (the central-control add/edit dialog in its URL mode) lives in a library
// above this one, so the main window installs the asking function at start.
namespace IPSourceEditor {

// Gets the preset texts and returns true with the entered ones when the
// operator confirmed.
using Ask = std::function<bool(QString &name, QString &url)>;

void install(const Ask &ask);

// False when nothing is installed or the operator left without OK; the
// texts are then unchanged.
bool ask(QString &name, QString &url);

} // namespace IPSourceEditor
