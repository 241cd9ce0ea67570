// The main window's side of the input tree's menu: the dialogs of the
// other libraries it opens for the tree, and the reports it passes on.

#include "../users/modalscript.h"
#include "cdlgipcardsettings.h"
#include "ctreewidgetsignal.h"
#include "cvideopreviewwidget.h"
#include "mainwindowfixture.h"
#include "signalservices.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>

using Opener = void (CTreeWidgetSignal::*)();
// Registers the pointer-to-member type so it can be a QTest data column and be read back with
// QFETCH.
Q_DECLARE_METATYPE(Opener)

class TestWidgetInputMenu : public QObject
{
    Q_OBJECT

private:
    // One fixture for the whole run, built in initTestCase. Device links, stored settings and the
    // window's dialogs carry over from test to test.
    MainWindowFixture f;
    CTreeWidgetSignal *tree() const { return f.window->getSignalTreeWidget(); }

    void selectInput(int port)
    {
        // Finds the tree item through the global manager by port number. The selection decides
        // which input every menu action applies to.
        tree()->setCurrentItem(g_pTreeWidgetSignalMgr->itemOfPort(port));
    }

private slots:
    // The window must be built, linked to the device and signed in as administrator before any
    // menu action is tried.
    void initTestCase()
    {
        MainWindowFixture::initResources();
        QVERIFY(f.build());
        QVERIFY(f.linkUp());
        f.signInAsAdministrator();
    }
    void cleanupTestCase() { f.tearDown(); }
    void init()
    {
        // Port 3 is selected before every test. takeSent then discards what the selection sent, so
        // each waitForReceived sees only commands caused by the test itself.
        selectInput(3);
        f.takeSent(); // whatever the selection sent, once it has arrived
    }

    void dialogsOpenForTheInput_data()
    {
        QTest::addColumn<Opener>("open");
        QTest::addColumn<QString>("dialog");
        QTest::newRow("Property") << &CTreeWidgetSignal::sl_Property << "CDlgInPropery";
        QTest::newRow("Volume setting") << &CTreeWidgetSignal::sl_VolumnSetting << "CVolumnSettingDialog";
        QTest::newRow("signal adjust") << &CTreeWidgetSignal::sl_SignalAdjust << "CDlgSignalAdjust";
        QTest::newRow("Station Mark") << &CTreeWidgetSignal::sl_InputSignalSetTextInfo << "CDlgInputSignalCharInfo";
        QTest::newRow("Image cropping") << &CTreeWidgetSignal::sl_SignalTailor << "CDlgSignalTailor";
        QTest::newRow("Test mode") << &CTreeWidgetSignal::sl_GraphicalTestModeInput << "CDlgGraphicalTestMode";
        QTest::newRow("EDID") << &CTreeWidgetSignal::sl_EDID_WindwsInput << "CDlgEDIDWindws_In";
        QTest::newRow("HDBaset setting") << &CTreeWidgetSignal::sl_HDBasetSetting << "CDlgHDBasetSetting";
        QTest::newRow("camera of an input") << &CTreeWidgetSignal::sl_addCamera << "CDlgAddCamera";
        QTest::newRow("Color setting") << &CTreeWidgetSignal::sl_SetTextColor << "CDlgSetColor";
    }
    // ModalScript records each modal dialog that opens and answers it with false. Exactly one
    // dialog of the named class must open per action.
    void dialogsOpenForTheInput()
    {
        QFETCH(Opener, open);
        QFETCH(QString, dialog);
        ModalScript modal;
        modal.answer(false);
        (tree()->*open)();
        QCOMPARE(modal.seen.size(), 1);
        QCOMPARE(modal.seen.first().className, dialog);
    }

    // Applied without a window: the audio command and the stored choice.
    void hdmiAudio()
    {
        // Digital audio on port 3 sends "$3AudioD!" and stores "2" under HDMI/audioType3. Analog
        // sends "$3AudioA!" and stores "1".
        tree()->sl_HDMISetting_Digital();
        QVERIFY(f.device->waitForReceived("$3AudioD!"));
        QCOMPARE(f.folder->config(QStringLiteral("HDMI/audioType3")).toString(), QStringLiteral("2"));
        tree()->sl_HDMISetting_Analog();
        QVERIFY(f.device->waitForReceived("$3AudioA!"));
        QCOMPARE(f.folder->config(QStringLiteral("HDMI/audioType3")).toString(), QStringLiteral("1"));
    }

