/*
 * Drives a splice wall's scrolling subtitle, and the clock of its output ports, through text
 * commands sent over OverlayLink. Subtitle commands carry the wall chosen in the wall list.
 * queryTitle clears the host's titleReplies and asks for the wall's state; the CReplyPoll made in
 * the constructor then feeds each reply line to parseCaptionReply, which sets the controls and
 * stops the poll on the last expected answer. Subtitle text is rendered, or a picture converted,
 * into a one-bit BMP work file, checked against the wall's pixel width and uploaded on the host's
 * image socket. refreshFromDevice rebuilds the lists and restarts this read-back.
 */
#include "cdlgsplicecaptionsetting.h"
#include "ui_cdlgsplicecaptionsetting.h"

#include "apppaths.h"
#include "cbasehost.h"
#include "cdlginputormessage.h"
#include "conebitpicture.h"
#include "creplypoll.h"
#include "overlaylink.h"
#include "portscanentry.h"
#include "runtimestate.h"
#include "stylehelpers.h"
#include "wholenumberfield.h"

#include <QColorDialog>
#include <QDateTime>
#include <QDebug>
#include <QFileDialog>
#include <QFontMetrics>
#include <QImageReader>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTcpSocket>

namespace {

// Style sheets for a direction or style button that is on, and for one that is off; the off sheet
// shows the on look only while the button is pressed or hovered.
const char *const kCaptionMarked = "Color:#EEE;background:#444;";
const char *const kCaptionUnmarked = "QPushButton:pressed,QPushButton:hover{Color:#EEE;background:#444;}";
// The vertical field's limit. The device is sent a tenth of the value, so 2000 travels as 200.
const int kPositionVLimit = 2000;
// The device takes the horizontal and the clock positions in pixels; no
// limit of its own is known beyond its 16-bit values.
const int kCaptionPositionLimit = 65535;
// Rights 13 to 17 belong to walls 1 to 5: a wall is listed only when right 13 + wall - 1 is
// granted.
const int kFirstWallRight = 13;

// The values of a reply line: they follow its first "," (the line's start
// when it has none), each ends at the next separator in `separators`; a
// missing separator lets the value run to the end of the line.
QStringList valuesAfterComma(const QString &line, const QList<QChar> &separators)
{
    // Example: "<^TitleColor1,10,20,30>" with the separators , , > gives "10", "20" and "30", the
    // first value starting after the comma that follows the wall number. Once a separator is
    // missing, that value runs to the end and every later one is empty.
    QStringList values;
    // indexOf gives -1 when there is no comma, so from becomes 0.
    int from = line.indexOf(QLatin1Char(',')) + 1;
    for (const QChar separator : separators) {
        int end = line.indexOf(separator, from);
        if (end < 0)
            end = line.size();
        values << line.mid(from, end - from);
        from = end + 1;
    }
    return values;
}

QString singleValue(const QString &line)
{
    // The list always holds one value per separator, so at(0) exists: "<^TitleSpeed1,5>" gives
    // "5".
    return valuesAfterComma(line, {QLatin1Char('>')}).at(0);
}

} // namespace

CDlgSpliceCaptionSetting::CDlgSpliceCaptionSetting(QWidget *parent, FormTiming timing)
    : QDialog(parent)
{
    // Flags before the form: changed afterwards, they re-parent the dialog
    // and Qt polishes every widget of its styled form once more.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    CBaseHost *host = CBaseHost::instance();
    // The poll reads the host's titleReplies: parseLine handles each line, and requery asks the
    // device again.
    m_pPoll = new CReplyPoll(&host->titleReplies, this);
    m_pPoll->parseLine = [this](const QString &line) { parseCaptionReply(line); };
    m_pPoll->requery = [this] { queryTitle(); };

    // The default pickers open Qt's dialogs. On cancel QColorDialog gives an invalid colour and
    // QFileDialog an empty path, which is what pickColor and the Browse button test for.
    colorPicker = [] { return QColorDialog::getColor(Qt::white, nullptr, QString()); };
    imageFileChooser = [this] {
        return QFileDialog::getOpenFileName(
            this, tr("请选择图片路径"), QStringLiteral("/"),
            tr("支持图片文件 (*.bmp *.png *.jpg *.jpeg *.tga *.tiff);; 所有文件(*.*);;"));
    };

    connect(this, &CDlgSpliceCaptionSetting::si_updateTitileOpen, this, &CDlgSpliceCaptionSetting::sl_updateTitileOpen);
    connect(this, &CDlgSpliceCaptionSetting::si_updateTitileClose, this,
            &CDlgSpliceCaptionSetting::sl_updateTitileClose);
    connect(this, &CDlgSpliceCaptionSetting::si_updateTitileBackOpen, this,
            &CDlgSpliceCaptionSetting::sl_updateTitileBackOpen);
    connect(this, &CDlgSpliceCaptionSetting::si_updateTitileBackClose, this,
            &CDlgSpliceCaptionSetting::sl_updateTitileBackClose);
    connect(this, &CDlgSpliceCaptionSetting::si_updateTitileBackColor, this,
            &CDlgSpliceCaptionSetting::sl_updateTitileBackColor);
    connect(this, &CDlgSpliceCaptionSetting::si_updateTitileLeft, this, &CDlgSpliceCaptionSetting::sl_updateTitileLeft);
    connect(this, &CDlgSpliceCaptionSetting::si_updateTitileRight, this,
            &CDlgSpliceCaptionSetting::sl_updateTitileRight);
    connect(this, &CDlgSpliceCaptionSetting::si_updateTitileWide, this, &CDlgSpliceCaptionSetting::sl_updateTitileWide);
    connect(this, &CDlgSpliceCaptionSetting::si_updateTitileColor, this,
            &CDlgSpliceCaptionSetting::sl_updateTitileColor);
    connect(this, &CDlgSpliceCaptionSetting::si_updateTitileSpeed, this,
            &CDlgSpliceCaptionSetting::sl_updateTitileSpeed);
    connect(this, &CDlgSpliceCaptionSetting::si_updateTitilePosH, this, &CDlgSpliceCaptionSetting::sl_updateTitilePosH);
    connect(this, &CDlgSpliceCaptionSetting::si_updateTitilePosV, this, &CDlgSpliceCaptionSetting::sl_updateTitilePosV);

    // buildForm runs when LazyForm builds the form by the given timing, or at the latest when
    // setVisible shows the dialog.
    ui.setBuilder(timing, [this](Ui::CDlgSpliceCaptionSetting *form) { buildForm(form); });
}

