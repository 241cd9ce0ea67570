/*
 * Tests the four rename dialogs that share the base CBaseDlgReName. It checks which names OK
 * accepts, the single information box shown on a refusal, and that m_strNewName is set only after
 * an accepted OK. makeDialog turns a Kind into a dialog, so one data-driven test covers every
 * kind. The two plan dialogs read existing plan labels through label sources installed in
 * initTestCase and cleared in cleanupTestCase. ModalScript answers any message box shown and
 * records each one in seen.
 */
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

#include <memory>

#include "../users/modalscript.h"
#include "cbasedlgrename.h"

namespace {

enum Kind { Input, MatrixPlan, JointPlan, Output };

// Any value other than the first three, Output included, gives the output dialog.
std::unique_ptr<CBaseDlgReName> makeDialog(int kind)
{
    switch (kind) {
    case Input:
        return std::make_unique<CDlgInputReName>();
    case MatrixPlan:
        return std::make_unique<CDlgMatrixPlanReName>();
    case JointPlan:
        return std::make_unique<CDlgJointPlanReName>();
    default:
        return std::make_unique<CDlgOutputReName>();
    }
}

} // namespace

// The four rename dialogs: which texts each accepts, what it says when it
// refuses, and that the caller reads a name only after an accepted OK.
class tst_RenameDialogs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void okChecks_data();
    void okChecks();
    void closingLeavesNoName_data();
    void closingLeavesNoName();
    void titleAndOldName();
    void textsInBothLanguages_data();
    void textsInBothLanguages();
};

void tst_RenameDialogs::initTestCase()
{
    Q_INIT_RESOURCE(resources);
    Q_INIT_RESOURCE(translations);
    // The matrix plans, and the splicing plans of the current wall.
    const QString plan3 = QString::fromUtf8("预案3：Morning");
    // Both sources share plan3, so "Morning" is taken for matrix and splicing plans alike. Each
    // label puts a prefix and colon before the name, and only the part after the colon counts as a
    // taken name.
    CDlgMatrixPlanReName::setLabelSource([plan3] { return QStringList{QString::fromUtf8("预案1：Noon"), plan3}; });
    CDlgJointPlanReName::setLabelSource([plan3] { return QStringList{plan3}; });
}

void tst_RenameDialogs::cleanupTestCase()
{
    // Clears the static sources set in initTestCase.
    CDlgMatrixPlanReName::setLabelSource(nullptr);
    CDlgJointPlanReName::setLabelSource(nullptr);
}

void tst_RenameDialogs::okChecks_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("notice"); // empty: none shown
    QTest::addColumn<bool>("accepted");

    const QString empty = QString();
    const QString planEmpty = "The name cannot be empty!";
    const QString duplicate = "The name is a duplication name, please rename again!";
    // The input dialog's empty-name notice has its own text, with a leading space; the other three
    // kinds share planEmpty.
    QTest::newRow("input, empty") << int(Input) << empty << " Input name cannot be empty!" << false;
    QTest::newRow("matrix plan, empty") << int(MatrixPlan) << empty << planEmpty << false;
    QTest::newRow("splicing plan, empty") << int(JointPlan) << empty << planEmpty << false;
    QTest::newRow("output, empty") << int(Output) << empty << planEmpty << false;

    QTest::newRow("matrix plan, taken name") << int(MatrixPlan) << "Morning" << duplicate << false;
    QTest::newRow("splicing plan, taken name") << int(JointPlan) << "Morning" << duplicate << false;
    // The duplicate check is case-sensitive: "morning" passes even though "Morning" is taken.
    QTest::newRow("matrix plan, other case") << int(MatrixPlan) << "morning" << empty << true;
    QTest::newRow("splicing plan, other case") << int(JointPlan) << "morning" << empty << true;
    QTest::newRow("matrix plan, label prefix is no name") << int(MatrixPlan) << QString::fromUtf8("预案3") << empty << true;
    // The input dialog does not check plan names.
    QTest::newRow("input, a plan's name") << int(Input) << "Morning" << empty << true;

    // A blank name is refused like an empty one: the device would show it
    // as nothing.
    QTest::newRow("input, blanks only") << int(Input) << "   " << " Input name cannot be empty!" << false;
    QTest::newRow("matrix plan, blanks only") << int(MatrixPlan) << "   " << planEmpty << false;
    QTest::newRow("splicing plan, blanks only") << int(JointPlan) << "   " << planEmpty << false;
    QTest::newRow("output, blanks only") << int(Output) << "   " << planEmpty << false;
    // Blanks around a real name are kept: " a " is accepted and returned unchanged.
    for (int kind : {int(Input), int(MatrixPlan), int(JointPlan), int(Output)})
        QTest::newRow(qPrintable(QStringLiteral("leading and trailing blanks kept, kind %1").arg(kind)))
            << kind << " a " << empty << true;
}

