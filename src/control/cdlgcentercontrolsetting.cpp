// The dialog itself: form, output and rate, texts, keys, and the unit's file
// helpers. The command table's operations are in
// cdlgcentercontrolsetting_rows.cpp.

#include "cdlgcentercontrolsetting.h"
#include "ui_cdlgcentercontrolsetting.h"

#include "cbasehost.h"
#include "citemtabwidgetoperate.h"
#include "controlcommands.h"
#include "usercommandwriter.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QSignalBlocker>

namespace {

// The widths follow the Column order (number, name, command, type, operate). The number and name
// widths are then overridden by their resize modes.
constexpr int kColumnWidths[] = {115, 230, 280, 65, 142};

// The entries are the device's codes in order: the first entry whose text
// holds the key gives the command's index.
const char *const kPortKeys[] = {"COM0", "COM1", "KeyBoard"};
const char *const kBaudKeys[] = {"9600", "38400", "115200", "230400"};

// Returns the first key contained in the text, so "COM1 port" gives 1. With no match it returns
// -1, and the caller sends nothing.
template <size_t N>
int indexOfKey(const QString &text, const char *const (&keys)[N])
{
    for (size_t i = 0; i < N; ++i) {
        if (text.contains(QLatin1String(keys[i])))
            return int(i);
    }
    return -1;
}

} // namespace

CDlgCenterControlSetting::CDlgCenterControlSetting(QWidget *parent, FormTiming timing)
    : CDialog(parent)
{
    // The commands are read now, whenever the form comes: the project save
    // writes back what the project held when the dialog was made.
    loadFromProject();
    // buildForm runs whenever the LazyForm builds. setVisible, retranslateTexts and saveToProject
    // force that through buildNow.
    ui.setBuilder(timing, [this](Ui::CDlgCenterControlSetting *form) { buildForm(form); });
}

void CDlgCenterControlSetting::buildForm(Ui::CDlgCenterControlSetting *form)
{
    form->setupUi(this);
    setTitleWidget(ui->frame, ui->win);

    QTableWidget *table = ui->Table_Surface;
    for (int column = 0; column < int(std::size(kColumnWidths)); ++column)
        table->setColumnWidth(column, kColumnWidths[column]);
    table->verticalHeader()->hide();
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setAlternatingRowColors(true);
    // Once an Add turns sorting on, rows stand by number, lowest first.
    table->horizontalHeader()->setSortIndicator(ColumnNumber, Qt::AscendingOrder);
    // The number's heading keeps room for the sort arrow that sorting adds,
    // and the name takes what the other columns leave: the table never
    // scrolls sideways.
    table->horizontalHeader()->setSectionResizeMode(ColumnNumber, QHeaderView::ResizeToContents);
    table->horizontalHeader()->setSectionResizeMode(ColumnName, QHeaderView::Stretch);

    // Records, port and rate gathered while unbuilt are applied once and dropped, so no later
    // build repeats them.
    appendRows(m_unbuiltRecords);
    m_unbuiltRecords.clear();
    if (m_unbuiltPortIndex)
        setPortIndex(*m_unbuiltPortIndex);
    if (m_unbuiltBaudIndex)
        setBaudIndex(*m_unbuiltBaudIndex);
    m_unbuiltPortIndex.reset();
    m_unbuiltBaudIndex.reset();
}

CDlgCenterControlSetting::~CDlgCenterControlSetting() = default;

void CDlgCenterControlSetting::setVisible(bool visible)
{
    // The form must exist before the dialog first appears.
    if (visible)
        ui.buildNow();
    CDialog::setVisible(visible);
}

QTableWidget *CDlgCenterControlSetting::commandTable() const
{
    return ui->Table_Surface;
}

void CDlgCenterControlSetting::setPortIndex(int index)
{
    if (!ui.isBuilt()) {
        m_unbuiltPortIndex = index;
        return;
    }
    // Blocking the box's signals keeps the device's own report from looking like a user's choice.
    const QSignalBlocker blocker(ui->comboBox);
    ui->comboBox->setCurrentIndex(index);
}

