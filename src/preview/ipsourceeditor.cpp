/*
 * Holds one installed asking function in a function-local static. It runs that function on copies
 * of the texts, so the caller's name and URL change only on confirmation.
 */
#include "ipsourceeditor.h"

namespace IPSourceEditor {

namespace {
Ask &installed()
{
    static Ask ask;
    return ask;
}
} // namespace

void install(const Ask &ask)
{
    installed() = ask;
}

bool ask(QString &name, QString &url)
{
    if (!installed())
        return false;
    QString enteredName = name;
    QString enteredUrl = url;
    if (!installed()(enteredName, enteredUrl))
        return false;
    name = enteredName;
    url = enteredUrl;
    return true;
}

} // namespace IPSourceEditor
