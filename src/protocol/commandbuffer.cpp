/*
 * Implements the command buffer and the encoder helpers that fill it. Each helper turns a command
 * text into Latin-1 bytes, stores them through CommandBuffer::store, and echoes the unconverted
 * text through the echo hook only when something was stored. The echo and immediate-send hooks are
 * function-local statics, so a later set replaces the earlier function, and while a hook is empty,
 * echoCommand and sendCommandNow do nothing. monitorSafeText is independent of the buffer and only
 * masks login fields in a copy of the text.
 */
#include "commandbuffer.h"

#include <QDebug>

#include <cstring>

namespace {
// A function-local static exists before its first use, whatever order other static objects
// initialise in.
CommandTextHook &echoHook()
{
    static CommandTextHook hook;
    return hook;
}

CommandTextHook &immediateSendHook()
{
    static CommandTextHook hook;
    return hook;
}
} // namespace

void setCommandEchoHook(CommandTextHook hook)
{
    echoHook() = std::move(hook);
}

void setImmediateSendHook(CommandTextHook hook)
{
    immediateSendHook() = std::move(hook);
}

void echoCommand(const QString &text)
{
    if (echoHook())
        echoHook()(text);
}

void sendCommandNow(const QString &text)
{
    if (immediateSendHook())
        immediateSendHook()(text);
}

CommandBuffer::CommandBuffer()
{
    clear();
}

void CommandBuffer::clear()
{
    std::memset(m_bytes, 0, sizeof m_bytes);
}

int CommandBuffer::store(const QByteArray &bytes)
{
    // A 1024-byte text fits exactly and returns 1024, since no terminator is added here; 1025
    // bytes return 0 with the buffer untouched.
    if (bytes.size() > Capacity) {
        // Only caller-built texts can get here; sending them cut short would
        // hand the device a different command, so nothing goes out.
        qWarning().noquote() << QStringLiteral("Command refused: %1 bytes do not fit the %2-byte command buffer")
                                    .arg(bytes.size())
                                    .arg(Capacity);
        return 0;
    }
    std::memcpy(m_bytes, bytes.constData(), size_t(bytes.size()));
    return bytes.size();
}

QByteArray CommandBuffer::bytes(int length) const
{
    // The clamp keeps the copy inside the array: a negative length gives an empty array, and 2000
    // gives all 1024 bytes.
    return QByteArray(m_bytes, qBound(0, length, int(Capacity)));
}

int formatCommandNoEcho(CommandBuffer &buffer, const QString &text)
{
    return buffer.store(text.toLatin1());
}

int formatCommand(CommandBuffer &buffer, const QString &text)
{
    const int length = formatCommandNoEcho(buffer, text);
    // An empty text also stores 0 bytes, so it is not echoed either.
    if (length > 0)
        echoCommand(text);
    return length;
}

int formatAddressCommand(CommandBuffer &buffer, const char *tag, uint a, uint b, uint c, uint d)
{
    return formatCommand(buffer, QLatin1String(tag) + QStringLiteral("%1.%2.%3.%4>").arg(a).arg(b).arg(c).arg(d));
}

int formatCommandWithZero(CommandBuffer &buffer, const QString &text)
{
    QByteArray bytes = text.toLatin1();
    // The zero byte is counted before the capacity check, so a 1024-byte text is refused here.
    bytes.append('\0');
    const int length = buffer.store(bytes);
    if (length > 0)
        echoCommand(text);
    return length;
}

QString monitorSafeText(const QString &text)
{
    // The login frame is "<EntrySys/" + name (40 bytes) + password (20 bytes)
    // + ">". The whole 60-byte field is masked, not just up to the next ">",
    // because a password may itself hold a ">".
    static const QString loginTag = QStringLiteral("<EntrySys/");
    constexpr int fieldLength = 60;
    static const QString mask = QStringLiteral("******");
    QString safe = text;
    int from = safe.indexOf(loginTag);
    while (from >= 0) {
        const int start = from + loginTag.size();
        // The field is cut at the text's end: in "<EntrySys/ab>", start is 10 and stop is min(13,
        // 70) = 13, so "ab>" becomes "******".
        const int stop = qMin(safe.size(), start + fieldLength);
        safe.replace(start, stop - start, mask);
        // The search resumes after the inserted mask, so a tag inside the masked field is never
        // matched again.
        from = safe.indexOf(loginTag, start + mask.size());
    }
    return safe;
}
