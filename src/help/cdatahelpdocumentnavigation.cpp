#include "cdatahelpdocumentnavigation.h"

CDataHelpDocumentNavigation::CDataHelpDocumentNavigation(QWidget *parent)
    : QDialog(parent)
{
}
