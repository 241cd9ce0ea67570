#include "applog.h"
#include "apppaths.h"
#include "cdlginputormessage.h"
#include "cdlglogin.h"
#include "framelessfallback.h"
#include "mainwindowaccess.h"
#include "picturepreload.h"
#include "platform.h"
#include "previewframeslot.h"
#include "settings.h"
#include "sharedtypes.h"
#include "singleinstance.h"
#include "startup.h"
#include "widget.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QSharedMemory>
#include <QSocketNotifier>
#include <QSqlDatabase>
#include <QThreadPool>
#include <QTimer>
#include <QTranslator>

#include <future>

#include <unistd.h>


namespace {

const char *const kProductName = "Lumarion_4WP";

// Test runs start the real program as a child process; these variables let
// them end it cleanly, answer its modal boxes and log in. Nothing sets them
// in use.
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
        const bool confirm = qgetenv("LUMARION_AUTO_ANSWER") == "yes";
        auto *timer = new QTimer(qApp);
        QObject::connect(timer, &QTimer::timeout, [confirm] {
            if (auto *box = qobject_cast<CDlgInputOrMessage *>(QApplication::activeModalWidget())) {
                QStringList texts;
                for (const QLabel *label : box->findChildren<QLabel *>())
                    if (!label->text().trimmed().isEmpty())
                        texts << label->text().trimmed();
                qInfo().noquote() << "auto answer:" << texts.join(QLatin1String(" | ")) << (confirm ? "Yes" : "Cancel");
                QMetaObject::invokeMethod(box, confirm ? "on_btnOK_click" : "on_btnCancel_click");
            }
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

void showRefusal()
{
    const QString text = QObject::tr("%1 is running, please try again!").arg(QLatin1String(kProductName));
    qInfo() << text;
    CDlgInputOrMessage box(2, QObject::tr("Information"), text, QString(), nullptr);
    box.exec();
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_SCALE_FACTOR", "1");
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    auto *app = new QApplication(argc, argv);

    registerSharedMetaTypes();
    Q_INIT_RESOURCE(resources);
    Q_INIT_RESOURCE(translations);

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

    // The login window's background decodes on its own thread while the
    // main window is built.
    PicturePreload loginPictures({QStringLiteral(":/images/register/quorlaneVW.png")});
    // So do two things the main window loads early: the SQLite driver (a
    // plugin) and the preview's placeholder picture. Both are loaded once
    // per process, safely from any thread; the GUI thread then finds them.
    std::promise<void> warmedUp;
    std::future<void> warmUpDone = warmedUp.get_future();
    QThreadPool::globalInstance()->start([&warmedUp] {
        const QString connection = QStringLiteral("LumarionWarmUp");
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        QSqlDatabase::removeDatabase(connection);
        PreviewFrameSlots::placeholder();
        warmedUp.set_value();
    });

    Startup::createGlobalManagers();
    Startup::initProjectPath(instance);

    auto *settings = openSettings().release();
    const QFileInfo configInfo(settings->fileName());
    const bool configUsable = settings->status() == QSettings::NoError
                              && (!configInfo.exists() || configInfo.isReadable());
    if (!configUsable)
        qWarning() << "Config.ini cannot be read; defaults apply and the file is left as it is:" << settings->fileName();

    auto *translator = new QTranslator();
    const int language = Startup::chooseLanguage(translator, settings, configUsable);
    QCoreApplication::installTranslator(translator);

    Startup::checkProjectFileWritable(0);
    qInfo() << "project:" << currentProjectPath;

    // FFmpeg is not touched here: it is loaded, and its network layer (all
    // that RTSP needs) initialised, when a stream is first opened
    // (FfmpegRuntime). No capture device is ever opened: libavdevice is not
    // used at all.

    int code = 0;
    {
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
        login->show();

        code = QApplication::exec();
        qInfo() << "quit - " << code;

        delete login;
    }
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
