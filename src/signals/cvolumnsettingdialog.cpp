#include "cvolumnsettingdialog.h"
#include "ui_cvolumnsettingdialog.h"

#include "cbasehost.h"
#include "cdatainputitem.h"
#include "ctreewidgetsignalmgr.h"
#include "signalservices.h"

#include <QEvent>

namespace {

constexpr int kMaxVolume = 100;
constexpr int kVolumeStep = 3;

} // namespace

CVolumnSettingDialog::CVolumnSettingDialog(int port, QWidget *parent)
    : CDialog(parent)
    , ui(new Ui::CVolumnSettingDialog)
{
    // The order matters: the port box's change slot is connected by the
    // form, so each port the box shows while it is filled is asked for.
    ui->setupUi(this);
    setTitleWidget(ui->frame, ui->win);
    retranslate();
    CBaseHost *host = CBaseHost::instance();
    host->SendGetQueryVolumeIn(port);

    ui->horizontalSliderVolumn->setRange(0, kMaxVolume);
    ui->horizontalSliderVolumn->setSingleStep(kVolumeStep);
    ui->horizontalSliderVolumn->setPageStep(1);
    ui->spinBoxVolumn->setRange(0, kMaxVolume);
    ui->spinBoxVolumn->setSingleStep(kVolumeStep);
    connect(ui->horizontalSliderVolumn, &QSlider::valueChanged, ui->spinBoxVolumn, &QSpinBox::setValue);

    int shownRow = 0;
    if (g_pTreeWidgetSignalMgr) {
        for (QTreeWidgetItem *item : g_pTreeWidgetSignalMgr->itemList()) {
            const CDataInputItem *record = g_pTreeWidgetSignalMgr->dataOfItem(item);
            if (!record)
                continue;
            if (record->m_nPort == port)
                shownRow = ui->comboxPort->count();
            ui->comboxPort->addItem(QString::number(record->m_nPort));
        }
    }
    ui->comboxPort->setCurrentIndex(shownRow);

    connect(ui->spinBoxVolumn, QOverload<int>::of(&QSpinBox::valueChanged), ui->horizontalSliderVolumn,
            &QSlider::setValue);
    // Every value the slider passes through goes to the device: no debounce.
    connect(ui->horizontalSliderVolumn, &QSlider::valueChanged, this,
            [this](int value) { CBaseHost::instance()->SendVolumeIn(shownPort(), uint(value)); });
    // Reports come from the reply thread through the main window, queued;
    // this dialog is the connection's context.
    connect(SignalServices::portReports(), &CPortReports::si_updatePortVolumnVal, this,
            [this](int reportedPort, int volume) {
                // The slider bounds the value; a change is sent back as set.
                if (reportedPort == shownPort())
                    ui->horizontalSliderVolumn->setValue(volume);
            });
}

CVolumnSettingDialog::~CVolumnSettingDialog()
{
    delete ui;
}

int CVolumnSettingDialog::shownPort() const
{
    return ui->comboxPort->currentText().toInt(nullptr, 10);
}

void CVolumnSettingDialog::retranslate()
{
    ui->label->setText(tr("Volume setting"));
}

void CVolumnSettingDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        retranslate();
    }
    CDialog::changeEvent(event);
}

void CVolumnSettingDialog::on_btnCloseDialog_clicked()
{
    hide();
}

void CVolumnSettingDialog::on_comboxPort_currentTextChanged(const QString &text)
{
    CBaseHost::instance()->SendGetQueryVolumeIn(text.toInt(nullptr, 10));
}
