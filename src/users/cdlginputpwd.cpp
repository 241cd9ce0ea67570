/*
 * Shows a frameless, translucent prompt that accepts only an entry equal to the administrator
 * password last read from the current project. A left-button drag on the dialog moves it, and a
 * press on any button ends the drag.
 */
#include "cdlginputpwd.h"
#include "ui_cdlginputpwd.h"

#include "apppaths.h"
#include "cdatabaseproject.h"
#include "cdlginputormessage.h"

#include <QMouseEvent>
#include <QSqlQuery>
#include <QVariant>

CDlgInputPWD::CDlgInputPWD(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::CDlgInputPWD)
{
    // Flags before the form: changed afterwards, they re-parent the dialog
    // and Qt polishes every widget of its styled form once more.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    ui->setupUi(this);
    setWindowOpacity(1);
    setAttribute(Qt::WA_TranslucentBackground);
    // Return in the password field confirms.
    ui->m_pBtnOK->setDefault(true);
}

CDlgInputPWD::~CDlgInputPWD()
{
    delete ui;
}

bool CDlgInputPWD::loadAdminPassword()
{
    bool loaded = false;
    {
        CDataBaseProject project(currentProjectPath);
        // Only the first row is read; a failing query or no row leaves the stored password
        // untouched.
        if (project.execBound(QStringLiteral("SELECT user_Password FROM CUser WHERE user_Type = ?"),
                              {QStringLiteral("Administrators")})
            && project.query->next()) {
            m_strAdminPassword = project.query->value(0).toString();
            loaded = true;
        }
        project.query->finish();
    }
    // The flag never goes back to false: after one good load, a failed later load keeps the old
    // password in use.
    m_bPasswordLoaded = m_bPasswordLoaded || loaded;
    return loaded;
}

void CDlgInputPWD::on_m_pBtnOK_clicked()
{
    // Without a stored password there is nothing to compare with: the
    // prompt refuses rather than letting an empty entry through.
    if (m_bPasswordLoaded && ui->m_pLnEdtPWD->text() == m_strAdminPassword) {
        accept();
        return;
    }
    // A wrong entry only warns; the dialog stays open for another try.
    CDlgInputOrMessage box(CDlgInputOrMessage::Notice, tr("Warning"), tr("Password error, please retype!"),
                           QString(), this);
    box.exec();
}

void CDlgInputPWD::on_m_pBtnCancel_clicked()
{
    reject();
}

void CDlgInputPWD::on_m_pBtnCloseDialog_clicked()
{
    reject();
}

void CDlgInputPWD::on_m_pBtnOK_pressed()
{
    // Clearing the flag here means mouseMoveEvent moves nothing until the next press on the dialog
    // itself.
    m_bDragging = false;
}

void CDlgInputPWD::on_m_pBtnCancel_pressed()
{
    m_bDragging = false;
}

void CDlgInputPWD::on_m_pBtnCloseDialog_pressed()
{
    m_bDragging = false;
}

void CDlgInputPWD::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_bDragging = true;
        const QPoint global = event->screenPos().toPoint();
        // The press's offset from the frame corner; e.g. a press at 500,300 on a frame at 400,250
        // keeps 100,50, and a later cursor at 620,410 moves the window to 520,360.
        m_nDragOffsetX = global.x() - frameGeometry().x();
        m_nDragOffsetY = global.y() - frameGeometry().y();
    }
    event->accept();
}

void CDlgInputPWD::mouseMoveEvent(QMouseEvent *event)
{
    if ((event->buttons() & Qt::LeftButton) && m_bDragging) {
        const QPoint global = event->screenPos().toPoint();
        move(global.x() - m_nDragOffsetX, global.y() - m_nDragOffsetY);
    }
    event->accept();
}
