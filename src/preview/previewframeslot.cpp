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
    if (!slot.frameReady.load() || !slot.lock.tryLock())
        return;
    // The one copy per frame: the decoder reuses its picture for the next.
    slot.picture = picture.copy();
    slot.lock.unlock();
}

QImage PreviewFrameSlots::takeFrame(int index)
{
    PreviewFrameSlot &slot = m_slots[index];
    if (!slot.frameReady.load() || !slot.lock.tryLock())
        return QImage();
    slot.shownPicture = slot.picture;
    slot.lock.unlock();
    return slot.shownPicture;
}
