// Return typed on a real keyboard into the fields of three dialogs: each
// field does its own action and nothing else. Qt would make the dialogs'
// push buttons automatic defaults, and Return in a field then pressed the
// first of them: the EDID copy, the caption's picture chooser, the IP port
// dialog's close button.

#include "cdatamatrixoutput.h"
#include "cdlgedidwindws_in.h"
#include "cdlginputsignalcharinfo.h"
#include "cdlgipcardsetting.h"
#include "cmainview.h"
#include "cscenematrix.h"
#include "ctreewidgetsignal.h"
#include "creplypoll.h"
#include "cusableportmgr.h"
#include "mainwindowaccess.h"
#include "platformwindow.h"
#include "realinputfixture.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

using namespace RealInputSupport;

class TestRealInputReturnKey : public QObject
{
    Q_OBJECT

private:
    MainWindowFixture f;
    const QByteArray marker = QByteArrayLiteral("<#END>");

    CTreeWidgetSignal *tree() const { return f.window->getSignalTreeWidget(); }

    // A step's condition: once `quiet` holds, whatever the device has been
    // sent so far has arrived and is cleared, so that only what follows is
    // compared.
    RealInput::Condition deviceSettledWhen(const std::function<bool()> &quiet)
    {
        auto written = std::make_shared<bool>(false);
        return [this, quiet, written] {
            if (!*written) {
                if (!quiet())
                    return false;
                CBaseHost::instance()->writeBytes(marker);
                *written = true;
            }
            if (!f.device->receivedCommands().contains(marker))
                return false;
            f.device->clearReceived();
            return true;
        };
    }

    // Clicks into a field, types into it and presses Return there.
    static void typeAndReturn(RealInput &input, const std::function<QLineEdit *()> &field, const QString &text,
                              const RealInput::Condition &tookReturn)
    {
        input.click([field] { return globalCentre(field()); })
            .waitFor("the field has the focus", [field] { return field()->hasFocus(); })
            .type(text)
            .waitFor("the text is typed", [field, text] { return field()->text().endsWith(text); })
            .key(QStringLiteral("Return"))
            .waitFor("the field took Return", tookReturn);
    }
    static void typeAndReturn(RealInput &input, const std::function<QLineEdit *()> &field, const QString &text,
                              bool *returned)
    {
        typeAndReturn(input, field, text, [returned] { return *returned; });
    }
    // The position fields take Return themselves: it shows as the position
    // arriving at the device.
    RealInput::Condition positionsSent(int count) const
    {
        return [this, count] { return f.device->receivedCommands().count("<#CharPos12,34>") == count; };
    }

private slots:
    void initTestCase()
    {
        MainWindowFixture::initResources();
        QVERIFY(f.build());
        MainWindowAccess::setWindow(f.window.get());
        QVERIFY(f.linkUp());
        f.signInAsAdministrator();
        // Output 1 on the matrix page: the EDID dialog offers it as a source.
        addScannedOutputs(f.window.get(), {1});
        Platform::showMaximized(f.window.get());
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        tree()->setCurrentItem(g_pTreeWidgetSignalMgr->itemOfPort(3));
        f.takeSent();
    }
    void cleanupTestCase()
    {
        MainWindowAccess::setWindow(nullptr);
        f.tearDown();
    }

    // Return in the EDID file field sends nothing: the file goes only with
    // the Update button, and the copy only with its own button.
    void edidFileField()
    {
        const auto dialog = [] { return shownDialog<CDlgEDIDWindws_In>(); };
        bool returned = false;
        RealInput input;
        input.setRescue(rescue);
        input.waitFor("the EDID dialog is mapped",
                      [dialog] { return dialog() && dialog()->windowHandle()->isExposed(); });
        input.waitFor("watching the file field", [&] {
            connect(dialog()->findChild<QLineEdit *>("lineEdit_UpdataUrl"), &QLineEdit::returnPressed,
                          [&returned] { returned = true; });
            return true;
        });
        typeAndReturn(input, [dialog] { return dialog()->findChild<QLineEdit *>("lineEdit_UpdataUrl"); },
                      QStringLiteral("/tmp/edid.bin"), &returned);
        input.check("nothing else opened", [dialog] { return QApplication::activeModalWidget() == dialog(); })
            .click([dialog] { return globalCentre(dialog()->findChild<QToolButton *>("toolButton_close")); })
            .waitFor("the dialog closes", [dialog] { return !dialog(); });

        QTimer::singleShot(0, tree(), &CTreeWidgetSignal::sl_EDID_WindwsInput);
        QVERIFY2(input.finish(), qPrintable(input.failure()));
        QCOMPARE(f.takeSent(), QByteArray());
    }

