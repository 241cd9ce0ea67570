/*
 * Drives the IP card dialog. The constructor reads the project's source list and creates
 * single-shot timers; the form itself is built through LazyForm, either at once or when the dialog
 * is first shown. Buttons and combo boxes become text commands written through IPCardLink, and the
 * card's answer lines arrive in parseCardReply, which updates the status texts and the decoder
 * page. On_Btn_Connect_IP_clicked, onConnectTimeout, parseCardReply and onAnswerShown share
 * m_bConnectAnswered, m_bCardConnected and m_bBusy. Timers, not waits, decide when a status text
 * clears. The Signal List is rebuilt from the source rows when the decoder tab is clicked or
 * updatePortControls runs.
 */
#include "cdlgipcardsettings.h"
#include "ui_cdlgipcardsettings.h"

#include "cbasehost.h"
#include "citemdraglabelsignal.h"
#include "citemipcardsettings.h"
#include "ipcardlink.h"

#include <QDebug>
#include <QMouseEvent>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Number of entries the Signal List always reaches, padding with filler labels when there are
// fewer named sources.
constexpr int kSignalListRows = 18;
// Upper bound on the comma-separated values read from one "<IPC_chn" line; values past it are
// dropped.
constexpr int kMaxChannelValues = 40;
// Picture modes the mode combo box offers; a reported mode is accepted only in 0 to 4.
constexpr int kPictureModes = 5;

} // namespace

CDlgIPCardSettings::CDlgIPCardSettings(QWidget *parent, int secondMs, FormTiming timing)
    : QDialog(parent)
    , m_nSecondMs(secondMs)
{
    // Flags before the form: changed afterwards, they re-parent the dialog
    // and Qt polishes every widget of its styled form once more.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);

    // The timers exist before the form so that the connect and answer logic works whether or not
    // the form has been built yet. With the default secondMs of 1000, makeTimer(3) waits 3000 ms.
    m_pSetUpBusyTimer = makeTimer(1);
    m_pSetUpLabelTimer = makeTimer(3);
    m_pConnectTimer = makeTimer(4);
    m_pConnectFailTimer = makeTimer(2);
    m_pAnswerTimer = makeTimer(3);
    m_pSaveLabelTimer = makeTimer(3);
    // Set Up keeps m_bBusy true for one second, so a reported local IP during that time does not
    // start a connect attempt.
    connect(m_pSetUpBusyTimer, &QTimer::timeout, this, [this] { m_bBusy = false; });
    connect(m_pConnectTimer, &QTimer::timeout, this, &CDlgIPCardSettings::onConnectTimeout);
    // Ends the failure notice: clears the status, lets the user press Connect again and marks the
    // attempt answered, so a late "<Connect Off>" is then ignored.
    connect(m_pConnectFailTimer, &QTimer::timeout, this, [this] {
        ui->label_SendUpdata->clear();
        ui->Btn_Connect_IP->setEnabled(true);
        m_bConnectAnswered = true;
    });
    connect(m_pAnswerTimer, &QTimer::timeout, this, &CDlgIPCardSettings::onAnswerShown);

    // The sources are read now, whenever the form comes: the project save
    // writes them back and must find the list the project held.
    loadSourceList();
    ui.setBuilder(timing, [this](Ui::CDlgIPCardSettings *form) { buildForm(form); });
}

