// The help navigator over the shipped help pictures: picture loading from the
// application folder, the chapter dispatch down to the deepest topic, every
// entry against its picture, the buttons, the drag and the shown flag.

#include "cdatahelpdocumentnavigation.h"
#include "mainwindowaccess.h"
#include "showhelpartboard.h"
#include "testappfolder.h"

#include <QDir>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolBox>
#include <QTranslator>
#include <QtTest>

#include <memory>

namespace {

// Debug messages gathered by recordMessage. init and the tests clear it before a watched action,
// so it holds only that action's lookups.
QStringList g_messages;
// Keeps only qDebug output, so warnings raised during loading do not enter the compared sequence.
void recordMessage(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type == QtDebugMsg)
        g_messages << message;
}

// Where each tool box hangs in the tree: parent box and entry; the suffix its
// topics get.
struct Branch
{
    // Object name of the QToolBox this row describes.
    const char *box;
    // Object name of the box whose entry shows this one.
    const char *parent;
    // Index of the entry in the parent box that opens this box.
    int parentEntry;
    // Appended to each entry's text to form its topic key; for example, an entry of
    // ToolBox_MatrixRightClick becomes "Switch Preview Signal-MR", the topic the first test ends
    // on.
    const char *suffix;
};
// Thirteen rows. ToolBox_OverviewWizard, the chapter box, has no row of its own, so branchOf
// returns null for it and open's recursion stops there.
const Branch kBranches[] = {
    {"ToolBox_ConnectTheDevice", "ToolBox_OverviewWizard", 0, ""},
    {"ToolBox_MatrixSwitching", "ToolBox_OverviewWizard", 1, ""},
    {"ToolBox_MatrixRightClick", "ToolBox_MatrixSwitching", 13, "-MR"},
    {"ToolBox_VideoMosaic", "ToolBox_OverviewWizard", 2, ""},
    {"ToolBox_VideoMosaic_1", "ToolBox_VideoMosaic", 0, ""},
    {"ToolBox_VideoMosaic_2", "ToolBox_VideoMosaic", 1, ""},
    {"ToolBox_VideoWallOperation", "ToolBox_VideoMosaic_2", 1, ""},
    {"ToolBox_OpenWindows", "ToolBox_VideoWallOperation", 0, ""},
    {"ToolBox_RightClickOnWindow", "ToolBox_OpenWindows", 6, "-SR"},
    {"ToolBox_Tool", "ToolBox_OverviewWizard", 3, ""},
    {"ToolBox_SystemSettings", "ToolBox_OverviewWizard", 4, ""},
    {"ToolBox_SignalManagement", "ToolBox_OverviewWizard", 5, ""},
    {"ToolBox_Help", "ToolBox_OverviewWizard", 6, ""},
};

// Linear search by object name; returns null for any name not in kBranches.
const Branch *branchOf(const QString &box)
{
    for (const Branch &b : kBranches)
        if (box == QLatin1String(b.box))
            return &b;
    return nullptr;
}

} // namespace

class TestCDataHelpDocumentNavigation : public QObject
{
    Q_OBJECT

private:
    // Application folder whose helptext entry links to the shipped pictures; it lives for the
    // whole run, because the navigator reads pictures from it in every test.
    std::unique_ptr<TestAppFolder> folder;
    // Made the working directory in initTestCase, so pictures found through relative paths would
    // be missed; it must outlive all tests.
    QTemporaryDir elsewhere;
    // Read by the navigator through its language source on each use, so a test can set it after
    // build and before refreshLanguage; init clears it.
    QString language;

