/*
 * Builds a frameless confirmation dialog that lists the given output ports by number and record
 * name, in ascending order, under a heading chosen by the host's send mode. The constructor
 * creates the widgets and calls fillTable, which sets up the table and the layouts and ends with
 * layoutTitleBar. On Yes, sendClose sends the send mode's commands: per-port channel closes and/or
 * switch lists of the ports and inputs. In matrix view it also clears the staged preview inputs,
 * and then the outputs are flagged as changed. Pressing on the body and moving drags the window.
 */
#include "cdlgcloseoutput.h"

#include "cbasehost.h"
#include "cdatamatrixoutput.h"
#include "cdatamatrixoutputmgr.h"
#include "projectchangeflags.h"
#include "runtimestate.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Yes and Cancel show one picture normally and swap to another on press or hover.
const char kButtonStyle[] = "QPushButton{border-image: url(:/images/communication_button.png);}"
                            "QPushButton:pressed,QPushButton:hover{border-image: "
                            "url(:/images/communication_buttonPress.png);}";

// Returns null when the global manager is unset, so every row then stays empty and no per-port
// command is sent.
CDataMatrixOutput *recordOf(int port)
{
    return g_pDataMatrixOutputMgr ? g_pDataMatrixOutputMgr->dataOfPort(port) : nullptr;
}

// The font is taken by value, so the caller's font is untouched; the heading and the buttons use
// this 9-point copy.
QFont smallFont(QFont font)
{
    font.setPointSize(9);
    return font;
}

} // namespace

CDlgCloseOutput::CDlgCloseOutput(const QList<int> &ports, const QList<int> &inputs, QWidget *parent)
    : QDialog(parent)
{
    setWindowOpacity(1);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    // Together with the frameless flag, this leaves the dialog's own area transparent, so only the
    // panel's picture shows.
    setAttribute(Qt::WA_TranslucentBackground);
    setStyleSheet(QStringLiteral("color: rgb(3, 67, 115);"));

    // The picture is the panel's alone: given to every widget inside, it drew
    // the table's heading black and a frame around empty labels.
    m_pBackground = new QWidget(this);
    m_pBackground->setObjectName(QStringLiteral("closeOutputBackground"));
    m_pBackground->setStyleSheet(QStringLiteral(
        "QWidget#closeOutputBackground{border-image: url(:/images/communication_Background1.png);}"));
    m_pTitleBar = new QFrame(m_pBackground);
    m_pTitleBar->setStyleSheet(QStringLiteral("QFrame{border-image: url(:/images/communication_Title.png);}"));
    m_pTitleBar->setFixedHeight(31);
    // The send mode is read once here; a later change of mode does not update the heading.
    m_pLblHeading = new QLabel(headingFor(CBaseHost::instance()->sendMode), m_pTitleBar);
    m_pLblHeading->setFont(smallFont(font()));
    m_pLblHeading->setStyleSheet(QStringLiteral("color:#EEE;border:none;background:none"));
    m_pBtnYes = new QPushButton(tr("Yes"), m_pBackground);
    m_pBtnCancel = new QPushButton(tr("Cancel"), m_pBackground);
    for (QPushButton *button : {m_pBtnYes, m_pBtnCancel}) {
        button->setFont(smallFont(font()));
        button->setFixedSize(75, 25);
        button->setStyleSheet(QLatin1String(kButtonStyle));
    }
    // Marking Yes as default lets Enter confirm.
    m_pBtnYes->setDefault(true);
    m_pBtnClose = new QPushButton(m_pTitleBar);
    m_pBtnClose->setFixedSize(34, 31);
    m_pBtnClose->setStyleSheet(
        QStringLiteral("QPushButton{background:transparent;border:none;"
                       "border-image: url(:/images/communication_close.png);}"
                       "QPushButton:hover{border-image: url(:/images/communication_closeHover.png);}"));
    m_pTable = new QTableWidget(m_pBackground);

    // Each pressed signal clears the drag flag, so a drag begun earlier on the body does not carry
    // on while a button is held.
    connect(m_pBtnYes, &QPushButton::clicked, this, &CDlgCloseOutput::sl_Ok);
    connect(m_pBtnYes, &QPushButton::pressed, this, &CDlgCloseOutput::sl_BtnOkPress);
    connect(m_pBtnCancel, &QPushButton::clicked, this, &CDlgCloseOutput::sl_Cancel);
    connect(m_pBtnCancel, &QPushButton::pressed, this, &CDlgCloseOutput::sl_BtnCancelPress);
    // The title close button acts as Cancel, so m_bConfirmed stays false.
    connect(m_pBtnClose, &QPushButton::clicked, this, &CDlgCloseOutput::sl_Cancel);
    connect(m_pBtnClose, &QPushButton::pressed, this, &CDlgCloseOutput::sl_BtnCancelPress);

    fillTable(ports, inputs);
}

QString CDlgCloseOutput::headingFor(int sendMode)
{
    switch (sendMode) {
    case 1: return tr("Close the video port below:");
    case 2: return tr("Close the serial port + below:");
    case 3: return tr("Close the serial port - below:");
    case 4: return tr("Close the ifrared port + below:");
    case 5: return tr("Close the ifrared port - below:");
    case 6: return tr("Close the serial ifrared port below:");
    case 7: return tr("Close the connect channel port below:");
    // Modes other than 1 to 7 give an empty heading.
    default: return QString();
    }
}

