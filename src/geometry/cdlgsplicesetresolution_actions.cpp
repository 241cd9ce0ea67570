// What the user does in the background-picture dialog: cells, switches,
// tabs, choosing, uploading, erasing and saving pictures, the snap of an
// input, zooming, and the upload's countdown.

#include "cdlgsplicesetresolution.h"
#include "ui_cdlgsplicesetresolution.h"

#include "cbasehost.h"
#include "cdlginputormessage.h"
#include "cviewimgfullscreen.h"
#include "directcommand.h"
#include "screengrouptext.h"
#include "settings.h"
#include "settingskeys.h"
#include "switchcontrol.h"

#include <QBuffer>
#include <QCursor>
#include <QFileDialog>
#include <QImage>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLabel>
#include <QLineF>
#include <QSettings>
#include <QTableWidget>
#include <QTcpSocket>
#include <QTouchEvent>
#include <QWheelEvent>

namespace {

// Each upload restarts the countdown at this many seconds; only after it runs out, or the link
// drops, does sl_uploadTick record the picture for its port.
constexpr int kUploadSeconds = 360;
// After a double-click the wall's windows are closed at once, the input's window opens at 100 ms
// and the snap command follows at 1.5 s.
constexpr int kSnapOpenDelayMs = 100;
constexpr int kSnapCommandDelayMs = 1500;
// Compared with the squared change in finger distance, so a pinch must move by more than about
// 13.4 pixels (13.4² ≈ 180) to make one zoom step.
constexpr double kMappingPinchThreshold = 180;

// True only when the host has an image socket and that socket is connected; onSendImage writes the
// picture bytes there, not on the command link.
bool imageSocketReady()
{
    const QTcpSocket *socket = CBaseHost::instance()->imageSocket;
    return socket && socket->state() == QAbstractSocket::ConnectedState;
}

// Both the link pointer and the connected flag must hold.
bool deviceConnected()
{
    const CBaseHost *host = CBaseHost::instance();
    return host->link && host->connected;
}

} // namespace

// Modal: exec blocks until the user dismisses the notice, so callers that return after it do so
// only once it has been closed.
void CDlgSpliceSetResolution::showNotice(const QString &title, const QString &text)
{
    CDlgInputOrMessage box(CDlgInputOrMessage::Notice, title, text, QString(), this);
    box.exec();
}

// Drops the current item as well as the selection, so no cell is left current or highlighted.
void CDlgSpliceSetResolution::clearTableSelection(QTableWidget *table)
{
    table->clearSelection();
    table->setCurrentItem(nullptr);
}

// The row and column are stored before the checks, so a later Browse or conversion works on this
// cell even when it is refused below.
void CDlgSpliceSetResolution::on_tblGroup1_clicked(const QModelIndex &index)
{
    if (globalMode)
        return;
    selectedRow = index.row();
    selectedColumn = index.column();
    QLineEdit *path = ui->lineEdit_StrdataFilename;
    const auto enablePathWidgets = [this](bool enabled) {
        ui->lineEdit_StrdataFilename->setEnabled(enabled);
        ui->pushButton_Browse->setEnabled(enabled);
        ui->pushButton_Send->setEnabled(enabled);
    };
    if (!wallOn[currentWallIndex]) {
        path->setText(tr("Please turn on the switch!"));
        enablePathWidgets(false);
        return;
    }
    const QTableWidgetItem *item = m_wallTables[currentWallIndex]->item(selectedRow, selectedColumn);
    // A cell shows text only when an output is mapped to it, and that output's name is what
    // onSendImage later parses into a port.
    if (!item || item->text().isEmpty()) {
        path->setText(tr("Please select a port with a mapping!"));
        enablePathWidgets(false);
        return;
    }
    enablePathWidgets(true);
    // The path last chosen for this cell, or an empty field when none was chosen.
    path->setText(pathGrids[currentWallIndex].path(selectedRow, selectedColumn));
}

