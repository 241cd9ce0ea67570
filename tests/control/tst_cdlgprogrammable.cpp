/*
 * Tests the programmable panel through the ProgrammableFixture f. Each case seeds the
 * CProgrammable table with SQL built by the helpers in the anonymous namespace and starts the
 * panel with f.start. It then drives the panel by clicking buttons or emitting tab-bar signals,
 * and compares the stored rows, tab names, combo entries, details table and page buttons with its
 * expectations. Modal dialogs are answered in advance through ModalScript, which also records the
 * title and text of each one it sees. NoticeRecorder collects the notices the panel shows, and
 * cleanup() drops the panel after every case so each start builds a fresh one.
 */
#include "programmablefixture.h"

#include "cdlgprogrammableadvancedsetting.h"
#include "fakedevice.h"

#include <QAbstractSocket>
#include <QDate>
#include <QElapsedTimer>
#include <QRadioButton>
#include <QTranslator>

namespace {

// Expected form of a tab's own row in ProgrammableFixture::stored(), with no button name and no
// code: tabRow("A") gives "A|NULL|NULL".
QString tabRow(const QString &tab)
{
    return tab + QStringLiteral("|NULL|NULL");
}

// Ten tab rows, T0 to T9, for user 1, which fill the panel up to the limit tested by "eleventh
// tab".
QStringList tenTabs()
{
    QStringList seed;
    for (int i = 0; i < 10; ++i)
        seed << QStringLiteral("INSERT INTO CProgrammable (programmable_UserID, programmable_FromTab) VALUES (1, 'T%1')").arg(i);
    return seed;
}

// Seed statements: quotes in the values doubled.
QString quoted(QString text)
{
    // The parameter is a copy, so replace() edits only that copy: "It's" becomes "It''s".
    return text.replace(QLatin1Char('\''), QStringLiteral("''"));
}

// One button row under a tab, with a fixed date that the details table is expected to show in
// pageLayoutAndDetailsTable. Every text is quoted, so names such as "O'Neil" survive the seed.
QString button(const QString &tab, const QString &name, const QString &code, int user = 1)
{
    return QStringLiteral("INSERT INTO CProgrammable (programmable_ButtonName, programmable_CodeSending, "
                          "programmable_UserID, programmable_Date, programmable_FromTab) "
                          "VALUES ('%1', '%2', %3, '2024-05-01', '%4')")
        .arg(quoted(name), quoted(code))
        .arg(user)
        .arg(quoted(tab));
}

// A tab's own row, with no button name, code or date.
QString tabOf(const QString &tab, int user = 1)
{
    return QStringLiteral("INSERT INTO CProgrammable (programmable_UserID, programmable_FromTab) VALUES (%1, '%2')")
        .arg(user)
        .arg(quoted(tab));
}

} // namespace

// The programmable panel: tabs and buttons kept in CProgrammable, the page
// layout, the details table, the notices and the press.
class tst_CDlgProgrammable : public QObject
{
    Q_OBJECT

private:
    ProgrammableFixture f;

private slots:
    void initTestCase()
    {
        // Registers both resource bundles, so their ":/" paths resolve in this test binary.
        Q_INIT_RESOURCE(resources);
        Q_INIT_RESOURCE(translations);
    }
    void cleanup() { f.panel.reset(); }

    void emptyProjectShowsNothing();
    void addTab_data();
    void addTab();
    void addedTabsStandInNameOrderAfterAReload();
    void renameTab_data();
    void renameTab();
    void deleteTabTouchesOnlyItsRows();
    void addButton_data();
    void addButton();
    void newButtonsCarryTheCurrentUser();
    void modifyButton_data();
    void modifyButton();
    void deleteButton();
    void pageLayoutAndDetailsTable();
    void pressShowsSendingAndSendsNothing();
    void pressHoldsThePagesForTwoSeconds();
    void advancedSettingsAreCopiedBack_data();
    void advancedSettingsAreCopiedBack();
};

