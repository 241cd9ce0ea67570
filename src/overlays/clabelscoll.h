#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

class QTextCharFormat;

// The scrolling caption of the main window's title. Its drawing, timer and
// settings come with the text overlays.
class CLabelScoll : public QWidget
{
    Q_OBJECT

public:
    explicit CLabelScoll(QWidget *parent = nullptr);

signals:
    // A double-click, with the caption's current settings.
    void MouseDoubleClicked(QString text, QTextCharFormat *format, int direction, QColor fontColor,
                            QColor backgroundColor, int speed, bool showTime);
};
