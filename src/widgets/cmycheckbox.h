#pragma once

#include <QCheckBox>

// Check box kept as its own class so forms can style it by class name.
class CMyCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    explicit CMyCheckBox(QWidget *parent = nullptr);
};
