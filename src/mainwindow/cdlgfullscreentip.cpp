#include "cdlgfullscreentip.h"

#include <QTimer>

namespace {
constexpr int kShowMs = 5000;
}

CDlgFullScreenTip::CDlgFullScreenTip(QWidget *parent)
    : QDialog(parent)
{
    setWindowFlags(windowFlags() | Qt::Popup | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    m_hideTimer = new QTimer(this);
    connect(m_hideTimer, &QTimer::timeout, this, &CDlgFullScreenTip::sl_timerOut);
}

void CDlgFullScreenTip::restartTimer()
{
    m_hideTimer->start(kShowMs);
}

void CDlgFullScreenTip::sl_timerOut()
{
    m_hideTimer->stop();
    hide();
}
