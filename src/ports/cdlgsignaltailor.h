#pragma once

#include "cdialog.h"

class QTimer;

namespace Ui {
class CDlgSignalTailor;
}

// Shows and sets the crop window of one input: a start point and a size, up
// to 3840 horizontally and 2160 vertically. On opening it asks the device
// for the port's values; the gateway's reply handler collects crop answers
// in CBaseHost::cropReplies and the dialog polls that list, asking again at
// 1, 2 and 3 s while no answer has come. Apply sends the four values.
class CDlgSignalTailor : public CDialog
{
    Q_OBJECT

public:
    static constexpr int kPollMs = 100;
    // Ticks after which the query is repeated; after the last, polling ends.
    static constexpr int kRequeryTicks[] = {10, 20, 30};

    // `pollMs` is the poll period; tests shorten it.
    CDlgSignalTailor(QWidget *parent, int port, int pollMs = kPollMs);
    ~CDlgSignalTailor() override;

    int port() const { return m_nPort; }
    bool isPolling() const;

public slots:
    void sl_ButOK();
    void sl_ButtonCole();

private slots:
    void pollCropReplies();

private:
    void applyCropReply(const QString &line);
    void sendQuery();

    Ui::CDlgSignalTailor *ui;
    QTimer *m_pPollTimer = nullptr;
    int m_nPort = 0;
    int m_nTicks = 0;
};
