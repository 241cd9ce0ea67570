/*
 * Once connectClicked has run, each click emits keyClicked carrying the button's current text.
 */
#include "keybutton.h"

keyButton::keyButton(QWidget *parent)
    : QPushButton(parent)
{
}

void keyButton::connectClicked()
{
    connect(this, &QPushButton::clicked, this, &keyButton::on_clicked);
}

void keyButton::on_clicked()
{
    emit keyClicked(text());
}
