// What the matrix page asks of this window, the input tree, the port
// registry and the plan tree, which sit in libraries above it.

#include "widget.h"
#include "widget_forms.h"

#include "cbasedlgrename.h"
#include "cdatainputitem.h"
#include "cdlgedidcopy.h"
#include "cdlgedidwindws_out.h"
#include "cdlggraphicaltestmode.h"
#include "cdlggrouprename.h"
#include "cdlghdbasetsetting.h"
#include "cdlgipcardsetting.h"
#include "cdlgnosignaloutput.h"
#include "cdlgoutputproperty.h"
#include "cdlgoutputsignaladjust.h"
#include "cdlgpoll.h"
#include "cdlgpreviewcardsetup.h"
#include "cdlgresolutionsettings.h"
#include "cmainview.h"
#include "cscenematrix.h"
#include "ctreewidgetgroup.h"
#include "ctreewidgetplan.h"
#include "ctreewidgetsignal.h"
#include "ctreewidgetsignalmgr.h"
#include "cusableportmgr.h"
#include "matrixhooks.h"

// Collects every answer the matrix page may ask for into one MatrixHooks::Hooks value and hands it
// over in a single MatrixHooks::install call, after installOutputDialogHooks has added the
// output-menu dialogs to the same value. It also sets the group tree's rename dialog and routes
// the two output-input signals to the matrix scene; removeMatrixHooks undoes both installs.
void Widget::installMatrixHooks()
{
    MatrixHooks::Hooks hooks;
    hooks.userLevel = [this] { return updateUserLevel(); };
    hooks.hasRight = [this](int right) { return hasRight(right); };
    hooks.mainWindowConnected = [this] { return isConnected(); };
    hooks.repaintMainWindow = [this] { repaint(); };
    hooks.inputName = [](int port) {
        // A missing signal manager or an unknown port gives an empty name rather than a null
        // dereference.
        const CDataInputItem *input = g_pTreeWidgetSignalMgr ? g_pTreeWidgetSignalMgr->findByPort(port) : nullptr;
        return input ? input->m_strName : QString();
    };
    hooks.scannedOutput = [](int port) { return g_pUsablePortMgr ? g_pUsablePortMgr->findOutput(port) : nullptr; };
    // The plan tree and the input tree are captured as pointers taken now, so the hooks keep
    // calling these same widgets even if the panels are later given others.
    CTreeWidgetPlan *planTree = panels->planTreeWidget;
    hooks.recallMatrixPlanByName = [planTree](const QString &name) { planTree->recallMatrixPlanByName(name); };
    hooks.groupTree = [this] { return getGroupTreeWidget(); };
    hooks.refreshMatrixPlanColors = [planTree] { planTree->refreshMatrixPlanColors(); };
    CTreeWidgetSignal *inputTree = panels->signalTreeWidget;
    hooks.currentInputPort = [inputTree] { return inputTree->currentPort(); };
    // True only when the manager exists and has a tree item for the port.
    hooks.inputKnown = [](int port) { return g_pTreeWidgetSignalMgr && g_pTreeWidgetSignalMgr->itemOfPort(port); };
    // Reports no tour while the poll dialog has not been created yet.
    hooks.tourRunning = [this] { return m_pDlgPoll && m_pDlgPoll->isTourRunning(); };
    // The step reaches the tour through the poll dialog's own signal; without the dialog the step
    // is dropped.
    hooks.stepTour = [this](int step) {
        if (m_pDlgPoll)
            emit m_pDlgPoll->si_sliderRegularRoundTour(step);
    };
    hooks.previewDecodersRestarting = [this] { return m_pDlgPreviewCardSetUp && m_pDlgPreviewCardSetUp->isStopping(); };
    hooks.deviceDataChanged = [this] { addDeviceDataChanges(1); };
    // Switches the window's tab widget to page 1.
    hooks.showGroupPage = [this] { getTabWidget()->setCurrentIndex(1); };
    // The output hooks go into the same value first, because install takes the whole set at once.
    installOutputDialogHooks(hooks);
    MatrixHooks::install(hooks);
    // The callback returns whatever the dialog left in m_strNewName, whether or not the user
    // accepted it.
    CTreeWidgetGroup::setRenameDialog([](const QString &oldName) {
        CDlgGroupReName dialog;
        dialog.setOldName(oldName);
        dialog.exec();
        return dialog.m_strNewName;
    });

    // The matrix scene is looked up at each emit, so an update that arrives while there is no
    // scene is dropped.
    connect(this, &Widget::si_updateOutInterface, this, [this](int input, int output) {
        if (CSceneMatrix *scene = panels->mainView->matrixScene())
            scene->updateOutputInput(input, output);
    });
    connect(this, &Widget::si_updateOutInterfaceAudio, this, [this](int input, int output) {
        if (CSceneMatrix *scene = panels->mainView->matrixScene())
            scene->updateOutputAudioInput(input, output);
    });
}

