// What the other subsystems ask of the main window: its views, trees and
// dialogs, the wall names and a few small operations.

#include "widget.h"
#include "widget_forms.h"
#include "widget_ribbon.h"

#include "carrangeview.h"
#include "cbasehost.h"
#include "cdlgcommunicate.h"
#include "cdlgpreviewcardsetup.h"
#include "ctreewidgetjointplan.h"
#include "cvideopreviewwidget.h"
#include "linkstate.h"
#include "mainwindowaccess.h"

#include <QLineEdit>

// Hands the main window's views, trees, ribbon controls and preview widgets to other code, mostly
// as getters that return pointers held by the panels, ui and ribbon members. The remaining methods
// forward small requests. Wall names come from a name list until the ribbon tiles are built, then
// from the tile edits. Showing the preview panel keeps the preview card dialog told of its
// visibility. Waiting goes to CBaseHost, and the busy flag lives in MainWindowAccess.
CTreeWidgetSignal *Widget::getSignalTreeWidget() const
{
    return panels->signalTreeWidget;
}

CMainView *Widget::getMainView() const
{
    return panels->mainView;
}

CArrangeView *Widget::getJointView() const
{
    return panels->JointView;
}

CTreeWidgetPlan *Widget::getPlanTreeWidget() const
{
    return panels->planTreeWidget;
}

CTreeWidgetJointPlan *Widget::getJointTreeWidget() const
{
    return panels->jointTreeWidget;
}

CTreeWidgetGroup *Widget::getGroupTreeWidget() const
{
    return panels->groupTreeWidget;
}

QTabWidget *Widget::getTabWidget() const
{
    return ui->tabWidget;
}

QGroupBox *Widget::getPreviewGroupBox() const
{
    return ui->gb_4_ov;
}

QToolBox *Widget::getSignalPagingToolBox() const
{
    return ui->toolBoxSignalPaging;
}

int Widget::getSignalPagingIndex() const
{
    return ui->toolBoxSignalPaging->currentIndex();
}

QString Widget::getScreenWallName(int wall) const
{
    // Walls are numbered 1 to 5, so wall 3 reads list index 2; value() gives an empty string if
    // the list is shorter.
    if (wall < 1 || wall > 5)
        return tr("Unknown");
    // Until the tiles are built the names live only in the list; from then
    // on the edits hold them (the wall view renames them there).
    return ribbon.isBuilt() ? wallNameEdit(wall)->text() : m_strWallNames.value(wall - 1);
}

QString Widget::getLanguageText() const
{
    return ribbon->languageComboBox->currentText();
}

void Widget::setScaleSliderValue(double v)
{
    // The cast truncates toward zero, so 2.9 sets the slider to 2.
    ui->scaleSlider->setValue(static_cast<int>(v));
}

void Widget::setWallMargins(int wall1, int wall2, int wall3, int wall4, int wall5)
{
    panels->JointView->setScreenMargins(wall1, wall2, wall3, wall4, wall5);
}

void Widget::setSystemButtonsEnabled(bool enabled)
{
    ribbon->firmwareUpgradeLabel->setEnabled(enabled);
    ribbon->ipSettingButton->setEnabled(enabled);
    ribbon->ipSettingLabel->setEnabled(enabled);
}

void Widget::connectDevice()
{
    // Does nothing until the communication dialog has been created.
    if (m_pDlgCommunicate)
        m_pDlgCommunicate->connectToDevice();
}

void Widget::showPreviewPanel(bool show)
{
    ui->gb_4_ov->setVisible(show);
    ui->gb_show_ov->setVisible(show);
    // The layout is only adjusted when the panel becomes visible.
    if (show)
        m_pVideoPreviewWidget->adjustLayout();
    // The dialog, if it exists, is told about both showing and hiding.
    if (m_pDlgPreviewCardSetUp)
        m_pDlgPreviewCardSetUp->setPanelShown(show);
}

void Widget::putUpPreviewPanel()
{
    m_pVideoPreviewWidget->refreshItemNames();
    showPreviewPanel(true);
    // Jumps to the last preview page only while the show/hide button is on screen.
    if (ui->showHideVideoBtn->isVisible())
        m_pVideoPreviewWidget->sl_lastPage();
    linkPeerType = 2;
}

void Widget::showWallPlans(int wall)
{
    // A wall with an empty name is skipped, and its plans are not shown.
    if (wall < 1 || wall > 5 || getScreenWallName(wall).isEmpty())
        return;
    panels->jointTreeWidget->showWallPlans(wall);
}

void Widget::delayMsec(int ms)
{
    CBaseHost::waitMs(ms);
}

// Free function giving the same wait as delayMsec without needing a Widget instance.
void waitWithEvents(int ms)
{
    CBaseHost::waitMs(ms);
}

bool Widget::isBusy() const
{
    // Busy state is the static pointer-operation flag in MainWindowAccess, not a field of this
    // Widget.
    return MainWindowAccess::pointerOperationActive();
}

void Widget::setBusy(bool busy)
{
    MainWindowAccess::setPointerOperationActive(busy);
}
