// Camera list files: what the writer stores must come back as the same items
// under an IP channel, older files must keep reading, and a bad file must
// never add items from a wrong version or hide that it stopped early.

#include "xcelreader.h"
#include "xcelwriter.h"

#include <QBuffer>
#include <QFile>
#include <QTreeWidget>
#include <QtTest>

#include <memory>

namespace {

// Column whose user data holds the port. init gives the tree 11 columns so that index 10 exists.
constexpr int kPortColumn = 10;

// One line per item, indented by depth: tag, texts of columns 0 and 1, the
// eight camera values, the port, and whether it is expanded and editable.
void describe(const QTreeWidgetItem *item, int depth, QStringList &out)
{
    // Columns 1 to 8 hold camera values as user data. Items that are not cameras give eight empty
    // fields, written as [|||||||].
    QStringList values;
    for (int column = 1; column <= 8; ++column)
        values << item->data(column, Qt::UserRole).toString();
    out << QString(depth * 2, QLatin1Char(' '))
               + QStringLiteral("%1 '%2' '%3' [%4] port=%5%6%7")
                     .arg(item->data(0, Qt::UserRole).toString(), item->text(0), item->text(1),
                          values.join(QLatin1Char('|')), item->data(kPortColumn, Qt::UserRole).toString(),
                          item->isExpanded() ? QStringLiteral(" open") : QString(),
                          item->flags() & Qt::ItemIsEditable ? QStringLiteral(" editable") : QString());
    // Children follow their parent depth-first, two more spaces per level, so a folder's cameras
    // come right after it.
    for (int i = 0; i < item->childCount(); ++i)
        describe(item->child(i), depth + 1, out);
}

QStringList describeChildren(const QTreeWidgetItem *anchor)
{
    QStringList out;
    // The anchor itself is left out and its children start at depth 0, so a copy read under
    // another channel compares equal to the original.
    for (int i = 0; i < anchor->childCount(); ++i)
        describe(anchor->child(i), 0, out);
    return out;
}

} // namespace

class tst_XcelFiles : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<QTreeWidget> tree;

    QTreeWidgetItem *channel(int port)
    {
        // Channels are top-level items of the tree, so resetting the tree in cleanup frees
        // everything below them.
        auto *item = new QTreeWidgetItem(tree.get(), {QStringLiteral("[%1]IP").arg(port)});
        item->setData(0, Qt::UserRole, QStringLiteral("ipchannel"));
        item->setData(kPortColumn, Qt::UserRole, port);
        return item;
    }

    QTreeWidgetItem *camera(QTreeWidgetItem *parent, const QString &name, const QString &ip)
    {
        auto *item = new QTreeWidgetItem(parent, {name, ip});
        item->setData(0, Qt::UserRole, QStringLiteral("camera"));
        // A camera takes the port of its parent, so cameras in a folder carry the folder's port.
        item->setData(kPortColumn, Qt::UserRole, parent->data(kPortColumn, Qt::UserRole));
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        // The fourth value mixes a quote with <, & and >, so every round trip also checks that
        // these characters are written and read back intact.
        const QStringList values{name, ip, "admin", "pa\"ss<&>", "255.255.255.0", "127.0.0.1", "224.1.1.1", "5000"};
        for (int column = 1; column <= 8; ++column)
            item->setData(column, Qt::UserRole, values.at(column - 1));
        return item;
    }

    // Port 17's list: a closed folder "Lobby" with two cameras, one camera
    // beside it.
    QTreeWidgetItem *lobby()
    {
        QTreeWidgetItem *anchor = channel(17);
        auto *folder = new QTreeWidgetItem(anchor, {QStringLiteral("Lobby")});
        folder->setData(0, Qt::UserRole, QStringLiteral("folder"));
        folder->setData(kPortColumn, Qt::UserRole, 17);
        camera(folder, QStringLiteral("Door"), QStringLiteral("127.0.0.11"));
        camera(folder, QStringLiteral("Desk 大堂"), QStringLiteral("127.0.0.12"));
        camera(anchor, QStringLiteral("Yard"), QStringLiteral("127.0.0.13"));
        // The anchor is open and the folder closed, so both folded states are present.
        anchor->setExpanded(true);
        folder->setExpanded(false);
        return anchor;
    }

    static QByteArray write(QTreeWidgetItem *anchor)
    {
        QBuffer buffer;
        // The writer is given the channel and writes what lies below it, into memory with no file
        // on disk.
        buffer.open(QIODevice::WriteOnly);
        XcelWriter(anchor).writeFile(&buffer);
        return buffer.data();
    }

    // Reads the bytes under a fresh channel of the port; the reader's result.
    bool read(const QByteArray &bytes, QTreeWidgetItem **anchor, QString *error = nullptr, int port = 17)
    {
        *anchor = channel(port);
        // Each read makes a new channel in the same tree, so the original and the read copy sit
        // side by side.
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        // Items read from the bytes are added under the given anchor. errorString is copied out
        // only when the caller asks for it.
        XcelReader reader(tree.get(), *anchor);
        const bool ok = reader.read(&buffer);
        if (error)
            *error = reader.errorString();
        return ok;
    }

