#pragma once

#include <QDialog>
#include <QString>

namespace Ui {
class CDlgAddItemAndEdit;
}

// Asks for a name and a device command (optionally hexadecimal) or, in its
// URL mode, a name and a stream URL. Callers build it on the stack without
// a parent, preset it, run exec() and then read m_bConfirmed (not exec()'s
// result) and the three values. Both texts travel in fixed-width fields of
// device commands, so OK refuses, with a notice and the dialog still open, a
// blank name and any text the field cannot take (a "<", ">" or control
// character, or more than 40 bytes of name, 50 of command or 100 of URL).
// It sends nothing. Its texts stay in the language loaded when it was built.
class CDlgAddItemAndEdit : public QDialog
{
    Q_OBJECT

public:
    // setEditMode's argument for the URL mode.
    static constexpr int UrlMode = 1;

    explicit CDlgAddItemAndEdit(QWidget *parent = nullptr);
    ~CDlgAddItemAndEdit() override;

    void setName(const QString &name);
    void setCommand(const QString &command);
    void setHex(bool hex);
    // UrlMode hides the hexadecimal box and widens the second field to the
    // name's width; there is no way back.
    void setEditMode(int mode);

    QString m_strName;
    QString m_strCmd;
    bool m_bHex = false;
    bool m_bConfirmed = false;

private slots:
    void on_BtnOK_clicked();
    void on_BtnCloseDig_clicked();
    void on_BtnClose_clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    int m_nLastGlobalX = 0;
    int m_nLastGlobalY = 0;
    bool m_bDragging = false;
    bool m_bUrlMode = false;
    Ui::CDlgAddItemAndEdit *ui;
};
