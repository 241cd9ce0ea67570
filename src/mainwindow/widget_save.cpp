// The project save (Ctrl+S, in the key handler, and every exit through the
// main window), the exit question shared by the exit button, the close
// button and the window's close event, and the change of user, which saves,
// quits and starts the program again.
//
// Every table is rewritten by the subsystem that owns its data; this file
// decides which writers run and in which order. Each rewrite (a table
// emptied and written again) runs inside one transaction on its own project
// handle: a failing statement or a process killed mid-write leaves the
// table as it was before the save. The waits between the steps process
// events, so no transaction stays open across them.

#include "widget.h"

#include "singleinstance.h"
#include "ui_widget.h"

#include "apppaths.h"
#include "cameralistfiles.h"
#include "carrangeview.h"
#include "cdatabaseproject.h"
#include "cdatainputitem.h"
#include "cdlgcentercontrolsetting.h"
#include "cdlginputormessage.h"
#include "cdlgipcardsettings.h"
#include "cdlgsavepjtprogress.h"
#include "cmainview.h"
#include "cscenematrix.h"
#include "ctreewidgetgroup.h"
#include "ctreewidgetjointplan.h"
#include "ctreewidgetplan.h"
#include "ctreewidgetsignal.h"
#include "ctreewidgetsignalmgr.h"
#include "cvideopreviewwidget.h"
#include "mainwindowaccess.h"
#include "platform.h"
#include "projectchangeflags.h"
#include "settings.h"
#include "xcelwriter.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>
#include <QSaveFile>
#include <QSettings>
#include <QSharedMemory>
#include <QSqlError>
#include <QSqlQuery>

#include <functional>

namespace {

constexpr int kSaveSteps = 6;
constexpr int kStepPauseMs = 10;
// Card type of an IP-channel input, whose cameras are kept in a list file.
constexpr int kIpChannelCard = 16;

// One rewrite in one transaction on a handle of its own: committed when the
// work succeeds, rolled back otherwise.
bool rewrite(const char *what, const std::function<bool(CDataBaseProject &)> &work)
{
    CDataBaseProject project(currentProjectPath);
    if (!project.query) {
        qWarning() << "Project save:" << what << "- the project does not open";
        return false;
    }
    const bool done = project.runInTransaction([&] { return work(project); });
    if (!done)
        qWarning() << "Project save:" << what << "not written, the previous rows are kept:"
                   << project.query->lastError().text();
    project.close();
    return done;
}

} // namespace

void Widget::save_project()
{
    // The save's waits process events: a second save started meanwhile
    // (a key, a close) would interleave its rewrites with this one's.
    if (m_bSaving)
        return;
    m_bSaving = true;

    if (g_pProjectChangeFlags && g_pProjectChangeFlags->any()) {
        bool saved = saveProjectData();
        saved = rewrite("wall zooms", [this](CDataBaseProject &project) {
                    return ui->JointView->saveZooms(project);
                }) && saved;
        // A rewrite that failed keeps its flag's reason to save again.
        if (saved)
            g_pProjectChangeFlags->clear();
    } else {
        // The input table is written at every save: the inputs' names and
        // colours change without a flag (a rebuilt tree, a device rename).
        saveInputTable(nullptr);
    }

    saveCameraChannelFiles();
    commitDeviceDataChanges();
    rewrite("central control", [this](CDataBaseProject &project) {
        return m_pDlgCenterControlSetting->saveToProject(project);
    });
    rewrite("IP sources", [this](CDataBaseProject &project) {
        return m_pDlgIPCardSettings->saveSourceList(project) == 0;
    });
    saveWallNames();

    m_bSaving = false;
}

