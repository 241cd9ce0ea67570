#pragma once

#include "cdialog.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <functional>

namespace Ui {
class CDlgInputSignalCharInfo;
}
class CReplyPoll;

// The caption ("Station Mark") of one input: the device draws a one-bit
// picture over the input, rendered here from a text or made from a picture
// file, with device-side settings (shown, background, scroll direction and
// speed, colours, position). Every setting goes to the device as the user
// changes it; on opening the dialog asks the device for the input's caption
// state and fills its controls from the answers.
//
// The input tree opens it for its current input: built on the stack with
// the tree as parent and the input's port, then setStationTitle(name, port)
// and exec().
class CDlgInputSignalCharInfo : public CDialog
{
    Q_OBJECT

public:
    CDlgInputSignalCharInfo(QWidget *parent, int port);
    ~CDlgInputSignalCharInfo() override;

    void setStationTitle(const QString &name, int port);
    int port() const { return m_nPort; }
    // The font the caption text is rendered in (style toggles, family, size).
    QFont captionFont() const { return m_font; }

    // Picks a colour; an invalid colour means cancelled. Tests answer it.
    std::function<QColor()> colorPicker;
    // Asks for a picture file; an empty path means cancelled. Tests answer it.
    std::function<QString()> imageFileChooser;

    // Renders the caption text into the text work file and returns its path;
    // empty when the picture could not be made.
    QString renderCaptionBitmap();
    // Bytes of the picture at `path` re-encoded as BMP (what an upload sends).
    qint64 bmpByteSize(const QString &path) const;
    // Uploads the picture at `path` on the image socket, framed with the port.
    // False when the picture could not be read.
    bool sendOsdImage(const QString &path);

    // Applies one answer line of the device.
    void parseOsdReply(const QString &line);
    CReplyPoll *replyPoll() const { return m_pPoll; }

    static QString textWorkFile();
    static QString pictureWorkFile();

private slots:
    void on_checkBox_ShowOrHide_clicked();
    void on_checkBox_background_switch_clicked();
    void on_pushButton_Left_clicked();
    void on_pushButton_Right_clicked();
    void on_horizontalSlider_ScrollSpeed_valueChanged();
    void on_horizontalSlider_ScrollSpeed_sliderReleased();
    void on_toolButton_CharRGB_clicked();
    void on_toolButton_background_RGB_clicked();
    void on_pushButton_clicked();
    void on_m_pBtnOK_clicked();
    void on_m_pBtnCancel_clicked();
    void on_m_pBtnCloseDialog_clicked();

private:
    // Connected by the constructor: their names match no widget of the form,
    // and as plain members they stay out of the by-name connection (which
    // would log a warning for each on every opening).
    void on_Btton_Bold_clicked();
    void on_Btton_ltalic_clicked();
    void on_Btton_Underline_clicked();
    void on_Btton_SendFontdata_clicked();
    void on_Btton_BrowseQImageURL_clicked();
    void on_Btton_Sendroutepicture_clicked();

    void sendToDevice(const QString &text);
    void queryCaption();
    void sendSpeed();
    // Both position fields as one command, when both hold a whole value;
    // false after the refusal notice.
    bool sendPosition();
    void markDirection(bool left);
    void setColorButton(QWidget *button, int red, int green, int blue);

    Ui::CDlgInputSignalCharInfo *ui;
    int m_nPort = 0;
    int m_nBoldClicks = 0;
    int m_nItalicClicks = 0;
    int m_nUnderlineClicks = 0;
    QFont m_font;
    int m_charRgb[3] = {0, 0, 0};
    int m_backgroundRgb[3] = {0, 0, 0};
    CReplyPoll *m_pPoll = nullptr;
    class WholeNumberField *m_positionX = nullptr;
    WholeNumberField *m_positionY = nullptr;
    // Swallows the next slider step that is not a drag, so a speed that a
    // device answer set is not sent back.
    bool m_bSpeedEchoGuard = true;
};
