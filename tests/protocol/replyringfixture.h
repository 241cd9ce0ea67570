#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>
#include <QtTest>

#include "replyrecognizer.h"

// A receive ring that holds `bytes` from position `start` on, wrapping at the
// end of the ring; every other byte is zero, as in the decoder's free region.
class ReplyRingFixture
{
public:
    ReplyRingFixture(const QByteArray &bytes, int start)
        : m_ring(kReplyRingSize, '\0')
        , m_start(start)
        , m_length(bytes.size())
    {
        for (int i = 0; i < bytes.size(); ++i)
            m_ring[(start + i) % kReplyRingSize] = bytes.at(i);
    }

    RingView view() const
    {
        return RingView(reinterpret_cast<const unsigned char *>(m_ring.constData()), m_start,
                        (m_start + m_length) % kReplyRingSize);
    }

    // Where each case is placed: at the start of the ring, and straddling its
    // end so that the tag, the value or the terminator wraps.
    static QVector<int> starts() { return {0, kReplyRingSize - 3, kReplyRingSize - 9, kReplyRingSize - 17}; }

private:
    QByteArray m_ring;
    int m_start;
    int m_length;
};

template <typename Reply>
using RecognizerOf = RecognizeResult (*)(const RingView &, Reply &);

// Columns of a recognizer table: which recognizer, the bytes at the read
// position, the answer, how far the read position moves and, for a match,
// what the reply hands on.
inline void addRecognizerColumns()
{
    QTest::addColumn<QByteArray>("recognizer");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("advance");
    QTest::addColumn<QString>("decoded");
}

// Checks the current row of such a table with the reply placed at each of
// starts(); an empty ring is never the reply.
template <typename Reply>
void checkRecognizerRow(RecognizerOf<Reply> (*recognizerNamed)(const QByteArray &),
                        QString (*describe)(const Reply &))
{
    QFETCH(QByteArray, recognizer);
    QFETCH(QByteArray, bytes);
    QFETCH(int, code);
    QFETCH(int, advance);
    QFETCH(QString, decoded);

    const RecognizerOf<Reply> recognize = recognizerNamed(recognizer);
    QVERIFY(recognize);
    for (int start : ReplyRingFixture::starts()) {
        const ReplyRingFixture ring(bytes, start);
        Reply out;
        const RecognizeResult result = recognize(ring.view(), out);
        QCOMPARE(int(result.code), code);
        QCOMPARE(result.advance, advance);
        if (result.code == Matched)
            QCOMPARE(describe(out), decoded);
    }
    Reply out;
    QCOMPARE(int(recognize(RingView(nullptr, 0, 5), out).code), int(NotThis));
}
