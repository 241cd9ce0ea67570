/*
 * Builds the frameless progress window and wires its two signals to the slots that set the bar's
 * range and step its value.
 */
#include "cdlgprogress.h"
#include "ui_cdlgprogress.h"

#include "cbasehost.h"

namespace {

constexpr int kStepWaitMs = 5;

} // namespace

CDlgProgress::CDlgProgress(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::CDlgProgress)
{
    ui->setupUi(this);
    setWindowOpacity(1.0);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    connect(this, &CDlgProgress::si_SetProgressValue, this, &CDlgProgress::sl_SetProgressValue);
    connect(this, &CDlgProgress::si_SetTotalProgressValue, this, &CDlgProgress::sl_SetTotalProgressValue);
}

CDlgProgress::~CDlgProgress()
{
    delete ui;
}

void CDlgProgress::sl_SetProgressValue(int nvalue)
{
    CBaseHost::waitMs(kStepWaitMs);
    ui->m_pProgress->setValue(nvalue);
}

void CDlgProgress::sl_SetTotalProgressValue(int nRange)
{
    // The bar runs from 0 to nRange, so 10 lets values 0 through 10 fill it.
    ui->m_pProgress->setRange(0, nRange);
}
