#pragma once

#include <QColor>
#include <QString>

#include <functional>

class QToolButton;
class QWidget;

// The standard dialogs that the per-port dialogs open (colour, file, notice)
// go through these providers, so that a test can answer them. Setting an
// empty function restores the standard dialog; each setter returns the
// provider it replaced.
namespace PortDialogHooks {

// The colour dialog: the initial colour in, the chosen one out (invalid when
// cancelled).
using ColorPicker = std::function<QColor(const QColor &initial)>;
// The open-file dialog: the chosen path, empty when cancelled.
using FileChooser = std::function<QString(QWidget *parent, const QString &caption, const QString &dir,
                                          const QString &filter)>;
// A notice with one button (the console's message box, type 2).
using Notice = std::function<void(QWidget *parent, const QString &title, const QString &text)>;

ColorPicker setColorPicker(ColorPicker picker);
FileChooser setFileChooser(FileChooser chooser);
Notice setNotice(Notice notice);

QColor pickColor(const QColor &initial);
QString chooseOpenFile(QWidget *parent, const QString &caption, const QString &dir, const QString &filter);
void showNotice(QWidget *parent, const QString &title, const QString &text);

} // namespace PortDialogHooks

// The solid-colour step of the picture dialogs: the colour dialog, always
// starting from white; a chosen colour recolours the swatch and is returned,
// a cancelled dialog changes nothing and gives an invalid colour.
QColor pickSwatchColor(QToolButton *swatch);
