#include "cdlgpreviewcardsetup.h"
#include "ui_cdlgpreviewcardsetup.h"

#include "apppaths.h"
#include "cbasehost.h"
#include "cdatabaseproject.h"
#include "cdlginputormessage.h"
#include "citemopenwindow.h"
#include "citemopenwindowtotalmgr.h"
#include "cvideopreviewitem.h"
#include "cvideopreviewwidget.h"
#include "mainwindowaccess.h"
#include "previewstreams.h"
#include "walldisplaystate.h"

#include <QDebug>
#include <QMouseEvent>
#include <QNetworkProxy>
#include <QTcpSocket>
#include <QTimer>

namespace {

constexpr int kBlankWaitMs = 1000;
constexpr int kTipMs = 2000;
constexpr int kMostLossTicks = 2;
// The peer role of a link whose peer is the preview card.
constexpr int kPreviewCardPeer = 2;

// A subnet mask: four numbers 0 to 255 whose ones come first.
bool isSubnetMask(const QString &text)
{
    if (!PreviewStreams::isDottedQuad(text))
        return false;
    quint32 mask = 0;
    for (const QString &part : text.split(QLatin1Char('.')))
        mask = (mask << 8) | part.toUInt();
    const quint32 inverted = ~mask;
    return (inverted & (inverted + 1)) == 0;
}

} // namespace

CDlgPreviewCardSetUp::CDlgPreviewCardSetUp(QWidget *parent, FormTiming timing)
    : QDialog(parent)
    , m_refreshTimer(new QTimer(this))
    , m_frameTimer(new QTimer(this))
{
    // Flags before the form: changed afterwards, they re-parent the dialog
    // and Qt polishes every widget of its styled form once more.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);

    // The card address is read here, not with the form: the decoders start
    // on it now, and the form may come much later, after the table changed.
    CDataBaseProject project(currentProjectPath);
    bool queryOk = false;
    QString stored = PreviewStreams::storedCardAddress(project, &queryOk);
    if (!queryOk)
        project.execBound(QStringLiteral("CREATE TABLE IF NOT EXISTS CPreviewCardIP (                        "
                                         "Index_ID INTEGER PRIMARY KEY,                        IP_Field VCHAR)"));
    project.database.commit();
    project.close();
    // Only four numbers are ever taken as the card's address: it becomes an
    // RTSP host, a socket peer and a device command.
    if (!PreviewStreams::isDottedQuad(stored))
        stored.clear();
    m_cardIP = stored;

    // A picture is shown as it arrives; the tick only catches what an
    // arrival could not show (a gate was closed then). Waiting for the tick
    // would show a 25 fps stream at the tick's pace, losing a frame at every
    // late tick.
    connect(&m_shared.frameSlots, &PreviewFrameSlots::si_pictureStored, this, &CDlgPreviewCardSetUp::sl_pictureStored,
            Qt::QueuedConnection);
    connect(m_refreshTimer, &QTimer::timeout, this, &CDlgPreviewCardSetUp::func_RefreshFullPreview_Timer);
    connect(m_frameTimer, &QTimer::timeout, this, &CDlgPreviewCardSetUp::func_UpdataFullVideo_Timer);
    m_refreshTimer->start(kWatchdogMs);
    m_frameTimer->start(kFrameTickMs);
    ui.setBuilder(timing, [this](Ui::CDlgPreviewCardSetUp *form) { buildForm(form); });
}

void CDlgPreviewCardSetUp::buildForm(Ui::CDlgPreviewCardSetUp *form)
{
    form->setupUi(this);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowOpacity(1.0);
    ui->port2->setReadOnly(true);
    fillSplitCombo();
    showCardIP(m_cardIP);
}

CDlgPreviewCardSetUp::~CDlgPreviewCardSetUp()
{
    m_refreshTimer->stop();
    m_frameTimer->stop();
    // The decoders use the slots and flags of this object: they end first.
    stopDecoders();
}

void CDlgPreviewCardSetUp::setVisible(bool visible)
{
    if (visible)
        ui.buildNow();
    QDialog::setVisible(visible);
}

