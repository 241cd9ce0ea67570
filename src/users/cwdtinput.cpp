/*
 * A port tile: a fixed-size picture button above a wrapping name label, with one checked state
 * that picks both the picture and the name's colour. A click on the picture reaches toggle through
 * the subclass slot; toggle flips the state, repaints through showState and emits si_changeStyle.
 * setChecked goes through showState too but emits nothing, which suits loading a stored state.
 * CWdtInput and CWdtOutput differ only in their picture pair and slot name.
 */
#include "cwdtinput.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QColor kNameColor(45, 45, 45);
const QColor kCheckedNameColor(28, 113, 180);

// Makes the resource image the button's border image, so it is stretched to fill the 54 x 59
// button.
QString pictureStyle(const char *picture)
{
    return QStringLiteral("QPushButton{border-image:url(%1);}").arg(QLatin1String(picture));
}

} // namespace

CWdtPortTile::CWdtPortTile(const char *uncheckedPicture, const char *checkedPicture, QWidget *parent)
    : QWidget(parent)
    , m_pName(new QLabel(this))
    , m_pPicture(new QPushButton(this))
    , m_uncheckedPicture(uncheckedPicture)
    , m_checkedPicture(checkedPicture)
{
    m_pPicture->setFixedSize(54, 59);
    m_pPicture->setStyleSheet(pictureStyle(m_uncheckedPicture));
    // The name starts in the unchecked colour. Both Text and WindowText are set so the colour
    // holds whichever role the label is painted with.
    QPalette palette = m_pName->palette();
    palette.setColor(QPalette::Text, kNameColor);
    palette.setColor(QPalette::WindowText, kNameColor);
    m_pName->setPalette(palette);

    // Narrow margins: the list gives a tile 105 x 100, and a name of two
    // lines ("[10]Input port10") needs the room under the picture.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 4, 2, 0);
    layout->setSpacing(2);
    layout->addWidget(m_pPicture);
    layout->addWidget(m_pName);
}

void CWdtPortTile::setName(const QString &name)
{
    if (!name.isEmpty())
        m_pName->setText(name);
}

void CWdtPortTile::setChecked(bool checked)
{
    m_bChecked = checked;
    showState();
}

void CWdtPortTile::toggle()
{
    // The state changes before the look and the signal, so a listener reading isChecked sees the
    // same state the tile shows.
    m_bChecked = !m_bChecked;
    showState();
    m_pName->setText(m_pName->text());
    emit si_changeStyle(m_bChecked);
}

void CWdtPortTile::showState()
{
    // Checked gives the blue name and the second picture; unchecked gives the dark grey name and
    // the first picture.
    const QColor color = m_bChecked ? kCheckedNameColor : kNameColor;
    QPalette palette = m_pName->palette();
    palette.setColor(QPalette::Text, color);
    palette.setColor(QPalette::WindowText, color);
    m_pName->setPalette(palette);
    m_pPicture->setStyleSheet(pictureStyle(m_bChecked ? m_checkedPicture : m_uncheckedPicture));
}

bool CWdtPortTile::eventFilter(QObject *watched, QEvent *event)
{
    // Only a press on this tile's own label or picture toggles it. The event still goes on to
    // QWidget::eventFilter and is not consumed.
    if ((watched == m_pName || watched == m_pPicture) && event->type() == QEvent::MouseButtonPress)
        toggle();
    return QWidget::eventFilter(watched, event);
}

CWdtInput::CWdtInput(QWidget *parent)
    : CWdtPortTile(":/images/limit/08.png", ":/images/limit/08-.png", parent)
{
    buildUi();
}

void CWdtInput::buildUi()
{
    // A fixed width of 100 with word wrap lets a long port name break onto a second line under the
    // picture.
    nameLabel()->setFixedWidth(100);
    nameLabel()->setWordWrap(true);
    // A click on the picture calls the slot, which only toggles.
    connect(pictureButton(), &QPushButton::clicked, this, &CWdtInput::sl_ChangePicture);
}

void CWdtInput::sl_ChangePicture()
{
    toggle();
}

CWdtOutput::CWdtOutput(QWidget *parent)
    : CWdtPortTile(":/images/limit/09.png", ":/images/limit/09-.png", parent)
{
    buildUi();
}

void CWdtOutput::buildUi()
{
    // As wide as an input's name and wrapped: "Center Video10" is wider
    // than one line of 80 pixels.
    nameLabel()->setFixedWidth(100);
    nameLabel()->setWordWrap(true);
    connect(pictureButton(), &QPushButton::clicked, this, &CWdtOutput::sl_ChangeStyle);
}

void CWdtOutput::sl_ChangeStyle()
{
    toggle();
}
