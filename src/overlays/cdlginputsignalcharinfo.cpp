/*
 * Edits the on-screen caption of one input port on the device. Each user action sends a short text
 * command through OverlayLink, and the device's answer to a SetOSD query fills in the dialog.
 * Answer lines collect in the host's osdReplies list. A CReplyPoll is given parseOsdReply() as its
 * line handler and queryCaption() as its requery, and it is stopped once the direction line
 * arrives. The caption text is rendered to a bitmap work file; that file, or a user-chosen
 * picture, is written over the host's image socket between start and end markers.
 */
#include "cdlginputsignalcharinfo.h"
#include "ui_cdlginputsignalcharinfo.h"

#include "apppaths.h"
#include "cbasehost.h"
#include "conebitpicture.h"
#include "creplypoll.h"
#include "cdlginputormessage.h"
#include "overlaylink.h"
#include "stylehelpers.h"
#include "wholenumberfield.h"

#include <QColorDialog>
#include <QDebug>
#include <QFileDialog>
#include <QTcpSocket>

namespace {

const char *const kMarked = "Color:#EEE;background:#444;";
const char *const kUnmarked = "QPushButton:pressed,QPushButton:hover{Color:#EEE;background:#444;}";
const int kPositionLimit = 1000;

// The value after `tag`, cut at `separators` in turn: the next separator
// ends each value; a missing one lets the value run to the end of the line.
QStringList replyValues(const QString &line, int tagLength, const QList<QChar> &separators)
{
    QStringList values;
    int from = tagLength;
    for (const QChar separator : separators) {
        int end = line.indexOf(separator, from);
        if (end < 0)
            end = line.size();
        values << line.mid(from, end - from);
        from = end + 1;
    }
    return values;
}

int toNumber(const QString &text)
{
    // QString::toInt gives 0 for text that is not a whole number, so a malformed value reads as 0.
    return text.toInt();
}

} // namespace

CDlgInputSignalCharInfo::CDlgInputSignalCharInfo(QWidget *parent, int port)
    : CDialog(parent)
    , ui(new Ui::CDlgInputSignalCharInfo)
    , m_nPort(port)
{
    ui->setupUi(this);
    setTitleWidget(ui->frame, ui->lineEdit_Fontchar);

    // Held as members so they can be replaced. The colour dialog opens on white, and cancelling it
    // gives an invalid colour that the button handlers ignore.
    colorPicker = [] { return QColorDialog::getColor(Qt::white, nullptr, QString()); };
    imageFileChooser = [this] {
        return QFileDialog::getOpenFileName(
            this, tr("请选择图片路径"), QStringLiteral("/"),
            tr("支持图片文件 (*.bmp *.png *.jpg *.jpeg *.tga *.tiff);; 所有文件(*.*);;"));
    };

    fillFontFamilyBox(ui->comboBox_Fontfamily, QStringLiteral("Microsoft YaHei UI"));
    for (int size = 1; size <= 100; ++size)
        ui->comboBox_FontSize->addItem(QString::number(size));
    ui->comboBox_FontSize->setCurrentText(QStringLiteral("35"));

    // The position counts once a whole value is typed and Return pressed or
    // the field left.
    m_positionX = new WholeNumberField(ui->lineEdit_Char_X, 0, kPositionLimit);
    m_positionY = new WholeNumberField(ui->lineEdit_Char_Y, 0, kPositionLimit);
    for (WholeNumberField *field : {m_positionX, m_positionY})
        connect(field, &WholeNumberField::committed, this, [this] { sendPosition(); });

    connect(ui->pushButton_Fontbold, &QPushButton::clicked, this, &CDlgInputSignalCharInfo::on_Btton_Bold_clicked);
    connect(ui->pushButton_Fontltalic, &QPushButton::clicked, this,
            &CDlgInputSignalCharInfo::on_Btton_ltalic_clicked);
    connect(ui->pushButton_FontUnderline, &QPushButton::clicked, this,
            &CDlgInputSignalCharInfo::on_Btton_Underline_clicked);
    connect(ui->pushButton_SendFontdata, &QPushButton::clicked, this,
            &CDlgInputSignalCharInfo::on_Btton_SendFontdata_clicked);
    connect(ui->pushButton_SelectImageURL, &QPushButton::clicked, this,
            &CDlgInputSignalCharInfo::on_Btton_BrowseQImageURL_clicked);
    connect(ui->pushButton_SendImage, &QPushButton::clicked, this,
            &CDlgInputSignalCharInfo::on_Btton_Sendroutepicture_clicked);

    CBaseHost *host = CBaseHost::instance();
    // The poll reads the host's shared osdReplies list, so lines from other sources that land
    // there are parsed too.
    m_pPoll = new CReplyPoll(&host->osdReplies, this);
    m_pPoll->parseLine = [this](const QString &line) { parseOsdReply(line); };
    m_pPoll->requery = [this] { queryCaption(); };
    // Lines left from another input's dialog must never show as this
    // input's state: the list is emptied whether or not a query goes out.
    host->osdReplies.clear();
    // Without a link no query goes out, but the poll is started either way.
    if (OverlayLink::isLinked()) {
        queryCaption();
        m_pPoll->resetTicks();
    }
    m_pPoll->start();
}

