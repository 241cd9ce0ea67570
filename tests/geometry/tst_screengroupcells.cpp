// The cell tables and the output channel list against the fake device: drops
// and double-clicks that map and free outputs, what a user below level 2 or a
// device without a splice card gets, the list's order and drag payload, and
// the menus of both.

#include "screengroupfixture.h"
#include "screengrouptext.h"
#include "walldisplaystate.h"

#include <QDataStream>
#include <QDropEvent>
#include <QMimeData>
#include <memory>
#include <QtTest>

namespace {

// The payload the list puts on a drag of this entry.
QByteArray payloadOf(int port, const QString &text)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << qint32(port) << text;
    return bytes;
}

} // namespace

class TestScreenGroupCells : public QObject
{
    Q_OBJECT

private:
    ScreenGroupFixture fixture;
    CDlgScreenGroupSetting *dialog() const { return fixture.dialog.get(); }
    CTreeWidgetScreenGroupOutputSignal *list() const { return fixture.list(); }

    // Group 3 (tab 3) with 2 x 4 panels, outputs 3, 7, 9 and 12 listed.
    void showGroup3()
    {
        fixture.splicePorts = {3, 7, 9, 12};
        fixture.setPhysical(2, 2, 4);
        fixture.showGroup(2);
    }

    QTreeWidgetItem *entryOf(int port) const
    {
        QTreeWidgetItem *root = list()->rootItem();
        for (int i = 0; i < root->childCount(); ++i) {
            if (ScreenGroupText::outputPortOf(root->child(i)->text(0)) == port)
                return root->child(i);
        }
        return nullptr;
    }

    // A drag of `mime` entering the table's viewport and dropped at a point
    // of it; true when the table accepted it as a move.
    static bool dragAndDrop(CTableWidgetScreenGroup *table, const QPoint &at, const QMimeData &mime)
    {
        // The application hands a drop to the widget that took the drag in.
        QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(table->viewport(), &enter);
        QDropEvent event(at, Qt::CopyAction | Qt::MoveAction, &mime, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(table->viewport(), &event);
        return event.isAccepted() && event.dropAction() == Qt::MoveAction;
    }

    // Drops a listed output at a point of the table's viewport as a drag
    // from the list would; an accepted move takes the entry out of the list
    // as the list's own drag does. Returns whether the drop was accepted.
    bool drop(CTableWidgetScreenGroup *table, const QPoint &at, int port)
    {
        QMimeData mime;
        mime.setData(CTreeWidgetScreenGroupOutputSignal::kMimeType,
                     payloadOf(port, ScreenGroupText::outputText(port)));
        const bool moved = dragAndDrop(table, at, mime);
        if (moved)
            delete entryOf(port);
        return moved;
    }
    bool dropOnCell(int group, int row, int column, int port)
    {
        CTableWidgetScreenGroup *table = fixture.table(group);
        return drop(table, table->visualItemRect(table->item(row, column)).center(), port);
    }

    void rightClick(QAbstractScrollArea *view, const QPoint &at)
    {
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
        QApplication::sendEvent(view->viewport(), &event);
    }

private slots:
    void initTestCase() { WallDisplayState::instance()->setPjChannelModel(12, -1); }
    void init() { QVERIFY(fixture.build()); }
    void cleanup() { fixture.tearDown(); }

    // Out7 dropped on row 2, column 1 of tab 3's four columns is cell 5 of
    // group 3; Out9 dropped there replaces it with one command, and Out7
    // returns to the list in number order.
    void aDropMapsTheOutputAndFreesTheOneItReplaces()
    {
        showGroup3();
        QCOMPARE(list()->listedOutputs(), (QList<int>{3, 7, 9, 12}));
        bool accepted = false;
        QCOMPARE(fixture.sent([&] { accepted = dropOnCell(2, 1, 0, 7); }), QByteArray("<#MAP3,5,7>"));
        QVERIFY(accepted);
        QVERIFY(dialog()->isOutputUsed(7));
        QCOMPARE(fixture.table(2)->cellOutputPorts[4], 7);
        QCOMPARE(fixture.table(2)->item(1, 0)->text(), QStringLiteral("Out7"));
        QCOMPARE(list()->listedOutputs(), (QList<int>{3, 9, 12}));

        QCOMPARE(fixture.sent([&] { dropOnCell(2, 1, 0, 9); }), QByteArray("<#MAP3,5,9>"));
        QVERIFY(!dialog()->isOutputUsed(7));
        QVERIFY(dialog()->isOutputUsed(9));
        QCOMPARE(fixture.table(2)->cellOutputPorts[4], 9);
        QCOMPARE(list()->listedOutputs(), (QList<int>{3, 7, 12}));
    }

    // Beside the cells, below level 2 or with another payload nothing
    // changes and the output stays in the list.
    void refusedDropsChangeNothing_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("onCell");
        QTest::addColumn<bool>("ourPayload");
        QTest::newRow("beside the cells") << 2 << false << true;
        QTest::newRow("level 0") << 0 << true << true;
        QTest::newRow("another payload") << 3 << true << false;
    }
    void refusedDropsChangeNothing()
    {
        QFETCH(int, level);
        QFETCH(bool, onCell);
        QFETCH(bool, ourPayload);
        showGroup3();
        fixture.level = level;
        CTableWidgetScreenGroup *table = fixture.table(2);
        const QPoint at = onCell ? table->visualItemRect(table->item(0, 1)).center()
                                 : QPoint(table->viewport()->width() - 2, table->viewport()->height() - 2);
        QVERIFY(onCell || !table->itemAt(at));
        bool accepted = true;
        const QByteArray bytes = fixture.sent([&] {
            if (ourPayload) {
                accepted = drop(table, at, 7);
            } else {
                QMimeData mime;
                mime.setText(QStringLiteral("Out7"));
                accepted = dragAndDrop(table, at, mime);
            }
        });
        QCOMPARE(bytes, QByteArray());
        QVERIFY(!accepted);
        QVERIFY(!dialog()->isOutputUsed(7));
        QCOMPARE(fixture.cellTexts(2).join(QLatin1Char('|')), QStringLiteral("|||||||"));
        QCOMPARE(list()->listedOutputs(), (QList<int>{3, 7, 9, 12}));
    }

