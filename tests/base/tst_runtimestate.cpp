/*
 * Checks RuntimeState's starting values and that ProjectChangeFlags::clear resets each change
 * flag. The flag test feeds pointers to bool members in as data rows, which is why ChangeFlag is
 * declared as a metatype.
 */
#include "projectchangeflags.h"
#include "runtimestate.h"

#include <QtTest>

using ChangeFlag = bool ProjectChangeFlags::*;
Q_DECLARE_METATYPE(ChangeFlag)

class TstRuntimeState : public QObject
{
    Q_OBJECT

private slots:
    void startsAsTheConsoleExpects();
    void clearResetsEachFlag_data();
    void clearResetsEachFlag();
};

void TstRuntimeState::startsAsTheConsoleExpects()
{
    // Default-constructed state. The two plan-recall switches are static members, so they are read
    // through the class.
    const RuntimeState state;
    QCOMPARE(state.currentWall(), 1);
    QCOMPARE(state.viewMode, 0);
    // 288 outputs until the device reports its size.
    QCOMPARE(state.outputCountPlusOne.load(), 289);
    // No splice-window command before the device reports a splicing card.
    QVERIFY(!state.spliceCardPresent);
    QCOMPARE(state.copiedWindowInput, 0);
    QVERIFY(RuntimeState::matrixPlanRecallEnabled);
    QVERIFY(RuntimeState::jointPlanRecallEnabled);

    // A fresh ProjectChangeFlags reports no change.
    QVERIFY(!ProjectChangeFlags().any());
}

void TstRuntimeState::clearResetsEachFlag_data()
{
    QTest::addColumn<ChangeFlag>("flag");
    QTest::newRow("inputs") << &ProjectChangeFlags::inputsChanged;
    QTest::newRow("outputs") << &ProjectChangeFlags::outputsChanged;
    QTest::newRow("open windows") << &ProjectChangeFlags::openWindowsChanged;
    QTest::newRow("groups") << &ProjectChangeFlags::groupsChanged;
    QTest::newRow("matrix plans") << &ProjectChangeFlags::matrixPlansChanged;
    QTest::newRow("splicing plans") << &ProjectChangeFlags::jointPlansChanged;
}

void TstRuntimeState::clearResetsEachFlag()
{
    QFETCH(ChangeFlag, flag);
    ProjectChangeFlags flags;
    // Setting one flag through its member pointer must make any() true. clear() must then reset
    // that same member, not only what any() reports.
    flags.*flag = true;
    QVERIFY(flags.any());
    flags.clear();
    QVERIFY(!flags.any());
    QVERIFY(!(flags.*flag));
}

QTEST_GUILESS_MAIN(TstRuntimeState)
#include "tst_runtimestate.moc"
