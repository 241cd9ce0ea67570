#pragma once

#include <QObject>

#include <functional>

// What the device reports about ports, passed on by the main window (whose
// signals of the same names carry them from the reply thread, queued):
// dialogs and menus of this library connect here, with themselves as the
// connection's context.
class CPortReports : public QObject
{
    Q_OBJECT

signals:
    void si_updatePortVolumnVal(int nPort, int nVolumeVal);
    void si_updateInputmodel();
    void si_updateColorSpace();
};

// What the input tree and the per-port dialogs ask of the main window, which
// is built in a library above this one. The main window installs the
// answers once while it is constructed. Until then, and in programs that
// install nothing, each gives the answer of a console without a logged-in
// user: level 0, no right, nothing counted.
namespace SignalServices {

struct Hooks
{
    std::function<int()> userLevel;          // Widget::updateUserLevel
    std::function<bool(int right)> hasRight; // Widget::hasRight
    std::function<void()> deviceDataChanged; // Widget::addDeviceDataChanges(1)
};

void install(const Hooks &hooks);

// The logged-in user's level: 3 administrator, 2 user, 0 anyone else.
int userLevel();
// Level 3, or the right granted to the user.
bool hasRight(int right);
// One more edit of data the device also stores (names, plans).
void deviceDataChanged();

// The one relay of port reports; lives for the whole run.
CPortReports *portReports();

} // namespace SignalServices