    // Without a splice card the device hears nothing, yet the console's own
    // map follows the user.
    void withoutASpliceCardTheMapStillChanges()
    {
        showGroup3();
        fixture.wire.state.spliceCardPresent = false;
        QCOMPARE(fixture.sent([&] { dropOnCell(2, 0, 0, 3); }), QByteArray());
        QCOMPARE(fixture.table(2)->cellOutputPorts[0], 3);
        QVERIFY(dialog()->isOutputUsed(3));
        QCOMPARE(list()->listedOutputs(), (QList<int>{7, 9, 12}));

        QCOMPARE(fixture.sent([&] { emit fixture.table(2)->itemDoubleClicked(fixture.table(2)->item(0, 0)); }),
                 QByteArray());
        QCOMPARE(fixture.table(2)->cellOutputPorts[0], 0);
        QVERIFY(!dialog()->isOutputUsed(3));
        QCOMPARE(list()->listedOutputs(), (QList<int>{3, 7, 9, 12}));
    }

    // A double-click frees a mapped cell; on a free cell, or below level 2,
    // it does nothing.
    void doubleClickingACellFreesIt()
    {
        showGroup3();
        dropOnCell(2, 1, 1, 9);
        CTableWidgetScreenGroup *table = fixture.table(2);

        fixture.level = 0;
        QCOMPARE(fixture.sent([&] { emit table->itemDoubleClicked(table->item(1, 1)); }), QByteArray());
        QCOMPARE(table->cellOutputPorts[5], 9);

        fixture.level = 2;
        QCOMPARE(fixture.sent([&] { emit table->itemDoubleClicked(table->item(0, 0)); }), QByteArray());
        QCOMPARE(fixture.sent([&] { emit table->itemDoubleClicked(table->item(1, 1)); }), QByteArray("<#MAP3,6,0>"));
        QCOMPARE(table->item(1, 1)->text(), QString());
        QCOMPARE(table->cellOutputPorts[5], 0);
        QVERIFY(!dialog()->isOutputUsed(9));
        QCOMPARE(list()->listedOutputs(), (QList<int>{3, 7, 9, 12}));
    }