    // The language source lambda captures this, so a built navigator must not outlive the test
    // object.
    std::unique_ptr<CDataHelpDocumentNavigation> build()
    {
        auto nav = std::make_unique<CDataHelpDocumentNavigation>();
        nav->setLanguageSource([this] { return language; });
        return nav;
    }
    static ShowHelpArtboard *board(CDataHelpDocumentNavigation *nav)
    {
        return nav->findChild<ShowHelpArtboard *>(QStringLiteral("Label_DisplayBoard"));
    }
    static QToolBox *box(CDataHelpDocumentNavigation *nav, const char *name)
    {
        return nav->findChild<QToolBox *>(QLatin1String(name));
    }
    // Makes the entry current, so that its slot runs, even when it was.
    static void select(QToolBox *toolBox, int index)
    {
        // setCurrentIndex on the current index emits no change, so the index first moves to a
        // different entry: entry 1 when index is 0, entry 0 otherwise.
        if (toolBox->currentIndex() == index)
            toolBox->setCurrentIndex(index == 0 ? 1 : 0);
        toolBox->setCurrentIndex(index);
    }
    // Opens the branches above `name` so that its entries are on screen.
    static void open(CDataHelpDocumentNavigation *nav, const char *name)
    {
        // Recurses toward the root first, so outer boxes switch before inner ones. For
        // ToolBox_OpenWindows that sets ToolBox_OverviewWizard to 2, ToolBox_VideoMosaic to 1,
        // ToolBox_VideoMosaic_2 to 1 and ToolBox_VideoWallOperation to 0.
        const Branch *b = branchOf(QLatin1String(name));
        if (!b)
            return;
        open(nav, b->parent);
        QToolBox *parent = box(nav, b->parent);
        // Switched only when different, so a path that is already open does not fire its slots
        // again.
        if (parent->currentIndex() != b->parentEntry)
            parent->setCurrentIndex(b->parentEntry);
    }
    // The artboard logs each drawer and each topic it looks up.
    static QStringList shownSequence() { return g_messages; }
    // True when entry of box name is some row's parentEntry, that is, when selecting it shows
    // another box, as entry 13 of ToolBox_MatrixSwitching does.
    static bool opensBranch(const char *name, int entry)
    {
        for (const Branch &b : kBranches)
            if (QLatin1String(b.parent) == QLatin1String(name) && b.parentEntry == entry)
                return true;
        return false;
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(resources);
        Q_INIT_RESOURCE(translations);
        folder.reset(new TestAppFolder);
        QVERIFY(folder->isValid());
        // The helptext entry is a symbolic link to HELP_PICTURES_DIR, so the shipped pictures are
        // read in place under the fake application folder.
        QVERIFY(QFile::link(QStringLiteral(HELP_PICTURES_DIR), folder->filePath(QStringLiteral("helptext"))));
        folder->applyToProcess();
        // Started from somewhere else: the pictures come from the app folder.
        QVERIFY(QDir::setCurrent(elsewhere.path()));
    }
    // Each test starts with no language text, which the retry test relies on, and with no recorded
    // messages.
    void init()
    {
        language.clear();
        g_messages.clear();
    }

    void chapterLoadsPictureAndShowsDeepestTopic()
    {
        QTranslator english;
        QVERIFY(english.load(QStringLiteral(":/english")));
        QCoreApplication::installTranslator(&english);
        auto nav = build();
        language = QStringLiteral("English");

        // Right after construction: chapter 4 is current, so picture 5.
        const QtMessageHandler previous = qInstallMessageHandler(recordMessage);
        nav->refreshLanguage();
        // Compared with the same file loaded straight from the application folder; the working
        // directory is elsewhere, so a match shows the navigator resolved the path through that
        // folder.
        QCOMPARE(board(nav.get())->image().size(),
                 QImage(folder->filePath("helptext/English/5-SystemSettings-EN.png")).size());
        QCOMPARE(shownSequence(), (QStringList{"Drawer Name - Setting", "IP Settings"}));

        g_messages.clear();
        // Chapter 1 dispatches through the current entries of ToolBox_MatrixSwitching and
        // ToolBox_MatrixRightClick, so three lookups are logged and the "-MR" topic comes last.
        box(nav.get(), "ToolBox_OverviewWizard")->setCurrentIndex(1);
        qInstallMessageHandler(previous);
        QCOMPARE(board(nav.get())->image().size(), QSize(3096, 14787));
        // One read means the picture loaded at the first attempt, unlike the six reads when no
        // file can be chosen.
        QCOMPARE(nav->lastLoadReads(), 1);
        QCOMPARE(shownSequence(), (QStringList{"Drawer Name - Swicth", "Matrix right-click function list",
                                               "Switch Preview Signal-MR"}));
        QCOMPARE(board(nav.get())->m_strTopic, QStringLiteral("Switch Preview Signal-MR"));
        // The region that the topic's lookup gives; the zoom steps below are measured against it.
        QCOMPARE(board(nav.get())->viewRegion(), QRect(1686, 4572, 1390, 1079));

        // Zoom buttons: the minus picture zooms out, the plus one in.
        nav->findChild<QPushButton *>(QStringLiteral("btn_out"))->click();
        QCOMPARE(board(nav.get())->viewRegion(), QRect(1686, 4572, 1356, 1053));
        nav->findChild<QPushButton *>(QStringLiteral("btn_in"))->click();
        // After zooming out to 1356 x 1053 at the same corner, zooming in gives 1389 x 1079 with
        // the corner moved by (-33, -26), not the first region. Only btn_position restores it
        // exactly.
        QCOMPARE(board(nav.get())->viewRegion(), QRect(1653, 4546, 1389, 1079));
        nav->findChild<QPushButton *>(QStringLiteral("btn_position"))->click();
        QCOMPARE(board(nav.get())->viewRegion(), QRect(1686, 4572, 1390, 1079));
        QCoreApplication::removeTranslator(&english);

        // After a switch of translation without a refresh, no chapter text
        // matches any more: a reload changes nothing.
        board(nav.get())->zoomIn();
        const QRect zoomed = board(nav.get())->viewRegion();
        nav->findChild<QPushButton *>(QStringLiteral("btn_Reload"))->click();
        QCOMPARE(board(nav.get())->viewRegion(), zoomed);
    }

