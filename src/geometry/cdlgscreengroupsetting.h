#pragma once

#include "cdialog.h"
#include "cscreengroupgrid.h"
#include "lazyform.h"

#include <QList>
#include <QSize>
#include <QString>

#include <functional>

class QKeyEvent;
class QModelIndex;
class QTouchEvent;
class QWheelEvent;

class CTableWidgetScreenGroup;
class CTreeWidgetScreenGroupOutputSignal;

namespace Ui {
class CDlgScreenGroupSetting;
}

// The screen mapping dialog: for each of the five walls (groups 0 to 4 here,
// 1 to 5 on the wire) the physical panels, the virtual grid, and which output
// port drives each panel. The main window builds it once, hidden, and keeps
// it for the whole run. Everything it keeps while hidden (the group records,
// the output map) lives outside its widgets, so the main window may have the
// form built on first use.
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
    static constexpr int kMaxPhysicalRows = 18;
    static constexpr int kMaxPhysicalColumns = 16;
    static constexpr int kMaxVirtualRows = 18;
    static constexpr int kMaxVirtualColumns = 16;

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
        // The splice dialog (rows, columns and margins of the walls), which
        // the main window owns.
        std::function<void()> openSpliceSetting;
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

    explicit CDlgScreenGroupSetting(QWidget *parent = nullptr, FormTiming timing = FormTiming::Now);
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
    // Before the main window shows the dialog: tables, title, the current
    // wall's tab (or the first one the user may open) and its fields.
    void showSettings();
    // Sizes and fills the five tables and the output list from the model
    // and asks the device for each listed output's echo mode.
    void rebuildTables();
    void retranslateTexts();

    // ---- device ----
    // Writes the text onto the link as UTF-8 while the gateway is connected:
    // no terminator, flush, monitor echo or log.
    static void sendToDevice(const QString &text);
    // "<#VIR g,rows,columns>" of the current group's panels; nothing while
    // either count is 0.
    void sendVir();
    // "<#LOGICVIR g,rows,columns>" (group 1 to 5) while connected; nothing
    // while either count is 0.
    static void sendLogicVir(int group, int rows, int columns);

    // One whole grid or screen-size reply ("<VIR", "<SIZE", "<SIZE_" forms,
    // ">" included), in reply order.
    void parseReply(const QString &reply);

    // Showing builds the form first.
    void setVisible(bool visible) override;

    // The cell last clicked in the current group.
    int selectedRow() const { return m_selectedRow; }
    int selectedColumn() const { return m_selectedColumn; }
    bool automaticCalculation() const { return m_autoCalculation; }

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

private slots:
    void on_tabWidget_tabBarClicked(int index);
    void on_comboBox_ScreenType_currentTextChanged(const QString &text);
    void on_comboBox_Resolution_currentTextChanged(const QString &text);
    void on_comboBox_Resolution_activated(int index);
    void on_comboBox_Refresh_activated(int index);
    void on_comboBox_ProtSleep_activated(int index);

    void on_pushButton_Add_X_Physics_clicked();
    void on_pushButton_Add_Y_Physics_clicked();
    void on_pushButton_Sub_X_Physics_clicked();
    void on_pushButton_Sub_Y_Physics_clicked();

    void on_pushButton_Add_X_Logic_clicked();
    void on_pushButton_Add_Y_Logic_clicked();
    void on_pushButton_Sub_X_Logic_clicked();
    void on_pushButton_Sub_Y_Logic_clicked();
    void on_pushButton_SpliceSetting_clicked();

    void on_tblGroup1_clicked(const QModelIndex &index);
    void on_tblGroup2_clicked(const QModelIndex &index);
    void on_tblGroup3_clicked(const QModelIndex &index);
    void on_tblGroup4_clicked(const QModelIndex &index);
    void on_tblGroup5_clicked(const QModelIndex &index);
    void on_lineEdit_Horizontal_starting_point_textEdited(const QString &text);
    void on_lineEdit_Vertical_starting_point_textEdited(const QString &text);
    void on_lineEdit_ScreenWidth_textEdited(const QString &text);
    void on_lineEdit_ScreenHeight_textEdited(const QString &text);
    void on_pushButton_Automatic_calculation_switch_clicked();

    void on_pushButton_Apply_clicked();
    void on_pushButton_Reset_clicked();
    void on_btnCloseDialog_clicked();

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    void buildForm(Ui::CDlgScreenGroupSetting *form);
    // A group's output map: the cell table's once the form is built, until
    // then the dialog's own copy, which buildForm hands to the tables.
    int *cellPorts(int group);
    QList<int> &loadedPorts(int group);

    // Whether a handler that changes the layout, the map or the device's
    // settings may act: a link, and a user of level 2 or above.
    bool mayChangeDevice() const;
    static bool isConnected();

    void fillTypeBox();
    void fillCombos();
    void rebuildOutputList();
    void selectCurrentWallTab();
    void showPhysicalLayout();
    void showLcdResolution();
    void showGroupFields();
    void clearCellFields();
    // Shows the screen type on the widgets; `standard` for "LCD".
    void showScreenType(bool standard);
    bool typeBoxShowsStandard() const;

    // The physical-change burst: layout, tables, standard size, queries.
    void physicalLayoutChanged();
    void addPhysical(bool columns);
    void subtractPhysical(bool columns);
    // A count typed into a layout field and taken when its editing ended.
    void typePhysical(bool columns, int value);
    void stepVirtual(bool columns, int step);
    void typeVirtual(bool columns, int value);
    // Frees every mapped cell of the current table from this index on.
    void unmapCellsFrom(int first);
    void resetCurrentGroupMap();

    void cellClicked(int group, const QModelIndex &index);
    void sendSpacing(bool horizontal, int value);
    // The typed layout and spacing fields take whole values only, when
    // their editing ends.
    void attachNumberFields();

    // Ctrl + wheel and the pinch: every row and column of the current table
    // a step taller and wider, or smaller, within their limits.
    void stepTableCells(bool grow);
    void pinch(QTouchEvent *event);

    LazyForm<Ui::CDlgScreenGroupSetting> ui;
    Hooks m_hooks;
    int m_unbuiltCellPorts[kGroupCount][kCellsPerGroup] = {};
    QList<int> m_unbuiltLoadedPorts[kGroupCount];
    // The first tab's spacing fields were set from a report before the form
    // existed: buildForm shows them as the report would have.
    bool m_marginHReported = false;
    bool m_marginVReported = false;
    bool m_outputUsed[kMaxOutput + 1] = {};
    int m_selectedRow = 0;
    int m_selectedColumn = 0;
    bool m_autoCalculation = true;
    bool m_fillingFields = false;   // the dialog sets the type box itself
    bool m_ctrlHeld = false;
    qreal m_pinchDistance = 0;
};
