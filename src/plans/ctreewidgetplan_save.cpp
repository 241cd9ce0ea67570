// The matrix plan tables: CPlanOutMatrixName (one row per plan, its number
// and name), CPlanOutMatrix (its outputs), CMatrixPlanGroupItem and
// CMatrixPlanGroupItemData (its output groups) and CPlanIPInputCard (the
// camera of each IP input). A plan's rows are joined by its name.

#include "ctreewidgetplan.h"

#include "apppaths.h"
#include "cdatabaseproject.h"
#include "cdatainputitem.h"
#include "cdatamatrixoutput.h"
#include "cdlgpoll.h"
#include "cdlgprogress.h"
#include "cplanmgr.h"
#include "csaveoutputgroup.h"
#include "ctreewidgetsignalmgr.h"
#include "planlabel.h"
#include "planservices.h"
#include "projectchangeflags.h"
#include "runtimestate.h"
#include "settings.h"
#include "settingskeys.h"

#include <QColor>
#include <QDebug>
#include <QFont>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTextCharFormat>
#include <QTreeWidgetItem>

#include <algorithm>

namespace {

// Card type of the input records that savePlanIpCardRows stores; inputs of any other type get no
// CPlanIPInputCard row.
constexpr int kIpCardType = 16;
// The tree's order at the last save. Rows come back in number order
// otherwise, which would undo every drag of the user's.
const QString kOrderColumn = QStringLiteral("cpomn_Order");
// 1 on the row of a pasted plan: its row number names no slot on the
// device, and its name is the plan's whole label.
const QString kPastedColumn = QStringLiteral("cpomn_Pasted");

bool hasColumn(QSqlQuery &query, const QString &column)
{
    if (!query.exec(QStringLiteral("PRAGMA table_info([CPlanOutMatrixName])")))
        return false;
    while (query.next()) {
        if (query.value(1).toString() == column)
            return true;
    }
    return false;
}

// Project files of older versions lack the columns; they are added before
// the first write that needs them.
bool ensureColumn(CDataBaseProject &project, const QString &column)
{
    // Short-circuit: the ALTER runs only when hasColumn found no such column, so callers can
    // ensure a column before every write that needs it. The added column has no default, so
    // existing rows hold NULL in it.
    return hasColumn(*project.query, column)
        || project.execBound(QStringLiteral("ALTER TABLE CPlanOutMatrixName ADD %1 INTERGER").arg(column));
}

// QColor::name() gives the #RRGGBB form without alpha, which loadPlans turns back into a colour
// through QColor(QString).
QString colourText(const QColor &colour)
{
    return colour.name();
}

// The 'g' format with 6 significant digits: 36.5f is written as "36.5" and 1234567.0f as
// "1.23457e+06".
QString temperatureText(float value)
{
    return QString::number(double(value), 'g', 6);
}

} // namespace

// ---- load ----

void CTreeWidgetPlan::reloadPlans()
{
    // Preview mode is read again from the settings on each reload, so the items that loadPlans
    // creates are coloured by the current setting.
    if (g_pRuntimeState) {
        auto settings = openSettings();
        g_pRuntimeState->planPreviewMode = settings->value(SettingsKeys::MatrixPlanMode, false).toBool();
    }
    if (!g_pPlanMgr)
        return;
    // Items still present were kept by a running tour: they are relabelled
    // in the current language, never loaded a second time.
    if (!g_pPlanMgr->matrixPlanItems.isEmpty()) {
        // Only plans from the device are relabelled: their stored number and the name part of
        // their current text, in the current language. A pasted plan's text is its stored name and
        // stays as it is.
        for (QTreeWidgetItem *item : qAsConst(g_pPlanMgr->matrixPlanItems)) {
            if (item && !item->data(0, kPastedRole).toBool())
                item->setText(0, planLabel(item->data(0, kNumberRole).toInt(), PlanLabel::name(item->text(0))));
        }
        return;
    }
    // A fresh handle on the current project. A null query means the project could not be opened,
    // and then nothing is loaded.
    CDataBaseProject project(currentProjectPath);
    if (!project.query)
        return;
    // The loaded flag is raised only on success. A failed name-table SELECT leaves the flag as it
    // was.
    if (loadPlans(project))
        g_pPlanMgr->matrixPlansLoaded = true;
    project.close();
}

