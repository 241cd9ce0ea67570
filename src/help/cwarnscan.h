#pragma once

#include <QObject>

// The process-wide temperature warning tracker, created on first use. The
// reply decoding reports temperatures through scanTempSig; the tracking of
// warnings and their hand-off to the main window come with help and warnings.
class CWarnScan : public QObject
{
    Q_OBJECT

public:
    static CWarnScan *instance();

    // Called once by the main window at start. The update handler it will
    // connect to scanTempSig arrives with the warning tracking.
    void connectScanSignal();

signals:
    void scanTempSig(int iPortType, float iTempRature, int iPort);

private:
    CWarnScan() = default;
};
