/*
 * Shows the progress of a project save on two bars, one for the current group and one overall. The
 * constructor connects each si_ signal to its sl_ slot on the same dialog, and each slot sets the
 * matching bar's value or range. Because the connections are automatic, a signal emitted from
 * another thread is queued to the dialog's thread rather than touching the widgets directly.
 */
#include "cdlgsavepjtprogress.h"
#include "ui_cdlgsavepjtprogress.h"

CDlgSavePjtProgress::CDlgSavePjtProgress(QWidget *parent)
    : QDialog(parent), ui(new Ui::CDlgSavePjtProgress)
{
    ui->setupUi(this);
    setWindowOpacity(1.0);
    // Frameless and transparent outside the form's painted widgets.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);

    connect(this, &CDlgSavePjtProgress::si_OneProgressValue, this, &CDlgSavePjtProgress::sl_OneProgressValue);
    connect(this, &CDlgSavePjtProgress::si_OneProgressRange, this, &CDlgSavePjtProgress::sl_OneProgressRange);
    connect(this, &CDlgSavePjtProgress::si_TotalProgressValue, this, &CDlgSavePjtProgress::sl_TotalProgressValue);
    connect(this, &CDlgSavePjtProgress::si_TotalProgressRange, this, &CDlgSavePjtProgress::sl_TotalProgressRange);
}

CDlgSavePjtProgress::~CDlgSavePjtProgress()
{
    delete ui;
}

// Returns the bar itself; setting it directly skips the signal path.
QProgressBar *CDlgSavePjtProgress::oneProgressBar() const
{
    return ui->m_OneProgress;
}

QProgressBar *CDlgSavePjtProgress::totalProgressBar() const
{
    return ui->m_TotalProgress;
}

void CDlgSavePjtProgress::setTitleText(const QString &text)
{
    ui->lblTitle_2->setText(text);
}

void CDlgSavePjtProgress::sl_OneProgressValue(int nvalue)
{
    ui->m_OneProgress->setValue(nvalue);
}

// A range is always 0..nRange. For example, nRange 8 with value 2 shows a quarter full. nRange 0
// turns the bar into a busy indicator.
void CDlgSavePjtProgress::sl_OneProgressRange(int nRange)
{
    ui->m_OneProgress->setRange(0, nRange);
}

void CDlgSavePjtProgress::sl_TotalProgressValue(int nvalue)
{
    ui->m_TotalProgress->setValue(nvalue);
}

void CDlgSavePjtProgress::sl_TotalProgressRange(int nRange)
{
    ui->m_TotalProgress->setRange(0, nRange);
}