// In global mode a selection stays only while its first item holds both a piece path and an output
// name; anything else is cleared, so unmapped or empty cells cannot be picked.
void CDlgSpliceSetResolution::sl_itemSelectionChanged()
{
    if (!globalMode)
        return;
    auto *table = qobject_cast<QTableWidget *>(sender());
    if (!table)
        return;
    const QList<QTableWidgetItem *> selected = table->selectedItems();
    if (selected.isEmpty() || selected.first()->data(Qt::UserRole).toString().isEmpty()
        || selected.first()->text().isEmpty())
        clearTableSelection(table);
}

void CDlgSpliceSetResolution::sl_itemDoubleClicked(QTableWidgetItem *item)
{
    if (!globalMode || !item)
        return;
    const QString piece = item->data(Qt::UserRole).toString();
    if (piece.isEmpty())
        return;
    const QString name = item->text();
    if (name.isEmpty()) {
        showNotice(tr("警告"), tr("Please select a port with a mapping!"));
        return;
    }
    ui.buildNow();
    m_pViewer->showImage(piece);
    m_pViewer->show();
    const int input = ui->comboBox_inputArray->currentData().toInt();
    // Input data 0 means no input is chosen, and then only the piece is shown.
    if (input == 0)
        return;
    const int wall = currentWallIndex + 1;
    if (m_hooks.closeWallWindows)
        m_hooks.closeWallWindows(wall);
    const int port = ScreenGroupText::outputPortOf(name);
    // Row and column are copied for the delayed call, which takes column before row.
    const int row = item->row();
    const int column = item->column();
    // The device takes the snap once the input's window shows on the cell.
    QTimer::singleShot(kSnapOpenDelayMs, this, [this, wall, input, column, row] {
        if (m_hooks.openWindowAtCell)
            m_hooks.openWindowAtCell(wall, input, column, row);
    });
    // The port is captured by value because the dialog's state may change within the 1.5 s.
    QTimer::singleShot(kSnapCommandDelayMs, this, [port] { CBaseHost::instance()->SendPICSnap(uint(port)); });
}

// Turning a wall on or off also turns global mode off and clears its pieces, and disables the path
// widgets until a mapped cell is clicked. For wall index 1 the command is "<#PIC_OPEN2>" or
// "<#PIC_CLOSE2>".
void CDlgSpliceSetResolution::ONorOFF(bool on)
{
    wallOn[currentWallIndex] = on;
    ui.buildNow();
    clearTableSelection(m_wallTables[currentWallIndex]);
    ui->toolButton_off_on_2->setEnabled(on);
    ui->toolButton_off_on_2->setToggled(false);
    ONorOFF_global(false);
    setWidgetsForPathEnabled(false);
    if (on) {
        sendWhileConnected(QStringLiteral("<#PIC_OPEN%1>").arg(wallNumberText()));
        ui->lineEdit_StrdataFilename->setText(tr("Please select a port with a mapping!"));
    } else {
        sendWhileConnected(QStringLiteral("<#PIC_CLOSE%1>").arg(wallNumberText()));
        ui->lineEdit_StrdataFilename->setText(tr("Please turn on the switch!"));
    }
}

// Clears the selection in all five tables, not only the current one, before showing or clearing
// the current wall's pieces.
void CDlgSpliceSetResolution::ONorOFF_global(bool on)
{
    globalMode = on;
    ui->comboBox_inputArray->setEnabled(on);
    for (QTableWidget *table : m_wallTables)
        clearTableSelection(table);
    globalImageModelSwithSlot(on);
}

// A click outside any tab gives -1 and is ignored. ONorOFF then resends the wall's open or close
// command and switches global mode off again.
void CDlgSpliceSetResolution::on_tabWidget_tabBarClicked(int index)
{
    if (index < 0 || index > 4)
        return;
    currentWallIndex = index;
    ui->toolButton_off_on_2->setToggled(globalMode);
    ui->toolButton_off_on->setToggled(wallOn[index]);
    globalImageModelSwithSlot(globalMode);
    ONorOFF(wallOn[index]);
}

