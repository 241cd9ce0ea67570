/*
 * Dialog that sets one matrix output's resolution in two ways. setOutput stores the port, fills
 * the standard list for the port's card type, takes the current resolution's width and height as
 * upper bounds of the custom fields, and selects that resolution. A standard choice is turned into
 * an index by getResolutionIndex and sent through CBaseHost. A custom size is sent as a raw canvas
 * command, with a refresh rate picked from the size.
 */
#include "cdlgresolutionsettings.h"
#include "ui_cdlgresolutionsettings.h"

#include "cbasehost.h"
#include "cdatamatrixoutput.h"
#include "cdatamatrixoutputmgr.h"
#include "cmodelvariant.h"
#include "directcommand.h"
#include "paneldrag.h"

#include <QIntValidator>
#include <QMouseEvent>

namespace {

const QStringList kGeneral = {
    "800x600x60Hz",   "1024x768x60Hz",  "1280x720x50Hz",  "1280x720x60Hz",  "1280x768x60Hz",  "1280x800x60Hz",
    "1280x960x60Hz",  "1280x1024x60Hz", "1360x768x60Hz",  "1366x768x60Hz",  "1440x900x60Hz",  "1600x900x60Hz",
    "1600x1200x60Hz", "1920x540x50Hz",  "1920x540x60Hz",  "1920x1080x50Hz", "1920x1080x60Hz", "1920x1200x60Hz",
};
const QStringList kBroadcast = {
    "1280x720x50Hz",  "1280x720x60Hz",  "1920x540x50Hz",  "1920x540x60Hz",
    "1920x1080x50Hz", "1920x1080x60Hz", "1920x1080x25Hz", "1920x1080x30Hz",
};
const QStringList kHdLowRate = {"1920x1080x25Hz", "1920x1080x30Hz"};
const QStringList kFourK = {
    "1920x1080x25Hz", "1920x1080x30Hz", "2560x1080x25Hz", "2560x1080x30Hz",
    "3840x2160x25Hz", "3840x2160x30Hz", "4096x2160x25Hz", "4096x2160x30Hz",
};
const QStringList kUhd60 = {"3840x2160x60Hz", "4096x2160x60Hz"};

// These are the parts of the standard list; a card's entry joins its parts in the order listed.
enum Part { General, Broadcast, HdLowRate, FourK, Uhd60, Uhd60IfStandardModel };

struct CardList
{
    QList<int> cardTypes;
    QList<Part> parts;
};

// Card types not listed offer the general list alone (16 "IP" among them).
const CardList kCardLists[] = {
    {{7}, {Broadcast}},                                      // SDI
    {{5, 6}, {General, HdLowRate}},                          // HDMI, DVI
    {{14, 19, 20}, {General, FourK}},                        // DU-link, Fiber-4K, CAT-4K
    {{15}, {General, FourK, Uhd60IfStandardModel}},          // HDMI-4K
    {{1001, 1002, 1003, 1004, 1005}, {General, Uhd60}},      // UHD cards and ECHO
};

// In the order they are searched for: a text holding several resolutions
// takes the first found here.
const struct
{
    const char *text;
    // The command index of each text; getResolutionIndex uses 0 for no match and 2 for the unknown
    // text.
    int index;
} kResolutionIndices[] = {
    {"800x600x60Hz", 3},    {"1024x768x60Hz", 4},   {"1280x720x50Hz", 5},   {"1280x720x60Hz", 6},
    {"1280x768x60Hz", 7},   {"1280x800x60Hz", 8},   {"1280x960x60Hz", 9},   {"1280x1024x60Hz", 10},
    {"1360x768x60Hz", 11},  {"1366x768x60Hz", 12},  {"1440x900x60Hz", 13},  {"1600x900x60Hz", 14},
    {"1600x1200x60Hz", 15}, {"1920x540x50Hz", 16},  {"1920x540x60Hz", 17},  {"1920x1080x25Hz", 18},
    {"1920x1080x30Hz", 19}, {"1920x1080x50Hz", 20}, {"1920x1080x60Hz", 21}, {"1920x1200x60Hz", 22},
    {"2560x1080x25Hz", 24}, {"2560x1080x30Hz", 25}, {"3840x2160x25Hz", 26}, {"3840x2160x30Hz", 27},
    {"4096x2160x25Hz", 28}, {"4096x2160x30Hz", 29}, {"3840x2160x60Hz", 31}, {"4096x2160x60Hz", 30},
};

// "1920x1080x60Hz": the numbers before the first and between the first and
// second "x"; a part that is not a number reads as 0, and a text without
// "x" ("noinput") as 0 x 0.
QPair<int, int> sizeOf(const QString &resolution)
{
    // For example, "1920x1080x60Hz" has its x at 4 and 9, so the width is "1920" and the height is
    // mid(5, 4) = "1080"; "1280x720", with one x, takes everything after it as the height.
    const int first = resolution.indexOf(QLatin1Char('x'));
    if (first < 0)
        return {0, 0};
    const int second = resolution.indexOf(QLatin1Char('x'), first + 1);
    const QString height = second < 0 ? resolution.mid(first + 1) : resolution.mid(first + 1, second - first - 1);
    return {resolution.left(first).toInt(), height.toInt()};
}

} // namespace

