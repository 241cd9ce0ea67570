#pragma once

#include <QDialog>
#include <QString>

namespace Ui {
class CDlg_ImportCenterCtrlPjtProcess;
}

class QProgressBar;

// The progress window of a central-control project import: a title and a
// bar with the range 10 to 100 (10 shows 0 %, 100 a full bar). The caller
// shows it, sets the bar and the title as its work goes on and closes it.
class CDlg_ImportCenterCtrlPjtProcess : public QDialog
{
    Q_OBJECT

public:
    explicit CDlg_ImportCenterCtrlPjtProcess(QWidget *parent = nullptr);
    ~CDlg_ImportCenterCtrlPjtProcess() override;

    // Values outside 10 to 100 leave the bar as it is.
    QProgressBar *progressBar() const;
    void setTitleText(const QString &text);

private:
    Ui::CDlg_ImportCenterCtrlPjtProcess *ui;
};
