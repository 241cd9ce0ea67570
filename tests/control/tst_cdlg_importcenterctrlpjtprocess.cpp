/*
 * Tests the import progress dialog: its bar ignores values outside its range and shows the
 * percentage within it, setTitleText replaces the title label's text, the window is frameless, and
 * the title follows whichever translator is installed while the dialog is constructed.
 */
#include <QtTest>

#include "cdlg_importcenterctrlpjtprocess.h"

#include <QLabel>
#include <QProgressBar>
#include <QTranslator>

// The import progress window: the bar's 10 to 100 range and the title.
class tst_CDlg_ImportCenterCtrlPjtProcess : public QObject
{
    Q_OBJECT

private slots:
    // Registers the translation resources so that ":/english" and ":/chinese" can be loaded.
    void initTestCase() { Q_INIT_RESOURCE(translations); }
    void barRange();
    void titleInBothLanguages_data();
    void titleInBothLanguages();
};

void tst_CDlg_ImportCenterCtrlPjtProcess::barRange()
{
    CDlg_ImportCenterCtrlPjtProcess dialog;
    QProgressBar *bar = dialog.progressBar();
    QCOMPARE(bar->text(), QString()); // empty until a value in range is set
    struct Step
    {
        int value;
        QString text;
    };
    // The bar runs from 10 to 100, so 55 shows (55 - 10) / (100 - 10) = 50%. QProgressBar ignores
    // 5 and 150 because they are out of range, which leaves the text as it was.
    const Step steps[] = {{5, ""}, {10, "0%"}, {55, "50%"}, {150, "50%"}, {5, "50%"}, {100, "100%"}};
    for (const Step &step : steps) {
        bar->setValue(step.value);
        QCOMPARE(bar->text(), step.text);
    }
    QCOMPARE(bar->value(), bar->maximum());
    dialog.setTitleText("Importing Hall");
    QCOMPARE(dialog.findChild<QLabel *>("lblTitle")->text(), QStringLiteral("Importing Hall"));
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
}

void tst_CDlg_ImportCenterCtrlPjtProcess::titleInBothLanguages_data()
{
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QString>("title");
    QTest::newRow("English") << ":/english" << "Input";
    QTest::newRow("Chinese") << ":/chinese" << QString::fromUtf8("导入");
}

void tst_CDlg_ImportCenterCtrlPjtProcess::titleInBothLanguages()
{
    QFETCH(QString, resource);
    QFETCH(QString, title);
    QTranslator translator;
    QVERIFY(translator.load(resource));
    QCoreApplication::installTranslator(&translator);
    CDlg_ImportCenterCtrlPjtProcess dialog;
    // The translator is removed right after construction, so the comparison shows that the title
    // is translated once, in the constructor.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(dialog.findChild<QLabel *>("lblTitle")->text(), title);
}

QTEST_MAIN(tst_CDlg_ImportCenterCtrlPjtProcess)
#include "tst_cdlg_importcenterctrlpjtprocess.moc"
