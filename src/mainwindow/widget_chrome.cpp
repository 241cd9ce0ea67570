// The look of the main window: title pictures, style sheets, command button
// pictures and the plan panel's side button.

#include "widget.h"
#include "ui_widget.h"

#include "stylehelpers.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QTabBar>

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
    ui->label_windowIcon->setStyleSheet(QStringLiteral("border-image: url(:/quorlaneVW.ico)"));
    ui->btn_logo->resize(225, 30);
    ui->btn_logo->setStyleSheet(QStringLiteral("color:#FFF;border-image: url(:/images/head_logo.png);"));
}

void Widget::initStyleSheets()
{
    ui->windowTitleFrame->setStyleSheet(QStringLiteral(
        "QFrame#windowTitleFrame{background-color:qlineargradient(x1:0,x2:1,stop:0 #2d5f6c,stop:1 #013f53);"
        "margin:0;padding:0;}"));
    setStyleSheet(QLatin1String(kWindowStyle));
    ui->head_img->setStyleSheet(QStringLiteral(
        "#head_img{background-color:qlineargradient(x1:0, y1: 0, x2: 1, y2: 0,stop:0 #2d5f6c,stop:1 #013f53);"
        "background-image: url(:/images/head_img.png);background-position:center left;"
        "background-repeat:no-repeat;margin:0;padding:0;}"));

    // Applied in this order on purpose: the preview set-up picture replaces
    // the firmware one on the same button.
    const struct {
        QPushButton *button;
        const char *group;
        const char *picture;
    } pictures[] = {
        {ui->connectCPUButton, "connect", "connect.png"},
        {ui->disconnectCPUButton, "connect", "disconnect.png"},
        {ui->exitButton, "connect", "exit.png"},
        {ui->SendModeV, "switch", "video.png"},
        {ui->SendModeA, "switch", "Audio.png"},
        {ui->SendModeRS, "switch", "positiveser.png"},
        {ui->SendModeTS, "switch", "negativeser.png"},
        {ui->SendModeIR, "switch", "positiveir.png"},
        {ui->SendModeTR, "switch", "negativeir.png"},
        {ui->SendModeT, "switch", "serialir.png"},
        {ui->SendAllMode, "switch", "all.png"},
        {ui->previewSwitchButton, "switch", "press.png"},
        {ui->btnPollMatrixPlan, "switch", "matrixpoll.png"},
        {ui->planSettingButton, "switch", "preswitch.png"},
        {ui->globalGroupSetting, "switch", "gg.png"},
        {ui->screenGroupButton, "splice", "splicing.png"},
        {ui->wallShowSetting, "splice", "splicing.png"},
        {ui->btnPollJointPlan, "splice", "planpoll.png"},
        {ui->btnSpliceCaption, "splice", "splcapt.png"},
        {ui->screenJointResolution, "splice", "Basemap.png"},
        {ui->screenWall1Button, "splice", "wall.png"},
        {ui->screenWall2Button, "splice", "wall.png"},
        {ui->screenWall3Button, "splice", "wall.png"},
        {ui->screenWall4Button, "splice", "wall.png"},
        {ui->screenWall5Button, "splice", "wall.png"},
        {ui->centerControlButton, "tools", "centctrl.png"},
        {ui->Btn_CommandMonitor, "tools", "monitor.png"},
        {ui->userManagerButton, "seting", "User Management.png"},
        {ui->firmwareUpgradeButton, "seting", "firmware.png"},
        {ui->exportDeviceStatus, "seting", "exportsta.png"},
        {ui->ipSettingButton, "seting", "ipset.png"},
        {ui->changeUser, "seting", "changeuser.png"},
        {ui->firmwareUpgradeButton, "seting", "PreviewSetUp.png"},
        {ui->aboutButton, "help", "about.png"},
        {ui->helpButton, "help", "help.png"},
    };
    for (const auto &entry : pictures)
        entry.button->setStyleSheet(buttonPicture(entry.group, entry.picture));

    applyTabWidgetStyle(ui->tabWidget);
    // The tab bar sizes its tabs with its own font, not the style sheet's:
    // given the same bold 15 px, no tab caption is cut.
    QFont tabFont = ui->tabWidget->tabBar()->font();
    tabFont.setBold(true);
    tabFont.setPixelSize(15);
    ui->tabWidget->tabBar()->setFont(tabFont);
    applyPanelStyle({ui->tabDeviceConnect, ui->tabMatrixChange, ui->tabVideoSplice, ui->tabSystemSetting});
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

void Widget::keyPressEvent(QKeyEvent *event)
{
    // The window is a dialog: left to the base class, Esc would hide it and
    // leave the program running without a window.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void Widget::showFullScreenTip()
{
    m_fullScreenTip.move((width() - m_fullScreenTip.width()) / 2, 100);
    m_fullScreenTip.show();
    m_fullScreenTip.restartTimer();
}
