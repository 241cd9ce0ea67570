#pragma once

#include <QDialog>

// The preview card dialog, owner of the live preview decoders.
// The main window builds it hidden and owns it. Only the construction exists
// so far; its form and behaviour come with the video preview.
class CDlgPreviewCardSetUp : public QDialog
{
    Q_OBJECT

public:
    explicit CDlgPreviewCardSetUp(QWidget *parent = nullptr);
};
