/*
 * Gives each central-control row its Send, Edit and Dele actions. Each action first checks
 * UserCommands::linkReady and the dialog known from construction, then finds its table row by
 * matching the number cell to m_nID. Send writes by number alone. Edit rewrites the row's cells
 * and sends name and command. Dele removes the row, sends a remove command and deletes itself.
 */
#include "citemtabwidgetoperate.h"

#include "cdlgadditemandedit.h"
#include "cdlgcentercontrolsetting.h"
#include "cdlginputormessage.h"
#include "centralcontrolrules.h"
#include "controlcommands.h"
#include "usercommandwriter.h"

#include <QDebug>
#include <QPushButton>
#include <QTableWidget>

// The dialog is cast from the parent given here; with any other parent m_pDialog stays null and
// every button returns at once.
CItemTabWidgetoperate::CItemTabWidgetoperate(QWidget *parent)
    : QWidget(parent)
    , m_pBtnSend(new QPushButton(this))
    , m_pBtnEdit(new QPushButton(this))
    , m_pBtnDele(new QPushButton(this))
    , m_pDialog(qobject_cast<CDlgCenterControlSetting *>(parent))
{
    // Wide enough for "Delete" at the table's font.
    m_pBtnSend->setGeometry(3, 5, 44, 20);
    m_pBtnEdit->setGeometry(49, 5, 44, 20);
    m_pBtnDele->setGeometry(95, 5, 44, 20);
    retranslateTexts();
    connect(m_pBtnSend, &QPushButton::clicked, this, &CItemTabWidgetoperate::sl_Btn1);
    connect(m_pBtnEdit, &QPushButton::clicked, this, &CItemTabWidgetoperate::sl_Btn2);
    connect(m_pBtnDele, &QPushButton::clicked, this, &CItemTabWidgetoperate::sl_Btn3);
}

CItemTabWidgetoperate::~CItemTabWidgetoperate() = default;

void CItemTabWidgetoperate::retranslateTexts()
{
    m_pBtnSend->setText(tr("Send"));
    m_pBtnEdit->setText(tr("Edit"));
    m_pBtnDele->setText(tr("Dele"));
}

int CItemTabWidgetoperate::tableRow() const
{
    if (!m_pDialog)
        return -1;
    QTableWidget *table = m_pDialog->commandTable();
    // Scans from the top; a number cell that does not parse as an integer reads as 0, so it
    // matches only a record whose m_nID is 0.
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem *number = table->item(row, CDlgCenterControlSetting::ColumnNumber);
        if (number && number->text().toInt() == m_nID)
            return row;
    }
    return -1;
}

void CItemTabWidgetoperate::sl_Btn1()
{
    if (!UserCommands::linkReady() || !m_pDialog)
        return;
    // Any nonzero type counts as hexadecimal and must pass isHexText; text commands go unchecked.
    if (m_nType != 0 && !CentralControl::isHexText(m_strCmd)) {
        CDlgInputOrMessage box(CDlgInputOrMessage::Notice, tr("Warning"), tr("当前指令不是有效的十六进制"), QString());
        box.exec();
        return;
    }
    // ControlCommands::send is given the row number alone, not m_strCmd.
    const QByteArray command = ControlCommands::send(m_nID);
    m_pDialog->writeCommand(command, false);
    qDebug().noquote() << "CC Send Code:" + QString::fromUtf8(command);
}

void CItemTabWidgetoperate::sl_Btn2()
{
    if (!UserCommands::linkReady() || !m_pDialog)
        return;
    CDlgAddItemAndEdit edit;
    edit.setName(m_strName);
    edit.setCommand(m_strCmd);
    edit.setHex(m_nType != 0);
    // The reply handling runs during the question: a copy of the device's
    // list may replace every row, this one included.
    QPointer<CItemTabWidgetoperate> self(this);
    edit.exec();
    // self turns null when this widget was deleted during exec; m_bConfirmed false means the
    // question was declined.
    if (!self || !m_pDialog || !edit.m_bConfirmed)
        return;
    const QString name = edit.m_strName;
    const QString command = edit.m_strCmd;
    const int type = edit.m_bHex ? 1 : 0;
    edit.close();
    // A name or command that does not fit leaves record and row unchanged.
    if (!ControlCommands::nameFits(name) || !ControlCommands::commandFits(command))
        return;
    // The link may have gone while the question was open.
    if (!UserCommands::linkReady())
        return;

    // The record takes the new values before the row is looked up, so when no row matches it keeps
    // them while the table and device do not.
    m_strName = name;
    m_strCmd = command;
    m_nType = type;
    const int row = tableRow();
    if (row < 0)
        return;

    QTableWidget *table = m_pDialog->commandTable();
    m_pDialog->m_bTableUpdating = true;
    // Item pointers, not the row: writing a cell may re-sort the table.
    QTableWidgetItem *nameItem = table->item(row, CDlgCenterControlSetting::ColumnName);
    QTableWidgetItem *commandItem = table->item(row, CDlgCenterControlSetting::ColumnCommand);
    QTableWidgetItem *typeItem = table->item(row, CDlgCenterControlSetting::ColumnType);
    if (nameItem)
        nameItem->setText(name);
    if (commandItem)
        commandItem->setText(command);
    if (typeItem)
        typeItem->setCheckState(type ? Qt::Checked : Qt::Unchecked);
    m_pDialog->m_bTableUpdating = false;

    // Name command first, carrying the type, then the command text; both are written with true as
    // the second argument, unlike Send.
    const QByteArray nameCommand = ControlCommands::addName(m_nID, m_nType, m_strName);
    m_pDialog->writeCommand(nameCommand, true);
    const QByteArray cmdCommand = ControlCommands::addCommand(m_nID, m_strCmd);
    m_pDialog->writeCommand(cmdCommand, true);
    qDebug().noquote() << "Change CC Send Code-" + CDlgCenterControlSetting::loggable(nameCommand);
    qDebug().noquote() << "Change CC Send Code-" + CDlgCenterControlSetting::loggable(cmdCommand);
}

void CItemTabWidgetoperate::sl_Btn3()
{
    if (!UserCommands::linkReady() || !m_pDialog)
        return;
    const int row = tableRow();
    // Numbers below 1 are refused as well as a missing row; the row goes before the remove command
    // is written.
    if (row < 0 || m_nID < 1)
        return;
    m_pDialog->m_bTableUpdating = true;
    m_pDialog->commandTable()->removeRow(row);
    m_pDialog->m_bTableUpdating = false;
    const QByteArray command = ControlCommands::remove(m_nID);
    m_pDialog->writeCommand(command, true);
    // Removed from the dialog's list so that the list keeps no pointer to this widget once it is
    // deleted.
    m_pDialog->m_listRowWidgets.removeAll(this);
    qDebug().noquote() << "Delete   " + QString::fromUtf8(command);
    // Still inside this widget's own click: it goes once the click returns.
    deleteLater();
}
