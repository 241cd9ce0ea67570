#include "cmainview.h"

CMainView::CMainView(QWidget *parent)
    : QGraphicsView(parent)
{
}