void CDlgSpliceCaptionSetting::buildForm(Ui::CDlgSpliceCaptionSetting *form)
{
    form->setupUi(this);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowOpacity(1.0);
    // The title frame and the close button report their events to eventFilter; only the frame's
    // events drag the window.
    ui->frame->installEventFilter(this);
    ui->btnCloseDialog->installEventFilter(this);

    connect(ui->toolButton_dateadntimeONOFF, &SwitchControl::toggled, this,
            &CDlgSpliceCaptionSetting::ONorOFF_TimeAndDate);
    // The combined time-and-date switch stays hidden; it holds a state that the time and date
    // switches drive.
    ui->toolButton_dateadntimeONOFF->hide();
    connect(ui->toolButton_TimeONOFF, &SwitchControl::toggled, this, &CDlgSpliceCaptionSetting::ONorOFF_time);
    connect(ui->toolButton_dateONOFF, &SwitchControl::toggled, this, &CDlgSpliceCaptionSetting::ONorOFF_date);

    // An empty first entry is the "no size" choice that clearClockControls selects. Sizes 100 to
    // 500 follow, so size n sits at index n - 99.
    ui->comboBox_SelectSize->addItem(QString());
    for (int size = 100; size <= 500; ++size)
        ui->comboBox_SelectSize->addItem(QString::number(size));

    ui->pushButton_Subtitleupdate->hide();
    // The device has a scrolling length, but nothing sets it from here.
    ui->lineEdit_scr_len->setEnabled(false);
    ui->lineEdit_scr_len->hide();
    ui->label_2->hide();
    // The upload bar counts to 10000, in the three steps that sendTitleImage sets.
    ui->pgb_upl->setRange(0, 10000);
    ui->pgb_upl->setValue(0);
    attachNumberFields();
    // The titles a language change gives, from the first showing on.
    applyLanguageTitles();
}

void CDlgSpliceCaptionSetting::attachNumberFields()
{
    // Each field takes whole numbers within its range and emits committed with the value. X and
    // the clock position go up to 65535, and the vertical position to 2000.
    m_positionX = new WholeNumberField(ui->lineEdit_Char_X, 0, kCaptionPositionLimit);
    connect(m_positionX, &WholeNumberField::committed, this, &CDlgSpliceCaptionSetting::sendPositionX);
    m_positionY = new WholeNumberField(ui->lineEdit_Char_Y, 0, kPositionVLimit);
    connect(m_positionY, &WholeNumberField::committed, this, &CDlgSpliceCaptionSetting::sendPositionY);
    m_clockX = new WholeNumberField(ui->lineEdit_LocationX, 0, kCaptionPositionLimit);
    m_clockY = new WholeNumberField(ui->lineEdit_LocationY, 0, kCaptionPositionLimit);
    // Either clock field sends both coordinates through sendClockPosition.
    for (WholeNumberField *field : {m_clockX, m_clockY})
        connect(field, &WholeNumberField::committed, this, &CDlgSpliceCaptionSetting::sendClockPosition);
    // The clock's fields are sent together by "Sync to device", as they
    // stand: the device reads the date by position, a year of four digits
    // and two for each other part, so each field takes only that form and a
    // value its place in a date or time can have.
    m_clockTime[0] = new WholeNumberField(ui->lineEdit_timeyear, 1000, 9999, 4);
    m_clockTime[1] = new WholeNumberField(ui->lineEdit_timemoon, 1, 12, 2);
    m_clockTime[2] = new WholeNumberField(ui->lineEdit_timeday, 1, 31, 2);
    m_clockTime[3] = new WholeNumberField(ui->lineEdit_timetime, 0, 23, 2);
    m_clockTime[4] = new WholeNumberField(ui->lineEdit_timeMinute, 0, 59, 2);
    m_clockTime[5] = new WholeNumberField(ui->lineEdit_timeSecond, 0, 59, 2);
}

CDlgSpliceCaptionSetting::~CDlgSpliceCaptionSetting() = default;

void CDlgSpliceCaptionSetting::setVisible(bool visible)
{
    if (visible)
        ui.buildNow();
    QDialog::setVisible(visible);
}

QString CDlgSpliceCaptionSetting::textWorkFile()
{
    // A text render always writes this one path, and a picture conversion the path below.
    return appDir + QStringLiteral("/ConversionProcessing/Subtitle/BackImage.bmp");
}

QString CDlgSpliceCaptionSetting::pictureWorkFile()
{
    return appDir + QStringLiteral("/ConversionProcessing/Subtitle/SendlocalImage.bmp");
}

int CDlgSpliceCaptionSetting::selectedWall() const
{
    // Data outside 1 to 5, including an empty list whose data reads 0, means no wall and gives 0.
    const int wall = ui->comboBoxScreenWall->currentData().toInt();
    return wall >= 1 && wall <= 5 ? wall : 0;
}

// ---- sending ----

void CDlgSpliceCaptionSetting::sendCaptionCommand(const QString &text)
{
    OverlayLink::sendRaw(text);
}

void CDlgSpliceCaptionSetting::sendWallCommand(const QString &text)
{
    // Without a wall the commands would name wall 0.
    const int wall = selectedWall();
    if (wall == 0)
        return;
    // The wall number replaces %1: "<#TitleOpen%1>" on wall 2 becomes "<#TitleOpen2>".
    sendCaptionCommand(text.arg(wall));
}

void CDlgSpliceCaptionSetting::queryTitle()
{
    // Old replies are dropped first, so the poll parses only the answers to this query.
    CBaseHost::instance()->titleReplies.clear();
    sendWallCommand(QStringLiteral("<^Title%1>"));
}

