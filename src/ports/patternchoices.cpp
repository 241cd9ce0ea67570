/*
 * Wires each pattern radio button found in a form to a callback with that button's mode, copying
 * both the mode and the callback into every connection.
 */
#include "patternchoices.h"

#include <QRadioButton>

void connectPatternChoices(QWidget *form, const std::function<void(int mode)> &choose)
{
    for (const PatternChoice &choice : kPatternChoices) {
        auto *button = form->findChild<QRadioButton *>(QLatin1String(choice.button));
        if (!button)
            continue;
        const int mode = choice.mode;
        QObject::connect(button, &QRadioButton::clicked, form, [choose, mode] { choose(mode); });
    }
}
