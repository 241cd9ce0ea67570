// The operator's standing choices: the switch mode of the matrix, the
// current wall with its open-window or direct-connect mode, which of the two
// views fills the work area, and the names of the five walls.

#include "widget.h"
#include "widget_forms.h"
#include "widget_ribbon.h"

#include "carrangeview.h"
#include "cbasehost.h"
#include "cdlginputormessage.h"
#include "cmainview.h"
#include "cscenematrix.h"
#include "ctreewidgetjointplan.h"
#include "cvideopreviewwidget.h"
#include "runtimestate.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>

namespace {

// Values written to the run-time viewMode: the matrix value goes with mainView shown and JointView
// hidden, the wall value with the reverse.
constexpr int kViewMatrix = 0;
constexpr int kViewWall = 2;
// Per-wall modes kept in m_nWallMode: open window shows scene n for wall n, direct connect shows
// scene n + 5, so wall 3 in direct connect shows scene 8.
constexpr int kModeOpenWindow = 1;
constexpr int kModeDirectConnect = 2;
// Right 12 + n permits wall n.
constexpr int kFirstWallRight = 13;
// Users of this level skip the wall-rights check in onMainTabBarClicked.
constexpr int kWallAdministratorLevel = 3;

// The mode buttons in the order their names are compared, with the label
// that goes with each and the switch mode it selects.
struct ModeButton
{
    // Compared with the name setSendMode gets and looked up with findChild, so a child of this
    // name must exist, as must one named by label.
    const char *button;
    const char *label;
    int sendMode;
};

const ModeButton kModeButtons[] = {
    {"SendModeV", "SendModeVLabel", 1},   {"SendModeA", "SendModeAudio", 8},
    {"SendModeRS", "SendModeRSLabel", 2}, {"SendModeTS", "SendModeTSLabel", 3},
    {"SendModeIR", "SendModeIRLabel", 4}, {"SendModeTR", "SendModeTRLabel", 5},
    {"SendModeT", "SendModeTLabel", 6},   {"SendAllMode", "SendAllModeLabel", 7},
};

} // namespace

void Widget::connectWallSelection()
{
    // The wall buttons are connected with their tiles (connectRibbon).
    connect(ui->tabWidget, &QTabWidget::tabBarClicked, this, &Widget::onMainTabBarClicked);
}

// ---- switch modes and wall buttons ----

void Widget::setSendMode(const QString &name)
{
    // A name is tried first against the eight mode buttons, then against the five wall buttons; a
    // name matching neither changes nothing.
    for (const ModeButton &mode : kModeButtons) {
        if (name != QLatin1String(mode.button))
            continue;
        // Before the ribbon is built its buttons cannot be marked, so the name is kept in
        // m_strHeldSendMode; the host's send mode is set either way.
        if (ribbon.isBuilt())
            markActiveSendMode(name);
        else
            m_strHeldSendMode = name;
        CBaseHost::instance()->sendMode = mode.sendMode;
        // The matrix scene is updated only while this window is visible and only if the main view
        // has one.
        if (!isHidden()) {
            if (CSceneMatrix *scene = panels->mainView->matrixScene())
                scene->showItemsForSendMode(mode.sendMode);
        }
        return;
    }

    QPushButton *walls[] = {ribbon->screenWall1Button, ribbon->screenWall2Button, ribbon->screenWall3Button,
                            ribbon->screenWall4Button, ribbon->screenWall5Button};
    for (int n = 1; n <= 5; ++n) {
        if (name != walls[n - 1]->objectName())
            continue;
        // Walls without the right keep the state the rights gave them.
        for (int k = 1; k <= 5; ++k) {
            // Wall k is permitted by right 12 + k; each permitted wall is enabled except the
            // chosen one, so choosing wall 2 disables button 2 and enables 1, 3, 4 and 5 where
            // their rights allow.
            if (hasRight(kFirstWallRight - 1 + k))
                walls[k - 1]->setEnabled(k != n);
        }
        return;
    }
}

// The chosen button and its label are disabled and the other seven pairs enabled; a name matching
// no entry enables all eight.
void Widget::markActiveSendMode(const QString &name)
{
    for (const ModeButton &mode : kModeButtons) {
        const bool active = name == QLatin1String(mode.button);
        findChild<QWidget *>(QLatin1String(mode.button))->setEnabled(!active);
        findChild<QWidget *>(QLatin1String(mode.label))->setEnabled(!active);
    }
}

void Widget::on_SendModeV_clicked() { setSendMode(QStringLiteral("SendModeV")); }
void Widget::on_SendModeRS_clicked() { setSendMode(QStringLiteral("SendModeRS")); }
void Widget::on_SendModeTS_clicked() { setSendMode(QStringLiteral("SendModeTS")); }
void Widget::on_SendModeIR_clicked() { setSendMode(QStringLiteral("SendModeIR")); }
void Widget::on_SendModeTR_clicked() { setSendMode(QStringLiteral("SendModeTR")); }
void Widget::on_SendModeT_clicked() { setSendMode(QStringLiteral("SendModeT")); }
void Widget::on_SendAllMode_clicked() { setSendMode(QStringLiteral("SendAllMode")); }
void Widget::on_SendModeA_clicked() { setSendMode(QStringLiteral("SendModeA")); }

