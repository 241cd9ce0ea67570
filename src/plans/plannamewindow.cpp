/*
 * Builds and lays out the frameless save-name window on a given dialog: a styled background widget
 * behind a drawn title bar with its own close button, then a name row and an OK/Cancel row in a
 * vertical layout. build creates every widget and must run before place, which uses the stored
 * pointers. place scales the title bar's offset and the close button's position with the dialog's
 * current size. Dragging hands the struct's pressPos and dragging fields to PanelDrag, and
 * showPlanNotice is a standalone modal notice.
 */
#include "plannamewindow.h"

#include "cdlginputormessage.h"
#include "paneldrag.h"

#include <QDialog>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

constexpr int kTitleHeight = 31;
constexpr int kMaxNameLength = 40;

// Each style table is indexed by the Style enum: entry 0 for MatrixStyle, entry 1 for SpliceStyle.
const char *const kContentStyle[] = {
    "QWidget{background:none;border-image: url(:/images/communication_Background1.png);}",
    "QWidget{background:none;border-image:url(:/images/communication_Background1.png)}"};
const char *const kTitleFrameStyle[] = {
    "QFrame{background:none;border-image: url(:/images/communication_Title.png);color:#EEE;}",
    "QFrame{background:none;min-height:31px;border-image:url(:/images/communication_Title.png);color:#EEE}"};
const char *const kCloseStyle[] = {
    "QPushButton{background:none;border-image: url(:/images/communication_close.png);}"
    "QPushButton:hover{border-image: url(:/images/communication_closeHover.png);}",
    "QPushButton{background:none;min-height:31px;border-image: url(:/images/communication_close.png);}"
    "QPushButton:hover{border-image: url(:/images/communication_closeHover.png);}"};
const char *const kOkStyle[] = {
    "QPushButton{color:#FFF;background:#6D6E71;border:none;border-radius:2px;}QPushButton:hover{background:#444;}",
    "QPushButton{color:#FFF;background:#6D6E71;border:none;border-radius:2px;min-height:25px;}"
    "QPushButton:hover{background:#444;}"};
const char *const kCancelStyle[] = {
    "QPushButton{color:#444;background:#fdFDFD;border:1px solid #BBB;border-radius:2px;}"
    "QPushButton:pressed,QPushButton:hover{color:#EEE;background:#444;}",
    "QPushButton{color:#444;background:#fdFDFD;border:1px solid #BBB;border-radius:2px;min-height:25px;}"
    "QPushButton:pressed,QPushButton:hover{color:#EEE;background:#444;}"};
const char *const kEditStyle = "background:#FFF;border:1px solid #CCC;border-radius:2px;min-height:22px;padding:2px 3px";

} // namespace

