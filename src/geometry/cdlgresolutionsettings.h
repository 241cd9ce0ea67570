#pragma once

#include <QDialog>
#include <QPoint>
#include <QString>

namespace Ui {
class CDlgResolutionSettings;
}
class QLineEdit;

// The resolution index the port-resolution command takes for a resolution
// text: the first known resolution found anywhere in the text (case
// sensitive), 2 for tr("unknow"), 0 when none occurs.
int getResolutionIndex(const QString &text);

// The output format of one matrix output: a standard resolution from a list
// that depends on the output card, sent through the gateway, or a custom
// canvas size written straight to the device. Made for one use by the matrix
// view's "Resolution Set" entry; it stores nothing and emits nothing.
class CDlgResolutionSettings : public QDialog
{
    Q_OBJECT

public:
    explicit CDlgResolutionSettings(QWidget *parent = nullptr);
    ~CDlgResolutionSettings() override;

    // Prepares the dialog for the output before it is shown: its card's list,
    // its current resolution selected and as the custom fields' bounds.
    void setOutput(int port);

    // The standard entries a card type offers, after the leading empty one.
    static QStringList standardResolutions(int cardType);

private slots:
    void on_m_pBtnCloseDialog_clicked();
    void on_btn_close_clicked();
    void on_SetStandardResolution_clicked();
    void on_Custom_width_textChanged(QString text);
    void on_Custom_height_textChanged(QString text);
    void on_SetCustomResolution_clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void fillResolutionList(int cardType);
    // Width and height of a "1920x1080x60Hz" text become the custom bounds
    // and the custom fields.
    void takeCurrentSize(const QString &resolution);
    void boundField(const QString &text, int bound, QLineEdit *field);
    void sendRawCommand(const QString &text);

    Ui::CDlgResolutionSettings *ui;
    bool m_bDragging = false;
    QPoint m_lastScreenPos;
    int m_nCurWidth = 0;
    int m_nCurHeight = 0;
    int m_nPort = 0;
};
