/*
 * Dialog for adjusting the picture of one input signal, the input counterpart of the output
 * dialog. The constructor finds the port's record in the signal tree manager and pairs sliders
 * with spin boxes in m_adjust. When the record exists, it also selects the input on the device and
 * loads all seven picture values into those pairs. Unlike the output dialog, it disables no
 * control. Handlers forward slider and box events to m_adjust by value index and send portless
 * position, size and auto-config commands. Ok and the close button write the spin box values into
 * the port's current record and mark inputs as changed.
 */
#include "cdlgsignaladjust.h"
#include "ui_cdlgsignaladjust.h"

#include "cbasehost.h"
#include "cdatainputitem.h"
#include "ctreewidgetsignalmgr.h"
#include "projectchangeflags.h"

#include <QMouseEvent>

namespace {

// Null when the tree manager is missing or holds no record for the port.
CDataInputItem *inputRecordOf(int port)
{
    return g_pTreeWidgetSignalMgr ? g_pTreeWidgetSignalMgr->findByPort(port) : nullptr;
}

} // namespace

CDlgSignalAdjust::CDlgSignalAdjust(int port, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::CDlgSignalAdjust)
    , m_nPort(port)
{
    ui->setupUi(this);
    setWindowOpacity(1.0);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    // Each bind pairs a slider with its spin box under one index; every handler below relies on
    // these pairings.
    m_adjust.bind(PictureAdjust::Bright, ui->m_pHSliderLight, ui->m_pSpinBoxLight);
    m_adjust.bind(PictureAdjust::Contrast, ui->m_pHSliderContrast, ui->m_pSpinBoxContrast);
    m_adjust.bind(PictureAdjust::Saturation, ui->m_pHSliderSaturability, ui->m_pSpinBoxSaturability);
    m_adjust.bind(PictureAdjust::Sharp, ui->m_pHSliderAcutance, ui->m_pSpinBoxAcutance);
    m_adjust.bind(PictureAdjust::Red, ui->m_pHSliderRed, ui->m_pSpinBoxRed);
    m_adjust.bind(PictureAdjust::Green, ui->m_pHSliderGreen, ui->m_pSpinBoxGreen);
    m_adjust.bind(PictureAdjust::Blue, ui->m_pHSliderBlue, ui->m_pSpinBoxBlue);

    const auto *record = inputRecordOf(port);
    if (!record) {
        // No port to adjust: the dialog only closes.
        connect(ui->m_pBtnCloseDialog, &QPushButton::clicked, this, &QDialog::reject);
        return;
    }
    // Guards on_m_pBtnOK_clicked, which setupUi can still connect by name, so nothing is written
    // when the port had no record at opening.
    m_bFound = true;
    // Selects the input on the device; the position, size and auto-config handlers send commands
    // with no port.
    CBaseHost::instance()->SendSetVGAIn(uint(port));
    // The name passes through CDataInputItem::displayText before it is shown, and the prefix is
    // not translated.
    ui->lblTitle->setText(QStringLiteral("[IN]") + CDataInputItem::displayText(record->m_strName));
    // The close button saves like Ok, so either way out keeps the edits.
    connect(ui->m_pBtnCloseDialog, &QPushButton::clicked, this, &CDlgSignalAdjust::on_m_pBtnOK_clicked);
    // Values are listed in the same order as the binds above.
    m_adjust.show({record->m_nBright, record->m_nContrast, record->m_nSaturation, record->m_nSharp, record->m_nRed,
                   record->m_nGreen, record->m_nBlue},
                  PictureAdjust::ValueCount);
}

CDlgSignalAdjust::~CDlgSignalAdjust()
{
    delete ui;
}

// Each value has three handlers of this shape (slider release, slider action, box change), each
// passing m_adjust the value's index.
void CDlgSignalAdjust::on_m_pHSliderLight_sliderReleased()
{
    m_adjust.sliderReleased(PictureAdjust::Bright);
}

void CDlgSignalAdjust::on_m_pHSliderLight_actionTriggered(int action)
{
    m_adjust.sliderAction(PictureAdjust::Bright, action);
}

void CDlgSignalAdjust::on_m_pSpinBoxLight_valueChanged(int value)
{
    m_adjust.boxChanged(PictureAdjust::Bright, value);
}

void CDlgSignalAdjust::on_m_pHSliderContrast_sliderReleased()
{
    m_adjust.sliderReleased(PictureAdjust::Contrast);
}

void CDlgSignalAdjust::on_m_pHSliderContrast_actionTriggered(int action)
{
    m_adjust.sliderAction(PictureAdjust::Contrast, action);
}

void CDlgSignalAdjust::on_m_pSpinBoxContrast_valueChanged(int value)
{
    m_adjust.boxChanged(PictureAdjust::Contrast, value);
}

void CDlgSignalAdjust::on_m_pHSliderSaturability_sliderReleased()
{
    m_adjust.sliderReleased(PictureAdjust::Saturation);
}

void CDlgSignalAdjust::on_m_pHSliderSaturability_actionTriggered(int action)
{
    m_adjust.sliderAction(PictureAdjust::Saturation, action);
}

void CDlgSignalAdjust::on_m_pSpinBoxSaturability_valueChanged(int value)
{
    m_adjust.boxChanged(PictureAdjust::Saturation, value);
}