void tst_CDlgProgrammable::emptyProjectShowsNothing()
{
    QVERIFY(f.start());
    QCOMPARE(f.tabs()->count(), 0);
    QVERIFY(!f.child("grpSave")->isEnabled());
    QCOMPARE(f.table()->rowCount(), 0);
    QCOMPARE(f.comboEntries(), QStringList());
    QVERIFY(!f.child("btnUpdate")->isEnabled());
    QVERIFY(!f.child("btnDeleteRow")->isEnabled());
    // The creation-date label shows today's date as yyyy-MM-dd even with nothing stored.
    QCOMPARE(f.child<QLabel>("lblCreateDateText")->text(), QDate::currentDate().toString("yyyy-MM-dd"));
    // The ten pages show only as tabs.
    for (int k = 0; k < 10; ++k)
        QVERIFY(f.panel->findChild<QWidget *>(QStringLiteral("scrollTab%1").arg(k))->isHidden());
}

void tst_CDlgProgrammable::addTab_data()
{
    QTest::addColumn<QStringList>("seed");
    QTest::addColumn<bool>("confirm");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("notices");
    QTest::addColumn<QStringList>("tabs");

    QTest::newRow("first tab") << QStringList() << true << "A" << QStringList{"添加标签成功！"} << QStringList{"A"};
    // The name goes through SQL and string formatting untouched, so both a quote and "%1" must
    // come back as typed.
    QTest::newRow("quote and percent kept") << QStringList{tabOf("B")} << true << "It's %1"
                                            << QStringList{"添加标签成功！"} << QStringList{"B", "It's %1"};
    QTest::newRow("existing name") << QStringList{tabOf("A")} << true << "A"
                                   << QStringList{"添加的标签名已存在，请重新命名！"} << QStringList{"A"};
    QTest::newRow("eleventh tab") << tenTabs() << true << "X"
                                  << QStringList{"标签数已达到最大，请删除其中一个后再添加！"}
                                  << QStringList{"T0", "T1", "T2", "T3", "T4", "T5", "T6", "T7", "T8", "T9"};
    // The duplicate check comes before the limit check: with ten tabs, the name "T9" gets the
    // existing-name notice, not the maximum notice.
    QTest::newRow("existing name before the maximum")
        << tenTabs() << true << "T9" << QStringList{"添加的标签名已存在，请重新命名！"}
        << QStringList{"T0", "T1", "T2", "T3", "T4", "T5", "T6", "T7", "T8", "T9"};
    // A rejected input dialog shows no notice and changes nothing.
    QTest::newRow("cancelled") << QStringList() << false << "A" << QStringList() << QStringList();
}

void tst_CDlgProgrammable::addTab()
{
    QFETCH(QStringList, seed);
    QFETCH(bool, confirm);
    QFETCH(QString, name);
    QFETCH(QStringList, notices);
    QFETCH(QStringList, tabs);

    QVERIFY(f.start(seed));
    const QStringList before = ProgrammableFixture::stored();
    ModalScript script;
    // Queues one answer for the next modal: type the name into it, then accept or reject it as
    // confirm says.
    script.answer(confirm, typeInto(name));
    NoticeRecorder recorder(f.panel.get());
    f.child<QPushButton>("btnAddTab")->click();

    QCOMPARE(script.seen.size(), 1);
    QCOMPARE(script.seen.at(0).title, QStringLiteral("添加标签"));
    QCOMPARE(recorder.notices, notices);
    QVERIFY(f.child<QLabel>("lblTabNotice")->text().isEmpty()); // cleared after the delay
    QCOMPARE(f.tabNames(), tabs);
    QCOMPARE(f.comboEntries(), tabs);
    QCOMPARE(f.child("grpSave")->isEnabled(), !tabs.isEmpty());
    // Only the success notice means a row was written; every other outcome leaves the stored rows
    // as they were.
    const bool added = notices == QStringList{"添加标签成功！"};
    QCOMPARE(ProgrammableFixture::stored(), added ? before + QStringList{tabRow(name)} : before);
    if (added) {
        // A tab added from the panel is stored with user id 0 and no date.
        QCOMPARE(ProgrammableFixture::rows("SELECT programmable_UserID, programmable_Date FROM CProgrammable "
                                           "ORDER BY programmable_ID DESC LIMIT 1"),
                 QStringList{"0|NULL"});
        // The new tab does not become current.
        QCOMPARE(f.tabs()->currentIndex(), 0);
    }
}

