#pragma once

#include <QDialog>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTimer;

// The notice shown at the top of the main window when full-screen mode
// starts. Its hide timer repeats every 5000 ms while full-screen mode lasts;
// each timeout asks the main window to slide the tip out of sight.
//
// Its texts are translated once, when it is built: a later language change
// leaves them alone.
class CDlgFullScreenTip : public QDialog
{
    Q_OBJECT

public:
    explicit CDlgFullScreenTip(QWidget *parent = nullptr);
    ~CDlgFullScreenTip() override;

    // Stops the hide timer if it runs.
    void stopTimer();
    // Starts the hide timer afresh with 5000 ms.
    void restartTimer();
    bool isTimerActive() const;

private slots:
    void on_btnExitFullScreen_clicked();
    void sl_timerOut();

private:
    void buildForm();

    QGridLayout *gridLayout = nullptr;
    QWidget *widget = nullptr;
    QHBoxLayout *horizontalLayout = nullptr;
    QLabel *tipLabel = nullptr;
    QPushButton *btnExitFullScreen = nullptr;
    QTimer *m_hideTimer = nullptr;
};
