#pragma once

#include <QDialog>

// The per-port IP card network and camera dialog.
// The main window builds it hidden and owns it. Only the construction exists
// so far; its form and behaviour come with the video preview.
class CDlgIpCardSetting : public QDialog
{
    Q_OBJECT

public:
    explicit CDlgIpCardSetting(QWidget *parent = nullptr);

    // The card reports that its remote side searches automatically.
    void setAutoSearch() { autoSearch = true; }
    bool autoSearch = false;
};
