#pragma once

#include <QDialog>

namespace Ui {
class CDlgFunctionExtend;
}

class CTableWdtFuncExtend;

// Offers the programs of the folder "Exe" under the application directory:
// its table lists them once, when the dialog is built, and starts one on a
// click of its "Apply" cell. Closing only hides the dialog.
class CDlgFunctionExtend : public QDialog
{
    Q_OBJECT

public:
    explicit CDlgFunctionExtend(QWidget *parent = nullptr);
    ~CDlgFunctionExtend() override;

    CTableWdtFuncExtend *programTable() const;

public slots:
    void sl_Close();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    Ui::CDlgFunctionExtend *ui;
    int m_nLastGlobalX = 0;
    int m_nLastGlobalY = 0;
    bool m_bDragging = false;
};
