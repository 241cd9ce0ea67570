// The source list page: the card's RTSP sources, their commands and the
// project table CIPControlData.

#include "cdlgipcardsettings.h"
#include "ui_cdlgipcardsettings.h"

#include "apppaths.h"
#include "cdatabaseproject.h"
#include "citemipcardsettings.h"
#include "cdlginputormessage.h"
#include "devicenamecheck.h"
#include "ipcardcommands.h"
#include "ipcardlink.h"
#include "ipsourceeditor.h"
#include "lowestfreenumber.h"

#include <QDebug>
#include <QHeaderView>
#include <QSqlError>
#include <QTableWidget>
#include <QTimer>

#include <tuple>

namespace {

// Table column layout: the tick box, the source ID, the name, the URL and the row's edit widget.
constexpr int kCheckColumn = 0;
constexpr int kIdColumn = 1;
constexpr int kNameColumn = 2;
constexpr int kUrlColumn = 3;
constexpr int kEditColumn = 4;

// The item passes to the table once setItem places it.
QTableWidgetItem *centred(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setTextAlignment(Qt::AlignCenter);
    return item;
}

} // namespace

void CDlgIPCardSettings::setupSourceTable()
{
    QTableWidget *table = ui->TabWidget_ItemList;
    table->setColumnCount(5);
    table->setHorizontalHeaderLabels({QString(), tr("序号"), tr("视频源名称"), tr("URL地址"), tr("编辑")});
    // Pixel widths for the five columns, in column order.
    const int widths[] = {25, 125, 200, 360, 125};
    for (int column = 0; column < 5; ++column)
        table->setColumnWidth(column, widths[column]);
    table->verticalHeader()->hide();
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setAlternatingRowColors(true);
}

QTableWidget *CDlgIPCardSettings::sourceTable() const
{
    return ui->TabWidget_ItemList;
}

QList<CItemIPCardSettings *> CDlgIPCardSettings::rowWidgets() const
{
    // Builds the form first, because the widgets exist only as cells of its table. Null QPointers,
    // whose widgets the table already deleted, are left out.
    ui.buildNow();
    QList<CItemIPCardSettings *> rows;
    for (CItemIPCardSettings *row : m_listRowWidgets) {
        if (row)
            rows.append(row);
    }
    return rows;
}

int CDlgIPCardSettings::rowOfSource(int id) const
{
    QTableWidget *table = ui->TabWidget_ItemList;
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem *item = table->item(row, kIdColumn);
        // The ID cell's text goes through toInt, so a cell that does not read as a number counts
        // as 0.
        if (item && item->text().toInt() == id)
            return row;
    }
    return -1;
}

void CDlgIPCardSettings::removeSourceRow(int row)
{
    QTableWidget *table = ui->TabWidget_ItemList;
    // The widget in the row, not the first one with the row's ID: IDs
    // copied from a device may repeat.
    auto *widget = qobject_cast<CItemIPCardSettings *>(table->cellWidget(row, kEditColumn));
    // removeAll drops every entry pointing to this widget, so the list holds no reference to a row
    // about to vanish.
    if (widget)
        m_listRowWidgets.removeAll(widget);
    // The table deletes the row's widget once the current event is handled.
    table->removeRow(row);
}

void CDlgIPCardSettings::appendSourceRow(int id, const QString &name, const QString &url)
{
    QTableWidget *table = ui->TabWidget_ItemList;
    const int row = table->rowCount();
    // Each setItem below emits cellChanged. The callers hold m_bEditGuard so that the change
    // handler ignores these.
    table->setRowCount(row + 1);
    QTableWidgetItem *check = centred(QString());
    check->setCheckState(Qt::Unchecked);
    table->setItem(row, kCheckColumn, check);
    QTableWidgetItem *number = centred(QString::number(id));
    // With only ItemIsEnabled, the ID cell can neither be edited nor selected.
    number->setFlags(Qt::ItemIsEnabled);
    table->setItem(row, kIdColumn, number);
    table->setItem(row, kNameColumn, centred(name));
    table->setItem(row, kUrlColumn, centred(url));
    // Created with the dialog as parent; setCellWidget then hands it to the table, which deletes
    // it with its row.
    auto *widget = new CItemIPCardSettings(this);
    widget->m_nID = id;
    widget->m_strName = name;
    widget->m_strURL = url;
    table->setCellWidget(row, kEditColumn, widget);
    m_listRowWidgets.append(widget);
}

void CDlgIPCardSettings::clearSourceTable()
{
    // Before the form exists, only the pending records are dropped.
    if (!ui.isBuilt()) {
        m_unbuiltSources.clear();
        return;
    }
    // The table deletes the rows' widgets once the current event is handled:
    // one of them may be running its editor right now.
    ui->TabWidget_ItemList->setRowCount(0);
    // Cleared together with the rows, so rowWidgets and saveSourceList never see widgets from the
    // old list.
    m_listRowWidgets.clear();
}

