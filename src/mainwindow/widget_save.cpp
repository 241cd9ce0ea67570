// The project save (Ctrl+S, in the key handler, and every exit through the
// main window), the exit question shared by the exit button, the close
// button and the window's close event, and the change of user, which saves,
// quits and starts the program again.
//
// Every table is rewritten by the subsystem that owns its data; this file
// decides which writers run and in which order. A save opens the project
// once and runs all its rewrites (a table emptied and written again) on that
// handle inside one transaction, committed once at the end: one journal
// sync instead of one per table. Each rewrite is a savepoint of its own, so
// a failing statement takes back that rewrite alone and leaves the table as
// it was; a process killed mid-save leaves the whole project as it was.
// Nothing processes events while the transaction is open: a handler run in
// between (a reply applied to a record) would reopen the shared connection
// and end the transaction. The progress dialog is repainted instead.

#include "widget.h"

#include "singleinstance.h"
#include "widget_forms.h"
#include "widget_ribbon.h"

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
#include "cplanmgr.h"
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

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDataStream>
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
#include <QSqlRecord>

#include <functional>

namespace {

constexpr int kSaveSteps = 6;
// Card type of an IP-channel input, whose cameras are kept in a list file.
constexpr int kIpChannelCard = 16;

// The project opened for one save. The save is one transaction, committed
// once at its end; each rewrite is a savepoint of it: kept when its work
// succeeds, taken back otherwise. The session keeps what went wrong, for
// the user.
class SaveSession
{
public:
    SaveSession()
        : m_project(currentProjectPath)
    {
    }

    ~SaveSession() { m_project.close(); }

    CDataBaseProject &project() { return m_project; }

    // Runs the rewrites inside the save's transaction and commits what they
    // kept: true when every rewrite reached the file.
    bool write(const std::function<bool()> &rewrites)
    {
        bool saved = false;
        // A file that refused one rewrite refuses the commit too: nothing
        // of the save is kept.
        if (m_project.runInTransaction([&] {
                saved = rewrites();
                return !m_fileRefused;
            }))
            return saved;
        if (!m_fileRefused) {
            // The transaction did not begin, or its commit was refused.
            const QSqlError error =
                m_project.database.isOpen() ? m_project.query->lastError() : m_project.database.lastError();
            qWarning() << "Project save: the project could not be written:" << error.text();
            note(error);
        }
        m_nothingWritten = true;
        return false;
    }

    bool run(const char *what, const std::function<bool()> &work)
    {
        // A file that refused one write refuses the rest: each would only
        // wait for the lock again or fail alike.
        if (m_fileRefused)
            return false;
        if (m_project.runInTransaction(work))
            return true;
        const QSqlError error = m_project.query->lastError();
        qWarning() << "Project save:" << what << "not written, the previous rows are kept:" << error.text();
        note(error);
        return false;
    }

    // What the user is told once the session is over; empty when every
    // rewrite reached the file.
    QString outcome() const
    {
        if (!m_failed)
            return QString();
        const QString reason = CDataBaseProject::failureReason(m_failure);
        return m_nothingWritten ? Widget::tr("The project was not saved: %1.").arg(reason)
                                : Widget::tr("Part of the project was not saved: %1.").arg(reason);
    }

private:
    // The first failure tells why, unless the file itself fails later: that
    // tells more, and ends the save.
    void note(const QSqlError &error)
    {
        const bool ofTheFile = CDataBaseProject::refusesEveryWrite(error);
        if (!m_failed || (ofTheFile && !m_fileRefused))
            m_failure = error;
        m_failed = true;
        m_fileRefused = m_fileRefused || ofTheFile;
    }

    CDataBaseProject m_project;
    bool m_failed = false;
    bool m_fileRefused = false;
    bool m_nothingWritten = false;
    QSqlError m_failure;
};

} // namespace

bool Widget::save_project(QString *failure)
{
    // A second save started while this one runs (a key, a close) would
    // interleave its rewrites with this one's; the running one reports.
    if (m_bSaving)
        return true;
    m_bSaving = true;

    // Files and the device copy's version first: neither is the project, and
    // either may show a message, which must not wait inside the transaction.
    saveCameraChannelFiles();
    commitDeviceDataChanges();

    // The save tells its own outcome below, not each refused statement.
    const CDataBaseProject::QuietWrites quiet;
    QString why;
    if (CDataBaseProject::isReadOnlyProject(currentProjectPath)) {
        why = tr("The project was not saved: %1.").arg(CDataBaseProject::failureReason(QSqlError(), currentProjectPath));
    } else {
        SaveSession session;
        const auto run = [&session](const char *what, const std::function<bool()> &work) {
            return session.run(what, work);
        };
        const bool flagged = g_pProjectChangeFlags && g_pProjectChangeFlags->any();
        const bool saved = session.write([&] {
            bool saved = true;
            if (flagged) {
                saved = saveProjectData(session.project(), run);
                saved = session.run("wall zooms", [&] { return panels->JointView->saveZooms(session.project()); }) && saved;
            } else {
                saved = writeProjectTables(session.project(), run, ProjectChangeFlags(), nullptr);
            }
            saveControlAndSources(session.project(), run);
            return saved;
        });
        // A rewrite that failed keeps its flag's reason to save again.
        if (flagged && saved)
            g_pProjectChangeFlags->clear();
        why = session.outcome();
    }
    saveWallNames();

    m_bSaving = false;
    if (!why.isEmpty())
        qWarning().noquote() << "Project save:" << why;
    if (failure)
        *failure = why;
    return why.isEmpty();
}

