#include "cscenedirectconnect.h"

#include "apppaths.h"
#include "cdatabaseproject.h"

#include <QBrush>
#include <QDebug>
#include <QGraphicsRectItem>
#include <QPair>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

namespace {
constexpr qreal kCellSize = 100;
}

CSceneDirectConnect::CSceneDirectConnect(int scene, QObject *parent)
    : CArrangeScene(scene, parent)
{
}

void CSceneDirectConnect::clearItems()
{
    qDeleteAll(m_items);
    m_items.clear();
}

bool CSceneDirectConnect::loadItems()
{
    clearItems();
    QSet<QPair<int, int>> switchedOn;
    QSet<QPair<int, int>> stored;
    bool read = false;
    {
        CDataBaseProject project(currentProjectPath);
        if (project.query) {
            const int wall = wallNumber();
            read = project.runInTransaction([&] {
                if (!project.execBound(QStringLiteral("SELECT SDC_ItemRow, SDC_ItemColumn, SDC_ItemState "
                                                      "FROM CScreenDirectConnection WHERE SDC_ScreenWallNum = ?"),
                                       {wall}))
                    return false;
                while (project.query->next()) {
                    const QPair<int, int> cell(project.query->value(0).toInt(), project.query->value(1).toInt());
                    stored.insert(cell);
                    if (project.query->value(2).toBool())
                        switchedOn.insert(cell);
                }
                for (int row = 0; row < rowCount(); ++row) {
                    for (int column = 0; column < columnCount(); ++column) {
                        if (stored.contains({row, column}))
                            continue;
                        if (!project.execBound(QStringLiteral("INSERT INTO CScreenDirectConnection "
                                                              "(SDC_ScreenWallNum, SDC_ItemRow, SDC_ItemColumn, "
                                                              "SDC_ItemState) VALUES (?, ?, ?, ?)"),
                                               {wall, row, column, false}))
                            return false;
                    }
                }
                return true;
            });
            if (!read)
                qWarning() << "Direct-connect screens of wall" << wall
                           << "not read:" << project.query->lastError().text();
            project.close();
        }
    }
    for (int row = 0; row < rowCount(); ++row) {
        for (int column = 0; column < columnCount(); ++column) {
            const bool on = switchedOn.contains({row, column});
            m_items.append(addRect(column * kCellSize, row * kCellSize, kCellSize, kCellSize, QPen(Qt::gray),
                                   on ? QBrush(Qt::darkCyan) : QBrush(Qt::lightGray)));
        }
    }
    setSceneRect(0, 0, columnCount() * kCellSize, rowCount() * kCellSize);
    return read;
}
