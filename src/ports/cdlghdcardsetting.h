#pragma once

#include <QDialog>
#include <QPoint>

namespace Ui {
class CDlgHDCardSetting;
}

// The phoenix-or-network choice of infrared and serial signals for an HD
// card port, input or output. It remembers nothing and opens with neither
// option checked; no menu of the console opens it.
class CDlgHDCardSetting : public QDialog
{
    Q_OBJECT

public:
    explicit CDlgHDCardSetting(QWidget *parent = nullptr);
    ~CDlgHDCardSetting() override;

    void setPort(int port) { m_nPort = port; }
    int port() const { return m_nPort; }
    // Titles the dialog after the port and keeps the side; an empty name
    // changes neither.
    void setPortName(const QString &name, bool outputSide);
    bool isOutputSide() const { return m_bOutputSide; }

public slots:
    void on_pushButton_clicked();
    void on_m_pBtnCloseDialog_clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    Ui::CDlgHDCardSetting *ui;
    int m_nPort = 0;
    bool m_bOutputSide = false;
    QPoint m_lastScreenPos;
    bool m_bDragging = false;
};
