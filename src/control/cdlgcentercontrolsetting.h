#pragma once

#include "cdialog.h"

// The central-control command list.
// The main window builds it hidden and owns it. Only the construction exists
// so far; its form and behaviour come with central control.
class CDlgCenterControlSetting : public CDialog
{
    Q_OBJECT

public:
    explicit CDlgCenterControlSetting(QWidget *parent = nullptr);
};
