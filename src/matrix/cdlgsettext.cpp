/*
 * Runs a frameless, modal font dialog in which a toolbar (family box, size list,
 * bold/italic/underline toggles) edits one QTextCharFormat that is mirrored onto a read-only
 * sample. The constructor builds every control, then hands the caller's format and text to
 * setTextFormat, which loads them into the format and the controls. Every control change goes back
 * through sl_setCurrentFormat, which rebuilds the whole format from the controls' state. Default
 * resets to a fixed font through setTextFormat. Yes ends the dialog with Accepted, Cancel and the
 * title-bar close button with Rejected, and the mouse handlers drag the window by a stored offset.
 */
#include "cdlgsettext.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFontComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// 75 and 50 are Qt 5's QFont::Bold and QFont::Normal weights; the bold toggle is read back by
// comparing the weight with 75 exactly, so any other heavy weight shows as not bold.
constexpr int kBoldWeight = 75;
constexpr int kNormalWeight = 50;
// The size list runs 6, 8, 10 and so on, so index i holds 6 + 2·i; index 8 gives 6 + 16 = 22.
constexpr int kDefaultSizeIndex = 8; // "22"

} // namespace

CDlgSetText::CDlgSetText(const QTextCharFormat &format, const QString &text, QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(tr("Set Text"));
    setFixedSize(320, 200);
    setWindowOpacity(1);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    // With a translucent, frameless window only the panel is visible, and its style sheet draws
    // the rounded border; the 8-pixel grid margins leave room around it.
    setAttribute(Qt::WA_TranslucentBackground);
    setModal(true);

    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("widgetMain"));

    m_pFontBox = new QFontComboBox(panel);
    m_pFontBox->setEditable(false);
    m_pFontBox->setFixedSize(120, 26);
    connect(m_pFontBox, &QFontComboBox::currentFontChanged, this, &CDlgSetText::sl_setCurrentFormat);
    m_pSizeBox = new QComboBox(panel);
    m_pSizeBox->setEditable(false);
    m_pSizeBox->setFixedSize(50, 26);
    // Even sizes from 6 to 72, which is 34 entries.
    for (int size = 6; size <= 72; size += 2)
        m_pSizeBox->addItem(QString::number(size));
    // The default index is set before the change signal is connected, so this does not yet run
    // sl_setCurrentFormat, which needs the toggles and the sample built further down.
    m_pSizeBox->setCurrentIndex(kDefaultSizeIndex);
    connect(m_pSizeBox, QOverload<const QString &>::of(&QComboBox::currentIndexChanged), this, [this] {
        // The user picked a size: a loaded unlisted size no longer applies.
        m_nUnlistedSize = 0;
        sl_setCurrentFormat();
    });
    // Each toggle is checkable and reruns sl_setCurrentFormat on click, when the checked state has
    // already flipped.
    const auto toolButton = [panel, this](const QString &tip, const char *icon) {
        auto *button = new QToolButton(panel);
        button->setCheckable(true);
        button->setToolTip(tip);
        button->setIcon(QIcon(QLatin1String(icon)));
        connect(button, &QToolButton::clicked, this, &CDlgSetText::sl_setCurrentFormat);
        return button;
    };
    m_pBtnBold = toolButton(tr("Bold"), ":/images/font/textbold.png");
    m_pBtnItalic = toolButton(tr("Italic"), ":/images/font/textitalic.png");
    m_pBtnUnderline = toolButton(tr("Underline"), ":/images/font/textunder.png");
    m_pToolBar = new QToolBar(panel);
    m_pToolBar->setFixedHeight(30);
    m_pToolBar->setMovable(false);
    m_pToolBar->addWidget(m_pFontBox);
    m_pToolBar->addWidget(m_pSizeBox);
    m_pToolBar->addWidget(m_pBtnBold);
    m_pToolBar->addWidget(m_pBtnItalic);
    m_pToolBar->addWidget(m_pBtnUnderline);

    m_pSample = new QTextEdit(panel);
    m_pSample->setTextColor(Qt::black);
    m_pSample->setReadOnly(true);
    // Fills the format from the controls' starting state (size 22, nothing checked); setTextFormat
    // below then replaces it with the caller's format.
    sl_setCurrentFormat();

    m_pBtnYes = new QPushButton(tr("Yes"), panel);
    m_pBtnCancel = new QPushButton(tr("Cancel"), panel);
    m_pBtnDefault = new QPushButton(tr("Default"), panel);
    m_pBtnYes->setDefault(true);
    connect(m_pBtnYes, &QPushButton::clicked, this, &CDlgSetText::sl_OK);
    connect(m_pBtnCancel, &QPushButton::clicked, this, &CDlgSetText::sl_Cancel);
    connect(m_pBtnDefault, &QPushButton::clicked, this, &CDlgSetText::sl_DefaultTextFont);

    auto *titleFrame = new QFrame(panel);
    titleFrame->setObjectName(QStringLiteral("titleframe"));
    m_pLblTitle = new QLabel(QLatin1Char(' ') + tr("Change font"), titleFrame);
    m_pLblTitle->setFixedHeight(31);
    m_pBtnClose = new QPushButton(titleFrame);
    m_pBtnClose->setFixedSize(34, 31);
    connect(m_pBtnClose, &QPushButton::clicked, this, &CDlgSetText::sl_Cancel);
    auto *titleLayout = new QHBoxLayout(titleFrame);
    titleLayout->setContentsMargins(0, 0, 0, 0);
    titleLayout->setSpacing(0);
    titleLayout->addWidget(m_pLblTitle);
    titleLayout->addWidget(m_pBtnClose);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_pBtnDefault);
    buttons->addWidget(m_pBtnYes);
    buttons->addWidget(m_pBtnCancel);
    auto *panelLayout = new QVBoxLayout(panel);
    panelLayout->setContentsMargins(0, 0, 0, 6);
    panelLayout->setSpacing(4);
    panelLayout->addWidget(titleFrame);
    panelLayout->addWidget(m_pToolBar);
    panelLayout->addWidget(m_pSample);
    panelLayout->addLayout(buttons);
    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(8, 8, 8, 8);
    grid->setSpacing(0);
    grid->addWidget(panel);

    panel->setStyleSheet(QStringLiteral(
        "QWidget#widgetMain{border:1px solid lightblue;border-radius:10px;"
        "border-image:url(:/images/dialogbackground.png);color:rgb(3,67,115);}"
        "QFrame#titleframe{background:#414040;} QFrame#titleframe QLabel{background:#414040;color:#EEE;}"
        "QToolBar{background:qlineargradient(x1:0,y1:0,x2:1,y2:1,stop:0 rgba(230,230,230,255),"
        "stop:0.4 white,stop:1 rgba(230,230,230,255));border-color:rgba(200,200,200,255);}"
        "QFontComboBox,QComboBox{background:white;}"));
    m_pBtnClose->setStyleSheet(
        QStringLiteral("QPushButton{border-image:url(:/images/communication_close.png);}"
                       "QPushButton:hover{border-image:url(:/images/communication_closeHover.png);}"));

    // Must come after every control exists, because it reads and sets all of them.
    setTextFormat(format, text);

    // The panel is the only direct child widget, so this sets the 9-point font on the panel; the
    // sample's font is set again last so that it shows the format's font instead.
    QFont small = this->font();
    small.setPointSize(9);
    for (QWidget *child : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        child->setFont(small);
    m_pSample->setFont(m_textFormat.font());
}

