#pragma once

#include <QWidget>

// Transparent container of one toolbar tab of the main window. The main
// window marks the current tab `selected` and the first tab `locked`; the
// pointer sets `hovered` on the others.
class MenuButtonWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MenuButtonWidget(QWidget *parent = nullptr);

    bool selected = false;
    bool locked = false;
    bool hovered = false;

signals:
    void si_clicked(MenuButtonWidget *button);

protected:
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
};
