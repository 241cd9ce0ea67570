// The logged-in user on the main window: the level that the type gives, the
// rights test every guarded operation asks, and what a user below level 3
// finds disabled and greyed after the login. Also wires the user layer's
// dialogs (user management, network settings) and the login to this window.

#include "widget.h"
#include "widget_forms.h"

#include "cdatainputitem.h"
#include "cdatamatrixoutput.h"
#include "cdatamatrixoutputmgr.h"
#include "cdlgprogrammable.h"
#include "cdlgipsetting.h"
#include "cdlguserlimitset.h"
#include "cdlgusermanagement.h"
#include "cmainview.h"
#include "cscenematrix.h"
#include "ctreewidgetsignal.h"
#include "ctreewidgetsignalmgr.h"
#include "cuserstore.h"
#include "loginevents.h"
#include "userrights.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// How a guarded button's neighbour follows it.
enum class Companion {
    None,         // no neighbour
    GreyOnly,     // a caption label: greyed with the button, never disabled
    EnabledWith,  // a caption label enabled together with the button by its right
    Follows,      // the wall's name edit: disabled and enabled with the button
};

// One row per guarded main-window button, in the order the grey look is
// given. A button is enabled by any of its rights (-1: none).
struct GuardedButton
{
    const char *button;
    bool limited;         // disabled for every user below level 3
    int rights[2];
    const char *picture;  // border image of the grey look; null: flat grey
    const char *companion;
    Companion role;
};

const GuardedButton kGuardedButtons[] = {
    // The wall show button is not limited by rights; it is only greyed when
    // something else disabled it.
    {"wallShowSetting", false, {-1, -1}, ":/images/icon/splice/splicing.png", "spliceShow_lable", Companion::GreyOnly},
    {"screenGroupButton", true, {0, -1}, ":/images/icon/splice/splicing.png", "spliceLabel", Companion::EnabledWith},
    {"btnSpliceCaption", true, {1, -1}, ":/images/icon/splice/splcapt.png", "spliceCaption", Companion::EnabledWith},
    {"screenJointResolution", true, {2, -1}, ":/images/icon/splice/Basemap.png", "spliceCaption_2",
     Companion::EnabledWith},
    {"saveJointPlan", true, {3, -1}, nullptr, nullptr, Companion::None},
    {"btnPollJointPlan", true, {3, 4}, ":/images/icon/splice/planpoll.png", "splicePlanPollLabel", Companion::GreyOnly},
    {"planSettingButton", true, {6, -1}, ":/images/icon/switch/preswitch.png", "planSettingLabel", Companion::GreyOnly},
    {"previewSwitchButton", true, {6, -1}, ":/images/icon/switch/press.png", "previewSwitchLabel", Companion::GreyOnly},
    {"saveMatrixPlan", true, {7, -1}, nullptr, nullptr, Companion::None},
    {"btnPollMatrixPlan", true, {7, 8}, ":/images/icon/switch/matrixpoll.png", "PollMatrixPlanLabel",
     Companion::GreyOnly},
    {"centerControlButton", true, {9, -1}, ":/images/icon/tools/centctrl.png", "centerControlLabel",
     Companion::EnabledWith},
    {"userManagerButton", true, {12, -1}, ":/images/icon/seting/User Management.png", "userManagerLabel",
     Companion::EnabledWith},
    {"screenWall1Button", true, {13, -1}, ":/images/icon/splice/wall.png", "m_pLEdtLeftScreen", Companion::Follows},
    {"screenWall2Button", true, {14, -1}, ":/images/icon/splice/wall.png", "m_pLEdtCenterScreen", Companion::Follows},
    {"screenWall3Button", true, {15, -1}, ":/images/icon/splice/wall.png", "m_pLEdtRightScreen", Companion::Follows},
    {"screenWall4Button", true, {16, -1}, ":/images/icon/splice/wall.png", "m_pLEdtOtherScreen", Companion::Follows},
    {"screenWall5Button", true, {17, -1}, ":/images/icon/splice/wall.png", "m_pLEdtFifthScreen", Companion::Follows},
};

constexpr int kAdministratorLevel = 3;

QString greyPictureStyle(const char *picture)
{
    const QString state = QStringLiteral("border-image:url(%1);background-color:#d5d5d5;").arg(QLatin1String(picture));
    return QStringLiteral("QPushButton{%1}QPushButton:hover{%1}QPushButton:disabled{%1}").arg(state);
}

bool grants(const GuardedButton &row, int right)
{
    return row.rights[0] == right || row.rights[1] == right;
}

} // namespace

int Widget::updateUserLevel()
{
    m_nUserLevel = UserRights::levelOfType(m_strCurrentUserType);
    return m_nUserLevel;
}

bool Widget::hasRight(int right) const
{
    if (m_nUserLevel == kAdministratorLevel)
        return true;
    return m_strFunctionLimits.contains(QString::number(right));
}