void CDlgSetText::sl_setCurrentFormat()
{
    m_textFormat.setFont(m_pFontBox->currentFont());
    // toInt gives 0 when the box has no current entry, because its text is then empty; the loaded
    // unlisted size is used instead. Example: a 13 pt format loads with no entry, so 13 is used
    // until the user picks a size.
    const int size = m_pSizeBox->currentText().toInt();
    m_textFormat.setFontPointSize(size > 0 ? size : m_nUnlistedSize);
    m_textFormat.setFontWeight(m_pBtnBold->isChecked() ? kBoldWeight : kNormalWeight);
    m_textFormat.setFontItalic(m_pBtnItalic->isChecked());
    m_textFormat.setUnderlineStyle(m_pBtnUnderline->isChecked() ? QTextCharFormat::SingleUnderline
                                                                : QTextCharFormat::NoUnderline);
    // Selecting all before merging applies the format to every character of the sample; setting
    // the widget font as well makes newly typed or empty text show it.
    m_pSample->selectAll();
    m_pSample->mergeCurrentCharFormat(m_textFormat);
    m_pSample->setFont(m_textFormat.font());
    m_pSample->setFocus();
}

void CDlgSetText::setTextFormat(const QTextCharFormat &format, const QString &text)
{
    // The text is set and selected first, so that later merges reach all of it.
    m_pSample->setText(text);
    m_pSample->selectAll();
    m_textFormat.setFont(format.font());
    m_textFormat.setFontPointSize(format.fontPointSize());
    // A format without a weight property counts as normal, so the bold toggle ends up unchecked.
    m_textFormat.setFontWeight(format.hasProperty(QTextFormat::FontWeight) ? format.fontWeight() : kNormalWeight);
    m_textFormat.setFontItalic(format.fontItalic());
    m_textFormat.setUnderlineStyle(format.fontUnderline() ? QTextCharFormat::SingleUnderline
                                                          : QTextCharFormat::NoUnderline);
    // The size is truncated before the lookup: 12.5 becomes 12 and matches the "12" entry with no
    // unlisted size, while 13 has no entry, so 13 is kept as the unlisted size.
    const int size = int(m_textFormat.fontPointSize());
    const int entry = m_pSizeBox->findText(QString::number(size));
    m_nUnlistedSize = entry < 0 ? size : 0;

    m_pBtnItalic->setChecked(m_textFormat.fontItalic());
    m_pBtnUnderline->setChecked(m_textFormat.fontUnderline());
    m_pBtnBold->setChecked(m_textFormat.hasProperty(QTextFormat::FontWeight)
                           && m_textFormat.fontWeight() == kBoldWeight);
    m_pSample->setFont(m_textFormat.font());
    m_pSample->setFocus();

    const int unlisted = m_nUnlistedSize;
    // When the font changes, the box emits currentFontChanged, which runs sl_setCurrentFormat and
    // rebuilds the format from the controls.
    m_pFontBox->setCurrentFont(m_textFormat.font());
    // The size box's own change signal clears the unlisted size: keep the
    // one just loaded when the box ends with no entry.
    m_pSizeBox->setCurrentIndex(entry);
    if (entry < 0) {
        m_nUnlistedSize = unlisted;
        // Example for a 13 pt load: the size box's signal zeroed the unlisted size, and the
        // rebuild it triggered read an empty size and set the point size to 0. Restoring 13 here
        // puts that size back into the format.
        if (m_textFormat.fontPointSize() <= 0 && unlisted > 0)
            m_textFormat.setFontPointSize(unlisted);
    }
}

