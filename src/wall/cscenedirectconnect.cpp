/*
 * Builds and edits one wall's direct-connect grid. loadItems reads each screen's row, column and
 * power state from the project table, stores any missing grid cells once and reads again. It then
 * places one tile per cell and gives a fresh data manager to the global total manager. The power
 * actions set the state of all or the selected tiles in that manager and write the same state to
 * the table. Selection is a flag on each tile, set by the press rules and, while the left button
 * is held, by a rubber band of whole cells.
 */
#include "cscenedirectconnect.h"

#include "apppaths.h"
#include "cdatabaseproject.h"
#include "cdatadirectconnecttotalmgr.h"
#include "cdlginputormessage.h"
#include "citemdirectconnect.h"
#include "settings.h"

#include <QApplication>
#include <QDebug>
#include <QGraphicsSceneContextMenuEvent>
#include <QGraphicsSceneMouseEvent>
#include <QMenu>
#include <QSet>
#include <QSqlError>
#include <QSqlQuery>

#include <algorithm>
#include <optional>
#include <cstdlib>

namespace {

// Tile size in scene units: the tile of row r and column c sits at c * kWidth, r * kHeight.
constexpr int kWidth = CItemDirectConnect::kWidth;
constexpr int kHeight = CItemDirectConnect::kHeight;

// One stored screen: its grid position and the state already converted from the table.
struct StoredScreen
{
    int row;
    int column;
    int state;
};

// The project could not take the wall's screens: the program cannot go on
// with it, and the next start opens the default project.
[[noreturn]] void endOnFailedInsert(CDataBaseProject &project)
{
    qDebug() << "DataBaseExeFail:" << project.query->lastError().text() << project.database.lastError().text();
    CDlgInputOrMessage box(CDlgInputOrMessage::Notice, CSceneDirectConnect::tr("Information"),
                           CSceneDirectConnect::tr("Open Project File Error!SoftWare will exit!"), QString());
    // The notice is modal, so the program ends only after it is closed.
    box.exec();
    forgetProjectPath();
    project.close();
    // Exit code 1: a failure must not read as success to whoever started us.
    std::exit(1);
}

} // namespace

CSceneDirectConnect::CSceneDirectConnect(int scene, QObject *parent)
    : CArrangeScene(scene, parent)
{
}

void CSceneDirectConnect::clearItems()
{
    // Each tile's data is removed from the wall's manager before the tile is deleted; without a
    // manager the tiles are still deleted.
    CDataDirectConnectMgr *manager = g_pDataDirectConnectTotalMgr ? g_pDataDirectConnectTotalMgr->findMgr(sceneNumber())
                                                                   : nullptr;
    for (CItemDirectConnect *item : qAsConst(m_items)) {
        if (manager)
            manager->removeData(item);
        delete item;
    }
    m_items.clear();
    // A drag in progress must not go on over tiles that no longer exist.
    m_bPressed = false;
}

