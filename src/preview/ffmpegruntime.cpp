#include "ffmpegruntime.h"

#include <QDebug>
#include <QLibrary>

#include <atomic>
#include <memory>

namespace FfmpegRuntime {

namespace {

std::atomic<bool> g_loaded{false};

// The library of the major version the console was built against:
// libavformat.so.59 on Linux, avformat-59.dll on Windows.
std::unique_ptr<QLibrary> openLibrary(const char *name, int major)
{
#ifdef Q_OS_WIN
    auto library = std::make_unique<QLibrary>(QStringLiteral("%1-%2").arg(QLatin1String(name)).arg(major));
#else
    auto library = std::make_unique<QLibrary>(QLatin1String("lib") + QLatin1String(name), major);
#endif
    if (!library->load()) {
        qWarning() << "FFmpeg:" << name << "does not load:" << library->errorString();
        return nullptr;
    }
    return library;
}

template <typename Function>
bool resolve(QLibrary &library, const char *symbol, Function *&function)
{
    function = reinterpret_cast<Function *>(library.resolve(symbol));
    if (!function)
        qWarning() << "FFmpeg: missing" << symbol << "in" << library.fileName();
    return function != nullptr;
}

std::unique_ptr<Functions> load()
{
    // Kept loaded for the rest of the run: the functions point into them.
    static std::unique_ptr<QLibrary> util = openLibrary("avutil", LIBAVUTIL_VERSION_MAJOR);
    static std::unique_ptr<QLibrary> codec = openLibrary("avcodec", LIBAVCODEC_VERSION_MAJOR);
    static std::unique_ptr<QLibrary> format = openLibrary("avformat", LIBAVFORMAT_VERSION_MAJOR);
    if (!util || !codec || !format)
        return nullptr;

    auto f = std::make_unique<Functions>();
    bool ok = resolve(*format, "avformat_network_init", f->avformat_network_init);
    ok = resolve(*codec, "av_codec_iterate", f->av_codec_iterate) && ok;
    ok = resolve(*codec, "av_codec_is_decoder", f->av_codec_is_decoder) && ok;
    ok = resolve(*codec, "avcodec_get_hw_config", f->avcodec_get_hw_config) && ok;
    ok = resolve(*util, "av_hwdevice_iterate_types", f->av_hwdevice_iterate_types) && ok;
    ok = resolve(*util, "av_hwdevice_get_type_name", f->av_hwdevice_get_type_name) && ok;
    ok = resolve(*util, "av_hwdevice_ctx_create", f->av_hwdevice_ctx_create) && ok;
    ok = resolve(*util, "av_get_pix_fmt_name", f->av_get_pix_fmt_name) && ok;
    ok = resolve(*util, "av_buffer_unref", f->av_buffer_unref) && ok;
    if (!ok)
        return nullptr;
    // RTSP needs only the network layer of libavformat.
    f->avformat_network_init();
    g_loaded = true;
    return f;
}

} // namespace

const Functions *functions()
{
    static const std::unique_ptr<Functions> loaded = load();
    return loaded.get();
}

bool isLoaded()
{
    return g_loaded;
}

} // namespace FfmpegRuntime
