// Who frees what when the matrix page's objects go: cells with their scene,
// records with the registry entry, the scene with the view that made it but
// not with a view that only shows it, the picture timer with its record.
// The ownership checks run in every build; the AddressSanitizer stage of
// scripts/test runs this program for leaks, double frees and use after free.

#include <QtTest>

#include "cdatamatrixoutput.h"
#include "cdatamatrixoutputmgr.h"
#include "cdlgsetcolor.h"
#include "cdlgsettext.h"
#include "citemmatrix.h"
#include "cmainview.h"
#include "cscenematrix.h"
#include "projectchangeflags.h"

#include <QTimer>

#include <memory>

class TestMatrixTeardown : public QObject
{
    Q_OBJECT

    ProjectChangeFlags m_flags;
    CDataMatrixOutputMgr m_outputs;

    // Cells for ports 1 to 4 in the scene, each with its record.
    QList<QPointer<CDataMatrixOutput>> fill(CSceneMatrix *scene)
    {
        scene->setRowCount(2);
        scene->setColumnCount(2);
        scene->buildDefaultItems();
        QList<QPointer<CDataMatrixOutput>> records;
        for (int port = 1; port <= 4; ++port)
            records.append(m_outputs.dataOfPort(port));
        return records;
    }

private slots:
    void init()
    {
        g_pProjectChangeFlags = &m_flags;
        g_pDataMatrixOutputMgr = &m_outputs;
    }
    void cleanup()
    {
        m_outputs.setItemList({});
    }

    void sceneTakesItsCellsAndTheirRecords()
    {
        auto scene = std::make_unique<CSceneMatrix>();
        const QList<QPointer<CDataMatrixOutput>> records = fill(scene.get());
        QPointer<CItemMatrix> cell = m_outputs.itemOfPort(3);
        QVERIFY(records.at(3) && cell);
        scene.reset();
        QVERIFY(!cell);
        for (const QPointer<CDataMatrixOutput> &record : records)
            QVERIFY(!record);
        QVERIFY(m_outputs.itemList().isEmpty());
        QVERIFY(!m_outputs.dataOfPort(1));
    }

    void registryFreesOnlyItsContainers()
    {
        CSceneMatrix scene;
        QPointer<CDataMatrixOutput> record;
        QPointer<CItemMatrix> cell;
        {
            CDataMatrixOutputMgr registry;
            g_pDataMatrixOutputMgr = &registry;
            record = new CDataMatrixOutput;
            cell = new CItemMatrix;
            scene.addItem(cell);
            registry.insert(cell, record);
            registry.setItemList({cell});
            QCOMPARE(registry.dataOfItem(cell), record.data());
            g_pDataMatrixOutputMgr = &m_outputs;
        }
        QVERIFY(record && cell);
        // Removing an entry is what frees a record.
        m_outputs.insert(cell, record);
        m_outputs.setItemList({cell});
        m_outputs.removeData(cell);
        QVERIFY(!record);
        QVERIFY(cell);
    }

    void viewTakesTheSceneItMadeOnly()
    {
        auto view = std::make_unique<CMainView>();
        QPointer<CSceneMatrix> own = view->matrixScene();
        const QList<QPointer<CDataMatrixOutput>> records = fill(own);
        view.reset();
        QVERIFY(!own);
        QVERIFY(!records.first());

        CSceneMatrix shown;
        fill(&shown);
        auto other = std::make_unique<CMainView>();
        QPointer<CSceneMatrix> made = other->matrixScene();
        other->setScene(&shown);
        other.reset();
        QVERIFY(!made);
        // The scene it only showed is whole and usable.
        QCOMPARE(shown.items().size(), 4);
        QVERIFY(m_outputs.dataOfPort(4));
        shown.showItemsForSendMode(1);
        QCOMPARE(shown.visibleOutputItems().size(), 4);
    }

    void pictureTimerGoesWithItsRecord()
    {
        auto *record = new CDataMatrixOutput;
        QPointer<QTimer> timer = record->pictureTimer();
        QVERIFY(timer && timer->isActive());
        delete record;
        QVERIFY(!timer);
    }

    void labelDialogsComeAndGo()
    {
        QPointer<QObject> text;
        QPointer<QObject> color;
        {
            QWidget window;
            {
                CDlgSetText once(QTextCharFormat(), QStringLiteral("Lobby"), &window);
                CDlgSetColor colors(&window);
                colors.initUi(2, 2);
                colors.setPreviewRgb(1, 2, 3);
            }
            // Left to their parent, they go with the window.
            text = new CDlgSetText(QTextCharFormat(), QStringLiteral("Lobby"), &window);
            auto *dialog = new CDlgSetColor(&window);
            dialog->initUi(1, 1);
            color = dialog;
        }
        QVERIFY(!text);
        QVERIFY(!color);
    }
};

QTEST_MAIN(TestMatrixTeardown)
#include "tst_matrixteardown.moc"
