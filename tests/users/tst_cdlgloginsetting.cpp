#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

#include "cdlgloginsetting.h"
#include "modalscript.h"
#include "testappfolder.h"

// The device address dialog of the login window.
class tst_CDlgLoginSetting : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<TestAppFolder> folder;

    // Finds a line edit by object name; it returns null if the form has none.
    static QLineEdit *edit(QDialog &dialog, const char *name)
    {
        return dialog.findChild<QLineEdit *>(QString::fromLatin1(name));
    }
    // Raw file bytes, so a refused address can be shown to leave the file byte for byte unchanged;
    // a missing file reads as empty.
    QByteArray configBytes() const
    {
        QFile file(folder->configPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

private slots:
    void init()
    {
        folder.reset(new TestAppFolder);
        folder->applyToProcess();
        // Every test starts from this address, which the close test expects to be reported back.
        folder->setConfig({{QStringLiteral("Net/IP"), QStringLiteral("127.0.0.1")},
                           {QStringLiteral("Net/Port"), QStringLiteral("7001")}});
    }
    void cleanup() { folder.reset(); }

    void showsTheConfiguredAddress();
    void okStoresAndReports_data();
    void okStoresAndReports();
    void refusedAddressesStoreNothing_data();
    void refusedAddressesStoreNothing();
    void closeReportsTheStartAddressAndStoresNothing();
    void keys();
    void form();
};

void tst_CDlgLoginSetting::showsTheConfiguredAddress()
{
    CDlgLoginSetting dialog;
    QCOMPARE(edit(dialog, "DeviceIP")->text(), QStringLiteral("127.0.0.1"));
    QCOMPARE(edit(dialog, "DevicePort")->text(), QStringLiteral("7001"));

    // With no configuration file, the dialog falls back to its built-in address and port.
    QFile::remove(folder->configPath());
    CDlgLoginSetting defaults;
    QCOMPARE(edit(defaults, "DeviceIP")->text(), QStringLiteral("192.168.1.190"));
    QCOMPARE(edit(defaults, "DevicePort")->text(), QStringLiteral("6666"));
}

void tst_CDlgLoginSetting::okStoresAndReports_data()
{
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("storedIp");
    QTest::addColumn<QString>("storedPort");
    QTest::newRow("new address") << "127.0.0.5" << "5000" << "127.0.0.5" << "5000";
    // The upper bounds of each octet and of the port are accepted.
    QTest::newRow("highest port") << "255.255.255.255" << "65535" << "255.255.255.255" << "65535";
}

void tst_CDlgLoginSetting::okStoresAndReports()
{
    QFETCH(QString, ip);
    QFETCH(QString, port);
    QFETCH(QString, storedIp);
    QFETCH(QString, storedPort);
    CDlgLoginSetting dialog;
    QSignalSpy reported(&dialog, &CDlgLoginSetting::closeWindow);
    dialog.show();
    edit(dialog, "DeviceIP")->setText(ip);
    edit(dialog, "DevicePort")->setText(port);
    dialog.findChild<QPushButton *>(QStringLiteral("btnNetMonitorOK"))->click();

    QCOMPARE(reported.size(), 1);
    // closeWindow carries the IP and the port as two strings.
    QCOMPARE(reported.first(), (QVariantList{storedIp, storedPort}));
    QCOMPARE(folder->config(QStringLiteral("Net/IP")).toString(), storedIp);
    QCOMPARE(folder->config(QStringLiteral("Net/Port")).toString(), storedPort);
    QVERIFY(!dialog.isVisible());
}

void tst_CDlgLoginSetting::refusedAddressesStoreNothing_data()
{
    QTest::addColumn<QString>("ip");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("notice");
    const QString badIp =
        QStringLiteral("Control Card IP address must be four digit split by point, for example: 192.168.1.190");
    const QString badPort = QStringLiteral("Control Card port must between 1 and 65535，please retype");
    // Octets above 255, too few octets, words, an empty field and a leading sign are all refused
    // with the IP notice.
    QTest::newRow("octets above 255") << "999.999.1.1" << "6666" << badIp;
    QTest::newRow("three octets") << "192.168.1" << "6666" << badIp;
    QTest::newRow("not a number") << "192.168.one.1" << "6666" << badIp;
    QTest::newRow("emptied IP") << "" << "6666" << badIp;
    QTest::newRow("signed octet") << "127.0.0.+1" << "6666" << badIp;
    // An empty port, a signed port, zero, values above 65535 and non-numbers are all refused with
    // the port notice.
    QTest::newRow("emptied port") << "127.0.0.1" << "" << badPort;
    QTest::newRow("signed port") << "127.0.0.1" << "+31700" << badPort;
    QTest::newRow("port 0") << "127.0.0.1" << "0" << badPort;
    QTest::newRow("port above 65535") << "127.0.0.1" << "70000" << badPort;
    QTest::newRow("port that is no number") << "127.0.0.1" << "abc" << badPort;
}

// A refused address shows its notice; "Config.ini" stays as it was, nothing
// is reported and the dialog stays open for a correction.
void tst_CDlgLoginSetting::refusedAddressesStoreNothing()
{
    QFETCH(QString, ip);
    QFETCH(QString, port);
    QFETCH(QString, notice);
    const QByteArray before = configBytes();
    CDlgLoginSetting dialog;
    QSignalSpy reported(&dialog, &CDlgLoginSetting::closeWindow);
    dialog.show();
    edit(dialog, "DeviceIP")->setText(ip);
    edit(dialog, "DevicePort")->setText(port);
    ModalScript script;
    // Answers the warning box that OK raises, recording its title and text in seen.
    script.answer(true);
    dialog.findChild<QPushButton *>(QStringLiteral("btnNetMonitorOK"))->click();

    QCOMPARE(script.seen.size(), 1);
    QCOMPARE(script.seen.first().title, QStringLiteral("Warning"));
    QCOMPARE(script.seen.first().text, notice);
    QCOMPARE(reported.size(), 0);
    QCOMPARE(configBytes(), before);
    QVERIFY(dialog.isVisible());
}

void tst_CDlgLoginSetting::closeReportsTheStartAddressAndStoresNothing()
{
    const QByteArray before = configBytes();
    CDlgLoginSetting dialog;
    QSignalSpy reported(&dialog, &CDlgLoginSetting::closeWindow);
    dialog.show();
    // The fields are edited but never confirmed.
    edit(dialog, "DeviceIP")->setText(QStringLiteral("127.0.0.9"));
    edit(dialog, "DevicePort")->setText(QStringLiteral("9"));
    dialog.findChild<QPushButton *>(QStringLiteral("btnCloseDialog"))->click();

    QCOMPARE(reported.size(), 1);
    // Close reports the address the dialog opened with, not the edited one, and leaves the file
    // untouched.
    QCOMPARE(reported.first(), (QVariantList{QStringLiteral("127.0.0.1"), QStringLiteral("7001")}));
    QCOMPARE(configBytes(), before);
    QVERIFY(!dialog.isVisible());
}

void tst_CDlgLoginSetting::keys()
{
    CDlgLoginSetting dialog;
    QSignalSpy reported(&dialog, &CDlgLoginSetting::closeWindow);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QLineEdit *ip = edit(dialog, "DeviceIP");
    QLineEdit *port = edit(dialog, "DevicePort");
    ip->setFocus();
    QTRY_VERIFY_WITH_TIMEOUT(ip->hasFocus(), 30000);
    QTest::keyClick(ip, Qt::Key_Tab);
    QTRY_VERIFY_WITH_TIMEOUT(port->hasFocus(), 30000);
    QTest::keyClick(port, Qt::Key_Tab);
    QTRY_VERIFY_WITH_TIMEOUT(ip->hasFocus(), 30000);

    port->setText(QStringLiteral("7002"));
    // The keypad Enter key acts like OK: it stores the port that was just set and reports once.
    QTest::keyClick(ip, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(reported.size(), 1);
    QCOMPARE(folder->config(QStringLiteral("Net/Port")).toString(), QStringLiteral("7002"));
}

void tst_CDlgLoginSetting::form()
{
    CDlgLoginSetting dialog;
    QCOMPARE(dialog.objectName(), QStringLiteral("CDlgLoginSetting"));
    // Fixed size with no window frame.
    QCOMPARE(dialog.size(), QSize(366, 237));
    QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    for (const char *name : {"DeviceIP", "DevicePort"}) {
        QLineEdit *line = edit(dialog, name);
        QCOMPARE(line->maxLength(), 20);
        QCOMPARE(line->contextMenuPolicy(), Qt::NoContextMenu);
        line->clear();
        // Typing 25 digits stops at the 20-character limit of each field.
        QTest::keyClicks(line, QString(25, QLatin1Char('9')));
        QCOMPARE(line->text().size(), 20);
    }
}

QTEST_MAIN(tst_CDlgLoginSetting)
#include "tst_cdlgloginsetting.moc"