int getResolutionIndex(const QString &text)
{
    // This is a plain substring search in table order, so text around a resolution does not stop a
    // match.
    for (const auto &entry : kResolutionIndices) {
        if (text.contains(QLatin1String(entry.text)))
            return entry.index;
    }
    // tr() turns this into the current language's text before the search.
    if (text.contains(CDlgResolutionSettings::tr("unknow")))
        return 2;
    return 0;
}

CDlgResolutionSettings::CDlgResolutionSettings(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::CDlgResolutionSettings)
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowOpacity(1.0);
    // The validators keep the custom fields to integer text.
    ui->Custom_width->setValidator(new QIntValidator(ui->Custom_width));
    ui->Custom_height->setValidator(new QIntValidator(ui->Custom_height));
}

CDlgResolutionSettings::~CDlgResolutionSettings()
{
    delete ui;
}

QStringList CDlgResolutionSettings::standardResolutions(int cardType)
{
    QList<Part> parts = {General};
    // The loop does not stop at a match, so a card type listed in several entries takes the last
    // one; a type listed in none keeps the general list.
    for (const CardList &list : kCardLists) {
        if (list.cardTypes.contains(cardType))
            parts = list.parts;
    }
    QStringList entries;
    for (Part part : parts) {
        switch (part) {
        case General: entries += kGeneral; break;
        case Broadcast: entries += kBroadcast; break;
        case HdLowRate: entries += kHdLowRate; break;
        case FourK: entries += kFourK; break;
        case Uhd60: entries += kUhd60; break;
        case Uhd60IfStandardModel:
            // For example, card 15 gives 18 + 8 = 26 entries, or 28 when the model variant is 0.
            if (CModelVariant::instance()->variant() == 0)
                entries += kUhd60;
            break;
        }
    }
    return entries;
}

void CDlgResolutionSettings::setOutput(int port)
{
    m_nPort = port;
    // Without the manager or data for the port, only the port is kept: the list stays empty and
    // the fields keep their text.
    const CDataMatrixOutput *output = g_pDataMatrixOutputMgr ? g_pDataMatrixOutputMgr->dataOfPort(port) : nullptr;
    if (!output)
        return;
    fillResolutionList(output->m_nCardType);
    takeCurrentSize(output->m_strResolution);
    // The match is exact and case-sensitive; a current resolution that the card's list lacks is
    // appended, so it can still be shown as selected.
    int index = ui->StandardResolutionList->findText(output->m_strResolution,
                                                     Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index < 0) {
        ui->StandardResolutionList->addItem(output->m_strResolution);
        index = ui->StandardResolutionList->count() - 1;
    }
    ui->StandardResolutionList->setCurrentIndex(index);
}

