#include "ffmpegruntime.h"

#include <QByteArray>
#include <QDebug>
#include <QLibrary>
#include <QSet>

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <memory>
#include <mutex>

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

// FFmpeg writes its own messages to standard error, and a missing preview
// stream makes it repeat the same connection error at every retry, some
// forty times a second across the four streams. Its errors go to the
// console's log instead, each kind once: the decoders' own lines already
// say when a stream fails and when it is back. Texts that differ only in
// their numbers are one kind: a decoder that joins a stream between two
// key frames reports its concealed errors with new counts at every frame
// until the next one. Less severe messages are dropped.
constexpr int kRememberedTexts = 256;

// A standard mutex: the thread checker sees it, as it does not see Qt's.
std::mutex &messagesMutex()
{
    static std::mutex mutex;
    return mutex;
}

// Kinds of text already written; emptied when full, so the memory stays
// bounded and a kind comes back only after that many others.
QSet<QByteArray> &writtenTexts()
{
    static QSet<QByteArray> texts;
    return texts;
}

// The kind of a text: each run of digits stands for any number.
QByteArray kindOf(const QByteArray &text)
{
    QByteArray kind;
    kind.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const bool digit = text.at(i) >= '0' && text.at(i) <= '9';
        if (!digit)
            kind += text.at(i);
        else if (i == 0 || text.at(i - 1) < '0' || text.at(i - 1) > '9')
            kind += '#';
    }
    return kind;
}

void logCallback(void *context, int level, const char *format, va_list arguments)
{
    if ((level & 0xff) > AV_LOG_ERROR)
        return;
    // One message may come in pieces; a line is complete at its newline.
    thread_local QByteArray pending;
    char piece[1024];
    std::vsnprintf(piece, sizeof piece, format, arguments);
    pending += piece;
    if (!pending.endsWith('\n') && pending.size() < int(sizeof piece))
        return;
    // The class name, not the address of the context, so that the same
    // error of another attempt reads the same.
    const AVClass *cls = context ? *static_cast<const AVClass *const *>(context) : nullptr;
    const QByteArray text = (cls && cls->class_name ? QByteArray(cls->class_name) + ": " : QByteArray())
                            + pending.trimmed();
    pending.clear();
    const QByteArray kind = kindOf(text);
    {
        std::lock_guard<std::mutex> lock(messagesMutex());
        QSet<QByteArray> &written = writtenTexts();
        if (written.contains(kind))
            return;
        if (written.size() >= kRememberedTexts)
            written.clear();
        written.insert(kind);
    }
    qWarning().noquote() << "FFmpeg" << QString::fromUtf8(text);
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
    void (*setLogCallback)(void (*)(void *, int, const char *, va_list)) = nullptr;
    ok = resolve(*util, "av_log_set_callback", setLogCallback) && ok;
    if (!ok)
        return nullptr;
    // Before anything of FFmpeg runs, so that nothing reaches standard error.
    setLogCallback(&logCallback);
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
