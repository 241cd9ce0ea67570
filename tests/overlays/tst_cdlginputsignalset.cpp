// The character box dialog against the fake device: what its buttons and
// switch send, the one CCharSetting row that every close keeps, loading
// that row back, the colour board round trip, and a project that refuses
// the write.

#include "../link/wirefixture.h"
#include "apppaths.h"
#include "cbtnslideswitch.h"
#include "cdatabaseproject.h"
#include "cdlgcolorboard.h"
#include "cdlgcolor.h"
#include "cdlginputsignalset.h"
#include "readonlypath.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QSqlQuery>
#include <QTranslator>

namespace {

// Holds how many rows the query returned together with the seven columns of the last one, so a
// test can check both that exactly one row exists and what it holds.
struct Row
{
    QVariantList values;
    int count = 0;
};

// The table's rows as the project holds them.
Row charSettingRows()
{
    Row row;
    CDataBaseProject db(currentProjectPath);
    db.execBound(QStringLiteral("SELECT ccs_ID,ccs_Color,ccs_PosX,ccs_PosY,ccs_Width,ccs_Height,ccs_Status "
                                "FROM CCharSetting"));
    // Each row clears and refills values, so with several rows only the last one's columns remain,
    // while count still tallies them all; that count is what lets the tests insist on a single
    // row.
    while (db.query->next()) {
        ++row.count;
        row.values.clear();
        for (int column = 0; column < 7; ++column)
            row.values << db.query->value(column);
    }
    db.close();
    return row;
}

// Builds an expected row in the same column order as the SELECT above: id, colour text, x, y,
// width, height, status, e.g. rowOf(1, "#0a141e", 16, 16, 16, 16, 0).
QVariantList rowOf(int id, const char *color, int x, int y, int w, int h, int status)
{
    return {id, QString::fromLatin1(color), x, y, w, h, status};
}

// Compares as text so that integer and text columns read back alike.
QStringList asText(const QVariantList &values)
{
    QStringList texts;
    for (const QVariant &value : values)
        texts << value.toString();
    return texts;
}

} // namespace

// Each test gets a freshly prepared folder, a live link and a new dialog from init; cleanup
// destroys the dialog before the link is dropped.
class tst_CDlgInputSignalSet : public QObject
{
    Q_OBJECT

private:
    // Prepared and linked again before every test, so each test starts from its own project file
    // and link.
    WireFixture fixture;
    // Rebuilt in init for each test; answersBeforeTheFormIsBuilt replaces it with one built for a
    // chosen FormTiming.
    std::unique_ptr<CDlgInputSignalSet> dialog;

    // Finds a widget by object name anywhere under the dialog; the result is null when the name or
    // type does not match.
    template <typename T = QWidget>
    T *child(const char *name) const
    {
        return dialog->findChild<T *>(QLatin1String(name));
    }
    QSpinBox *spin(const char *name) const { return child<QSpinBox>(name); }
    // The width goes to spinBoxH and the height to spinBoxV, so setFields(1, 2, 3, 40, 50, 60, 70)
    // stores width 60 and height 70.
    void setFields(int r, int g, int b, int x, int y, int w, int h)
    {
        spin("spinBoxR")->setValue(r);
        spin("spinBoxG")->setValue(g);
        spin("spinBoxB")->setValue(b);
        spin("spinBoxX")->setValue(x);
        spin("spinBoxY")->setValue(y);
        spin("spinBoxH")->setValue(w);
        spin("spinBoxV")->setValue(h);
    }
    // A single left click inside the switch toggles it; the tests use this to turn display on and
    // then off again.
    void clickSwitch()
    {
        CBtnSlideSwitch *sw = child<CBtnSlideSwitch>("m_pBtnShow");
        QTest::mouseClick(sw, Qt::LeftButton, Qt::NoModifier, QPoint(50, 15));
    }

private slots:
    void initTestCase()
    {
        // Registers the built-in resources, including the ":/chinese" translation that the
        // language tests load.
        Q_INIT_RESOURCE(resources);
        Q_INIT_RESOURCE(translations);
    }
    void init()
    {
        // The folder has to be prepared before the link comes up, and the dialog is created only
        // once both are ready.
        QVERIFY(fixture.prepareFolder());
        QVERIFY(fixture.linkUp());
        dialog.reset(new CDlgInputSignalSet);
    }
    void cleanup()
    {
        dialog.reset();
        fixture.unlink();
    }

