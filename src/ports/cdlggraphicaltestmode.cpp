/*
 * Sends the device a test-picture command for one port each time a pattern or colour is chosen.
 * patternCommand builds it from kHead, the direction as a number, the port and the mode. setPort
 * must come before any choice, since until then the command carries direction -1 and port 0. The
 * palette button shows only after the solid-colour radio, and any pattern choice hides it again.
 */
#include "cdlggraphicaltestmode.h"
#include "ui_cdlggraphicaltestmode.h"

#include "patternchoices.h"
#include "portcommands.h"
#include "portdialoghooks.h"

#include <QDebug>

namespace {

const QString kHead = QStringLiteral("<#TestColor");

} // namespace

CDlgGraphicalTestMode::CDlgGraphicalTestMode(QWidget *parent)
    : CDialog(parent)
    , ui(new Ui::CDlgGraphicalTestMode)
{
    ui->setupUi(this);
    setTitleWidget(ui->frame, ui->win);
    ui->toolButton_ColorPalette->hide();
    connectPatternChoices(this, [this](int mode) { choosePattern(mode); });
}

CDlgGraphicalTestMode::~CDlgGraphicalTestMode()
{
    delete ui;
}

void CDlgGraphicalTestMode::setPort(int port, int direction)
{
    m_nPort = port;
    m_nDirection = direction;
    QString side;
    // Any direction other than 1 or 2 leaves the side text empty in the title.
    if (direction == 1)
        side = tr("Input");
    else if (direction == 2)
        side = tr("Out");
    ui->label_title->setText(tr("Graphical test mode [prot %1]  %2").arg(port).arg(side));
}

void CDlgGraphicalTestMode::choosePattern(int mode)
{
    const QString command = patternCommand(kHead, QString::number(m_nDirection), m_nPort, mode);
    // The way back to the live signal is worth finding in the log later.
    if (mode == 0)
        qDebug().noquote() << command;
    sendDirect(command);
    ui->toolButton_ColorPalette->hide();
}

void CDlgGraphicalTestMode::on_radioButton_SolidColor_clicked()
{
    ui->toolButton_ColorPalette->show();
}

void CDlgGraphicalTestMode::on_toolButton_ColorPalette_clicked()
{
    const QColor color = pickSwatchColor(ui->toolButton_ColorPalette);
    // An invalid colour from the picker sends nothing.
    if (!color.isValid())
        return;
    sendDirect(patternCommand(kHead, QString::number(m_nDirection), m_nPort, kSolidColorMode, color.red(),
                              color.green(), color.blue()));
}

void CDlgGraphicalTestMode::on_pushButton_2_clicked()
{
    close();
}

void CDlgGraphicalTestMode::on_pushButton_clicked()
{
    close();
}

void CDlgGraphicalTestMode::on_btnCloseDialog_clicked()
{
    close();
}