void tst_CDlgProgrammable::addedTabsStandInNameOrderAfterAReload()
{
    QVERIFY(f.start());
    ModalScript script;
    script.answer(true, typeInto("b"));
    script.answer(true, typeInto("a"));
    f.child<QPushButton>("btnAddTab")->click();
    f.child<QPushButton>("btnAddTab")->click();
    // New tabs are appended in click order; only a rebuild from storage sorts them by name.
    QCOMPARE(f.tabNames(), (QStringList{"b", "a"}));
    f.rebuild();
    QCOMPARE(f.tabNames(), (QStringList{"a", "b"}));
}

void tst_CDlgProgrammable::renameTab_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("notices");
    QTest::addColumn<QStringList>("tabs");

    QTest::newRow("new name") << 1 << "Hall's" << QStringList{"标签名更改成功！"} << QStringList{"A", "Hall's", "C"};
    // Renaming a tab to its own name counts as a success, not as a duplicate.
    QTest::newRow("own name") << 1 << "B" << QStringList{"标签名更改成功！"} << QStringList{"A", "B", "C"};
    QTest::newRow("another tab's name") << 1 << "C" << QStringList{"要更改的标签名已存在，请重新命名！"}
                                        << QStringList{"A", "B", "C"};
}

void tst_CDlgProgrammable::renameTab()
{
    QFETCH(int, index);
    QFETCH(QString, name);
    QFETCH(QStringList, notices);
    QFETCH(QStringList, tabs);

    // Rows in id order are A, B, C, then b1 and b2 in B, then c1 in C. A rename of B must carry
    // rows 2, 4 and 5 with it; for "new name" they read A, Hall's, C, Hall's, Hall's, C.
    QVERIFY(f.start({tabOf("A"), tabOf("B"), tabOf("C"), button("B", "b1", "c1"), button("B", "b2", "c2"),
                     button("C", "c1", "c3")}));
    ModalScript script;
    QString offered;
    script.answer(true, [&](QWidget *widget) {
        // Records the text the input dialog was opened with, which must be the tab's current name.
        offered = qobject_cast<CDlgInputOrMessage *>(widget)->lineEdit->text();
        typeInto(name)(widget);
    });
    NoticeRecorder recorder(f.panel.get());
    // Tab 0 stays current: the double-clicked tab is renamed all the same.
    emit f.tabs()->tabBarDoubleClicked(index);

    QCOMPARE(offered, QStringLiteral("B"));
    QCOMPARE(recorder.notices, notices);
    QCOMPARE(f.tabNames(), tabs);
    QCOMPARE(f.comboEntries(), tabs);
    const QString stored = tabs.at(index);
    QCOMPARE(ProgrammableFixture::rows("SELECT programmable_FromTab FROM CProgrammable ORDER BY programmable_ID"),
             (QStringList{"A", stored, "C", stored, stored, "C"}));
    // Every row of the tab went along: its table lists them all.
    f.clickTab(index);
    // The tab's own row and its two buttons.
    QCOMPARE(f.tableRows().size(), 3);
}

void tst_CDlgProgrammable::deleteTabTouchesOnlyItsRows()
{
    // A name shaped like an SQL condition: the delete must remove only the two rows of this tab,
    // and A's rows must remain.
    const QString tricky = QStringLiteral("x' or '1'='1");
    QVERIFY(f.start({tabOf("A"), button("A", "a1", "1"), tabOf(tricky), button(tricky, "x1", "2")}));
    QCOMPARE(f.tabNames(), (QStringList{"A", tricky}));
    ModalScript script;
    // A declined confirmation leaves both tabs in place.
    script.answer(false);
    emit f.tabs()->tabCloseRequested(1);
    QCOMPARE(f.tabNames(), (QStringList{"A", tricky}));

    NoticeRecorder recorder(f.panel.get());
    script.answer(true);
    emit f.tabs()->tabCloseRequested(1);
    QCOMPARE(script.seen.last().title, QStringLiteral("删除标签"));
    QCOMPARE(script.seen.last().text,
             QStringLiteral("您确定要删除该标签 '") + tricky + QStringLiteral("' 吗？\n\n若删除则该标签下的信息也将被删除！"));
    QCOMPARE(recorder.notices, QStringList{"删除标签成功！"});
    QCOMPARE(f.tabNames(), QStringList{"A"});
    QCOMPARE(ProgrammableFixture::stored(), (QStringList{tabRow("A"), "A|a1|1"}));
    QVERIFY(f.child("grpSave")->isEnabled());

    // The last tab: the form goes grey, the table keeps its rows until a
    // tab is clicked.
    script.answer(true);
    emit f.tabs()->tabCloseRequested(0);
    QCOMPARE(f.tabs()->count(), 0);
    QVERIFY(!f.child("grpSave")->isEnabled());
    QCOMPARE(f.table()->rowCount(), 2);
    QCOMPARE(ProgrammableFixture::stored(), QStringList());
    // Index -1 is what a click reports when no tab is left, and it empties the table.
    f.clickTab(-1);
    QCOMPARE(f.table()->rowCount(), 0);
}

