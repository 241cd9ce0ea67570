/*
 * Exercises the user store against a fake device reached over a real local TCP link. Each test
 * seeds rows of the CUser table, calls one store method, then checks the table, the bytes the
 * device received, the count of si_deviceDataChanged and the dated change log. init builds the
 * objects in dependency order: device, app folder on its port, link, host singleton, change log,
 * store. cleanup tears them down in reverse, so every test starts with a fresh folder and
 * connection. Expected wire records are built by hand with NUL padding, so the tests also pin the
 * fixed field widths of the device records.
 */
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QtTest>

#include <memory>

#include "apppaths.h"
#include "cbasehost.h"
#include "cdatabaseproject.h"
#include "ctcpclient.h"
#include "cuserstore.h"
#include "fakedevice.h"
#include "../link/wirefixture.h"
#include "testappfolder.h"
#include "usercommands.h"
#include "userupdateinflogmanager.h"

namespace {

// One CUser row with every column read back as text, so tests compare stored values exactly as
// written, including trailing commas in port lists.
struct Row
{
    QString id;
    QString name;
    QString password;
    QString type;
    QString limit;
    QString treeLimit;
    QString outputLimit;
};

// Reads all rows whose name equals name, in ID order, through a fresh connection to the project
// database. The name is a bound value, so quotes and SQL-like text are matched literally. An
// unknown name gives an empty list.
QList<Row> usersNamed(const QString &name)
{
    QList<Row> rows;
    CDataBaseProject project(currentProjectPath);
    project.execBound(QStringLiteral("SELECT user_ID,user_Name,user_Password,user_Type,user_Limit,user_TreeLimit,"
                                     "user_OutputLimit FROM CUser WHERE user_Name = ? ORDER BY user_ID"),
                      {name});
    while (project.query->next()) {
        Row row;
        row.id = project.query->value(0).toString();
        row.name = project.query->value(1).toString();
        row.password = project.query->value(2).toString();
        row.type = project.query->value(3).toString();
        row.limit = project.query->value(4).toString();
        row.treeLimit = project.query->value(5).toString();
        row.outputLimit = project.query->value(6).toString();
        rows << row;
    }
    project.close();
    return rows;
}

// Seeds a user directly in the table, bypassing the store, so nothing is sent or logged for it.
// Every seeded row gets function text ffff03, input ports "1,0," and output ports "0,1", and tests
// that read rights back depend on these exact texts. With no id, a null QVariant is bound for
// user_ID.
void addRow(const QString &name, const QString &password, const QString &type, const QVariant &id = QVariant())
{
    CDataBaseProject project(currentProjectPath);
    project.execBound(QStringLiteral("INSERT INTO CUser (user_ID,user_Name,user_Password,user_Type,user_Limit,"
                                     "user_TreeLimit,user_OutputLimit) VALUES (?,?,?,?,?,?,?)"),
                      {id, name, password, type, QStringLiteral("ffff03"), QStringLiteral("1,0,"),
                       QStringLiteral("0,1")});
    project.close();
}

// Builds count NUL bytes, the padding the expected records put after each fixed-width field.
QByteArray zeros(int count)
{
    return QByteArray(count, '\0');
}

} // namespace

