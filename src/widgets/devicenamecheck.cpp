/*
 * Checks free text before it goes into a device command, and tells the user why a text is refused.
 * acceptable and the UTF-8 byte limit decide refusal, which picks a translated message by Kind.
 * refuse shows that message in a modal notice box and returns whether the text was refused.
 * showNoLink uses the same kind of box for a fixed warning.
 */
#include "devicenamecheck.h"

#include "cdlginputormessage.h"

#include <QCoreApplication>

namespace DeviceNameCheck {

namespace {

// The texts keep the "DeviceNames" context of the translation files.
struct Texts
{
    // Gives Texts a static tr() whose translation context is DeviceNames.
    Q_DECLARE_TR_FUNCTIONS(DeviceNames)
};

void notice(QWidget *parent, const QString &text)
{
    CDlgInputOrMessage box(CDlgInputOrMessage::Notice, Texts::tr("Information"), text, QString(), parent);
    // exec() blocks until the box closes. Its result is not read, because a notice only offers
    // Yes.
    box.exec();
}

} // namespace

bool acceptable(const QString &text)
{
    for (const QChar c : text) {
        // Other_Control is Unicode category Cc, so tab, newline, carriage return and the other C0
        // and C1 controls are refused.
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
    // The character check comes first. A text that is both too long and contains "<" gets only the
    // character message.
    if (!acceptable(text)) {
        switch (kind) {
        case Kind::Name:
            return Texts::tr("Names cannot contain <, > or control characters.");
        case Kind::Command:
            return Texts::tr("Commands cannot contain <, > or control characters.");
        case Kind::Url:
            return Texts::tr("URLs cannot contain <, > or control characters.");
        }
    }
    // The limit counts UTF-8 bytes, not characters. With 40 bytes, 40 ASCII letters pass, but 14
    // characters of three bytes each (42 bytes) are refused.
    if (text.toUtf8().size() > maxBytes) {
        switch (kind) {
        case Kind::Name:
            return Texts::tr("The name is too long (at most %1 bytes).").arg(maxBytes);
        case Kind::Command:
            return Texts::tr("The command is too long (at most %1 bytes).").arg(maxBytes);
        case Kind::Url:
            return Texts::tr("The URL is too long (at most %1 bytes).").arg(maxBytes);
        }
    }
    // An empty result means accepted. Empty and blank texts always land here.
    return QString();
}

bool refuse(QWidget *parent, const QString &text, Kind kind, int maxBytes)
{
    const QString why = refusal(text, kind, maxBytes);
    // Nothing is shown for an accepted text.
    if (why.isEmpty())
        return false;
    notice(parent, why);
    return true;
}

void showNoLink(QWidget *parent)
{
    CDlgInputOrMessage box(CDlgInputOrMessage::Notice, Texts::tr("Warning"), Texts::tr("Please connect host devices!"),
                           QString(), parent);
    box.exec();
}

} // namespace DeviceNameCheck