    void splicingChapterGoesDownThePartsList()
    {
        auto nav = build();
        language = QStringLiteral("简体中文");
        nav->refreshLanguage();
        g_messages.clear();
        const QtMessageHandler previous = qInstallMessageHandler(recordMessage);
        // Chapter 2 logs its drawer, then goes through ToolBox_VideoWallOperation and
        // ToolBox_OpenWindows to the deepest topic: four messages in all.
        box(nav.get(), "ToolBox_OverviewWizard")->setCurrentIndex(2);
        qInstallMessageHandler(previous);
        QCOMPARE(shownSequence(),
                 (QStringList{QStringLiteral("Drawer Name - 视频拼接说明2"), QStringLiteral("拼接墙操作"),
                              QStringLiteral("开窗"), QStringLiteral("开窗的窗口-关闭")}));
        QCOMPARE(board(nav.get())->image().size(),
                 QImage(folder->filePath("helptext/Chinese/3-2-VideoStitching-CN-2.png")).size());
    }

    void unreadablePictureRetriesThenShowsTopic()
    {
        auto nav = build();
        // No language text yet: no file is chosen.
        QElapsedTimer clock;
        clock.start();
        // The call blocks until the retries end; six reads and at least 480 ms elapsed are
        // asserted.
        box(nav.get(), "ToolBox_OverviewWizard")->setCurrentIndex(3);
        const qint64 waited = clock.elapsed();
        QCOMPARE(nav->lastLoadReads(), 6);
        QVERIFY2(waited >= 480, qPrintable(QString::number(waited))); // more on a busy machine
        // The picture stays null, yet the drawer name and topic are still set, so the topic is
        // shown without a picture.
        QVERIFY(board(nav.get())->image().isNull());
        QCOMPARE(board(nav.get())->drawerName(), QStringLiteral("工具"));
        QCOMPARE(board(nav.get())->m_strTopic, QStringLiteral("指令监控"));
    }