bool Widget::saveProjectData()
{
    const ProjectChangeFlags flags = g_pProjectChangeFlags ? *g_pProjectChangeFlags : ProjectChangeFlags();
    auto *progress = new CDlgSavePjtProgress(this);
    emit progress->si_TotalProgressRange(kSaveSteps);
    emit progress->si_TotalProgressValue(0);
    progress->setModal(true);
    progress->show();

    bool saved = true;
    int step = 0;
    auto stepDone = [&] {
        waitWithEvents(kStepPauseMs);
        emit progress->si_TotalProgressValue(++step);
    };

    saved = saveInputTable(progress) && saved;
    stepDone();

    if (flags.outputsChanged) {
        if (CSceneMatrix *scene = ui->mainView->matrixScene()) {
            saved = rewrite("outputs", [&](CDataBaseProject &project) {
                        return scene->clearOutMatrixTable(project)
                            && scene->saveOutMatrixToDb(project, progress, ui->mainView->zoom());
                    }) && saved;
        }
    }
    stepDone();

    if (flags.openWindowsChanged) {
        saved = rewrite("walls and open windows", [&](CDataBaseProject &project) {
                    return ui->JointView->clearWallTables(project)
                        && ui->JointView->saveWallsToProject(project, progress, m_nWallMode);
                }) && saved;
    }
    stepDone();

    const bool previewShown = !ui->gb_4_ov->isHidden();
    saved = rewrite("preview pages", [&](CDataBaseProject &project) {
                return m_pVideoPreviewWidget->clearTables(project)
                    && m_pVideoPreviewWidget->saveTables(project, previewShown);
            }) && saved;

    if (flags.groupsChanged) {
        saved = rewrite("output groups", [&](CDataBaseProject &project) {
                    return ui->groupTreeWidget->clearGroupTables(project)
                        && ui->groupTreeWidget->saveGroupsToDb(project);
                }) && saved;
    }
    stepDone();

    saved = rewrite("matrix plans", [&](CDataBaseProject &project) {
                return ui->planTreeWidget->clearPlanNameTable(project)
                    && ui->planTreeWidget->savePlanNameTable(project);
            }) && saved;
    stepDone();

    QStringList wallNames;
    for (int wall = 1; wall <= 5; ++wall)
        wallNames.append(getScreenWallName(wall));
    saved = rewrite("splicing plans", [&](CDataBaseProject &project) {
                return ui->jointTreeWidget->savePlanNameTable(project, wallNames);
            }) && saved;
    stepDone();
    waitWithEvents(kStepPauseMs);

    progress->close();
    delete progress;
    return saved;
}

bool Widget::saveInputTable(CDlgSavePjtProgress *progress)
{
    return rewrite("inputs", [&](CDataBaseProject &project) {
        return ui->signalTreeWidget->clearInputItemTable(project)
            && ui->signalTreeWidget->saveInputItemsToDb(project, progress);
    });
}

void Widget::saveCameraChannelFiles()
{
    if (!g_pTreeWidgetSignalMgr)
        return;
    const QList<QTreeWidgetItem *> items = g_pTreeWidgetSignalMgr->itemList();
    for (QTreeWidgetItem *item : items) {
        const CDataInputItem *record = g_pTreeWidgetSignalMgr->dataOfItem(item);
        if (!record || record->m_nCardType != kIpChannelCard)
            continue;
        const QString path = cameraChannelFilePath(record->m_nPort);
        QDir().mkpath(QFileInfo(path).absolutePath());
        // Written aside and renamed over the old list when complete, so an
        // interrupted save keeps the previous list. The list holds camera
        // passwords: readable by the owner only.
        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            continue;
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        XcelWriter(item).writeFile(&file);
        file.commit();
    }
}

void Widget::saveWallNames()
{
    auto settings = openSettings();
    settings->setValue(QStringLiteral("MenuJointScreen/Left"), ui->m_pLEdtLeftScreen->text());
    settings->setValue(QStringLiteral("MenuJointScreen/Center"), ui->m_pLEdtCenterScreen->text());
    settings->setValue(QStringLiteral("MenuJointScreen/Right"), ui->m_pLEdtRightScreen->text());
    settings->setValue(QStringLiteral("MenuJointScreen/Other"), ui->m_pLEdtOtherScreen->text());
    settings->setValue(QStringLiteral("MenuJointScreen/Fifth"), ui->m_pLEdtFifthScreen->text());
    settings->sync();
}

bool Widget::askExit(bool force)
{
    setBusy(true);
    bool confirmed = force;
    if (!force) {
        CDlgInputOrMessage box(CDlgInputOrMessage::Question, tr("Quit"), tr("Sure you want to exit the software?"),
                               QString(), this);
        confirmed = box.exec() == CDlgInputOrMessage::Confirmed;
    }
    if (!confirmed) {
        setBusy(false);
        return false;
    }
    m_pVideoPreviewWidget->stopAll();
    save_project();
    MainWindowAccess::setMoveByTitleArmed(false);
    m_bQuitting = true;
    QCoreApplication::quit();
    return true;
}

void Widget::on_exitButton_clicked()
{
    askExit(false);
}

void Widget::on_btnClose_clicked()
{
    on_exitButton_clicked();
}

void Widget::closeEvent(QCloseEvent *event)
{
    if (!m_bQuitting && !askExit(false)) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void Widget::on_changeUser_clicked()
{
    setBusy(true);
    // Detached first, so that the new copy passes the single-instance guard.
    if (m_pSeqMemory)
        m_pSeqMemory->detach();
    if (m_pInstanceMemory)
        m_pInstanceMemory->detach();
    SingleInstance::releaseInstanceLock();
    hide();
    askExit(true);
    // The new copy starts at its login; this one ends when control returns
    // to its event loop. A failed start is not reported.
    const QString program = m_strRestartProgram.isEmpty() ? QCoreApplication::applicationFilePath()
                                                          : m_strRestartProgram;
    if (!Platform::launchProgram(program, QStringList()))
        qWarning() << "change of user: the new copy did not start:" << program;
}
