#pragma once

#include <QDialog>
#include <QPoint>

namespace Ui {
class CDlgHDBasetSetting;
}

// Chooses whether the infrared and serial signals of an HDBaseT input or
// output come from the phoenix connector or from the network, and remembers
// the choice per port and side ("HDBaset/inputType<port>",
// "HDBaset/outputType<port>": "1" phoenix, "2" network).
class CDlgHDBasetSetting : public QDialog
{
    Q_OBJECT

public:
    enum Direction { Input = 0, Output = 1 };

    explicit CDlgHDBasetSetting(QWidget *parent = nullptr);
    ~CDlgHDBasetSetting() override;

    void setPort(int port) { m_nPort = port; }
    int port() const { return m_nPort; }
    // 0 input, 1 output; any other value sends and stores nothing.
    void setDirection(int direction) { m_nDirection = direction; }
    int direction() const { return m_nDirection; }
    // Titles the dialog after the port; an empty name keeps the form's title.
    void setPortName(const QString &name);
    // Check the stored choice of the port's side (phoenix unless another
    // value than 1 is stored).
    void loadInputType();
    void loadOutputType();

public slots:
    void on_btnOK_clicked();
    void on_m_pBtnCloseDialog_clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void loadType(const QString &key);

    Ui::CDlgHDBasetSetting *ui;
    int m_nPort = 0;
    int m_nDirection = -1;
    QPoint m_lastScreenPos;
    bool m_bDragging = false;
};