void CDlgSetText::sl_DefaultTextFont()
{
    // The family name goes through tr, so a translation supplies the actual family. Size 12 is
    // listed, so setTextFormat clears any unlisted size and keeps the sample's current text.
    m_textFormat.setFont(QFont(tr("song typeface"), 12, kNormalWeight, false));
    m_textFormat.setFontUnderline(false);
    setTextFormat(m_textFormat, m_pSample->toPlainText());
}

void CDlgSetText::sl_setCustomColor(const QColor &color)
{
    Q_UNUSED(color)
}

void CDlgSetText::sl_clickedMenuCustomAction()
{
}

void CDlgSetText::sl_clickedMenuCommonAction()
{
}

void CDlgSetText::sl_clickedColorSetting()
{
}

void CDlgSetText::sl_setAlignLeft()
{
}

void CDlgSetText::sl_setAlignRight()
{
}

void CDlgSetText::sl_setAlignCenter()
{
}

void CDlgSetText::sl_setAlignJustify()
{
}

void CDlgSetText::sl_OK()
{
    done(QDialog::Accepted);
}

void CDlgSetText::sl_Cancel()
{
    // The title-bar close button is connected here too, so closing from it reports Rejected.
    done(QDialog::Rejected);
}

void CDlgSetText::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_bDragging = true;
        // Keeps the offset between the cursor and the window's top-left corner, so the window
        // moves with the cursor without jumping under it.
        m_dragOffset = event->globalPos() - pos();
        event->accept();
    }
}

void CDlgSetText::mouseMoveEvent(QMouseEvent *event)
{
    // Dragging starts only with a left press, and the window follows only while some button is
    // still held.
    if (m_bDragging && event->buttons() != Qt::NoButton) {
        move(event->globalPos() - m_dragOffset);
        event->accept();
    }
}

void CDlgSetText::mouseReleaseEvent(QMouseEvent *event)
{
    Q_UNUSED(event)
    m_bDragging = false;
}

void CDlgSetText::closeEvent(QCloseEvent *event)
{
    event->accept();
}
