#include "linkevents.h"

LinkEvents *LinkEvents::instance()
{
    // Lives until the process ends, like the link itself.
    static LinkEvents *events = new LinkEvents;
    return events;
}

void LinkEvents::startStatusExport(const QString &filePath)
{
    m_exportPath = filePath;
    m_exportActive = true;
    emit si_statusExportChanged(true);
}

void LinkEvents::stopStatusExport()
{
    m_exportActive = false;
    emit si_statusExportChanged(false);
}
