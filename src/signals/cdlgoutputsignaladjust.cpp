/*
 * Dialog for the brightness and contrast of one matrix output, shown frameless and moved by
 * dragging. The constructor looks up the port's record in the global output manager and pairs each
 * slider with its spin box through m_adjust. If the record exists, it also selects the output on
 * the device and loads the record's seven values into those pairs. Slider and box handlers forward
 * to m_adjust by value index, while the position, size and auto-config buttons send portless
 * commands through CBaseHost. Ok or the close button writes the spin box values back into the
 * port's current record and sets the project's output change flag.
 */
#include "cdlgoutputsignaladjust.h"
#include "ui_cdlgoutputsignaladjust.h"

#include "cbasehost.h"
#include "cdatamatrixoutput.h"
#include "cdatamatrixoutputmgr.h"
#include "projectchangeflags.h"

#include <QMouseEvent>

namespace {

// Returns null both when the manager does not exist and when it has no record for the port, so
// callers test a single pointer.
CDataMatrixOutput *recordOf(int port)
{
    return g_pDataMatrixOutputMgr ? g_pDataMatrixOutputMgr->dataOfPort(port) : nullptr;
}

} // namespace

CDlgOutputSignalAdjust::CDlgOutputSignalAdjust(int port, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::CDlgOutputSignalAdjust)
    , m_nPort(port)
{
    ui->setupUi(this);
    setWindowOpacity(1.0);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    // The binds come before the record lookup, so every slider and box pair is set up even when
    // the dialog ends up only closing.
    m_adjust.bind(PictureAdjust::Bright, ui->m_pHSliderLight, ui->m_pSpinBoxLight);
    m_adjust.bind(PictureAdjust::Contrast, ui->m_pHSliderContrast, ui->m_pSpinBoxContrast);
    m_adjust.bind(PictureAdjust::Saturation, ui->m_pHSliderSaturability, ui->m_pSpinBoxSaturability);
    m_adjust.bind(PictureAdjust::Sharp, ui->m_pHSliderAcutance, ui->m_pSpinBoxAcutance);
    m_adjust.bind(PictureAdjust::Red, ui->m_pHSliderRed, ui->m_pSpinBoxRed);
    m_adjust.bind(PictureAdjust::Green, ui->m_pHSliderGreen, ui->m_pSpinBoxGreen);
    m_adjust.bind(PictureAdjust::Blue, ui->m_pHSliderBlue, ui->m_pSpinBoxBlue);

    // The record is read here only for display; on_m_pBtnOK_clicked looks it up again instead of
    // keeping this pointer.
    const auto *record = recordOf(port);
    if (!record) {
        // No port to adjust: the dialog only closes.
        connect(ui->m_pBtnCloseDialog, &QPushButton::clicked, this, &QDialog::reject);
        return;
    }
    // Set only once a record was found, so on_m_pBtnOK_clicked, which setupUi can still connect by
    // name, writes nothing for a port that had no record at opening.
    m_bFound = true;
    // Selects the output on the device; the position, size and auto-config commands sent by the
    // handlers below carry no port of their own.
    CBaseHost::instance()->SendSetVGAOut(uint(port));
    ui->lblTitle->setText(tr("[OUT]") + record->m_strName);
    // The close button saves like Ok instead of rejecting, so leaving either way keeps the edits.
    connect(ui->m_pBtnCloseDialog, &QPushButton::clicked, this, &CDlgOutputSignalAdjust::on_m_pBtnOK_clicked);
    // Listed in the same order as the binds above: bright, contrast, saturation, sharp, red,
    // green, blue.
    m_adjust.show({record->m_nBright, record->m_nContrast, record->m_nSaturation, record->m_nSharp, record->m_nRed,
                   record->m_nGreen, record->m_nBlue},
                  4);
    // Only brightness and contrast can be set on an output.
    const QList<QWidget *> fixed = {ui->m_pSpinBoxSaturability, ui->m_pSpinBoxAcutance, ui->m_pHSliderSaturability,
                                    ui->m_pHSliderAcutance,      ui->labSaturation,      ui->labSharp,
                                    ui->groupBoxRGB,             ui->groupBoxPosition,   ui->groupBoxSize};
    // Disabling a widget in Qt also disables every widget inside it, so the RGB, position and size
    // groups take all their controls with them.
    for (QWidget *control : fixed)
        control->setEnabled(false);
}