// The user store: rows of CUser, the device's user commands and the change log.
class tst_CUserStore : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeDevice> device;
    std::unique_ptr<TestAppFolder> folder;
    std::unique_ptr<CTcpClient> link;
    std::unique_ptr<UserUpdateInfLogManager> changeLog;
    // Constructed with changeLog's raw pointer, so cleanup destroys it before changeLog.
    std::unique_ptr<CUserStore> store;

    // Every non-empty line of the change log, read as Latin-1. A file that cannot be opened, as
    // when nothing was logged, gives an empty list, which the tests read as no entry written.
    QStringList logLines() const
    {
        QFile file(changeLog->filePath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromLatin1(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // Everything the device received once the writes so far have arrived.
    QByteArray settledReceived() { return receivedThroughMarker(*device); }

private slots:
    // The app folder needs the fake device's port, so it comes after the device starts. The host
    // only gets the link once the device has accepted it and login has completed, within 30
    // seconds. Model size 0 means no model reported; the insert test overrides it per row.
    void init()
    {
        device.reset(new FakeDevice);
        QVERIFY(device->start(false));
        folder.reset(new TestAppFolder(device->port()));
        folder->applyToProcess();
        link.reset(new CTcpClient);
        link->ip = QStringLiteral("127.0.0.1");
        link->port = device->port();
        link->openLink();
        QVERIFY(device->waitForConnections(1));
        QTRY_VERIFY_WITH_TIMEOUT(link->loginConnected, 30000);
        CBaseHost::instance()->setLink(link.get());
        CBaseHost::instance()->connected = true;
        CBaseHost::instance()->modelSizeCode = 0;
        changeLog.reset(new UserUpdateInfLogManager);
        store.reset(new CUserStore(changeLog.get()));
    }
    // The host singleton's link is cleared before the client is destroyed, so it never points at a
    // freed object. connected is reset so the host is offline until the next init.
    void cleanup()
    {
        store.reset();
        changeLog.reset();
        CBaseHost::instance()->connected = false;
        CBaseHost::instance()->setLink(nullptr);
        link.reset();
        folder.reset();
        device.reset();
    }

    void insertGivesEveryRightAndPortOfTheModel_data();
    void insertGivesEveryRightAndPortOfTheModel();
    void insertNeverChangesAnExistingUser();
    void updateStoresLogsAndSends();
    void deleteSendsBeforeTheRowGoes();
    void rowsNotMirroredToTheDevice_data();
    void rowsNotMirroredToTheDevice();
    void rightsRecordsOnTheWire();
    void linkDownStillCountsTheEdit();
    void readersSplitStoredRights();
    void namesWithQuotesAndMarkersStayIntact();
};

// Codes 1 to 5 give square matrices of 8 to 144 ports; code 0, a model not yet reported, gives no
// port entries at all.
void tst_CUserStore::insertGivesEveryRightAndPortOfTheModel_data()
{
    QTest::addColumn<int>("modelCode");
    QTest::addColumn<int>("ports");
    QTest::newRow("8 x 8") << 1 << 8;
    QTest::newRow("16 x 16") << 2 << 16;
    QTest::newRow("36 x 36") << 3 << 36;
    QTest::newRow("72 x 72") << 4 << 72;
    QTest::newRow("144 x 144") << 5 << 144;
    QTest::newRow("model not reported yet") << 0 << 0;
}

void tst_CUserStore::insertGivesEveryRightAndPortOfTheModel()
{
    QFETCH(int, modelCode);
    QFETCH(int, ports);
    // Set before insertUser, since the expected port lists of the new user follow this code.
    CBaseHost::instance()->modelSizeCode = modelCode;
    // An administrator already holds ID 1. Bob's ID is read back from his row below rather than
    // assumed.
    addRow(QStringLiteral("ADMIN"), QStringLiteral("x"), QStringLiteral("Administrators"), 1);
    QSignalSpy counted(store.get(), &CUserStore::si_deviceDataChanged);

    QVERIFY(store->insertUser(QStringLiteral("bob"), QStringLiteral("pw1"), QStringLiteral("User")));

    const QList<Row> rows = usersNamed(QStringLiteral("bob"));
    QCOMPARE(rows.size(), 1);
    // A new user is granted every port. For code 1 the text is eight "1" entries,
    // "1,1,1,1,1,1,1,1", with no trailing comma; for code 0 it is empty.
    const QString portText = ports ? QStringList(QVector<QString>(ports, QStringLiteral("1")).toList()).join(',')
                                   : QString();
    QCOMPARE(rows.first().password, QStringLiteral("pw1"));
    QCOMPARE(rows.first().type, QStringLiteral("User"));
    // Inserted users get the FFFFFFFF function text, not the ffff03 that seeded rows carry.
    QCOMPARE(rows.first().limit, QStringLiteral("FFFFFFFF"));
    QCOMPARE(rows.first().treeLimit, portText);
    QCOMPARE(rows.first().outputLimit, portText);

    // The account record pads the name to 40 bytes and the password to 20: bob is 3 characters
    // plus 37 NULs, and pw1 is 3 plus 17. FFFFFFFF fills its 8-byte field without padding. The 1
    // after the ID marks an account record.
    const QByteArray expected = "<#User/" + rows.first().id.toLatin1() + "/1/bob" + zeros(37) + "pw1" + zeros(17)
                                + "FFFFFFFF>";
    QVERIFY(device->waitForReceived(expected));
    // Equality with the whole received stream shows that insert sends only the account record, not
    // the input or output rights records.
    QCOMPARE(settledReceived(), expected);
    QCOMPARE(counted.size(), 1);
    QCOMPARE(logLines().size(), 1);
    // The three-character password is logged as six asterisks, so the mask gives away no length.
    QVERIFY2(logLines().first().endsWith(QLatin1String("add User UserName:bob  PassWord:******")),
             qPrintable(logLines().first()));
}

void tst_CUserStore::insertNeverChangesAnExistingUser()
{
    addRow(QStringLiteral("bob"), QStringLiteral("old"), QStringLiteral("Administrators"), 5);
    QSignalSpy counted(store.get(), &CUserStore::si_deviceDataChanged);

    // Inserting an existing name fails as a whole: the old row keeps its password and type,
    // nothing reaches the device, no signal fires and nothing is logged.
    QVERIFY(!store->insertUser(QStringLiteral("bob"), QStringLiteral("new"), QStringLiteral("User")));

    const QList<Row> rows = usersNamed(QStringLiteral("bob"));
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().password, QStringLiteral("old"));
    QCOMPARE(rows.first().type, QStringLiteral("Administrators"));
    QCOMPARE(settledReceived(), QByteArray());
    QCOMPARE(counted.size(), 0);
    QVERIFY(logLines().isEmpty());
}

void tst_CUserStore::updateStoresLogsAndSends()
{
    addRow(QStringLiteral("bob"), QStringLiteral("old"), QStringLiteral("User"), 6);
    QSignalSpy counted(store.get(), &CUserStore::si_deviceDataChanged);

    QVERIFY(store->updateUser(QStringLiteral("bob"), QStringLiteral("robert"), QStringLiteral("n3w"),
                              QStringLiteral("User")));

    QVERIFY(usersNamed(QStringLiteral("bob")).isEmpty());
    const QList<Row> rows = usersNamed(QStringLiteral("robert"));
    QCOMPARE(rows.size(), 1);
    // The rename keeps the row's ID, so the device record updates user 6 rather than adding a
    // user.
    QCOMPARE(rows.first().id, QStringLiteral("6"));
    QCOMPARE(rows.first().password, QStringLiteral("n3w"));

    const QStringList lines = logLines();
    // One log line per changed attribute, password first, both keyed by the old name bob.
    QCOMPARE(lines.size(), 2);
    QVERIFY(lines.at(0).endsWith(QLatin1String(" update userName:bob attribute:password=******")));
    QVERIFY(lines.at(1).endsWith(QLatin1String(" update userName:bob attribute:username=robert")));

    // Same widths as for insert: robert is 6 characters plus 34 NULs, and n3w is 3 plus 17. The
    // limit field holds the stored ffff03 plus 2 NULs to make 8 bytes, so update sends the row's
    // own rights, not FFFFFFFF.
    const QByteArray expected = "<#User/6/1/robert" + zeros(34) + "n3w" + zeros(17) + "ffff03" + zeros(2) + ">";
    QVERIFY(device->waitForReceived(expected));
    QCOMPARE(settledReceived(), expected);
    QCOMPARE(counted.size(), 1);
}

void tst_CUserStore::deleteSendsBeforeTheRowGoes()
{
    addRow(QStringLiteral("bob"), QStringLiteral("pw"), QStringLiteral("User"), 8);
    QSignalSpy counted(store.get(), &CUserStore::si_deviceDataChanged);

    // The delete record carries only the row's ID, 8, which has to be read before the row is
    // removed.
    QVERIFY(store->deleteUser(QStringLiteral("bob"), QStringLiteral("User")));

    QVERIFY(usersNamed(QStringLiteral("bob")).isEmpty());
    QVERIFY(device->waitForReceived("<#Del/8>"));
    QCOMPARE(settledReceived(), QByteArray("<#Del/8>"));
    QCOMPARE(counted.size(), 1);
    QCOMPARE(logLines().size(), 1);
    QVERIFY(logLines().first().endsWith(QLatin1String(" DelUser username:bob")));
}

// Two rows the store must keep off the device: the administrator at ID 1, and a row whose stored
// type differs from the type asked for.
void tst_CUserStore::rowsNotMirroredToTheDevice_data()
{
    QTest::addColumn<QString>("storedType");
    QTest::addColumn<QVariant>("id");
    QTest::addColumn<QString>("lookupType");
    QTest::newRow("the device's own administrator, ID 1") << "Administrators" << QVariant(1) << "Administrators";
    QTest::newRow("a row of another type than asked") << "Advanced User" << QVariant(4) << "User";
}

void tst_CUserStore::rowsNotMirroredToTheDevice()
{
    QFETCH(QString, storedType);
    QFETCH(QVariant, id);
    QFETCH(QString, lookupType);
    addRow(QStringLiteral("carl"), QStringLiteral("pw"), storedType, id);
    QSignalSpy counted(store.get(), &CUserStore::si_deviceDataChanged);

    // Each send reports false and puts nothing on the wire.
    QVERIFY(!store->sendUserAccount(QStringLiteral("carl"), lookupType));
    QVERIFY(!store->sendUserInputRights(QStringLiteral("carl"), lookupType));
    QVERIFY(!store->sendUserOutputRights(QStringLiteral("carl"), lookupType));
    // In both cases deleteUser still reports true and removes the row, yet sends no delete record
    // and emits no signal.
    QVERIFY(store->deleteUser(QStringLiteral("carl"), lookupType));

    QVERIFY(usersNamed(QStringLiteral("carl")).isEmpty());
    QCOMPARE(settledReceived(), QByteArray());
    QCOMPARE(counted.size(), 0);
}

void tst_CUserStore::rightsRecordsOnTheWire()
{
    addRow(QStringLiteral("dora"), QStringLiteral("pw"), QStringLiteral("User"), 11);
    QVERIFY(store->sendUserOutputRights(QStringLiteral("dora"), QStringLiteral("User")));
    QVERIFY(store->sendUserInputRights(QStringLiteral("dora"), QStringLiteral("User")));
    // Rights records use kind 3 for outputs and 2 for inputs and pad the port text to 288 bytes.
    // The seeded "0,1" is 3 bytes plus 285 NULs, and "1,0," is 4 plus 284. Outputs were sent
    // first, and the records arrive in call order.
    const QByteArray expected = "<#User/11/3/0,1" + zeros(285) + ">" + "<#User/11/2/1,0," + zeros(284) + ">";
    // The test waits for the start of the second record, then until the byte count matches, so a
    // partial read cannot pass.
    QVERIFY(device->waitForReceived("<#User/11/2/"));
    QTRY_COMPARE_WITH_TIMEOUT(device->receivedCommands().size(), expected.size(), 30000);
    QCOMPARE(device->receivedCommands(), expected);
}

void tst_CUserStore::linkDownStillCountsTheEdit()
{
    CBaseHost::instance()->connected = false;
    addRow(QStringLiteral("erin"), QStringLiteral("pw"), QStringLiteral("User"), 12);
    QSignalSpy counted(store.get(), &CUserStore::si_deviceDataChanged);
    // With the host marked offline, sendUserAccount still returns true and emits the change signal
    // once, while nothing reaches the device.
    QVERIFY(store->sendUserAccount(QStringLiteral("erin"), QStringLiteral("User")));
    QCOMPARE(settledReceived(), QByteArray());
    QCOMPARE(counted.size(), 1);
}

void tst_CUserStore::readersSplitStoredRights()
{
    addRow(QStringLiteral("fay"), QStringLiteral("pw"), QStringLiteral("User"), 13);
    // The list starts non-empty, so the result below shows that the reader replaces the contents
    // rather than appending.
    QStringList limit{QStringLiteral("kept")};
    QStringList inputs;
    QStringList outputs;
    QVERIFY(store->readUserLimit(QStringLiteral("fay"), &limit));
    QVERIFY(store->readUserTreeLimit(QStringLiteral("fay"), &inputs));
    QVERIFY(store->readUserOutputLimit(QStringLiteral("fay"), &outputs));
    // The function text comes back whole as one element. The port texts are split on commas, so
    // the trailing comma of "1,0," yields an empty third entry.
    QCOMPARE(limit, QStringList{QStringLiteral("ffff03")});
    QCOMPARE(inputs, (QStringList{QStringLiteral("1"), QStringLiteral("0"), QString()}));
    QCOMPARE(outputs, (QStringList{QStringLiteral("0"), QStringLiteral("1")}));

    QStringList untouched{QStringLiteral("kept")};
    // An unknown or empty name makes the reader return false and leaves the list untouched.
    QVERIFY(!store->readUserLimit(QStringLiteral("nobody"), &untouched));
    QVERIFY(!store->readUserLimit(QString(), &untouched));
    QCOMPARE(untouched, QStringList{QStringLiteral("kept")});
}

void tst_CUserStore::namesWithQuotesAndMarkersStayIntact()
{
    // The name holds a single quote, a %1 marker, a double quote and a comment marker. Stored text
    // would differ if either value were built into the statement text or formatted with arg.
    const QString name = QStringLiteral("o'brien %1 \" --");
    const QString password = QStringLiteral("p'w%2");
    QVERIFY(store->insertUser(name, password, QStringLiteral("User")));
    QList<Row> rows = usersNamed(name);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().password, password);

    // Using the same name as old and new keeps a single row and stores the SQL-like password
    // literally.
    QVERIFY(store->updateUser(name, name, QStringLiteral("x' OR '1'='1"), QStringLiteral("User")));
    rows = usersNamed(name);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().password, QStringLiteral("x' OR '1'='1"));

    // A name that reads as SQL matches nothing and deletes nothing.
    addRow(QStringLiteral("gus"), QStringLiteral("pw"), QStringLiteral("User"), 20);
    // deleteUser returns true even though no row matches.
    QVERIFY(store->deleteUser(QStringLiteral("' OR 1=1 --"), QStringLiteral("User")));
    QCOMPARE(usersNamed(QStringLiteral("gus")).size(), 1);
    QCOMPARE(usersNamed(name).size(), 1);
}

QTEST_MAIN(tst_CUserStore)
#include "tst_cuserstore.moc"
