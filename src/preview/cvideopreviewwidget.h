#pragma once

#include <QList>
#include <QPointer>
#include <QVector>
#include <QWidget>

#include "carrangeview.h"

class CDataBaseProject;
class CVideoPreviewItem;
class QTimer;

// The preview strip under the views: four cells side by side, each standing
// for one preview output of the device's preview card. The panel pages
// through the inputs four at a time (the pages live in
// CVideoPreviewWidgetMgr); a page turn or a drop of an input from the input
// tree routes the inputs to the preview outputs with the ordinary video
// switch and marks the current wall's windows that show them, so that they
// draw the matching stream.
//
// GUI thread only: the reply decoding reaches assignPreviewOutput and
// setRoutedInput through queued calls.
class CVideoPreviewWidget : public QWidget
{
    Q_OBJECT

public:
    static constexpr int kCellCount = 4;
    static constexpr int kPageTurnLockMs = 1000;

    explicit CVideoPreviewWidget(QWidget *parent = nullptr);

    // The main window sits above this library; it hands over its wall view
    // (for the page and drop notices) and its preview area (shown or hidden
    // by loadFromProject, tested by the preview card dialog before it shows
    // a picture in a cell).
    void setJointView(CArrangeView *view) { m_jointView = view; }
    void setPreviewArea(QWidget *area) { m_previewArea = area; }
    QWidget *previewArea() const { return m_previewArea; }

    // Builds the four cells, once.
    void createItems();
    // Each cell of the current page takes its input and the input's name.
    void refreshItemNames();
    // Routes the current page's inputs to the cells' preview outputs.
    void routePageInputs();
    // Sets the pager buttons from the current page.
    void updatePager();
    // Marks the current wall's windows whose input a cell shows with that
    // cell's stream, and clears the marks of the others.
    void markPreviewedWindows();
    // Shows the loading animation in every cell.
    void restartLoadMovies();
    // Layout and quit hooks of the main window; nothing to do.
    void adjustLayout() {}
    void stopAll() {}
    // Reloads the paging state and the shown state from a project file.
    void loadFromProject(const QString &path);
    // Re-reads the card address, gives the cells their URLs and names.
    void reloadStreams();

    // The paging state in the project, on the caller's handle (the project
    // save rewrites both tables in one transaction).
    bool clearTables(CDataBaseProject &project);
    bool saveTables(CDataBaseProject &project, bool shown);

    // The port scan reports the preview card's outputs one by one; each
    // feeds the next cell, from cell 0 on, going round after cell 3. Every
    // scan starts again at cell 0 (sl_resetPreviewOutputs).
    void assignPreviewOutput(int outputPort);
    // A video switch echo: the cell fed by `output` now shows `input`.
    // False when no cell is fed by that output.
    bool setRoutedInput(int input, int output);

    // The cells in column order 0..3, once createItems has run.
    QList<CVideoPreviewItem *> items;
    // Cell for the next preview output; 4 means cell 0.
    int nextOutputSlot = 4;

signals:
    // An input got a new name (emitted by the input rename).
    void si_ReName(uint nPort);
    // The preview card's network changed; replays the streams.
    void si_RePlayVideo(int nBroadCastPort);
    // The pager buttons of the main window: page index n shows n + 1.
    void si_setLastPageText(int page);
    void si_setNextPageText(int page);
    void si_setLastPageEnabled(bool enabled);
    void si_setNextPageEnabled(bool enabled);

public slots:
    void sl_initItemCount(QVector<int> &vInputs);
    void sl_ReName(uint nPort);
    void sl_RePlayVideo(int nBroadCastPort);
    void sl_timerout();
    void sl_nextPage();
    void sl_lastPage();
    void sl_playVideo();
    // A port scan begins: its first preview output goes to cell 0.
    void sl_resetPreviewOutputs() { nextOutputSlot = kCellCount; }

protected:
    void mouseMoveEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void turnPage(bool forward);
    // The cell whose name strip or picture area lies under `pos`; null
    // elsewhere (between cells, on a cell's border).
    CVideoPreviewItem *cellAt(const QPoint &pos) const;
    void buildPagesFromProject(CDataBaseProject &project, const QVector<int> &fallback, int *storedShown);

    QTimer *pageTimer;
    bool pageTurnReady = true;
    QPointer<CArrangeView> m_jointView;
    QPointer<QWidget> m_previewArea;
};