void CDlgSignalAdjust::on_m_pHSliderAcutance_sliderReleased()
{
    m_adjust.sliderReleased(PictureAdjust::Sharp);
}

void CDlgSignalAdjust::on_m_pHSliderAcutance_actionTriggered(int action)
{
    m_adjust.sliderAction(PictureAdjust::Sharp, action);
}

void CDlgSignalAdjust::on_m_pSpinBoxAcutance_valueChanged(int value)
{
    m_adjust.boxChanged(PictureAdjust::Sharp, value);
}

void CDlgSignalAdjust::on_m_pHSliderRed_sliderReleased()
{
    m_adjust.sliderReleased(PictureAdjust::Red);
}

void CDlgSignalAdjust::on_m_pHSliderRed_actionTriggered(int action)
{
    m_adjust.sliderAction(PictureAdjust::Red, action);
}

void CDlgSignalAdjust::on_m_pSpinBoxRed_valueChanged(int value)
{
    m_adjust.boxChanged(PictureAdjust::Red, value);
}

void CDlgSignalAdjust::on_m_pHSliderGreen_sliderReleased()
{
    m_adjust.sliderReleased(PictureAdjust::Green);
}

void CDlgSignalAdjust::on_m_pHSliderGreen_actionTriggered(int action)
{
    m_adjust.sliderAction(PictureAdjust::Green, action);
}

void CDlgSignalAdjust::on_m_pSpinBoxGreen_valueChanged(int value)
{
    m_adjust.boxChanged(PictureAdjust::Green, value);
}

void CDlgSignalAdjust::on_m_pHSliderBlue_sliderReleased()
{
    m_adjust.sliderReleased(PictureAdjust::Blue);
}

void CDlgSignalAdjust::on_m_pHSliderBlue_actionTriggered(int action)
{
    m_adjust.sliderAction(PictureAdjust::Blue, action);
}

void CDlgSignalAdjust::on_m_pSpinBoxBlue_valueChanged(int value)
{
    m_adjust.boxChanged(PictureAdjust::Blue, value);
}

// Each position or size click is sent straight to the device; none of these settings is stored in
// the record.
void CDlgSignalAdjust::on_m_pBtnHPosUp_clicked()
{
    CBaseHost::instance()->SendHPosUp();
}

void CDlgSignalAdjust::on_m_pBtnHPosDown_clicked()
{
    CBaseHost::instance()->SendHPosDown();
}

void CDlgSignalAdjust::on_m_pBtnVPosUp_clicked()
{
    CBaseHost::instance()->SendVPosUp();
}

void CDlgSignalAdjust::on_m_pBtnVPosDown_clicked()
{
    CBaseHost::instance()->SendVPosDown();
}

void CDlgSignalAdjust::on_m_pBtnPosReset_clicked()
{
    CBaseHost::instance()->SendPosReset();
}

void CDlgSignalAdjust::on_m_pBtnHSizeUp_clicked()
{
    CBaseHost::instance()->SendHSizeUp();
}

void CDlgSignalAdjust::on_m_pBtnHSizeDown_clicked()
{
    CBaseHost::instance()->SendHSizeDown();
}

void CDlgSignalAdjust::on_m_pBtnVSizeUp_clicked()
{
    CBaseHost::instance()->SendVSizeUp();
}

void CDlgSignalAdjust::on_m_pBtnVSizeDown_clicked()
{
    CBaseHost::instance()->SendVSizeDown();
}

void CDlgSignalAdjust::on_m_pBtnAutoConfig_clicked()
{
    CBaseHost::instance()->SendAutoConfig();
}

// Also reached from the close button. Copies all seven spin box values from boxValues into the
// record, marks inputs as changed and closes. With no record, it only closes.
void CDlgSignalAdjust::on_m_pBtnOK_clicked()
{
    // The record live for the port now: a rescan while the dialog was open
    // may have replaced the one shown at opening.
    auto *record = m_bFound ? inputRecordOf(m_nPort) : nullptr;
    if (record) {
        const PictureAdjust::Values values = m_adjust.boxValues();
        record->m_nBright = values[PictureAdjust::Bright];
        record->m_nContrast = values[PictureAdjust::Contrast];
        record->m_nSaturation = values[PictureAdjust::Saturation];
        record->m_nSharp = values[PictureAdjust::Sharp];
        record->m_nRed = values[PictureAdjust::Red];
        record->m_nGreen = values[PictureAdjust::Green];
        record->m_nBlue = values[PictureAdjust::Blue];
        // Without the flag object only the marking is skipped; the record keeps the new values.
        if (g_pProjectChangeFlags)
            g_pProjectChangeFlags->inputsChanged = true;
    }
    close();
}

// The frameless window is moved by these handlers: press starts a drag, move follows it, release
// ends it.
void CDlgSignalAdjust::mousePressEvent(QMouseEvent *event)
{
    m_drag.press(event);
}

void CDlgSignalAdjust::mouseReleaseEvent(QMouseEvent *event)
{
    // Once dragging is cleared, moves no longer shift the window.
    Q_UNUSED(event)
    m_drag.dragging = false;
}

void CDlgSignalAdjust::mouseMoveEvent(QMouseEvent *event)
{
    m_drag.move(this, event);
}
