#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/hwcontext.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

// FFmpeg, loaded when first needed. The console links no FFmpeg library:
// libavformat and libavcodec bring about 110 shared libraries and some 20 MB
// with them, which every start would otherwise load for a preview that may
// never be opened. The first call loads them, resolves the functions the
// console calls, routes FFmpeg's own messages into the console's log (its
// errors only, each text once) and initialises the network layer
// (avformat_network_init), once for the whole run. Callable from any thread.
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
    int (*av_strerror)(int error, char *text, size_t size);
    void (*av_buffer_unref)(AVBufferRef **buffer);

    // The preview decoders: RTSP input, software decoding, RGB conversion.
    AVFormatContext *(*avformat_alloc_context)();
    int (*avformat_open_input)(AVFormatContext **context, const char *url, const AVInputFormat *format,
                               AVDictionary **options);
    int (*avformat_find_stream_info)(AVFormatContext *context, AVDictionary **options);
    int (*av_read_frame)(AVFormatContext *context, AVPacket *packet);
    void (*avformat_close_input)(AVFormatContext **context);
    AVCodecContext *(*avcodec_alloc_context3)(const AVCodec *codec);
    int (*avcodec_parameters_to_context)(AVCodecContext *context, const AVCodecParameters *parameters);
    const AVCodec *(*avcodec_find_decoder)(AVCodecID id);
    int (*avcodec_open2)(AVCodecContext *context, const AVCodec *codec, AVDictionary **options);
    int (*avcodec_send_packet)(AVCodecContext *context, const AVPacket *packet);
    int (*avcodec_receive_frame)(AVCodecContext *context, AVFrame *frame);
    void (*avcodec_free_context)(AVCodecContext **context);
    AVPacket *(*av_packet_alloc)();
    void (*av_packet_free)(AVPacket **packet);
    void (*av_packet_unref)(AVPacket *packet);
    AVFrame *(*av_frame_alloc)();
    void (*av_frame_free)(AVFrame **frame);
    int (*av_dict_set)(AVDictionary **dictionary, const char *key, const char *value, int flags);
    void (*av_dict_free)(AVDictionary **dictionary);
    // libswscale
    SwsContext *(*sws_getContext)(int sourceWidth, int sourceHeight, AVPixelFormat sourceFormat, int targetWidth,
                                  int targetHeight, AVPixelFormat targetFormat, int flags, SwsFilter *sourceFilter,
                                  SwsFilter *targetFilter, const double *parameters);
    int (*sws_scale)(SwsContext *context, const uint8_t *const source[], const int sourceStride[], int sliceY,
                     int sliceHeight, uint8_t *const target[], const int targetStride[]);
    void (*sws_freeContext)(SwsContext *context);
};

// The loaded functions; null when a library or a function is missing (the
// reason is logged once). Later calls return the same answer.
const Functions *functions();

// Whether the libraries are loaded in this process (without loading them).
bool isLoaded();

} // namespace FfmpegRuntime
