/*
 * Builds the per-wall and per-port key names of the settings file and gives each key's fallback
 * value, which read passes to QSettings for keys absent from the file.
 */
#include "settingskeys.h"

#include <QSettings>

namespace SettingsKeys {

QString wallNameKey(int wall)
{
    static const char *const names[] = {"Left", "Center", "Right", "Other", "Fifth"};
    // Walls outside 1 to 5 give an empty key; wall 2 gives "MenuJointScreen/Center".
    if (wall < 1 || wall > 5)
        return QString();
    return QStringLiteral("MenuJointScreen/") + QLatin1String(names[wall - 1]);
}

QString hdmiAudioTypeKey(int port)
{
    return QStringLiteral("HDMI/audioType%1").arg(port);
}

QString hdbasetInputTypeKey(int port)
{
    return QStringLiteral("HDBaset/inputType%1").arg(port);
}

QString hdbasetOutputTypeKey(int port)
{
    return QStringLiteral("HDBaset/outputType%1").arg(port);
}

QString wallSubtitleLengthKey(int wall)
{
    return QStringLiteral("Wall%1/wall_scr_len").arg(wall);
}

QVariant defaultValue(const QString &key)
{
    if (key == ProjectPath || key == ResolutionCurrent)
        return QString();
    if (key == Language || key == FirstBoot || key == ConnectType)
        return 1;
    if (key == NetIp)
        return QStringLiteral("192.168.1.190");
    if (key == NetPort)
        return QStringLiteral("6666");
    if (key == ComPortName)
        return QStringLiteral("COM1");
    if (key == ComBaudRate)
        return QStringLiteral("9600");
    if (key == HideNoVideo || key == MatrixPlanMode || key == GlobalGroupUse || key == SnapInputCurrent)
        return 0;
    if (key == LastBgFilePath)
        return QStringLiteral("/");
    if (key == DefaultCameraPassword)
        return QStringLiteral("tulip");
    // Matched by prefix, so every HDMI audio port and every HDBaset input and output port defaults
    // to "1".
    if (key.startsWith(QLatin1String("HDMI/audioType")) || key.startsWith(QLatin1String("HDBaset/")))
        return QStringLiteral("1");
    // Any other key, the wall names and subtitle lengths among them, gets an invalid variant.
    return QVariant();
}

QVariant read(const QSettings &settings, const QString &key)
{
    // Where the default is invalid, an absent key reads back as an invalid QVariant.
    return settings.value(key, defaultValue(key));
}

} // namespace SettingsKeys
