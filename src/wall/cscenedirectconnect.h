#pragma once

#include "carrangescene.h"

#include <QList>
#include <QPoint>

class CItemDirectConnect;
class QMenu;

// The direct-connect page of one wall (scene numbers 6 to 10 for walls 1 to
// 5): one 245 × 139 tile per screen, on which the operator marks screens as
// switched on or off. The marks live in the tiles' records and in the
// project table CScreenDirectConnection; nothing is sent to the device.
class CDataBaseProject;

class CSceneDirectConnect : public CArrangeScene
{
    Q_OBJECT

public:
    explicit CSceneDirectConnect(int scene, QObject *parent = nullptr);

    // Deletes every tile and its record.
    void clearItems();
    // Builds the tiles from the project, adding the screens the table lacks
    // (switched off) once per build. False when the table could not be read
    // (the page stays empty and the error is logged). A failed insert ends
    // the program after a notice, as a project that cannot be written to.
    // On the caller's handle when given one (the walls read one after the
    // other), else on one of its own.
    bool loadItems(CDataBaseProject *project = nullptr);
    int itemCount() const { return m_items.size(); }
    QList<CItemDirectConnect *> tiles() const { return m_items; }
    // The tiles whose selection mark is set.
    QList<CItemDirectConnect *> selectedItems() const;

    // Every screen of the wall marked on or off, in the tiles and the table.
    void powerOnAll();
    void powerOffAll();

    // The right-click menu: "PowerOn" and "PowerOff". The caller owns it.
    QMenu *createContextMenu();

public slots:
    void sl_mode_PowerOn();
    void sl_mode_PowerOff();
    void sl_mode_AVI() {}
    void sl_mode_S_VIDEO() {}
    void sl_mode_YPBPR() {}
    void sl_mode_VGA() {}

protected:
    void contextMenuEvent(QGraphicsSceneContextMenuEvent *event) override;
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseMoveEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    void setAllStates(int state);
    void setSelectedStates(int state);
    CItemDirectConnect *tileAt(const QPointF &point) const;

    QList<CItemDirectConnect *> m_items;
    QPoint m_pressPoint;
    QPoint m_lastPoint;
    bool m_bPressed = false;
};
