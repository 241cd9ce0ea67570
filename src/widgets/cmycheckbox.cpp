/*
 * A QCheckBox subclass that adds no behaviour of its own.
 */
#include "cmycheckbox.h"

CMyCheckBox::CMyCheckBox(QWidget *parent)
    : QCheckBox(parent)
{
}
