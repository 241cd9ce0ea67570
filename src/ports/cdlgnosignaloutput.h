#pragma once

#include <QDialog>
#include <QPoint>

namespace Ui {
class CDlgNoSignalOutput;
}

// Chooses what an output shows while no signal reaches it: a generated
// picture or a solid colour. Each choice is sent when clicked, as in the
// test-pattern dialog; the device keeps the last one and there is no choice
// that takes it back. The screen-group table applies a solid colour through
// pickSolidColor without showing the dialog.
class CDlgNoSignalOutput : public QDialog
{
    Q_OBJECT

public:
    explicit CDlgNoSignalOutput(QWidget *parent = nullptr);
    ~CDlgNoSignalOutput() override;

    // Direction 1 input, 2 output; kept as the text the command carries.
    void setPort(int port, int direction);
    int port() const { return m_nPort; }
    QString direction() const { return m_strDirection; }

    // Selects "Pure Color" without a click (the swatch stays hidden) and runs
    // the colour step at once: only the colour dialog is seen.
    void pickSolidColor();

public slots:
    void on_radioButton_SolidColor_clicked();
    void on_toolButton_ColorPalette_clicked();
    void on_pushButton_2_clicked();
    void on_pushButton_clicked();
    void on_btnCloseDialog_clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void choosePattern(int mode);

    Ui::CDlgNoSignalOutput *ui;
    int m_nPort = 0;
    QString m_strDirection = QStringLiteral("1");
    QPoint m_lastScreenPos;
    bool m_bDragging = false;
};
