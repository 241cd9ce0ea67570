/*
 * Keeps the per-wall background-image dialog for five walls: a table of screen cells per wall, a
 * list of resolutions kept in the settings, and picture pieces in a folder under the application
 * directory. The constructor sets per-wall defaults, loads the resolution list and wires signals,
 * but hands form creation to the lazy form, which runs buildForm either now or when the dialog is
 * first shown or a table is asked for. Anything that arrives before that, such as the input list
 * from the hooks or a title change, is held and replayed by buildForm. refreshAll rebuilds every
 * table from the host's row and column counts, enables tabs by user right and refills the input
 * list. A custom resolution is checked, added in width-then-height order and written back to the
 * settings.
 */
#include "cdlgsplicesetresolution.h"
#include "ui_cdlgsplicesetresolution.h"

#include "apppaths.h"
#include "cbasehost.h"
#include "cdlgaddresolutionsetting.h"
#include "customtimings.h"
#include "cviewimgfullscreen.h"
#include "runtimestate.h"
#include "settings.h"
#include "settingskeys.h"
#include "sigmanager.h"
#include "switchcontrol.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPainter>
#include <QSettings>
#include <QStyledItemDelegate>
#include <QTableWidget>

#include <utility>

namespace {

// Sizes in device pixels that a screen table holds until the device reports
// its own: a full-HD screen.
constexpr int kDefaultColumnWidth = 1920;
constexpr int kDefaultRowHeight = 1080;
// Each wall starts with this many column widths and row heights, all at the full-HD defaults.
constexpr int kInitialSizeEntries = 20;

// Disabled tables keep an almost white background rather than the style's grey.
const char kTableSheet[] = "QTableWidget { background-color: #FFFFFF; gridline-color: #C8C8C8; }"
                           "QTableWidget:disabled { background-color: rgb(253, 253, 253); }";
// A wall the user may not use keeps a tab of no width.
const char kTabSheet[] = "QTabBar::tab { width: 130px; height: 30px; background: #E4E4E4; color: #333;"
                         " border: 1px solid #C4C4C4; border-bottom: none; }"
                         "QTabBar::tab:selected { background: #FFFFFF; }"
                         "QTabBar::tab:hover { background: #D2D2D2; }"
                         "QTabBar::tab:disabled { width: 0px; border: none; padding: 0px; margin: 0px; color: transparent; }";

// A cell that shows a piece of the background picture writes its output's
// name on a light plate: dark text straight on a dark piece would vanish.
class PictureCellDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Cells with no text or no background brush paint as usual; the rest get their background
    // first, then a plate and the text on top.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QString text = index.data(Qt::DisplayRole).toString();
        const QBrush piece = qvariant_cast<QBrush>(index.data(Qt::BackgroundRole));
        if (text.isEmpty() || piece.style() == Qt::NoBrush) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        // A copy with the text cleared lets the style draw background, selection and focus without
        // drawing the text under the plate.
        QStyleOptionViewItem withoutText = option;
        initStyleOption(&withoutText, index);
        withoutText.text.clear();
        const QWidget *widget = option.widget;
        // With no widget, such as when painting off-screen, the application style is used.
        QStyle *style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &withoutText, painter, widget);

        const Qt::Alignment align = withoutText.displayAlignment;
        // Text is placed 5 px in from each side, and the plate is the text's bounds grown by 4 px
        // sideways and 1 px up and down: a 40 x 14 text gives a 48 x 16 plate.
        const QRect room = option.rect.adjusted(5, 0, -5, 0);
        const QFontMetrics metrics(option.font);
        QRect plate = metrics.boundingRect(room, int(align), text).adjusted(-4, -1, 4, 1);
        // Clipping to the cell keeps a long name's plate from spilling onto the next cell.
        plate &= option.rect;
        // Pen, brush, font and hints are restored so the next cell starts from the view's own
        // painter state.
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        painter->setPen(Qt::NoPen);
        // An alpha of 220 out of 255 lets a trace of the picture show through the plate.
        painter->setBrush(QColor(255, 255, 255, 220));
        painter->drawRoundedRect(plate, 3, 3);
        painter->setPen(QColor(32, 32, 32));
        painter->setFont(option.font);
        painter->drawText(room, int(align), text);
        painter->restore();
    }
};

} // namespace

