#pragma once

#include "basemappathgrid.h"
#include "cdialog.h"
#include "lazyform.h"

#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVector>

#include <functional>

namespace Ui {
class CDlgSpliceSetResolution;
}
class CDlgAddResolutionSetting;
class CViewImgFullScreen;
class QLabel;
class QModelIndex;
class QTableWidget;
class QTableWidgetItem;
class QTouchEvent;

// The background-picture dialog of the five walls. It keeps each wall's
// output resolution text and the console's list of output resolutions,
// follows the device's cell map, screen sizes and picture switches, and
// converts pictures into what the device shows behind the open windows.
// The main window builds it once, keeps it hidden between showings and
// reaches the replies to it in reply order, in the GUI thread.
class CDlgSpliceSetResolution : public CDialog
{
    Q_OBJECT

public:
    // What the dialog needs of the layers above it; the main window installs
    // them. An absent hook answers as a console without that piece would.
    struct Hooks
    {
        std::function<QString(int wall)> wallName;        // wall 1 to 5
        std::function<bool(int right)> hasRight;          // rights 13 to 17: walls 1 to 5
        std::function<void(int index)> selectScreenWall;  // wall index 0 to 4
        // (name, port) of each usable input port with an input record, in
        // registry order; and of each input of the input-port model.
        std::function<QList<QPair<QString, int>>()> usableInputs;
        std::function<QList<QPair<QString, int>>()> modelInputs;
        // Closes every window of the wall (1 to 5), one device command each.
        std::function<void(int wall)> closeWallWindows;
        // Opens the input as a window at that cell of the wall (1 to 5).
        std::function<void(int wall, int input, int column, int row)> openWindowAtCell;
        // The main window's label for the upload countdown; null before the
        // main window first showed this dialog.
        std::function<QLabel *()> mapSendTimeLabel;
    };

    explicit CDlgSpliceSetResolution(QWidget *parent = nullptr, FormTiming timing = FormTiming::Now);
    ~CDlgSpliceSetResolution() override;

    void setVisible(bool visible) override;

    // Installs the hooks and fills the input list from the input-port model,
    // which the dialog cannot reach before.
    void setHooks(const Hooks &hooks);

    void setAllWallResolutions(const int widths[5], const int heights[5]);
    // Index 0 to 4; others are ignored.
    void setWallResolution(int index, int width, int height);
    // "%1*%2" (width, height) of wall index 0 to 4; tr("1280*720") until set.
    QString wallResolution(int index) const;

    // Rebuilds the wall tables from the device's grids and the cell map,
    // names and enables the tabs and refills the input list; the main window
    // runs it before showing the dialog.
    void refreshAll();

    // One whole reply of the cell map ("<MAP"), picture switches
    // ("<PIC_OPEN", "<PIC_CLOSE") or screen sizes ("<SIZE", "<SIZE_"), ">"
    // included, in reply order.
    void parseBaseMapReply(const QString &reply);
    // After wall 5's grid: each wall's column-width and row-height tables
    // take the device's columns + 1 and rows + 1 entries.
    void allocScreenSizeTables();

    // The converted picture of one screen: scaled to width x height, 32-bit,
    // mirrored top to bottom, saved as the BMP under the picture folder.
    // "error" when the picture cannot be read or saved.
    QString convertToBmp(const QString &source, int width, int height);
    // The picture for the selected cell of the current wall: an LCD screen's
    // size, or on an LED wall the cell's size at the bottom left of a black
    // 1920 x 1080 canvas. "error" before the device reported the wall's sizes.
    QString generateScreenPicture(const QString &source);
    // Cuts a wall picture into one piece per cell, writes the pieces under
    // the picture folder and shows them in the current wall's table.
    void splitGlobalPicture(const QString &source);

    // Resolution list, saved to "Resolution/Current".
    QStringList resolutionList;
    const QStringList standardResolutions;
    void loadResolutionList();
    void saveResolutionList() const;

    QList<PortPicture> portPictures;
    // The last "<MAP" reply of each wall and cell, in arrival order.
    QStringList mapReplies;
    QVector<int> columnWidths[5];
    QVector<int> rowHeights[5];
    QSize lcdSizes[5];
    QString screenTypes[5];          // "LCD", "LED", or empty until reported
    int currentWallIndex = 1;
    int selectedRow = 0;
    int selectedColumn = 0;
    BaseMapPathGrid pathGrids[5];
    bool wallOn[5] = {false, false, false, false, false};
    bool globalMode = false;
    QString globalPaths[5];
    QList<QJsonObject> uploadsInProgress;
    int countdown = 360;

