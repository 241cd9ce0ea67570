#pragma once

#include <QFont>
#include <QString>
#include <QVector>

class QComboBox;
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

// A font of the named family (a Windows family such as "SimSun") at the
// given point size, falling back to a CJK family that Linux has, so that
// Chinese texts never show as empty boxes where the family is missing.
QFont drawingFont(const QString &family, int pointSize);

// Fills the box with every font family the system lists, in the font
// database's order, and selects `preferred`. A system without it gets the
// family of the application's own font instead: the first family of the list
// is whatever sorts first (a mathematics or symbol font, as often as not).
void fillFontFamilyBox(QComboBox *box, const QString &preferred);
