#pragma once

#include <QImage>
#include <QMutex>
#include <QString>

#include <atomic>

// The hand-off of one preview stream between its decoder thread and the GUI
// thread. Neither side ever waits for the other: both only try the lock, the
// decoder dropping its picture and the GUI tick skipping the slot when the
// other side holds it.
struct PreviewFrameSlot
{
    PreviewFrameSlot();

    QMutex lock;
    QImage picture;      // the newest decoded picture (under the lock)
    QImage shownPicture; // what the GUI side took last (GUI thread only)
    // The slot holds a live picture of its stream; cleared when its decoder
    // stops delivering.
    std::atomic<bool> frameReady{false};
};

// The four slots of the preview, by stream index (stream2, stream3,
// stream4, stream1).
class PreviewFrameSlots
{
public:
    static const char kPlaceholderPath[];
    // The picture a slot shows until its stream delivers. Safe from any
    // thread: the start decodes it beside the GUI thread.
    static const QImage &placeholder();

    // Decoder side: stores a deep copy of `picture` in the slot of the
    // stream `streamName` names, unless the help navigator is shown, the
    // preview is paused, the slot has no live picture yet or the GUI side
    // holds it.
    void putFrame(const QImage &picture, const QString &streamName);

    // GUI side: shares the slot's newest picture into `shownPicture` and
    // returns it. Null when the slot has no live picture or the decoder is
    // writing it; while the slot stays live every call serves its newest
    // picture again.
    QImage takeFrame(int index);

    PreviewFrameSlot &at(int index) { return m_slots[index]; }

private:
    PreviewFrameSlot m_slots[4];
};
