/*
 * Shows the input card panel as a frameless tool window that closes from its close button and
 * moves by dragging its background through PanelDrag.
 */
#include "cdlginputcard.h"
#include "ui_cdlginputcard.h"

#include "paneldrag.h"

#include <QMouseEvent>

CDlgInputCard::CDlgInputCard(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::CDlgInputCard)
{
    ui->setupUi(this);
    setWindowOpacity(1.0);
    // Replaces the flags outright, so the panel is a tool window and not a dialog-typed one.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);

    connect(ui->btnCloseDialog, &QPushButton::pressed, this, &CDlgInputCard::button_pressed);
}

CDlgInputCard::~CDlgInputCard()
{
    delete ui;
}

void CDlgInputCard::on_btnCloseDialog_clicked()
{
    close();
}

void CDlgInputCard::button_pressed()
{
    dragging = false;
}

void CDlgInputCard::mousePressEvent(QMouseEvent *event)
{
    if (!PanelDrag::press(event, lastScreenPos, dragging))
        QDialog::mousePressEvent(event);
}

void CDlgInputCard::mouseMoveEvent(QMouseEvent *event)
{
    if (!PanelDrag::move(this, event, lastScreenPos, dragging))
        QDialog::mouseMoveEvent(event);
}
