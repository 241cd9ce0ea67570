/*
 * Drives the input and output signal adjust dialogs and the volume dialog against a fake device
 * reached through WireFixture. Each test checks the bytes a dialog sends, the values its controls
 * show, and what it writes back into the input and output records. initTestCase links the fixture
 * once and points the global managers and change flags at this object's members, so every dialog
 * built in a test reads and writes these instances. init adds inputs on ports 1 and 3 and clears
 * the wire before each test. cleanup removes every input and output again, so no record outlives
 * its test.
 */
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QTreeWidgetItem>
#include <QtTest>

#include <functional>
#include <memory>

#include "../link/wirefixture.h"
#include "cdatainputitem.h"
#include "cdatamatrixoutput.h"
#include "cdatamatrixoutputmgr.h"
#include "cdlgoutputsignaladjust.h"
#include "cdlgsignaladjust.h"
#include "ctreewidgetsignalmgr.h"
#include "cvolumnsettingdialog.h"
#include "projectchangeflags.h"
#include "signalservices.h"

namespace {

// Object names of the seven input sliders. They are in the same order as kBoxes and as the record
// fields inputStoring compares: brightness, contrast, saturation, sharpness, red, green, blue.
const char *const kSliders[] = {"m_pHSliderLight", "m_pHSliderContrast", "m_pHSliderSaturability",
                                "m_pHSliderAcutance", "m_pHSliderRed", "m_pHSliderGreen", "m_pHSliderBlue"};
const char *const kBoxes[] = {"m_pSpinBoxLight", "m_pSpinBoxContrast", "m_pSpinBoxSaturability", "m_pSpinBoxAcutance",
                              "m_pSpinBoxRed", "m_pSpinBoxGreen", "m_pSpinBoxBlue"};

// Matrix cells are only keys of the output registry here.
CItemMatrix *cellKey(int index)
{
    // Static, so the four addresses stay valid for the whole run and differ by index. The index
    // must be 0 to 3, and only index 0 is used below.
    static char cells[4];
    return reinterpret_cast<CItemMatrix *>(&cells[index]);
}

template <typename T>
T *child(QWidget *dialog, const char *name)
{
    // Looks the control up by its object name anywhere below the dialog, so tests need no access
    // to the dialog's members.
    return dialog->findChild<T *>(QLatin1String(name));
}

// Reads the seven named controls in order, as sliders or as spin boxes depending on the flag. The
// array reference fixes the count at seven at compile time.
QList<int> shown(QWidget *dialog, const char *const (&names)[7], bool sliders)
{
    QList<int> values;
    for (const char *name : names)
        values << (sliders ? child<QSlider>(dialog, name)->value() : child<QSpinBox>(dialog, name)->value());
    return values;
}

// What a user does to an open adjust dialog.
using Action = std::function<void(QWidget *)>;

} // namespace

// Lets an Action be stored in a QTest data column and fetched with QFETCH in inputLiveChanges.
Q_DECLARE_METATYPE(Action)

// The signal adjust and volume dialogs against the fake device: what opening
// sends and shows, the exact bytes of every live change, and what is stored.
class tst_SignalAdjust : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void inputOpening();
    void inputLiveChanges_data();
    void inputLiveChanges();
    void inputStoring_data();
    void inputStoring();
    void inputOkFillsTheLiveRecord();
    void outputOpening();
    void outputStoring();
    void volume();

private:
    CDataInputItem *addInput(int port);
    QByteArray sent(int expected = 0);

    WireFixture m_wire;
    ProjectChangeFlags m_flags;
    CTreeWidgetSignalMgr m_inputs;
    CDataMatrixOutputMgr m_outputs;
    QList<QTreeWidgetItem *> m_items;
};

void tst_SignalAdjust::initTestCase()
{
    Q_INIT_RESOURCE(resources);
    // A failing QVERIFY in initTestCase stops the whole test case, so no dialog is built without a
    // prepared folder and a live link.
    QVERIFY(m_wire.prepareFolder());
    QVERIFY(m_wire.linkUp());
    // Dialogs reach the inputs, outputs and change flags through these globals, so they must point
    // here before the first test opens a dialog.
    g_pTreeWidgetSignalMgr = &m_inputs;
    g_pDataMatrixOutputMgr = &m_outputs;
    g_pProjectChangeFlags = &m_flags;
}

void tst_SignalAdjust::init()
{
    // Cleared per test, so inputsChanged and outputsChanged reflect only that test's dialog.
    m_flags.clear();
    addInput(1);
    addInput(3);
    // Tests call this again before each measured action, so sent() is compared only with bytes
    // sent after it.
    m_wire.startFresh();
}

