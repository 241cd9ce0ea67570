#include <QTreeWidgetItem>
#include <QtTest>

#include "cdatainputitem.h"
#include "cdatamatrixoutput.h"
#include "cdatamatrixoutputmgr.h"
#include "ctreewidgetsignalmgr.h"
#include "cusableportmgr.h"

namespace {

CItemMatrix *cellKey(int index)
{
    static char cells[8];
    return reinterpret_cast<CItemMatrix *>(&cells[index]);
}

} // namespace

// The port registries the scan fills and the views read: what they accept,
// what they hand out, and that they never hand out a record its owner deleted.
class tst_CUsablePortMgr : public QObject
{
    Q_OBJECT

private slots:
    void newRecordDefaults();
    void registryIgnoresBadPortsAndNulls();
    void registryReplacesWithoutDeleting();
    void registryNeverHandsOutDeletedRecords();
    void inputModelLookups();
    void outputRegistryLookups();
};

void tst_CUsablePortMgr::newRecordDefaults()
{
    const CDataInputItem input;
    QCOMPARE(input.m_strName, QStringLiteral("NoName"));
    QCOMPARE(input.m_strMCUVersion, QStringLiteral("Ver0.0"));
    QCOMPARE(input.m_strFPGAVersion, QStringLiteral("Ver0.0"));
    QCOMPARE(input.m_strResolution, QStringLiteral("noinput"));
    QCOMPARE(input.m_fTemperature, 0.0f);
    QCOMPARE((QList<int>{input.m_nBright, input.m_nContrast, input.m_nSaturation, input.m_nSharp, input.m_nRed,
                         input.m_nGreen, input.m_nBlue}),
             (QList<int>{50, 50, 50, 50, 128, 128, 128}));
    QCOMPARE(input.m_color, QColor(Qt::black));
    QCOMPARE(input.colorSpaceMode(), -1);
    QCOMPARE(input.inputModel(), -1);

    const CDataMatrixOutput output;
    QVERIFY(!output.parent());
    QCOMPARE(output.m_colorCur, QColor(199, 221, 235));
    QCOMPARE(output.m_colorPre, QColor(235, 245, 251));
    QCOMPARE(output.m_font.pointSize(), 12);
    QCOMPARE(output.m_nPortIn + output.m_nAudioPortIn + output.m_nPlanPortIn, 0);
    QVERIFY(!output.m_bAudioOn);
    QVERIFY(!output.m_bAudioAlone);

    const CUsablePortMgr registry;
    QVERIFY(!registry.m_bPreviewCardFound);
    QVERIFY(registry.m_bTwoLayerSplice);
    QVERIFY(!registry.m_bEightLayerSplice);
}

void tst_CUsablePortMgr::registryIgnoresBadPortsAndNulls()
{
    CUsablePortMgr registry;
    CDataInputItem input;
    CDataMatrixOutput output;
    for (int port : {0, -3}) {
        registry.insertInput(port, &input);
        QCOMPARE(registry.insertOutput(port, &output), static_cast<CDataMatrixOutput *>(nullptr));
        QVERIFY(!registry.findInput(port));
        QVERIFY(!registry.findOutput(port));
    }
    registry.insertInput(2, nullptr);
    QCOMPARE(registry.insertOutput(2, nullptr), static_cast<CDataMatrixOutput *>(nullptr));
    QVERIFY(!registry.findInput(2));
    QVERIFY(!registry.findOutput(2));
}

void tst_CUsablePortMgr::registryReplacesWithoutDeleting()
{
    CUsablePortMgr registry;
    CDataMatrixOutput first;
    CDataMatrixOutput second;
    QCOMPARE(registry.insertOutput(4, &first), static_cast<CDataMatrixOutput *>(nullptr));
    QCOMPARE(registry.insertOutput(4, &second), &first);
    QCOMPARE(registry.findOutput(4), &second);

    registry.m_listInputPorts << 1;
    registry.m_listOutputPorts << 4;
    registry.m_listSpliceOutputPorts << 4;
    registry.m_bTwoLayerSplice = false;
    registry.m_bEightLayerSplice = true;
    registry.clear();
    QVERIFY(registry.m_listInputPorts.isEmpty());
    QVERIFY(registry.m_listOutputPorts.isEmpty());
    QVERIFY(registry.m_listSpliceOutputPorts.isEmpty());
    QVERIFY(!registry.findOutput(4));
    // The layer flags outlive a scan; only a refresh resets them.
    QVERIFY(!registry.m_bTwoLayerSplice);
    QVERIFY(registry.m_bEightLayerSplice);
}