void CDlgIPCardSettings::loadSourceList()
{
    CDataBaseProject project(currentProjectPath);
    if (!project.query)
        return;
    // The project's schema creates a missing table, so a new project reads
    // an empty list here.
    QList<SourceRecord> records;
    if (project.execBound(QStringLiteral("SELECT * FROM 'CIPControlData'"))) {
        // Columns are read by position: ID, name and URL, in the table's column order.
        while (project.query->next())
            records.append({project.query->value(0).toInt(), project.query->value(1).toString(),
                            project.query->value(2).toString()});
    }
    project.close();
    // Built form: the rows are replaced now. Unbuilt form: the records wait in m_unbuiltSources
    // for buildForm.
    if (ui.isBuilt())
        fillSourceTable(records);
    else
        m_unbuiltSources = records;
}

void CDlgIPCardSettings::fillSourceTable(const QList<SourceRecord> &records)
{
    QTableWidget *table = ui->TabWidget_ItemList;
    m_bEditGuard = true;
    // A row left in the table would keep a widget outside the list, which
    // the next save would then drop.
    table->setRowCount(0);
    m_listRowWidgets.clear();
    // Filling under an active sort would move a row between its cells.
    const bool sorting = table->isSortingEnabled();
    table->setSortingEnabled(false);
    for (const SourceRecord &record : records)
        appendSourceRow(std::get<0>(record), std::get<1>(record), std::get<2>(record));
    // The previous sorting state is restored, so a table that was sorted re-sorts once after the
    // fill.
    table->setSortingEnabled(sorting);
    m_bEditGuard = false;
}

int CDlgIPCardSettings::saveSourceList(CDataBaseProject &project)
{
    // The list is taken before the delete, so if the delete fails the count of rows left unsaved
    // is known.
    const QList<CItemIPCardSettings *> rows = rowWidgets();
    if (!project.execBound(QStringLiteral("Delete from CIPControlData where 1=1")))
        return rows.size();
    int failed = 0;
    for (const CItemIPCardSettings *row : rows) {
        if (!project.execBound(QStringLiteral("INSERT INTO CIPControlData (ID,Name,URL) VALUES (?,?,?)"),
                               {QString::number(row->m_nID), row->m_strName, row->m_strURL})) {
            // A failing row is counted and logged, and the rest are still written. The caller
            // decides whether the count is acceptable.
            ++failed;
            qDebug() << "Failed to save IP source" << row->m_nID << ":" << project.query->lastError().text();
        }
    }
    return failed;
}

void CDlgIPCardSettings::on_btn_addItem_clicked()
{
    if (!IPCardLink::up()) {
        // Without a live link no row is added, since the card would not receive it.
        DeviceNameCheck::showNoLink(this);
        return;
    }
    QString name = tr("Name");
    QString url = tr("rtsp://192.168.1.191:6868/stream");
    if (!IPSourceEditor::ask(name, url))
        return;
    // Input that does not fit its command field is dropped without adding a row.
    if (!IPCardCommands::fits(name, IPCardCommands::NameField) || !IPCardCommands::fits(url, IPCardCommands::UrlField))
        return;

    QTableWidget *table = ui->TabWidget_ItemList;
    QList<int> ids;
    for (int row = 0; row < table->rowCount(); ++row)
        ids.append(table->item(row, kIdColumn) ? table->item(row, kIdColumn)->text().toInt() : 0);
    const int id = lowestFreeNumber(ids);

    m_bEditGuard = true;
    // Sorting is off while the row is appended so its cells stay together; it is switched on
    // afterwards, whatever the table had before.
    table->setSortingEnabled(false);
    appendSourceRow(id, name, url);
    table->setSortingEnabled(true);
    m_bEditGuard = false;

    // The name and the URL travel as two separate commands under the same ID.
    const QByteArray nameCommand = IPCardCommands::addRtspName(id, name);
    const QByteArray urlCommand = IPCardCommands::addRtspUrl(id, url);
    IPCardLink::write(nameCommand);
    IPCardLink::write(urlCommand);
    qDebug() << "New IPC Name " << nameCommand;
    qDebug() << "New IPC URL " << urlCommand;
}

void CDlgIPCardSettings::on_btn_deleItem_clicked()
{
    if (!IPCardLink::up())
        return;
    QTableWidget *table = ui->TabWidget_ItemList;
    auto firstTicked = [table] {
        for (int row = 0; row < table->rowCount(); ++row) {
            if (table->item(row, kCheckColumn) && table->item(row, kCheckColumn)->checkState() == Qt::Checked)
                return row;
        }
        return -1;
    };
    // Each press flips the phase that on_btn_ASItem_clicked reads, even when no row is ticked.
    m_bSelectAllPhase = !m_bSelectAllPhase;
    // The first ticked row is searched again after every removal because the rows below shift up.
    // For example, with rows 1 and 3 ticked, row 1 goes, then the old row 3 is found as row 2.
    for (int row = firstTicked(); row >= 0; row = firstTicked()) {
        const int id = table->item(row, kIdColumn) ? table->item(row, kIdColumn)->text().toInt() : 0;
        removeSourceRow(row);
        // A row with an ID below 1, or one removed after the link went down, is removed locally
        // without a device command.
        if (id >= 1 && IPCardLink::up()) {
            const QByteArray command = IPCardCommands::delRtspList(id);
            IPCardLink::write(command);
            qDebug() << "Delete   " << command;
        }
    }
}

