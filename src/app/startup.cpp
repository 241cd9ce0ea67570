#include "startup.h"

#include "cbasehost.h"

#include "applog.h"
#include "apppaths.h"
#include "cdatabaseproject.h"
#include "cdatadirectconnecttotalmgr.h"
#include "cdatamatrixoutputmgr.h"
#include "cdlginputormessage.h"
#include "cdlglogin.h"
#include "citemopenwindowtotalmgr.h"
#include "cplanmgr.h"
#include "csaveoutputgroup.h"
#include "ctreewidgetsignalmgr.h"
#include "ffmpegruntime.h"
#include "framelessfallback.h"
#include "cusableportmgr.h"
#include "mainwindowaccess.h"
#include "picturepreload.h"
#include "platform.h"
#include "previewframeslot.h"
#include "projectchangeflags.h"
#include "runtimestate.h"
#include "settings.h"
#include "settingskeys.h"
#include "sharedtypes.h"
#include "singleinstance.h"
#include "widget.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLibrary>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSharedMemory>
#include <QSocketNotifier>
#include <QSqlDatabase>
#include <QSqlError>
#include <QThreadPool>
#include <QTimer>
#include <QTranslator>
#include <QVBoxLayout>

#include <cstdio>
#include <future>
#include <optional>

#include <unistd.h>

// Q_INIT_RESOURCE cannot be used inside a namespace.
static void initConsoleResources()
{
    Q_INIT_RESOURCE(resources);
    Q_INIT_RESOURCE(translations);
}

namespace {

const char *const kProductName = "Lumarion_4WP";

// exit() ends only the event loops running at that moment: called while a
// modal box waits (a slow start), it would end the box's loop and leave the
// main loop running for good. So the quit is tried every `everyMs` until no
// box is up.
void quitOnceNoBoxIsUp(int everyMs)
{
    auto *quitTimer = new QTimer(qApp);
    QObject::connect(quitTimer, &QTimer::timeout, [] {
        if (!QApplication::activeModalWidget())
            QCoreApplication::exit(0);
    });
    quitTimer->start(everyMs);
}

// Test runs start the real program as a child process; these variables let
// them end it cleanly, answer its modal boxes and log in. Nothing sets them
// in use.
void installTestHooks()
{
    bool ok = false;
    const int quitAfter = qEnvironmentVariableIntValue("LUMARION_QUIT_AFTER_MS", &ok);
    if (ok && quitAfter > 0)
        quitOnceNoBoxIsUp(quitAfter);
    // Quits when the test closes the program's standard input: the test
    // says when it has seen what it waited for, however long that took.
    if (qEnvironmentVariableIntValue("LUMARION_QUIT_ON_INPUT_END") == 1) {
        auto *input = new QSocketNotifier(STDIN_FILENO, QSocketNotifier::Read, qApp);
        QObject::connect(input, &QSocketNotifier::activated, [input] {
            char buffer[256];
            if (::read(STDIN_FILENO, buffer, sizeof buffer) > 0)
                return;
            input->setEnabled(false);
            quitOnceNoBoxIsUp(50);
        });
    }
    const int answerEvery = qEnvironmentVariableIntValue("LUMARION_AUTO_ANSWER_MS", &ok);
    if (ok && answerEvery > 0) {
        // "yes", or answers in the order the boxes come ("no,yes"); the last
        // one answers every later box. "wait" leaves a box to close by
        // itself (a wait that ends when a file is free).
        const QList<QByteArray> answers = qgetenv("LUMARION_AUTO_ANSWER").split(',');
        auto *timer = new QTimer(qApp);
        QObject::connect(timer, &QTimer::timeout, [answers, answered = 0, waiting = QPointer<QWidget>()]() mutable {
            auto *box = qobject_cast<CDlgInputOrMessage *>(QApplication::activeModalWidget());
            if (!box || box == waiting)
                return;
            const QByteArray answer = answers.at(qMin(answered++, answers.size() - 1));
            QStringList texts;
            for (const QLabel *label : box->findChildren<QLabel *>())
                if (!label->text().trimmed().isEmpty())
                    texts << label->text().trimmed();
            const char *said = answer == "yes" ? "Yes" : answer == "wait" ? "Wait" : "Cancel";
            qInfo().noquote() << "auto answer:" << texts.join(QLatin1String(" | ")) << said;
            if (answer == "wait")
                waiting = box;
            else
                QMetaObject::invokeMethod(box, answer == "yes" ? "on_btnOK_click" : "on_btnCancel_click");
        });
        timer->start(answerEvery);
    }
    // Presses Login once on the login window, with the password given, so
    // that a test can run an online login of the real program.
    const int loginAfter = qEnvironmentVariableIntValue("LUMARION_TEST_LOGIN_AFTER_MS", &ok);
    if (ok && loginAfter > 0) {
        QTimer::singleShot(loginAfter, qApp, [] {
            for (QWidget *window : QApplication::topLevelWidgets()) {
                auto *login = qobject_cast<CDlgLogin *>(window);
                if (!login || !login->isVisible())
                    continue;
                if (auto *password = login->findChild<QLineEdit *>(QStringLiteral("etPassword")))
                    password->setText(qEnvironmentVariable("LUMARION_TEST_LOGIN_PASSWORD"));
                QMetaObject::invokeMethod(login, "on_btnLogin_clicked", Qt::QueuedConnection);
                return;
            }
        });
    }
}

// fontconfig's configuration and font cache, which the first font of the
// process loads and which took a fifth of the start on the GUI thread. Read
// on a pool thread from the very start, it is there when the GUI thread asks
// for its first font: fontconfig keeps one configuration per process and
// takes it from whichever thread made it first. Only the library's own
// entry point is used, looked up at run time, so nothing else links it.
void loadFontConfiguration()
{
    QLibrary library(QStringLiteral("fontconfig"), 1);
    using Init = int (*)();
    if (const auto init = reinterpret_cast<Init>(library.resolve("FcInit")))
        init();
}

void showRefusal()
{
    const QString text = QObject::tr("%1 is running, please try again!").arg(QLatin1String(kProductName));
    qInfo() << text;
    CDlgInputOrMessage box(2, QObject::tr("Information"), text, QString(), nullptr);
    box.exec();
}

} // namespace