bool CTreeWidgetPlan::loadPlans(CDataBaseProject &project)
{
    QSqlQuery &query = *project.query;
    // Both column checks run before the SELECT below, because hasColumn reuses the same query
    // object and would discard the rows of that SELECT.
    const bool ordered = hasColumn(query, kOrderColumn);
    const bool marked = hasColumn(query, kPastedColumn);
    QString statement = QStringLiteral("SELECT  cpomn_PlanName,cpomn_PlanDescribe,cpomn_PlanSelect,cpomn_PlanDelayTime,"
                                       "cpomn_ID");
    // Column 5 is selected only when the pasted column exists, and the reading loop checks
    // `marked` before it reads column 5.
    if (marked)
        statement += QStringLiteral(",") + kPastedColumn;
    statement += QStringLiteral(" FROM CPlanOutMatrixName");
    // Without cpomn_Order no ORDER BY is given, so rows come in whatever order SQLite returns
    // them.
    if (ordered)
        statement += QStringLiteral(" ORDER BY cpomn_Order, cpomn_ID");
    if (!project.execBound(statement))
        return false;
    // All name rows are read into memory first, because each plan's output and group SELECTs below
    // reuse the same query and would end this result set.
    struct Row
    {
        QString name;
        QString describe;
        bool selected;
        int delay;
        int number;
        bool pasted;
    };
    QList<Row> rows;
    while (query.next())
        rows.append({query.value(0).toString(), query.value(1).toString(), query.value(2).toBool(),
                     query.value(3).toInt(), query.value(4).toInt(), marked && query.value(5).toInt() == 1});

    const bool preview = g_pRuntimeState && g_pRuntimeState->planPreviewMode;
    // The outputs mostly share one font: each text is parsed once in a row.
    QString fontText;
    QFont font;
    // One plan per name row. When its output SELECT fails, the row is skipped entirely and no item
    // or plan is created.
    for (const Row &row : qAsConst(rows)) {
        if (!project.execBound(QStringLiteral("SELECT cpom_PortIn,cpom_PlanPortIn,cpom_PortOut,cpom_Name,cpom_CurColor,"
                                              "cpom_PreColor,cpom_Font,cpom_CardType,cpom_Resolution,cpom_Temperature,"
                                              "cpom_MCUVersion,cpom_FPGAVersion,cpom_Bright,cpom_Contrast,"
                                              "cpom_Saturation,cpom_Sharp,cpom_Red,cpom_Green,cpom_Blue "
                                              "FROM CPlanOutMatrix WHERE cpom_PlanName = ?"),
                               {row.name}))
            continue;
        auto *plan = new CPlanMatrix();
        // A pasted plan's row carries its whole label and a number of the
        // project's own: it comes back as it was pasted, without a slot.
        auto *item = new QTreeWidgetItem(this, QStringList(row.pasted ? row.name : planLabel(row.number, row.name)));
        if (preview)
            item->setForeground(0, QBrush(Qt::blue));
        // A pasted row keeps device number 0 and moves its stored number into kRowRole. For
        // example, a pasted row with cpomn_ID 7 gets number 0, pasted true and row 7.
        item->setData(0, kNumberRole, row.pasted ? 0 : row.number);
        if (row.pasted) {
            item->setData(0, kPastedRole, true);
            item->setData(0, kRowRole, row.number);
        }
        while (query.next()) {
            CDataMatrixOutput *record = newPlanOutput();
            record->m_nPortIn = query.value(0).toInt();
            record->m_nPlanPortIn = query.value(1).toInt();
            record->m_nPortOut = query.value(2).toInt();
            record->m_strName = query.value(3).toString();
            record->m_colorCur = QColor(query.value(4).toString());
            record->m_colorPre = QColor(query.value(5).toString());
            const QString text = query.value(6).toString();
            // For example, three outputs with the same font text parse it once. A fourth with
            // another text parses again and replaces the cached font.
            if (text != fontText) {
                fontText = text;
                font = QFont();
                font.fromString(fontText);
            }
            record->m_font = font;
            record->m_pTextFormat->setFont(font);
            record->m_nCardType = query.value(7).toInt();
            record->m_strResolution = query.value(8).toString();
            record->m_fTemperature = query.value(9).toFloat();
            record->m_strMCUVersion = query.value(10).toString();
            record->m_strFPGAVersion = query.value(11).toString();
            // Only card types 9, 11 and 4 load the picture values. Other records keep whatever
            // newPlanOutput gave them.
            if (record->m_nCardType == 9 || record->m_nCardType == 11 || record->m_nCardType == 4) {
                record->m_nBright = query.value(12).toInt();
                record->m_nContrast = query.value(13).toInt();
                record->m_nSaturation = query.value(14).toInt();
                record->m_nSharp = query.value(15).toInt();
                record->m_nRed = query.value(16).toInt();
                record->m_nGreen = query.value(17).toInt();
                record->m_nBlue = query.value(18).toInt();
            }
            // A port below 1, or a second record for a port already loaded, is deleted and
            // skipped. Each port of the plan therefore maps to one record, and outputPorts gets no
            // duplicates.
            if (record->m_nPortOut < 1 || plan->outputs.contains(record->m_nPortOut)) {
                delete record;
                continue;
            }
            plan->setOutput(record->m_nPortOut, record);
            plan->outputPorts.append(record->m_nPortOut);
        }
        plan->describe = row.describe;
        plan->selected = row.selected;
        plan->delayTime = row.delay;
        // The item joins the registry's list and gets its plan before the group queries run. If a
        // group query fails, the plan stays loaded with fewer groups or none.
        g_pPlanMgr->matrixPlanItems.append(item);
        g_pPlanMgr->setMatrixPlan(item, plan);

        if (project.execBound(QStringLiteral("SELECT cmpgi_Name,cmpgi_CurColor,cmpgi_PreColor FROM CMatrixPlanGroupItem "
                                             "WHERE cmpgi_PlanName = ?"),
                              {row.name})) {
            while (query.next()) {
                // Group items are created without a parent and kept in plan->groupItems. Their
                // text is the group name that joins them to their CMatrixPlanGroupItemData rows.
                auto *group = new QTreeWidgetItem(QStringList(query.value(0).toString()));
                auto *record = new CSaveOutputGroupItemData();
                record->m_strName = query.value(0).toString();
                record->m_colorCur = QColor(query.value(1).toString());
                record->m_colorPre = QColor(query.value(2).toString());
                plan->groupItems.append(group);
                plan->setGroupData(group, record);
            }
        }
        for (QTreeWidgetItem *group : qAsConst(plan->groupItems)) {
            // Ports are selected by plan name and group name. If a plan has two groups of one
            // name, each of them gets the ports of both.
            if (!project.execBound(QStringLiteral("SELECT cmpgid_OutPort FROM CMatrixPlanGroupItemData "
                                                  "WHERE cmpgid_PlanName = ? AND cmpgid_Name = ?"),
                                   {row.name, group->text(0)}))
                continue;
            QList<quint32> ports;
            while (query.next())
                ports.append(query.value(0).toUInt());
            plan->groupData(group)->m_listPorts = ports;
        }
    }
    // The rows loaded here have no children: expanding them all only lays
    // the list out again, which a list not shown yet (the main window
    // before a login) does at its first showing anyway.
    if (isVisible())
        expandAll();
    // True even when some plans were skipped because their output SELECT failed. Only a failed
    // name-table SELECT gives false.
    return true;
}

