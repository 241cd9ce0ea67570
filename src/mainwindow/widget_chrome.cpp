// The look of the main window: title pictures, style sheets, command button
// pictures and the plan panel's side button; the title buttons, full-screen
// mode with its tip, the keys and the placing of title controls on resize.

#include "widget.h"
#include "widget_forms.h"
#include "widget_ribbon.h"

#include "cdlgpoll.h"
#include "clabelscoll.h"
#include "cwarnpop.h"
#include "linkevents.h"
#include "mainwindowaccess.h"
#include "platformwindow.h"
#include "stylehelpers.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QResizeEvent>
#include <QSlider>
#include <QTabBar>
#include <QTimer>

namespace {

// The icon set's folder suffix; the console ships the plain set only.
const QString kIconSet;

const char *const kWindowStyle =
    "QWidget#Widget{background-color:#444;padding:0;}"
    "QWidget:focus{outline: none;}"
    "QSlider::groove:horizontal{border:1px solid #999999;height:8px;"
    "background:qlineargradient(x1:0,y1:0,x2:0,y2:1,stop:0 #F0F0F0,stop:1 #F8F8F8);margin:2px 0;}"
    "QSlider::handle:horizontal{width:16px;height:16px;border-radius:8px;"
    "background:qlineargradient(x1:0,y1:0,x2:1,y2:1,stop:0 #CBE3F2,stop:1 #DAECF8);"
    "border:1px solid #5c5c5c;margin:-5px 0;}";

const char *const kPlanButtonShownStyle =
    "QPushButton{background:#44444455;border-top-left-radius:0;border-top-right-radius:10px;"
    "border-bottom-right-radius:10px;border-bottom-left-radius:0;}QPushButton:hover{background:#444444;}";
const char *const kPlanButtonHiddenStyle =
    "QPushButton{background:#44444455;border-top-left-radius:10px;border-top-right-radius:0;"
    "border-bottom-right-radius:0;border-bottom-left-radius:10px;}QPushButton:hover{background:#444444;}";

QString buttonPicture(const char *group, const char *picture)
{
    return QStringLiteral("QPushButton{border-image:url(:/images/icon/%1%2/%3);}")
        .arg(QLatin1String(group), kIconSet, QLatin1String(picture));
}

} // namespace

void Widget::initTitleLogo()
{
    // The title bar is part of the form: built later, it takes the logo then.
    if (!ui.isBuilt()) {
        m_bTitleLogoWanted = true;
        return;
    }
    ui->label_windowIcon->setStyleSheet(QStringLiteral("border-image: url(:/quorlaneVW.ico)"));
    ui->btn_logo->resize(225, 30);
    ui->btn_logo->setStyleSheet(QStringLiteral("color:#FFF;border-image: url(:/images/head_logo.png);"));
}

void Widget::applyWindowStyle()
{
    // Every widget of the form and every owned dialog is a child of this
    // window and inherits this sheet. Set before any of them exists, it is
    // simply there when each is built; set afterwards, Qt polishes every
    // widget of the form and of every hidden dialog again, which cost more
    // than building them. (The form leaves the window's sheet alone.)
    setStyleSheet(QLatin1String(kWindowStyle));
}

void Widget::initStyleSheets()
{
    // The tiles' pictures come with the tiles when they are built later,
    // the form's sheets with the form.
    m_bRibbonPicturesWanted = true;
    if (ribbon.isBuilt())
        applyRibbonPictures();
    m_bFormStyleWanted = true;
    if (ui.isBuilt())
        applyFormStyle();
}

void Widget::applyFormStyle()
{
    ui->windowTitleFrame->setStyleSheet(QStringLiteral(
        "QFrame#windowTitleFrame{background-color:qlineargradient(x1:0,x2:1,stop:0 #2d5f6c,stop:1 #013f53);"
        "margin:0;padding:0;}"));
    ui->head_img->setStyleSheet(QStringLiteral(
        "#head_img{background-color:qlineargradient(x1:0, y1: 0, x2: 1, y2: 0,stop:0 #2d5f6c,stop:1 #013f53);"
        "background-image: url(:/images/head_img.png);background-position:center left;"
        "background-repeat:no-repeat;margin:0;padding:0;}"));

    applyTabWidgetStyle(ui->tabWidget);
    // The tab bar sizes its tabs with its own font, not the style sheet's:
    // given the same bold 15 px, no tab caption is cut.
    QFont tabFont = ui->tabWidget->tabBar()->font();
    tabFont.setBold(true);
    tabFont.setPixelSize(15);
    ui->tabWidget->tabBar()->setFont(tabFont);
    applyPanelStyle({ui->tabDeviceConnect, ui->tabMatrixChange, ui->tabVideoSplice, ui->tabSystemSetting});
}