void CDlgIPCardSettings::on_btn_ASItem_clicked()
{
    QTableWidget *table = ui->TabWidget_ItemList;
    if (table->rowCount() > 0) {
        bool anyUnticked = false;
        for (int row = 0; row < table->rowCount(); ++row) {
            if (!table->item(row, kCheckColumn) || table->item(row, kCheckColumn)->checkState() != Qt::Checked)
                anyUnticked = true;
        }
        // If any box is unticked, or the phase is set, all get ticked; otherwise all get cleared.
        // For example, two ticked rows with the phase off become unticked, and the phase turns on.
        const Qt::CheckState state = anyUnticked || m_bSelectAllPhase ? Qt::Checked : Qt::Unchecked;
        m_bEditGuard = true;
        for (int row = 0; row < table->rowCount(); ++row) {
            if (table->item(row, kCheckColumn))
                table->item(row, kCheckColumn)->setCheckState(state);
        }
        m_bEditGuard = false;
    }
    // The phase flips even on an empty table.
    m_bSelectAllPhase = !m_bSelectAllPhase;
}

void CDlgIPCardSettings::on_btn_Save_clicked()
{
    ui->label_TipSave->setText(tr("Saving"));
    // The count is taken before saving and is the total the message reports against.
    const int rows = rowWidgets().size();
    // Every row counts as failed unless the transaction succeeds. For example, with 4 rows and one
    // failed insert, the label reads "0 Saved , 4 save failed".
    int failed = rows;
    {
        CDataBaseProject project(currentProjectPath);
        // All rows or none: a failed row would otherwise leave the list
        // short in the project until the next save.
        int rowFailures = 0;
        // The lambda reports failure unless every row went in, so the rows are saved all together
        // or not at all.
        const bool saved = project.runInTransaction([&] {
            rowFailures = saveSourceList(project);
            return rowFailures == 0;
        });
        if (saved)
            failed = 0;
        // The project closes inside the block, before the label shows the result.
        project.close();
    }
    ui->label_TipSave->setText(tr("%1 Saved , %2 save failed").arg(rows - failed).arg(failed));
    m_pSaveLabelTimer->start();
}

void CDlgIPCardSettings::on_TabWidget_ItemList_cellChanged(int row, int column)
{
    // The setText calls below emit cellChanged again; the guard turns those calls into no-ops.
    if (m_bEditGuard)
        return;
    m_bEditGuard = true;
    QTableWidget *table = ui->TabWidget_ItemList;
    if (column == kCheckColumn) {
        // The tick column keeps its check state but no text, whatever the user typed there.
        table->item(row, column)->setText(QString());
    } else if (column == kNameColumn || column == kUrlColumn) {
        const bool isName = column == kNameColumn;
        const int id = table->item(row, kIdColumn) ? table->item(row, kIdColumn)->text().toInt() : 0;
        const QString text = table->item(row, column)->text();
        CItemIPCardSettings *widget = nullptr;
        // The widget is found by its ID, and the first row widget with that ID is taken.
        for (CItemIPCardSettings *candidate : rowWidgets()) {
            if (candidate && candidate->m_nID == id) {
                widget = candidate;
                break;
            }
        }
        const int width = isName ? IPCardCommands::NameField : IPCardCommands::UrlField;
        // A refused edit is taken back and told: no link, a blank name, or
        // a text its field cannot carry.
        const bool linked = IPCardLink::up();
        const QString why = isName && DeviceNameCheck::isBlank(text)
                                ? tr("The name cannot be empty!")
                                : DeviceNameCheck::refusal(
                                      text, isName ? DeviceNameCheck::Kind::Name : DeviceNameCheck::Kind::Url, width);
        // An edit is accepted only with a live link, a matching row widget and no refusal. The
        // widget keeps the new text and the card gets the same add command used for a new source.
        if (widget && linked && why.isEmpty()) {
            (isName ? widget->m_strName : widget->m_strURL) = text;
            IPCardLink::write(isName ? IPCardCommands::addRtspName(id, text) : IPCardCommands::addRtspUrl(id, text));
        } else {
            // A refused edit shows the widget's last accepted text again, or empties the cell when
            // no widget matches.
            table->item(row, column)->setText(widget ? (isName ? widget->m_strName : widget->m_strURL) : QString());
            if (widget && !linked) {
                DeviceNameCheck::showNoLink(this);
            } else if (widget) {
                // A modal notice gives the reason for the refusal; the guard stays set until the
                // box closes.
                CDlgInputOrMessage box(CDlgInputOrMessage::Notice, tr("Information"), why, QString(), this);
                box.exec();
            }
        }
    }
    m_bEditGuard = false;
}
