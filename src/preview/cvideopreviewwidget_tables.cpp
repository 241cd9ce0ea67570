#include "cvideopreviewwidget.h"

#include "cdatabaseproject.h"

namespace {
constexpr int kCellsPerPage = 4;
}

void CVideoPreviewWidget::markPreviewedWindows()
{
}

void CVideoPreviewWidget::stopAll()
{
}

void CVideoPreviewWidget::sl_playVideo()
{
}

bool CVideoPreviewWidget::clearTables(CDataBaseProject &project)
{
    return project.execBound(QStringLiteral("DELETE FROM CVideoPreview"))
        && project.execBound(QStringLiteral("DELETE FROM CVideoPreviewProperty"));
}

bool CVideoPreviewWidget::saveTables(CDataBaseProject &project, bool shown)
{
    // Values were quoted in the file's statements: bound as text.
    int row = 0;
    for (int port : qAsConst(m_inputs)) {
        if (!project.execBound(QStringLiteral("INSERT INTO CVideoPreviewProperty(vpp_OneVideo,vpp_InPort,vpp_OutPort) "
                                              "VALUES(?,?,?)"),
                               {QString::number(row), QString::number(port), QStringLiteral("0")}))
            return false;
        ++row;
    }
    const int pages = (m_inputs.size() + kCellsPerPage - 1) / kCellsPerPage;
    // The shown state is the one the panel's button stored: writing 0 here
    // would hide the panel again at the next start after every save.
    return project.execBound(QStringLiteral("INSERT INTO CVideoPreview(vp_TotalPageCount,vp_CurID,vp_IsShow) "
                                            "VALUES(?,?,?)"),
                             {QString::number(pages), QString::number(m_pageIndex), QString::number(shown ? 1 : 0)});
}
