#pragma once

#include <QDialog>
#include <QList>
#include <QModelIndex>
#include <QString>
#include <QVariantList>

namespace Ui {
class CDlgProgrammable;
}

class QScrollArea;
class CDlgProgrammableAdvancedSetting;

// Operator-defined command buttons in up to ten named tabs, stored in the
// project table CProgrammable with their creator and date. A tab exists as
// long as rows carry its name; its own row (name, code and date NULL) is
// written when the tab is added. The panel keeps tab names unique, button
// names unique within a tab and codes unique across tabs.
//
// A press looks the button's code up and shows "Sending..." for two
// seconds; nothing is sent and no link is opened: where a code goes is not
// decided yet. The main window builds the panel once and keeps it hidden.
class CDlgProgrammable : public QDialog
{
    Q_OBJECT

public:
    static constexpr int kMaxTabs = 10;
    static constexpr int kNoticeDelayMs = 2000;

    explicit CDlgProgrammable(QWidget *parent = nullptr);
    ~CDlgProgrammable() override;

    // The logged-in user: creator of the rows added from now on.
    void setCurrentUser(int nUserID, QString strUserName);
    int currentUserId() const { return m_nUserID; }

    // How long notices stay and a press keeps the pages disabled; tests
    // shorten it.
    void setNoticeDelay(int ms) { m_nNoticeDelayMs = ms; }

    // The advanced settings as last copied back.
    bool asciiData() const { return m_bAsciiData; }
    int connectType() const { return m_nConnectType; }
    QString addressOrCom() const { return m_strAddressOrCom; }
    QString portOrBaud() const { return m_strPortOrBaud; }

private slots:
    void on_btnCloseDialog_clicked();
    void on_tabWidget_tabCloseRequested(int index);
    void on_btnAddTab_clicked();
    void on_btnSetNull_clicked();
    void on_btnSave_clicked();
    void on_tblButtonMessage_clicked(const QModelIndex &index);
    void on_tabWidget_tabBarDoubleClicked(int index);
    void on_btnDeleteRow_clicked();
    void AddBtn_clicked(QString btnName);
    void on_tabWidget_tabBarClicked(int index);
    void on_btnUpdate_clicked();
    void button_pressed();
    void on_btnCancel_clicked();
    void on_btnAdvancedSetting_clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    // What a statement did: whether it ran, the rows a write touched, the
    // rows a read returned.
    struct Outcome
    {
        bool ran = false;
        int affected = 0;
        QList<QVariantList> rows;
        // A write that ran and changed at least one row.
        bool changed() const { return ran && affected > 0; }
    };
    // Runs one bound statement on a short-lived project handle; a write
    // commits. A failure is logged with the statement.
    static Outcome runStatement(const QString &statement, const QVariantList &values, bool write);

    void loadTabsAndButtons();
    void fillButtonTable(int nTabIndex);
    void refreshTabCombo();
    void clearNoticesAfterDelay();
    // 1 no such button, 2 the button of the reference row itself, 0 another.
    int checkButtonName();
    int checkButtonCode();
    bool insertTabRow(QString strTabName);
    bool insertButtonRow();
    bool updateSelectedButtonRow();
    bool deleteSelectedButtonRow();

    QString tabText(int index) const;
    QString tableText(int row, int column) const;
    // The table row the duplicate checks compare with.
    int referenceRow() const;
    // After a write: the tabs again, and the tab that was current.
    void reloadAndReselect(const QString &tabName);
    void setPagesEnabled(bool enabled);

    int m_nUserID = 0;
    QString m_strUserName;
    int m_nLastGlobalX = 0;
    int m_nLastGlobalY = 0;
    bool m_bDragging = false;
    bool m_bAsciiData = true;
    int m_nConnectType = 2;
    QString m_strAddressOrCom;
    QString m_strPortOrBaud;
    Ui::CDlgProgrammable *ui;
    CDlgProgrammableAdvancedSetting *m_pAdvancedSetting = nullptr;

    int m_nNoticeDelayMs = kNoticeDelayMs;
    QList<QScrollArea *> m_pages;
    QList<QWidget *> m_containers;
};