// The dialog opens at the last chosen file ("/" at first); a cancel leaves both the path and the
// cell unchanged.
void CDlgSpliceSetResolution::on_pushButton_Browse_clicked()
{
    const QString start = openSettings()->value(SettingsKeys::LastBgFilePath, QStringLiteral("/")).toString();
    const QString file = QFileDialog::getOpenFileName(
        this, tr("请选择图片路径"), start,
        tr("支持图片文件 (*.bmp *.png *.jpg *.jpeg *.tga *.tiff);; 所有文件(*.*);;"));
    if (file.isEmpty())
        return;
    openSettings()->setValue(SettingsKeys::LastBgFilePath, file);
    ui->lineEdit_StrdataFilename->setText(file);
    pathGrids[currentWallIndex].setPath(selectedRow, selectedColumn, file);
}

void CDlgSpliceSetResolution::on_pushButton_Send_clicked()
{
    const QString text = ui->lineEdit_StrdataFilename->text();
    // The prompt texts in the field count as no path at all.
    if (text.isEmpty() || text == QLatin1String("Please select the path") || text == QStringLiteral("请选择路径")) {
        showNotice(tr("警告"), tr("Please select the path"));
        return;
    }
    if (globalMode) {
        splitGlobalPicture(text);
        return;
    }
    const QString bmp = generateScreenPicture(text);
    if (bmp == QLatin1String("error")) {
        showNotice(tr("error"), tr("Image conversion failed!"));
        return;
    }
    onSendImage(bmp);
}

void CDlgSpliceSetResolution::onSendImage(QString StrFileUrl)
{
    // Without the device, or without the socket the pictures travel on,
    // nothing is sent and nothing is recorded.
    if (!deviceConnected() || !imageSocketReady())
        return;
    ui.buildNow();
    // The selected cell decides the target: the port parsed from its output name becomes the
    // picture's number on the device.
    const QTableWidgetItem *item = m_wallTables[currentWallIndex]->item(selectedRow, selectedColumn);
    if (!item || item->text().isEmpty()) {
        showNotice(tr("警告"), tr("请先映射端口"));
        return;
    }
    QByteArray bmp;
    {
        QBuffer buffer(&bmp);
        buffer.open(QIODevice::WriteOnly);
        // A picture that cannot be read back would go out as two empty tags
        // and count as stored.
        if (!QImage(StrFileUrl).save(&buffer, "BMP") || bmp.isEmpty()) {
            showNotice(tr("error"), tr("Image conversion failed!"));
            return;
        }
    }
    const int port = ScreenGroupText::outputPortOf(item->text());
    // The countdown restarts at 360 for every upload, so a second upload postpones the recording
    // of the first.
    m_pUploadTimer->start(1000);
    countdown = kUploadSeconds;
    QJsonObject record;
    record.insert(QStringLiteral("type"), 0);
    // The field's text, which is the user's source picture rather than the converted BMP, is what
    // gets recorded for the port.
    record.insert(QStringLiteral("url"), ui->lineEdit_StrdataFilename->text());
    record.insert(QStringLiteral("port"), port);
    uploadsInProgress.append(record);

    QTcpSocket *socket = CBaseHost::instance()->imageSocket;
    // For wall index 0 and port 3 the stream is "<Image_start><Wall_num1><Image_num3>", the BMP
    // bytes, then "<Image_end>", followed by the command to store the picture on wall 1.
    socket->write(QStringLiteral("<Image_start><Wall_num%1><Image_num%2>").arg(wallNumberText()).arg(port).toUtf8());
    socket->write(bmp);
    socket->write(QByteArrayLiteral("<Image_end>"));
    CBaseHost::instance()->SendSavePic(currentWallIndex + 1);
}

