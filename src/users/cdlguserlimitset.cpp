/*
 * Runs the user rights dialog: one check box per function right, held in m_rightBoxes in right
 * order, plus tile lists of input and output ports built from the sources given to setPortSources.
 * The caller fills it through setFunctionRights, setInputLimits and setOutputLimits, which check
 * the matching boxes and tiles. Splice rights 0 to 5 are usable only while a wall right from 13 up
 * is checked, and each plan settings right brings its plan call right along. OK turns boxes and
 * tiles into the texts in m_strLimit, m_strInputLimit and m_strOutputLimit and accepts; OK and
 * cancel both set the outputs-changed flag.
 */
#include "cdlguserlimitset.h"
#include "ui_cdlguserlimitset.h"

#include "cwdtinput.h"
#include "projectchangeflags.h"
#include "userrights.h"

#include <QListWidget>
#include <QMouseEvent>
#include <QSet>

namespace {

// Function-local statics hold the port sources shared by every dialog, so setPortSources has to
// run before a dialog is built for its tiles to appear; an unset source yields no tiles.
CDlgUserLimitSet::PortSource &inputSource()
{
    static CDlgUserLimitSet::PortSource source;
    return source;
}

CDlgUserLimitSet::PortSource &outputSource()
{
    static CDlgUserLimitSet::PortSource source;
    return source;
}

// Icon mode with static movement lays the tiles out as a fixed grid that reflows when the list is
// resized.
void prepareTileList(QListWidget *list)
{
    list->setIconSize(QSize(150, 100));
    list->setResizeMode(QListView::Adjust);
    list->setViewMode(QListView::IconMode);
    list->setMovement(QListView::Static);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setFrameShape(QFrame::NoFrame);
    list->setSpacing(20);
}

// One tile and one list entry per pair: the pair's first member becomes the port number, the
// second the name shown. Entries go in at their index, so the list keeps the source's order.
template <typename Tile>
QList<Tile *> createTiles(QWidget *dialog, QListWidget *list, const CDlgUserLimitSet::PortSource &source)
{
    QList<Tile *> tiles;
    const CDlgUserLimitSet::PortList ports = source ? source() : CDlgUserLimitSet::PortList();
    for (int i = 0; i < ports.size(); ++i) {
        auto *tile = new Tile(dialog);
        tile->setName(ports.at(i).second);
        tile->setPort(ports.at(i).first);
        tiles.append(tile);
        auto *entry = new QListWidgetItem;
        entry->setSizeHint(QSize(105, 100));
        list->insertItem(i, entry);
        list->setItemWidget(entry, tile);
    }
    return tiles;
}

// Ports are matched as decimal text, and a tile without a positive port is never checked; tiles
// are only ever checked here, so earlier checks stay.
template <typename Tile>
void checkListedTiles(const QList<Tile *> &tiles, const QStringList &ports)
{
    for (Tile *tile : tiles) {
        if (tile->port() > 0 && ports.contains(QString::number(tile->port())))
            tile->setChecked(true);
    }
}

// One entry per port 1 to 144: the first tile of the port decides.
template <typename Tile>
QString portText(const QList<Tile *> &tiles)
{
    // Two tiles with the same port count once, by the first of them: if port 3 appears unchecked
    // and then checked, port 3 is not permitted.
    QSet<int> permitted;
    QSet<int> seen;
    for (Tile *tile : tiles) {
        if (seen.contains(tile->port()))
            continue;
        seen.insert(tile->port());
        if (tile->isChecked())
            permitted.insert(tile->port());
    }
    return UserRights::portRightsText(permitted);
}

// Deselecting empties the kept list before unchecking; selecting adds each tile's port once, so
// repeated selection leaves no duplicates.
template <typename Tile>
void selectAllTiles(const QList<Tile *> &tiles, bool select, QStringList &kept)
{
    if (!select)
        kept.clear();
    for (Tile *tile : tiles) {
        tile->setChecked(select);
        const QString port = QString::number(tile->port());
        if (select && !kept.contains(port))
            kept.append(port);
    }
}

// The sender is the tile whose check changed; its port joins the kept list on check and loses
// every copy on uncheck. Anything that is not a port tile, or has no positive port, is ignored.
void keepPort(QObject *sender, bool checked, QStringList &kept)
{
    const auto *tile = qobject_cast<CWdtPortTile *>(sender);
    if (!tile || tile->port() <= 0)
        return;
    const QString port = QString::number(tile->port());
    if (checked) {
        if (!kept.contains(port))
            kept.append(port);
    } else {
        kept.removeAll(port);
    }
}

// The flag is set only while the global change-flags object exists.
void markOutputsChanged()
{
    if (g_pProjectChangeFlags)
        g_pProjectChangeFlags->outputsChanged = true;
}

// Right numbers index m_rightBoxes in the order of the constructor's array: 13 onward are the five
// wall boxes, 0 to 5 the splice rights that depend on them.
constexpr int kFirstWallRight = 13;
constexpr int kSpliceRightCount = 6; // rights 0 to 5 need a wall

} // namespace

