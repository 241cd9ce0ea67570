#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/hwcontext.h>
#include <libavutil/pixdesc.h>
}

// FFmpeg, loaded when first needed. The console links no FFmpeg library:
// libavformat and libavcodec bring about 110 shared libraries and some 20 MB
// with them, which every start would otherwise load for a preview that may
// never be opened. The first call loads them, resolves the functions the
// console calls and initialises the network layer (avformat_network_init),
// once for the whole run. Callable from any thread.
namespace FfmpegRuntime {

struct Functions
{
    // libavformat
    int (*avformat_network_init)();
    // libavcodec
    const AVCodec *(*av_codec_iterate)(void **opaque);
    int (*av_codec_is_decoder)(const AVCodec *codec);
    const AVCodecHWConfig *(*avcodec_get_hw_config)(const AVCodec *codec, int index);
    // libavutil
    AVHWDeviceType (*av_hwdevice_iterate_types)(AVHWDeviceType previous);
    const char *(*av_hwdevice_get_type_name)(AVHWDeviceType type);
    int (*av_hwdevice_ctx_create)(AVBufferRef **context, AVHWDeviceType type, const char *device,
                                  AVDictionary *options, int flags);
    const char *(*av_get_pix_fmt_name)(AVPixelFormat format);
    void (*av_buffer_unref)(AVBufferRef **buffer);
};

// The loaded functions; null when a library or a function is missing (the
// reason is logged once). Later calls return the same answer.
const Functions *functions();

// Whether the libraries are loaded in this process (without loading them).
bool isLoaded();

} // namespace FfmpegRuntime
