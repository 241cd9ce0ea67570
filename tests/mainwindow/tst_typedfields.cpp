// Fields that set a device value, typed key by key as a user does, in the
// main window's own dialogs against the fake device: nothing goes out while
// a value is being typed; when editing ends with a whole value within the
// field's range exactly its command goes out; anything else gets a notice,
// sends nothing and shows the value in force again. What the program writes
// into the field meanwhile (another wall shown) is the value in force.

#include "mainwindowfixture.h"
#include "modalcloser.h"

#include "cdlginputsignalcharinfo.h"
#include "cdlgipcardsetting.h"
#include "cdlgscreengroupsetting.h"
#include "cdlgsplicecaptionsetting.h"
#include "creplypoll.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>

namespace {

QString range(int minimum, int maximum)
{
    return QStringLiteral("Please type a whole number from %1 to %2.").arg(minimum).arg(maximum);
}

// The notice of a field that takes a fixed number of digits.
QString digits(int count, int minimum, int maximum)
{
    const QLatin1Char zero('0');
    return QStringLiteral("Please type %1 digits, from %2 to %3.")
        .arg(count)
        .arg(minimum, count, 10, zero)
        .arg(maximum, count, 10, zero);
}

} // namespace

class tst_TypedFields : public QObject
{
    Q_OBJECT

private:
    MainWindowFixture fixture;
    std::unique_ptr<CDlgInputSignalCharInfo> caption;

    // Types over what the field shows, as a user selects it and types: no
    // key may reach the device before the field is finished.
    void typeOver(QLineEdit *edit, const QString &typed)
    {
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        for (const QChar key : typed) {
            QTest::keyClick(edit, key.toLatin1());
            QCOMPARE(fixture.takeSent(), QByteArray());
        }
    }

    // The dialog that holds `field`, opened and filled as the device would
    // leave it; returns the field.
    QLineEdit *open(const QString &dialog, const QString &field)
    {
        QWidget *owner = nullptr;
        if (dialog == "mapping") {
            auto *mapping = fixture.window->findChild<CDlgScreenGroupSetting *>();
            // Wall 2's panels are not reported yet: its counts are 0.
            mapping->parseReply(QStringLiteral("<VIR1,2,4>"));
            mapping->parseReply(QStringLiteral("<SIZE_X1,1920>"));
            mapping->parseReply(QStringLiteral("<VIR3,3,3>"));
            mapping->sl_setRowColumn(0, 2, 3);
            mapping->sl_setRowColumn(1, 4, 6);
            mapping->sl_setScreenMarginPix(0, 0, 0);
            g_pRuntimeState->setCurrentWall(1);
            fixture.child<QPushButton>("screenGroupButton")->click();
            owner = mapping;
        } else if (dialog == "subtitle" || dialog == "clock") {
            auto *subtitle = fixture.window->findChild<CDlgSpliceCaptionSetting *>();
            CBaseHost::instance()->portEntries = QStringList{"<Port /7/Out/PJ-HDMI/V1/V2>"};
            g_pRuntimeState->setCurrentWall(1);
            subtitle->refreshFromDevice();
            subtitle->show();
            subtitle->replyPoll()->stop();
            // What the device's read-back leaves in the fields.
            subtitle->parseCaptionReply(QStringLiteral("<^TitlePosH1,100>"));
            subtitle->parseCaptionReply(QStringLiteral("<^TitlePosV1,20>"));
            QComboBox *ports = subtitle->findChild<QComboBox *>("comboBox_SelectProt");
            ports->setCurrentIndex(ports->findText("7"));
            subtitle->parseCaptionReply(QStringLiteral("<^CLOCK_POS7,10,20>"));
            subtitle->replyPoll()->stop();
            const QStringList date{"2024", "02", "01", "00", "00", "00"};
            const char *const dateFields[] = {"lineEdit_timeyear", "lineEdit_timemoon", "lineEdit_timeday",
                                              "lineEdit_timetime", "lineEdit_timeMinute", "lineEdit_timeSecond"};
            for (int i = 0; i < 6; ++i)
                subtitle->findChild<QLineEdit *>(dateFields[i])->setText(date.at(i));
            owner = subtitle;
        } else if (dialog == "caption") {
            caption.reset(new CDlgInputSignalCharInfo(fixture.window.get(), 3));
            caption->replyPoll()->stop();
            caption->show();
            caption->parseOsdReply(QStringLiteral("<CharPos100,200>"));
            owner = caption.get();
        } else if (dialog == "ipcard") {
            CDlgIpCardSetting *card = fixture.window->getDlgIpCardSetting();
            card->direction = 1;
            card->setOutputPort(5);
            card->show();
            card->setRemoteGroupIP(QStringLiteral("239.1.1.1"));
            card->setRemoteGroupPort(QStringLiteral("6680"));
            owner = card;
        }
        QApplication::processEvents();
        return owner ? owner->findChild<QLineEdit *>(field) : nullptr;
    }

private slots:
    void initTestCase() { MainWindowFixture::initResources(); }
    void init()
    {
        QVERIFY(fixture.build());
        QVERIFY(fixture.linkUp());
        fixture.window->applyUserRights(1, "ADMIN", "Administrators", {""}, {}, {});
    }
    void cleanup()
    {
        caption.reset();
        fixture.tearDown();
    }

