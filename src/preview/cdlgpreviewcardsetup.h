#pragma once

#include <QDialog>

// The preview card dialog, owner of the live preview decoders.
// The main window builds it hidden and owns it. Only the construction exists
// so far; its form and behaviour come with the video preview.
class CDlgPreviewCardSetUp : public QDialog
{
    Q_OBJECT

public:
    explicit CDlgPreviewCardSetUp(QWidget *parent = nullptr);

    // The preview card's address as the device reports it; the decoders that
    // restart on a change come with the video preview.
    void setCardIP(const QString &ip) { m_cardIP = ip; }
    QString cardIP() const { return m_cardIP; }

    // Prepares the dialog for the link's peer (2 preview card, 1 control
    // card, 0 other) before it is run; the card's fields come with the video
    // preview.
    void openSetup(int peerRole) { m_peerRole = peerRole; }
    int peerRole() const { return m_peerRole; }

private:
    QString m_cardIP;
    int m_peerRole = 0;
};