void CDlgPreviewCardSetUp::setFrameSinks(const FrameSink &wallSink, const FrameSink &matrixSink)
{
    m_wallSink = wallSink;
    m_matrixSink = matrixSink;
}

QList<MyThread *> CDlgPreviewCardSetUp::decoders() const
{
    QList<MyThread *> list;
    for (MyThread *decoder : m_decoders)
        list.append(decoder);
    return list;
}

void CDlgPreviewCardSetUp::waitWithEvents(int ms)
{
    CBaseHost::waitMs(ms);
}

// ---- decoders and frame slots ----

void CDlgPreviewCardSetUp::stopDecoders()
{
    m_shared.stopping = true;
    // Every stop is asked first, so the four end at the same time.
    for (MyThread *decoder : m_decoders) {
        if (decoder)
            decoder->requestStop();
    }
    for (MyThread *&decoder : m_decoders) {
        if (!decoder)
            continue;
        decoder->quit();
        decoder->wait();
        delete decoder;
        decoder = nullptr;
    }
    m_shared.stopping = false;
}

void CDlgPreviewCardSetUp::setPanelShown(bool shown)
{
    m_shared.panelShown = shown;
    // Until the panel is first up the decoders would only nap (most runs
    // never put it up): they start then, on the card address of that time.
    if (shown && !m_decodersStarted)
        restartDecodeThreads(true);
}

void CDlgPreviewCardSetUp::restartDecodeThreads(bool firstStart)
{
    if (m_restarting || (!firstStart && !m_decodersStarted))
        return;
    m_decodersStarted = true;
    m_restarting = true;
    if (!firstStart)
        stopDecoders();
    // The old decoders' deliberate end raised the flag; it must not restart
    // the new ones at the next tick.
    m_shared.linkLost = false;
    for (int i = 0; i < PreviewStreams::kCount; ++i) {
        auto *decoder = new MyThread(m_shared, m_cardIP);
        decoder->streamName = PreviewStreams::streamName(i);
        m_decoders[i] = decoder;
        decoder->start(QThread::InheritPriority);
    }
    m_restarting = false;
}

void CDlgPreviewCardSetUp::putFrame(const QImage &picture, const QString &streamName)
{
    m_shared.frameSlots.putFrame(picture, streamName);
}

bool CDlgPreviewCardSetUp::framesMayShow() const
{
    return m_panel && !MainWindowAccess::helpShown() && !MainWindowAccess::pointerOperationActive();
}

void CDlgPreviewCardSetUp::func_UpdataFullVideo_Timer()
{
    if (!framesMayShow())
        return;
    if (m_shared.linkLost.exchange(false)) {
        qDebug() << "The network cable was unplugged.";
        restartDecodeThreads(false);
    }
    if (!CBaseHost::instance()->connected.load())
        return;
    for (int k = 0; k < PreviewStreams::kCount; ++k)
        showNewPicture(k);
}

void CDlgPreviewCardSetUp::sl_pictureStored(int index)
{
    if (framesMayShow() && CBaseHost::instance()->connected.load())
        showNewPicture(index);
}

void CDlgPreviewCardSetUp::showNewPicture(int k)
{
    // Only a picture not handed out before: one already on show is neither
    // drawn nor passed on again.
    const QImage picture = m_shared.frameSlots.takeFrame(k);
    // The panel may go while a sink waits with events.
    if (picture.isNull() || !m_panel || k >= m_panel->items.size())
        return;
    // Everyone shares the slot's picture; no one copies it.
    CVideoPreviewItem *cell = m_panel->items.at(k);
    QWidget *area = m_panel->previewArea();
    if (!area || !area->isHidden())
        cell->showFrame(picture);
    const int input = cell->inputPort;
    if (m_wallSink)
        m_wallSink(picture, input);
    if (m_matrixSink)
        m_matrixSink(picture, input);
}

