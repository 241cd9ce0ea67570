/*
 * Mirrors WallDisplayState in the wall-show dialog and turns only the operator's own control
 * changes into gateway commands. Hub reports and WallDisplayState feed the controls through the
 * "silently" setters and the three updating flags, which make the change handlers return before
 * they send. The form may be built late: constructor handlers always update WallDisplayState or
 * the saved arrays, but touch widgets only once ui.isBuilt(). setVisible builds the form and
 * reloads it through refreshFromState on each hidden-to-shown change. The handlers then compare
 * against WallDisplayState so that a choice the device already shows is not sent again.
 */
#include "cdlgscreenwallshowsetting.h"
#include "ui_cdlgscreenwallshowsetting.h"

#include "cbasehost.h"
#include "settings.h"
#include "sigmanager.h"
#include "switchcontrol.h"
#include "walldisplaystate.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QMouseEvent>

namespace {

// Wall numbers run 1 to 5; wall n sits in wallButtons[n - 1].
constexpr int kWallCount = 5;
// Index of the wall-type box, the value WallDisplayState::wallType() reports, and the slot in
// savedWallArrays all share this numbering.
constexpr int kSingleScreen = 0;
constexpr int kQuarterScreen = 1;
// The quarter layout takes at most this many walls, and it sends only once exactly this many are
// checked.
constexpr int kQuarterWalls = 4;
// Preview box: 0 empty, 1 automatic, 2.. fixed splits (split code = index - 2).
constexpr int kPreviewAuto = 1;
// Index 3 ("SixScreen"), for example, is sent as split code 1.
constexpr int kPreviewFirstSplit = 2;

// Rejects 0, negatives and anything above five, so callers can index wall - 1 safely.
bool isWall(int value)
{
    return value >= 1 && value <= kWallCount;
}

} // namespace

CDlgScreenWallShowSetting::CDlgScreenWallShowSetting(QWidget *parent, FormTiming timing)
    : QDialog(parent)
{
    // Flags before the form: changed afterwards, they re-parent the dialog
    // and Qt polishes every widget of its styled form once more.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setWindowOpacity(1.0);
    setAttribute(Qt::WA_TranslucentBackground);

    // The hub's reports keep what the dialog cannot read back from
    // WallDisplayState; the controls follow them only once they exist, since
    // showing the dialog reloads every control from that state anyway.
    SigManager *hub = SigManager::instance();
    // WallDisplayState is updated even before the form exists, so the first show already selects
    // Auto.
    connect(hub, &SigManager::AutoPreviewSplit, this, [this] {
        // The device reports what it already does: show it, send nothing back.
        if (ui.isBuilt())
            setPreviewIndexSilently(kPreviewAuto);
        WallDisplayState::instance()->setAutoPreviewSplit(true);
    });
    connect(hub, &SigManager::UpdateWallShowState, this, [this] {
        if (ui.isBuilt())
            showEchoState(WallDisplayState::instance()->wallShowState());
    });
    // The wall-type box is set silently, so onWallTypeChanged neither clears the buttons nor sends
    // the split back.
    connect(hub, &SigManager::VsVersionWallTypeMsg, this, [this] {
        if (!ui.isBuilt())
            return;
        setWallTypeIndexSilently(WallDisplayState::instance()->wallType());
        // The buttons follow the reported layout's rule (one wall or up to four).
        if (ui->comboBox_WallType->currentIndex() == kSingleScreen) {
            // An exclusive group cannot show two checked walls, so a multi-wall selection left
            // from the quarter layout is cleared before exclusivity is restored.
            int checked = 0;
            for (QPushButton *button : wallButtons)
                checked += button->isChecked() ? 1 : 0;
            if (checked > 1)
                uncheckAllWalls();
            wallGroup->setExclusive(true);
        } else {
            wallGroup->setExclusive(false);
        }
    });
    // Runs unbuilt too: savedWallArrays must hold the latest array for a later layout switch.
    connect(hub, &SigManager::WallScreenShowArrayUpdate, this, [this] { onWallShowArrayUpdate(); });

    // buildForm runs once, now or at the first setVisible(true), depending on timing.
    ui.setBuilder(timing, [this](Ui::CDlgScreenWallShowSetting *form) { buildForm(form); });
}

