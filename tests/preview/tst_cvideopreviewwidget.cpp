#include <QtTest>

#include "cvideopreviewitem.h"
#include "cvideopreviewwidget.h"

// The preview outputs that the port scan reports feed the four cells in turn.
class tst_CVideoPreviewWidget : public QObject
{
    Q_OBJECT

private slots:
    void scannedOutputsFeedCellsInTurn();
    void outputBeforeCellsExistIsNotKept();
};

void tst_CVideoPreviewWidget::scannedOutputsFeedCellsInTurn()
{
    CVideoPreviewWidget panel;
    panel.createItems();
    QCOMPARE(panel.items.size(), 4);
    for (int port : {33, 34, 35, 36})
        panel.assignPreviewOutput(port);
    QCOMPARE(panel.nextOutputSlot, 4);
    QList<int> ports;
    for (CVideoPreviewItem *cell : qAsConst(panel.items))
        ports << cell->outputPort;
    QCOMPARE(ports, (QList<int>{33, 34, 35, 36}));

    // A fifth output goes round to cell 0; the next scan goes on from there.
    panel.assignPreviewOutput(40);
    QCOMPARE(panel.items.at(0)->outputPort, 40);
    QCOMPARE(panel.nextOutputSlot, 1);
    panel.assignPreviewOutput(41);
    QCOMPARE(panel.items.at(1)->outputPort, 41);
    QCOMPARE(panel.items.at(0)->inputPort, 0);
}

void tst_CVideoPreviewWidget::outputBeforeCellsExistIsNotKept()
{
    CVideoPreviewWidget panel;
    panel.assignPreviewOutput(9);
    QCOMPARE(panel.nextOutputSlot, 1);
    panel.createItems();
    panel.assignPreviewOutput(10);
    QCOMPARE(panel.items.at(0)->outputPort, 0);
    QCOMPARE(panel.items.at(1)->outputPort, 10);
}

QTEST_MAIN(tst_CVideoPreviewWidget)
#include "tst_cvideopreviewwidget.moc"