// ---- read-back ----

void CDlgSpliceCaptionSetting::refreshFromDevice()
{
    retranslateTexts();
    if (!OverlayLink::isLinked())
        return;

    // Filling the list is no change of wall.
    unbindWallChange();
    ui->comboBoxScreenWall->clear();
    for (int wall = 1; wall <= 5; ++wall) {
        // Walls are added in order from 1 to 5, each with its number as the item data that
        // selectedWall reads; with no hasRight, no wall is listed.
        if (hasRight && hasRight(kFirstWallRight + wall - 1))
            ui->comboBoxScreenWall->addItem(wallName ? wallName(wall) : QString::number(wall), wall);
    }
    // The runtime's current wall is preselected by its display name when the list holds it.
    if (g_pRuntimeState && wallName) {
        const int current = ui->comboBoxScreenWall->findText(wallName(g_pRuntimeState->currentWall()));
        if (current >= 0)
            ui->comboBoxScreenWall->setCurrentIndex(current);
    }

    ui->comboBox_Fontfamily->clear();
    ui->comboBox_FontSize->clear();
    fillFontFamilies();
    fillFontSizes();

    // Connected again only after the list is filled, so filling it does not run
    // comboBoxScreenWall_Change.
    m_wallChange = connect(ui->comboBoxScreenWall, &QComboBox::currentTextChanged, this,
                           &CDlgSpliceCaptionSetting::comboBoxScreenWall_Change);

    // The clock controls are emptied before the port scan and the answers fill them again.
    clearClockControls();

    if (OverlayLink::isLinked()) {
        ui->comboBox_SelectProt->clear();
        // The empty entry comes first as the "no port" choice, which clockPort reads as empty.
        ui->comboBox_SelectProt->addItem(QString());
        // The port scan is appended in the GUI thread: read as it stands.
        const QStringList entries = CBaseHost::instance()->portEntries;
        for (const QString &entry : entries)
            parseCaptionReply(entry);
        // The wall is queried and the poll's ticks reset; the poll starts only after the clock
        // time fields have been refreshed.
        queryTitle();
        m_pPoll->resetTicks();
    }
    on_pushButton_refreshTime_clicked();
    m_pPoll->start();
}

void CDlgSpliceCaptionSetting::prepareShow()
{
}

void CDlgSpliceCaptionSetting::fillFontFamilies()
{
    fillFontFamilyBox(ui->comboBox_Fontfamily, QStringLiteral("Microsoft YaHei UI"));
}

void CDlgSpliceCaptionSetting::fillFontSizes()
{
    for (int size = 100; size <= 500; ++size)
        ui->comboBox_FontSize->addItem(QString::number(size));
    // Size 200 is the default in the 100 to 500 list.
    ui->comboBox_FontSize->setCurrentText(QStringLiteral("200"));
}

void CDlgSpliceCaptionSetting::clearClockControls()
{
    // findText(QString()) finds each combo's empty entry, which comes first.
    ui->comboBox_SelectProt->setCurrentIndex(ui->comboBox_SelectProt->findText(QString()));
    ui->comboBox_SelectSize->setCurrentIndex(ui->comboBox_SelectSize->findText(QString()));
    if (ui->toolButton_TimeONOFF->isToggled())
        ui->toolButton_TimeONOFF->setToggled(false);
    if (ui->toolButton_dateONOFF->isToggled())
        ui->toolButton_dateONOFF->setToggled(false);
    ui->lineEdit_LocationX->clear();
    ui->lineEdit_LocationY->clear();
}

void CDlgSpliceCaptionSetting::comboBoxScreenWall_Change()
{
    if (!OverlayLink::isLinked())
        return;
    // A new wall reads its subtitle state afresh and empties the text to upload.
    onConnected_6666();
    ui->lineEdit_Fontchar->clear();
}

void CDlgSpliceCaptionSetting::onConnected_6666()
{
    CBaseHost *host = CBaseHost::instance();
    // Without a host connection nothing is queried or polled.
    if (!host->connected)
        return;
    // With a link, the wall is queried and the tick count reset; the poll starts in either case.
    if (host->link) {
        queryTitle();
        m_pPoll->resetTicks();
    }
    m_pPoll->start();
}

void CDlgSpliceCaptionSetting::pollTitleReplies()
{
    m_pPoll->tick();
}

