/*
 * A frameless colour dialog with R, G and B rows for a current colour, plus a hidden preview set,
 * each row a spin box and slider kept in step. The constructor only sets window flags; initUi
 * builds and places every widget. setRgb and colorOf return early when the first spin box of a set
 * is absent. Every value change repaints that set's swatch button, and clicking a swatch opens
 * CDlgColorBoard to pick a colour. Yes and Cancel end the dialog as Accepted or Rejected, and
 * currentColor and previewColor read the spins.
 */
#include "cdlgsetcolor.h"

#include "cdlgcolorboard.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

namespace {

// Used only by sl_DefaultColor: the first for the current colour in mode 2, the second always for
// the preview colour.
const QColor kDefaultCurrent(199, 221, 235);
const QColor kDefaultPreview(235, 245, 251);

} // namespace

CDlgSetColor::CDlgSetColor(QWidget *parent)
    : QDialog(parent)
{
    setWindowOpacity(1);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
}

void CDlgSetColor::buildChannels(Channels &channels, QWidget *parent)
{
    static const char *const kNames[3] = {"R:", "G:", "B:"};
    for (int i = 0; i < 3; ++i) {
        // Each spin box and slider mirror each other over 0 to 255. The two connections do not
        // loop: moving a slider to 120 sets the spin box to 120, whose signal sets the slider to
        // the value it already holds, and that emits nothing.
        channels.labels[i] = new QLabel(QLatin1String(kNames[i]), parent);
        channels.spins[i] = new QSpinBox(parent);
        channels.spins[i]->setRange(0, 255);
        channels.spins[i]->setButtonSymbols(QAbstractSpinBox::NoButtons);
        channels.sliders[i] = new QSlider(Qt::Horizontal, parent);
        channels.sliders[i]->setRange(0, 255);
        connect(channels.spins[i], QOverload<int>::of(&QSpinBox::valueChanged), channels.sliders[i],
                &QSlider::setValue);
        connect(channels.sliders[i], &QSlider::valueChanged, channels.spins[i], &QSpinBox::setValue);
    }
}

