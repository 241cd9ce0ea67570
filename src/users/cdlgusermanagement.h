#pragma once

#include "cdialog.h"

// The user management dialog.
// The main window builds it hidden and owns it. Only the construction exists
// so far; its form and behaviour come with the user layer.
class CDlgUserManagement : public CDialog
{
    Q_OBJECT

public:
    explicit CDlgUserManagement(QWidget *parent = nullptr);
};