    // `finish`, steps in order: "return" presses Return in the field; "sync"
    // and "set" click the button that sends the field's value; "wall N"
    // clicks wall N's tab; "tab" presses Tab where the focus is; "type X"
    // types X over the field again.
    void keysThenFinish_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("finish");
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QString>("shown");

        const QString ret = QStringLiteral("return");
        const QByteArray none;
        const QString injected = QStringLiteral("5><#EraseTitle1");

        QTest::newRow("physical columns") << "mapping" << "lineEdit_X_Physics" << "12" << ret
                                          << QByteArray("<#VIR1,2,12><^SIZE><^LOGICVIR>") << "" << "12";
        QTest::newRow("physical columns past 16")
            << "mapping" << "lineEdit_X_Physics" << "20" << ret << none << range(1, 16) << "4";
        QTest::newRow("physical rows, abc") << "mapping" << "lineEdit_Y_Physics" << "abc" << ret << none
                                            << range(1, 18) << "2";
        QTest::newRow("virtual columns, 12a") << "mapping" << "lineEdit_X_Logic" << "12a" << ret << none
                                              << range(1, 16) << "3";
        QTest::newRow("virtual rows") << "mapping" << "lineEdit_Y_Logic" << "10" << ret
                                      << QByteArray("<#LOGICVIR1,10,3>") << "" << "10";
        // The program shows another wall's counts over what was typed: they
        // are the values in force, and a count the device has not reported
        // (0) never goes out.
        const QString wall2 = QStringLiteral("wall 2, tab, return");
        QTest::newRow("physical columns, then a wall not reported")
            << "mapping" << "lineEdit_X_Physics" << "5" << wall2 << none << "" << "0";
        // The program writes the very text typed: still its own.
        QTest::newRow("physical columns 0, then a wall not reported")
            << "mapping" << "lineEdit_X_Physics" << "0" << wall2 << none << "" << "0";
        QTest::newRow("physical columns of a wall not reported")
            << "mapping" << "lineEdit_X_Physics" << "5" << "wall 2, tab, type 6, return"
            << QByteArray("<^SIZE><^LOGICVIR>") << "" << "6";
        QTest::newRow("physical rows, then wall 3")
            << "mapping" << "lineEdit_Y_Physics" << "7" << "wall 3, tab, type 5, return"
            << QByteArray("<#VIR3,5,3><^SIZE><^LOGICVIR>") << "" << "5";
        QTest::newRow("virtual columns, then wall 2")
            << "mapping" << "lineEdit_X_Logic" << "9" << wall2 << none << "" << "6";
        QTest::newRow("virtual columns, then abc on wall 2")
            << "mapping" << "lineEdit_X_Logic" << "9" << "wall 2, type abc, return" << none << range(1, 16)
            << "6";
        QTest::newRow("spacing") << "mapping" << "lineEdit_Horizontal_spacing_X_2" << "15" << ret
                                 << QByteArray("<#MARGINH1,15>") << "" << "15";
        QTest::newRow("spacing, abc") << "mapping" << "lineEdit_Horizontal_spacing_X_2" << "abc" << ret << none
                                      << range(0, 255) << "0";
        QTest::newRow("spacing, a command") << "mapping" << "lineEdit_Vertical_spacing_Y_2" << injected << ret
                                            << none << range(0, 255) << "0";

