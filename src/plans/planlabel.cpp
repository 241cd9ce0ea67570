/*
 * Splits a plan label at its full-width colon into prefix and name, reads the plan number back
 * from the prefix, checks a name against the device's byte limit and packs a label for dragging.
 */
#include "planlabel.h"

#include "signalservices.h"

#include <QDataStream>
#include <QMimeData>

namespace PlanLabel {

QChar colon()
{
    return QChar(0xFF1A);
}

QString name(const QString &label)
{
    const int at = label.indexOf(colon());
    return at < 0 ? label : label.mid(at + 1);
}

QString prefix(const QString &label)
{
    const int at = label.indexOf(colon());
    return at < 0 ? QString() : label.left(at + 1);
}

QString numberText(const QString &label)
{
    const QString head = prefix(label);
    if (head.isEmpty())
        return QString();
    static const QString words[] = {QStringLiteral("预案"), QStringLiteral("Plan")};
    for (const QString &word : words) {
        const int at = head.indexOf(word);
        if (at >= 0)
            return head.mid(at + word.size(), head.size() - 1 - at - word.size());
    }
    return QString();
}

int number(const QString &label)
{
    bool ok = false;
    const int value = numberText(label).toInt(&ok);
    return ok ? value : 0;
}

bool fitsDevice(const QString &name)
{
    // Counts UTF-8 bytes rather than characters, so each CJK character takes three.
    return name.toUtf8().size() <= kMaxNameBytes;
}

QMimeData *dragData(const QString &label, const QString &mimeType)
{
    if (SignalServices::userLevel() < 2)
        return nullptr;
    QByteArray payload;
    QDataStream stream(&payload, QIODevice::WriteOnly);
    stream << label;
    auto *data = new QMimeData();
    data->setData(mimeType, payload);
    return data;
}

} // namespace PlanLabel
