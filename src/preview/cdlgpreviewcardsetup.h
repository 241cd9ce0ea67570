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

    // The device's preview split value and its channel count, as last
    // answered; the fields that show them come with the video preview.
    void setPreviewSplit(int value) { m_previewSplit = value; }
    int previewSplit() const { return m_previewSplit; }
    void setMaxChannel(int count) { m_maxChannel = count; }
    int maxChannel() const { return m_maxChannel; }

signals:
    // The input tree's item list was replaced while the link was up; the
    // device list that follows it comes with the video preview.
    void UpdateDeviceList();

private:
    QString m_cardIP;
    int m_peerRole = 0;
    int m_previewSplit = 0;
    int m_maxChannel = 0;
};
