#include "cdlgsplicesetresolution.h"

CDlgSpliceSetResolution::CDlgSpliceSetResolution(QWidget *parent)
    : CDialog(parent)
{
}

void CDlgSpliceSetResolution::setAllWallResolutions(const int widths[5], const int heights[5])
{
    for (int i = 0; i < 5; ++i)
        setWallResolution(i, widths[i], heights[i]);
}

void CDlgSpliceSetResolution::setWallResolution(int index, int width, int height)
{
    if (index < 0 || index > 4)
        return;
    m_resolutions[index] = QStringLiteral("%1*%2").arg(width).arg(height);
}

QString CDlgSpliceSetResolution::wallResolution(int index) const
{
    return index >= 0 && index <= 4 ? m_resolutions[index] : QString();
}

void CDlgSpliceSetResolution::parseBaseMapReply(const QString &reply)
{
    m_lastBaseMapReply = reply;
    ++m_baseMapReplyCount;
}
