#pragma once

#include <QDialog>
#include <QPoint>

namespace Ui {
class CDlgHDMISetting;
}

// Sets the audio of one HDMI input to analog or digital and remembers the
// choice per port ("HDMI/audioType<port>": "1" analog, "2" digital). The
// input tree's "HDMI setting" entries apply a choice through apply() without
// ever showing the dialog.
class CDlgHDMISetting : public QDialog
{
    Q_OBJECT

public:
    explicit CDlgHDMISetting(QWidget *parent = nullptr);
    ~CDlgHDMISetting() override;

    void setPort(int port) { m_nPort = port; }
    int port() const { return m_nPort; }
    // Titles the dialog after the port; an empty name keeps the form's title.
    void setPortName(const QString &name);
    // Checks the stored choice of the port (analog unless "2" or another
    // value is stored).
    void loadAudioType();
    // true: digital.
    void setAudioType(bool digital);
    // OK's work on a dialog that is not shown: send, store, close.
    void apply();

public slots:
    void on_pushButton_clicked();
    void on_m_pBtnCloseDialog_clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    Ui::CDlgHDMISetting *ui;
    int m_nPort = 0;
    QPoint m_lastScreenPos;
    bool m_bDragging = false;
};
