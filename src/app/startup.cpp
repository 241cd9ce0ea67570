#include "startup.h"

#include "cbasehost.h"

#include "apppaths.h"
#include "cdatadirectconnecttotalmgr.h"
#include "cdatamatrixoutputmgr.h"
#include "cdlginputormessage.h"
#include "citemopenwindowtotalmgr.h"
#include "cplanmgr.h"
#include "csaveoutputgroup.h"
#include "ctreewidgetsignalmgr.h"
#include "ffmpegruntime.h"
#include "cusableportmgr.h"
#include "platform.h"
#include "projectchangeflags.h"
#include "runtimestate.h"
#include "settings.h"
#include "settingskeys.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QSharedMemory>
#include <QTranslator>

#include <cstdio>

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

void checkProjectFileWritable(int instance)
{
    const QFileInfo info(currentProjectPath);
    // The owner's write bit, not access(): an administrator may write any
    // file, yet a project marked read-only is still meant to be asked about.
    if (!info.exists() || (info.permissions() & QFileDevice::WriteOwner))
        return;

    CDlgInputOrMessage question(0, QObject::tr("Warning"),
                                QObject::tr("Project file haven't write permission!Do you want to modify the permission to be writable?Or Software will open default project!"),
                                QString(), nullptr);
    question.exec();
    if (question.confirmed) {
        QFile file(currentProjectPath);
        if (file.setPermissions(file.permissions() | QFileDevice::WriteOwner))
            return;
        CDlgInputOrMessage notice(2, QObject::tr("Warning"), QObject::tr("modify the permission fail!openDefault Project!"),
                                  QString(), nullptr);
        notice.exec();
    }
    qInfo() << "read-only project" << currentProjectPath << "replaced by the default project";
    currentProjectPath = defaultProjectPath(instance);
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

} // namespace Startup
