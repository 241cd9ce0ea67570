// The matrix and splice plan name dialogs: the names they propose from the
// plans already listed, what they refuse, and that nothing but OK accepts.
// Each case runs once without a translator and once in English.

#include "cdlgsavejointplan.h"
#include "cdlgsaveplan.h"
#include "cplanmgr.h"
#include "ctreewidgetjointplan.h"
#include "modalscript.h"
#include "planservices.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTranslator>
#include <QTreeWidgetItem>
#include <QtTest>

#include <memory>

class TestPlanNameDialogs : public QObject
{
    Q_OBJECT

private:
    // Holds the matrix items: each is a child of this tree and is also listed in
    // g_pPlanMgr->matrixPlanItems, which the matrix dialog reads.
    QTreeWidget m_matrixTree;
    // Created in initTestCase and handed to the splice dialog through the PlanServices hook.
    CTreeWidgetJointPlan *m_jointTree = nullptr;
    // The translator now installed, or null when the case runs untranslated.
    std::unique_ptr<QTranslator> m_translator;

    void setMatrixLabels(const QStringList &labels)
    {
        // clear() deletes the tree's old items; the manager's list holds those same pointers, so
        // it is emptied before it is filled again.
        m_matrixTree.clear();
        g_pPlanMgr->matrixPlanItems.clear();
        for (const QString &label : labels)
            g_pPlanMgr->matrixPlanItems.append(new QTreeWidgetItem(&m_matrixTree, QStringList(label)));
    }
    void setJointLabels(const QStringList &labels)
    {
        // The tree shows the entries of one wall; the dialog reads its
        // shown labels.
        QList<CPlanMgr::JointPlanEntry> entries;
        // All entries go on wall 1, and showWallPlans(1) puts their labels into the tree the
        // splice dialog reads.
        for (const QString &label : labels) {
            CPlanMgr::JointPlanEntry entry;
            entry.label = label;
            entry.wall = 1;
            entries.append(entry);
        }
        g_pPlanMgr->jointPlans[1] = entries;
        m_jointTree->showWallPlans(1);
    }
    void useLanguage(const QString &language)
    {
        // Any earlier translator is removed first, so only one is ever installed. A failed QVERIFY
        // here returns from this helper, not from the test, but the failure is still recorded.
        if (m_translator) {
            QCoreApplication::removeTranslator(m_translator.get());
            m_translator.reset();
        }
        if (language.isEmpty())
            return;
        m_translator = std::make_unique<QTranslator>();
        QVERIFY(m_translator->load(language));
        QCoreApplication::installTranslator(m_translator.get());
    }
    // Runs OK with `name` typed; the script answers the notices. True when
    // the dialog accepted.
    template <typename Dialog>
    static bool pressOk(Dialog &dialog, const QString &name, ModalScript &script)
    {
        // The script is told to answer before the click, since any notice opens during the click.
        // Acceptance needs both the Accepted result and a hidden dialog.
        dialog.show();
        dialog.window.nameEdit->setText(name);
        script.answer(true);
        dialog.window.okButton->click();
        return dialog.result() == QDialog::Accepted && dialog.isHidden();
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(resources);
        Q_INIT_RESOURCE(translations);
        // The plan manager is global; both dialogs read their existing names from it.
        g_pPlanMgr = new CPlanMgr();
        m_jointTree = new CTreeWidgetJointPlan();
        PlanServices::Hooks hooks;
        hooks.jointTree = [this] { return m_jointTree; };
        PlanServices::install(hooks);
    }
    void cleanupTestCase()
    {
        // The hooks are cleared before the tree they return is deleted.
        PlanServices::install({});
        delete m_jointTree;
        // The list is only emptied; its items belong to m_matrixTree, which deletes them.
        g_pPlanMgr->matrixPlanItems.clear();
    }