void CDlgIPCardSettings::buildForm(Ui::CDlgIPCardSettings *form)
{
    form->setupUi(this);
    setAttribute(Qt::WA_TranslucentBackground);
    setAcceptDrops(true);
    // Both timers start only from handlers that show their label.
    connect(m_pSetUpLabelTimer, &QTimer::timeout, ui->label_SendUpdata, &QLabel::clear);
    connect(m_pSaveLabelTimer, &QTimer::timeout, ui->label_TipSave, &QLabel::clear);

    setupSourceTable();
    // Hands the rows read before the form existed to the table, then drops the pending copy so
    // that it cannot be applied a second time.
    fillSourceTable(m_unbuiltSources);
    m_unbuiltSources.clear();
    ui->btn_Import->hide();
    ui->btn_export->hide();
    // The Signal List layout lives inside the scroll area; zero margins and spacing with top
    // alignment stack the labels from the top.
    m_pSignalListLayout = new QVBoxLayout(ui->scrollAreaWidgetContents);
    m_pSignalListLayout->setContentsMargins(0, 0, 0, 0);
    m_pSignalListLayout->setSpacing(0);
    m_pSignalListLayout->setAlignment(Qt::AlignTop);
    for (QPushButton *unused : {ui->btn_up, ui->btn_down, ui->btn_right, ui->btn_left, ui->btn_ZI, ui->btn_ZO,
                                ui->btn_Focus})
        unused->hide();
}

CDlgIPCardSettings::~CDlgIPCardSettings() = default;

void CDlgIPCardSettings::setVisible(bool visible)
{
    // Builds the form before showing, so a dialog created with deferred timing never appears
    // empty.
    if (visible)
        ui.buildNow();
    QDialog::setVisible(visible);
}

QTimer *CDlgIPCardSettings::makeTimer(int seconds)
{
    auto *timer = new QTimer(this);
    timer->setSingleShot(true);
    timer->setTimerType(Qt::PreciseTimer);
    // The interval scales with m_nSecondMs, so a shortened second speeds every status display and
    // the connect wait together.
    timer->setInterval(seconds * m_nSecondMs);
    return timer;
}

// ---- the port ----

void CDlgIPCardSettings::setInputPort(int port)
{
    if (port < 1)
        return;
    m_nInputPort = port;
    CBaseHost::instance()->SendSetIP(port);
}

void CDlgIPCardSettings::updatePortControls()
{
    // Odd ports get the network fields and the port mode; even ports see them disabled or hidden.
    // For example, port 3 enables them and port 4 disables them.
    const bool odd = m_nInputPort % 2 == 1;
    for (QWidget *control : {static_cast<QWidget *>(ui->Text_IP), static_cast<QWidget *>(ui->Text_Subnet),
                             static_cast<QWidget *>(ui->Text_Gateway), static_cast<QWidget *>(ui->Text_MAC),
                             static_cast<QWidget *>(ui->Btn_Updata_IP)})
        control->setEnabled(odd);
    ui->comboBox_SetPortMode->setVisible(odd);
    ui->label_8->setVisible(odd);
    // A new port starts unconnected until the card answers "<Connect On>" again.
    m_bCardConnected = false;
    rebuildSignalList();
    ui->IP_tabWidget->setCurrentIndex(0);
}

void CDlgIPCardSettings::retranslate()
{
    for (CItemIPCardSettings *row : rowWidgets())
        row->retranslate();
    ui->TipText->setText(tr("IP卡设置 (状态:未连接)"));
    ui->IP_tabWidget->setTabText(0, tr(" 网络设置"));
    ui->label->setText(tr("IP"));
    ui->label_2->setText(tr("子网掩码"));
    ui->label_3->setText(tr("默认网关"));
    ui->label_4->setText(tr("MAC地址"));
    ui->Btn_Updata_IP->setText(tr("Set Up"));
    ui->Btn_Connect_IP->setText(tr("Connect"));
    ui->IP_tabWidget->setTabText(1, tr("视频源管理"));
    ui->btn_addItem->setText(tr("Add"));
    ui->btn_deleItem->setText(tr("Dele"));
    ui->btn_ASItem->setText(tr("All selete"));
    ui->btn_Import->setText(tr("Import"));
    ui->btn_export->setText(tr("Export"));
    ui->btn_Save->setText(tr("Save"));
    ui->TabWidget_ItemList->setHorizontalHeaderLabels(
        {QString(), tr("序号"), tr("视频源名称"), tr("URL地址"), tr("编辑")});
    ui->comboBox_SetPortMode->clear();
    ui->comboBox_SetPortMode->addItems({tr("SinglePort"), tr("DualPort")});
    ui->label_8->setText(tr("端口模式"));
    ui->IP_tabWidget->setTabText(2, tr("解码器控制"));
    ui->label_7->setText(tr("Signal List"));
    ui->label_6->setText(tr("画面模式"));
    ui->btn_ZI->setText(tr("Zoom In"));
    ui->btn_ZO->setText(tr("Zoom Out"));
    ui->btn_Focus->setText(tr("Focus"));
}

