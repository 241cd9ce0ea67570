#include "cwarnscan.h"

#include "cusableportmgr.h"

#include <QJsonObject>
#include <QMutex>
#include <QMutexLocker>

namespace {

const QString kType = QStringLiteral("type");
const QString kPortType = QStringLiteral("portType");
const QString kPortIndex = QStringLiteral("portIndex");
const QString kTemperature = QStringLiteral("tempRature");
// The stored word, spelled as the lists of earlier releases spell it.
const QString kTemperatureType = QStringLiteral("temprature");

constexpr int kInputPort = 1;
constexpr int kOutputPort = 2;

struct UsablePorts
{
    QList<int> inputs;
    QList<int> outputs;
    QList<int> specialOutputs;

    bool contains(int portType, int port) const
    {
        if (portType == kInputPort)
            return inputs.contains(port);
        if (portType == kOutputPort)
            return outputs.contains(port) || specialOutputs.contains(port);
        return false;
    }
};

// The registry is filled in the GUI thread (the scan's replies are queued
// there), the thread this runs in, so plain copies are safe.
UsablePorts usablePorts()
{
    UsablePorts ports;
    if (g_pUsablePortMgr) {
        ports.inputs = g_pUsablePortMgr->m_listInputPorts;
        ports.outputs = g_pUsablePortMgr->m_listOutputPorts;
        ports.specialOutputs = g_pUsablePortMgr->m_listSpliceOutputPorts;
    }
    return ports;
}

} // namespace

CWarnScan *CWarnScan::instance()
{
    static QMutex mutex;
    static CWarnScan *tracker = nullptr;
    QMutexLocker lock(&mutex);
    if (!tracker)
        tracker = new CWarnScan();
    return tracker;
}

void CWarnScan::connectScanSignal()
{
    // Unique: a second main window of a run (tests build several) must not
    // make every report count twice.
    connect(this, &CWarnScan::scanTempSig, this, &CWarnScan::updateWarning,
            Qt::ConnectionType(Qt::AutoConnection | Qt::UniqueConnection));
}

void CWarnScan::setWarningView(QObject *owner, const WarningView &view)
{
    m_pViewOwner = owner;
    m_view = view;
}

QString CWarnScan::temperatureText(float temperature)
{
    return QString::number(double(temperature), 'g', 6);
}

QString CWarnScan::warningText(int portType, int port, const QString &temperature)
{
    const QString kind = portType == kInputPort ? tr("输入") : tr("输出");
    // One pass, so a "%" in the kind cannot be filled again.
    return tr("%1端口%2 温度达到%3°C").arg(kind, QString::number(port), temperature);
}

void CWarnScan::updateWarning(int iPortType, float iTempRature, int iPort)
{
    const UsablePorts ports = usablePorts();
    if (!ports.contains(iPortType, iPort))
        return;

    // Entries of ports that left the registry since the last scan.
    const bool haveView = !m_pViewOwner.isNull();
    for (int i = 0; i < m_arrWarnings.size();) {
        const QJsonObject entry = m_arrWarnings.at(i).toObject();
        if (ports.contains(entry.value(kPortType).toInt(), entry.value(kPortIndex).toInt())) {
            ++i;
            continue;
        }
        m_arrWarnings.removeAt(i);
        if (haveView && m_view.removeWarning)
            m_view.removeWarning(i);
        if (haveView && m_view.updateWarnButton)
            m_view.updateWarnButton();
    }

    const QString newText = temperatureText(iTempRature);
    bool found = false;
    for (int i = 0; i < m_arrWarnings.size(); ++i) {
        QJsonObject entry = m_arrWarnings.at(i).toObject();
        if (entry.value(kPortType).toInt() != iPortType || entry.value(kPortIndex).toInt() != iPort)
            continue;
        const float old = float(entry.value(kTemperature).toString().toDouble());
        if (iTempRature == old)
            return;
        entry.insert(kTemperature, newText);
        if (haveView && m_view.replaceWarning)
            m_view.replaceWarning(i, warningText(iPortType, iPort, newText));
        m_arrWarnings.removeAt(i);
        m_arrWarnings.insert(0, entry);
        found = true;
        // At most one entry per port: nothing further can match.
        break;
    }
    if (found)
        return;

    if (haveView && m_view.addWarning)
        m_view.addWarning(warningText(iPortType, iPort, newText));
    QJsonObject entry;
    entry.insert(kType, kTemperatureType);
    entry.insert(kPortType, iPortType);
    entry.insert(kPortIndex, iPort);
    entry.insert(kTemperature, newText);
    m_arrWarnings.insert(0, entry);
}

QStringList CWarnScan::warningTexts() const
{
    QStringList texts;
    for (const QJsonValue &value : m_arrWarnings) {
        const QJsonObject entry = value.toObject();
        if (entry.value(kType).toString() != kTemperatureType)
            continue;
        texts << warningText(entry.value(kPortType).toInt(), entry.value(kPortIndex).toInt(),
                             entry.value(kTemperature).toString());
    }
    return texts;
}
