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

    // Presets the "Open global group" choice; users below administrator
    // level (3) may not change it. The check box comes with the form.
    void setGlobalChecked(bool checked) { m_globalChecked = checked; }
    bool isGlobalChecked() const { return m_globalChecked; }
    void applyUserLevel(int level) { m_editable = level == 3; }
    bool isEditable() const { return m_editable; }

private:
    bool m_globalChecked = false;
    bool m_editable = true;
};
