#pragma once

#include "cdialog.h"

namespace Ui {
class CVolumnSettingDialog;
}

// The audio volume of an input port, set live: a port box over the inputs of
// the input tree and a slider coupled to a spin box (0 to 100, steps of 3).
// The dialog asks the device for the volume of the port shown and sends every
// change of the slider at once; a reported volume for the shown port moves
// the slider, which sends it back. No OK: the close button ends it.
class CVolumnSettingDialog : public CDialog
{
    Q_OBJECT

public:
    CVolumnSettingDialog(int port, QWidget *parent = nullptr);
    ~CVolumnSettingDialog() override;

protected:
    void changeEvent(QEvent *event) override;

private slots:
    void on_btnCloseDialog_clicked();
    void on_comboxPort_currentTextChanged(const QString &text);

private:
    int shownPort() const;
    void retranslate();

    Ui::CVolumnSettingDialog *ui;
};
