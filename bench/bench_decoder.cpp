// Decoding throughput of the reply decoder over what a device sends after a
// refresh of a 288-port machine: the port scan, every port's resolution and
// temperature, switch echoes, wall state and the link status replies, with the
// line ends the device puts between them.
//
// Each figure has its yardstick in the same run:
//   BM_DecodeScanBurst_*       the console's decoder, fed in TCP-sized pieces
//   BM_ReferenceScanBurst      a decoder of the same stream written for speed
//                              alone (below): the ceiling for this stream
//   BM_DeliverScanBurst        the console's decoder in its own thread, every
//                              decoded value delivered to a receiver in the
//                              GUI thread, as the console runs it: each pass
//                              handed over to the GUI thread at once
//   BM_DeliverScanBurst_SignalPerReply
//                              the same with one queued signal per reply, the
//                              way the hand-over replaced
//
// Run: ./bench/bench_decoder --benchmark_repetitions=5

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <cstring>

#include "cportreplysignals.h"
#include "creplydecoder.h"

namespace {

QByteArray scanBurst()
{
    QByteArray s;
    s += "<Protocol-Ver 1.3>\r\n<Device_A>\r\n<KEL-VOR288288>\r\n";
    s += "<Port/StartScanning>\r\n";
    for (int p = 1; p <= 288; ++p)
        s += QByteArray("<Port /") + QByteArray::number(p) + "/In/HDMI/V1.0.3/V2.1.0>\r\n";
    for (int p = 1; p <= 288; ++p) {
        const char *card = p % 16 == 0 ? "Browse" : (p % 2 ? "PJ-HDMI" : "DVI");
        s += QByteArray("<Port /") + QByteArray::number(p) + "/Out/" + card + "/V1.0.3/V2.1.0>\r\n";
    }
    s += "<Port/StopScanning>\r\n";
    for (int p = 1; p <= 288; ++p) {
        s += QByteArray("<Resolution/") + QByteArray::number(p) + "/In/1920x1080x60Hz!>\r\n";
        s += QByteArray("<Resolution/") + QByteArray::number(p) + "/Out/3840x2160x30Hz!>\r\n";
    }
    for (int p = 1; p <= 288; p += 4) {
        s += QByteArray("<Temp/[") + QByteArray::number(p) + "," + QByteArray::number(p + 3) + "]/In/41.5>\r\n";
        s += QByteArray("<Temp/[") + QByteArray::number(p) + "," + QByteArray::number(p + 3) + "]/Out/39.0>\r\n";
    }
    for (int p = 1; p <= 288; ++p) {
        s += QByteArray("V:") + QByteArray::number(p % 36 + 1) + "->" + QByteArray::number(p) + ";";
        s += QByteArray("A:") + QByteArray::number(p % 36 + 1) + "->" + QByteArray::number(p) + ";\r\n";
        if (p % 24 == 0)
            s += "<HeartBeat>\r\n";
    }
    s += "<EchoOpen1\r\n<EchoArray1,2,3,4>\r\n<EchoSplit1>\r\n<LoopSplit2>\r\n";
    for (int wall = 1; wall <= 5; ++wall) {
        const QByteArray w = QByteArray::number(wall);
        s += "<VIR" + w + ",2,4>\r\n<LOGICVIR" + w + ",2,4>\r\n<SIZE" + w + ",1920,1080>\r\n<FREQ" + w + ",60>\r\n";
        for (int cell = 0; cell < 8; ++cell)
            s += "<MAP" + w + "," + QByteArray::number(cell) + "," + QByteArray::number(cell + 1) + ">\r\n";
        s += "<MARGINH" + w + ",0>\r\n<MARGINV" + w + ",0>\r\n";
    }
    s += "<OPEN1,2,0,0,1920,1080,1,0>\r\n<Set Succeed!>\r\n<HeartBeat>\r\n";
    return s;
}

// `passEvery` bytes reach the ring between two parse passes (one TCP segment,
// or what a busy link delivers in one 50 ms period).
void decodeStream(benchmark::State &state, int passEvery)
{
    const QByteArray stream = scanBurst();
    CReplyDecoder decoder;
    int heartbeats = 0;
    QObject::connect(&decoder, &CReplyDecoder::si_receiveHeartBeat, [&] { ++heartbeats; });
    constexpr int kSegment = 1460;
    for (auto _ : state) {
        int sinceLastPass = 0;
        for (int pos = 0; pos < stream.size(); pos += kSegment) {
            const int length = qMin(kSegment, stream.size() - pos);
            decoder.copyIn(stream.constData() + pos, length);
            sinceLastPass += length;
            if (sinceLastPass >= passEvery) {
                decoder.parseReceivedData();
                sinceLastPass = 0;
            }
        }
        decoder.parseReceivedData();
    }
    benchmark::DoNotOptimize(heartbeats);
    state.SetBytesProcessed(int64_t(state.iterations()) * stream.size());
    state.counters["stream_bytes"] = double(stream.size());
}

void BM_DecodeScanBurst_PassPerSegment(benchmark::State &state)
{
    decodeStream(state, 1);
}

void BM_DecodeScanBurst_PassPer16KiB(benchmark::State &state)
{
    decodeStream(state, 16384);
}

// ---- the yardstick: a single-pass decoder of the same stream ----
//
// It knows only the replies of the burst: it finds each terminator with
// memchr, switches on the byte after "<", reads numbers where they lie and
// allocates nothing. What it decodes goes into a checksum so that nothing is
// optimised away. No recognizer order, no bounds, no ring: the least work the
// stream asks for.

struct ReferenceTotals
{
    long long sum = 0;
    int replies = 0;
};

inline int numberAt(const char *&p, const char *end)
{
    int value = 0;
    while (p < end && *p >= '0' && *p <= '9')
        value = value * 10 + (*p++ - '0');
    return value;
}

inline bool startsWith(const char *p, const char *end, const char *word, size_t length)
{
    return size_t(end - p) >= length && std::memcmp(p, word, length) == 0;
}

// Resolution words of the burst, as the console's table keeps them.
int referenceResolution(const char *p, const char *end)
{
    static const char *const kWords[] = {"1920x1080x60Hz", "3840x2160x30Hz", "1280x0720x60Hz", "4096x2160x60Hz"};
    for (int i = 0; i < 4; ++i) {
        if (startsWith(p, end, kWords[i], 14))
            return 21 + i;
    }
    return 0;
}

int referenceCard(const char *p, const char *end)
{
    switch (end - p) {
    case 3:
        return std::memcmp(p, "DVI", 3) == 0 ? 6 : 0;
    case 4:
        return std::memcmp(p, "HDMI", 4) == 0 ? 5 : 0;
    case 6:
        return std::memcmp(p, "Browse", 6) == 0 ? 13 : 0;
    case 7:
        return std::memcmp(p, "PJ-HDMI", 7) == 0 ? 24 : 0;
    default:
        return 0;
    }
}

void referenceDecode(const char *data, size_t size, ReferenceTotals &totals)
{
    const char *p = data;
    const char *const end = data + size;
    while (p < end) {
        if (*p == '\r' || *p == '\n') {
            ++p;
            continue;
        }
        if ((*p == 'V' || *p == 'A') && p + 1 < end && p[1] == ':') {
            const char *close = static_cast<const char *>(std::memchr(p, ';', size_t(end - p)));
            if (!close)
                return;
            const char *q = p + 2;
            const int input = numberAt(q, close);
            q += 2; // "->"
            totals.sum += input * 1000 + numberAt(q, close);
            ++totals.replies;
            p = close + 1;
            continue;
        }
        if (*p != '<') {
            ++p;
            continue;
        }
        const char *close = static_cast<const char *>(std::memchr(p, '>', size_t(end - p)));
        if (!close)
            return;
        const char *q = p + 1;
        switch (*q) {
        case 'P':
            if (startsWith(q, close, "Port /", 6)) {
                q += 6;
                const int port = numberAt(q, close);
                const bool in = q[1] == 'I';
                q = static_cast<const char *>(std::memchr(q + 1, '/', size_t(close - q - 1))) + 1;
                const char *slash = static_cast<const char *>(std::memchr(q, '/', size_t(close - q)));
                const int card = referenceCard(q, slash);
                const char *mcu = slash + 1;
                const char *fpga = static_cast<const char *>(std::memchr(mcu, '/', size_t(close - mcu))) + 1;
                totals.sum += port + in + card + (fpga - mcu) + (close - fpga);
            } else if (startsWith(q, close, "Protocol-Ver", 12)) {
                totals.sum += close - q;
            } else {
                totals.sum += q[5]; // "<Port/StartScanning>", "<Port/StopScanning>"
            }
            break;
        case 'R': {
            q += 11; // "Resolution/"
            const int port = numberAt(q, close);
            const bool in = q[1] == 'I';
            q += in ? 4 : 5;
            totals.sum += port + in + referenceResolution(q, close);
            break;
        }
        case 'T': {
            q += 6; // "Temp/["
            const int first = numberAt(q, close);
            ++q;
            const int last = numberAt(q, close);
            q += 2;
            const bool in = *++q == 'I';
            q += in ? 3 : 4;
            const int whole = numberAt(q, close);
            ++q;
            totals.sum += first + last + in + whole * 10 + numberAt(q, close);
            break;
        }
        default:
            // Link status, wall state and acknowledgements: a few numbers after the tag.
            for (q = p + 1; q < close; ++q) {
                if (*q >= '0' && *q <= '9')
                    totals.sum += numberAt(q, close);
            }
            break;
        }
        ++totals.replies;
        p = close + 1;
    }
}

void BM_ReferenceScanBurst(benchmark::State &state)
{
    const QByteArray stream = scanBurst();
    ReferenceTotals totals;
    for (auto _ : state) {
        totals = ReferenceTotals();
        referenceDecode(stream.constData(), size_t(stream.size()), totals);
        benchmark::DoNotOptimize(totals);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * stream.size());
    state.counters["replies"] = totals.replies;
}

// ---- delivery to the GUI thread ----
//
// The console's decoder runs in a thread of its own; every decoded value
// reaches a receiver in the GUI thread, as the link's appliers receive them. One iteration: the burst goes through the
// decoder in 1460-byte pieces with a pass per piece, and the GUI thread runs
// its event loop until the last value has arrived.

class DeliveryReceiver : public QObject
{
public:
    std::atomic<int> values{0};
    int expected = 0;
    QEventLoop *loop = nullptr;

