#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QObject>
#include <QString>
#include <QTextCharFormat>

#include <memory>

class QTimer;

// Record of one matrix output port: the inputs it shows, its name, colours,
// label font and text format, its card and the device's reports about it.
// The port scan creates one per reported output; the matrix view binds
// records to its cells through CDataMatrixOutputMgr, which then owns them.
class CDataMatrixOutput : public QObject
{
    Q_OBJECT

public:
    explicit CDataMatrixOutput(QObject *parent = nullptr);
    // The picture timer is a child and the text format a member: both go
    // with the record, so no tick reaches a record being destroyed.
    ~CDataMatrixOutput() override;

    // The picture setters act only while m_bImageUpdate is set (the cell
    // painter clears it while it takes the pictures); the getters give a
    // null picture while a setter is replacing one.
    bool m_bImageUpdate = true;
    bool m_bImageBusy = false;
    int m_nTimerTicks = 0;       // 500 ms ticks counted while disconnected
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
    // Its font is what the project stores. Never null; goes with the record.
    const std::unique_ptr<QTextCharFormat> m_pTextFormat;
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
    QImage currentImage() const { return m_bImageBusy ? QImage() : m_currentImage; }
    QImage previewImage() const { return m_bImageBusy ? QImage() : m_previewImage; }
    void setCurrentImage(const QImage &image);
    void setPreviewImage(const QImage &image);
    void resetCurrentImage();
    void resetPreviewImage();

    QTimer *pictureTimer() const { return m_pTimer; }

public slots:
    // Every 500 ms: while the device is away, or while the preview card
    // restarts its decoders, the pictures go back to the placeholder, so a
    // cell never keeps showing a frozen frame.
    void sl_TimerUpdataImage();

private:
    // The tick's direct replacement: no update or busy flag involved.
    void blankPictures();

    QTimer *m_pTimer; // child of the record: stops and goes with it
    QImage m_currentImage;
    QImage m_previewImage;
};
