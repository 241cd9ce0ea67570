#pragma once

#include "cdialog.h"

// The output resolution and background picture dialog of the walls.
// The main window builds it hidden and owns it. Only the construction exists
// so far; its form and behaviour come with the wall geometry.
class CDlgSpliceSetResolution : public CDialog
{
    Q_OBJECT

public:
    explicit CDlgSpliceSetResolution(QWidget *parent = nullptr);
};
