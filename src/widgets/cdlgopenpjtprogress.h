#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;

namespace Ui {
class CDlgOpenPjtProgress;
}

// Progress of opening a project, the twin of the save dialog: whoever holds
// the dialog drives its two bars by emitting its signals.
class CDlgOpenPjtProgress : public QDialog
{
    Q_OBJECT

public:
    explicit CDlgOpenPjtProgress(QWidget *parent = nullptr);
    ~CDlgOpenPjtProgress() override;

    QProgressBar *oneProgressBar() const;
    QProgressBar *totalProgressBar() const;
    void setTitleText(const QString &text);

signals:
    void si_OneProgressValue(int nvalue);
    void si_TotalProgressValue(int nvalue);
    void si_TotalProgressRange(int nRange);
    void si_OneProgressRange(int nRange);

public slots:
    void sl_OneProgressValue(int nvalue);
    void sl_OneProgressRange(int nRange);
    void sl_TotalProgressValue(int nvalue);
    void sl_TotalProgressRange(int nRange);

private:
    Ui::CDlgOpenPjtProgress *ui;
};
