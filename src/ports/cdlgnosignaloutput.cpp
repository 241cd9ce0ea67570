/*
 * Sends a port's no-signal picture the moment a choice is clicked. Each pattern button runs
 * choosePattern with its mode. The solid-colour radio only reveals the swatch, and clicking the
 * swatch opens the colour dialog and sends mode 11 with the chosen colour. setPort fixes the port
 * and direction text that every command carries, so it must come first; the three buttons only
 * close.
 */
#include "cdlgnosignaloutput.h"
#include "ui_cdlgnosignaloutput.h"

#include "paneldrag.h"
#include "patternchoices.h"
#include "portcommands.h"
#include "portdialoghooks.h"

#include <QMouseEvent>

namespace {

const QString kSignalModeHead = QStringLiteral("<#SignalMode");

} // namespace

CDlgNoSignalOutput::CDlgNoSignalOutput(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::CDlgNoSignalOutput)
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowOpacity(1.0);
    ui->setupUi(this);
    setWindowTitle(QString());
    ui->toolButton_ColorPalette->hide();
    connectPatternChoices(this, [this](int mode) { choosePattern(mode); });
}

CDlgNoSignalOutput::~CDlgNoSignalOutput()
{
    delete ui;
}

void CDlgNoSignalOutput::setPort(int port, int direction)
{
    m_nPort = port;
    // Kept as text because patternCommand inserts it straight after the head: direction 2 and port
    // 3 give "<#SignalMode2,3,...".
    m_strDirection = QString::number(direction);
    if (direction == 1)
        ui->label_title->setText(tr("No signal input [prot %1]").arg(port));
    else
        ui->label_title->setText(tr("Output background color setting [prot %1]").arg(port));
}

void CDlgNoSignalOutput::pickSolidColor()
{
    ui->radioButton_SolidColor->setChecked(true);
    on_toolButton_ColorPalette_clicked();
}

void CDlgNoSignalOutput::choosePattern(int mode)
{
    sendDirect(patternCommand(kSignalModeHead, m_strDirection, m_nPort, mode));
    // A chosen pattern hides the swatch again until the solid-colour radio is clicked.
    ui->toolButton_ColorPalette->hide();
}

void CDlgNoSignalOutput::on_radioButton_SolidColor_clicked()
{
    ui->toolButton_ColorPalette->show();
}

void CDlgNoSignalOutput::on_toolButton_ColorPalette_clicked()
{
    const QColor color = pickSwatchColor(ui->toolButton_ColorPalette);
    if (!color.isValid())
        return;
    // Port 3, direction 2 and pure red send "<#SignalMode2,3,11,255,0,0>"; a cancelled colour
    // dialog sends nothing.
    sendDirect(patternCommand(kSignalModeHead, m_strDirection, m_nPort, kSolidColorMode, color.red(), color.green(),
                              color.blue()));
}

void CDlgNoSignalOutput::on_pushButton_2_clicked()
{
    close();
}

void CDlgNoSignalOutput::on_pushButton_clicked()
{
    close();
}

void CDlgNoSignalOutput::on_btnCloseDialog_clicked()
{
    close();
}

void CDlgNoSignalOutput::mousePressEvent(QMouseEvent *event)
{
    if (!PanelDrag::press(event, m_lastScreenPos, m_bDragging))
        QDialog::mousePressEvent(event);
}

void CDlgNoSignalOutput::mouseReleaseEvent(QMouseEvent *event)
{
    // Only a left-button release ends a drag; other releases leave the flag as it is.
    if (event->button() == Qt::LeftButton)
        m_bDragging = false;
    QDialog::mouseReleaseEvent(event);
}

void CDlgNoSignalOutput::mouseMoveEvent(QMouseEvent *event)
{
    if (!PanelDrag::move(this, event, m_lastScreenPos, m_bDragging))
        QDialog::mouseMoveEvent(event);
}
