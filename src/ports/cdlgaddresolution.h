#pragma once

#include <QDialog>
#include <QStringList>

class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;

// Entry of a custom output resolution: the active width and height and a
// refresh frequency, beside disabled timing fields. It also holds a table of
// 15 standard sizes with their full timings (loadPresets). The dialog sends
// nothing and keeps nothing: "Yes" closes it exactly like "Cancel", and no
// menu of the console opens it. Built in code, without a form.
class CDlgAddResolution : public QDialog
{
    Q_OBJECT

public:
    explicit CDlgAddResolution(QWidget *parent = nullptr);
    ~CDlgAddResolution() override;

    // Appends the 15 preset names and, parallel to them, their timings.
    void loadPresets();

    // Preset names ("1920*1080") and timing texts: eleven fields joined by
    // "#": pixel clock in MHz, then horizontal front porch, sync width, back
    // porch, active, total, then the same five vertically.
    QStringList m_listResolution;
    QStringList m_listTiming;

    // The timing grid: the two active sizes are entered, the rest shown.
    QSpinBox *spnHorActive = nullptr;
    QSpinBox *spnVerActive = nullptr;
    QSpinBox *spnHorFront = nullptr;
    QSpinBox *spnVerFront = nullptr;
    QSpinBox *spnHorSync = nullptr;
    QSpinBox *spnVerSync = nullptr;
    QSpinBox *spnHorTotal = nullptr;
    QSpinBox *spnVerTotal = nullptr;
    QSpinBox *spnHorPolarity = nullptr;
    QSpinBox *spnVerPolarity = nullptr;
    QSpinBox *spnRefresh = nullptr;
    QPushButton *btnOk = nullptr;
    QPushButton *btnCancel = nullptr;

public slots:
    void sl_btnOkClicked();
    void sl_btnCancelClicked();
    void sl_horPixelChanged(int hPixel);
    void sl_verPixelChanged(int hPixel);

private:
    void buildWidgets();
};