void Widget::saveProjectAndTell()
{
    QString why;
    if (save_project(&why))
        return;
    // The changes stay in the console: the user may free the disk or close
    // the other program and save again.
    CDlgInputOrMessage box(CDlgInputOrMessage::Notice, tr("Warning"), why, QString(), this);
    box.exec();
}

void Widget::tellProjectWriteFailure(const QString &notice)
{
    // A read-only or locked project refuses every write of what runs while
    // the notice waits (a timer, a reply): that is the same story.
    if (m_bTellingWriteFailure)
        return;
    m_bTellingWriteFailure = true;
    // Over the dialog the user works in, which is often modal itself.
    QWidget *parent = QApplication::activeModalWidget();
    if (!parent)
        parent = QApplication::activeWindow();
    CDlgInputOrMessage box(CDlgInputOrMessage::Notice, tr("Warning"), notice, QString(), parent ? parent : this);
    box.exec();
    m_bTellingWriteFailure = false;
}

bool Widget::saveProjectData(CDataBaseProject &project, const SaveStep &rewrite)
{
    const ProjectChangeFlags flags = g_pProjectChangeFlags ? *g_pProjectChangeFlags : ProjectChangeFlags();
    auto *progress = new CDlgSavePjtProgress(this);
    emit progress->si_TotalProgressRange(kSaveSteps);
    emit progress->si_TotalProgressValue(0);
    progress->setModal(true);
    progress->show();
    progress->repaint();
    const bool saved = writeProjectTables(project, rewrite, flags, progress);
    progress->close();
    delete progress;
    return saved;
}

bool Widget::writeProjectTables(CDataBaseProject &project, const SaveStep &rewrite,
                                const ProjectChangeFlags &flags, CDlgSavePjtProgress *progress)
{
    bool saved = true;
    int step = 0;
    auto stepDone = [&] {
        if (!progress)
            return;
        emit progress->si_TotalProgressValue(++step);
        progress->repaint();
    };
    auto run = [&](const char *what, const std::function<bool()> &work) { saved = rewrite(what, work) && saved; };

    // The input table is written at every save: names and colours of inputs
    // change without a flag (a rebuilt tree, a device rename).
    run("inputs", [&] {
        return panels->signalTreeWidget->clearInputItemTable(project)
            && panels->signalTreeWidget->saveInputItemsToDb(project, progress);
    });
    stepDone();

    if (flags.outputsChanged) {
        if (CSceneMatrix *scene = panels->mainView->matrixScene()) {
            run("outputs", [&] {
                return scene->clearOutMatrixTable(project)
                    && scene->saveOutMatrixToDb(project, progress, panels->mainView->zoom());
            });
        }
    }
    stepDone();

    if (flags.openWindowsChanged) {
        run("walls and open windows", [&] {
            return panels->JointView->clearWallTables(project)
                && panels->JointView->saveWallsToProject(project, progress, m_nWallMode);
        });
    }
    stepDone();

    // So are the preview pages: a drop on a cell or a page turn sets no flag.
    run("preview pages", [&] { return savePreviewPages(project); });

    if (flags.groupsChanged) {
        run("output groups", [&] {
            return panels->groupTreeWidget->clearGroupTables(project) && panels->groupTreeWidget->saveGroupsToDb(project);
        });
    }
    stepDone();

    // So are the plan-name tables: the trees write their rows at once, and
    // the save keeps the tree order and the wall names.
    saved = savePlanTables(project, rewrite) && saved;
    stepDone();
    stepDone();
    return saved;
}

void Widget::saveControlAndSources(CDataBaseProject &project, const SaveStep &run)
{
    run("central control", [&] { return m_pDlgCenterControlSetting->saveToProject(project); });
    run("IP sources", [&] { return m_pDlgIPCardSettings->saveSourceList(project) == 0; });
}

