// The command table of the central-control dialog: Add, the user's edits of
// cells, select-all, Delete, and the load from and save to the project.

#include "cdlgcentercontrolsetting.h"
#include "ui_cdlgcentercontrolsetting.h"

#include "apppaths.h"
#include "cdatabaseproject.h"
#include "cdlgadditemandedit.h"
#include "cdlginputormessage.h"
#include "centralcontrolrules.h"
#include "citemtabwidgetoperate.h"
#include "controlcommands.h"
#include "devicenamecheck.h"
#include "usercommandwriter.h"

#include <QDebug>
#include <QSqlError>
#include <QSqlQuery>
#include <QTableWidget>

namespace {

const QString kHexText = QStringLiteral("Hex");

// The number cell sorts by value ("10" after "9"), as a numbered list reads.
class NumberItem : public QTableWidgetItem
{
public:
    explicit NumberItem(int number)
        : QTableWidgetItem(QString::number(number))
    {
    }
    bool operator<(const QTableWidgetItem &other) const override
    {
        return text().toInt() < other.text().toInt();
    }
};

QTableWidgetItem *centred(QTableWidgetItem *item)
{
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

// Raises a flag for one scope and lowers it on every way out.
class FlagRaised
{
public:
    explicit FlagRaised(bool &flag)
        : m_flag(flag)
    {
        m_flag = true;
    }
    ~FlagRaised() { m_flag = false; }

private:
    bool &m_flag;
};

// An empty text is stored as '' (never NULL), as the quoted value was.
QVariant storedText(const QString &text)
{
    return text.isNull() ? QVariant(QStringLiteral("")) : QVariant(text);
}

} // namespace

void CDlgCenterControlSetting::appendRow(int id, int type, const QString &name, const QString &command)
{
    QTableWidget *table = ui->Table_Surface;
    const int row = table->rowCount();
    table->insertRow(row);

    QTableWidgetItem *number = centred(new NumberItem(id));
    number->setCheckState(Qt::Unchecked);
    table->setItem(row, ColumnNumber, number);
    table->setItem(row, ColumnName, centred(new QTableWidgetItem(name)));
    table->setItem(row, ColumnCommand, centred(new QTableWidgetItem(command)));
    QTableWidgetItem *hex = centred(new QTableWidgetItem(kHexText));
    hex->setCheckState(type != 0 ? Qt::Checked : Qt::Unchecked);
    table->setItem(row, ColumnType, hex);

    auto *record = new CItemTabWidgetoperate(this);
    record->m_nID = id;
    record->m_nType = type;
    record->m_strName = name;
    record->m_strCmd = command;
    table->setCellWidget(row, ColumnOperate, record);
    m_listRowWidgets.append(record);
}

CItemTabWidgetoperate *CDlgCenterControlSetting::recordOfRow(int row) const
{
    return qobject_cast<CItemTabWidgetoperate *>(ui->Table_Surface->cellWidget(row, ColumnOperate));
}

QList<CItemTabWidgetoperate *> CDlgCenterControlSetting::recordsNumbered(int id) const
{
    QList<CItemTabWidgetoperate *> records;
    for (CItemTabWidgetoperate *record : m_listRowWidgets) {
        if (record->m_nID == id)
            records.append(record);
    }
    return records;
}

void CDlgCenterControlSetting::on_btn_add_clicked()
{
    if (!UserCommands::linkReady()) {
        DeviceNameCheck::showNoLink(this);
        return;
    }
    CDlgAddItemAndEdit add;
    add.setName(tr("Name"));
    add.setCommand(tr("Cmd"));
    add.exec();
    if (!add.m_bConfirmed) {
        add.close();
        return;
    }
    const QString name = add.m_strName;
    const QString command = add.m_strCmd;
    const int type = add.m_bHex ? 1 : 0;
    add.close();
    // The dialog has refused, with its notice, what the fields cannot take.
    if (!ControlCommands::nameFits(name) || !ControlCommands::commandFits(command))
        return;
    // The link may have gone while the question was open.
    if (!UserCommands::linkReady()) {
        DeviceNameCheck::showNoLink(this);
        return;
    }

    QTableWidget *table = ui->Table_Surface;
    QList<int> numbers;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem *item = table->item(row, ColumnNumber);
        numbers.append(item ? item->text().toInt() : 0);
    }
    const int id = CentralControl::lowestFreeNumber(numbers);
    {
        FlagRaised guard(m_bTableUpdating);
        table->setSortingEnabled(false);
        appendRow(id, type, name, command);
        table->setSortingEnabled(true);
    }

