/*
 * Edits the device-wide character box: the colour (three spin boxes with a swatch), the position,
 * the size and the show switch. The form may be built late through LazyForm. Device answers reach
 * range-checking slots through the si_Init* signals, and those slots either set the spin boxes or
 * hold the values in m_heldValues until buildForm applies them. Each Set button sends its own
 * group through CBaseHost, and OK sends all three. Every close writes the current fields into row
 * 1 of CCharSetting in the current project's database.
 */
#include "cdlginputsignalset.h"
#include "ui_cdlginputsignalset.h"

#include "apppaths.h"
#include "cbasehost.h"
#include "cdatabaseproject.h"
#include "cdlgcolorboard.h"
#include "paneldrag.h"

#include <QCloseEvent>
#include <QColor>
#include <QDebug>
#include <QMouseEvent>
#include <QSqlError>
#include <QSqlQuery>

namespace {

// Bounds of one 8-bit channel, with both ends included: 0 and 255 pass, -1 and 256 do not.
bool isColorComponent(int value)
{
    return value >= 0 && value <= 255;
}

} // namespace

CDlgInputSignalSet::CDlgInputSignalSet(QWidget *parent, FormTiming timing)
    : QDialog(parent)
{
    // Flags before the form: changed afterwards, they re-parent the dialog
    // and Qt polishes every widget of its styled form once more.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);

    // The reply side emits these from the analysis side's hand-off; the
    // slots always run in this dialog's (the GUI) thread.
    connect(this, &CDlgInputSignalSet::si_InitRGB, this, &CDlgInputSignalSet::sl_InitRGB);
    connect(this, &CDlgInputSignalSet::si_InitPosition, this, &CDlgInputSignalSet::sl_InitPosition);
    connect(this, &CDlgInputSignalSet::si_InitSize, this, &CDlgInputSignalSet::sl_InitSize);
    connect(this, &CDlgInputSignalSet::si_InitIsShow, this, &CDlgInputSignalSet::sl_InitIsShow);

    // buildForm runs when LazyForm builds the form by the given timing, or at the latest when
    // setVisible shows the dialog, so everything that touches widgets belongs there rather than in
    // the constructor.
    ui.setBuilder(timing, [this](Ui::CDlgInputSignalSet *form) { buildForm(form); });
}

void CDlgInputSignalSet::buildForm(Ui::CDlgInputSignalSet *form)
{
    form->setupUi(this);
    setWindowOpacity(1.0);
    setAttribute(Qt::WA_TranslucentBackground);
    // The swatch starts black before any held answer is applied, so it shows black until a colour
    // arrives.
    setPreviewColor(0, 0, 0);
    // Connected to the bool clicked overload, so the show state goes to the device when the switch
    // is clicked.
    connect(ui->m_pBtnShow, QOverload<bool>::of(&CBtnSlideSwitch::clicked), this,
            &CDlgInputSignalSet::sl_BtnSlideSwitchClicked);
    // The boxes take the answers in the order they came, with the slider
    // and preview connections of the form in place.
    m_heldValues.applyTo(form, [](QSpinBox *box, int value) { box->setValue(value); });
}

CDlgInputSignalSet::~CDlgInputSignalSet() = default;

void CDlgInputSignalSet::setVisible(bool visible)
{
    // Showing builds the form first, so the dialog never appears without widgets; hiding an
    // unbuilt dialog leaves it unbuilt.
    if (visible)
        ui.buildNow();
    QDialog::setVisible(visible);
}

void CDlgInputSignalSet::setSpinBox(SpinBoxField box, int value)
{
    // box is a pointer to a member of the form: &Ui::CDlgInputSignalSet::spinBoxX, for example,
    // picks that spin box out of the built form.
    if (ui.isBuilt()) {
        (ui.get()->*box)->setValue(value);
        return;
    }
    m_heldValues.hold(box, value);
}

void CDlgInputSignalSet::setPreviewColor(int red, int green, int blue)
{
    // The swatch is painted by style sheet: red 255, green 128, blue 0 give "background-color:
    // rgb(255,128,0)".
    ui->m_pBtnColor->setStyleSheet(tr("background-color: rgb(%1,%2,%3)").arg(red).arg(green).arg(blue));
}