// ---- numbers ----

QString CTreeWidgetPlan::numberOfName(const QString &name)
{
    // Scans every name row in memory rather than filtering in SQL, and takes the first whose name
    // matches exactly. The result is the number as text, or empty when no row matches, the project
    // can't be opened, or the number is 0 or negative.
    CDataBaseProject project(currentProjectPath);
    if (!project.query)
        return QString();
    QString number;
    if (project.execBound(QStringLiteral("SELECT cpomn_ID, cpomn_PlanName FROM CPlanOutMatrixName"))) {
        while (project.query->next()) {
            if (project.query->value(1).toString() == name) {
                number = project.query->value(0).toString();
                break;
            }
        }
    }
    project.close();
    // Number 0 (a row without one) is no plan on the device.
    return number.toInt() > 0 ? number : QString();
}

// Every cpomn_ID in the table, in the order SQLite returns them, duplicates included. The list is
// empty when the project cannot be opened or the SELECT fails.
QList<int> CTreeWidgetPlan::usedNumbers()
{
    QList<int> used;
    CDataBaseProject project(currentProjectPath);
    if (!project.query)
        return used;
    if (project.execBound(QStringLiteral("SELECT cpomn_ID FROM CPlanOutMatrixName "))) {
        while (project.query->next())
            used.append(project.query->value(0).toInt());
    }
    project.close();
    return used;
}