CDlgOutputSignalAdjust::~CDlgOutputSignalAdjust()
{
    // ui was allocated in the constructor and belongs to this dialog alone.
    delete ui;
}

// Each value has three handlers like these, for slider release, slider action and box change, and
// each passes m_adjust the value's index; bind in the constructor fixed which widgets belong to
// that index.
void CDlgOutputSignalAdjust::on_m_pHSliderLight_sliderReleased()
{
    m_adjust.sliderReleased(PictureAdjust::Bright);
}

void CDlgOutputSignalAdjust::on_m_pHSliderLight_actionTriggered(int action)
{
    m_adjust.sliderAction(PictureAdjust::Bright, action);
}

void CDlgOutputSignalAdjust::on_m_pSpinBoxLight_valueChanged(int value)
{
    m_adjust.boxChanged(PictureAdjust::Bright, value);
}

void CDlgOutputSignalAdjust::on_m_pHSliderContrast_sliderReleased()
{
    m_adjust.sliderReleased(PictureAdjust::Contrast);
}

void CDlgOutputSignalAdjust::on_m_pHSliderContrast_actionTriggered(int action)
{
    m_adjust.sliderAction(PictureAdjust::Contrast, action);
}

void CDlgOutputSignalAdjust::on_m_pSpinBoxContrast_valueChanged(int value)
{
    m_adjust.boxChanged(PictureAdjust::Contrast, value);
}

// The saturation and sharpness controls are disabled for an output, so the user cannot reach these
// handlers through them.
void CDlgOutputSignalAdjust::on_m_pHSliderSaturability_sliderReleased()
{
    m_adjust.sliderReleased(PictureAdjust::Saturation);
}

void CDlgOutputSignalAdjust::on_m_pHSliderSaturability_actionTriggered(int action)
{
    m_adjust.sliderAction(PictureAdjust::Saturation, action);
}

void CDlgOutputSignalAdjust::on_m_pSpinBoxSaturability_valueChanged(int value)
{
    m_adjust.boxChanged(PictureAdjust::Saturation, value);
}

void CDlgOutputSignalAdjust::on_m_pHSliderAcutance_sliderReleased()
{
    m_adjust.sliderReleased(PictureAdjust::Sharp);
}

void CDlgOutputSignalAdjust::on_m_pHSliderAcutance_actionTriggered(int action)
{
    m_adjust.sliderAction(PictureAdjust::Sharp, action);
}

void CDlgOutputSignalAdjust::on_m_pSpinBoxAcutance_valueChanged(int value)
{
    m_adjust.boxChanged(PictureAdjust::Sharp, value);
}

void CDlgOutputSignalAdjust::on_m_pHSliderRed_sliderReleased()
{
    m_adjust.sliderReleased(PictureAdjust::Red);
}

void CDlgOutputSignalAdjust::on_m_pHSliderRed_actionTriggered(int action)
{
    m_adjust.sliderAction(PictureAdjust::Red, action);
}

void CDlgOutputSignalAdjust::on_m_pSpinBoxRed_valueChanged(int value)
{
    m_adjust.boxChanged(PictureAdjust::Red, value);
}

void CDlgOutputSignalAdjust::on_m_pHSliderGreen_sliderReleased()
{
    m_adjust.sliderReleased(PictureAdjust::Green);
}

void CDlgOutputSignalAdjust::on_m_pHSliderGreen_actionTriggered(int action)
{
    m_adjust.sliderAction(PictureAdjust::Green, action);
}

void CDlgOutputSignalAdjust::on_m_pSpinBoxGreen_valueChanged(int value)
{
    m_adjust.boxChanged(PictureAdjust::Green, value);
}

