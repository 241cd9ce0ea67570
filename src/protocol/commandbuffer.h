#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// The one formatting buffer of every device command. A sender makes one on
// its stack (zero-filled), its encoder stores the command's bytes from the
// first byte on, and the sender writes as many bytes as the encoder returned.
// Storing checks the capacity: a text that does not fit is refused whole
// (nothing stored, length 0, a warning in the log), so no caller-built text
// can overrun the buffer or reach the device cut short.
class CommandBuffer
{
public:
    static constexpr int Capacity = 1024;

    CommandBuffer();

    // Zero-fills the whole buffer.
    void clear();

    // Stores `bytes` from the first byte on; returns their count, or 0 (and
    // stores nothing) when they do not fit.
    int store(const QByteArray &bytes);

    char *data() { return m_bytes; }
    const char *data() const { return m_bytes; }

    // The first `length` bytes as an array (for tests and logs).
    QByteArray bytes(int length) const;

private:
    char m_bytes[Capacity];
};

// The wire format neither sends nor shows anything itself: the gateway, one
// layer up, installs where a formatted command's echo goes (the command
// monitor) and how the few commands that go out at once are sent. Without
// them the echo is dropped and nothing is sent.
using CommandTextHook = std::function<void(const QString &)>;
void setCommandEchoHook(CommandTextHook hook);
void setImmediateSendHook(CommandTextHook hook);
void echoCommand(const QString &text);
void sendCommandNow(const QString &text);

// Hook every sender calls before its encoder; it has no effect.
inline void beginCommand() {}

// --- Encoder helpers: every Format<Stem> encoder ends in one of these. ---

// Stores `text` as Latin-1 (characters outside Latin-1 become "?"), echoes the
// unconverted text to the command monitor and returns the byte count.
int formatCommand(CommandBuffer &buffer, const QString &text);

// formatCommand of `tag` + "a.b.c.d" + ">": the dotted form in which the
// network and IP-card commands carry an IPv4 address, mask or gateway.
int formatAddressCommand(CommandBuffer &buffer, const char *tag, uint a, uint b, uint c, uint d);

// The same without the monitor echo (heartbeat, wall size).
int formatCommandNoEcho(CommandBuffer &buffer, const QString &text);

// Stores `text` followed by one zero byte that the device expects after these
// few commands ("/%Unlock;", "<#NETDEFAULT>", "<#HSNETDEFAULT>"); the length
// counts the zero byte, the echo shows the text without it.
int formatCommandWithZero(CommandBuffer &buffer, const QString &text);

// Text as it may be shown in the command monitor or written to a log: the
// login frame carries the user's password, so everything after
// "<EntrySys/" up to its ">" is replaced by "******".
QString monitorSafeText(const QString &text);