    void startsAtTheFormDefaults();
    void okSendsThenStores();
    void everyCloseUpdatesTheOneRow();
    void switchSendsAtOnce();
    void withoutLinkOnlyStores();
    void refusedWriteIsLogged();
    void loadCharSetting_data();
    void loadCharSetting();
    void colourBoard_data();
    void colourBoard();
    void languageChange();
    void answersBeforeTheFormIsBuilt_data();
    void answersBeforeTheFormIsBuilt();
};

void tst_CDlgInputSignalSet::startsAtTheFormDefaults()
{
    QCOMPARE(dialog->size(), QSize(537, 708));
    QVERIFY(dialog->windowFlags() & Qt::FramelessWindowHint);
    QList<int> values;
    for (const char *name : {"spinBoxR", "spinBoxG", "spinBoxB", "spinBoxX", "spinBoxY", "spinBoxH", "spinBoxV"})
        values << spin(name)->value();
    // Colour and position start at zero; width and height start at 16.
    QCOMPARE(values, QList<int>({0, 0, 0, 0, 0, 16, 16}));
    QVERIFY(!child<CBtnSlideSwitch>("m_pBtnShow")->isChecked());
    QCOMPARE(child<QPushButton>("m_pBtnColor")->styleSheet(), QStringLiteral("background-color: rgb(0,0,0)"));

    // Slider and spin box follow each other; the preview follows both.
    child<QSlider>("horizontalSliderG")->setValue(40);
    // Moving the G slider to 40 and the B box to 90 gives the preview rgb(0,40,90), with red still
    // at 0.
    QCOMPARE(spin("spinBoxG")->value(), 40);
    spin("spinBoxB")->setValue(90);
    QCOMPARE(child<QSlider>("horizontalSliderB")->value(), 90);
    QCOMPARE(child<QPushButton>("m_pBtnColor")->styleSheet(), QStringLiteral("background-color: rgb(0,40,90)"));
    // The ranges the device takes.
    spin("spinBoxH")->setValue(999);
    spin("spinBoxV")->setValue(999);
    spin("spinBoxX")->setValue(5000);
    // Values beyond the range are clamped rather than refused: 999 becomes a width of 256 and a
    // height of 96, and an x of 5000 becomes 1024.
    QCOMPARE(spin("spinBoxH")->value(), 256);
    QCOMPARE(spin("spinBoxV")->value(), 96);
    QCOMPARE(spin("spinBoxX")->value(), 1024);

    // Tab order: colour rows, position, size, then the buttons.
    QStringList order;
    // Walks five focus stops, starting from the blue spin box.
    QWidget *w = spin("spinBoxB");
    for (int i = 0; i < 5; ++i) {
        w = w->nextInFocusChain();
        // Skips what is no stop of its own (a spin box's editor, plain widgets).
        while (w->focusPolicy() == Qt::NoFocus || w->objectName().isEmpty()
               || w->objectName().startsWith(QLatin1String("qt_")))
            w = w->nextInFocusChain();
        order << w->objectName();
    }
    // The blue box is followed by the colour's Set button, then x and y, then the position's Set
    // button, then the width.
    QCOMPARE(order, QStringList({"m_pBtnSetRGB", "spinBoxX", "spinBoxY", "m_pBtnSetPos", "spinBoxH"}));
}

void tst_CDlgInputSignalSet::okSendsThenStores()
{
    // Values 10, 20, 30 should be stored as the lowercase hex colour "#0a141e".
    setFields(10, 20, 30, 16, 16, 16, 16);
    fixture.startFresh();
    // Each command sent is also reported through si_setMonitorSendCommand, with the command text
    // as its first argument.
    QSignalSpy echoes(fixture.host, &CBaseHost::si_setMonitorSendCommand);
    child<QPushButton>("m_pBtnOK")->click();

    // The three commands go out back to back in colour, position, size order with no separator;
    // settle waits for exactly this many bytes.
    const QByteArray wire("<#Color10,20,30><#CharPos16,16><#CharSize16,16>");
    QCOMPARE(fixture.settle(wire.size()), wire);
    QStringList shown;
    for (const QList<QVariant> &echo : echoes)
        shown << echo.at(0).toString();
    QCOMPARE(shown, QStringList({"<#Color10,20,30>", "<#CharPos16,16>", "<#CharSize16,16>"}));

    const Row row = charSettingRows();
    QCOMPARE(row.count, 1);
    // The id is always 1, and the status is 0 because the switch was never clicked.
    QCOMPARE(asText(row.values), asText(rowOf(1, "#0a141e", 16, 16, 16, 16, 0)));
}

