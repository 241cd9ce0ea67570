/*
 * Turns MAC address replies into colon-separated upper-case hex in a NetworkReply. macFromValue
 * reads six decimal bytes split on the reply's separator; when that does not give six parts, it
 * reads six hex bytes split on ':'. macText prints them, and setMac clears `out` first, so an
 * unreadable address leaves apply false.
 */
#include "replies_network.h"

#include "replyforms.h"

#include <QStringList>

#include <algorithm>

bool macFromValue(const QString &value, QChar decimalSeparator, int mac[6])
{
    QStringList parts = value.split(decimalSeparator, Qt::KeepEmptyParts);
    int base = 10;
    // For example, "0.17.34.51.68.85" split on '.' gives six decimal parts and prints as
    // 00:11:22:33:44:55. "00:11:22:33:44:55" gives one part on '.', so it is read again as hex.
    if (parts.size() != 6) {
        parts = value.split(QLatin1Char(':'), Qt::KeepEmptyParts);
        base = 16;
    }
    if (parts.size() != 6)
        return false;
    int numbers[6];
    for (int i = 0; i < 6; ++i) {
        bool isNumber = false;
        numbers[i] = parts.at(i).toInt(&isNumber, base);
        // Each number is one byte of the address; anything else is not an address.
        if (!isNumber || numbers[i] < 0 || numbers[i] > 255)
            return false;
    }
    // `mac` is written only after all six bytes pass, so a failed read leaves the caller's array
    // untouched.
    std::copy(numbers, numbers + 6, mac);
    return true;
}

QString macText(const int mac[6])
{
    return QString::asprintf("%02X:%02X:%02X:%02X:%02X:%02X", mac[0], mac[1], mac[2], mac[3], mac[4], mac[5]);
}

namespace {

void setMac(NetworkReply &out, NetworkField field, NetInfoType type, const QString &value, QChar decimalSeparator)
{
    out = NetworkReply();
    int mac[6];
    if (!macFromValue(value, decimalSeparator, mac))
        return;
    out.apply = true;
    out.field = field;
    out.type = type;
    out.text = macText(mac);
}

// "<SHAR:" and "<SHAR1:": the shortest address ("0.0.0.0.0.0") ends at the
// window's index 16 or 17, the longest fits in the 34-byte window.
RecognizeResult decodeShar(const RingView &view, const ReplyWindowForm &form, int valueStart, NetInfoType type,
                           NetworkReply &out)
{
    QByteArray window;
    int terminator = -1;
    const RecognizeResult result = matchWindow(view, form, &window, &terminator);
    if (result.code == Matched) {
        setMac(out, NetworkField::HardwareMac, type,
               QString::fromLatin1(window.mid(valueStart, terminator - valueStart)), QLatin1Char('.'));
    }
    return result;
}

} // namespace

RecognizeResult parseSHAR(const RingView &view, NetworkReply &out)
{
    return decodeShar(view, {"<SHAR:", 17, 34, 16, 16}, 6, NET_CONTROL_CARD, out);
}

RecognizeResult parseSHAR1(const RingView &view, NetworkReply &out)
{
    return decodeShar(view, {"<SHAR1:", 18, 34, 17, 17}, 7, NET_MATRIX_PORT2, out);
}

RecognizeResult parseLocalSHAR(const RingView &view, NetworkReply &out)
{
    QByteArray value;
    // The '>' may fall at 21 to 33: after the ten-byte tag, "0,0,0,0,0,0" ends at 21, and six
    // three-digit bytes with five commas end at 33.
    const RecognizeResult result = matchScan(view, {"<LocalSHAR", 21, 33}, &value);
    if (result.code == Matched)
        setMac(out, NetworkField::LocalHardwareMac, NET_CONTROL_CARD, QString::fromUtf8(value), QLatin1Char(','));
    return result;
}
