#pragma once

#include "cdialog.h"

#include <QPointer>
#include <QRect>

namespace Ui {
class CDlg_OpenWindowItemProperty;
}

class CItemOpenWindow;

// Position and size of one open window of the current wall, in device
// pixels. OK snaps the typed rectangle to the screen grid, checks the
// minimum size and the layer limit, applies it and sends one RESIZE.
// The window is watched: when the device closes it while the dialog runs,
// the dialog closes without sending.
class CDlg_OpenWindowItemProperty : public CDialog
{
    Q_OBJECT

public:
    static constexpr int kMinimumWidth = 200;
    static constexpr int kMinimumHeight = 100;

    explicit CDlg_OpenWindowItemProperty(CItemOpenWindow *window, QWidget *parent = nullptr);
    ~CDlg_OpenWindowItemProperty() override;

public slots:
    void on_btnOK_clicked();
    void on_btnCancel_clicked();
    void on_btnCloseDialog_3_clicked();
    void on_m_pSpinBoxX_valueChanged(int x);
    void on_m_pSpinBoxY_valueChanged(int y);

protected:
    void changeEvent(QEvent *event) override;

private:
    // The window's rectangle in device pixels, truncated.
    QRect windowPixels() const;
    void showRect(const QRect &rect);

    Ui::CDlg_OpenWindowItemProperty *ui = nullptr;
    int m_nWallWidth = 0;
    int m_nWallHeight = 0;
    QPointer<CItemOpenWindow> m_pWindow;
};
