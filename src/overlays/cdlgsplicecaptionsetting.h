#pragma once

#include <QDialog>

// The wall subtitle and clock dialog.
// The main window builds it hidden and owns it. Only the construction exists
// so far; its form and behaviour come with the text overlays.
class CDlgSpliceCaptionSetting : public QDialog
{
    Q_OBJECT

public:
    explicit CDlgSpliceCaptionSetting(QWidget *parent = nullptr);
};
