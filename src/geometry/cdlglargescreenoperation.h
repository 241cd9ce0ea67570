#pragma once

#include "cdlgsmoutputchannel.h"

#include <QDialog>
#include <QPoint>

namespace Ui {
class CDlgLargeScreenOperation;
}

// The numbering order of a large screen built from several screens, with a
// preview of the order, the screen's function settings, a channel table and
// a list of screen protocols. Nothing reads, stores or sends its settings:
// OK has no action, and the numbering choice only changes the preview.
class CDlgLargeScreenOperation : public QDialog
{
    Q_OBJECT

public:
    explicit CDlgLargeScreenOperation(QWidget *parent = nullptr);
    ~CDlgLargeScreenOperation() override;

    CDlgSMOutputChannel *channelDialog() { return &m_channelDialog; }

private slots:
    void on_btnCancel_clicked();
    void on_btnPortLink_clicked();
    void on_rdoOrderByRowFirst_clicked();
    void on_rdoOrderByColFirst_clicked();
    void on_rdoMatrixOfRowCol_clicked();
    void on_rdoMatrixOfColRow_clicked();
    void on_btnCloseDialog_clicked();
    void button_pressed();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void showOrder(const QString &first, const QString &second);

    QPoint m_lastScreenPos;
    bool m_bPressed = false;
    Ui::CDlgLargeScreenOperation *ui;
    CDlgSMOutputChannel m_channelDialog;
};