void CDlgSpliceCaptionSetting::parseCaptionReply(const QString &line)
{
    // Separators for three values ending in '>' (colours) and for two values (positions).
    const QList<QChar> three = {QLatin1Char(','), QLatin1Char(','), QLatin1Char('>')};
    const QList<QChar> pair = {QLatin1Char(','), QLatin1Char('>')};
    const auto starts = [&line](const char *tag) { return line.startsWith(QLatin1String(tag)); };
    // Fills m_lastRgb, which the colour buttons share with pickColor; a value that is not a number
    // reads 0.
    const auto readColor = [&] {
        const QStringList v = valuesAfterComma(line, three);
        for (int i = 0; i < 3; ++i)
            m_lastRgb[i] = v.at(i).toInt();
    };

    if (starts("<^CLOCK_")) {
        if (starts("<^CLOCK_SWITCH")) {
            // The codes are "1" for time only, "10" for date only, "11" for both and "0" for
            // neither; any other code leaves the switches as they are.
            const QString code = singleValue(line);
            qDebug() << code;
            // The time toggle, the date toggle, the hidden combined one.
            const struct
            {
                const char *code;
                bool time, date;
            } codes[] = {{"1", true, false}, {"10", false, true}, {"11", true, true}, {"0", false, false}};
            for (const auto &entry : codes) {
                if (code != QLatin1String(entry.code))
                    continue;
                ui->toolButton_TimeONOFF->setToggled(entry.time);
                ui->toolButton_dateONOFF->setToggled(entry.date);
                ui->toolButton_dateadntimeONOFF->setToggled(entry.time && entry.date);
            }
        }
        if (starts("<^CLOCK_SIZE")) {
            // A size that is not in the list leaves the combo as it was.
            const int index = ui->comboBox_SelectSize->findText(singleValue(line));
            if (index >= 0)
                ui->comboBox_SelectSize->setCurrentIndex(index);
        }
        if (starts("<^CLOCK_POS")) {
            const QStringList v = valuesAfterComma(line, pair);
            ui->lineEdit_LocationX->setText(v.at(0));
            ui->lineEdit_LocationY->setText(v.at(1));
            // The position is the last clock answer, so the poll stops once it arrives.
            m_pPoll->stop();
            qDebug() << "Stop Timer";
        }
    }

    if (starts("<^TitleClose"))
        ui->checkBox_switch->setChecked(false);
    else if (starts("<^TitleOpen"))
        ui->checkBox_switch->setChecked(true);
    if (starts("<^TitleLeft"))
        markDirection(true);
    else if (starts("<^TitleRight"))
        markDirection(false);
    if (starts("<^TitleSpeed")) {
        // Example: "<^TitleSpeed1,5>" moves the slider and the label to 5, and with the guard set,
        // valueChanged does not send 5 back.
        const QString speed = singleValue(line);
        m_bSpeedEchoGuard = true;
        ui->horizontalSlider_ScrollSpeed->setValue(speed.toInt());
        ui->label_speed->setText(QString::number(speed.toInt()));
    }
    if (starts("<^TitleColor")) {
        readColor();
        setColorButton(ui->toolButton_CharRGB, m_lastRgb[0], m_lastRgb[1], m_lastRgb[2]);
    }
    if (starts("<^TitlePosH"))
        ui->lineEdit_Char_X->setText(singleValue(line));
    if (starts("<^TitlePosV"))
        ui->lineEdit_Char_Y->setText(QString::number(singleValue(line).toInt() * 10));
    if (starts("<^TitleBgClose"))
        ui->checkBox_background_switch->setChecked(false);
    if (starts("<^TitleBgOpen"))
        ui->checkBox_background_switch->setChecked(true);
    if (starts("<^TitleBgColor")) {
        readColor();
        setColorButton(ui->toolButton_background_RGB, m_lastRgb[0], m_lastRgb[1], m_lastRgb[2]);
        // The background colour is the last subtitle answer, so the poll stops here.
        m_pPoll->stop();
    }
    if (starts("<Port /") && line.contains(QLatin1String("PJ-"))) {
        // A splice-card output can show a clock.
        if (const int port = portOfEntry(line)) {
            ui->comboBox_SelectProt->addItem(QString::number(port));
            ui->comboBox_SelectProt->setCurrentIndex(ui->comboBox_SelectProt->findText(QString()));
        }
    }
}

// ---- notifications: the poll is what fills the controls ----

void CDlgSpliceCaptionSetting::sl_updateTitileOpen() {}
void CDlgSpliceCaptionSetting::sl_updateTitileClose() {}
void CDlgSpliceCaptionSetting::sl_updateTitileBackOpen() {}
void CDlgSpliceCaptionSetting::sl_updateTitileBackClose() {}
void CDlgSpliceCaptionSetting::sl_updateTitileBackColor(int, int, int) {}
void CDlgSpliceCaptionSetting::sl_updateTitileLeft() {}
void CDlgSpliceCaptionSetting::sl_updateTitileRight() {}
void CDlgSpliceCaptionSetting::sl_updateTitileWide(int) {}
void CDlgSpliceCaptionSetting::sl_updateTitileColor(int, int, int) {}
void CDlgSpliceCaptionSetting::sl_updateTitileSpeed(int) {}
void CDlgSpliceCaptionSetting::sl_updateTitilePosH(int) {}
void CDlgSpliceCaptionSetting::sl_updateTitilePosV(int) {}

// ---- subtitle ----

void CDlgSpliceCaptionSetting::on_comboBoxScreenWall_currentIndexChanged(int)
{
}

void CDlgSpliceCaptionSetting::on_checkBox_switch_clicked()
{
}

// Of the two auto-connected clicked overloads, only this bool one sends.
void CDlgSpliceCaptionSetting::on_checkBox_switch_clicked(bool checked)
{
    sendWallCommand(checked ? QStringLiteral("<#TitleOpen%1>") : QStringLiteral("<#TitleClose%1>"));
}

void CDlgSpliceCaptionSetting::on_pushButton_Clear_clicked()
{
    // Erase is sent only while the host is connected.
    if (CBaseHost::instance()->connected)
        sendWallCommand(QStringLiteral("<#EraseTitle%1>"));
}

void CDlgSpliceCaptionSetting::on_pushButton_Save_clicked()
{
    // Save goes through the gateway's sender and shows in the command monitor.
    if (const int wall = selectedWall())
        CBaseHost::instance()->SendSaveTitle(wall);
}

void CDlgSpliceCaptionSetting::sendSpeed(int value)
{
    // Speed 5 on wall 2 goes out as "<#TitleSpeed2,5>".
    sendWallCommand(QStringLiteral("<#TitleSpeed%1,") + QString::number(value) + QLatin1Char('>'));
}

void CDlgSpliceCaptionSetting::on_horizontalSlider_ScrollSpeed_valueChanged(int value)
{
    // With no wall chosen, even the label is left unchanged.
    if (selectedWall() == 0)
        return;
    ui->label_speed->setText(QString::number(value));
    // A drag sends once, on release.
    if (ui->horizontalSlider_ScrollSpeed->isSliderDown())
        return;
    if (m_bSpeedEchoGuard) {
        // The flag clears on the first swallowed step, so the user's next step is sent.
        m_bSpeedEchoGuard = false;
        return;
    }
    sendSpeed(value);
}

// The single send of a drag, carrying the value where the slider was let go.
void CDlgSpliceCaptionSetting::on_horizontalSlider_ScrollSpeed_sliderReleased()
{
    if (selectedWall() == 0)
        return;
    const int value = ui->horizontalSlider_ScrollSpeed->value();
    ui->label_speed->setText(QString::number(value));
    sendSpeed(value);
}

