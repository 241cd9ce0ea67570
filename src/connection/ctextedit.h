#pragma once

#include <QTextEdit>

// The command monitor's receive view: a text edit whose context menu offers
// Clear, Copy and Select All.
class CTextEdit : public QTextEdit
{
    Q_OBJECT

public:
    explicit CTextEdit(QWidget *parent = nullptr);

public slots:
    void sl_Clear();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
};
