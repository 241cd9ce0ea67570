#pragma once

#include <QCoreApplication>
#include <QGraphicsItem>
#include <QObject>

// A selectable tile of one output screen: its number in the corner and two
// status lines.
class COutputGraphicsItem : public QObject, public QGraphicsItem
{
    Q_DECLARE_TR_FUNCTIONS(COutputGraphicsItem)

public:
    COutputGraphicsItem(double width, double height);
    ~COutputGraphicsItem() override = default;

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget = nullptr) override;

    // Selects the tile; not installed as the press handler.
    void selectOnPress(QGraphicsSceneMouseEvent *event);

    double m_dWidth;
    double m_dHeight;
    double m_dNumber = 0;
    QString m_strStatus;
    QString m_strChannel;
};