void CDlgSetColor::initUi(int rows, int mode)
{
    // Below 1, nothing is built and m_nRows and m_nMode keep their old values.
    if (rows < 1 || mode < 1)
        return;
    m_nRows = rows;
    m_nMode = mode;
    m_bDragging = false;

    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("widgetMain"));
    m_pGrpCurrent = new QGroupBox(tr("Current port background color"), this);
    m_pGrpPreview = new QGroupBox(tr("Preview port background color"), this);
    // The current rows belong to the dialog and are placed by hand. The preview rows sit in the
    // preview group and stay hidden with it.
    buildChannels(m_current, this);
    buildChannels(m_preview, m_pGrpPreview);
    m_pBtnCurColor = new QPushButton(this);
    m_pBtnPreColor = new QPushButton(m_pGrpPreview);
    m_pBtnPreColor->setFixedSize(100, 100);
    m_pBtnYes = new QPushButton(tr("Yes"), this);
    m_pBtnCancel = new QPushButton(tr("Cancel"), this);
    m_pBtnDefault = new QPushButton(tr("Default"), this);
    m_pBtnYes->setDefault(true);
    m_pGrpPreview->hide();

    for (int i = 0; i < 3; ++i) {
        // Both members of a pair emit on one change, so the swatch is repainted twice with the
        // same colour.
        connect(m_current.spins[i], QOverload<int>::of(&QSpinBox::valueChanged), this, &CDlgSetColor::sl_changeCurColor);
        connect(m_current.sliders[i], &QSlider::valueChanged, this, &CDlgSetColor::sl_changeCurColor);
        connect(m_preview.spins[i], QOverload<int>::of(&QSpinBox::valueChanged), this, &CDlgSetColor::sl_changePreColor);
        connect(m_preview.sliders[i], &QSlider::valueChanged, this, &CDlgSetColor::sl_changePreColor);
    }
    connect(m_pBtnYes, &QPushButton::clicked, this, &CDlgSetColor::sl_sure);
    connect(m_pBtnCancel, &QPushButton::clicked, this, &CDlgSetColor::sl_cancel);
    connect(m_pBtnDefault, &QPushButton::clicked, this, &CDlgSetColor::sl_DefaultColor);
    // Done after the connections and after both swatches exist: going from the spin boxes' initial
    // 0 to 50 emits, so the swatches are painted at once.
    setRgb(m_current, 50, 50, 50);
    setRgb(m_preview, 50, 50, 50);

    auto *titleFrame = new QFrame(this);
    titleFrame->setObjectName(QStringLiteral("titleFrame"));
    titleFrame->setStyleSheet(QStringLiteral("QFrame#titleFrame{border-image:url(:/images/communication_Title.png);}"));
    // Mode 1 gets the font-and-colour title, any other mode the background title; eventFilter
    // below swallows double clicks on this label.
    m_pLblTitle = new QLabel(mode == 1 ? tr("Change font and color") : tr("Change background color"), this);
    m_pLblTitle->setFixedHeight(31);
    m_pLblTitle->setStyleSheet(QStringLiteral("color:#EEE;background:transparent;"));
    m_pLblTitle->installEventFilter(this);
    m_pBtnClose = new QPushButton(this);
    m_pBtnClose->setFixedSize(31, 31);
    m_pBtnClose->setStyleSheet(
        QStringLiteral("QPushButton{border-image:url(:/images/communication_close.png);}"
                       "QPushButton:hover{border-image:url(:/images/communication_closeHover.png);}"));
    connect(m_pBtnClose, &QPushButton::clicked, this, &CDlgSetColor::sl_cancel);

    panel->setStyleSheet(
        QStringLiteral("QWidget#widgetMain{border-image:url(:/images/communication_Background1.png);}"));
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    // Only the background panel is in the grid; every other widget gets absolute geometry and is
    // raised above it.
    grid->addWidget(panel);

    m_pGrpPreview->hide();
    m_pBtnPreColor->hide();
    // All coordinates below assume this fixed 340 by 200 size.
    setFixedSize(340, 200);
    connect(m_pBtnCurColor, &QPushButton::clicked, this, &CDlgSetColor::sl_BtnCurColor);
    connect(m_pBtnPreColor, &QPushButton::clicked, this, &CDlgSetColor::sl_BtnPreColor);
    setWindowOpacity(1);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setStyleSheet(QStringLiteral("CDlgSetColor{background:transparent;}"));

    const auto place = [](QWidget *widget, int x, int y, int w, int h) {
        widget->setGeometry(x, y, w, h);
        widget->raise();
    };
    place(titleFrame, 0, 5, 342, 30);
    // The title has the bar up to the close button.
    m_pLblTitle->setGeometry(15, 5, 285, 31);
    m_pLblTitle->raise();
    m_pBtnClose->move(304, 4);
    m_pBtnClose->raise();
    place(m_pBtnCurColor, 20, 40, 71, 101);
    place(m_pGrpCurrent, 100, 40, 221, 111);
    // For each of the R, G and B rows, the y of its label, spin box and slider; the rows step
    // about 30 px down.
    static const int kRowY[3][3] = {{64, 62, 60}, {93, 91, 90}, {123, 121, 120}};
    for (int i = 0; i < 3; ++i) {
        place(m_current.labels[i], 120, kRowY[i][0], 21, 16);
        place(m_current.spins[i], 140, kRowY[i][1], 51, 20);
        place(m_current.sliders[i], 200, kRowY[i][2], 111, 22);
    }
    place(m_pBtnDefault, 110, 160, 61, 25);
    place(m_pBtnYes, 180, 160, 61, 25);
    place(m_pBtnCancel, 250, 160, 61, 25);

    const QString spinStyle = QStringLiteral("QSpinBox{border:1px solid #242424;}");
    for (int i = 0; i < 3; ++i) {
        m_current.spins[i]->setStyleSheet(spinStyle);
        m_preview.spins[i]->setStyleSheet(spinStyle);
    }
    m_pBtnYes->setStyleSheet(QStringLiteral("QPushButton{color:white;background:#6D6E71;border:none;border-radius:2px;}"
                                            "QPushButton:hover{background:#444;}"));
    const QString plain = QStringLiteral("QPushButton{background:rgb(217,217,217);border-radius:2px;}"
                                         "QPushButton:hover{background:#444;color:white;}");
    m_pBtnCancel->setStyleSheet(plain);
    m_pBtnDefault->setStyleSheet(plain);
}