// Writes only the number and the name, and leaves the other columns of the row to the table's
// defaults. Returns false when the project can't be opened or the insert fails; a failed insert is
// also logged.
bool CTreeWidgetPlan::insertNameRow(int number, const QString &name)
{
    CDataBaseProject project(currentProjectPath);
    if (!project.query)
        return false;
    const bool stored = project.runInTransaction([&] {
        return project.execBound(QStringLiteral("INSERT INTO CPlanOutMatrixName (cpomn_ID, cpomn_PlanName) VALUES (?,?)"),
                                 {QString::number(number), name});
    });
    if (!stored)
        qDebug() << "INSERT INTO CPlanOutMatrixName" << number << "Fail to write" << project.query->lastError().text();
    project.close();
    return stored;
}

// ---- rows of one plan ----

void CTreeWidgetPlan::savePlanIpCardRows(const QString &name)
{
    // Appends one CPlanIPInputCard row under `name` for each IP input of the signal tree. Rows
    // already stored under that name are not removed, and a failed insert is only logged.
    if (!g_pTreeWidgetSignalMgr)
        return;
    const QList<QTreeWidgetItem *> items = g_pTreeWidgetSignalMgr->itemList();
    if (items.isEmpty())
        return;
    CDataBaseProject project(currentProjectPath);
    if (!project.query)
        return;
    for (QTreeWidgetItem *item : items) {
        const CDataInputItem *record = g_pTreeWidgetSignalMgr->dataOfItem(item);
        if (!record || record->m_nCardType != kIpCardType)
            continue;
        // The camera last chosen for the input, kept on its item.
        const QString address = item->data(1, Qt::UserRole).toString();
        if (!project.execBound(QStringLiteral("INSERT INTO CPlanIPInputCard(cpii_PlanName,cpii_Channel,cpii_IP)"
                                              "VALUES(?,?,?)"),
                               {name, QString::number(record->m_nPort), address}))
            qDebug() << "- Failed to save IP camera address to database -" << project.query->lastError().text();
    }
    project.close();
}

// Replaces the plan's group rows under `name`: both group tables are emptied for the name, then
// rebuilt from plan->groupItems. Each INSERT runs even after an earlier failure, since execBound
// comes first in each `&&`, and `ok` stays false once any statement failed. The deletes and
// inserts are all-or-nothing only when the caller runs this inside its transaction.
bool CTreeWidgetPlan::writeGroupRows(CDataBaseProject &project, const CPlanMatrix *plan, const QString &name)
{
    bool ok = project.execBound(QStringLiteral("DELETE FROM CMatrixPlanGroupItem WHERE cmpgi_PlanName=?"), {name})
              && project.execBound(QStringLiteral("DELETE FROM CMatrixPlanGroupItemData WHERE cmpgid_PlanName=?"),
                                   {name});
    for (QTreeWidgetItem *group : plan->groupItems) {
        const CSaveOutputGroupItemData *record = plan->groupData(group);
        if (!group || !record)
            continue;
        ok = project.execBound(QStringLiteral("INSERT INTO CMatrixPlanGroupItem(cmpgi_PlanName,cmpgi_Name,cmpgi_CurColor,"
                                              "cmpgi_PreColor) VALUES(?,?,?,?)"),
                               {name, group->text(0), colourText(record->m_colorCur), colourText(record->m_colorPre)})
             && ok;
        // One CMatrixPlanGroupItemData row per port. For example, a group with ports 3 and 5 gives
        // two rows, both carrying the plan name and the group name.
        for (int port : record->m_listPorts) {
            ok = project.execBound(QStringLiteral("INSERT INTO CMatrixPlanGroupItemData(cmpgid_PlanName,cmpgid_Name,"
                                                  "cmpgid_OutPort) VALUES(?,?,?)"),
                                   {name, group->text(0), QString::number(uint(port))})
                 && ok;
        }
    }
    return ok;
}