    void arrived()
    {
        if (++values == expected && loop)
            loop->quit();
    }
};

void connectEveryValue(CReplyDecoder *decoder, CPortReplySignals *ports, DeliveryReceiver *receiver)
{
    const Qt::ConnectionType queued = decoder->receiverConnection();
    auto count = [receiver] { receiver->arrived(); };
    QObject::connect(decoder, &CReplyDecoder::si_receiveHeartBeat, receiver, count, queued);
    QObject::connect(decoder, &CReplyDecoder::si_protocolVersion, receiver, count, queued);
    QObject::connect(decoder, &CReplyDecoder::si_deviceType, receiver, count, queued);
    QObject::connect(decoder, &CReplyDecoder::si_matrixSize, receiver, count, queued);
    QObject::connect(decoder, &CReplyDecoder::si_wallReply, receiver, count, queued);
    QObject::connect(decoder, &CReplyDecoder::si_echoReply, receiver, count, queued);
    QObject::connect(ports, &CPortReplySignals::si_scanStarted, receiver, count, queued);
    QObject::connect(ports, &CPortReplySignals::si_scannedPort, receiver, count, queued);
    QObject::connect(ports, &CPortReplySignals::si_scanStopped, receiver, count, queued);
    QObject::connect(ports, &CPortReplySignals::si_resolution, receiver, count, queued);
    QObject::connect(ports, &CPortReplySignals::si_temperature, receiver, count, queued);
    QObject::connect(ports, &CPortReplySignals::si_wallShowState, receiver, count, queued);
    QObject::connect(ports, &CPortReplySignals::si_wallShowType, receiver, count, queued);
    QObject::connect(ports, &CPortReplySignals::si_previewHdmiModel, receiver, count, queued);
}

class DecoderThread : public QThread
{
public:
    explicit DecoderThread(const QByteArray &stream)
        : m_stream(stream)
    {
    }

