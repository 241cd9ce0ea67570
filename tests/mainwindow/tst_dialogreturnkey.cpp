// Return in the console's dialogs, offscreen: a field does its own action
// and nothing else, and a push button answers Return only while it has the
// focus. Qt would make the dialogs' push buttons automatic defaults, and
// Return in a field then pressed the first of them: the EDID copy, the
// caption's picture chooser, the IP port dialog's close button. The
// real-input test presses the same keys through an X server; this one runs
// with every build.

#include "mainwindowfixture.h"
#include "modalcloser.h"

#include "cdatamatrixoutput.h"
#include "cdlgedidwindws_in.h"
#include "cdlginputsignalcharinfo.h"
#include "cdlgipcardsetting.h"
#include "cmainview.h"
#include "creplypoll.h"
#include "cscenematrix.h"
#include "ctreewidgetsignal.h"
#include "cusableportmgr.h"

#include <QLineEdit>

#include <functional>

namespace {

// Every modal window that comes up besides `dialog` and the message boxes
// (a ModalCloser's) is noted by class and closed, so that a button pressed
// by mistake cannot hold the test in its own loop.
class OtherModals : public QObject
{
public:
    explicit OtherModals(const std::function<QWidget *()> &dialog)
    {
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, [this, dialog] {
            QWidget *modal = QApplication::activeModalWidget();
            if (!modal || modal == dialog() || !modal->isVisible() || qobject_cast<CDlgInputOrMessage *>(modal))
                return;
            opened << QLatin1String(modal->metaObject()->className());
            if (auto *box = qobject_cast<QDialog *>(modal))
                box->reject();
            else
                modal->close();
        });
        m_timer.start();
    }
    QStringList opened;

private:
    QTimer m_timer;
};

} // namespace

class tst_DialogReturnKey : public QObject
{
    Q_OBJECT

private:
    MainWindowFixture f;

    CTreeWidgetSignal *tree() const { return f.window->getSignalTreeWidget(); }

    // The dialog a row opens: how it comes up, and the dialog once it has.
    struct Dialog
    {
        std::function<void()> open;
        std::function<QDialog *()> shown;
    };

    Dialog dialog(const QString &name)
    {
        if (name == QLatin1String("EDID")) {
            return {[this] { QTimer::singleShot(0, tree(), &CTreeWidgetSignal::sl_EDID_WindwsInput); },
                    [] { return shownDialog<CDlgEDIDWindws_In>(); }};
        }
        if (name == QLatin1String("caption")) {
            return {[this] { QTimer::singleShot(0, tree(), &CTreeWidgetSignal::sl_InputSignalSetTextInfo); },
                    [] { return shownDialog<CDlgInputSignalCharInfo>(); }};
        }
        // As the matrix page's output menu opens it.
        CDlgIpCardSetting *ipPort = f.window->getDlgIpCardSetting();
        return {[ipPort] {
                    ipPort->setOutputPort(5);
                    ipPort->direction = 1;
                    ipPort->updateControls();
                    ipPort->show();
                },
                [] { return shownDialog<CDlgIpCardSetting>(); }};
    }

private slots:
    void initTestCase()
    {
        MainWindowFixture::initResources();
        QVERIFY(f.build());
        QVERIFY(f.linkUp());
        f.signInAsAdministrator();
        // Output 1 on the matrix page: the EDID dialog offers it as a source.
        addScannedOutputs(f.window.get(), {1});
        f.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
        tree()->setCurrentItem(g_pTreeWidgetSignalMgr->itemOfPort(3));
    }
    void cleanupTestCase() { f.tearDown(); }

    void returnKey_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QStringList>("typed"); // field, text, field, text, ...
        QTest::addColumn<QString>("focus");     // what has the focus at Return: the last field when empty
        QTest::addColumn<QByteArray>("sent");

        // The file goes only with the Update button, the copy only with its
        // own button.
        QTest::newRow("EDID file field") << "EDID" << QStringList{"lineEdit_UpdataUrl", "/tmp/edid.bin"} << ""
                                         << QByteArray();
        QTest::newRow("caption content") << "caption" << QStringList{"lineEdit_Fontchar", "Hall"} << ""
                                         << QByteArray();
        // The position fields take Return themselves: the position is sent.
        QTest::newRow("caption vertical position")
            << "caption" << QStringList{"lineEdit_Char_X", "12", "lineEdit_Char_Y", "34"} << ""
            << QByteArray("<#CharPos12,34>");
        QTest::newRow("IP port address") << "IP port" << QStringList{"ip1", "10.0.0.9"} << "" << QByteArray();
        // A button that has the focus is pressed by Return, as by a click.
        QTest::newRow("EDID copy button with the focus") << "EDID" << QStringList() << "pushButton_OK"
                                                        << QByteArray("1EDIDTo3.");
    }
    void returnKey()
    {
        QFETCH(QString, dialog);
        QFETCH(QStringList, typed);
        QFETCH(QString, focus);
        QFETCH(QByteArray, sent);

        const Dialog d = this->dialog(dialog);
        ModalCloser notices;
        OtherModals others(d.shown);
        QString failure;
        bool done = false;
        bool stayedOpen = false;
        QByteArray after;
        // Runs inside the dialog's own loop once it is up and active.
        const auto pressReturn = [&]() -> QString {
            QDialog *shown = d.shown();
            // Whatever the dialog asks the device on opening is over.
            if (auto *caption = qobject_cast<CDlgInputSignalCharInfo *>(shown)) {
                if (!QTest::qWaitFor([caption] { return !caption->replyPoll()->isActive(); }, 30000))
                    return QStringLiteral("the caption dialog's opening queries never ended");
            }
            f.takeSent();
            QWidget *last = nullptr;
            for (int i = 0; i + 1 < typed.size(); i += 2) {
                auto *field = shown->findChild<QLineEdit *>(typed.at(i));
                if (!field)
                    return QStringLiteral("no field ") + typed.at(i);
                field->setFocus();
                field->clear();
                QTest::keyClicks(field, typed.at(i + 1));
                last = field;
            }
            if (!focus.isEmpty())
                last = shown->findChild<QWidget *>(focus);
            if (!last)
                return QStringLiteral("nothing to take the focus: ") + focus;
            last->setFocus();
            if (!last->hasFocus())
                return QStringLiteral("%1 does not take the focus").arg(last->objectName());
            QTest::keyClick(last, Qt::Key_Return);
            after = f.takeSent();
            stayedOpen = shown->isVisible();
            if (stayedOpen)
                shown->reject();
            return QString();
        };
        QTimer act;
        act.setInterval(10);
        connect(&act, &QTimer::timeout, this, [&] {
            QDialog *shown = d.shown();
            if (!shown)
                return;
            // The offscreen platform activates a window only the first
            // time it shows.
            QApplication::setActiveWindow(shown);
            if (!QTest::qWaitForWindowActive(shown))
                return;
            act.stop();
            failure = pressReturn();
            done = true;
        });
        act.start();
        d.open();
        QVERIFY2(QTest::qWaitFor([&] { return done; }, 30000), "the dialog did not come up");
        QVERIFY2(failure.isEmpty(), qPrintable(failure));

        QCOMPARE(after, sent);
        QVERIFY2(others.opened.isEmpty(), qPrintable(QStringLiteral("opened: ") + others.opened.join(", ")));
        QCOMPARE(notices.texts, QStringList());
        QVERIFY(stayedOpen);
    }
};

QTEST_MAIN(tst_DialogReturnKey)
#include "tst_dialogreturnkey.moc"
