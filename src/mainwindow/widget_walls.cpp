// The five screen walls kept in step with the project's wall records
// (CScreenParameters), the dialogs and wall view that draw and edit them, and
// the device, which reports each wall's grid and screen sizes.

#include "widget.h"
#include "widget_forms.h"

#include "apppaths.h"
#include "carrangeview.h"
#include "cdatabaseproject.h"
#include "cdlginputormessage.h"
#include "cdlgscreengroupsetting.h"
#include "cdlgsplice.h"
#include "cdlgsplicesetresolution.h"
#include "citemopenwindow.h"
#include "citemopenwindowtotalmgr.h"
#include "cmainview.h"
#include "cscenedirectconnect.h"
#include "csceneopenwindow.h"
#include "cscreenlayoutmgr.h"
#include "runtimestate.h"
#include "settings.h"
#include "sigmanager.h"
#include "walldisplaystate.h"

#include <QDebug>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextCodec>

#include <cstdlib>

namespace {

constexpr int kWallCount = 5;
// A new project's walls: the rows written into the empty table and the
// values the walls take in memory are the same.
constexpr int kDefaultGrid[kWallCount] = {4, 3, 2, 2, 1};
constexpr int kDefaultScreenWidth = 1280;
constexpr int kDefaultScreenHeight = 720;

const char kInsertDefaultWalls[] =
    "insert into CScreenParameters (SP_ScreenWallNum,SP_Row,SP_Column,SP_ResolutionWidth,SP_ResolutionHeight,"
    "SP_MarginPix) values (1,4,4,1280,720,0),(2,3,3,1280,720,0),(3,2,2,1280,720,0),(4,2,2,1280,720,0),"
    "(5,1,1,1280,720,0)";

bool isWall(uint wall)
{
    return wall >= 1 && wall <= uint(kWallCount);
}

} // namespace

int Widget::wallMode(int wall) const
{
    return wall >= 1 && wall <= kWallCount ? m_nWallMode[wall - 1] : 0;
}

void Widget::setWallMode(int wall, int mode)
{
    if (wall >= 1 && wall <= kWallCount && (mode == 1 || mode == 2))
        m_nWallMode[wall - 1] = mode;
}

void Widget::loadScreenWalls()
{
    int widths[kWallCount];
    int heights[kWallCount];
    for (int i = 0; i < kWallCount; ++i) {
        m_pDlgSplice->rows[i] = kDefaultGrid[i];
        m_pDlgSplice->columns[i] = kDefaultGrid[i];
        m_pDlgSplice->marginPix[i] = 0;
        widths[i] = kDefaultScreenWidth;
        heights[i] = kDefaultScreenHeight;
    }

    {
        CDataBaseProject project(currentProjectPath);
        const QString error = project.open();
        if (!error.isEmpty()) {
            CDlgInputOrMessage box(CDlgInputOrMessage::Notice, tr("Information"), tr("Project File Error!"),
                                   QString());
            box.exec();
            forgetProjectPath();
            return;
        }
        if (!project.query)
            return;

        // The n-th row describes wall n; its mode goes to the wall it names.
        bool ok = project.execBound(QStringLiteral(
            "select SP_ScreenWallNum,SP_Row,SP_Column,SP_ResolutionWidth,SP_ResolutionHeight,"
            "SP_IsOpenWindowModel,SP_MarginPix from CScreenParameters "));
        int read = 0;
        while (ok && project.query->next()) {
            const int wall = project.query->value(0).toInt();
            if (read < kWallCount) {
                m_pDlgSplice->rows[read] = project.query->value(1).toInt();
                m_pDlgSplice->columns[read] = project.query->value(2).toInt();
                widths[read] = project.query->value(3).toInt();
                heights[read] = project.query->value(4).toInt();
                m_pDlgSplice->marginPix[read] = project.query->value(6).toInt();
            }
            setWallMode(wall, project.query->value(5).toBool() ? 1 : 2);
            ++read;
        }
        // A project kept read-only takes no rows: where it has none (or no
        // wall table at all, or the file refused the read, which keeps it
        // read-only), its walls keep the defaults in memory. A damaged wall
        // table is no project.
        if (CDataBaseProject::isReadOnlyProject(currentProjectPath)
            && !CDataBaseProject::isDamage(project.query->lastError()))
            ok = true;
        else if (ok && read == 0)
            ok = project.execBound(QLatin1String(kInsertDefaultWalls));
        if (!ok) {
            qDebug() << "DataBaseExeFail:" << project.query->lastError().text()
                     << project.database.lastError().text();
            CDlgInputOrMessage box(CDlgInputOrMessage::Question, tr("Information"),
                                   tr("Open Project File Error!SoftWare will exit!"), QString());
            box.exec();
            forgetProjectPath();
            project.close();
            // A failure must not read as success to whoever started us.
            std::exit(1);
        }
        project.close();
    }

    m_pDlgSplice->loadControls();
    if (wallMode(1) == 2) {
        showJointViewForDirectConnect();
        panels->JointView->setCurrentScene(6);
    }

    m_pDlgScreenGroupSetting->clearOutputMap();
    for (int i = 0; i < kWallCount; ++i) {
        m_pDlgScreenGroupSetting->rows[i] = m_pDlgSplice->rows[i];
        m_pDlgScreenGroupSetting->columns[i] = m_pDlgSplice->columns[i];
    }
    if (!m_pDlgScreenGroupSetting->loadOutputMap())
        m_pDlgScreenGroupSetting->resetOutputMap();

    panels->JointView->initWalls(m_pDlgSplice->rows, m_pDlgSplice->columns);

    QStringList resolutions;
    for (int i = 0; i < kWallCount; ++i)
        resolutions.append(QStringLiteral("%1*%2").arg(widths[i]).arg(heights[i]));
    m_pDlgSpliceSetResolution->setAllWallResolutions(widths, heights);
    panels->JointView->applyScreenResolutions(resolutions);

    const int *margins = m_pDlgSplice->marginPix;
    panels->JointView->setScreenMargins(margins[0], margins[1], margins[2], margins[3], margins[4]);
    panels->JointView->loadWallWindows();
}

