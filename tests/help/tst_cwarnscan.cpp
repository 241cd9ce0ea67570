// The temperature warning tracker: which reports count, how the list is kept
// newest first, and what reaches the main window's warning list. Reports
// come from a worker thread in the console, so the last case hammers the
// tracker from one while the registry is rebuilt (run under ThreadSanitizer).

#include "cusableportmgr.h"
#include "cwarnscan.h"

#include <QJsonObject>
#include <QThread>
#include <QTranslator>
#include <QtTest>

#include <atomic>

namespace {

// Splits comma-separated text into port numbers, skipping empty pieces, so "" gives an empty list
// and "1,2,3" gives {1, 2, 3}.
QList<int> ports(const QString &list)
{
    QList<int> result;
    for (const QString &p : list.split(QLatin1Char(','), Qt::SkipEmptyParts))
        result << p.toInt();
    return result;
}

// "type:port:temperature" per entry, newest first.
QStringList entries(const CWarnScan &tracker)
{
    // Reads each entry in the order warnings() returns it, taking portType and portIndex as
    // numbers and tempRature as the stored string, so 45.5 at input 3 becomes "1:3:45.5".
    QStringList result;
    for (const QJsonValue &v : tracker.warnings()) {
        const QJsonObject o = v.toObject();
        result << QStringLiteral("%1:%2:%3")
                      .arg(o.value(QStringLiteral("portType")).toInt())
                      .arg(o.value(QStringLiteral("portIndex")).toInt())
                      .arg(o.value(QStringLiteral("tempRature")).toString());
    }
    return result;
}

} // namespace

class TestCWarnScan : public QObject
{
    Q_OBJECT

private:
    // The registry that g_pUsablePortMgr points at for the whole run; scan() and the threaded case
    // rewrite its lists in place rather than replacing the object.
    CUsablePortMgr registry;
    // Installed for every case in initTestCase, so the expected texts below are the English ones;
    // textsFollowTheLoadedLanguage swaps it out only briefly.
    QTranslator english;

    // Every call the tracker makes on the main window, in order.
    QStringList calls;
    // Builds a view whose four callbacks only append a line to calls, so a row's expectedCalls can
    // check both the kind and the order of what the tracker asks of the window; the lambdas
    // capture this, so the view must not outlive the test object.
    CWarnScan::WarningView recordingView()
    {
        CWarnScan::WarningView view;
        view.addWarning = [this](const QString &text) { calls << QStringLiteral("add ") + text; };
        view.replaceWarning = [this](int row, const QString &text) {
            calls << QStringLiteral("replace %1 ").arg(row) + text;
        };
        view.removeWarning = [this](int row) { calls << QStringLiteral("remove %1").arg(row); };
        view.updateWarnButton = [this] { calls << QStringLiteral("button"); };
        return view;
    }

    // Rewrites the input, output and special-card lists of the registry; each argument goes
    // through ports(), so an empty string leaves that list empty.
    void scan(const QString &inputs, const QString &outputs, const QString &special)
    {
        registry.m_listInputPorts = ports(inputs);
        registry.m_listOutputPorts = ports(outputs);
        registry.m_listSpliceOutputPorts = ports(special);
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(translations);
        QVERIFY(english.load(QStringLiteral(":/english")));
        QCoreApplication::installTranslator(&english);
        // Set before any tracker is made and cleared in cleanupTestCase, so each case sees this
        // registry.
        g_pUsablePortMgr = &registry;
    }
    void cleanupTestCase() { g_pUsablePortMgr = nullptr; }
    // Runs before each case and each data row, so the log starts empty even without a "mark" step.
    void init() { calls.clear(); }

    // Steps: "scan inputs|outputs|special" rebuilds the registry,
    // "type,temperature,port" reports; "mark" clears the call log so that
    // only what follows is compared.
    void reportsKeepOneEntryPerPortNewestFirst_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("expectedEntries");
        QTest::addColumn<QStringList>("expectedCalls");

