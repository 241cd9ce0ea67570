#include "widget.h"
#include "widget_forms.h"
#include "widget_ribbon.h"

#include "apppaths.h"
#include "cbasehost.h"
#include "cdatabaseproject.h"
#include "cdatahelpdocumentnavigation.h"
#include "cdlgauxiliarycontrols.h"
#include "cdlgpreviewcardsetup.h"
#include "ctcpedidserver.h"
#include "ctreewidgetjointplan.h"
#include "ctreewidgetsignal.h"
#include "cvideopreviewwidget.h"
#include "cwarnpop.h"
#include "cwarnscan.h"
#include "mainwindowaccess.h"
#include "menubuttonwidget.h"
#include "runtimestate.h"

#include <QDebug>
#include <QDir>
#include <QTimer>

Widget *g_pMainWidget = nullptr;

namespace {

constexpr int kJointViewTickMs = 33;
// The window's size in its form.
constexpr int kFormWidth = 1111;
constexpr int kFormHeight = 680;
constexpr int kExportTimeoutMs = 3000;

// Qt's show() polishes and sizes a widget even while its window is hidden;
// one that is not hidden needs nothing.
void showIfHidden(QWidget *widget)
{
    if (widget->isHidden())
        widget->show();
}

} // namespace

// The steps run in a fixed order: later steps use what earlier ones built
// (the dialogs need the panels, the connections need the dialogs). What
// nothing shows before a login, the main form and the toolbar tiles, waits
// for the window's first showing (buildForm, buildRibbon) or is built at the
// end with FormTiming::Now.
Widget::Widget(QWidget *parent, FormTiming formTiming)
    : QDialog(parent)
    , panels(new WidgetPanels)
    , m_fullScreenTip(nullptr, formTiming)
{
    // First of all: the tracker must live in the GUI thread before any link
    // can report a temperature from the analysis thread.
    CWarnScan::instance();
    MainWindowAccess::setPointerOperationActive(false);
    MainWindowAccess::setMoveByTitleArmed(true);

    qInfo() << "start Init ContentMainWidget";
    // Flags before the form: changed afterwards, they re-parent the window
    // and Qt polishes every widget of its styled form once more.
    setWindowFlags(windowFlags() | Qt::Window | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    applyWindowStyle();
    // The name and size the form gives the window, from the start.
    setObjectName(QStringLiteral("Widget"));
    resize(kFormWidth, kFormHeight);
    panels->setupOn(this);
    ui.setBuilder(FormTiming::OnFirstUse, [this](WidgetForms *form) { buildForm(form); });
    ribbon.setBuilder(FormTiming::OnFirstUse, [this](RibbonForms *form) { buildRibbon(form); });
    createPreviewPanel();
    setWindowIcon(QIcon(QStringLiteral(":/quorlaneVW.ico")));
    createLinkObjects();
    createRefreshTimer();
    prepareInputTreeArea();
    // The wall hooks need only the panels, so they go in as soon as they
    // are there: nothing built after them can meet a hook that is not set.
    // The walls' load inside initDialogs calls none of them (it checks no
    // layer limit and places nothing on the device).
    installWallHooks();
    initDialogs();
    prepareViews();
    installSignalHooks();
    installMatrixHooks();
    connectControls();
    finishPanels();
    connectDeviceState();
    startWarningTracker();
    createViewAndExportTimers();
    // Still hidden: the console starts in video mode without filtering the
    // matrix cells.
    setSendMode(QStringLiteral("SendModeV"));
    createWorkFolders();
    qInfo() << "finished Init Widget";
    connectChromeAndExtras();
    // From here on a change that does not reach the project is told; what
    // the construction itself could not store is the start's business.
    CDataBaseProject::setWriteFailureTeller([this](const QString &notice) { tellProjectWriteFailure(notice); });
    if (formTiming == FormTiming::Now) {
        ui.buildNow();
        ribbon.buildNow();
    }
}

void Widget::buildForm(WidgetForms *form)
{
    // The form's part of the construction steps, in their order; then what
    // start-up held for it. Nothing here touches the tiles: a tile touched
    // first builds the form from within the tiles' own build.
    // The form sizes the window as it was from the start; a size given
    // since stays.
    const QSize size = this->size();
    form->setupUi(this, *panels);
    resize(size);
    ui->gridLayout_8->addWidget(m_pVideoPreviewWidget, 0, 0, 1, 1);
    adjustFormAtStart();
    ui->treeWidget->setFixedWidth(200);
    ui->treeTitleLabel->setText(tr("Signal source manage"));
    loadMarqueeSettings();
    ui->volumeWidget->hide();
    createPlanToggleButton();
    connectFormControls();
    ui->label_windowTitle->setText(tr("(Unconnect)"));
    ui->gb_4_ov->setVisible(false);
    ui->gb_show_ov->setVisible(false);
    ui->scaleSlider->hide();
    // The signal panel stays a plain child of the window: as a sub-window it
    // would be a Tab round of its own, and Tab would never leave it for the
    // wall and the plans.
    placeTitleNotices();
    m_pVideoPreviewWidget->setPreviewArea(ui->gb_4_ov);
    ui->toolBoxSignalPaging->setCurrentIndex(0);
    ui->tabWidget->setCurrentIndex(0);
    connectTitleControls();
    if (m_bTitleLogoWanted)
        initTitleLogo();
    if (m_bFormStyleWanted)
        applyFormStyle();
    if (m_bFormRetranslated)
        retranslateForm();
}

Widget::~Widget()
{
    // The gateway and the drag sources outlive the window: they must not keep
    // pointing at dialogs that go with it.
    CBaseHost *host = CBaseHost::instance();
    if (host->screenGroupDialog == m_pDlgScreenGroupSetting)
        host->screenGroupDialog = nullptr;
    if (host->spliceResolutionDialog == m_pDlgSpliceSetResolution)
        host->spliceResolutionDialog = nullptr;
    if (dragAssistControls && dragAssistControls->parent() == this)
        dragAssistControls = nullptr;
    CDataBaseProject::setWriteFailureTeller(nullptr);
    removeWallHooks();
    removeSignalHooks();
    removeMatrixHooks();

    delete panels;
    // Objects built without a parent go with the window, so a timer never
    // fires into a destroyed window.
    delete m_pJointViewTimer;
    delete m_pExportTimer;
    delete m_pHelpNavigation;
}

void Widget::styleTrees()
{
    // Given at the window's first showing, not by the form: a tree with a
    // sheet of its own is polished again, with its header, viewport and
    // scroll bars, each time the form moves the tree's page into a tool box
    // or a stacked widget, and once more for a sheet set after the form;
    // together they cost more than the rest of the form. Hidden until a
    // login, the trees need no sheet before.
    const struct
    {
        QTreeWidget *tree;
        const char *sheet;
    } trees[] = {
        {panels->signalTreeWidget, "#signalTreeWidget{background:#F0F1EC;border:none;}"},
        {panels->planTreeWidget, "background:#F0F1EC"},
        {panels->groupTreeWidget, "background:#F0F1EC;"},
        {panels->jointTreeWidget, "background:#F0F1EC;"},
    };
    for (const auto &entry : trees)
        entry.tree->setStyleSheet(QLatin1String(entry.sheet));
}

void Widget::createPreviewPanel()
{
    // The cells' panel: the preview card dialog feeds it from the start. It
    // joins the preview area's layout with the form.
    m_pVideoPreviewWidget = new CVideoPreviewWidget(this);
    m_pVideoPreviewWidget->setObjectName(QStringLiteral("videoPreviewWidget"));
    m_pVideoPreviewWidget->setMinimumSize(0, 200);
    m_pVideoPreviewWidget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    m_pVideoPreviewWidget->setStyleSheet(
        QStringLiteral("QWidget#videoPreviewWidget{background-color:rgb(255, 255, 255);border:1px solid blue;}"));
}

void Widget::adjustFormAtStart()
{
    const QList<QWidget *> styled{ui->tabWidget, ui->btnRefresh, ui->saveMatrixPlan, ui->saveJointPlan};
    for (QWidget *w : styled)
        w->setAttribute(Qt::WA_StyledBackground);
    ui->btn_logo->installEventFilter(this);
    ui->m_pLblScoll->hide();

    ui->Previewlist->hide();
    ui->toolBoxSignalPaging->setItemEnabled(1, false);
}

void Widget::createLinkObjects()
{
    // The live link belongs to the communication dialog; the window keeps
    // only the EDID relay server, for the whole run and never listening.
    m_pTcpEDIDServer = new CTcpEDIDServer(this);
}

void Widget::createRefreshTimer()
{
    // The refresh lock-out starts it and connects its handler here.
    m_pRefreshTimer = new QTimer(this);
}

void Widget::prepareInputTreeArea()
{
    panels->signalTreeWidget->header()->hide();
    panels->jointTreeWidget->hide();
    showIfHidden(panels->signalTreeWidget);
}

void Widget::prepareViews()
{
    g_pRuntimeState->viewMode = 0;
    showIfHidden(panels->mainView);
    panels->JointView->hide();
    // The language box keeps the form's English until setLanguageIndex moves
    // it: moving it here would switch the language and rewrite "lang/current"
    // at every start, even when English was chosen.
}

void Widget::connectControls()
{
    // The form's controls are connected with the form (connectFormControls),
    // the toolbar tiles' handlers with the tiles (connectRibbon).
    connect(panels->signalTreeWidget, &CTreeWidgetSignal::sigTotalItem, m_pVideoPreviewWidget,
            &CVideoPreviewWidget::sl_initItemCount);
    connectLaunchControls();
}

void Widget::connectFormControls()
{
    // The handlers of the plan save buttons, the tab bar and the logo join
    // this list with their own work.
    connect(m_pBtnHidePlan, &QPushButton::clicked, this, &Widget::shTabWidget);
    connect(ui->lastButton, &QPushButton::clicked, m_pVideoPreviewWidget, &CVideoPreviewWidget::sl_lastPage);
    connect(ui->nextButton, &QPushButton::clicked, m_pVideoPreviewWidget, &CVideoPreviewWidget::sl_nextPage);
    connectWallSelection();
    connect(ui->saveJointPlan, &QPushButton::clicked, this, &Widget::sl_SaveJointPlan);
    connect(ui->saveMatrixPlan, &QPushButton::clicked, this, &Widget::sl_SaveMatrixPlan);
}

void Widget::finishPanels()
{
    panels->signalTreeWidget->emitTotalItem();
    m_pVideoPreviewWidget->createItems();
    // The panel starts hidden; the form hides its area when it is built.
    if (m_pDlgPreviewCardSetUp)
        m_pDlgPreviewCardSetUp->setPanelShown(false);
}

void Widget::placeTitleNotices()
{
    ui->label_ShowMapSendTime->setGeometry(1360, 20, 281, 20);
    ui->label_ShowMapSendTime->setText(QString());
    ui->pushButton_warn->move(1787, 20);
}

void Widget::startWarningTracker()
{
    CWarnScan *tracker = CWarnScan::instance();
    tracker->connectScanSignal();
    CWarnScan::WarningView view;
    view.addWarning = [this](const QString &text) { addWarning(text); };
    view.replaceWarning = [this](int row, const QString &text) { replaceWarning(row, text); };
    view.removeWarning = [this](int row) { removeWarning(row); };
    view.updateWarnButton = [this] { updateWarnButton(); };
    tracker->setWarningView(this, view);
}

void Widget::createViewAndExportTimers()
{
    // Both live without a parent; the destructor ends them. The wall view
    // refresh and the export time-out connect their handlers here.
    m_pJointViewTimer = new QTimer();
    m_pJointViewTimer->start(kJointViewTickMs);
    connectPreviewControls();

    m_pExportTimer = new QTimer();
    m_pExportTimer->setInterval(kExportTimeoutMs);
    m_pExportTimer->setSingleShot(true);
    // A coarse timer may fire up to 5 % early; the export's time-out is a
    // promise to the user, so it is kept to the millisecond.
    m_pExportTimer->setTimerType(Qt::PreciseTimer);
}

void Widget::createWorkFolders()
{
    // Places for converted pictures, base maps, logos and subtitles; a
    // folder that exists or cannot be made is left as it is.
    const QDir app(appDir);
    for (const char *folder : {"ConversionProcessing", "ConversionProcessing/BaseMap",
                               "ConversionProcessing/CharacterLogo", "ConversionProcessing/Subtitle"})
        app.mkdir(QLatin1String(folder));
}

CWarnPop *Widget::warnPop()
{
    // Made with the first warning or the first look at the list: most runs
    // never have one.
    if (!m_pWarnPop) {
        m_pWarnPop = new CWarnPop(this);
        m_pWarnPop->hide();
    }
    return m_pWarnPop;
}

bool Widget::warnPopShown() const
{
    return m_pWarnPop && m_pWarnPop->isVisible();
}

void Widget::setInstanceIndex(int index)
{
    m_nInstanceIndex = index;
}

void Widget::initJointPlanTree()
{
    panels->jointTreeWidget->show();
    panels->jointTreeWidget->setEnabled(true);
    panels->jointTreeWidget->fillFromPlanMgr();
}

void Widget::setSharedMemory(QSharedMemory *seqMemory, QSharedMemory *instanceMemory)
{
    m_pSeqMemory = seqMemory;
    m_pInstanceMemory = instanceMemory;
}
