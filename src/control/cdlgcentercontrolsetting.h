#pragma once

#include "cdialog.h"
#include "lazyform.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace Ui {
class CDlgCenterControlSetting;
}

class QTableWidget;
class QTableWidgetItem;
class CDataBaseProject;
class CItemTabWidgetoperate;

// The central-control command list: a numbered list of named commands that
// the device stores and puts out, on request, on the control output and at
// the rate chosen here. The list lives on the device, in the project
// (CCentralControlData) and in `Table_Surface`; every change the user makes
// is written to the device at once (only while it is connected), and the
// project gets the list at the next save.
//
// The main window builds the one instance hidden, owns it and shows it
// without blocking; its close button only hides it. Its form may come on
// first use: the project's commands are read at construction (and by the
// device copy's reload) into a plain list, which the form's rows are made
// from; the save and every reader of the rows build the form first. Rows and records are
// matched by number (or through the row widget in column 4), never by row
// position: once sorting is on, display order and list order differ.
class CDlgCenterControlSetting : public CDialog
{
    Q_OBJECT

public:
    enum Column { ColumnNumber, ColumnName, ColumnCommand, ColumnType, ColumnOperate };

    explicit CDlgCenterControlSetting(QWidget *parent = nullptr, FormTiming timing = FormTiming::Now);
    ~CDlgCenterControlSetting() override;

    void setVisible(bool visible) override;

    // The device's report of its control output and rate (from the reply
    // handler): selects the entry without sending anything back.
    void setPortIndex(int index);
    void setBaudIndex(int index);
    int portIndex() const;
    int baudIndex() const;

    // Re-applies the texts; the main window calls it before each showing.
    void retranslateTexts();
    // Removes every row and record; nothing is sent or written.
    void clearCommandTable();
    // Appends the project's commands as rows; expects an empty table (the
    // constructor's, or one emptied by clearCommandTable). Commits the
    // connection's open work, so the device copy's inserts become permanent.
    void loadFromProject();
    // Empties CCentralControlData and writes every record in list order,
    // unpadded, on the caller's handle and so in the caller's transaction.
    // False (the statement logged) when a statement fails.
    bool saveToProject(CDataBaseProject &project);

    QTableWidget *commandTable() const;

    // Writes one central-control command to the link while the device is
    // connected; one that changes the device's list counts as a device-data
    // change (si_deviceDataChanged).
    void writeCommand(const QByteArray &command, bool changesDeviceData);
    // A command as a log line shows it: the padding's zero bytes left out.
    static QString loggable(const QByteArray &command);

    // Every record, in the order the rows were added (load, then Add);
    // empty until the form is built (commandTable() builds it).
    QList<CItemTabWidgetoperate *> m_listRowWidgets;
    // Raised while the dialog or a row's Edit changes cells itself: the
    // cell-change handler then takes nothing for a user's edit.
    bool m_bTableUpdating = false;
    // The mark select-all gives when every row is already marked.
    bool m_bSelectAllNext = true;

signals:
    // One per command written that changes the device's stored list.
    void si_deviceDataChanged(int count);

private slots:
    void on_btnCloseDialog_clicked();
    void on_btn_add_clicked();
    void on_btn_dele_clicked();
    void on_btn_Allselete_clicked();
    void on_comboBox_activated(const QString &text);
    void on_comboBox_2_activated(const QString &text);
    void on_Table_Surface_cellChanged(int row, int column);

protected:
    // Every key that reaches the dialog is swallowed: Escape does not close
    // it and Enter presses no button.
    void keyPressEvent(QKeyEvent *event) override;
    // Texts follow a language change only through retranslateTexts.
    void changeEvent(QEvent *event) override;

private:
    struct CommandRecord
    {
        int id;
        int type;
        QString name;
        QString command;
    };

    void buildForm(Ui::CDlgCenterControlSetting *form);
    // Appends the records as rows under the guard, sorting off meanwhile.
    void appendRows(const QList<CommandRecord> &records);
    // Appends a row with its record (the caller holds the guard and has
    // sorting off).
    void appendRow(int id, int type, const QString &name, const QString &command);
    CItemTabWidgetoperate *recordOfRow(int row) const;
    QList<CItemTabWidgetoperate *> recordsNumbered(int id) const;
    void applyNameOrCommandEdit(QTableWidgetItem *item);
    void applyTypeEdit(QTableWidgetItem *item);

    LazyForm<Ui::CDlgCenterControlSetting> ui;
    // What the form's rows and entries are made from while it is unbuilt.
    QList<CommandRecord> m_unbuiltRecords;
    std::optional<int> m_unbuiltPortIndex;
    std::optional<int> m_unbuiltBaudIndex;
};

// File helpers of the central-control unit.
// Copies `source` to `target` ("\" read as "/"); true at once when both are
// the same path, false when the source is missing. With `overwrite`, an
// existing target is removed first.
bool copyFileToPath(const QString &source, QString target, bool overwrite);
// Processes events for one second.
void waitOneSecond();
// Deletes a folder with everything below it, depth first. A symbolic link
// is removed as a link: its target is never entered or deleted. False when
// the folder does not exist, else whether the folder itself went.
bool removeDirectoryTree(const QString &path);