void CDlgPreviewCardSetUp::func_RefreshFullPreview_Timer()
{
    // A tick that comes during the blanking's own wait would start a second one.
    if (m_blanking)
        return;
    CBaseHost *host = CBaseHost::instance();
    if (!host->link || MainWindowAccess::helpShown() || MainWindowAccess::pointerOperationActive())
        return;
    if (host->previewCardPresent.load() && host->connected.load()) {
        m_lossTicks = 0;
        if (MainWindowAccess::previewLive())
            return;
        if (m_shared.stopping.load())
            blankPictures();
        return;
    }
    if (++m_lossTicks > kMostLossTicks)
        return;
    if (MainWindowAccess::previewLive())
        return;
    blankPictures();
}

void CDlgPreviewCardSetUp::blankPictures()
{
    m_blanking = true;
    QPointer<CDlgPreviewCardSetUp> self(this);
    waitWithEvents(scaled(kBlankWaitMs));
    if (!self)
        return;
    m_blanking = false;
    if (g_pItemOpenWindowTotalMgr) {
        for (int wall = 1; wall <= 5; ++wall) {
            // A wall without windows has nothing to blank; the walls after
            // it still have.
            CItemOpenWindowMgr *manager = g_pItemOpenWindowTotalMgr->findWindowMgr(wall);
            if (!manager)
                continue;
            for (CItemOpenWindow *window : manager->windows()) {
                window->setPreviewEnabled(false);
                window->update();
            }
        }
    }
    if (m_panel && m_panel->items.size() > 3) {
        for (int k = 0; k < 4; ++k)
            m_panel->items.at(k)->sl_StartLoadMovie();
    }
}

// ---- the card address and the split ----

void CDlgPreviewCardSetUp::showCardIP(const QString &ip)
{
    QStringList parts = ip.isEmpty() ? QStringList{"192", "168", "1", "191"} : ip.split(QLatin1Char('.'));
    // Only the first three dots cut: whatever follows the third stays in the
    // last field.
    while (parts.size() > 4)
        parts[3] += QLatin1Char('.') + parts.takeAt(4);
    while (parts.size() < 4)
        parts.append(QString());
    ui->PreviewCardIP_1->setText(parts.at(0));
    ui->PreviewCardIP_2->setText(parts.at(1));
    ui->PreviewCardIP_3->setText(parts.at(2));
    ui->PreviewCardIP_4->setText(parts.at(3));
}

QString CDlgPreviewCardSetUp::typedCardIP() const
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg(ui->PreviewCardIP_1->text(), ui->PreviewCardIP_2->text(), ui->PreviewCardIP_3->text(),
             ui->PreviewCardIP_4->text());
}

void CDlgPreviewCardSetUp::setCardIP(const QString &ip)
{
    if (!PreviewStreams::isDottedQuad(ip))
        return;
    const QString old = m_cardIP;
    m_cardIP = ip;
    // An unbuilt form shows the address when it is built.
    if (ui.isBuilt())
        showCardIP(m_cardIP);
    if (old != m_cardIP)
        restartDecodeThreads(false);
}

void CDlgPreviewCardSetUp::fillSplitCombo()
{
    const QSignalBlocker blocker(ui->comboBox_PreviewType);
    ui->comboBox_PreviewType->clear();
    ui->comboBox_PreviewType->addItem(QString());
    ui->comboBox_PreviewType->addItem(tr("Auto"), -1);
    ui->comboBox_PreviewType->addItem(tr("SixteenScreen"), 0);
    ui->comboBox_PreviewType->addItem(tr("TwentyfiveScreen"), 1);
    ui->comboBox_PreviewType->addItem(tr("ThirtySixScreen"), 2);
}

void CDlgPreviewCardSetUp::refreshTexts()
{
    ui->retranslateUi(this);
    showCardIP(m_cardIP);
    const int current = ui->comboBox_PreviewType->currentIndex();
    fillSplitCombo();
    const QSignalBlocker blocker(ui->comboBox_PreviewType);
    ui->comboBox_PreviewType->setCurrentIndex(current);
}

