#pragma once

#include "cdialog.h"

// The polling tour and schedule dialog.
// The main window builds it hidden and owns it. Only the construction exists
// so far; its form and behaviour come with the plans.
class CDlgPoll : public CDialog
{
    Q_OBJECT

public:
    explicit CDlgPoll(QWidget *parent = nullptr);
};
