// The progress dialog: its range, the 5 ms each step takes, and steps sent
// from a worker thread reaching the bar in the GUI thread.

#include "cdlgprogress.h"
#include "ui_cdlgprogress.h"

#include <QElapsedTimer>
#include <QProgressBar>
#include <QThread>
#include <QtTest>

// Drives the progress dialog only through its signals: a total sets the bar's maximum, and each
// step sets the bar's value. The checks cover the default range of 0 to 100, steps past the total,
// and a step signal emitted from a worker thread. The last test checks the frameless form and the
// order of its title frame and background.
class TestCDlgProgress : public QObject
{
    Q_OBJECT

private slots:
    void rangeAndSteps()
    {
        CDlgProgress dialog;
        QProgressBar *bar = dialog.ui->m_pProgress;
        QCOMPARE(bar->minimum(), 0);
        QCOMPARE(bar->maximum(), 100);
        emit dialog.si_SetTotalProgressValue(5);
        QCOMPARE(bar->maximum(), 5);

        QElapsedTimer clock;
        clock.start();
        for (int step = 1; step <= 5; ++step)
            emit dialog.si_SetProgressValue(step);
        // Five steps must take at least 25 ms together, so the test fails if a step takes less
        // than 5 ms.
        QVERIFY2(clock.elapsed() >= 25, qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(bar->value(), 5);

        // Beyond the total the bar keeps its value.
        emit dialog.si_SetProgressValue(6);
        QCOMPARE(bar->value(), 5);

        // A total of zero is taken as the bar's maximum unchanged.
        emit dialog.si_SetTotalProgressValue(0);
        QCOMPARE(bar->maximum(), 0);
    }

    void stepFromAWorkerThread()
    {
        CDlgProgress dialog;
        emit dialog.si_SetTotalProgressValue(10);
        // The step is emitted in the worker thread, yet the checks below expect the bar to change
        // in the GUI thread.
        QThread *worker = QThread::create([&dialog] { emit dialog.si_SetProgressValue(7); });
        QThread *barThread = nullptr;
        // With a direct connection the lambda runs in whichever thread sets the value, so
        // barThread records the thread that actually updated the bar.
        connect(dialog.ui->m_pProgress, &QProgressBar::valueChanged, this,
                [&barThread] { barThread = QThread::currentThread(); }, Qt::DirectConnection);
        worker->start();
        QVERIFY(worker->wait(5000));
        delete worker;
        // The update only arrives once this thread handles events, so the test polls with the
        // event loop instead of comparing at once.
        QTRY_COMPARE_WITH_TIMEOUT(dialog.ui->m_pProgress->value(), 7, 30000);
        QCOMPARE(barThread, QThread::currentThread());
    }

    void frameOfTheForm()
    {
        CDlgProgress dialog;
        QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(dialog.ui->m_pLabTitle->text(), QStringLiteral("Save"));
        // The title frame lies over the background.
        const QObjectList children = dialog.children();
        // Later children are painted over earlier siblings, so "frame" coming after "widget" in
        // the child list puts the title over the background.
        QVERIFY(children.indexOf(dialog.findChild<QWidget *>("frame"))
                > children.indexOf(dialog.findChild<QWidget *>("widget")));
    }
};

QTEST_MAIN(TestCDlgProgress)
#include "tst_cdlgprogress.moc"
