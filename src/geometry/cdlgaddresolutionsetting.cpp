/*
 * Dialog for a custom output size. Each edit of the active width or height clamps that field to
 * its limit, fits a 60 Hz timing row from CustomTimings to both values and copies the row into the
 * read-only fields. OK emits only the two active texts. The frameless window is moved by dragging:
 * the mouse handlers share a drag position and flag through PanelDrag, and a press on any of the
 * three buttons clears the flag.
 */
#include "cdlgaddresolutionsetting.h"
#include "ui_cdlgaddresolutionsetting.h"

#include "customtimings.h"
#include "paneldrag.h"

#include <QMouseEvent>

namespace {

// Copies one timing row into the nine timing fields; the pixel clock is shown as the row's text
// and the rest as numbers.
void showRow(Ui::CDlgAddResolutionSetting *ui, const CustomTimings::Row &row)
{
    ui->edtHorizontalFronPorch->setText(QString::number(row.hFront));
    ui->edtHorizontalSyncWidth->setText(QString::number(row.hSync));
    ui->edtHorizontalBehindPorch->setText(QString::number(row.hBack));
    ui->edtHorizontalCount->setText(QString::number(row.hTotal));
    ui->edtPixelClock->setText(row.clock);
    ui->edtVerticalFronPorch->setText(QString::number(row.vFront));
    ui->edtVerticalSyncWidth->setText(QString::number(row.vSync));
    ui->edtVerticalBehindPorch->setText(QString::number(row.vBack));
    ui->edtVerticalCount->setText(QString::number(row.vTotal));
}

} // namespace

CDlgAddResolutionSetting::CDlgAddResolutionSetting(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::CDlgAddResolutionSetting)
{
    ui->setupUi(this);
    setWindowOpacity(1.0);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    // A press on any of these buttons clears the drag flag that the mouse handlers hand to
    // PanelDrag.
    for (QPushButton *button : {ui->btnCloseDialog, ui->btnOK, ui->btnCancel})
        connect(button, &QPushButton::pressed, this, &CDlgAddResolutionSetting::button_pressed);
    ui->edtHorizontalRefreshRate->setText(CustomTimings::refreshText());
    ui->edtVerticalRefreshRate->setText(CustomTimings::refreshText());
    m_sizes = CustomTimings::sizeList();
}

CDlgAddResolutionSetting::~CDlgAddResolutionSetting()
{
    delete ui;
}

void CDlgAddResolutionSetting::on_btnCancel_clicked()
{
    close();
}

void CDlgAddResolutionSetting::on_btnCloseDialog_clicked()
{
    close();
}

void CDlgAddResolutionSetting::button_pressed()
{
    m_bDragging = false;
}

void CDlgAddResolutionSetting::on_btnOK_clicked()
{
    // For example, "1920" and "1080" become "1920*1080".
    emit sendResolutionSettingData(ui->edtActiveHorizontalPixel->text() + QLatin1Char('*')
                                   + ui->edtActiveVerticalPixel->text());
    close();
}

void CDlgAddResolutionSetting::receiverCurrentResolutionData(QString strWidth, QString strHeight)
{
    ui->edtActiveHorizontalPixel->setText(strWidth);
    ui->edtActiveVerticalPixel->setText(strHeight);
    // A size of the table shows its own timing, which the fit of a typed
    // size may not reach (1440 x 900 has no size-list entry).
    if (const auto row = CustomTimings::exactRow(strWidth, strHeight))
        showRow(ui, *row);
}

void CDlgAddResolutionSetting::on_edtActiveHorizontalPixel_textChanged(QString text)
{
    activeChanged(text, true);
}

void CDlgAddResolutionSetting::on_edtActiveVerticalPixel_textChanged(QString text)
{
    activeChanged(text, false);
}

void CDlgAddResolutionSetting::activeChanged(const QString &text, bool horizontal)
{
    // Only the field just edited decides whether OK is enabled: emptying it disables OK, and
    // typing into it enables OK again.
    ui->btnOK->setEnabled(!text.isEmpty());
    const int limit = horizontal ? CustomTimings::kMaxWidth : CustomTimings::kMaxHeight;
    // For example, typing a width above kMaxWidth replaces the text with kMaxWidth itself.
    if (CustomTimings::readNumber(text) > limit) {
        // Re-enters this handler with the limit, which refits.
        (horizontal ? ui->edtActiveHorizontalPixel : ui->edtActiveVerticalPixel)->setText(QString::number(limit));
    }
    // The fit reads both fields, so an edit of one refits with the other's current value; when fit
    // gives no row, the timing fields keep what they showed.
    const auto row = CustomTimings::fit(CustomTimings::readNumber(ui->edtActiveHorizontalPixel->text()),
                                        CustomTimings::readNumber(ui->edtActiveVerticalPixel->text()));
    if (row)
        showRow(ui, *row);
}

void CDlgAddResolutionSetting::mousePressEvent(QMouseEvent *event)
{
    // Events that PanelDrag::press does not take go on to QDialog.
    if (!PanelDrag::press(event, m_lastScreenPos, m_bDragging))
        QDialog::mousePressEvent(event);
}

void CDlgAddResolutionSetting::mouseMoveEvent(QMouseEvent *event)
{
    if (!PanelDrag::move(this, event, m_lastScreenPos, m_bDragging))
        QDialog::mouseMoveEvent(event);
}
