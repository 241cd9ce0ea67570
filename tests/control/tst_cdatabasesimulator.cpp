/*
 * Tests CDataBaseSimulator on SQLite files that build() makes from statement lists.
 * exportPageImages writes each page's picture as `<page>/<page>_1.png` and control pictures as
 * `<page>/obj/<control>_<n>.png`, numbered in ImageID order. Rows whose ids are not numbers are
 * skipped, and a file without the tables makes the export fail. Cleared resources export as empty
 * files that cut down older files of the same name. readProjectAddress reads the first ProjectEx
 * row, and the setters change every row. All tests share `m_dir`, so each one uses its own file
 * and folder names.
 */
#include <QtTest>

#include "cdatabasesimulator.h"

#include <QDirIterator>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

namespace {

// The explicit lengths fix each constant's size, so the bytes read back are compared exactly.
const QByteArray kPage1("\x89PNG page one", 13);
const QByteArray kPage2("\x89PNG page two", 13);
const QByteArray kPage3("\x89PNG page three", 15);

QByteArray picture(int n)
{
    // The length 13 runs past the embedded zero byte to the end of "picture ", then the number is
    // appended. For example, picture(3) is those 13 bytes plus "3", so each picture read back
    // shows which row was written.
    return QByteArray("\x89PNG\0picture ", 13) + QByteArray::number(n);
}

} // namespace

// The panel-simulator reader on SQLite files the test builds: its address
// fields and the exported picture tree.
class tst_CDataBaseSimulator : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    // Runs statements (with blobs bound in order for each "?") on a file.
    static bool build(const QString &path, const QList<QPair<QString, QVariantList>> &statements)
    {
        bool ok = true;
        {
            // The connection gets a name of its own, and the block ends `db` and `query` before
            // removeDatabase releases the name.
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "simulatorFixture");
            db.setDatabaseName(path);
            ok = db.open();
            QSqlQuery query(db);
            for (const auto &statement : statements) {
                // The loop stops at the first failure, so later statements never run against a
                // half-built file and build() returns false.
                if (!ok)
                    break;
                // Each statement is prepared anew, and its values are bound in order to its "?"
                // placeholders.
                query.prepare(statement.first);
                for (const QVariant &value : statement.second)
                    query.addBindValue(value);
                ok = query.exec();
                if (!ok)
                    qWarning() << statement.first << query.lastError().text();
            }
        }
        QSqlDatabase::removeDatabase("simulatorFixture");
        return ok;
    }
    static QList<QPair<QString, QVariantList>> schema()
    {
        // These are the four tables the reader queries. SQLite accepts the type name VCHAR as it
        // is.
        return {{"CREATE TABLE ProjectEx (Project_HostIP VCHAR, Project_DeviceID VCHAR)", {}},
                {"CREATE TABLE ImageList (ImageID INTEGER, ImgGroupID INTEGER, ListResources BLOB)", {}},
                {"CREATE TABLE SetOfPages (PageID INTEGER, PageType INTEGER)", {}},
                {"CREATE TABLE General (ID INTEGER, MPageID INTEGER, SPageID INTEGER)", {}}};
    }
    // Pages 1 (type 1), 2 (type 2) and 3 (type 3); control 7 on page 1 with
    // three pictures, control 8 on page 2 with one, control 9 on page 3.
    static QList<QPair<QString, QVariantList>> pages()
    {
        // ImageList gets control 7's pictures in the order 12, 10, 11. This checks that numbering
        // follows ImageID, not insertion order. Control 7 is tied to page 1 by MPageID, control 8
        // to page 2 by SPageID, and control 9 sits on the type-3 page 3.
        return schema()
               + QList<QPair<QString, QVariantList>>{
                   {"INSERT INTO SetOfPages VALUES (1, 1), (2, 2), (3, 3)", {}},
                   {"INSERT INTO General VALUES (7, 1, 0), (8, 0, 2), (9, 3, 3)", {}},
                   {"INSERT INTO ImageList VALUES (1, 1, ?), (2, 2, ?), (3, 3, ?)", {kPage1, kPage2, kPage3}},
                   {"INSERT INTO ImageList VALUES (12, 7, ?), (10, 7, ?), (11, 7, ?), (20, 8, ?), (30, 9, ?)",
                    {picture(3), picture(1), picture(2), picture(8), picture(9)}}};
    }
    // Every file under the folder, relative to it, with its size.
    static QStringList filesUnder(const QString &folder)
    {
        QStringList files;
        // QDir::Files lists no folders, so an empty `obj` folder does not show up here and needs
        // its own check.
        QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            files << QDir(folder).relativeFilePath(it.filePath());
        }
        // Sorting gives a stable order to compare against the expected list.
        files.sort();
        return files;
    }
    static QByteArray read(const QString &path)
    {
        QFile file(path);
        // A missing file reads as "<missing>", so it cannot match an expected empty or short
        // value.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }

private slots:
    void exportWritesThePictureTree();
    void exportSkipsIdsThatAreNoNumbers();
    void exportWithoutPagesOrTables();
    void clearedPicturesExportEmptyFiles();
    void projectAddress();
    void handleWithoutFile();
};

