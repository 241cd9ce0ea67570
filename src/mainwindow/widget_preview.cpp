// The main window's side of the live preview: the panel's show/hide button
// and pager, the two frame sinks that the preview card dialog feeds, the
// repaint timer of the views and the preSwitch apply button.

#include "widget.h"
#include "widget_forms.h"
#include "widget_ribbon.h"

#include "apppaths.h"
#include "carrangeview.h"
#include "cbasehost.h"
#include "cdatabaseproject.h"
#include "cdatahelpdocumentnavigation.h"
#include "cdatamatrixoutput.h"
#include "cdatamatrixoutputmgr.h"
#include "cdlginputormessage.h"
#include "citemmatrix.h"
#include "citemopenwindow.h"
#include "citemopenwindowtotalmgr.h"
#include "cmainview.h"
#include "cscenematrix.h"
#include "cdlgipsetting.h"
#include "cdlgpreviewcardsetup.h"
#include "cvideopreviewwidget.h"
#include "cvideopreviewwidgetmgr.h"
#include "mainwindowaccess.h"
#include "runtimestate.h"

#include <QGroupBox>
#include <QPushButton>
#include <QTimer>

namespace {

// 25 repaints a second, not one per frame.
constexpr int kRepaintMs = 40;
// While windows change, the sink and the timer back off this long per window.
constexpr int kBackOffPerWindowMs = 10;
constexpr int kAudioMode = 8;

} // namespace

void Widget::connectPreviewControls()
{
    connect(m_pJointViewTimer, &QTimer::timeout, this, &Widget::sl_UpdataJointViewTimer);
    connect(this, &Widget::si_restartVideoPlay, this, &Widget::sl_restartVideoPlay);

    // The panel sits below the window: it reaches the pager, the wall view
    // and (once the form is built) the preview area through what is
    // connected and handed over here.
    CVideoPreviewWidget *panel = m_pVideoPreviewWidget;
    panel->setJointView(panels->JointView);
    connect(panel, &CVideoPreviewWidget::si_setLastPageText, this, &Widget::setLastPageText);
    connect(panel, &CVideoPreviewWidget::si_setNextPageText, this, &Widget::setNextPageText);
    connect(panel, &CVideoPreviewWidget::si_setLastPageEnabled, this, &Widget::setLastPageEnabled);
    connect(panel, &CVideoPreviewWidget::si_setNextPageEnabled, this, &Widget::setNextPageEnabled);
    // A change of the preview card's port shows the loading movies at once
    // and replays the streams once the card has restarted.
    connect(m_pDlgIPSetting, &CDlgIPSetting::si_restartPreviewMovies, panel, &CVideoPreviewWidget::restartLoadMovies);
    connect(m_pDlgIPSetting, &CDlgIPSetting::si_RePlayVideo, panel, &CVideoPreviewWidget::sl_RePlayVideo);

    // The preview card dialog hands each picture, as it arrives, to its cell
    // and, through the window, to the wall windows and matrix cells of the
    // same input; its tick only catches pictures that arrived while a gate
    // kept them back.
    m_pDlgPreviewCardSetUp->setPreviewPanel(panel);
    m_pDlgPreviewCardSetUp->setFrameSinks(
        [this](const QImage &picture, int input) { updateWallPreviewImage(picture, input); },
        [this](const QImage &picture, int input) { updateMatrixPreviewImage(picture, input); });
}

void Widget::on_showHideVideoBtn_clicked()
{
    CDataBaseProject project(currentProjectPath);
    if (!project.query) {
        project.close();
        return;
    }
    const bool show = ui->gb_4_ov->isHidden();
    ui->gb_4_ov->setVisible(show);
    if (show)
        m_pVideoPreviewWidget->adjustLayout();
    ui->showHideVideoBtn->setIcon(
        QIcon(show ? QStringLiteral(":/images/hidevideo.png") : QStringLiteral(":/images/showvideo.png")));
    // Every row: the table holds the one page row of the panel.
    project.execBound(QStringLiteral("UPDATE CVideoPreview SET vp_IsShow = ? "), {QString::number(show ? 1 : 0)});
    project.close();
}

void Widget::setLastPageText(int page)
{
    ui->lastButton->setText(page < 0 ? QStringLiteral(" ") : QString::number(page + 1));
}

void Widget::setNextPageText(int page)
{
    ui->nextButton->setText(page < CVideoPreviewWidgetMgr::instance()->pageCount() ? QString::number(page + 1)
                                                                                   : QStringLiteral(" "));
}

void Widget::setLastPageEnabled(bool enabled)
{
    ui->lastButton->setEnabled(enabled);
}

void Widget::setNextPageEnabled(bool enabled)
{
    ui->nextButton->setEnabled(enabled);
}

void Widget::sl_restartVideoPlay()
{
    m_pVideoPreviewWidget->sl_playVideo();
}