    // A double-click in the list puts the output into the one selected cell
    // of the shown group; without exactly one selected cell, or below level
    // 2, the entry stays.
    void doubleClickingAListedOutputFillsTheSelectedCell()
    {
        showGroup3();
        CTableWidgetScreenGroup *table = fixture.table(2);
        table->clearSelection();
        QCOMPARE(fixture.sent([&] { emit list()->itemDoubleClicked(entryOf(12), 0); }), QByteArray());
        QCOMPARE(list()->listedOutputs(), (QList<int>{3, 7, 9, 12}));

        table->setCurrentCell(0, 2);
        fixture.level = 0;
        QCOMPARE(fixture.sent([&] { emit list()->itemDoubleClicked(entryOf(12), 0); }), QByteArray());
        QVERIFY(!dialog()->isOutputUsed(12));

        fixture.level = 3;
        QCOMPARE(fixture.sent([&] { emit list()->itemDoubleClicked(list()->rootItem(), 0); }), QByteArray());
        QCOMPARE(fixture.sent([&] { emit list()->itemDoubleClicked(entryOf(12), 0); }), QByteArray("<#MAP3,3,12>"));
        QCOMPARE(table->item(0, 2)->text(), QStringLiteral("Out12"));
        QCOMPARE(table->cellOutputPorts[2], 12);
        QVERIFY(dialog()->isOutputUsed(12));
        QCOMPARE(list()->listedOutputs(), (QList<int>{3, 7, 9}));

        // Into the same cell again: the old output comes back, one command.
        QCOMPARE(fixture.sent([&] { emit list()->itemDoubleClicked(entryOf(3), 0); }), QByteArray("<#MAP3,3,3>"));
        QVERIFY(!dialog()->isOutputUsed(12));
        QCOMPARE(list()->listedOutputs(), (QList<int>{7, 9, 12}));
    }

    void aFreedOutputReturnsInNumberOrder_data()
    {
        QTest::addColumn<QList<int>>("listed");
        QTest::addColumn<int>("port");
        QTest::addColumn<QList<int>>("after");
        QTest::newRow("between") << QList<int>{3, 9, 12} << 7 << QList<int>{3, 7, 9, 12};
        QTest::newRow("before the last") << QList<int>{3, 9, 15} << 12 << QList<int>{3, 9, 12, 15};
        QTest::newRow("after every entry") << QList<int>{3, 9} << 20 << QList<int>{3, 9, 20};
        QTest::newRow("into an empty list") << QList<int>{} << 5 << QList<int>{5};
        QTest::newRow("after its twin") << QList<int>{3, 7, 9} << 7 << QList<int>{3, 7, 7, 9};
        QTest::newRow("zero") << QList<int>{3, 9} << 0 << QList<int>{3, 9};
        QTest::newRow("negative") << QList<int>{3, 9} << -1 << QList<int>{3, 9};
    }
    void aFreedOutputReturnsInNumberOrder()
    {
        QFETCH(QList<int>, listed);
        QFETCH(int, port);
        QFETCH(QList<int>, after);
        fixture.splicePorts = listed;
        dialog()->rebuildTables();
        emit list()->si_AddOutputNumberItem(port);
        QCOMPARE(list()->listedOutputs(), after);
    }

    // Port, then the entry's text, in a data stream's default form; the
    // root is no output and starts no drag.
    void theDragPayloadCarriesPortAndText()
    {
        fixture.splicePorts = {5};
        dialog()->rebuildTables();
        QAbstractItemModel *model = list()->model();
        const QModelIndex root = model->index(0, 0);
        const QModelIndex entry = model->index(0, 0, root);

        list()->setCurrentItem(list()->rootItem());
        QVERIFY(!model->mimeData({root}));

        list()->setCurrentItem(entryOf(5));
        std::unique_ptr<QMimeData> data(model->mimeData({entry}));
        QVERIFY(data);
        QCOMPARE(data->formats(), QStringList{"int-QString/CTreeWidgetScreenGroupOutputSignal-OutputPort-Name"});
        QCOMPARE(data->data(CTreeWidgetScreenGroupOutputSignal::kMimeType),
                 QByteArray::fromHex("00000005"
                                     "00000008"
                                     "004F007500740035"));
    }

