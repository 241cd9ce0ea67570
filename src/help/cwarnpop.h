#pragma once

#include <QWidget>

class QListWidget;

// The temperature warning pop-up of the main window: a small window of its
// own, owned by the main window, listing the current warnings newest first.
// The main window places it under its warning button.
class CWarnPop : public QWidget
{
    Q_OBJECT

public:
    explicit CWarnPop(QWidget *parent = nullptr);

    // Puts a warning line at the top.
    void addWarning(const QString &text);
    // Takes the line of `row` out and puts `text` at the top.
    void replaceWarning(int row, const QString &text);
    // Takes the line of `row` out; a row that does not exist is ignored.
    void removeWarning(int row);
    // Rewrites every line in the current language from the tracker's list.
    // The tracker keeps no list yet, so the lines stay as they are.
    void retranslateWarnings();

    int warningCount() const;
    QString warningText(int row) const;

private:
    QListWidget *m_pList = nullptr;
};
