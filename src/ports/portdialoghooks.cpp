/*
 * Keeps one replaceable provider each for the colour, file and notice dialogs in function-local
 * statics, which stay empty until a setter fills them. pickColor, chooseOpenFile and showNotice
 * call the provider when one is set and otherwise open the standard dialog. pickSwatchColor builds
 * on pickColor to recolour a tool button.
 */
#include "portdialoghooks.h"

#include "cdlginputormessage.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QToolButton>

namespace PortDialogHooks {

namespace {

ColorPicker &colorPicker()
{
    static ColorPicker picker;
    return picker;
}

FileChooser &fileChooser()
{
    static FileChooser chooser;
    return chooser;
}

Notice &notice()
{
    static Notice current;
    return current;
}

} // namespace

ColorPicker setColorPicker(ColorPicker picker)
{
    // The old provider is copied out before the move, so the caller can restore it later by
    // passing it back.
    ColorPicker previous = colorPicker();
    colorPicker() = std::move(picker);
    return previous;
}

FileChooser setFileChooser(FileChooser chooser)
{
    FileChooser previous = fileChooser();
    fileChooser() = std::move(chooser);
    return previous;
}

Notice setNotice(Notice replacement)
{
    Notice previous = notice();
    notice() = std::move(replacement);
    return previous;
}

QColor pickColor(const QColor &initial)
{
    if (colorPicker())
        return colorPicker()(initial);
    // A null parent leaves the standard colour dialog without an owner window.
    return QColorDialog::getColor(initial, nullptr);
}

QString chooseOpenFile(QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
{
    if (fileChooser())
        return fileChooser()(parent, caption, dir, filter);
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

void showNotice(QWidget *parent, const QString &title, const QString &text)
{
    if (notice()) {
        notice()(parent, title, text);
        return;
    }
    // Shown modally, so showNotice returns only once the box is closed.
    CDlgInputOrMessage box(CDlgInputOrMessage::Notice, title, text, QString(), parent);
    box.exec();
}

} // namespace PortDialogHooks

QColor pickSwatchColor(QToolButton *swatch)
{
    const QColor color = PortDialogHooks::pickColor(Qt::white);
    if (!color.isValid())
        return QColor();
    // Pure red gives "background-color:rgb(255,0,0);border:none;".
    swatch->setStyleSheet(QStringLiteral("background-color:rgb(%1,%2,%3);border:none;")
                              .arg(color.red())
                              .arg(color.green())
                              .arg(color.blue()));
    return color;
}
