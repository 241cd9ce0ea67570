// The small controls of the title bar and the work area that do not talk to
// the device: the temperature-warning button and its pop-up, the volume
// button and slider, the title's scrolling caption and its stored settings,
// the help manual, the logo's web address and glow, and the About box.

#include "widget.h"
#include "widget_forms.h"
#include "widget_ribbon.h"

#include "apppaths.h"
#include "caboutdialog.h"
#include "cdatabaseproject.h"
#include "cdlginputormessage.h"
#include "cdlglablescollsetting.h"
#include "clabelscoll.h"
#include "cwarnpop.h"
#include "platform.h"

#include <QDebug>
#include <QFileInfo>
#include <QFont>
#include <QGraphicsDropShadowEffect>
#include <QIcon>
#include <QSlider>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextCharFormat>
#include <QToolTip>
#include <QVariant>

namespace {

// The active picture marks warnings not yet looked at.
const QString kWarnInactive = QStringLiteral("border-image: url(:/images/warn.png);");
const QString kWarnActive = QStringLiteral("border-image: url(:/images/warnActive.png);");

// Slider values below 20 show the low icon, so 19 gives Low and 20 gives High.
constexpr int kLowVolumeBelow = 20;

// Kept in m_nVolumeState; the slider and the volume button switch among these.
enum VolumeState { Muted = 0, Low = 1, High = 2 };

// One row of the caption settings as the project keeps it.
struct MarqueeSettings
{
    // Defaults used and stored when the project has no caption row; showTimeType 1 turns the time
    // display on.
    int direction = 0;
    int speed = 30;
    QFont font;
    QColor fontColor;
    QColor backgroundColor;
    int showTimeType = 1;
    QString text;
};

// Each call makes a new white shadow effect owned by owner; alpha sets how strong the glow is.
void glow(QWidget *button, QObject *owner, const QPointF &offset, qreal blur, int alpha)
{
    auto *effect = new QGraphicsDropShadowEffect(owner);
    effect->setOffset(offset);
    effect->setBlurRadius(blur);
    effect->setColor(QColor(255, 255, 255, alpha));
    // The button takes the effect over and drops the one it had.
    button->setGraphicsEffect(effect);
}

} // namespace

// ---- warnings ----

void Widget::addWarning(const QString &text)
{
    // Add and replace go through warnPop(), while removeWarning uses m_pWarnPop directly and does
    // nothing when it is null.
    updateWarnButton();
    warnPop()->addWarning(text);
}

void Widget::replaceWarning(int row, const QString &text)
{
    warnPop()->replaceWarning(row, text);
    updateWarnButton();
}

void Widget::removeWarning(int row)
{
    // The button keeps its picture: what was not looked at stays marked.
    if (m_pWarnPop)
        m_pWarnPop->removeWarning(row);
}

void Widget::updateWarnButton()
{
    // The button turns active only while the pop-up is not shown; warnings arriving while it is
    // open leave the button as it is.
    if (!warnPopShown())
        ui->pushButton_warn->setStyleSheet(kWarnActive);
}

void Widget::showWarnPop()
{
    QPushButton *button = ui->pushButton_warn;
    const int w = button->width();
    const int h = button->height();
    const QPoint corner = button->mapToGlobal(QPoint(0, h));
    CWarnPop *list = warnPop();
    // The pop-up is centred under the button: for a button at global x 100, 40 wide, and a
    // 200-wide list, the list goes to x 20, its top on the button's lower edge.
    list->move(corner.x() + w / 2 - list->width() / 2, corner.y());
    list->show();
    // Showing the list counts as looking at the warnings, so the button returns to the inactive
    // picture.
    ui->pushButton_warn->setStyleSheet(kWarnInactive);
}

// ---- volume ----

void Widget::on_volumeButton_clicked()
{
    // Any unmuted state mutes; unmuting picks Low or High from the slider value.
    if (m_nVolumeState != Muted) {
        m_nVolumeState = Muted;
        ui->volumeButton->setIcon(QIcon(QStringLiteral(":/images/buttons/audio_off.png")));
    } else if (ui->volumeSlider->value() < kLowVolumeBelow) {
        m_nVolumeState = Low;
        ui->volumeButton->setIcon(QIcon(QStringLiteral(":/images/sound.png")));
    } else {
        m_nVolumeState = High;
        ui->volumeButton->setIcon(QIcon(QStringLiteral(":/images/sound-high.png")));
    }
}

void Widget::on_volumeSlider_valueChanged(int value)
{
    // Negative values change nothing; any other value also unmutes, since it sets Low or High.
    if (value < 0)
        return;
    if (value < kLowVolumeBelow) {
        m_nVolumeState = Low;
        ui->volumeButton->setIcon(QIcon(QStringLiteral(":/images/sound.png")));
    } else {
        m_nVolumeState = High;
        ui->volumeButton->setIcon(QIcon(QStringLiteral(":/images/sound-high.png")));
    }
}

void Widget::on_volumeSlider_sliderPressed()
{
    // The current value is shown at the cursor for 500 ms when the slider is pressed.
    const QString text = tr("%1").arg(ui->volumeSlider->value());
    ui->volumeSlider->setToolTip(text);
    QToolTip::showText(QCursor::pos(), text, ui->volumeSlider, QRect(), 500);
}

// ---- scrolling caption ----