CDlgInputSignalCharInfo::~CDlgInputSignalCharInfo()
{
    delete ui;
}

// Only later commands use the new port; the query sent at construction used the port given then.
void CDlgInputSignalCharInfo::setStationTitle(const QString &name, int port)
{
    ui->lblTitle_2->setText(tr("Station Mark(%1)").arg(name));
    m_nPort = port;
}

// Fixed paths under appDir, so each render or picture send overwrites the same file.
QString CDlgInputSignalCharInfo::textWorkFile()
{
    return appDir + QStringLiteral("/ConversionProcessing/CharacterLogo/CharImage.bmp");
}

QString CDlgInputSignalCharInfo::pictureWorkFile()
{
    return appDir + QStringLiteral("/ConversionProcessing/CharacterLogo/SendlocalImage.bmp");
}

// ---- device ----

void CDlgInputSignalCharInfo::sendToDevice(const QString &text)
{
    OverlayLink::sendRaw(text);
}

void CDlgInputSignalCharInfo::queryCaption()
{
    CBaseHost::instance()->osdReplies.clear();
    // For port 3 this sends "SetOSD3."; clearing first keeps older lines from being read as this
    // answer.
    sendToDevice(QStringLiteral("SetOSD%1.").arg(m_nPort));
}

void CDlgInputSignalCharInfo::parseOsdReply(const QString &line)
{
    using Apply = std::function<void(const QString &)>;
    // Separator lists for three values, two values and one value, each ending at '>'.
    const QList<QChar> three = {QLatin1Char(','), QLatin1Char(','), QLatin1Char('>')};
    const QList<QChar> pair = {QLatin1Char(','), QLatin1Char('>')};
    const QList<QChar> single = {QLatin1Char('>')};

    // rgb must point at three ints, either m_charRgb or m_backgroundRgb; the button is recoloured
    // from the stored values.
    const auto storeColor = [this, three](const QString &l, int tagLength, int *rgb, QWidget *button) {
        const QStringList v = replyValues(l, tagLength, three);
        for (int i = 0; i < 3; ++i)
            rgb[i] = toNumber(v.at(i));
        setColorButton(button, rgb[0], rgb[1], rgb[2]);
    };

    // Each tag is tested on its own: several may act on one line.
    const struct
    {
        const char *tag;
        Apply apply;
    } table[] = {
        {"<OSD Opened>", [this](const QString &) { ui->checkBox_ShowOrHide->setChecked(true); }},
        {"<OSD Closed>", [this](const QString &) { ui->checkBox_ShowOrHide->setChecked(false); }},
        {"<Color", [&](const QString &l) { storeColor(l, 6, m_charRgb, ui->toolButton_CharRGB); }},
        {"<CharPos",
         [&](const QString &l) {
             // Shown as the device wrote them, without a check.
             const QStringList v = replyValues(l, 8, pair);
             ui->lineEdit_Char_X->setText(v.at(0));
             ui->lineEdit_Char_Y->setText(v.at(1));
         }},
        {"<OSD Bgcolor Opened>", [this](const QString &) { ui->checkBox_background_switch->setChecked(true); }},
        {"<OSD Bgcolor Closed>", [this](const QString &) { ui->checkBox_background_switch->setChecked(false); }},
        {"<BgColor", [&](const QString &l) { storeColor(l, 8, m_backgroundRgb, ui->toolButton_background_RGB); }},
        {"<CharSpeed",
         [&](const QString &l) {
             const int speed = toNumber(replyValues(l, 10, single).at(0));
             // setValue() can fire valueChanged, and the guard lets that handler skip sending the
             // device's own value back to it.
             m_bSpeedEchoGuard = true;
             ui->horizontalSlider_ScrollSpeed->setValue(speed);
             ui->label_speed->setText(QString::number(speed));
         }},
        {"<CharDir",
         [&](const QString &l) {
             // The last line of the answer.
             const int direction = toNumber(replyValues(l, 8, single).at(0));
             // 1 marks Left and 2 marks Right. Any other value leaves both buttons alone, and the
             // opposite button's style is not cleared here.
             if (direction == 1)
                 ui->pushButton_Left->setStyleSheet(QLatin1String(kMarked));
             else if (direction == 2)
                 ui->pushButton_Right->setStyleSheet(QLatin1String(kMarked));
             // Polling ends on this line whatever direction it carried.
             m_pPoll->stop();
         }},
    };
    for (const auto &entry : table) {
        if (line.startsWith(QLatin1String(entry.tag)))
            entry.apply(line);
    }
}

