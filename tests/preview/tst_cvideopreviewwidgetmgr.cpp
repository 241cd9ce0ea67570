// The preview pages: cut four at a time, stepped without wrapping, edited
// in place.

#include "cvideopreviewwidgetmgr.h"

#include <QtTest>

using Pages = QVector<QVector<int>>;

class tst_CVideoPreviewWidgetMgr : public QObject
{
    Q_OBJECT

private slots:
    // Releasing the singleton after each test function means every test starts from a fresh
    // manager, with no pages and index 0.
    void cleanup() { CVideoPreviewWidgetMgr::release(); }

    void inputsAreCutIntoPagesOfFour_data()
    {
        QTest::addColumn<int>("inputs");
        QTest::addColumn<Pages>("pages");
        // Eleven inputs give two full pages and a last page of three, since 11 = 4 + 4 + 3.
        QTest::newRow("eleven") << 11 << Pages{{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11}};
        QTest::newRow("eight") << 8 << Pages{{1, 2, 3, 4}, {5, 6, 7, 8}};
        QTest::newRow("three") << 3 << Pages{{1, 2, 3}};
        QTest::newRow("none") << 0 << Pages{};
    }
    void inputsAreCutIntoPagesOfFour()
    {
        QFETCH(int, inputs);
        QFETCH(Pages, pages);
        CVideoPreviewWidgetMgr *manager = CVideoPreviewWidgetMgr::instance();
        // A page built and stepped beforehand must not survive, so the check below shows
        // buildPages replaces the old pages and resets the index to 0.
        manager->buildPages({99});
        manager->nextPage();
        QVector<int> list;
        for (int port = 1; port <= inputs; ++port)
            list << port;
        manager->buildPages(list);
        QCOMPARE(manager->pages(), pages);
        QCOMPARE(manager->pageIndex(), 0);
        if (pages.isEmpty())
            QVERIFY(!manager->currentPage());
        else
            QCOMPARE(*manager->currentPage(), pages.first());
    }

    void steppingStaysOnTheFirstAndLastPage()
    {
        CVideoPreviewWidgetMgr *manager = CVideoPreviewWidgetMgr::instance();
        // With no pages built, stepping either way returns null.
        QVERIFY(!manager->nextPage());
        QVERIFY(!manager->previousPage());
        manager->buildPages({1, 2, 3, 4, 5, 6, 7, 8});
        // At index 0, stepping back stays on the first page instead of wrapping to the last.
        QCOMPARE(*manager->previousPage(), (QVector<int>{1, 2, 3, 4}));
        QCOMPARE(*manager->nextPage(), (QVector<int>{5, 6, 7, 8}));
        // At the last page, stepping forward returns that same page again.
        QCOMPARE(*manager->nextPage(), (QVector<int>{5, 6, 7, 8}));
        QCOMPARE(manager->pageIndex(), 1);
        QCOMPARE(*manager->previousPage(), (QVector<int>{1, 2, 3, 4}));
    }

    void currentPageOutsideThePagesSelectsTheFirst()
    {
        CVideoPreviewWidgetMgr *manager = CVideoPreviewWidgetMgr::instance();
        manager->buildPages({1, 2, 3, 4, 5});
        // Index 1 is the second page, which holds the fifth input alone.
        manager->setCurrentPage(1);
        QCOMPARE(*manager->currentPage(), (QVector<int>{5}));
        // With two pages, 2 is one past the end, and 5 and -1 are also outside, so each selects
        // page 0.
        for (int index : {2, 5, -1}) {
            manager->setCurrentPage(index);
            QCOMPARE(manager->pageIndex(), 0);
        }
    }

    void pageInputIsReplacedOnlyInsideTheCurrentPage()
    {
        CVideoPreviewWidgetMgr *manager = CVideoPreviewWidgetMgr::instance();
        // With no pages there is no current page, so nothing can be replaced.
        QVERIFY(!manager->setPageInput(0, 7));
        manager->buildPages({1, 2, 3, 4, 5, 6});
        manager->nextPage();
        // The current page is {5, 6}, so position 1 (the 6) becomes 9; positions 2 and -1 fall
        // outside this two-element page and are refused, leaving the first page unchanged.
        QVERIFY(manager->setPageInput(1, 9));
        QVERIFY(!manager->setPageInput(2, 9));
        QVERIFY(!manager->setPageInput(-1, 9));
        QCOMPARE(manager->pages(), (Pages{{1, 2, 3, 4}, {5, 9}}));
    }
};

QTEST_MAIN(tst_CVideoPreviewWidgetMgr)
#include "tst_cvideopreviewwidgetmgr.moc"
