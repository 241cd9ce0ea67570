/*
 * Dialog for a large screen's numbering order. Each numbering radio button writes a two-row
 * preview of six screens into two labels, and the port-link button opens the output-channel dialog
 * that is held as a member. Dragging the frameless window follows the PanelDrag pattern, with
 * m_bPressed as the flag, and a press on the close, Cancel or OK button clears it.
 */
#include "cdlglargescreenoperation.h"
#include "ui_cdlglargescreenoperation.h"

#include "paneldrag.h"

#include <QHeaderView>
#include <QMouseEvent>

CDlgLargeScreenOperation::CDlgLargeScreenOperation(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::CDlgLargeScreenOperation)
    , m_channelDialog(nullptr)
{
    ui->setupUi(this);
    setWindowOpacity(1.0);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    // The background and the protocol box lie under the other widgets.
    ui->widget->lower();
    // Headings and pairs are read whole in either language.
    ui->tblChannelMessage->resizeColumnsToContents();
    ui->tblChannelMessage->horizontalHeader()->setStretchLastSection(true);
    for (QPushButton *button : {ui->btnCloseDialog, ui->btnCancel, ui->btnOK})
        connect(button, &QPushButton::pressed, this, &CDlgLargeScreenOperation::button_pressed);
}

CDlgLargeScreenOperation::~CDlgLargeScreenOperation()
{
    delete ui;
}

void CDlgLargeScreenOperation::showOrder(const QString &first, const QString &second)
{
    ui->lblShow1->setText(first);
    ui->lblShow2->setText(second);
}

void CDlgLargeScreenOperation::on_btnCancel_clicked()
{
    close();
}

void CDlgLargeScreenOperation::on_btnPortLink_clicked()
{
    // exec() opens the channel dialog modally and returns only once it closes.
    m_channelDialog.exec();
}

void CDlgLargeScreenOperation::on_rdoOrderByRowFirst_clicked()
{
    // With row first, the second row continues the count: 1 2 3 then 4 5 6. With column first,
    // each column fills down: 1 3 5 over 2 4 6.
    showOrder(tr("1   2   3"), tr("4   5   6"));
}

void CDlgLargeScreenOperation::on_rdoOrderByColFirst_clicked()
{
    showOrder(tr("1   3   5"), tr("2   4   6"));
}

void CDlgLargeScreenOperation::on_rdoMatrixOfRowCol_clicked()
{
    // The matrix texts read row digit then column digit, so 12 is row 1, column 2; the column-row
    // form swaps the digits.
    showOrder(tr("11  12  13"), tr("21  22  23"));
}

void CDlgLargeScreenOperation::on_rdoMatrixOfColRow_clicked()
{
    showOrder(tr("11  21  31"), tr("12  22  32"));
}

void CDlgLargeScreenOperation::on_btnCloseDialog_clicked()
{
    close();
}

void CDlgLargeScreenOperation::button_pressed()
{
    m_bPressed = false;
}

void CDlgLargeScreenOperation::mousePressEvent(QMouseEvent *event)
{
    if (!PanelDrag::press(event, m_lastScreenPos, m_bPressed))
        QDialog::mousePressEvent(event);
}

void CDlgLargeScreenOperation::mouseMoveEvent(QMouseEvent *event)
{
    if (!PanelDrag::move(this, event, m_lastScreenPos, m_bPressed))
        QDialog::mouseMoveEvent(event);
}
