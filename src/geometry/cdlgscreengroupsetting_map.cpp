// The output map of the five screen groups: which output drives each cell,
// the used flags that keep one output in one cell, and the map's table in
// the project (CScreenGroupSetting).

#include "cdlgscreengroupsetting.h"

#include "apppaths.h"
#include "cdatabaseproject.h"
#include "ctablewidgetscreengroup.h"
#include "runtimestate.h"
#include "screengrouptext.h"

#include <QDebug>
#include <QSqlQuery>

#include <algorithm>

// Every cell of every group goes back to output 0 and every output is marked free. The loaded
// lists are left as they are.
void CDlgScreenGroupSetting::clearOutputMap()
{
    for (int g = 0; g < kGroupCount; ++g) {
        int *ports = cellPorts(g);
        std::fill(ports, ports + kCellsPerGroup, 0);
    }
    std::fill(std::begin(m_outputUsed), std::end(m_outputUsed), false);
}

void CDlgScreenGroupSetting::resetOutputMap()
{
    clearOutputMap();
}

// One query runs per group, keyed by the 0-based group index, the same key the save writes. Cells
// that no row names keep their earlier values, and a failed query returns false partway through.
// The result is true only if at least one valid row was read.
bool CDlgScreenGroupSetting::loadOutputMap()
{
    CDataBaseProject project(currentProjectPath);
    if (!project.query)
        return false;
    int rowsRead = 0;
    for (int g = 0; g < kGroupCount; ++g) {
        if (!project.execBound(QStringLiteral("SELECT SGS_Index,SGS_OutputNumber FROM CScreenGroupSetting "
                                              "WHERE SGS_ScreenID=?"),
                               {g})) {
            // Groups read so far keep their cells.
            qWarning() << "CDlgScreenGroupSetting: reading the output map of group" << g << "failed";
            return false;
        }
        int *ports = cellPorts(g);
        QList<int> &loaded = loadedPorts(g);
        while (project.query->next()) {
            const int index = project.query->value(0).toInt();
            const int output = project.query->value(1).toInt();
            // The file is outside input: a row that names no cell or no
            // output would index past the tables.
            if (index < 0 || index >= kCellsPerGroup || output < 0 || output > kMaxOutput)
                continue;
            ++rowsRead;
            ports[index] = output;
            // Output 0 leaves an empty cell without marking any output used. Any other output is
            // marked used and added once to the group's loaded list.
            if (output != 0) {
                setOutputUsed(output, true);
                if (!loaded.contains(output))
                    loaded.append(output);
            }
        }
    }
    project.close();
    return rowsRead > 0;
}

bool CDlgScreenGroupSetting::saveOutputMap()
{
    CDataBaseProject project(currentProjectPath);
    if (!project.query)
        return false;
    // Inside one transaction the table is emptied, then one row is written per cell of the
    // physical grid, indexed row-major. Row 1, column 2 of a 3-column grid is index 5, and a
    // missing item writes output 0.
    const bool saved = project.runInTransaction([&] {
        if (!project.execBound(QStringLiteral("DELETE FROM CScreenGroupSetting")))
            return false;
        for (int g = 0; g < kGroupCount; ++g) {
            const GroupRecord &group = groups[g];
            const CTableWidgetScreenGroup *cells = table(g);
            for (int r = 0; r < group.physicalRows; ++r) {
                for (int c = 0; c < group.physicalColumns; ++c) {
                    const QTableWidgetItem *item = cells->item(r, c);
                    const int output = item ? ScreenGroupText::outputPortOf(item->text()) : 0;
                    // The number column has always been written as text.
                    if (!project.execBound(QStringLiteral("INSERT INTO CScreenGroupSetting(SGS_ScreenID,SGS_Index,"
                                                          "SGS_OutputNumber) VALUES(?,?,?)"),
                                           {g, r * group.physicalColumns + c, QString::number(output)})) {
                        qDebug() << "-- CDlgScreenGroupSetting: saving the output map failed at group" << g << "cell"
                                 << r * group.physicalColumns + c << "; the stored map is kept --";
                        return false;
                    }
                }
            }
        }
        return true;
    });
    project.close();
    return saved;
}

void CDlgScreenGroupSetting::sl_setOutputNumber(int nScreenNum, int nIndex, int nOutputNumber)
{
    // Group, cell and output numbers are all 1-based.
    if (nScreenNum < 1 || nScreenNum > kGroupCount)
        return;
    const GroupRecord &group = groups[nScreenNum - 1];
    const int cellCount = std::min(group.physicalRows * group.physicalColumns, kCellsPerGroup);
    if (nIndex < 1 || nIndex > cellCount)
        return;
    // The usable outputs are the runtime count minus one, capped at kMaxOutput. With a count of 9,
    // only outputs 1 to 8 are accepted.
    const int outputCount = g_pRuntimeState ? g_pRuntimeState->outputCountPlusOne.load() - 1 : kMaxOutput;
    if (nOutputNumber < 1 || nOutputNumber > std::min(outputCount, kMaxOutput))
        return;
    // An output already used by any cell is refused, which keeps each output in at most one cell.
    if (isOutputUsed(nOutputNumber))
        return;
    setOutputUsed(nOutputNumber, true);
    cellPorts(nScreenNum - 1)[nIndex - 1] = nOutputNumber;
    QList<int> &loaded = loadedPorts(nScreenNum - 1);
    if (!loaded.contains(nOutputNumber))
        loaded.append(nOutputNumber);
}

// For each group, cells from the new count rows*columns up to the previous count lose their
// output. Going from 3 by 3 to 2 by 3 frees indexes 6, 7 and 8 and drops those outputs from the
// loaded list.
void CDlgScreenGroupSetting::sl_BtnReset_Clicked()
{
    for (int g = 0; g < kGroupCount; ++g) {
        const int oldCount = std::min(groups[g].previousRows * groups[g].previousColumns, kCellsPerGroup);
        const int newCount = std::max(rows[g] * columns[g], 0);
        int *ports = cellPorts(g);
        QList<int> &loaded = loadedPorts(g);
        for (int k = newCount; k < oldCount; ++k) {
            const int output = ports[k];
            ports[k] = 0;
            setOutputUsed(output, false);
            loaded.removeAll(output);
        }
    }
}
