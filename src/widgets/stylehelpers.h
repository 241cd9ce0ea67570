#pragma once

#include <QString>
#include <QVector>

class QWidget;

// The console's theme: the tab widget of the main window and its pages.
void applyTabWidgetStyle(QWidget *tabWidget);
void applyPanelStyle(const QVector<QWidget *> &panels);

// Moves every widget of the list horizontally by dx pixels.
void moveWidgetsBy(int dx, const QVector<QWidget *> &widgets);

// Debug aid: writes the tag, whether the caller runs in the application's
// thread (with the thread's address and name), and the tag again. Safe from
// any thread.
void checkCurrentThread(QString tag);