// The standard resolutions come from CustomTimings and are the fallback whenever the settings hold
// no list.
CDlgSpliceSetResolution::CDlgSpliceSetResolution(QWidget *parent, FormTiming timing)
    : CDialog(parent)
    , standardResolutions(CustomTimings::sizeList())
{
    for (int w = 0; w < 5; ++w) {
        columnWidths[w] = QVector<int>(kInitialSizeEntries, kDefaultColumnWidth);
        rowHeights[w] = QVector<int>(kInitialSizeEntries, kDefaultRowHeight);
    }
    // Every wall's resolution text starts as the translated "1280*720" until setWallResolution
    // replaces it.
    for (QString &resolution : m_wallResolutions)
        resolution = tr("1280*720");
    // Reads the settings before any form exists, so the list is ready whenever the form is built.
    loadResolutionList();

    // The item-background and item-finished signals are handled by this same object's slots.
    connect(this, &CDlgSpliceSetResolution::si_SetCurrentTableItemBackground, this,
            &CDlgSpliceSetResolution::sl_SetCurrentTableItemBackground);
    connect(this, &CDlgSpliceSetResolution::si_SetCurrentTableItemFinished, this,
            &CDlgSpliceSetResolution::sl_SetCurrentTableItemFinished);
    connect(SigManager::instance(), &SigManager::WallScreenLineAndRowChange, this,
            &CDlgSpliceSetResolution::sl_WallScreenLineAndRowChange);
    // The upload timer ticks once a second into sl_uploadTick; nothing here starts it.
    m_pUploadTimer = new QTimer(this);
    m_pUploadTimer->setInterval(1000);
    connect(m_pUploadTimer, &QTimer::timeout, this, &CDlgSpliceSetResolution::sl_uploadTick);
    ui.setBuilder(timing, [this](Ui::CDlgSpliceSetResolution *form) { buildForm(form); });
}

// Runs once, through the lazy form, whether that happens at construction or on first use.
void CDlgSpliceSetResolution::buildForm(Ui::CDlgSpliceSetResolution *form)
{
    form->setupUi(this);
    setTitleWidget(ui->frame, ui->win);
    m_wallTables[0] = ui->tblGroup1;
    m_wallTables[1] = ui->tblGroup2;
    m_wallTables[2] = ui->tblGroup3;
    m_wallTables[3] = ui->tblGroup4;
    m_wallTables[4] = ui->tblGroup5;
    // Each delegate is parented to its table and is released together with it.
    for (QTableWidget *table : m_wallTables) {
        table->setStyleSheet(QLatin1String(kTableSheet));
        table->setItemDelegate(new PictureCellDelegate(table));
    }
    ui->tabWidget->tabBar()->setStyleSheet(QLatin1String(kTabSheet));

    // The viewer and the custom resolution dialog are windows of their own
    // that only the form's widgets lead to.
    m_pViewer = new CViewImgFullScreen(nullptr);
    m_pViewer->hide();
    m_pAddResolution = new CDlgAddResolutionSetting(nullptr);
    connect(this, &CDlgSpliceSetResolution::sendCurrentResolutionData, m_pAddResolution,
            &CDlgAddResolutionSetting::receiverCurrentResolutionData);
    connect(m_pAddResolution, &CDlgAddResolutionSetting::sendResolutionSettingData, this,
            &CDlgSpliceSetResolution::receiveResolutionSettingData);
    // Must follow the viewer's creation, since connectActions connects the viewer's close signal.
    connectActions();

    // The input list the hooks gave and a language change that came while
    // the form did not exist.
    if (m_bInputsPending) {
        m_bInputsPending = false;
        // std::exchange both hands over the held list and leaves nothing behind for a later build.
        fillInputs(std::exchange(m_pendingInputs, {}));
    }
    if (m_bRetitlePending) {
        m_bRetitlePending = false;
        ui->lblTitle->setText(tr("Basemap settings"));
    }
}