bool CSceneDirectConnect::loadItems(CDataBaseProject *shared)
{
    clearItems();
    const int rows = rowCount();
    const int columns = columnCount();
    const int wall = wallNumber();
    // The scene spans the whole grid, so a 3 by 4 wall is 4 * kWidth wide and 3 * kHeight high.
    setSceneRect(0, 0, columns * kWidth, rows * kHeight);

    // A handle of its own is opened only when the caller passes none.
    std::optional<CDataBaseProject> own;
    if (!shared)
        own.emplace(currentProjectPath);
    CDataBaseProject &project = shared ? *shared : *own;
    // Returns false with the scene already emptied by clearItems.
    if (!project.query)
        return false;
    // A handle of its own ends its work on every way out; the caller's goes
    // on.
    const auto done = [&own, &project](bool loaded) {
        if (own)
            project.close();
        return loaded;
    };

    QList<StoredScreen> stored;
    bool inserted = false;
    // Runs at most twice: the first pass reads and stores missing cells, and the second reads
    // again and stops at inserted. Example: a 2 by 3 wall with rows only for (0,0) and (0,1)
    // inserts four rows, and after a successful insert the second read returns all six in
    // row-major order.
    for (;;) {
        stored.clear();
        if (!project.execBound(QStringLiteral("select  SDC_ItemRow, SDC_ItemColumn, SDC_ItemState from "
                                              "CScreenDirectConnection where SDC_ScreenWallNum = ? order by "
                                              "SDC_ItemRow,SDC_ItemColumn;"),
                               {wall})) {
            // A failed read is no empty wall: inserting a grid now would
            // add one on every build.
            qDebug() << "DataBaseExeFail:" << project.query->lastError().text()
                     << project.database.lastError().text();
            return done(false);
        }
        while (project.query->next())
            stored.append({project.query->value(0).toInt(), project.query->value(1).toInt(),
                           CDataDirectConnect::fromStored(project.query->value(2))});
        if (inserted)
            break;
        QSet<QPair<int, int>> present;
        for (const StoredScreen &screen : qAsConst(stored))
            present.insert({screen.row, screen.column});
        // Missing cells are listed row by row, the order in which they are inserted.
        QList<QPair<int, int>> missing;
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                if (!present.contains({row, column}))
                    missing.append({row, column});
            }
        }
        if (missing.isEmpty())
            break;
        // A project kept read-only takes no rows, nor does one that refuses
        // them for now (another program's lock, a full disk; the project's
        // notice says so): the missing screens are shown as new ones are
        // stored, off. Ending the program over a passing refusal would lose
        // every change of the session.
        bool storable = !CDataBaseProject::isReadOnlyProject(currentProjectPath);
        if (storable) {
            // One transaction for the wall's new rows: one sync of the file,
            // not one per screen.
            QSqlError refusal;
            storable = project.runInTransaction([&] {
                for (const auto &cell : qAsConst(missing)) {
                    // The new rows take the column default: off.
                    if (!project.execBound(QStringLiteral("insert into CScreenDirectConnection "
                                                          "(SDC_ScreenWallNum,SDC_ItemRow,SDC_ItemColumn) "
                                                          "values (?,?,?)"),
                                           {wall, cell.first, cell.second})) {
                        // The first failing insert ends the loop, and its error decides below
                        // whether the program ends.
                        refusal = project.query->lastError();
                        return false;
                    }
                }
                return true;
            });
            // A table that refuses its own rows is a broken project.
            if (!storable && refusal.isValid() && !CDataBaseProject::refusesEveryWrite(refusal))
                endOnFailedInsert(project);
        }
        // Unstored cells are shown from memory only. The list is sorted again because the layout
        // below relies on row-major order, which the appended cells would break.
        if (!storable) {
            for (const auto &cell : qAsConst(missing))
                stored.append({cell.first, cell.second, CDataDirectConnect::Off});
            std::sort(stored.begin(), stored.end(), [](const StoredScreen &a, const StoredScreen &b) {
                return std::make_pair(a.row, a.column) < std::make_pair(b.row, b.column);
            });
            break;
        }
        inserted = true;
    }
    // Closes an own handle; the result is not needed here.
    done(true);

    // A fresh manager per load replaces the wall's old one in the total manager, or is deleted
    // when no total manager exists.
    auto *manager = new CDataDirectConnectMgr;
    int x = 0;
    int y = 0;
    // Positions come from running counters, not from row and column. x steps one tile per screen
    // and wraps to the next row after the last column, so in a 3-column grid the screen at column
    // 2 ends the first row.
    for (const StoredScreen &screen : qAsConst(stored)) {
        // Left over from a larger grid.
        if (screen.row >= rows || screen.column >= columns)
            continue;
        auto *tile = new CItemDirectConnect;
        addItem(tile);
        tile->setPos(x, y);
        tile->m_nRow = screen.row;
        tile->m_nColumn = screen.column;
        // Row-major numbering from 1: row 1, column 2 of a 4-column grid is 2 + 4 + 1 = 7.
        tile->m_nCellNum = screen.column + screen.row * columns + 1;
        auto *data = new CDataDirectConnect;
        data->m_nState = screen.state;
        manager->setData(tile, data);
        m_items.append(tile);
        if (screen.column == columns - 1) {
            y += kHeight;
            x = 0;
        } else {
            x += kWidth;
        }
    }
    // The manager gets the same tiles the scene lists.
    manager->m_lstItem = m_items;
    if (g_pDataDirectConnectTotalMgr)
        g_pDataDirectConnectTotalMgr->setMgr(sceneNumber(), manager);
    else
        delete manager;
    update();
    return true;
}

