/*
 * Tests CDlgAddResolution by reaching into its members. loadPresets fills two parallel lists,
 * names like "800*600" and '#'-separated timing strings, and appends 15 more pairs on each call.
 * Every timing must describe its named mode at about 60 Hz and fit the spin boxes' ranges. Only
 * the active size and refresh fields start enabled, and both buttons end exec() with Rejected.
 */
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

#include "cdlgaddresolution.h"

// The custom resolution dialog: its preset table must hold real timings,
// and both buttons end it the same way.
class tst_CDlgAddResolution : public QObject
{
    Q_OBJECT

private slots:
    void presetsLoadOnDemandAndAppend()
    {
        CDlgAddResolution dialog;
        // Construction leaves both lists empty; presets load only when asked.
        QVERIFY(dialog.m_listResolution.isEmpty());
        QVERIFY(dialog.m_listTiming.isEmpty());
        dialog.loadPresets();
        QCOMPARE(dialog.m_listResolution.size(), 15);
        QCOMPARE(dialog.m_listTiming.size(), 15);
        QCOMPARE(dialog.m_listResolution.first(), QStringLiteral("800*600"));
        QCOMPARE(dialog.m_listResolution.last(), QStringLiteral("3840*2160"));
        // A second call appends a second copy rather than replacing, so index 17 is the third
        // preset again.
        dialog.loadPresets();
        QCOMPARE(dialog.m_listResolution.size(), 30);
        QCOMPARE(dialog.m_listTiming.size(), 30);
        QCOMPARE(dialog.m_listTiming.at(17), QStringLiteral("74.25#110#40#220#1280#1650#5#5#20#720#750"));
    }

    // Every preset is a sound timing: the name's size is the active size,
    // each total adds up, and the frame rate is 60 Hz.
    void presetTimingsAreConsistent_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("timing");
        CDlgAddResolution dialog;
        dialog.loadPresets();
        // One row per loaded preset, named by its resolution, so a bad entry is reported by name.
        for (int i = 0; i < dialog.m_listResolution.size(); ++i)
            QTest::newRow(qPrintable(dialog.m_listResolution.at(i)))
                << dialog.m_listResolution.at(i) << dialog.m_listTiming.at(i);
    }
    void presetTimingsAreConsistent()
    {
        QFETCH(QString, name);
        QFETCH(QString, timing);
        const QStringList fields = timing.split(QLatin1Char('#'));
        // Eleven fields: the pixel clock in MHz, then ten integers.
        QCOMPARE(fields.size(), 11);
        bool ok = false;
        const double clockMHz = fields.at(0).toDouble(&ok);
        QVERIFY(ok);
        QList<int> v;
        for (int i = 1; i < fields.size(); ++i) {
            v.append(fields.at(i).toInt(&ok));
            QVERIFY2(ok, qPrintable(fields.at(i)));
        }
        // v: hFront, hSync, hBack, hActive, hTotal, vFront, vSync, vBack, vActive, vTotal
        QCOMPARE(QStringLiteral("%1*%2").arg(v[3]).arg(v[8]), name);
        QCOMPARE(v[0] + v[1] + v[2] + v[3], v[4]);
        QCOMPARE(v[5] + v[6] + v[7] + v[8], v[9]);
        // E.g. the 1280*720 preset: 74.25e6 / (1650 * 750) = 74.25e6 / 1237500 = 60.0 Hz.
        const double hz = clockMHz * 1e6 / (double(v[4]) * v[9]);
        // Accepted between 59.5 and 60.5 Hz.
        QVERIFY2(hz >= 59.5 && hz <= 60.5, qPrintable(QString::number(hz)));

        // The fields can show every value of the row.
        CDlgAddResolution dialog;
        const QList<QPair<QSpinBox *, int>> shown{{dialog.spnHorActive, v[3]}, {dialog.spnVerActive, v[8]},
                                                  {dialog.spnHorFront, v[0]},  {dialog.spnVerFront, v[5]},
                                                  {dialog.spnHorSync, v[1]},   {dialog.spnVerSync, v[6]},
                                                  {dialog.spnHorTotal, v[4]},  {dialog.spnVerTotal, v[9]}};
        for (const auto &field : shown) {
            // QSpinBox clamps setValue() to its range, so a value outside it reads back different
            // and fails here.
            field.first->setValue(field.second);
            QCOMPARE(field.first->value(), field.second);
        }
    }

    void fieldsAndTheirStates()
    {
        CDlgAddResolution dialog;
        QVERIFY(dialog.spnHorActive->isEnabled());
        QVERIFY(dialog.spnVerActive->isEnabled());
        QVERIFY(dialog.spnRefresh->isEnabled());
        for (QSpinBox *box : {dialog.spnHorFront, dialog.spnVerFront, dialog.spnHorSync, dialog.spnVerSync,
                              dialog.spnHorTotal, dialog.spnVerTotal, dialog.spnHorPolarity, dialog.spnVerPolarity})
            QVERIFY(!box->isEnabled());
        // The active maxima match the largest preset, 3840*2160.
        QCOMPARE(dialog.spnHorActive->maximum(), 3840);
        QCOMPARE(dialog.spnVerActive->maximum(), 2160);
        QCOMPARE(dialog.spnRefresh->width(), 100);

        // Typing an active size changes no other field.
        dialog.spnHorActive->setValue(1920);
        dialog.spnVerActive->setValue(1080);
        // Every other spin box, including refresh and polarity, must still read 0.
        for (QSpinBox *box : dialog.findChildren<QSpinBox *>()) {
            if (box != dialog.spnHorActive && box != dialog.spnVerActive)
                QCOMPARE(box->value(), 0);
        }
    }

    // "Yes" ends the dialog exactly as "Cancel" does.
    void bothButtonsReject_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("yes") << true;
        QTest::newRow("cancel") << false;
    }
    void bothButtonsReject()
    {
        QFETCH(bool, yes);
        CDlgAddResolution dialog;
        // The zero-delay timer fires once exec() runs its own event loop, so the click lands while
        // the dialog is modal instead of before exec() blocks.
        QTimer::singleShot(0, &dialog, [&] { QTest::mouseClick(yes ? dialog.btnOk : dialog.btnCancel, Qt::LeftButton); });
        QCOMPARE(dialog.exec(), int(QDialog::Rejected));
        QVERIFY(!dialog.isVisible());
    }
};

QTEST_MAIN(tst_CDlgAddResolution)
#include "tst_cdlgaddresolution.moc"
