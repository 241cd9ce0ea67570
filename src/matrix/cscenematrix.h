#pragma once

#include "carrangescene.h"

#include <QColor>
#include <QList>
#include <QPair>
#include <QMap>
#include <QSize>
#include <QStringList>

#include <functional>
#include <memory>

class CDataBaseProject;
class QAction;
class QMenu;
class CDataMatrixOutput;
class CDlgSavePjtProgress;
class CItemMatrix;

// One opening of the output menu: the menu with its entries in order, and
// every entry's action by name, so that its state can be read before (or
// instead of) running it. Entries 17 to 19 ("IP Card Setting", "HDBaset
// setting", "Factory Setting") are in the menu only when its rules added
// them; "Copy EDID To..." never is.
struct MatrixOutputMenu
{
    enum Entry {
        SwitchPreview,
        CancelPreview,
        NoInput,
        TestMode,
        CopyEdid,
        Rename,
        ClosePort,
        Property,
        Resolution,
        SignalAdjust,
        Font,
        Background,
        AudioSwitch, // the sub-menu's own action
        AudioOn,
        AudioOff,
        AudioMode,   // the sub-menu's own action
        Independent,
        Follow,
        NewGroup,
        GroupLinkage,
        IpCard,
        Hdbaset,
        Factory,
        CopyEdidTo,
        EntryCount
    };

    std::unique_ptr<QMenu> menu;
    QAction *actions[EntryCount] = {};

    QAction *action(Entry entry) const { return actions[entry]; }
    // In the menu and not hidden by a rule.
    bool shown(Entry entry) const;
};

// The scene of the matrix view: one cell per output port, each bound to its
// output record in CDataMatrixOutputMgr. It builds its cells from the
// project or from the device's port scan, lays them on a grid for their
// count, shows only those the send mode concerns, enables only the outputs
// the user may use, writes them into the project and applies the device's
// switch reports to the records.
class CSceneMatrix : public CArrangeScene
{
    Q_OBJECT

public:
    explicit CSceneMatrix(QObject *parent = nullptr);
    // Its cells go with it, their records too.
    ~CSceneMatrix() override;

    // Rows and columns of the grid for n cells (height, width); an empty
    // size for n below 1.
    static QSize matrixGridSize(int count);
    // Whether a cell of that card type is shown in that send mode.
    static bool shownInSendMode(int cardType, int mode);

    // Shows only the cells the mode concerns, five to a row.
    void showItemsForSendMode(int mode);
    int shownSendMode() const { return m_sendMode; }

    // A non-administrator's permitted output ports, as decimal texts: only
    // those cells stay enabled. Remembered and applied again after every
    // rebuild.
    void setOutputLimit(const QStringList &ports);
    void reapplyOutputLimit();

    // The registry's cells in this scene that are shown, in registry order.
    QList<CItemMatrix *> visibleOutputItems() const;

    // Deletes every cell of the registry together with its record.
    void clearOutputItems();
    // One cell per port of a port scan, bound to the record the scan made.
    void addOutputItems(const QList<int> &ports);
    // The 2 x 2 (rowCount x columnCount) scene of a project without outputs.
    void buildDefaultItems();

    // Start-up load from COutMatrix: every cell row becomes a cell with its
    // record in the registry; true when one was read. The header row's zoom
    // goes to the view and the zoom slider either way.
    bool loadOutMatrixFromDb(CDataBaseProject &project);
    // Adds the loaded cells to the scene. Those of card types below the CAT
    // and splice kinds are shown, placed by their count; the others stay
    // hidden until the send mode concerns them.
    void layoutLoadedItems();
    static bool shownAtStart(int cardType);

    // The project save runs both inside one transaction on its handle.
    bool clearOutMatrixTable(CDataBaseProject &project);
    // The zoom row (-1, zoom) and one row per cell with a record, reporting
    // progress. False when a statement fails.
    bool saveOutMatrixToDb(CDataBaseProject &project, CDlgSavePjtProgress *progress, int zoom);

    // The device reports that `output` now shows `input` (video or audio).
    void updateOutputInput(int input, int output);
    void updateOutputAudioInput(int input, int output);

    // Output ports of the selected cells, in the scene's selection order.
    QList<int> selectedOutputPorts();
    // Some group holds one of the selected outputs.
    bool selectionTouchesGroup();
    // One group holds every selected output (false without a selection).
    bool selectionInOneGroup();

