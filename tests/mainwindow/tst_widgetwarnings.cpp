// The main window's small controls that do not talk to the device: the
// warning button and pop-up, the volume button and slider, the title's
// scrolling caption with its stored settings, and the help and logo links.

#include "../users/modalscript.h"
#include "apppaths.h"
#include "cdatabaseproject.h"
#include "cdlglablescollsetting.h"
#include "clabelscoll.h"
#include "cwarnpop.h"
#include "runtimestate.h"
#include "testappfolder.h"
#include "widget.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QSlider>
#include <QSqlQuery>
#include <QTextCharFormat>
#include <QtTest>

#include <memory>

namespace {

// Looks up the named descendant of parent with the given type, QWidget by default. findChild gives
// nullptr when nothing matches, and every caller dereferences the result at once, so a renamed
// object name stops the test at its first use.
template <typename T = QWidget>
T *child(QObject *parent, const char *name)
{
    return parent->findChild<T *>(QLatin1String(name));
}

// Renders the icon at 32 x 32 and converts it to ARGB32, so two icons compare pixel for pixel with
// QImage equality whatever format their source files load in.
QImage iconImage(const QIcon &icon)
{
    return icon.pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
}

// Counts the caption rows of the current project through a connection of its own, which is closed
// before the count is returned.
int marqueeRows()
{
    CDataBaseProject db(currentProjectPath);
    db.query->exec(QStringLiteral("SELECT count(*) FROM CTitleMarquee"));
    // -1 marks a query that produced no row, which keeps a failed read apart from an empty table
    // (0).
    const int rows = db.query->next() ? db.query->value(0).toInt() : -1;
    db.close();
    return rows;
}

} // namespace

// Stands in for the desktop's handler of opened addresses.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    // Every address the handler received, in order. The tests check both the count and the first
    // entry.
    QList<QUrl> urls;

public slots:
    // setUrlHandler invokes this slot by its name, the string "open", with the QUrl. Renaming the
    // slot breaks every registration in this file.
    void open(const QUrl &url) { urls.append(url); }
};

// init builds each test on a fresh app folder and a new window, so no project row or widget state
// carries over from one test to the next.
class TestWidgetWarnings : public QObject
{
    Q_OBJECT

private:
    // Reset in cleanup after the window, so the window is gone before its folder is.
    std::unique_ptr<TestAppFolder> folder;
    std::unique_ptr<Widget> window;
    // g_pRuntimeState points here from initTestCase until cleanupTestCase.
    RuntimeState state;

