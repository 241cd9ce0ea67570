/*
 * Builds in code a frameless, translucent dialog whose one check box sets the run-time plan
 * preview flag in g_pRuntimeState. The constructor puts a title bar, a group box holding the check
 * box, and a close button inside one background widget. It then connects the check box's toggle to
 * sl_StartPlanPreview and both close buttons to sl_Close. Toggles are ignored until
 * setPreviewChecked has run once, since m_bLoading starts true and only that call clears it.
 * Closing writes the check box into the flag again and asks MatrixHooks to recolour the plans.
 */
#include "cdlgmatrixplanset.h"

#include "matrixhooks.h"
#include "runtimestate.h"
#include "paneldrag.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Levels below this are plain users: level 1 disables the check box, while level 2 or above leaves
// it as it is.
constexpr int kPlanPlainUserLevel = 2;

const char kCloseButtonStyle[] =
    "QPushButton{color:#444;background-color:#FDFDFD;border:1px solid #BBB;border-radius:2px;}"
    "QPushButton:pressed,QPushButton:hover{color:#EEE;background-color:#444;}";

} // namespace

CDlgMatrixPlanSet::CDlgMatrixPlanSet(QWidget *parent)
    : QDialog(parent)
{
    // With no frame there is no system title bar, so the mouse handlers below move the window; the
    // translucent background lets only the background image show.
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowOpacity(1);

    auto *background = new QWidget(this);
    background->setObjectName(QStringLiteral("background"));
    background->setStyleSheet(
        QStringLiteral("QWidget#background{border-image:url(:/images/communication_Background1.png);}"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(background);

    auto *titleBar = new QFrame(background);
    titleBar->setObjectName(QStringLiteral("titleBar"));
    titleBar->setFixedHeight(31);
    titleBar->setStyleSheet(
        QStringLiteral("QFrame#titleBar{border-image:url(:/images/communication_Title.png);} QLabel{color:#EEE;}"));
    m_pLblTitle = new QLabel(titleBar);
    m_pBtnTitleClose = new QPushButton(titleBar);
    m_pBtnTitleClose->setFixedSize(34, 31);
    m_pBtnTitleClose->setStyleSheet(
        QStringLiteral("QPushButton{background:transparent;border:none;"
                       "border-image:url(:/images/communication_close.png);}"
                       "QPushButton:hover{border-image:url(:/images/communication_closeHover.png);}"));
    // The title is part of the bar's layout: the dialog grows with it (a
    // plain user's title is longer).
    auto *titleLayout = new QHBoxLayout(titleBar);
    titleLayout->setContentsMargins(15, 0, 0, 0);
    titleLayout->setSpacing(12);
    titleLayout->addWidget(m_pLblTitle);
    titleLayout->addStretch();
    titleLayout->addWidget(m_pBtnTitleClose);

    auto *rows = new QVBoxLayout(background);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    // The title bar with the space kept under it.
    auto *top = new QVBoxLayout;
    top->setContentsMargins(0, 0, 0, 4);
    top->addWidget(titleBar);
    rows->addLayout(top);

    m_pGrpPlanSet = new QGroupBox(background);
    m_pGrpPlanSet->setFixedSize(300, 70);
    m_pChkPreSwitch = new QCheckBox(m_pGrpPlanSet);
    auto *groupLayout = new QHBoxLayout(m_pGrpPlanSet);
    groupLayout->addSpacing(15);
    groupLayout->addWidget(m_pChkPreSwitch);
    auto *middle = new QHBoxLayout;
    middle->setContentsMargins(20, 15, 20, 10);
    middle->addWidget(m_pGrpPlanSet);
    rows->addLayout(middle);

    m_pBtnClose = new QPushButton(background);
    m_pBtnClose->setFixedSize(75, 23);
    m_pBtnClose->setStyleSheet(QLatin1String(kCloseButtonStyle));
    auto *bottom = new QHBoxLayout;
    bottom->setContentsMargins(20, 5, 20, 15);
    bottom->addStretch();
    bottom->addWidget(m_pBtnClose);
    rows->addLayout(bottom);

    // Runs after every widget exists, so each child gets the 9-point font one by one.
    QFont font = this->font();
    font.setPointSize(9);
    for (QWidget *child : findChildren<QWidget *>())
        child->setFont(font);

    // Texts come first and adjustSize second, so the size fits the translated title, which is held
    // in the title bar's layout.
    retranslate();
    adjustSize();

    // toggled also fires on setChecked from code, so setPreviewChecked's first call reaches this
    // slot, and m_bLoading has to drop that toggle.
    connect(m_pChkPreSwitch, &QCheckBox::toggled, this, &CDlgMatrixPlanSet::sl_StartPlanPreview);
    connect(m_pBtnClose, &QPushButton::clicked, this, &CDlgMatrixPlanSet::sl_OK);
    connect(m_pBtnTitleClose, &QPushButton::clicked, this, &CDlgMatrixPlanSet::sl_Close);
    connect(m_pBtnClose, &QPushButton::pressed, this, &CDlgMatrixPlanSet::sl_Close_Press);
    connect(m_pBtnTitleClose, &QPushButton::pressed, this, &CDlgMatrixPlanSet::sl_Close_Press);
}

void CDlgMatrixPlanSet::retranslate()
{
    m_pLblTitle->setText(tr("Matrix plan preview mode"));
    m_pBtnClose->setText(tr("Close"));
    m_pChkPreSwitch->setText(tr("Open signal preSwitch   "));
    m_pGrpPlanSet->setTitle(tr("Matrix plan set"));
}

void CDlgMatrixPlanSet::setPreviewChecked(bool checked)
{
    // setChecked emits toggled only when the state changes, and the slot still sees m_bLoading
    // true. After this line the flag stays false, so toggles from later calls are stored. Example:
    // the check box is off and the first setPreviewChecked(true) stores nothing.
    m_pChkPreSwitch->setChecked(checked);
    m_bLoading = false;
}

bool CDlgMatrixPlanSet::isPreviewChecked() const
{
    return m_pChkPreSwitch->isChecked();
}

void CDlgMatrixPlanSet::applyUserLevel(int level)
{
    // Only disables: this class never enables the check box again, so isEditable stays false
    // afterwards.
    if (level < kPlanPlainUserLevel) {
        m_pChkPreSwitch->setEnabled(false);
        m_pLblTitle->setText(tr("Matrix plan preview mode(the normal user cannot set)"));
    }
}

bool CDlgMatrixPlanSet::isEditable() const
{
    return m_pChkPreSwitch->isEnabled();
}

void CDlgMatrixPlanSet::sl_StartPlanPreview(bool flag)
{
    // With no run-time state object, nothing is stored.
    if (!m_bLoading && g_pRuntimeState)
        g_pRuntimeState->planPreviewMode = flag;
}

void CDlgMatrixPlanSet::sl_Close()
{
    // Storing the check box again here keeps the flag matched even when the first toggle was
    // dropped during loading.
    if (g_pRuntimeState)
        g_pRuntimeState->planPreviewMode = m_pChkPreSwitch->isChecked();
    MatrixHooks::refreshMatrixPlanColors();
    close();
}

// OK and Cancel both end in sl_Close, so Cancel stores the check box's state just as OK does.
void CDlgMatrixPlanSet::sl_OK()
{
    sl_Close();
}

void CDlgMatrixPlanSet::sl_Cancel()
{
    sl_Close();
}

void CDlgMatrixPlanSet::sl_Close_Press()
{
    // Resets m_bDragging, the state handed to PanelDrag::press and PanelDrag::move, whenever
    // either button is pressed.
    m_bDragging = false;
}

void CDlgMatrixPlanSet::mousePressEvent(QMouseEvent *event)
{
    PanelDrag::press(event, m_dragFrom, m_bDragging);
    event->accept();
}

void CDlgMatrixPlanSet::mouseMoveEvent(QMouseEvent *event)
{
    PanelDrag::move(this, event, m_dragFrom, m_bDragging);
    event->accept();
}

void CDlgMatrixPlanSet::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}