void tst_CDlgInputSignalSet::everyCloseUpdatesTheOneRow()
{
    // A fresh project has no row until the first close writes one.
    QCOMPARE(charSettingRows().count, 0);
    setFields(1, 2, 3, 40, 50, 60, 70);
    child<QPushButton>("m_pBtnCancel")->click();
    // Cancel stores the fields as well: 1, 2, 3 becomes "#010203".
    QCOMPARE(asText(charSettingRows().values), asText(rowOf(1, "#010203", 40, 50, 60, 70, 0)));

    setFields(255, 171, 0, 1024, 0, 256, 96);
    clickSwitch();
    // Starts afresh after the switch, so that the bytes the switch sent are not counted against
    // the close.
    fixture.startFresh();
    child<QPushButton>("m_pBtnCloseDialog")->click();
    const Row row = charSettingRows();
    QCOMPARE(row.count, 1);
    // The second close updates the same row rather than adding one: 255, 171, 0 becomes "#ffab00",
    // and the switch sets the status to 1.
    QCOMPARE(asText(row.values), asText(rowOf(1, "#ffab00", 1024, 0, 256, 96, 1)));
    // Closing sends nothing.
    QCOMPARE(fixture.settle(0, 50), QByteArray());
}

void tst_CDlgInputSignalSet::switchSendsAtOnce()
{
    fixture.startFresh();
    QSignalSpy echoes(fixture.host, &CBaseHost::si_setMonitorSendCommand);
    clickSwitch();
    // "CharOpen." is nine bytes, and it goes out as soon as the switch is clicked, without waiting
    // for OK.
    QCOMPARE(fixture.settle(9), QByteArray("CharOpen."));
    QCOMPARE(echoes.count(), 1);
    // The state reaches the project only with the next close.
    QCOMPARE(charSettingRows().count, 0);

    // The way back, once the slide has ended.
    QTRY_VERIFY_WITH_TIMEOUT(!child<CBtnSlideSwitch>("m_pBtnShow")->isAnimating(), 30000);
    // There is no fresh start in between, so the capture holds both commands: 9 + 10 = 19 bytes.
    clickSwitch();
    QCOMPARE(fixture.settle(19), QByteArray("CharOpen.CharClose."));
}

void tst_CDlgInputSignalSet::withoutLinkOnlyStores()
{
    fixture.unlink();
    QSignalSpy echoes(fixture.host, &CBaseHost::si_setMonitorSendCommand);
    setFields(9, 8, 7, 20, 21, 22, 23);
    child<QPushButton>("m_pBtnOK")->click();
    // OK with no link leaves no modal box open, yet the row is still written.
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(asText(charSettingRows().values), asText(rowOf(1, "#090807", 20, 21, 22, 23, 0)));
}

void tst_CDlgInputSignalSet::refusedWriteIsLogged()
{
    QCOMPARE(charSettingRows().count, 0); // the project file exists, without the row
    // Makes the project file read-only for this scope; the test is skipped where the file system
    // will not do that.
    ReadOnlyPath readOnly(currentProjectPath, ReadOnlyPath::File);
    if (!readOnly.isReadOnly())
        QSKIP("the file system cannot make the project read-only here");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Character box settings not stored in the project:"));
    dialog->show();
    child<QPushButton>("m_pBtnCancel")->click();
    // The dialog still closes even though the write failed, and the only trace is the logged
    // warning.
    QVERIFY(!dialog->isVisible());
    QCOMPARE(charSettingRows().count, 0);
}

void tst_CDlgInputSignalSet::loadCharSetting_data()
{
    QTest::addColumn<QString>("color");
    QTest::addColumn<QVariantList>("stored");  // x, y, width, height, status
    QTest::addColumn<QList<int>>("fields");    // r, g, b, x, y, width, height
    QTest::addColumn<bool>("shown");
    QTest::newRow("as stored") << "#0a141e" << QVariantList{16, 17, 18, 19, 1}
                               << QList<int>{10, 20, 30, 16, 17, 18, 19} << true;
    // 2000 is clamped to 1024, -5 to 0, 300 to 256 and 4 up to 16; the unreadable colour gives 0,
    // 0, 0, and status 0 leaves the switch off.
    QTest::newRow("unreadable colour, bounded sizes")
        << "not a colour" << QVariantList{2000, -5, 300, 4, 0} << QList<int>{0, 0, 0, 1024, 0, 256, 16} << false;
}

