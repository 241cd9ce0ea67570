/*
 * Runs the colour board, a frameless panel with the toolkit's colour chooser inside its form. The
 * colour handed out is kept in three integers, and only sl_Accept replaces them with the chooser's
 * current colour before calling accept(). Every other way out (the close and cancel buttons, or
 * the chooser's own rejection) goes through close(), so the preset stays. Presses on the board's
 * buttons clear the drag flag, and the mouse handlers move the panel while that flag is set.
 */
#include "cdlgcolorboard.h"
#include "ui_cdlgcolorboard.h"

#include "cdlgcolor.h"
#include "paneldrag.h"

#include <QMouseEvent>
#include <QVBoxLayout>

CDlgColorBoard::CDlgColorBoard(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::CDlgColorBoard)
{
    ui->setupUi(this);
    setWindowOpacity(1.0);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setStyleSheet(QStringLiteral("color:rgb(3,67,115)"));

    // Created without a parent; adding it to the layout puts it inside the form's panel, and the
    // destructor deletes it before the layout and the form.
    m_pColorDialog = new CDlgColor;
    // No margins: the chooser needs all the room the panel has.
    m_pLayout = new QVBoxLayout(ui->m_pWidget);
    m_pLayout->setContentsMargins(0, 0, 0, 0);
    m_pLayout->addWidget(m_pColorDialog);

    // Whatever ends the chooser (Return, Escape) ends the board the same way.
    connect(m_pColorDialog, &QDialog::rejected, this, &CDlgColorBoard::on_m_pBtnCloseDialog_clicked);
    connect(m_pColorDialog, &QDialog::accepted, this, &CDlgColorBoard::sl_Accept);
}

CDlgColorBoard::~CDlgColorBoard()
{
    delete m_pColorDialog;
    m_pColorDialog = nullptr;
    delete m_pLayout;
    m_pLayout = nullptr;
    delete ui;
}

// Stores the preset that getRgb and getColor hand out until the board is accepted; the chooser
// shows it fully opaque.
void CDlgColorBoard::setRgb(int red, int green, int blue)
{
    m_nRed = red;
    m_nGreen = green;
    m_nBlue = blue;
    m_pColorDialog->setCurrentColor(QColor(red, green, blue, 255));
}

void CDlgColorBoard::setColor(const QColor &color)
{
    m_nRed = color.red();
    m_nGreen = color.green();
    m_nBlue = color.blue();
    m_pColorDialog->setCurrentColor(color);
}

void CDlgColorBoard::getRgb(int *red, int *green, int *blue) const
{
    *red = m_nRed;
    *green = m_nGreen;
    *blue = m_nBlue;
}

QColor CDlgColorBoard::getColor() const
{
    return QColor(m_nRed, m_nGreen, m_nBlue, 255);
}

void CDlgColorBoard::on_m_pBtnCloseDialog_clicked()
{
    close();
}

void CDlgColorBoard::on_m_pBtnCloseDialog_pressed()
{
    m_bDragging = false;
}

void CDlgColorBoard::sl_Accept()
{
    // The colour being edited, not the last one confirmed in the chooser.
    const QColor color = m_pColorDialog->currentColor();
    m_nRed = color.red();
    m_nGreen = color.green();
    m_nBlue = color.blue();
    // exec() then returns 1, the only result after which the caller reads the colour.
    accept();
}

void CDlgColorBoard::on_btnNetMonitorOK_clicked()
{
    sl_Accept();
}

void CDlgColorBoard::on_btnNetMonitorCancel_clicked()
{
    close();
}

void CDlgColorBoard::on_btnNetMonitorOK_pressed()
{
    m_bDragging = false;
}

void CDlgColorBoard::on_btnNetMonitorCancel_pressed()
{
    m_bDragging = false;
}

// A press that PanelDrag::press does not take goes on to the dialog's default handling.
void CDlgColorBoard::mousePressEvent(QMouseEvent *event)
{
    if (!PanelDrag::press(event, m_lastScreenPos, m_bDragging))
        QDialog::mousePressEvent(event);
}

void CDlgColorBoard::mouseReleaseEvent(QMouseEvent *event)
{
    m_bDragging = false;
    QDialog::mouseReleaseEvent(event);
}

void CDlgColorBoard::mouseMoveEvent(QMouseEvent *event)
{
    if (!PanelDrag::move(this, event, m_lastScreenPos, m_bDragging))
        QDialog::mouseMoveEvent(event);
}