void tst_CDlgProgrammable::addButton_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QStringList>("notices");

    QTest::newRow("added") << "Lights" << "L1" << "A" << QStringList();
    QTest::newRow("empty name") << "" << "L1" << "A" << QStringList{"请将信息填写完整！"};
    QTest::newRow("empty code") << "Lights" << "" << "A" << QStringList{"请将信息填写完整！"};
    // Names are checked only within the target tab, so the same name passes in tab B.
    QTest::newRow("name taken in that tab") << "Power" << "P9" << "A" << QStringList{"新增的按钮已经存在，请重新命名！"};
    QTest::newRow("same name in another tab") << "Power" << "P9" << "B" << QStringList();
    // Codes are checked across all tabs: B1 belongs to tab B, yet adding it to A is refused.
    QTest::newRow("code used in any tab") << "New" << "B1" << "A" << QStringList{"新增的按钮发码发生重复，请重新命名！"};
    QTest::newRow("quotes stored as typed") << "O'Neil" << "say 'hi'" << "A" << QStringList();
}

void tst_CDlgProgrammable::addButton()
{
    QFETCH(QString, name);
    QFETCH(QString, code);
    QFETCH(QString, tab);
    QFETCH(QStringList, notices);

    QVERIFY(f.start({tabOf("A"), button("A", "Power", "P1"), tabOf("B"), button("B", "Blind", "B1")}));
    const QStringList before = ProgrammableFixture::stored();
    NoticeRecorder recorder(f.panel.get());
    f.addButton(name, code, tab);
    recorder.sample();
    QCOMPARE(recorder.notices, notices);
    if (!notices.isEmpty()) {
        QCOMPARE(ProgrammableFixture::stored(), before);
        // After a refusal the notice label is empty again once the call returns.
        QVERIFY(f.child<QLabel>("lblNotice")->text().isEmpty());
        return;
    }
    QCOMPARE(ProgrammableFixture::stored(), before + QStringList{tab + "|" + name + "|" + code});
    QCOMPARE(ProgrammableFixture::rows("SELECT programmable_Date FROM CProgrammable ORDER BY programmable_ID DESC LIMIT 1"),
             QStringList{QDate::currentDate().toString("yyyy-MM-dd")});
    // The current tab (A) is shown again, with its page buttons.
    QCOMPARE(f.tabs()->currentIndex(), 0);
    // Table rows read "name|code|tab|user|date", so section 2 is the tab; the first row belongs to
    // A even when the button went to B.
    QCOMPARE(f.tableRows().first().section('|', 2, 2), QStringLiteral("A"));
    QStringList pageTexts;
    // Page 0 holds tab A's buttons and page 1 tab B's.
    for (QPushButton *b : f.pageButtons(tab == "A" ? 0 : 1))
        pageTexts << b->text();
    QVERIFY(pageTexts.contains(name));
}

void tst_CDlgProgrammable::newButtonsCarryTheCurrentUser()
{
    QVERIFY(f.start({tabOf("A")}));
    f.addButton("Before", "0", "A");
    // Without a login the creator id 0 matches no user: the row is not listed.
    QCOMPARE(f.tableRows(), QStringList{"||A|admin|"});

    f.panel->setCurrentUser(2, "op");
    QCOMPARE(f.child<QLabel>("lblUserText")->text(), QStringLiteral("op"));
    f.addButton("After", "1", "A");
    QCOMPARE(ProgrammableFixture::rows("SELECT programmable_UserID FROM CProgrammable WHERE programmable_ButtonName = 'After'"),
             QStringList{"2"});
    const QString today = QDate::currentDate().toString("yyyy-MM-dd");
    // With user 2 logged in as "op", the new button is listed under that user with today's date.
    QCOMPARE(f.tableRows(), (QStringList{"||A|admin|", "After|1|A|op|" + today}));
}