void Widget::applyRibbonPictures()
{
    // Applied in this order on purpose: the preview set-up picture replaces
    // the firmware one on the same button.
    const struct {
        QPushButton *button;
        const char *group;
        const char *picture;
    } pictures[] = {
        {ribbon->connectCPUButton, "connect", "connect.png"},
        {ribbon->disconnectCPUButton, "connect", "disconnect.png"},
        {ribbon->exitButton, "connect", "exit.png"},
        {ribbon->SendModeV, "switch", "video.png"},
        {ribbon->SendModeA, "switch", "Audio.png"},
        {ribbon->SendModeRS, "switch", "positiveser.png"},
        {ribbon->SendModeTS, "switch", "negativeser.png"},
        {ribbon->SendModeIR, "switch", "positiveir.png"},
        {ribbon->SendModeTR, "switch", "negativeir.png"},
        {ribbon->SendModeT, "switch", "serialir.png"},
        {ribbon->SendAllMode, "switch", "all.png"},
        {ribbon->previewSwitchButton, "switch", "press.png"},
        {ribbon->btnPollMatrixPlan, "switch", "matrixpoll.png"},
        {ribbon->planSettingButton, "switch", "preswitch.png"},
        {ribbon->globalGroupSetting, "switch", "gg.png"},
        {ribbon->screenGroupButton, "splice", "splicing.png"},
        {ribbon->wallShowSetting, "splice", "splicing.png"},
        {ribbon->btnPollJointPlan, "splice", "planpoll.png"},
        {ribbon->btnSpliceCaption, "splice", "splcapt.png"},
        {ribbon->screenJointResolution, "splice", "Basemap.png"},
        {ribbon->screenWall1Button, "splice", "wall.png"},
        {ribbon->screenWall2Button, "splice", "wall.png"},
        {ribbon->screenWall3Button, "splice", "wall.png"},
        {ribbon->screenWall4Button, "splice", "wall.png"},
        {ribbon->screenWall5Button, "splice", "wall.png"},
        {ribbon->centerControlButton, "tools", "centctrl.png"},
        {ribbon->Btn_CommandMonitor, "tools", "monitor.png"},
        {ribbon->userManagerButton, "seting", "User Management.png"},
        {ribbon->firmwareUpgradeButton, "seting", "firmware.png"},
        {ribbon->exportDeviceStatus, "seting", "exportsta.png"},
        {ribbon->ipSettingButton, "seting", "ipset.png"},
        {ribbon->changeUser, "seting", "changeuser.png"},
        {ribbon->firmwareUpgradeButton, "seting", "PreviewSetUp.png"},
        {ribbon->aboutButton, "help", "about.png"},
        {ribbon->helpButton, "help", "help.png"},
    };
    for (const auto &entry : pictures)
        entry.button->setStyleSheet(buttonPicture(entry.group, entry.picture));
}

void Widget::createPlanToggleButton()
{
    m_pBtnHidePlan = new QPushButton(this);
    m_pBtnHidePlan->setMinimumSize(20, 100);
    m_pBtnHidePlan->setMaximumSize(20, 100);
    m_pBtnHidePlan->setStyleSheet(QLatin1String(kPlanButtonShownStyle));
    m_pBtnHidePlan->setIcon(QIcon(QStringLiteral(":/images/hideplan.png")));
    m_pBtnHidePlan->show();
}

void Widget::shTabWidget()
{
    // The vertical place uses the panel's height in both states, so the
    // button stays at the same height while the panel is hidden.
    const int y = height() - (m_pBtnHidePlan->height() + ui->stackedWidget->height()) / 2;
    if (ui->stackedWidget->isHidden()) {
        ui->stackedWidget->show();
        m_pBtnHidePlan->move(width() - ui->stackedWidget->width(), y);
        m_pBtnHidePlan->setIcon(QIcon(QStringLiteral(":/images/hideplan.png")));
        m_pBtnHidePlan->setStyleSheet(QLatin1String(kPlanButtonShownStyle));
    } else {
        ui->stackedWidget->hide();
        m_pBtnHidePlan->move(width() - m_pBtnHidePlan->width(), y);
        m_pBtnHidePlan->setIcon(QIcon(QStringLiteral(":/images/showplan.png")));
        m_pBtnHidePlan->setStyleSheet(QLatin1String(kPlanButtonHiddenStyle));
    }
}

// ---- the handlers of the title controls, the language box and the export ----

void Widget::connectChromeAndExtras()
{
    // Which link state the title names, so that a language change can name
    // it again in the new language.
    connect(LinkEvents::instance(), &LinkEvents::si_titleText, this, &Widget::rememberLinkTitle);
    connect(m_pExportTimer, &QTimer::timeout, this, &Widget::sl_exportTimeOut);
}

