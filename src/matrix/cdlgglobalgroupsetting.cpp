/*
 * Builds a frameless dialog with one check box that turns global-group mode on or off. Unless
 * suppression is on, each toggle writes the choice at once to the runtime state and to the
 * settings store. Closing by either button copies the box's state into the runtime state again. A
 * user level below 2 disables the box and switches the title to the locked wording, which
 * retranslate keeps through language changes; retranslate also reruns placeFrame so the frame fits
 * the title.
 */
#include "cdlgglobalgroupsetting.h"

#include "runtimestate.h"
#include "settings.h"
#include "settingskeys.h"
#include "paneldrag.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSettings>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// Levels below this lock the check box.
constexpr int kPlainUserLevel = 2;

} // namespace

CDlgGlobalGroupSetting::CDlgGlobalGroupSetting(QWidget *parent)
    : QDialog(parent)
{
    initUi();
    // A toggle is saved at once, not on close.
    connect(m_pChkGlobal, &QCheckBox::toggled, this, &CDlgGlobalGroupSetting::sl_StartPlanPreview);
    // The bottom button goes through sl_OK, which only calls sl_Close, so both close buttons end
    // in sl_Close.
    connect(m_pBtnClose, &QPushButton::clicked, this, &CDlgGlobalGroupSetting::sl_OK);
    connect(m_pBtnTitleClose, &QPushButton::clicked, this, &CDlgGlobalGroupSetting::sl_Close);
    connect(m_pBtnClose, &QPushButton::pressed, this, &CDlgGlobalGroupSetting::sl_Close_Press);
    connect(m_pBtnTitleClose, &QPushButton::pressed, this, &CDlgGlobalGroupSetting::sl_Close_Press);
}

void CDlgGlobalGroupSetting::initUi()
{
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);
    setWindowOpacity(1);

    // The panel is in no layout: placeFrame sizes it by hand and lowers it behind the widgets that
    // the dialog's layout places.
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("panel"));
    panel->setStyleSheet(QStringLiteral("QWidget#panel{border-image:url(:/images/communication_Background1.png);}"));
    auto *titleBar = new QFrame(panel);
    titleBar->setObjectName(QStringLiteral("titleBar"));
    titleBar->setStyleSheet(
        QStringLiteral("QFrame#titleBar{border-image:url(:/images/communication_Title.png);} QLabel{color:#EEE;}"));
    titleBar->setFixedHeight(31);
    m_pLblTitle = new QLabel(titleBar);
    m_pBtnTitleClose = new QPushButton(titleBar);
    m_pBtnTitleClose->setFixedSize(34, 31);
    m_pBtnTitleClose->setStyleSheet(
        QStringLiteral("QPushButton{background:transparent;border-image:url(:/images/communication_close.png);}"
                       "QPushButton:hover{border-image:url(:/images/communication_closeHover.png);}"));
    m_pBtnClose = new QPushButton(this);
    m_pBtnClose->setFixedSize(75, 23);
    m_pBtnClose->setStyleSheet(
        QStringLiteral("QPushButton{color:#444;background-color:#fdFDFD;border:1px solid #BBB;border-radius:2px;}"
                       "QPushButton:pressed,QPushButton:hover{color:#EEE;background-color:#444;}"));
    m_pGroupBox = new QGroupBox(this);
    m_pGroupBox->setFixedSize(300, 70);
    m_pChkGlobal = new QCheckBox(m_pGroupBox);
    auto *groupLayout = new QHBoxLayout(m_pGroupBox);
    groupLayout->addSpacing(15);
    groupLayout->addWidget(m_pChkGlobal);

    auto *rows = new QVBoxLayout(this);
    auto *top = new QHBoxLayout;
    top->setContentsMargins(0, 15, 0, 20);
    rows->addLayout(top);
    auto *middle = new QHBoxLayout;
    middle->setContentsMargins(20, 15, 20, 10);
    middle->addWidget(m_pGroupBox);
    rows->addLayout(middle);
    auto *bottom = new QHBoxLayout;
    bottom->setContentsMargins(20, 5, 20, 15);
    bottom->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    bottom->addWidget(m_pBtnClose);
    rows->addLayout(bottom);

    QFont small = font();
    small.setPointSize(9);
    // This covers every child that exists at this point, including the title widgets. It has to
    // run before retranslate so that placeFrame measures the small title.
    for (QWidget *child : findChildren<QWidget *>())
        child->setFont(small);
    retranslate();
}

