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
    static std::unique_ptr<QLibrary> scale = openLibrary("swscale", LIBSWSCALE_VERSION_MAJOR);
    if (!util || !codec || !format || !scale)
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
    ok = resolve(*util, "av_strerror", f->av_strerror) && ok;
    ok = resolve(*util, "av_buffer_unref", f->av_buffer_unref) && ok;
    ok = resolve(*format, "avformat_alloc_context", f->avformat_alloc_context) && ok;
    ok = resolve(*format, "avformat_open_input", f->avformat_open_input) && ok;
    ok = resolve(*format, "avformat_find_stream_info", f->avformat_find_stream_info) && ok;
    ok = resolve(*format, "av_read_frame", f->av_read_frame) && ok;
    ok = resolve(*format, "avformat_close_input", f->avformat_close_input) && ok;
    ok = resolve(*codec, "avcodec_alloc_context3", f->avcodec_alloc_context3) && ok;
    ok = resolve(*codec, "avcodec_parameters_to_context", f->avcodec_parameters_to_context) && ok;
    ok = resolve(*codec, "avcodec_find_decoder", f->avcodec_find_decoder) && ok;
    ok = resolve(*codec, "avcodec_open2", f->avcodec_open2) && ok;
    ok = resolve(*codec, "avcodec_send_packet", f->avcodec_send_packet) && ok;
    ok = resolve(*codec, "avcodec_receive_frame", f->avcodec_receive_frame) && ok;
    ok = resolve(*codec, "avcodec_free_context", f->avcodec_free_context) && ok;
    ok = resolve(*codec, "av_packet_alloc", f->av_packet_alloc) && ok;
    ok = resolve(*codec, "av_packet_free", f->av_packet_free) && ok;
    ok = resolve(*codec, "av_packet_unref", f->av_packet_unref) && ok;
    ok = resolve(*util, "av_frame_alloc", f->av_frame_alloc) && ok;
    ok = resolve(*util, "av_frame_free", f->av_frame_free) && ok;
    ok = resolve(*util, "av_dict_set", f->av_dict_set) && ok;
    ok = resolve(*util, "av_dict_free", f->av_dict_free) && ok;
    ok = resolve(*scale, "sws_getContext", f->sws_getContext) && ok;
    ok = resolve(*scale, "sws_scale", f->sws_scale) && ok;
    ok = resolve(*scale, "sws_freeContext", f->sws_freeContext) && ok;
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