void tst_CDataBaseSimulator::exportWritesThePictureTree()
{
    const QString file = m_dir.filePath("tree.db");
    QVERIFY(build(file, pages()));
    // The base ends in a slash, and the relative names in the checks are appended to it directly.
    const QString base = m_dir.filePath("tree/");
    QVERIFY(QDir().mkpath(base));
    CDataBaseSimulator simulator(file);
    QVERIFY(simulator.exportPageImages(base));
    simulator.close();

    // Control 9 gets no files, because page 3 is of type 3.
    QCOMPARE(filesUnder(base), (QStringList{"1/1_1.png", "1/obj/7_1.png", "1/obj/7_2.png", "1/obj/7_3.png",
                                            "2/2_1.png", "2/obj/8_1.png", "3/3_1.png"}));
    QVERIFY(QFileInfo(base + "3/obj").isDir()); // made, but empty for type 3
    QCOMPARE(read(base + "1/1_1.png"), kPage1);
    QCOMPARE(read(base + "2/2_1.png"), kPage2);
    // In ImageID order: 10, 11, 12.
    QCOMPARE(read(base + "1/obj/7_1.png"), picture(1));
    QCOMPARE(read(base + "1/obj/7_2.png"), picture(2));
    QCOMPARE(read(base + "1/obj/7_3.png"), picture(3));
    QCOMPARE(read(base + "2/obj/8_1.png"), picture(8));
}

void tst_CDataBaseSimulator::exportSkipsIdsThatAreNoNumbers()
{
    const QString file = m_dir.filePath("crafted.db");
    // These extra ids are texts such as "../x". SQLite keeps them as text even in INTEGER columns,
    // so they reach the exporter as path-like strings.
    QVERIFY(build(file, pages()
                            + QList<QPair<QString, QVariantList>>{
                                {"INSERT INTO SetOfPages VALUES ('../x', 1), ('4/../..', 2)", {}},
                                {"INSERT INTO ImageList VALUES (40, '../x', ?), (41, '4/../..', ?)",
                                 {QByteArray("evil"), QByteArray("evil")}},
                                {"INSERT INTO General VALUES ('../../y', 1, 0)", {}},
                                {"INSERT INTO ImageList VALUES (13, '../../y', ?)", {QByteArray("evil")}}}));
    // The base lies two folders below a separate root. Any file written above the base would then
    // appear in filesUnder(root).
    QTemporaryDir root;
    const QString base = root.filePath("sub/base/");
    QVERIFY(QDir().mkpath(base));
    CDataBaseSimulator simulator(file);
    // The export still succeeds: rows with non-numeric ids are skipped, not treated as errors.
    QVERIFY(simulator.exportPageImages(base));
    simulator.close();

    // Nothing outside the base; the well-formed pages export as before.
    QCOMPARE(filesUnder(root.path()),
             (QStringList{"sub/base/1/1_1.png", "sub/base/1/obj/7_1.png", "sub/base/1/obj/7_2.png",
                          "sub/base/1/obj/7_3.png", "sub/base/2/2_1.png", "sub/base/2/obj/8_1.png",
                          "sub/base/3/3_1.png"}));
}

