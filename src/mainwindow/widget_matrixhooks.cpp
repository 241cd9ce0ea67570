// What the matrix page asks of this window, the input tree, the port
// registry and the plan tree, which sit in libraries above it.

#include "widget.h"
#include "ui_widget.h"

#include "cdatainputitem.h"
#include "cdlggrouprename.h"
#include "cdlgpoll.h"
#include "cmainview.h"
#include "cscenematrix.h"
#include "ctreewidgetgroup.h"
#include "ctreewidgetplan.h"
#include "ctreewidgetsignal.h"
#include "ctreewidgetsignalmgr.h"
#include "cusableportmgr.h"
#include "matrixhooks.h"

void Widget::installMatrixHooks()
{
    MatrixHooks::Hooks hooks;
    hooks.userLevel = [this] { return updateUserLevel(); };
    hooks.hasRight = [this](int right) { return hasRight(right); };
    hooks.mainWindowConnected = [this] { return isConnected(); };
    hooks.repaintMainWindow = [this] { repaint(); };
    hooks.inputName = [](int port) {
        const CDataInputItem *input = g_pTreeWidgetSignalMgr ? g_pTreeWidgetSignalMgr->findByPort(port) : nullptr;
        return input ? input->m_strName : QString();
    };
    hooks.scannedOutput = [](int port) { return g_pUsablePortMgr ? g_pUsablePortMgr->findOutput(port) : nullptr; };
    CTreeWidgetPlan *planTree = ui->planTreeWidget;
    hooks.recallMatrixPlanByName = [planTree](const QString &name) { planTree->recallMatrixPlanByName(name); };
    hooks.groupTree = [this] { return getGroupTreeWidget(); };
    hooks.refreshMatrixPlanColors = [planTree] { planTree->refreshMatrixPlanColors(); };
    CTreeWidgetSignal *inputTree = ui->signalTreeWidget;
    hooks.currentInputPort = [inputTree] { return inputTree->currentPort(); };
    hooks.inputKnown = [](int port) { return g_pTreeWidgetSignalMgr && g_pTreeWidgetSignalMgr->itemOfPort(port); };
    hooks.tourRunning = [this] { return m_pDlgPoll && m_pDlgPoll->isTourRunning(); };
    hooks.stepTour = [this](int step) {
        if (m_pDlgPoll)
            emit m_pDlgPoll->si_sliderRegularRoundTour(step);
    };
    MatrixHooks::install(hooks);
    CTreeWidgetGroup::setRenameDialog([](const QString &oldName) {
        CDlgGroupReName dialog;
        dialog.setOldName(oldName);
        dialog.exec();
        return dialog.m_strNewName;
    });

    connect(this, &Widget::si_updateOutInterface, this, [this](int input, int output) {
        if (CSceneMatrix *scene = ui->mainView->matrixScene())
            scene->updateOutputInput(input, output);
    });
    connect(this, &Widget::si_updateOutInterfaceAudio, this, [this](int input, int output) {
        if (CSceneMatrix *scene = ui->mainView->matrixScene())
            scene->updateOutputAudioInput(input, output);
    });
}

void Widget::removeMatrixHooks()
{
    MatrixHooks::install({});
    CTreeWidgetGroup::setRenameDialog(nullptr);
}
