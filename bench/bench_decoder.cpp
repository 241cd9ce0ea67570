// Decoding throughput of the reply decoder over what a device sends after a
// refresh of a 288-port machine: the port scan, every port's resolution and
// temperature, switch echoes, wall state and the link status replies, with the
// line ends the device puts between them.

#include <benchmark/benchmark.h>

#include <QByteArray>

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

BENCHMARK_MAIN();
