/*
 * Offers a context menu on the monitor's receive view with Clear, Copy and Select All, built anew
 * for each request.
 */
#include "ctextedit.h"

#include <QContextMenuEvent>
#include <QCursor>
#include <QMenu>

CTextEdit::CTextEdit(QWidget *parent)
    : QTextEdit(parent)
{
}

void CTextEdit::sl_Clear()
{
    clear();
}

void CTextEdit::contextMenuEvent(QContextMenuEvent *event)
{
    // Built for each request and gone with the request.
    QMenu menu(this);
    menu.addAction(tr("Clear"), this, &CTextEdit::sl_Clear);
    menu.addAction(tr("Copy"), this, &QTextEdit::copy);
    menu.addAction(tr("Select All"), this, &QTextEdit::selectAll);
    // exec blocks until the menu closes, so the stack menu outlives every action it triggers.
    menu.exec(QCursor::pos());
    event->accept();
}
