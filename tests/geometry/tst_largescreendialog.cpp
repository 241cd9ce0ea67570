// The numbering-order dialogs of a large screen: the order preview, OK that
// does nothing, the delay range, the channel dialog they open.

#include "cdlglargescreenoperation.h"
#include "cdlgsmoutputchannel.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

// Opens the numbering-order dialog and checks its two-line order preview, that OK neither closes
// it nor changes the preview, the command-delay range, and the modal channel-link dialog it opens.
class tst_LargeScreenDialog : public QObject
{
    Q_OBJECT

private slots:
    void orderPreview();
    void okChangesNothing();
    void channelDialogOpensModallyAndKeepsItsTable();
};

void tst_LargeScreenDialog::orderPreview()
{
    CDlgLargeScreenOperation dialog;
    dialog.show();
    auto *first = dialog.findChild<QLabel *>("lblShow1");
    auto *second = dialog.findChild<QLabel *>("lblShow2");
    QCOMPARE(first->text(), QStringLiteral("1   2   3"));
    QVERIFY(dialog.findChild<QRadioButton *>("rdoOrderByRowFirst")->isChecked());
    // Each radio button with the first two preview lines it should produce; the last entry is the
    // default order, so the loop ends where the dialog started.
    const struct
    {
        const char *button;
        const char *first;
        const char *second;
    } orders[] = {
        {"rdoMatrixOfColRow", "11  21  31", "12  22  32"},
        {"rdoOrderByColFirst", "1   3   5", "2   4   6"},
        {"rdoMatrixOfRowCol", "11  12  13", "21  22  23"},
        {"rdoOrderByRowFirst", "1   2   3", "4   5   6"},
    };
    for (const auto &order : orders) {
        auto *button = dialog.findChild<QRadioButton *>(order.button);
        // Clicks near the left edge, on the indicator, since a QRadioButton reacts only to presses
        // inside its indicator and label and a wide button's centre may lie outside them.
        QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(5, button->height() / 2));
        QVERIFY(button->isChecked());
        QCOMPARE(first->text(), QLatin1String(order.first));
        QCOMPARE(second->text(), QLatin1String(order.second));
    }
}

void tst_LargeScreenDialog::okChangesNothing()
{
    CDlgLargeScreenOperation dialog;
    dialog.show();
    auto *delay = dialog.findChild<QSpinBox *>("spinCommandDelay");
    QCOMPARE(delay->minimum(), 0);
    QCOMPARE(delay->maximum(), 2000);
    // Out-of-range values are clamped into 0..2000 by the spin box.
    delay->setValue(2500);
    QCOMPARE(delay->value(), 2000);
    delay->setValue(-3);
    QCOMPARE(delay->value(), 0);
    dialog.findChild<QPushButton *>("btnOK")->click();
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.findChild<QLabel *>("lblShow1")->text(), QStringLiteral("1   2   3"));
    dialog.findChild<QPushButton *>("btnCancel")->click();
    QVERIFY(!dialog.isVisible());
}

void tst_LargeScreenDialog::channelDialogOpensModallyAndKeepsItsTable()
{
    CDlgLargeScreenOperation dialog;
    dialog.show();
    auto *table = dialog.findChild<QTableWidget *>("tblChannelMessage");
    QCOMPARE(table->rowCount(), 6);
    QCOMPARE(table->columnCount(), 5);
    // Only the first row has a text in the fifth column; the next row has no item there at all, so
    // item() returns null.
    QCOMPARE(table->item(0, 4)->text(), QStringLiteral("1-1;2-2;3-3;14-14;15-15;"));
    QVERIFY(!table->item(1, 4));

    bool wasModal = false;
    // The click below blocks in the channel dialog's event loop; this timer fires inside it and
    // finds the dialog through activeModalWidget only if it is shown modally, so wasModal stays
    // false otherwise.
    QTimer::singleShot(20, [&] {
        auto *channels = qobject_cast<CDlgSMOutputChannel *>(QApplication::activeModalWidget());
        if (!channels)
            return;
        wasModal = true;
        auto *pairs = channels->findChild<QTableWidget *>("tblSMC");
        pairs->item(3, 1)->setText("15");
        channels->findChild<QPushButton *>("btnCancel")->click();
    });
    dialog.findChild<QPushButton *>("btnPortLink")->click();
    QVERIFY(wasModal);
    // Only hidden: the next opening shows what the table held.
    QCOMPARE(dialog.channelDialog()->findChild<QTableWidget *>("tblSMC")->item(3, 1)->text(), QStringLiteral("15"));
    // The neighbouring cell keeps its text.
    QCOMPARE(dialog.channelDialog()->findChild<QTableWidget *>("tblSMC")->item(3, 0)->text(), QStringLiteral("14"));
}

QTEST_MAIN(tst_LargeScreenDialog)
#include "tst_largescreendialog.moc"
