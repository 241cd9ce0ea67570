/*
 * Drives the HDMI audio, HDBaseT and HD card dialogs against the fixture's fake device and checks
 * two results of each choice: the command written to the device, such as "$5AudioA!", and, for the
 * HDMI and HDBaseT dialogs, a value "1" or "2" under a per-port key such as "HDMI/audioType5". The
 * fixture goes online once for the class. Init clears both settings groups and starts a fresh
 * capture, so each case sees only its own bytes and keys. Widgets are found by object name, and
 * titles are checked under the English and Chinese translators the fixture loads.
 */
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "cdlghdbasetsetting.h"
#include "cdlghdcardsetting.h"
#include "cdlghdmisetting.h"
#include "portfixture.h"
#include "settings.h"

namespace {

// Finds a radio by object name; null when the form has none of that name.
QRadioButton *radio(QWidget &dialog, const char *name)
{
    return dialog.findChild<QRadioButton *>(QLatin1String(name));
}

// The title label carries the port name in parentheses when one was set, as the titles cases show.
QString titleOf(QWidget &dialog)
{
    return dialog.findChild<QLabel *>(QStringLiteral("lblTitle"))->text();
}

// Reads a settings key as text; the cases compare it with "1" and "2".
QString stored(const QString &key)
{
    return openSettings()->value(key).toString();
}

void store(const QString &key, const QString &value)
{
    openSettings()->setValue(key, value);
}

} // namespace

// The HDMI audio, HDBaseT and HD card dialogs: the gateway's audio senders,
// and the per-port choice kept in "Config.ini".
class tst_AudioSourceDialogs : public QObject
{
    Q_OBJECT

    PortFixture fixture;

private slots:
    void initTestCase() { QVERIFY(fixture.online()); }
    void init()
    {
        // Every case starts with the connected flag set, whatever an earlier case left.
        fixture.host->connected = true;
        const auto settings = openSettings();
        // Removing both groups makes "absent" real for the load cases and keeps a previous row's
        // value from passing a store check.
        settings->remove("HDMI");
        settings->remove("HDBaset");
        // A fresh capture lets settle() and nothingSentBefore() see only what this case writes.
        fixture.startFresh();
    }

    // The input tree's "Analog Audio" / "Digital Audio": applied without a
    // window, sent and stored.
    void hdmiAppliedWithoutShowing_data()
    {
        QTest::addColumn<bool>("digital");
        QTest::addColumn<QByteArray>("wire");
        QTest::addColumn<QString>("value");
        // Analog maps to the "A" command and "1", digital to "D" and "2".
        QTest::newRow("analog") << false << QByteArray("$5AudioA!") << "1";
        QTest::newRow("digital") << true << QByteArray("$5AudioD!") << "2";
    }
    void hdmiAppliedWithoutShowing()
    {
        QFETCH(bool, digital);
        QFETCH(QByteArray, wire);
        QFETCH(QString, value);
        // Storing the opposite value means the final check can only pass if apply() wrote the
        // choice; e.g. the digital row starts at "1" and must end at "2".
        store("HDMI/audioType5", digital ? "1" : "2"); // the opposite of the choice
        // apply() must also raise exactly one si_setMonitorSendCommand echo.
        QSignalSpy echoes(fixture.host, &CBaseHost::si_setMonitorSendCommand);
        bool shown = false;
        {
            // The dialog is destroyed at the end of this block, before any check, so the command
            // must go out without the window ever being shown.
            CDlgHDMISetting dialog;
            dialog.setPort(5);
            dialog.setPortName("[5]Desk");
            dialog.loadAudioType();
            dialog.setAudioType(digital);
            dialog.apply();
            // Read inside the block, since the dialog is gone after it.
            shown = dialog.isVisible();
        }
        QVERIFY(!shown);
        QCOMPARE(fixture.settle(wire.size()), wire);
        QCOMPARE(echoes.count(), 1);
        QCOMPARE(stored("HDMI/audioType5"), value);
    }

