#include "cportreplysignals.h"

#include <QHash>
#include <QMutexLocker>
#include <QRecursiveMutex>

namespace {

// Decoders and their signal objects. The match actions look up from the
// analysis thread while the GUI thread may register or drop an object; the
// emission runs under the lock so the object outlives it. Recursive, so that
// a receiver connected directly may emit again.
QRecursiveMutex g_registryMutex;
QHash<const CReplyDecoder *, CPortReplySignals *> g_registry;
// Objects registered: a decoder without any (the fuzzer, the benchmark) does
// not take the lock for every reply.
QAtomicInt g_registered;

} // namespace

CPortReplySignals::CPortReplySignals(const CReplyDecoder *decoder, QObject *parent)
    : QObject(parent)
    , m_decoder(decoder)
{
    qRegisterMetaType<PortReplyValues>("PortReplyValues");
    QMutexLocker lock(&g_registryMutex);
    g_registry.insert(decoder, this);
    g_registered.fetchAndAddOrdered(1);
}

CPortReplySignals::~CPortReplySignals()
{
    QMutexLocker lock(&g_registryMutex);
    if (g_registry.value(m_decoder) == this)
        g_registry.remove(m_decoder);
    g_registered.fetchAndAddOrdered(-1);
}

void CPortReplySignals::emitFor(const CReplyDecoder *decoder, Emitter emitter, const void *context)
{
    if (g_registered.loadAcquire() == 0)
        return;
    QMutexLocker lock(&g_registryMutex);
    if (CPortReplySignals *signalsObject = g_registry.value(decoder, nullptr))
        emitter(*signalsObject, context);
}
