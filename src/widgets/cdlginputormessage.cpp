/*
 * Builds the console's small message box in code. A question has Yes and Cancel, a notice has Yes
 * alone, and every other type adds a line edit that may not be confirmed empty. The result lies in
 * confirmed and inputText, which only the OK and cancel handlers set; every close path, Escape
 * included, ends in the cancel handler. Notices requested through showNoticeLater wait in a queue
 * and are shown one at a time.
 */
#include "cdlginputormessage.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

namespace {

const char *const kBackgroundStyle =
    "QWidget{background:none;border-image: url(:/images/communication_Background1.png);}";
const char *const kTitleFrameStyle =
    "QFrame{background:none;border-image: url(:/images/communication_Title.png);}";
const char *const kTitleLabelStyle = "color:#EEE";
const char *const kCloseButtonStyle =
    "QPushButton{background:none;border-image: url(:/images/communication_close.png);}"
    "QPushButton:hover{border-image: url(:/images/communication_closeHover.png);}";
const char *const kOkButtonStyle =
    "QPushButton{color:#FFF;background:#6D6E71;border:none;border-radius:2px;}"
    "QPushButton:hover{background:#444;}";
const char *const kCancelButtonStyle =
    "QPushButton{Color:#444;background:#fdFDFD;border:1px solid #BBB;border-radius:2px;}"
    "QPushButton:pressed,QPushButton:hover{Color:#EEE;background:#444;}";

const int kTitleHeight = 31;

// Screen positions are taken to whole pixels, halves away from zero.
int wholePixel(qreal v)
{
    return int(std::lround(v));
}

// One queued notice. The parent is held weakly, so a parent destroyed while the notice waits
// leaves the box with no parent.
struct LaterNotice
{
    QString title;
    QString text;
    QPointer<QWidget> parent;
};

// Waiting notices in request order; the flag is set while one of them is on screen and cleared
// when that box is destroyed.
QList<LaterNotice> g_laterNotices;
bool g_laterNoticeShown = false;

void showNextLaterNotice()
{
    // Runs once per request and again after each box goes; a call that finds a box open or nothing
    // queued does nothing, so two notices never show at once.
    if (g_laterNoticeShown || g_laterNotices.isEmpty())
        return;
    const LaterNotice notice = g_laterNotices.takeFirst();
    auto *box = new CDlgInputOrMessage(CDlgInputOrMessage::Notice, notice.title, notice.text, QString(),
                                       notice.parent);
    // show() does not block, so the box frees itself when closed, and its destroyed signal clears
    // the flag and schedules the next notice on the event loop.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    g_laterNoticeShown = true;
    QObject::connect(box, &QObject::destroyed, [] {
        g_laterNoticeShown = false;
        QTimer::singleShot(0, qApp, showNextLaterNotice);
    });
    box->show();
}

} // namespace

void CDlgInputOrMessage::showNoticeLater(const QString &title, const QString &text, QWidget *parent)
{
    g_laterNotices.append({title, text, parent});
    // Deferred to the event loop, so the caller returns before any box appears, even when the
    // queue was empty.
    QTimer::singleShot(0, qApp, showNextLaterNotice);
}

