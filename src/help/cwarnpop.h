#pragma once

#include <QWidget>

class QListWidget;
class QListWidgetItem;

// The temperature warning pop-up that drops down under the main window's
// warning button: one row per warning, newest first, each new or changed row
// marked unread by a red dot until it is clicked or the pop-up closes. The
// main window creates, places and feeds it; the rows mirror the warning
// tracker's list.
class CWarnPop : public QWidget
{
    Q_OBJECT

public:
    explicit CWarnPop(QWidget *parent = nullptr);

    // Inserts an unread row at the top.
    void addWarning(const QString &text);
    // Takes the row out and adds `text` at the top, unread. A row without an
    // item only adds the text.
    void replaceWarning(int row, const QString &text);
    // Takes the row out; a row without an item changes nothing.
    void removeWarning(int row);
    void clearWarnings();
    // Rewrites each row from the tracker's texts in the language now loaded;
    // the read marks stay.
    void retranslateWarnings();

    int warningCount() const;
    QString warningText(int row) const;

    // Hiding, by whatever cause, marks every row read.
    void setVisible(bool visible) override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    static void markRead(QListWidgetItem *item);

    QListWidget *m_pList = nullptr;
};
