/*
 * Edits an open window's position and size in device pixels. The constructor fills the spin boxes
 * from the window's scene-unit geometry, and the position boxes cap the size boxes so the window
 * stays inside the wall. OK snaps, validates and applies the typed rectangle, then sends it to the
 * device. The window is held through a QPointer, and its destruction rejects the dialog, so OK
 * checks it again after the layer-limit check. The wall is the current one from the runtime state,
 * or 1 without it.
 */
#include "cdlg_openwindowitemproperty.h"
#include "ui_cdlg_openwindowitemproperty.h"

#include "carrangeview.h"
#include "cbasehost.h"
#include "cdlginputormessage.h"
#include "citemopenwindow.h"
#include "cscreenlayoutmgr.h"
#include "csceneopenwindow.h"
#include "projectchangeflags.h"
#include "runtimestate.h"
#include "wallhooks.h"
#include "windowsnap.h"

#include <QEvent>

namespace {

constexpr int kUnit = CSceneOpenWindow::kPixelsPerUnit;

int currentWallNumber()
{
    return g_pRuntimeState ? g_pRuntimeState->currentWall() : 1;
}

CSceneOpenWindow *currentScene()
{
    CArrangeView *view = WallHooks::jointView();
    return view ? view->openWindowScene(currentWallNumber()) : nullptr;
}

} // namespace

CDlg_OpenWindowItemProperty::CDlg_OpenWindowItemProperty(CItemOpenWindow *window, QWidget *parent)
    : CDialog(parent)
    , ui(new Ui::CDlg_OpenWindowItemProperty)
    , m_pWindow(window)
{
    ui->setupUi(this);
    setTitleWidget(ui->frame, ui->win);
    ui->btnOK->setDefault(true);
    if (!window)
        return;
    // The device may close the window while the dialog runs.
    connect(window, &QObject::destroyed, this, &CDlg_OpenWindowItemProperty::reject);
    CSceneOpenWindow *scene = currentScene();
    if (!scene)
        return;
    m_nWallWidth = int(scene->wallWidth());
    m_nWallHeight = int(scene->wallHeight());

    ui->lblTitle_3->setText(WallHooks::inputName(window->inputPort()));
    ui->m_pLneEdtWndID->setText(tr("%1").arg(window->windowId()));
    ui->m_pLneEdtWndLevel->setText(tr("%1").arg(window->layer()));
    ui->m_pLneEdtWndID->setReadOnly(true);
    ui->m_pLneEdtWndLevel->setReadOnly(true);
    // A window may start left of or above the wall, so a wall W units wide allows x from -W·kUnit
    // to W·kUnit.
    ui->m_pSpinBoxX->setRange(-m_nWallWidth * kUnit, m_nWallWidth * kUnit);
    ui->m_pSpinBoxY->setRange(-m_nWallHeight * kUnit, m_nWallHeight * kUnit);
    showRect(windowPixels());
    // A locked window can be read but not changed: OK stays disabled, and Cancel still closes the
    // dialog.
    if (window->isLocked()) {
        for (QSpinBox *box : {ui->m_pSpinBoxX, ui->m_pSpinBoxY, ui->m_pSpinBoxWidth, ui->m_pSpinBoxHeight})
            box->setReadOnly(true);
        ui->btnOK->setEnabled(false);
    }
}

CDlg_OpenWindowItemProperty::~CDlg_OpenWindowItemProperty()
{
    delete ui;
}

QRect CDlg_OpenWindowItemProperty::windowPixels() const
{
    return QRect(int(m_pWindow->x() * kUnit), int(m_pWindow->y() * kUnit), int(m_pWindow->width() * kUnit),
                 int(m_pWindow->height() * kUnit));
}

