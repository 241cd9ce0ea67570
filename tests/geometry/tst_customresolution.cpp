// Custom video timings and the two custom-resolution dialogs.

#include "cdlgaddresolutionsetting.h"
#include "cdlgadvancedresolutionsetting.h"
#include "customtimings.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QtTest>

namespace {

// The nine timing values as the dialog shows them, horizontal then vertical.
QString timingText(const CustomTimings::Row &r)
{
    // The layout matches shown(), so a fitted row and the dialog's fields compare as one string;
    // for 1920x1080 it gives "88 44 148 2200 148.5MHz | 4 5 36 1125".
    return QStringLiteral("%1 %2 %3 %4 %5 | %6 %7 %8 %9")
        .arg(r.hFront).arg(r.hSync).arg(r.hBack).arg(r.hTotal).arg(r.clock)
        .arg(r.vFront).arg(r.vSync).arg(r.vBack).arg(r.vTotal);
}

} // namespace

// Tests the CustomTimings table and its fit on their own, then drives the add-resolution and
// advanced dialogs through child widgets found by object name.
class tst_CustomResolution : public QObject
{
    Q_OBJECT

private slots:
    void tableRowsAddUp();
    void fit_data();
    void fit();
    void exactLookupComparesWholeTexts();

    void freshDialogEmitsZeros();
    void typedSizesAreClampedAndRefitted();
    void yesFollowsTheFieldEditedLast();
    void loadedSizeShowsItsOwnRow();
    void advancedResetRestoresTheForm();

private:
    QString shown(CDlgAddResolutionSetting &dialog) const;
    // findChild returns null when no child has that name, so a renamed widget stops the test on
    // the dereference rather than on a comparison.
    QLineEdit *field(QObject &dialog, const char *name) const
    {
        return dialog.findChild<QLineEdit *>(QLatin1String(name));
    }
};

void tst_CustomResolution::tableRowsAddUp()
{
    // The fit derives each back porch from the total and divides by the
    // blanking sums: every row must have positive blanking adding up.
    QCOMPARE(CustomTimings::table().size(), 15);
    // The size list has one entry fewer than the table; every listed "width*height" text must
    // still find its own row below.
    QCOMPARE(CustomTimings::sizeList().size(), 14);
    for (const CustomTimings::Row &r : CustomTimings::table()) {
        QVERIFY(r.hFront > 0 && r.hSync > 0 && r.hBack > 0 && r.vFront > 0 && r.vSync > 0 && r.vBack > 0);
        // For 3840x2160 this reads 3840+176+88+296 = 4400 and 2160+8+10+72 = 2250.
        QCOMPARE(r.width + r.hFront + r.hSync + r.hBack, r.hTotal);
        QCOMPARE(r.height + r.vFront + r.vSync + r.vBack, r.vTotal);
        QVERIFY(r.clock.endsWith(QLatin1String("MHz")));
    }
    for (const QString &size : CustomTimings::sizeList())
        QVERIFY2(CustomTimings::exactRow(size.section('*', 0, 0), size.section('*', 1)), qPrintable(size));
    QCOMPARE(timingText(*CustomTimings::exactRow("3840", "2160")), QStringLiteral("176 88 296 4400 594MHz | 8 10 72 2250"));
}

void tst_CustomResolution::fit_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QString>("timing");
    QTest::newRow("size of the list unchanged") << 1920 << 1080 << "88 44 148 2200 148.5MHz | 4 5 36 1125";
    // Each expected row keeps the base's totals and clock and shares the new blanking in the
    // base's proportions: 1000 wide on the 1024x768 base (24 136 160 out of 320) leaves 1344-1000
    // = 344, giving 25 and 146 after truncation and 344-25-146 = 173 for the back porch.
    QTest::newRow("1000x700 on 1024x768") << 1000 << 700 << "25 146 173 1344 65MHz | 8 16 82 806";
    QTest::newRow("1300x800 passes the 768-line sizes") << 1300 << 800 << "60 200 240 1800 108MHz | 2 6 192 1000";
    QTest::newRow("640x480 on 800x600") << 640 << 480 << "65 208 143 1056 40MHz | 5 21 122 628";
    QTest::newRow("0x0 on 800x600") << 0 << 0 << "165 528 363 1056 40MHz | 22 89 517 628";
    QTest::newRow("1024x600 keeps the width") << 1024 << 600 << "24 136 160 1344 65MHz | 16 32 158 806";
    // The base here is the 1600x900 row, not the exact 1440x900 row that exactRow returns.
    QTest::newRow("typed 1440x900 on 1600x900") << 1440 << 900 << "43 144 173 1800 108MHz | 1 3 96 1000";
    QTest::newRow("2000x1000 on 3840x2160") << 2000 << 1000 << "754 377 1269 4400 594MHz | 111 138 1001 2250";
    // One past 1920 wide already needs the 3840x2160 base; the empty text makes fit() check only
    // its total.
    QTest::newRow("1921 wide on 3840x2160") << 1921 << 100 << "";
    QTest::newRow("negative width fits as 0") << -5 << 720 << "100 571 673 1344 65MHz | 6 13 67 806";
    // Sizes near the int minimum give the same row as 0x0, so the clamp to 0 holds however far
    // below zero the input lies.
    QTest::newRow("very negative sizes fit as 0") << -2000000000 << -2000000000
                                                  << "165 528 363 1056 40MHz | 22 89 517 628";
    // A size beyond the largest row in either direction has no base, marked by the text "none".
    QTest::newRow("wider than the largest") << 3841 << 2160 << "none";
    QTest::newRow("higher than the largest") << 1 << 2161 << "none";
}

