/*
 * Shows the progress of opening a project on two bars, one for the current step and one for the
 * whole job. The constructor wires each si_ signal to the matching sl_ slot on the same dialog.
 * The caller then emits a signal and the slot updates the bar. The connections are automatic, so
 * an emit from a thread other than the dialog's arrives as a queued call on the dialog's thread.
 */
#include "cdlgopenpjtprogress.h"
#include "ui_cdlgopenpjtprogress.h"

CDlgOpenPjtProgress::CDlgOpenPjtProgress(QWidget *parent)
    : QDialog(parent), ui(new Ui::CDlgOpenPjtProgress)
{
    ui->setupUi(this);
    setWindowOpacity(1.0);
    // No window frame and a transparent dialog area: only what the form's widgets paint is seen.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);

    // Each connection joins a signal to a slot of this same object.
    connect(this, &CDlgOpenPjtProgress::si_OneProgressValue, this, &CDlgOpenPjtProgress::sl_OneProgressValue);
    connect(this, &CDlgOpenPjtProgress::si_OneProgressRange, this, &CDlgOpenPjtProgress::sl_OneProgressRange);
    connect(this, &CDlgOpenPjtProgress::si_TotalProgressValue, this, &CDlgOpenPjtProgress::sl_TotalProgressValue);
    connect(this, &CDlgOpenPjtProgress::si_TotalProgressRange, this, &CDlgOpenPjtProgress::sl_TotalProgressRange);
}

CDlgOpenPjtProgress::~CDlgOpenPjtProgress()
{
    delete ui;
}

// Hands out the bar itself, so a caller can also set it directly and bypass the signals.
QProgressBar *CDlgOpenPjtProgress::oneProgressBar() const
{
    return ui->m_OneProgress;
}

QProgressBar *CDlgOpenPjtProgress::totalProgressBar() const
{
    return ui->m_TotalProgress;
}

void CDlgOpenPjtProgress::setTitleText(const QString &text)
{
    ui->lblTitle_2->setText(text);
}

void CDlgOpenPjtProgress::sl_OneProgressValue(int nvalue)
{
    ui->m_OneProgress->setValue(nvalue);
}

// The minimum is always 0. With nRange 0 both ends are 0, which QProgressBar shows as a busy
// indicator rather than a fill.
void CDlgOpenPjtProgress::sl_OneProgressRange(int nRange)
{
    ui->m_OneProgress->setRange(0, nRange);
}

void CDlgOpenPjtProgress::sl_TotalProgressValue(int nvalue)
{
    ui->m_TotalProgress->setValue(nvalue);
}

void CDlgOpenPjtProgress::sl_TotalProgressRange(int nRange)
{
    ui->m_TotalProgress->setRange(0, nRange);
}