// The viewer, like the resolution dialog, is created without a parent.
CDlgSpliceSetResolution::~CDlgSpliceSetResolution()
{
    delete m_pViewer;
    // Top-level without a parent: nothing else would release it.
    delete m_pAddResolution;
}

void CDlgSpliceSetResolution::setVisible(bool visible)
{
    // Building before showing ensures every widget exists by the time the dialog appears.
    if (visible)
        ui.buildNow();
    CDialog::setVisible(visible);
}

void CDlgSpliceSetResolution::connectActions()
{
    // tblGroup1 is connected by name.
    for (QTableWidget *table : m_wallTables) {
        // Every table shares tblGroup1's click slot; tblGroup1 is left out here so that one click
        // does not run the slot twice.
        if (table != ui->tblGroup1)
            connect(table, &QTableWidget::clicked, this, &CDlgSpliceSetResolution::on_tblGroup1_clicked);
        connect(table, &QTableWidget::itemSelectionChanged, this, &CDlgSpliceSetResolution::sl_itemSelectionChanged);
        connect(table, &QTableWidget::itemDoubleClicked, this, &CDlgSpliceSetResolution::sl_itemDoubleClicked);
    }
    connect(ui->toolButton_off_on, &SwitchControl::toggled, this, &CDlgSpliceSetResolution::ONorOFF);
    connect(ui->toolButton_off_on_2, &SwitchControl::toggled, this, &CDlgSpliceSetResolution::ONorOFF_global);
    // Clearing and refilling the combo also changes its index; the m_bShown guard keeps that from
    // being stored as the user's choice.
    connect(ui->comboBox_inputArray, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] {
        if (m_bShown)
            storeSnapInput();
    });
    // currentWallIndex counts from 0, whereas the hook takes wall numbers 1 to 5.
    connect(m_pViewer, &CViewImgFullScreen::si_close, this, [this] {
        if (m_hooks.closeWallWindows)
            m_hooks.closeWallWindows(currentWallIndex + 1);
    });
    // It selects the path's text when the field takes the focus; a form not
    // yet built is never shown, so it starts with the form.
    m_focusAssistTimer.setInterval(20);
    // It is checked every 20 ms while the dialog lives, since the timer is started here and
    // stopped nowhere in this code.
    connect(&m_focusAssistTimer, &QTimer::timeout, this, &CDlgSpliceSetResolution::sl_FocusAssistAllSelece);
    m_focusAssistTimer.start();
    setAttribute(Qt::WA_AcceptTouchEvents);
}

// Without a modelInputs hook the combo keeps what it has; otherwise it is filled now, or the list
// is held for buildForm.
void CDlgSpliceSetResolution::setHooks(const Hooks &hooks)
{
    m_hooks = hooks;
    if (!m_hooks.modelInputs)
        return;
    if (ui.isBuilt()) {
        fillInputs(m_hooks.modelInputs());
    } else {
        // The list as it stands now, shown when the form is built.
        m_pendingInputs = m_hooks.modelInputs();
        m_bInputsPending = true;
    }
}

void CDlgSpliceSetResolution::setAllWallResolutions(const int widths[5], const int heights[5])
{
    for (int i = 0; i < 5; ++i)
        setWallResolution(i, widths[i], heights[i]);
}

void CDlgSpliceSetResolution::setWallResolution(int index, int width, int height)
{
    // An index outside 0 to 4 is ignored; 1920 and 1080 at index 2 store "1920*1080" for wall 3.
    if (index < 0 || index > 4)
        return;
    m_wallResolutions[index] = QStringLiteral("%1*%2").arg(width).arg(height);
}

QString CDlgSpliceSetResolution::wallResolution(int index) const
{
    return index >= 0 && index <= 4 ? m_wallResolutions[index] : QString();
}

QTableWidget *CDlgSpliceSetResolution::wallTable(int index) const
{
    // Builds the form first so the tables exist; an index outside 0 to 4 still builds it but
    // returns null.
    ui.buildNow();
    return index >= 0 && index <= 4 ? m_wallTables[index] : nullptr;
}

