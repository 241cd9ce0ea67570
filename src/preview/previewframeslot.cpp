#include "previewframeslot.h"

#include "mainwindowaccess.h"
#include "previewstreams.h"

const char PreviewFrameSlots::kPlaceholderPath[] = ":/images/VideoLoad.png";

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
    QImage copy = picture.copy();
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
    m_slots[index].frameReady = false;
    m_slots[index].pictureWaiting = false;
}