void tst_CDlgInputSignalSet::loadCharSetting()
{
    QFETCH(QString, color);
    QFETCH(QVariantList, stored);
    QFETCH(QList<int>, fields);
    QFETCH(bool, shown);

    // The fields are filled with non-default values first, so every expected value has to come
    // from the loaded row.
    setFields(99, 99, 99, 99, 99, 99, 90);
    {
        CDataBaseProject db(currentProjectPath);
        // The id is fixed to 1, and the colour is bound first, followed by the five stored values
        // in column order.
        QVERIFY(db.execBound(QStringLiteral("INSERT INTO CCharSetting(ccs_ID,ccs_Color,ccs_PosX,ccs_PosY,"
                                            "ccs_Width,ccs_Height,ccs_Status) VALUES(1,?,?,?,?,?,?)"),
                             QVariantList{color} + stored));
        db.close();
    }
    fixture.startFresh();
    dialog->loadCharSetting();
    QList<int> values;
    for (const char *name : {"spinBoxR", "spinBoxG", "spinBoxB", "spinBoxX", "spinBoxY", "spinBoxH", "spinBoxV"})
        values << spin(name)->value();
    QCOMPARE(values, fields);
    QCOMPARE(child<CBtnSlideSwitch>("m_pBtnShow")->isChecked(), shown);
    // Loading tells the device nothing.
    QCOMPARE(fixture.settle(0, 50), QByteArray());

    // Resetting returns to the form defaults, whatever row was loaded.
    dialog->resetCharSetting();
    values.clear();
    for (const char *name : {"spinBoxR", "spinBoxG", "spinBoxB", "spinBoxX", "spinBoxY", "spinBoxH", "spinBoxV"})
        values << spin(name)->value();
    QCOMPARE(values, QList<int>({0, 0, 0, 0, 0, 16, 16}));
}

// Accepting takes the board's 200, 100, 50, while cancelling keeps the 1, 2, 3 that setFields put
// in.
void tst_CDlgInputSignalSet::colourBoard_data()
{
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("preview");
    QTest::newRow("accepted") << true << "background-color: rgb(200,100,50)";
    QTest::newRow("cancelled") << false << "background-color: rgb(1,2,3)";
}

void tst_CDlgInputSignalSet::colourBoard()
{
    QFETCH(bool, accept);
    QFETCH(QString, preview);
    setFields(1, 2, 3, 0, 0, 16, 16);

    // Answers the board once it runs, as a user would.
    QColor preset;
    // The board runs inside the click below, so the answer has to come from a timer that polls
    // every 10 ms until the board is visible.
    QTimer answer;
    connect(&answer, &QTimer::timeout, this, [&] {
        auto *board = dialog->findChild<CDlgColorBoard *>();
        if (!board || !board->isVisible())
            return;
        answer.stop();
        // Records the board's starting colour, which must be the colour in the fields, 1, 2, 3.
        preset = board->chooser()->currentColor();
        board->chooser()->setCurrentColor(QColor(200, 100, 50));
        board->findChild<QPushButton *>(accept ? "btnNetMonitorOK" : "btnNetMonitorCancel")->click();
    });
    answer.start(10);
    fixture.startFresh();
    child<QPushButton>("m_pBtnColor")->click();
    QCOMPARE(preset, QColor(1, 2, 3));
    QCOMPARE(child<QPushButton>("m_pBtnColor")->styleSheet(), preview);
    // An accepted colour also moves the sliders, so red goes to 200; a cancelled one leaves red at
    // 1.
    QCOMPARE(child<QSlider>("horizontalSliderR")->value(), accept ? 200 : 1);
    // Picking a colour sends nothing until "Set" or "Ok".
    QCOMPARE(fixture.settle(0, 50), QByteArray());
}

