/*
 * Checks how CBaseHost fetches the device's SQLite database over the fake device link and stores
 * it at storageDatabasePath. makeDeviceDatabase builds real SQLite files with chosen version rows,
 * and sendInRandomPieces streams a framed file through FakeDevice in uneven reads; the tests
 * observe the outcome through DeviceSession flags, the host's receive buffer and the LinkEvents
 * saved and failed signals. init brings the link up and removes the local copy before each test,
 * and cleanup takes it down and asserts that no "*.download-*" file is left, so every path,
 * successful or not, must remove its partial download. saveStorageDatabase is also called directly
 * on a prepared buffer to check the framing rules apart from the transport.
 */
#include "wirefixture.h"

#include "apppaths.h"
#include "devicesession.h"
#include "linkevents.h"
#include "readonlypath.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QUuid>

namespace {

// A real SQLite file as the device would send it: "database_ver" with the
// given rows, and filler rows (random blobs and a text holding the transfer's
// start tag) until the file has about `fillerBytes` bytes.
QByteArray makeDeviceDatabase(const QStringList &versions, int fillerBytes = 0)
{
    // The temporary directory and its file are removed when this function returns, so the bytes
    // are read back before that.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("device.db"));
    // A unique connection name lets several databases be built in one run without clashing in Qt's
    // connection registry.
    const QString name = QUuid::createUuid().toString();
    {
        // The inner block ends the lifetime of db and query before removeDatabase, which Qt
        // expects to be called with no object still using the connection.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        if (!db.open())
            return QByteArray();
        QSqlQuery query(db);
        query.exec(QStringLiteral("CREATE TABLE database_ver (version VCHAR)"));
        for (const QString &version : versions) {
            query.prepare(QStringLiteral("INSERT INTO database_ver (version) VALUES (?)"));
            query.addBindValue(version);
            query.exec();
        }
        query.exec(QStringLiteral("CREATE TABLE filler (id INTEGER, note VCHAR, data BLOB)"));
        db.transaction();
        // A fixed seed makes the filler bytes identical on every run.
        QRandomGenerator random(7);
        // One row per 1000 bytes, rounded up: 300000 gives rows 0 to 299, and 0 gives none, so
        // small files hold only the version table.
        for (int id = 0; id * 1000 < fillerBytes; ++id) {
            QByteArray blob(1000, Qt::Uninitialized);
            for (char &byte : blob)
                byte = char(random.bounded(256));
            query.prepare(QStringLiteral("INSERT INTO filler (id, note, data) VALUES (?, ?, ?)"));
            query.addBindValue(id);
            // With the start tag inside the payload, a byte-for-byte save shows that the receiver
            // does not restart the transfer at a tag found in the file's own bytes.
            query.addBindValue(QStringLiteral("<SQ_Start> inside the file, row %1").arg(id));
            query.addBindValue(blob);
            query.exec();
        }
        db.commit();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    QFile file(path);
    // Read only after the connection is closed and removed; an empty array means the file could
    // not be built or read.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray contentOf(const QString &path)
{
    QFile file(path);
    // The "<absent>" marker lets a missing file be compared like any content;
    // versionAnswerDecidesTheDownload uses the same marker for "no copy".
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<absent>");
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // QVERIFY and QCOMPARE return only from this helper, so a failed open or write marks the test
    // failed while the caller goes on.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
}

bool ownerOnly(const QString &path)
{
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
        | QFile::WriteOther | QFile::ExeOther;
    // True when no group or other permission bit is set, whatever the owner bits are.
    return (QFile::permissions(path) & others) == 0;
}

} // namespace

// The device-database fetch against the fake device: which request goes out,
// the version check, and the download streamed in pieces and saved only as a
// sound SQLite file that replaces the local copy as a whole.
class tst_StorageDatabase : public QObject
{
    Q_OBJECT

private:
    WireFixture fixture;
    CBaseHost *host = fixture.host;
    DeviceSession *session = DeviceSession::instance();
    QByteArray deviceFile; // a few hundred kilobytes

    QString projectFolder() const { return QFileInfo(storageDatabasePath).absolutePath(); }

    QStringList leftovers() const
    {
        // Hidden files are included, so a partial download whose name starts with a dot still
        // counts.
        return QDir(projectFolder()).entryList({QStringLiteral("*.download-*")}, QDir::Files | QDir::Hidden);
    }

    // Sends `stream` in pieces of random length, with a pause between them,
    // and cuts inside both tags so that each tag spans two reads.
    void sendInRandomPieces(const QByteArray &stream, quint32 seed)
    {
        QRandomGenerator random(seed);
        // The first cut, at byte 4, falls inside "<SQ_Start>", so the start tag arrives over two
        // reads.
        QList<int> cuts{4};
        // Further cuts are 1 to 16384 bytes apart and stay out of the final 8 bytes, the length of
        // "<SQ_End>".
        for (int at = 4 + 1 + random.bounded(16384); at < stream.size() - 8; at += 1 + random.bounded(16384))
            cuts << at;
        const int endTag = stream.lastIndexOf("<SQ_End>");
        // A cut 3 bytes into the end tag splits it across two reads; lastIndexOf gives -1 for a
        // stream with no end tag, which then gets no such cut.
        if (endTag > 0)
            cuts << endTag + 3;
        // The end-tag cut can lie before the last random cut, so the list is sorted before it is
        // handed over.
        std::sort(cuts.begin(), cuts.end());
        fixture.device->setSplitPoints(cuts, 3);
        fixture.device->send(stream);
        // Split points are cleared so that later sends in the same test go out whole.
        fixture.device->setSplitPoints({});
    }

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void requestDependsOnTheLocalCopy_data();
    void requestDependsOnTheLocalCopy();
    void versionAnswerDecidesTheDownload_data();
    void versionAnswerDecidesTheDownload();
    void streamedDatabaseIsSavedByteForByte();
    void badTransfersKeepThePreviousCopy_data();
    void badTransfersKeepThePreviousCopy();
    void readOnlyProjectFolderKeepsThePreviousCopy();
    void saveNeedsBothTagsInOrder_data();
    void saveNeedsBothTagsInOrder();
};

void tst_StorageDatabase::initTestCase()
{
    QVERIFY(fixture.prepareFolder());
    // About 300 kB of filler with version "5", enough for many pieces; the later version check in
    // streamedDatabaseIsSavedByteForByte answers 5 to match it.
    deviceFile = makeDeviceDatabase({QStringLiteral("5")}, 300 * 1000);
    QVERIFY(deviceFile.size() > 300 * 1000);
}

void tst_StorageDatabase::init()
{
    // Each test gets a live link, no local copy, cleared database flags and a refresh marked as
    // requested.
    QVERIFY(fixture.linkUp());
    QFile::remove(storageDatabasePath);
    session->clearDatabaseFlags();
    session->storageRefreshRequested = true;
    session->manualRefresh = false;
    host->storageReceiving = false;
    host->storageBuffer.clear();
}

void tst_StorageDatabase::cleanup()
{
    fixture.unlink();
    // Every test, failed transfers included, must leave no partial download file behind.
    QVERIFY(leftovers().isEmpty());
}

void tst_StorageDatabase::requestDependsOnTheLocalCopy_data()
{
    QTest::addColumn<bool>("copyExists");
    QTest::addColumn<QByteArray>("wire");
    QTest::addColumn<bool>("stillRequested"); // the version answer is still awaited

    // With a local copy the host asks for the version first and keeps the request open for the
    // answer; without one it asks for the file at once and clears the request.
    QTest::newRow("local copy: ask for the version") << true << QByteArray("<SQ_Ver>") << true;
    QTest::newRow("no local copy: ask for the file at once") << false << QByteArray("<Get_SQ_File>") << false;
}

void tst_StorageDatabase::requestDependsOnTheLocalCopy()
{
    QFETCH(bool, copyExists);
    QFETCH(QByteArray, wire);
    QFETCH(bool, stillRequested);

    if (copyExists)
        writeFile(storageDatabasePath, makeDeviceDatabase({QStringLiteral("1")}));
    session->storageRefreshRequested = false;
    // Set beforehand so the check shows that a refresh clears the receive state.
    host->storageReceiving = true;
    fixture.startFresh();

    host->refreshStorageDatabase();
    QCOMPARE(fixture.settle(wire.size(), 50), wire);
    QCOMPARE(session->storageRefreshRequested, stillRequested);
    QVERIFY(!host->storageReceiving);
}

void tst_StorageDatabase::versionAnswerDecidesTheDownload_data()
{
    QTest::addColumn<QString>("localCopy");       // "rows:a,b", "garbage" or "none"
    QTest::addColumn<bool>("refreshRequested");
    QTest::addColumn<bool>("manual");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QByteArray>("wire");
    QTest::addColumn<bool>("checkDone");

    // With a refresh requested and the copy's last version row equal to the answer, nothing is
    // sent and the check counts as done; any difference, a manual refresh or an unreadable copy
    // sends "<Get_SQ_File>" and leaves the check open.
    QTest::newRow("login, same version: nothing to fetch")
        << "rows:3" << true << false << "<^SQ_Ver/3>" << QByteArray() << true;
    QTest::newRow("login, other version: fetch")
        << "rows:2" << true << false << "<^SQ_Ver/3>" << QByteArray("<Get_SQ_File>") << false;
    QTest::newRow("manual refresh fetches the same version too")
        << "rows:3" << false << true << "<^SQ_Ver/3>" << QByteArray("<Get_SQ_File>") << false;
    // Neither flag is set, so the answer is ignored: no request and no completed check.
    QTest::newRow("answer nobody asked for")
        << "rows:2" << false << false << "<^SQ_Ver/3>" << QByteArray() << false;
    QTest::newRow("the last of several rows counts")
        << "rows:1,2,3" << true << false << "<^SQ_Ver/3>\r\n" << QByteArray() << true;
    QTest::newRow("an earlier row does not count")
        << "rows:3,4" << true << false << "<^SQ_Ver/3>" << QByteArray("<Get_SQ_File>") << false;
    QTest::newRow("copy that is no database is replaced")
        << "garbage" << true << false << "<^SQ_Ver/3>" << QByteArray("<Get_SQ_File>") << false;
    QTest::newRow("manual refresh without a copy fetches and creates nothing")
        << "none" << false << true << "<^SQ_Ver/3>" << QByteArray("<Get_SQ_File>") << false;
}

void tst_StorageDatabase::versionAnswerDecidesTheDownload()
{
    QFETCH(QString, localCopy);
    QFETCH(bool, refreshRequested);
    QFETCH(bool, manual);
    QFETCH(QString, answer);
    QFETCH(QByteArray, wire);
    QFETCH(bool, checkDone);

    // "<absent>" means no local copy; it is never written and matches what contentOf returns for a
    // missing file.
    QByteArray before("<absent>");
    if (localCopy.startsWith(QLatin1String("rows:")))
        before = makeDeviceDatabase(localCopy.mid(5).split(QLatin1Char(',')));
    else if (localCopy == QLatin1String("garbage"))
        before = QByteArray("plain text, no database");
    if (before != "<absent>")
        writeFile(storageDatabasePath, before);
    session->storageRefreshRequested = refreshRequested;
    session->manualRefresh = manual;
    fixture.startFresh();

    host->handleReply(answer);
    QCOMPARE(fixture.settle(wire.size(), 50), wire);
    // checkDone is true only in the rows where nothing needs fetching; a started download never
    // counts as saved here.
    QCOMPARE(session->databaseCheckDone(), checkDone);
    QVERIFY(!session->databaseSaved());
    // Both flags are consumed by the answer in every row, whether it was awaited or not.
    QVERIFY(!session->storageRefreshRequested);
    QVERIFY(!session->manualRefresh);
    // The check only reads the copy.
    QCOMPARE(contentOf(storageDatabasePath), before);
}

void tst_StorageDatabase::streamedDatabaseIsSavedByteForByte()
{
    QSignalSpy saved(LinkEvents::instance(), &LinkEvents::si_storageDatabaseSaved);
    QSignalSpy failed(LinkEvents::instance(), &LinkEvents::si_storageDatabaseFailed);
    // No local copy: the refresh asks for the file, and the device streams it.
    const QByteArray stream = "<SQ_Start>" + deviceFile + "<SQ_End>";
    // The fake device answers only once "<Get_SQ_File>" reaches it, so the request must go out
    // before any data arrives.
    connect(fixture.device.get(), &FakeDevice::bytesArrived, this, [this, stream](int, const QByteArray &bytes) {
        if (bytes.contains("<Get_SQ_File>"))
            sendInRandomPieces(stream, 20240601);
    });

    host->refreshStorageDatabase();
    // Up to 30 s for the whole stream, since the pieces are paced.
    QVERIFY(saved.wait(30000));
    QCOMPARE(failed.count(), 0);
    QCOMPARE(fixture.device->receivedCommands(), QByteArray("<Get_SQ_File>"));
    QVERIFY(contentOf(storageDatabasePath) == deviceFile);
    // The saved file must carry no group or other permission bits.
    QVERIFY(ownerOnly(storageDatabasePath));
    QVERIFY(session->databaseSaved());
    QVERIFY(session->databaseCheckDone());
    QVERIFY(!host->storageReceiving);
    // A finished transfer leaves no receive state and no buffered bytes.
    QVERIFY(host->storageBuffer.isEmpty());

    // The saved copy is what the next version check reads.
    session->storageRefreshRequested = true;
    session->clearDatabaseFlags();
    fixture.startFresh();
    // The same version as the saved file, with a refresh requested, needs no download: nothing
    // goes out and the check is done.
    host->handleReply(QStringLiteral("<^SQ_Ver/5>"));
    QCOMPARE(fixture.settle(0, 50), QByteArray());
    QVERIFY(session->databaseCheckDone());
}

void tst_StorageDatabase::badTransfersKeepThePreviousCopy_data()
{
    QTest::addColumn<QByteArray>("stream");
    QTest::addColumn<bool>("dropAfter"); // the device goes away after sending

    const QByteArray file = makeDeviceDatabase({QStringLiteral("9")}, 200 * 1000);
    // Cut at a page boundary: the header still reads as SQLite, only the
    // integrity check can tell that pages are missing.
    const int pageSize = (quint8(file.at(16)) << 8) | quint8(file.at(17));
    // Half the file, rounded down to whole pages: with 4096-byte pages and 210000 bytes, 105000
    // becomes 102400.
    const QByteArray truncated = file.left(file.size() / 2 / pageSize * pageSize);

    // 150000 bytes of payload and no end tag, then the connection drops, so the failure must come
    // from the disconnect.
    QTest::newRow("no end tag before the device goes away") << QByteArray("<SQ_Start>" + file.left(150000)) << true;
    QTest::newRow("payload is no SQLite file")
        << QByteArray("<SQ_Start>" + QByteArray(5000, 'x') + "<SQ_End>") << false;
    QTest::newRow("SQLite file cut short") << QByteArray("<SQ_Start>" + truncated + "<SQ_End>") << false;
    // Two adjacent tags frame zero bytes, which is no database.
    QTest::newRow("empty payload") << QByteArray("<SQ_Start><SQ_End>") << false;
}

void tst_StorageDatabase::badTransfersKeepThePreviousCopy()
{
    QFETCH(QByteArray, stream);
    QFETCH(bool, dropAfter);

    const QByteArray previous = makeDeviceDatabase({QStringLiteral("4")});
    writeFile(storageDatabasePath, previous);
    QSignalSpy saved(LinkEvents::instance(), &LinkEvents::si_storageDatabaseSaved);
    QSignalSpy failed(LinkEvents::instance(), &LinkEvents::si_storageDatabaseFailed);

    // Seed 99 makes the cut positions the same on every run.
    sendInRandomPieces(stream, 99);
    if (dropAfter) {
        // Gives the pieces time to arrive before the link goes away.
        CBaseHost::waitMs(300);
        fixture.device->dropConnections();
    }
    // Each bad transfer ends in the failed signal, never the saved one, and the previous copy
    // keeps its exact bytes.
    QVERIFY(failed.wait(30000));
    QCOMPARE(saved.count(), 0);
    QVERIFY(contentOf(storageDatabasePath) == previous);
    QVERIFY(!session->databaseSaved());
    QVERIFY(!session->databaseCheckDone());
    QVERIFY(!host->storageReceiving);
}

void tst_StorageDatabase::readOnlyProjectFolderKeepsThePreviousCopy()
{
    const QByteArray previous = makeDeviceDatabase({QStringLiteral("4")});
    writeFile(storageDatabasePath, previous);
    QSignalSpy saved(LinkEvents::instance(), &LinkEvents::si_storageDatabaseSaved);
    QSignalSpy failed(LinkEvents::instance(), &LinkEvents::si_storageDatabaseFailed);
    {
        // The folder is read-only for the lifetime of readOnly, so writing the new copy fails;
        // leaving the block restores it before the checks.
        ReadOnlyPath readOnly(projectFolder(), ReadOnlyPath::Folder);
        // Where folder permissions do not bind this user, the test skips instead of reporting a
        // result it cannot produce.
        if (!readOnly.isReadOnly())
            QSKIP("this file system cannot make a folder read-only for this user");
        sendInRandomPieces("<SQ_Start>" + deviceFile + "<SQ_End>", 5);
        QVERIFY(failed.wait(30000));
    }
    QCOMPARE(saved.count(), 0);
    QVERIFY(contentOf(storageDatabasePath) == previous);
    QVERIFY(!session->databaseSaved());
}

void tst_StorageDatabase::saveNeedsBothTagsInOrder_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("saved"); // empty: refused

    const QByteArray file = makeDeviceDatabase({QStringLiteral("2")});
    // Only the bytes between the start tag and the first end tag after it are saved: in the next
    // row the leading "<x>" and the second end tag are dropped.
    QTest::newRow("framed file") << QByteArray("<SQ_Start>" + file + "<SQ_End>") << file;
    QTest::newRow("bytes before and after the tags are not saved")
        << QByteArray("<x><SQ_Start>" + file + "<SQ_End><SQ_End>") << file;
    QTest::newRow("no start tag") << QByteArray(file + "<SQ_End>") << QByteArray();
    QTest::newRow("no end tag") << QByteArray("<SQ_Start>" + file) << QByteArray();
    // An end tag before the start tag does not close the payload that follows.
    QTest::newRow("end tag only before the start tag") << QByteArray("<SQ_End><SQ_Start>" + file) << QByteArray();
}

void tst_StorageDatabase::saveNeedsBothTagsInOrder()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, saved);

    const QByteArray previous = makeDeviceDatabase({QStringLiteral("1")});
    writeFile(storageDatabasePath, previous);
    host->storageBuffer = bytes;
    // Returns true only for an accepted frame; success also empties the buffer passed in, while a
    // refusal leaves the previous copy byte for byte.
    QCOMPARE(host->saveStorageDatabase(host->storageBuffer), !saved.isEmpty());
    if (!saved.isEmpty()) {
        QVERIFY(contentOf(storageDatabasePath) == saved);
        QVERIFY(ownerOnly(storageDatabasePath));
        QVERIFY(host->storageBuffer.isEmpty());
    } else {
        QVERIFY(contentOf(storageDatabasePath) == previous);
    }
}

QTEST_MAIN(tst_StorageDatabase)
#include "tst_storagedatabase.moc"