    // g_pMainWidget is set only once the window is fully constructed. cleanup clears it before
    // destroying the window.
    void build()
    {
        window.reset(new Widget);
        g_pMainWidget = window.get();
    }
    CWarnPop *popup() const { return window->findChild<CWarnPop *>(); }
    QPushButton *warnButton() const { return child<QPushButton>(window.get(), "pushButton_warn"); }
    CLabelScoll *marquee() const { return child<CLabelScoll>(window.get(), "m_pLblScoll"); }
    // The warning mark is read from the button's style sheet, which names warnActive.png while the
    // mark is on. No flag is consulted.
    bool warnActive() const { return warnButton()->styleSheet().contains(QLatin1String("warnActive.png")); }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(resources);
        // Registered for the help tests, which switch the window's language and compare translated
        // text.
        Q_INIT_RESOURCE(translations);
        registerSharedMetaTypes();
        g_pRuntimeState = &state;
    }
    // A fresh folder means a new project, which freshProjectGetsTheDefaultCaption relies on when
    // it expects exactly one caption row.
    void init()
    {
        folder.reset(new TestAppFolder);
        QVERIFY(folder->isValid());
        folder->applyToProcess();
        build();
    }
    void cleanup()
    {
        g_pMainWidget = nullptr;
        window.reset();
        folder.reset();
    }
    void cleanupTestCase()
    {
        g_pRuntimeState = nullptr;
    }

    void warningButtonMarksUnseenWarnings()
    {
        // The pop-up position is compared in global coordinates, so the window must be mapped and
        // exposed first.
        window->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QVERIFY(!warnActive());

        window->addWarning(QStringLiteral("Input 1 at 80 degrees"));
        QVERIFY(warnActive());
        QCOMPARE(popup()->warningCount(), 1);

        // Opening the pop-up: placed centred under the button, marked seen.
        warnButton()->click();
        QVERIFY(popup()->isVisible());
        QVERIFY(!warnActive());
        // The expected x is centred under the button. For example, a button at global x 1000 that
        // is 40 wide, with a pop-up 300 wide, gives 1000 + 20 - 150 = 870. The expected y is the
        // button's bottom edge.
        const QPoint corner = warnButton()->mapToGlobal(QPoint(0, warnButton()->height()));
        QCOMPARE(popup()->pos(),
                 QPoint(corner.x() + warnButton()->width() / 2 - popup()->width() / 2, corner.y()));

        // What arrives while it is open is seen at once.
        window->addWarning(QStringLiteral("Output 2 at 85 degrees"));
        // The expected texts show that replacing at 1 changes the entry warningText reads at 0.
        window->replaceWarning(1, QStringLiteral("Input 1 at 82 degrees"));
        QVERIFY(!warnActive());
        QCOMPARE(popup()->warningText(0), QStringLiteral("Input 1 at 82 degrees"));
        QCOMPARE(popup()->warningText(1), QStringLiteral("Output 2 at 85 degrees"));

        warnButton()->click();
        QVERIFY(!popup()->isVisible());
        window->replaceWarning(0, QStringLiteral("Input 1 at 90 degrees"));
        QVERIFY(warnActive());
        // Taking warnings away never clears the mark.
        window->removeWarning(0);
        window->removeWarning(0);
        // By now the count is already 0. The test expects an index past the end to change nothing.
        window->removeWarning(5);
        QCOMPARE(popup()->warningCount(), 0);
        QVERIFY(warnActive());
    }

    // 20 is the boundary: 19 reports state 1 (low) and 20 reports state 2 (high). Rows 0 and 100
    // cover the slider's ends.
    void volumeButtonMutesAndRestores_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("picture");
        QTest::newRow("19 is low") << 19 << 1 << ":/images/sound.png";
        QTest::newRow("20 is high") << 20 << 2 << ":/images/sound-high.png";
        QTest::newRow("0 is low") << 0 << 1 << ":/images/sound.png";
        QTest::newRow("100 is high") << 100 << 2 << ":/images/sound-high.png";
    }
    void volumeButtonMutesAndRestores()
    {
        QFETCH(int, level);
        QFETCH(int, state);
        QFETCH(QString, picture);
        auto *slider = child<QSlider>(window.get(), "volumeSlider");
        auto *button = child<QPushButton>(window.get(), "volumeButton");
        QCOMPARE(window->volumeState(), 1);
        // QSlider signals only on a change. Moving the slider away from the target first
        // guarantees that the second setValue is a change. Level 0 moves to 50 first, every other
        // level to 0.
        slider->setValue(level == 0 ? 50 : 0);
        slider->setValue(level);
        QCOMPARE(window->volumeState(), state);

        // One click mutes: state 0 and the audio-off icon. A second click brings back the state
        // the level gave, with its low or high picture.
        button->click();
        QCOMPARE(window->volumeState(), 0);
        QCOMPARE(iconImage(button->icon()), iconImage(QIcon(":/images/buttons/audio_off.png")));
        button->click();
        QCOMPARE(window->volumeState(), state);
        QCOMPARE(iconImage(button->icon()), iconImage(QIcon(picture)));

        // Moving the slider ends a mute as well.
        button->click();
        // One step up, except at 100, which steps down to 99 so the value stays in range and still
        // changes. For example, 19 becomes 20 and 100 becomes 99.
        slider->setValue(level == 100 ? 99 : level + 1);
        QVERIFY(window->volumeState() != 0);
    }

    void freshProjectGetsTheDefaultCaption()
    {
        // With show-time on, the text is followed by the time.
        const QRegularExpression withTime(QStringLiteral("^   Corp\\.   \\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d $"));
        // Exactly one row, because the fresh project from init was written once by the first
        // window.
        QCOMPARE(marqueeRows(), 1);
        QVERIFY2(withTime.match(marquee()->text()).hasMatch(), qPrintable(marquee()->text()));
        QVERIFY(marquee()->isShowTime());
        QCOMPARE(marquee()->direction(), 0);
        QCOMPARE(marquee()->speed(), 30);
        QCOMPARE(marquee()->format().font().family(), QStringLiteral("song typeface"));
        QCOMPARE(marquee()->format().font().pointSize(), 16);
        QCOMPARE(marquee()->fontColor(), QColor(0, 0, 255));
        QCOMPARE(marquee()->backgroundColor(), QColor(213, 235, 248, 0));

        // The next start reads the same settings back and adds no row.
        window.reset();
        build();
        QCOMPARE(marqueeRows(), 1);
        QVERIFY2(withTime.match(marquee()->text()).hasMatch(), qPrintable(marquee()->text()));
        QCOMPARE(marquee()->format().font().family(), QStringLiteral("song typeface"));
        QCOMPARE(marquee()->format().font().pointSize(), 16);
        QCOMPARE(marquee()->fontColor(), QColor(0, 0, 255));
        QCOMPARE(marquee()->backgroundColor(), QColor(213, 235, 248, 0));
        QCOMPARE(marquee()->speed(), 30);
    }

    void storedCaptionSettingsAreApplied()
    {
        // The window is destroyed first, so the edited row is what the next window reads at
        // construction.
        window.reset();
        {
            CDataBaseProject db(currentProjectPath);
            // The values are bound, not spliced into the statement, so the quotes and %1 reach the
            // table as typed. "not a colour" is expected to give an invalid background colour, and
            // show-time type 0 turns the time off.
            QVERIFY(db.execBound(QStringLiteral("UPDATE CTitleMarquee set ctm_Direct = ?,ctm_Speed = ?,ctm_Font = ?,"
                                                "ctm_FontColor = ?,ctm_FontBackground = ?,ctm_ShowTimeType = ?,"
                                                "ctm_Text = ?"),
                                 {"2", "55", QFont("Serif", 20).toString(), "#ff0000", "not a colour", "0",
                                  "Welcome 'home' %1"}));
            // Commits the update before the new window opens the project to read it.
            db.database.commit();
            db.close();
        }
        build();
        QCOMPARE(marquee()->direction(), 2);
        QCOMPARE(marquee()->speed(), 55);
        QCOMPARE(marquee()->format().font().family(), QStringLiteral("Serif"));
        QCOMPARE(marquee()->format().font().pointSize(), 20);
        QCOMPARE(marquee()->fontColor(), QColor(255, 0, 0));
        QVERIFY(!marquee()->backgroundColor().isValid());
        QVERIFY(!marquee()->isShowTime());
        QCOMPARE(marquee()->text(), QStringLiteral("Welcome 'home' %1"));
    }

    void captionDialogAppliesOnlyWhenAccepted_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("cancelled") << false;
        QTest::newRow("accepted") << true;
    }
    void captionDialogAppliesOnlyWhenAccepted()
    {
        QFETCH(bool, accept);
        QStringList presetTexts;
        // mouseDClick blocks inside the dialog's modal loop, so this zero-delay timer runs once
        // that loop is up. It reads the presets, enters the new values and closes the dialog, all
        // before mouseDClick returns.
        QTimer::singleShot(0, this, [&] {
            auto *dialog = qobject_cast<CDlgLableScollSetting *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            presetTexts << dialog->text() << QString::number(dialog->speed());
            QTextCharFormat format;
            format.setFont(QFont("Serif", 12));
            dialog->setTextAndFormat(format, QStringLiteral("New caption"));
            // The accepted branch checks these values: direction 1, speed 80, green text and the
            // time off.
            dialog->setSettings(1, Qt::green, Qt::black, 80, false);
            accept ? dialog->accept() : dialog->reject();
        });
        QTest::mouseDClick(marquee(), Qt::LeftButton);
        QCOMPARE(presetTexts, (QStringList{QStringLiteral("   Corp.   "), QStringLiteral("30")}));
        if (accept) {
            QCOMPARE(marquee()->text(), QStringLiteral("New caption"));
            QCOMPARE(marquee()->direction(), 1);
            QCOMPARE(marquee()->speed(), 80);
            QVERIFY(!marquee()->isShowTime());
            QCOMPARE(marquee()->fontColor(), QColor(Qt::green));
            // The family as the dialog's font list resolves it.
            QCOMPARE(marquee()->format().font().family(), QFontInfo(QFont(QStringLiteral("Serif"))).family());
        } else {
            // startsWith, because the time still follows the text while show-time stays on.
            QVERIFY(marquee()->text().startsWith(QStringLiteral("   Corp.   ")));
            QCOMPARE(marquee()->direction(), 0);
            QCOMPARE(marquee()->speed(), 30);
            QVERIFY(marquee()->isShowTime());
        }
    }

    void helpOpensTheManualOfTheLanguage_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<QString>("manual");
        // The manual's path depends only on the language index: 0 picks the first path and 1 the
        // second. F1 is expected to open the same file as the button.
        const QString cn = QStringLiteral("/helptext/PDF_CN/QUORLANE_Instruction_Manual(CN).pdf");
        const QString en = QStringLiteral("/helptext/PDF_EN/QUORLANE_Instruction_Manual(EN).pdf");
        QTest::newRow("Chinese button") << 0 << false << cn;
        QTest::newRow("English button") << 1 << false << en;
        QTest::newRow("English F1") << 1 << true << en;
    }
    void helpOpensTheManualOfTheLanguage()
    {
        QFETCH(int, language);
        QFETCH(bool, byKey);
        QFETCH(QString, manual);
        // An empty file at the expected path is enough for the manual to count as installed. It is
        // removed before the assertions.
        QVERIFY(QDir().mkpath(QFileInfo(appDir + manual).path()));
        QFile installed(appDir + manual);
        QVERIFY(installed.open(QIODevice::WriteOnly));
        installed.close();
        UrlRecorder recorder;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
        window->setLanguageIndex(language);
        if (byKey)
            QTest::keyClick(window.get(), Qt::Key_F1);
        else
            child<QPushButton>(window.get(), "helpButton")->click();
        // The handler is unset before any QCOMPARE, because a failing compare returns early and
        // would leave the recorder registered for the next test.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QVERIFY(QFile::remove(appDir + manual));
        QCOMPARE(recorder.urls.size(), 1);
        QCOMPARE(recorder.urls.first().toLocalFile(), appDir + manual);
    }

    // Without the manual F1 says so, in the language of the console, and
    // opens nothing.
    void helpWithoutTheManualSaysSo_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("notice");
        QTest::newRow("English") << 1 << QStringLiteral("The user manual is not installed.");
        QTest::newRow("Chinese") << 0 << QStringLiteral("未安装用户手册。");
    }
    void helpWithoutTheManualSaysSo()
    {
        QFETCH(int, language);
        QFETCH(QString, notice);
        UrlRecorder recorder;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
        window->setLanguageIndex(language);
        ModalScript modals;
        // Dismisses the single message box, whose text is then compared with the notice of that
        // language.
        modals.answer(true);
        QTest::keyClick(window.get(), Qt::Key_F1);
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QCOMPARE(recorder.urls.size(), 0);
        QCOMPARE(modals.seen.size(), 1);
        QCOMPARE(modals.seen.first().text, notice);
    }

    void logoOpensTheCompanySite()
    {
        UrlRecorder recorder;
        // Both schemes are routed, so whichever one the translated address uses reaches the
        // recorder. The expected URL is built the same way, through fromUserInput.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &recorder, "open");
        child<QPushButton>(window.get(), "btn_logo")->click();
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QCOMPARE(recorder.urls.size(), 1);
        QCOMPARE(recorder.urls.first(), QUrl::fromUserInput(Widget::tr("CompanyWebsite")));
    }
};

// Creates the application object and runs each private slot as a test, with init and cleanup
// around every one.
QTEST_MAIN(TestWidgetWarnings)
#include "tst_widgetwarnings.moc"
