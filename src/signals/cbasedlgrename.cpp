/*
 * Provides the rename dialogs. The base builds a frameless frame with one line edit and Yes and
 * Cancel buttons. Each kind's sl_Ok checks the typed text: on refusal it shows a modal notice and
 * the dialog stays open; on acceptance the text is stored in m_strNewName and the dialog closes.
 * Cancel and the close button clear m_strNewName before closing, and an accepted name is never
 * blank, so an empty m_strNewName after Cancel or close means no name was accepted. The matrix and
 * joint plan kinds also refuse a name already present in labels returned by a callback. Each kind
 * keeps its callback in one static, shared by all its dialogs.
 */
#include "cbasedlgrename.h"

#include "cdlginputormessage.h"
#include "devicenamecheck.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

const char kEditStyle[] =
    "QLineEdit{border:1px solid gray;border-radius:1px;padding:0 8px;background:white;"
    "selection-background-color:darkgray;}"
    "QLineEdit:hover{border:1px solid rgb(199,0,0);background:#F2F2F2;}";

constexpr int kRenameTitleWidth = 90;
// U+FF1A, the full-width colon, separates a label's prefix from its plan name.
const QChar kFullWidthColon(0xFF1A);

// Compares only the part after the colon, exactly and case-sensitively, so the label "1：Day" holds
// "Day" but not "day".
bool holdsName(const QStringList &labels, const QString &name)
{
    for (const QString &label : labels) {
        if (planNamePart(label) == name)
            return true;
    }
    return false;
}

CDlgMatrixPlanReName::LabelSource &matrixLabels()
{
    // There is one source for every matrix plan dialog, and setLabelSource replaces it for all
    // later checks.
    static CDlgMatrixPlanReName::LabelSource source;
    return source;
}

CDlgJointPlanReName::LabelSource &jointLabels()
{
    static CDlgJointPlanReName::LabelSource source;
    return source;
}

} // namespace

QString planNamePart(const QString &label)
{
    // The split is at the first colon. "Plan：A" gives "A", a label with no colon is returned
    // whole, and a trailing colon gives an empty name.
    const int colon = label.indexOf(kFullWidthColon);
    return colon < 0 ? label : label.mid(colon + 1);
}

CBaseDlgReName::CBaseDlgReName(QWidget *parent)
    : QDialog(parent)
{
    m_frame = DialogFrame::build(this, tr("Rename"));
    m_pLblTitle = m_frame.title;
    m_pBtnClose = m_frame.closeButton;

    m_pLblNewName = new QLabel(tr("NewName："), this);
    m_pEdtName = new QLineEdit(this);
    m_pEdtName->setFixedSize(200, 25);
    m_pBtnOk = new QPushButton(tr("Yes"), this);
    DialogFrame::styleOkButton(m_pBtnOk);
    m_pBtnCancel = new QPushButton(tr("Cancel"), this);
    DialogFrame::styleCancelButton(m_pBtnCancel);

    auto *rows = new QVBoxLayout(m_frame.background);
    auto *titleSpace = new QHBoxLayout;
    titleSpace->setContentsMargins(0, 15, 0, 20);
    rows->addLayout(titleSpace);
    auto *nameRow = new QHBoxLayout;
    nameRow->setContentsMargins(20, 15, 20, 10);
    nameRow->addWidget(m_pLblNewName);
    nameRow->addWidget(m_pEdtName);
    rows->addLayout(nameRow);
    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(20, 5, 20, 15);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    buttons->addWidget(m_pBtnOk);
    buttons->addWidget(m_pBtnCancel);
    rows->addLayout(buttons);

    DialogFrame::place(this, m_frame, kRenameTitleWidth);
    m_frame.titleBar->raise();
    DialogFrame::applySmallFont(this);

    connect(m_pBtnOk, &QPushButton::clicked, this, &CBaseDlgReName::sl_Ok);
    connect(m_pBtnCancel, &QPushButton::clicked, this, &CBaseDlgReName::sl_Cancel);
    connect(m_pBtnClose, &QPushButton::clicked, this, &CBaseDlgReName::sl_Cancel);
    connect(m_pBtnOk, &QPushButton::pressed, this, &CBaseDlgReName::sl_Ok_Press);
    connect(m_pBtnCancel, &QPushButton::pressed, this, &CBaseDlgReName::sl_Cancel_Press);
    connect(m_pBtnClose, &QPushButton::pressed, this, &CBaseDlgReName::sl_Cancel_Press);
}