void CDlgScreenWallShowSetting::buildForm(Ui::CDlgScreenWallShowSetting *form)
{
    form->setupUi(this);

    // Only hides; the dialog and its state stay for the next show.
    connect(ui->toolButton_close, &QToolButton::clicked, this, [this] { hide(); });

    // Filled before any handler is connected: nothing is sent.
    fillWallTypeBox();
    fillPreviewTypeBox();
    // Index 5 is the "TwentyfiveScreen" entry; refreshFromState replaces it on the first show.
    ui->comboBox_PreviewType->setCurrentIndex(5);

    connect(ui->comboBox_PreviewType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { onPreviewSplitChanged(index); });
    connect(ui->comboBox_WallType, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            [this](int index) { onWallTypeChanged(index); });

    wallGroup = new QButtonGroup(this);
    QPushButton *const buttons[kWallCount] = {ui->pushButton_wall1, ui->pushButton_wall2, ui->pushButton_wall3,
                                              ui->pushButton_wall4, ui->pushButton_wall5};
    // Kept in a plain array as well, so a wall number maps straight to its button.
    for (int i = 0; i < kWallCount; ++i) {
        wallButtons[i] = buttons[i];
        wallGroup->addButton(buttons[i]);
    }
    // buttonToggled fires for unchecks as well as checks; onWallButtonToggled sorts them out.
    connect(wallGroup, QOverload<QAbstractButton *, bool>::of(&QButtonGroup::buttonToggled), this,
            [this](QAbstractButton *button, bool checked) { onWallButtonToggled(button, checked); });

    // Only sends; the controls change when a hub report or the next show reloads them.
    connect(ui->pushButton_StateUpdate, &QPushButton::clicked, this,
            [] { CBaseHost::instance()->SendEchoUpdate(); });
    // The wall buttons are usable only while the echo is on.
    connect(ui->toolButton_Show, &SwitchControl::toggled, this, [this](bool checked) {
        CBaseHost::instance()->SendEchoOpenClose(checked);
        ui->wid_btn_wall->setEnabled(checked);
    });
}

CDlgScreenWallShowSetting::~CDlgScreenWallShowSetting() = default;

// An empty function restores the Config.ini names.
void CDlgScreenWallShowSetting::setWallNameSource(const std::function<QString(int)> &source)
{
    wallNameSource = source;
}

QString CDlgScreenWallShowSetting::wallName(int wall) const
{
    // Without a source every call opens the settings file anew, so edits to Config.ini show on the
    // next refresh.
    if (wallNameSource)
        return wallNameSource(wall);
    // The names the main window keeps in Config.ini, with its defaults.
    static const char *const keys[kWallCount] = {"MenuJointScreen/Left", "MenuJointScreen/Center",
                                                 "MenuJointScreen/Right", "MenuJointScreen/Other",
                                                 "MenuJointScreen/Fifth"};
    static const char *const defaults[kWallCount] = {
        QT_TRANSLATE_NOOP("Widget", "Screen Wall1"), QT_TRANSLATE_NOOP("Widget", "Screen Wall2"),
        QT_TRANSLATE_NOOP("Widget", "Screen Wall3"), QT_TRANSLATE_NOOP("Widget", "Screen Wall4"),
        QT_TRANSLATE_NOOP("Widget", "Screen Wall5")};
    // Example: wall 3 reads "MenuJointScreen/Right", falling back to the translated "Screen
    // Wall3"; wall 0 or 6 gives the translated "Unknown".
    if (!isWall(wall))
        return QCoreApplication::translate("Widget", "Unknown");
    auto settings = openSettings();
    return settings->value(QLatin1String(keys[wall - 1]),
                           QCoreApplication::translate("Widget", defaults[wall - 1]))
        .toString();
}

void CDlgScreenWallShowSetting::fillWallTypeBox()
{
    // The order must match kSingleScreen and kQuarterScreen. Callers clear the box first, or the
    // entries double.
    ui->comboBox_WallType->addItem(tr("SingleScreen"));
    ui->comboBox_WallType->addItem(tr("QuarterScreen"));
}

void CDlgScreenWallShowSetting::fillPreviewTypeBox()
{
    // The empty entry at index 0 never sends; fixed splits from index 2 map to codes 0 to 4.
    ui->comboBox_PreviewType->addItem(QString());
    ui->comboBox_PreviewType->addItem(tr("Auto"));
    ui->comboBox_PreviewType->addItem(tr("QuarterScreen"));
    ui->comboBox_PreviewType->addItem(tr("SixScreen"));
    ui->comboBox_PreviewType->addItem(tr("SixteenScreen"));
    ui->comboBox_PreviewType->addItem(tr("TwentyfiveScreen"));
    ui->comboBox_PreviewType->addItem(tr("ThirtySixScreen"));
}

void CDlgScreenWallShowSetting::setPreviewIndexSilently(int index)
{
    // Makes onPreviewSplitChanged return at once, whatever index the box moves to.
    previewUpdating = true;
    ui->comboBox_PreviewType->setCurrentIndex(index);
    previewUpdating = false;
}

void CDlgScreenWallShowSetting::setWallTypeIndexSilently(int index)
{
    // Makes onWallTypeChanged return, so neither the buttons nor the device are touched.
    wallTypeUpdating = true;
    ui->comboBox_WallType->setCurrentIndex(index);
    wallTypeUpdating = false;
}

