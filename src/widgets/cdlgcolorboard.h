#pragma once

#include <QColor>
#include <QDialog>
#include <QPoint>

namespace Ui {
class CDlgColorBoard;
}
class CDlgColor;
class QVBoxLayout;

// The console's modal colour picker: a frameless panel around the toolkit's
// colour chooser. The caller builds it on its stack, presets a colour, runs
// exec() and reads the colour back only when exec() returned 1.
class CDlgColorBoard : public QDialog
{
    Q_OBJECT

public:
    explicit CDlgColorBoard(QWidget *parent = nullptr);
    ~CDlgColorBoard() override;

    void setRgb(int red, int green, int blue);
    // Keeps the colour's alpha for the chooser; getColor is always opaque.
    void setColor(const QColor &color);
    void getRgb(int *red, int *green, int *blue) const;
    QColor getColor() const;

    CDlgColor *chooser() const { return m_pColorDialog; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private slots:
    void on_m_pBtnCloseDialog_clicked();
    void on_m_pBtnCloseDialog_pressed();
    void sl_Accept();
    void on_btnNetMonitorOK_clicked();
    void on_btnNetMonitorCancel_clicked();
    void on_btnNetMonitorOK_pressed();
    void on_btnNetMonitorCancel_pressed();

private:
    Ui::CDlgColorBoard *ui;
    CDlgColor *m_pColorDialog = nullptr;
    QVBoxLayout *m_pLayout = nullptr;
    bool m_bDragging = false;
    QPoint m_lastScreenPos;
    // The colour handed out: the preset until the board is accepted.
    int m_nRed = 0;
    int m_nGreen = 0;
    int m_nBlue = 0;
};