    // Each row pairs a translation with the language text given to the navigator. Both must match,
    // so the translated entry texts are found in the lookup table chosen by that language.
    void everyEntryIsFoundInsideItsPicture_data()
    {
        QTest::addColumn<QString>("translation");
        QTest::addColumn<QString>("languageText");
        QTest::newRow("Chinese") << ":/chinese" << QStringLiteral("简体中文");
        QTest::newRow("English") << ":/english" << QStringLiteral("English");
    }
    void everyEntryIsFoundInsideItsPicture()
    {
        QFETCH(QString, translation);
        QFETCH(QString, languageText);
        QTranslator translator;
        QVERIFY(translator.load(translation));
        QCoreApplication::installTranslator(&translator);
        auto nav = build();
        language = languageText;
        nav->refreshLanguage();
        ShowHelpArtboard *art = board(nav.get());
        const bool english = languageText == QLatin1String("English");
        // Chooses the English or Chinese lookup table from the language text; drawer is true for
        // chapter and drawer names.
        auto lookup = [&](const QString &key, bool drawer) {
            return english ? art->lookupEnglish(key, drawer) : art->lookupChinese(key, drawer);
        };
        const QString notFound = HelpTopicTable::notFound().name;

        int entries = 0;
        QToolBox *chapters = box(nav.get(), "ToolBox_OverviewWizard");
        for (int c = 0; c < chapters->count(); ++c) {
            select(chapters, c);
            ++entries;
            const QString chapter = chapters->itemText(c);
            // Chapter 2's drawer name is not its entry text (the splicing test logs a different
            // drawer), so only the other chapters are compared.
            if (c != 2) {
                QCOMPARE(art->drawerName(), chapter);
                QVERIFY2(lookup(chapter, true).name != notFound, qPrintable(chapter));
            }
        }
        for (const Branch &b : kBranches) {
            open(nav.get(), b.box);
            QToolBox *list = box(nav.get(), b.box);
            for (int i = 0; i < list->count(); ++i) {
                select(list, i);
                ++entries;
                const QString text = list->itemText(i) + QLatin1String(b.suffix);
                // Entries of ToolBox_VideoMosaic are looked up as drawers, so no region or final
                // topic is checked for them.
                const bool isDrawer = QLatin1String(b.box) == QLatin1String("ToolBox_VideoMosaic");
                const HelpTopicEntry found = lookup(text, isDrawer);
                QVERIFY2(found.name != notFound, qPrintable(text));
                QVERIFY2(!art->image().isNull(), qPrintable(text));
                if (!isDrawer)
                    QVERIFY2(QRect(QPoint(0, 0), art->image().size()).contains(found.region), qPrintable(text));
                // An entry that opens a list ends on that list's topic.
                if (!isDrawer && !opensBranch(b.box, i))
                    QCOMPARE(art->m_strTopic, text);
            }
        }
        // The chapter count plus the entries of all thirteen boxes. Adding or removing an entry
        // anywhere changes this total.
        QCOMPARE(entries, 103);
        QCoreApplication::removeTranslator(&translator);
    }

    // The shown flag must follow show and close, not the object's lifetime.
    void shownFlagAndTitleDrag()
    {
        auto nav = build();
        QVERIFY(!MainWindowAccess::helpShown());
        nav->show();
        QVERIFY(QTest::qWaitForWindowExposed(nav.get()));
        QVERIFY(MainWindowAccess::helpShown());

        const QPoint origin = nav->pos();
        // Presses at, moves by (30, 40) with the left button held, and releases there; the global
        // cursor is placed at the press point first.
        auto press = [&](const QPoint &at) {
            QCursor::setPos(nav->mapToGlobal(at));
            QTest::mousePress(nav.get(), Qt::LeftButton, {}, at);
            QMouseEvent move(QEvent::MouseMove, at + QPoint(30, 40), nav->mapToGlobal(at + QPoint(30, 40)),
                             Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(nav.get(), &move);
            QTest::mouseRelease(nav.get(), Qt::LeftButton, {}, at + QPoint(30, 40));
        };
        // A press at y 5 leaves the window in place, while one at y 20 moves it by the whole drag.
        // Only the second point lies in the area that drags.
        press(QPoint(5, 5));
        QCOMPARE(nav->pos(), origin);
        press(QPoint(5, 20));
        QCOMPARE(nav->pos(), origin + QPoint(30, 40));

        // Closing hides the navigator without deleting it and clears the shown flag.
        nav->findChild<QPushButton *>(QStringLiteral("btnCloseDialog"))->click();
        QVERIFY(nav->isHidden());
        QVERIFY(!MainWindowAccess::helpShown());
    }
};

QTEST_MAIN(TestCDataHelpDocumentNavigation)
#include "tst_cdatahelpdocumentnavigation.moc"