// show() returns at once, so the dialog only shows the steps while updateOutputRows runs. The
// dialog is deleted afterwards, and the update's result is not passed on.
void CTreeWidgetPlan::updateOutputRowsWithProgress(const CPlanMatrix *plan, const QString &name)
{
    auto *progress = new CDlgProgress();
    progress->setModal(true);
    progress->show();
    updateOutputRows(plan, name, progress);
    progress->close();
    delete progress;
}

bool CTreeWidgetPlan::updateOutputRows(const CPlanMatrix *plan, const QString &name, CDlgProgress *progress)
{
    // The steps come first and the rows are written after them, together:
    // each step lets events run, and a handle made meanwhile (by a reply
    // that writes the project) would end a transaction held open across
    // them. One transaction instead of one commit per row.
    if (progress)
        emit progress->si_SetTotalProgressValue(plan->outputPorts.size());
    // Port 0 and ports without a record are skipped. The step value i + 1 counts every listed
    // port: with outputPorts [2, 0, 5] the dialog shows 1, then 3, of a total of 3.
    QList<int> ports;
    for (int i = 0; i < plan->outputPorts.size(); ++i) {
        const int port = plan->outputPorts.at(i);
        if (port == 0 || !plan->output(port))
            continue;
        ports.append(port);
        if (progress)
            emit progress->si_SetProgressValue(i + 1);
    }
    CDataBaseProject project(currentProjectPath);
    if (!project.query)
        return false;
    // Only the listed ports are written. An UPDATE that matches no stored row still succeeds and
    // writes nothing, so a port with no row under this name is not added.
    const bool stored = project.runInTransaction([&] {
        for (int port : qAsConst(ports)) {
            const CDataMatrixOutput *record = plan->output(port);
            if (!project.execBound(
                    QStringLiteral("UPDATE CPlanOutMatrix SET cpom_PortIn = ?, cpom_PlanPortIn = ?, cpom_Name = ?, "
                                   "cpom_CurColor = ?, cpom_PreColor = ?,cpom_Font = ?, cpom_CardType = ?, "
                                   "cpom_Resolution = ?, cpom_Temperature = ?, cpom_MCUVersion = ?,cpom_FPGAVersion = ? "
                                   "WHERE cpom_PlanName = ? AND cpom_PortOut = ?"),
                    {QString::number(record->m_nPortIn), QString::number(record->m_nPlanPortIn), record->m_strName,
                     colourText(record->m_colorCur), colourText(record->m_colorPre), record->m_font.toString(),
                     QString::number(record->m_nCardType), record->m_strResolution,
                     temperatureText(record->m_fTemperature), record->m_strMCUVersion, record->m_strFPGAVersion, name,
                     QString::number(port)}))
                return false;
        }
        return writeGroupRows(project, plan, name);
    });
    // The change flag is raised only when the transaction succeeded and at least one port was
    // listed. A plan with group changes but no listed ports leaves the flag as it was.
    if (stored && !ports.isEmpty() && g_pProjectChangeFlags)
        g_pProjectChangeFlags->matrixPlansChanged = true;
    project.close();
    return stored;
}

