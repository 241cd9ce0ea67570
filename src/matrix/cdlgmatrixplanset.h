#pragma once

#include <QDialog>

// The matrix plan mode dialog (signal pre-switch).
// The main window builds it hidden and owns it. Only the construction exists
// so far; its form and behaviour come with matrix switching.
class CDlgMatrixPlanSet : public QDialog
{
    Q_OBJECT

public:
    explicit CDlgMatrixPlanSet(QWidget *parent = nullptr);

    // Presets the "Open signal preSwitch" choice; users below administrator
    // level (3) may not change it. The check box, and the dialog's setting
    // of the run-time flag, come with the form.
    void setPreviewChecked(bool checked) { m_previewChecked = checked; }
    bool isPreviewChecked() const { return m_previewChecked; }
    void applyUserLevel(int level) { m_editable = level == 3; }
    bool isEditable() const { return m_editable; }

private:
    bool m_previewChecked = false;
    bool m_editable = true;
};