void CDlgSpliceCaptionSetting::markDirection(bool left)
{
    (left ? ui->pushButton_Left : ui->pushButton_Right)->setStyleSheet(QLatin1String(kCaptionMarked));
    (left ? ui->pushButton_Right : ui->pushButton_Left)->setStyleSheet(QLatin1String(kCaptionUnmarked));
}

void CDlgSpliceCaptionSetting::on_pushButton_Left_clicked()
{
    // Without the overlay link the direction is neither sent nor marked.
    if (!OverlayLink::isLinked())
        return;
    sendWallCommand(QStringLiteral("<#TitleLeft%1>"));
    markDirection(true);
}

void CDlgSpliceCaptionSetting::on_pushButton_Right_clicked()
{
    if (!OverlayLink::isLinked())
        return;
    sendWallCommand(QStringLiteral("<#TitleRight%1>"));
    markDirection(false);
}

void CDlgSpliceCaptionSetting::sendPositionX(int x)
{
    // An x of 640 on wall 1 goes out as "<#TitlePosH1,640>".
    sendWallCommand(QStringLiteral("<#TitlePosH%1,") + QString::number(x) + QLatin1Char('>'));
}

void CDlgSpliceCaptionSetting::sendPositionY(int y)
{
    // Integer division: 250 and 255 both travel as 25.
    sendWallCommand(QStringLiteral("<#TitlePosV%1,") + QString::number(y / 10) + QLatin1Char('>'));
}

void CDlgSpliceCaptionSetting::setColorButton(QWidget *button, int red, int green, int blue)
{
    button->setStyleSheet(QStringLiteral("background-color:rgb(%1,%2,%3)").arg(red).arg(green).arg(blue));
}

bool CDlgSpliceCaptionSetting::pickColor()
{
    // A missing picker counts as a cancel.
    const QColor color = colorPicker ? colorPicker() : QColor();
    if (!color.isValid())
        return false;
    // Only an accepted colour replaces m_lastRgb, which the caller then sends and paints.
    m_lastRgb[0] = color.red();
    m_lastRgb[1] = color.green();
    m_lastRgb[2] = color.blue();
    return true;
}

void CDlgSpliceCaptionSetting::on_toolButton_CharRGB_clicked()
{
    if (!pickColor())
        return;
    // The channels are filled in first, which leaves %1 for the wall: pure red on wall 3 becomes
    // "<#TitleColor3,255,0,0>".
    sendWallCommand(QStringLiteral("<#TitleColor%1,") + QStringLiteral("%1,%2,%3>").arg(m_lastRgb[0]).arg(m_lastRgb[1]).arg(m_lastRgb[2]));
    setColorButton(ui->toolButton_CharRGB, m_lastRgb[0], m_lastRgb[1], m_lastRgb[2]);
}

void CDlgSpliceCaptionSetting::on_toolButton_background_RGB_clicked()
{
    if (!pickColor())
        return;
    sendWallCommand(QStringLiteral("<#TitleBgColor%1,") + QStringLiteral("%1,%2,%3>").arg(m_lastRgb[0]).arg(m_lastRgb[1]).arg(m_lastRgb[2]));
    setColorButton(ui->toolButton_background_RGB, m_lastRgb[0], m_lastRgb[1], m_lastRgb[2]);
}

void CDlgSpliceCaptionSetting::on_checkBox_background_switch_clicked(bool checked)
{
    // The box is set to the clicked state again after the send.
    sendWallCommand(checked ? QStringLiteral("<#TitleBgOpen%1>") : QStringLiteral("<#TitleBgClose%1>"));
    ui->checkBox_background_switch->setChecked(checked);
}

void CDlgSpliceCaptionSetting::on_pushButton_Subtitleupdate_clicked()
{
    sendWallCommand(QStringLiteral("<#TitleUpdate%1>"));
}

// ---- subtitle font ----

void CDlgSpliceCaptionSetting::on_pushButton_Fontbold_clicked()
{
    if (!OverlayLink::isLinked())
        return;
    // The click count alternates the style, and an even count turns it on: the first click makes
    // the font bold, the second normal. While unlinked, a click changes nothing, the count
    // included.
    const bool on = m_nBoldClicks % 2 == 0;
    m_font.setWeight(on ? QFont::Bold : QFont::Normal);
    ui->pushButton_Fontbold->setStyleSheet(QLatin1String(on ? kCaptionMarked : kCaptionUnmarked));
    ++m_nBoldClicks;
}

void CDlgSpliceCaptionSetting::on_pushButton_Fontltalic_clicked()
{
    if (!OverlayLink::isLinked())
        return;
    const bool on = m_nItalicClicks % 2 == 0;
    // The same alternation as bold, for italic.
    m_font.setStyle(on ? QFont::StyleItalic : QFont::StyleNormal);
    ui->pushButton_Fontltalic->setStyleSheet(QLatin1String(on ? kCaptionMarked : kCaptionUnmarked));
    ++m_nItalicClicks;
}

void CDlgSpliceCaptionSetting::on_pushButton_FontUnderline_clicked()
{
    if (!OverlayLink::isLinked())
        return;
    const bool on = m_nUnderlineClicks % 2 == 0;
    // The same alternation, for underline.
    m_font.setUnderline(on);
    ui->pushButton_FontUnderline->setStyleSheet(QLatin1String(on ? kCaptionMarked : kCaptionUnmarked));
    ++m_nUnderlineClicks;
}

// ---- subtitle picture ----

QString CDlgSpliceCaptionSetting::prepareSubtitleFont()
{
    // Returns the padded text and puts the combos' family and size into m_font.
    const QString padded = COneBitPicture::paddedText(ui->lineEdit_Fontchar->text(), m_font);
    m_font.setFamily(ui->comboBox_Fontfamily->currentText());
    m_font.setPointSize(ui->comboBox_FontSize->currentText().toInt());
    return padded;
}