// ---- the network page ----

void CDlgIPCardSettings::setLocalIP(const QString &ip)
{
    // A reported address triggers a connect attempt only while m_bBusy is false, i.e. not within a
    // second of Set Up or during the 3 s display of a connect answer.
    ui->Text_IP->setText(ip);
    if (!m_bBusy)
        on_Btn_Connect_IP_clicked();
}

void CDlgIPCardSettings::setLocalSubnet(const QString &subnet)
{
    ui->Text_Subnet->setText(subnet);
}

void CDlgIPCardSettings::setLocalGateway(const QString &gateway)
{
    ui->Text_Gateway->setText(gateway);
}

void CDlgIPCardSettings::setLocalMac(const QString &mac)
{
    ui->Text_MAC->setText(mac);
}

void CDlgIPCardSettings::on_btnCloseDialog_clicked()
{
    hide();
}

void CDlgIPCardSettings::on_Btn_Updata_IP_clicked()
{
    // Set Up needs a link only: it also serves a device not yet counted
    // as connected.
    if (!IPCardLink::exists())
        return;
    m_bBusy = true;
    ui->label_SendUpdata->setText(tr("Updating"));
    IPCardLink::write(QStringLiteral("<#LocalSIPR%1>").arg(ui->Text_IP->text()).toUtf8());
    IPCardLink::write(QStringLiteral("<#LocalGAR%1>").arg(ui->Text_Gateway->text()).toUtf8());
    IPCardLink::write(QStringLiteral("<#LocalSUBR%1>").arg(ui->Text_Subnet->text()).toUtf8());
    // Only the last of the four writes passes true, marking the end of the batch.
    IPCardLink::write(QStringLiteral("<#LocalSHAR%1>").arg(ui->Text_MAC->text()).toUtf8(), true);
    ui->label_SendUpdata->setText(tr("Update uploaded"));
    m_pSetUpBusyTimer->start();
    m_pSetUpLabelTimer->start();
}

void CDlgIPCardSettings::on_Btn_Connect_IP_clicked()
{
    // Cleared before the link check, so pressing Connect without a link also drops the connected
    // state.
    m_bCardConnected = false;
    if (!IPCardLink::up())
        return;
    ui->TipText->setText(tr("IP卡设置 (状态:正在连接...)"));
    ui->Btn_Connect_IP->setEnabled(false);
    ui->label_SendUpdata->setText(tr("正在连接..."));
    m_bConnectAnswered = false;
    // Stops a failure notice left from the previous attempt, so that its timeout cannot re-enable
    // the button or mark this new attempt answered.
    m_pConnectFailTimer->stop();
    IPCardLink::write(QStringLiteral("<#Connect%1>").arg(ui->Text_IP->text()).toUtf8());
    CBaseHost::instance()->SendHeartBeat();
    // If no answer comes within four seconds, onConnectTimeout shows the failure.
    m_pConnectTimer->start();
}

void CDlgIPCardSettings::onConnectTimeout()
{
    // An answer arriving within the wait already set the status, and the timeout then leaves it as
    // it is.
    if (m_bConnectAnswered)
        return;
    ui->TipText->setText(tr("IP卡设置 (状态:连接失败)"));
    ui->label_SendUpdata->setText(tr("连接失败"));
    m_pConnectFailTimer->start();
}

