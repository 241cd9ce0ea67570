/*
 * Tests the connection registry singleton, which maps a name to one entry holding either a TCP
 * client or a serial link. connectionType reports 1 for serial, 2 for TCP and 0 for a name that is
 * not registered. Cases add, replace, find and remove entries by name. cleanup removes every name
 * used here, so each case starts from an empty shared registry.
 */
#include <QtTest>

#include "cconnectmgr.h"
#include "ctcpclient.h"

class TestConnectMgr : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void unknownNamesAreNotRegistered();
    void tcpEntryReplacesWhateverWasThere();
    void replaceOnlyActsOnRegisteredNames();
    void removeTellsWhetherThereWasAnEntry();
    void namesAreCaseSensitive();

private:
    CTcpClient m_first;
    CTcpClient m_second;
    // The registry never dereferences a serial link; any address stands for one.
    CComLink *m_com = reinterpret_cast<CComLink *>(this);
};

void TestConnectMgr::cleanup()
{
    for (const char *name : {"channel1", "Channel1", "serial", "x"})
        CConnectMgr::instance()->removeConnection(QString::fromLatin1(name));
}

void TestConnectMgr::unknownNamesAreNotRegistered()
{
    CConnectMgr *registry = CConnectMgr::instance();
    QCOMPARE(CConnectMgr::instance(), registry);
    QCOMPARE(registry->connectionType("channel1"), 0);
    QVERIFY(!registry->findConnection("channel1"));
    QVERIFY(!registry->findConnection(QString()));
}

void TestConnectMgr::tcpEntryReplacesWhateverWasThere()
{
    CConnectMgr *registry = CConnectMgr::instance();
    registry->addComConnection("channel1", m_com);
    QCOMPARE(registry->connectionType("channel1"), int(CConnectMgr::Com));
    QCOMPARE(registry->findConnection("channel1")->comLink, m_com);
    QVERIFY(!registry->findConnection("channel1")->tcpClient);

    // A second add under the same name overwrites the entry rather than adding one. Only &m_second
    // remains, and the serial pointer from before is cleared.
    registry->addTcpConnection("channel1", &m_first);
    registry->addTcpConnection("channel1", &m_second);
    const ConnectionEntry *entry = registry->findConnection("channel1");
    QVERIFY(entry);
    QCOMPARE(entry->type, 2);
    QCOMPARE(entry->tcpClient, &m_second);
    QVERIFY(!entry->comLink);
}

void TestConnectMgr::replaceOnlyActsOnRegisteredNames()
{
    CConnectMgr *registry = CConnectMgr::instance();
    // Replace never creates an entry. On an unknown name both replace calls return false and leave
    // nothing behind.
    QVERIFY(!registry->replaceTcpConnection("x", &m_first));
    QVERIFY(!registry->replaceComConnection("x", m_com));
    QVERIFY(!registry->findConnection("x"));

    registry->addComConnection("serial", m_com);
    // Replacing switches an entry's kind in either direction, and each switch clears the other
    // kind's pointer.
    QVERIFY(registry->replaceTcpConnection("serial", &m_first));
    QCOMPARE(registry->connectionType("serial"), 2);
    QCOMPARE(registry->findConnection("serial")->tcpClient, &m_first);
    QVERIFY(registry->replaceComConnection("serial", m_com));
    QCOMPARE(registry->connectionType("serial"), 1);
    QVERIFY(!registry->findConnection("serial")->tcpClient);
}

void TestConnectMgr::removeTellsWhetherThereWasAnEntry()
{
    CConnectMgr *registry = CConnectMgr::instance();
    registry->addTcpConnection("x", &m_first);
    QVERIFY(registry->removeConnection("x"));
    // The second removal returns false because the first has already erased the entry.
    QVERIFY(!registry->removeConnection("x"));
    QCOMPARE(registry->connectionType("x"), 0);
}

void TestConnectMgr::namesAreCaseSensitive()
{
    CConnectMgr *registry = CConnectMgr::instance();
    registry->addTcpConnection("channel1", &m_first);
    // Names are compared exactly, so 'channel1' and 'Channel1' are separate entries with separate
    // clients.
    QVERIFY(!registry->findConnection("Channel1"));
    registry->addTcpConnection("Channel1", &m_second);
    QCOMPARE(registry->findConnection("channel1")->tcpClient, &m_first);
    QCOMPARE(registry->findConnection("Channel1")->tcpClient, &m_second);
}

QTEST_GUILESS_MAIN(TestConnectMgr)
#include "tst_cconnectmgr.moc"