void tst_CDataBaseSimulator::exportWithoutPagesOrTables()
{
    const QString file = m_dir.filePath("nopages.db");
    // A picture exists for group 5, but there are no pages, so nothing is written, not even a
    // folder.
    QVERIFY(build(file, schema() + QList<QPair<QString, QVariantList>>{
                                       {"INSERT INTO ImageList VALUES (1, 5, x'00')", {}}}));
    const QString base = m_dir.filePath("nopages/");
    QVERIFY(QDir().mkpath(base));
    {
        CDataBaseSimulator simulator(file);
        QVERIFY(simulator.exportPageImages(base));
        simulator.close();
    }
    QCOMPARE(QDir(base).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());

    const QString bare = m_dir.filePath("bare.db");
    // This file lacks the expected tables, so the export reports failure.
    QVERIFY(build(bare, {{"CREATE TABLE Other (a)", {}}}));
    CDataBaseSimulator simulator(bare);
    QVERIFY(!simulator.exportPageImages(base));
    simulator.close();
}

void tst_CDataBaseSimulator::clearedPicturesExportEmptyFiles()
{
    const QString file = m_dir.filePath("cleared.db");
    QVERIFY(build(file, pages()));
    const QString base = m_dir.filePath("cleared/");
    QVERIFY(QDir().mkpath(base));
    // An older, longer file of the same name leaves nothing behind.
    QVERIFY(QDir().mkpath(base + "1"));
    QFile old(base + "1/1_1.png");
    QVERIFY(old.open(QIODevice::WriteOnly));
    // 100 bytes is longer than any picture in the data, so a file that was only overwritten and
    // not truncated would keep a nonzero size.
    old.write(QByteArray(100, 'x'));
    old.close();

    {
        CDataBaseSimulator simulator(file);
        // Clearing runs on its own handle, which is closed before a fresh handle exports.
        QVERIFY(simulator.clearImageResources());
        simulator.close();
    }
    CDataBaseSimulator simulator(file);
    QVERIFY(simulator.exportPageImages(base));
    simulator.close();
    const QStringList files = filesUnder(base);
    // There are still seven files, because clearing empties the pictures but keeps their rows.
    // Every file has size zero, including the old 100-byte one.
    QCOMPARE(files.size(), 7);
    for (const QString &name : files)
        QCOMPARE(QFileInfo(base + name).size(), qint64(0));
}

void tst_CDataBaseSimulator::projectAddress()
{
    const QString file = m_dir.filePath("address.db");
    QVERIFY(build(file, schema()));
    // The preset values show that a failed read leaves the outputs unchanged.
    QString host = "kept";
    QString device = "kept too";
    {
        CDataBaseSimulator simulator(file);
        // ProjectEx has no rows yet, so the read fails.
        QVERIFY(!simulator.readProjectAddress(host, device));
        QCOMPARE(host, QStringLiteral("kept"));
        QCOMPARE(device, QStringLiteral("kept too"));
        simulator.close();
    }
    // build() on the existing file only adds the two rows to the tables made above.
    QVERIFY(build(file, {{"INSERT INTO ProjectEx VALUES ('127.0.0.1', '5'), ('127.0.0.2', '6')", {}}}));
    CDataBaseSimulator simulator(file);
    QVERIFY(simulator.readProjectAddress(host, device));
    // Only the first inserted row is read.
    QCOMPARE(host + "|" + device, QStringLiteral("127.0.0.1|5"));
    // The quote and "--" are stored as literal text, as the final comparison shows.
    QCOMPARE(simulator.setHostIP("10.0.0.9' --"), 0);
    QCOMPARE(simulator.setDeviceID("77"), 0);
    simulator.close();

    // Committed: a new handle reads every row changed.
    CDataBaseSimulator reader(file);
    // The handle's own query member is used directly to read the raw rows.
    QVERIFY(reader.query->exec("SELECT Project_HostIP, Project_DeviceID FROM ProjectEx"));
    QStringList rows;
    while (reader.query->next())
        rows << reader.query->value(0).toString() + "|" + reader.query->value(1).toString();
    // Both rows carry the new values, so each setter updated every row.
    QCOMPARE(rows, (QStringList{"10.0.0.9' --|77", "10.0.0.9' --|77"}));
    reader.close();
}

void tst_CDataBaseSimulator::handleWithoutFile()
{
    CDataBaseSimulator empty(static_cast<QObject *>(nullptr));
    QString host = "h";
    QString device = "d";
    QVERIFY(!empty.readProjectAddress(host, device));
    QCOMPARE(empty.setHostIP("x"), 0);
    QVERIFY(!empty.clearImageResources());
    // Exporting into a folder that exists still fails when the handle has no file.
    QVERIFY(!empty.exportPageImages(m_dir.path()));
}

QTEST_GUILESS_MAIN(tst_CDataBaseSimulator)
#include "tst_cdatabasesimulator.moc"