void CDlgSpliceSetResolution::setMapSendTimeText(const QString &text)
{
    // The hook may be absent or return null, and then the text goes nowhere.
    if (QLabel *label = m_hooks.mapSendTimeLabel ? m_hooks.mapSendTimeLabel() : nullptr)
        label->setText(text);
}

// While seconds remain and the link holds, each tick shows the remaining time. Any other tick
// takes the oldest upload, records it only if still connected, then clears the label and zeroes
// the countdown, so each further tick takes one more upload.
void CDlgSpliceSetResolution::sl_uploadTick()
{
    if (countdown > 0 && deviceConnected()) {
        setMapSendTimeText(tr("底图上传中请稍后:%1s").arg(countdown));
        --countdown;
        return;
    }
    if (!uploadsInProgress.isEmpty()) {
        const QJsonObject record = uploadsInProgress.takeFirst();
        // A countdown cut short by a dropped link proves nothing: the device
        // may not have stored the picture.
        if (deviceConnected()) {
            const int port = record.value(QStringLiteral("port")).toInt();
            const QString url = record.value(QStringLiteral("url")).toString();
            bool found = false;
            // Every entry with this port takes the new path; a port without one gets a single new
            // entry.
            for (PortPicture &picture : portPictures) {
                if (picture.port == port) {
                    picture.path = url;
                    found = true;
                }
            }
            if (!found)
                portPictures.append({port, url});
            // The tables are rebuilt so the recorded picture appears in its cells.
            refreshAll();
        }
    }
    setMapSendTimeText(QString());
    countdown = 0;
}

void CDlgSpliceSetResolution::on_pushButton_Clearbmp_clicked()
{
    // Asks the device to erase the current wall's picture, e.g. "<#ErasePic3>" for wall index 2,
    // but only while connected.
    sendWhileConnected(QStringLiteral("<#ErasePic%1>").arg(wallNumberText()));
}

void CDlgSpliceSetResolution::on_pushButton_Save_clicked()
{
    CBaseHost::instance()->SendSavePic(currentWallIndex + 1);
}

void CDlgSpliceSetResolution::on_btnCloseDialog_clicked()
{
    hide();
}

// Selects the path's whole text once each time the field gains focus: the flag is armed while the
// field lacks focus and used up on the first call that finds it focused.
void CDlgSpliceSetResolution::sl_FocusAssistAllSelece()
{
    if (isHidden())
        return;
    QLineEdit *path = ui->lineEdit_StrdataFilename;
    if (!path->hasFocus()) {
        m_bFocusArmed = true;
    } else if (m_bFocusArmed) {
        m_bFocusArmed = false;
        path->selectAll();
    }
}

void CDlgSpliceSetResolution::storeSnapInput()
{
    // Stores the position in the list, not the input's port, so the same position is restored even
    // if the list changed.
    openSettings()->setValue(SettingsKeys::SnapInputCurrent, ui->comboBox_inputArray->currentIndex());
}

void CDlgSpliceSetResolution::showEvent(QShowEvent *event)
{
    int index = openSettings()->value(SettingsKeys::SnapInputCurrent, 0).toInt();
    // A saved position beyond the current input list, e.g. 4 with three inputs, falls back to the
    // first input.
    if (index < 0 || index >= ui->comboBox_inputArray->count())
        index = 0;
    ui->comboBox_inputArray->setCurrentIndex(index);
    m_bShown = true;
    CDialog::showEvent(event);
}

void CDlgSpliceSetResolution::hideEvent(QHideEvent *event)
{
    // m_bShown keeps a close that follows a hide from storing twice.
    if (m_bShown)
        storeSnapInput();
    m_bShown = false;
    CDialog::hideEvent(event);
}

void CDlgSpliceSetResolution::closeEvent(QCloseEvent *event)
{
    if (m_bShown)
        storeSnapInput();
    m_bShown = false;
    CDialog::closeEvent(event);
}

void CDlgSpliceSetResolution::keyPressEvent(QKeyEvent *event)
{
    // Nothing is passed on: Escape and Enter must not close the dialog.
    if (event->key() == Qt::Key_Control)
        m_bCtrlHeld = true;
}

