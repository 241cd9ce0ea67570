#pragma once

#include "lazyform.h"

#include <QDialog>
#include <QList>
#include <QPoint>

#include <functional>

class QAbstractButton;
class QButtonGroup;
class QPushButton;

namespace Ui {
class CDlgScreenWallShowSetting;
}

// The wall-show settings: the device's input preview split (automatic or a
// fixed split) and its splice echo (on/off, refresh, one wall at a time or
// four at once, and which walls). It mirrors WallDisplayState, follows the
// SigManager hub and sends through the gateway.
//
// Only the operator's own choices reach the device. Showing the dialog, a
// language change and the hub's reports set the controls under guard flags,
// so they never send a command (a refresh must not push a split the device
// never reported back to it).
class CDlgScreenWallShowSetting : public QDialog
{
    Q_OBJECT

public:
    explicit CDlgScreenWallShowSetting(QWidget *parent = nullptr, FormTiming timing = FormTiming::Now);
    ~CDlgScreenWallShowSetting() override;

    // Names shown on the five wall buttons (wall 1 to 5); the main window
    // passes its own. Without one the names stored in Config.ini are used.
    void setWallNameSource(const std::function<QString(int)> &source);

    void setVisible(bool visible) override;

    // Reloads every control from WallDisplayState; sends nothing.
    void refreshFromState();

protected:
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    void buildForm(Ui::CDlgScreenWallShowSetting *form);
    void fillWallTypeBox();
    void fillPreviewTypeBox();
    void onPreviewSplitChanged(int index);
    void onWallTypeChanged(int index);
    void onWallButtonToggled(QAbstractButton *button, bool checked);
    void onWallShowArrayUpdate();
    void showEchoState(bool on);
    void setPreviewIndexSilently(int index);
    void setWallTypeIndexSilently(int index);
    void uncheckAllWalls();
    void checkWallsIn(const QList<int> &walls);
    QString wallName(int wall) const;

    LazyForm<Ui::CDlgScreenWallShowSetting> ui;
    QPoint pressPos;
    bool pressed = false;
    bool wallTypeUpdating = false;    // the wall-type box is set by the dialog itself
    bool previewUpdating = false;     // the preview box is set by the dialog itself
    QButtonGroup *wallGroup = nullptr;
    QList<int> savedWallArrays[2];    // last array per wall type (0 single, 1 quarter)
    QPushButton *wallButtons[5] = {};
    int checkedCount = 0;
    bool buttonsUpdating = false;     // the wall buttons are set by the dialog itself
    std::function<QString(int)> wallNameSource;
};
