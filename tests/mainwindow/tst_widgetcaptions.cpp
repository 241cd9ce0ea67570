// What a new user sees first: the main window started in either language
// shows the texts a language change gives (never the form's placeholders),
// and every caption of the toolbar, the tab bar and the login window's check
// boxes fits its widget in both languages.

#include "cdlglogin.h"
#include "mainwindowfixture.h"
#include "menubuttonwidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QToolBox>
#include <QTranslator>

namespace {

// The caption label of each command tile of the toolbar pages.
QList<QLabel *> tileCaptions(QWidget *window)
{
    QList<QLabel *> captions;
    auto *tabs = window->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    for (int page = 0; page < tabs->count(); ++page) {
        for (QWidget *tile : tabs->widget(page)->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!tile->findChild<QPushButton *>(QString(), Qt::FindDirectChildrenOnly))
                continue;
            if (auto *caption = tile->findChild<QLabel *>(QString(), Qt::FindDirectChildrenOnly))
                captions.append(caption);
        }
    }
    return captions;
}

// Every text a user reads on the tabs, tiles and panel titles, by object.
QMap<QString, QString> visibleTexts(QWidget *window)
{
    QMap<QString, QString> texts;
    auto *tabs = window->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    for (int i = 0; i < tabs->count(); ++i)
        texts.insert(QStringLiteral("tab %1").arg(i), tabs->tabText(i));
    for (QLabel *caption : tileCaptions(window))
        texts.insert(caption->objectName(), caption->text());
    for (QToolBox *box : window->findChildren<QToolBox *>()) {
        for (int i = 0; i < box->count(); ++i)
            texts.insert(box->objectName() + QString::number(i), box->itemText(i));
    }
    texts.insert(QStringLiteral("treeTitleLabel"), window->findChild<QLabel *>("treeTitleLabel")->text());
    return texts;
}

int widestLine(const QFontMetrics &metrics, const QString &text)
{
    int widest = 0;
    for (const QString &line : text.split('\n'))
        widest = qMax(widest, metrics.horizontalAdvance(line));
    return widest;
}

} // namespace

class tst_WidgetCaptions : public QObject
{
    Q_OBJECT

    MainWindowFixture fixture;
    QTranslator startup;

    // The window as the entry function starts it in `language` (0 Chinese,
    // 1 English): the start-up translator first, then the language box.
    bool start(int language)
    {
        QCoreApplication::removeTranslator(&startup);
        if (!startup.load(language == 0 ? ":/chinese" : ":/english"))
            return false;
        QCoreApplication::installTranslator(&startup);
        if (!fixture.build({{"lang/current", language}, {"FirstBoot/result", false}}))
            return false;
        fixture.window->setLanguageIndex(language);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        return true;
    }

    void pick(int index)
    {
        auto *combo = fixture.child<QComboBox>("languageComboBox");
        combo->setCurrentIndex(index);
        emit combo->textActivated(combo->itemText(index));
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    }

private slots:
    void initTestCase() { MainWindowFixture::initResources(); }
    void cleanup()
    {
        fixture.tearDown();
        QCoreApplication::removeTranslator(&startup);
    }

    void firstStartMatchesALanguageChange_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("english") << 1;
        QTest::newRow("chinese") << 0;
    }
    void firstStartMatchesALanguageChange()
    {
        QFETCH(int, language);
        QVERIFY(start(language));
        const QMap<QString, QString> atStart = visibleTexts(fixture.window.get());
        for (const QString &text : atStart) {
            QVERIFY2(!text.startsWith("tab") && !text.isEmpty(), qPrintable(text));
        }
        QCOMPARE(atStart.value("toolBoxMatrix0"), language == 1 ? QStringLiteral("MatrixPlan") : QStringLiteral("矩阵预案"));

        pick(1 - language);
        pick(language);
        const QMap<QString, QString> afterChange = visibleTexts(fixture.window.get());
        for (auto it = afterChange.cbegin(); it != afterChange.cend(); ++it)
            QCOMPARE(it.key() + ": " + atStart.value(it.key()), it.key() + ": " + it.value());
    }

    void captionsFit_data()
    {
        QTest::addColumn<int>("language");
        QTest::newRow("english") << 1;
        QTest::newRow("chinese") << 0;
    }
    void captionsFit()
    {
        QFETCH(int, language);
        QVERIFY(start(language));
        Widget *window = fixture.window.get();
        window->resize(1920, 1000);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        auto *tabs = fixture.child<QTabWidget>("tabWidget");

        // Every tile caption on every page, shown as the user sees it.
        for (int page = 0; page < tabs->count(); ++page) {
            tabs->setCurrentIndex(page);
            QCoreApplication::processEvents();
        }
        const QList<QLabel *> captions = tileCaptions(window);
        QVERIFY(captions.size() >= 30);
        for (QLabel *caption : captions) {
            const int needed = widestLine(caption->fontMetrics(), caption->text());
            QVERIFY2(needed <= caption->contentsRect().width(),
                     qPrintable(QStringLiteral("%1 \"%2\": %3 > %4")
                                    .arg(caption->objectName(), caption->text())
                                    .arg(needed)
                                    .arg(caption->contentsRect().width())));
        }
        // The wall names fit their edits.
        for (QLineEdit *name : tabs->findChildren<QLineEdit *>()) {
            QVERIFY2(name->fontMetrics().horizontalAdvance(name->text()) < name->contentsRect().width() - 4,
                     qPrintable(name->text()));
        }

        // The main tabs: each caption with room on both sides.
        QTabBar *bar = tabs->tabBar();
        // The tabs' own font, as the tab widget's style names it.
        QFont tabFont = bar->font();
        tabFont.setFamilies({QStringLiteral("Arial"), QStringLiteral("Microsoft YaHei")});
        tabFont.setBold(true);
        tabFont.setPixelSize(15);
        const QFontMetrics tabMetrics(tabFont);
        for (int i = 0; i < tabs->count(); ++i) {
            const int needed = tabMetrics.horizontalAdvance(tabs->tabText(i));
            QVERIFY2(bar->tabRect(i).width() >= needed + 16,
                     qPrintable(QStringLiteral("%1: %2 < %3 + 16").arg(tabs->tabText(i)).arg(bar->tabRect(i).width()).arg(needed)));
        }

        // The login window's two check boxes.
        CDlgLogin login;
        login.show();
        for (QCheckBox *box : login.findChildren<QCheckBox *>()) {
            QVERIFY2(box->sizeHint().width() <= box->width(), qPrintable(box->text()));
            QVERIFY2(box->sizeHint().height() <= box->height(), qPrintable(box->text()));
        }
        QCheckBox *remember = login.findChild<QCheckBox *>("checkBox_memory");
        QCheckBox *offline = login.findChild<QCheckBox *>("Check_OfflineLogin");
        QVERIFY(!remember->geometry().intersects(offline->geometry()));
        QVERIFY(offline->parentWidget()->rect().contains(offline->geometry()));
    }
};

QTEST_MAIN(tst_WidgetCaptions)
#include "tst_widgetcaptions.moc"
