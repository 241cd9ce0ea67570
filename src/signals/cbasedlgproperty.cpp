/*
 * Base of the port property dialogs. The constructor builds the frameless frame through
 * DialogFrame, creates every caption, box, value label and button without a parent, and wires the
 * buttons. Each kind then lays out the fields it uses and calls layoutFrame. Mouse press and move
 * on the dialog feed DialogDrag, and pressing any button ends a drag in progress. The destructor
 * deletes only the fields that no layout took over.
 */
#include "cbasedlgproperty.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int kTitleWidth = 50;

} // namespace

CBaseDlgProperty::CBaseDlgProperty(QWidget *parent)
    : QDialog(parent)
{
    m_frame = DialogFrame::build(this, tr("Property"));
    m_pLblTitle = m_frame.title;
    m_pBtnClose = m_frame.closeButton;

    // These widgets get no parent here. Each stays unowned until a kind puts it in a layout, and
    // the destructor's parent check relies on that.
    m_pLblPort = new QLabel(tr("Port:"));
    m_pLblOutputName = new QLabel(tr("OutputName:"));
    m_pLblType = new QLabel(tr("Type:"));
    m_pLblResolution = new QLabel(tr("Resolution:"));
    m_pLblTemperature = new QLabel(tr("Temperature:"));
    m_pLblMcuVersion = new QLabel(tr("MCU Version:"));
    m_pLblFpgaVersion = new QLabel(tr("FPGA Version:"));

    m_pCmbPort = new QComboBox;
    m_pCmbName = new QComboBox;
    m_pLblTypeValue = new QLabel(tr("No"));
    m_pCmbResolution = new QComboBox;
    m_pLblTemperatureValue = new QLabel(tr("0"));
    m_pLblMcuValue = new QLabel(tr("0"));
    m_pLblFpgaValue = new QLabel(tr("0"));

    m_pBtnOk = new QPushButton(tr("Yes"));
    DialogFrame::styleOkButton(m_pBtnOk);
    m_pBtnCancel = new QPushButton(tr("Cancel "));
    DialogFrame::styleCancelButton(m_pBtnCancel);

    m_pLblTitle->adjustSize();
    // adjustSize must run first so that width() reflects the translated title. The minimum is then
    // three times that width, so 40 px of text becomes at least 120 px.
    m_pLblTitle->setMinimumWidth(3 * m_pLblTitle->width());

    connect(m_pBtnOk, &QPushButton::clicked, this, &CBaseDlgProperty::sl_Ok);
    connect(m_pBtnCancel, &QPushButton::clicked, this, &CBaseDlgProperty::sl_Cancel);
    // The frame's close button behaves exactly like Cancel.
    connect(m_pBtnClose, &QPushButton::clicked, this, &CBaseDlgProperty::sl_Cancel);
    connect(m_pBtnOk, &QPushButton::pressed, this, &CBaseDlgProperty::sl_BtnOkPress);
    connect(m_pBtnCancel, &QPushButton::pressed, this, &CBaseDlgProperty::sl_BtnCancelPress);
    connect(m_pBtnClose, &QPushButton::pressed, this, &CBaseDlgProperty::sl_BtnCancelPress);

    DialogFrame::applySmallFont(this);
}

CBaseDlgProperty::~CBaseDlgProperty()
{
    // The title and close button come from DialogFrame and are not in this list. A field that
    // gained a parent through a layout is deleted by Qt along with it; one that was never placed
    // is deleted here.
    const QList<QWidget *> fields = {m_pLblOutputName, m_pLblPort, m_pLblType, m_pLblMcuVersion, m_pLblFpgaVersion,
                                     m_pLblResolution, m_pLblTemperature, m_pCmbName, m_pCmbPort, m_pLblTypeValue,
                                     m_pLblMcuValue, m_pLblFpgaValue, m_pCmbResolution, m_pLblTemperatureValue,
                                     m_pBtnOk, m_pBtnCancel};
    for (QWidget *field : fields) {
        if (!field->parent())
            delete field;
    }
}

void CBaseDlgProperty::layoutFrame()
{
    DialogFrame::place(this, m_frame, kTitleWidth);
    // raise puts the title bar above its siblings that were placed on the dialog.
    m_frame.titleBar->raise();
}

void CBaseDlgProperty::sl_Cancel()
{
    close();
}

void CBaseDlgProperty::sl_BtnOkPress()
{
    m_drag.dragging = false;
}

void CBaseDlgProperty::sl_BtnCancelPress()
{
    m_drag.dragging = false;
}

void CBaseDlgProperty::mousePressEvent(QMouseEvent *event)
{
    m_drag.press(event);
}

void CBaseDlgProperty::mouseMoveEvent(QMouseEvent *event)
{
    m_drag.move(this, event);
}

QString CBaseDlgProperty::temperatureText(float temperature)
{
    // 'g' drops trailing zeros, so 41.5 shows as "41.5 ℃" and 40.0 as "40 ℃".
    return tr("%1 ℃").arg(QString::number(double(temperature), 'g'));
}
