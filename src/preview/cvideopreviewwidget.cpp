#include "cvideopreviewwidget.h"

#include "cvideopreviewitem.h"

#include <QHBoxLayout>

CVideoPreviewWidget::CVideoPreviewWidget(QWidget *parent)
    : QWidget(parent)
{
}

void CVideoPreviewWidget::createItems()
{
    if (!items.isEmpty())
        return;
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    for (int cell = 0; cell < 4; ++cell) {
        auto *item = new CVideoPreviewItem(this);
        item->setFixedSize(260, 166);
        row->addWidget(item);
        items.append(item);
    }
}

void CVideoPreviewWidget::assignPreviewOutput(int outputPort)
{
    int cell = nextOutputSlot;
    if (cell >= 4) {
        cell = 0;
        nextOutputSlot = 1;
    } else {
        ++nextOutputSlot;
    }
    // Before the cells exist the output is not kept; the counter still turns.
    if (cell < items.size())
        items.at(cell)->outputPort = outputPort;
}

void CVideoPreviewWidget::adjustLayout()
{
}

void CVideoPreviewWidget::refreshItemNames()
{
}

void CVideoPreviewWidget::sl_lastPage()
{
}

void CVideoPreviewWidget::sl_nextPage()
{
}

void CVideoPreviewWidget::sl_initItemCount(QVector<int> &ports)
{
    m_inputs = ports;
}
