#pragma once

#include "cdialog.h"

// The network settings dialog of the control card, matrix port 2 and preview card.
// The main window builds it hidden and owns it. Only the construction exists
// so far; its form and behaviour come with the user layer.
class CDlgIPSetting : public CDialog
{
    Q_OBJECT

public:
    explicit CDlgIPSetting(QWidget *parent = nullptr);
};
