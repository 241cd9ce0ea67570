#pragma once

#include "cbasedlgrename.h"

// Renames an output group: refuses an empty name and one that a group
// already has (the group being renamed included).
class CDlgGroupReName : public CBaseDlgReName
{
    Q_OBJECT

public:
    explicit CDlgGroupReName(QWidget *parent = nullptr);

    void sl_Ok() override;
};
