#pragma once

#include <QObject>
#include <QVector>

class CDataBaseProject;

// The list of inputs that the preview panel pages through, cut into pages of
// four, and which page is current. One per process, made on first use; the
// panel, its pager and the project save all read the same one.
//
// GUI thread only: it has no lock.
class CVideoPreviewWidgetMgr : public QObject
{
    Q_OBJECT

public:
    using Page = QVector<int>;

    static CVideoPreviewWidgetMgr *instance();
    // Drops the manager with its pages; the next instance() starts empty.
    static void release();

    // Replaces every page by pages cut from `inputs` in order and selects
    // the first; an empty list leaves no page and no current page.
    void buildPages(const QVector<int> &inputs);
    // Makes page `index` current; an index outside the pages selects the
    // first page (none when there is no page).
    void setCurrentPage(int index);
    // Step forward or back without wrapping: the last (first) page stays
    // current. The page now current, or null when there is no page. The
    // pointer is valid until the pages are rebuilt.
    const Page *nextPage();
    const Page *previousPage();
    const Page *currentPage() const;
    // Replaces input `index` of the current page; false outside it.
    bool setPageInput(int index, int port);

    QVector<Page> pages() const { return m_pages; }
    int pageCount() const { return m_pages.size(); }
    int pageIndex() const { return m_pageIndex; }
    static constexpr int kPageSize = 4;

    // The paging state in the project tables CVideoPreviewProperty (one row
    // per input of every page) and CVideoPreview (one row: page count,
    // current page, the panel's shown state). On the caller's handle, whose
    // transaction the caller owns:
    bool clearTables(CDataBaseProject &project);
    bool saveTables(CDataBaseProject &project, bool shown);
    // The same on a handle of their own on the current project, each in one
    // transaction.
    bool clearTables();
    bool saveTables(bool shown);
    // Stores the current page index in the CVideoPreview row.
    bool saveCurrentPage();

private:
    CVideoPreviewWidgetMgr() = default;

    QVector<Page> m_pages;
    int m_pageIndex = 0;
};