// Replaces the shared sources by move; dialogs already built keep their tiles, and only later ones
// read the new sources.
void CDlgUserLimitSet::setPortSources(PortSource inputs, PortSource outputs)
{
    inputSource() = std::move(inputs);
    outputSource() = std::move(outputs);
}

CDlgUserLimitSet::CDlgUserLimitSet(QWidget *parent)
    : CDialog(parent)
    , ui(new Ui::CDlgUserLimitSet)
{
    ui->setupUi(this);
    setTitleWidget(ui->frame, ui->win);

    // The array order is the right numbering, box i standing for right i; the static_assert stops
    // a change in the number of rights from compiling unless this list follows it.
    QCheckBox *const boxes[] = {
        ui->Cbx_StitchingSettings, ui->Cbx_SplicedSubtitles, ui->Cbx_Basemap, ui->Cbx_SplicingPlanSettings,
        ui->Cbx_SplicingPlanCall, ui->Cbx_SplicingWindowOperation, ui->Cbx_MatrixSwitching,
        ui->Cbx_MatrixPlanSettings, ui->Cbx_MatrixPlanCall, ui->Cbx_InTheControl, ui->Cbx_EngineeringManagement,
        ui->Cbx_PortSettings, ui->Cbx_UserManagement, ui->Cbx_ScreenWall1, ui->Cbx_ScreenWall2,
        ui->Cbx_ScreenWall3, ui->Cbx_ScreenWall4, ui->Cbx_ScreenWall5,
    };
    static_assert(sizeof(boxes) / sizeof(boxes[0]) == UserRights::kRightCount, "one box per right");
    std::copy(std::begin(boxes), std::end(boxes), m_rightBoxes);

    prepareTileList(ui->ListWdt_Input);
    prepareTileList(ui->ListWdt_Output);
    // Tiles are created once, here; the limit setters only check them afterwards.
    createInputTiles();
    createOutputTiles();

    connect(ui->btnOK, &QPushButton::clicked, this, &CDlgUserLimitSet::sl_OK);
    connect(ui->btnCancel, &QPushButton::clicked, this, &CDlgUserLimitSet::sl_Close);
    connect(ui->btnCloseDialog, &QPushButton::clicked, this, &CDlgUserLimitSet::sl_Close);
    connect(ui->btnSelectAll, &QPushButton::clicked, this, &CDlgUserLimitSet::sl_SelectAll);
    connect(ui->btnSelectAllInputSignal, &QPushButton::clicked, this, &CDlgUserLimitSet::sl_SelectAllInputSignal);
    connect(ui->btnSelectAllOutputSignal, &QPushButton::clicked, this, &CDlgUserLimitSet::sl_SelectAllOutputSignal);
}