void CBaseDlgReName::setTitle(const QString &text)
{
    m_pLblTitle->setText(text);
}

void CBaseDlgReName::setOldName(const QString &name)
{
    // With an empty name the edit stays blank and keeps its default look, because the style sheet
    // is applied only together with an old name.
    if (name.isEmpty())
        return;
    m_pEdtName->setStyleSheet(QLatin1String(kEditStyle));
    m_pEdtName->setText(name);
}

void CBaseDlgReName::sl_Cancel()
{
    // Clearing here means a name accepted in an earlier showing does not survive a later cancel.
    m_strNewName.clear();
    close();
}

void CBaseDlgReName::sl_Ok_Press()
{
    m_drag.dragging = false;
}

void CBaseDlgReName::sl_Cancel_Press()
{
    m_drag.dragging = false;
}

void CBaseDlgReName::mousePressEvent(QMouseEvent *event)
{
    m_drag.press(event);
}

void CBaseDlgReName::mouseMoveEvent(QMouseEvent *event)
{
    m_drag.move(this, event);
}

void CBaseDlgReName::refuse(const QString &text)
{
    // exec blocks until the notice is dismissed. The rename dialog itself stays open so the user
    // can try again.
    CDlgInputOrMessage box(CDlgInputOrMessage::Notice, tr("Information"), text, QString(), this);
    box.exec();
}

bool CBaseDlgReName::refuseUnfitName(const QString &text, const QString &blankText)
{
    // A blank text gets the kind's own message; otherwise DeviceNameCheck::refusal decides. An
    // empty message from either means the name passes.
    const QString why = DeviceNameCheck::isBlank(text) ? blankText : DeviceNameCheck::refusal(text);
    if (why.isEmpty())
        return false;
    refuse(why);
    return true;
}

void CBaseDlgReName::acceptName(const QString &text)
{
    // The name is stored before close, so it is already set when the dialog finishes closing.
    m_strNewName = text;
    close();
}

CDlgInputReName::CDlgInputReName(QWidget *parent)
    : CBaseDlgReName(parent)
{
}

void CDlgInputReName::sl_Ok()
{
    // Taken as typed: leading and trailing blanks are part of the name.
    const QString text = m_pEdtName->text();
    if (refuseUnfitName(text, tr(" Input name cannot be empty!")))
        return;
    acceptName(text);
}

CDlgMatrixPlanReName::CDlgMatrixPlanReName(QWidget *parent)
    : CBaseDlgReName(parent)
{
}

void CDlgMatrixPlanReName::setLabelSource(LabelSource source)
{
    matrixLabels() = std::move(source);
}

void CDlgMatrixPlanReName::sl_Ok()
{
    const QString text = m_pEdtName->text();
    if (refuseUnfitName(text, tr("The name cannot be empty!")))
        return;
    // The duplicate check runs only if a source was set, and the source is called on every Yes so
    // the labels are current. Leaving the old name unchanged is refused too if that name is among
    // the labels.
    if (matrixLabels() && holdsName(matrixLabels()(), text)) {
        refuse(tr("The name is a duplication name, please rename again!"));
        return;
    }
    acceptName(text);
}

CDlgJointPlanReName::CDlgJointPlanReName(QWidget *parent)
    : CBaseDlgReName(parent)
{
}

void CDlgJointPlanReName::setLabelSource(LabelSource source)
{
    // This static is separate from the matrix one, so setting one kind's source never affects the
    // other kind.
    jointLabels() = std::move(source);
}

void CDlgJointPlanReName::sl_Ok()
{
    const QString text = m_pEdtName->text();
    if (refuseUnfitName(text, tr("The name cannot be empty!")))
        return;
    if (jointLabels() && holdsName(jointLabels()(), text)) {
        refuse(tr("The name is a duplication name, please rename again!"));
        return;
    }
    acceptName(text);
}

CDlgOutputReName::CDlgOutputReName(QWidget *parent)
    : CBaseDlgReName(parent)
{
}

void CDlgOutputReName::sl_Ok()
{
    const QString text = m_pEdtName->text();
    // Same checks as the input kind: the text is taken untrimmed and there is no duplicate check.
    if (refuseUnfitName(text, tr("The name cannot be empty!")))
        return;
    acceptName(text);
}
