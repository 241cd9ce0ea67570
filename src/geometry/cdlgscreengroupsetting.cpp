#include "cdlgscreengroupsetting.h"

#include "apppaths.h"
#include "cdatabaseproject.h"

#include <QSqlQuery>

#include <algorithm>

CDlgScreenGroupSetting::CDlgScreenGroupSetting(QWidget *parent)
    : CDialog(parent)
{
    connect(this, &CDlgScreenGroupSetting::si_setRowColumn, this, [this](int index, int row, int column) {
        if (index < 0 || index > 4)
            return;
        rows[index] = row;
        columns[index] = column;
    });
}

void CDlgScreenGroupSetting::clearOutputMap()
{
    for (auto &wall : m_outputs)
        std::fill(std::begin(wall), std::end(wall), 0);
    std::fill(std::begin(m_outputUsed), std::end(m_outputUsed), false);
}

bool CDlgScreenGroupSetting::loadOutputMap()
{
    CDataBaseProject project(currentProjectPath);
    if (!project.query || !project.execBound(QStringLiteral(
                              "SELECT SGS_ScreenID, SGS_Index, SGS_OutputNumber FROM CScreenGroupSetting")))
        return false;
    while (project.query->next()) {
        const int wall = project.query->value(0).toInt();
        const int cell = project.query->value(1).toInt();
        const int output = project.query->value(2).toInt();
        if (wall < 1 || wall > 5 || cell < 0 || cell >= kCellsPerWall)
            continue;
        m_outputs[wall - 1][cell] = output;
        if (output >= 1 && output <= kCellsPerWall)
            m_outputUsed[output - 1] = true;
    }
    project.close();
    return true;
}

void CDlgScreenGroupSetting::resetOutputMap()
{
    clearOutputMap();
}

int CDlgScreenGroupSetting::outputOf(int wall, int cell) const
{
    if (wall < 1 || wall > 5 || cell < 0 || cell >= kCellsPerWall)
        return 0;
    return m_outputs[wall - 1][cell];
}
