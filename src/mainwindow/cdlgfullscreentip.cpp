#include "cdlgfullscreentip.h"

#include "widget.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

namespace {

constexpr int kShowMs = 5000;

QFont tipFont()
{
    QFont font;
    font.setFamily(QStringLiteral("Arial,Microsoft YaHei"));
    font.setPointSize(9);
    return font;
}

} // namespace

CDlgFullScreenTip::CDlgFullScreenTip(QWidget *parent)
    : QDialog(parent)
{
    // Flags before the form: changed afterwards, they re-parent the window
    // and its styled form is polished once more.
    setWindowFlags(windowFlags() | Qt::Popup | Qt::FramelessWindowHint);
    buildForm();
    setWindowOpacity(1.0);
    setAttribute(Qt::WA_TranslucentBackground);
    m_hideTimer = new QTimer(this);
    connect(m_hideTimer, &QTimer::timeout, this, &CDlgFullScreenTip::sl_timerOut);
}

CDlgFullScreenTip::~CDlgFullScreenTip() = default;

void CDlgFullScreenTip::buildForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CDlgFullScreenTip"));
    resize(603, 92);
    QFont dialogFont;
    dialogFont.setFamily(QStringLiteral("宋体"));
    dialogFont.setPointSize(12);
    setFont(dialogFont);
    setStyleSheet(QStringLiteral("QDialog {\n\tborder: 1px solid gray;\n\tborder-radius: 8px;\n\n}"));

    gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(0, 0, 0, 0);

    widget = new QWidget(this);
    widget->setObjectName(QStringLiteral("widget"));
    QFont widgetFont;
    widgetFont.setPointSize(9);
    widget->setFont(widgetFont);
    widget->setStyleSheet(QStringLiteral("#widget{\n\tborder: 1px solid gray;\n\tborder-radius: 10px;\n"
                                         "\tborder-image: url(:/images/communication_Background1.png);\n}"));

    horizontalLayout = new QHBoxLayout(widget);
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(0);
    const int defaultRight = horizontalLayout->contentsMargins().right();
    horizontalLayout->setContentsMargins(20, 0, defaultRight, 0);

    tipLabel = new QLabel(widget);
    tipLabel->setObjectName(QStringLiteral("tipLabel"));
    tipLabel->setFont(tipFont());
    tipLabel->setStyleSheet(QStringLiteral("font-family: \"Arial\",\"Microsoft YaHei\";"));
    tipLabel->setAlignment(Qt::AlignCenter);
    horizontalLayout->addWidget(tipLabel);

    btnExitFullScreen = new QPushButton(widget);
    btnExitFullScreen->setObjectName(QStringLiteral("btnExitFullScreen"));
    btnExitFullScreen->setFont(tipFont());
    btnExitFullScreen->setCursor(QCursor(Qt::PointingHandCursor));
    btnExitFullScreen->setStyleSheet(QStringLiteral(
        "QPushButton{background:transparent;border:none;font-family: \"Arial\",\"Microsoft YaHei\";}"
        "QPushButton:hover{color:blue;}"));
    horizontalLayout->addWidget(btnExitFullScreen);

    gridLayout->addWidget(widget, 0, 0, 1, 1);

    setWindowTitle(QStringLiteral("Dialog"));
    tipLabel->setText(tr("You have been into full screen mode."));
    btnExitFullScreen->setText(tr("Exit full screen mode(F11/Esc)"));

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
    if (g_pMainWidget)
        g_pMainWidget->exitFullScreen();
    stopTimer();
    done(0);
}

void CDlgFullScreenTip::sl_timerOut()
{
    if (g_pMainWidget)
        g_pMainWidget->slideOutFullScreenTip();
}