void tst_SignalAdjust::cleanup()
{
    // Each tree item is unregistered from the manager before it is deleted, and the item list is
    // emptied, so the next init starts with no inputs.
    for (QTreeWidgetItem *item : qAsConst(m_items))
        m_inputs.removeItem(item);
    qDeleteAll(m_items);
    m_items.clear();
    m_inputs.setItemList({});
    // Removes every registered output cell and empties the list, so the next test starts with no
    // outputs.
    for (CItemMatrix *cell : m_outputs.itemList())
        m_outputs.removeData(cell);
    m_outputs.setItemList({});
}

CDataInputItem *tst_SignalAdjust::addInput(int port)
{
    auto *item = new QTreeWidgetItem;
    auto *record = new CDataInputItem;
    record->m_nPort = port;
    // Port 3 gives the name "[3]Input port3", which inputOpening expects in the title as
    // "[IN][3]Input port3".
    record->m_strName = QStringLiteral("[%1]Input port%1").arg(port);
    m_inputs.insert(item, record);
    m_items << item;
    // The manager's list is reset to every item added so far, so after init it holds ports 1 and 3
    // in that order.
    m_inputs.setItemList(m_items);
    return record;
}

QByteArray tst_SignalAdjust::sent(int expected)
{
    // Callers pass the byte count of the string they compare against. For example, "SetVGAIn3." is
    // 10 bytes, so inputOpening passes 10.
    return m_wire.settle(expected);
}

void tst_SignalAdjust::inputOpening()
{
    // addInput sets no picture values, so the controls show 50 for the four picture settings and
    // 128 for each colour.
    CDlgSignalAdjust dialog(3);
    QCOMPARE(sent(10), QByteArray("SetVGAIn3."));
    QCOMPARE(shown(&dialog, kBoxes, false), (QList<int>{50, 50, 50, 50, 128, 128, 128}));
    QCOMPARE(shown(&dialog, kSliders, true), (QList<int>{50, 50, 50, 50, 128, 128, 128}));
    QCOMPARE(child<QLabel>(&dialog, "lblTitle")->text(), QStringLiteral("[IN][3]Input port3"));
}

void tst_SignalAdjust::inputLiveChanges_data()
{
    QTest::addColumn<int>("brightness");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QByteArray>("wire");

    // The helpers reach the brightness controls of whichever dialog the action receives, since the
    // dialog is built only in inputLiveChanges.
    const auto slider = [](QWidget *d) { return child<QSlider>(d, "m_pHSliderLight"); };
    const auto box = [](QWidget *d) { return child<QSpinBox>(d, "m_pSpinBoxLight"); };
    // The rows imply a page step of 10 (50 goes to 40 below). From 95 the slider would pass 100,
    // so it stops at the maximum and sends Bright100.
    QTest::newRow("groove click right of the handle, clamped")
        << 95 << Action([=](QWidget *d) { slider(d)->triggerAction(QAbstractSlider::SliderPageStepAdd); })
        << QByteArray("Bright100.");
    // The first click already reaches 100, so the second leaves the value unchanged and adds
    // nothing to the wire.
    QTest::newRow("a second click at the end sends nothing") << 95 << Action([=](QWidget *d) {
        slider(d)->triggerAction(QAbstractSlider::SliderPageStepAdd);
        slider(d)->triggerAction(QAbstractSlider::SliderPageStepAdd);
    }) << QByteArray("Bright100.");
    QTest::newRow("groove click left") << 50 << Action([=](QWidget *d) {
        slider(d)->triggerAction(QAbstractSlider::SliderPageStepSub);
    }) << QByteArray("Bright40.");
    // A single step changes the slider without sending, so the wire stays empty for this row.
    QTest::newRow("arrow key moves the slider only") << 50 << Action([=](QWidget *d) {
        slider(d)->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    }) << QByteArray();
    // Each keystroke changes the box, so the device gets the partial value 7 before 75.
    QTest::newRow("typing 75 over a selected 50") << 50 << Action([=](QWidget *d) {
        box(d)->selectAll();
        QTest::keyClicks(box(d), "75");
    }) << QByteArray("Bright7.Bright75.");
    // Moves the slider and then emits the release, as a drag ending at 70 would. The row expects a
    // single Bright70.
    QTest::newRow("slider let go at 70") << 50 << Action([=](QWidget *d) {
        slider(d)->setValue(70);
        emit slider(d)->sliderReleased();
    }) << QByteArray("Bright70.");
    // The box goes from 0 to 1 to 2, and only Bright2 is expected, so the change away from the
    // stored 0 sends nothing.
    QTest::newRow("a value stored as 0: the first change only arms") << 0 << Action([=](QWidget *d) {
        box(d)->stepUp();
        box(d)->stepUp();
    }) << QByteArray("Bright2.");
    QTest::newRow("contrast box") << 50 << Action([](QWidget *d) { child<QSpinBox>(d, "m_pSpinBoxContrast")->setValue(60); })
                                  << QByteArray("Contrast60.");
    // 300 is beyond the colour range, so the box holds 255 and that value is sent.
    QTest::newRow("blue box") << 50 << Action([](QWidget *d) { child<QSpinBox>(d, "m_pSpinBoxBlue")->setValue(300); })
                              << QByteArray("Blue255.");

    // Each text becomes a row that clicks the button named m_pBtn plus the text and expects the
    // text followed by a dot; for example, HPosUp sends "HPosUp.".
    const char *const buttons[] = {"HPosUp", "HPosDown", "VPosUp", "VPosDown", "PosReset",
                                   "HSizeUp", "HSizeDown", "VSizeUp", "VSizeDown", "AutoConfig"};
    for (const char *button : buttons) {
        const QByteArray name = QByteArray("m_pBtn") + button;
        // The name is captured by value, so each row's action keeps its own button name after the
        // loop moves on.
        QTest::newRow(button) << 50 << Action([name](QWidget *d) { child<QPushButton>(d, name.constData())->click(); })
                              << QByteArray(button) + '.';
    }
}