void CDlgOutputSignalAdjust::on_m_pHSliderBlue_sliderReleased()
{
    m_adjust.sliderReleased(PictureAdjust::Blue);
}

void CDlgOutputSignalAdjust::on_m_pHSliderBlue_actionTriggered(int action)
{
    m_adjust.sliderAction(PictureAdjust::Blue, action);
}

void CDlgOutputSignalAdjust::on_m_pSpinBoxBlue_valueChanged(int value)
{
    m_adjust.boxChanged(PictureAdjust::Blue, value);
}

// Position and size commands go to the device on every click and are not part of what Ok stores in
// the record.
void CDlgOutputSignalAdjust::on_m_pBtnHPosUp_clicked()
{
    CBaseHost::instance()->SendHPosUp();
}

void CDlgOutputSignalAdjust::on_m_pBtnHPosDown_clicked()
{
    CBaseHost::instance()->SendHPosDown();
}

void CDlgOutputSignalAdjust::on_m_pBtnVPosUp_clicked()
{
    CBaseHost::instance()->SendVPosUp();
}

void CDlgOutputSignalAdjust::on_m_pBtnVPosDown_clicked()
{
    CBaseHost::instance()->SendVPosDown();
}

void CDlgOutputSignalAdjust::on_m_pBtnPosReset_clicked()
{
    CBaseHost::instance()->SendPosReset();
}

void CDlgOutputSignalAdjust::on_m_pBtnHSizeUp_clicked()
{
    CBaseHost::instance()->SendHSizeUp();
}

void CDlgOutputSignalAdjust::on_m_pBtnHSizeDown_clicked()
{
    CBaseHost::instance()->SendHSizeDown();
}

void CDlgOutputSignalAdjust::on_m_pBtnVSizeUp_clicked()
{
    CBaseHost::instance()->SendVSizeUp();
}

void CDlgOutputSignalAdjust::on_m_pBtnVSizeDown_clicked()
{
    CBaseHost::instance()->SendVSizeDown();
}

void CDlgOutputSignalAdjust::on_m_pBtnAutoConfig_clicked()
{
    CBaseHost::instance()->SendAutoConfig();
}

// Also reached from the close button. Reads all seven values from the spin boxes through boxValues
// and copies them into the record, including the ones disabled here. It then marks outputs as
// changed and closes; with no record it only closes.
void CDlgOutputSignalAdjust::on_m_pBtnOK_clicked()
{
    // The record live for the port now: a rescan while the dialog was open
    // may have replaced the one shown at opening.
    auto *record = m_bFound ? recordOf(m_nPort) : nullptr;
    if (record) {
        const PictureAdjust::Values values = m_adjust.boxValues();
        record->m_nBright = values[PictureAdjust::Bright];
        record->m_nContrast = values[PictureAdjust::Contrast];
        record->m_nSaturation = values[PictureAdjust::Saturation];
        record->m_nSharp = values[PictureAdjust::Sharp];
        record->m_nRed = values[PictureAdjust::Red];
        record->m_nGreen = values[PictureAdjust::Green];
        record->m_nBlue = values[PictureAdjust::Blue];
        // A missing flag object skips only the marking; the record has already been updated.
        if (g_pProjectChangeFlags)
            g_pProjectChangeFlags->outputsChanged = true;
    }
    close();
}

// A frameless window has no title bar, so these three handlers move it: press starts a drag in
// m_drag, move follows it, release ends it.
void CDlgOutputSignalAdjust::mousePressEvent(QMouseEvent *event)
{
    m_drag.press(event);
}

void CDlgOutputSignalAdjust::mouseReleaseEvent(QMouseEvent *event)
{
    // Clearing the flag directly makes later mouse moves leave the window where it is.
    Q_UNUSED(event)
    m_drag.dragging = false;
}

void CDlgOutputSignalAdjust::mouseMoveEvent(QMouseEvent *event)
{
    m_drag.move(this, event);
}
