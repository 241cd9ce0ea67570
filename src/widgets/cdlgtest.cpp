/*
 * A frameless colour test panel built from a form. A press on its background starts a drag through
 * PanelDrag, and later moves carry the panel along. Any of its buttons' pressed signals ends the
 * drag.
 */
#include "cdlgtest.h"
#include "ui_cdlgtest.h"

#include "paneldrag.h"

#include <QMouseEvent>

CDlgTest::CDlgTest(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::CDlgTest)
{
    ui->setupUi(this);
    setWindowOpacity(1.0);
    // Assignment, not OR: this replaces the default flags, making it a frameless tool window.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);

    // A press on any of these four buttons clears the drag flag.
    for (QPushButton *button : {ui->btnCloseDialog, ui->btnOK, ui->btnCancel, ui->btnBackgroundColorSetting})
        connect(button, &QPushButton::pressed, this, &CDlgTest::button_pressed);
}

CDlgTest::~CDlgTest()
{
    delete ui;
}

void CDlgTest::on_btnCloseDialog_clicked()
{
    close();
}

void CDlgTest::button_pressed()
{
    dragging = false;
}

void CDlgTest::on_btnCancel_clicked()
{
    close();
}

void CDlgTest::mousePressEvent(QMouseEvent *event)
{
    // When PanelDrag::press does not take the press, the default dialog handling runs.
    if (!PanelDrag::press(event, lastScreenPos, dragging))
        QDialog::mousePressEvent(event);
}

void CDlgTest::mouseMoveEvent(QMouseEvent *event)
{
    if (!PanelDrag::move(this, event, lastScreenPos, dragging))
        QDialog::mouseMoveEvent(event);
}
