#include "ccombobox.h"

void CComboBox::showPopup()
{
    emit showPopSig();
    QComboBox::showPopup();
}

void CComboBox::hidePopup()
{
    // A box that is itself hidden closes its popup silently.
    if (isVisible())
        emit hidPopSig();
    QComboBox::hidePopup();
}