void Widget::showJointViewForDirectConnect()
{
    if (panels->JointView->isVisible())
        return;
    panels->JointView->show();
    panels->mainView->hide();
    if (g_pRuntimeState)
        g_pRuntimeState->viewMode = 2;
}

void Widget::sl_updateRowAndColumn(uint nSceneNum, uint nRow, uint nColumn)
{
    // A wall outside 1 to 5 would land on wall 1's scene.
    if (!isWall(nSceneNum) || nRow == 0 || nColumn == 0)
        return;
    // The device's own grid, which it reports again at every refresh: a
    // project that takes none of it (its rows, the wall's new screens) is
    // left to the log.
    const CDataBaseProject::QuietWrites quiet;
    const int wall = int(nSceneNum);
    const int rows = int(nRow);
    const int columns = int(nColumn);
    CSceneOpenWindow *scene = panels->JointView->openWindowScene(wall);
    if (!scene)
        return;

    scene->setRowCount(rows);
    scene->setColumnCount(columns);
    scene->updateSceneRect();
    panels->JointView->clearWallWindows(wall);
    emit m_pDlgSplice->si_setRowColumn(wall - 1, rows, columns);
    emit m_pDlgScreenGroupSetting->si_setRowColumn(wall - 1, rows, columns);
    scene->buildScreenCells();
    scene->update();
    panels->JointView->fitToView();

    {
        CDataBaseProject project(currentProjectPath);
        if (!project.query)
            return;
        project.runInTransaction([&] {
            if (wall == 5 && project.execBound(QStringLiteral(
                                 "SELECT COUNT(*) FROM CScreenParameters WHERE SP_ScreenWallNum=5"))
                && project.query->next() && project.query->value(0).toInt() == 0) {
                project.execBound(QStringLiteral(
                    "INSERT INTO CScreenParameters(ID,SP_ScreenWallNum,SP_Row,SP_Column,SP_ResolutionWidth,"
                    "SP_ResolutionHeight,SP_OpenWindowZoom,SP_DirectConnectZoom,SP_MarginPix) "
                    "VALUES(null,5,3,3,1280,720,145,145,0)"));
            }
            project.execBound(QStringLiteral("UPDATE CScreenParameters SET SP_Row = ? , SP_Column = ? "
                                             "WHERE SP_ScreenWallNum = ?"),
                              {QString::number(rows), QString::number(columns), QString::number(wall)});
            // The direct-connect screens of the old grid no longer exist.
            project.execBound(QStringLiteral("DELETE FROM CScreenDirectConnection WHERE SDC_ScreenWallNum = ?"),
                              {wall});
            return true;
        });
        project.close();
    }

    // The wall's own direct-connect scene, the one its wall button shows.
    CSceneDirectConnect *direct = panels->JointView->directConnectScene(wall + 5);
    direct->setRowCount(rows);
    direct->setColumnCount(columns);
    direct->clearItems();
    direct->loadItems();
}

