#pragma once

#include "lazyform.h"

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QMetaObject>
#include <QPoint>
#include <QString>

#include <functional>

namespace Ui {
class CDlgSpliceCaptionSetting;
}
class CReplyPoll;
class WholeNumberField;

// The subtitle of a screen wall (shown, speed, direction, position,
// colours, background, content uploaded as a one-bit picture) and the
// real-time clock of a splice-card port. Every change goes to the device at
// once; the dialog keeps nothing of its own: each opening reads the wall's
// settings back from the device. The main window builds one, refreshes it
// from the device and runs it modally from its subtitle button.
class CDlgSpliceCaptionSetting : public QDialog
{
    Q_OBJECT

public:
    explicit CDlgSpliceCaptionSetting(QWidget *parent = nullptr, FormTiming timing = FormTiming::Now);
    ~CDlgSpliceCaptionSetting() override;

    void setVisible(bool visible) override;

    // Installed by the main window: the user's rights (13 to 17 for the
    // walls 1 to 5) and the walls' names. Unset, no wall is listed.
    std::function<bool(int right)> hasRight;
    std::function<QString(int wall)> wallName;
    // The wall's width in device pixels (columns times screen width): no
    // subtitle picture is wider. Unset or 0: no width is known.
    std::function<int(int wall)> wallPixelWidth;
    // Picks a colour; an invalid colour means cancelled. Tests answer it.
    std::function<QColor()> colorPicker;
    // Asks for a picture file; an empty path means cancelled. Tests answer it.
    std::function<QString()> imageFileChooser;

    // Lists the user's walls, the fonts and the clock ports, asks the device
    // for the selected wall's subtitle and starts the read-back poll.
    void refreshFromDevice();
    void prepareShow();
    void retranslateTexts();
    void fillFontFamilies();
    void fillFontSizes();

    // One tick of the read-back poll.
    void pollTitleReplies();
    // Applies one reply line to the controls.
    void parseCaptionReply(const QString &line);
    CReplyPoll *replyPoll() const { return m_pPoll; }

    // The wall of the selected entry, 0 while none is selected.
    int selectedWall() const;

    // Renders `padded` (the text as prepareSubtitleFont() gives it, already
    // measured against the wall) into the text work file; the file's path,
    // empty when the picture could not be made.
    QString renderSubtitleText(const QString &padded);
    // Uploads the picture at `path` to the selected wall on the image socket.
    // False when the picture could not be read.
    bool sendTitleImage(const QString &path);

    QFont subtitleFont() const { return m_font; }

    static QString textWorkFile();
    static QString pictureWorkFile();
    // 1 for Monday to 7 for Sunday, the device's weekday of a date.
    static int weekday(int year, int month, int day);

signals:
    void si_updateTitileOpen();
    void si_updateTitileClose();
    void si_updateTitileBackOpen();
    void si_updateTitileBackClose();
    void si_updateTitileBackColor(int red, int green, int blue);
    void si_updateTitileLeft();
    void si_updateTitileRight();
    void si_updateTitileWide(int wide);
    void si_updateTitileColor(int red, int green, int blue);
    void si_updateTitileSpeed(int speed);
    void si_updateTitilePosH(int posh);
    void si_updateTitilePosV(int posv);

public slots:
    // The device's subtitle notifications; the controls follow the device
    // through the read-back poll only, so these change nothing.
    void sl_updateTitileOpen();
    void sl_updateTitileClose();
    void sl_updateTitileBackOpen();
    void sl_updateTitileBackClose();
    void sl_updateTitileBackColor(int red, int green, int blue);
    void sl_updateTitileLeft();
    void sl_updateTitileRight();
    void sl_updateTitileWide(int wide);
    void sl_updateTitileColor(int red, int green, int blue);
    void sl_updateTitileSpeed(int speed);
    void sl_updateTitilePosH(int posh);
    void sl_updateTitilePosV(int posv);