        QTest::newRow("first report of a usable input")
            << QStringList{"scan 3||", "1,45.5,3"} << QStringList{"1:3:45.5"}
            << QStringList{"add Inport 3 temprate:45.5°C"};
        // The repeat carries the same temperature as the stored entry, so after "mark" nothing is
        // logged.
        QTest::newRow("same report again changes nothing")
            << QStringList{"scan 3||", "1,45.5,3", "mark", "1,45.5,3"} << QStringList{"1:3:45.5"}
            << QStringList{};
        // Traced: after ports 3 and 4 the list is [4:50, 3:45.5]; the new value for port 3
        // replaces row 1, and that entry then sits on top, giving [3:46, 4:50].
        QTest::newRow("a new temperature moves the entry to the top")
            << QStringList{"scan 3,4||", "1,45.5,3", "1,50,4", "mark", "1,46,3"}
            << QStringList{"1:3:46", "1:4:50"} << QStringList{"replace 1 Inport 3 temprate:46°C"};
        QTest::newRow("an output and an input of one number are two entries")
            << QStringList{"scan 3|3|", "1,45.5,3", "2,45.5,3"} << QStringList{"2:3:45.5", "1:3:45.5"}
            << QStringList{"add Inport 3 temprate:45.5°C", "add Outputport 3 temprate:45.5°C"};
        QTest::newRow("a range of outputs, last on top")
            << QStringList{"scan |1,2,3,4|", "2,60,1", "2,60,2", "2,60,3", "2,60,4"}
            << QStringList{"2:4:60", "2:3:60", "2:2:60", "2:1:60"}
            << QStringList{"add Outputport 1 temprate:60°C", "add Outputport 2 temprate:60°C",
                           "add Outputport 3 temprate:60°C", "add Outputport 4 temprate:60°C"};
        QTest::newRow("outputs on special cards count")
            << QStringList{"scan ||7", "2,40,7"} << QStringList{"2:7:40"}
            << QStringList{"add Outputport 7 temprate:40°C"};
        // Port 9 is not listed, and output 4 is not usable because the output list is empty;
        // neither report logs anything, and the stale entry for port 3 stays.
        QTest::newRow("an unusable port changes nothing, stale entries included")
            << QStringList{"scan 3||", "1,45.5,3", "scan 4||", "mark", "1,50,9", "2,50,4"}
            << QStringList{"1:3:45.5"} << QStringList{};
        QTest::newRow("a port type other than input or output is ignored")
            << QStringList{"scan 3|3|3", "3,40,3", "0,40,3"} << QStringList{} << QStringList{};
        // The stale entry for port 3 sits at row 0; the report for port 4 first removes it and
        // refreshes the button, and only then adds its own row.
        QTest::newRow("after a rescan the next usable report prunes first")
            << QStringList{"scan 3,4||", "1,45.5,3", "scan 4||", "mark", "1,50,4"}
            << QStringList{"1:4:50"}
            << QStringList{"remove 0", "button", "add Inport 4 temprate:50°C"};
        // With [4:50, 3:45.5] the stale port 3 is row 1; it is removed even though the report for
        // port 4 repeats its stored value, so no add or replace follows.
        QTest::newRow("an unchanged repeat still prunes")
            << QStringList{"scan 3,4||", "1,45.5,3", "1,50,4", "scan 4||", "mark", "1,50,4"}
            << QStringList{"1:4:50"} << QStringList{"remove 1", "button"};
        // 45.123456 is stored as the six-significant-digit text "45.1235"; the identical second
        // report is still logged as a replace of row 0.
        QTest::newRow("six significant digits, so a repeat counts as a change")
            << QStringList{"scan 3||", "1,45.123456,3", "mark", "1,45.123456,3"}
            << QStringList{"1:3:45.1235"} << QStringList{"replace 0 Inport 3 temprate:45.1235°C"};
        QTest::newRow("whole degrees without a fraction")
            << QStringList{"scan 3||", "1,45.0,3"} << QStringList{"1:3:45"}
            << QStringList{"add Inport 3 temprate:45°C"};
    }
    void reportsKeepOneEntryPerPortNewestFirst()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, expectedEntries);
        QFETCH(QStringList, expectedCalls);

        CWarnScan tracker;
        tracker.setWarningView(this, recordingView());
        for (const QString &step : steps) {
            if (step == QLatin1String("mark")) {
                calls.clear();
            } else if (step.startsWith(QLatin1String("scan "))) {
                // mid(5) drops "scan ", and value() gives an empty string for a missing part, so
                // "scan 3||" becomes "3", "" and "".
                const QStringList lists = step.mid(5).split(QLatin1Char('|'));
                scan(lists.value(0), lists.value(1), lists.value(2));
            } else {
                // The field order is type, temperature, port, matching the argument order of
                // updateWarning.
                const QStringList r = step.split(QLatin1Char(','));
                tracker.updateWarning(r[0].toInt(), r[1].toFloat(), r[2].toInt());
            }
        }
        QCOMPARE(entries(tracker), expectedEntries);
        QCOMPARE(calls, expectedCalls);
    }

    void entryHoldsItsFourKeys()
    {
        scan(QStringLiteral("3"), QString(), QString());
        CWarnScan tracker;
        tracker.updateWarning(1, 45.5f, 3);
        QCOMPARE(tracker.warnings().size(), 1);
        const QJsonObject entry = tracker.warnings().at(0).toObject();
        // QJsonObject::keys() returns its keys sorted, so this checks the set of four keys, not
        // the order they were inserted in.
        QCOMPARE(entry.keys(), (QStringList{"portIndex", "portType", "tempRature", "type"}));
        QCOMPARE(entry.value("type").toString(), QStringLiteral("temprature"));
        QCOMPARE(entry.value("portType").toInt(), 1);
        QCOMPARE(entry.value("portIndex").toInt(), 3);
        QCOMPARE(entry.value("tempRature").toString(), QStringLiteral("45.5"));
    }

    void textsFollowTheLoadedLanguage()
    {
        scan(QStringLiteral("3"), QStringLiteral("2"), QString());
        CWarnScan tracker;
        tracker.updateWarning(1, 45.5f, 3);
        tracker.updateWarning(2, 70.25f, 2);
        QCOMPARE(tracker.warningTexts(),
                 (QStringList{"Outputport 2 temprate:70.25°C", "Inport 3 temprate:45.5°C"}));

        // The Chinese translator is installed only around warningTexts() and English is put back
        // at once, so later cases still see English texts; the same stored entries give both
        // languages.
        QCoreApplication::removeTranslator(&english);
        QTranslator chinese;
        QVERIFY(chinese.load(QStringLiteral(":/chinese")));
        QCoreApplication::installTranslator(&chinese);
        const QStringList texts = tracker.warningTexts();
        QCoreApplication::removeTranslator(&chinese);
        QCoreApplication::installTranslator(&english);
        QCOMPARE(texts, (QStringList{QStringLiteral("输出端口2 温度达到70.25°C"),
                                     QStringLiteral("输入端口3 温度达到45.5°C")}));
    }

    void viewGoesWithItsOwner()
    {
        scan(QStringLiteral("3"), QString(), QString());
        CWarnScan tracker;
        {
            // The owner is destroyed at the end of this block, before any report is made.
            QObject owner;
            tracker.setWarningView(&owner, recordingView());
        }
        // The owner is gone: the list still changes, nobody is called.
        tracker.updateWarning(1, 45.5f, 3);
        QCOMPARE(entries(tracker), QStringList{"1:3:45.5"});
        QVERIFY(calls.isEmpty());
    }

    void reportsFromWorkerWhileScansRebuild()
    {
        // The console's tracker: created here, in the GUI thread, first.
        CWarnScan *tracker = CWarnScan::instance();
        QCOMPARE(CWarnScan::instance(), tracker);
        // Called twice on purpose; the count in added would not show a doubled handling, so this
        // only checks that the second call is accepted.
        tracker->connectScanSignal();
        tracker->connectScanSignal(); // a second call must not double the handling
        int added = 0;
        CWarnScan::WarningView view;
        view.addWarning = [&added](const QString &) { ++added; };
        tracker->setWarningView(this, view);

        scan(QStringLiteral("1,2,3,4"), QStringLiteral("1,2"), QString());
        std::atomic<bool> done{false};
        // 10000 reports from another thread, cycling type 1 and 2, temperatures 40 to 46 and ports
        // 1 to 4, so one port keeps getting new values.
        QThread *worker = QThread::create([tracker, &done] {
            for (int i = 0; i < 10000; ++i)
                emit tracker->scanTempSig(1 + i % 2, float(40 + i % 7), 1 + i % 4);
            done = true;
        });
        worker->start();
        int rebuilds = 0;
        // Checks both the flag and isRunning, and processEvents delivers the waiting reports
        // between rebuilds, so they interleave with the registry being cleared and refilled.
        while (!done || worker->isRunning()) {
            // A port scan in the GUI thread, as the queued scan replies run.
            registry.clear();
            // Alternates between inputs {1, 3} and {1, 2, 3, 4}, so a port keeps going in and out
            // of use and entries get pruned and added again.
            registry.m_listInputPorts = rebuilds % 2 ? ports(QStringLiteral("1,2,3,4")) : ports("1,3");
            registry.m_listOutputPorts = ports(QStringLiteral("1,2"));
            ++rebuilds;
            QCoreApplication::processEvents();
        }
        worker->wait();
        delete worker;
        // Delivers the reports still queued after the worker finished.
        QCoreApplication::processEvents();
        QVERIFY(added > 0);
        // At most one entry per usable port, whatever the interleaving.
        QStringList now = entries(*tracker);
        // Six is the most usable ports at once: four inputs plus two outputs.
        QVERIFY2(now.size() <= 6, qPrintable(now.join(QLatin1Char(' '))));
        // removeDuplicates() returns how many strings it dropped, so 0 means no port and
        // temperature pair appears twice.
        QCOMPARE(now.removeDuplicates(), 0);
        // The view captures the local added by reference, and the tracker outlives this case, so
        // the view is detached before returning.
        tracker->setWarningView(nullptr, {});
    }
};

QTEST_MAIN(TestCWarnScan)
#include "tst_cwarnscan.moc"
