// The toolbar pages' tiles. The entry function's main window stays hidden
// until a login, and its styled tiles were the dearest part of building it,
// so they are built when the window is first shown or a tile first touched.
// Start-up state meant for them is held until then: the wall names in their
// list, the language box's index, the active send mode, the pictures and the
// translated captions.

#include "widget.h"
#include "widget_forms.h"
#include "widget_ribbon.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

void Widget::buildRibbon(RibbonForms *form)
{
    form->setupOn(ui.get());
    keepTabOrder();

    form->tab_splice_ex_1->hide();
    form->tab_splice_rotate->hide();
    form->tab_help_2->hide();
    // A plain list view lets the combo's style sheet reach the popup items.
    form->languageComboBox->setView(new QListView(form->languageComboBox));
    m_pWallTabs[0] = form->verticalLayout_18->parentWidget();
    m_pWallTabs[1] = form->verticalLayout_19->parentWidget();
    m_pWallTabs[2] = form->verticalLayout_20->parentWidget();
    m_pWallTabs[3] = form->verticalLayout_21->parentWidget();
    m_pWallTabs[4] = form->verticalLayout_50->parentWidget();
    form->tab_cxn_2->locked = true;
    form->disconnectCPUButton->setEnabled(false);
    form->disconnectCPULabel->setEnabled(false);

    // Before the handlers: the language that the held index names is loaded
    // already.
    showWallNames();
    if (m_nHeldLanguageIndex >= 0)
        form->languageComboBox->setCurrentIndex(m_nHeldLanguageIndex);
    if (!m_strHeldSendMode.isEmpty())
        markActiveSendMode(m_strHeldSendMode);
    if (m_bRibbonPicturesWanted)
        applyRibbonPictures();
    if (m_bRibbonRetranslated)
        retranslateRibbon();
    connectRibbon(form);
    refitTileCaptions();
}

