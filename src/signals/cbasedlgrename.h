#pragma once

#include <QDialog>
#include <QString>
#include <QStringList>

#include <functional>

#include "dialogdrag.h"
#include "dialogframe.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The rename dialogs: a small frameless dialog built in code that asks for a
// new name. Each kind decides in sl_Ok whether the text is acceptable; the
// dialog itself renames nothing. Callers build one on the stack, may set the
// title and the old name, run exec() and then read m_strNewName: it holds
// the accepted text, and stays empty after Cancel, the close button or
// Escape (also after a refused OK).
class CBaseDlgReName : public QDialog
{
    Q_OBJECT

public:
    explicit CBaseDlgReName(QWidget *parent = nullptr);

    // Replaces the title "Rename".
    void setTitle(const QString &text);
    // Puts a non-empty old name into the edit, in the edit's framed look; an
    // empty one changes nothing.
    void setOldName(const QString &name);

    QLabel *m_pLblNewName = nullptr;
    QLineEdit *m_pEdtName = nullptr;
    QPushButton *m_pBtnOk = nullptr;
    QPushButton *m_pBtnCancel = nullptr;
    QString m_strNewName;
    QLabel *m_pLblTitle = nullptr;
    QPushButton *m_pBtnClose = nullptr;

public slots:
    virtual void sl_Ok() = 0;
    void sl_Cancel();
    void sl_Ok_Press();
    void sl_Cancel_Press();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

    // The refusal notice: the shared message box with Yes only, titled
    // "Information", over this dialog, which stays open.
    void refuse(const QString &text);
    // Refuses, with its notice, a name the device's 40-byte name field
    // cannot take: blank (the notice `blankText`), holding "<", ">" or a
    // control character, or too long. The dialog stays open with the text.
    bool refuseUnfitName(const QString &text, const QString &blankText);
    // Stores the text as the accepted name and closes.
    void acceptName(const QString &text);

private:
    DialogFrame::Parts m_frame;
    DialogDrag m_drag;
};

// An input's new name, or the name of a new camera group. Refuses a name
// the device cannot take (blank, unsafe characters, over 40 bytes).
class CDlgInputReName : public CBaseDlgReName
{
    Q_OBJECT

public:
    explicit CDlgInputReName(QWidget *parent = nullptr);

public slots:
    void sl_Ok() override;
};

// A matrix plan's new name. Refuses a name the device cannot take and a name
// part (after the first "：") of any matrix plan label, the renamed plan's
// own included.
class CDlgMatrixPlanReName : public CBaseDlgReName
{
    Q_OBJECT

public:
    explicit CDlgMatrixPlanReName(QWidget *parent = nullptr);

    // The labels of the matrix plans in tree order. The plan registry sits in
    // a library above this one; the main window installs the source.
    using LabelSource = std::function<QStringList()>;
    static void setLabelSource(LabelSource source);

public slots:
    void sl_Ok() override;
};

// A splicing plan's new name, checked against the current wall's plans only.
class CDlgJointPlanReName : public CBaseDlgReName
{
    Q_OBJECT

public:
    explicit CDlgJointPlanReName(QWidget *parent = nullptr);

    // The labels the splicing plan tree shows for the current wall.
    using LabelSource = std::function<QStringList()>;
    static void setLabelSource(LabelSource source);

public slots:
    void sl_Ok() override;
};

// A matrix output's new name; refuses a name the device cannot take.
class CDlgOutputReName : public CBaseDlgReName
{
public:
    explicit CDlgOutputReName(QWidget *parent = nullptr);

    void sl_Ok() override;
};

// The name part of a plan label: the text after its first full-width colon
// "：", or the whole label when it has none.
QString planNamePart(const QString &label);
