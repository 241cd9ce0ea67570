#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class QPushButton;
class CDlgCenterControlSetting;

// The Send / Edit / Dele buttons in the last column of a central-control
// row, and that row's record: number, type, name and command. The dialog
// that creates it (its parent at construction) fills the four fields and
// keeps it in its list; the buttons act on that dialog's table and write to
// the link directly, and do nothing while the device is not connected.
class CItemTabWidgetoperate : public QWidget
{
    Q_OBJECT

public:
    explicit CItemTabWidgetoperate(QWidget *parent = nullptr);
    ~CItemTabWidgetoperate() override;

    void retranslateTexts();

    QPushButton *m_pBtnSend = nullptr;
    QPushButton *m_pBtnEdit = nullptr;
    QPushButton *m_pBtnDele = nullptr;

    int m_nID = 0;
    int m_nType = 0;     // 0 text; any other value hexadecimal
    QString m_strName;
    QString m_strCmd;    // unpadded, hex digits as characters for type 1

private slots:
    void sl_Btn1();      // Send
    void sl_Btn2();      // Edit
    void sl_Btn3();      // Dele

private:
    // The row of `Table_Surface` whose number is m_nID, the first from the
    // top; -1 when none.
    int tableRow() const;

    // The widget is placed into the table as a cell widget, which reparents
    // it; the dialog stays known from construction.
    QPointer<CDlgCenterControlSetting> m_pDialog;
};
