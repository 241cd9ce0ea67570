/*
 * Builds a three-column read-only table of the files in the application's Exe folder and starts
 * one when its Apply cell is clicked. The constructor sets up the columns, lists the folder once,
 * then connects cellClicked; rows are appended in listing order and numbered from 1. Starting goes
 * through m_launcher, which setLauncher can replace.
 */
#include "ctablewdtfuncextend.h"

#include "apppaths.h"
#include "platform.h"

#include <QDir>
#include <QHeaderView>

namespace {

enum Column { NumberColumn, NameColumn, ApplyColumn };
// Pixel widths in Column order: number 80, name 238, apply 80.
constexpr int kFunctionColumnWidths[] = {80, 238, 80};
constexpr int kVerticalHeaderWidth = 50;

} // namespace

CTableWdtFuncExtend::CTableWdtFuncExtend(QWidget *parent)
    : QTableWidget(parent)
    , m_launcher(&Platform::launchProgram)
{
    initTable();
    loadExeFolder();
    connect(this, &QTableWidget::cellClicked, this, &CTableWdtFuncExtend::sl_CellClicked);
}

CTableWdtFuncExtend::~CTableWdtFuncExtend() = default;

void CTableWdtFuncExtend::initTable()
{
    setColumnCount(3);
    setHorizontalHeaderLabels({tr("Number"), tr("Name"), tr("Apply")});
    for (int column = 0; column < 3; ++column)
        setColumnWidth(column, kFunctionColumnWidths[column]);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    verticalHeader()->setFixedWidth(kVerticalHeaderWidth);
    m_nRowCount = 0;
    m_strExePath.clear();
}

void CTableWdtFuncExtend::loadExeFolder()
{
    m_strExePath = QDir(appDir).filePath(QStringLiteral("Exe"));
    const QDir folder(m_strExePath);
    if (!folder.exists())
        return;
    const QFileInfoList entries =
        folder.entryInfoList(QDir::Dirs | QDir::Files | QDir::Readable | QDir::Writable | QDir::Hidden
                                 | QDir::NoDotAndDotDot,
                             QDir::Name);
    for (const QFileInfo &entry : entries) {
        // Folders pass the listing filter but are skipped here, so only files become rows.
        if (entry.isDir())
            continue;
        if (!entry.fileName().isEmpty())
            addProgramRow(entry.fileName());
    }
}

void CTableWdtFuncExtend::addProgramRow(QString strName)
{
    if (strName.isEmpty())
        return;
    // Inserts at m_nRowCount and shows it plus one: the third name added sits in row 2, numbered
    // "3".
    insertRow(m_nRowCount);
    setItem(m_nRowCount, NumberColumn, new QTableWidgetItem(QString::number(m_nRowCount + 1)));
    setItem(m_nRowCount, NameColumn, new QTableWidgetItem(strName));
    setItem(m_nRowCount, ApplyColumn, new QTableWidgetItem(tr("Apply")));
    ++m_nRowCount;
}

void CTableWdtFuncExtend::sl_CellClicked(int nRow, int nColumn)
{
    // Only the Apply column starts anything; the program path is the Exe folder joined with the
    // row's Name text.
    if (nRow < 0 || nColumn != ApplyColumn)
        return;
    const QTableWidgetItem *name = item(nRow, NameColumn);
    if (!name || name->text().isEmpty())
        return;
    // The path comes from the listing alone: the folder and a file name
    // the table holds.
    if (m_launcher)
        m_launcher(QDir(m_strExePath).filePath(name->text()), QStringList());
}
