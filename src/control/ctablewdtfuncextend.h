#pragma once

#include <QStringList>
#include <QTableWidget>

#include <functional>

// The program table of the function-extension dialog: one row per file of
// the folder "Exe" under the application directory ("Number", "Name",
// "Apply"), listed once when the table is built. A click on a row's
// "Apply" cell starts that file, detached and without arguments; the
// started program runs beyond the console's control.
class CTableWdtFuncExtend : public QTableWidget
{
    Q_OBJECT

public:
    // Starts a program; Platform::launchProgram unless replaced.
    using Launcher = std::function<bool(const QString &program, const QStringList &arguments)>;

    explicit CTableWdtFuncExtend(QWidget *parent = nullptr);
    ~CTableWdtFuncExtend() override;

    void initTable();
    // Lists the folder's files (hidden ones too; read-only files and
    // folders left out) in name order, upper and lower case unfolded.
    void loadExeFolder();
    void addProgramRow(QString strName);

    void setLauncher(Launcher launcher) { m_launcher = std::move(launcher); }
    QString exeFolder() const { return m_strExePath; }

public slots:
    void sl_CellClicked(int nRow, int nColumn);

private:
    int m_nRowCount = 0;
    QString m_strExePath;
    Launcher m_launcher;
};
