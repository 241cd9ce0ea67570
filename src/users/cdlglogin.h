#pragma once

#include "cdatabaseproject.h"
#include "loginevents.h"

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QStringList>

namespace Ui {
class CDlgLogin;
}

class CDlgCommunicate;
class CTcpClient;
class QShortcut;
class QSqlQuery;

// The window the user meets first. It keeps the project's users ready (the
// default administrator, the remembered name and password), lets the user
// change the device address, and logs the user in:
// - offline: the typed name and password are checked against the project's
//   users, whose rights then apply; the device is not contacted;
// - online: a temporary link asks the device for its database, then for a
//   verdict on the name and password; the project supplies the user's type
//   and rights, and the live link of the communication dialog takes over.
// A successful login shows the main window maximised and hides this window
// for good.
class CDlgLogin : public QDialog
{
    Q_OBJECT

public:
    // Outcomes of verifyDeviceLogin.
    enum VerifyResult { NoLink = 0, Refused = 1, Accepted = 2 };

    // The built-in administrator's password lives in this setting; its
    // default is the factory password.
    static const char kDefaultAdminPasswordKey[];
    static const char kDefaultAdminPassword[];

    // The families the form's own fonts name, besides the window's (the
    // application's). This system has none of them: fontconfig searches
    // fallbacks for each, a quarter of a millisecond apiece at the window's
    // first showing, and keeps what it found for every thread.
    static QStringList formFontFamilies();
    // Looks those families up (any thread), so that the window, built
    // later, finds them looked up.
    static void lookUpFormFonts();

    explicit CDlgLogin(QWidget *parent = nullptr);
    ~CDlgLogin() override;

    // The device check of an online login (temporary link, database request,
    // login frame, verdict).
    int verifyDeviceLogin();

    void setFormEnabled(bool enabled);
    // Empties the notice 1.5 s later, processing events meanwhile.
    void clearNoticeLater();
    // Appends the text and "\n" to "Loginlog.txt" in the application folder.
    void writeLoginLog(const QString &text);

    // The project's users. The query-taking ones run on a handle the caller
    // holds open.
    bool isUserTableEmpty();
    QString loadRememberedUserName();
    void loadRememberedPassword(const QString &userName);
    void saveRememberedUser(QSqlQuery &query);
    // Matches the typed name and password against the project; with
    // NameOnly, the name alone (after the device has checked the password,
    // which the project may hold in another version). The current-user
    // record is cleared first, so a failed match never leaves an earlier
    // user's rights behind.
    enum class Match { NameAndPassword, NameOnly };
    bool checkLocalUser(QSqlQuery &query, Match match = Match::NameAndPassword);

    // The user of the last successful match (or the offline login).
    LoginUser currentUser() const;

    // Tab: moves the focus between the name and the password only. Reached
    // through the Tab shortcut, not through a form object of that name.
    void on_SwitchFocus();

    void setGlowEffect(QWidget *widget);
    void setDimEffect(QWidget *widget);
    // An alternative smaller layout of the form; nothing uses it at present.
    void applyCompactLayout();

public slots:
    void on_btnLogin_clicked();
    void button_pressed();
    void on_btnCloseDialog_clicked();
    void on_btnMinimizeDialog_clicked();
    void on_btn_logo_clicked();
    void on_btn_setting_clicked();
    void on_btn_ShowAndHidePassword_clicked();
    void on_Check_OfflineLogin_clicked(bool checked);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void loginOffline();
    void loginOnline();
    void finishOnlineLogin();
    void failOnlineLogin(const QString &notice, const QString &logOutcome, const QString &logStart);
    // Closes the temporary link, cuts its socket's connections, takes it
    // from the gateway and deletes it.
    void dropTemporaryLink();
    void clearCurrentUser();
    void showMainWindow();
    // A login that could read the project only in part (which keeps it
    // read-only) says why.
    void tellNotReadWhole(const CDataBaseProject::WholeLoad &loading);
    void onDeviceAddressChosen(const QString &ip, const QString &port);
    void checkLastProject();
    void insertDefaultAdministrator();
    // Widens the remember and offline boxes to their captions.
    void fitCheckBoxes();
    // The communication dialog of the main window, which owns the live link.
    static CDlgCommunicate *communicationDialog();

    // Current-user record.
    int m_nUserID = 0;
    QString m_strUserName;
    QString m_strPassword;
    QString m_strUserType;
    QStringList m_strRights;
    int m_nDragX = 0;
    int m_nDragY = 0;
    bool m_bDragging = false;
    QStringList m_strInputPorts;
    QStringList m_strOutputPorts;

    QShortcut *m_pReturnShortcut = nullptr;
    QShortcut *m_pEnterShortcut = nullptr;
    QShortcut *m_pTabShortcut = nullptr;
    bool m_bPasswordShown = false;
    // The password field holds the remembered password, filled in at start;
    // it is never shown in clear. Typing in the field ends that.
    bool m_bRememberedPasswordFilled = false;
    QPointer<CTcpClient> m_pTemporaryLink;
    QString m_strDeviceIP = QStringLiteral("192.168.1.190");
    QString m_strDevicePort = QStringLiteral("6666");
    bool m_bPreviousAttemptFailed = false;
    Ui::CDlgLogin *ui = nullptr;
};