// A click marks the wall button and reapplies the zoom; the scene switch itself happens in
// selectWall.
void Widget::on_screenWall1Button_clicked()
{
    setSendMode(QStringLiteral("screenWall1Button"));
    panels->JointView->applyZoom();
}

void Widget::on_screenWall2Button_clicked()
{
    setSendMode(QStringLiteral("screenWall2Button"));
    panels->JointView->applyZoom();
}

void Widget::on_screenWall3Button_clicked()
{
    setSendMode(QStringLiteral("screenWall3Button"));
    panels->JointView->applyZoom();
}

void Widget::on_screenWall4Button_clicked()
{
    setSendMode(QStringLiteral("screenWall4Button"));
    panels->JointView->applyZoom();
}

void Widget::on_screenWall5Button_clicked()
{
    setSendMode(QStringLiteral("screenWall5Button"));
    panels->JointView->applyZoom();
}

// ---- walls and views ----

void Widget::selectWall(int wall)
{
    m_nCurrentWall = wall;
    if (panels->JointView->isHidden()) {
        panels->JointView->show();
        panels->mainView->hide();
        g_pRuntimeState->viewMode = kViewWall;
    }
    // For example, wall 2 in direct-connect mode shows scene 7.
    if (m_nWallMode[wall - 1] == kModeDirectConnect) {
        // The run-time current wall and the plan list stay as they were.
        panels->JointView->setCurrentScene(wall + 5);
    } else {
        panels->JointView->setCurrentScene(wall);
        g_pRuntimeState->setCurrentWall(wall);
        showWallPlans(wall);
    }
    g_pRuntimeState->viewMode = kViewWall;
    // Zooming in and back out by the same step leaves the scale as it was but makes the view
    // redraw, as the window echo handlers do.
    panels->JointView->zoomIn(6);
    panels->JointView->zoomOut(6);
    m_pVideoPreviewWidget->markPreviewedWindows();
}

void Widget::sl_ScreenWall1() { selectWall(1); }
void Widget::sl_ScreenWall2() { selectWall(2); }
void Widget::sl_ScreenWall3() { selectWall(3); }
void Widget::sl_ScreenWall4() { selectWall(4); }
void Widget::sl_ScreenWall5() { selectWall(5); }

void Widget::selectScreenWall(int index)
{
    if (index < 0 || index > 4)
        return;
    // Exactly what a click on the wall's button runs, in the same order.
    void (Widget::*buttonSlots[])() = {&Widget::on_screenWall1Button_clicked, &Widget::on_screenWall2Button_clicked,
                                       &Widget::on_screenWall3Button_clicked, &Widget::on_screenWall4Button_clicked,
                                       &Widget::on_screenWall5Button_clicked};
    (this->*buttonSlots[index])();
    // For index 2 this disables button 3, applies the zoom and then shows wall 3 through
    // selectWall.
    selectWall(index + 1);
}

void Widget::reselectCurrentWall()
{
    const int wall = g_pRuntimeState->currentWall();
    if (wall >= 1 && wall <= 5)
        selectScreenWall(wall - 1);
}

void Widget::sl_OpenWindow()
{
    showJointViewForDirectConnect();
    m_nWallMode[m_nCurrentWall - 1] = kModeOpenWindow;
    panels->JointView->setCurrentScene(m_nCurrentWall);
    g_pRuntimeState->setCurrentWall(m_nCurrentWall);
    saveCurrentWallMode();
}

// Unlike sl_OpenWindow this leaves the run-time current wall alone; it shows scene m_nCurrentWall
// + 5 and saves the mode.
void Widget::sl_DirectConnect()
{
    showJointViewForDirectConnect();
    m_nWallMode[m_nCurrentWall - 1] = kModeDirectConnect;
    panels->JointView->setCurrentScene(m_nCurrentWall + 5);
    saveCurrentWallMode();
}

void Widget::sl_MatrixManager()
{
    if (!panels->mainView->isHidden())
        return;
    panels->mainView->show();
    panels->JointView->hide();
    g_pRuntimeState->viewMode = kViewMatrix;
}

void Widget::sl_OpenScreen()
{
    panels->JointView->powerOnCurrentWall();
}

void Widget::showMatrixView()
{
    g_pRuntimeState->viewMode = kViewMatrix;
    panels->mainView->show();
    panels->JointView->hide();
}

void Widget::showWallView()
{
    g_pRuntimeState->viewMode = kViewWall;
    panels->mainView->hide();
    panels->JointView->show();
    panels->JointView->applyZoom();
}