void Widget::applyUserRights(int id, const QString &name, const QString &type, QStringList limits,
                             QStringList inputs, QStringList outputs)
{
    setUserLimits(limits, inputs, outputs);
    m_nCurrentUserId = id;
    m_strCurrentUserName = name;
    m_strCurrentUserType = type;
    // New programmable buttons carry the logged-in user as their creator.
    programmableDialog()->setCurrentUser(id, name);
    m_strFunctionLimits = limits;
    m_strInputLimits = inputs;
    m_strOutputLimits = outputs;
    updateUserLevel();
    emit si_setLblCurrentUser(name);
    if (m_nUserLevel == kAdministratorLevel)
        return;

    const auto child = [this](const char *objectName) {
        return objectName ? findChild<QWidget *>(QLatin1String(objectName)) : nullptr;
    };

    for (const GuardedButton &row : kGuardedButtons) {
        if (!row.limited)
            continue;
        if (QWidget *button = child(row.button))
            button->setEnabled(false);
        if (row.role == Companion::Follows) {
            if (QWidget *companion = child(row.companion))
                companion->setEnabled(false);
        }
    }

    for (const QString &text : qAsConst(m_strFunctionLimits)) {
        if (text.isEmpty())
            continue;
        const int right = text.toInt(nullptr, 10);
        for (const GuardedButton &row : kGuardedButtons) {
            if (!row.limited || !grants(row, right))
                continue;
            if (QWidget *button = child(row.button))
                button->setEnabled(true);
            if (row.role == Companion::EnabledWith || row.role == Companion::Follows) {
                if (QWidget *companion = child(row.companion))
                    companion->setEnabled(true);
            }
        }
    }

    for (const GuardedButton &row : kGuardedButtons) {
        QWidget *button = child(row.button);
        if (!button || button->isEnabled())
            continue;
        if (!row.picture) {
            button->setStyleSheet(QStringLiteral("QPushButton {background-color:#d5d5d5;color: #747474;}"));
            continue;
        }
        button->setStyleSheet(greyPictureStyle(row.picture));
        if (QWidget *companion = child(row.companion))
            companion->setStyleSheet(QStringLiteral("color: #d5d5d5;"));
    }

    // Only the permitted inputs stay in the input tree; an empty list hides
    // every input.
    panels->signalTreeWidget->setInputLimit(m_strInputLimits);
    // Likewise only the permitted outputs stay usable on the matrix page; the
    // scene applies the list again to the cells of every later build.
    if (CSceneMatrix *scene = panels->mainView->matrixScene())
        scene->setOutputLimit(m_strOutputLimits);
}

void Widget::connectUserLayer()
{
    m_pDlgIPSetting->setLogManager(m_pUpdateLog);
    m_pDlgIPSetting->setCommunicateDialog(m_pDlgCommunicate);
    connect(this, &Widget::si_updateDlgIPSettingPort, m_pDlgIPSetting, &CDlgIPSetting::updatePort);
    connect(this, &Widget::si_updateDlgIPSettingNetIP, m_pDlgIPSetting, &CDlgIPSetting::updateNetIP);
    connect(this, &Widget::si_updateDlgIPSettingNetSubnet, m_pDlgIPSetting, &CDlgIPSetting::updateNetSubnet);
    connect(this, &Widget::si_updateDlgIPSettingNetGateway, m_pDlgIPSetting, &CDlgIPSetting::updateNetGateway);
    connect(this, &Widget::si_updateDlgIPSettingNetHardwareMac, m_pDlgIPSetting,
            &CDlgIPSetting::updateNetHardwareMac);

    // The rights editor shows one tile per input of the input tree and per
    // output cell of the matrix, in their order.
    CDlgUserLimitSet::setPortSources(
        [] {
            CDlgUserLimitSet::PortList ports;
            if (!g_pTreeWidgetSignalMgr)
                return ports;
            for (QTreeWidgetItem *item : g_pTreeWidgetSignalMgr->itemList()) {
                if (const CDataInputItem *input = g_pTreeWidgetSignalMgr->dataOfItem(item))
                    ports.append({input->m_nPort, input->m_strName});
            }
            return ports;
        },
        [] {
            CDlgUserLimitSet::PortList ports;
            if (!g_pDataMatrixOutputMgr)
                return ports;
            for (CItemMatrix *cell : g_pDataMatrixOutputMgr->itemList()) {
                if (const CDataMatrixOutput *output = g_pDataMatrixOutputMgr->dataOfItem(cell))
                    ports.append({output->m_nPortOut, output->m_strName});
            }
            return ports;
        });

    connect(LoginEvents::instance(), &LoginEvents::si_userLoggedIn, this, [this](const LoginUser &user) {
        applyUserRights(user.id, user.name, user.type, user.rights, user.inputPorts, user.outputPorts);
    });
}
