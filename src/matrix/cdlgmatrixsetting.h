#pragma once

#include <QDialog>

namespace Ui {
class CDlgMatrixSetting;
}

// The external matrix dialog: the connection of up to four outside matrix
// switchers (DVI, Video, VGA, RGB), each over a serial port or the network,
// with its protocol and its input and output counts. It only keeps its own
// controls consistent: nothing in it is stored or sent. The main window
// builds it hidden; no control opens it.
class CDlgMatrixSetting : public QDialog
{
    Q_OBJECT

public:
    explicit CDlgMatrixSetting(QWidget *parent = nullptr);
    ~CDlgMatrixSetting() override;

    Ui::CDlgMatrixSetting *ui;

public slots:
    void on_chkDVIConnected_stateChanged();
    void on_chkVideoConnected_stateChanged();
    void on_chkVGAConnected_stateChanged();
    void on_chkRGBConnected_stateChanged();
    void on_rdoDVICom_clicked();
    void on_rdoVideoCom_clicked();
    void on_rdoVGACom_clicked();
    void on_rdoRGBCom_clicked();
    void on_rdoDVINET_clicked();
    void on_rdoVideoNET_clicked();
    void on_rdoVGANET_clicked();
    void on_rdoRGBNET_clicked();
    void on_btnCancel_clicked();
    void on_btnCloseDialog_clicked();
    void button_pressed();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    // One group's controls, found by the group's name part ("DVI" ...).
    void applyConnected(const QString &group);
    void applyLink(const QString &group, bool serial);
    template <typename T>
    T *part(const char *prefix, const QString &group, const char *suffix) const;

    QPoint m_dragFrom;
    bool m_bDragging = false;
};
