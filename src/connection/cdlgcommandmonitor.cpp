#include "cdlgcommandmonitor.h"
#include "ui_cdlgcommandmonitor.h"

#include "cbasehost.h"
#include "commandbuffer.h"

#include <QApplication>
#include <QClipboard>
#include <QMouseEvent>
#include <QTextCursor>
#include <QTextDocument>

namespace {

const QByteArray kHeartbeatAnswer = QByteArrayLiteral("<HeartBeat>");

} // namespace

CDlgCommandMonitor::CDlgCommandMonitor(QWidget *parent, FormTiming timing)
    : QDialog(parent)
{
    // Flags before the form: changed afterwards, they re-parent the dialog
    // and Qt polishes every widget of its styled form once more.
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setWindowOpacity(1.0);
    setAttribute(Qt::WA_TranslucentBackground);
    ui.setBuilder(timing, [this](Ui::CDlgCommandMonitor *form) { buildForm(form); });
}

void CDlgCommandMonitor::buildForm(Ui::CDlgCommandMonitor *form)
{
    form->setupUi(this);
    ui->btnCloseDialog->setToolTip(tr("Close"));
    ui->lineEdit->setContextMenuPolicy(Qt::NoContextMenu);
    ui->textEdit->setReadOnly(true);
    // The view only shows: an undo record would keep every text it ever
    // dropped.
    ui->textEdit->setUndoRedoEnabled(false);

    connect(ui->btnCloseDialog, &QPushButton::clicked, this, &CDlgCommandMonitor::sl_Close);
    connect(ui->Btn_Copy, &QPushButton::clicked, this, &CDlgCommandMonitor::sl_Copy);
    connect(ui->Btn_Send, &QPushButton::clicked, this, &CDlgCommandMonitor::sl_SendCommand);
}

CDlgCommandMonitor::~CDlgCommandMonitor() = default;

void CDlgCommandMonitor::setVisible(bool visible)
{
    if (visible)
        ui.buildNow();
    QDialog::setVisible(visible);
}

void CDlgCommandMonitor::appendReceived(QByteArray bytes)
{
    if (bytes.isEmpty())
        return;
    // Heartbeat answers come every 3 s; the first one of a chunk is left out
    // with its CR LF (only when one follows: the next reply keeps its bytes).
    const int heartbeat = bytes.indexOf(kHeartbeatAnswer);
    if (heartbeat >= 0) {
        int length = kHeartbeatAnswer.size();
        if (bytes.mid(heartbeat + length, 2) == "\r\n")
            length += 2;
        bytes.remove(heartbeat, length);
        if (bytes.isEmpty())
            return;
    }
    if (ui->textEdit->document()->blockCount() > MaxLines)
        ui->textEdit->clear();

    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    QString text = QString::fromLatin1(bytes);
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    while (text.endsWith(QLatin1Char('\n')) || text.endsWith(QLatin1Char('\r')))
        text.chop(1);
    if (text.size() > MaxChars)
        text = text.right(MaxChars);

    // Inserted as plain text: device replies look like tags ("<MAP1,2,3>")
    // that a rich-text append would swallow.
    QTextDocument *document = ui->textEdit->document();
    QTextCursor cursor(document);
    cursor.movePosition(QTextCursor::End);
    if (!document->isEmpty())
        cursor.insertBlock();
    cursor.insertText(text);
    // The oldest text goes first (the count holds the closing paragraph
    // mark).
    const int excess = document->characterCount() - 1 - MaxChars;
    if (excess > 0) {
        QTextCursor oldest(document);
        oldest.setPosition(excess, QTextCursor::KeepAnchor);
        oldest.removeSelectedText();
    }
    ui->textEdit->moveCursor(QTextCursor::End);
    ui->textEdit->ensureCursorVisible();
}

void CDlgCommandMonitor::showSentCommand(const QString &text)
{
    if (text.isEmpty())
        return;
    ui->lineEdit->setText(monitorSafeText(text));
    ui->lineEdit->setAlignment(Qt::AlignCenter);
}

QString CDlgCommandMonitor::receivedText() const
{
    return ui->textEdit->toPlainText();
}

QString CDlgCommandMonitor::lastSentCommand() const
{
    return ui->lineEdit->text();
}

void CDlgCommandMonitor::sl_Close()
{
    close();
}

void CDlgCommandMonitor::sl_Copy()
{
    QApplication::clipboard()->setText(ui->lineEdit->text());
}

void CDlgCommandMonitor::sl_SendCommand()
{
    const QString text = ui->lineEdit_2->text();
    if (text.isEmpty())
        return;
    CBaseHost::instance()->sendString(text);
    showSentCommand(text);
}

void CDlgCommandMonitor::mousePressEvent(QMouseEvent *event)
{
    drag.press(event);
    QDialog::mousePressEvent(event);
}

void CDlgCommandMonitor::mouseMoveEvent(QMouseEvent *event)
{
    drag.move(this, event);
    QDialog::mouseMoveEvent(event);
}

void CDlgCommandMonitor::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // An unbuilt form gets the current language when it is built.
        if (ui.isBuilt()) {
            ui->retranslateUi(this);
            ui->btnCloseDialog->setToolTip(tr("Close"));
        }
    } else {
        QDialog::changeEvent(event);
    }
}