private slots:
    // The comma operator builds a new tree and then gives it 11 columns, enough for kPortColumn.
    void init() { tree.reset(new QTreeWidget), tree->setColumnCount(11); }
    void cleanup() { tree.reset(); }

    void writeThenReadGivesTheSameItems();
    void writerOutputIsTheGoldenFile();
    void renamedAndUnnamedCamerasKeepTheirValues();
    void foldersOpenAndClosed();
    void onlyKnownTagsAreWritten();
    void wrongRootOrVersionAddsNothing_data();
    void wrongRootOrVersionAddsNothing();
    void truncatedFileKeepsWhatWasRead();
    void unknownElementsAreSkipped();
};

void tst_XcelFiles::writeThenReadGivesTheSameItems()
{
    QTreeWidgetItem *original = lobby();
    QTreeWidgetItem *copy = nullptr;
    // Expects four lines: the folder, its two cameras and Yard. Each carries port 17, the port of
    // the channel they were read under.
    QVERIFY(read(write(original), &copy));
    const QStringList items = describeChildren(copy);
    QCOMPARE(items, describeChildren(original));
    QCOMPARE(items.size(), 4);
    for (const QString &line : items)
        QVERIFY2(line.contains(QLatin1String("port=17")), qPrintable(line));
}

void tst_XcelFiles::writerOutputIsTheGoldenFile()
{
    QTreeWidgetItem *anchor = lobby();
    // A bookmark, a separator and an untitled bookmark are added, so the golden file covers every
    // tag this test knows.
    auto *bookmark = new QTreeWidgetItem(anchor, {QStringLiteral("Manual"), QStringLiteral("http://127.0.0.1/")});
    bookmark->setData(0, Qt::UserRole, QStringLiteral("bookmark"));
    auto *separator = new QTreeWidgetItem(anchor);
    separator->setData(0, Qt::UserRole, QStringLiteral("separator"));
    auto *untitled = new QTreeWidgetItem(anchor, {QString()});
    untitled->setData(0, Qt::UserRole, QStringLiteral("bookmark"));

    // QFINDTESTDATA finds the file beside the test sources. The comparison is made as text, so a
    // mismatch prints readable lines.
    QFile golden(QFINDTESTDATA("data/channel17.xcel"));
    QVERIFY(golden.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(write(anchor)), QString::fromUtf8(golden.readAll()));
}

void tst_XcelFiles::renamedAndUnnamedCamerasKeepTheirValues()
{
    QTreeWidgetItem *anchor = channel(17);
    // After renaming, the copy shows "Front door" both as text and as the first value, so the
    // written name comes from the item text. The second camera's text is emptied, and its first
    // value comes back empty too.
    camera(anchor, QStringLiteral("Door"), QStringLiteral("127.0.0.11"))->setText(0, QStringLiteral("Front door"));
    camera(anchor, QStringLiteral("Yard"), QStringLiteral("127.0.0.13"))->setText(0, QString());

    QTreeWidgetItem *copy = nullptr;
    QVERIFY(read(write(anchor), &copy));
    QCOMPARE(describeChildren(copy),
             QStringList({"camera 'Front door' '127.0.0.11' [Front door|127.0.0.11|admin|pa\"ss<&>|255.255.255.0|"
                          "127.0.0.1|224.1.1.1|5000] port=17 editable",
                          "camera '' '127.0.0.13' [|127.0.0.13|admin|pa\"ss<&>|255.255.255.0|127.0.0.1|224.1.1.1|"
                          "5000] port=17 editable"}));
}

void tst_XcelFiles::foldersOpenAndClosed()
{
    QTreeWidgetItem *anchor = nullptr;
    // Only folded="no" in lower case opens a folder. A missing attribute and "NO" both leave it
    // closed.
    QVERIFY(read("<!DOCTYPE xcel><xcel version=\"1.0\">"
                 "<folder folded=\"no\"><title>Open</title></folder>"
                 "<folder><title>Default</title></folder>"
                 "<folder folded=\"NO\"><title>Case</title></folder></xcel>",
                 &anchor));
    QCOMPARE(describeChildren(anchor), QStringList({"folder 'Open' '' [|||||||] port=17 open",
                                                    "folder 'Default' '' [|||||||] port=17",
                                                    "folder 'Case' '' [|||||||] port=17"}));
    // Writing again gives folded="no" for the open folder and folded="yes" for the closed one,
    // with the title on the following line.
    const QByteArray again = write(anchor);
    QVERIFY2(again.contains("<folder folded=\"no\">\n        <title>Open</title>"), again.constData());
    QVERIFY2(again.contains("<folder folded=\"yes\">\n        <title>Default</title>"), again.constData());

    // A folder in no tree counts as closed.
    auto *loose = new QTreeWidgetItem;
    loose->setData(0, Qt::UserRole, QStringLiteral("ipchannel"));
    auto *folder = new QTreeWidgetItem(loose, {QStringLiteral("Loose")});
    folder->setData(0, Qt::UserRole, QStringLiteral("folder"));
    QVERIFY(write(loose).contains("<folder folded=\"yes\">"));
    // The loose item has no tree to own it, so it is deleted here.
    delete loose;
}