void PlanNameWindow::build(QDialog *dialog, const Texts &texts, Style style)
{
    dialog->setWindowOpacity(1.0);
    dialog->setWindowFlags(dialog->windowFlags() | Qt::FramelessWindowHint);
    // With a frameless, translucent window, what shows is what the content widget paints.
    dialog->setAttribute(Qt::WA_TranslucentBackground);

    // content is a child of the dialog but stays out of the layout; place sizes it to the whole
    // dialog and lowers it beneath the laid-out rows.
    content = new QWidget(dialog);
    content->setObjectName(QStringLiteral("content"));
    content->setAttribute(Qt::WA_StyledBackground);
    content->setStyleSheet(QLatin1String(kContentStyle[style]));

    titleFrame = new QFrame(content);
    titleFrame->setObjectName(QStringLiteral("titleFrame"));
    titleFrame->setStyleSheet(QLatin1String(kTitleFrameStyle[style]));
    titleFrame->setFixedHeight(kTitleHeight);
    // The title label and close button sit inside titleFrame and are positioned by place, not by a
    // layout.
    titleLabel = new QLabel(texts.title, titleFrame);
    titleLabel->setObjectName(QStringLiteral("titleLabel"));
    closeButton = new QPushButton(titleFrame);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    closeButton->setFocusPolicy(Qt::NoFocus);
    closeButton->setStyleSheet(QLatin1String(kCloseStyle[style]));
    closeButton->setFixedSize(34, kTitleHeight);

    // Created without a parent; adding them to the layout set on the dialog makes them the
    // dialog's children.
    nameLabel = new QLabel(texts.nameLabel);
    nameLabel->setObjectName(QStringLiteral("nameLabel"));
    nameLabel->setStyleSheet(QStringLiteral("background:none"));
    nameEdit = new QLineEdit(texts.proposal);
    nameEdit->setObjectName(QStringLiteral("nameEdit"));
    nameEdit->setFixedWidth(160);
    // This limit counts characters, not UTF-8 bytes.
    nameEdit->setMaxLength(kMaxNameLength);
    nameEdit->setStyleSheet(QLatin1String(kEditStyle));

    okButton = new QPushButton(texts.ok);
    okButton->setObjectName(QStringLiteral("okButton"));
    // OK is the default so Enter accepts, and Cancel is not auto-default so focusing it does not
    // take Enter over.
    okButton->setDefault(true);
    okButton->setFixedSize(75, 25);
    okButton->setStyleSheet(QLatin1String(kOkStyle[style]));
    cancelButton = new QPushButton(texts.cancel);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    cancelButton->setAutoDefault(false);
    cancelButton->setFixedSize(75, 25);
    cancelButton->setStyleSheet(QLatin1String(kCancelStyle[style]));

    // The first row is empty: it keeps the room under the drawn title bar.
    auto *rows = new QVBoxLayout(dialog);
    auto *titleRow = new QHBoxLayout;
    // Its 15 + 20 px margins are the room kept for the title bar.
    titleRow->setContentsMargins(0, 15, 0, 20);
    auto *nameRow = new QHBoxLayout;
    nameRow->setContentsMargins(20, 15, 20, 10);
    nameRow->addWidget(nameLabel);
    nameRow->addWidget(nameEdit);
    auto *buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(20, 5, 20, 15);
    buttonRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    buttonRow->addWidget(okButton);
    buttonRow->addWidget(cancelButton);
    rows->addLayout(titleRow);
    rows->addLayout(nameRow);
    rows->addLayout(buttonRow);

    // The size is settled from the layouts first, so place works with the final width and height.
    dialog->adjustSize();
    place(dialog);

    QFont font;
    font.setPointSize(9);
    // Only direct children get the 9 pt font: content and the laid-out label, edit and buttons.
    // The title label and close button inside titleFrame keep their font.
    const QList<QWidget *> children = dialog->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *child : children)
        child->setFont(font);
}

void PlanNameWindow::place(QDialog *dialog)
{
    const int w = dialog->width();
    const int h = dialog->height();
    content->setGeometry(0, 0, w, h);
    content->lower();
    // The title bar's top scales with height: 14 px down at 475 px, and at 150 px it is 150 * 14 /
    // 475 = 4 px after integer division.
    titleFrame->setGeometry(0, 14 * h / 475, w, kTitleHeight);
    // Right-aligned in titleFrame with an inset that scales with width: at w = 711 it starts at
    // 711 - 33 - 14 = 664.
    closeButton->setGeometry(w - 33 - 14 * w / 711, 0, 34, kTitleHeight);
    titleLabel->setGeometry(15, 0, 120, kTitleHeight);
}

bool PlanNameWindow::mousePress(QMouseEvent *event)
{
    // The same pressPos and dragging fields go to PanelDrag on press and on move, so both calls
    // share one drag state.
    return PanelDrag::press(event, pressPos, dragging);
}

bool PlanNameWindow::mouseMove(QDialog *dialog, QMouseEvent *event)
{
    return PanelDrag::move(dialog, event, pressPos, dragging);
}

void showPlanNotice(QWidget *parent, const QString &title, const QString &text)
{
    // exec blocks until the notice closes, and the box lives only for this call.
    CDlgInputOrMessage box(CDlgInputOrMessage::Notice, title, text, QString(), parent);
    box.exec();
}