    CReplyDecoder decoder;

    void decodeOnce()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        ++m_requested;
        ++m_unfinished;
        m_wake.notify_one();
    }

    // Returns once every burst asked for is decoded: their values are then
    // all posted to the GUI thread.
    void waitUntilDecoded()
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        m_decoded.wait(lock, [this] { return m_unfinished == 0; });
    }

    void finish()
    {
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_one();
        wait();
    }

protected:
    void run() override
    {
        constexpr int kSegment = 1460;
        for (;;) {
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_wake.wait(lock, [this] { return m_stop || m_requested > 0; });
                if (m_stop)
                    return;
                --m_requested;
            }
            for (int pos = 0; pos < m_stream.size(); pos += kSegment) {
                decoder.copyIn(m_stream.constData() + pos, qMin(kSegment, m_stream.size() - pos));
                decoder.parseReceivedData();
            }
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                --m_unfinished;
            }
            m_decoded.notify_all();
        }
    }

private:
    QByteArray m_stream;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_decoded;
    int m_requested = 0;
    int m_unfinished = 0;
    bool m_stop = false;
};

void deliverStream(benchmark::State &state, bool handOverPasses)
{
    const QByteArray stream = scanBurst();
    DecoderThread worker(stream);
    DeliveryReceiver receiver;
    if (handOverPasses)
        worker.decoder.deliverPassesTo(&receiver);
    CPortReplySignals ports(&worker.decoder);
    connectEveryValue(&worker.decoder, &ports, &receiver);
    worker.decoder.moveToThread(&worker);
    worker.start();

    // The number of values one burst delivers, counted once.
    QEventLoop loop;
    receiver.loop = &loop;
    receiver.expected = -1;
    worker.decodeOnce();
    worker.waitUntilDecoded();
    QCoreApplication::sendPostedEvents();
    const int perBurst = receiver.values;
    if (perBurst == 0) {
        worker.finish();
        state.SkipWithError("no decoded value reached the receiver");
        return;
    }

    for (auto _ : state) {
        receiver.values = 0;
        receiver.expected = perBurst;
        worker.decodeOnce();
        loop.exec();
    }
    worker.finish();
    state.SetBytesProcessed(int64_t(state.iterations()) * stream.size());
    state.counters["values"] = perBurst;
}

void BM_DeliverScanBurst(benchmark::State &state)
{
    deliverStream(state, true);
}

void BM_DeliverScanBurst_SignalPerReply(benchmark::State &state)
{
    deliverStream(state, false);
}

// The cheapest stream: heartbeats only, one recognizer match per reply.
void BM_DecodeHeartbeats(benchmark::State &state)
{
    QByteArray stream;
    for (int i = 0; i < 1000; ++i)
        stream += "<HeartBeat>\r\n";
    CReplyDecoder decoder;
    for (auto _ : state) {
        decoder.copyIn(stream.constData(), stream.size());
        decoder.parseReceivedData();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * stream.size());
}

} // namespace

BENCHMARK(BM_DecodeScanBurst_PassPerSegment)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecodeScanBurst_PassPer16KiB)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DecodeHeartbeats)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReferenceScanBurst)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DeliverScanBurst)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_DeliverScanBurst_SignalPerReply)->Unit(benchmark::kMicrosecond)->UseRealTime();

int main(int argc, char **argv)
{
    // The delivery benchmark needs an event loop in this (the GUI) thread.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