void CDlgSetColor::setRgb(Channels &channels, int red, int green, int blue)
{
    // QSpinBox clamps to 0 to 255, so 300 becomes 255. Each changed value also moves the slider
    // and repaints the swatch through the connections.
    if (!channels.spins[0])
        return;
    channels.spins[0]->setValue(red);
    channels.spins[1]->setValue(green);
    channels.spins[2]->setValue(blue);
}

QColor CDlgSetColor::colorOf(const Channels &channels)
{
    // Without widgets, an invalid QColor comes back; otherwise the spins' values with alpha 255.
    if (!channels.spins[0])
        return QColor();
    return QColor(channels.spins[0]->value(), channels.spins[1]->value(), channels.spins[2]->value(), 255);
}

void CDlgSetColor::setCurrentRgb(int red, int green, int blue)
{
    setRgb(m_current, red, green, blue);
}

void CDlgSetColor::setPreviewRgb(int red, int green, int blue)
{
    setRgb(m_preview, red, green, blue);
}

QColor CDlgSetColor::currentColor() const
{
    return colorOf(m_current);
}

QColor CDlgSetColor::previewColor() const
{
    return colorOf(m_preview);
}

void CDlgSetColor::sl_changeCurColor()
{
    const QColor colour = currentColor();
    m_pBtnCurColor->setStyleSheet(
        tr("background:rgb(%1,%2,%3)").arg(colour.red()).arg(colour.green()).arg(colour.blue()));
}

void CDlgSetColor::sl_changePreColor()
{
    const QColor colour = previewColor();
    m_pBtnPreColor->setStyleSheet(
        tr("background: rgb(%1,%2,%3)").arg(colour.red()).arg(colour.green()).arg(colour.blue()));
}

void CDlgSetColor::sl_sure()
{
    done(QDialog::Accepted);
}

void CDlgSetColor::sl_cancel()
{
    done(QDialog::Rejected);
}

void CDlgSetColor::sl_DefaultColor()
{
    // With rows 1 and mode 1 the current colour becomes black, and with mode 2 it becomes (199,
    // 221, 235). Any other pair, such as rows 2 with mode 1, leaves it as it is. The preview
    // always returns to its default.
    if (m_nRows == 1 && m_nMode == 1)
        setRgb(m_current, 0, 0, 0);
    if (m_nMode == 2)
        setRgb(m_current, kDefaultCurrent.red(), kDefaultCurrent.green(), kDefaultCurrent.blue());
    setRgb(m_preview, kDefaultPreview.red(), kDefaultPreview.green(), kDefaultPreview.blue());
    sl_changeCurColor();
    sl_changePreColor();
}

void CDlgSetColor::pickOnBoard(Channels &channels)
{
    const QColor colour = colorOf(channels);
    // The board opens modal, seeded with the set's colour. Any result other than 1,
    // QDialog::Accepted, keeps the old values.
    CDlgColorBoard board(this);
    board.setRgb(colour.red(), colour.green(), colour.blue());
    if (board.exec() != 1)
        return;
    int red = 0;
    int green = 0;
    int blue = 0;
    board.getRgb(&red, &green, &blue);
    setRgb(channels, red, green, blue);
}

void CDlgSetColor::sl_BtnCurColor()
{
    pickOnBoard(m_current);
}

void CDlgSetColor::sl_BtnPreColor()
{
    pickOnBoard(m_preview);
}

bool CDlgSetColor::eventFilter(QObject *watched, QEvent *event)
{
    // Returning true stops double clicks on the title from reaching the label or the dialog.
    if (watched == m_pLblTitle && event->type() == QEvent::MouseButtonDblClick)
        return true;
    return QDialog::eventFilter(watched, event);
}

void CDlgSetColor::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_bDragging = true;
        // The offset keeps the grab point under the cursor. With the window at (100, 100) and a
        // press at (130, 110), the offset is (30, 10), so a move to (200, 150) puts the window at
        // (170, 140).
        m_dragOffset = event->globalPos() - pos();
        event->accept();
    }
}

void CDlgSetColor::mouseMoveEvent(QMouseEvent *event)
{
    // Moves only while a drag has started and the left button is still held.
    if (m_bDragging && (event->buttons() & Qt::LeftButton)) {
        move(event->globalPos() - m_dragOffset);
        event->accept();
    }
}

void CDlgSetColor::mouseReleaseEvent(QMouseEvent *event)
{
    // Any release ends the drag.
    Q_UNUSED(event)
    m_bDragging = false;
}
