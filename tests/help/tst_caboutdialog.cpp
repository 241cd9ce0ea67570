// The About dialog: its texts in each language, the hidden device box and
// its setters, and the web address handed to the desktop.

#include "caboutdialog.h"

#include <QDesktopServices>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

namespace {

// Returns the text of the label with this object name, or else of the push button. If neither
// exists, it returns a "<missing name>" string, so a failing QCOMPARE shows which widget was not
// found instead of dereferencing a null pointer.
QString text(const QWidget *dialog, const char *name)
{
    if (auto *label = dialog->findChild<QLabel *>(QLatin1String(name)))
        return label->text();
    if (auto *button = dialog->findChild<QPushButton *>(QLatin1String(name)))
        return button->text();
    return QStringLiteral("<missing %1>").arg(QLatin1String(name));
}

} // namespace

// Stands in for the desktop's handler of web addresses.
class UrlRecorder : public QObject
{
    Q_OBJECT

public:
    // Every address handed to open, in call order, with duplicates kept, so two clicks give two
    // equal entries.
    QList<QUrl> urls;

public slots:
    // Registered through QDesktopServices::setUrlHandler by the method name "open", so it must
    // stay a slot with exactly this name and a QUrl argument; openUrl then calls it instead of the
    // desktop browser.
    void open(const QUrl &url) { urls.append(url); }
};

class TestCAboutDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Registered before any test, because the dialogs load their pictures and the ":/english"
        // and ":/chinese" translations from these resources.
        Q_INIT_RESOURCE(resources);
        Q_INIT_RESOURCE(translations);
    }

    // Each row pairs a translation path with the four texts expected under it. The empty path
    // installs no translator, so the form's untranslated texts appear; their spacing after
    // "Version:" and "Release Date:" differs from the English translation's.
    void textsOfEachLanguage_data()
    {
        QTest::addColumn<QString>("translation");
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("company");
        QTest::addColumn<QString>("web");
        QTest::newRow("English") << ":/english" << "Version: V4.2.4" << "Release Date: 2025-07-28"
                                 << "Example Company" << "Web:";
        QTest::newRow("Chinese") << ":/chinese" << QStringLiteral("版本： V4.2.4")
                                 << QStringLiteral("发布日期：2025-07-28") << QStringLiteral("示例公司")
                                 << QStringLiteral("网站：");
        QTest::newRow("no translator") << "" << "Version:  V4.2.4" << "Release Date:2025-07-28"
                                       << "company name" << "Web:";
    }
    void textsOfEachLanguage()
    {
        QFETCH(QString, translation);
        QFETCH(QString, version);
        QFETCH(QString, date);
        QFETCH(QString, company);
        QFETCH(QString, web);
        QTranslator translator;
        // Installed before the dialog is built, because the constructor fills its texts through tr
        // at that moment.
        if (!translation.isEmpty()) {
            QVERIFY(translator.load(translation));
            QCoreApplication::installTranslator(&translator);
        }
        CAboutDialog dialog;
        QCOMPARE(text(&dialog, "lbl_softwarename"), QStringLiteral("Lumarion_4WP"));
        QCOMPARE(text(&dialog, "lblVersion"), version);
        QCOMPARE(text(&dialog, "lblReleaseDate"), date);
        QCOMPARE(text(&dialog, "lblCompanyName"), company);
        QCOMPARE(text(&dialog, "lblCompanyUrl"), web);
        // The button's text is only checked when a translation is loaded; its untranslated text is
        // not asserted.
        if (!translation.isEmpty())
            QCOMPARE(text(&dialog, "btnUrl"), QStringLiteral("https://www.example.com/"));
        // Removed at the end of each row, so the next row and the following tests start with no
        // translator installed.
        QCoreApplication::removeTranslator(&translator);
    }

    void opensAtFormWidthWithoutDeviceBox()
    {
        CAboutDialog dialog;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.width(), 530);
        QVERIFY(!dialog.findChild<QGroupBox *>(QStringLiteral("gb_dev"))->isVisible());
        QVERIFY(dialog.findChild<QGroupBox *>(QStringLiteral("gb_soft"))->isVisible());
        // Half the form's height, or what the visible content needs.
        QVERIFY(dialog.height() >= 170);
        // The upper bound is the form's full height, so the hidden device box gives back the space
        // it would take.
        QVERIFY(dialog.height() < 340);
        QVERIFY(dialog.windowFlags() & Qt::FramelessWindowHint);
    }

    void deviceSettersFillTheirLabels()
    {
        QTranslator chinese;
        QVERIFY(chinese.load(QStringLiteral(":/chinese")));
        QCoreApplication::installTranslator(&chinese);
        CAboutDialog dialog;
        // Channel 0 is shown as "Close"; any other value, 12 or -3 alike, is printed as the
        // number.
        dialog.setAudioChannel(0);
        QCOMPARE(text(&dialog, "lb_audio"), QStringLiteral("音频通道: Close"));

        dialog.setAudioChannel(12);
        QCOMPARE(text(&dialog, "lb_audio"), QStringLiteral("音频通道: 12"));
        dialog.setAudioChannel(-3);
        QCOMPARE(text(&dialog, "lb_audio"), QStringLiteral("音频通道: -3"));

        // Texts are shown whole; "%1" inside a value is not filled again.
        dialog.setDeviceInfo(QStringLiteral("V1.0"), QStringLiteral("50%1"), QStringLiteral("KV-4"),
                             QStringLiteral("1920x1080"));
        QCOMPARE(text(&dialog, "lb_dev_ver"), QStringLiteral("版本: V1.0"));
        QCOMPARE(text(&dialog, "lb_dev_temp"), QStringLiteral("温度: 50%1"));
        QCOMPARE(text(&dialog, "lb_dev_model"), QStringLiteral("设备: KV-4"));
        QCOMPARE(text(&dialog, "lb_dev_resolu"), QStringLiteral("输出分辨率: 1920x1080"));

        // Byte forms stop at the first zero byte; the third is not shown.
        dialog.setDeviceInfo(QByteArray("V2\0junk", 7), QByteArray("41"), QByteArray("ignored"),
                             QByteArray("M\0", 2), QByteArray("3840x2160"));
        QCOMPARE(text(&dialog, "lb_dev_ver"), QStringLiteral("版本: V2"));
        QCOMPARE(text(&dialog, "lb_dev_temp"), QStringLiteral("温度: 41"));
        QCOMPARE(text(&dialog, "lb_dev_model"), QStringLiteral("设备: M"));
        QCOMPARE(text(&dialog, "lb_dev_resolu"), QStringLiteral("输出分辨率: 3840x2160"));
        // Filling the device labels does not show their box; it stays hidden after both setter
        // forms.
        QVERIFY(dialog.findChild<QGroupBox *>(QStringLiteral("gb_dev"))->isHidden());
        QCoreApplication::removeTranslator(&chinese);
    }

    void addressGoesToTheBrowserAndDialogStays()
    {
        QTranslator english;
        QVERIFY(english.load(QStringLiteral(":/english")));
        QCoreApplication::installTranslator(&english);
        UrlRecorder recorder;
        // Unset before the compares below, because a failing QCOMPARE returns at once and would
        // otherwise leave this handler in place for later tests.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");
        CAboutDialog dialog;
        dialog.show();
        auto *url = dialog.findChild<QPushButton *>(QStringLiteral("btnUrl"));
        // Clicked twice to show that each click opens the address once and that the dialog stays
        // open after opening it.
        url->click();
        url->click();
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QCoreApplication::removeTranslator(&english);
        QCOMPARE(recorder.urls,
                 (QList<QUrl>{QUrl(QStringLiteral("https://www.example.com/")),
                              QUrl(QStringLiteral("https://www.example.com/"))}));
        QVERIFY(dialog.isVisible());

        dialog.findChild<QPushButton *>(QStringLiteral("btnCloseDialog"))->click();
        QVERIFY(!dialog.isVisible());
        // Closing with btnCloseDialog ends the dialog as Rejected, as a cancel would.
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }

    void languageChangeResetsFourTexts()
    {
        QTranslator english;
        QVERIFY(english.load(QStringLiteral(":/english")));
        QCoreApplication::installTranslator(&english);
        CAboutDialog dialog;
        dialog.show();
        QTranslator chinese;
        QVERIFY(chinese.load(QStringLiteral(":/chinese")));
        QCoreApplication::removeTranslator(&english);
        QCoreApplication::installTranslator(&chinese);
        // installTranslator posts a LanguageChange event to the widgets; processing the events
        // delivers it, and the dialog's handler resets its texts from the new translator.
        QCoreApplication::processEvents();
        QCOMPARE(text(&dialog, "lblVersion"), QStringLiteral("版本： V4.2.4"));
        QCOMPARE(text(&dialog, "lblReleaseDate"), QStringLiteral("发布日期：2025-07-28"));
        QCOMPARE(text(&dialog, "lblCompanyUrl"), QStringLiteral("网站："));
        QCOMPARE(text(&dialog, "btnUrl"), QStringLiteral("https://www.example.com/"));
        // The form's own texts stay as they were.
        QCOMPARE(text(&dialog, "lblTitle"), QStringLiteral("About"));
        // Under the Chinese translator the company name keeps the English text, showing that the
        // language-change handler does not set it again.
        QCOMPARE(text(&dialog, "lblCompanyName"), QStringLiteral("Example Company"));
        QCOMPARE(dialog.findChild<QGroupBox *>(QStringLiteral("gb_soft"))->title(), QStringLiteral("Software"));
        QCoreApplication::removeTranslator(&chinese);
    }
};

QTEST_MAIN(TestCAboutDialog)
#include "tst_caboutdialog.moc"
