#pragma once

#include <QPointer>

#include "cscenematrix.h"
#include <QStringList>
#include <QTreeWidget>
#include <QVector>

class CDataBaseProject;
class CDataInputItem;
class CDlgOpenPjtProgress;
class CDlgSavePjtProgress;
class QMenu;

// The input tree of the main window's left panel: one top-level item per
// input port, labelled "[port]name" in the input's text colour with the
// picture of its card, linked or unlinked. IP inputs (card 16) carry the
// cameras of their camera list as children. The tree is the drag source of
// inputs onto walls, matrix outputs and preview cells, and it decides which
// inputs the current user sees. The items' records live in the input-port
// model (CTreeWidgetSignalMgr), which owns them.
//
// Built by the main window's form as `signalTreeWidget`; the first items come
// from the project's input table, or sixteen defaults for a new project. A
// port scan whose inputs changed has the main window rebuild it from the
// usable-port registry (clearInputItems, then loadInputItems).
class CTreeWidgetSignal : public QTreeWidget
{
    Q_OBJECT

public:
    explicit CTreeWidgetSignal(QWidget *parent = nullptr);

    // The drag payload's mime type: the port (signed 32-bit) and the label,
    // written with a data stream.
    static const char kMimeType[];

    // Picture of a card type, linked or not (the input card table).
    static QString iconPath(int cardType, bool linked);

    // ---- loading and rebuilding ----
    // View settings, style sheet, then the project's rows (with the
    // hide-no-video setting and a refresh), else sixteen default items.
    void initTree();
    // New items and records from the project's input table; true when at
    // least one row was read. Labels and pictures come with refreshInputItems.
    bool loadInputItemsFromProject();
    // Items "[i]Input port i" for ports 1 to count, unlinked HDMI pictures.
    void createDefaultInputItems(int count);
    // One item per port of the list that the usable-port registry has a
    // record for (ports below 1 skipped), adopting that record; then
    // reports the ports (sigTotalItem).
    void loadInputItems(const QList<int> &ports);
    // Removes and deletes every input item and its record.
    void clearInputItems();
    // Labels, pictures, hiding and camera lists of every item again, from
    // the records.
    void refreshInputItems();
    // Names the item at `index` of the model's item list "[port]name" (item
    // and record), with its picture and hiding; nothing for an index outside
    // the list or an item without record.
    void setInputItemName(const QString &name, int port, int index);
    // Emits sigTotalItem with the port of every input, in list order.
    void emitTotalItem();

    // ---- what nothing calls in normal use ----
    void reloadFromProject();
    // The camera list "camera.xcel" of the application folder under parent.
    void loadCameraListFile(QTreeWidgetItem *parent);
    void clearInputItemsWithProgress(CDlgOpenPjtProgress *dialog);
    void addInputItem(int port, int cardType, const QString &mcuVersion, const QString &fpgaVersion);

    // ---- visibility ----
    // The inputs the current user may see, as decimal ports; an empty list
    // stands for "0" (none). Hides every other input.
    void setInputLimit(const QStringList &ports);
    QStringList inputLimit() const { return m_inputLimit; }

    // ---- what other parts ask ----
    // Port of the current item's record; 0 without one.
    int currentPort() const;
    // Port of the first input's record; 0 without one.
    int firstPort() const;
    // Label of the first input of that port; empty for none or a port below 1.
    QString inputName(int port) const;
    // Every non-empty label, in list order.
    QStringList inputNames() const;
    // The decimal port of every input with a record, in list order.
    QStringList inputPorts() const;
    // Has the matrix view repaint its cells (they show input names).
    void repaintMatrixCells();
    // The matrix scene the double click switches into; set by the main window.
    void setMatrixScene(CSceneMatrix *scene) { m_matrixScene = scene; }

    // ---- project table CInputItem ----
    // The project save runs both inside one transaction on its handle:
    // CInputItem emptied, then one row per input with progress. False when a
    // statement fails.
    bool clearInputItemTable(CDataBaseProject &project);
    bool saveInputItemsToDb(CDataBaseProject &project, CDlgSavePjtProgress *progress);