// ---- replies ----

void CDlgInputSignalSet::sl_InitRGB(int nR, int nG, int nB)
{
    // One bad channel drops the whole answer, so the boxes never mix the channels of two colours;
    // an answer of (12,300,40) changes nothing.
    if (!isColorComponent(nR) || !isColorComponent(nG) || !isColorComponent(nB))
        return;
    setSpinBox(&Ui::CDlgInputSignalSet::spinBoxR, nR);
    setSpinBox(&Ui::CDlgInputSignalSet::spinBoxG, nG);
    setSpinBox(&Ui::CDlgInputSignalSet::spinBoxB, nB);
}

void CDlgInputSignalSet::sl_InitPosition(int nX, int nY)
{
    // The device reports positions of 16 to 256 only; anything else is not
    // a position answer of the box.
    if (nX < 16 || nX > 256 || nY < 16 || nY > 256)
        return;
    setSpinBox(&Ui::CDlgInputSignalSet::spinBoxX, nX);
    setSpinBox(&Ui::CDlgInputSignalSet::spinBoxY, nY);
}

void CDlgInputSignalSet::sl_InitSize(int nWidth, int nHeight)
{
    // Width is taken from 0 to 1920 and height from 0 to 1200: 1920 x 1080 passes, while 2000 x
    // 100 is dropped as a whole.
    if (nWidth < 0 || nWidth > 1920 || nHeight < 0 || nHeight > 1200)
        return;
    // The spin boxes bound the values to what the box can take.
    setSpinBox(&Ui::CDlgInputSignalSet::spinBoxH, nWidth);
    setSpinBox(&Ui::CDlgInputSignalSet::spinBoxV, nHeight);
}

void CDlgInputSignalSet::sl_InitIsShow(bool)
{
    // No answer of the device carries the show state.
}

void CDlgInputSignalSet::sl_BtnSlideSwitchClicked(bool flag)
{
    // The new show state goes out as soon as the switch is clicked, with no Set or OK needed.
    CBaseHost::instance()->SendCharOpenClose(flag);
}

// ---- buttons ----

void CDlgInputSignalSet::on_m_pBtnSetRGB_pressed()
{
    // A press on a button ends any drag of the frameless window, so a move that follows is not
    // taken as dragging. Each pressed handler below does the same.
    m_bDragging = false;
}

void CDlgInputSignalSet::on_m_pBtnSetPos_pressed()
{
    m_bDragging = false;
}

void CDlgInputSignalSet::on_m_pBtnSetSize_pressed()
{
    m_bDragging = false;
}

void CDlgInputSignalSet::on_m_pBtnOK_pressed()
{
    m_bDragging = false;
}

void CDlgInputSignalSet::on_m_pBtnCancel_pressed()
{
    m_bDragging = false;
}

void CDlgInputSignalSet::on_m_pBtnCloseDialog_pressed()
{
    m_bDragging = false;
}

void CDlgInputSignalSet::on_m_pBtnCloseDialog_clicked()
{
    close();
}

// Sends colour, then position, then size, each from the boxes as they stand, and closes; the close
// stores them in the project through closeEvent.
void CDlgInputSignalSet::on_m_pBtnOK_clicked()
{
    on_m_pBtnSetRGB_clicked();
    on_m_pBtnSetPos_clicked();
    on_m_pBtnSetSize_clicked();
    close();
}

void CDlgInputSignalSet::on_m_pBtnCancel_clicked()
{
    close();
}

void CDlgInputSignalSet::on_m_pBtnSetRGB_clicked()
{
    CBaseHost::instance()->SendColor(ui->spinBoxR->value(), ui->spinBoxG->value(), ui->spinBoxB->value());
}

void CDlgInputSignalSet::on_m_pBtnSetPos_clicked()
{
    CBaseHost::instance()->SendCharPos(ui->spinBoxX->value(), ui->spinBoxY->value());
}