bool CDlgSpliceCaptionSetting::refuseWiderThanWall(int width)
{
    const int wall = selectedWall();
    // No wall, no wallPixelWidth, or a limit of 0 or less means no check. Otherwise a 2100-pixel
    // subtitle on a 1920-pixel wall is refused after the notice, while exactly 1920 passes.
    const int limit = wall != 0 && wallPixelWidth ? wallPixelWidth(wall) : 0;
    if (limit <= 0 || width <= limit)
        return false;
    CDlgInputOrMessage notice(CDlgInputOrMessage::Notice, tr("Warning"),
                              tr("The subtitle is %1 pixels wide, wider than the wall (%2 pixels). Nothing was sent.")
                                  .arg(width)
                                  .arg(limit),
                              QString(), this);
    notice.exec();
    return true;
}

QString CDlgSpliceCaptionSetting::renderSubtitleText(const QString &padded)
{
    const QImage rendered = COneBitPicture::renderText(padded, m_font, QSize(0, 0));
    const QString path = textWorkFile();
    // A failed write gives an empty path, which uploadPicture reports as a failure.
    return COneBitPicture::writeRendered(rendered, path) ? path : QString();
}

bool CDlgSpliceCaptionSetting::sendTitleImage(const QString &path)
{
    // An unreadable picture is the only case that returns false; with no connection, no image
    // socket or no wall, the method returns true without sending.
    const QByteArray picture = COneBitPicture::bmpBytes(path);
    if (picture.isEmpty())
        return false;
    CBaseHost *host = CBaseHost::instance();
    const int wall = selectedWall();
    if (!host->connected || !host->imageSocket || wall == 0)
        return true;
    QTcpSocket *socket = host->imageSocket;
    // The frame is the start tag with the wall, then the BMP bytes, then the end tag; after each
    // part is flushed the bar moves to 3333, 6666 and finally the maximum.
    socket->write(QStringLiteral("<Title_start><Wall_num%1>").arg(wall).toUtf8());
    socket->flush();
    ui->pgb_upl->setValue(3333);
    socket->write(picture);
    socket->flush();
    ui->pgb_upl->setValue(6666);
    socket->write(QByteArrayLiteral("<Title_end>"));
    socket->flush();
    ui->pgb_upl->setValue(ui->pgb_upl->maximum());
    return true;
}

void CDlgSpliceCaptionSetting::uploadPicture(const QString &path)
{
    // The picture is checked before the device is told to expect it.
    if (path.isEmpty() || COneBitPicture::bmpBytes(path).isEmpty()) {
        COneBitPicture::showFailure(this);
        return;
    }
    // Update and then open go to the wall before the upload.
    sendWallCommand(QStringLiteral("<#TitleUpdate%1>"));
    sendWallCommand(QStringLiteral("<#TitleOpen%1>"));
    // setChecked does not emit clicked, so TitleOpen is not sent a second time.
    ui->checkBox_switch->setChecked(true);
    if (!sendTitleImage(path))
        COneBitPicture::showFailure(this);
}

void CDlgSpliceCaptionSetting::on_pushButton_SendFontdata_clicked()
{
    // The bar restarts at 0 on every attempt, even one that sends nothing.
    ui->pgb_upl->setValue(0);
    if (!OverlayLink::isLinked() || selectedWall() == 0)
        return;
    // Measured before anything is drawn: a long text in a large font would
    // otherwise take hundreds of megabytes for a picture no wall can show.
    const QString padded = prepareSubtitleFont();
    // The padded text's width in pixels of m_font.
    if (refuseWiderThanWall(QFontMetrics(m_font).boundingRect(padded).width()))
        return;
    uploadPicture(renderSubtitleText(padded));
}

void CDlgSpliceCaptionSetting::on_pushButton_SelectImageURL_clicked()
{
    const QString path = imageFileChooser ? imageFileChooser() : QString();
    if (!path.isEmpty())
        ui->lineEdit_ImageUrl->setText(path);
}

void CDlgSpliceCaptionSetting::on_pushButton_SendImage_clicked()
{
    ui->pgb_upl->setValue(0);
    if (!OverlayLink::isLinked() || selectedWall() == 0)
        return;
    const QString source = ui->lineEdit_ImageUrl->text();
    if (source.isEmpty())
        return;
    // The size from the file's header: a picture too wide is not loaded.
    QImageReader header(source);
    header.setDecideFormatFromContent(true);
    // An unknown or unreadable header gives an invalid size of width -1, which passes this check.
    const QSize size = header.size();
    if (refuseWiderThanWall(size.width()))
        return;
    const QString path = pictureWorkFile();
    const bool made = COneBitPicture::writeFromFile(source, path);
    // A format whose header tells no size is measured once it is read.
    if (made && !size.isValid() && refuseWiderThanWall(QImageReader(path).size().width()))
        return;
    // An empty path makes uploadPicture show the failure.
    uploadPicture(made ? path : QString());
}

// ---- clock ----

QString CDlgSpliceCaptionSetting::clockPort() const
{
    const QString port = ui->comboBox_SelectProt->currentText();
    bool ok = false;
    const int number = port.toInt(&ok);
    // The empty entry and any text that is not a number give an empty port, which every clock
    // command checks for.
    return ok && number != 0 ? port : QString();
}

void CDlgSpliceCaptionSetting::sendClockSwitch(const QString &code)
{
    // Port 3 with code "11" gives "<#CLOCK_SWITCH3,11>".
    sendCaptionCommand(QStringLiteral("<#CLOCK_SWITCH%1,%2>").arg(clockPort(), code));
}

void CDlgSpliceCaptionSetting::ONorOFF_time(bool on)
{
    if (clockPort().isEmpty())
        return;
    SwitchControl *both = ui->toolButton_dateadntimeONOFF;
    const bool dateOn = ui->toolButton_dateONOFF->isToggled();
    if (on) {
        // Turning time on while the date is on sends the combined code: emitting the hidden
        // switch's toggled signal runs ONorOFF_TimeAndDate.
        if (dateOn) {
            // The device takes time and date as one code.
            emit both->toggled(true);
            both->setToggled(true);
        } else {
            sendClockSwitch(QStringLiteral("1"));
        }
        return;
    }
    // Turning time off clears the combined switch and keeps the date as it is: the code is "10"
    // with the date on and "0" otherwise.
    if (both->isToggled())
        both->setToggled(false);
    sendClockSwitch(dateOn ? QStringLiteral("10") : QStringLiteral("0"));
}

