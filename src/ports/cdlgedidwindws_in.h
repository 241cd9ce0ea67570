#pragma once

#include "cdialog.h"

#include <QString>

namespace Ui {
class CDlgEDIDWindws_In;
}

// Works on the EDID of one HDMI input: copies the EDID of a chosen output
// (the display on it) into the input, or uploads an EDID file (".bin") for
// it. Both commands go straight to the control link while connected; the
// device's answers are dropped by the reply parser, so nothing is awaited.
// The recommended-EDID row has no operation yet.
class CDlgEDIDWindws_In : public CDialog
{
    Q_OBJECT

public:
    // Largest EDID the device takes: 256 blocks of 128 bytes.
    static constexpr qint64 kMaxEdidBytes = 256 * 128;

    explicit CDlgEDIDWindws_In(QWidget *parent = nullptr);
    ~CDlgEDIDWindws_In() override;

    // Appends one copy source, "[port] name" or "[port] Out<port>".
    void addSourcePort(const QString &text);
    void disableCopy();

    // The sources an opener offers: every matrix output ("[port] name"),
    // then every splice-card output of the port scan ("[port] Out<port>").
    void addSourcePorts(const QList<QPair<int, QString>> &matrixOutputs, const QStringList &portEntries);

    // The target input port as decimal text; set by the opener.
    QString m_strPort;

public slots:
    void on_toolButton_close_clicked();
    void on_pushButton_Browse_clicked();
    void on_pushButton_Upload_clicked();
    void on_pushButton_OK_clicked();

private:
    Ui::CDlgEDIDWindws_In *ui;
};