    // The cell menu: the two port dialogs and the echo entries, open to
    // every level; a free cell opens none.
    void theCellMenuOpensThePortDialogsAndSetsTheEcho()
    {
        showGroup3();
        dropOnCell(2, 0, 3, 12);
        fixture.level = 0;
        CTableWidgetScreenGroup *table = fixture.table(2);
        const QPoint at = table->visualItemRect(table->item(0, 3)).center();
        table->setCurrentCell(0, 3);

        struct Choice
        {
            QString entry;
            QByteArray bytes;
        };
        const QList<Choice> choices = {{"EMI TEST", "<#LoadFPGA12,3>"},
                                       {"Close Echo", "<#LoadFPGA12,0>"},
                                       {"Open Echo", "<#LoadFPGA12,1>"},
                                       {"Output background color setting", ""},
                                       {"Test mode", ""}};
        for (const Choice &choice : choices) {
            QStringList offered;
            QStringList checked;
            const QByteArray bytes = fixture.sent([&] {
                onNextMenu([&](QMenu *menu) {
                    for (QAction *action : menu->actions())
                        offered.append(action->text());
                    for (const char *echo : {"Close Echo", "Open Echo", "EMI TEST"}) {
                        if (menuEntry(menu, QLatin1String(echo))->isChecked())
                            checked.append(QLatin1String(echo));
                    }
                    menuEntry(menu, choice.entry)->trigger();
                });
                rightClick(table, at);
            });
            QCOMPARE(offered, (QStringList{"Output background color setting", "Test mode", "Eho setting"}));
            QCOMPARE(checked, QStringList());
            QCOMPARE(bytes, choice.bytes);
        }
        QCOMPARE(fixture.noSignalPorts, QList<int>{12});
        QCOMPARE(fixture.testModePorts, QList<int>{12});
        QCOMPARE(table->menuOutputPort, 12);

        // The mode the device reported is the one checked.
        WallDisplayState::instance()->setPjChannelModel(12, 3);
        QStringList checked;
        onNextMenu([&](QMenu *menu) {
            for (const char *echo : {"Close Echo", "Open Echo", "EMI TEST"}) {
                if (menuEntry(menu, QLatin1String(echo))->isChecked())
                    checked.append(QLatin1String(echo));
            }
        });
        rightClick(table, at);
        QCOMPARE(checked, QStringList{"EMI TEST"});
        WallDisplayState::instance()->setPjChannelModel(12, -1);

        table->setCurrentCell(0, 0);
        rightClick(table, table->visualItemRect(table->item(0, 0)).center());
        QVERIFY(!QApplication::activePopupWidget());
    }

    // The list's menu holds the echo entries only; the root opens none.
    void theListMenuSetsTheEcho()
    {
        showGroup3();
        fixture.level = 0;
        list()->setCurrentItem(entryOf(12));
        const QPoint at = list()->visualItemRect(entryOf(12)).center();
        QStringList offered;
        const QByteArray bytes = fixture.sent([&] {
            onNextMenu([&](QMenu *menu) {
                for (QAction *action : menu->actions())
                    offered.append(action->text());
                menuEntry(menu, QStringLiteral("EMI TEST"))->trigger();
            });
            rightClick(list(), at);
        });
        QCOMPARE(offered, QStringList{"Eho setting"});
        QCOMPARE(bytes, QByteArray("<#LoadFPGA12,3>"));

        list()->setCurrentItem(list()->rootItem());
        rightClick(list(), list()->visualItemRect(list()->rootItem()).center());
        QVERIFY(!QApplication::activePopupWidget());
    }
};

QTEST_MAIN(TestScreenGroupCells)
#include "tst_screengroupcells.moc"
