#pragma once

#include <QPushButton>
#include <QString>

// A button of the programmable panel's pages: a click reports the button's
// own text, by which the panel finds its code.
class keyButton : public QPushButton
{
    Q_OBJECT

public:
    explicit keyButton(QWidget *parent = nullptr);

    // Connects clicked() to on_clicked(); the panel calls it once, after it
    // has placed and shown the button.
    void connectClicked();

signals:
    void keyClicked(QString msg);

public slots:
    void on_clicked();
};
