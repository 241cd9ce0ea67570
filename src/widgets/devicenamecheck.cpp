#include "devicenamecheck.h"

#include "cdlginputormessage.h"

#include <QCoreApplication>

namespace DeviceNameCheck {

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("DeviceNames", text);
}

void notice(QWidget *parent, const QString &text)
{
    CDlgInputOrMessage box(CDlgInputOrMessage::Notice, tr("Information"), text, QString(), parent);
    box.exec();
}

} // namespace

bool acceptable(const QString &text)
{
    for (const QChar c : text) {
        if (c == QLatin1Char('<') || c == QLatin1Char('>') || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

bool isBlank(const QString &text)
{
    return text.trimmed().isEmpty();
}

QString refusal(const QString &text, Kind kind, int maxBytes)
{
    if (!acceptable(text)) {
        switch (kind) {
        case Kind::Name:
            return tr("Names cannot contain <, > or control characters.");
        case Kind::Command:
            return tr("Commands cannot contain <, > or control characters.");
        case Kind::Url:
            return tr("URLs cannot contain <, > or control characters.");
        }
    }
    if (text.toUtf8().size() > maxBytes) {
        switch (kind) {
        case Kind::Name:
            return tr("The name is too long (at most %1 bytes).").arg(maxBytes);
        case Kind::Command:
            return tr("The command is too long (at most %1 bytes).").arg(maxBytes);
        case Kind::Url:
            return tr("The URL is too long (at most %1 bytes).").arg(maxBytes);
        }
    }
    return QString();
}

bool refuse(QWidget *parent, const QString &text, Kind kind, int maxBytes)
{
    const QString why = refusal(text, kind, maxBytes);
    if (why.isEmpty())
        return false;
    notice(parent, why);
    return true;
}

QString noLinkText()
{
    return tr("Please connect host devices!");
}

void showNoLink(QWidget *parent)
{
    CDlgInputOrMessage box(CDlgInputOrMessage::Notice, tr("Warning"), noLinkText(), QString(), parent);
    box.exec();
}

} // namespace DeviceNameCheck