void Widget::connectTitleControls()
{
    // Connected by hand, not by name: the form is built after the window's
    // dialogs, and a dialog's control of the same name would be found first.
    connect(ui->btnMinimize, &QPushButton::clicked, this, &Widget::on_btnMinimize_clicked);
    connect(ui->btnRestore, &QPushButton::clicked, this, &Widget::on_btnRestore_clicked);
    connect(ui->btnFullScreen, &QPushButton::clicked, this, &Widget::on_btnFullScreen_clicked);
    connect(ui->btnClose, &QPushButton::clicked, this, &Widget::on_btnClose_clicked);
    connect(ui->btnRefresh, &QPushButton::clicked, this, &Widget::on_btnRefresh_clicked);
    connect(ui->volumeButton, &QPushButton::clicked, this, &Widget::on_volumeButton_clicked);
    connect(ui->volumeSlider, &QSlider::valueChanged, this, &Widget::on_volumeSlider_valueChanged);
    connect(ui->volumeSlider, &QSlider::sliderPressed, this, &Widget::on_volumeSlider_sliderPressed);
    connect(ui->scaleSlider, &QSlider::valueChanged, this, &Widget::on_scaleSlider_valueChanged);
    connect(ui->showHideVideoBtn, &QPushButton::clicked, this, &Widget::on_showHideVideoBtn_clicked);

    connect(ui->pushButton_warn, &QPushButton::clicked, this, [this] {
        if (warnPopShown())
            m_pWarnPop->hide();
        else
            showWarnPop();
    });
    connect(ui->m_pLblScoll, &CLabelScoll::MouseDoubleClicked, this, &Widget::sl_ChangeLabelScoll);
    connect(ui->btn_logo, &QPushButton::clicked, this, &Widget::sl_openLogo);
    // The event filter glows the logo on hover; hover events need this.
    ui->btn_logo->setAttribute(Qt::WA_Hover);
}

// ---- window chrome and full screen ----

namespace {

const QString kRestorePicture = QStringLiteral(":/images/slice/restore.png");
const QString kMaximizePicture = QStringLiteral(":/images/slice/fullscreen.png");

QString titleButtonStyle(const QString &picture)
{
    return QStringLiteral("QPushButton{border-image:url(%1);}"
                          "QPushButton:hover{border-image:url(%1);background:rgba(255, 255, 255, .3);}")
        .arg(picture);
}

// The map-send notice and the warning button in the title: at x 1360 and
// 1787 on a maximised window 1920 pixels wide, at 780 and 1040 on the
// normal window (1111 wide). Counted from the right edge of the window's
// current width, they stay in sight on any screen, and while the window
// system is still bringing the window to its new size.
constexpr int kSendTimeLabelFromRightMaximized = 1920 - 1360;
constexpr int kSendTimeLabelFromRightNormal = 1111 - 780;
constexpr int kTitleNoticeTop = 20;
// Every change of the window's size puts the warning button here, whatever
// the maximise, restore or full-screen handling did with it before.
constexpr int kWarnFromRight = 170;
constexpr int kSendTimeLabelWidth = 281;
constexpr int kSendTimeLabelHeight = 20;

constexpr int kTipTop = 100;
constexpr int kTipSlideMs = 500;

} // namespace

void Widget::on_btnMinimize_clicked()
{
    MainWindowAccess::setMoveByTitleArmed(false);
    showMinimized();
}

void Widget::on_btnRestore_clicked()
{
    MainWindowAccess::setMoveByTitleArmed(false);
    ui->btnRestore->setFixedSize(15, 15);
    if (isMaximized()) {
        Platform::showNormal(this);
        ui->btnRestore->setStyleSheet(titleButtonStyle(kMaximizePicture));
        placeSendTimeLabel();
        placeWarnButton();
        if (warnPopShown())
            showWarnPop();
    } else {
        Platform::showMaximized(this);
        ui->btnRestore->setStyleSheet(titleButtonStyle(kRestorePicture));
        placeWarnButton();
        if (warnPopShown())
            showWarnPop();
        placeSendTimeLabel();
    }
}

// With a window manager the new size comes after the handler that asked for
// it, without one (the window sizes itself) before: placed in both, the
// button ends in the same spot either way.
void Widget::placeWarnButton()
{
    ui->pushButton_warn->move(width() - kWarnFromRight, kTitleNoticeTop);
}

void Widget::placeSendTimeLabel()
{
    const int fromRight = isMaximized() || isFullScreen() ? kSendTimeLabelFromRightMaximized
                                                          : kSendTimeLabelFromRightNormal;
    ui->label_ShowMapSendTime->setGeometry(width() - fromRight, kTitleNoticeTop, kSendTimeLabelWidth,
                                           kSendTimeLabelHeight);
}

void Widget::on_btnFullScreen_clicked()
{
    if (m_bFullScreen)
        return;
    enterFullScreen();
    placeWarnButton();
    if (warnPopShown())
        showWarnPop();
}