void tst_SignalAdjust::inputLiveChanges()
{
    QFETCH(int, brightness);
    QFETCH(Action, action);
    QFETCH(QByteArray, wire);

    // Set before the dialog opens, so the dialog starts from this stored brightness.
    m_inputs.findByPort(3)->m_nBright = brightness;
    CDlgSignalAdjust dialog(3);
    QCOMPARE(sent(10), QByteArray("SetVGAIn3."));
    // Clears the opening command, so only the action's bytes are compared.
    m_wire.startFresh();
    action(&dialog);
    QCOMPARE(sent(wire.size()), wire);
}

void tst_SignalAdjust::inputStoring_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("stored");
    QTest::newRow("Ok") << "ok" << true;
    QTest::newRow("close button") << "close" << true;
    QTest::newRow("Escape") << "escape" << false;
}

void tst_SignalAdjust::inputStoring()
{
    QFETCH(QString, how);
    QFETCH(bool, stored);

    CDataInputItem *record = m_inputs.findByPort(3);
    CDlgSignalAdjust dialog(3);
    // Shown so that closing can be checked afterwards by visibility.
    dialog.show();
    const int values[] = {10, 20, 30, 40, 100, 110, 120};
    for (int i = 0; i < 7; ++i)
        child<QSpinBox>(&dialog, kBoxes[i])->setValue(values[i]);
    // An emptied box stores 0.
    child<QSpinBox>(&dialog, "m_pSpinBoxBlue")->clear();
    // Ok and the close button both store the seven boxes and raise inputsChanged. Escape closes
    // without storing.
    if (how == "ok")
        child<QPushButton>(&dialog, "m_pBtnOK")->click();
    else if (how == "close")
        child<QPushButton>(&dialog, "m_pBtnCloseDialog")->click();
    else
        QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());

    const QList<int> after{record->m_nBright, record->m_nContrast, record->m_nSaturation, record->m_nSharp,
                           record->m_nRed,    record->m_nGreen,    record->m_nBlue};
    // Escape leaves the values the record had when it was added. A stored blue of 0 comes from the
    // emptied box.
    const QList<int> expected = stored ? QList<int>{10, 20, 30, 40, 100, 110, 0} : QList<int>{50, 50, 50, 50, 128, 128, 128};
    QCOMPARE(after, expected);
    QCOMPARE(m_flags.inputsChanged, stored);
}

// A rescan while the dialog is open replaces the port's record: "Ok" fills
// the record live then (the one held from opening is freed; ASan watches).
void tst_SignalAdjust::inputOkFillsTheLiveRecord()
{
    CDlgSignalAdjust dialog(3);
    QTreeWidgetItem *item = m_inputs.itemOfPort(3);
    // The same tree item is registered again with a new record for port 3, as a rescan would do.
    m_inputs.removeItem(item);
    auto *fresh = new CDataInputItem;
    fresh->m_nPort = 3;
    m_inputs.insert(item, fresh);
    child<QSpinBox>(&dialog, "m_pSpinBoxLight")->setValue(77);
    child<QPushButton>(&dialog, "m_pBtnOK")->click();
    // The value lands in the record registered at click time, not the one looked up when the
    // dialog opened.
    QCOMPARE(fresh->m_nBright, 77);
}

