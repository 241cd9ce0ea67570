#include "cdlgsignaltailor.h"
#include "ui_cdlgsignaltailor.h"

#include "cbasehost.h"
#include "portcommands.h"

#include <QTimer>

#include <iterator>

namespace {

const QLatin1String kAnswerHead("<^CropInput");

} // namespace

CDlgSignalTailor::CDlgSignalTailor(QWidget *parent, int port, int pollMs)
    : CDialog(parent)
    , ui(new Ui::CDlgSignalTailor)
    , m_nPort(port)
{
    ui->setupUi(this);
    setTitleWidget(ui->frame, ui->win);
    connect(ui->Btn_OK, &QPushButton::clicked, this, &CDlgSignalTailor::sl_ButOK);
    connect(ui->btnCloseDialog, &QPushButton::clicked, this, &CDlgSignalTailor::sl_ButtonCole);

    if (directLinkReady())
        sendQuery();

    ui->spinBox_homex->setMaximum(3840);
    ui->spinBox_homey->setMaximum(2160);
    ui->spinBox_endx->setMaximum(3840);
    ui->spinBox_endy->setMaximum(2160);

    m_pPollTimer = new QTimer(this);
    connect(m_pPollTimer, &QTimer::timeout, this, &CDlgSignalTailor::pollCropReplies);
    m_pPollTimer->start(pollMs);
}

CDlgSignalTailor::~CDlgSignalTailor()
{
    delete ui;
}

bool CDlgSignalTailor::isPolling() const
{
    return m_pPollTimer->isActive();
}

void CDlgSignalTailor::sendQuery()
{
    // Answers left from an earlier query must not stand for this one.
    CBaseHost::instance()->cropReplies.clear();
    sendDirect(cropQueryCommand(m_nPort));
}

void CDlgSignalTailor::pollCropReplies()
{
    // A copy: applying an answer never changes the list, but keep the walk
    // independent of it all the same.
    const QStringList replies = CBaseHost::instance()->cropReplies;
    for (const QString &line : replies)
        applyCropReply(line);

    ++m_nTicks;
    // An answer shown in this tick ended the polling: no further query.
    if (!m_pPollTimer->isActive())
        return;
    for (int tick : kRequeryTicks) {
        if (m_nTicks != tick || !CBaseHost::instance()->connected)
            continue;
        sendQuery();
        if (tick == kRequeryTicks[std::size(kRequeryTicks) - 1])
            m_pPollTimer->stop();
    }
}

void CDlgSignalTailor::applyCropReply(const QString &line)
{
    if (!line.startsWith(kAnswerHead))
        return;
    // The text before the first comma names the port; it is not compared, so
    // an answer to another port's query is shown as well.
    const int c1 = line.indexOf(QLatin1Char(','));
    const int c2 = line.indexOf(QLatin1Char(','), c1 + 1);
    const int c3 = line.indexOf(QLatin1Char(','), c2 + 1);
    const int c4 = line.indexOf(QLatin1Char(','), c3 + 1);
    const int end = line.indexOf(QLatin1Char('>'));
    // A negative length takes the rest of the line; a field that is not a
    // number reads as 0, and the spin boxes clamp to their ranges.
    const auto field = [&line](int from, int to) { return line.mid(from + 1, to - from - 1).toInt(); };
    ui->spinBox_homex->setValue(field(c1, c2));
    ui->spinBox_homey->setValue(field(c2, c3));
    ui->spinBox_endx->setValue(field(c3, c4));
    ui->spinBox_endy->setValue(field(c4, end));
    m_pPollTimer->stop();
}

void CDlgSignalTailor::sl_ButOK()
{
    const QString command = cropSetCommand(m_nPort, ui->spinBox_homex->value(), ui->spinBox_homey->value(),
                                           ui->spinBox_endx->value(), ui->spinBox_endy->value());
    sendDirect(command);
}

void CDlgSignalTailor::sl_ButtonCole()
{
    close();
}
