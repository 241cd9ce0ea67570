#include "cdlgcolor.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

CDlgColor::CDlgColor(QWidget *parent)
    : QColorDialog(parent)
{
    setOption(QColorDialog::NoButtons);

    QFont font;
    font.setPointSize(9);

    // Only the direct children carry the texts to replace; the comparisons
    // are against the toolkit's own English texts, and the replacements stay
    // English whatever the language (the board lives for one exec only).
    const QObjectList children = this->children();
    for (QObject *child : children) {
        if (auto *button = qobject_cast<QPushButton *>(child)) {
            if (button->text() == QLatin1String("&Pick Screen Color"))
                button->setText(QStringLiteral("Capture Screen Color"));
            if (button->text() == QLatin1String("&Add to Custom Colors"))
                button->setText(QStringLiteral("Add To Custom Color"));
            button->setFont(font);
        } else if (auto *group = qobject_cast<QGroupBox *>(child)) {
            group->setFont(font);
        } else if (auto *label = qobject_cast<QLabel *>(child)) {
            if (label->text() == QLatin1String("&Basic colors"))
                label->setText(QStringLiteral("Base Color"));
            else if (label->text() == QLatin1String("&Custom colors"))
                label->setText(QStringLiteral("Add To Custom Color"));
            label->setFont(font);
        } else if (auto *widget = qobject_cast<QWidget *>(child)) {
            widget->setFont(font);
        }
    }
}

CDlgColor::~CDlgColor() = default;