void CDlgScreenWallShowSetting::showEchoState(bool on)
{
    ui->toolButton_Show->setToggled(on);
    ui->wid_btn_wall->setEnabled(on);
}

// Exclusivity is put back as it was, and the count drops to zero.
void CDlgScreenWallShowSetting::uncheckAllWalls()
{
    // An exclusive group keeps its checked button: lift the rule meanwhile.
    const bool exclusive = wallGroup->exclusive();
    // Keeps onWallButtonToggled from sending the clearing as a choice.
    buttonsUpdating = true;
    wallGroup->setExclusive(false);
    for (QPushButton *button : wallButtons)
        button->setChecked(false);
    wallGroup->setExclusive(exclusive);
    buttonsUpdating = false;
    checkedCount = 0;
}

// Invalid numbers are skipped. Other buttons are left as they are, so a fresh selection needs
// uncheckAllWalls first, as refreshFromState does.
void CDlgScreenWallShowSetting::checkWallsIn(const QList<int> &walls)
{
    buttonsUpdating = true;
    for (int wall : walls) {
        if (isWall(wall))
            wallButtons[wall - 1]->setChecked(true);
    }
    buttonsUpdating = false;
}

void CDlgScreenWallShowSetting::onPreviewSplitChanged(int index)
{
    // Index -1 (a cleared box) and the empty entry 0 send nothing.
    if (previewUpdating || index <= 0)
        return;
    WallDisplayState *state = WallDisplayState::instance();
    if (index == kPreviewAuto) {
        CBaseHost::instance()->SendViewAuto();
        state->setAutoPreviewSplit(true);
        return;
    }
    // Example: index 4 ("SixteenScreen") sends split code 2 and stores preview mode 2.
    CBaseHost::instance()->SendViewSplit(index - kPreviewFirstSplit);
    // The box shows the operator's choice on the next show as well, instead
    // of an automatic split that was given up.
    state->setAutoPreviewSplit(false);
    state->setPreviewSplitMode(index - kPreviewFirstSplit);
}

void CDlgScreenWallShowSetting::onWallTypeChanged(int index)
{
    // A clear emits -1; the guard covers the silent setters.
    if (index < 0 || wallTypeUpdating)
        return;

    // Any layout change starts with no walls checked; only the single layout becomes exclusive
    // again.
    buttonsUpdating = true;
    wallGroup->setExclusive(false);
    for (QPushButton *button : wallButtons)
        button->setChecked(false);
    if (index == kSingleScreen)
        wallGroup->setExclusive(true);
    buttonsUpdating = false;
    checkedCount = 0;

    // When the layout differs, it sends the split, replays the last array reported for that layout
    // (empty if none came yet), then asks the device for its current array.
    if (index == WallDisplayState::instance()->wallType())
        return;   // the device already shows that layout

    CBaseHost *host = CBaseHost::instance();
    host->SendEchoSplit(index);
    host->SendEchoArray(savedWallArrays[index]);
    host->SendGetQueryEchoArray();
}

void CDlgScreenWallShowSetting::onWallButtonToggled(QAbstractButton *button, bool checked)
{
    if (buttonsUpdating)
        return;

    // Wall numbers come out ascending, e.g. buttons 2 and 5 checked give [2, 5].
    QList<int> selection;
    for (int i = 0; i < kWallCount; ++i) {
        if (wallButtons[i]->isChecked())
            selection.append(i + 1);
    }
    checkedCount = selection.size();
    const QList<int> stored = WallDisplayState::instance()->wallShowArray();

    if (ui->comboBox_WallType->currentIndex() == kSingleScreen) {
        // In the exclusive group a choice arrives as two toggles: the old
        // wall's uncheck (with the new one already checked) and the new
        // wall's check. Only the check is the operator's choice.
        if (!checked || checkedCount != 1)
            return;
        // Example: stored [2] and wall 2 chosen again sends nothing; choosing wall 4 sends [4].
        if (stored.size() == 1 && stored.first() == selection.first())
            return;
        CBaseHost::instance()->SendEchoArray(selection);
        return;
    }

    // Any other wall type changes nothing.
    if (ui->comboBox_WallType->currentIndex() != kQuarterScreen)
        return;
    // A fifth check is undone silently, so the count is back at four and nothing is sent.
    if (checkedCount > kQuarterWalls) {
        if (checked) {
            buttonsUpdating = true;
            button->setChecked(false);
            buttonsUpdating = false;
            checkedCount = kQuarterWalls;
        }
        return;
    }
    // Fewer than four walls is an incomplete quarter selection and is not sent.
    if (checkedCount < kQuarterWalls)
        return;
    // Sends when any chosen wall is missing from the stored array: stored [1,2,3,4] and selection
    // [1,2,3,5] send, because 5 is new.
    for (int wall : qAsConst(selection)) {
        if (!stored.contains(wall)) {
            CBaseHost::instance()->SendEchoArray(selection);
            return;
        }
    }
}

