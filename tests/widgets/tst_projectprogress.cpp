/*
 * Tests the save and open project progress dialogs through one template, since both are expected
 * to share one form: a frameless translucent window, two named progress bars, a title label and a
 * background style sheet. Bars are driven only by emitting the dialogs' own signals, and each
 * check reads the child widgets found by object name. The two dialogs differ only in the size each
 * must have.
 */
#include "cdlgopenpjtprogress.h"
#include "cdlgsavepjtprogress.h"

#include <QLabel>
#include <QProgressBar>
#include <QtTest>

// Both progress dialogs are driven only through their own signals.
class tst_ProjectProgress : public QObject
{
    Q_OBJECT

private slots:
    void save() { check<CDlgSavePjtProgress>(QSize(602, 147)); }
    void open() { check<CDlgOpenPjtProgress>(QSize(597, 160)); }

private:
    template <class Dialog>
    void check(QSize formSize);
};

template <class Dialog>
void tst_ProjectProgress::check(QSize formSize)
{
    Dialog dlg;
    QCOMPARE(dlg.size(), formSize);
    QVERIFY(dlg.windowFlags() & Qt::FramelessWindowHint);
    QVERIFY(dlg.testAttribute(Qt::WA_TranslucentBackground));

    // The template keyword is required because findChild is called on an object of a dependent
    // type.
    auto *one = dlg.template findChild<QProgressBar *>("m_OneProgress");
    auto *total = dlg.template findChild<QProgressBar *>("m_TotalProgress");
    auto *title = dlg.template findChild<QLabel *>("lblTitle_2");
    QVERIFY(one && total && title);
    QCOMPARE(dlg.oneProgressBar(), one);
    QCOMPARE(dlg.totalProgressBar(), total);
    // Both dialogs, the open one included, start with the title Save until setTitleText changes
    // it.
    QCOMPARE(title->text(), QString("Save"));
    QVERIFY(dlg.template findChild<QWidget *>("widget")->styleSheet().contains(
        ":/images/communication_Background1.png"));

    // Until the first range and value arrive both bars show 24.
    QCOMPARE(one->value(), 24);
    QCOMPARE(total->value(), 24);

    // Total signals set range 6 and value 0 on the total bar only; the one-step bar keeps its
    // starting value.
    emit dlg.si_TotalProgressRange(6);
    emit dlg.si_TotalProgressValue(0);
    QCOMPARE(total->maximum(), 6);
    QCOMPARE(total->value(), 0);
    QCOMPARE(one->value(), 24); // the one-step bar waits for the first writer

    emit dlg.si_OneProgressRange(120);
    emit dlg.si_OneProgressValue(45);
    // A range signal sets the bar to run from 0 to the given maximum, here 0 to 120, so the value
    // 45 fits inside it.
    QCOMPARE(one->minimum(), 0);
    QCOMPARE(one->maximum(), 120);
    QCOMPARE(one->value(), 45);
    emit dlg.si_TotalProgressValue(3);
    QCOMPARE(total->value(), 3);

    dlg.setTitleText("Open");
    QCOMPARE(title->text(), QString("Open"));
}

QTEST_MAIN(tst_ProjectProgress)
#include "tst_projectprogress.moc"
