/*
 * Maps each of the four preview streams between its slot index and its name, builds its RTSP
 * address, and reads the preview card's address from the project database, using the default when
 * the stored text is not a dotted quad.
 */
#include "previewstreams.h"

#include "apppaths.h"
#include "cdatabaseproject.h"

#include <QStringList>

namespace PreviewStreams {

namespace {
// Table order is the slot order: index 0 is stream2 and index 3 is stream1.
const char *const kNames[kCount] = {"stream2", "stream3", "stream4", "stream1"};
}

QString streamName(int index)
{
    return index >= 0 && index < kCount ? QLatin1String(kNames[index]) : QString();
}

int indexOfName(const QString &name)
{
    for (int i = 0; i < kCount; ++i) {
        // A containment test, not equality, so any name holding a stream's name matches.
        if (name.contains(QLatin1String(kNames[i])))
            return i;
    }
    return -1;
}

QString url(const QString &address, int index)
{
    return QStringLiteral("rtsp://%1:%2/%3").arg(address).arg(kRtspPort).arg(streamName(index));
}

QString storedCardAddress(CDataBaseProject &project, bool *queryOk)
{
    QString address;
    const bool ok = project.execBound(QStringLiteral("SELECT IP_Field FROM CPreviewCardIP"));
    // Keeps the last row's value; empty when there is no row or the query fails.
    while (ok && project.query->next())
        address = project.query->value(0).toString();
    if (queryOk)
        *queryOk = ok;
    return address;
}

QString cardAddressOrDefault()
{
    CDataBaseProject project(currentProjectPath);
    const QString address = storedCardAddress(project);
    project.close();
    return isDottedQuad(address) ? address : QLatin1String(kDefaultCardAddress);
}

bool isDottedQuad(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return false;
    for (const QString &part : parts) {
        if (part.isEmpty() || part.size() > 3)
            return false;
        for (QChar c : part) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return false;
        }
        // At most three digits per part, so "256" fails here while "010" passes as 10.
        if (part.toInt() > 255)
            return false;
    }
    return true;
}

} // namespace PreviewStreams
