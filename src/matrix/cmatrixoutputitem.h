#pragma once

#include "carrangeitem.h"

// A bare item of the matrix page; nothing builds one.
class CMatrixOutputItem : public CArrangeItem
{
    Q_OBJECT

public:
    explicit CMatrixOutputItem(QObject *parent = nullptr)
        : CArrangeItem(parent)
    {
    }
};