CDlgUserLimitSet::~CDlgUserLimitSet()
{
    delete ui;
}

// Out-of-range numbers give null, which lets setFunctionRights skip unknown right numbers in
// stored text.
QCheckBox *CDlgUserLimitSet::rightBox(int right) const
{
    return right >= 0 && right < UserRights::kRightCount ? m_rightBoxes[right] : nullptr;
}

void CDlgUserLimitSet::createInputTiles()
{
    m_inputTiles = createTiles<CWdtInput>(this, ui->ListWdt_Input, inputSource());
}

void CDlgUserLimitSet::createOutputTiles()
{
    m_outputTiles = createTiles<CWdtOutput>(this, ui->ListWdt_Output, outputSource());
}

// An empty list leaves the boxes and m_keptRights as they are but still applies the splice rule.
// Each entry is a decimal right number: "3" checks splicing plan settings, which also checks and
// locks its call box. updateSpliceRights runs last, so rights 0 to 5 given without any wall right
// end up unchecked.
void CDlgUserLimitSet::setFunctionRights(QStringList rights)
{
    if (!rights.isEmpty()) {
        m_keptRights = rights;
        for (const QString &text : qAsConst(rights)) {
            if (text.isEmpty())
                continue;
            const int right = text.toInt(nullptr, 10);
            QCheckBox *box = rightBox(right);
            if (!box)
                continue;
            box->setChecked(true);
            if (box == ui->Cbx_SplicingPlanSettings)
                setPlanCallFollows(ui->Cbx_SplicingPlanCall, true);
            else if (box == ui->Cbx_MatrixPlanSettings)
                setPlanCallFollows(ui->Cbx_MatrixPlanCall, true);
        }
    }
    updateSpliceRights();
}

// An empty list leaves the kept ports untouched while the tiles are still matched against it.
void CDlgUserLimitSet::setInputLimits(QStringList ports)
{
    if (!ports.isEmpty())
        m_keptInputs = ports;
    checkListedTiles(m_inputTiles, ports);
}

void CDlgUserLimitSet::setOutputLimits(QStringList ports)
{
    if (!ports.isEmpty())
        m_keptOutputs = ports;
    checkListedTiles(m_outputTiles, ports);
}

// With no wall box checked, boxes 0 to 5 are unchecked and disabled; otherwise they are enabled,
// and the splicing plan call box is locked again if its settings box is checked, because the
// enabling loop has just unlocked it.
void CDlgUserLimitSet::updateSpliceRights()
{
    bool anyWall = false;
    for (int right = kFirstWallRight; right < UserRights::kRightCount; ++right)
        anyWall = anyWall || m_rightBoxes[right]->isChecked();
    for (int right = 0; right < kSpliceRightCount; ++right) {
        QCheckBox *box = m_rightBoxes[right];
        if (anyWall) {
            box->setEnabled(true);
        } else {
            box->setChecked(false);
            box->setEnabled(false);
        }
    }
    if (ui->Cbx_SplicingPlanSettings->isChecked())
        ui->Cbx_SplicingPlanCall->setEnabled(false);
}

void CDlgUserLimitSet::setPlanCallFollows(QCheckBox *call, bool checked)
{
    // The settings right includes the call right: checking it checks and
    // locks the call box; unchecking it unlocks the call box, still checked.
    if (checked)
        call->setChecked(true);
    call->setEnabled(!checked);
}

void CDlgUserLimitSet::on_Cbx_SplicingPlanSettings_clicked(bool checked)
{
    setPlanCallFollows(ui->Cbx_SplicingPlanCall, checked);
}

void CDlgUserLimitSet::on_Cbx_MatrixPlanSettings_clicked(bool checked)
{
    setPlanCallFollows(ui->Cbx_MatrixPlanCall, checked);
}