void CDlgInputSignalSet::on_m_pBtnSetSize_clicked()
{
    CBaseHost::instance()->SendCharSize(ui->spinBoxH->value(), ui->spinBoxV->value());
}

void CDlgInputSignalSet::on_horizontalSliderR_valueChanged(int value)
{
    setPreviewColor(value, ui->spinBoxG->value(), ui->spinBoxB->value());
}

void CDlgInputSignalSet::on_horizontalSliderG_valueChanged(int value)
{
    setPreviewColor(ui->spinBoxR->value(), value, ui->spinBoxB->value());
}

void CDlgInputSignalSet::on_horizontalSliderB_valueChanged(int value)
{
    setPreviewColor(ui->spinBoxR->value(), ui->spinBoxG->value(), value);
}

void CDlgInputSignalSet::on_m_pBtnColor_clicked()
{
    int red = ui->spinBoxR->value();
    int green = ui->spinBoxG->value();
    int blue = ui->spinBoxB->value();
    // The colour board opens on the boxes' current colour. A cancel, or any channel outside 0 to
    // 255, leaves the boxes as they are.
    CDlgColorBoard board(this);
    board.setRgb(red, green, blue);
    if (board.exec() != QDialog::Accepted)
        return;
    board.getRgb(&red, &green, &blue);
    if (!isColorComponent(red) || !isColorComponent(green) || !isColorComponent(blue))
        return;
    ui->spinBoxR->setValue(red);
    ui->spinBoxG->setValue(green);
    ui->spinBoxB->setValue(blue);
}

// ---- device and project ----

void CDlgInputSignalSet::queryCharSettings()
{
    // Three queries in a row; their answers come back later through the si_Init* signals, not as
    // results of these calls.
    CBaseHost *host = CBaseHost::instance();
    host->SendGetQueryColor();
    host->SendGetQueryCharPos();
    host->SendGetQueryCharSize();
}

void CDlgInputSignalSet::loadCharSetting()
{
    CDataBaseProject db(currentProjectPath);
    // Only row 1 is read. A failed query or a missing row closes the database and leaves every
    // field as it was.
    if (!db.execBound(QStringLiteral("SELECT ccs_Color,ccs_PosX,ccs_PosY,ccs_Width,ccs_Height,ccs_Status "
                                     "FROM CCharSetting WHERE ccs_ID=?"),
                      {1})
        || !db.query->next()) {
        db.close();
        return;
    }
    // An unreadable colour text is an invalid colour, whose components read 0.
    const QColor color(db.query->value(0).toString());
    // By QVariant's conversions, a number that does not convert reads as 0 and the status reads as
    // false.
    const int x = db.query->value(1).toInt();
    const int y = db.query->value(2).toInt();
    const int width = db.query->value(3).toInt();
    const int height = db.query->value(4).toInt();
    const bool shown = db.query->value(5).toBool();
    db.close();

    ui->spinBoxR->setValue(color.isValid() ? color.red() : 0);
    ui->spinBoxG->setValue(color.isValid() ? color.green() : 0);
    ui->spinBoxB->setValue(color.isValid() ? color.blue() : 0);
    ui->spinBoxX->setValue(x);
    ui->spinBoxY->setValue(y);
    ui->spinBoxH->setValue(width);
    ui->spinBoxV->setValue(height);
    // Silent: loading must not tell the device to show or hide.
    ui->m_pBtnShow->setChecked(shown);
}

void CDlgInputSignalSet::resetCharSetting()
{
    ui->spinBoxR->setValue(0);
    ui->spinBoxG->setValue(0);
    ui->spinBoxB->setValue(0);
    // The swatch is painted black directly, without waiting for any box to report a change.
    setPreviewColor(0, 0, 0);
    ui->spinBoxX->setValue(0);
    ui->spinBoxY->setValue(0);
    ui->spinBoxH->setValue(16);
    ui->spinBoxV->setValue(16);
}