void Widget::connectRibbon(RibbonForms *form)
{
    // The tiles' own handlers first: a wall button's states change before
    // its wall is shown.
    connect(form->languageComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &Widget::on_languageComboBox_currentIndexChanged);
    connect(form->exportDeviceStatus, &QPushButton::clicked, this, &Widget::on_exportDeviceStatus_clicked);
    connect(form->helpButton, &QPushButton::clicked, this, &Widget::on_helpButton_clicked);
    connect(form->aboutButton, &QPushButton::clicked, this, &Widget::on_aboutButton_clicked);
    connect(form->connectCPUButton, &QPushButton::clicked, this, &Widget::on_connectCPUButton_clicked);
    connect(form->disconnectCPUButton, &QPushButton::clicked, this, &Widget::on_disconnectCPUButton_clicked);
    connect(form->SendModeV, &QPushButton::clicked, this, &Widget::on_SendModeV_clicked);
    connect(form->SendModeRS, &QPushButton::clicked, this, &Widget::on_SendModeRS_clicked);
    connect(form->SendModeTS, &QPushButton::clicked, this, &Widget::on_SendModeTS_clicked);
    connect(form->SendModeIR, &QPushButton::clicked, this, &Widget::on_SendModeIR_clicked);
    connect(form->SendModeTR, &QPushButton::clicked, this, &Widget::on_SendModeTR_clicked);
    connect(form->SendModeT, &QPushButton::clicked, this, &Widget::on_SendModeT_clicked);
    connect(form->SendAllMode, &QPushButton::clicked, this, &Widget::on_SendAllMode_clicked);
    connect(form->SendModeA, &QPushButton::clicked, this, &Widget::on_SendModeA_clicked);
    connect(form->screenWall1Button, &QPushButton::clicked, this, &Widget::on_screenWall1Button_clicked);
    connect(form->screenWall2Button, &QPushButton::clicked, this, &Widget::on_screenWall2Button_clicked);
    connect(form->screenWall3Button, &QPushButton::clicked, this, &Widget::on_screenWall3Button_clicked);
    connect(form->screenWall4Button, &QPushButton::clicked, this, &Widget::on_screenWall4Button_clicked);
    connect(form->screenWall5Button, &QPushButton::clicked, this, &Widget::on_screenWall5Button_clicked);
    connect(form->screenGroupButton, &QPushButton::clicked, this, &Widget::on_screenGroupButton_clicked);
    connect(form->wallShowSetting, &QPushButton::clicked, this, &Widget::on_wallShowSetting_clicked);
    connect(form->centerControlButton, &QPushButton::clicked, this, &Widget::on_centerControlButton_clicked);
    connect(form->firmwareUpgradeButton, &QPushButton::clicked, this, &Widget::on_firmwareUpgradeButton_clicked);
    connect(form->ipSettingButton, &QPushButton::clicked, this, &Widget::on_ipSettingButton_clicked);
    connect(form->globalGroupSetting, &QPushButton::clicked, this, &Widget::on_globalGroupSetting_clicked);
    connect(form->userManagerButton, &QPushButton::clicked, this, &Widget::on_userManagerButton_clicked);
    connect(form->planSettingButton, &QPushButton::clicked, this, &Widget::on_planSettingButton_clicked);
    connect(form->btnPollJointPlan, &QPushButton::clicked, this, &Widget::on_btnPollJointPlan_clicked);
    connect(form->btnPollMatrixPlan, &QPushButton::clicked, this, &Widget::on_btnPollMatrixPlan_clicked);
    connect(form->btnSpliceCaption, &QPushButton::clicked, this, &Widget::on_btnSpliceCaption_clicked);
    connect(form->exitButton, &QPushButton::clicked, this, &Widget::on_exitButton_clicked);
    connect(form->changeUser, &QPushButton::clicked, this, &Widget::on_changeUser_clicked);
    void (Widget::*nameHandlers[])() = {
        &Widget::on_m_pLEdtLeftScreen_editingFinished, &Widget::on_m_pLEdtCenterScreen_editingFinished,
        &Widget::on_m_pLEdtRightScreen_editingFinished, &Widget::on_m_pLEdtOtherScreen_editingFinished,
        &Widget::on_m_pLEdtFifthScreen_editingFinished};
    for (int i = 0; i < 5; ++i)
        connect(wallNameEdit(i + 1), &QLineEdit::editingFinished, this, nameHandlers[i]);

    QPushButton *walls[] = {form->screenWall1Button, form->screenWall2Button, form->screenWall3Button,
                            form->screenWall4Button, form->screenWall5Button};
    void (Widget::*wallSlots[])() = {&Widget::sl_ScreenWall1, &Widget::sl_ScreenWall2, &Widget::sl_ScreenWall3,
                                     &Widget::sl_ScreenWall4, &Widget::sl_ScreenWall5};
    for (int i = 0; i < 5; ++i)
        connect(walls[i], &QPushButton::clicked, this, wallSlots[i]);
    connect(form->screenJointResolution, &QPushButton::clicked, this, &Widget::sl_SetJointResolution);
    connect(form->Btn_CommandMonitor, &QPushButton::clicked, this, &Widget::sl_CommandMonitor);
    connect(form->previewSwitchButton, &QPushButton::clicked, this, &Widget::sl_PreviewSwitch);
    connect(form->languageComboBox, &QComboBox::textActivated, this, &Widget::sl_LanguageComboBox_activated);
}

void Widget::keepTabOrder()
{
    // Tab reaches the tiles right after the tab bar and its scroll buttons,
    // page by page, as when they were part of the main form; built later,
    // they would come last.
    QWidget *bar = ui->tabWidget->tabBar();
    QWidget *previous = bar;
    while (bar->isAncestorOf(previous->nextInFocusChain()))
        previous = previous->nextInFocusChain();
    WidgetForms::placeInFocusChain(previous,
                                   {ui->tabDeviceConnect, ui->tabMatrixChange, ui->tabVideoSplice, ui->tabSystemSetting});
}

QLineEdit *Widget::wallNameEdit(int wall) const
{
    QLineEdit *const edits[] = {ribbon->m_pLEdtLeftScreen, ribbon->m_pLEdtCenterScreen, ribbon->m_pLEdtRightScreen,
                                ribbon->m_pLEdtOtherScreen, ribbon->m_pLEdtFifthScreen};
    return wall >= 1 && wall <= 5 ? edits[wall - 1] : nullptr;
}

void Widget::showWallNames()
{
    for (int i = 0; i < 5 && i < m_strWallNames.size(); ++i)
        wallNameEdit(i + 1)->setText(m_strWallNames.at(i));
}