// Writes the rows of a pasted plan under its whole label. It uses the last item whose text equals
// `label`, since the loop does not stop at the first match. Returns false when that item has no
// plan or the project can't be opened.
bool CTreeWidgetPlan::insertMatrixPlanRows(const QString &label)
{
    QTreeWidgetItem *found = nullptr;
    for (QTreeWidgetItem *item : qAsConst(g_pPlanMgr->matrixPlanItems)) {
        if (item && item->text(0) == label)
            found = item;
    }
    CPlanMatrix *plan = g_pPlanMgr->matrixPlan(found);
    if (!plan)
        return false;
    CDataBaseProject project(currentProjectPath);
    if (!project.query)
        return false;
    const bool stored = project.runInTransaction([&] {
        // Ports below 1 and ports without a record are skipped. The picture columns are written
        // for every card type, not only the types whose values loadPlans reads back.
        for (int port : qAsConst(plan->outputPorts)) {
            const CDataMatrixOutput *r = plan->output(port);
            if (port < 1 || !r)
                continue;
            project.execBound(
                QStringLiteral("INSERT INTO CPlanOutMatrix (cpom_PlanName,cpom_PortIn,cpom_PlanPortIn, cpom_PortOut, "
                               "cpom_Name,cpom_CurColor,cpom_PreColor,cpom_Font, cpom_CardType, cpom_Resolution,"
                               "cpom_Temperature, cpom_MCUVersion,cpom_FPGAVersion,cpom_Bright,cpom_Contrast,"
                               "cpom_Saturation,cpom_Sharp,cpom_Red,cpom_Green,cpom_Blue) "
                               "VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
                {label, QString::number(r->m_nPortIn), QString::number(r->m_nPlanPortIn), QString::number(port),
                 r->m_strName, colourText(r->m_colorCur), colourText(r->m_colorPre), r->m_font.toString(),
                 QString::number(r->m_nCardType), r->m_strResolution, temperatureText(r->m_fTemperature),
                 r->m_strMCUVersion, r->m_strFPGAVersion, QString::number(r->m_nBright),
                 QString::number(r->m_nContrast), QString::number(r->m_nSaturation), QString::number(r->m_nSharp),
                 QString::number(r->m_nRed), QString::number(r->m_nGreen), QString::number(r->m_nBlue)});
        }
        // The pasted column is added first on older projects. The name row is inserted without
        // cpomn_ID and marked pasted, so loadPlans will rebuild it as a pasted item.
        if (!ensureColumn(project, kPastedColumn)
            || !project.execBound(QStringLiteral("INSERT INTO CPlanOutMatrixName(cpomn_PlanName,%1) VALUES(?,?)")
                                      .arg(kPastedColumn),
                                  {label, 1}))
            return false;
        // savePlanNameTable writes this number back as the row's cpomn_ID, unless a plan from the
        // device holds the same number by then.
        found->setData(0, kRowRole, project.query->lastInsertId().toInt());
        writeGroupRows(project, plan, label);
        return true;
    });
    project.close();
    return stored;
}

bool CTreeWidgetPlan::deletePlanRows(const QTreeWidgetItem *item)
{
    CDataBaseProject project(currentProjectPath);
    if (!project.query)
        return false;
    // A pasted plan's name row is found by that name, because its number names no slot. A device
    // plan's name row is found by its number, so another plan of the same name keeps its own name
    // row.
    const QString name = rowName(item);
    const bool pasted = item->data(0, kPastedRole).toBool();
    // Every table: a later plan of the same name would otherwise inherit the
    // rows of this one.
    const bool deleted = project.runInTransaction([&] {
        const bool nameRow = pasted
                                 ? project.execBound(QStringLiteral("DELETE FROM CPlanOutMatrixName WHERE cpomn_PlanName = ? "),
                                                     {name})
                                 : project.execBound(QStringLiteral("DELETE FROM CPlanOutMatrixName WHERE cpomn_ID = ? "),
                                                     {item->data(0, kNumberRole).toString()});
        // Short-circuit: the first DELETE that fails skips the rest and makes the transaction
        // report failure.
        return nameRow && project.execBound(QStringLiteral("DELETE FROM CPlanOutMatrix WHERE cpom_PlanName = ?"), {name})
               && project.execBound(QStringLiteral("DELETE FROM CMatrixPlanGroupItem WHERE cmpgi_PlanName = ?"), {name})
               && project.execBound(QStringLiteral("DELETE FROM CMatrixPlanGroupItemData WHERE cmpgid_PlanName = ?"),
                                    {name})
               && project.execBound(QStringLiteral("DELETE FROM CPlanIPInputCard WHERE cpii_PlanName = ?"), {name});
    });
    project.close();
    return deleted;
}

// When the project cannot be opened, the function returns false before *number is touched.
// Otherwise *number gets the cpomn_ID of the first name row called oldName, or stays 0 when none
// matches.
bool CTreeWidgetPlan::renamePlanRows(const QString &oldName, const QString &newName, int *number)
{
    CDataBaseProject project(currentProjectPath);
    if (!project.query)
        return false;
    *number = 0;
    const bool renamed = project.runInTransaction([&] {
        if (!project.execBound(QStringLiteral("SELECT cpomn_ID,cpomn_PlanName FROM CPlanOutMatrixName ")))
            return false;
        while (project.query->next()) {
            if (project.query->value(1).toString() == oldName) {
                *number = project.query->value(0).toInt();
                break;
            }
        }
        // Bound as the new name, then the old name, to match the `SET ... = ?` before the `WHERE
        // ... = ?` in each statement. Every row of every plan called oldName moves to newName.
        const QVariantList names{newName, oldName};
        return project.execBound(QStringLiteral("UPDATE CPlanOutMatrixName SET cpomn_PlanName=? WHERE cpomn_PlanName=?"),
                                 names)
               && project.execBound(QStringLiteral("UPDATE CPlanOutMatrix SET cpom_PlanName=? WHERE cpom_PlanName=?"), names)
               && project.execBound(QStringLiteral("UPDATE CMatrixPlanGroupItem SET cmpgi_PlanName=? WHERE cmpgi_PlanName=?"),
                                    names)
               && project.execBound(
                   QStringLiteral("UPDATE CMatrixPlanGroupItemData SET cmpgid_PlanName=? WHERE cmpgid_PlanName=?"), names)
               && project.execBound(QStringLiteral("UPDATE CPlanIPInputCard SET cpii_PlanName=? WHERE cpii_PlanName=?"),
                                    names);
    });
    project.close();
    return renamed;
}

// ---- delete all (device copy) ----

void CTreeWidgetPlan::deleteAllPlans()
{
    if (!g_pPlanMgr)
        return;
    CDataBaseProject project(currentProjectPath);
    // Iterates a copy of the registry's list, taken before any plan is removed.
    const QList<QTreeWidgetItem *> items = g_pPlanMgr->matrixPlanItems;
    for (QTreeWidgetItem *item : items) {
        if (!item)
            continue;
        // A refused tour, or an item with an empty label, ends the whole loop. Plans removed
        // before it stay removed, and the rest stay in place.
        if (refuseDuringTour())
            return;
        const QString label = item->text(0);
        if (label.isEmpty())
            return;
        removePlan(item);
        if (CDlgPoll *poll = PlanServices::dlgPoll())
            emit poll->si_DelTabWidgetRow(label);
        // The name row is deleted by the item's full text. A failed DELETE ends the loop and
        // leaves the later plans in place.
        if (project.query
            && !project.execBound(QStringLiteral("DELETE FROM CPlanOutMatrixName WHERE cpomn_PlanName = ? "), {label})) {
            qDebug() << "Matrix Plan delete failed" << project.query->lastError().text();
            return;
        }
    }
    if (project.query) {
        project.close();
    }
}

// ---- project save ----

bool CTreeWidgetPlan::clearPlanNameTable(CDataBaseProject &project)
{
    // Keeps the first two columns of every old row, as text, in m_listPlanIdName before the table
    // is emptied. Both columns are ensured before the DELETE because savePlanNameTable's INSERT
    // names them, and that INSERT would fail on an older project that lacks them.
    if (!project.query)
        return false;
    m_listPlanIdName.clear();
    if (project.execBound(QStringLiteral("SELECT * FROM CPlanOutMatrixName"))) {
        while (project.query->next())
            m_listPlanIdName.append({project.query->value(0).toString(), project.query->value(1).toString()});
    }
    if (!ensureColumn(project, kOrderColumn) || !ensureColumn(project, kPastedColumn))
        return false;
    return project.execBound(QStringLiteral("DELETE FROM CPlanOutMatrixName"));
}

bool CTreeWidgetPlan::savePlanNameTable(CDataBaseProject &project)
{
    if (!project.query)
        return false;
    if (!g_pPlanMgr)
        return true;
    // Each item writes its own number, never one found by name or
    // position: two plans of one name, or a moved plan, would otherwise
    // share a number and one row would be lost. A pasted plan keeps the
    // number its row was stored under, unless a plan of the device holds it
    // now; without one it gets the table's next and keeps that.
    const QList<QTreeWidgetItem *> items = g_pPlanMgr->matrixPlanItems;
    // The numbers held by device plans that have a plan. A pasted plan whose stored number appears
    // here gives that number up.
    QSet<int> deviceNumbers;
    for (QTreeWidgetItem *item : items) {
        if (g_pPlanMgr->matrixPlan(item) && !item->data(0, kPastedRole).toBool())
            deviceNumbers.insert(item->data(0, kNumberRole).toInt());
    }
    struct Row
    {
        QTreeWidgetItem *item;
        const CPlanMatrix *plan;
        int order;
        bool pasted;
        int number; // 0: the table's next
    };
    QList<Row> rows;
    QSet<int> written;
    int order = 0;
    for (QTreeWidgetItem *item : items) {
        const CPlanMatrix *plan = g_pPlanMgr->matrixPlan(item);
        if (!plan)
            continue;
        const bool pasted = item->data(0, kPastedRole).toBool();
        const int number = item->data(0, pasted ? kRowRole : kNumberRole).toInt();
        // Example: device plans 1 and 2, then a pasted plan stored as 2, then another device plan
        // numbered 1. The pasted plan and the last plan both get 0, and the table gives them its
        // next numbers. A device plan numbered 0 also gets 0.
        const bool own = number > 0 && !written.contains(number) && !(pasted && deviceNumbers.contains(number));
        if (own)
            written.insert(number);
        // order counts, from 1 in tree order, only the items that have a plan. cpomn_Order
        // therefore records the tree order even though the rows are inserted out of that order
        // below.
        rows.append({item, plan, ++order, pasted, own ? number : 0});
    }
    // Rows with a number first: the table's next comes after all of them.
    std::stable_partition(rows.begin(), rows.end(), [](const Row &row) { return row.number > 0; });
    // Example: rows numbered 3, 0, 1 in tree order are inserted as 3, then 1, then the numberless
    // row. cpomn_Order still reads 1, 3, 2 for them, and loadPlans sorts by it.
    for (const Row &row : qAsConst(rows)) {
        if (!project.execBound(QStringLiteral("INSERT INTO CPlanOutMatrixName(cpomn_ID,cpomn_PlanName,cpomn_PlanDescribe,"
                                              "cpomn_PlanSelect,%1,%2) VALUES(?,?,?,?,?,?)")
                                   .arg(kOrderColumn, kPastedColumn),
                               {row.number > 0 ? QVariant(QString::number(row.number)) : QVariant(), rowName(row.item),
                                row.plan->describe, QString::number(row.plan->selected ? 1 : 0), row.order,
                                row.pasted ? 1 : 0})) {
            // The first failed insert ends the save with false. The caller's transaction decides
            // what happens to the rows already inserted.
            qDebug() << "Fail to exit Matrix Plan saving" << project.query->lastError().text();
            return false;
        }
        // Only a pasted plan that had no number of its own keeps the number this insert got, so
        // the next save reuses it. A device plan written without its own number is given none.
        if (row.pasted && row.number == 0)
            row.item->setData(0, kRowRole, project.query->lastInsertId().toInt());
    }
    return true;
}