    // The drag payload of the current input; null below level 2, and then no
    // drag starts.
    QMimeData *mimeData(const QList<QTreeWidgetItem *> items) const override;

    // ---- the context menu ----
    // The menu a right click opens for the current input, with its entries
    // enabled by card type, hidden inputs, the link and the user's rights;
    // null when none opens (no inputs, no input with a record, or a click
    // beside the items while some input is shown). Asks the device for the
    // input's colour space and compatibility mode. The caller runs and
    // deletes it.
    QMenu *prepareContextMenu(bool onItem);

    // The colour pickers the commands run; tests answer them. Unset: the
    // text colour dialog (CDlgSetColor) and the standard colour dialog. An
    // invalid colour means cancelled.
    std::function<QColor(const QColor &initial)> textColorPicker;
    std::function<QColor(const QColor &initial)> noSignalColorPicker;

public slots:
    // The per-input commands, on the current input; nothing without one.
    void sl_ReName();
    void sl_Property();
    void sl_SignalAdjust();
    void sl_pSignalVGA();
    void sl_pSignalYUV();
    void sl_SetTextColor();
    void sl_InputSignalSetTextInfo();
    void sl_VolumnSetting();
    void sl_SignalTailor();
    void sl_NoSignalInput();
    void sl_GraphicalTestModeInput();
    void sl_EDID_WindwsInput();
    // Hides the inputs without signal (true) or shows them again (false),
    // within what the user may see; remembered in "Config.ini".
    void sl_ForbiddenAllNoVideo(bool flag);
    void sl_IpCardSetting();
    void sl_HDMISetting_Analog();
    void sl_HDMISetting_Digital();
    void sl_HDBasetSetting();
    void sl_DefaultIn();
    void sl_addGroup();
    void sl_addCamera();
    void sl_activeCamera();
    void sl_deleteCamera();
    void sl_colorSpaceTypeSettingSlot(int value);  // 0 RGB, 1 YCbCr422, 2 YCbCr444, 3 YCbCr420, 255 auto
    void sl_inputModelTypeSettingSlot(int value);  // 0 compatibility mode 1, 1 mode 2

signals:
    void sigTotalItem(QVector<int> &vInputs);
    // An input got a new name (for the preview panel).
    void si_ReName(uint nPort);

    // Dialogs of libraries above this one; the main window opens them
    // (modally, except the IP card dialog) when these are emitted.
    void si_openStationMark(int port, const QString &label);
    void si_openSignalTailor(int port);
    void si_openTestMode(int port);
    // The input's port as the text of its label.
    void si_openInputEdid(const QString &portText);
    void si_openIpCardSetting(int port);
    // Applied without showing the dialog: the audio command and the setting.
    void si_applyHdmiAudio(int port, const QString &label, bool digital);
    void si_openHdbaset(int port, const QString &label);
    void si_addCamera(QTreeWidgetItem *target);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    // A top-level item for the record: label, text colour, picture, and for
    // an IP input its tags and cameras.
    QTreeWidgetItem *createInputItem(CDataInputItem *record, const QString &label, bool linked);
    // Tags an IP input's item and reads its camera list under it.
    void loadIpChannel(QTreeWidgetItem *item, int port);
    // Reads a camera list file under the item; a file that exists but cannot
    // be read gives no cameras and is logged.
    void readCameraList(QTreeWidgetItem *item, const QString &path);
    // The picture by the linked rule; a no-signal input is hidden while
    // inputs without signal are hidden.
    void showLinkState(QTreeWidgetItem *item, const CDataInputItem *record);

    CDataInputItem *currentRecord() const;
    // The VGA / YUV switch: card type and picture, then the command.
    void switchSignalKind(const char *word, int card);
    QColor pickTextColor(const QColor &shown);

    QStringList m_inputLimit;
    QPointer<CSceneMatrix> m_matrixScene;
};

// Whether the port named in a label ("[3]...") is an HDMI input by the
// device's port-scan entries.
bool isHdmiInputPort(const QString &label);