void CDlgIPCardSettings::onAnswerShown()
{
    ui->label_SendUpdata->clear();
    // Connect is re-enabled here only after a "<Connect Off>"; after "<Connect On>" the button was
    // already enabled when the answer came.
    if (m_bEnableConnectAfterAnswer)
        ui->Btn_Connect_IP->setEnabled(true);
    m_bBusy = false;
}

// ---- the card's answers ----

void CDlgIPCardSettings::parseCardReply(const QString &line)
{
    if (line.contains(QLatin1String("<Connect On>"))) {
        // Busy for the 3 s of the answer display, so a local IP reported meanwhile does not start
        // a new attempt.
        m_bBusy = true;
        m_bConnectAnswered = true;
        m_bCardConnected = true;
        ui->TipText->setText(tr("IP卡设置 (状态:已连接)"));
        ui->label_SendUpdata->setText(tr("已连接"));
        ui->Btn_Connect_IP->setEnabled(true);
        m_bEnableConnectAfterAnswer = false;
        m_pAnswerTimer->start();
        return;
    }
    if (line.contains(QLatin1String("<Connect Off>"))) {
        // An "Off" after the attempt is already settled (connected, or the failure notice has
        // ended) changes nothing.
        if (m_bConnectAnswered)
            return;
        m_bBusy = true;
        m_bConnectAnswered = true;
        m_bCardConnected = false;
        ui->TipText->setText(tr("IP卡设置 (状态:连接失败)"));
        ui->label_SendUpdata->setText(tr("连接失败"));
        m_bEnableConnectAfterAnswer = true;
        m_pAnswerTimer->start();
        return;
    }
    // Position of the first '>', which ends each value read below.
    const int close = line.indexOf(QLatin1Char('>'));
    if (line.contains(QLatin1String("<SetChnVoMode"))) {
        // The value starts right after the 13 characters of "<SetChnVoMode". For "<SetChnVoMode3>"
        // that gives 3, which selects the fourth entry and a grid size of 4.
        const int mode = line.mid(13, close - 13).toInt();
        // A mode the box does not offer would build a grid of mode + 1
        // squared cells: billions for a large number.
        if (mode < 0 || mode >= kPictureModes)
            return;
        // The grid is rebuilt only when the mode differs from the current selection, so repeated
        // reports leave the cells intact.
        if (mode != ui->comboBox_Mode->currentIndex()) {
            ui->comboBox_Mode->setCurrentIndex(mode);
            ui->ModeVessel->setGridSize(mode + 1);
        }
        return;
    }
    if (line.contains(QLatin1String("<SetCardMode"))) {
        // The value follows the 12 characters of "<SetCardMode", e.g. "<SetCardMode1>" selects
        // index 1.
        ui->comboBox_SetPortMode->setCurrentIndex(line.mid(12, close - 12).toInt());
        return;
    }
    if (line.contains(QLatin1String("<IPC_chn"))) {
        // Values follow "IPC_chn" one per channel. For "<IPC_chn3,7,0>", channel 0 gets 3 and
        // channel 1 gets 7; the last value has no comma after it and runs to '>', so channel 2
        // gets 0.
        int start = line.indexOf(QLatin1String("IPC_chn")) + 7;
        for (int channel = 0; channel < kMaxChannelValues; ++channel) {
            const int comma = line.indexOf(QLatin1Char(','), start);
            if (comma < 0) {
                showChannelSource(channel, line.mid(start, close - start).toInt());
                break;
            }
            showChannelSource(channel, line.mid(start, comma - start).toInt());
            start = comma + 1;
        }
    }
}

void CDlgIPCardSettings::showChannelSource(int channel, int sourceId)
{
    QString text;
    // Uses the labels of the last Signal List build; an ID with no label leaves the text empty,
    // but the cell still gets the ID.
    for (const CItemDragLabelSignal *label : sourceLabels()) {
        if (label->m_nSourceId == sourceId) {
            text = QStringLiteral("%1 %2").arg(sourceId).arg(label->m_strSourceName);
            break;
        }
    }
    ui->ModeVessel->setCellSource(channel, text, sourceId);
}

