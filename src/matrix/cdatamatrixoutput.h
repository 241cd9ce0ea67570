#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QObject>
#include <QString>

class QTextCharFormat;

// Record of one matrix output port: the inputs it shows, its name, colours,
// label font and text format, its card and the device's reports about it.
// The port scan creates one per reported output; the matrix view binds
// records to its cells through CDataMatrixOutputMgr, which then owns them.
class CDataMatrixOutput : public QObject
{
    Q_OBJECT

public:
    explicit CDataMatrixOutput(QObject *parent = nullptr);
    ~CDataMatrixOutput() override;

    bool m_bAudioOn = false;
    bool m_bAudioAlone = false;
    int m_nPortOut = 0;          // 1 to 288; every creator sets it
    int m_nPortIn = 0;           // current video input, 0 for none
    int m_nAudioPortIn = 0;      // current audio input, 0 for none
    int m_nCardType = 0;         // card-type code of the output card
    QString m_strFPGAVersion;
    QString m_strMCUVersion;
    QString m_strName;
    QColor m_colorCur{199, 221, 235};
    QColor m_colorPre{235, 245, 251};
    QFont m_font;
    QString m_strResolution;
    float m_fTemperature = 0.0f;
    QTextCharFormat *m_pTextFormat; // owned; its font is what the project stores
    int m_nPlanPortIn = 0;       // preview input staged in preSwitch mode
    int m_nBright = 50;
    int m_nContrast = 50;
    int m_nSaturation = 50;
    int m_nSharp = 50;
    int m_nRed = 128;
    int m_nGreen = 128;
    int m_nBlue = 128;

    // Copies what the user set for the output on the console (name, colours,
    // font and label format) from another record of the same port.
    void takeDisplaySettings(const CDataMatrixOutput &other);

    // Live pictures of the current and the staged (preview) input, fed by the
    // preview card; a reset puts the placeholder ":/images/waitingToLoad.png".
    QImage currentImage() const { return m_currentImage; }
    QImage previewImage() const { return m_previewImage; }
    void setCurrentImage(const QImage &image);
    void setPreviewImage(const QImage &image);
    void resetCurrentImage();
    void resetPreviewImage();

private:
    QImage m_currentImage;
    QImage m_previewImage;
};
