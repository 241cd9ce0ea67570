#pragma once

#include "carrangescene.h"

#include <QList>

class QGraphicsRectItem;

// The direct-connect scene of one wall: one item per screen, switched on or
// off, as the project's CScreenDirectConnection rows say.
class CSceneDirectConnect : public CArrangeScene
{
    Q_OBJECT

public:
    // scene: 6 to 10 for walls 1 to 5.
    explicit CSceneDirectConnect(int scene, QObject *parent = nullptr);

    // Deletes every screen item.
    void clearItems();
    // Builds the screen grid from the project, adding the rows the project
    // lacks (switched off). False when the project could not be read.
    bool loadItems();
    int itemCount() const { return m_items.size(); }

private:
    QList<QGraphicsRectItem *> m_items;
};