void CDlgPreviewCardSetUp::openSetup(int peerRole)
{
    m_cardLinked = false;
    refreshTexts();
    ui->groupBox_2->setEnabled(false);
    {
        const int index = WallDisplayState::instance()->previewHdmiModel() + 2;
        const QSignalBlocker blocker(ui->comboBox_PreviewType);
        ui->comboBox_PreviewType->setCurrentIndex(index >= 0 && index < ui->comboBox_PreviewType->count() ? index : 0);
    }
    if (peerRole != kPreviewCardPeer)
        return;
    for (QLineEdit *field : {ui->PreviewCardIP_1, ui->PreviewCardIP_2, ui->PreviewCardIP_3, ui->PreviewCardIP_4})
        field->setEnabled(true);
    ui->btn_Application_6->setEnabled(true);
    const QString typed = typedCardIP();
    if (PreviewStreams::isDottedQuad(typed))
        m_cardIP = typed;
    openCardLink(true);
}

void CDlgPreviewCardSetUp::on_comboBox_PreviewType_currentIndexChanged(int index)
{
    if (ui->comboBox_PreviewType->currentText().isEmpty())
        return;
    CBaseHost::instance()->SendLoopSplitAuto(ui->comboBox_PreviewType->itemData(index).toInt());
}

void CDlgPreviewCardSetUp::on_toolButton_close_clicked()
{
    hide();
}

void CDlgPreviewCardSetUp::notice(const QString &text)
{
    CDlgInputOrMessage box(CDlgInputOrMessage::Notice, tr("Warning"), text, QString(), this);
    box.exec();
}

void CDlgPreviewCardSetUp::on_btn_Application_6_clicked()
{
    const QString typed = typedCardIP();
    if (!PreviewStreams::isDottedQuad(typed)) {
        notice(tr("请检查Ip设置"));
        return;
    }
    ui->btn_Application_6->setEnabled(false);
    m_cardIP = typed;
    m_cardLinked = false;
    CBaseHost *host = CBaseHost::instance();
    host->SendGetQueryViewSplit();
    host->SendGetQueryMaxChan();
    const QString fetching = tr("正在获取中...");
    for (QLineEdit *field : {ui->port2, ui->ip2, ui->mask2, ui->gateway2, ui->mac2})
        field->setText(fetching);
    ui->groupBox_2->setEnabled(true);
    restartDecodeThreads(false);
    // Straight onto the control socket: no monitor echo, no flush.
    if (host->connected.load())
        host->writeBytes(QStringLiteral("<#ViewIP%1>").arg(typed).toUtf8());
    ui->btn_Application_6->setEnabled(true);
    ui->btn_Application_6->setFocus();
    if (saveCardIP())
        openCardLink(false);
}

bool CDlgPreviewCardSetUp::saveCardIP()
{
    CDataBaseProject project(currentProjectPath);
    // One transaction: a failure rolls back, so the table never loses its row.
    QString failure;
    const bool saved = project.runInTransaction([&] {
        if (!project.execBound(QStringLiteral("Delete from CPreviewCardIP where 1=1"))) {
            qDebug() << "Fail to reset DB.";
            failure = tr("保存失败——重置数据库失败");
            return false;
        }
        qDebug() << "INSERT INTO CPreviewCardIP (IP_Field) VALUES" << m_cardIP;
        return project.execBound(QStringLiteral("INSERT INTO CPreviewCardIP (IP_Field) VALUES (?)"), {m_cardIP});
    });
    project.close();
    if (saved)
        return true;
    // The row was refused, or the commit that would have stored it.
    if (failure.isEmpty()) {
        qDebug() << "Fail to write";
        failure = tr("保存失败—— 写入失败");
    }
    notice(CDataBaseProject::withWriteFailure(failure));
    return false;
}

// ---- the card link ----

