/*
 * Shows and edits the properties of one input port, read from the input tree's records. The
 * constructor builds the layout and fills the port and name boxes with one entry per record in
 * tree order, so a row index means the same input in both. The two index signals are connected
 * only after filling, so the initial selection runs neither slot. Picking a name moves the port
 * box, and the port slot reloads card, resolution and values for that port. OK sends a new
 * resolution only for VGA, YUV and CV cards, then closes.
 */
#include "cdlginpropery.h"

#include "cardtypeicons.h"
#include "cbasehost.h"
#include "cdatainputitem.h"
#include "ctreewidgetsignalmgr.h"
#include "projectchangeflags.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// The resolutions an input card can be set to; the device takes the text.
const char *const kInputResolutions[] = {
    "800x600x60Hz",   "1024x768x60Hz",  "1280x720x50Hz",  "1280x720x60Hz",  "1280x768x60Hz",
    "1280x800x60Hz",  "1280x960x60Hz",  "1280x1024x60Hz", "1360x768x60Hz",  "1366x768x60Hz",
    "1440x900x60Hz",  "1600x900x60Hz",  "1600x1200x60Hz", "1920x540x50Hz",  "1920x540x60Hz",
    "1920x1080x50Hz", "1920x1080x60Hz", "1920x1200x60Hz",
};

const char kBoxStyle[] =
    "QComboBox{border:1px solid gray;border-radius:20px;background:white;padding:0 8px;}"
    "QComboBox:hover{border:1px solid rgba(199,0,0,178);background:#F2F2F2;}"
    "QComboBox QAbstractItemView{border:1px solid rgb(19,69,150);background:rgba(69,167,251,25);padding:5px;}"
    "QComboBox::drop-down{width:20px;background:transparent;border-top-right-radius:16px;"
    "border-bottom-right-radius:16px;}"
    "QComboBox::down-arrow{width:14px;height:14px;image:url(://images/OMvxoxyNpl.png);}"
    "QComboBox::down-arrow:on{image:url(://images/OMvxoxyNpl.png);}";

// Only inputs on these cards take a resolution from the console.
bool resolutionSettable(int cardType)
{
    // Codes 4, 9 and 11 are the card types the output dialog pairs with VGA, YUV and CV.
    return cardType == 4 || cardType == 9 || cardType == 11;
}

// The value an entry stands for: the literal the device uses where the
// entry shows a translation, otherwise its text.
QString entryValue(const QComboBox *box, int row)
{
    // Only the translated "noinput" entry carries data; every other row falls back to its own
    // text.
    const QVariant value = box->itemData(row);
    return value.isValid() ? value.toString() : box->itemText(row);
}

int findValue(const QComboBox *box, const QString &value)
{
    // Matching by value lets the literal "noinput" that a record holds find the translated entry.
    for (int row = 0; row < box->count(); ++row) {
        if (entryValue(box, row) == value)
            return row;
    }
    return -1;
}

} // namespace

CDlgInPropery::CDlgInPropery(int port, QWidget *parent)
    : CBaseDlgProperty(parent)
{
    init(port);
    connect(m_pCmbPort, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CDlgInPropery::sl_ChangePortInIndex);
    connect(m_pCmbName, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CDlgInPropery::sl_ChangeNameIndex);
}

