#pragma once

#include <QDialog>

// The About dialog, built on the stack by the main window and run modally.
// Its form comes with help and about.
class CAboutDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CAboutDialog(QWidget *parent = nullptr);
};