    const QByteArray nameCommand = ControlCommands::addName(id, type, name);
    writeCommand(nameCommand, true);
    const QByteArray cmdCommand = ControlCommands::addCommand(id, command);
    writeCommand(cmdCommand, true);
    qDebug().noquote() << "New CC Item Name " + loggable(nameCommand);
    qDebug().noquote() << "New CC Item Cmd " + loggable(cmdCommand);
}

void CDlgCenterControlSetting::on_Table_Surface_cellChanged(int row, int column)
{
    if (m_bTableUpdating)
        return;
    QTableWidgetItem *item = ui->Table_Surface->item(row, column);
    if (!item)
        return;
    FlagRaised guard(m_bTableUpdating);
    switch (column) {
    case ColumnNumber:
        // Marking a row reaches here too; the number itself never changes.
        if (CItemTabWidgetoperate *record = recordOfRow(row))
            item->setText(QString::number(record->m_nID));
        break;
    case ColumnName:
    case ColumnCommand:
        applyNameOrCommandEdit(item);
        break;
    case ColumnType:
        applyTypeEdit(item);
        break;
    default:
        break;
    }
}

void CDlgCenterControlSetting::applyNameOrCommandEdit(QTableWidgetItem *item)
{
    const bool isName = item->column() == ColumnName;
    const QTableWidgetItem *number = ui->Table_Surface->item(item->row(), ColumnNumber);
    const int id = number ? number->text().toInt() : 0;
    const QString text = item->text();
    // A refused edit is taken back and told: no link, a blank name, or a
    // text its field cannot carry.
    const bool linked = UserCommands::linkReady();
    QString why;
    if (isName && DeviceNameCheck::isBlank(text))
        why = tr("The name cannot be empty!");
    else if (isName)
        why = DeviceNameCheck::refusal(text, DeviceNameCheck::Kind::Name, ControlCommands::NameField);
    else
        why = DeviceNameCheck::refusal(text, DeviceNameCheck::Kind::Command, ControlCommands::CommandField);
    const QList<CItemTabWidgetoperate *> records = recordsNumbered(id);
    if (!linked || !why.isEmpty()) {
        for (CItemTabWidgetoperate *record : records)
            item->setText(isName ? record->m_strName : record->m_strCmd);
        if (records.isEmpty())
            return;
        if (!linked) {
            DeviceNameCheck::showNoLink(this);
        } else {
            CDlgInputOrMessage box(CDlgInputOrMessage::Notice, tr("Information"), why, QString(), this);
            box.exec();
        }
        return;
    }
    for (CItemTabWidgetoperate *record : records) {
        QByteArray command;
        if (isName) {
            record->m_strName = text;
            command = ControlCommands::addName(id, record->m_nType, text);
        } else {
            record->m_strCmd = text;
            command = ControlCommands::addCommand(id, text);
        }
        writeCommand(command, true);
        qDebug().noquote() << (isName ? "synchronize Item Name " : "synchronize Item Cmd ") + loggable(command);
    }
}

void CDlgCenterControlSetting::applyTypeEdit(QTableWidgetItem *item)
{
    if (item->text() != kHexText) {
        item->setText(kHexText);
        return;
    }
    const QTableWidgetItem *number = ui->Table_Surface->item(item->row(), ColumnNumber);
    const int id = number ? number->text().toInt() : 0;
    const int type = item->checkState() == Qt::Checked ? 1 : 0;
    for (CItemTabWidgetoperate *record : recordsNumbered(id)) {
        // A stored name longer than its field (from the project or the
        // device) cannot be sent: the change is taken back, so that the
        // project and the device keep agreeing.
        if (!UserCommands::linkReady() || !ControlCommands::nameFits(record->m_strName)) {
            item->setCheckState(type ? Qt::Unchecked : Qt::Checked);
            continue;
        }
        record->m_nType = type;
        const QByteArray command = ControlCommands::addName(id, type, record->m_strName);
        writeCommand(command, true);
        qDebug().noquote() << "synchronize Item Hex " + loggable(command);
    }
}