void Widget::loadMarqueeSettings()
{
    CDataBaseProject db(currentProjectPath);
    db.createTitleMarqueeTable();
    // With no query after createTitleMarqueeTable the caption keeps what it has and nothing is
    // closed.
    if (!db.query)
        return;

    QSqlQuery &query = *db.query;
    if (!db.execBound(QStringLiteral("SELECT ctm_Direct,ctm_Speed,ctm_Font,ctm_FontColor,ctm_FontBackground,"
                                     "ctm_ShowTimeType,ctm_Text FROM CTitleMarquee"))) {
        // A failed read is logged and the caption left unchanged.
        qWarning() << "DataBaseExeFail:" << query.lastError().text();
        db.close();
        return;
    }

    MarqueeSettings settings;
    // Only the first row is used; an unreadable font string falls back to the default QFont.
    if (query.next()) {
        settings.direction = query.value(0).toString().toInt();
        settings.speed = query.value(1).toInt();
        if (!settings.font.fromString(query.value(2).toString()))
            settings.font = QFont();
        settings.fontColor = QColor(query.value(3).toString());
        settings.backgroundColor = QColor(query.value(4).toString());
        settings.showTimeType = query.value(5).toInt();
        settings.text = query.value(6).toString();
    } else {
        // With no row the defaults are filled in, stored, and shown just as a read row would be.
        settings.font = QFont(tr("song typeface"), 16, QFont::Normal, false);
        settings.fontColor = QColor(0, 0, 255, 255);
        settings.backgroundColor = QColor(213, 235, 248, 0);
        settings.text = tr("   Corp.   ");
        // Stored in the text forms of QVariant's conversions, as the
        // caption's settings dialog writes them. Only a default: a project
        // that does not take it shows the same caption at the next start.
        const CDataBaseProject::QuietWrites quiet;
        const bool stored = db.execBound(
            QStringLiteral("insert into CTitleMarquee (ctm_Direct,ctm_Speed,ctm_Font,ctm_FontColor,"
                           "ctm_FontBackground,ctm_ShowTimeType,ctm_Text) values(?,?,?,?,?,?,?)"),
            {QString::number(settings.direction), QString::number(settings.speed),
             QVariant(settings.font).toString(), QVariant(settings.fontColor).toString(),
             QVariant(settings.backgroundColor).toString(), QString::number(settings.showTimeType),
             settings.text});
        // A failed insert is only logged; the defaults are still applied below.
        if (!stored)
            qWarning() << "DataBaseExeFail:" << db.query->lastError().text();
    }

    CLabelScoll *marquee = ui->m_pLblScoll;
    marquee->setText(settings.text);
    marquee->setShowTime(settings.showTimeType == 1);
    QTextCharFormat format;
    // The font reaches the caption through a character format.
    format.setFont(settings.font);
    marquee->setFormat(format);
    marquee->setFontColor(settings.fontColor);
    marquee->setBackgroundColor(settings.backgroundColor);
    marquee->setDirection(settings.direction);
    marquee->setSpeed(settings.speed);

    db.close();
}

void Widget::sl_ChangeLabelScoll(QString text, QTextCharFormat *format, int direction, QColor fontColor,
                                 QColor backgroundColor, int speed, bool showTime)
{
    // Without a format the dialog is not opened.
    if (!format)
        return;
    CDlgLableScollSetting dialog(this);
    dialog.setSettings(direction, fontColor, backgroundColor, speed, showTime);
    dialog.setTextAndFormat(*format, text);
    // Only an accepted dialog changes the caption; its values are applied in the same order
    // loadMarqueeSettings uses.
    if (dialog.exec() != QDialog::Accepted)
        return;

    CLabelScoll *marquee = ui->m_pLblScoll;
    marquee->setText(dialog.text());
    marquee->setShowTime(dialog.isShowTime());
    marquee->setFormat(dialog.textFormat());
    marquee->setFontColor(dialog.fontColor());
    marquee->setBackgroundColor(dialog.backgroundColor());
    marquee->setDirection(dialog.direction());
    marquee->setSpeed(dialog.speed());
}

// ---- help, logo and about ----

void Widget::on_helpButton_clicked()
{
    // Combo index 0 picks the CN manual, every other index the EN one.
    const QString manual = appDir
                           + (ribbon->languageComboBox->currentIndex() == 0
                                  ? QStringLiteral("/helptext/PDF_CN/QUORLANE_Instruction_Manual(CN).pdf")
                                  : QStringLiteral("/helptext/PDF_EN/QUORLANE_Instruction_Manual(EN).pdf"));
    // A manual that is not there would open nothing at all, without a word.
    if (!QFileInfo::exists(manual)) {
        // The notice is modal, and nothing is opened after it.
        CDlgInputOrMessage notice(CDlgInputOrMessage::Notice, tr("Information"),
                                  tr("The user manual is not installed."), QString(), this);
        notice.exec();
        return;
    }
    Platform::openUrlOrFile(manual);
}

void Widget::sl_openLogo()
{
    // The address lives in the translations only.
    Platform::openUrlOrFile(tr("CompanyWebsite"));
}

void Widget::setLogoHoverGlow()
{
    // Hovering swaps in a wider, stronger shadow; setLogoRestGlow replaces it with the faint one.
    glow(ui->btn_logo, this, QPointF(2, 2), 25, 170);
}

void Widget::setLogoRestGlow()
{
    glow(ui->btn_logo, this, QPointF(1, 1), 5, 34);
}

void Widget::on_aboutButton_clicked()
{
    // The About box is modal and destroyed on return.
    CAboutDialog about(this);
    about.exec();
}
