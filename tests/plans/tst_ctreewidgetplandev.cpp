// The device's plan-slot lists against the fake device: each action on a
// stored or empty row, with and without a link, and the bytes and row state
// it leaves; the splice recall sequence in real time.

#include "ctreewidgetplandev.h"
#include "wirefixture.h"

#include <QMenu>

namespace {

bool stored(QTreeWidget *list, int row)
{
    // Reads the row's stored flag from column 0's Qt::UserRole data; a row that never had that
    // data set reads as false, because an invalid QVariant converts to false. The row must exist.
    return list->topLevelItem(row)->data(0, Qt::UserRole).toBool();
}

QString pictureKey(const QIcon &icon)
{
    // Reduces an icon to the hex value of its centre pixel at 24x24. Two icons then compare equal
    // when their middle pixels match, which is how the saved and unsaved pictures are told apart
    // below.
    return QString::number(icon.pixmap(24, 24).toImage().pixel(12, 12), 16);
}

} // namespace

class TestCTreeWidgetPlanDev : public QObject
{
    Q_OBJECT

private:
    // One fixture serves every test function, so the folder, the link and the current wall set in
    // initTestCase carry over from case to case.
    WireFixture wire;

    QByteArray sent()
    {
        // Returns what the device received once the wire has gone quiet; it is read only while a
        // link exists.
        return wire.settleQuiet();
    }

private slots:
    void initTestCase()
    {
        QVERIFY(wire.prepareFolder());
        QVERIFY(wire.linkUp());
        // Wall 3 is why every splice command carries "PJ3," before the row, e.g. "SavePJ3,11." for
        // row 11; matrix commands name only the row.
        wire.state.setCurrentWall(3);
    }
    void init()
    {
        // A case run without a link calls unlink, so the next case restores the link first.
        // Clearing what was received keeps each comparison to that case's own traffic.
        if (!wire.host->link)
            QVERIFY(wire.linkUp());
        wire.device->clearReceived();
    }