    QTableWidget *wallTable(int index) const;
    // "<appDir>/ConversionProcessing/BaseMap/", where the pictures go.
    QString baseMapFolder() const;
    // The piece of a wall picture for a cell number (from 1).
    QString piecePath(int wallIndex, int cell) const;

signals:
    void sendCurrentResolutionData(QString strWidth, QString strHeight);
    void si_SetCurrentTableItemBackground(int iRow, int iCol, QString path);
    void si_SetCurrentTableItemFinished();

public slots:
    // Shows (on) or clears (off) the pieces of the current wall's picture.
    void globalImageModelSwithSlot(bool on);
    // A size from the custom resolution dialog: two positive integers joined
    // by "*", added once, in order of width and then height.
    void receiveResolutionSettingData(QString data);

    // A cell of the current wall chosen for a picture (every wall table).
    void on_tblGroup1_clicked(const QModelIndex &index);
    void sl_itemSelectionChanged();
    // Double-click in global mode: the piece full screen and, with an input
    // chosen, that input snapped into the output's background.
    void sl_itemDoubleClicked(QTableWidgetItem *item);
    void ONorOFF(bool on);
    void ONorOFF_global(bool on);
    void on_tabWidget_tabBarClicked(int index);
    void on_pushButton_Browse_clicked();
    void on_pushButton_Send_clicked();
    // Sends the converted picture of the selected cell on the image socket,
    // then asks the device to store it, and starts the countdown.
    void onSendImage(QString StrFileUrl);
    void on_pushButton_Clearbmp_clicked();
    void on_pushButton_Save_clicked();
    void on_btnCloseDialog_clicked();
    void sl_FocusAssistAllSelece();
    // Once a second after the first upload: the countdown, then the upload's
    // picture recorded for its port.
    void sl_uploadTick();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void sl_SetCurrentTableItemBackground(int iRow, int iCol, QString path);
    void sl_SetCurrentTableItemFinished();
    void sl_WallScreenLineAndRowChange(int index);

private:
    // The fields of a "<MAP" reply: the wall is the single character before
    // the first ",", the cell the next field, the port the field up to ">";
    // what is not a number reads as 0.
    struct MapReply
    {
        int wall = 0;
        int cell = 0;
        int port = 0;
        static MapReply parse(const QString &reply);
        bool sameCell(const MapReply &other) const { return wall == other.wall && cell == other.cell; }
    };

    void buildForm(Ui::CDlgSpliceSetResolution *form);
    void connectActions();
    void rebuildTables();
    void retitleTabs();
    void applyFixedTexts();
    void fillInputs(const QList<QPair<QString, int>> &inputs);
    // Puts an output's name and picture into a wall's cell; `live` loads the
    // picture even when it has no path (an empty picture), as a new reply
    // does, while the replay leaves cells without a picture alone.
    void placeMappedCell(int wall, int cell, int port, bool live);
    void parseSizeReply(const QString &reply);
    void setWidgetsForPathEnabled(bool enabled);
    QPixmap cellPicture(QTableWidget *table, const QString &path) const;
    // Keeps the conversions' folder there; false when it cannot be made.
    bool ensureBaseMapFolder() const;
    QString wallNumberText() const { return QString::number(currentWallIndex + 1); }
    void showNotice(const QString &title, const QString &text);
    void clearTableSelection(QTableWidget *table);
    // One zoom step of the current wall's table.
    void zoomTable(bool grow);
    void handlePinch(QTouchEvent *event);
    bool cursorOverTable() const;
    void storeSnapInput();
    void setMapSendTimeText(const QString &text);

    LazyForm<Ui::CDlgSpliceSetResolution> ui;
    Hooks m_hooks;
    QString m_wallResolutions[5];
    CDlgAddResolutionSetting *m_pAddResolution = nullptr;
    CViewImgFullScreen *m_pViewer = nullptr;
    QTableWidget *m_wallTables[5] = {};
    QTimer *m_pUploadTimer = nullptr;
    QTimer m_focusAssistTimer;
    bool m_bFocusArmed = false;
    bool m_bCtrlHeld = false;
    double m_dPinchDistance = 0;
    bool m_bPointerOverTable = false;
    bool m_bShown = false;
    // What reached the dialog before its form was built; buildForm applies it.
    QList<QPair<QString, int>> m_pendingInputs;
    bool m_bInputsPending = false;
    bool m_bRetitlePending = false;
};
