#pragma once

#include "cdialog.h"

// The screen-group dialog: which output feeds each screen of a wall.
// The main window builds it hidden and owns it. Only the construction exists
// so far; its form and behaviour come with the wall geometry.
class CDlgScreenGroupSetting : public CDialog
{
    Q_OBJECT

public:
    explicit CDlgScreenGroupSetting(QWidget *parent = nullptr);
};