QString CDlgSpliceSetResolution::baseMapFolder() const
{
    return appDir + QStringLiteral("/ConversionProcessing/BaseMap/");
}

QString CDlgSpliceSetResolution::piecePath(int wallIndex, int cell) const
{
    // Wall index 2, cell 7 gives "2splitPort7.png" inside the basemap folder.
    return baseMapFolder() + QStringLiteral("%1splitPort%2.png").arg(wallIndex).arg(cell);
}

bool CDlgSpliceSetResolution::ensureBaseMapFolder() const
{
    // True when the folder already exists or could be created.
    return QDir().mkpath(baseMapFolder());
}

void CDlgSpliceSetResolution::loadResolutionList()
{
    const QString text = openSettings()->value(SettingsKeys::ResolutionCurrent).toString();
    // The settings keep the entries joined by ":"; an empty value falls back to the standard list.
    resolutionList = text.isEmpty() ? standardResolutions : text.split(QLatin1Char(':'));
}

void CDlgSpliceSetResolution::saveResolutionList() const
{
    openSettings()->setValue(SettingsKeys::ResolutionCurrent, resolutionList.join(QLatin1Char(':')));
}

void CDlgSpliceSetResolution::fillInputs(const QList<QPair<QString, int>> &inputs)
{
    // Each item carries the pair's number as its data, next to the shown name.
    ui->comboBox_inputArray->clear();
    for (const auto &input : inputs)
        ui->comboBox_inputArray->addItem(input.first, input.second);
}

void CDlgSpliceSetResolution::setWidgetsForPathEnabled(bool enabled)
{
    ui->lineEdit_StrdataFilename->setEnabled(enabled);
    ui->pushButton_Browse->setEnabled(enabled);
    ui->pushButton_Send->setEnabled(enabled);
    ui->comboBox_inputArray->setEnabled(enabled);
}

void CDlgSpliceSetResolution::retitleTabs()
{
    // The runtime state counts walls from 1 and the tabs from 0; without a runtime state the first
    // tab is shown.
    ui->tabWidget->setCurrentIndex(g_pRuntimeState ? g_pRuntimeState->currentWall() - 1 : 0);
    for (int i = 0; i < 5; ++i)
        ui->tabWidget->setTabText(i, m_hooks.wallName ? m_hooks.wallName(i + 1) : tr("Unknown"));
}

void CDlgSpliceSetResolution::applyFixedTexts()
{
    ui->lblTitle->setText(tr("BG-Image Set"));
    ui->label->setText(tr("BG-Image"));
    ui->label_2->setText(tr("Global-Up"));
    ui->pushButton_Browse->setText(tr("Browse"));
    ui->pushButton_Send->setText(tr("Upload"));
    ui->pushButton_Clearbmp->setText(tr("Clear BMP"));
    ui->label_3->setText(tr(" Input port"));
}

void CDlgSpliceSetResolution::refreshAll()
{
    CBaseHost *host = CBaseHost::instance();
    // Only with a host link are the path grids resized, each one row and one column larger than
    // its wall: a 2 x 3 wall gets a 3 x 4 grid.
    if (host->link) {
        for (int w = 0; w < 5; ++w)
            pathGrids[w].resize(host->wallRows[w] + 1, host->wallColumns[w] + 1);
    }
    retitleTabs();
    rebuildTables();
    retitleTabs();
    setWidgetsForPathEnabled(false);
    // Global mode is applied again after the rebuild reset the switches.
    if (globalMode)
        globalImageModelSwithSlot(true);
    applyFixedTexts();

    int firstPermitted = -1;
    for (int i = 0; i < 5; ++i) {
        // Walls 1 to 5 need rights 13 to 17; with no hasRight hook every tab is disabled.
        const bool permitted = m_hooks.hasRight && m_hooks.hasRight(13 + i);
        ui->tabWidget->setTabEnabled(i, permitted);
        if (permitted && firstPermitted < 0)
            firstPermitted = i;
    }
    // A disabled tab may still be the current one; the user would act on a
    // wall he may not use.
    const int shownWall = qBound(0, currentWallIndex, 4);
    // If no tab is permitted, the current wall stays as it is.
    if (!ui->tabWidget->isTabEnabled(shownWall) && firstPermitted >= 0) {
        currentWallIndex = firstPermitted;
        ui->tabWidget->setCurrentIndex(firstPermitted);
        ui->toolButton_off_on->setToggled(wallOn[firstPermitted]);
    }

    if (m_hooks.usableInputs) {
        const QList<QPair<QString, int>> inputs = m_hooks.usableInputs();
        // An empty list leaves the combo's earlier entries in place.
        if (!inputs.isEmpty())
            fillInputs(inputs);
    }
}