void CDlgCloseOutput::fillTable(const QList<int> &ports, const QList<int> &inputs)
{
    m_listPorts = ports;
    m_listInputs = inputs;
    // The two lists are sorted each on its own; for example, ports {12, 3, 7} become rows 3, 7 and
    // 12, and the send calls get them in that order.
    std::sort(m_listPorts.begin(), m_listPorts.end());
    std::sort(m_listInputs.begin(), m_listInputs.end());

    m_pTable->setColumnCount(2);
    m_pTable->setHorizontalHeaderLabels({tr("Port"), tr("OutputName")});
    m_pTable->setColumnWidth(0, 75);
    m_pTable->setColumnWidth(1, 160);
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->setShowGrid(false);
    m_pTable->verticalHeader()->setVisible(false);
    m_pTable->verticalHeader()->setDefaultSectionSize(20);
    m_pTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_pTable->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Every port gets a row; a port without a record keeps an empty row and still goes into the
    // switch lists that sendClose sends.
    m_pTable->setRowCount(m_listPorts.size());
    for (int row = 0; row < m_listPorts.size(); ++row) {
        const CDataMatrixOutput *data = recordOf(m_listPorts.at(row));
        if (!data)
            continue;
        auto *port = new QTableWidgetItem(QString::number(m_listPorts.at(row)));
        auto *name = new QTableWidgetItem(data->m_strName);
        port->setTextAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        name->setTextAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        m_pTable->setItem(row, 0, port);
        m_pTable->setItem(row, 1, name);
    }

    // The layouts sit on the panel, not on the dialog. The first row is empty, and its 15 and 20
    // px margins keep the table clear of the title bar, which is placed by hand.
    auto *rows = new QVBoxLayout(m_pBackground);
    auto *top = new QHBoxLayout;
    top->setContentsMargins(0, 15, 0, 20);
    rows->addLayout(top);
    auto *tableRow = new QHBoxLayout;
    tableRow->setContentsMargins(20, 10, 20, 10);
    tableRow->addWidget(m_pTable);
    rows->addLayout(tableRow);
    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(20, 5, 20, 15);
    buttons->addStretch();
    buttons->addWidget(m_pBtnYes);
    buttons->addWidget(m_pBtnCancel);
    rows->addLayout(buttons);
    // This must come after the layouts are built, because it reads the panel's size hint.
    layoutTitleBar();
}

void CDlgCloseOutput::layoutTitleBar()
{
    // Wide enough for the heading left of the close button.
    QSize size = m_pBackground->sizeHint();
    // The width is the 15 px left margin, the heading, a 12 px gap, the 34 px close button and 20
    // px; a 200 px heading needs at least 281.
    size.setWidth(qMax(size.width(), 15 + m_pLblHeading->sizeHint().width() + 12 + 34 + 20));
    resize(size);
    const int w = width();
    const int h = height();
    m_pBackground->setGeometry(0, 0, w, h);
    // The title bar's top scales with the height using integer division: h = 475 gives 14, and h =
    // 300 gives 8.
    m_pTitleBar->setGeometry(0, h * 14 / 475, w, 31);
    // For w = 711, closeX = 711 - 33 - 14 = 664.
    const int closeX = w - 33 - (14 * w / 711);
    m_pBtnClose->setGeometry(closeX, 0, 34, 31);
    // The heading ends 6 px before the close button.
    m_pLblHeading->setGeometry(15, 0, closeX - 15 - 6, 31);
}

void CDlgCloseOutput::sendClose()
{
    CBaseHost *host = CBaseHost::instance();
    const int mode = host->sendMode;
    // This is true only when the runtime state exists and its view mode is 0.
    const bool matrixView = g_pRuntimeState && g_pRuntimeState->viewMode == 0;
    for (int port : qAsConst(m_listPorts)) {
        CDataMatrixOutput *data = recordOf(port);
        if (!data)
            continue;
        if (matrixView)
            data->m_nPlanPortIn = 0;
        // Modes 1 and 7 send a close for each port that has a record.
        if (mode == 1 || mode == 7)
            host->SendCloseChannel(uint(port));
    }
    // Modes 2 and 4 send the ports and modes 3 and 5 the inputs; modes 6 and 7 send all four
    // lists, and mode 1 sends none.
    switch (mode) {
    case 2: host->SendSwitchListR(0, m_listPorts); break;
    case 3: host->SendSwitchListS(0, m_listInputs); break;
    case 4: host->SendSwitchListQ(0, m_listPorts); break;
    case 5: host->SendSwitchListF(0, m_listInputs); break;
    case 6:
    case 7:
        host->SendSwitchListR(0, m_listPorts);
        host->SendSwitchListS(0, m_listInputs);
        host->SendSwitchListQ(0, m_listPorts);
        host->SendSwitchListF(0, m_listInputs);
        break;
    default: break;
    }
}

void CDlgCloseOutput::sl_Ok()
{
    sendClose();
    // The flag is set after sending; the caller reads it once the modal run returns.
    m_bConfirmed = true;
    if (g_pProjectChangeFlags)
        g_pProjectChangeFlags->outputsChanged = true;
    close();
}

void CDlgCloseOutput::sl_Cancel()
{
    close();
}

void CDlgCloseOutput::sl_BtnOkPress()
{
    m_bDragging = false;
}

void CDlgCloseOutput::sl_BtnCancelPress()
{
    m_bDragging = false;
}

void CDlgCloseOutput::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_bDragging = true;
        // The origin is kept in screen coordinates, so moving the window does not shift the
        // reference point.
        m_ptDragOrigin = event->screenPos().toPoint();
    }
    event->accept();
}

void CDlgCloseOutput::mouseMoveEvent(QMouseEvent *event)
{
    if ((event->buttons() & Qt::LeftButton) && m_bDragging) {
        const QPoint now = event->screenPos().toPoint();
        // The window moves by the change since the last event; for an origin of (100,100) and now
        // (110,105), it moves 10 px right and 5 px down.
        move(pos() + now - m_ptDragOrigin);
        m_ptDragOrigin = now;
    }
    event->accept();
}