namespace Startup {

void createGlobalManagers()
{
    if (g_pPlanMgr)
        return;
    g_pPlanMgr = new CPlanMgr();
    g_pTreeWidgetSignalMgr = new CTreeWidgetSignalMgr();
    g_pDataMatrixOutputMgr = new CDataMatrixOutputMgr();
    g_pRuntimeState = new RuntimeState();
    g_pDataDirectConnectTotalMgr = new CDataDirectConnectTotalMgr();
    g_pUsablePortMgr = new CUsablePortMgr();
    g_pItemOpenWindowTotalMgr = new CItemOpenWindowTotalMgr();
    g_pProjectChangeFlags = new ProjectChangeFlags();
    g_pSaveOutputGroup = new CSaveOutputGroup();
    // The gateway switches only inputs the input-port model knows.
    CBaseHost::instance()->inputPortLookup = [](int port) {
        return g_pTreeWidgetSignalMgr && g_pTreeWidgetSignalMgr->findByPort(port);
    };
}

QString defaultProjectPath(int instance)
{
    const QString folder = QDir(appDir).filePath(QStringLiteral("Project"));
    if (!QDir(folder).exists() && !QDir().mkdir(folder))
        qWarning() << "cannot create the project folder" << folder;
    return QDir(folder).filePath(QStringLiteral("vjm%1.VJM").arg(instance));
}

void initProjectPath(int instance)
{
    appDirNative = QDir::toNativeSeparators(appDir);
    if (!appDirNative.endsWith(QDir::separator()))
        appDirNative += QDir::separator();

    const QString stored = openSettings()->value(SettingsKeys::ProjectPath, QString()).toString();
    const QFileInfo info(stored);
    // Only a file can be a project: a folder named here would make every
    // later statement fail, so it counts as missing.
    if (!stored.isEmpty() && info.exists() && info.isFile()) {
        currentProjectPath = stored;
        return;
    }
    if (!stored.isEmpty())
        qWarning() << "ProjectPath/Path names no project file:" << stored;
    currentProjectPath = defaultProjectPath(instance);
}

bool ProjectFileCheck::inUse() const
{
    return CDataBaseProject::isInUse(unreadable) || (writeProbed && CDataBaseProject::isInUse(writeRefusal));
}

ProjectFileCheck examineProjectFile(const QString &path)
{
    ProjectFileCheck check;
    check.damage = CDataBaseProject::damageOf(path, &check.unreadable);
    const QFileInfo info(path);
    // A file without its owner's write bit is asked about first and probed
    // afterwards, on the GUI thread. One in use is probed once it is free.
    if (check.damage.isEmpty() && !check.inUse() && info.isFile() && (info.permissions() & QFileDevice::WriteOwner)) {
        check.writeRefusal = CDataBaseProject::writeRefusalOf(path);
        check.writeProbed = true;
    }
    return check;
}

ProjectFileCheck waitWhileProjectInUse(const ProjectFileCheck &check)
{
    const QSqlError cause = CDataBaseProject::isInUse(check.unreadable) ? check.unreadable : check.writeRefusal;
    qInfo() << "project" << currentProjectPath << "is in use by another program, waiting:" << cause.text();
    CDlgInputOrMessage box(CDlgInputOrMessage::Question, QObject::tr("Information"),
                           QObject::tr("The project file is in use by another program:") + QLatin1Char('\n')
                               + QDir::toNativeSeparators(currentProjectPath) + QLatin1Char('\n')
                               + QObject::tr("The console waits until it is free. Cancel opens it read-only, and "
                                             "changes cannot be saved."),
                           QString(), nullptr);
    // Only the file lets the wait end well; the one button gives it up.
    box.okButton->hide();
    auto *progress = new QProgressBar(&box);
    progress->setObjectName(QStringLiteral("waitProgress"));
    progress->setRange(0, 0);
    progress->setTextVisible(false);
    progress->setFixedHeight(8);
    auto *progressRow = new QHBoxLayout;
    progressRow->setContentsMargins(25, 0, 25, 10);
    progressRow->addWidget(progress);
    if (auto *rows = qobject_cast<QVBoxLayout *>(box.layout()))
        rows->insertLayout(rows->count() - 1, progressRow);
    box.fitToSize(box.layout()->totalSizeHint());

    ProjectFileCheck now = check;
    QTimer poll;
    poll.setInterval(500);
    QObject::connect(&poll, &QTimer::timeout, &box, [&now, &box] {
        now = examineProjectFile(currentProjectPath);
        if (!now.inUse())
            box.done(CDlgInputOrMessage::Confirmed);
    });
    poll.start();
    // Confirmed only by the file: a confirmation while it is still held
    // waits on.
    while (box.exec() == CDlgInputOrMessage::Confirmed && now.inUse()) {
    }
    poll.stop();
    if (!now.inUse()) {
        qInfo() << "project" << currentProjectPath << "is free again";
        return now;
    }

    qInfo() << "project" << currentProjectPath << "opened read-only: the user gave up waiting for it";
    CDataBaseProject::setReadOnlyProject(currentProjectPath, cause);
    CDlgInputOrMessage notice(2, QObject::tr("Warning"),
                              QObject::tr("The project opens read-only and cannot be saved: %1!")
                                  .arg(CDataBaseProject::readFailureReason(cause)),
                              QString(), nullptr);
    notice.exec();
    return check;
}

bool checkProjectFileIntact(const ProjectFileCheck &check)
{
    const QString &damage = check.damage;
    if (damage.isEmpty())
        return true;
    qWarning() << "damaged project" << currentProjectPath << "left as it is:" << damage;
    // Nothing has opened the file yet, and nothing will: any write could
    // only make it worse. The next start opens the default project.
    CDlgInputOrMessage box(0, QObject::tr("Information"),
                           QObject::tr("Open Project File Error!SoftWare will exit!") + QLatin1Char('\n')
                               + QDir::toNativeSeparators(currentProjectPath),
                           QString(), nullptr);
    box.exec();
    forgetProjectPath();
    return false;
}

void checkProjectFileWritable(const ProjectFileCheck &check)
{
    const QFileInfo info(currentProjectPath);
    // Kept read-only already: the user chose not to wait for it.
    if (!info.exists() || CDataBaseProject::isReadOnlyProject(currentProjectPath))
        return;

    const auto keepReadOnly = [](const char *why) {
        qInfo() << "project" << currentProjectPath << "opened read-only:" << why;
        CDataBaseProject::setReadOnlyProject(currentProjectPath);
    };

    // The owner's write bit, not access(): an administrator may write any
    // file, yet a project marked read-only is still meant to be asked about.
    if (!(info.permissions() & QFileDevice::WriteOwner)) {
        CDlgInputOrMessage question(0, QObject::tr("Warning"),
                                    QObject::tr("Project file haven't write permission!Do you want to modify the "
                                                "permission to be writable?Or Software will open it read-only, "
                                                "and changes cannot be saved!"),
                                    QString(), nullptr);
        question.exec();
        if (!question.confirmed) {
            keepReadOnly("the user kept it so");
            return;
        }
        QFile file(currentProjectPath);
        if (!file.setPermissions(file.permissions() | QFileDevice::WriteOwner)) {
            CDlgInputOrMessage notice(2, QObject::tr("Warning"),
                                      QObject::tr("modify the permission fail!The project opens read-only, and "
                                                  "changes cannot be saved!"),
                                      QString(), nullptr);
            notice.exec();
            keepReadOnly("its permission could not be changed");
            return;
        }
    }

    // Writable by its mode, yet refusing writes (another owner, a folder
    // that takes no journal, another program's lock): opened whole and
    // read-only, rather than half-loaded and losing every save.
    const QSqlError refusal =
        check.writeProbed ? check.writeRefusal : CDataBaseProject::writeRefusalOf(currentProjectPath);
    if (!refusal.isValid())
        return;
    keepReadOnly(qPrintable(refusal.text()));
    CDlgInputOrMessage notice(2, QObject::tr("Warning"),
                              QObject::tr("The project opens read-only and cannot be saved: %1!")
                                  .arg(CDataBaseProject::failureReason(refusal)),
                              QString(), nullptr);
    notice.exec();
}

bool tellUnreadableProject(const ProjectFileCheck &check)
{
    const QSqlError &why = check.unreadable;
    // A file in use was waited for; one that became writable was read (and
    // rolled back) by its write probe.
    if (!why.isValid() || CDataBaseProject::isInUse(why) || !CDataBaseProject::isReadOnlyProject(currentProjectPath))
        return false;
    qWarning() << "project" << currentProjectPath << "cannot be read:" << why.text();
    QString text = QObject::tr("The project cannot be read: %1.").arg(CDataBaseProject::readFailureReason(why));
    if (QFileInfo::exists(currentProjectPath + QStringLiteral("-journal")))
        text += QLatin1Char('\n')
            + QObject::tr("Make the file writable (answer Yes at the next start) so that the console can roll the "
                          "interrupted save back.");
    text += QLatin1Char('\n')
        + QObject::tr("Until then its walls, windows and users cannot be shown, and an offline login is not possible.")
        + QLatin1Char('\n') + QDir::toNativeSeparators(currentProjectPath);
    CDlgInputOrMessage notice(2, QObject::tr("Warning"), text, QString(), nullptr);
    notice.exec();
    return true;
}

int chooseLanguage(QTranslator *translator, QSettings *settings, bool mayWrite)
{
    const auto load = [translator](int language) {
        const QString resource = language == 0 ? QStringLiteral(":/chinese") : QStringLiteral(":/english");
        if (!translator->load(resource))
            qWarning() << "cannot load translation" << resource;
        qInfo() << "load translation" << resource;
    };

    // Decided first and loaded once: a translation is a few million
    // instructions to read.
    int language = 1;
    if (settings->value(SettingsKeys::FirstBoot, 1).toBool()) {
        const int id = Platform::systemLanguageId();
        language = (id == 1028 || id == 2052 || id == 3076) ? 0 : 1;
        if (mayWrite)
            settings->setValue(SettingsKeys::FirstBoot, 0);
    } else {
        language = settings->value(SettingsKeys::Language, 1).toInt() != 0 ? 1 : 0;
    }
    load(language);
    return language;
}

void probeHardwareDecoders()
{
    const FfmpegRuntime::Functions *av = FfmpegRuntime::functions();
    if (!av) {
        qDebug() << "=== Hardware decoder detection: FFmpeg is not available ===";
        return;
    }
    qDebug() << "=== Starting hardware decoder detection ===";
    qDebug() << "\nSupported hardware acceleration types:";
    for (AVHWDeviceType type = av->av_hwdevice_iterate_types(AV_HWDEVICE_TYPE_NONE); type != AV_HWDEVICE_TYPE_NONE;
         type = av->av_hwdevice_iterate_types(type))
        qDebug() << " - " << av->av_hwdevice_get_type_name(type);

    qDebug() << "\nChecking hardware acceleration support per codec:";
    void *opaque = nullptr;
    while (const AVCodec *codec = av->av_codec_iterate(&opaque)) {
        if (!av->av_codec_is_decoder(codec) || codec->type != AVMEDIA_TYPE_VIDEO)
            continue;
        qDebug() << "\nCodec:" << codec->name << "(" << codec->long_name << ")";
        bool any = false;
        for (int i = 0;; ++i) {
            const AVCodecHWConfig *config = av->avcodec_get_hw_config(codec, i);
            if (!config)
                break;
            any = true;
            qDebug() << "  - HW Type:" << av->av_hwdevice_get_type_name(config->device_type)
                     << "| Pixel Format:" << av->av_get_pix_fmt_name(config->pix_fmt) << "| Methods:" << config->methods;
        }
        if (!any)
            qDebug() << "  - No hardware acceleration support";
    }

    qDebug() << "\nTesting hardware device initialization:";
    for (AVHWDeviceType type = av->av_hwdevice_iterate_types(AV_HWDEVICE_TYPE_NONE); type != AV_HWDEVICE_TYPE_NONE;
         type = av->av_hwdevice_iterate_types(type)) {
        AVBufferRef *context = nullptr;
        if (av->av_hwdevice_ctx_create(&context, type, nullptr, nullptr, 0) >= 0) {
            qDebug() << "Successfully initialized:" << av->av_hwdevice_get_type_name(type);
            av->av_buffer_unref(&context);
        } else {
            qDebug() << "Failed to initialize" << av->av_hwdevice_get_type_name(type);
        }
    }
    qDebug() << "\n=== Hardware decoder detection completed ===";
}

void redirectStderrToFile(const QString &path)
{
    QFile probe(path);
    if (!probe.open(QIODevice::Append | QIODevice::Text)) {
        qWarning() << "Unable to open log file:" << path;
        return;
    }
    probe.close();
    if (!std::freopen(QFile::encodeName(path).constData(), "a", stderr))
        qWarning() << "Unable to open log file:" << path;
}

int runConsole(int &argc, char **argv, const Drive &drive, const std::function<void()> &beforeMainWindow)
{
    std::promise<void> fontsConfigured;
    std::future<void> fontConfiguration = fontsConfigured.get_future();
    QThreadPool::globalInstance()->start([&fontsConfigured] {
        loadFontConfiguration();
        fontsConfigured.set_value();
    });
    qputenv("QT_SCALE_FACTOR", "1");
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    auto *app = new QApplication(argc, argv);
    // The SQLite driver (a plugin) loads meanwhile too: the project file's
    // checks below start with it.
    QThreadPool::globalInstance()->start([] {
        const QString connection = QStringLiteral("LumarionWarmUp");
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        QSqlDatabase::removeDatabase(connection);
    });

    registerSharedMetaTypes();
    initConsoleResources();

    logDirectory = QStringLiteral("%1/%2").arg(Platform::documentsDir(), QStringLiteral("Lumarion_OV"));
    QDir().mkpath(logDirectory);
    qInstallMessageHandler(messageHandler);
    installTestHooks();
    FramelessFallback::install();

    const QStringList args = QCoreApplication::arguments();
    if (args.size() < 2 || args.at(1) != QLatin1String("runas")) {
        if (Platform::requestElevatedRestart(QCoreApplication::applicationFilePath(), {QStringLiteral("runas")})) {
            delete app;
            return 0;
        }
    }

    appDir = Platform::applicationDir();
    storageDatabasePath = appDir + QStringLiteral("/Project/kelvor.vjm");

    auto *counter = new QSharedMemory(QStringLiteral("getSeq"));
    const int instance = SingleInstance::takeInstanceNumber(counter);
    if (instance != 0) {
        showRefusal();
        counter->detach();
        delete counter;
        delete app;
        return 0;
    }
    auto *marker = new QSharedMemory(QStringLiteral("RovodEvurev%1").arg(instance));
    if (!SingleInstance::createInstanceMarker(marker)) {
        showRefusal();
        marker->detach();
        counter->detach();
        delete marker;
        delete counter;
        delete app;
        return 0;
    }

    if (!QFileInfo(appDir).isDir())
        qWarning() << "application folder missing:" << appDir;
    else if (!QFileInfo(appDir).isWritable())
        qWarning() << "application folder is not writable:" << appDir;

    // The login window's pictures (its background, and the buttons' in each
    // state its first showing draws or polishes) decode on their own thread
    // while the main window is built.
    PicturePreload loginPictures({
        QStringLiteral(":/images/register/quorlaneVW.png"),
        QStringLiteral(":/images/register/quorlaneVW_logo.png"),
        QStringLiteral(":/images/login/login_min.png"),
        QStringLiteral(":/images/login/login_close.png"),
        QStringLiteral(":/images/login/login_setting.png"),
        QStringLiteral(":/images/login/Hide_pass.png"),
        QStringLiteral(":/images/login/Show_Pass.png"),
    });
    // On a thread of its own too, while the GUI thread reads the settings
    // and loads the fonts: the project file's checks, which come before
    // anything opens the file, and the preview's placeholder picture. The
    // driver and the picture are loaded once per process, safely from any
    // thread; the GUI thread then finds them.
    Startup::initProjectPath(instance);
    std::promise<Startup::ProjectFileCheck> examined;
    std::future<Startup::ProjectFileCheck> projectChecked = examined.get_future();
    std::promise<void> warmedUp;
    std::future<void> warmUpDone = warmedUp.get_future();
    QThreadPool::globalInstance()->start([&examined, &warmedUp, path = currentProjectPath] {
        examined.set_value(Startup::examineProjectFile(path));
        PreviewFrameSlots::placeholder();
        warmedUp.set_value();
    });

    Startup::createGlobalManagers();

    auto *settings = openSettings().release();
    const QFileInfo configInfo(settings->fileName());
    const bool configUsable = settings->status() == QSettings::NoError
                              && (!configInfo.exists() || configInfo.isReadable());
    if (!configUsable)
        qWarning() << "Config.ini cannot be read whole; what it lacks takes its default, and the file is left as it is:"
                   << settings->fileName();

    auto *translator = new QTranslator();
    const int language = Startup::chooseLanguage(translator, settings, configUsable);
    QCoreApplication::installTranslator(translator);

    // Every window from here on uses fonts: taken from the configuration
    // read meanwhile, not read a second time. The login window's families
    // are looked up while the main window is built.
    fontConfiguration.wait();
    QThreadPool::globalInstance()->start([] { CDlgLogin::lookUpFormFonts(); });
    Startup::ProjectFileCheck check = projectChecked.get();
    if (check.inUse())
        check = Startup::waitWhileProjectInUse(check);
    const bool projectIntact = Startup::checkProjectFileIntact(check);
    // Told that nothing of the project can be read, the user need not hear
    // it again from the load.
    bool toldUnreadable = false;
    if (projectIntact) {
        Startup::checkProjectFileWritable(check);
        toldUnreadable = Startup::tellUnreadableProject(check);
    }
    qInfo() << "project:" << currentProjectPath;

    // FFmpeg is not touched here: it is loaded, and its network layer (all
    // that RTSP needs) initialised, when a stream is first opened
    // (FfmpegRuntime). No capture device is ever opened: libavdevice is not
    // used at all.

    // A damaged project ends the start: a failure, for whoever started us.
    int code = 1;
    if (projectIntact) {
        // Everything the main window and the login window read of the
        // project: a read the file refuses keeps it read-only.
        if (beforeMainWindow)
            beforeMainWindow();
        std::optional<CDataBaseProject::WholeLoad> loading(std::in_place);
        Widget mainWindow(nullptr, FormTiming::OnFirstUse);
        g_pMainWidget = &mainWindow;
        MainWindowAccess::setWindow(&mainWindow);
        mainWindow.setInstanceIndex(instance);
        mainWindow.initJointPlanTree();
        mainWindow.setLanguageIndex(language);
        mainWindow.setSharedMemory(counter, marker);
        mainWindow.initTitleLogo();
        mainWindow.initStyleSheets();
        // Every widget built so far belongs to the main window or one of its
        // dialogs, all hidden until a login. Qt posted a polish request for
        // each; run in the first event-loop turn they would apply the style
        // sheets to thousands of hidden widgets (a quarter of the start).
        // Showing a window polishes its whole tree anyway, so the polish
        // moves to the first show.
        QCoreApplication::removePostedEvents(nullptr, QEvent::PolishRequest);

        warmUpDone.wait();
        loginPictures.publish();
        auto *login = new CDlgLogin(nullptr);
        const QString notReadWhole = toldUnreadable ? QString() : loading->notice();
        loading.reset();
        if (!notReadWhole.isEmpty()) {
            CDlgInputOrMessage notice(2, QObject::tr("Warning"), notReadWhole, QString(), nullptr);
            notice.exec();
        }
        login->show();

        code = drive ? drive(mainWindow, *login) : QApplication::exec();
        qInfo() << "quit - " << code;

        delete login;
    }
    // The warm-up's thread still holds the promise on this frame.
    warmUpDone.wait();
    g_pMainWidget = nullptr;
    MainWindowAccess::setWindow(nullptr);
    delete translator;
    delete settings;
    marker->detach();
    counter->detach();
    SingleInstance::releaseInstanceLock();
    delete marker;
    delete counter;
    delete app;
    return code;
}

} // namespace Startup
