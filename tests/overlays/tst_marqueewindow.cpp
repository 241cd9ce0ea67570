// The marquee in the main window: its state on a fresh project, and the
// settings dialog that its double-click opens, written to the project and
// applied to the marquee only when the write succeeded.

#include "../mainwindow/mainwindowfixture.h"
#include "cdatabaseproject.h"
#include "cdlglablescollsetting.h"
#include "clabelscoll.h"
#include "../mainwindow/modalcloser.h"
#include "readonlypath.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSpinBox>
#include <QSqlQuery>
#include <QTextEdit>

namespace {

// Tests the marquee inside a full main window, which MainWindowFixture builds for each slot and
// tears down after it. marqueeTexts opens the current project database separately and lists every
// ctm_Text row of CTitleMarquee, so a slot can compare what the dialog stored with what the label
// shows. editMarquee queues a zero-delay timer before the double-click; the double-click opens the
// settings dialog modally, and the timer then fires inside that dialog's event loop. It runs the
// slot's action on the active modal widget and rejects the dialog if it is still open, so the
// double-click can return.
QStringList marqueeTexts()
{
    QStringList texts;
    CDataBaseProject db(currentProjectPath);
    db.execBound(QStringLiteral("SELECT ctm_Text FROM CTitleMarquee"));
    while (db.query->next())
        texts << db.query->value(0).toString();
    db.close();
    return texts;
}

// Matches the appended time at the very end of the text, trailing space included: 20 characters in
// all.
const QRegularExpression kTime(QStringLiteral("\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d $"));

} // namespace

class tst_MarqueeWindow : public QObject
{
    Q_OBJECT

private:
    MainWindowFixture fixture;

    CLabelScoll *marquee() const { return fixture.child<CLabelScoll>("m_pLblScoll"); }

    // Double-clicks the marquee and lets `act` work on the dialog it opens.
    void editMarquee(const std::function<void(CDlgLableScollSetting *)> &act)
    {
        bool seen = false;
        // A zero-delay singleShot fires only once an event loop runs, here the loop of the modal
        // dialog that the double-click below opens. seen stays false if the active modal widget is
        // not a CDlgLableScollSetting.
        QTimer::singleShot(0, this, [&] {
            auto *dialog = qobject_cast<CDlgLableScollSetting *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            seen = true;
            act(dialog);
            // A dialog still open after the action, for example after a refused write, is rejected
            // here so that mouseDClick returns.
            if (dialog->isVisible())
                dialog->reject();
        });
        QTest::mouseDClick(marquee(), Qt::LeftButton);
        QVERIFY(seen);
    }

private slots:
    void initTestCase() { MainWindowFixture::initResources(); }
    void init() { QVERIFY(fixture.build()); }
    void cleanup() { fixture.tearDown(); }

    void freshProject()
    {
        CLabelScoll *label = marquee();
        QVERIFY(label->isHidden());
        QVERIFY(label->text().startsWith(QStringLiteral("   Corp.   ")));
        QVERIFY2(kTime.match(label->text()).hasMatch(), qPrintable(label->text()));
        // 11 characters of default text plus the 20-character time.
        QCOMPARE(label->text().size(), 11 + 20);
        QCOMPARE(label->fontColor(), QColor(0, 0, 255));
        QCOMPARE(label->speed(), 30);
        QVERIFY(label->isScrolling()); // the 30 ms timer runs, hidden or not

        // Shown, it moves one pixel a tick to the left.
        label->resize(300, 15);
        label->show();
        // More than two pixels means several real ticks have landed, not just one.
        QTRY_VERIFY_WITH_TIMEOUT(label->offset() > 2, 30000);
    }

