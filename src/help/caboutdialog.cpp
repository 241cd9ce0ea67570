#include "caboutdialog.h"

CAboutDialog::CAboutDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("CAboutDialog"));
}