    void actions_data()
    {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("storedBefore");
        QTest::addColumn<bool>("link");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("storedAfter");
        // Each row gives the list kind, the action ("double" is a double click, i.e. a recall),
        // the row, its stored state before, whether the link stays up, the expected bytes and the
        // stored state after.
        QTest::newRow("splice save row 11") << "splice" << "save" << 11 << false << true << QByteArray("SavePJ3,11.") << true;
        QTest::newRow("splice clear") << "splice" << "clear" << 5 << true << true << QByteArray("ClearPJ3,5.") << false;
        QTest::newRow("splice save, no link") << "splice" << "save" << 4 << false << false << QByteArray() << false;
        QTest::newRow("splice clear, no link") << "splice" << "clear" << 4 << true << false << QByteArray() << true;
        QTest::newRow("splice recall of an empty row") << "splice" << "double" << 2 << false << true << QByteArray() << false;
        QTest::newRow("matrix save row 9") << "matrix" << "save" << 9 << false << true << QByteArray("Save9.") << true;
        // Unlike the splice list, which sends nothing for an empty row, the matrix list recalls an
        // empty row and sends "Recall" with the bare row number.
        QTest::newRow("matrix recall of an empty row") << "matrix" << "double" << 9 << false << true << QByteArray("Recall9.") << false;
        QTest::newRow("matrix clear") << "matrix" << "clear" << 9 << true << true << QByteArray("Clear9.") << false;
        QTest::newRow("matrix clear, no link") << "matrix" << "clear" << 1 << true << false << QByteArray() << true;
    }
    void actions()
    {
        QFETCH(QString, list);
        QFETCH(QString, action);
        QFETCH(int, row);
        QFETCH(bool, storedBefore);
        QFETCH(bool, link);
        QFETCH(QByteArray, bytes);
        QFETCH(bool, storedAfter);
        // Held as a plain QTreeWidget so that one code path below drives either list kind; the
        // unique_ptr destroys it at the end of the case.
        std::unique_ptr<QTreeWidget> widget;
        if (list == "splice")
            widget.reset(new CTreeWidgetJointPlanDev());
        else
            widget.reset(new CTreeWidgetMatrixPlanDev());
        // Each subclass declares its own markStoredPlans, so the immediately invoked lambda finds
        // the concrete type once by qobject_cast and wraps the matching call in a single
        // std::function.
        auto mark = [&] {
            if (auto *splice = qobject_cast<CTreeWidgetJointPlanDev *>(widget.get()))
                return std::function<void(const QStringList &)>([splice](const QStringList &r) { splice->markStoredPlans(r); });
            auto *matrix = qobject_cast<CTreeWidgetMatrixPlanDev *>(widget.get());
            return std::function<void(const QStringList &)>([matrix](const QStringList &r) { matrix->markStoredPlans(r); });
        }();
        if (storedBefore)
            mark({QString::number(row)});
        // Taken before the action so that, when the stored state does not change, the test can
        // demand the very same picture.
        const QString pictureBefore = pictureKey(widget->topLevelItem(row)->icon(0));
        // The slots and the double click act on the current item, so the row is made current
        // first.
        widget->setCurrentItem(widget->topLevelItem(row));
        // Unlinking only after the list is built and the row chosen means that only the action
        // itself runs without a link.
        if (!link)
            wire.unlink();
        // Both list kinds are driven through the same slot names, called by name through the
        // meta-object system. For the double click, visualItemRect gives viewport coordinates,
        // which is why the click goes to the viewport.
        if (action == "save")
            QMetaObject::invokeMethod(widget.get(), "sl_SaveJointPlan");
        else if (action == "clear")
            QMetaObject::invokeMethod(widget.get(), "sl_ClearJointPlan");
        else
            QTest::mouseDClick(widget->viewport(), Qt::LeftButton, {},
                               widget->visualItemRect(widget->topLevelItem(row)).center());
        // With no link the device is not read, and the comparison is against an empty array,
        // matching the empty bytes in those rows.
        QCOMPARE(link ? sent() : QByteArray(), bytes);
        QCOMPARE(stored(widget.get(), row), storedAfter);
        // When the state changes, the expected picture is the saved or the unsaved image. When it
        // does not, the old picture must remain: for "splice save, no link", false before and
        // false after, the row keeps pictureBefore.
        const QString stateOf = pictureKey(QIcon(storedAfter ? ":/images/JointPlanSave.png" : ":/images/JointPlanNoSave.png"));
        QCOMPARE(pictureKey(widget->topLevelItem(row)->icon(0)), storedAfter == storedBefore ? pictureBefore : stateOf);
    }

    // Entries that are not numbers, or name no row, mark nothing.
    void markStoredPlans()
    {
        CTreeWidgetJointPlanDev list;
        // Only "3" names an existing row: "" and "x" are not numbers, and 99 is past kRows.
        list.markStoredPlans({"3", "", "x", "99"});
        for (int row = 0; row < CTreeWidgetJointPlanDev::kRows; ++row)
            QCOMPARE(stored(&list, row), row == 3);
        // A row's label ends in its row number, e.g. row 11.
        QCOMPARE(list.topLevelItem(11)->text(0), QStringLiteral("Splice plan(device)11"));
    }

