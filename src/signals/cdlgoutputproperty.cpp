/*
 * Property dialogs for matrix outputs, reading the records of the matrix output manager. The
 * one-output dialog fills its port and name boxes with one entry per output in view order, builds
 * the resolution list from the shown output's card type, and keeps the two boxes on the same row:
 * a name choice moves the port box, whose slot reloads the output. The several-outputs dialog
 * lists the chosen ports in a table with one shared list of device resolution codes. Both dialogs
 * close without sending for users below level 2.
 */
#include "cdlgoutputproperty.h"

#include "cardtypes.h"
#include "cbasehost.h"
#include "cdatamatrixoutput.h"
#include "cdatamatrixoutputmgr.h"
#include "cmodelvariant.h"
#include "encoders_matrix.h"
#include "projectchangeflags.h"
#include "signalservices.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

#include <iterator>

namespace {

// The base list of every card type except 7, which gets kSdiResolutions instead.
const char *const kGeneralResolutions[] = {
    "800x600x60Hz",   "1024x768x60Hz",  "1280x720x50Hz",  "1280x720x60Hz",  "1280x768x60Hz",
    "1280x800x60Hz",  "1280x960x60Hz",  "1280x1024x60Hz", "1360x768x60Hz",  "1366x768x60Hz",
    "1440x900x60Hz",  "1600x900x60Hz",  "1600x1200x60Hz", "1920x540x50Hz",  "1920x540x60Hz",
    "1920x1080x50Hz", "1920x1080x60Hz", "1920x1200x60Hz",
};
const char *const kSdiResolutions[] = {
    "1280x720x50Hz", "1280x720x60Hz", "1920x540x50Hz", "1920x540x60Hz", "1920x1080x50Hz", "1920x1080x60Hz",
};
// Appended for card types 5, 6 and 7.
const char *const kLowRateFullHd[] = {"1920x1080x25Hz", "1920x1080x30Hz"};
// Appended for card types 14, 15, 19 and 20.
const char *const kWideAndUhd[] = {
    "1920x1080x25Hz", "1920x1080x30Hz", "2560x1080x25Hz", "2560x1080x30Hz",
    "3840x2160x25Hz", "3840x2160x30Hz", "4096x2160x25Hz", "4096x2160x30Hz",
};
// Appended for card types 1001 to 1005, and for 15 when the model variant is 0.
const char *const kUhd60[] = {"3840x2160x60Hz", "4096x2160x60Hz"};

// The codes of the resolution commands, in the order a text is matched.
const int kResolutionCodes[] = {3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                15, 16, 17, 18, 19, 20, 21, 22, 24, 25, 26, 27};

// Signal types an output card can be switched to, by the word the device
// takes; the card type the output then has.
struct SignalType
{
    const char *word;
    int cardType;
};
// The row index matters: sl_Ok sends it as the signal code, so VGA is 0 and YUV is 1.
const SignalType kSignalTypes[] = {{"VGA", 4}, {"YUV", 9}, {"YC", 10}, {"CV", 11}};

// Appends each literal of a fixed array; the count comes from the array type.
template <size_t N>
void addRows(QComboBox *box, const char *const (&rows)[N])
{
    for (const char *row : rows)
        box->addItem(QLatin1String(row));
}

} // namespace

// ---- one output ----

CDlgOutputProperty::CDlgOutputProperty(int port, QWidget *parent)
    : CBaseDlgProperty(parent)
    , m_nPortOut(port)
{
    // The boxes are filled before the index signals are connected, so the initial selection runs
    // neither slot.
    initLayout(port);
    connect(m_pCmbPort, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CDlgOutputProperty::sl_ChangePortOutIndex);
    connect(m_pCmbName, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CDlgOutputProperty::sl_ChangeNameIndex);
}

