#pragma once

#include <QDialog>

// The input caption dialog (caption colour, position and size of an input).
// The main window builds it hidden and owns it. Only the construction exists
// so far; its form and behaviour come with the text overlays.
class CDlgInputSignalSet : public QDialog
{
    Q_OBJECT

public:
    explicit CDlgInputSignalSet(QWidget *parent = nullptr);
};