QList<CItemDirectConnect *> CSceneDirectConnect::selectedItems() const
{
    QList<CItemDirectConnect *> selected;
    // Selection is the tile's own m_bSelected flag, not QGraphicsItem selection.
    for (CItemDirectConnect *item : m_items) {
        if (item->m_bSelected)
            selected.append(item);
    }
    return selected;
}

void CSceneDirectConnect::setAllStates(int state)
{
    // The in-memory states change only when the wall has a manager; the table is written either
    // way.
    if (CDataDirectConnectMgr *manager
        = g_pDataDirectConnectTotalMgr ? g_pDataDirectConnectTotalMgr->findMgr(sceneNumber()) : nullptr) {
        for (CItemDirectConnect *item : qAsConst(m_items)) {
            if (CDataDirectConnect *data = manager->findData(item))
                data->m_nState = state;
        }
    }
    {
        // A short-lived project handle per call, closed right after the update.
        CDataBaseProject project(currentProjectPath);
        if (project.query) {
            // Every row of the wall, those beyond the grid as well.
            project.execBound(state == CDataDirectConnect::On
                                  ? QStringLiteral("update CScreenDirectConnection set SDC_ItemState = 1 where "
                                                   "SDC_ScreenWallNum = ? ; ")
                                  : QStringLiteral("update CScreenDirectConnection set SDC_ItemState = 0 where "
                                                   "SDC_ScreenWallNum = ? ; "),
                              {wallNumber()});
            project.close();
        }
    }
    update();
}

void CSceneDirectConnect::powerOnAll()
{
    setAllStates(CDataDirectConnect::On);
}

void CSceneDirectConnect::powerOffAll()
{
    setAllStates(CDataDirectConnect::Off);
}

void CSceneDirectConnect::setSelectedStates(int state)
{
    const QList<CItemDirectConnect *> selected = selectedItems();
    for (CItemDirectConnect *item : selected) {
        // Row and column are recomputed from the tile's position before they are used as the table
        // key: a tile at y = 2 * kHeight is row 2.
        item->m_nRow = int(item->y() / kHeight);
        item->m_nColumn = int(item->x() / kWidth);
    }
    // With nothing selected, no project is opened.
    if (selected.isEmpty())
        return;
    CDataDirectConnectMgr *manager = g_pDataDirectConnectTotalMgr ? g_pDataDirectConnectTotalMgr->findMgr(sceneNumber())
                                                                   : nullptr;
    {
        CDataBaseProject project(currentProjectPath);
        if (project.query) {
            const QString statement = state == CDataDirectConnect::On
                                          ? QStringLiteral("update CScreenDirectConnection set SDC_ItemState = 1 "
                                                           "where SDC_ScreenWallNum = ? and SDC_ItemRow = ? and "
                                                           "SDC_ItemColumn = ? ; ")
                                          : QStringLiteral("update CScreenDirectConnection set SDC_ItemState = 0 "
                                                           "where SDC_ScreenWallNum = ? and SDC_ItemRow = ? and "
                                                           "SDC_ItemColumn = ? ; ");
            for (CItemDirectConnect *item : selected) {
                CDataDirectConnect *data = manager ? manager->findData(item) : nullptr;
                // A tile without data is neither changed in memory nor written.
                if (!data)
                    continue;
                data->m_nState = state;
                project.execBound(statement, {wallNumber(), item->m_nRow, item->m_nColumn});
            }
            project.close();
        }
    }
    update();
}

void CSceneDirectConnect::sl_mode_PowerOn()
{
    setSelectedStates(CDataDirectConnect::On);
}

void CSceneDirectConnect::sl_mode_PowerOff()
{
    setSelectedStates(CDataDirectConnect::Off);
}

CItemDirectConnect *CSceneDirectConnect::tileAt(const QPointF &point) const
{
    // items() lists the topmost item first, so the first tile found is the one drawn on top.
    for (QGraphicsItem *item : items(point)) {
        if (auto *tile = dynamic_cast<CItemDirectConnect *>(item))
            return tile;
    }
    return nullptr;
}