// ---- user actions ----

void CDlgInputSignalCharInfo::on_checkBox_ShowOrHide_clicked()
{
    // A checkable box has already changed state when clicked fires, so a now-checked box sends
    // CharOpen.
    sendToDevice(ui->checkBox_ShowOrHide->isChecked() ? QStringLiteral("CharOpen.") : QStringLiteral("CharClose."));
}

void CDlgInputSignalCharInfo::on_checkBox_background_switch_clicked()
{
    sendToDevice(ui->checkBox_background_switch->isChecked() ? QStringLiteral("CharBgOpen.")
                                                             : QStringLiteral("CharBgClose."));
}

void CDlgInputSignalCharInfo::markDirection(bool left)
{
    (left ? ui->pushButton_Left : ui->pushButton_Right)->setStyleSheet(QLatin1String(kMarked));
    (left ? ui->pushButton_Right : ui->pushButton_Left)->setStyleSheet(QLatin1String(kUnmarked));
}

void CDlgInputSignalCharInfo::on_pushButton_Left_clicked()
{
    markDirection(true);
    sendToDevice(QStringLiteral("<#CharDir1>"));
}

void CDlgInputSignalCharInfo::on_pushButton_Right_clicked()
{
    markDirection(false);
    sendToDevice(QStringLiteral("<#CharDir2>"));
}

void CDlgInputSignalCharInfo::on_horizontalSlider_ScrollSpeed_valueChanged()
{
    QSlider *slider = ui->horizontalSlider_ScrollSpeed;
    ui->label_speed->setText(QString::number(slider->value()));
    // A drag sends once, on release.
    if (slider->isSliderDown())
        return;
    // This swallows the single change caused by a device <CharSpeed line.
    if (m_bSpeedEchoGuard) {
        m_bSpeedEchoGuard = false;
        return;
    }
    sendToDevice(QStringLiteral("<#CharSpeed%1>").arg(slider->value()));
}

void CDlgInputSignalCharInfo::on_horizontalSlider_ScrollSpeed_sliderReleased()
{
    // valueChanged sends nothing while the slider is held, so the value goes out once, here.
    sendSpeed();
}