void tst_CDlgProgrammable::modifyButton_data()
{
    QTest::addColumn<int>("row");        // table row clicked (0 is the tab's own row)
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("tab");
    QTest::addColumn<QStringList>("notices");
    QTest::addColumn<QStringList>("stored");

    const QStringList unchanged{tabRow("A"), "A|Power|P1", "A|Fan|F1", tabRow("B"), "B|Blind|B1"};
    QTest::newRow("unchanged") << 1 << "Power" << "P1" << "A" << QStringList{"按钮信息修改成功！"} << unchanged;
    QTest::newRow("renamed") << 1 << "Main power" << "P2" << "A" << QStringList{"按钮信息修改成功！"}
                             << QStringList{tabRow("A"), "A|Main power|P2", "A|Fan|F1", tabRow("B"), "B|Blind|B1"};
    QTest::newRow("moved to another tab") << 1 << "Power" << "P1" << "B" << QStringList{"按钮信息修改成功！"}
                                          << QStringList{tabRow("A"), "B|Power|P1", "A|Fan|F1", tabRow("B"), "B|Blind|B1"};
    QTest::newRow("empty fields are stored") << 1 << "" << "" << "A" << QStringList{"按钮信息修改成功！"}
                                             << QStringList{tabRow("A"), "A||", "A|Fan|F1", tabRow("B"), "B|Blind|B1"};
    QTest::newRow("another button's name") << 1 << "Fan" << "P1" << "A" << QStringList{"修改的按钮已经存在，请重新命名！"}
                                           << unchanged;
    QTest::newRow("another button's code") << 1 << "Power" << "B1" << "A"
                                           << QStringList{"修改的按钮发码发生重复，请重新命名！"} << unchanged;
    // Row 0 is the tab's own row: an update from it with empty fields matches no button, shows no
    // notice and stores nothing.
    QTest::newRow("the tab's own row matches no button") << 0 << "" << "" << "A" << QStringList() << unchanged;
}

void tst_CDlgProgrammable::modifyButton()
{
    QFETCH(int, row);
    QFETCH(QString, name);
    QFETCH(QString, code);
    QFETCH(QString, tab);
    QFETCH(QStringList, notices);
    QFETCH(QStringList, stored);

    QVERIFY(f.start({tabOf("A"), button("A", "Power", "P1"), button("A", "Fan", "F1"), tabOf("B"),
                     button("B", "Blind", "B1")}));
    // Selecting a row loads it into the edit fields and enables the update button.
    f.clickRow(row);
    QVERIFY(f.child("btnUpdate")->isEnabled());
    f.child<QLineEdit>("edtButtonName")->setText(name);
    f.child<QLineEdit>("edtCodeSending")->setText(code);
    f.child<QComboBox>("cmbFromTab")->setCurrentText(tab);
    ModalScript script;
    script.answer(true);
    NoticeRecorder recorder(f.panel.get());
    f.child<QPushButton>("btnUpdate")->click();

    QCOMPARE(script.seen.size(), 1);
    QCOMPARE(script.seen.at(0).title, QStringLiteral("更新按钮"));
    QCOMPARE(recorder.notices, notices);
    QCOMPARE(ProgrammableFixture::stored(), stored);
    // The table shows what is stored for tab A.
    QStringList shown;
    // Turns each table row "name|code|tab|..." into "tab|name|code" so that it lines up with the
    // stored rows.
    for (const QString &line : f.tableRows())
        shown << line.section('|', 2, 2) + "|" + line.section('|', 0, 1);
    QStringList expected;
    for (const QString &line : stored) {
        if (line.startsWith("A|"))
            expected << QString(line).replace("NULL|NULL", "|");
    }
    QCOMPARE(shown, expected);
}

void tst_CDlgProgrammable::deleteButton()
{
    QVERIFY(f.start({tabOf("A"), button("A", "Power", "P1"), button("A", "Fan", "F1")}));
    f.clickRow(1);
    QVERIFY(f.child("btnDeleteRow")->isEnabled());
    f.child<QPushButton>("btnDeleteRow")->click();
    // Deleting clears the selection, so the button turns grey again.
    QVERIFY(!f.child("btnDeleteRow")->isEnabled());
    QCOMPARE(ProgrammableFixture::stored(), (QStringList{tabRow("A"), "A|Fan|F1"}));
    QCOMPARE(f.tableRows().size(), 2);
    QCOMPARE(f.pageButtons(0).size(), 1);

    // The tab's own row deletes nothing: the table shows what is stored.
    f.clickRow(0);
    f.child<QPushButton>("btnDeleteRow")->click();
    QCOMPARE(ProgrammableFixture::stored(), (QStringList{tabRow("A"), "A|Fan|F1"}));
    QCOMPARE(f.tableRows().size(), 2);
}

