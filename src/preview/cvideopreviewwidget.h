#pragma once

#include <QList>
#include <QVector>
#include <QWidget>

class CDataBaseProject;
class CVideoPreviewItem;

// The paged preview panel under the views. So far it keeps the input ports
// the input tree hands it; its cells, paging and playback come with the
// video preview.
class CVideoPreviewWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CVideoPreviewWidget(QWidget *parent = nullptr);

    // Builds the preview cells.
    void createItems();
    // Layout hook run when the panel is shown.
    void adjustLayout();
    // Renames the cells after the inputs' names changed; the cell captions
    // come with the video preview.
    void refreshItemNames();
    // Marks the current wall's windows whose input one of the cells shows;
    // the marks come with the video preview.
    void markPreviewedWindows();
    // Quit hook, run before the project is saved at exit.
    void stopAll();

    // Paging state in the project, on the caller's handle (the project save
    // rewrites both tables in one transaction): clearTables empties
    // CVideoPreview and CVideoPreviewProperty, saveTables writes one row per
    // listed input, four to a page, and the page row with the shown state.
    bool clearTables(CDataBaseProject &project);
    bool saveTables(CDataBaseProject &project, bool shown);
    int pageIndex() const { return m_pageIndex; }

    QVector<int> inputs() const { return m_inputs; }

    // The port scan reports the outputs of the preview card one by one; each
    // feeds the next cell, from cell 0 on, going round after cell 3. The
    // counter runs on from scan to scan.
    void assignPreviewOutput(int outputPort);

    // The cells in column order 0..3, once createItems has run.
    QList<CVideoPreviewItem *> items;
    // Cell for the next preview output; 4 means cell 0.
    int nextOutputSlot = 4;

signals:
    // An input got a new name; the cell captions that show it come with the
    // video preview.
    void si_ReName(uint nPort);

public slots:
    void sl_lastPage();
    void sl_nextPage();
    void sl_initItemCount(QVector<int> &ports);
    // Starts every cell that does not play; playback comes with the video preview.
    void sl_playVideo();

private:
    QVector<int> m_inputs;
    int m_pageIndex = 0;
};