void CDlgPreviewCardSetUp::openCardLink(bool withoutProxy)
{
    if (m_cardSocket) {
        m_cardSocket->disconnect(this);
        m_cardSocket->abort();
        m_cardSocket->deleteLater();
    }
    m_cardLinked = false;
    m_cardBuffer.clear();
    m_cardSocket = new QTcpSocket(this);
    if (withoutProxy)
        m_cardSocket->setProxy(QNetworkProxy::NoProxy);
    connect(m_cardSocket, &QTcpSocket::readyRead, this, &CDlgPreviewCardSetUp::RecvData);
    connect(m_cardSocket, &QTcpSocket::connected, this, &CDlgPreviewCardSetUp::onConnected);
    // A dropped or refused connection is noticed: nothing is sent to a
    // closed socket and no success is shown for it.
    connect(m_cardSocket, &QTcpSocket::disconnected, this, [this] { m_cardLinked = false; });
    connect(m_cardSocket, &QTcpSocket::errorOccurred, this, [this] { m_cardLinked = false; });
    m_cardSocket->connectToHost(m_cardIP, kCardPort);
}

void CDlgPreviewCardSetUp::sendToPreviewCard(const QString &text)
{
    if (!m_cardLinked || !m_cardSocket)
        return;
    m_cardSocket->write(text.toUtf8());
    m_cardSocket->flush();
}

void CDlgPreviewCardSetUp::onConnected()
{
    m_cardLinked = true;
    qDebug() << "socket connected";
    for (QLineEdit *field : {ui->ip2, ui->port2, ui->gateway2, ui->mask2, ui->mac2})
        field->clear();
    m_ipEdited = m_gatewayEdited = m_maskEdited = false;
    m_defaultsPending = false;
    static const struct
    {
        const char *query;
        int waitMs;
    } queries[] = {{"<^HSSPORT>", 300}, {"<^HSSIPR>", 200}, {"<^HSSUBR>", 200},
                   {"<^HSGAR>", 200},   {"<^HSSHAR>", 200}, {"<^HSResolution>", 0}};
    QPointer<CDlgPreviewCardSetUp> self(this);
    for (const auto &step : queries) {
        sendToPreviewCard(QLatin1String(step.query));
        if (step.waitMs > 0)
            waitWithEvents(step.waitMs);
        if (!self)
            return;
    }
}

void CDlgPreviewCardSetUp::RecvData()
{
    if (!m_cardSocket)
        return;
    m_cardBuffer += m_cardSocket->readAll();
    static const struct
    {
        const char *key;
        QLineEdit *Ui::CDlgPreviewCardSetUp::*field;
    } keys[] = {{"<HSPORT:", &Ui::CDlgPreviewCardSetUp::port2}, {"<HSIPR:", &Ui::CDlgPreviewCardSetUp::ip2},
                {"<HSUBR:", &Ui::CDlgPreviewCardSetUp::mask2},  {"<HGAR:", &Ui::CDlgPreviewCardSetUp::gateway2},
                {"HSHAR", nullptr}};
    int end;
    while ((end = m_cardBuffer.indexOf('\n')) >= 0) {
        const QString line = QString::fromUtf8(m_cardBuffer.left(end)).trimmed();
        m_cardBuffer.remove(0, end + 1);
        qDebug() << line;
        for (const auto &key : keys) {
            if (!line.contains(QLatin1String(key.key)))
                continue;
            const int colon = line.indexOf(QLatin1Char(':'));
            const int close = line.indexOf(QLatin1Char('>'), colon + 1);
            const QString value = colon < 0 ? QString() : line.mid(colon + 1, close < 0 ? -1 : close - colon - 1);
            if (key.field)
                (ui.get()->*key.field)->setText(value);
            else
                showMac(value);
        }
    }
}

void CDlgPreviewCardSetUp::showMac(const QString &text)
{
    ui->mac2->setText(text);
    ui->groupBox_2->setEnabled(true);
}

void CDlgPreviewCardSetUp::on_ip2_textEdited(const QString &)
{
    m_ipEdited = true;
    m_defaultsPending = false;
}

void CDlgPreviewCardSetUp::on_gateway2_textEdited(const QString &)
{
    m_gatewayEdited = true;
    m_defaultsPending = false;
}