void tst_CDlgInputSignalSet::languageChange()
{
    QTranslator chinese;
    QVERIFY(chinese.load(":/chinese"));
    QApplication::installTranslator(&chinese);
    // Delivers the posted LanguageChange events now, so the texts are retranslated before they are
    // read.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    const QString title = child<QLabel>("lblTitle")->text();
    const QString ok = child<QPushButton>("m_pBtnOK")->text();
    const QString red = child<QLabel>("label")->text();
    // The texts are read first and the translator is removed before any comparison, so that a
    // failing QCOMPARE cannot leave the translation installed for later tests.
    QApplication::removeTranslator(&chinese);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);

    QCOMPARE(title, QStringLiteral("输入信号字符设置"));
    QCOMPARE(ok, QStringLiteral("确定"));
    // This label reads "R: " under both languages.
    QCOMPARE(red, QStringLiteral("R: "));
    QCOMPARE(child<QLabel>("lblTitle")->text(), QStringLiteral("Input signal charactor setting"));
}

void tst_CDlgInputSignalSet::answersBeforeTheFormIsBuilt_data()
{
    QTest::addColumn<int>("timing");
    QTest::newRow("now") << int(FormTiming::Now);
    QTest::newRow("on first use") << int(FormTiming::OnFirstUse);
}

// Runs once for a form built at once and once for a form built on first use.
void tst_CDlgInputSignalSet::answersBeforeTheFormIsBuilt()
{
    // The main window keeps the dialog hidden and hands it the device's
    // answers (and any language change) long before anyone opens it.
    QFETCH(int, timing);
    const FormTiming formTiming = FormTiming(timing);
    dialog.reset(new CDlgInputSignalSet(nullptr, formTiming));
    fixture.startFresh();

    emit dialog->si_InitRGB(10, 20, 30);
    // The rejected position and colour answers leave the earlier values in place, so 32, 48 and
    // 40, 20, 30 are the ones that stick.
    emit dialog->si_InitPosition(300, 40); // no position answer
    emit dialog->si_InitPosition(32, 48);
    emit dialog->si_InitSize(999, 50);     // beyond what the box takes
    emit dialog->si_InitRGB(5, 20, 300);   // no colour answer
    emit dialog->si_InitRGB(40, 20, 30);
    emit dialog->si_InitIsShow(true);
    QTranslator chinese;
    QVERIFY(chinese.load(":/chinese"));
    QApplication::installTranslator(&chinese);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    // With OnFirstUse the dialog has no child widgets until it is shown; with Now it has them
    // already.
    QCOMPARE(dialog->findChildren<QWidget *>().isEmpty(), formTiming == FormTiming::OnFirstUse);

    dialog->show();
    QList<int> values;
    for (const char *name : {"spinBoxR", "spinBoxG", "spinBoxB", "spinBoxX", "spinBoxY", "spinBoxH", "spinBoxV"})
        values << spin(name)->value();
    // A width of 999 is clamped to 256, while a height of 50 is kept.
    QCOMPARE(values, QList<int>({40, 20, 30, 32, 48, 256, 50}));
    QCOMPARE(child<QSlider>("horizontalSliderR")->value(), 40);
    QCOMPARE(child<QPushButton>("m_pBtnColor")->styleSheet(), QStringLiteral("background-color: rgb(40,20,30)"));
    // Even after si_InitIsShow(true), the switch is still off when the dialog is shown.
    QVERIFY(!child<CBtnSlideSwitch>("m_pBtnShow")->isChecked());
    QCOMPARE(child<QLabel>("lblTitle")->text(), QStringLiteral("输入信号字符设置"));
    // Handing answers in writes nothing to the project.
    QCOMPARE(charSettingRows().count, 0);

    // The switch is the dialog's own: it still sends.
    clickSwitch();
    QCOMPARE(fixture.settle(9), QByteArray("CharOpen."));
    child<QPushButton>("m_pBtnCancel")->click();
    // Cancel stores 40, 20, 30 as "#28141e", with status 1 from the switch click.
    QCOMPARE(asText(charSettingRows().values), asText(rowOf(1, "#28141e", 32, 48, 256, 50, 1)));
    // Since there was no fresh start after the switch, the capture still holds its "CharOpen.",
    // and Cancel adds nothing to it.
    QCOMPARE(fixture.settle(0, 50), QByteArray("CharOpen."));
}

QTEST_MAIN(tst_CDlgInputSignalSet)
#include "tst_cdlginputsignalset.moc"
