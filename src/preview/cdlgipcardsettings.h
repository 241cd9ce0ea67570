#pragma once

#include <QDialog>

// The IP input card dialog and its source list.
// The main window builds it hidden and owns it. Only the construction exists
// so far; its form and behaviour come with the video preview.
class CDlgIPCardSettings : public QDialog
{
    Q_OBJECT

public:
    explicit CDlgIPCardSettings(QWidget *parent = nullptr);
};