// Each wall box re-applies the splice rule when clicked.
void CDlgUserLimitSet::on_Cbx_ScreenWall1_clicked()
{
    updateSpliceRights();
}

void CDlgUserLimitSet::on_Cbx_ScreenWall2_clicked()
{
    updateSpliceRights();
}

void CDlgUserLimitSet::on_Cbx_ScreenWall3_clicked()
{
    updateSpliceRights();
}

void CDlgUserLimitSet::on_Cbx_ScreenWall4_clicked()
{
    updateSpliceRights();
}

void CDlgUserLimitSet::on_Cbx_ScreenWall5_clicked()
{
    updateSpliceRights();
}

void CDlgUserLimitSet::sl_SelectAll()
{
    // The toggle does not follow the boxes: its first press always selects all.
    m_bAllRights = !m_bAllRights;
    ui->btnSelectAll->setText(m_bAllRights ? tr("Cancel All") : tr("All(Limit list)"));
    for (QCheckBox *box : m_rightBoxes)
        box->setChecked(m_bAllRights);
    // Both call boxes lock while all is selected, since their settings boxes are now checked; the
    // splice rule then enables 0 to 5 and locks the splicing call box again.
    ui->Cbx_SplicingPlanCall->setEnabled(!m_bAllRights);
    ui->Cbx_MatrixPlanCall->setEnabled(!m_bAllRights);
    updateSpliceRights();
}

void CDlgUserLimitSet::sl_SelectAllInputSignal()
{
    // Like the rights toggle, this one starts from unselected whatever the tiles show.
    m_bAllInputs = !m_bAllInputs;
    ui->btnSelectAllInputSignal->setText(m_bAllInputs ? tr("Cancel All(Input)") : tr("All(Input Signal)"));
    selectAllTiles(m_inputTiles, m_bAllInputs, m_keptInputs);
}

void CDlgUserLimitSet::sl_SelectAllOutputSignal()
{
    m_bAllOutputs = !m_bAllOutputs;
    ui->btnSelectAllOutputSignal->setText(m_bAllOutputs ? tr("Cancel All(Output)") : tr("All(Output Signal)"));
    selectAllTiles(m_outputTiles, m_bAllOutputs, m_keptOutputs);
}

void CDlgUserLimitSet::sl_CheckBox(bool checked)
{
    keepPort(sender(), checked, m_keptInputs);
}

void CDlgUserLimitSet::sl_CheckBoxOut(bool checked)
{
    keepPort(sender(), checked, m_keptOutputs);
}

void CDlgUserLimitSet::sl_OK()
{
    m_bAccepted = true;
    // A checked box counts even while locked: the call right that a settings
    // right brought along is stored with it.
    QVector<bool> granted(UserRights::kRightCount);
    for (int right = 0; right < UserRights::kRightCount; ++right)
        granted[right] = m_rightBoxes[right]->isChecked();
    m_strLimit = UserRights::functionRightsText(granted);
    // The port texts come from the tiles' check states, not from the kept lists.
    m_strInputLimit = portText(m_inputTiles);
    m_strOutputLimit = portText(m_outputTiles);
    markOutputsChanged();
    accept();
}

void CDlgUserLimitSet::sl_Close()
{
    // m_bAccepted records the outcome next to reject, and the outputs-changed flag is set here
    // just as on OK.
    m_bAccepted = false;
    markOutputsChanged();
    reject();
}

void CDlgUserLimitSet::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_bDragging = true;
        m_nLastX = event->globalPos().x();
        m_nLastY = event->globalPos().y();
    }
    event->accept();
}

void CDlgUserLimitSet::mouseMoveEvent(QMouseEvent *event)
{
    if ((event->buttons() & Qt::LeftButton) && m_bDragging) {
        const QPoint now = event->globalPos();
        move(pos() + QPoint(now.x() - m_nLastX, now.y() - m_nLastY));
        m_nLastX = now.x();
        m_nLastY = now.y();
    }
    event->accept();
}