void CDlgPreviewCardSetUp::on_mask2_textEdited(const QString &)
{
    m_maskEdited = true;
    m_defaultsPending = false;
}

void CDlgPreviewCardSetUp::on_btnApply2_clicked()
{
    if (!m_cardLinked)
        return;
    QPointer<CDlgPreviewCardSetUp> self(this);
    if (m_defaultsPending) {
        m_resetSent = true;
        const QString text = tr("预览卡已经重置，请重新启动设备");
        ui->label_Tip->setText(text);
        sendToPreviewCard(QStringLiteral("<#HSNETDEFAULT>"));
        m_defaultsPending = false;
        ui->groupBox_2->setEnabled(true);
        notice(text);
        if (!self)
            return;
        waitWithEvents(scaled(kTipMs));
        if (self)
            ui->label_Tip->clear();
        return;
    }
    // Only four numbers go out (a mask also contiguous): an empty or partial
    // field would leave the card without a reachable address.
    const struct
    {
        bool &edited;
        QLineEdit *field;
        const char *command;
        bool (*valid)(const QString &);
        QString refusal;
    } fields[] = {
        {m_ipEdited, ui->ip2, "<#HSSIPR%1>", &PreviewStreams::isDottedQuad, tr("请检查Ip设置")},
        {m_gatewayEdited, ui->gateway2, "<#HSGAR%1>", &PreviewStreams::isDottedQuad, tr("请检查网关设置")},
        {m_maskEdited, ui->mask2, "<#HSSUBR%1>", &isSubnetMask, tr("请输入规范的子网掩码")},
    };
    for (const auto &entry : fields) {
        if (!entry.edited)
            continue;
        const QString text = entry.field->text();
        if (!entry.valid(text)) {
            notice(entry.refusal);
            return;
        }
        sendToPreviewCard(QString::fromLatin1(entry.command).arg(text));
        entry.edited = false;
    }
    ui->label_Tip->setText(tr("设置成功!"));
    waitWithEvents(scaled(kTipMs));
    if (self)
        ui->label_Tip->clear();
}

void CDlgPreviewCardSetUp::on_btnIPSettingDefault2_clicked()
{
    if (!m_cardLinked)
        return;
    ui->label_Tip->setText(tr("已初始化配置,请点击应用来确认初始化"));
    m_defaultsPending = true;
    m_ipEdited = m_gatewayEdited = m_maskEdited = false;
    m_resetSent = false;
    const struct
    {
        QLineEdit *field;
        const char *value;
        int waitMs;
    } defaults[] = {{ui->ip2, "192.168.1.191", 151},
                    {ui->port2, "6666", 151},
                    {ui->gateway2, "192.168.1.1", 151},
                    {ui->mask2, "255.255.255.0", 2651}};
    QPointer<CDlgPreviewCardSetUp> self(this);
    for (const auto &step : defaults) {
        step.field->setText(QLatin1String(step.value));
        waitWithEvents(scaled(step.waitMs));
        if (!self)
            return;
    }
    if (!m_resetSent)
        ui->label_Tip->clear();
}

// ---- moving the frameless dialog ----

void CDlgPreviewCardSetUp::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_dragging = true;
        m_dragOrigin = event->globalPos();
    }
    QDialog::mousePressEvent(event);
}

void CDlgPreviewCardSetUp::mouseMoveEvent(QMouseEvent *event)
{
    if (m_dragging && (event->buttons() & Qt::LeftButton)) {
        move(pos() + event->globalPos() - m_dragOrigin);
        m_dragOrigin = event->globalPos();
    }
    QDialog::mouseMoveEvent(event);
}

void CDlgPreviewCardSetUp::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_dragging = false;
    QDialog::mouseReleaseEvent(event);
}

void CDlgPreviewCardSetUp::changeEvent(QEvent *event)
{
    // An unbuilt form is translated when it is built.
    if (event->type() == QEvent::LanguageChange && ui.isBuilt())
        refreshTexts();
    QDialog::changeEvent(event);
}
