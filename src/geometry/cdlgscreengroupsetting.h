#pragma once

#include "cdialog.h"

#include <QString>

// The screen-group dialog: which output feeds each screen of a wall.
// The main window builds it hidden and owns it. So far it keeps the walls'
// grids, screen types and the output map; its form and behaviour come with
// the wall geometry.
class CDlgScreenGroupSetting : public CDialog
{
    Q_OBJECT

public:
    static constexpr int kCellsPerWall = 288;

    explicit CDlgScreenGroupSetting(QWidget *parent = nullptr);

    // Index 0 to 4 for walls 1 to 5.
    int rows[5] = {1, 1, 1, 1, 1};
    int columns[5] = {1, 1, 1, 1, 1};
    // "LED" or "LCD" as the device last reported; empty before.
    QString screenType[5];

    // Clears the five walls' output tables and the used-output flags.
    void clearOutputMap();
    // Reads the map back from the project; true when it was read.
    bool loadOutputMap();
    void resetOutputMap();
    // Output of a wall's screen cell (wall 1 to 5, cell from 0); 0 for none.
    int outputOf(int wall, int cell) const;

    // Rebuilds the group tables and texts before the main window shows the
    // dialog; the tables come with the wall geometry.
    void showSettings() {}

    // One whole grid or screen-size reply ("<VIR", "<SIZE", "<SIZE_" forms,
    // ">" included), in reply order; the group tables it fills come with the
    // wall geometry.
    void parseReply(const QString &) {}

signals:
    // The device reported a wall's grid (wall index 0 to 4); the arrays follow.
    void si_setRowColumn(int nScreenNum, int nRow, int nColumn);
    // The device reported a wall's spacing (wall index 0 to 4); -1 for a
    // value the reply does not carry.
    void si_setScreenMarginPix(int nScreenNum, int marginH, int marginV);

private:
    int m_outputs[5][kCellsPerWall] = {};
    bool m_outputUsed[kCellsPerWall] = {};
};
