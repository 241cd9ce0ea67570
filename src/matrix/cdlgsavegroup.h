#pragma once

#include <QDialog>
#include <QString>

class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The name dialogs of a new output group ("New Group") and of a merged one
// ("Group Linkage"): they propose the largest group number in use plus one,
// refuse an empty name and a name a group already has, and hand the
// accepted name back in groupName. Built in code; frameless.
class CDlgGroupNameBase : public QDialog
{
    Q_OBJECT

public:
    // What tells the twins apart.
    struct Texts
    {
        QString title;
        QString nameLabel;
        QString initialName;
        QString okText;
        QString pattern;      // the proposal, with %1 for the number
        QString emptyName;
        QString duplicateName;
    };

    void initDefaultName();

    QString groupName;
    QLineEdit *m_pEdtName = nullptr;
    QPushButton *m_pBtnOk = nullptr;
    QPushButton *m_pBtnCancel = nullptr;
    QPushButton *m_pBtnClose = nullptr;
    QLabel *m_pLblTitle = nullptr;
    QLabel *m_pLblName = nullptr;

public slots:
    void sl_ok();
    void sl_ok_press();
    void sl_close_press();

protected:
    CDlgGroupNameBase(const Texts &texts, QWidget *parent);

    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    Texts m_texts;
    bool m_bDragging = false;
    QPoint m_dragFrom;
};

class CDlgSaveGroup : public CDlgGroupNameBase
{
    Q_OBJECT
public:
    explicit CDlgSaveGroup(QWidget *parent = nullptr);
};

class CDlgSaveMergeGroup : public CDlgGroupNameBase
{
    Q_OBJECT
public:
    explicit CDlgSaveMergeGroup(QWidget *parent = nullptr);
};