void CDlgGlobalGroupSetting::placeFrame()
{
    // The panel and the title bar are locals of initUi and are found by object name; if either is
    // missing, nothing is placed.
    auto *panel = findChild<QWidget *>(QStringLiteral("panel"));
    auto *titleBar = findChild<QFrame *>(QStringLiteral("titleBar"));
    if (!panel || !titleBar)
        return;
    // The title (longer for a plain user, and in either language) stays
    // left of the close button.
    setMinimumWidth(15 + m_pLblTitle->sizeHint().width() + 12 + 34 + 20);
    // adjustSize runs after the minimum is set, so the width honours it.
    adjustSize();
    const int w = width();
    const int h = height();
    panel->setGeometry(0, 0, w, h);
    panel->lower();
    titleBar->setGeometry(0, 14 * h / 475, w, 31);
    // For w = 400, 14 * 400 / 711 truncates to 7, so closeX = 400 - 33 - 7 = 360.
    const int closeX = w - 33 - 14 * w / 711;
    m_pBtnTitleClose->move(closeX, 0);
    m_pLblTitle->setGeometry(15, 0, closeX - 15 - 6, 31);
}

void CDlgGlobalGroupSetting::retranslate()
{
    // A plain user's lock lasts the run, through language changes too.
    m_pLblTitle->setText(m_bLocked ? tr("Global group setting mode(the normal user cannot set)")
                                   : tr("Global group setting mode"));
    m_pBtnClose->setText(tr("Close"));
    m_pChkGlobal->setText(tr("Open global group   "));
    m_pGroupBox->setTitle(tr("Global group setting mode"));
    placeFrame();
}

void CDlgGlobalGroupSetting::setGlobalChecked(bool checked)
{
    // The box is set first and the suppression lifted afterwards: if suppression was on, the
    // toggle this may emit is ignored, and later user toggles are saved.
    m_pChkGlobal->setChecked(checked);
    m_bSuppress = false;
}

bool CDlgGlobalGroupSetting::isGlobalChecked() const
{
    return m_pChkGlobal->isChecked();
}

void CDlgGlobalGroupSetting::applyUserLevel(int level)
{
    // For example, level 1 locks the box and level 2 leaves it alone; nothing here re-enables a
    // locked box.
    if (level < kPlainUserLevel) {
        m_bLocked = true;
        m_pChkGlobal->setEnabled(false);
        retranslate();
    }
}

bool CDlgGlobalGroupSetting::isEditable() const
{
    return m_pChkGlobal->isEnabled();
}

void CDlgGlobalGroupSetting::sl_StartPlanPreview(bool flag)
{
    if (m_bSuppress)
        return;
    if (g_pRuntimeState)
        g_pRuntimeState->globalGroupUse = flag;
    auto settings = openSettings();
    settings->setValue(SettingsKeys::GlobalGroupUse, flag);
    // sync writes the value out now, rather than when the settings object goes away.
    settings->sync();
}

void CDlgGlobalGroupSetting::sl_OK()
{
    sl_Close();
}

void CDlgGlobalGroupSetting::sl_Cancel()
{
    sl_Close();
}

void CDlgGlobalGroupSetting::sl_Close()
{
    // Only the runtime state is updated here; the settings store keeps what the last saved toggle
    // wrote.
    if (g_pRuntimeState)
        g_pRuntimeState->globalGroupUse = m_pChkGlobal->isChecked();
    close();
}

void CDlgGlobalGroupSetting::sl_Close_Press()
{
    m_bDragging = false;
}

void CDlgGlobalGroupSetting::mousePressEvent(QMouseEvent *event)
{
    PanelDrag::press(event, m_dragFrom, m_bDragging);
    event->accept();
}

void CDlgGlobalGroupSetting::mouseMoveEvent(QMouseEvent *event)
{
    PanelDrag::move(this, event, m_dragFrom, m_bDragging);
    event->accept();
}

void CDlgGlobalGroupSetting::changeEvent(QEvent *event)
{
    // The label check makes a language change that arrives before the widgets exist do nothing.
    if (event->type() == QEvent::LanguageChange && m_pLblTitle)
        retranslate();
    QDialog::changeEvent(event);
}