void CDlgInputSignalCharInfo::sendSpeed()
{
    const int value = ui->horizontalSlider_ScrollSpeed->value();
    ui->label_speed->setText(QString::number(value));
    sendToDevice(QStringLiteral("<#CharSpeed%1>").arg(value));
}

void CDlgInputSignalCharInfo::setColorButton(QWidget *button, int red, int green, int blue)
{
    button->setStyleSheet(QStringLiteral("background-color:rgb(%1,%2,%3)").arg(red).arg(green).arg(blue));
}

void CDlgInputSignalCharInfo::on_toolButton_CharRGB_clicked()
{
    // With no picker, or a cancelled dialog, the colour is invalid and neither the device nor the
    // button changes.
    const QColor color = colorPicker ? colorPicker() : QColor();
    if (!color.isValid())
        return;
    m_charRgb[0] = color.red();
    m_charRgb[1] = color.green();
    m_charRgb[2] = color.blue();
    sendToDevice(QStringLiteral("<#CharColor%1,%2,%3>").arg(m_charRgb[0]).arg(m_charRgb[1]).arg(m_charRgb[2]));
    setColorButton(ui->toolButton_CharRGB, m_charRgb[0], m_charRgb[1], m_charRgb[2]);
}

void CDlgInputSignalCharInfo::on_toolButton_background_RGB_clicked()
{
    const QColor color = colorPicker ? colorPicker() : QColor();
    if (!color.isValid())
        return;
    m_backgroundRgb[0] = color.red();
    m_backgroundRgb[1] = color.green();
    m_backgroundRgb[2] = color.blue();
    sendToDevice(QStringLiteral("<#CharBgColor%1,%2,%3>")
                     .arg(m_backgroundRgb[0])
                     .arg(m_backgroundRgb[1])
                     .arg(m_backgroundRgb[2]));
    setColorButton(ui->toolButton_background_RGB, m_backgroundRgb[0], m_backgroundRgb[1], m_backgroundRgb[2]);
}

bool CDlgInputSignalCharInfo::sendPosition()
{
    int x = 0;
    int y = 0;
    // When the fields do not yield a pair, nothing is sent and false tells on_m_pBtnOK_clicked to
    // stay open.
    if (!WholeNumberField::takePair(m_positionX, m_positionY, &x, &y))
        return false;
    sendToDevice(QStringLiteral("<#CharPos%1,%2>").arg(x).arg(y));
    return true;
}

void CDlgInputSignalCharInfo::on_pushButton_clicked()
{
    // Erase is sent without the '#' used by the setting commands.
    sendToDevice(QStringLiteral("<CharErase>"));
}

void CDlgInputSignalCharInfo::on_m_pBtnOK_clicked()
{
    // Speed goes out on every OK; a value of 20 sends "<#CharSpeed20>".
    sendSpeed();
    // Fields the device never filled would move the caption to 0,0.
    // A field that holds no whole value keeps the dialog open with its notice.
    if (!ui->lineEdit_Char_X->text().isEmpty() && !ui->lineEdit_Char_Y->text().isEmpty() && !sendPosition())
        return;
    close();
}

void CDlgInputSignalCharInfo::on_m_pBtnCancel_clicked()
{
    close();
}

void CDlgInputSignalCharInfo::on_m_pBtnCloseDialog_clicked()
{
    close();
}

// ---- caption font ----

void CDlgInputSignalCharInfo::on_Btton_Bold_clicked()
{
    // The click counter, not m_font, decides the state: even counts turn bold on and odd counts
    // turn it off, so the first click sets bold and the second clears it.
    const bool on = m_nBoldClicks % 2 == 0;
    m_font.setWeight(on ? QFont::Bold : QFont::Normal);
    ui->pushButton_Fontbold->setStyleSheet(QLatin1String(on ? kMarked : kUnmarked));
    ++m_nBoldClicks;
}