void CDlgSpliceSetResolution::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Control)
        m_bCtrlHeld = false;
}

void CDlgSpliceSetResolution::wheelEvent(QWheelEvent *event)
{
    if (m_bCtrlHeld)
        zoomTable(event->angleDelta().y() > 0);
}

// Each step changes rows by 5 and columns by 8 pixels. Growth stops at 499 and 799 and shrinking
// at 20 and 32, so a 497 px row stays unchanged because 502 would pass the limit. Only rows and
// columns both the device and the table have are touched.
void CDlgSpliceSetResolution::zoomTable(bool grow)
{
    const int w = qBound(0, currentWallIndex, 4);
    ui.buildNow();
    QTableWidget *table = m_wallTables[w];
    const CBaseHost *host = CBaseHost::instance();
    const int rows = qMin(host->wallRows[w], table->rowCount());
    const int columns = qMin(host->wallColumns[w], table->columnCount());
    for (int r = 0; r < rows; ++r) {
        const int height = table->rowHeight(r) + (grow ? 5 : -5);
        if (grow ? height <= 499 : height > 20)
            table->setRowHeight(r, height);
    }
    for (int c = 0; c < columns; ++c) {
        const int width = table->columnWidth(c) + (grow ? 8 : -8);
        if (grow ? width <= 799 : width > 32)
            table->setColumnWidth(c, width);
    }
}

bool CDlgSpliceSetResolution::cursorOverTable() const
{
    // Tables that do not exist yet are not on screen either.
    if (!ui.isBuilt())
        return false;
    const QPoint cursor = mapFromGlobal(QCursor::pos());
    for (const QTableWidget *table : m_wallTables) {
        if (table->isVisible() && QRect(table->mapTo(this, QPoint(0, 0)), table->size()).contains(cursor))
            return true;
    }
    return false;
}

// Any released finger, a third finger or the end of the touch resets the baseline. The first
// two-finger event only sets it. For example 100 to 114 px gives 14² = 196 > 180, which grows one
// step and moves the baseline to 114.
void CDlgSpliceSetResolution::handlePinch(QTouchEvent *event)
{
    const QList<QTouchEvent::TouchPoint> points = event->touchPoints();
    bool released = false;
    for (const QTouchEvent::TouchPoint &point : points)
        released = released || point.state() == Qt::TouchPointReleased;
    if (released || points.size() >= 3 || event->type() == QEvent::TouchEnd) {
        m_dPinchDistance = 0;
        return;
    }
    if (points.size() != 2)
        return;
    const double distance = QLineF(points.at(0).pos(), points.at(1).pos()).length();
    if (m_dPinchDistance == 0) {
        m_dPinchDistance = distance;
        return;
    }
    const double change = distance - m_dPinchDistance;
    if (change * change > kMappingPinchThreshold) {
        zoomTable(change > 0);
        m_dPinchDistance = distance;
    }
}

bool CDlgSpliceSetResolution::eventFilter(QObject *watched, QEvent *event)
{
    // Refreshed on every filtered event. Touches over a table are consumed; those elsewhere are
    // returned unhandled without reaching the base filter.
    m_bPointerOverTable = cursorOverTable();
    const QEvent::Type type = event->type();
    const bool touch = type == QEvent::TouchBegin || type == QEvent::TouchUpdate || type == QEvent::TouchEnd;
    if (touch) {
        if (!m_bPointerOverTable)
            return false;
        handlePinch(static_cast<QTouchEvent *>(event));
        return true;
    }
    return CDialog::eventFilter(watched, event);
}

void CDlgSpliceSetResolution::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Before the form exists the title is only flagged, and buildForm sets it.
        if (ui.isBuilt())
            ui->lblTitle->setText(tr("Basemap settings"));
        else
            m_bRetitlePending = true;
    }
    CDialog::changeEvent(event);
}
