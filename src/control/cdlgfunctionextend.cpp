/*
 * A frameless, translucent tool dialog that wraps a form holding a CTableWdtFuncExtend table,
 * which programTable returns, and a close button. With no title bar to grab, a left press anywhere
 * on the dialog records the screen point. Each move with the left button held then shifts the
 * window by the distance from the last point.
 */
#include "cdlgfunctionextend.h"
#include "ui_cdlgfunctionextend.h"

#include <QMouseEvent>

CDlgFunctionExtend::CDlgFunctionExtend(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::CDlgFunctionExtend)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowOpacity(1.0);
    connect(ui->btnCloseDialog, &QPushButton::clicked, this, &CDlgFunctionExtend::sl_Close);
}

CDlgFunctionExtend::~CDlgFunctionExtend()
{
    delete ui;
}

CTableWdtFuncExtend *CDlgFunctionExtend::programTable() const
{
    return ui->tableWidget;
}

void CDlgFunctionExtend::sl_Close()
{
    close();
}

void CDlgFunctionExtend::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_nLastGlobalX = qRound(event->screenPos().x());
    m_nLastGlobalY = qRound(event->screenPos().y());
    m_bDragging = true;
    event->accept();
}

void CDlgFunctionExtend::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    if (m_bDragging) {
        const int x = qRound(event->screenPos().x());
        const int y = qRound(event->screenPos().y());
        move(pos() + QPoint(x - m_nLastGlobalX, y - m_nLastGlobalY));
        m_nLastGlobalX = x;
        m_nLastGlobalY = y;
    }
    event->accept();
}
