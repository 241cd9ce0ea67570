#include "citemmatrix.h"

CItemMatrix::CItemMatrix(QGraphicsItem *parent)
    : QGraphicsRectItem(parent)
{
}