void CDlg_OpenWindowItemProperty::showRect(const QRect &rect)
{
    // The position first: it sets the size boxes' maxima.
    ui->m_pSpinBoxX->setValue(rect.x());
    ui->m_pSpinBoxY->setValue(rect.y());
    // Called by hand because setValue signals only on a change: an x equal to the box's old value
    // would leave the width maximum stale and clip the width set below.
    on_m_pSpinBoxX_valueChanged(ui->m_pSpinBoxX->value());
    on_m_pSpinBoxY_valueChanged(ui->m_pSpinBoxY->value());
    ui->m_pSpinBoxWidth->setValue(rect.width());
    ui->m_pSpinBoxHeight->setValue(rect.height());
}

void CDlg_OpenWindowItemProperty::on_m_pSpinBoxX_valueChanged(int x)
{
    // For example, a wall 1000 pixels wide with x at 300 caps the width at 700, which keeps the
    // right edge on the wall.
    ui->m_pSpinBoxWidth->setMaximum(m_nWallWidth * kUnit - x);
}

void CDlg_OpenWindowItemProperty::on_m_pSpinBoxY_valueChanged(int y)
{
    ui->m_pSpinBoxHeight->setMaximum(m_nWallHeight * kUnit - y);
}

void CDlg_OpenWindowItemProperty::on_btnCancel_clicked()
{
    reject();
}

void CDlg_OpenWindowItemProperty::on_btnCloseDialog_3_clicked()
{
    reject();
}

void CDlg_OpenWindowItemProperty::on_btnOK_clicked()
{
    if (!m_pWindow) {
        reject();
        return;
    }
    // Users below level 2 close the dialog without any change.
    if (WallHooks::userLevel() < 2) {
        reject();
        return;
    }
    CSceneOpenWindow *scene = currentScene();
    if (!scene)
        return;
    const int screenWidth = int(scene->screenUnitWidth() * kUnit);
    const int screenHeight = int(scene->screenUnitHeight() * kUnit);
    const WindowSnap::PixelRect typed{ui->m_pSpinBoxX->value(), ui->m_pSpinBoxY->value(),
                                      ui->m_pSpinBoxWidth->value(), ui->m_pSpinBoxHeight->value()};
    // The minimum size is checked on the snapped rectangle, not on what was typed.
    const WindowSnap::PixelRect snapped = WindowSnap::snapWindowToScreens(typed, screenWidth, screenHeight);
    if (snapped.width < kMinimumWidth || snapped.height < kMinimumHeight) {
        CDlgInputOrMessage box(CDlgInputOrMessage::Notice, tr("Warning"),
                               tr("Minimum width is 200，minimum height is 100."), QString());
        box.exec();
        return;
    }
    const QRect current = windowPixels();
    const int wall = currentWallNumber();
    const bool within = checkWallLayerLimit(wall, true);
    // Read again through the QPointer, which the window's destruction during the check clears.
    if (!m_pWindow) {
        reject(); // closed by the device while the warning was up
        return;
    }
    if (!within) {
        // Over the limit, the boxes return to the window's present geometry and the dialog stays
        // open.
        showRect(current);
        return;
    }
    const QRect wanted(snapped.x, snapped.y, snapped.width, snapped.height);
    // An unchanged rectangle closes the dialog without a command.
    if (wanted == current) {
        accept();
        return;
    }
    // Converted back to scene units as reals, so a pixel value not divisible by kUnit keeps its
    // fraction.
    m_pWindow->setGeometry(QRectF(qreal(wanted.x()) / kUnit, qreal(wanted.y()) / kUnit,
                                  qreal(wanted.width()) / kUnit, qreal(wanted.height()) / kUnit));
    CBaseHost::instance()->SendRESIZE(uint(wall), uint(m_pWindow->windowId()), wanted.x(), wanted.y(),
                                      uint(wanted.width()), uint(wanted.height()));
    if (g_pProjectChangeFlags)
        g_pProjectChangeFlags->openWindowsChanged = true;
    accept();
}

void CDlg_OpenWindowItemProperty::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        ui->retranslateUi(this);
    CDialog::changeEvent(event);
}
