#pragma once

#include <QString>
#include <QVariant>

class QSettings;

// The keys of "Config.ini" and the value each reader takes when a key is
// absent. Readers use these names so that a key is spelled one way only.
namespace SettingsKeys {

inline const QString ProjectPath = QStringLiteral("ProjectPath/Path");
inline const QString Language = QStringLiteral("lang/current");
inline const QString FirstBoot = QStringLiteral("FirstBoot/result");
inline const QString NetIp = QStringLiteral("Net/IP");
inline const QString NetPort = QStringLiteral("Net/Port");
inline const QString ComPortName = QStringLiteral("Com/Portname");
inline const QString ComBaudRate = QStringLiteral("Com/Baudrate");
inline const QString ConnectType = QStringLiteral("Connect/Type");
inline const QString HideNoVideo = QStringLiteral("InputTree/HideNoVideo");
inline const QString MatrixPlanMode = QStringLiteral("MatrixPlan/Mode");
inline const QString GlobalGroupUse = QStringLiteral("MatrixPlanGroup/IsGloabalUse");
inline const QString ResolutionCurrent = QStringLiteral("Resolution/Current");
inline const QString SnapInputCurrent = QStringLiteral("SnapInput/Current");
inline const QString LastBgFilePath = QStringLiteral("LastBgFilePath");
// The password the add-camera dialog offers: a setting, not a built-in one.
inline const QString DefaultCameraPassword = QStringLiteral("Security/DefaultCameraPassword");

// Names of walls 1 to 5, in wall order.
QString wallNameKey(int wall);
// Audio modes per port ("1" analog, "2" digital).
QString hdmiAudioTypeKey(int port);
QString hdbasetInputTypeKey(int port);
QString hdbasetOutputTypeKey(int port);
// The wall subtitle length key of group "Wall<n>".
QString wallSubtitleLengthKey(int wall);

// The default a reader takes for a key absent from the file; an invalid
// value for keys without one (the wall names, whose defaults are translated
// by the main window, and the subtitle length).
QVariant defaultValue(const QString &key);

// Reads a key with its default.
QVariant read(const QSettings &settings, const QString &key);

} // namespace SettingsKeys