        QTest::newRow("subtitle horizontal") << "subtitle" << "lineEdit_Char_X" << "120" << ret
                                             << QByteArray("<#TitlePosH1,120>") << "" << "120";
        QTest::newRow("subtitle horizontal, a command") << "subtitle" << "lineEdit_Char_X" << injected << ret << none
                                                        << range(0, 65535) << "100";
        QTest::newRow("subtitle horizontal, 12a") << "subtitle" << "lineEdit_Char_X" << "12a" << ret << none
                                                  << range(0, 65535) << "100";
        QTest::newRow("subtitle vertical, in tens") << "subtitle" << "lineEdit_Char_Y" << "1234" << ret
                                                    << QByteArray("<#TitlePosV1,123>") << "" << "1234";
        QTest::newRow("subtitle vertical past 2000") << "subtitle" << "lineEdit_Char_Y" << "2500" << ret << none
                                                     << range(0, 2000) << "200";

        QTest::newRow("clock X") << "clock" << "lineEdit_LocationX" << "300" << ret
                                 << QByteArray("<#CLOCK_POS7,300,20>") << "" << "300";
        QTest::newRow("clock Y, abc") << "clock" << "lineEdit_LocationY" << "abc" << ret << none << range(0, 65535)
                                      << "20";
        QTest::newRow("month") << "clock" << "lineEdit_timemoon" << "12" << "sync"
                               << QByteArray("<#Rtc_Clock2024/12/01/00/00/00/7>") << "" << "12";
        QTest::newRow("month 13, then sync") << "clock" << "lineEdit_timemoon" << "13" << "return, sync"
                                             << QByteArray("<#Rtc_Clock2024/02/01/00/00/00/4>") << digits(2, 1, 12)
                                             << "02";
        QTest::newRow("month 13, sync at once") << "clock" << "lineEdit_timemoon" << "13" << "sync" << none
                                                << digits(2, 1, 12) << "02";
        QTest::newRow("30 February") << "clock" << "lineEdit_timeday" << "30" << "sync" << none
                                     << "Please type a real date and time." << "30";
        QTest::newRow("hour 24") << "clock" << "lineEdit_timetime" << "24" << ret << none << digits(2, 0, 23) << "00";
        // The device reads the date by position: four digits of year, two
        // of each other part, as the clock's own example.
        QTest::newRow("the example date") << "clock" << "lineEdit_timemoon" << "01" << "sync"
                                          << QByteArray("<#Rtc_Clock2024/01/01/00/00/00/1>") << "" << "01";
        QTest::newRow("year 99") << "clock" << "lineEdit_timeyear" << "99" << "sync" << none << digits(4, 1000, 9999)
                                 << "2024";
        QTest::newRow("year of five digits") << "clock" << "lineEdit_timeyear" << "20245" << "sync" << none
                                             << digits(4, 1000, 9999) << "2024";
        QTest::newRow("month 0012") << "clock" << "lineEdit_timemoon" << "0012" << "sync" << none
                                    << digits(2, 1, 12) << "02";
        QTest::newRow("month of one digit") << "clock" << "lineEdit_timemoon" << "3" << "sync" << none
                                            << digits(2, 1, 12) << "02";
        QTest::newRow("second 60") << "clock" << "lineEdit_timeSecond" << "60" << ret << none << digits(2, 0, 59)
                                   << "00";

        QTest::newRow("caption X") << "caption" << "lineEdit_Char_X" << "500" << ret
                                   << QByteArray("<#CharPos500,200>") << "" << "500";
        QTest::newRow("caption Y, abc") << "caption" << "lineEdit_Char_Y" << "abc" << ret << none << range(0, 1000)
                                        << "200";
        QTest::newRow("caption X past 1000") << "caption" << "lineEdit_Char_X" << "1500" << ret << none
                                             << range(0, 1000) << "100";