void CDlgOutputProperty::initLayout(int port)
{
    auto *rows = new QVBoxLayout(background());
    auto *titleSpace = new QHBoxLayout;
    titleSpace->setContentsMargins(0, 15, 0, 20);
    rows->addLayout(titleSpace);
    // The type box is created here rather than by the base dialog, and only ever holds one entry.
    m_pCmbType = new QComboBox;
    auto *grid = new QGridLayout;
    grid->setContentsMargins(20, 10, 20, 20);
    grid->setSpacing(13);
    const QList<QPair<QWidget *, QWidget *>> fields = {
        {m_pLblPort, m_pCmbPort},          {m_pLblOutputName, m_pCmbName},
        {m_pLblResolution, m_pCmbResolution}, {m_pLblType, m_pCmbType},
        {m_pLblTemperature, m_pLblTemperatureValue}, {m_pLblMcuVersion, m_pLblMcuValue},
        {m_pLblFpgaVersion, m_pLblFpgaValue},
    };
    for (int row = 0; row < fields.size(); ++row) {
        grid->addWidget(fields.at(row).first, row, 0);
        grid->addWidget(fields.at(row).second, row, 1, 1, 2);
    }
    grid->addWidget(m_pBtnOk, fields.size(), 1);
    grid->addWidget(m_pBtnCancel, fields.size(), 2);
    rows->addLayout(grid);

    loadOutputs(port);
    layoutFrame();
    m_pCmbResolution->setEnabled(false);
    DialogFrame::applySmallFont(this);
}

void CDlgOutputProperty::loadOutputs(int port)
{
    if (!g_pDataMatrixOutputMgr)
        return;
    const QList<CItemMatrix *> cells = g_pDataMatrixOutputMgr->itemList();
    for (CItemMatrix *cell : cells) {
        const CDataMatrixOutput *data = g_pDataMatrixOutputMgr->dataOfItem(cell);
        if (!data)
            continue;
        m_pCmbPort->addItem(QString::number(data->m_nPortOut));
        m_pCmbName->addItem(data->m_strName);
    }
    // Without a record for the port, the boxes stay on their first entries and the resolution,
    // type and values are not loaded.
    const CDataMatrixOutput *data = g_pDataMatrixOutputMgr->dataOfPort(port);
    if (!data)
        return;
    // Both boxes list the outputs in the same order: the name box takes the
    // port's row, which also holds for outputs that share a name.
    const int portRow = m_pCmbPort->findText(QString::number(port));
    m_pCmbPort->setCurrentIndex(portRow);
    m_pCmbName->setCurrentIndex(portRow);
    showCardType(data->m_nCardType);
    fillResolutionList(data->m_nCardType);
    // A resolution missing from the card's list is appended after the trailing empty entry.
    int row = m_pCmbResolution->findText(data->m_strResolution);
    if (row < 0) {
        m_pCmbResolution->addItem(data->m_strResolution);
        row = m_pCmbResolution->count() - 1;
    }
    m_pCmbResolution->setCurrentIndex(row);
    showValues(data->m_fTemperature, data->m_strMCUVersion, data->m_strFPGAVersion);
}

void CDlgOutputProperty::showCardType(int cardType)
{
    m_pCmbType->clear();
    m_pCmbType->addItem(getCardTypeName(unsigned(cardType)));
}

void CDlgOutputProperty::fillResolutionList(int cardType)
{
    // Example: card type 15 with model variant 0 gets 18 general, 8 wide and UHD, 2 UHD 60 Hz
    // entries and the empty one, 29 in all; card type 7 gets 6 SDI, 2 low-rate and the empty one.
    if (cardType == 7)
        addRows(m_pCmbResolution, kSdiResolutions);
    else
        addRows(m_pCmbResolution, kGeneralResolutions);
    if (cardType == 5 || cardType == 6 || cardType == 7)
        addRows(m_pCmbResolution, kLowRateFullHd);
    if (cardType == 14 || cardType == 15 || cardType == 19 || cardType == 20)
        addRows(m_pCmbResolution, kWideAndUhd);
    if ((cardType >= 1001 && cardType <= 1005) || (cardType == 15 && CModelVariant::instance()->variant() == 0))
        addRows(m_pCmbResolution, kUhd60);
    // sl_Ok refuses this empty last entry: with it selected, OK does nothing and the dialog stays
    // open.
    m_pCmbResolution->addItem(QString());
}