void tst_CDlgProgrammable::pageLayoutAndDetailsTable()
{
    QStringList seed{tabOf("A")};
    for (int i = 1; i <= 5; ++i)
        seed << button("A", QStringLiteral("K%1").arg(i), QStringLiteral("C%1").arg(i));
    // Storage order within the tab, whatever the names.
    seed << button("A", "Alpha", "C6");
    QVERIFY(f.start(seed));

    const QList<QPushButton *> buttons = f.pageButtons(0);
    QCOMPARE(buttons.size(), 6);
    QStringList layout;
    for (QPushButton *b : buttons)
        layout << QStringLiteral("%1@%2,%3,%4x%5").arg(b->text()).arg(b->x()).arg(b->y()).arg(b->width()).arg(b->height());
    // Buttons are 107x30, four to a line, 117 apart across and 40 apart down from 10,10. K5 is the
    // fifth button, so it wraps to 10,50, and widTab0 grows to two lines, 80 high.
    QCOMPARE(layout, (QStringList{"K1@10,10,107x30", "K2@127,10,107x30", "K3@244,10,107x30", "K4@361,10,107x30",
                                  "K5@10,50,107x30", "Alpha@127,50,107x30"}));
    QCOMPARE(f.panel->findChild<QWidget *>("widTab0")->height(), 80);
    QCOMPARE(f.tableRows().first(), QStringLiteral("||A|admin|"));
    // Row 0 is the tab's own row, so K5 is at index 5.
    QCOMPARE(f.tableRows().at(5), QStringLiteral("K5|C5|A|admin|2024-05-01"));
    QCOMPARE(f.tableRows().last(), QStringLiteral("Alpha|C6|A|admin|2024-05-01"));
}

void tst_CDlgProgrammable::pressShowsSendingAndSendsNothing()
{
    FakeDevice device;
    QVERIFY(device.start(false));
    QVERIFY(f.start({tabOf("A"), button("A", "Power", "P1")}));
    // The address points at the fake device, so any connection the press made would be counted by
    // it.
    f.folder->setConfig({{"Net/IP", "127.0.0.1"}, {"Net/Port", device.port()}});
    QTranslator chinese;
    QVERIFY(chinese.load(":/chinese"));
    // With this translator installed, the sending notice reads in Chinese; it is removed again
    // once the click returns.
    QCoreApplication::installTranslator(&chinese);

    QStringList during;
    QTimer probe;
    // Polls every 2 ms while the press runs, and keeps only the first sample taken with a notice
    // showing: the notice text and the enabled state of all ten pages.
    QObject::connect(&probe, &QTimer::timeout, [&] {
        if (!f.child<QLabel>("lblTabNotice")->text().isEmpty() && during.isEmpty()) {
            during << f.child<QLabel>("lblTabNotice")->text();
            for (int k = 0; k < 10; ++k)
                during << (f.panel->findChild<QWidget *>(QStringLiteral("widTab%1").arg(k))->isEnabled() ? "on" : "off");
        }
    });
    probe.start(2);
    f.pageButtons(0).first()->click();
    QCoreApplication::removeTranslator(&chinese);

    QStringList held{QString::fromUtf8("发送中……")};
    for (int k = 0; k < 10; ++k)
        held << "off";
    QCOMPARE(during, held);
    QVERIFY(f.child<QLabel>("lblTabNotice")->text().isEmpty());
    for (int k = 0; k < 10; ++k)
        QVERIFY(f.panel->findChild<QWidget *>(QStringLiteral("widTab%1").arg(k))->isEnabled());
    // The press opens no connection and leaves no socket behind in the panel.
    QCOMPARE(device.connectionCount(), 0);
    QVERIFY(f.panel->findChildren<QAbstractSocket *>().isEmpty());
}