    // Recalls the matrix plan named after the label's full-width colon.
    void recallMatrixPlanItem(const QString &label);

    // Widens the selection (and the list of selected ports, then sorted
    // ascending) to every output of each group a selected output is in.
    // The names of the groups that took part go to `groupNames`, once each.
    void selectGroupsOfSelection(QStringList *groupNames = nullptr);
    // The input tree's current input to the widened selection: switched in
    // commands of at most 15 outputs, or staged while preSwitch mode is on.
    void switchInputToSelected(int input);
    // Sends the staged preview inputs of every output but the splice-card
    // ones; a group follows its first member. Records stay as they are.
    void applyPreviewSwitch();

    // Sorts the ports and switches the input to them 15 at a time.
    static void switchInBatches(int input, QList<int> ports);
    // Input port -> outputs to switch to it, from the outputs' staged
    // inputs, groups taken whole.
    static QMap<int, QList<int>> buildPreviewMap(const QList<CDataMatrixOutput *> &outputs);
    static void sendPreviewMap(const QMap<int, QList<int>> &map);

    // "0A" and the outputs, as the device's raw audio close text, written
    // without echo while connected; more than 15 outputs go in texts of 15
    // so none passes the command buffer.
    static void sendAudioClose(const QList<int> &ports);

    // The output menu for the current selection, its rules applied; null
    // when nothing is selected or the first selected cell has no record.
    std::unique_ptr<MatrixOutputMenu> buildContextMenu();

    // The draws the two colours of a new group are made from (three each,
    // modulo 256, 0 taken as 1). Null: a generator seeded from the clock.
    static void setGroupColorDraws(std::function<quint32()> draws);
    // The current and preview colours of a new group.
    static QPair<QColor, QColor> makeGroupColors();

    // Audio on/off and audio mode of every selected output, sent and kept
    // in its record; only with a device link.
    void setSelectedAudioOn(bool on);
    void setSelectedAudioAlone(bool alone);

public slots:
    void sl_RenameAndFont();
    void sl_SetAttribute();
    void sl_SetSignalAdjust();
    void sl_SetFont();
    void sl_SetBackgroundColor();
    void sl_SetNewGroupName();
    void sl_SetMergeGroupName();
    void sl_NoSignalOutput();
    void ls_GraphicalTestMode();
    void sl_EDID_OutWindows();
    void sl_HDBasetSet();
    void sl_DefaultOut();
    void sl_CopyEDIDTo();
    void sl_IPCardSetting();
    void sl_TurnonAudio();
    void sl_TurnoffAudio();
    void sl_IndependentSwitch();
    void sl_FollowTheSwitch();
    void sl_pResolutionSettings();
    // "Close Port": every cell selected: one question and "All$."; else the
    // close-output dialog. Then the audio close text outside video mode.
    void sl_ClosePort();
    // "Switch Preview Signal": the selected outputs' staged inputs, sent.
    void sl_SetChangePreviewSignal();
    // "Cancel Preview Signal": the selected outputs' staged inputs cleared.
    void sl_SetCancelPreviewSignal();

protected:
    // Only right presses reach the cells (for the context menu): the view
    // handles single presses on cells itself.
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    // The output menu at the cursor, for a right click on a cell.
    void contextMenuEvent(QGraphicsSceneContextMenuEvent *event) override;

private:
    // Places a cell at the running grid position and advances it.
    void placeNext(CItemMatrix *item, int column, int columns);
    void markOutputsChanged();
    void applyLimitToCells();
    // The first selected cell and its record (null when none).
    CItemMatrix *firstSelectedCell() const;
    CDataMatrixOutput *firstSelectedData() const;
    // The records of the selected cells that have one, in selection order.
    QList<CDataMatrixOutput *> selectedRecords() const;
    // Gives both colours to the outputs of the ports that have a cell.
    void colourOutputs(const QList<int> &ports, const QColor &current, const QColor &preview, bool select);

    double m_dNextX = 0;
    double m_dNextY = 0;
    double m_dItemWidth = 245.0;
    double m_dItemHeight = 140.0;
    QList<int> m_listSelectedPorts;
    QStringList m_listOutputLimit;
    // A limit was set (an empty list then disables every cell): an empty
    // list alone cannot tell a user allowed nothing from an administrator.
    bool m_bOutputLimitSet = false;
    bool m_bSendModeFilter = true;
    int m_sendMode = 1;
};