void CDlgSpliceCaptionSetting::ONorOFF_date(bool on)
{
    // The mirror of ONorOFF_time, for the date switch.
    if (clockPort().isEmpty())
        return;
    SwitchControl *both = ui->toolButton_dateadntimeONOFF;
    const bool timeOn = ui->toolButton_TimeONOFF->isToggled();
    if (on) {
        if (timeOn) {
            emit both->toggled(true);
            both->setToggled(true);
        } else {
            sendClockSwitch(QStringLiteral("10"));
        }
        return;
    }
    if (both->isToggled())
        both->setToggled(false);
    sendClockSwitch(timeOn ? QStringLiteral("1") : QStringLiteral("0"));
}

void CDlgSpliceCaptionSetting::ONorOFF_TimeAndDate(bool on)
{
    if (clockPort().isEmpty())
        return;
    // Both visible switches follow, each changed only when it differs.
    sendClockSwitch(on ? QStringLiteral("11") : QStringLiteral("0"));
    for (SwitchControl *toggle : {ui->toolButton_TimeONOFF, ui->toolButton_dateONOFF}) {
        if (toggle->isToggled() != on)
            toggle->setToggled(on);
    }
}

void CDlgSpliceCaptionSetting::on_comboBox_SelectProt_currentTextChanged(const QString &)
{
}

void CDlgSpliceCaptionSetting::on_comboBox_SelectProt_activated(const QString &text)
{
    // For a real port, old replies are dropped, the ticks reset, the port's clock state requested
    // and the poll started; the poll stops on the CLOCK_POS answer. The empty entry clears the
    // clock controls instead.
    if (text.toInt() != 0) {
        CBaseHost::instance()->titleReplies.clear();
        m_pPoll->resetTicks();
        sendCaptionCommand(QStringLiteral("<^CLOCK_INFO%1>").arg(text));
        m_pPoll->start();
        return;
    }
    clearClockControls();
}

void CDlgSpliceCaptionSetting::on_comboBox_SelectSize_currentTextChanged(const QString &)
{
}

void CDlgSpliceCaptionSetting::on_comboBox_SelectSize_activated(const QString &size)
{
    const QString port = clockPort();
    // The empty entry gives 0, so nothing is sent.
    if (port.isEmpty() || size.toInt() == 0)
        return;
    sendCaptionCommand(QStringLiteral("<#CLOCK_SIZE%1,%2>").arg(port, size));
}

void CDlgSpliceCaptionSetting::sendClockPosition()
{
    const QString port = clockPort();
    if (port.isEmpty())
        return;
    // The command carries both coordinates: the other field must hold one too.
    int x = 0;
    int y = 0;
    // takePair fails unless both fields hold whole values, and then nothing is sent.
    if (!WholeNumberField::takePair(m_clockX, m_clockY, &x, &y))
        return;
    // Port 3 at 100, 50 gives "<#CLOCK_POS3,100,50>".
    sendCaptionCommand(QStringLiteral("<#CLOCK_POS%1,%2,%3>").arg(port).arg(x).arg(y));
}

void CDlgSpliceCaptionSetting::on_pushButton_refreshTime_clicked()
{
    // The fields get the local time in the forms they accept: a four-digit year and two digits for
    // each other part.
    const QDateTime now = QDateTime::currentDateTime();
    ui->lineEdit_timeyear->setText(now.toString(QStringLiteral("yyyy")));
    ui->lineEdit_timemoon->setText(now.toString(QStringLiteral("MM")));
    ui->lineEdit_timeday->setText(now.toString(QStringLiteral("dd")));
    ui->lineEdit_timetime->setText(now.toString(QStringLiteral("hh")));
    ui->lineEdit_timeMinute->setText(now.toString(QStringLiteral("mm")));
    ui->lineEdit_timeSecond->setText(now.toString(QStringLiteral("ss")));
}

int CDlgSpliceCaptionSetting::weekday(int year, int month, int day)
{
    if (month == 1 || month == 2) {
        month += 12;
        year -= 1;
    }
    // Weekday by a congruence in which January and February count as months 13 and 14 of the year
    // before. The result runs from 1 for Monday to 7 for Sunday: an s that is a multiple of 7
    // gives 1.
    const int s = day + 2 * month + (3 * month + 3) / 5 + year + year / 4 - year / 100 + year / 400;
    return s % 7 + 1;
}

void CDlgSpliceCaptionSetting::on_pushButton_Synctodevice_clicked()
{
    int values[6] = {};
    for (int i = 0; i < 6; ++i) {
        // Each field must hold a value in its range; take refuses otherwise, and nothing is sent.
        if (!m_clockTime[i]->take(&values[i]))
            return;
    }
    // Ranges alone let through a 31st in a 30-day month; QDate and QTime catch such values.
    if (!QDate(values[0], values[1], values[2]).isValid() || !QTime(values[3], values[4], values[5]).isValid()) {
        CDlgInputOrMessage box(CDlgInputOrMessage::Notice, tr("Information"), tr("Please type a real date and time."),
                               QString(), this);
        box.exec();
        return;
    }
    // The fields go out as they stand ("01" stays "01"): only their values
    // were checked.
    QString text = QStringLiteral("<#Rtc_Clock");
    // Every field is followed by '/', then come the weekday and '>': "<#Rtc_Clock"
    // year/month/day/hour/minute/second/weekday ">".
    for (const WholeNumberField *field : m_clockTime)
        text += field->edit()->text() + QLatin1Char('/');
    text += QString::number(weekday(values[0], values[1], values[2]));
    text += QLatin1Char('>');
    sendCaptionCommand(text);
}

// ---- closing ----

void CDlgSpliceCaptionSetting::unbindWallChange()
{
    // Disconnects once and clears the handle, so later calls do nothing.
    if (m_wallChange)
        disconnect(m_wallChange);
    m_wallChange = QMetaObject::Connection();
}