    // The stored choice decides the checked option; absent means the first,
    // anything but 1 the second.
    void storedChoiceIsLoaded_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("second");
        QTest::newRow("hdmi absent") << "HDMI/audioType5" << QString() << false;
        QTest::newRow("hdmi 2") << "HDMI/audioType5" << "2" << true;
        QTest::newRow("hdmi 7") << "HDMI/audioType5" << "7" << true;
        // Input and output keys are separate rows because each has its own load method.
        QTest::newRow("hdbaset input absent") << "HDBaset/inputType5" << QString() << false;
        QTest::newRow("hdbaset input 2") << "HDBaset/inputType5" << "2" << true;
        QTest::newRow("hdbaset output 1") << "HDBaset/outputType5" << "1" << false;
        QTest::newRow("hdbaset output 2") << "HDBaset/outputType5" << "2" << true;
        QTest::newRow("hdbaset output 7") << "HDBaset/outputType5" << "7" << true;
    }
    void storedChoiceIsLoaded()
    {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(bool, second);
        // An empty value leaves the key absent, as init removed the group.
        if (!value.isEmpty())
            store(key, value);
        if (key.startsWith("HDMI")) {
            CDlgHDMISetting dialog;
            dialog.setPort(5);
            dialog.loadAudioType();
            QCOMPARE(radio(dialog, "Rbn_Digital")->isChecked(), second);
            QCOMPARE(radio(dialog, "Rbn_Simulate")->isChecked(), !second);
        } else {
            CDlgHDBasetSetting dialog;
            dialog.setPort(5);
            // The key's name picks the loader: input keys use loadInputType, output keys
            // loadOutputType.
            key.contains("input") ? dialog.loadInputType() : dialog.loadOutputType();
            QCOMPARE(radio(dialog, "Rbn_Digital")->isChecked(), second);
            QCOMPARE(radio(dialog, "Rbn_Simulate")->isChecked(), !second);
        }
    }

    void hdbasetOk_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<bool>("network");
        QTest::addColumn<QByteArray>("wire");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::newRow("input phoenix") << 0 << false << QByteArray("$7AudioA!") << "HDBaset/inputType7" << "1";
        QTest::newRow("input network") << 0 << true << QByteArray("$7AudioD!") << "HDBaset/inputType7" << "2";
        // The output direction adds "Out" to the command and stores under outputTypeN.
        QTest::newRow("output phoenix") << 1 << false << QByteArray("$7AudioAOut!") << "HDBaset/outputType7" << "1";
        QTest::newRow("output network") << 1 << true << QByteArray("$7AudioDOut!") << "HDBaset/outputType7" << "2";
        // Direction 2 must send and store nothing even though network is checked.
        QTest::newRow("other direction") << 2 << true << QByteArray() << QString() << QString();
    }
    void hdbasetOk()
    {
        QFETCH(int, direction);
        QFETCH(bool, network);
        QFETCH(QByteArray, wire);
        QFETCH(QString, key);
        QFETCH(QString, value);
        CDlgHDBasetSetting dialog;
        dialog.setPort(7);
        dialog.setDirection(direction);
        // Shown first so the OK click has a visible window to close.
        dialog.show();
        radio(dialog, network ? "Rbn_Digital" : "Rbn_Simulate")->setChecked(true);
        QTest::mouseClick(dialog.findChild<QPushButton *>("btnOK"), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        if (wire.isEmpty()) {
            // A marker written now must be the first thing the device sees, which shows the click
            // sent nothing.
            QVERIFY(fixture.nothingSentBefore());
            // No HDBaset key of either direction may appear.
            QVERIFY(openSettings()->allKeys().filter("HDBaset").isEmpty());
        } else {
            QCOMPARE(fixture.settle(wire.size()), wire);
            QCOMPARE(stored(key), value);
        }
    }

    // The matrix view's entry for output 7 with "2" stored.
    void hdbasetOutputRoundTrip()
    {
        store("HDBaset/outputType7", "2");
        CDlgHDBasetSetting dialog;
        dialog.setPort(7);
        dialog.setPortName("Center Video7...");
        dialog.setDirection(1);
        dialog.loadOutputType();
        QVERIFY(radio(dialog, "Rbn_Digital")->isChecked());
        QCOMPARE(radio(dialog, "Rbn_Digital")->text(), QStringLiteral("Network infrared serial input"));
        // The title joins the translated caption with the port name set above.
        QCOMPARE(titleOf(dialog), QStringLiteral("HDBaset phoenix/network infrared serial select(Center Video7...)"));
        // The slot is called directly; the window is never shown.
        dialog.on_btnOK_clicked();
        // 12 is the length of "$7AudioDOut!": "$7" plus "AudioD" plus "Out!".
        QCOMPARE(fixture.settle(12), QByteArray("$7AudioDOut!"));
        QCOMPARE(stored("HDBaset/outputType7"), QStringLiteral("2"));
    }

    // Without a link the choice is stored all the same.
    void storedWithoutLink()
    {
        // With the link down, apply() still stores; nothing is checked on the wire.
        fixture.unlink();
        CDlgHDMISetting dialog;
        dialog.setPort(4);
        dialog.setAudioType(true);
        dialog.apply();
        // Digital on port 4 stores "2" under audioType4.
        QCOMPARE(stored("HDMI/audioType4"), QStringLiteral("2"));
        // Relinking here matters because init only sets the connected flag and does not link.
        QVERIFY(fixture.linkUp());
    }

    void closeButtonsSendAndStoreNothing()
    {
        CDlgHDMISetting hdmi;
        hdmi.setPort(5);
        CDlgHDBasetSetting hdbaset;
        hdbaset.setPort(5);
        hdbaset.setDirection(0);
        CDlgHDCardSetting card;
        card.setPort(5);
        // A choice is checked on the card so that closing must discard it rather than send it.
        radio(card, "Rbn_Net")->setChecked(true);
        for (QDialog *dialog : std::initializer_list<QDialog *>{&hdmi, &hdbaset, &card}) {
            dialog->show();
            QTest::mouseClick(dialog->findChild<QPushButton *>("m_pBtnCloseDialog"), Qt::LeftButton);
            QVERIFY(!dialog->isVisible());
        }
        // No key in either group may exist after the three closes.
        QVERIFY(openSettings()->allKeys().filter(QRegularExpression("HDMI|HDBaset")).isEmpty());
        QVERIFY(fixture.nothingSentBefore());
    }

    void hdCard_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("outputSide");
        QTest::addColumn<QString>("choice");
        QTest::addColumn<QByteArray>("wire");
        QTest::newRow("input phoenix") << "[2]Desk" << false << "Rbn_PhenixHead" << QByteArray("$2AudioA!");
        QTest::newRow("input network") << "[2]Desk" << false << "Rbn_Net" << QByteArray("$2AudioD!");
        QTest::newRow("output phoenix") << "Out2" << true << "Rbn_PhenixHead" << QByteArray("$2AudioAOut!");
        QTest::newRow("output network") << "Out2" << true << "Rbn_Net" << QByteArray("$2AudioDOut!");
        // An empty name ignores the output flag, so the input command "$2AudioD!" goes out;
        // titles() checks isOutputSide() the same way.
        QTest::newRow("empty name keeps the input side") << "" << true << "Rbn_Net" << QByteArray("$2AudioD!");
        // With no option checked, OK sends nothing.
        QTest::newRow("neither checked") << "Out2" << true << QString() << QByteArray();
    }
    void hdCard()
    {
        QFETCH(QString, name);
        QFETCH(bool, outputSide);
        QFETCH(QString, choice);
        QFETCH(QByteArray, wire);
        CDlgHDCardSetting dialog;
        // Neither option starts checked, which is what makes the last row reachable.
        QVERIFY(!radio(dialog, "Rbn_PhenixHead")->isChecked());
        QVERIFY(!radio(dialog, "Rbn_Net")->isChecked());
        dialog.setPort(2);
        dialog.setPortName(name, outputSide);
        if (!choice.isEmpty())
            radio(dialog, choice.toLatin1().constData())->setChecked(true);
        dialog.show();
        // The card's OK button has the object name pushButton.
        QTest::mouseClick(dialog.findChild<QPushButton *>("pushButton"), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        if (wire.isEmpty())
            QVERIFY(fixture.nothingSentBefore());
        else
            QCOMPARE(fixture.settle(wire.size()), wire);
        // The card's choice must leave no HDBaset key in any row.
        QVERIFY(openSettings()->allKeys().filter("HDBaset").isEmpty());
    }

    void titles_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("dialog");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("outputSide");
        QTest::addColumn<QString>("title");
        QTest::newRow("hdmi") << ":/english" << 0 << "[5]Desk" << false << "HDMI Analog digital audio select([5]Desk)";
        // Without a name the title is a different caption, not the named one with empty
        // parentheses.
        QTest::newRow("hdmi, no name") << ":/english" << 0 << "" << false << "HDMI Analog to digital audio options";
        QTest::newRow("hdbaset, no name")
            << ":/english" << 1 << "" << false << "HDBaset phoenix/network infrared serial input";
        QTest::newRow("card input") << ":/english" << 2 << "[2]Desk" << false
                                    << "HD Input Card Infrared Serial Select([2]Desk)";
        QTest::newRow("card output") << ":/english" << 2 << "Out2" << true
                                     << "HD Output Card Infrared Serial Select(Out2)";
        QTest::newRow("card, no name") << ":/english" << 2 << "" << true << "HD select infrared serial input";
        QTest::newRow("hdmi, chinese") << ":/chinese" << 0 << "[5]Desk" << false << "HDMI模拟数字音频选择([5]Desk)";
    }
    void titles()
    {
        QFETCH(QString, language);
        QFETCH(int, dialog);
        QFETCH(QString, name);
        QFETCH(bool, outputSide);
        QFETCH(QString, title);
        // The translator is installed before construction and removed before the comparison, so
        // the title must be fixed when the dialog is built or named.
        fixture.setLanguage(language);
        QScopedPointer<QDialog> shown;
        if (dialog == 0) {
            auto *d = new CDlgHDMISetting;
            d->setPortName(name);
            shown.reset(d);
        } else if (dialog == 1) {
            auto *d = new CDlgHDBasetSetting;
            d->setPortName(name);
            shown.reset(d);
        } else {
            auto *d = new CDlgHDCardSetting;
            d->setPortName(name, outputSide);
            // isOutputSide() holds only for the output flag with a non-empty name.
            QCOMPARE(d->isOutputSide(), outputSide && !name.isEmpty());
            shown.reset(d);
        }
        fixture.setLanguage(QString());
        QCOMPARE(titleOf(*shown), title);
    }

    // A left press anywhere on the window but a button starts a drag.
    void dragging()
    {
        CDlgHDBasetSetting dialog;
        // Placed at (200, 200) so the drag's offset can be read straight off pos().
        dialog.move(200, 200);
        dialog.show();
        // Waiting for exposure makes mapToGlobal give real screen coordinates.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QWidget *title = dialog.findChild<QLabel *>("lblTitle");
        const QPoint local = title->rect().center();
        const QPoint global = title->mapToGlobal(local);
        QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(title, &press);
        // A move during a drag reports no button of its own, but the left button held in buttons.
        QMouseEvent move(QEvent::MouseMove, local + QPoint(-40, 25), global + QPoint(-40, 25), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(title, &move);
        // 200 - 40 = 160 and 200 + 25 = 225: the window moved by exactly the mouse's offset from
        // the press.
        QCOMPARE(dialog.pos(), QPoint(160, 225));
    }
};

// Widgets need a full QApplication, hence QTEST_MAIN here.
QTEST_MAIN(tst_AudioSourceDialogs)
#include "tst_audiosourcedialogs.moc"
