#pragma once

#include <QImage>
#include <QMutex>
#include <QObject>
#include <QString>

#include <atomic>
#include <vector>

// The hand-off of one preview stream between its decoder thread and the GUI
// thread. Neither side ever waits for the other: both only try the lock, the
// decoder dropping its picture and the GUI side skipping the slot when the
// other side holds it. Each stored picture is handed out once, and until the
// GUI side has taken it the decoder drops its new frames before converting
// them: a GUI that falls behind costs a decoder its decoding and nothing
// more.
struct PreviewFrameSlot
{
    PreviewFrameSlot();
    ~PreviewFrameSlot();
    PreviewFrameSlot(const PreviewFrameSlot &) = delete;
    PreviewFrameSlot &operator=(const PreviewFrameSlot &) = delete;

    QMutex lock;
    QImage picture;      // the newest decoded picture (under the lock)
    QImage shownPicture; // what the GUI side took last (GUI thread only)
    // The slot holds a live picture of its stream; cleared when its decoder
    // stops delivering.
    std::atomic<bool> frameReady{false};
    // `picture` was stored and the GUI side has not taken it yet.
    std::atomic<bool> pictureWaiting{false};

    // The pixel buffers of the pictures stored here, each written again
    // once no picture uses it any more (decoder side only). A new 6 MB
    // buffer per frame would cost, besides the copy, the page faults and
    // the kernel's zeroing of fresh memory, and the heap's trimming.
    struct PixelBuffer;
    std::vector<PixelBuffer *> buffers;
    // Lets go of the buffers: those pictures still use go with the last of
    // them.
    void releaseBuffers();
};

// The four slots of the preview, by stream index (stream2, stream3,
// stream4, stream1).
class PreviewFrameSlots : public QObject
{
    Q_OBJECT

public:
    static const char kPlaceholderPath[];
    // The picture a slot shows until its stream delivers. Safe from any
    // thread: the start decodes it beside the GUI thread.
    static const QImage &placeholder();

    // Decoder side, before a frame is converted: false while the slot holds
    // a picture the GUI side has not taken, so the frame is dropped.
    bool wantsFrame(int index) const { return !m_slots[index].pictureWaiting.load(); }

    // Decoder side: stores a deep copy of `picture` in the slot of the
    // stream `streamName` names and emits si_pictureStored, unless the help
    // navigator is shown, the preview is paused, the slot has no live
    // picture yet, still holds one the GUI side has not taken, or the GUI
    // side holds its lock.
    void putFrame(const QImage &picture, const QString &streamName);

    // GUI side: shares the picture stored last into `shownPicture` and
    // returns it, once per stored picture. Null when the slot has no live
    // picture, nothing new was stored since the last take, or the decoder
    // holds the lock.
    QImage takeFrame(int index);

    // Decoder side (or once its thread ended): the stream of slot `index`
    // stopped delivering; what the slot holds is no longer live, a picture
    // not taken yet is never handed out, and the slot's spare buffers are
    // freed.
    void streamStopped(int index);

    PreviewFrameSlot &at(int index) { return m_slots[index]; }

signals:
    // A picture was stored in slot `index`. Emitted on the decoder's thread,
    // at most once per take: connect it queued.
    void si_pictureStored(int index);

private:
    // The one deep copy of a picture, into a buffer of `slot` that no
    // picture uses any more, or into a new one.
    static QImage copyForSlot(PreviewFrameSlot &slot, const QImage &picture);

    PreviewFrameSlot m_slots[4];
};
