#pragma once

#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

// The few services the console takes from the operating system. On Windows
// these were shell and window-manager calls; here each is answered with Qt's
// own facilities so that every step builds and runs on Linux.
namespace Platform {

// Folder of the executable, forward slashes, no trailing separator.
// LUMARION_APP_DIR overrides it so tests can run from a temporary folder.
QString applicationDir();

// The user's Documents folder (forward slashes); the home folder when the
// system names none.
QString documentsDir();

// Language identifier in the Windows numbering the console was built around:
// zh_TW 1028, zh_CN and zh_SG 2052, zh_HK 3076, everything else 1033.
// LUMARION_SYSTEM_LANGUAGE (a locale name such as "zh_CN") overrides it.
int systemLanguageId();
int languageIdForLocale(const QString &localeName);

// Asks to run this program again with raised rights. There is no such
// request on Linux: it is refused and the caller carries on.
bool requestElevatedRestart(const QString &program, const QStringList &arguments);

// Starts a program detached; false when it could not be started.
bool launchProgram(const QString &program, const QStringList &arguments);

// Opens a file or an address with the desktop's default handler.
bool openUrlOrFile(const QString &pathOrUrl);

// Cursor placement and the screen under it.
QPoint cursorPosition();
void setCursorPosition(const QPoint &pos);
// Full rectangle of the screen nearest to the cursor; 1920 x 1080 at the
// origin when no screen can be read.
QRect screenRectNearCursor();
} // namespace Platform