        QTest::newRow("multicast port") << "ipcard" << "groupPort" << "5000" << "set"
                                        << QByteArray("<#GroupIP239.1.1.1><#GroupPort5000>") << "" << "5000";
        QTest::newRow("multicast port, abc") << "ipcard" << "groupPort" << "abc" << "set" << none
                                             << range(1, 65535) << "6680";
        QTest::newRow("multicast port, Return on abc")
            << "ipcard" << "groupPort" << "abc" << ret << none << range(1, 65535) << "6680";
    }
    void keysThenFinish()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, finish);
        QFETCH(QByteArray, sent);
        QFETCH(QString, notice);
        QFETCH(QString, shown);

        QLineEdit *edit = open(dialog, field);
        QVERIFY(edit);
        QWidget *owner = edit->window();
        if (finish.contains("tab")) {
            // Only the active window moves its focus.
            owner->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(owner));
        }
        const QString inForce = edit->text();
        fixture.takeSent();

        ModalCloser notices;
        typeOver(edit, typed);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(edit->text(), typed);
        QVERIFY(notices.texts.isEmpty());
        QVERIFY(inForce != typed);

        // What the field's steps sent, and what the main window sends for
        // the wall a tab shows (not the field's).
        QByteArray fromSteps;
        QByteArray fromWallSwitch;
        for (const QString &step : finish.split(", ")) {
            if (step == "return") {
                QTest::keyClick(edit, Qt::Key_Return);
            } else if (step == "sync") {
                owner->findChild<QPushButton *>("pushButton_Synctodevice")->click();
            } else if (step == "set") {
                owner->findChild<QPushButton *>("btnApply2")->click();
            } else if (step.startsWith("wall ")) {
                auto *tabs = owner->findChild<QTabBar *>();
                const int index = step.mid(5).toInt() - 1;
                QVERIFY(tabs && tabs->isTabEnabled(index));
                fromSteps += fixture.takeSent();
                QTest::mouseClick(tabs, Qt::LeftButton, Qt::NoModifier, tabs->tabRect(index).center());
                QCOMPARE(tabs->currentIndex(), index);
                fromWallSwitch += fixture.takeSent();
            } else if (step == "tab") {
                QWidget *focus = QApplication::focusWidget();
                QVERIFY(focus);
                QTest::keyClick(focus, Qt::Key_Tab);
                QVERIFY(!edit->hasFocus());
            } else if (step.startsWith("type ")) {
                fromSteps += fixture.takeSent();
                typeOver(edit, step.mid(5));
                if (QTest::currentTestFailed())
                    return;
            } else {
                QFAIL(qPrintable("no such step: " + step));
            }
        }
        fromSteps += fixture.takeSent();
        // No layout of no rows or no columns, whoever sent it.
        const QByteArray wire = fromWallSwitch + fromSteps;
        for (const QByteArray &layout : {QByteArray("<#VIR"), QByteArray("<#LOGICVIR")}) {
            for (int at = wire.indexOf(layout); at >= 0; at = wire.indexOf(layout, at + 1)) {
                const QByteArray command = wire.mid(at, wire.indexOf('>', at) + 1 - at);
                QVERIFY2(!command.contains(",0,") && !command.endsWith(",0>"), command.constData());
            }
        }
        QCOMPARE(fromSteps, sent);
        QCOMPARE(notices.texts, notice.isEmpty() ? QStringList() : QStringList(notice));
        QCOMPARE(edit->text(), shown);
    }

    // A field typed into and then left by closing its dialog: Close, the
    // title bar's close button and Escape drop what was typed, and Ok sends
    // each field once. A button that does not close lets the field finish
    // after its own command.
    void closingWhileTyping_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("closeBy"); // a button's name, or "Escape"
        QTest::addColumn<QByteArray>("sent");
        QTest::addColumn<bool>("stillOpen");
        QTest::addColumn<QString>("notice");
        QTest::addColumn<QString>("shown");

        const QByteArray none;
        QTest::newRow("caption, Close") << "caption" << "lineEdit_Char_X" << "444" << "m_pBtnCancel" << none << false
                                        << "" << "100";
        QTest::newRow("caption, title bar") << "caption" << "lineEdit_Char_Y" << "150" << "m_pBtnCloseDialog"
                                            << none << false << "" << "200";
        QTest::newRow("caption, Escape") << "caption" << "lineEdit_Char_X" << "444" << "Escape" << none << false << ""
                                         << "100";
        QTest::newRow("caption, abc then Close") << "caption" << "lineEdit_Char_X" << "abc" << "m_pBtnCancel" << none
                                                 << false << "" << "100";
        QTest::newRow("caption, Ok") << "caption" << "lineEdit_Char_X" << "321" << "m_pBtnOK"
                                     << QByteArray("<#CharSpeed0><#CharPos321,200>") << false << "" << "321";
        QTest::newRow("caption, abc then Ok") << "caption" << "lineEdit_Char_X" << "abc" << "m_pBtnOK"
                                              << QByteArray("<#CharSpeed0>") << true << range(0, 1000) << "100";
        QTest::newRow("caption, then a direction") << "caption" << "lineEdit_Char_X" << "444" << "pushButton_Left"
                                                   << QByteArray("<#CharDir1><#CharPos444,200>") << true << ""
                                                   << "444";

        QTest::newRow("subtitle, Close") << "subtitle" << "lineEdit_Char_X" << "300" << "m_pBtnCancel" << none
                                         << false << "" << "100";
        QTest::newRow("subtitle, title bar") << "subtitle" << "lineEdit_Char_Y" << "50" << "btnCloseDialog" << none
                                             << false << "" << "200";
        // Escape does not close this dialog, and does not finish the field.
        QTest::newRow("subtitle, Escape") << "subtitle" << "lineEdit_Char_X" << "300" << "Escape" << none << true
                                          << "" << "300";
        QTest::newRow("subtitle, abc then Close") << "subtitle" << "lineEdit_Char_Y" << "abc" << "m_pBtnCancel"
                                                  << none << false << "" << "200";
        QTest::newRow("subtitle, Ok") << "subtitle" << "lineEdit_Char_X" << "300" << "m_pBtnOK"
                                      << QByteArray("<#TitlePosH1,300><#TitlePosV1,20>") << false << "" << "300";

        // The wall mapping closes with the wall's subtitle update only.
        QTest::newRow("mapping, title bar") << "mapping" << "lineEdit_Y_Logic" << "10" << "btnCloseDialog"
                                            << QByteArray("<#TitleUpdate1>") << false << "" << "2";
    }
    void closingWhileTyping()
    {
        QFETCH(QString, dialog);
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, closeBy);
        QFETCH(QByteArray, sent);
        QFETCH(bool, stillOpen);
        QFETCH(QString, notice);
        QFETCH(QString, shown);

        QLineEdit *edit = open(dialog, field);
        QVERIFY(edit);
        QWidget *owner = edit->window();
        owner->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(owner));
        fixture.takeSent();

        ModalCloser notices;
        typeOver(edit, typed);
        if (QTest::currentTestFailed())
            return;
        if (closeBy == "Escape") {
            QTest::keyClick(edit, Qt::Key_Escape);
        } else {
            auto *button = owner->findChild<QAbstractButton *>(closeBy);
            QVERIFY(button);
            QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        }
        QCOMPARE(fixture.takeSent(), sent);
        QCOMPARE(owner->isVisible(), stillOpen);
        QCOMPARE(notices.texts, notice.isEmpty() ? QStringList() : QStringList(notice));
        // What a dialog kept for the next opening shows.
        QCOMPARE(edit->text(), shown);
    }

    // Leaving a changed field takes its value as Return does; leaving it
    // unchanged, or pressing Return on what the program left empty, takes
    // nothing and says nothing.
    void focusLeavingFinishesAnEdit()
    {
        QLineEdit *edit = open("mapping", "lineEdit_Y_Logic");
        QLineEdit *other = edit->window()->findChild<QLineEdit *>("lineEdit_X_Logic");
        edit->window()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(edit->window()));
        fixture.takeSent();
        ModalCloser notices;
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(edit, '7');
        QCOMPARE(fixture.takeSent(), QByteArray());
        other->setFocus();
        QCOMPARE(fixture.takeSent(), QByteArray("<#LOGICVIR1,7,3>"));
        edit->setFocus();
        other->setFocus();
        QCOMPARE(fixture.takeSent(), QByteArray());

        QLineEdit *caption = open("caption", "lineEdit_Char_X");
        caption->setText(QString());
        fixture.takeSent();
        QTest::keyClick(caption, Qt::Key_Return);
        QCOMPARE(fixture.takeSent(), QByteArray());
        QVERIFY(notices.texts.isEmpty());
    }
};

QTEST_MAIN(tst_TypedFields)
#include "tst_typedfields.moc"
