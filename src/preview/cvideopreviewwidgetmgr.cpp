/*
 * Keeps the preview panel's input ports cut into pages of kPageSize, and the current page index,
 * in one process-wide instance that instance() creates on first use and release() deletes.
 * buildPages replaces all pages and resets the index. The step functions move the index without
 * wrapping. setPageInput edits the current page in place. The table writers store the same state
 * in the project. The overloads without a handle open the current project, run the handle version
 * inside one transaction and close the handle again.
 */
#include "cvideopreviewwidgetmgr.h"

#include "apppaths.h"
#include "cdatabaseproject.h"

namespace {
CVideoPreviewWidgetMgr *g_manager = nullptr;
}

CVideoPreviewWidgetMgr *CVideoPreviewWidgetMgr::instance()
{
    if (!g_manager)
        g_manager = new CVideoPreviewWidgetMgr;
    return g_manager;
}

void CVideoPreviewWidgetMgr::release()
{
    delete g_manager;
    g_manager = nullptr;
}

void CVideoPreviewWidgetMgr::buildPages(const QVector<int> &inputs)
{
    m_pages.clear();
    // mid clips at the end, so only the last page can be short: 10 inputs give the pages 0..3,
    // 4..7 and 8..9.
    for (int first = 0; first < inputs.size(); first += kPageSize)
        m_pages.append(inputs.mid(first, kPageSize));
    m_pageIndex = 0;
}

void CVideoPreviewWidgetMgr::setCurrentPage(int index)
{
    // Any index out of range falls back to 0. With 3 pages, index 5 selects page 0.
    m_pageIndex = index >= 0 && index < m_pages.size() ? index : 0;
}

const CVideoPreviewWidgetMgr::Page *CVideoPreviewWidgetMgr::currentPage() const
{
    // The pointer points into m_pages, so a later buildPages leaves it dangling.
    return m_pages.isEmpty() ? nullptr : &m_pages.at(m_pageIndex);
}

const CVideoPreviewWidgetMgr::Page *CVideoPreviewWidgetMgr::nextPage()
{
    // With no pages, size() - 1 is -1, so the index stays 0 and currentPage returns null.
    if (m_pageIndex < m_pages.size() - 1)
        ++m_pageIndex;
    return currentPage();
}

const CVideoPreviewWidgetMgr::Page *CVideoPreviewWidgetMgr::previousPage()
{
    if (m_pageIndex >= 1)
        --m_pageIndex;
    return currentPage();
}

bool CVideoPreviewWidgetMgr::setPageInput(int index, int port)
{
    // The check uses the current page's own size, because a short last page may hold only 2 ports.
    if (m_pages.isEmpty() || index < 0 || index >= m_pages.at(m_pageIndex).size())
        return false;
    m_pages[m_pageIndex][index] = port;
    return true;
}

bool CVideoPreviewWidgetMgr::clearTables(CDataBaseProject &project)
{
    return project.execBound(QStringLiteral("DELETE FROM CVideoPreview"))
        && project.execBound(QStringLiteral("DELETE FROM CVideoPreviewProperty"));
}

bool CVideoPreviewWidgetMgr::saveTables(CDataBaseProject &project, bool shown)
{
    // The file's statements quoted every value: bound as text.
    int row = 0;
    // row counts across all pages, so each row number is the port's position in the flat input
    // list. vpp_OutPort is always written as "0".
    for (const Page &page : qAsConst(m_pages)) {
        for (int port : page) {
            if (!project.execBound(QStringLiteral("INSERT INTO CVideoPreviewProperty(vpp_OneVideo,vpp_InPort,vpp_OutPort) "
                                                  "VALUES(?,?,?)"),
                                   {QString::number(row), QString::number(port), QStringLiteral("0")}))
                return false;
            ++row;
        }
    }
    // The shown state is the one the panel's button stored: writing 0 here
    // would hide the panel again at the next start after every save.
    return project.execBound(QStringLiteral("INSERT INTO CVideoPreview(vp_TotalPageCount,vp_CurID,vp_IsShow) "
                                            "VALUES(?,?,?)"),
                             {QString::number(m_pages.size()), QString::number(m_pageIndex),
                              QString::number(shown ? 1 : 0)});
}

bool CVideoPreviewWidgetMgr::clearTables()
{
    CDataBaseProject project(currentProjectPath);
    const bool ok = project.runInTransaction([&] { return clearTables(project); });
    project.close();
    return ok;
}

bool CVideoPreviewWidgetMgr::saveTables(bool shown)
{
    CDataBaseProject project(currentProjectPath);
    const bool ok = project.runInTransaction([&] { return saveTables(project, shown); });
    project.close();
    return ok;
}

bool CVideoPreviewWidgetMgr::saveCurrentPage()
{
    CDataBaseProject project(currentProjectPath);
    const bool ok = project.runInTransaction([&] {
        // The statement has no WHERE clause, so it rewrites every CVideoPreview row; saveTables
        // writes exactly one.
        return project.execBound(QStringLiteral("UPDATE CVideoPreview SET vp_CurID = ? "),
                                 {QString::number(m_pageIndex)});
    });
    project.close();
    return ok;
}
