#include "previewframeslot.h"

#include "mainwindowaccess.h"
#include "previewstreams.h"

#include <cstring>

const char PreviewFrameSlots::kPlaceholderPath[] = ":/images/VideoLoad.png";

namespace {

// Buffers kept per slot: the stored picture, the one on show and one being
// written cover the steady state; a reader that holds on to more pictures
// gets copies of its own kind.
constexpr size_t kMostBuffers = 3;
constexpr size_t kBufferAlignment = 64;

} // namespace

// Held by the slot and by the picture written into it; freed by the last of
// the two to let go, so that a picture outliving its slot (a drag's image)
// keeps its pixels.
struct PreviewFrameSlot::PixelBuffer
{
    std::atomic<int> holders{1};
    uchar *pixels = nullptr;
    int width = 0;
    int height = 0;
    qsizetype bytesPerLine = 0;
    QImage::Format format = QImage::Format_Invalid;

    static void release(void *info)
    {
        auto *buffer = static_cast<PixelBuffer *>(info);
        // Acquire and release: whatever the last reader did with the pixels
        // happens before the decoder writes them again.
        if (buffer->holders.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            qFreeAligned(buffer->pixels);
            delete buffer;
        }
    }
    bool fits(const QImage &picture) const
    {
        return width == picture.width() && height == picture.height() && format == picture.format()
            && bytesPerLine == picture.bytesPerLine();
    }
};

const QImage &PreviewFrameSlots::placeholder()
{
    // Decoded once and shared by every slot (QImage copies share their
    // pixels until one is written).
    static const QImage picture{QLatin1String(kPlaceholderPath)};
    return picture;
}

PreviewFrameSlot::PreviewFrameSlot()
    : picture(PreviewFrameSlots::placeholder())
    , shownPicture(picture)
{
}

PreviewFrameSlot::~PreviewFrameSlot()
{
    releaseBuffers();
}

void PreviewFrameSlot::releaseBuffers()
{
    for (PixelBuffer *buffer : buffers)
        PixelBuffer::release(buffer);
    buffers.clear();
}

QImage PreviewFrameSlots::copyForSlot(PreviewFrameSlot &slot, const QImage &picture)
{
    if (picture.isNull() || picture.colorCount() > 0)
        return picture.copy();
    std::vector<PreviewFrameSlot::PixelBuffer *> &buffers = slot.buffers;
    // A stream of another size leaves its buffers to the pictures that
    // still use them.
    for (auto it = buffers.begin(); it != buffers.end();) {
        if ((*it)->fits(picture)) {
            ++it;
            continue;
        }
        PreviewFrameSlot::PixelBuffer::release(*it);
        it = buffers.erase(it);
    }
    PreviewFrameSlot::PixelBuffer *target = nullptr;
    for (PreviewFrameSlot::PixelBuffer *buffer : buffers) {
        // Held by the slot alone: no picture reads it, and none can start
        // to, since only this thread makes pictures of it.
        if (buffer->holders.load(std::memory_order_acquire) == 1) {
            target = buffer;
            break;
        }
    }
    const size_t bytes = size_t(picture.sizeInBytes());
    if (!target) {
        if (buffers.size() >= kMostBuffers)
            return picture.copy();
        auto *pixels = static_cast<uchar *>(qMallocAligned(bytes, kBufferAlignment));
        if (!pixels)
            return picture.copy();
        target = new PreviewFrameSlot::PixelBuffer;
        target->pixels = pixels;
        target->width = picture.width();
        target->height = picture.height();
        target->bytesPerLine = picture.bytesPerLine();
        target->format = picture.format();
        buffers.push_back(target);
    }
    std::memcpy(target->pixels, picture.constBits(), bytes);
    target->holders.store(2, std::memory_order_relaxed);
    // A picture of its own (its own cache key) over the recycled pixels.
    return QImage(target->pixels, target->width, target->height, target->bytesPerLine, target->format,
                  &PreviewFrameSlot::PixelBuffer::release, target);
}

void PreviewFrameSlots::putFrame(const QImage &picture, const QString &streamName)
{
    if (MainWindowAccess::helpShown() || MainWindowAccess::pointerOperationActive())
        return;
    const int index = PreviewStreams::indexOfName(streamName);
    if (index < 0)
        return;
    PreviewFrameSlot &slot = m_slots[index];
    if (!slot.frameReady.load() || slot.pictureWaiting.load())
        return;
    // The one copy per frame, made before the lock so that the GUI side
    // never finds the slot held for it: the decoder reuses its picture for
    // the next frame, and every reader shares this copy, never writing it.
    QImage copy = copyForSlot(slot, picture);
    if (!slot.lock.tryLock())
        return;
    slot.picture.swap(copy);
    slot.pictureWaiting = true;
    slot.lock.unlock();
    emit si_pictureStored(index);
}

QImage PreviewFrameSlots::takeFrame(int index)
{
    PreviewFrameSlot &slot = m_slots[index];
    if (!slot.frameReady.load() || !slot.pictureWaiting.load() || !slot.lock.tryLock())
        return QImage();
    // The picture taken before is let go after the lock: freeing it there
    // would hold the decoder up.
    QImage previous = slot.picture;
    previous.swap(slot.shownPicture);
    slot.lock.unlock();
    // Cleared after the lock, so that the decoder, free to store again,
    // finds the lock free too.
    slot.pictureWaiting = false;
    return slot.shownPicture;
}

void PreviewFrameSlots::streamStopped(int index)
{
    PreviewFrameSlot &slot = m_slots[index];
    slot.frameReady = false;
    slot.pictureWaiting = false;
    // A stopped stream keeps no memory for pictures it may never send.
    slot.releaseBuffers();
}
