#pragma once

#include <QComboBox>

// Combo box that reports its popup opening and closing.
class CComboBox : public QComboBox
{
    Q_OBJECT

public:
    using QComboBox::QComboBox;

    void showPopup() override;
    void hidePopup() override;

signals:
    void hidPopSig();
    void showPopSig();
};