void tst_SignalAdjust::outputOpening()
{
    auto *output = new CDataMatrixOutput;
    output->m_nPortOut = 7;
    output->m_strName = "Left";
    output->m_nRed = 200;
    // The dialog is given only the output port 7, and it finds the output through this registered
    // cell.
    m_outputs.insert(cellKey(0), output);
    m_outputs.setItemList({cellKey(0)});

    CDlgOutputSignalAdjust dialog(7);
    QCOMPARE(sent(11), QByteArray("SetVGAOut7."));
    QCOMPARE(child<QLabel>(&dialog, "lblTitle")->text(), QStringLiteral("[OUT]Left"));
    const QStringList usable{"m_pHSliderLight", "m_pSpinBoxLight", "m_pHSliderContrast", "m_pSpinBoxContrast",
                             "m_pBtnOK", "m_pBtnCloseDialog"};
    // Every slider, spin box and button must be enabled exactly when its name is in the usable
    // list. The message names the control that fails.
    for (QWidget *control : dialog.findChildren<QWidget *>()) {
        if (qobject_cast<QSlider *>(control) || qobject_cast<QSpinBox *>(control) || qobject_cast<QPushButton *>(control))
            QVERIFY2(control->isEnabled() == usable.contains(control->objectName()), qPrintable(control->objectName()));
    }
    // The colour sliders stay at 0 while their boxes show the stored values.
    QCOMPARE(child<QSlider>(&dialog, "m_pHSliderRed")->value(), 0);
    QCOMPARE(child<QSpinBox>(&dialog, "m_pSpinBoxRed")->value(), 200);
}

void tst_SignalAdjust::outputStoring()
{
    auto *output = new CDataMatrixOutput;
    output->m_nPortOut = 7;
    m_outputs.insert(cellKey(0), output);
    m_outputs.setItemList({cellKey(0)});
    CDlgOutputSignalAdjust dialog(7);
    child<QSpinBox>(&dialog, "m_pSpinBoxContrast")->setValue(65);
    // The 11-byte select command from opening is followed by the 11-byte contrast change.
    QCOMPARE(sent(11 + 11), QByteArray("SetVGAOut7.Contrast65."));
    child<QPushButton>(&dialog, "m_pBtnCloseDialog")->click();
    // The close button stores the new contrast. Red keeps 128, a value this test never set.
    QCOMPARE(output->m_nContrast, 65);
    QCOMPARE(output->m_nRed, 128);
    // The output dialog raises only the outputs flag.
    QVERIFY(m_flags.outputsChanged);
    QVERIFY(!m_flags.inputsChanged);
}

void tst_SignalAdjust::volume()
{
    CVolumnSettingDialog dialog(3);
    // Opening sends three 12-byte queries, for port 3, then 1, then 3.
    QCOMPARE(sent(36), QByteArray("<^VolumeIn3><^VolumeIn1><^VolumeIn3>"));
    auto *slider = child<QSlider>(&dialog, "horizontalSliderVolumn");
    auto *box = child<QSpinBox>(&dialog, "spinBoxVolumn");
    QCOMPARE(child<QComboBox>(&dialog, "comboxPort")->currentText(), QStringLiteral("3"));

    // A report for the shown port is bounded, shown and sent back.
    m_wire.startFresh();
    // A report of 150 is above the maximum of 100, so both controls show 100 and the bounded value
    // goes back to the device for port 3.
    emit SignalServices::portReports()->si_updatePortVolumnVal(3, 150);
    QCOMPARE(slider->value(), 100);
    QCOMPARE(box->value(), 100);
    QCOMPARE(sent(16), QByteArray("<#VolumeIn3,100>"));

    // Another port's report changes nothing.
    m_wire.startFresh();
    // Port 4 is not the shown port, so the controls keep 100 and nothing reaches the wire.
    emit SignalServices::portReports()->si_updatePortVolumnVal(4, 20);
    QCOMPARE(slider->value(), 100);
    QCOMPARE(sent(), QByteArray());

    slider->setValue(40);
    m_wire.startFresh();
    // Stepping the box up from 40 moves both controls to 43 and sends that value for the shown
    // port.
    box->stepUp();
    QCOMPARE(slider->value(), 43);
    QCOMPARE(sent(15), QByteArray("<#VolumeIn3,43>"));

    dialog.show();
    child<QPushButton>(&dialog, "btnCloseDialog")->click();
    QVERIFY(!dialog.isVisible());
}

QTEST_MAIN(tst_SignalAdjust)
#include "tst_signaladjust.moc"
