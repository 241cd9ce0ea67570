// The output record's pictures and its disconnection tick, and the
// cell-to-record registry.

#include <QtTest>

#include "cbasehost.h"
#include "cdatamatrixoutput.h"
#include "cdatamatrixoutputmgr.h"
#include "citemmatrix.h"
#include "ctcpclient.h"
#include "matrixhooks.h"

namespace {

// Builds a small single-colour frame that the tests pass to the setters and then read back by its
// top-left pixel.
QImage solid(const QColor &colour)
{
    QImage image(8, 6, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Loaded once, on first use inside a test, which is after initTestCase has registered the
// resources. A record shows this image when it has no picture.
const QImage &placeholder()
{
    static const QImage image(QStringLiteral(":/images/waitingToLoad.png"));
    return image;
}

} // namespace

class TestMatrixOutputs : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(resources);
    }
    // Runs after every test and every data row. It resets the shared host singleton and installs
    // empty hooks so no link, flag or hook lambda leaks into the next test.
    void cleanup()
    {
        CBaseHost *host = CBaseHost::instance();
        host->setLink(nullptr);
        host->connected = false;
        host->previewCardPresent = false;
        MatrixHooks::install({});
    }

    void newRecordDefaults()
    {
        CDataMatrixOutput data;
        QCOMPARE(data.m_nPortIn, 0);
        QCOMPARE(data.m_nAudioPortIn, 0);
        QCOMPARE(data.m_nPlanPortIn, 0);
        QVERIFY(!data.m_bAudioOn);
        QVERIFY(!data.m_bAudioAlone);
        QCOMPARE(QList<int>({data.m_nBright, data.m_nContrast, data.m_nSaturation, data.m_nSharp}),
                 QList<int>({50, 50, 50, 50}));
        QCOMPARE(QList<int>({data.m_nRed, data.m_nGreen, data.m_nBlue}), QList<int>({128, 128, 128}));
        QCOMPARE(data.m_colorCur, QColor(199, 221, 235));
        QCOMPARE(data.m_colorPre, QColor(235, 245, 251));
        QVERIFY(!placeholder().isNull());
        QCOMPARE(data.currentImage(), placeholder());
        QCOMPARE(data.previewImage(), placeholder());
        // The picture timer starts running at 500 ms as soon as a record is built. Tests that tick
        // by hand stop it first so only their own calls count.
        QVERIFY(data.pictureTimer()->isActive());
        QCOMPARE(data.pictureTimer()->interval(), 500);
    }

    void settersRespectTheHandOverFlags()
    {
        CDataMatrixOutput data;
        data.setCurrentImage(solid(Qt::red));
        QCOMPARE(data.currentImage().pixelColor(0, 0), QColor(Qt::red));

        // While the painter holds the pictures, frames are dropped.
        data.m_bImageUpdate = false;
        data.setCurrentImage(solid(Qt::blue));
        data.setPreviewImage(solid(Qt::blue));
        data.resetCurrentImage();
        QCOMPARE(data.currentImage().pixelColor(0, 0), QColor(Qt::red));
        QCOMPARE(data.previewImage(), placeholder());
        data.m_bImageUpdate = true;

        // While a setter replaces a picture, readers get nothing to draw.
        data.m_bImageBusy = true;
        QVERIFY(data.currentImage().isNull());
        QVERIFY(data.previewImage().isNull());
        data.m_bImageBusy = false;

        // The stored frame shares the caller's pixels, and stays as it was
        // when the caller writes to its own later.
        QImage frame = solid(Qt::green);
        data.setPreviewImage(frame);
        QCOMPARE(data.previewImage().constBits(), frame.constBits());
        frame.fill(Qt::black);
        QCOMPARE(data.previewImage().pixelColor(0, 0), QColor(Qt::green));
    }

    void disconnectionTicks_data()
    {
        QTest::addColumn<bool>("withLink");
        QTest::addColumn<bool>("previewCard");
        QTest::addColumn<QList<bool>>("blankedPerTick");
        // With a link and a preview card, a disconnected tick blanks both pictures only on the
        // first two ticks. The third and fourth leave the red frames in place.
        QTest::newRow("preview card: first two ticks") << true << true << QList<bool>{true, true, false, false};
        QTest::newRow("no preview card") << true << false << QList<bool>{false, false, false};
        QTest::newRow("no link at all") << false << true << QList<bool>{false, false};
    }

