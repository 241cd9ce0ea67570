#pragma once

#include "lazyform.h"

#include <QDialog>
#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>

namespace Ui {
class CDlgSplice;
}
class CDlgScreenGroupSetting;
class QLabel;
class QSpinBox;

// The splice dialog: rows, columns and margin of each of the five walls,
// and the resolution of the preview card's streams. OK applies a new layout
// to the screen groups, the wall view, the project and the device at once.
// The main window builds it hidden, keeps its per-wall values current and
// opens it from the screen mapping dialog.
class CDlgSplice : public QDialog
{
    Q_OBJECT

public:
    // What the dialog needs of the main window, which installs them.
    struct Hooks
    {
        std::function<int()> userLevel; // 3 administrator, 2 user, 0 other
        std::function<void(bool all)> refreshJointView;
        std::function<void(const int rows[5], const int columns[5], const QList<bool> &changed)> updateJointViewLayout;
        std::function<void(const int margins[5])> setWallMargins;
    };

    explicit CDlgSplice(QWidget *parent = nullptr, FormTiming timing = FormTiming::Now);
    ~CDlgSplice() override;

    void setVisible(bool visible) override;

    void setHooks(const Hooks &hooks) { m_hooks = hooks; }
    void setScreenGroupDialog(CDlgScreenGroupSetting *dialog) { m_pScreenGroups = dialog; }

    // Index 0 to 4 for walls 1 to 5: screen rows and columns, margin in
    // pixels. The main window's project load writes them.
    int rows[5] = {1, 1, 1, 1, 1};
    int columns[5] = {1, 1, 1, 1, 1};
    int marginPix[5] = {0, 0, 0, 0, 0};
    // The preview stream resolution last chosen or reported ("1280*720").
    QString previewResolution;
    // How long a notice stays; tests shorten it.
    int noticePauseMs = 1500;

    // The spin boxes take the stored rows, columns and margins.
    void loadControls();
    // Opens the dialog modally on a wall's tab (1 to 5), the tabs named
    // after the walls; what the screen mapping dialog's button asks for.
    int openForWall(int wall, const QStringList &wallNames);

    // The resolution part of the device's "<^HSResolution_is_" answer.
    void setPreviewResolution(const QString &text);

    // Waits the notice pause with events running, then empties the notices.
    void pauseAndClearNotices();

    QSpinBox *rowSpin(int index) const;
    QSpinBox *columnSpin(int index) const;
    QSpinBox *marginSpin(int index) const;
    QLabel *notice(int index) const;

signals:
    void si_setRowColumn(int index, int row, int column);
    void si_setScreenMarginPix(int index, int nPix);

public slots:
    // A wall index 0 to 4; rows and columns above 0. The spin boxes stay.
    void sl_setRowColumn(int index, int row, int column);
    // A wall number 1 to 5 (unlike the screen-group slot of the same name).
    void sl_setScreenMarginPix(int index, int nPix);

private slots:
    void on_btnCancel_clicked();
    void on_btnCloseDialog_clicked();
    void on_spinPhyicalMonitor1_1_valueChanged(int value);
    void on_spinPhyicalMonitor1_2_valueChanged(int value);
    void on_spinPhyicalMonitor2_1_valueChanged(int value);
    void on_spinPhyicalMonitor2_2_valueChanged(int value);
    void on_spinPhyicalMonitor3_1_valueChanged(int value);
    void on_spinPhyicalMonitor3_2_valueChanged(int value);
    void on_spinPhyicalMonitor4_1_valueChanged(int value);
    void on_spinPhyicalMonitor4_2_valueChanged(int value);
    void on_btnOK_clicked();
    void button_pressed();
    void on_btnAdvancedSetting_clicked();
    void on_btnAdvancedOK_clicked();
    void on_spinBoxMargin_1_valueChanged(int value);
    void on_spinBoxMargin_2_valueChanged(int value);
    void on_spinBoxMargin_3_valueChanged(int value);
    void on_spinBoxMargin_4_valueChanged(int value);
    void on_spinPhyicalMonitor5_2_valueChanged(int value);
    void on_spinPhyicalMonitor5_1_valueChanged(int value);
    void on_spinBoxMargin_5_valueChanged(int value);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // The 288-screen rule on wall index `w`: a larger wall is refused with a
    // notice and set to 18 x 16.
    void checkScreenCount(int w);
    // What the spin boxes show now becomes what OK compares against.
    void takeShownValues();
    void showAdvancedNotice(const QString &text);
    void retranslateTexts();
    void buildForm(Ui::CDlgSplice *form);
    // Puts the stored counts into the spin boxes, with the 288-screen rule.
    void showStoredValues(const int wallRows[5], const int wallColumns[5], const int margins[5]);
    void checkPreviewButton(const QString &resolution);

    LazyForm<Ui::CDlgSplice> ui;
    Hooks m_hooks;
    CDlgScreenGroupSetting *m_pScreenGroups = nullptr;
    QSpinBox *m_rowSpins[5] = {};
    QSpinBox *m_columnSpins[5] = {};
    QSpinBox *m_marginSpins[5] = {};
    QLabel *m_notices[5] = {};
    int m_shownRows[5] = {1, 1, 1, 1, 1};
    int m_shownColumns[5] = {1, 1, 1, 1, 1};
    int m_shownMargins[5] = {0, 0, 0, 0, 0};
    bool m_bCheckingCount = false;
    // What loadControls and the device's preview answer gave the form
    // before it was built; buildForm shows them.
    bool m_bStoredValuesPending = false;
    int m_pendingRows[5] = {};
    int m_pendingColumns[5] = {};
    int m_pendingMargins[5] = {};
    QString m_pendingPreviewChoice;
    bool m_bRetranslatePending = false;
    QPoint m_lastScreenPos;
    bool m_bDragging = false;
};
