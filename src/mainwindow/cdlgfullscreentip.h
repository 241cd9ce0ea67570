#pragma once

#include "lazyform.h"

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
// Its texts are translated once, when it is made: a later language change
// leaves them alone, whenever its widgets are built.
class CDlgFullScreenTip : public QDialog
{
    Q_OBJECT

public:
    // With FormTiming::OnFirstUse the widgets are built at the first
    // showing: full-screen mode is rare, and the main window makes the tip
    // at start.
    explicit CDlgFullScreenTip(QWidget *parent = nullptr, FormTiming timing = FormTiming::Now);
    ~CDlgFullScreenTip() override;

    void setVisible(bool visible) override;

    // Stops the hide timer if it runs.
    void stopTimer();
    // Starts the hide timer afresh with 5000 ms.
    void restartTimer();
    bool isTimerActive() const;

private slots:
    void on_btnExitFullScreen_clicked();
    void sl_timerOut();

private:
    struct Form
    {
        QGridLayout *gridLayout = nullptr;
        QWidget *widget = nullptr;
        QHBoxLayout *horizontalLayout = nullptr;
        QLabel *tipLabel = nullptr;
        QPushButton *btnExitFullScreen = nullptr;
    };

    void buildForm(Form *form);

    LazyForm<Form> ui;
    QString m_tipText;
    QString m_exitText;
    QTimer *m_hideTimer = nullptr;
};
