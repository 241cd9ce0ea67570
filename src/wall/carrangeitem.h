#pragma once

#include <QGraphicsItem>
#include <QObject>

// Base of the graphics items that also need signals, slots and timers (the
// matrix output cells). Subclasses that go on a scene draw themselves.
class CArrangeItem : public QObject, public QGraphicsItem
{
    Q_OBJECT
    Q_INTERFACES(QGraphicsItem)

public:
    explicit CArrangeItem(QObject *parent = nullptr);
    ~CArrangeItem() override = default;

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget = nullptr) override;

    // Nominal cell size in scene units.
    int m_nWidth = 245;
    int m_nHeight = 139;
};
