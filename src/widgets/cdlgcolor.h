#pragma once

#include <QColorDialog>

// The toolkit's colour chooser as the colour board embeds it: no OK or
// Cancel of its own (the board has them), a 9-point font, and the console's
// own wording for four of its texts.
class CDlgColor : public QColorDialog
{
    Q_OBJECT

public:
    explicit CDlgColor(QWidget *parent = nullptr);
    ~CDlgColor() override;
};