void tst_RenameDialogs::okChecks()
{
    QFETCH(int, kind);
    QFETCH(QString, text);
    QFETCH(QString, notice);
    QFETCH(bool, accepted);

    ModalScript boxes;
    boxes.answer(true);
    std::unique_ptr<CBaseDlgReName> dialog = makeDialog(kind);
    dialog->show();
    dialog->m_pEdtName->setText(text);
    dialog->m_pBtnOk->click();

    // An empty notice means no box may appear; otherwise exactly one appears, titled Information.
    if (notice.isEmpty()) {
        QVERIFY(boxes.seen.isEmpty());
    } else {
        QCOMPARE(boxes.seen.size(), 1);
        QCOMPARE(boxes.seen.at(0).title, QStringLiteral("Information"));
        QCOMPARE(boxes.seen.at(0).text, notice);
    }
    QCOMPARE(dialog->isVisible(), !accepted);
    // A refused OK leaves the name empty, so the caller cannot rename on a refusal.
    QCOMPARE(dialog->m_strNewName, accepted ? text : QString());
}

void tst_RenameDialogs::closingLeavesNoName_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("how");
    // Splicing plans are not among these rows.
    for (int kind : {int(Input), int(MatrixPlan), int(Output)}) {
        for (const char *how : {"cancel", "close button", "escape"})
            QTest::newRow(qPrintable(QStringLiteral("%1, kind %2").arg(how).arg(kind))) << kind << how;
    }
}

// Also after a refused OK: the caller must not rename on a refusal.
void tst_RenameDialogs::closingLeavesNoName()
{
    QFETCH(int, kind);
    QFETCH(QString, how);

    ModalScript boxes;
    boxes.answer(true);
    std::unique_ptr<CBaseDlgReName> dialog = makeDialog(kind);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    // The first OK is always refused: a taken plan name for matrix plans, an empty name for the
    // other kinds.
    dialog->m_pEdtName->setText(kind == MatrixPlan ? "Morning" : "");
    dialog->m_pBtnOk->click();
    QVERIFY(dialog->isVisible());

    // A valid name typed after the refusal must still not be returned when the dialog is closed.
    dialog->m_pEdtName->setText("Evening");
    if (how == "cancel")
        dialog->m_pBtnCancel->click();
    else if (how == "close button")
        dialog->m_pBtnClose->click();
    else
        QTest::keyClick(dialog->m_pEdtName, Qt::Key_Escape);
    QVERIFY(!dialog->isVisible());
    QVERIFY(dialog->m_strNewName.isEmpty());
}

void tst_RenameDialogs::titleAndOldName()
{
    CDlgInputReName dialog;
    QCOMPARE(dialog.m_pLblTitle->text(), QStringLiteral("Rename"));
    dialog.setTitle("Add camera group");
    QCOMPARE(dialog.m_pLblTitle->text(), QStringLiteral("Add camera group"));

    // An empty old name leaves the edit without a style sheet; a non-empty one sets one.
    dialog.setOldName(QString());
    QVERIFY(dialog.m_pEdtName->text().isEmpty());
    QVERIFY(dialog.m_pEdtName->styleSheet().isEmpty());
    dialog.setOldName("Camera 1");
    QCOMPARE(dialog.m_pEdtName->text(), QStringLiteral("Camera 1"));
    QVERIFY(!dialog.m_pEdtName->styleSheet().isEmpty());
}

void tst_RenameDialogs::textsInBothLanguages_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("resource");
    QTest::addColumn<QStringList>("texts"); // title, label, OK, Cancel
    const QStringList english{"Rename", "New name:", "Ok", "Cancel"};
    const QStringList chinese{"重命名", "新名称：", "确定", "取消"};
    QTest::newRow("input, English") << int(Input) << ":/english" << english;
    QTest::newRow("matrix plan, English") << int(MatrixPlan) << ":/english" << english;
    QTest::newRow("matrix plan, Chinese") << int(MatrixPlan) << ":/chinese" << chinese;
    QTest::newRow("splicing plan, Chinese") << int(JointPlan) << ":/chinese" << chinese;
    QTest::newRow("output, Chinese") << int(Output) << ":/chinese" << chinese;
}

// The texts every rename dialog takes from its base follow the language.
void tst_RenameDialogs::textsInBothLanguages()
{
    QFETCH(int, kind);
    QFETCH(QString, resource);
    QFETCH(QStringList, texts);
    QTranslator translator;
    QVERIFY(translator.load(resource));
    // The translator is in place only while the dialog is built, since the checked texts are fixed
    // at construction.
    QCoreApplication::installTranslator(&translator);
    const std::unique_ptr<CBaseDlgReName> dialog = makeDialog(kind);
    QCoreApplication::removeTranslator(&translator);
    // The order is title, label, OK, Cancel, matching the data column.
    QCOMPARE((QStringList{dialog->m_pLblTitle->text(), dialog->m_pLblNewName->text(), dialog->m_pBtnOk->text(),
                          dialog->m_pBtnCancel->text()}),
             texts);
}

QTEST_MAIN(tst_RenameDialogs)
#include "tst_renamedialogs.moc"
