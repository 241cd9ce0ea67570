#pragma once

#include "cdialog.h"
#include "cscreengroupgrid.h"

#include <QList>
#include <QSize>
#include <QString>

#include <functional>

class CTableWidgetScreenGroup;
class CTreeWidgetScreenGroupOutputSignal;

namespace Ui {
class CDlgScreenGroupSetting;
}

// The screen mapping dialog: for each of the five walls (groups 0 to 4 here,
// 1 to 5 on the wire) the physical panels, the virtual grid, and which output
// port drives each panel. The main window builds it once, hidden, and keeps
// it for the whole run.
//
// Of the whole model only the output map is stored in the project; the rest
// comes from the device on each connection or refresh.
class CDlgScreenGroupSetting : public CDialog
{
    Q_OBJECT

public:
    static constexpr int kGroupCount = 5;
    static constexpr int kCellsPerGroup = 288;
    static constexpr int kMaxOutput = 288;

    // What the dialog needs of the main window, which sits above this
    // library: the main window installs these right after building it.
    // Unset, the user counts as level 0 without rights, the list offers no
    // output and the openers do nothing.
    struct Hooks
    {
        std::function<int()> userLevel;              // 3 administrator, 2 user, 0 other
        std::function<bool(int right)> hasRight;     // rights 13 to 17: walls 1 to 5
        std::function<QString(int wall)> wallName;   // wall 1 to 5
        std::function<QList<int>()> spliceOutputPorts; // splice-card outputs, registry order
        std::function<void(int index)> selectScreenWall; // wall index 0 to 4
        std::function<void()> applyWallZoom;
        // The port dialogs of an output (background colour, test pattern).
        std::function<void(int port)> openNoSignalOutput;
        std::function<void(int port)> openGraphicalTestMode;
    };

    // One group's record besides its virtual grid and screen type.
    struct GroupRecord
    {
        int previousRows = 5;     // virtual grid before the splice dialog's last change
        int previousColumns = 5;
        int marginH = 0;          // spacing in pixels, as the device last reported it
        int marginV = 0;
        int physicalRows = 0;     // 1 to 18 once reported
        int physicalColumns = 0;  // 1 to 16 once reported
        QSize standardSize{0, 0}; // equal panel size of a standard group; (-1, -1) after a layout change
        int totalWidth = 0;
        int totalHeight = 0;
        CScreenGroupGrid grid;    // kept at physical rows + 1 by physical columns + 1
    };

    explicit CDlgScreenGroupSetting(QWidget *parent = nullptr);
    ~CDlgScreenGroupSetting() override;

    void setHooks(const Hooks &hooks) { m_hooks = hooks; }
    const Hooks &hooks() const { return m_hooks; }
    // The current user's level through the hook; 0 without one.
    int userLevel() const;

    // Virtual rows and columns of groups 0 to 4 (the splice dialog's grid).
    int rows[kGroupCount] = {5, 5, 5, 5, 5};
    int columns[kGroupCount] = {5, 5, 5, 5, 5};
    // "LCD" (standard), "LED" (non-standard), empty until reported.
    QString screenType[kGroupCount];
    GroupRecord groups[kGroupCount];

    CTreeWidgetScreenGroupOutputSignal *outputChannelList() const;
    CTableWidgetScreenGroup *table(int index) const;
    CTableWidgetScreenGroup *currentTable() const;
    // Index 0 to 4 of the group whose tab is shown.
    int currentGroupIndex() const;

    // Whether an output (1 to 288) drives a cell of any group; other ports
    // read as unused and are never marked.
    bool isOutputUsed(int port) const;
    void setOutputUsed(int port, bool used);

    // ---- model ----
    // With key "width", the column's width in every row; with "height", the
    // row's height in every column; then the positions of the group's
    // rows x columns cells follow from the sizes.
    void applyCellSize(int column, int row, int columns, int rows, const QString &key, int value, int group);
    // The current group's cells as equal 1920 x 1080 panels.
    void fillStandardCells();
    void resetToStandardSizes();
    // Takes the physical counts from the form and resizes the current grid.
    void applyPhysicalLayout();

    // Empties every group's map and every used flag (cell texts stay).
    void clearOutputMap();
    void resetOutputMap();
    // True when at least one row was read and no query failed.
    bool loadOutputMap();
    // Rewrites the stored map from the five cell tables, all or nothing.
    bool saveOutputMap();
    void saveVirtualLayout();

    // ---- showing ----
    void showSettings();
    // Sizes and fills the five tables and the output list from the model
    // and asks the device for each listed output's echo mode.
    void rebuildTables();
    void retranslateTexts();

    // One whole grid or screen-size reply ("<VIR", "<SIZE", "<SIZE_" forms,
    // ">" included), in reply order.
    void parseReply(const QString &reply);

signals:
    // Group index 0 to 4: the virtual grid reported or restored.
    void si_setRowColumn(int nScreenNum, int nRow, int nColumn);
    // Group index 0 to 4; -1 for a value the reply does not carry.
    void si_setScreenMarginPix(int nScreenNum, int marginH, int marginV);
    // Group 1 to 5, cell from 1, output port: the device's map reports.
    void si_setOutputNumber(int nScreenNum, int nIndex, int nOutputNumber);
    // The splice dialog changed the virtual grids (after saveVirtualLayout).
    void si_BtnReset_Clicked();

public slots:
    void sl_setRowColumn(int nScreenNum, int nRow, int nColumn);
    void sl_setScreenMarginPix(int nScreenNum, int marginH, int marginV);
    void sl_setOutputNumber(int nScreenNum, int nIndex, int nOutputNumber);
    void sl_BtnReset_Clicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    void fillTypeBox();
    void rebuildOutputList();

    Ui::CDlgScreenGroupSetting *ui;
    Hooks m_hooks;
    bool m_outputUsed[kMaxOutput + 1] = {};
};
