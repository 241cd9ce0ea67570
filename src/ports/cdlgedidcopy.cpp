/*
 * Offers the named inputs in a combo box and, on OK, has CBaseHost send the EDID of the source
 * output to the chosen input; the dialog stays open for more copies. setInputPorts must run and
 * the opener must set m_nSourcePort before OK, since OK reads both. The frameless window is moved
 * through PanelDrag, whose press and move share m_lastScreenPos and m_bDragging.
 */
#include "cdlgedidcopy.h"
#include "ui_cdlgedidcopy.h"

#include "cbasehost.h"
#include "cdatainputitem.h"
#include "ctreewidgetsignalmgr.h"
#include "paneldrag.h"
#include "portdialoghooks.h"

#include <QMouseEvent>

namespace {

// The input's name as the input tree shows it; empty for a port without
// an input record.
QString inputName(int port)
{
    // A port below 1, or no signal manager yet, gives an empty name, which setInputPorts then
    // skips.
    if (port < 1 || !g_pTreeWidgetSignalMgr)
        return QString();
    const CDataInputItem *record = g_pTreeWidgetSignalMgr->findByPort(port);
    return record ? record->m_strName : QString();
}

} // namespace

CDlgEDIDCopy::CDlgEDIDCopy(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::CDlgEDIDCopy)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowOpacity(1.0);
}

CDlgEDIDCopy::~CDlgEDIDCopy()
{
    delete ui;
}

void CDlgEDIDCopy::setInputPorts(const QList<int> &ports)
{
    // The combo and the list are cleared together and grow together, so combo entry i always names
    // m_listInputPorts[i]. For example, ports 3, 0, 5 keep [3, 5] and show two entries, because
    // port 0 has no name.
    m_listInputPorts.clear();
    ui->cbxInputChannel->clear();
    for (int port : ports) {
        const QString name = inputName(port);
        if (name.isEmpty())
            continue;
        ui->cbxInputChannel->addItem(name);
        m_listInputPorts.append(port);
    }
}

void CDlgEDIDCopy::on_m_pBtnCloseDialog_clicked()
{
    close();
}

void CDlgEDIDCopy::on_btnOK_clicked()
{
    if (ui->cbxInputChannel->currentText().isEmpty())
        return;
    // With no output or several selected there is no source: never send
    // port 0 as one.
    if (m_nSourcePort <= 0) {
        PortDialogHooks::showNotice(nullptr, tr("Warning"), tr("未能正确获取到输出端口"));
        return;
    }
    const int index = ui->cbxInputChannel->currentIndex();
    if (index < 0 || index >= m_listInputPorts.size())
        return;
    CBaseHost::instance()->SendEDIDTo(uint(m_nSourcePort), uint(m_listInputPorts.at(index)));
}

void CDlgEDIDCopy::mousePressEvent(QMouseEvent *event)
{
    if (!PanelDrag::press(event, m_lastScreenPos, m_bDragging))
        QDialog::mousePressEvent(event);
}

void CDlgEDIDCopy::mouseMoveEvent(QMouseEvent *event)
{
    if (!PanelDrag::move(this, event, m_lastScreenPos, m_bDragging))
        QDialog::mouseMoveEvent(event);
}
