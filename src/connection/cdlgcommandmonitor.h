#pragma once

#include "dialogdrag.h"
#include "lazyform.h"

#include <QByteArray>
#include <QDialog>
#include <QString>

namespace Ui {
class CDlgCommandMonitor;
}

// The command monitor, for service work: the last command the console sent,
// the device's replies (heartbeat answers left out) and a field to send a
// typed command unchanged. The main window feeds it: received bytes through
// appendReceived (from LinkEvents::si_monitorReceived), sent command texts
// through showSentCommand (from CBaseHost::si_setMonitorSendCommand).
class CDlgCommandMonitor : public QDialog
{
    Q_OBJECT

public:
    explicit CDlgCommandMonitor(QWidget *parent = nullptr, FormTiming timing = FormTiming::Now);
    ~CDlgCommandMonitor() override;

    // The view is emptied when it holds more than this many lines.
    static constexpr int MaxLines = 99;
    // And it keeps at most this many characters, the newest: received bytes
    // without line breaks would otherwise grow it without end.
    static constexpr int MaxChars = 256 * 1024;

    void appendReceived(QByteArray bytes);
    void showSentCommand(const QString &text);

    // For tests and the main window: what the view and the command line show.
    QString receivedText() const;
    QString lastSentCommand() const;

    DialogDrag drag;

    void setVisible(bool visible) override;

public slots:
    void sl_Close();
    void sl_Copy();
    void sl_SendCommand();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void buildForm(Ui::CDlgCommandMonitor *form);

    // The view and the command line are the monitor's record: the first
    // byte or command it is given builds them.
    LazyForm<Ui::CDlgCommandMonitor> ui;
};
