// libFuzzer target over the reply decoder. Input layout: byte 0 places the
// ring's read position that many bytes before the end of the ring (0: at its
// start), byte 1 seeds how the rest is cut into received chunks and, when
// odd, has the decoder hand its passes over instead of emitting in them; the
// rest is the byte stream from the device. The port replies' signal object is
// always there, and its receivers read every text a reply carries.
//
// Checked for every input, besides the sanitizers' own checks:
// - positions stay inside the ring and every copy-in leaves the free region zeroed;
// - the pass always moves on: after any input, a run of heartbeats no longer
//   than the longest reply any recognizer waits for is decoded.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <QByteArray>
#include <QCoreApplication>

#include "cportreplysignals.h"
#include "creplydecoder.h"

namespace {

void check(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "decoder invariant broken: %s\n", what);
        std::abort();
    }
}

void checkPositions(const CReplyDecoder &decoder)
{
    check(decoder.readIdx() >= 0 && decoder.readIdx() < kReplyRingSize, "read position in the ring");
    check(decoder.writeIdx() >= 0 && decoder.writeIdx() < kReplyRingSize, "write position in the ring");
}

bool allZero(const unsigned char *bytes, int count)
{
    static const unsigned char zeros[kReplyRingSize] = {};
    return count <= 0 || std::memcmp(bytes, zeros, size_t(count)) == 0;
}

// Every byte from the write position up to the read position is zero (the
// free region, in at most two runs of the ring).
void checkFreeRegionZeroed(const CReplyDecoder &decoder)
{
    checkPositions(decoder);
    const unsigned char *ring = decoder.ringData();
    const int read = decoder.readIdx();
    const int write = decoder.writeIdx();
    if (write < read) {
        check(allZero(ring + write, read - write), "free region zeroed");
    } else {
        check(allZero(ring + write, kReplyRingSize - write), "free region zeroed");
        check(allZero(ring, read), "free region zeroed");
    }
}

} // namespace

// Handed-over passes are delivered as posted events, which Qt dispatches
// only with an application object.
extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    CReplyDecoder decoder;
    QObject context;
    const bool handOver = data[1] % 2 == 1;
    if (handOver)
        decoder.deliverPassesTo(&context);
    CPortReplySignals ports(&decoder);
    const Qt::ConnectionType type = handOver ? decoder.receiverConnection() : Qt::DirectConnection;
    int heartbeats = 0;
    long long textBytes = 0;
    QObject::connect(&decoder, &CReplyDecoder::si_receiveHeartBeat, &context, [&] { ++heartbeats; }, type);
    QObject::connect(&ports, &CPortReplySignals::si_scannedPort, &context, [&](const PortReplyValues &v) {
        textBytes += v.entry.size() + v.mcuVersion.size() + v.fpgaVersion.size();
    }, type);
    QObject::connect(&ports, &CPortReplySignals::si_resolution, &context,
                     [&](int, int, int, const QString &text) { textBytes += text.size(); }, type);
    const auto parse = [&] {
        decoder.parseReceivedData();
        if (handOver)
            QCoreApplication::sendPostedEvents();
    };

    decoder.clear(data[0] == 0 ? 0 : kReplyRingSize - data[0]);

    uint32_t cut = data[1] * 2654435761u + 1;
    const char *stream = reinterpret_cast<const char *>(data + 2);
    const size_t length = size - 2;
    size_t pos = 0;
    while (pos < length) {
        cut = cut * 1103515245u + 12345u;
        const size_t chunk = std::min<size_t>(length - pos, 1 + (cut >> 16) % 97);
        decoder.copyIn(stream + pos, int(chunk));
        pos += chunk;
        checkFreeRegionZeroed(decoder);
        // Sometimes several reads arrive between two passes.
        if ((cut >> 8) % 4 != 0)
            parse();
    }
    parse();
    checkPositions(decoder);

    heartbeats = 0;
    const QByteArray heartbeat("<HeartBeat>");
    for (int sent = 0; sent < kLongestReply / heartbeat.size() + 3 && heartbeats == 0; ++sent) {
        decoder.copyIn(heartbeat.constData(), heartbeat.size());
        parse();
    }
    check(heartbeats > 0, "a heartbeat after any input is decoded");
    check(textBytes >= 0, "texts read");
    return 0;
}