void CDlgSpliceSetResolution::rebuildTables()
{
    CBaseHost *host = CBaseHost::instance();
    // A runtime wall of 7 clamps to index 4, a missing runtime state gives index 0.
    currentWallIndex = qBound(0, (g_pRuntimeState ? g_pRuntimeState->currentWall() : 1) - 1, 4);
    ui->tabWidget->setCurrentIndex(currentWallIndex);
    ui->lineEdit_StrdataFilename->setText(tr("Please select a port with a mapping!"));
    ui->toolButton_off_on->setToggled(wallOn[currentWallIndex]);
    ui->toolButton_off_on_2->setToggled(globalMode);
    for (int w = 0; w < 5; ++w) {
        QTableWidget *table = m_wallTables[w];
        // clear() drops every item, so the previous mapping texts and pieces are gone before the
        // sizes are set.
        table->clear();
        table->setRowCount(host->wallRows[w]);
        table->setColumnCount(host->wallColumns[w]);
        // Display sizes are a fixed 100 by 160 pixels, independent of the device's widths and
        // heights.
        for (int r = 0; r < table->rowCount(); ++r)
            table->setRowHeight(r, 100);
        for (int c = 0; c < table->columnCount(); ++c)
            table->setColumnWidth(c, 160);
    }
    // Replaying the stored mapping replies puts each mapped port back into its cell after clear()
    // emptied the tables.
    for (const QString &reply : qAsConst(mapReplies)) {
        const MapReply map = MapReply::parse(reply);
        placeMappedCell(map.wall, map.cell, map.port, false);
    }
}

void CDlgSpliceSetResolution::receiveResolutionSettingData(QString data)
{
    // Two positive integers joined by "*": a ":" would split the stored
    // list into other entries, and the sort reads both parts as numbers.
    const QStringList parts = data.split(QLatin1Char('*'));
    // "1920*1080" passes; "1920*1080*60", "0*720" and "01920*1080" fail, the last because it does
    // not read back as the same text.
    if (parts.size() != 2)
        return;
    bool widthOk = false;
    bool heightOk = false;
    const int width = parts[0].toInt(&widthOk);
    const int height = parts[1].toInt(&heightOk);
    if (!widthOk || !heightOk || width < 1 || height < 1
        || parts[0] != QString::number(width) || parts[1] != QString::number(height))
        return;
    // A duplicate changes nothing and is not saved again.
    if (resolutionList.contains(data))
        return;
    resolutionList.append(data);
    const auto number = [](const QString &entry, int part) { return entry.section(QLatin1Char('*'), part, part).toInt(); };
    // Exchange sort on width, then height: "1280*720", "1920*1080", "1280*1024" ends as
    // "1280*720", "1280*1024", "1920*1080".
    for (int i = 0; i < resolutionList.size(); ++i) {
        for (int j = i + 1; j < resolutionList.size(); ++j) {
            const int wi = number(resolutionList[i], 0);
            const int wj = number(resolutionList[j], 0);
            if (wj < wi || (wj == wi && number(resolutionList[j], 1) < number(resolutionList[i], 1)))
                resolutionList.swapItemsAt(i, j);
        }
    }
    // Written only when an entry was actually added.
    saveResolutionList();
}

void CDlgSpliceSetResolution::sl_WallScreenLineAndRowChange(int index)
{
    // An index outside 0 to 4 is ignored; otherwise the wall's entry in globalPaths is emptied
    // once its screen grid has changed.
    if (index >= 0 && index <= 4)
        globalPaths[index].clear();
}
