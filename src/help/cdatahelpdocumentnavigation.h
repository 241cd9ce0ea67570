#pragma once

#include <QDialog>

// The help navigator.
// The main window builds it hidden and owns it. Only the construction exists
// so far; its form and behaviour come with help and warnings.
class CDataHelpDocumentNavigation : public QDialog
{
    Q_OBJECT

public:
    explicit CDataHelpDocumentNavigation(QWidget *parent = nullptr);
};
