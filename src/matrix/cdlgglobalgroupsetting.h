#pragma once

#include <QDialog>

// The global group mode dialog.
// The main window builds it hidden and owns it. Only the construction exists
// so far; its form and behaviour come with matrix switching.
class CDlgGlobalGroupSetting : public QDialog
{
    Q_OBJECT

public:
    explicit CDlgGlobalGroupSetting(QWidget *parent = nullptr);
};
