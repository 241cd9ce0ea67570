#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

class CDlgIPCardSettings;
class QPushButton;

// The "Edit" / "Dele" pair in the last column of a row of the IP card's
// source table. It holds the row's source as the card last got it.
class CItemIPCardSettings : public QWidget
{
    Q_OBJECT

public:
    // The parent is the IP card dialog; the table takes the widget over as
    // a cell widget, the dialog is remembered for the table and the link.
    explicit CItemIPCardSettings(QWidget *parent = nullptr);

    void retranslate();

    int m_nID = 0;
    QString m_strName;
    QString m_strURL;

public slots:
    void sl_Btn1(); // Edit
    void sl_Btn2(); // Dele

private:
    QPushButton *m_pBtnEdit = nullptr;
    QPushButton *m_pBtnDele = nullptr;
    QPointer<CDlgIPCardSettings> m_pDialog;
};
