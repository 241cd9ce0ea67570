#pragma once

#include <QJsonArray>
#include <QObject>
#include <QPointer>
#include <QStringList>

#include <functional>

// The process-wide temperature warning tracker. The reply decoding reports
// every temperature of a port through scanTempSig, from the analysis thread;
// the tracker lives in the GUI thread (the main window creates it first
// thing), so the reports are queued there. It keeps one warning per usable
// port, newest change first, and mirrors every change into the main
// window's warning list.
class CWarnScan : public QObject
{
    Q_OBJECT

public:
    // The main window's warning operations. The tracker sits below the main
    // window, so the window hands them in; each may be empty.
    struct WarningView
    {
        std::function<void(const QString &text)> addWarning;
        std::function<void(int row, const QString &text)> replaceWarning;
        std::function<void(int row)> removeWarning;
        std::function<void()> updateWarnButton;
    };

    // Created on first use, in the calling thread, and never destroyed.
    static CWarnScan *instance();

    // The console uses instance(); tests build trackers of their own.
    CWarnScan() = default;

    // Connects scanTempSig to updateWarning (queued when emitted from
    // another thread). Called once by the main window at start.
    void connectScanSignal();

    // Routes the list changes to `owner`'s view; the view is dropped when
    // the owner is destroyed, after which only the list itself changes.
    void setWarningView(QObject *owner, const WarningView &view);

    // Handles one report in the GUI thread: only usable ports count; entries
    // of ports that left the registry go first; an unchanged temperature
    // changes nothing; a new or changed one goes to the top.
    void updateWarning(int iPortType, float iTempRature, int iPort);

    // The warning line of every entry, in list order, in the language now
    // loaded.
    QStringList warningTexts() const;

    // Objects {"type", "portType", "portIndex", "tempRature"}, newest first.
    QJsonArray warnings() const { return m_arrWarnings; }

signals:
    void scanTempSig(int iPortType, float iTempRature, int iPort);

private:
    static QString temperatureText(float temperature);
    static QString warningText(int portType, int port, const QString &temperature);

    QJsonArray m_arrWarnings;
    QPointer<QObject> m_pViewOwner;
    WarningView m_view;
};
