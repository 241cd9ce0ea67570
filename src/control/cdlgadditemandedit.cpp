/*
 * Runs the name-and-command (or name-and-URL) question as a frameless dialog that the user drags
 * by its body. The setters fill both the public fields and the widgets. OK copies the texts back,
 * checks the name, then the command or URL, then the hexadecimal form, and only when all pass sets
 * m_bHex and m_bConfirmed and hides. Hiding ends exec(), and every way out hides, so callers learn
 * the answer from m_bConfirmed. Both close buttons clear that flag.
 */
#include "cdlgadditemandedit.h"
#include "ui_cdlgadditemandedit.h"

#include "cdlginputormessage.h"
#include "centralcontrolrules.h"
#include "controlcommands.h"
#include "devicenamecheck.h"
#include "ipcardcommands.h"

#include <QMouseEvent>

CDlgAddItemAndEdit::CDlgAddItemAndEdit(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::CDlgAddItemAndEdit)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowOpacity(1.0);
}

CDlgAddItemAndEdit::~CDlgAddItemAndEdit()
{
    delete ui;
}

void CDlgAddItemAndEdit::setName(const QString &name)
{
    m_strName = name;
    ui->TextName->setText(name);
}

void CDlgAddItemAndEdit::setCommand(const QString &command)
{
    m_strCmd = command;
    ui->TextCmd->setText(command);
}

void CDlgAddItemAndEdit::setHex(bool hex)
{
    m_bHex = hex;
    ui->CheckHex->setChecked(hex);
}

void CDlgAddItemAndEdit::setEditMode(int mode)
{
    // Any mode other than UrlMode is ignored, so the dialog stays in command mode.
    if (mode != UrlMode)
        return;
    m_bUrlMode = true;
    ui->CheckHex->hide();
    ui->TextCmd->setFixedSize(ui->TextName->size());
    ui->label_2->setText(tr("URL"));
}

void CDlgAddItemAndEdit::on_BtnOK_clicked()
{
    // The texts are taken before the check: a refused OK leaves them here.
    m_strCmd = ui->TextCmd->text();
    m_strName = ui->TextName->text();
    // The blank test comes first so that a blank name gets its own message; an empty result from
    // refusal means the text fits.
    QString why = DeviceNameCheck::isBlank(m_strName) ? tr("The name cannot be empty!")
                                                      : DeviceNameCheck::refusal(m_strName);
    if (why.isEmpty()) {
        // The command or URL is checked only when the name passed, so one notice names one
        // problem.
        why = m_bUrlMode ? DeviceNameCheck::refusal(m_strCmd, DeviceNameCheck::Kind::Url, IPCardCommands::UrlField)
                         : DeviceNameCheck::refusal(m_strCmd, DeviceNameCheck::Kind::Command,
                                                    ControlCommands::CommandField);
    }
    if (!why.isEmpty()) {
        CDlgInputOrMessage box(CDlgInputOrMessage::Notice, tr("Information"), why, QString(), this);
        box.exec();
        return;
    }
    // The hexadecimal form is checked only when the box is ticked, after the length and character
    // checks.
    if (ui->CheckHex->isChecked() && !CentralControl::isHexText(m_strCmd)) {
        CDlgInputOrMessage box(CDlgInputOrMessage::Notice, tr("Warning"), tr("无效的十六进制"), QString());
        box.exec();
        return;
    }
    // m_bHex changes only on an accepted OK; a cancel leaves the preset value.
    m_bHex = ui->CheckHex->isChecked();
    m_bConfirmed = true;
    hide();
}

void CDlgAddItemAndEdit::on_BtnCloseDig_clicked()
{
    m_bConfirmed = false;
    hide();
}

void CDlgAddItemAndEdit::on_BtnClose_clicked()
{
    m_bConfirmed = false;
    hide();
}

void CDlgAddItemAndEdit::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // A drag starts only with the left button and remembers the pointer's screen position.
    m_bDragging = true;
    m_nLastGlobalX = event->globalX();
    m_nLastGlobalY = event->globalY();
}

void CDlgAddItemAndEdit::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_bDragging = false;
}

void CDlgAddItemAndEdit::mouseMoveEvent(QMouseEvent *event)
{
    // Moves with no drag under way, or after the left button has gone, do nothing.
    if (!m_bDragging || !(event->buttons() & Qt::LeftButton))
        return;
    // The window moves by the pointer's step since the last event: from x 100 to 105 moves it 5 to
    // the right.
    move(x() + event->globalX() - m_nLastGlobalX, y() + event->globalY() - m_nLastGlobalY);
    m_nLastGlobalX = event->globalX();
    m_nLastGlobalY = event->globalY();
}
