#pragma once

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

// The user a login let in, as the main window applies it
// (Widget::applyUserRights takes these fields in this order). The lists are
// the raw texts of the user's row split on ",": `rights` from user_Limit,
// `inputPorts` from user_TreeLimit, `outputPorts` from user_OutputLimit.
// A user the device accepted but the project does not know has ID 0, an
// empty type and empty lists: no rights at all.
struct LoginUser
{
    int id = 0;
    QString name;
    QString type;
    QStringList rights;
    QStringList inputPorts;
    QStringList outputPorts;
};
Q_DECLARE_METATYPE(LoginUser)

// What the login tells the main window. The login window is built after the
// main window and knows no widget of it, so the main window connects here
// once, at construction. All signals are emitted in the GUI thread.
//
// The login itself shows the main window (maximised) before it emits
// si_userLoggedIn, and hands the device address to the communication dialog
// that the main window owns.
class LoginEvents : public QObject
{
    Q_OBJECT

public:
    static LoginEvents *instance();

    // Installed by the main window: copies the users of a freshly
    // downloaded device database into the project (Widget::importDeviceUsers).
    // False when the import was refused. Unset, no import takes place.
    std::function<bool()> importDeviceUsers;

signals:
    // A login succeeded and the main window is shown: build the matrix scene
    // (CMainView::initMatrixScene) and apply the user's rights
    // (Widget::applyUserRights). Emitted once per run, online and offline.
    void si_userLoggedIn(const LoginUser &user);
    // An offline login: the console stays without device link
    // (Widget::setConnectButtonConnected).
    void si_offlineLogin();
    // An online login hands this address to the live link
    // (Widget::setCurrentIPLabel). Emitted after SigManager::LoginSuccessful.
    void si_deviceAddress(const QString &ip, const QString &port);

private:
    LoginEvents() = default;
};