// The per-output dialogs of the matrix page's output menu.
void Widget::installOutputDialogHooks(MatrixHooks::Hooks &hooks)
{
    // Every dialog here is built on the stack, runs modally and is destroyed when its hook
    // returns.
    hooks.askOutputName = [this](const QString &oldName) {
        CDlgOutputReName dialog(this);
        dialog.setOldName(oldName);
        dialog.exec();
        return dialog.m_strNewName;
    };
    hooks.openOutputProperty = [this](int port) {
        CDlgOutputProperty dialog(port, this);
        dialog.exec();
    };
    hooks.openMultiOutputProperty = [](const QList<int> &ports) {
        CDlgMultiOutputProperty dialog(ports);
        dialog.exec();
    };
    hooks.openResolutionDialog = [this](int port) {
        CDlgResolutionSettings dialog(this);
        dialog.setOutput(port);
        dialog.exec();
    };
    hooks.openOutputSignalAdjust = [this](int port) {
        CDlgOutputSignalAdjust dialog(port, this);
        dialog.exec();
    };
    hooks.openNoSignalOutput = [this](int port) {
        CDlgNoSignalOutput dialog(this);
        dialog.setPort(port, 2);
        dialog.exec();
    };
    hooks.openTestPattern = [this](int port) {
        CDlgGraphicalTestMode dialog(this);
        dialog.setPort(port, 2);
        dialog.exec();
    };
    // Appends to the caller's list without clearing it. Returns false only when there is no
    // manager or no input item; a tree with inputs but no HDMI ones still returns true with
    // nothing added.
    hooks.edidSourceInputs = [](QStringList &hdmiInputs) {
        if (!g_pTreeWidgetSignalMgr || g_pTreeWidgetSignalMgr->itemList().isEmpty())
            return false;
        for (QTreeWidgetItem *item : g_pTreeWidgetSignalMgr->itemList()) {
            const CDataInputItem *input = g_pTreeWidgetSignalMgr->dataOfItem(item);
            if (input && isHdmiInputPort(input->m_strName))
                hdmiInputs.append(input->m_strName);
        }
        return true;
    };
    hooks.openOutputEdid = [this](int port, const QStringList &hdmiInputs) {
        CDlgEDIDWindws_Out dialog(this);
        for (const QString &input : hdmiInputs)
            dialog.addSourcePort(input);
        dialog.m_strPort = QString::number(port);
        dialog.exec();
    };
    // A port of 0 or below leaves the dialog's own source port as it is.
    hooks.openEdidCopy = [this](int targetPort) {
        CDlgEDIDCopy dialog(this);
        if (targetPort > 0)
            dialog.m_nSourcePort = targetPort;
        if (g_pUsablePortMgr)
            dialog.setInputPorts(g_pUsablePortMgr->m_listInputPorts);
        dialog.exec();
    };
    hooks.openOutputHdbaset = [this](int port, const QString &name) {
        CDlgHDBasetSetting dialog(this);
        dialog.setPort(port);
        dialog.setPortName(name);
        dialog.setDirection(CDlgHDBasetSetting::Output);
        dialog.loadOutputType();
        dialog.exec();
    };
    hooks.showIpCardSetting = [this](int port) {
        // The dialog may not exist; then nothing opens. direction is set before updateControls so
        // that the refresh already sees it.
        CDlgIpCardSetting *dialog = getDlgIpCardSetting();
        if (!dialog)
            return;
        dialog->setOutputPort(port);
        dialog->direction = 1;
        dialog->updateControls();
        dialog->show();
    };
}

void Widget::removeMatrixHooks()
{
    // Installing an empty Hooks value replaces every hook at once; the rename callback is cleared
    // as well.
    MatrixHooks::install({});
    CTreeWidgetGroup::setRenameDialog(nullptr);
}
