#pragma once

#include <QDialog>
#include <QPoint>
#include <QPointer>
#include <QString>

#include <functional>

#include "lazyform.h"
#include "mythread.h"

#include "cvideopreviewwidget.h"
class QTcpSocket;
class QTimer;

namespace Ui {
class CDlgPreviewCardSetUp;
}

// The preview card dialog, and the owner of the live preview. Built once by
// the main window, it owns the four stream decoders and their frame slots
// from start to end: it hands each new picture, as it arrives, to its
// preview cell and, through the main window's sinks, to the wall windows and
// matrix cells that show the same input (a 33 ms tick catches what an
// arrival could not show, and restarts lost streams); every second it blanks
// the live pictures once the card or the link is gone. Shown, it sets the
// card's address (CPreviewCardIP), its HDMI split and, over its own
// connection to the card's port 6666, the card's network.
class CDlgPreviewCardSetUp : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kFrameTickMs = 33;
    static constexpr int kWatchdogMs = 1000;
    static constexpr quint16 kCardPort = 6666;

    explicit CDlgPreviewCardSetUp(QWidget *parent = nullptr, FormTiming timing = FormTiming::Now);
    ~CDlgPreviewCardSetUp() override;

    void setVisible(bool visible) override;

    // ---- what the main window installs (it sits above this library) ----
    // The preview panel whose cells show the frames; null: no frame shown.
    void setPreviewPanel(CVideoPreviewWidget *panel) { m_panel = panel; }
    // The main window puts the panel up once the device's port scan reported
    // a preview card, and takes it down; the decoders pull only while it is
    // up, and start when it is first put up.
    void setPanelShown(bool shown);
    // The wall windows and matrix cells of an input take its frames.
    using FrameSink = std::function<void(const QImage &picture, int inputPort)>;
    void setFrameSinks(const FrameSink &wallSink, const FrameSink &matrixSink);

    // ---- called by the main window and the reply handling ----
    // The card address the device reports: taken only as four numbers 0 to
    // 255; a different one restarts the decoders. The table is not written.
    void setCardIP(const QString &ip);
    QString cardIP() const { return m_cardIP; }
    // Prepares the dialog before it is run; the card link opens only when
    // the link's peer is a preview card (2).
    void openSetup(int peerRole);
    // The device's preview split, kept as value + 2, and channel count.
    void setPreviewSplit(int value) { m_previewSplit = value + 2; }
    int previewSplit() const { return m_previewSplit; }
    void setMaxChannel(int count) { m_maxChannel = count; }
    int maxChannel() const { return m_maxChannel; }
    void setPreviewResolution(const QString &text) { Q_UNUSED(text) }

    // ---- the decoders ----
    // Stops the current decoders (unless `firstStart`) and starts four new
    // ones with the current card address; a request during a restart is
    // ignored.
    void restartDecodeThreads(bool firstStart);
    // The decoders' side of the frame slots.
    void putFrame(const QImage &picture, const QString &streamName);
    bool isStopping() const { return m_shared.stopping.load(); }
    QList<MyThread *> decoders() const;
    PreviewDecodeShared &shared() { return m_shared; }

    // Waits that long processing events; the dialog's own handlers may run.
    void waitWithEvents(int ms);
    // Tests shorten the dialog's waits (the card link's pauses, the reset
    // notices, the blanking wait); 100 keeps them as they are.
    void setWaitPercent(int percent) { m_waitPercent = percent; }

    // ---- the card link ----
    void sendToPreviewCard(const QString &text);
    bool isCardLinked() const { return m_cardLinked; }
    void showMac(const QString &text);
    void showCardIP(const QString &ip);
    void refreshTexts();

signals:
    // Emitted on the dialog by the input-port model; nothing receives it.
    void UpdateDeviceList();

public slots:
    void on_toolButton_close_clicked();
    void on_btn_Application_6_clicked();
    void on_comboBox_PreviewType_currentIndexChanged(int index);
    void func_RefreshFullPreview_Timer();
    void func_UpdataFullVideo_Timer();
    void onConnected();
    void RecvData();
    void on_btnApply2_clicked();
    void on_btnIPSettingDefault2_clicked();
    void on_ip2_textEdited(const QString &text);
    void on_gateway2_textEdited(const QString &text);
    void on_mask2_textEdited(const QString &text);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    // A decoder stored a picture: it is shown at once.
    void sl_pictureStored(int index);

private:
    bool framesMayShow() const;
    void showNewPicture(int k);
    void buildForm(Ui::CDlgPreviewCardSetUp *form);
    void stopDecoders();
    void fillSplitCombo();
    void blankPictures();
    void openCardLink(bool withoutProxy);
    void notice(const QString &text);
    int scaled(int ms) const { return ms * m_waitPercent / 100; }
    QString typedCardIP() const;
    bool saveCardIP();

    LazyForm<Ui::CDlgPreviewCardSetUp> ui;
    QString m_cardIP;
    PreviewDecodeShared m_shared;
    MyThread *m_decoders[4] = {nullptr, nullptr, nullptr, nullptr};
    bool m_decodersStarted = false;
    bool m_restarting = false;
    bool m_blanking = false;
    int m_lossTicks = 0;
    QTimer *m_refreshTimer;
    QTimer *m_frameTimer;
    int m_previewSplit = 0;
    int m_maxChannel = 0;
    bool m_dragging = false;
    QPoint m_dragOrigin;
    int m_waitPercent = 100;

    QPointer<CVideoPreviewWidget> m_panel;
    FrameSink m_wallSink;
    FrameSink m_matrixSink;

    // The card link.
    QTcpSocket *m_cardSocket = nullptr;
    QByteArray m_cardBuffer;
    bool m_cardLinked = false;
    bool m_ipEdited = false;
    bool m_gatewayEdited = false;
    bool m_maskEdited = false;
    bool m_defaultsPending = false;
    bool m_resetSent = false;
};