void CDlgInPropery::init(int port)
{
    // A port below 1 leaves the dialog without layout or entries.
    if (port < 1)
        return;

    for (QComboBox *box : {m_pCmbPort, m_pCmbName, m_pCmbResolution}) {
        box->setMinimumHeight(23);
        box->setStyleSheet(QLatin1String(kBoxStyle));
        // A plain list, so that the style sheet draws the pop-up.
        box->setView(new QListView(box));
    }
    setStyleSheet(QStringLiteral("background-color:rgba(0,0,0,0)"));
    m_pLblOutputName->setText(tr("Input source name"));

    auto *rows = new QVBoxLayout(background());
    auto *titleSpace = new QHBoxLayout;
    titleSpace->setContentsMargins(0, 15, 0, 20);
    rows->addLayout(titleSpace);
    auto *grid = new QGridLayout;
    grid->setContentsMargins(20, 10, 40, 20);
    grid->setSpacing(13);
    const QList<QPair<QWidget *, QWidget *>> fields = {
        {m_pLblPort, m_pCmbPort},          {m_pLblOutputName, m_pCmbName},
        {m_pLblResolution, m_pCmbResolution}, {m_pLblType, m_pLblTypeValue},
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

    fillPortAndNameBoxes(port);
    fillResolutionBox();

    // With no record for the port, the dialog keeps its default labels and skips layoutFrame and
    // the small font.
    const CDataInputItem *record = g_pTreeWidgetSignalMgr ? g_pTreeWidgetSignalMgr->findByPort(port) : nullptr;
    if (!record)
        return;
    cardTypeName(record->m_nCardType);
    showResolution(record->m_strResolution, false);
    // Only inputs on a settable card may change resolution here; for the others the box stays
    // disabled.
    m_pCmbResolution->setEnabled(resolutionSettable(record->m_nCardType));
    showValues(record->m_fTemperature, record->m_strMCUVersion, record->m_strFPGAVersion);
    layoutFrame();
    DialogFrame::applySmallFont(this);
}

void CDlgInPropery::fillPortAndNameBoxes(int port)
{
    if (!g_pTreeWidgetSignalMgr)
        return;
    for (QTreeWidgetItem *item : g_pTreeWidgetSignalMgr->itemList()) {
        const CDataInputItem *record = g_pTreeWidgetSignalMgr->dataOfItem(item);
        if (!record)
            continue;
        m_pCmbPort->addItem(QString::number(record->m_nPort));
        m_pCmbName->addItem(record->m_strName);
    }
    // The port decides the row of both boxes, so that two inputs of the
    // same name still show their own port.
    const int row = m_pCmbPort->findText(QString::number(port));
    // If the port is not listed, or no record holds it, both boxes stay on their first entry.
    if (row >= 0 && g_pTreeWidgetSignalMgr->findByPort(port)) {
        m_pCmbPort->setCurrentIndex(row);
        m_pCmbName->setCurrentIndex(row);
    }
}

void CDlgInPropery::fillResolutionBox()
{
    for (const char *text : kInputResolutions)
        m_pCmbResolution->addItem(QLatin1String(text));
    // Shown in the user's language; the device is sent the literal.
    m_pCmbResolution->addItem(tr("noinput"), QLatin1String(CDataInputItem::NoInput));
}

void CDlgInPropery::cardTypeName(int cardType)
{
    if (!m_pLblTypeValue)
        return;
    const QString name = inputCardTypeName(cardType);
    if (!name.isEmpty())
        m_pLblTypeValue->setText(name);
}

void CDlgInPropery::showResolution(const QString &resolution, bool replaceCurrent)
{
    int row = findValue(m_pCmbResolution, resolution);
    // Example: current entry "1280x720x60Hz" and a record reporting "3840x2160x30Hz": with
    // replaceCurrent the 1280x720 entry is removed and the new text appended and selected; without
    // it the list just grows by one.
    if (row < 0) {
        if (replaceCurrent && m_pCmbResolution->currentIndex() >= 0)
            m_pCmbResolution->removeItem(m_pCmbResolution->currentIndex());
        m_pCmbResolution->addItem(resolution);
        row = m_pCmbResolution->count() - 1;
    }
    m_pCmbResolution->setCurrentIndex(row);
}

void CDlgInPropery::showValues(float temperature, const QString &mcu, const QString &fpga)
{
    m_pLblTemperatureValue->setText(temperatureText(temperature));
    m_pLblMcuValue->setText(mcu);
    m_pLblFpgaValue->setText(fpga);
}

// Moving the port box runs sl_ChangePortInIndex, which loads that input and puts the name box back
// on the same row.
void CDlgInPropery::sl_ChangeNameIndex(int index)
{
    m_pCmbPort->setCurrentIndex(index);
}

void CDlgInPropery::sl_ChangePortInIndex(int index)
{
    if (!m_pCmbPort)
        return;
    m_pCmbPort->setCurrentIndex(index);
    // The port number comes from the entry's text, so the record is looked up by port, not by row.
    const int port = m_pCmbPort->currentText().toInt();
    const CDataInputItem *record = g_pTreeWidgetSignalMgr ? g_pTreeWidgetSignalMgr->findByPort(port) : nullptr;
    if (!record || !m_pCmbName)
        return;
    // The name box follows the port box row by row; moving it here would
    // send the port box to the first input of that name.
    if (m_pCmbName->currentIndex() != index && index < m_pCmbName->count()) {
        const QSignalBlocker quiet(m_pCmbName);
        m_pCmbName->setCurrentIndex(index);
    }
    cardTypeName(record->m_nCardType);
    // The box is enabled only while the resolution is placed, and is left disabled for every input
    // picked after the first.
    m_pCmbResolution->setEnabled(true);
    showResolution(record->m_strResolution, true);
    m_pCmbResolution->setEnabled(false);
    showValues(record->m_fTemperature, record->m_strMCUVersion, record->m_strFPGAVersion);
}

void CDlgInPropery::sl_Ok()
{
    // The card is judged by the type label's text, so inputCardTypeName has to give exactly "VGA",
    // "YUV" or "CV" for those cards; any other card just closes.
    const QString type = m_pLblTypeValue->text();
    if (type == QLatin1String("VGA") || type == QLatin1String("YUV") || type == QLatin1String("CV")) {
        const int port = m_pCmbPort->currentText().toInt();
        // The value is the device literal, so the noinput entry sends "noinput" rather than its
        // translation.
        const QString resolution = entryValue(m_pCmbResolution, m_pCmbResolution->currentIndex());
        CBaseHost *host = CBaseHost::instance();
        // The inputs flag is raised before the resolution is sent and the open-windows flag before
        // the read-back request; both are skipped when no flag holder exists.
        if (g_pProjectChangeFlags)
            g_pProjectChangeFlags->inputsChanged = true;
        host->SendInResolution(uint(port), resolution);
        if (g_pProjectChangeFlags)
            g_pProjectChangeFlags->openWindowsChanged = true;
        host->SendReadInResolution(uint(port));
    }
    close();
}