void CDlgOutputProperty::showValues(float temperature, const QString &mcu, const QString &fpga)
{
    m_pLblTemperatureValue->setText(temperatureText(temperature));
    m_pLblMcuValue->setText(mcu);
    m_pLblFpgaValue->setText(fpga);
}

void CDlgOutputProperty::sl_ChangePortOutIndex(int PortOutIndex)
{
    m_pCmbPort->setCurrentIndex(PortOutIndex);
    // m_nPortOut follows the port box, so OK acts on the output last picked.
    m_nPortOut = m_pCmbPort->currentText().toInt();
    const CDataMatrixOutput *data = g_pDataMatrixOutputMgr ? g_pDataMatrixOutputMgr->dataOfPort(m_nPortOut) : nullptr;
    if (!data)
        return;
    // The name box follows row by row: outputs often share a name (an
    // empty one at first), and the first row of that name would pull the
    // port box back to another output.
    if (PortOutIndex < m_pCmbName->count()) {
        const QSignalBlocker quiet(m_pCmbName);
        m_pCmbName->setCurrentIndex(PortOutIndex);
    }
    showCardType(data->m_nCardType);
    // The resolution list is not rebuilt for the new card type; when the new output's resolution
    // is not in it, the previous selection stays.
    const int row = m_pCmbResolution->findText(data->m_strResolution);
    if (row >= 0)
        m_pCmbResolution->setCurrentIndex(row);
    showValues(data->m_fTemperature, data->m_strMCUVersion, data->m_strFPGAVersion);
}

void CDlgOutputProperty::sl_ChangeNameIndex(int PortOutIndex)
{
    // Moving the port box runs sl_ChangePortOutIndex, which returns the name box to that same row
    // with its signals blocked.
    m_pCmbPort->setCurrentIndex(PortOutIndex);
}

void CDlgOutputProperty::sl_Ok()
{
    if (SignalServices::userLevel() < 2) {
        close();
        return;
    }
    if (m_pCmbResolution->currentText().isEmpty())
        return;
    CBaseHost *host = CBaseHost::instance();
    const QString type = m_pCmbType->currentText();
    int signal = -1;
    // The type box's text is matched against the words; "YC", "CV" or any other name leaves signal
    // at 2, 3 or -1 and only a read-back is requested.
    for (int index = 0; index < int(std::size(kSignalTypes)); ++index) {
        if (type == QLatin1String(kSignalTypes[index].word))
            signal = index;
    }
    // Only the analog cards whose type reads "VGA" or "YUV" are switched;
    // the word sent is the one the box shows.
    if (signal == 0 || signal == 1) {
        host->SendSignalTypeOut(uint(m_nPortOut), signal);
        CDataMatrixOutput *data = g_pDataMatrixOutputMgr ? g_pDataMatrixOutputMgr->dataOfPort(m_nPortOut) : nullptr;
        if (data) {
            // The record takes the new card type at once, before the device reports back; without
            // a record nothing is read back.
            data->m_nCardType = kSignalTypes[signal].cardType;
            host->SendReadOutResolution(uint(m_nPortOut));
        }
    } else {
        host->SendReadOutResolution(uint(m_nPortOut));
    }
    close();
}

// ---- several outputs ----

CDlgMultiOutputProperty::CDlgMultiOutputProperty(QList<int> ports, QWidget *parent)
    : CBaseDlgProperty(parent)
    , m_listPorts(std::move(ports))
{
    initLayout(m_listPorts);
}