void CDlgInputSignalCharInfo::on_Btton_ltalic_clicked()
{
    const bool on = m_nItalicClicks % 2 == 0;
    m_font.setStyle(on ? QFont::StyleItalic : QFont::StyleNormal);
    ui->pushButton_Fontltalic->setStyleSheet(QLatin1String(on ? kMarked : kUnmarked));
    ++m_nItalicClicks;
}

void CDlgInputSignalCharInfo::on_Btton_Underline_clicked()
{
    const bool on = m_nUnderlineClicks % 2 == 0;
    m_font.setUnderline(on);
    ui->pushButton_FontUnderline->setStyleSheet(QLatin1String(on ? kMarked : kUnmarked));
    ++m_nUnderlineClicks;
}

// ---- caption picture ----

QString CDlgInputSignalCharInfo::renderCaptionBitmap()
{
    const QString padded = COneBitPicture::paddedText(ui->lineEdit_Fontchar->text(), m_font);
    m_font.setFamily(ui->comboBox_Fontfamily->currentText());
    m_font.setPointSize(ui->comboBox_FontSize->currentText().toInt());
    const QImage rendered = COneBitPicture::renderText(padded, m_font, QSize(8, 5));
    const QString path = textWorkFile();
    // A failed write gives an empty path, which the send handler treats as a render failure.
    return COneBitPicture::writeRendered(rendered, path) ? path : QString();
}

qint64 CDlgInputSignalCharInfo::bmpByteSize(const QString &path) const
{
    return COneBitPicture::bmpBytes(path).size();
}

bool CDlgInputSignalCharInfo::sendOsdImage(const QString &path)
{
    const QByteArray picture = COneBitPicture::bmpBytes(path);
    // Empty picture bytes return false, so the caller shows the failure notice.
    if (picture.isEmpty())
        return false;
    CBaseHost *host = CBaseHost::instance();
    if (!host->connected || !host->imageSocket) {
        qDebug() << "send socket error";
        return true;
    }
    qDebug() << "start osd font image send";
    // Framing: "<Osd_start><Port_num" plus the port, then the raw bitmap bytes, then "<Osd_end>";
    // for port 2 it begins "<Osd_start><Port_num2>".
    host->imageSocket->write(QStringLiteral("<Osd_start><Port_num%1>").arg(m_nPort).toUtf8());
    host->imageSocket->write(picture);
    host->imageSocket->write(QByteArrayLiteral("<Osd_end>"));
    qDebug() << "start osd font image send";
    return true;
}

void CDlgInputSignalCharInfo::on_Btton_SendFontdata_clicked()
{
    const QString path = renderCaptionBitmap();
    // A failed render gives -1, so one size check covers a missing file and an empty one alike.
    const qint64 size = path.isEmpty() ? -1 : bmpByteSize(path);
    if (size <= 0) {
        COneBitPicture::showFailure(this);
        return;
    }
    // An oversized caption gets its own notice instead of the generic failure, and it is not sent.
    if (!COneBitPicture::fitsCaptionLimit(size)) {
        CDlgInputOrMessage notice(CDlgInputOrMessage::Notice, tr("Warning"), tr("字符过大,无法响应请求"), QString(),
                                  this);
        notice.exec();
        return;
    }
    if (!sendOsdImage(path))
        COneBitPicture::showFailure(this);
}

void CDlgInputSignalCharInfo::on_Btton_BrowseQImageURL_clicked()
{
    // A cancelled chooser returns an empty path, and the field keeps its old text.
    const QString path = imageFileChooser ? imageFileChooser() : QString();
    if (!path.isEmpty())
        ui->lineEdit_ImageUrl->setText(path);
}

void CDlgInputSignalCharInfo::on_Btton_Sendroutepicture_clicked()
{
    const QString source = ui->lineEdit_ImageUrl->text();
    if (source.isEmpty())
        return;
    const QString path = pictureWorkFile();
    // The chosen file is first converted into the picture work file; if the conversion fails,
    // nothing is sent and the failure notice shows.
    if (!COneBitPicture::writeFromFile(source, path) || !sendOsdImage(path))
        COneBitPicture::showFailure(this);
}
