#pragma once

#include <QLabel>
#include <QList>
#include <QWidget>

class CItemDragLabelSignal;
class QGridLayout;

// One channel cell of the IP card's picture-mode grid. A source dragged
// from the Signal List and dropped here is put on this channel by the card.
class mCItemQLable : public QLabel
{
    Q_OBJECT

public:
    explicit mCItemQLable(QWidget *parent = nullptr);

    void setHighlighted(bool highlighted);
    bool isHighlighted() const { return m_bHighlighted; }

    int m_nChannel = 1;    // 1-based
    int m_nCardSide = 0;   // after a drop: 1, 2 or -1
    int m_nSourceId = 0;   // 0: no source
    QString m_strSourceText;

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    bool m_bHighlighted = false;
};

// The grid of channel cells, 1 x 1 up to 5 x 5, numbered row by row from
// the top left.
class CDlgPictureModeWidget : public QWidget
{
    Q_OBJECT

public:
    explicit CDlgPictureModeWidget(QWidget *parent = nullptr);

    void setGridSize(int n);
    // An empty text shows the channel's number and forgets its source; an
    // index beyond the grid is ignored.
    void setCellSource(int index, const QString &text, int sourceId);
    // Shows again every cell whose source still has a label; the others go
    // back to their numbers.
    void refreshFromSources(const QList<CItemDragLabelSignal *> &labels);

    const QList<mCItemQLable *> &cells() const { return m_listCells; }

private:
    mCItemQLable *addCell(int row, int column, int channel);
    void showChannelNumber(mCItemQLable *cell);

    QList<mCItemQLable *> m_listCells;
    QGridLayout *m_pGrid = nullptr;
};