// ---- the decoder page ----

void CDlgIPCardSettings::on_IP_tabWidget_tabBarClicked(int index)
{
    if (index == 2)
        rebuildSignalList();
}

void CDlgIPCardSettings::rebuildSignalList()
{
    // Both lists hold QPointers, so labels already destroyed are skipped instead of deleted twice.
    for (const auto &list : {m_listSourceLabels, m_listFillerLabels}) {
        for (CItemDragLabelSignal *label : list) {
            if (label) {
                label->hide();
                delete label;
            }
        }
    }
    m_listSourceLabels.clear();
    m_listFillerLabels.clear();

    for (CItemIPCardSettings *row : rowWidgets()) {
        // Rows without a name get no label and do not count towards the list's rows.
        if (row->m_strName.isEmpty())
            continue;
        auto *label = new CItemDragLabelSignal;
        label->setSourceId(row->m_nID);
        label->setSourceName(row->m_strName);
        label->m_strSourceURL = row->m_strURL;
        label->m_nInputPort = m_nInputPort;
        m_listSourceLabels.append(label);
        m_pSignalListLayout->addWidget(label, 0, Qt::AlignTop);
    }
    // Pads with filler labels up to 18 entries. For example, 5 named sources get 13 fillers, and
    // 20 sources get none.
    while (m_listSourceLabels.size() + m_listFillerLabels.size() < kSignalListRows) {
        auto *filler = new CItemDragLabelSignal;
        filler->setSourceId(CItemDragLabelSignal::FillerId);
        m_listFillerLabels.append(filler);
        m_pSignalListLayout->addWidget(filler, 0, Qt::AlignTop);
    }
    ui->ModeVessel->refreshFromSources(sourceLabels());
}

QList<CItemDragLabelSignal *> CDlgIPCardSettings::sourceLabels() const
{
    QList<CItemDragLabelSignal *> labels;
    for (CItemDragLabelSignal *label : m_listSourceLabels) {
        if (label)
            labels.append(label);
    }
    return labels;
}

QList<CItemDragLabelSignal *> CDlgIPCardSettings::fillerLabels() const
{
    QList<CItemDragLabelSignal *> labels;
    for (CItemDragLabelSignal *label : m_listFillerLabels) {
        if (label)
            labels.append(label);
    }
    return labels;
}

void CDlgIPCardSettings::on_comboBox_Mode_activated(int index)
{
    // The grid follows the selection at once; the card is told only while the link is up.
    ui->ModeVessel->setGridSize(index + 1);
    if (IPCardLink::up())
        IPCardLink::write(QStringLiteral("<#SetChnVoMode%1>").arg(index).toUtf8(), true);
}

void CDlgIPCardSettings::on_comboBox_SetPortMode_activated(const QString &text)
{
    if (text.isEmpty() || !IPCardLink::up())
        return;
    // Matched against the translated text, so any entry not containing "SinglePort" in the current
    // language sends mode 1.
    const int mode = text.contains(tr("SinglePort")) ? 0 : 1;
    const QByteArray command = QStringLiteral("<#SetCardMode%1>").arg(mode).toUtf8();
    qDebug() << "Change Port Mode " << command;
    IPCardLink::write(command, true);
}

// ---- moving the frameless window ----

void CDlgIPCardSettings::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_bDragging = true;
    // The screen position is rounded and kept, so each move shifts the window only by the change
    // since the last event.
    m_nLastX = qRound(event->screenPos().x());
    m_nLastY = qRound(event->screenPos().y());
}

void CDlgIPCardSettings::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_bDragging || !(event->buttons() & Qt::LeftButton))
        return;
    const int x = qRound(event->screenPos().x());
    const int y = qRound(event->screenPos().y());
    // For example, a window at x 100 with the last x at 500 and the mouse now at 510 moves to x
    // 110.
    move(pos().x() + x - m_nLastX, pos().y() + y - m_nLastY);
    m_nLastX = x;
    m_nLastY = y;
}
