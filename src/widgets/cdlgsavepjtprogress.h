#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;

namespace Ui {
class CDlgSavePjtProgress;
}

// Progress of a project save: the total bar counts the groups of tables,
// the one-step bar the items of the group being written. Whoever holds the
// dialog drives it by emitting its signals.
class CDlgSavePjtProgress : public QDialog
{
    Q_OBJECT

public:
    explicit CDlgSavePjtProgress(QWidget *parent = nullptr);
    ~CDlgSavePjtProgress() override;

    QProgressBar *oneProgressBar() const;
    QProgressBar *totalProgressBar() const;
    void setTitleText(const QString &text);

signals:
    void si_OneProgressValue(int nvalue);
    void si_OneProgressRange(int nRange);
    void si_TotalProgressValue(int nvalue);
    void si_TotalProgressRange(int nRange);

public slots:
    void sl_OneProgressValue(int nvalue);
    void sl_OneProgressRange(int nRange);
    void sl_TotalProgressValue(int nvalue);
    void sl_TotalProgressRange(int nRange);

private:
    Ui::CDlgSavePjtProgress *ui;
};