QByteArray Widget::projectFingerprint()
{
    const CDataBaseProject::QuietWrites quiet;
    QByteArray fingerprint;
    {
        // A project of its own, in memory (the handle makes the schema),
        // takes every table a save can write, whatever the flags say: the
        // console sets them for work of its own too (the matrix it builds
        // at a login).
        CDataBaseProject scratch(QStringLiteral(":memory:"));
        const auto run = [&scratch](const char *, const std::function<bool()> &work) {
            return scratch.runInTransaction(work);
        };
        ProjectChangeFlags everything;
        everything.outputsChanged = true;
        everything.openWindowsChanged = true;
        everything.groupsChanged = true;
        scratch.runInTransaction([&] {
            writeProjectTables(scratch, run, everything, nullptr);
            run("wall zooms", [&] { return panels->JointView->saveZooms(scratch); });
            saveControlAndSources(scratch, run);
            return true;
        });
        QDataStream out(&fingerprint, QIODevice::WriteOnly);
        QSqlQuery tables(scratch.database);
        tables.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
        QStringList names;
        while (tables.next())
            names << tables.value(0).toString();
        for (const QString &table : qAsConst(names)) {
            // Table names come from the catalog of the project just made.
            QSqlQuery rows(scratch.database);
            rows.exec(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(table));
            out << table;
            while (rows.next()) {
                for (int column = 0; column < rows.record().count(); ++column)
                    out << rows.value(column);
            }
        }
        scratch.close();
    }
    return fingerprint;
}

bool Widget::changedSinceLoad()
{
    return m_fingerprintAtLogin.isNull() || projectFingerprint() != m_fingerprintAtLogin;
}

bool Widget::savePreviewPages(CDataBaseProject &project)
{
    return m_pVideoPreviewWidget->clearTables(project)
        && m_pVideoPreviewWidget->saveTables(project, !ui->gb_4_ov->isHidden());
}

bool Widget::savePlanTables(CDataBaseProject &project, const SaveStep &run)
{
    // The plan tables are rewritten only from plan lists loaded from them;
    // until then the rows the project holds (a device copy's plans) stay.
    bool saved = true;
    if (g_pPlanMgr && g_pPlanMgr->matrixPlansLoaded) {
        saved = run("matrix plans", [&] {
                    return panels->planTreeWidget->clearPlanNameTable(project) && panels->planTreeWidget->savePlanNameTable(project);
                }) && saved;
    }
    if (g_pPlanMgr && g_pPlanMgr->jointPlansLoaded) {
        QStringList wallNames;
        for (int wall = 1; wall <= 5; ++wall)
            wallNames.append(getScreenWallName(wall));
        saved = run("splicing plans", [&] {
                    return panels->jointTreeWidget->savePlanNameTable(project, wallNames);
                }) && saved;
    }
    return saved;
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
    settings->setValue(QStringLiteral("MenuJointScreen/Left"), getScreenWallName(1));
    settings->setValue(QStringLiteral("MenuJointScreen/Center"), getScreenWallName(2));
    settings->setValue(QStringLiteral("MenuJointScreen/Right"), getScreenWallName(3));
    settings->setValue(QStringLiteral("MenuJointScreen/Other"), getScreenWallName(4));
    settings->setValue(QStringLiteral("MenuJointScreen/Fifth"), getScreenWallName(5));
    settings->sync();
}

bool Widget::askExit(bool askFirst)
{
    setBusy(true);
    if (askFirst) {
        CDlgInputOrMessage box(CDlgInputOrMessage::Question, tr("Quit"), tr("Sure you want to exit the software?"),
                               QString(), this);
        if (box.exec() != CDlgInputOrMessage::Confirmed) {
            setBusy(false);
            return false;
        }
    }
    m_pVideoPreviewWidget->stopAll();
    QString why;
    // A project kept read-only stores nothing, ever: a quit loses only what
    // this session changed.
    if (!save_project(&why)
        && (!CDataBaseProject::isReadOnlyProject(currentProjectPath) || changedSinceLoad())) {
        // The last chance to keep the changes: the user may stay, free the
        // disk or close the other program, and save again.
        CDlgInputOrMessage box(CDlgInputOrMessage::Question, tr("Quit"),
                               why + QLatin1Char('\n') + tr("Quit anyway? The changes will be lost."), QString(),
                               this);
        if (box.exec() != CDlgInputOrMessage::Confirmed) {
            setBusy(false);
            return false;
        }
    }
    MainWindowAccess::setMoveByTitleArmed(false);
    m_bQuitting = true;
    QCoreApplication::quit();
    return true;
}

void Widget::on_exitButton_clicked()
{
    askExit(true);
}

void Widget::on_btnClose_clicked()
{
    on_exitButton_clicked();
}

void Widget::closeEvent(QCloseEvent *event)
{
    if (!m_bQuitting && !askExit(true)) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

void Widget::on_changeUser_clicked()
{
    // Saved as a quit saves: a save that falls short may still be called
    // off, and this user stays, with the changes.
    if (!askExit(false))
        return;
    // Detached before the new copy starts, so that it passes the
    // single-instance guard.
    if (m_pSeqMemory)
        m_pSeqMemory->detach();
    if (m_pInstanceMemory)
        m_pInstanceMemory->detach();
    SingleInstance::releaseInstanceLock();
    hide();
    // The new copy starts at its login; this one ends when control returns
    // to its event loop. A failed start is not reported.
    const QString program = m_strRestartProgram.isEmpty() ? QCoreApplication::applicationFilePath()
                                                          : m_strRestartProgram;
    if (!Platform::launchProgram(program, QStringList()))
        qWarning() << "change of user: the new copy did not start:" << program;
}