void CDlgMultiOutputProperty::initLayout(const QList<int> &ports)
{
    // With no ports the dialog gets no layout, and sl_Ok then returns without closing.
    if (ports.isEmpty())
        return;
    // One row per chosen port; a port without a record leaves its row empty.
    m_pTable = new QTableWidget(ports.size(), 2, this);
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->setColumnWidth(0, 75);
    m_pTable->setColumnWidth(1, 160);
    m_pTable->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_pTable->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    m_pTable->verticalHeader()->setDefaultSectionSize(20);
    m_pTable->setHorizontalHeaderLabels({tr("Port"), tr("Output source name")});
    m_pTable->setShowGrid(false);
    m_pTable->verticalHeader()->hide();
    for (int row = 0; row < ports.size(); ++row) {
        const CDataMatrixOutput *data =
            g_pDataMatrixOutputMgr ? g_pDataMatrixOutputMgr->dataOfPort(ports.at(row)) : nullptr;
        if (!data)
            continue;
        auto *port = new QTableWidgetItem(QString::number(data->m_nPortOut));
        auto *name = new QTableWidgetItem(data->m_strName);
        port->setTextAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        name->setTextAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        m_pTable->setItem(row, 0, port);
        m_pTable->setItem(row, 1, name);
    }
    fillResolutionList();

    auto *rows = new QVBoxLayout(background());
    const auto addRow = [rows](int left, int top, int right, int bottom) {
        auto *row = new QHBoxLayout;
        row->setContentsMargins(left, top, right, bottom);
        rows->addLayout(row);
        return row;
    };
    addRow(0, 15, 0, 20);
    addRow(20, 10, 20, 5)->addWidget(m_pTable);
    QHBoxLayout *resolution = addRow(20, 5, 20, 5);
    resolution->addWidget(m_pLblResolution);
    resolution->addWidget(m_pCmbResolution);
    resolution->addWidget(new QLabel(QStringLiteral("    ")));
    QHBoxLayout *buttons = addRow(20, 5, 20, 15);
    buttons->addWidget(new QLabel(QStringLiteral("    ")));
    buttons->addWidget(m_pBtnOk);
    buttons->addWidget(m_pBtnCancel);

    layoutFrame();
    DialogFrame::applySmallFont(this);
}

void CDlgMultiOutputProperty::fillResolutionList()
{
    // Only codes 3 to 22, twenty entries, are offered; 24 to 27 are matched by resolutionCode but
    // never listed. The first entry is selected.
    for (int code : kResolutionCodes) {
        if (code <= 22)
            m_pCmbResolution->addItem(getResolutionText(uint(code)));
    }
    m_pCmbResolution->setCurrentIndex(0);
}

int CDlgMultiOutputProperty::resolutionCode(const QString &text)
{
    const QString trimmed = text.trimmed();
    // Codes are tried in table order and the first whose text the input contains wins, so a text
    // holding two resolution texts maps to the earlier code.
    for (int code : kResolutionCodes) {
        if (trimmed.contains(getResolutionText(uint(code))))
            return code;
    }
    return trimmed.contains(tr("unknow")) ? 2 : 0;
}

void CDlgMultiOutputProperty::sl_Ok()
{
    if (m_listPorts.isEmpty())
        return;
    if (SignalServices::userLevel() < 2) {
        close();
        return;
    }
    // An empty text closes without sending, unlike the one-output dialog, which stays open.
    const QString text = m_pCmbResolution->currentText();
    if (text.isEmpty()) {
        close();
        return;
    }
    const int code = resolutionCode(text);
    CBaseHost *host = CBaseHost::instance();
    const int cells = g_pDataMatrixOutputMgr ? g_pDataMatrixOutputMgr->itemList().size() : 0;
    // The choice rests on the count alone: 16 chosen ports in a view of 16 outputs send one
    // all-outputs command and a scan, while 3 ports send 3 set and read-back pairs.
    if (m_listPorts.size() == cells) {
        host->SendAllResolution(uint(code));
        host->SendScanPortResolution();
    } else {
        for (int port : qAsConst(m_listPorts)) {
            host->SendPortResolution(uint(port), uint(code));
            host->SendReadOutResolution(uint(port));
        }
    }
    // The outputs flag is raised after the sends, whichever path was taken.
    if (g_pProjectChangeFlags)
        g_pProjectChangeFlags->outputsChanged = true;
    close();
}
