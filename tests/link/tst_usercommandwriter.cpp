#include "wirefixture.h"

#include "usercommandwriter.h"

// The writer of the dialogs' own commands: only a linked and connected
// gateway writes, and it writes the bytes as they are.
class tst_UserCommandWriter : public QObject
{
    Q_OBJECT

private slots:
    void writesOnlyWhileLinkedAndConnected();
};

void tst_UserCommandWriter::writesOnlyWhileLinkedAndConnected()
{
    WireFixture fixture;
    QVERIFY(fixture.linkUp());
    CBaseHost *host = fixture.host;
    const QByteArray command("<#Del/4>\0x>", 11);

    host->connected = false;
    QVERIFY(!UserCommands::linkReady());
    QCOMPARE(UserCommands::writeUserCommand(command), qint64(0));

    host->connected = true;
    QVERIFY(UserCommands::linkReady());
    QCOMPARE(UserCommands::writeUserCommand(command), qint64(command.size()));
    QCOMPARE(fixture.settle(command.size()), command);

    // Counted as connected, but no link: nothing, and no crash.
    host->setLink(nullptr);
    QVERIFY(!UserCommands::linkReady());
    QCOMPARE(UserCommands::writeUserCommand(command), qint64(0));
    host->connected = false;
}

QTEST_MAIN(tst_UserCommandWriter)
#include "tst_usercommandwriter.moc"
