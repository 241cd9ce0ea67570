#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <QVector>

// The three limit texts of a user record and the user levels.
//
// user_Limit holds the function rights 0 to 17 as hexadecimal byte pairs
// (byte k, bit j grants right 8k + j); user_TreeLimit and user_OutputLimit
// hold one entry per port, "1" permitting it. The rights editor writes them,
// the login and the user management decode them, the main window applies
// them.
namespace UserRights {

constexpr int kRightCount = 18;     // rights 0 to 17
constexpr int kPortEntryCount = 144; // entries the rights editor writes per port text
// What a new user and the offline administrator get: every function right.
inline QString allRightsLimit() { return QStringLiteral("FFFFFFFF"); }

// "Administrators" 3; "User" and "Advanced User" 2; every other type 0.
int levelOfType(const QString &type);

// Six lowercase hexadecimal digits, byte 0 first, for the rights set in
// `granted` (index = right number; missing entries count as not granted).
QString functionRightsText(const QVector<bool> &granted);

// 144 entries "1" or "0" joined by ",", one per port 1 to 144; ports
// outside that range are not written.
QString portRightsText(const QSet<int> &permittedPorts);

} // namespace UserRights

// Decodes the three limit lists in place. On entry `limits` holds the
// user_Limit text as its first element, `inputs` and `outputs` the entries of
// user_TreeLimit and user_OutputLimit split at ",". On return they hold, as
// ascending decimal texts, the granted rights (0 to 17) and the permitted
// port numbers.
void setUserLimits(QStringList &limits, QStringList &inputs, QStringList &outputs);
