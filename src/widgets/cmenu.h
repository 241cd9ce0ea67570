#pragma once

#include <QMenu>

// Menu whose items act on the press, not on the release: on a touch screen
// the release often lands elsewhere.
class CMenu : public QMenu
{
    Q_OBJECT

public:
    explicit CMenu(QWidget *parent = nullptr);
    CMenu(const QString &title, QWidget *parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent *event) override;
};
