#pragma once

#include <QDialog>
#include <QPoint>
#include <QString>

namespace Ui {
class CDlgEDIDWindws_Out;
}

// Copies the EDID of one output (the display on it) into a chosen HDMI
// input, in the text form of the input EDID dialog, then closes.
class CDlgEDIDWindws_Out : public QDialog
{
    Q_OBJECT

public:
    explicit CDlgEDIDWindws_Out(QWidget *parent = nullptr);
    ~CDlgEDIDWindws_Out() override;

    // Appends one target input, by its name "[port]name".
    void addSourcePort(const QString &text);

    // The inputs an opener offers: each input name whose port the scan
    // reports as an HDMI input, in the order given.
    void addHdmiInputs(const QStringList &inputNames, const QStringList &portEntries);

    // The source output port as decimal text; set by the opener.
    QString m_strPort;

public slots:
    void on_toolButton_close_clicked();
    void on_pushButton_Cancel_clicked();
    void on_pushButton_ok_clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    Ui::CDlgEDIDWindws_Out *ui;
    QPoint m_lastScreenPos;
    bool m_bDragging = false;
};
