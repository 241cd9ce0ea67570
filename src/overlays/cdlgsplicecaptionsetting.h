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

signals:
    // The device's answers about the wall subtitle, in reply order; the
    // dialog's controls that follow them come with the text overlays.
    void si_updateTitileOpen();
    void si_updateTitileClose();
    void si_updateTitileBackOpen();
    void si_updateTitileBackClose();
    void si_updateTitileLeft();
    void si_updateTitileRight();
    void si_updateTitileSpeed(int speed);
    void si_updateTitilePosH(int posh);
    void si_updateTitilePosV(int posv);
    void si_updateTitileWide(int wide);
    void si_updateTitileBackColor(int red, int green, int blue);
    void si_updateTitileColor(int red, int green, int blue);
};