bool CDlgInputSignalSet::storeCharSetting()
{
    // The colour is kept as its "#rrggbb" name: red 255, green 0, blue 16 give "#ff0010". The
    // alpha does not appear in that form.
    const QString color = QColor(ui->spinBoxR->value(), ui->spinBoxG->value(), ui->spinBoxB->value(), 255).name();
    const int shown = ui->m_pBtnShow->isChecked() ? 1 : 0;
    const QVariantList values = {ui->spinBoxX->value(), ui->spinBoxY->value(), ui->spinBoxH->value(),
                                 ui->spinBoxV->value(), shown};

    CDataBaseProject db(currentProjectPath);
    // Inside one transaction, row 1 is looked up. If it exists it is updated with the colour, X,
    // Y, width, height and status followed by the id; if not, the id, colour and the rest are
    // inserted. A false from any step makes the lambda, and so stored, false.
    const bool stored = db.runInTransaction([&] {
        if (!db.execBound(QStringLiteral("SELECT ccs_ID FROM CCharSetting WHERE ccs_ID=?"), {1}))
            return false;
        if (db.query->next()) {
            return db.execBound(QStringLiteral("UPDATE CCharSetting SET ccs_Color=?,ccs_PosX=?,ccs_PosY=?,"
                                               "ccs_Width=?,ccs_Height=?,ccs_Status=? WHERE ccs_ID=?"),
                                QVariantList{color} + values + QVariantList{1});
        }
        return db.execBound(QStringLiteral("INSERT INTO CCharSetting(ccs_ID,ccs_Color,ccs_PosX,ccs_PosY,"
                                           "ccs_Width,ccs_Height,ccs_Status) VALUES(?,?,?,?,?,?,?)"),
                            QVariantList{1, color} + values);
    });
    if (!stored)
        qWarning() << "Character box settings not stored in the project:"
                   << (db.query ? db.query->lastError().text() : QString());
    db.close();
    return stored;
}

// ---- window ----

void CDlgInputSignalSet::closeEvent(QCloseEvent *event)
{
    // The dialog is never shown by the console, so a refused write has no
    // one to tell but the log; the close goes ahead all the same.
    storeCharSetting();
    QDialog::closeEvent(event);
}

void CDlgInputSignalSet::changeEvent(QEvent *event)
{
    // Only a language change is handled here; every other change goes to QWidget's handler.
    if (event->type() != QEvent::LanguageChange) {
        QWidget::changeEvent(event);
        return;
    }
    // A form built later takes these very texts from its setupUi.
    if (!ui.isBuilt())
        return;
    ui->lblTitle->setText(tr("Input signal charactor setting"));
    ui->groupBox->setTitle(tr("Charactor color setting"));
    ui->groupBox_2->setTitle(tr("Charactor size"));
    ui->groupBox_3->setTitle(tr("Charactor position"));
    ui->groupBox_4->setTitle(tr("Display status"));
    ui->m_pBtnSetRGB->setText(tr("Set"));
    ui->m_pBtnSetPos->setText(tr("Set"));
    ui->m_pBtnSetSize->setText(tr("Set"));
    ui->labWidth->setText(tr("Width:"));
    ui->labHeight->setText(tr("Height:"));
    ui->labStatus->setText(tr("Status"));
    ui->m_pBtnOK->setText(tr("Ok"));
    ui->m_pBtnCancel->setText(tr("Close"));
}

void CDlgInputSignalSet::mousePressEvent(QMouseEvent *event)
{
    // When PanelDrag::press does not take the press, the dialog's own handling runs.
    // m_lastScreenPos and m_bDragging are the state it shares with the move handler.
    if (!PanelDrag::press(event, m_lastScreenPos, m_bDragging))
        QDialog::mousePressEvent(event);
}

void CDlgInputSignalSet::mouseReleaseEvent(QMouseEvent *event)
{
    // Any release ends a drag, whatever started it.
    m_bDragging = false;
    QDialog::mouseReleaseEvent(event);
}

void CDlgInputSignalSet::mouseMoveEvent(QMouseEvent *event)
{
    // The window moves while m_bDragging holds; otherwise the move is handled as usual.
    if (!PanelDrag::move(this, event, m_lastScreenPos, m_bDragging))
        QDialog::mouseMoveEvent(event);
}