    // Call and Clear need a stored row in the splice list; the matrix list
    // offers all three always. No current item: no menu.
    void menuEntries_data()
    {
        QTest::addColumn<bool>("splice");
        QTest::addColumn<bool>("storedRow");
        QTest::addColumn<QList<bool>>("enabled");
        QTest::newRow("splice, empty row") << true << false << QList<bool>{true, false, false};
        QTest::newRow("splice, stored row") << true << true << QList<bool>{true, true, true};
        QTest::newRow("matrix, empty row") << false << false << QList<bool>{true, true, true};
    }
    void menuEntries()
    {
        QFETCH(bool, splice);
        QFETCH(bool, storedRow);
        QFETCH(QList<bool>, enabled);
        // The static_cast gives both branches of the conditional the common type QTreeWidget*.
        std::unique_ptr<QTreeWidget> list(splice ? static_cast<QTreeWidget *>(new CTreeWidgetJointPlanDev())
                                                 : new CTreeWidgetMatrixPlanDev());
        // The only data row with a stored row is a splice row, so this cast reaches only the
        // splice list.
        if (storedRow)
            static_cast<CTreeWidgetJointPlanDev *>(list.get())->markStoredPlans({"2"});
        QList<bool> seen;
        QTimer closer;
        // The menu's exec blocks in its own event loop. The timer fires inside that loop every 10
        // ms, records the enabled state of each action of the open popup in order, and closes the
        // popup, so that sendEvent returns.
        connect(&closer, &QTimer::timeout, [&seen] {
            if (auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())) {
                for (QAction *action : menu->actions())
                    seen.append(action->isEnabled());
                menu->close();
            }
        });
        closer.start(10);
        // With no current item a menu would fill seen; it must stay empty.
        QContextMenuEvent noItem(QContextMenuEvent::Mouse, QPoint(1, 1), QPoint(1, 1));
        QApplication::sendEvent(list->viewport(), &noItem);
        QVERIFY(seen.isEmpty());
        // Row 2 is the row marked stored above, so the menu reflects that row's state.
        list->setCurrentItem(list->topLevelItem(2));
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(1, 1), QPoint(1, 1));
        QApplication::sendEvent(list->viewport(), &event);
        QCOMPARE(seen, enabled);
    }

    void matrixListReset()
    {
        CTreeWidgetMatrixPlanDev list;
        // The matrix list starts with 10 rows; resetList leaves 5, labelled with their index, and
        // the list keeps a width between 180 and 220.
        QCOMPARE(list.topLevelItemCount(), 10);
        list.resetList();
        QCOMPARE(list.topLevelItemCount(), 5);
        QCOMPARE(list.topLevelItem(4)->text(0), QStringLiteral("Matrix plan4"));
        QCOMPARE(list.minimumWidth(), 180);
        QCOMPARE(list.maximumWidth(), 220);
    }

    // Recall: RecallPJ, one second, the state query, RecallPJ again, one
    // second, the wall's query; a second recall meanwhile adds nothing.
    void spliceRecallInRealTime()
    {
        CTreeWidgetJointPlanDev list;
        list.markStoredPlans({"5"});
        list.setCurrentItem(list.topLevelItem(5));
        bool secondWhileRunning = false;
        // Fires 300 ms into the first recall, inside its first one-second wait. recallRunning must
        // then be true, and the second recall started here must add nothing to the wire.
        QTimer::singleShot(300, &list, [&list, &secondWhileRunning] {
            secondWhileRunning = list.recallRunning();
            QMetaObject::invokeMethod(&list, "sl_RecallJointPlan");
        });
        // Send times are taken from here on, before the first recall, and compared with the
        // device's arrival times below.
        const SendTimes sending(wire.device.get());
        // Invoked directly; secondWhileRunning can be true on the next line only because the slot
        // runs an event loop during its waits, so that the 300 ms timer fires before the slot
        // returns.
        QMetaObject::invokeMethod(&list, "sl_RecallJointPlan");
        QVERIFY(secondWhileRunning);
        // Recall, state query, recall again, then the query for wall 3.
        QCOMPARE(sent(), QByteArray("RecallPJ3,5.<^JOINT>RecallPJ3,5.<^JOINT3>"));
        // Each second from the sending of a recall to the arrival of what
        // follows it: a busy machine only lengthens that.
        const QList<qint64> recalls = sending.all(QStringLiteral("RecallPJ3,5."));
        // value() yields 0 for a missing entry, so a missing send or arrival shows up as a wrong
        // difference; the size check below still requires exactly two recalls.
        const qint64 toTheSecondRecall = wire.device->arrivalTimes("RecallPJ3,5.").value(1) - recalls.value(0);
        const qint64 toTheQuery = wire.device->arrivalTimes("<^JOINT3>").value(0) - recalls.value(1);
        // Only lower bounds are checked; 950 ms leaves room for timer slack.
        QVERIFY2(recalls.size() == 2 && toTheSecondRecall >= 950 && toTheQuery >= 950,
                 qPrintable(QStringLiteral("recalls sent %1 times; %2 ms to the second recall, %3 ms to the query")
                                .arg(recalls.size())
                                .arg(toTheSecondRecall)
                                .arg(toTheQuery)));
        QVERIFY(!list.recallRunning());
    }
};

QTEST_MAIN(TestCTreeWidgetPlanDev)
#include "tst_ctreewidgetplandev.moc"