void CDlgCenterControlSetting::setBaudIndex(int index)
{
    if (!ui.isBuilt()) {
        m_unbuiltBaudIndex = index;
        return;
    }
    const QSignalBlocker blocker(ui->comboBox_2);
    ui->comboBox_2->setCurrentIndex(index);
}

int CDlgCenterControlSetting::portIndex() const
{
    return ui->comboBox->currentIndex();
}

int CDlgCenterControlSetting::baudIndex() const
{
    return ui->comboBox_2->currentIndex();
}

void CDlgCenterControlSetting::writeCommand(const QByteArray &command, bool changesDeviceData)
{
    // The signal fires only when the write reports at least one byte sent and the command changes
    // the stored list.
    if (UserCommands::writeUserCommand(command) > 0 && changesDeviceData)
        emit si_deviceDataChanged(1);
}

QString CDlgCenterControlSetting::loggable(const QByteArray &command)
{
    QByteArray shown = command;
    // Every zero byte goes, wherever it sits: "AB\0\0" logs as "AB".
    shown.replace(QByteArray(1, '\0'), QByteArray());
    return QString::fromUtf8(shown);
}

void CDlgCenterControlSetting::on_btnCloseDialog_clicked()
{
    close();
}

void CDlgCenterControlSetting::on_comboBox_activated(const QString &text)
{
    // Without a link, the new entry stays selected but nothing reaches the device.
    if (!UserCommands::linkReady())
        return;
    const int index = indexOfKey(text, kPortKeys);
    if (index >= 0)
        writeCommand(ControlCommands::port(index), false);
}

void CDlgCenterControlSetting::on_comboBox_2_activated(const QString &text)
{
    if (!UserCommands::linkReady())
        return;
    const int index = indexOfKey(text, kBaudKeys);
    if (index >= 0)
        writeCommand(ControlCommands::baud(index), false);
}

void CDlgCenterControlSetting::retranslateTexts()
{
    // The form is built first, because the headings and labels below live in it.
    ui.buildNow();
    // The rows' widgets get their texts before the dialog's own labels.
    for (CItemTabWidgetoperate *record : qAsConst(m_listRowWidgets))
        record->retranslateTexts();
    ui->Table_Surface->setHorizontalHeaderLabels(
        {tr("序号"), tr("名称"), tr("发送的指令"), tr("指令类型"), tr("操作")});
    ui->lblTitle->setText(tr("Center Control Property"));
    ui->btn_add->setText(tr("Add"));
    ui->btn_dele->setText(tr("Dele"));
    ui->btn_Allselete->setText(tr("All selete"));
    ui->label->setText(tr("指定端口"));
    ui->label_2->setText(tr("波特率"));
}

void CDlgCenterControlSetting::keyPressEvent(QKeyEvent *event)
{
    event->accept();
}

void CDlgCenterControlSetting::changeEvent(QEvent *event)
{
    // Dropping the event means a language change alone never touches the texts.
    if (event->type() == QEvent::LanguageChange)
        return;
    CDialog::changeEvent(event);
}

bool copyFileToPath(const QString &source, QString target, bool overwrite)
{
    // Only the target's separators are rewritten before the sameness test.
    target.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (source == target)
        return true;
    if (!QFileInfo::exists(source))
        return false;
    if (overwrite && QFileInfo(target).exists())
        QFile::remove(target);
    // QFile::copy does not replace an existing file, so without overwrite an existing target gives
    // false.
    return QFile::copy(source, target);
}

void waitOneSecond()
{
    CBaseHost::waitMs(1000);
}

bool removeDirectoryTree(const QString &path)
{
    const QFileInfo folder(path);
    // The link test comes before isDir, which follows links: a link to a folder is removed as a
    // link and its target is left alone.
    if (folder.isSymLink())
        return QFile::remove(path);
    if (!folder.isDir())
        return false;
    // Hidden and system entries are listed too, so nothing stays behind to keep the final rmdir
    // from succeeding.
    const QFileInfoList entries = QDir(path).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden
                                                           | QDir::System);
    for (const QFileInfo &entry : entries) {
        // Failures below are not reported; only the removal of the folder itself decides the
        // result.
        if (entry.isDir() && !entry.isSymLink())
            removeDirectoryTree(entry.filePath());
        else
            QFile::remove(entry.filePath());
    }
    return QDir().rmdir(path);
}
