#pragma once

#include <QColor>
#include <QString>

// Record of one input port: its name, number, card, firmware versions,
// current resolution, temperature, picture settings, text colour and the two
// modes the device reports. A plain record with public fields; created with
// new. The input-port model owns the records mapped to its tree items; the
// usable-port registry only refers to the records of a port scan.
class CDataInputItem
{
public:
    CDataInputItem();

    // The untranslated defaults of a record nobody has named and of a port
    // without signal. Compare with these; translate only what is shown.
    static const char NoName[];
    static const char NoInput[];

    // Whether the port has a signal: any resolution but the literal "noinput"
    // (an empty one included).
    bool isLinked() const { return m_strResolution != QLatin1String(NoInput); }
    // A name or resolution as the user reads it: the two sentinels in the
    // current language, every other text unchanged.
    static QString displayText(const QString &text);

    QString m_strName;          // once in the tree: "[" + port + "]" + name
    int m_nPort = 0;            // from 1
    int m_nCardType = 0;        // card-type code
    QString m_strMCUVersion;
    QString m_strFPGAVersion;
    QString m_strResolution;    // "noinput": the port has no signal
    float m_fTemperature = 0.0f;
    int m_nBright = 50;
    int m_nContrast = 50;
    int m_nSaturation = 50;
    int m_nSharp = 50;
    int m_nRed = 128;
    int m_nGreen = 128;
    int m_nBlue = 128;
    QColor m_color = Qt::black; // text colour of the tree item

    // Last colour space the device reported (0 RGB, 1 YCbCr422, 2 YCbCr444,
    // 3 YCbCr420, 255 automatic); -1 until it reports one.
    int colorSpaceMode() const { return m_nColorSpaceMode; }
    void setColorSpaceMode(int mode) { m_nColorSpaceMode = mode; }
    // Last compatibility mode the device reported (0 mode 1, 1 mode 2); -1 until then.
    int inputModel() const { return m_nInputModel; }
    void setInputModel(int model) { m_nInputModel = model; }

private:
    int m_nColorSpaceMode = -1;
    int m_nInputModel = -1;
};