void tst_CUsablePortMgr::registryNeverHandsOutDeletedRecords()
{
    CUsablePortMgr registry;
    CTreeWidgetSignalMgr model;
    g_pUsablePortMgr = &registry;

    // An output object deleted by the matrix registry that adopted it.
    CDataMatrixOutputMgr outputs;
    auto *output = new CDataMatrixOutput;
    output->m_nPortOut = 6;
    registry.insertOutput(6, output);
    outputs.insert(cellKey(0), output);
    outputs.removeData(cellKey(0));
    QVERIFY(!registry.findOutput(6));

    // An input record of the project that the registry also answers with.
    QTreeWidgetItem item;
    auto *record = new CDataInputItem;
    record->m_nPort = 2;
    model.insert(&item, record);
    registry.insertInput(2, record);
    model.removeItem(&item);
    QVERIFY(!registry.findInput(2));
    QVERIFY(!model.dataOfItem(&item));
    g_pUsablePortMgr = nullptr;
}

void tst_CUsablePortMgr::inputModelLookups()
{
    CTreeWidgetSignalMgr model;
    QTreeWidgetItem item;
    QTreeWidgetItem bare;
    CDataInputItem first;
    first.m_nPort = 3;
    first.m_strName = "[3]Camera";
    QVERIFY(!model.insert(&item, &first));
    QCOMPARE(model.dataOfItem(&item), &first);
    QVERIFY(!model.dataOfItem(&bare));
    QVERIFY(!model.dataOfItem(nullptr));
    QCOMPARE(model.findByPort(3), &first);
    QCOMPARE(model.itemOfPort(3), &item);
    QCOMPARE(model.nameOfPort(3), QStringLiteral("[3]Camera"));
    QCOMPARE(model.nameOfPort(4), QStringLiteral("Error, uninitialized"));

    model.setTemperature(3, 45.5f);
    model.setResolution(3, "1920x1080x60Hz");
    QCOMPARE(first.m_fTemperature, 45.5f);
    QCOMPARE(first.m_strResolution, QStringLiteral("1920x1080x60Hz"));
    model.setTemperature(9, 50.0f); // no item: nothing

    CDataInputItem second;
    second.m_nPort = 3;
    QCOMPARE(model.insert(&item, &second), &first); // the old record stays alive
    QCOMPARE(first.m_nPort, 3);
}

void tst_CUsablePortMgr::outputRegistryLookups()
{
    CDataMatrixOutputMgr outputs;
    auto *data = new CDataMatrixOutput;
    data->m_nPortOut = 5;
    QVERIFY(!outputs.insert(cellKey(1), data));
    QVERIFY(!outputs.insert(nullptr, data));
    QVERIFY(!outputs.insert(cellKey(2), nullptr));
    QCOMPARE(outputs.dataOfItem(cellKey(1)), data);
    QVERIFY(!outputs.dataOfItem(cellKey(2)));
    QCOMPARE(outputs.dataOfPort(5), data);
    QCOMPARE(outputs.itemOfPort(5), cellKey(1));
    outputs.setTemperature(5, 39.0f);
    outputs.setResolution(5, "1280x720x60Hz");
    QCOMPARE(data->m_fTemperature, 39.0f);
    QCOMPARE(data->m_strResolution, QStringLiteral("1280x720x60Hz"));
    outputs.setTemperature(6, 10.0f); // no cell: nothing

    outputs.setItemList({cellKey(1), cellKey(1)});
    outputs.removeItem(cellKey(1));
    QCOMPARE(outputs.itemList().size(), 1);
    outputs.removeData(cellKey(1));
    QVERIFY(!outputs.dataOfPort(5));
}

QTEST_MAIN(tst_CUsablePortMgr)
#include "tst_cusableportmgr.moc"