    void okWritesAndApplies()
    {
        QStringList preset;
        editMarquee([&](CDlgLableScollSetting *dialog) {
            // Records the fields the dialog opened with, which must match the label: direction 0,
            // speed 30, blue, time shown and the default text.
            preset << QString::number(dialog->direction()) << QString::number(dialog->speed())
                   << dialog->fontColor().name() << QString::number(dialog->isShowTime()) << dialog->text();
            // The apostrophe and the percent sign must come back from the database exactly as
            // typed.
            dialog->findChild<QTextEdit *>("m_pTextEdit")->setPlainText(QStringLiteral("It's 100%"));
            dialog->findChild<QPushButton *>("btnOK")->click();
        });
        QCOMPARE(preset, QStringList({"0", "30", "#0000ff", "1", "   Corp.   "}));
        // After the write the table holds a single row, with the new text.
        QCOMPARE(marqueeTexts(), QStringList({"It's 100%"}));
        QVERIFY(marquee()->text().startsWith(QStringLiteral("It's 100%")));
        QVERIFY(kTime.match(marquee()->text()).hasMatch());

        // The next start reads it back.
        g_pMainWidget = nullptr;
        fixture.window.reset(new Widget);
        g_pMainWidget = fixture.window.get();
        QVERIFY(marquee()->text().startsWith(QStringLiteral("It's 100%")));
        QCOMPARE(marqueeTexts(), QStringList({"It's 100%"}));
    }

    void cancelPathsChangeNothing_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("Cancel") << "btnCancel";
        QTest::newRow("close button") << "m_pBtnCloseDialog";
    }
    void cancelPathsChangeNothing()
    {
        QFETCH(QString, button);
        const QString before = marquee()->text();
        editMarquee([&](CDlgLableScollSetting *dialog) {
            dialog->findChild<QTextEdit *>("m_pTextEdit")->setPlainText(QStringLiteral("Changed"));
            // The direction is changed as well; the check below shows that it was not applied.
            dialog->findChild<QComboBox *>("m_pCbxDirector")->setCurrentIndex(2);
            dialog->findChild<QPushButton *>(qPrintable(button))->click();
        });
        QCOMPARE(marqueeTexts(), QStringList({"   Corp.   "}));
        // Only the first 11 characters are compared, because the appended time may have moved on
        // in the meantime.
        QCOMPARE(marquee()->text().left(11), before.left(11));
        QCOMPARE(marquee()->direction(), 0);
    }

    void refusedWriteChangesNothing()
    {
        // The project file stays read-only for the lifetime of readOnly. Where the file system
        // refuses this, the slot is skipped.
        ReadOnlyPath readOnly(currentProjectPath, ReadOnlyPath::File);
        if (!readOnly.isReadOnly())
            QSKIP("the file system cannot make the project read-only here");
        ModalCloser closer;
        // The failed write must log this warning; with ignoreMessage, QtTest fails the slot if the
        // warning never comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^Marquee settings not stored in the project:"));
        bool stayedOpen = false;
        editMarquee([&](CDlgLableScollSetting *dialog) {
            dialog->findChild<QTextEdit *>("m_pTextEdit")->setPlainText(QStringLiteral("Lost"));
            dialog->findChild<QSpinBox *>("m_pSpinBoxSpeed")->setValue(80);
            dialog->findChild<QPushButton *>("btnOK")->click();
            // Read inside the action, before editMarquee rejects the dialog: a failed write leaves
            // the dialog open.
            stayedOpen = dialog->isVisible();
        });
        QVERIFY(stayedOpen);
        // One notice, with why: the main window's own notice stays away.
        QCOMPARE(closer.texts, QStringList({QStringLiteral("The scroll title settings cannot be saved to the project!\n"
                                                          "The change was not stored in the project: the project "
                                                          "file or its folder is read-only.")}));
        QCOMPARE(marqueeTexts(), QStringList({"   Corp.   "}));
        QVERIFY(marquee()->text().startsWith(QStringLiteral("   Corp.   ")));
        // Neither the new text nor the speed 80 reached the label.
        QCOMPARE(marquee()->speed(), 30);
    }
};

QTEST_MAIN(tst_MarqueeWindow)
#include "tst_marqueewindow.moc"