void CDlgResolutionSettings::fillResolutionList(int cardType)
{
    // The empty first entry sends nothing if chosen, because on_SetStandardResolution_clicked
    // returns on empty text.
    ui->StandardResolutionList->addItem(QString());
    ui->StandardResolutionList->addItems(standardResolutions(cardType));
    // Card type 16 shows its list but cannot change it.
    ui->StandardResolutionList->setEnabled(cardType != 16);
}

void CDlgResolutionSettings::takeCurrentSize(const QString &resolution)
{
    const QPair<int, int> size = sizeOf(resolution);
    // Bounds of 0, from a text without x such as "noinput", leave boundField with only the lower
    // limit of 1.
    m_nCurWidth = size.first;
    m_nCurHeight = size.second;
    ui->Custom_width->setText(QString::number(size.first));
    ui->Custom_height->setText(QString::number(size.second));
}

void CDlgResolutionSettings::on_m_pBtnCloseDialog_clicked()
{
    close();
}

void CDlgResolutionSettings::on_btn_close_clicked()
{
    close();
}

void CDlgResolutionSettings::on_SetStandardResolution_clicked()
{
    const QString text = ui->StandardResolutionList->currentText();
    if (text.isEmpty())
        return;
    // The index goes out first; then the chosen size becomes the custom fields and their new
    // bounds.
    CBaseHost::instance()->SendPortResolution(uint(m_nPort), uint(getResolutionIndex(text.trimmed())));
    takeCurrentSize(text);
}

void CDlgResolutionSettings::on_Custom_width_textChanged(QString text)
{
    boundField(text, m_nCurWidth, ui->Custom_width);
}

void CDlgResolutionSettings::on_Custom_height_textChanged(QString text)
{
    boundField(text, m_nCurHeight, ui->Custom_height);
}

void CDlgResolutionSettings::boundField(const QString &text, int bound, QLineEdit *field)
{
    // Each replacement re-enters the field's handler with the new text.
    const int value = text.toInt();
    // With a bound of 1920, "0" or an empty text becomes "1", "2500" becomes "1920", and "1600"
    // stays as it is.
    if (value < 1)
        field->setText(QStringLiteral("1"));
    else if (bound > 0 && value >= bound)
        field->setText(QString::number(bound));
}

void CDlgResolutionSettings::on_SetCustomResolution_clicked()
{
    const int width = ui->Custom_width->text().toInt();
    const int height = ui->Custom_height->text().toInt();
    // A size with either side above 1920 x 1080 takes 30 Hz: 3840 x 2160 on port 5 sends
    // "<#Canvas5,3840,2160,30>", while 1920 x 1080 sends 60.
    const QString refresh = (width > 1920 || height > 1080) ? QStringLiteral("30") : QStringLiteral("60");
    // The fields' texts are sent as they stand, not the parsed numbers.
    sendRawCommand(QStringLiteral("<#Canvas%1,%2,%3,%4>")
                       .arg(m_nPort)
                       .arg(ui->Custom_width->text(), ui->Custom_height->text(), refresh));
}

void CDlgResolutionSettings::sendRawCommand(const QString &text)
{
    sendWhileConnected(text);
}

void CDlgResolutionSettings::mousePressEvent(QMouseEvent *event)
{
    if (!PanelDrag::press(event, m_lastScreenPos, m_bDragging))
        QDialog::mousePressEvent(event);
}

void CDlgResolutionSettings::mouseReleaseEvent(QMouseEvent *event)
{
    // Only a left-button release ends a drag; the event still reaches QDialog.
    if (event->button() == Qt::LeftButton)
        m_bDragging = false;
    QDialog::mouseReleaseEvent(event);
}

void CDlgResolutionSettings::mouseMoveEvent(QMouseEvent *event)
{
    if (!PanelDrag::move(this, event, m_lastScreenPos, m_bDragging))
        QDialog::mouseMoveEvent(event);
}