void tst_CustomResolution::fit()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QString, timing);
    // fit returns something testable like a pointer: empty when no base fits, otherwise a row to
    // dereference.
    const auto row = CustomTimings::fit(width, height);
    if (timing == QLatin1String("none")) {
        QVERIFY(!row);
        return;
    }
    QVERIFY(row);
    if (timing.isEmpty()) {
        QCOMPARE(row->hTotal, 4400); // only the base matters here
        return;
    }
    QCOMPARE(timingText(*row), timing);
}

void tst_CustomResolution::exactLookupComparesWholeTexts()
{
    QCOMPARE(timingText(*CustomTimings::exactRow("1440", "900")), QStringLiteral("80 152 232 1904 106.5MHz | 3 6 25 934"));
    // Lookup compares the texts as given: a leading space, a leading zero or a height one off
    // finds no row.
    QVERIFY(!CustomTimings::exactRow(" 1280", "720"));
    QVERIFY(!CustomTimings::exactRow("01280", "720"));
    QVERIFY(!CustomTimings::exactRow("1280", "721"));
    // readNumber yields 0 for text that is no number or is empty, and keeps a minus sign.
    QCOMPARE(CustomTimings::readNumber("abc"), 0);
    QCOMPARE(CustomTimings::readNumber(""), 0);
    QCOMPARE(CustomTimings::readNumber("-12"), -12);
}

QString tst_CustomResolution::shown(CDlgAddResolutionSetting &dialog) const
{
    QStringList texts;
    for (const char *name : {"edtHorizontalFronPorch", "edtHorizontalSyncWidth", "edtHorizontalBehindPorch",
                             "edtHorizontalCount", "edtPixelClock"})
        texts << field(dialog, name)->text();
    texts << "|";
    for (const char *name : {"edtVerticalFronPorch", "edtVerticalSyncWidth", "edtVerticalBehindPorch", "edtVerticalCount"})
        texts << field(dialog, name)->text();
    return texts.join(' ');
}

void tst_CustomResolution::freshDialogEmitsZeros()
{
    CDlgAddResolutionSetting dialog;
    // A new dialog shows zero for every timing and the width, and 60Hz for both refresh rates; the
    // total field is read-only while the height stays editable.
    QCOMPARE(shown(dialog), QStringLiteral("0 0 0 0 0 | 0 0 0 0"));
    QCOMPARE(field(dialog, "edtHorizontalRefreshRate")->text(), QStringLiteral("60Hz"));
    QCOMPARE(field(dialog, "edtVerticalRefreshRate")->text(), QStringLiteral("60Hz"));
    QCOMPARE(field(dialog, "edtActiveHorizontalPixel")->text(), QStringLiteral("0"));
    QVERIFY(!field(dialog, "edtHorizontalCount")->isEnabled());
    QVERIFY(field(dialog, "edtActiveVerticalPixel")->isEnabled());

    // OK emits the width and height texts joined by '*' and hides the dialog; at zero size that is
    // "0*0".
    QSignalSpy emitted(&dialog, &CDlgAddResolutionSetting::sendResolutionSettingData);
    dialog.show();
    QTest::mouseClick(dialog.findChild<QPushButton *>("btnOK"), Qt::LeftButton);
    QCOMPARE(emitted.count(), 1);
    QCOMPARE(emitted.at(0).at(0).toString(), QStringLiteral("0*0"));
    QVERIFY(!dialog.isVisible());
}

