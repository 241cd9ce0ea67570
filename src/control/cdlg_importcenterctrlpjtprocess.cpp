/*
 * Builds the progress window of a project import as a frameless, translucent tool window and hands
 * its bar and title to the caller, which drives them; the window starts no work of its own.
 */
#include "cdlg_importcenterctrlpjtprocess.h"
#include "ui_cdlg_importcenterctrlpjtprocess.h"

CDlg_ImportCenterCtrlPjtProcess::CDlg_ImportCenterCtrlPjtProcess(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::CDlg_ImportCenterCtrlPjtProcess)
{
    ui->setupUi(this);
    setWindowOpacity(1.0);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    // reset() shows no progress until the caller's first value.
    ui->m_Progress->setRange(10, 100);
    ui->m_Progress->reset();
}

CDlg_ImportCenterCtrlPjtProcess::~CDlg_ImportCenterCtrlPjtProcess()
{
    delete ui;
}

QProgressBar *CDlg_ImportCenterCtrlPjtProcess::progressBar() const
{
    return ui->m_Progress;
}

void CDlg_ImportCenterCtrlPjtProcess::setTitleText(const QString &text)
{
    ui->lblTitle->setText(text);
}