    void disconnectionTicks()
    {
        QFETCH(bool, withLink);
        QFETCH(bool, previewCard);
        QFETCH(QList<bool>, blankedPerTick);
        CTcpClient client;
        CBaseHost *host = CBaseHost::instance();
        if (withLink)
            host->setLink(&client);
        host->connected = false;
        host->previewCardPresent = previewCard;

        CDataMatrixOutput data;
        data.pictureTimer()->stop();
        // Both pictures are set to red before each tick, so a placeholder afterwards can only have
        // come from that tick.
        for (int tick = 0; tick < blankedPerTick.size(); ++tick) {
            data.setCurrentImage(solid(Qt::red));
            data.setPreviewImage(solid(Qt::red));
            data.sl_TimerUpdataImage();
            QCOMPARE(data.currentImage() == placeholder(), blankedPerTick.at(tick));
            QCOMPARE(data.previewImage() == placeholder(), blankedPerTick.at(tick));
        }

        // A connected tick starts the count again.
        host->connected = true;
        data.sl_TimerUpdataImage();
        // One connected tick brings the tick count back to 0.
        QCOMPARE(data.m_nTimerTicks, 0);
        // Drops the link while the local client still exists.
        host->setLink(nullptr);
    }

    void connectedTickBlanksOnlyWhileDecodersRestart()
    {
        CTcpClient client;
        CBaseHost *host = CBaseHost::instance();
        host->setLink(&client);
        host->connected = true;
        host->previewCardPresent = true;
        bool restarting = false;
        MatrixHooks::Hooks hooks;
        hooks.previewDecodersRestarting = [&restarting] { return restarting; };
        MatrixHooks::install(hooks);

        CDataMatrixOutput data;
        data.pictureTimer()->stop();
        data.setCurrentImage(solid(Qt::red));
        data.sl_TimerUpdataImage();
        // Connected with decoders not restarting, so the tick keeps the picture.
        QCOMPARE(data.currentImage().pixelColor(0, 0), QColor(Qt::red));
        restarting = true;
        data.sl_TimerUpdataImage();
        QCOMPARE(data.currentImage(), placeholder());
        host->setLink(nullptr);
    }

    // insert returns the record it replaced and keeps the new one. The caller owns the replaced
    // record, which is why the test deletes first itself.
    void registryBindsCellsToRecords()
    {
        CDataMatrixOutputMgr registry;
        CItemMatrix cell;
        CItemMatrix other;
        auto *first = new CDataMatrixOutput;
        first->m_nPortOut = 4;
        auto *second = new CDataMatrixOutput;
        second->m_nPortOut = 9;

        QCOMPARE(registry.dataOfItem(&other), nullptr);
        QCOMPARE(registry.insert(&cell, first), nullptr);
        // A second record for the cell: the first comes back, the second stays.
        QCOMPARE(registry.insert(&cell, second), first);
        QCOMPARE(registry.dataOfItem(&cell), second);
        QCOMPARE(registry.itemOfPort(9), &cell);
        QCOMPARE(registry.dataOfPort(4), nullptr);
        delete first;

        registry.setTemperature(4, 55.0f);
        QCOMPARE(second->m_fTemperature, 0.0f);
        registry.setTemperature(9, 41.5f);
        registry.setResolution(9, QStringLiteral("1920x1080"));
        QCOMPARE(second->m_fTemperature, 41.5f);
        QCOMPARE(second->m_strResolution, QStringLiteral("1920x1080"));

        QPointer<CDataMatrixOutput> watch(second);
        registry.removeData(&cell);
        // removeData deletes the record it held, which the QPointer shows by going null.
        QVERIFY(watch.isNull());
        QCOMPARE(registry.dataOfPort(9), nullptr);
    }
};

QTEST_MAIN(TestMatrixOutputs)
#include "tst_matrixoutputs.moc"