// A plain left press runs the base handler, clears every mark and marks only this tile. Ctrl adds
// an unmarked tile, and Ctrl with the left button unmarks a marked one. A right press on a marked
// tile keeps the whole selection for the menu; on an unmarked tile it marks only that tile. A
// press outside any tile changes nothing.
void CSceneDirectConnect::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    if (m_items.isEmpty())
        return;
    const QList<CItemDirectConnect *> before = selectedItems();
    const QPointF point = event->scenePos();
    CItemDirectConnect *tile = tileAt(point);
    if (!tile)
        return;
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    const bool right = event->button() == Qt::RightButton;
    const bool wasSelected = before.contains(tile);
    const auto clearMarks = [this] {
        for (CItemDirectConnect *item : qAsConst(m_items))
            item->m_bSelected = false;
    };

    if (!right && !ctrl) {
        QGraphicsScene::mousePressEvent(event);
        clearMarks();
    } else if (wasSelected) {
        if (right && !ctrl && before.size() == 1)
            clearMarks();
    } else if (!ctrl) {
        clearMarks();
    }
    tile->m_bSelected = true;

    // Only the left button starts a drag, anchored at the press point.
    if (event->button() == Qt::LeftButton) {
        if (ctrl && wasSelected)
            tile->m_bSelected = false;
        m_bPressed = true;
        m_pressPoint = point.toPoint();
        m_lastPoint = m_pressPoint;
    }
    update();
}

void CSceneDirectConnect::mouseMoveEvent(QGraphicsSceneMouseEvent *event)
{
    if (m_bPressed) {
        if (m_items.isEmpty())
            return;
        const QPointF point = event->scenePos();
        // The band is recomputed only when the pointer is in a different cell than at the last
        // pass.
        const bool sameCell = int(point.x() / kWidth) == m_lastPoint.x() / kWidth
                              && int(point.y() / kHeight) == m_lastPoint.y() / kHeight;
        if (!sameCell) {
            // The band spans the cells of the press point and the current point in either
            // direction. Pressing in row 0, column 2 and moving to row 1, column 0 marks rows 0 to
            // 1 and columns 0 to 2.
            const int topRow = int(std::min<qreal>(m_pressPoint.y(), point.y()) / kHeight);
            const int bottomRow = int(std::max<qreal>(m_pressPoint.y(), point.y()) / kHeight);
            const int leftColumn = int(std::min<qreal>(m_pressPoint.x(), point.x()) / kWidth);
            const int rightColumn = int(std::max<qreal>(m_pressPoint.x(), point.x()) / kWidth);
            // Every tile is reset, so the band replaces the earlier selection, Ctrl picks
            // included.
            for (int row = 0; row < rowCount(); ++row) {
                for (int column = 0; column < columnCount(); ++column) {
                    // Probing one unit inside the cell's corner avoids the edge shared with
                    // neighbouring tiles.
                    CItemDirectConnect *tile = tileAt(QPointF(1 + kWidth * column, 1 + kHeight * row));
                    if (!tile)
                        return;
                    tile->m_bSelected = row >= topRow && row <= bottomRow && column >= leftColumn
                                        && column <= rightColumn;
                }
            }
            m_lastPoint = point.toPoint();
        }
    }
    update();
    QGraphicsScene::mouseMoveEvent(event);
}

void CSceneDirectConnect::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    // Releasing the left button ends the drag; other buttons leave it running.
    if (event->button() == Qt::LeftButton) {
        update();
        m_bPressed = false;
    }
    QGraphicsScene::mouseReleaseEvent(event);
}

QMenu *CSceneDirectConnect::createContextMenu()
{
    // The caller owns the menu; its two actions apply to the selected tiles.
    auto *menu = new QMenu;
    menu->setStyleSheet(QStringLiteral(
        "QMenu {background-color: white;padding: 1px;}QMenu::item{background-color: transparent;}"
        "QMenu::item:selected{background-color: rgb(234, 243, 253);color: black;}"));
    connect(menu->addAction(tr("PowerOn")), &QAction::triggered, this, &CSceneDirectConnect::sl_mode_PowerOn);
    connect(menu->addAction(tr("PowerOff")), &QAction::triggered, this, &CSceneDirectConnect::sl_mode_PowerOff);
    return menu;
}

void CSceneDirectConnect::contextMenuEvent(QGraphicsSceneContextMenuEvent *event)
{
    QMenu *menu = createContextMenu();
    // exec blocks until the menu closes; only then is the menu deleted and the base handler
    // called.
    menu->exec(event->screenPos());
    delete menu;
    QGraphicsScene::contextMenuEvent(event);
}