void Widget::enterFullScreen()
{
    m_pBtnHidePlan->hide();
    ui->windowTitleFrame->hide();
    ui->tabWidget->hide();
    ui->planWidget->hide();
    showFullScreen();
    m_bFullScreen = true;
    showFullScreenTip();
}

void Widget::leaveFullScreen(bool showPlanToggle)
{
    ui->windowTitleFrame->show();
    ui->tabWidget->show();
    ui->planWidget->show();
    if (showPlanToggle)
        m_pBtnHidePlan->show();
    Platform::showMaximized(this);
    ui->btnRestore->setFixedSize(15, 15);
    ui->btnRestore->setStyleSheet(titleButtonStyle(kRestorePicture));
    placeSendTimeLabel();
    m_bFullScreen = false;
    // A slide-out still under way would close the tip later; it is closed now.
    if (m_pTipAnimation)
        m_pTipAnimation->stop();
    m_fullScreenTip.stopTimer();
    m_fullScreenTip.done(0);
}

void Widget::exitFullScreen()
{
    // The tip's own exit button. The plan panel's side button comes back as
    // with F11: left hidden, the panel could not be toggled any more.
    leaveFullScreen(true);
}

void Widget::showFullScreenTip()
{
    if (m_pTipAnimation)
        m_pTipAnimation->stop();
    m_fullScreenTip.move((width() - m_fullScreenTip.width()) / 2, kTipTop);
    m_fullScreenTip.show();
    m_fullScreenTip.restartTimer();
}

void Widget::slideOutFullScreenTip()
{
    // The hide timer repeats while full-screen mode lasts; once the tip is
    // out of sight there is nothing left to slide.
    if (!m_fullScreenTip.isVisible())
        return;
    if (!m_pTipAnimation) {
        m_pTipAnimation = new QPropertyAnimation(&m_fullScreenTip, "geometry", &m_fullScreenTip);
        m_pTipAnimation->setDuration(kTipSlideMs);
        connect(m_pTipAnimation, &QPropertyAnimation::finished, this, &Widget::sl_animationFinished);
    }
    m_pTipAnimation->stop();
    const QRect from = m_fullScreenTip.geometry();
    m_pTipAnimation->setStartValue(from);
    m_pTipAnimation->setEndValue(QRect(from.x(), -from.height(), from.width(), from.height()));
    m_pTipAnimation->start();
}

void Widget::sl_animationFinished()
{
    m_fullScreenTip.done(0);
}

void Widget::keyPressEvent(QKeyEvent *event)
{
    // The base class is not asked: as a dialog, Esc would hide the window
    // and leave the program running without one.
    switch (event->key()) {
    case Qt::Key_F1:
        on_helpButton_clicked();
        break;
    case Qt::Key_F11:
        if (m_bFullScreen)
            leaveFullScreen(true);
        else
            enterFullScreen();
        break;
    case Qt::Key_Escape:
        if (m_bFullScreen)
            leaveFullScreen(true);
        break;
    case Qt::Key_Space:
        stepPollingTour(3);
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        stepPollingTour(1);
        break;
    case Qt::Key_Left:
    case Qt::Key_Up:
        stepPollingTour(2);
        break;
    case Qt::Key_S:
        if (event->modifiers() == Qt::ControlModifier)
            saveProjectAndTell();
        break;
    default:
        break;
    }
    event->ignore();
}

void Widget::stepPollingTour(int step)
{
    if (m_pDlgPoll && m_pDlgPoll->isTourRunning())
        emit m_pDlgPoll->si_sliderRegularRoundTour(step);
}

void Widget::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    if (!m_pBtnHidePlan)
        return; // the form is not built yet
    const int w = event->size().width();
    const int h = event->size().height();
    placeWarnButton();
    placeSendTimeLabel();
    if (ui->stackedWidget->isHidden()) {
        m_pBtnHidePlan->move(w - m_pBtnHidePlan->width(), (ui->windowTitleFrame->height() + h) / 2);
    } else {
        m_pBtnHidePlan->move(w - ui->stackedWidget->width(),
                             h - (m_pBtnHidePlan->height() + ui->stackedWidget->height()) / 2);
    }
    if (m_bFullScreen)
        m_pBtnHidePlan->show();
}

void Widget::handleWindowStateChange()
{
    // A frameless window coming back from the task bar is not repainted
    // unless it counts as mapped again.
    if (!isMinimized())
        setAttribute(Qt::WA_Mapped);
}

bool Widget::eventFilter(QObject *watched, QEvent *event)
{
    if (ui.isBuilt() && watched == ui->btn_logo) {
        if (event->type() == QEvent::HoverEnter)
            setLogoHoverGlow();
        else if (event->type() == QEvent::HoverLeave)
            setLogoRestGlow();
    }
    return false;
}
