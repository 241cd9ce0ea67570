/*
 * Keeps the controls of a Designer-built dialog consistent for four outside matrix groups, DVI,
 * Video, VGA and RGB. The slots are named for Qt's automatic connection by object and signal name.
 * Each passes its group's name part to applyConnected, for the Connected check box, or to
 * applyLink, for the serial and network radio buttons. Those helpers find the group's widgets by
 * object name through part. Cancel and the title close button only close the dialog, and dragging
 * the frameless window goes through PanelDrag.
 */
#include "cdlgmatrixsetting.h"
#include "ui_cdlgmatrixsetting.h"
#include "paneldrag.h"

#include <QMouseEvent>

CDlgMatrixSetting::CDlgMatrixSetting(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::CDlgMatrixSetting)
{
    // Flags before the form: changed afterwards, they re-parent the dialog
    // and Qt polishes every widget of its styled form once more.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    ui->setupUi(this);
    // The form's style sheet stops the dialog's 9-point font from reaching
    // its children: every widget gets it explicitly.
    for (QWidget *child : findChildren<QWidget *>())
        child->setFont(font());
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowOpacity(1);
    // The background at the bottom, the buttons on top.
    for (QWidget *layer : std::initializer_list<QWidget *>{ui->widget, ui->frame, ui->grpDVIMS, ui->grpVideoMS,
                                                          ui->grpVGAMS, ui->grpRGBMS, ui->btnCancel, ui->btnOK})
        layer->raise();
    for (QPushButton *button : {ui->btnCloseDialog, ui->btnOK, ui->btnCancel})
        connect(button, &QPushButton::pressed, this, &CDlgMatrixSetting::button_pressed);
}

CDlgMatrixSetting::~CDlgMatrixSetting()
{
    delete ui;
}

template <typename T>
T *CDlgMatrixSetting::part(const char *prefix, const QString &group, const char *suffix) const
{
    // The name is prefix, group and suffix joined: "chk", "DVI" and "Connected" give
    // chkDVIConnected. findChild searches all descendants and yields null when no widget of type T
    // has that name, hence the null checks in the callers.
    return findChild<T *>(QLatin1String(prefix) + group + QLatin1String(suffix));
}

void CDlgMatrixSetting::applyConnected(const QString &group)
{
    auto *check = part<QCheckBox>("chk", group, "Connected");
    // A missing check box counts as not connected.
    const bool on = check && check->isChecked();
    QWidget *const common[] = {part<QWidget>("spin", group, "Num"),        part<QWidget>("cmb", group, "Protocol"),
                               part<QWidget>("rdo", group, "Com"),         part<QWidget>("rdo", group, "NET"),
                               part<QWidget>("cmb", group, "Com"),         part<QWidget>("cmb", group, "BaudRate"),
                               part<QWidget>("spin", group, "InputCount"), part<QWidget>("spin", group, "OutputCount")};
    for (QWidget *widget : common) {
        if (widget)
            widget->setEnabled(on);
    }
    if (on) {
        // Connecting starts on the serial link; the network fields stay as they were.
        if (auto *serial = part<QRadioButton>("rdo", group, "Com"))
            serial->setChecked(true);
        return;
    }
    // When disconnected, the network fields go off too, so the whole group is greyed out.
    for (QWidget *widget : {part<QWidget>("edt", group, "IPAddress"), part<QWidget>("edt", group, "Port")}) {
        if (widget)
            widget->setEnabled(false);
    }
}

void CDlgMatrixSetting::applyLink(const QString &group, bool serial)
{
    // Afterwards the serial pair and the network pair are always in opposite states.
    for (QWidget *widget : {part<QWidget>("cmb", group, "Com"), part<QWidget>("cmb", group, "BaudRate")}) {
        if (widget)
            widget->setEnabled(serial);
    }
    for (QWidget *widget : {part<QWidget>("edt", group, "IPAddress"), part<QWidget>("edt", group, "Port")}) {
        if (widget)
            widget->setEnabled(!serial);
    }
}

void CDlgMatrixSetting::on_chkDVIConnected_stateChanged()
{
    // The state argument is not taken; applyConnected reads the check box itself.
    applyConnected(QStringLiteral("DVI"));
}

void CDlgMatrixSetting::on_chkVideoConnected_stateChanged()
{
    applyConnected(QStringLiteral("Video"));
}

void CDlgMatrixSetting::on_chkVGAConnected_stateChanged()
{
    applyConnected(QStringLiteral("VGA"));
}

void CDlgMatrixSetting::on_chkRGBConnected_stateChanged()
{
    applyConnected(QStringLiteral("RGB"));
}

// clicked fires on user clicks only, not on setChecked from code.
void CDlgMatrixSetting::on_rdoDVICom_clicked()
{
    applyLink(QStringLiteral("DVI"), true);
}

void CDlgMatrixSetting::on_rdoVideoCom_clicked()
{
    applyLink(QStringLiteral("Video"), true);
}

void CDlgMatrixSetting::on_rdoVGACom_clicked()
{
    applyLink(QStringLiteral("VGA"), true);
}

void CDlgMatrixSetting::on_rdoRGBCom_clicked()
{
    applyLink(QStringLiteral("RGB"), true);
}

void CDlgMatrixSetting::on_rdoDVINET_clicked()
{
    applyLink(QStringLiteral("DVI"), false);
}

void CDlgMatrixSetting::on_rdoVideoNET_clicked()
{
    applyLink(QStringLiteral("Video"), false);
}

void CDlgMatrixSetting::on_rdoVGANET_clicked()
{
    applyLink(QStringLiteral("VGA"), false);
}

void CDlgMatrixSetting::on_rdoRGBNET_clicked()
{
    applyLink(QStringLiteral("RGB"), false);
}

void CDlgMatrixSetting::on_btnCancel_clicked()
{
    close();
}

void CDlgMatrixSetting::on_btnCloseDialog_clicked()
{
    close();
}

void CDlgMatrixSetting::button_pressed()
{
    m_bDragging = false;
}

void CDlgMatrixSetting::mousePressEvent(QMouseEvent *event)
{
    PanelDrag::press(event, m_dragFrom, m_bDragging);
    event->accept();
}

void CDlgMatrixSetting::mouseMoveEvent(QMouseEvent *event)
{
    PanelDrag::move(this, event, m_dragFrom, m_bDragging);
    event->accept();
}
