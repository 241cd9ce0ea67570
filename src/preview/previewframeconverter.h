#pragma once

#include <QImage>

struct AVFrame;
struct SwsContext;

// Turns decoded frames into RGB888 pictures of the same size (bicubic
// scaler, the picture's own row length as the destination stride). A frame
// whose size or pixel format differs from the last one rebuilds the scaler
// and the picture: scaling into a buffer of another size would write past it.
class PreviewFrameConverter
{
public:
    PreviewFrameConverter() = default;
    ~PreviewFrameConverter();
    PreviewFrameConverter(const PreviewFrameConverter &) = delete;
    PreviewFrameConverter &operator=(const PreviewFrameConverter &) = delete;

    // Sets up for frames of this size and pixel format; false when the
    // scaler cannot be made.
    bool prepare(int width, int height, int pixelFormat);
    // Converts the frame into picture(); false when it cannot.
    bool convert(const AVFrame *frame);
    const QImage &picture() const { return m_picture; }
    void release();

private:
    SwsContext *m_scaler = nullptr;
    int m_width = 0;
    int m_height = 0;
    int m_format = -1;
    QImage m_picture;
};