void tst_CDlgProgrammable::pressHoldsThePagesForTwoSeconds()
{
    QVERIFY(f.start({tabOf("A"), button("A", "Power", "P1")}));
    // Puts back the panel's own notice delay, so the hold can be timed in real time.
    f.panel->setNoticeDelay(CDlgProgrammable::kNoticeDelayMs);
    bool heldAt1900 = false;
    QElapsedTimer clock;
    // Fires during click() while the pages are still held; 100 ms before the two-second mark,
    // widTab0 must be grey and show "Sending...".
    QTimer::singleShot(1900, [&] {
        heldAt1900 = !f.panel->findChild<QWidget *>("widTab0")->isEnabled()
                     && f.child<QLabel>("lblTabNotice")->text() == QLatin1String("Sending...");
    });
    clock.start();
    f.pageButtons(0).first()->click();
    QVERIFY(clock.elapsed() >= 2000);
    QVERIFY(heldAt1900);
    QVERIFY(f.panel->findChild<QWidget *>("widTab0")->isEnabled());
}

void tst_CDlgProgrammable::advancedSettingsAreCopiedBack_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("expected"); // type|ascii|address|port

    QTest::newRow("OK after NET") << "NET" << "0|1|192.168.1.190|6666";
    // Choosing COM gives type 1, an empty address and a baud of 9600.
    QTest::newRow("OK after COM") << "COM" << "1|1||9600";
    QTest::newRow("OK after COM, hexadecimal") << "COM hex" << "1|0||9600";
    // Cancel and the title-bar close both leave the initial values "2|1||".
    QTest::newRow("Cancel") << "Cancel" << "2|1||";
    QTest::newRow("title close") << "close" << "2|1||";
    QTest::newRow("Escape keeps what was passed in") << "Escape" << "0|0|10.1.1.1|5000";
}

void tst_CDlgProgrammable::advancedSettingsAreCopiedBack()
{
    QFETCH(QString, way);
    QFETCH(QString, expected);

    QVERIFY(f.start());
    auto settings = [&] {
        return QStringLiteral("%1|%2|%3|%4")
            .arg(f.panel->connectType())
            .arg(f.panel->asciiData() ? 1 : 0)
            .arg(f.panel->addressOrCom(), f.panel->portOrBaud());
    };
    // These values hold before any advanced dialog has run.
    QCOMPARE(settings(), QStringLiteral("2|1||"));
    if (way == "Escape") {
        // A first run leaves NET, hexadecimal and other texts behind.
        ModalScript first;
        // A first OK run stores NET, hexadecimal and the two texts, so a later Escape can be shown
        // to keep them.
        first.answer(false, [](QWidget *w) {
            w->findChild<QPushButton *>("btnSelectNET")->click();
            w->findChild<QRadioButton *>("rdoHexadecimal")->setChecked(true);
            w->findChild<QLineEdit *>("edtAdviceIPAddress")->setText("10.1.1.1");
            w->findChild<QLineEdit *>("edtPort")->setText("5000");
            w->findChild<QPushButton *>("btnOK")->click();
        });
        f.child<QPushButton>("btnAdvancedSetting")->click();
        QCOMPARE(settings(), QStringLiteral("0|0|10.1.1.1|5000"));
    }
    ModalScript script;
    script.answer(false, [way](QWidget *w) {
        if (way.startsWith("NET"))
            w->findChild<QPushButton *>("btnSelectNET")->click();
        if (way.startsWith("COM"))
            w->findChild<QPushButton *>("btnSelectCOM")->click();
        if (way.endsWith("hex"))
            w->findChild<QRadioButton *>("rdoHexadecimal")->setChecked(true);
        if (way == "Escape")
            QTest::keyClick(w, Qt::Key_Escape);
        else if (way == "Cancel")
            w->findChild<QPushButton *>("btnCancel")->click();
        else if (way == "close")
            w->findChild<QPushButton *>("btnCloseDialog")->click();
        else
            w->findChild<QPushButton *>("btnOK")->click();
    });
    f.child<QPushButton>("btnAdvancedSetting")->click();
    // The modal that was answered must be the advanced setting dialog itself.
    QCOMPARE(script.seen.last().className, QStringLiteral("CDlgProgrammableAdvancedSetting"));
    QCOMPARE(settings(), expected);
}

QTEST_MAIN(tst_CDlgProgrammable)
#include "tst_cdlgprogrammable.moc"
