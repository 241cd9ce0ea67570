#pragma once

#include <QDialog>

class QTimer;

// The notice shown at the top of the main window when full-screen mode
// starts. So far it only hides itself 5 s after restartTimer; its form and
// slide-out come with the full-screen work.
class CDlgFullScreenTip : public QDialog
{
    Q_OBJECT

public:
    explicit CDlgFullScreenTip(QWidget *parent = nullptr);

    // (Re)starts the 5000 ms hide timer.
    void restartTimer();

private slots:
    void sl_timerOut();

private:
    QTimer *m_hideTimer = nullptr;
};