CDlgInputOrMessage::CDlgInputOrMessage(int type, QString title, QString text,
                                       QString defaultInput, QWidget *parent)
    : QDialog(parent)
{
    setWindowOpacity(1.0);
    setWindowFlags(windowFlags() | Qt::FramelessWindowHint);
    setAttribute(Qt::WA_TranslucentBackground);

    hasInput = (type != Question && type != Notice);

    QFont font;
    font.setPointSize(9);

    // The picture background is kept out of the layout: fitToSize stretches it over the whole
    // dialog, and because it is created first it lies under every later child.
    backgroundWidget = new QWidget(this);
    backgroundWidget->setObjectName(QStringLiteral("backgroundWidget"));
    backgroundWidget->setAttribute(Qt::WA_StyledBackground);
    backgroundWidget->setStyleSheet(QLatin1String(kBackgroundStyle));

    // The title frame, its label and the close button are also placed by hand in fitToSize.
    titleFrame = new QFrame(backgroundWidget);
    titleFrame->setObjectName(QStringLiteral("titleFrame"));
    titleFrame->setFixedHeight(kTitleHeight);
    titleFrame->setStyleSheet(QLatin1String(kTitleFrameStyle));

    titleLabel = new QLabel(QStringLiteral("   ") + title, titleFrame);
    titleLabel->setObjectName(QStringLiteral("titleLabel"));
    titleLabel->setFixedWidth(200);
    titleLabel->setFont(font);
    titleLabel->setStyleSheet(QLatin1String(kTitleLabelStyle));

    closeButton = new QPushButton(titleFrame);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    closeButton->setFixedSize(34, kTitleHeight);
    closeButton->setFocusPolicy(Qt::NoFocus);
    closeButton->setStyleSheet(QLatin1String(kCloseButtonStyle));

    textLabel = new QLabel(text, this);
    textLabel->setObjectName(QStringLiteral("textLabel"));
    textLabel->setFont(font);

    errorLabel = new QLabel(this);
    errorLabel->setObjectName(QStringLiteral("errorLabel"));
    errorLabel->setFont(font);

    lineEdit = new QLineEdit(defaultInput, this);
    lineEdit->setObjectName(QStringLiteral("lineEdit"));
    lineEdit->setFont(font);

    okButton = new QPushButton(tr("Yes"), this);
    okButton->setObjectName(QStringLiteral("okButton"));
    okButton->setFont(font);
    okButton->setFixedSize(75, 23);
    okButton->setStyleSheet(QLatin1String(kOkButtonStyle));
    // Only OK is made the default, so Return in the line edit confirms; under the dialog rules
    // Cancel answers Return only while it has the focus.
    okButton->setDefault(true);

    cancelButton = new QPushButton(tr("Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    cancelButton->setFont(font);
    cancelButton->setFixedSize(75, 23);
    cancelButton->setStyleSheet(QLatin1String(kCancelButtonStyle));

    auto *layout = new QVBoxLayout(this);

    auto *gapRow = new QHBoxLayout;
    gapRow->setContentsMargins(0, 10, 0, 10);
    layout->addLayout(gapRow);

    auto *textRow = new QHBoxLayout;
    textRow->setContentsMargins(25, 10, 25, 0);
    textRow->addWidget(textLabel);
    layout->addLayout(textRow);

    if (hasInput) {
        auto *inputBlock = new QVBoxLayout;
        inputBlock->setContentsMargins(25, 0, 25, 5);
        inputBlock->addWidget(lineEdit);
        inputBlock->addWidget(errorLabel);
        layout->addLayout(inputBlock);
        lineEdit->setFocus(Qt::OtherFocusReason);
    } else {
        // Questions and notices keep the default input only as their result.
        lineEdit->hide();
        errorLabel->hide();
    }

    auto *buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(25, 0, 25, 10);
    buttonRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    buttonRow->addWidget(okButton);
    // A notice has no Cancel; the close button and Escape still end it through the cancel handler.
    if (type != Notice)
        buttonRow->addWidget(cancelButton);
    else
        cancelButton->hide();
    layout->addLayout(buttonRow);

    // Must come after every row is added, since it fixes the dialog's size from the layout's
    // natural size.
    fitToContents();

    connect(okButton, &QPushButton::clicked, this, &CDlgInputOrMessage::on_btnOK_click);
    connect(cancelButton, &QPushButton::clicked, this, &CDlgInputOrMessage::on_btnCancel_click);
    connect(closeButton, &QPushButton::clicked, this, &CDlgInputOrMessage::on_btnCancel_click);
    connect(okButton, &QPushButton::pressed, this, &CDlgInputOrMessage::button_pressed);
    connect(cancelButton, &QPushButton::pressed, this, &CDlgInputOrMessage::button_pressed);
    connect(closeButton, &QPushButton::pressed, this, &CDlgInputOrMessage::button_pressed);
}

void CDlgInputOrMessage::fitToContents()
{
    adjustSize();
    fitToSize(size());
}

void CDlgInputOrMessage::fitToSize(const QSize &natural)
{
    // The frame picture takes 50 pixels across and 30 down. For a natural size of 300 × 120 the
    // dialog is 350 × 150, the title strip starts at 14 × 150 / 475 = 4, and the close button
    // starts at 350 − 33 − 14 × 350 / 711 = 311, with integer division truncating each step.
    const int w = natural.width() + 50;
    const int h = natural.height() + 30;
    setFixedSize(w, h);
    backgroundWidget->setGeometry(0, 0, w, h);
    // The drawn frame picture has its title strip a little below the top and
    // its close mark a little inside the right edge; follow it as it scales.
    titleFrame->setGeometry(0, 14 * h / 475, w, kTitleHeight);
    closeButton->setGeometry(w - 33 - 14 * w / 711, 0, 34, kTitleHeight);
    titleLabel->setGeometry(15, 0, titleLabel->width(), kTitleHeight);
}

void CDlgInputOrMessage::on_btnOK_click()
{
    // An input type refuses empty text: the error shows under the field and the dialog stays open.
    if (hasInput && lineEdit->text().isEmpty()) {
        errorLabel->setText(tr("Please input content, cannot be empty."));
        errorLabel->show();
        return;
    }
    confirmed = true;
    inputText = lineEdit->text();
    done(Confirmed);
}

void CDlgInputOrMessage::on_btnCancel_click()
{
    confirmed = false;
    inputText.clear();
    done(Cancelled);
}

// Escape and any other rejection go through the cancel handler, so they clear the result and
// finish with Cancelled instead of the plain rejected code.
void CDlgInputOrMessage::reject()
{
    on_btnCancel_click();
}

void CDlgInputOrMessage::button_pressed()
{
    // A press on any of the three buttons ends a background drag.
    pressed = false;
}

void CDlgInputOrMessage::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    pressed = true;
    pressX = wholePixel(event->screenPos().x());
    pressY = wholePixel(event->screenPos().y());
    event->accept();
}

void CDlgInputOrMessage::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton))
        return;
    if (pressed) {
        const int x = wholePixel(event->screenPos().x());
        const int y = wholePixel(event->screenPos().y());
        // Moves by the step since the last event, using rounded positions that are then kept, so
        // rounding does not build up: from 100.4 to 103.6 the window moves 104 − 100 = 4 pixels.
        move(pos() + QPoint(x - pressX, y - pressY));
        pressX = x;
        pressY = y;
    }
    event->accept();
}