void Widget::sl_PreviewSwitch()
{
    if (!g_pRuntimeState->planPreviewMode) {
        CDlgInputOrMessage box(CDlgInputOrMessage::Notice, tr("Information"), tr("Please check the preview mode on!"),
                               QString(), this);
        box.exec();
        return;
    }
    if (CBaseHost::instance()->sendMode == kAudioMode) {
        CDlgInputOrMessage box(CDlgInputOrMessage::Notice, tr("Information"),
                               tr("Not allow to use Pre-switch in Audio Signal Operation!"), QString(), this);
        box.exec();
        return;
    }
    if (CSceneMatrix *scene = panels->mainView->matrixScene())
        scene->applyPreviewSwitch();
}

bool Widget::updateMatrixPreviewImage(const QImage &picture, int input)
{
    if (panels->mainView->isHidden())
        return false;
    CSceneMatrix *scene = panels->mainView->matrixScene();
    if (!scene || !g_pDataMatrixOutputMgr)
        return true;
    for (CItemMatrix *item : scene->visibleOutputItems()) {
        CDataMatrixOutput *data = g_pDataMatrixOutputMgr->dataOfItem(item);
        if (!data)
            continue;
        const int current = data->m_nPortIn;
        const int staged = data->m_nPlanPortIn;
        if (current != 0 && current == input)
            data->setCurrentImage(picture);
        if (staged != 0 && staged == input)
            data->setPreviewImage(picture);
        if (current == 0)
            data->resetCurrentImage();
        if (staged == 0)
            data->resetPreviewImage();
    }
    return true;
}

bool Widget::updateWallPreviewImage(const QImage &picture, int input)
{
    // A frame that arrives while an earlier call waits is dropped: the waits
    // process events, and a nested wait would pile up behind it.
    if (m_bPreviewWaitRunning || panels->JointView->isHidden() || !g_pItemOpenWindowTotalMgr)
        return false;
    CItemOpenWindowMgr *manager = g_pItemOpenWindowTotalMgr->findWindowMgr(g_pRuntimeState->currentWall());
    if (!manager)
        return false;
    if (manager->changed) {
        const int wait = manager->windows().size() * kBackOffPerWindowMs;
        m_bPreviewWaitRunning = true;
        waitWithEvents(wait);
        m_bPreviewWaitRunning = false;
        // The wait may have replaced the manager.
        if (CItemOpenWindowMgr *now = g_pItemOpenWindowTotalMgr->findWindowMgr(g_pRuntimeState->currentWall()))
            now->changed = false;
        return false;
    }
    for (CItemOpenWindow *window : manager->windows()) {
        if (window->inputPort() != 0 && window->inputPort() == input && window->isPreviewEnabled())
            window->setPreviewImage(picture);
    }
    return true;
}

void Widget::sl_UpdataJointViewTimer()
{
    // The walk below waits with events; a tick delivered meanwhile (or a
    // frame sink waiting) must not start a second walk inside it.
    if (m_bPreviewWaitRunning)
        return;
    if (m_pHelpNavigation && !m_pHelpNavigation->isHidden())
        return;
    CBaseHost *host = CBaseHost::instance();
    if (!host->previewCardPresent.load() || isBusy() || !MainWindowAccess::previewLive())
        return;

    if (panels->JointView->isHidden()) {
        if (panels->mainView->isHidden())
            return;
        if (CSceneMatrix *scene = panels->mainView->matrixScene()) {
            for (CItemMatrix *item : g_pDataMatrixOutputMgr ? g_pDataMatrixOutputMgr->itemList()
                                                            : QList<CItemMatrix *>()) {
                if (item && item->scene() == scene)
                    item->update();
            }
        }
        m_pJointViewTimer->start(kRepaintMs);
        return;
    }

    const int wall = g_pRuntimeState->currentWall();
    CItemOpenWindowMgr *manager = g_pItemOpenWindowTotalMgr ? g_pItemOpenWindowTotalMgr->findWindowMgr(wall)
                                                            : nullptr;
    if (!manager)
        return;
    if (!host->connected || !host->deviceAlive.load()) {
        m_pJointViewTimer->start(kRepaintMs);
        return;
    }

    m_pJointViewTimer->stop();
    const QList<CItemOpenWindow *> windows = manager->windows();
    for (CItemOpenWindow *window : windows) {
        // The manager is looked up again for every window: a wait or a
        // relay may have replaced it.
        manager = g_pItemOpenWindowTotalMgr->findWindowMgr(wall);
        if (!manager)
            break;
        if (manager->changed) {
            const int wait = manager->windows().size() * kBackOffPerWindowMs;
            m_bPreviewWaitRunning = true;
            waitWithEvents(wait);
            m_bPreviewWaitRunning = false;
            // The wait may have replaced the manager as well.
            if (CItemOpenWindowMgr *now = g_pItemOpenWindowTotalMgr->findWindowMgr(wall))
                now->changed = false;
            break;
        }
        if (!window->imageBusy && window->isPreviewEnabled())
            window->update();
    }
    m_pJointViewTimer->start(kRepaintMs);
}