void Widget::sl_updateRealRowAndColumn(uint nSceneNum, uint nRow, uint nColumn)
{
    if (!isWall(nSceneNum))
        return;
    CScreenLayoutMgr::instance()->setRealRowsColumns(int(nSceneNum), int(nRow), int(nColumn));
}

void Widget::sl_updateChildScreenSize(uint nSceneNum, uint nWidth, uint nHeight)
{
    if (!isWall(nSceneNum) || nWidth == 0 || nHeight == 0)
        return;
    const int wall = int(nSceneNum);
    CSceneOpenWindow *scene = panels->JointView->openWindowScene(wall);
    if (!scene)
        return;
    m_pDlgSpliceSetResolution->setWallResolution(wall - 1, int(nWidth), int(nHeight));
    scene->setScreenResolution(int(nWidth), int(nHeight));

    // The device's own screen size, which it reports again at every refresh.
    const CDataBaseProject::QuietWrites quiet;
    CDataBaseProject project(currentProjectPath);
    if (!project.query)
        return;
    project.execBound(QStringLiteral("UPDATE CScreenParameters SET SP_ResolutionWidth = ?, SP_ResolutionHeight = ? "
                                     "WHERE SP_ScreenWallNum = ? "),
                      {int(nWidth), int(nHeight), wall});
    project.close();
    panels->JointView->applyZoom();
}

void Widget::sl_updateRealChildScreenSize(uint nSceneNum, uint nWidth, uint nHeight, SCREEN_TYPE screenType,
                                          LED_TYPE ledType, std::vector<int> vec_led_x, std::vector<int> vec_led_y)
{
    if (!isWall(nSceneNum))
        return;
    const int wall = int(nSceneNum);
    CScreenLayoutMgr *layout = CScreenLayoutMgr::instance();
    if (screenType != SCREEN_LCD) {
        m_pDlgScreenGroupSetting->screenType[wall - 1] = QStringLiteral("LED");
        if (ledType != LED_UNIFORM)
            layout->setRowHeights(wall, QList<int>(vec_led_y.begin(), vec_led_y.end()));
        else
            layout->setColumnWidths(wall, QList<int>(vec_led_x.begin(), vec_led_x.end()));
    } else {
        m_pDlgScreenGroupSetting->screenType[wall - 1] = QStringLiteral("LCD");
        layout->setUniformScreenSize(wall, int(nWidth), int(nHeight));
    }
}

void Widget::sl_updateScreenWallArray(const QStringList &array)
{
    qDebug() << "updateScreenWall:" << array;
    QList<int> values;
    for (const QString &text : array)
        values.append(text.toInt()); // a text that is no number gives 0
    WallDisplayState::instance()->setWallShowArray(values);
    emit SigManager::instance()->WallScreenShowArrayUpdate();
}

void Widget::saveCurrentWallMode()
{
    CDataBaseProject project(currentProjectPath);
    if (!project.query)
        return;
    project.execBound(QStringLiteral("update CScreenParameters set SP_IsOpenWindowModel = ? where SP_ScreenWallNum = ?"),
                      {wallMode(m_nCurrentWall) == 1 ? 1 : 0, m_nCurrentWall});
    project.close();
}

void Widget::closeWallWindows(int wall)
{
    if (wall < 1 || wall > kWallCount || !g_pItemOpenWindowTotalMgr)
        return;
    // The wall's own manager, whichever page of it is shown: each window
    // closes on the wall of its own scene.
    CItemOpenWindowMgr *manager = g_pItemOpenWindowTotalMgr->findWindowMgr(wall);
    if (!manager)
        return;
    const QList<CItemOpenWindow *> windows = manager->windows();
    for (CItemOpenWindow *window : windows)
        window->closeWindow();
}

void Widget::updateJointViewLayout(const int rows[5], const int columns[5], const QList<bool> &flags)
{
    panels->JointView->rebuildWalls(rows, columns, flags);
}

void Widget::applyJointViewResolutions(const QStringList &resolutions, const QList<bool> &flags)
{
    panels->JointView->applyScreenResolutionsAndFit(resolutions, flags);
}
