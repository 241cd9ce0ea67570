#pragma once

#include <QGraphicsScene>
#include <QList>
#include <QMap>

class CDataBaseProject;
class CDlgSavePjtProgress;
class CItemMatrix;

// The scene of the matrix view: one cell per output port, each bound to its
// output record in CDataMatrixOutputMgr. The cells' look, the switching by
// drag and drop and the card filters of the switch modes come with matrix
// switching; this scene already rebuilds its cells from a port list, applies
// staged preview inputs and writes the outputs into the project.
class CSceneMatrix : public QGraphicsScene
{
    Q_OBJECT

public:
    explicit CSceneMatrix(QObject *parent = nullptr);

    // Switch mode whose cells are shown (1 video ... 8 audio). Which cards
    // each mode concerns comes with matrix switching; until then every cell
    // stays shown.
    void showItemsForSendMode(int mode);
    int shownSendMode() const { return m_sendMode; }

    // The registry's cells in this scene that are shown, in registry order.
    QList<CItemMatrix *> visibleOutputItems() const;

    // Remembers each output's current input, then deletes every cell of the
    // registry together with its record.
    void clearOutputItems();
    // One cell per port, laid out on a grid for that count, each with a new
    // record that gets back the input remembered for its port.
    void addOutputItems(const QList<int> &ports);

    // Switches the input to every selected output cell (the input tree's
    // double click). The switching of matrix switching decides how.
    void switchInputToSelected(int input);

    // Sends every output's staged preview input as its new input, one
    // switch per input, and records the outputs' new inputs.
    void applyPreviewSwitch();

    // The project save runs both inside one transaction on its handle.
    bool clearOutMatrixTable(CDataBaseProject &project);
    // The zoom row (-1, zoom) and one row per cell with a record, reporting
    // progress. False when a statement fails.
    bool saveOutMatrixToDb(CDataBaseProject &project, CDlgSavePjtProgress *progress, int zoom);

private:
    int m_sendMode = 1;
    QMap<int, int> m_rememberedInputs; // output port -> input before the last clear
};