    void matrixProposal_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QString>("proposal");
        QTest::newRow("none") << QString() << QStringList() << "matrix plan(1)";
        // The proposal is the highest number plus one: 3 and 7 give 8, not the free 1. The text up
        // to the full-width colon is dropped before names are compared.
        QTest::newRow("highest plus one, not the lowest free")
            << QString() << QStringList{"预案1：matrix plan(3)", "预案2：matrix plan(7)"} << "matrix plan(8)";
        QTest::newRow("other names count for nothing")
            << QString() << QStringList{"预案1：Morning(9)", "预案2：matrix plan(2)"} << "matrix plan(3)";
        QTest::newRow("no bracket counts as 0") << QString() << QStringList{"预案1：matrix plan"} << "matrix plan(1)";
        // English uses the capitalised base text, "Matrix Plan".
        QTest::newRow("english none") << ":/english" << QStringList() << "Matrix Plan(1)";
        QTest::newRow("english") << ":/english" << QStringList{"Plan1：Matrix Plan(3)"} << "Matrix Plan(4)";
        // Under English the lowercase base does not match, so 5 is ignored and the proposal is 1.
        QTest::newRow("english ignores the Chinese word")
            << ":/english" << QStringList{"预案1：matrix plan(5)"} << "Matrix Plan(1)";
    }
    void matrixProposal()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, labels);
        QFETCH(QString, proposal);
        useLanguage(language);
        setMatrixLabels(labels);
        CDlgSavePlan dialog;
        QCOMPARE(dialog.window.nameEdit->text(), proposal);
        // The name edit takes at most 40 characters.
        QCOMPARE(dialog.window.nameEdit->maxLength(), 40);
        QVERIFY(dialog.window.okButton->isDefault());
        useLanguage(QString());
    }

    void matrixRefusals_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        // The same rows run untranslated and in English; only some titles and texts differ.
        for (const QString &language : {QString(), QStringLiteral(":/english")}) {
            const bool en = !language.isEmpty();
            const QByteArray tag = en ? "english " : "";
            QTest::newRow(tag + "empty") << language << QString() << false << "Warning"
                                         << (en ? "Matrix Plan Name Cannot Be Empty!" : "Matrix plan name cannot be empty!");
            QTest::newRow(tag + "existing") << language << "Morning" << false << (en ? "Prompt" : "Information")
                                            << "Rename name already exists, please rename!";
            QTest::newRow(tag + "name of a label with two colons")
                << language << "A：B" << false << (en ? "Prompt" : "Information")
                << "Rename name already exists, please rename!";
            // Names are compared exactly: a trailing blank or a change of case is a new name, and
            // the prefix before the colon is no name at all.
            QTest::newRow(tag + "trailing blank") << language << "Morning " << true << QString() << QString();
            QTest::newRow(tag + "other case") << language << "morning" << true << QString() << QString();
            QTest::newRow(tag + "the prefix is no name") << language << "预案1" << true << QString() << QString();
            // What the device's 40-byte name field cannot take.
            QTest::newRow(tag + "blanks only") << language << "   " << false << "Warning"
                                               << (en ? "Matrix Plan Name Cannot Be Empty!" : "Matrix plan name cannot be empty!");
            QTest::newRow(tag + "a '<'") << language << "a<b" << false << "Information"
                                         << "Names cannot contain <, > or control characters.";
            // Each of these characters takes 3 bytes in UTF-8: 14 make 42, over the limit, while
            // 13 and one letter make 39 + 1 = 40, which is accepted.
            QTest::newRow(tag + "14 Chinese characters, 42 bytes")
                << language << QString(14, QChar(0x4E2D)) << false << "Information"
                << "The name is too long (at most 40 bytes).";
            QTest::newRow(tag + "13 Chinese characters and a letter, 40 bytes")
                << language << QString(13, QChar(0x4E2D)) + QLatin1Char('a') << true << QString() << QString();
        }
        // Two rows in Chinese check that the newer messages are translated too.
        QTest::newRow("chinese 14 Chinese characters, 42 bytes")
            << QStringLiteral(":/chinese") << QString(14, QChar(0x4E2D)) << false << QStringLiteral("提示")
            << QStringLiteral("名称过长（最多 40 字节）。");
        QTest::newRow("chinese a control character")
            << QStringLiteral(":/chinese") << QStringLiteral("a\tb") << false << QStringLiteral("提示")
            << QStringLiteral("名称不能包含 <、> 或控制字符。");
    }
    void matrixRefusals()
    {
        QFETCH(QString, language);
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        QFETCH(QString, title);
        QFETCH(QString, text);
        useLanguage(language);
        // The existing names are the text after the first full-width colon, "Morning" and "A：B",
        // whose second colon is kept.
        setMatrixLabels({"预案1：Morning", "预案12：A：B"});
        CDlgSavePlan dialog;
        ModalScript script;
        QCOMPARE(pressOk(dialog, name, script), accepted);
        // The typed name is kept whether or not the dialog accepts it.
        QCOMPARE(dialog.m_strPlanName, name);
        if (accepted) {
            QVERIFY(script.seen.isEmpty());
        } else {
            // A refused name leaves the dialog open, after exactly one notice.
            QVERIFY(dialog.isVisible());
            QCOMPARE(script.seen.size(), 1);
            QCOMPARE(script.seen.first().title, title);
            QCOMPARE(script.seen.first().text, text);
        }
        useLanguage(QString());
    }

    void spliceProposal_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QString>("proposal");
        QTest::newRow("no plans") << QString() << QStringList() << "splice plan(1)";
        // Unlike the matrix rule, the lowest free number is taken: with 1 and 3 used, 2.
        QTest::newRow("lowest free")
            << QString() << QStringList{"Plan1：splice plan(1)", "Plan2：splice plan(3)"} << "splice plan(2)";
        QTest::newRow("label without colon counts whole")
            << QString() << QStringList{"splice plan(1)", "预案2：splice plan(2)"} << "splice plan(3)";
        // The splice base text stays lowercase in English.
        QTest::newRow("english") << ":/english" << QStringList{"Plan1：splice plan(1)"} << "splice plan(2)";
    }
    void spliceProposal()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, labels);
        QFETCH(QString, proposal);
        useLanguage(language);
        setJointLabels(labels);
        CDlgSaveJointPlan dialog;
        QCOMPARE(dialog.window.nameEdit->text(), proposal);
        useLanguage(QString());
    }

    void spliceRefusals_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        for (const QString &language : {QString(), QStringLiteral(":/english")}) {
            const bool en = !language.isEmpty();
            const QByteArray tag = en ? "english " : "";
            // The empty-name warning differs by language, and the untranslated text ends in a
            // full-width exclamation mark.
            QTest::newRow(tag + "empty") << language << QString() << false << "Warning"
                                         << (en ? "Spicing plan name cannot be empty!"
                                                : "Splice plan name cannot be empty！");
            // The duplicate notice also differs by language.
            QTest::newRow(tag + "current wall") << language << "Lobby" << false << (en ? "Prompt" : "Information")
                                                << (en ? "Rename name already exists, please rename!"
                                                       : "The name is a duplication name, please rename!");
            QTest::newRow(tag + "another wall's name") << language << "Hall" << true << QString() << QString();
        }
    }
    void spliceRefusals()
    {
        QFETCH(QString, language);
        QFETCH(QString, name);
        QFETCH(bool, accepted);
        QFETCH(QString, title);
        QFETCH(QString, text);
        useLanguage(language);
        // "Hall" is a plan of another wall: only the shown labels count.
        setJointLabels({"Plan1：Lobby"});
        CDlgSaveJointPlan dialog;
        ModalScript script;
        QCOMPARE(pressOk(dialog, name, script), accepted);
        QCOMPARE(dialog.m_strPlanName, name);
        if (!accepted) {
            QCOMPARE(script.seen.size(), 1);
            QCOMPARE(script.seen.first().title, title);
            QCOMPARE(script.seen.first().text, text);
        }
        useLanguage(QString());
    }

    // Only OK accepts: Escape, Cancel and the close button all give 0.
    void onlyOkAccepts_data()
    {
        QTest::addColumn<QString>("way");
        QTest::newRow("escape") << "escape";
        QTest::newRow("cancel") << "cancel";
        QTest::newRow("close") << "close";
    }
    void onlyOkAccepts()
    {
        QFETCH(QString, way);
        // Both label sources are emptied so that both dialogs can be built.
        setMatrixLabels({});
        setJointLabels({});
        CDlgSavePlan matrix;
        CDlgSaveJointPlan splice;
        const QList<QPair<QDialog *, PlanNameWindow *>> dialogs{{&matrix, &matrix.window}, {&splice, &splice.window}};
        for (const auto &entry : dialogs) {
            PlanNameWindow *window = entry.second;
            // Posted with the dialog as context, the call runs only once exec's event loop is
            // going. The reference to way stays valid because exec returns before the function
            // ends.
            QTimer::singleShot(0, entry.first, [&, window] {
                if (way == "escape")
                    QTest::keyClick(window->nameEdit, Qt::Key_Escape);
                else if (way == "cancel")
                    window->cancelButton->click();
                else
                    window->closeButton->click();
            });
            // exec gives 0, QDialog::Rejected, for each way out but OK.
            QCOMPARE(entry.first->exec(), 0);
        }
    }

    // A press on a button ends a drag: a later move with the left button
    // held does not move the window until the next press on the dialog.
    void buttonPressEndsTheDrag()
    {
        setMatrixLabels({});
        CDlgSavePlan dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        const QPoint start = dialog.pos();
        // The local position is (5, 5) and the global one is (105, 105); movement is measured in
        // global coordinates.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(105, 105), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(&dialog, &press);
        // A press on the dialog starts a drag.
        QVERIFY(dialog.window.dragging);
        // pressed is emitted directly, standing for a press on the button without any mouse
        // events.
        emit dialog.window.cancelButton->pressed();
        QVERIFY(!dialog.window.dragging);
        // No button changes in this event, but the left button is held; the global point is 20
        // pixels further along each axis.
        QMouseEvent move(QEvent::MouseMove, QPointF(25, 25), QPointF(125, 125), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&dialog, &move);
        QCOMPARE(dialog.pos(), start);
        QApplication::sendEvent(&dialog, &press);
        QApplication::sendEvent(&dialog, &move);
        // After a fresh press, the same move shifts the window by the global difference, (20, 20).
        QCOMPARE(dialog.pos(), start + QPoint(20, 20));
    }
};

QTEST_MAIN(TestPlanNameDialogs)
#include "tst_plannamedialogs.moc"
