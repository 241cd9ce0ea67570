/*
 * Timing editor with a Reset button that writes fixed 1280 x 1024 timing values into its spin and
 * combo boxes; Cancel, OK and the close button all just close it. Dragging the frameless window
 * goes through PanelDrag, with a position and a flag kept here, and a press on any of the four
 * buttons clears that flag.
 */
#include "cdlgadvancedresolutionsetting.h"
#include "ui_cdlgadvancedresolutionsetting.h"

#include "paneldrag.h"

#include <QMouseEvent>

CDlgAdvancedResolutionSetting::CDlgAdvancedResolutionSetting(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::CDlgAdvancedResolutionSetting)
{
    ui->setupUi(this);
    setWindowOpacity(1.0);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    for (QPushButton *button : {ui->btnCloseDialog, ui->btnOK, ui->btnCancel, ui->btnRestore})
        connect(button, &QPushButton::pressed, this, &CDlgAdvancedResolutionSetting::button_pressed);
}

CDlgAdvancedResolutionSetting::~CDlgAdvancedResolutionSetting()
{
    delete ui;
}

void CDlgAdvancedResolutionSetting::on_btnCancel_clicked()
{
    close();
}

void CDlgAdvancedResolutionSetting::on_btnRestore_clicked()
{
    // 1280 x 1024 at 60 Hz, the form's own starting values.
    ui->spinHorizontalFronPorch->setValue(48);
    // The back porches are not set here; with these values they come to 1688 - 1280 - 48 - 112 =
    // 248 pixels and 1066 - 1024 - 1 - 3 = 38 lines.
    ui->spinActiveHorizontalPixel->setValue(1280);
    ui->spinHorizontalCount->setValue(1688);
    ui->spinHorizontalSyncWidth->setValue(112);
    ui->cmbHorizontalSyncPolarity->setCurrentIndex(0);
    ui->spinVerticalFronPorch->setValue(1);
    ui->spinActiveHorizontalLine->setValue(1024);
    ui->spinVerticalCount->setValue(1066);
    ui->spinVerticalSyncWidth->setValue(3);
    ui->cmbVerticalSyncPolarity->setCurrentIndex(0);
    ui->spinRefreshRate->setValue(60);
}

void CDlgAdvancedResolutionSetting::on_btnCloseDialog_clicked()
{
    close();
}

void CDlgAdvancedResolutionSetting::on_btnOK_clicked()
{
    close();
}

void CDlgAdvancedResolutionSetting::button_pressed()
{
    m_bDragging = false;
}

void CDlgAdvancedResolutionSetting::mousePressEvent(QMouseEvent *event)
{
    if (!PanelDrag::press(event, m_lastScreenPos, m_bDragging))
        QDialog::mousePressEvent(event);
}

void CDlgAdvancedResolutionSetting::mouseMoveEvent(QMouseEvent *event)
{
    if (!PanelDrag::move(this, event, m_lastScreenPos, m_bDragging))
        QDialog::mouseMoveEvent(event);
}