void CDlgScreenWallShowSetting::onWallShowArrayUpdate()
{
    WallDisplayState *state = WallDisplayState::instance();
    const QList<int> array = state->wallShowArray();
    const int type = state->wallType();
    // Only the two layouts have a slot; a report for any other type cannot be
    // shown or replayed, so it is left out.
    if (type != kSingleScreen && type != kQuarterScreen) {
        qDebug() << "WallScreenShowArrayUpdate ignored for wall type" << type;
        return;
    }
    // type is 0 or 1 here, so it indexes the two slots safely.
    savedWallArrays[type] = array;

    if (type == kSingleScreen) {
        // Example: [3] and [3, 0] each count one and check wall 3; [0] or [1, 2] clear every wall.
        int count = 0;
        for (int value : array) {
            if (isWall(value))
                ++count;
        }
        qDebug() << "WallScreenCheck notValid count:" << count;
        if (!ui.isBuilt())
            return;
        if (count == 1)
            checkWallsIn(array);
        else
            uncheckAllWalls();
        return;
    }

    if (!ui.isBuilt())
        return;
    // Any invalid entry voids the whole quarter array: [1, 2, 3, 0] clears all walls.
    for (int value : array) {
        if (!isWall(value)) {
            uncheckAllWalls();
            return;
        }
    }
    checkWallsIn(array);
}

// The form must be built. Clearing comes before the layout's exclusivity is set, so a leftover
// multi-wall selection never meets an exclusive group.
void CDlgScreenWallShowSetting::refreshFromState()
{
    WallDisplayState *state = WallDisplayState::instance();
    showEchoState(state->wallShowState());

    wallGroup->setExclusive(false);
    uncheckAllWalls();
    if (state->wallType() == kQuarterScreen) {
        // Set silently, so the buttons are not cleared again and no split is sent.
        setWallTypeIndexSilently(kQuarterScreen);
        wallGroup->setExclusive(false);
    } else {
        wallGroup->setExclusive(true);
        setWallTypeIndexSilently(kSingleScreen);
    }

    // Example: preview mode 2 selects index 4; auto selects index 1. The silent setter keeps
    // either from being sent.
    if (state->autoPreviewSplit())
        setPreviewIndexSilently(kPreviewAuto);
    else
        setPreviewIndexSilently(state->previewSplitMode() + kPreviewFirstSplit);

    // Names are read on every refresh, so renamed walls show on the next show or language change.
    for (int wall = 1; wall <= kWallCount; ++wall)
        wallButtons[wall - 1]->setText(wallName(wall));

    checkWallsIn(state->wallShowArray());
}

void CDlgScreenWallShowSetting::setVisible(bool visible)
{
    // Builds before refreshFromState touches the widgets.
    if (visible)
        ui.buildNow();
    // Only a hidden-to-shown change reloads, so showing a visible dialog again keeps the
    // operator's pending state.
    if (visible && !isVisible())
        refreshFromState();
    QDialog::setVisible(visible);
}

void CDlgScreenWallShowSetting::changeEvent(QEvent *event)
{
    // An unbuilt form is filled in the current language when it is built.
    if (event->type() == QEvent::LanguageChange && ui.isBuilt()) {
        // clear() and addItem() move the indices, through -1 to 0; the flags stop those changes
        // from sending.
        wallTypeUpdating = true;
        ui->comboBox_WallType->clear();
        fillWallTypeBox();
        wallTypeUpdating = false;
        previewUpdating = true;
        ui->comboBox_PreviewType->clear();
        fillPreviewTypeBox();
        previewUpdating = false;
        ui->retranslateUi(this);
        // Puts back the selections that the refill lost.
        refreshFromState();
    }
    QDialog::changeEvent(event);
}

void CDlgScreenWallShowSetting::mousePressEvent(QMouseEvent *event)
{
    // A drag starts only on the title label; presses elsewhere go to the base handler.
    if (event->button() == Qt::LeftButton && ui->label->rect().contains(ui->label->mapFromGlobal(event->globalPos()))) {
        pressed = true;
        pressPos = QPoint(qRound(event->screenPos().x()), qRound(event->screenPos().y()));
        event->accept();
        return;
    }
    QDialog::mousePressEvent(event);
}

void CDlgScreenWallShowSetting::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton)) {
        QDialog::mouseMoveEvent(event);
        return;
    }
    event->accept();
    if (!pressed)
        return;
    const QPoint now(qRound(event->screenPos().x()), qRound(event->screenPos().y()));
    // Moves by the cursor's displacement since the last event, in rounded screen pixels.
    move(pos() + (now - pressPos));
    pressPos = now;
}