    void onConnected_6666();
    void comboBoxScreenWall_Change();
    void ONorOFF_time(bool on);
    void ONorOFF_date(bool on);
    void ONorOFF_TimeAndDate(bool on);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void changeEvent(QEvent *event) override;

private slots:
    void on_btnCloseDialog_clicked();
    void on_comboBoxScreenWall_currentIndexChanged(int index);
    void on_checkBox_switch_clicked();
    void on_checkBox_switch_clicked(bool checked);
    void on_m_pBtnOK_clicked();
    void on_m_pBtnCancel_clicked();
    void on_pushButton_Fontbold_clicked();
    void on_pushButton_Fontltalic_clicked();
    void on_pushButton_FontUnderline_clicked();
    void on_pushButton_SendFontdata_clicked();
    void on_pushButton_Save_clicked();
    void on_pushButton_SelectImageURL_clicked();
    void on_pushButton_SendImage_clicked();
    void on_horizontalSlider_ScrollSpeed_valueChanged(int value);
    void on_horizontalSlider_ScrollSpeed_sliderReleased();
    void on_pushButton_Left_clicked();
    void on_pushButton_Right_clicked();
    void on_toolButton_CharRGB_clicked();
    void on_toolButton_background_RGB_clicked();
    void on_checkBox_background_switch_clicked(bool checked);
    void on_pushButton_Clear_clicked();
    void on_pushButton_Subtitleupdate_clicked();
    void on_comboBox_SelectProt_currentTextChanged(const QString &text);
    void on_comboBox_SelectProt_activated(const QString &text);
    void on_comboBox_SelectSize_currentTextChanged(const QString &text);
    void on_comboBox_SelectSize_activated(const QString &size);
    void on_pushButton_Synctodevice_clicked();
    void on_pushButton_refreshTime_clicked();

private:
    void buildForm(Ui::CDlgSpliceCaptionSetting *form);
    void applyLanguageTitles();
    void sendCaptionCommand(const QString &text);
    // Sends `text` with "%1" standing for the selected wall; nothing while
    // no wall is selected.
    void sendWallCommand(const QString &text);
    void queryTitle();
    void sendSpeed(int value);
    // The typed position, clock and date fields take whole values only,
    // when their editing ends.
    void attachNumberFields();
    void sendPositionX(int x);
    // `y` as shown: the device counts the vertical position in tens.
    void sendPositionY(int y);
    void sendClockPosition();
    void markDirection(bool left);
    void setColorButton(QWidget *button, int red, int green, int blue);
    // The clock port as typed in its list when it reads as a non-zero
    // number; empty otherwise.
    QString clockPort() const;
    void sendClockSwitch(const QString &code);
    void clearClockControls();
    void unbindWallChange();
    bool pickColor();
    // Uploads a picture already made in `path`: the update and open
    // commands, then the frame. Nothing when the picture cannot be read.
    void uploadPicture(const QString &path);
    // The subtitle font set from the font lists; the text as it is drawn.
    QString prepareSubtitleFont();
    // True, after a notice, when a picture `width` pixels wide would not fit
    // the selected wall (nothing is refused while its width is not known).
    bool refuseWiderThanWall(int width);

    LazyForm<Ui::CDlgSpliceCaptionSetting> ui;
    // A language change came: the title texts follow it, also when the form
    // is built after it.
    CReplyPoll *m_pPoll = nullptr;
    QFont m_font;
    int m_nBoldClicks = 0;
    int m_nItalicClicks = 0;
    int m_nUnderlineClicks = 0;
    int m_lastRgb[3] = {0, 0, 0};
    // Swallows the next slider step that is not a drag, so a speed that a
    // device answer set is not sent back.
    bool m_bSpeedEchoGuard = true;
    QPoint m_pressScreenPos;
    QPoint m_pressWindowPos;
    bool m_bTitlePressed = false;
    QMetaObject::Connection m_wallChange;
    WholeNumberField *m_positionX = nullptr;
    WholeNumberField *m_positionY = nullptr;
    WholeNumberField *m_clockX = nullptr;
    WholeNumberField *m_clockY = nullptr;
    // Year, month, day, hour, minute, second.
    WholeNumberField *m_clockTime[6] = {};
};
