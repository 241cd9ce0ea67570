/*
 * Builds a dialog for entering a custom resolution entirely in code. buildWidgets creates every
 * widget and fills the member pointers, and the constructor connects the buttons and the two
 * active-size boxes only after it, because until then those pointers are null. The preset table
 * stays in this file until loadPresets copies it, on request, into two index-parallel string
 * lists. Both buttons only close the dialog.
 */
#include "cdlgaddresolution.h"

#include "videotimings.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// One preset: its size name and its eleven-field timing text, both kept as static C strings.
struct Preset
{
    const char *name;
    const char *timing;
};

// The 60 Hz timings of the VESA DMT for each size, and the CTA-861 timing
// for 3840 x 2160.
const Preset kPresets[] = {
    {"800*600", "40#40#128#88#800#1056#1#4#23#600#628"},
    {"1024*768", "65#24#136#160#1024#1344#3#6#29#768#806"},
    {"1280*720", "74.25#110#40#220#1280#1650#5#5#20#720#750"},
    {"1280*768", "79.5#64#128#192#1280#1664#3#7#20#768#798"},
    {"1280*800", "83.5#72#128#200#1280#1680#3#6#22#800#831"},
    {"1280*960", "108#96#112#312#1280#1800#1#3#36#960#1000"},
    {"1280*1024", "108#48#112#248#1280#1688#1#3#38#1024#1066"},
    {"1360*768", "85.5#64#112#256#1360#1792#3#6#18#768#795"},
    {"1366*768", "85.5#70#143#213#1366#1792#3#3#24#768#798"},
    {"1440*900", "106.5#80#152#232#1440#1904#3#6#25#900#934"},
    {"1600*900", "108#24#80#96#1600#1800#1#3#96#900#1000"},
    {"1600*1200", "162#64#192#304#1600#2160#1#3#46#1200#1250"},
    {"1920*1080", "148.5#88#44#148#1920#2200#4#5#36#1080#1125"},
    {"1920*1200", "154#48#32#80#1920#2080#3#6#26#1200#1235"},
    {"3840*2160", kTiming3840x2160At60},
};

// Ranges that admit every value of the presets: the active sizes up to
// 3840 x 2160, porches and totals up to the 4400 x 2250 of the largest.
constexpr int kMaxHorActive = 3840;
constexpr int kMaxVerActive = 2160;
// The porch, sync and total boxes share one limit per direction, above the largest active size, so
// a total can exceed its active size.
constexpr int kMaxHorTiming = 8192;
constexpr int kMaxVerTiming = 4096;

// Every box starts at 0 and is owned by parent. The timing fields pass enabled false; for example,
// spinBox(group, 1, false) gives a disabled polarity box that holds 0 or 1.
QSpinBox *spinBox(QWidget *parent, int maximum, bool enabled)
{
    auto *box = new QSpinBox(parent);
    box->setRange(0, maximum);
    box->setValue(0);
    box->setEnabled(enabled);
    return box;
}

} // namespace

CDlgAddResolution::CDlgAddResolution(QWidget *parent)
    : QDialog(parent)
{
    buildWidgets();
    connect(btnOk, &QPushButton::clicked, this, &CDlgAddResolution::sl_btnOkClicked);
    connect(btnCancel, &QPushButton::clicked, this, &CDlgAddResolution::sl_btnCancelClicked);
    // QOverload picks the int form of valueChanged, which Qt 5 also declares with a QString
    // argument.
    connect(spnHorActive, QOverload<int>::of(&QSpinBox::valueChanged), this, &CDlgAddResolution::sl_horPixelChanged);
    connect(spnVerActive, QOverload<int>::of(&QSpinBox::valueChanged), this, &CDlgAddResolution::sl_verPixelChanged);
}

CDlgAddResolution::~CDlgAddResolution() = default;

void CDlgAddResolution::buildWidgets()
{
    auto *group = new QGroupBox(tr("AfterParameter"), this);
    auto *grid = new QGridLayout(group);

    spnHorActive = spinBox(group, kMaxHorActive, true);
    spnVerActive = spinBox(group, kMaxVerActive, true);
    spnHorFront = spinBox(group, kMaxHorTiming, false);
    spnVerFront = spinBox(group, kMaxVerTiming, false);
    spnHorSync = spinBox(group, kMaxHorTiming, false);
    spnVerSync = spinBox(group, kMaxVerTiming, false);
    spnHorTotal = spinBox(group, kMaxHorTiming, false);
    spnVerTotal = spinBox(group, kMaxVerTiming, false);
    spnHorPolarity = spinBox(group, 1, false);
    spnVerPolarity = spinBox(group, 1, false);

    struct Row
    {
        QString horizontal;
        QString vertical;
        QWidget *left;
        QWidget *right;
    };
    // Each row pairs a horizontal and a vertical quantity. Their labels go on one grid line and
    // their widgets on the line below, with horizontal on the left and vertical on the right.
    const Row rows[] = {
        {tr("Active horizontal pixel:"), tr("Active vertical pixel:"), spnHorActive, spnVerActive},
        {tr("Horizontal Level:"), tr("Vertical Level:"), spnHorFront, spnVerFront},
        {tr("Horizontal sync width:"), tr("Vertical sync height:"), spnHorSync, spnVerSync},
        {tr("Horizontal total:"), tr("Vertical total:"), spnHorTotal, spnVerTotal},
        {tr("Horizontal sync polarity:"), tr("Vertocal sync polarity:"), spnHorPolarity, spnVerPolarity},
        {tr("Horizontal scan rate:"), tr("pixel clock:"), new QLabel(QStringLiteral("37.5k"), group),
         new QLabel(QStringLiteral("31.5Mhz"), group)},
    };
    int line = 0;
    for (const Row &row : rows) {
        grid->addWidget(new QLabel(row.horizontal, group), line, 0);
        grid->addWidget(new QLabel(row.vertical, group), line, 1);
        grid->addWidget(row.left, line + 1, 0);
        grid->addWidget(row.right, line + 1, 1);
        line += 2;
    }

    auto *refreshGroup = new QGroupBox(tr("Refresh frequency setting"), this);
    auto *refreshLayout = new QVBoxLayout(refreshGroup);
    refreshLayout->addWidget(new QLabel(tr("Refresh frequency:"), refreshGroup));
    spnRefresh = spinBox(refreshGroup, 240, true);
    spnRefresh->setFixedWidth(100);
    refreshLayout->addWidget(spnRefresh);

    btnOk = new QPushButton(tr("Yes"), this);
    btnCancel = new QPushButton(tr("Cancel"), this);
    // Created without a parent; addLayout below makes the main layout its parent.
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addWidget(refreshGroup);
    layout->addLayout(buttons);
}

void CDlgAddResolution::loadPresets()
{
    // This appends rather than replaces, so a second call adds the 15 presets again. Names and
    // timings are appended together, so index i of one list always matches index i of the other.
    for (const Preset &preset : kPresets) {
        m_listResolution.append(QLatin1String(preset.name));
        m_listTiming.append(QLatin1String(preset.timing));
    }
}

void CDlgAddResolution::sl_btnOkClicked()
{
    // Nothing takes an entered resolution yet: OK ends the dialog as Cancel.
    close();
}

void CDlgAddResolution::sl_btnCancelClicked()
{
    close();
}

void CDlgAddResolution::sl_horPixelChanged(int)
{
}

void CDlgAddResolution::sl_verPixelChanged(int)
{
}
