#pragma once

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

// The matrix plan mode dialog: switches the matrix page between direct
// switching and preSwitch mode, in which routing only stages inputs until
// the preview switch sends them. Toggling applies at once; closing stores
// the box in the run-time flag and recolours the matrix plans. Built in
// code; frameless and moved by dragging its background.
class CDlgMatrixPlanSet : public QDialog
{
    Q_OBJECT

public:
    explicit CDlgMatrixPlanSet(QWidget *parent = nullptr);

    // Fills the box with the current mode; the toggle this causes on the
    // first opening is not applied.
    void setPreviewChecked(bool checked);
    bool isPreviewChecked() const;
    // A user below level 2 sees the box disabled and why in the title.
    void applyUserLevel(int level);
    bool isEditable() const;

    QCheckBox *m_pChkPreSwitch;
    QPushButton *m_pBtnTitleClose;
    QPushButton *m_pBtnClose;
    QGroupBox *m_pGrpPlanSet;
    QLabel *m_pLblTitle;

public slots:
    void sl_StartPlanPreview(bool flag);
    void sl_Close();
    void sl_OK();
    void sl_Cancel();
    void sl_Close_Press();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    bool m_bLoading = true;
    bool m_bDragging = false;
    QPoint m_dragFrom;
};