void tst_XcelFiles::onlyKnownTagsAreWritten()
{
    QTreeWidgetItem *anchor = channel(17);
    auto *stranger = new QTreeWidgetItem(anchor, {QStringLiteral("Stranger")});
    stranger->setData(0, Qt::UserRole, QStringLiteral("group"));
    // An unknown tag is not written, and neither are the cameras below it.
    camera(stranger, QStringLiteral("Hidden"), QStringLiteral("127.0.0.20"));
    // The writer does not descend into cameras either.
    camera(camera(anchor, QStringLiteral("Top"), QStringLiteral("127.0.0.21")), QStringLiteral("Inner"),
           QStringLiteral("127.0.0.22"));

    const QByteArray xml = write(anchor);
    // The top camera appears under its name. The unknown group, its camera and the camera nested
    // in a camera do not.
    QVERIFY(xml.contains("name=\"Top\""));
    QVERIFY2(!xml.contains("Stranger") && !xml.contains("Hidden") && !xml.contains("Inner"), xml.constData());
}

void tst_XcelFiles::wrongRootOrVersionAddsNothing_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("error");
    // The three rows with a root element expect this message. The empty and non-XML rows only
    // check the failure and the empty anchor.
    const QString notXcel = QStringLiteral("The file is not an XCEL version 1.0 file.");
    QTest::newRow("version 1.1") << QByteArray("<xcel version=\"1.1\"><camera name=\"A\"/></xcel>") << notXcel;
    QTest::newRow("no version") << QByteArray("<xcel><camera name=\"A\"/></xcel>") << notXcel;
    QTest::newRow("another root") << QByteArray("<xbel version=\"1.0\"><camera name=\"A\"/></xbel>") << notXcel;
    QTest::newRow("empty file") << QByteArray() << QString();
    QTest::newRow("not XML") << QByteArray("camera list") << QString();
}

void tst_XcelFiles::wrongRootOrVersionAddsNothing()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, error);
    QTreeWidgetItem *anchor = nullptr;
    QString text;
    QVERIFY(!read(xml, &anchor, &text));
    // No item may be added under the channel when the root or version is rejected.
    QCOMPARE(anchor->childCount(), 0);
    if (!error.isEmpty())
        QVERIFY2(text.startsWith(error + QLatin1String("\nLine ")), qPrintable(text));
}

void tst_XcelFiles::truncatedFileKeepsWhatWasRead()
{
    const QByteArray whole = write(lobby());
    // Cuts just before Yard's name attribute, so the folder and its cameras are complete in the
    // bytes while Yard's element is not.
    const int cut = whole.indexOf("name=\"Yard\"");
    QVERIFY(cut > 0);
    QTreeWidgetItem *anchor = nullptr;
    QString error;
    // The read fails, but the items read before the cut stay under the anchor.
    QVERIFY(!read(whole.left(cut), &anchor, &error));
    const QStringList items = describeChildren(anchor);
    QCOMPARE(items.size(), 3); // the folder and its two cameras
    // The third line is the folder's second camera, so the non-ASCII name was read before the cut.
    QVERIFY(items.at(2).contains(QStringLiteral("Desk 大堂")));
    QVERIFY2(error.contains(QLatin1String("Line ")), qPrintable(error));
}

void tst_XcelFiles::unknownElementsAreSkipped()
{
    QTreeWidgetItem *anchor = nullptr;
    // Each unknown element is skipped with everything inside it: the camera in note, the folder in
    // info and the camera in extra never appear.
    QVERIFY(read("<?xml version=\"1.0\"?><!DOCTYPE xcel><xcel version=\"1.0\">"
                 "<note><camera name=\"Skipped\"/></note>"
                 "<folder><title>F</title><info><folder/></info>"
                 "<camera name=\"In\" ip=\"127.0.0.5\"><extra><camera name=\"Nested\"/></extra></camera></folder>"
                 "<bookmark href=\"http://127.0.0.1/\"><other/></bookmark>"
                 "<separator><x/></separator></xcel>",
                 &anchor));
    // A separator reads back with a text of 30 copies of this character.
    const QString dots(30, QChar(0xB7));
    // A bookmark with no title gets "Unknown title" and is editable. The camera keeps only its
    // name and ip, with the other six values empty.
    QCOMPARE(describeChildren(anchor),
             QStringList({"folder 'F' '' [|||||||] port=17",
                          "  camera 'In' '127.0.0.5' [In|127.0.0.5||||||] port=17 editable",
                          "bookmark 'Unknown title' 'http://127.0.0.1/' [|||||||] port=17 editable",
                          "separator '" + dots + "' '' [|||||||] port=17"}));
    // The separator, the third child, cannot be selected.
    QVERIFY(!(anchor->child(2)->flags() & Qt::ItemIsSelectable));
}

QTEST_MAIN(tst_XcelFiles)
#include "tst_xcelfiles.moc"
