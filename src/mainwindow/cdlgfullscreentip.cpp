/*
 * Builds and drives the full-screen notice, a frameless popup with a message and an exit button
 * over a background image. buildForm makes its widgets, either at construction or, with deferred
 * timing, just before the first showing through setVisible. The main window restarts the hide
 * timer, and each timeout asks it to slide the tip away. The exit button leaves full-screen mode,
 * stops the timer and closes the tip.
 */
#include "cdlgfullscreentip.h"

#include "widget.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

// Interval of the hide timer, in milliseconds.
constexpr int kShowMs = 5000;

QFont tipFont()
{
    QFont font;
    font.setFamily(QStringLiteral("Arial,Microsoft YaHei"));
    font.setPointSize(9);
    return font;
}

} // namespace

CDlgFullScreenTip::CDlgFullScreenTip(QWidget *parent, FormTiming timing)
    : QDialog(parent)
    , m_tipText(tr("You have been into full screen mode."))
    , m_exitText(tr("Exit full screen mode(F11/Esc)"))
{
    // Flags before the form: changed afterwards, they re-parent the window
    // and its styled form is polished once more.
    setWindowFlags(windowFlags() | Qt::Popup | Qt::FramelessWindowHint);
    // Named and sized from the start: the main window places the tip by its
    // width before it shows it.
    setObjectName(QStringLiteral("CDlgFullScreenTip"));
    resize(603, 92);
    // Hands buildForm to the lazy form with the chosen timing; setVisible asks for it to be built
    // before any showing.
    ui.setBuilder(timing, [this](Form *form) { buildForm(form); });
    setWindowOpacity(1.0);
    // Areas left unpainted stay transparent, so the rounded inner widget with its image border
    // gives the tip its shape.
    setAttribute(Qt::WA_TranslucentBackground);
    // Parented to the dialog, so it is deleted with it. It is not single-shot and keeps firing
    // until stopped.
    m_hideTimer = new QTimer(this);
    connect(m_hideTimer, &QTimer::timeout, this, &CDlgFullScreenTip::sl_timerOut);
}

CDlgFullScreenTip::~CDlgFullScreenTip() = default;

void CDlgFullScreenTip::setVisible(bool visible)
{
    // Builds the widgets first, so a deferred tip is complete when it appears; hiding builds
    // nothing.
    if (visible)
        ui.buildNow();
    QDialog::setVisible(visible);
}

void CDlgFullScreenTip::buildForm(Form *form)
{
    QFont dialogFont;
    dialogFont.setFamily(QStringLiteral("宋体"));
    dialogFont.setPointSize(12);
    setFont(dialogFont);
    setStyleSheet(QStringLiteral("QDialog {\n\tborder: 1px solid gray;\n\tborder-radius: 8px;\n\n}"));

    form->gridLayout = new QGridLayout(this);
    form->gridLayout->setObjectName(QStringLiteral("gridLayout"));
    form->gridLayout->setSpacing(0);
    form->gridLayout->setContentsMargins(0, 0, 0, 0);

    form->widget = new QWidget(this);
    form->widget->setObjectName(QStringLiteral("widget"));
    QFont widgetFont;
    widgetFont.setPointSize(9);
    form->widget->setFont(widgetFont);
    form->widget->setStyleSheet(QStringLiteral("#widget{\n\tborder: 1px solid gray;\n\tborder-radius: 10px;\n"
                                               "\tborder-image: url(:/images/communication_Background1.png);\n}"));

    form->horizontalLayout = new QHBoxLayout(form->widget);
    form->horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    form->horizontalLayout->setSpacing(0);
    // Only the left margin is set to 20; the right one keeps the layout's default.
    const int defaultRight = form->horizontalLayout->contentsMargins().right();
    form->horizontalLayout->setContentsMargins(20, 0, defaultRight, 0);

    form->tipLabel = new QLabel(form->widget);
    form->tipLabel->setObjectName(QStringLiteral("tipLabel"));
    form->tipLabel->setFont(tipFont());
    form->tipLabel->setStyleSheet(QStringLiteral("font-family: \"Arial\",\"Microsoft YaHei\";"));
    form->tipLabel->setAlignment(Qt::AlignCenter);
    form->horizontalLayout->addWidget(form->tipLabel);

    form->btnExitFullScreen = new QPushButton(form->widget);
    form->btnExitFullScreen->setObjectName(QStringLiteral("btnExitFullScreen"));
    form->btnExitFullScreen->setFont(tipFont());
    form->btnExitFullScreen->setCursor(QCursor(Qt::PointingHandCursor));
    form->btnExitFullScreen->setStyleSheet(QStringLiteral(
        "QPushButton{background:transparent;border:none;font-family: \"Arial\",\"Microsoft YaHei\";}"
        "QPushButton:hover{color:blue;}"));
    form->horizontalLayout->addWidget(form->btnExitFullScreen);

    form->gridLayout->addWidget(form->widget, 0, 0, 1, 1);

    setWindowTitle(QStringLiteral("Dialog"));
    // Uses the texts translated in the constructor; nothing is translated again here.
    form->tipLabel->setText(m_tipText);
    form->btnExitFullScreen->setText(m_exitText);

    // Connects on_btnExitFullScreen_clicked through the button's object name, so it must run after
    // the button is created and named.
    QMetaObject::connectSlotsByName(this);
}

void CDlgFullScreenTip::stopTimer()
{
    if (m_hideTimer->isActive())
        m_hideTimer->stop();
}

void CDlgFullScreenTip::restartTimer()
{
    stopTimer();
    m_hideTimer->start(kShowMs);
}

bool CDlgFullScreenTip::isTimerActive() const
{
    return m_hideTimer->isActive();
}

void CDlgFullScreenTip::on_btnExitFullScreen_clicked()
{
    // When the main widget pointer is null, only the tip itself stops its timer and closes.
    if (g_pMainWidget)
        g_pMainWidget->exitFullScreen();
    stopTimer();
    done(0);
}

void CDlgFullScreenTip::sl_timerOut()
{
    // The timer is not stopped here, so it fires again every 5000 ms until stopTimer or the exit
    // button stops it.
    if (g_pMainWidget)
        g_pMainWidget->slideOutFullScreenTip();
}
