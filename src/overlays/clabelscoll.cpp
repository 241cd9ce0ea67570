#include "clabelscoll.h"

CLabelScoll::CLabelScoll(QWidget *parent)
    : QWidget(parent)
{
}
