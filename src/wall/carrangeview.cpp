#include "carrangeview.h"

#include <algorithm>

CArrangeView::CArrangeView(QWidget *parent)
    : QGraphicsView(parent)
{
}

void CArrangeView::setScreenMargins(int wall1, int wall2, int wall3, int wall4, int wall5)
{
    const int margins[5] = {wall1, wall2, wall3, wall4, wall5};
    std::copy(margins, margins + 5, m_margins);
}

int CArrangeView::screenMargin(int wall) const
{
    return wall >= 1 && wall <= 5 ? m_margins[wall - 1] : 0;
}
