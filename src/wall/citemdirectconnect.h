#pragma once

#include <QGraphicsObject>

// One screen tile of a direct-connect page: 245 × 139 scene units, its
// number, row and column, and its own selection mark (not the framework's
// selection). Its on/off mark lives in its record in the scene's registry.
class CItemDirectConnect : public QGraphicsObject
{
    Q_OBJECT

public:
    static constexpr int kWidth = 245;
    static constexpr int kHeight = 139;

    explicit CItemDirectConnect(QGraphicsItem *parent = nullptr);

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget = nullptr) override;

    // The tile's state text as painted, for instance "Screen Status:[OFF]";
    // empty when the tile has no record.
    QString statusText() const;

    int m_nWidth = kWidth;
    int m_nHeight = kHeight;
    int m_nCellNum = 0;
    int m_nRow = 0;
    int m_nColumn = 0;
    bool m_bSelected = false;

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;

private:
    int state() const;
};
