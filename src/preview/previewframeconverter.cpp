#include "previewframeconverter.h"

#include "ffmpegruntime.h"

#include <cstdlib>

PreviewFrameConverter::~PreviewFrameConverter()
{
    release();
}

void PreviewFrameConverter::release()
{
    if (m_scaler) {
        FfmpegRuntime::functions()->sws_freeContext(m_scaler);
        m_scaler = nullptr;
    }
    m_width = m_height = 0;
    m_format = -1;
    m_picture = QImage();
}

bool PreviewFrameConverter::prepare(int width, int height, int pixelFormat)
{
    if (m_scaler && width == m_width && height == m_height && pixelFormat == m_format)
        return true;
    release();
    const FfmpegRuntime::Functions *av = FfmpegRuntime::functions();
    if (!av || width <= 0 || height <= 0 || pixelFormat < 0)
        return false;
    m_scaler = av->sws_getContext(width, height, AVPixelFormat(pixelFormat), width, height, AV_PIX_FMT_RGB24, SWS_BICUBIC,
                              nullptr, nullptr, nullptr);
    if (!m_scaler)
        return false;
    // The fast YUV-to-RGB path writes whole blocks of 8 pixels and leaves a
    // row's last pixels unwritten when the stride has no room for the block
    // (322 pixels wide: the last 2 stay black). Rows padded to 16 pixels
    // give it that room; the picture keeps its own size.
    const int stride = ((width + 15) & ~15) * 3;
    auto *buffer = static_cast<uchar *>(calloc(size_t(stride) * size_t(height), 1));
    if (!buffer) {
        release();
        return false;
    }
    m_picture = QImage(buffer, width, height, stride, QImage::Format_RGB888, &free, buffer);
    m_width = width;
    m_height = height;
    m_format = pixelFormat;
    return true;
}

bool PreviewFrameConverter::convert(const AVFrame *frame)
{
    if (!frame || !prepare(frame->width, frame->height, frame->format))
        return false;
    uint8_t *target[4] = {m_picture.bits(), nullptr, nullptr, nullptr};
    const int targetStride[4] = {int(m_picture.bytesPerLine()), 0, 0, 0};
    return FfmpegRuntime::functions()->sws_scale(m_scaler, frame->data, frame->linesize, 0, frame->height, target, targetStride) == frame->height;
}