    // Return in Content sends and opens nothing; Return in either position
    // field sends the position.
    void captionFields()
    {
        const auto dialog = [] { return shownDialog<CDlgInputSignalCharInfo>(); };
        const auto field = [dialog](const char *name) {
            return [dialog, name] { return dialog()->findChild<QLineEdit *>(QLatin1String(name)); };
        };
        bool content = false;
        RealInput input;
        input.setRescue(rescue);
        input.waitFor("the caption dialog is mapped",
                      [dialog] { return dialog() && dialog()->windowHandle()->isExposed(); })
            .waitFor("its opening queries are over",
                     deviceSettledWhen([dialog] { return !dialog()->replyPoll()->isActive(); }))
            .waitFor("watching the fields", [&] {
                connect(field("lineEdit_Fontchar")(), &QLineEdit::returnPressed, [&content] { content = true; });
                return true;
            });
        const auto onlyTheCaptionDialog = [dialog] { return QApplication::activeModalWidget() == dialog(); };
        typeAndReturn(input, field("lineEdit_Fontchar"), QStringLiteral("Hall"), &content);
        input.check("nothing opened for Content", onlyTheCaptionDialog);
        input.click([field] { return globalCentre(field("lineEdit_Char_X")()); })
            .waitFor("X has the focus", [field] { return field("lineEdit_Char_X")()->hasFocus(); })
            .type(QStringLiteral("12"))
            .waitFor("X is typed", [field] { return field("lineEdit_Char_X")()->text() == QLatin1String("12"); });
        // Leaving X for Y sends nothing yet: the position needs both.
        typeAndReturn(input, field("lineEdit_Char_Y"), QStringLiteral("34"), positionsSent(1));
        input.check("nothing opened for Vertical", onlyTheCaptionDialog)
            .click([field] { return globalCentre(field("lineEdit_Char_X")()); })
            .waitFor("X has the focus again", [field] { return field("lineEdit_Char_X")()->hasFocus(); })
            .key(QStringLiteral("Return"))
            .waitFor("X took Return", positionsSent(2))
            .check("nothing opened for Horizontal", onlyTheCaptionDialog)
            .click([dialog] { return globalCentre(dialog()->findChild<QPushButton *>("m_pBtnCancel")); })
            .waitFor("the dialog closes", [dialog] { return !dialog(); });

        QTimer::singleShot(0, tree(), &CTreeWidgetSignal::sl_InputSignalSetTextInfo);
        QVERIFY2(input.finish(), qPrintable(input.failure()));
        QCOMPARE(f.takeSent(), QByteArray("<#CharPos12,34><#CharPos12,34>"));
        QVERIFY(!shownDialog<QFileDialog>());
    }

    // Return in a field of the IP port dialog leaves the dialog open and
    // sends nothing; its Set buttons send.
    void ipPortDialogStaysOpen()
    {
        CDlgIpCardSetting *dialog = f.window->getDlgIpCardSetting();
        // As the matrix page's output menu opens it.
        dialog->setOutputPort(5);
        dialog->direction = 1;
        dialog->updateControls();
        QVERIFY(showExposed(dialog));
        f.takeSent();
        bool returned = false;
        auto *ip = dialog->findChild<QLineEdit *>("ip1");
        connect(ip, &QLineEdit::returnPressed, [&returned] { returned = true; });
        RealInput input;
        input.setRescue(rescue);
        typeAndReturn(input, [ip] { return ip; }, QStringLiteral("10.0.0.9"), &returned);
        input.check("the dialog is still open", [dialog] { return dialog->isVisible(); })
            .check("nothing else opened", [] { return !QApplication::activeModalWidget(); });
        QVERIFY2(input.finish(), qPrintable(input.failure()));
        QCOMPARE(f.takeSent(), QByteArray());
        dialog->hide();
    }
};

LUMARION_REAL_INPUT_MAIN(TestRealInputReturnKey)
#include "tst_realinputreturnkey.moc"