// resetZooms returns the value the slider then shows; with all set, every wall goes back to
// open-window mode and sl_OpenWindow applies that to the current wall.
void Widget::refreshJointView(bool all)
{
    ui->scaleSlider->setValue(panels->JointView->resetZooms(all));
    if (!all)
        return;
    for (int &mode : m_nWallMode)
        mode = kModeOpenWindow;
    sl_OpenWindow();
}

void Widget::applyJointViewZoom()
{
    panels->JointView->applyZoom();
}

void Widget::on_scaleSlider_valueChanged(int value)
{
    // The slider drives whichever view is visible: the arrange view while the matrix view is
    // hidden, the matrix view otherwise.
    if (panels->mainView->isHidden())
        panels->JointView->setZoomPercent(value);
    else
        panels->mainView->setZoom(value);
}

void Widget::onMainTabBarClicked(int index)
{
    // Tab 1 opens the matrix page (stacked page 0), tab 2 the wall page (stacked page 1); other
    // tabs leave the views alone.
    if (index == 1) {
        showMatrixView();
        ui->stackedWidget->setCurrentIndex(0);
        return;
    }
    if (index != 2)
        return;
    // Other users need at least one of rights 13 to 17, one per wall.
    if (m_nUserLevel != kWallAdministratorLevel) {
        bool anyWall = false;
        for (int right = kFirstWallRight; right < kFirstWallRight + 5; ++right)
            anyWall = anyWall || hasRight(right);
        if (!anyWall) {
            // A user without any wall stays on the matrix page.
            showMatrixView();
            ui->stackedWidget->setCurrentIndex(0);
            return;
        }
        chooseAllowedWall();
    }
    showWallView();
    ui->stackedWidget->setCurrentIndex(1);
    reselectCurrentWall();
    // Shows the plans of the run-time current wall even when that wall is in direct-connect mode,
    // where selectWall leaves the plan list alone.
    showWallPlans(g_pRuntimeState->currentWall());
}

void Widget::chooseAllowedWall()
{
    // A permitted current wall is kept; otherwise the first permitted wall is taken, so wall 1
    // without right 13 but with right 15 becomes wall 3. With none permitted nothing changes.
    if (hasRight(kFirstWallRight - 1 + g_pRuntimeState->currentWall()))
        return;
    for (int wall = 1; wall <= 5; ++wall) {
        if (hasRight(kFirstWallRight - 1 + wall)) {
            g_pRuntimeState->setCurrentWall(wall);
            return;
        }
    }
}

// ---- wall names ----

void Widget::renameWall(int wall)
{
    QLineEdit *edit = wallNameEdit(wall);
    // Padding to five names keeps at and the index below in range for any wall from 1 to 5.
    while (m_strWallNames.size() < 5)
        m_strWallNames.append(QString());
    const QString oldName = m_strWallNames.at(wall - 1);
    // The wall's own name is left out, so entering its current name again is accepted.
    QStringList others = m_strWallNames;
    others.removeAt(wall - 1);

    const QString name = edit->text();
    if (name.isEmpty() || others.contains(name)) {
        // Restored before the box runs: its modal loop must not see the
        // refused name, nor finish the edit a second time with it.
        edit->setText(oldName);
        CDlgInputOrMessage box(CDlgInputOrMessage::Notice, tr("Warning"), tr("The button name cannot be empty!"),
                               QString(), this);
        box.exec();
    } else {
        m_strWallNames[wall - 1] = name;
    }
    // The edit's text is passed rather than name, so after a refusal the plans get the restored
    // old name.
    panels->jointTreeWidget->renameSceneInPlans(wall, edit->text());
    refitTileCaptions();
}

void Widget::on_m_pLEdtLeftScreen_editingFinished() { renameWall(1); }
void Widget::on_m_pLEdtCenterScreen_editingFinished() { renameWall(2); }
void Widget::on_m_pLEdtRightScreen_editingFinished() { renameWall(3); }
void Widget::on_m_pLEdtOtherScreen_editingFinished() { renameWall(4); }
void Widget::on_m_pLEdtFifthScreen_editingFinished() { renameWall(5); }

// These copy text into the ribbon's edit boxes without renaming; a wall changes its name only when
// editing finishes.
void Widget::sl_LEdtLeftScreen_Change(const QString &text) { ribbon->m_pLEdtLeftScreen->setText(text); }
void Widget::sl_LEdtCenterScreen_Change(const QString &text) { ribbon->m_pLEdtCenterScreen->setText(text); }
void Widget::sl_LEdtRightScreen_Change(const QString &text) { ribbon->m_pLEdtRightScreen->setText(text); }
void Widget::sl_LEdtOtherScreen_Change(const QString &text) { ribbon->m_pLEdtOtherScreen->setText(text); }