void CDlgSpliceCaptionSetting::on_m_pBtnOK_clicked()
{
    if (!OverlayLink::isLinked())
        return;
    // An empty field would tell the device a position of nothing; a field
    // that holds no whole value keeps the dialog open with its notice.
    int x = 0;
    int y = 0;
    const bool hasX = !ui->lineEdit_Char_X->text().isEmpty();
    const bool hasY = !ui->lineEdit_Char_Y->text().isEmpty();
    // take reports a field that holds no whole value, and either failure stops both sends.
    if ((hasX && !m_positionX->take(&x)) || (hasY && !m_positionY->take(&y)))
        return;
    if (hasX)
        sendPositionX(x);
    if (hasY)
        sendPositionY(y);
    unbindWallChange();
    close();
}

void CDlgSpliceCaptionSetting::on_m_pBtnCancel_clicked()
{
    qDebug() << "unbindSignalsFromComboBox";
    unbindWallChange();
    close();
}

void CDlgSpliceCaptionSetting::on_btnCloseDialog_clicked()
{
    unbindWallChange();
    close();
}

// ---- window ----

bool CDlgSpliceCaptionSetting::eventFilter(QObject *watched, QEvent *event)
{
    // The title bar drags the dialog; the close button keeps its clicks.
    if (ui.isBuilt() && watched == ui->frame) {
        // A press on the title frame records where the mouse and the window were. Each move with a
        // button held places the window at its start plus the mouse's travel: a press at (500,300)
        // with the window at (100,100), then a move to (520,310), puts it at (120,110). Press and
        // move are consumed, and the release falls through.
        if (event->type() == QEvent::MouseButtonPress) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            m_pressScreenPos = mouse->globalPos();
            m_pressWindowPos = pos();
            m_bTitlePressed = true;
            return true;
        }
        if (event->type() == QEvent::MouseMove) {
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (m_bTitlePressed && mouse->buttons() != Qt::NoButton)
                move(m_pressWindowPos + mouse->globalPos() - m_pressScreenPos);
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease)
            m_bTitlePressed = false;
    }
    return QDialog::eventFilter(watched, event);
}

void CDlgSpliceCaptionSetting::keyPressEvent(QKeyEvent *event)
{
    // Every key stops here: Escape does not close, Return presses no button.
    event->accept();
}

void CDlgSpliceCaptionSetting::keyReleaseEvent(QKeyEvent *event)
{
    event->accept();
}

void CDlgSpliceCaptionSetting::changeEvent(QEvent *event)
{
    // A language change redoes only the two titles here; the rest is retranslated when
    // refreshFromDevice runs. The event does not go on to QWidget.
    if (event->type() == QEvent::LanguageChange) {
        if (ui.isBuilt())
            applyLanguageTitles();
        return;
    }
    QWidget::changeEvent(event);
}

void CDlgSpliceCaptionSetting::applyLanguageTitles()
{
    ui->label->setText(tr("Splicing Subtitle Setting"));
    ui->labScreenWall->setText(tr("Current Screen"));
}

void CDlgSpliceCaptionSetting::retranslateTexts()
{
    // QT_TR_NOOP only marks the texts for extraction; tr translates them at run time.
    const struct
    {
        QWidget *widget;
        const char *text;
    } texts[] = {
        {ui->groupBox_3, QT_TR_NOOP("Screen wall setting")},
        {ui->groupBox_Charset, QT_TR_NOOP("Subtitle text setting")},
        {ui->groupBox_2, QT_TR_NOOP("Image")},
        {ui->groupBox, QT_TR_NOOP("Display Setting")},
        {ui->groupBox_4, QT_TR_NOOP("Real time")},
        {ui->checkBox_switch, QT_TR_NOOP("Display")},
        {ui->pushButton_Subtitleupdate, QT_TR_NOOP("Refresh")},
        {ui->label_28, QT_TR_NOOP("Content")},
        {ui->label_20, QT_TR_NOOP("Font")},
        {ui->label_19, QT_TR_NOOP("Size")},
        {ui->pushButton_Clear, QT_TR_NOOP("Erase")},
        {ui->pushButton_SendFontdata, QT_TR_NOOP("Upload Content")},
        {ui->label_21, QT_TR_NOOP("Image path")},
        {ui->pushButton_SelectImageURL, QT_TR_NOOP("Browse")},
        {ui->pushButton_SendImage, QT_TR_NOOP("Upload")},
        {ui->label_24, QT_TR_NOOP("Speed")},
        {ui->label_22, QT_TR_NOOP("Direction")},
        {ui->label_26, QT_TR_NOOP("Horizontal")},
        {ui->label_25, QT_TR_NOOP("Vertical")},
        {ui->label_23, QT_TR_NOOP("Color")},
        {ui->label_27, QT_TR_NOOP("BG-Color")},
        {ui->label_12, QT_TR_NOOP("Port")},
        {ui->label_6, QT_TR_NOOP("Size")},
        {ui->label_4, QT_TR_NOOP("Time")},
        {ui->label_10, QT_TR_NOOP("Position X")},
        {ui->label_11, QT_TR_NOOP("Position Y")},
        {ui->label_5, QT_TR_NOOP("Date")},
        {ui->pushButton_Save, QT_TR_NOOP("Save")},
        {ui->pushButton_refreshTime, QT_TR_NOOP("Refresh")},
        {ui->pushButton_Synctodevice, QT_TR_NOOP("Sync to device")},
        {ui->m_pBtnOK, QT_TR_NOOP("Ok")},
        {ui->m_pBtnCancel, QT_TR_NOOP("Close")},
        {ui->label_2, QT_TR_NOOP("Scrolling Length")},
    };
    for (const auto &entry : texts) {
        const QString text = tr(entry.text);
        // The casts are tried in order: group boxes take a title, buttons (check boxes included) a
        // text, and labels a text.
        if (auto *group = qobject_cast<QGroupBox *>(entry.widget))
            group->setTitle(text);
        else if (auto *button = qobject_cast<QAbstractButton *>(entry.widget))
            button->setText(text);
        else if (auto *label = qobject_cast<QLabel *>(entry.widget))
            label->setText(text);
    }
}