void tst_CustomResolution::typedSizesAreClampedAndRefitted()
{
    CDlgAddResolutionSetting dialog;
    QLineEdit *width = field(dialog, "edtActiveHorizontalPixel");
    QLineEdit *height = field(dialog, "edtActiveVerticalPixel");
    width->clear();
    // Typed digits are clamped as they arrive: 5000 becomes 3840, the largest width in the table,
    // and the timings are refitted on the 3840x2160 base.
    QTest::keyClicks(width, "5000");
    QCOMPARE(width->text(), QStringLiteral("3840"));
    // The height is still 0: its blanking stretches over all 2160 lines.
    QCOMPARE(shown(dialog), QStringLiteral("176 88 296 4400 594MHz | 200 250 1800 2250"));

    height->clear();
    QTest::keyClicks(height, "2500");
    QCOMPARE(height->text(), QStringLiteral("2160"));

    // A width that is no number is fitted as 0 and handed on as typed.
    width->setText("abc");
    height->setText("720");
    QCOMPARE(shown(dialog), QStringLiteral("100 571 673 1344 65MHz | 6 13 67 806"));
    QSignalSpy emitted(&dialog, &CDlgAddResolutionSetting::sendResolutionSettingData);
    // The slot is called directly; the emitted text is the field text, not the number that was
    // fitted.
    dialog.on_btnOK_clicked();
    QCOMPARE(emitted.at(0).at(0).toString(), QStringLiteral("abc*720"));

    // Typed 1440 x 900 takes the 1600 x 900 base.
    width->setText("1440");
    height->setText("900");
    // setText alone, without typing, is enough for the refit: clock and total come from the
    // 1600x900 base.
    QCOMPARE(field(dialog, "edtPixelClock")->text(), QStringLiteral("108MHz"));
    QCOMPARE(field(dialog, "edtHorizontalCount")->text(), QStringLiteral("1800"));
}

void tst_CustomResolution::yesFollowsTheFieldEditedLast()
{
    CDlgAddResolutionSetting dialog;
    auto *yes = dialog.findChild<QPushButton *>("btnOK");
    field(dialog, "edtActiveHorizontalPixel")->clear();
    // Clearing the width disables OK, and typing a digit into the height enables it again even
    // though the width is still empty.
    QVERIFY(!yes->isEnabled());
    QTest::keyClicks(field(dialog, "edtActiveVerticalPixel"), "7");
    QVERIFY(yes->isEnabled());
}

void tst_CustomResolution::loadedSizeShowsItsOwnRow()
{
    CDlgAddResolutionSetting dialog;
    dialog.receiverCurrentResolutionData("1440", "900");
    // A loaded size with an exact row shows that row, 1904 total and 106.5MHz, where typing
    // 1440x900 fits the 1600x900 base.
    QCOMPARE(shown(dialog), QStringLiteral("80 152 232 1904 106.5MHz | 3 6 25 934"));

    // The same size again changes no field text, so only the exact row runs.
    dialog.receiverCurrentResolutionData("1280", "720");
    field(dialog, "edtPixelClock")->setText("x");
    // The altered clock text is replaced, so the exact row is written back even though the size
    // did not change.
    dialog.receiverCurrentResolutionData("1280", "720");
    QCOMPARE(shown(dialog), QStringLiteral("110 40 220 1650 74.25MHz | 5 5 20 750"));
}

void tst_CustomResolution::advancedResetRestoresTheForm()
{
    CDlgAdvancedResolutionSetting dialog;
    const char *const spins[] = {"spinHorizontalFronPorch", "spinActiveHorizontalPixel", "spinHorizontalCount",
                                 "spinHorizontalSyncWidth", "spinVerticalFronPorch",    "spinActiveHorizontalLine",
                                 "spinVerticalCount",       "spinVerticalSyncWidth",    "spinRefreshRate"};
    // values pairs with spins by index, so both arrays must keep the same order and length, 9 each
    // as the loop below counts.
    const int values[] = {48, 1280, 1688, 112, 1, 1024, 1066, 3, 60};
    // Every spin and both polarity boxes are moved off their defaults first, so the comparisons
    // prove the restore rather than the starting state.
    for (const char *name : spins)
        dialog.findChild<QSpinBox *>(name)->setValue(7);
    for (const char *name : {"cmbHorizontalSyncPolarity", "cmbVerticalSyncPolarity"})
        dialog.findChild<QComboBox *>(name)->setCurrentIndex(1);

    QTest::mouseClick(dialog.findChild<QPushButton *>("btnRestore"), Qt::LeftButton);
    for (int i = 0; i < 9; ++i)
        QCOMPARE(dialog.findChild<QSpinBox *>(spins[i])->value(), values[i]);
    for (const char *name : {"cmbHorizontalSyncPolarity", "cmbVerticalSyncPolarity"})
        QCOMPARE(dialog.findChild<QComboBox *>(name)->currentText(), QStringLiteral("+"));
    QCOMPARE(dialog.findChild<QSpinBox *>("spinHorizontalFronPorch")->maximum(), 99);
}

QTEST_MAIN(tst_CustomResolution)
#include "tst_customresolution.moc"
