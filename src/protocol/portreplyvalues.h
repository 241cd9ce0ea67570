#pragma once

#include <QString>

// Values that the recognizers of the port, port-scan, wall-show and preview
// replies decode. A recognizer that consumes a reply writes every field its
// reply carries and sets `complete`; a reply that was consumed but did not
// have all its fields leaves `complete` false, and then nothing of it is
// applied - in particular no value left over from an earlier reply.
struct PortReplyValues
{
    bool complete = false;

    int port = 0;         // port, or the first port of a range
    int lastPort = 0;     // last port of a temperature range
    int direction = 0;    // 1 input, 2 output
    int value = 0;        // volume, FPGA model, colour-space or input mode, wall show type, HDMI model, card kind
    int code = 0;         // card-type code, or resolution code
    float temperature = 0.0f;
    QString text;         // input name, resolution text, whole base-map reply, preview resolution
    QString mcuVersion;
    QString fpgaVersion;
    QString entry;        // a port-scan reply exactly as received
    bool browse = false;  // the port-scan reply names the preview card ("/Browse")
    bool spliceWord = false; // the scanned card word names a "PJ-" splice card

    void reset()
    {
        // Field by field: the texts are released only when they hold one.
        complete = false;
        port = lastPort = direction = value = code = 0;
        temperature = 0.0f;
        if (!text.isNull())
            text = QString();
        if (!mcuVersion.isNull())
            mcuVersion = QString();
        if (!fpgaVersion.isNull())
            fpgaVersion = QString();
        if (!entry.isNull())
            entry = QString();
        browse = spliceWord = false;
    }
};

// Longest port-scan reply; it carries two version texts.
constexpr int kPortScanReplyMax = 128;

// The texts of a port-scan reply as the decoding pass keeps them: the reply's
// bytes, and where the two version texts lie in them. The pass allocates
// nothing; the texts are built (fillPortScanTexts) only for a receiver.
struct PortScanText
{
    char entry[kPortScanReplyMax + 1];
    int entryLength = 0;
    int mcuFrom = 0;
    int mcuLength = 0;
    int fpgaFrom = 0;
    int fpgaLength = 0;
    bool hasVersions = false;
};

