#pragma once

#include <QDialog>

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

// The global group mode dialog: one stored preference, the global use of
// the output groups. A change of the box is stored at once (run-time flag
// and "MatrixPlanGroup/IsGloabalUse"), except while the box is first
// filled. The main window builds it hidden and owns it. Built in code.
class CDlgGlobalGroupSetting : public QDialog
{
    Q_OBJECT

public:
    explicit CDlgGlobalGroupSetting(QWidget *parent = nullptr);

    void setGlobalChecked(bool checked);
    bool isGlobalChecked() const;
    // Below level 2 the box is disabled for the rest of the run.
    void applyUserLevel(int level);
    bool isEditable() const;

    QCheckBox *m_pChkGlobal = nullptr;
    QGroupBox *m_pGroupBox = nullptr;
    QLabel *m_pLblTitle = nullptr;
    QPushButton *m_pBtnClose = nullptr;      // "Close"
    QPushButton *m_pBtnTitleClose = nullptr;

public slots:
    void sl_StartPlanPreview(bool flag);
    void sl_OK();
    void sl_Close();
    void sl_Cancel();
    void sl_Close_Press();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void initUi();
    void retranslate();
    // Sizes the dialog to its content and its title, then places the panel,
    // the title bar, the title and the close button for that size.
    void placeFrame();

    bool m_bSuppress = true;
    bool m_bLocked = false; // a plain user was seen: the box stays disabled
    bool m_bDragging = false;
    QPoint m_dragFrom;
};