    void ipCardDialogShowsWithoutWaiting()
    {
        CDlgIPCardSettings *dialog = f.window->getDlgIPCardSettings();
        tree()->sl_IpCardSetting();
        // The dialog is visible as soon as the call returns, with no modal script involved, so it
        // is shown without blocking. It takes the selected port, 3.
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->inputPort(), 3);
        QVERIFY(f.device->waitForReceived("SetIP3."));
        dialog->hide();
    }

    // The IP card's sources are named in central control's add/edit dialog,
    // in its URL mode, which the window hands to the IP card dialog.
    void ipSourcesAreNamedInTheAddEditDialog()
    {
        CDlgIPCardSettings *dialog = f.window->getDlgIPCardSettings();
        // The table is emptied first, so the row count checked at the end counts only this
        // addition.
        dialog->clearSourceTable();
        QString offeredName;
        QString offeredUrl;
        bool hexShown = true;
        ModalScript script;
        // Runs on the add/edit dialog while it is modal. It records the offered defaults and
        // whether the hex box shows, then fills in a name and URL and confirms with BtnOK.
        script.answer(false, [&](QWidget *editor) {
            auto *name = editor->findChild<QLineEdit *>(QStringLiteral("TextName"));
            auto *url = editor->findChild<QLineEdit *>(QStringLiteral("TextCmd"));
            offeredName = name->text();
            offeredUrl = url->text();
            hexShown = !editor->findChild<QWidget *>(QStringLiteral("CheckHex"))->isHidden();
            name->setText(QStringLiteral("Gate"));
            url->setText(QStringLiteral("rtsp://127.0.0.1:8554/gate"));
            editor->findChild<QPushButton *>(QStringLiteral("BtnOK"))->click();
        });
        dialog->findChild<QPushButton *>(QStringLiteral("btn_addItem"))->click();

        QCOMPARE(offeredName, QStringLiteral("Name"));
        QCOMPARE(offeredUrl, QStringLiteral("rtsp://192.168.1.191:6868/stream"));
        QVERIFY(!hexShown);
        // The fields are padded with zero bytes: "Gate" (4) plus 36 makes 40 bytes. The
        // 26-character URL plus 74 makes 100 bytes.
        QVERIFY(f.device->waitForReceived(QByteArray("<#AddRtspName/1/Gate") + QByteArray(36, '\0') + '>'));
        QVERIFY(f.device->waitForReceived(QByteArray("<#AddRtspUrl/1/rtsp://127.0.0.1:8554/gate")
                                          + QByteArray(74, '\0') + '>'));
        QCOMPARE(dialog->rowWidgets().size(), 1);
        dialog->clearSourceTable();
    }

    void reportsReachTheTreesDialogs()
    {
        // A rename reported by the tree for port 3 must reach the preview widget once, with the
        // same port.
        QSignalSpy renamed(f.window->getVideoPreviewWidget(), &CVideoPreviewWidget::si_ReName);
        emit tree()->si_ReName(3);
        QCOMPARE(renamed.count(), 1);
        QCOMPARE(renamed.first().first().toUInt(), 3u);

        QSignalSpy volume(SignalServices::portReports(), &CPortReports::si_updatePortVolumnVal);
        QSignalSpy model(SignalServices::portReports(), &CPortReports::si_updateInputmodel);
        emit f.window->si_updatePortVolumnVal(3, 40);
        emit f.window->si_updateInputmodel();
        // The volume report may arrive later, so it is awaited for up to 30 s. The model report is
        // checked once the volume report has arrived. Argument 1 of the volume report carries the
        // value 40.
        QTRY_COMPARE_WITH_TIMEOUT(volume.count(), 1, 30000);
        QCOMPARE(volume.first().at(1).toInt(), 40);
        QCOMPARE(model.count(), 1);
    }
};

QTEST_MAIN(TestWidgetInputMenu)
#include "tst_widgetinputmenu.moc"
