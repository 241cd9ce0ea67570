// The external matrix dialog's form as built: every widget's name, class,
// parent and start state in one table, the protocol and baud lists, the
// ranges, the focus order, the texts in both languages, and the name rule.

#include <QtTest>

#include "cdlgmatrixsetting.h"
#include "ui_cdlgmatrixsetting.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTranslator>

namespace {

// What a group starts with.
struct GroupStart
{
    // Each field below is the start state the test expects for one of the four groups.
    const char *group;
    bool connected;
    bool comSelected;
    int inputCount;
    int outputCount;
    const char *baud;
};

// DVI and Video start connected and RGB starts with no radio selected. Every group starts at 9600
// baud except DVI, which starts at 1200.
const GroupStart kGroups[] = {
    {"DVI", true, true, 20, 8, "1200"},
    {"Video", true, true, 50, 20, "9600"},
    {"VGA", false, true, 20, 8, "9600"},
    {"RGB", false, false, 10, 8, "9600"},
};

// Builds an object name from its parts: ("spin", "VGA", "Num") gives "spinVGANum".
QString nameOf(const char *prefix, const QString &group, const char *suffix)
{
    return QLatin1String(prefix) + group + QLatin1String(suffix);
}

} // namespace

class TestMatrixSettingForm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(resources);
        // Holds the ":/english" translation loaded in englishTexts.
        Q_INIT_RESOURCE(translations);
    }

    void topLevelWidgets()
    {
        CDlgMatrixSetting dialog;
        QCOMPARE(dialog.objectName(), QStringLiteral("CDlgMatrixSetting"));
        // The dialog's fixed size.
        QCOMPARE(dialog.size(), QSize(772, 571));
        struct Row
        {
            const char *name;
            const char *className;
            const char *parent;
            QRect geometry;
        };
        // A parent name of "CDlgMatrixSetting" means the widget sits directly on the dialog.
        const Row rows[] = {
            {"frame", "QFrame", "CDlgMatrixSetting", {0, 16, 771, 30}},
            {"label_9", "QLabel", "frame", {30, 5, 300, 20}},
            {"btnCloseDialog", "QPushButton", "frame", {726, 0, 31, 31}},
            {"grpDVIMS", "QGroupBox", "CDlgMatrixSetting", {40, 60, 340, 215}},
            {"grpVideoMS", "QGroupBox", "CDlgMatrixSetting", {40, 290, 340, 215}},
            {"grpVGAMS", "QGroupBox", "CDlgMatrixSetting", {400, 60, 340, 215}},
            {"grpRGBMS", "QGroupBox", "CDlgMatrixSetting", {400, 290, 340, 215}},
            {"btnCancel", "QPushButton", "CDlgMatrixSetting", {664, 515, 71, 23}},
            {"btnOK", "QPushButton", "CDlgMatrixSetting", {560, 515, 75, 23}},
            {"widget", "QWidget", "CDlgMatrixSetting", {0, 0, 771, 571}},
        };
        for (const Row &row : rows) {
            auto *w = dialog.findChild<QWidget *>(QLatin1String(row.name));
            QVERIFY2(w, row.name);
            QCOMPARE(QLatin1String(w->metaObject()->className()), QLatin1String(row.className));
            QCOMPARE(w->parent()->objectName(), QLatin1String(row.parent));
            QCOMPARE(w->geometry(), row.geometry);
            QVERIFY2(!w->isHidden(), row.name);
            // Every top-level widget uses a 9-point font.
            QCOMPARE(w->font().pointSize(), 9);
        }
        // Stacking from the bottom: the background, the title bar, the
        // groups, then the two buttons on top.
        const QObjectList order = dialog.children();
        QStringList stacked;
        for (QObject *child : order) {
            if (child->isWidgetType())
                stacked.append(child->objectName());
        }
        QCOMPARE(stacked, QStringList({"widget", "frame", "grpDVIMS", "grpVideoMS", "grpVGAMS", "grpRGBMS",
                                       "btnCancel", "btnOK"}));
    }

    void groupsStartAsSpecified_data()
    {
        QTest::addColumn<int>("index");
        for (int i = 0; i < 4; ++i)
            QTest::newRow(kGroups[i].group) << i;
    }
    void groupsStartAsSpecified()
    {
        QFETCH(int, index);
        const GroupStart &start = kGroups[index];
        const QString g = QLatin1String(start.group);
        CDlgMatrixSetting dialog;
        auto *box = dialog.findChild<QGroupBox *>(nameOf("grp", g, "MS"));
        QVERIFY(box);
        struct Part
        {
            QString name;
            const char *className;
            bool enabled;
        };
        // A group's dependent controls start enabled only when the group starts connected. The
        // address and port start disabled in all four groups.
        const bool on = start.connected;
        const QList<Part> parts{
            {nameOf("chk", g, "Connected"), "QCheckBox", true},
            {nameOf("spin", g, "Num"), "QSpinBox", on},
            {nameOf("cmb", g, "Protocol"), "QComboBox", on},
            {nameOf("rdo", g, "Com"), "QRadioButton", on},
            {nameOf("cmb", g, "Com"), "QComboBox", on},
            {nameOf("cmb", g, "BaudRate"), "QComboBox", on},
            {nameOf("rdo", g, "NET"), "QRadioButton", on},
            {nameOf("edt", g, "IPAddress"), "QLineEdit", false},
            {nameOf("edt", g, "Port"), "QLineEdit", false},
            {nameOf("lbl", g, "InputCount"), "QLabel", true},
            {nameOf("lbl", g, "OutputCount"), "QLabel", true},
            {nameOf("spin", g, "InputCount"), "QSpinBox", on},
            {nameOf("spin", g, "OutputCount"), "QSpinBox", on},
        };
        // The group must have exactly the 13 direct widgets listed, so an extra or missing widget
        // fails here before the name checks run.
        int ownWidgets = 0;
        for (QObject *child : box->children())
            ownWidgets += child->isWidgetType() ? 1 : 0;
        QCOMPARE(ownWidgets, parts.size());
        for (const Part &part : parts) {
            auto *w = box->findChild<QWidget *>(part.name, Qt::FindDirectChildrenOnly);
            QVERIFY2(w, qPrintable(part.name));
            QCOMPARE(QLatin1String(w->metaObject()->className()), QLatin1String(part.className));
            QVERIFY2(w->isEnabled() == part.enabled, qPrintable(part.name));
            QVERIFY2(!w->isHidden(), qPrintable(part.name));
            // Spin boxes and line edits start with no context menu.
            if (qobject_cast<QSpinBox *>(w) || qobject_cast<QLineEdit *>(w))
                QCOMPARE(w->contextMenuPolicy(), Qt::NoContextMenu);
        }
        QCOMPARE(box->findChild<QCheckBox *>(nameOf("chk", g, "Connected"))->isChecked(), start.connected);
        QCOMPARE(box->findChild<QRadioButton *>(nameOf("rdo", g, "Com"))->isChecked(), start.comSelected);
        QVERIFY(!box->findChild<QRadioButton *>(nameOf("rdo", g, "NET"))->isChecked());
        auto *number = box->findChild<QSpinBox *>(nameOf("spin", g, "Num"));
        // The unit number runs 0..255 and starts at 1. Input counts run 1..256 and output counts
        // 0..256, with the start values taken from kGroups.
        QCOMPARE(QList<int>({number->minimum(), number->maximum(), number->value()}), QList<int>({0, 255, 1}));
        auto *inputs = box->findChild<QSpinBox *>(nameOf("spin", g, "InputCount"));
        QCOMPARE(QList<int>({inputs->minimum(), inputs->maximum(), inputs->value()}),
                 QList<int>({1, 256, start.inputCount}));
        auto *outputs = box->findChild<QSpinBox *>(nameOf("spin", g, "OutputCount"));
        QCOMPARE(QList<int>({outputs->minimum(), outputs->maximum(), outputs->value()}),
                 QList<int>({0, 256, start.outputCount}));
        auto *protocol = box->findChild<QComboBox *>(nameOf("cmb", g, "Protocol"));
        // There are 33 protocols, and every group starts on the last one, index 32. The texts are
        // compared in the form's source language.
        QCOMPARE(protocol->count(), 33);
        QCOMPARE(protocol->currentIndex(), 32);
        QCOMPARE(protocol->currentText(), QStringLiteral("克莱默(KRAMER)"));
        QCOMPARE(protocol->itemText(0), QStringLiteral("淳中科技通信协议"));
        QCOMPARE(protocol->itemText(26), QStringLiteral("Volmira信协议"));
        auto *com = box->findChild<QComboBox *>(nameOf("cmb", g, "Com"));
        QCOMPARE(com->count(), 1);
        QCOMPARE(com->currentText(), QStringLiteral("COM1"));
        auto *baud = box->findChild<QComboBox *>(nameOf("cmb", g, "BaudRate"));
        QCOMPARE(baud->count(), 8);
        QCOMPARE(baud->currentText(), QLatin1String(start.baud));
        // Both count labels carry the same text.
        QCOMPARE(box->findChild<QLabel *>(nameOf("lbl", g, "InputCount"))->text(), QStringLiteral("输出通道："));
        QCOMPARE(box->findChild<QLabel *>(nameOf("lbl", g, "OutputCount"))->text(), QStringLiteral("输出通道："));
        // In the source language the address starts as 255.255.255.255. englishTexts expects the
        // English text to be 255.255.255.0.
        QCOMPARE(box->findChild<QLineEdit *>(nameOf("edt", g, "IPAddress"))->text(), QStringLiteral("255.255.255.255"));
        QCOMPARE(box->findChild<QLineEdit *>(nameOf("edt", g, "Port"))->text(), QStringLiteral("18805"));
    }

    // Creation order is the focus order: the VGA group's, labels aside.
    void vgaFocusChain()
    {
        CDlgMatrixSetting dialog;
        QStringList chain;
        // For the VGA group, children() follows creation order; labels are dropped to leave the
        // expected chain.
        for (QObject *child : dialog.ui->grpVGAMS->children()) {
            auto *w = qobject_cast<QWidget *>(child);
            if (w && !qobject_cast<QLabel *>(w))
                chain.append(w->objectName());
        }
        QCOMPARE(chain, QStringList({"cmbVGACom", "rdoVGACom", "edtVGAIPAddress", "spinVGAInputCount", "spinVGANum",
                                     "edtVGAPort", "spinVGAOutputCount", "cmbVGAProtocol", "rdoVGANET",
                                     "cmbVGABaudRate", "chkVGAConnected"}));
        QWidget *w = dialog.ui->cmbVGACom;
        // Walks Qt's focus chain from the COM combo box. It skips labels, widgets that take no
        // focus, and anything not directly in the group, such as a spin box's inner editor, and
        // then expects each next stop to follow the creation order.
        for (int i = 1; i < chain.size(); ++i) {
            w = w->nextInFocusChain();
            while (qobject_cast<QLabel *>(w) || w->focusPolicy() == Qt::NoFocus || w->parent() != dialog.ui->grpVGAMS)
                w = w->nextInFocusChain();
            QCOMPARE(w->objectName(), chain.at(i));
        }
    }

    void englishTexts()
    {
        QTranslator english;
        QVERIFY(english.load(QStringLiteral(":/english")));
        // The translator is installed only while the dialog is built, which is when setupUi fills
        // in the English texts that are checked below.
        QCoreApplication::installTranslator(&english);
        CDlgMatrixSetting dialog;
        QCoreApplication::removeTranslator(&english);
        QCOMPARE(dialog.ui->edtVGAIPAddress->text(), QStringLiteral("255.255.255.0"));
        QCOMPARE(dialog.ui->edtVGAPort->text(), QStringLiteral("18805"));
        // The input-count label shows "Output Channel:" in English as well.
        QCOMPARE(dialog.ui->lblRGBInputCount->text(), QStringLiteral("Output Channel:"));
        QCOMPARE(dialog.ui->cmbDVIProtocol->currentText(), QStringLiteral("KRAMER"));
        QCOMPARE(dialog.ui->cmbDVIProtocol->itemText(23), QStringLiteral("VX-RGB-232"));
        QCOMPARE(dialog.ui->grpVideoMS->title(), QStringLiteral("Video Matrix Setting"));
        QCOMPARE(dialog.ui->btnOK->text(), QStringLiteral("Confirm"));
    }

    // setupUi names the dialog only when it has no name yet, so a name set beforehand survives.
    // The size is applied either way.
    void aGivenNameIsKept()
    {
        QDialog dialog;
        dialog.setObjectName(QStringLiteral("external"));
        Ui::CDlgMatrixSetting form;
        form.setupUi(&dialog);
        QCOMPARE(dialog.objectName(), QStringLiteral("external"));
        QCOMPARE(dialog.size(), QSize(772, 571));
    }
};

QTEST_MAIN(TestMatrixSettingForm)
#include "tst_matrixsettingform.moc"
