#pragma once

#include "cdialog.h"

#include <QList>
#include <QString>

class CDataBaseProject;

// The central-control command list.
// The main window builds it hidden and owns it. Only the construction exists
// so far; its form and behaviour come with central control.
class CDlgCenterControlSetting : public CDialog
{
    Q_OBJECT

public:
    explicit CDlgCenterControlSetting(QWidget *parent = nullptr);

    // Empties the command table; reloads it from the project's
    // CCentralControlData. The table comes with central control.
    void clearCommandTable();
    void loadFromProject();

    // One command as the project stores it: number, type (0 text, 1
    // hexadecimal), name and command text.
    struct CommandRow
    {
        int id = 0;
        int type = 0;
        QString name;
        QString command;
    };
    // The commands in list order, as loaded or edited.
    QList<CommandRow> commandRows() const { return m_commandRows; }
    void setCommandRows(const QList<CommandRow> &rows) { m_commandRows = rows; }

    // The serial-port and baud-rate entries the device reports; the boxes
    // that select them come with central control.
    void setPortIndex(int index) { m_portIndex = index; }
    int portIndex() const { return m_portIndex; }
    void setBaudIndex(int index) { m_baudIndex = index; }
    int baudIndex() const { return m_baudIndex; }

    // Re-applies the dialog's texts before the main window shows it.
    void retranslateTexts();
    // Empties CCentralControlData and writes every command row, on the
    // caller's handle, so the caller's transaction covers the whole rewrite.
    // False when a statement fails.
    bool saveToProject(CDataBaseProject &project);

private:
    void readCommandRows();

    QList<CommandRow> m_commandRows;
    int m_portIndex = 0;
    int m_baudIndex = 0;
};
