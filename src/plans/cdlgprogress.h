#pragma once

#include <QDialog>

namespace Ui {
class CDlgProgress;
}

// A small frameless window with a title and one bar, fed through its own two
// signals. Each step waits 5 ms while processing events, so the bar repaints
// while the sender works in the GUI thread; an emission from another thread
// is queued to the GUI thread.
class CDlgProgress : public QDialog
{
    Q_OBJECT

public:
    explicit CDlgProgress(QWidget *parent = nullptr);
    ~CDlgProgress() override;

    Ui::CDlgProgress *ui = nullptr;

signals:
    void si_SetProgressValue(int nvalue);
    void si_SetTotalProgressValue(int nvalue);

private slots:
    void sl_SetProgressValue(int nvalue);
    void sl_SetTotalProgressValue(int nRange);
};