void CDlgCenterControlSetting::on_btn_Allselete_clicked()
{
    QTableWidget *table = ui->Table_Surface;
    {
        FlagRaised guard(m_bTableUpdating);
        table->setEnabled(false);
        bool anyUnmarked = false;
        for (int row = 0; row < table->rowCount() && !anyUnmarked; ++row) {
            const QTableWidgetItem *item = table->item(row, ColumnNumber);
            anyUnmarked = item && item->checkState() == Qt::Unchecked;
        }
        const Qt::CheckState mark = (anyUnmarked || m_bSelectAllNext) ? Qt::Checked : Qt::Unchecked;
        for (int row = 0; row < table->rowCount(); ++row) {
            if (QTableWidgetItem *item = table->item(row, ColumnNumber))
                item->setCheckState(mark);
        }
        table->setEnabled(true);
    }
    m_bSelectAllNext = !m_bSelectAllNext;
}

void CDlgCenterControlSetting::on_btn_dele_clicked()
{
    if (!UserCommands::linkReady()) {
        DeviceNameCheck::showNoLink(this);
        return;
    }
    QTableWidget *table = ui->Table_Surface;
    FlagRaised guard(m_bTableUpdating);
    m_bSelectAllNext = !m_bSelectAllNext;
    for (;;) {
        int marked = -1;
        for (int row = 0; row < table->rowCount() && marked < 0; ++row) {
            const QTableWidgetItem *item = table->item(row, ColumnNumber);
            if (item && item->checkState() == Qt::Checked)
                marked = row;
        }
        if (marked < 0)
            break;
        const int id = table->item(marked, ColumnNumber)->text().toInt();
        // The row's own record goes with it, whatever its number: one left
        // behind would be written back by the next save.
        CItemTabWidgetoperate *record = recordOfRow(marked);
        table->removeRow(marked);
        if (record) {
            m_listRowWidgets.removeAll(record);
            record->deleteLater();
        }
        if (id > 0) {
            const QByteArray command = ControlCommands::remove(id);
            writeCommand(command, true);
            qDebug().noquote() << "Delete   " + loggable(command);
        }
    }
}

void CDlgCenterControlSetting::clearCommandTable()
{
    if (!ui.isBuilt()) {
        m_unbuiltRecords.clear();
        return;
    }
    QTableWidget *table = ui->Table_Surface;
    FlagRaised guard(m_bTableUpdating);
    for (int row = table->rowCount() - 1; row >= 0; --row)
        table->removeRow(row);
    // deleteLater: a row's Edit may be waiting in its question when a copy
    // of the device's list clears the table.
    for (CItemTabWidgetoperate *record : qAsConst(m_listRowWidgets))
        record->deleteLater();
    m_listRowWidgets.clear();
}

void CDlgCenterControlSetting::loadFromProject()
{
    QList<CommandRecord> records;
    {
        CDataBaseProject project(currentProjectPath);
        if (!project.query)
            return;
        // The handle creates a missing table; an unreadable one loads nothing.
        if (project.execBound(QStringLiteral("SELECT ID, Type, Name, Cmd FROM CCentralControlData"))) {
            while (project.query->next()) {
                records.append({project.query->value(0).toInt(), project.query->value(1).toInt(),
                                project.query->value(2).toString(), project.query->value(3).toString()});
            }
        }
        project.close();
    }
    if (ui.isBuilt())
        appendRows(records);
    else
        m_unbuiltRecords += records;
}

void CDlgCenterControlSetting::appendRows(const QList<CommandRecord> &records)
{
    if (records.isEmpty())
        return;
    QTableWidget *table = ui->Table_Surface;
    FlagRaised guard(m_bTableUpdating);
    // Filling a sorted table moves each new row as its number cell lands,
    // scattering the later cells of that row over other rows.
    const bool sorted = table->isSortingEnabled();
    table->setSortingEnabled(false);
    for (const CommandRecord &record : records)
        appendRow(record.id, record.type, record.name, record.command);
    table->setSortingEnabled(sorted);
}

bool CDlgCenterControlSetting::saveToProject(CDataBaseProject &project)
{
    // The records are the rows' widgets: an unbuilt form would write none.
    ui.buildNow();
    if (!project.execBound(QStringLiteral("DELETE FROM CCentralControlData")))
        return false;
    const QString insert = QStringLiteral("INSERT INTO CCentralControlData (ID, Type ,Name,Cmd) VALUES (?,?,?,?)");
    for (const CItemTabWidgetoperate *record : qAsConst(m_listRowWidgets)) {
        // The file's statement quoted every value: they go in as text.
        const QVariantList values{QString::number(record->m_nID), QString::number(record->m_nType),
                                  storedText(record->m_strName), storedText(record->m_strCmd)};
        if (!project.execBound(insert, values)) {
            qDebug().noquote() << "Failed to synchronize with local database - CCentralControlData  " + insert
                               << values << project.query->lastError().text();
            return false;
        }
    }
    return true;
}
