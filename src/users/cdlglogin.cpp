/*
 * Logs a user in, either offline against the project's user table or online against the device,
 * then shows the main window and hands the device address to the communication dialog.
 * Construction seeds an administrator into an empty user table, restores the remembered user name
 * and, when flagged, the password, and reads the device address from the settings. An online
 * attempt opens a temporary link of its own, refreshes the device's database, sends the login
 * frame and waits for the device's verdict. On success the temporary link is dropped and the
 * communication dialog starts the live link. In both modes checkLocalUser fills the current-user
 * fields that currentUser() packs into the logged-in signal.
 */
#include "cdlglogin.h"
#include "ui_cdlglogin.h"

#include "apppaths.h"
#include "cbasehost.h"
#include "cdatabaseproject.h"
#include "cdlgcommunicate.h"
#include "cdlginputormessage.h"
#include "cdlgloginsetting.h"
#include "ctcpclient.h"
#include "devicesession.h"
#include "mainwindowaccess.h"
#include "ownerfile.h"
#include "platform.h"
#include "platformwindow.h"
#include "settings.h"
#include "sigmanager.h"
#include "usercommands.h"

#include <QApplication>
#include <QDateTime>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QFont>
#include <QFontMetrics>
#include <QCheckBox>
#include <QGraphicsDropShadowEffect>
#include <QIcon>
#include <QMouseEvent>
#include <QShortcut>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTcpSocket>
#include <QTextCodec>
#include <QTextStream>
#include <QUrl>
#include <QVariant>

const char CDlgLogin::kDefaultAdminPasswordKey[] = "Security/DefaultAdminPassword";
// Fallback for the seeded administrator's password when the settings hold no value under
// kDefaultAdminPasswordKey.
const char CDlgLogin::kDefaultAdminPassword[] = "qubex507";

namespace {

// Each of the three waits of the device check: 300 slices of 10 ms.
constexpr int kDeviceWaitMs = 3000;
// How long a notice stays before clearNoticeLater clears it; the attempt that posted it waits this
// long before the form comes back.
constexpr int kNoticeMs = 1500;

// The user type given to the seeded administrator.
const QString kAdministrators = QStringLiteral("Administrators");
// Markers searched for in the device's verdict text; a text with neither one counts as a refusal.
const QString kVerifySucceed = QStringLiteral("<Verify Succeed!>");
const QString kVerifyFailed = QStringLiteral("<Verify Failed!>");

QStringList splitKeepingEmpty(const QString &text)
{
    // Empty parts keep their place: "1,,3" gives three items with an empty middle one, and an
    // empty text gives one empty item, not an empty list.
    return text.split(QLatin1Char(','), Qt::KeepEmptyParts);
}

// The port text as the link takes it: a decimal number, 0 when it is none.
quint16 portNumber(const QString &text)
{
    // Example: "8080" gives 8080; "0", "70000", "abc" and "" all give 0.
    bool ok = false;
    const int port = text.toInt(&ok);
    return ok && port > 0 && port <= 65535 ? quint16(port) : 0;
}

} // namespace

CDlgLogin::CDlgLogin(QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::CDlgLogin)
{
    // Window shortcuts fire from any child of the dialog: Return and Enter start a login, and Tab
    // only swaps focus between the two fields.
    m_pReturnShortcut = new QShortcut(QKeySequence(Qt::Key_Return), this);
    m_pEnterShortcut = new QShortcut(QKeySequence(Qt::Key_Enter), this);
    m_pTabShortcut = new QShortcut(QKeySequence(Qt::Key_Tab), this);
    for (QShortcut *shortcut : {m_pReturnShortcut, m_pEnterShortcut, m_pTabShortcut})
        shortcut->setContext(Qt::WindowShortcut);

    // Flags before the form: changed afterwards, they re-parent the dialog
    // and Qt polishes every widget of its styled form once more.
    setWindowFlags(windowFlags() | Qt::Window | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
    // The check boxes are fitted right after the form is built, since fitCheckBoxes works on the
    // form's widgets.
    ui->setupUi(this);
    fitCheckBoxes();
    setWindowOpacity(1);
    setAttribute(Qt::WA_TranslucentBackground);

    // The four watched widgets get their glow and dim effects through eventFilter.
    ui->etUserName->setFocus();
    ui->etPassword->setContextMenuPolicy(Qt::NoContextMenu);
    ui->etUserName->setContextMenuPolicy(Qt::NoContextMenu);
    for (QWidget *watched : {static_cast<QWidget *>(ui->btn_logo), static_cast<QWidget *>(ui->btnLogin),
                             static_cast<QWidget *>(ui->etPassword), static_cast<QWidget *>(ui->etUserName)})
        watched->installEventFilter(this);

    connect(m_pReturnShortcut, &QShortcut::activated, this, &CDlgLogin::on_btnLogin_clicked);
    connect(m_pEnterShortcut, &QShortcut::activated, this, &CDlgLogin::on_btnLogin_clicked);
    connect(m_pTabShortcut, &QShortcut::activated, this, &CDlgLogin::on_SwitchFocus);
    // A remembered password stays hidden until the user has cleared the
    // field: showing any part of it would hand it to whoever sits down here.
    connect(ui->etPassword, &QLineEdit::textChanged, this, [this](const QString &text) {
        // Clearing the field ends the remembered state, which lets the show/hide button work
        // again.
        if (text.isEmpty())
            m_bRememberedPasswordFilled = false;
    });

    // isUserTableEmpty also upgrades the user columns, so this runs before any other read of the
    // user table.
    if (isUserTableEmpty())
        insertDefaultAdministrator();

    // loadRememberedUserName also writes the placeholder row when none exists, so the name is
    // never empty here.
    const QString rememberedName = loadRememberedUserName();
    ui->etUserName->setText(rememberedName);
    // The password is looked up for the remembered name, before the user can edit the field.
    loadRememberedPassword(rememberedName);

    for (QPushButton *button : {ui->btnLogin, ui->btnCloseDialog, ui->btnMinimizeDialog})
        connect(button, &QPushButton::pressed, this, &CDlgLogin::button_pressed);

    setWindowIcon(QIcon(QStringLiteral(":/quorlaneVW.ico")));

    {
        auto settings = openSettings();
        // A missing key keeps the member's current value as the default.
        m_strDeviceIP = settings->value(QStringLiteral("Net/IP"), m_strDeviceIP).toString();
        m_strDevicePort = settings->value(QStringLiteral("Net/Port"), m_strDevicePort).toString();
    }

    // Only a device database already on disk is checked here.
    if (QFileInfo::exists(storageDatabasePath)) {
        // The device's database names its administrator "ADMIN".
        if (ui->etUserName->text() == QLatin1String("admin"))
            ui->etUserName->setText(QStringLiteral("ADMIN"));
        QString firstUser;
        {
            CDataBaseProject project(currentProjectPath);
            checkLocalUser(*project.query);
            // The user with ID 1 tells whether the project has taken the device's users.
            if (project.execBound(QStringLiteral("SELECT user_Name FROM CUser WHERE user_ID = ?"), {QStringLiteral("1")})
                && project.query->next())
                firstUser = project.query->value(0).toString();
            project.close();
        }
        // A project whose first user is still the lower-case placeholder has
        // never taken the device's users: fetch the whole database again.
        if (firstUser == QLatin1String("admin"))
            QFile::remove(storageDatabasePath);
    }
}

CDlgLogin::~CDlgLogin()
{
    delete ui;
}

QStringList CDlgLogin::formFontFamilies()
{
    return {QStringLiteral("Microsoft YaHei"), QStringLiteral("Microsoft Yahei,Bauhaus 93"),
            QStringLiteral("Microsoft YaHei UI"), QStringLiteral("Microsoft Yahei,Arial")};
}

void CDlgLogin::lookUpFormFonts()
{
    // The look-up is the family's; size and weight do not matter to it.
    for (const QString &family : formFontFamilies())
        (void)QFontMetrics(QFont(family)).height();
}

LoginUser CDlgLogin::currentUser() const
{
    LoginUser user;
    user.id = m_nUserID;
    user.name = m_strUserName;
    user.type = m_strUserType;
    user.rights = m_strRights;
    user.inputPorts = m_strInputPorts;
    user.outputPorts = m_strOutputPorts;
    return user;
}

// ---- login ----

void CDlgLogin::on_btnLogin_clicked()
{
    if (ui->Check_OfflineLogin->isChecked())
        loginOffline();
    else
        loginOnline();
}

void CDlgLogin::loginOffline()
{
    // Offline is no way around the password: the typed user must exist in
    // the project, and that user's own rights apply. No device is contacted.
    setFormEnabled(false);
    if (ui->etUserName->text().isEmpty()) {
        ui->lblNotice->setText(tr("Please input user name"));
        clearNoticeLater();
        setFormEnabled(true);
        return;
    }
    bool matched = false;
    QSqlError refused;
    {
        CDataBaseProject project(currentProjectPath);
        // Name and password must both match a row of the project.
        matched = checkLocalUser(*project.query);
        // A failed read only counts as the project's fault when that error refuses every write;
        // any other failure is reported as a wrong name or password.
        if (!matched && CDataBaseProject::refusesEveryWrite(project.query->lastError()))
            refused = project.query->lastError();
        project.close();
    }
    if (refused.isValid()) {
        // Not the user's mistake: the project's users could not be read.
        qWarning() << "Offline login: the project's users cannot be read:" << refused.text();
        ui->lblNotice->setText(tr("The project cannot be read!"));
        clearNoticeLater();
        CDlgInputOrMessage box(CDlgInputOrMessage::Notice, tr("Information"),
                               tr("The project's users cannot be read: %1.")
                                   .arg(CDataBaseProject::readFailureReason(refused)),
                               QString(), this);
        box.exec();
        setFormEnabled(true);
        return;
    }
    if (!matched) {
        ui->lblNotice->setText(tr("Wrong username or password!"));
        clearNoticeLater();
        setFormEnabled(true);
        return;
    }
    {
        // What the main window reads at its first showing.
        const CDataBaseProject::WholeLoad loading;
        // Offline the dialog is only hidden; the online path ends it with done(0) instead.
        hide();
        showMainWindow();
        emit LoginEvents::instance()->si_userLoggedIn(currentUser());
        emit LoginEvents::instance()->si_offlineLogin();
        tellNotReadWhole(loading);
    }
}

void CDlgLogin::tellNotReadWhole(const CDataBaseProject::WholeLoad &loading)
{
    // A load without a refusal has nothing to report.
    if (!loading.refusal().isValid())
        return;
    // Over the main window once it runs.
    CDlgInputOrMessage::showNoticeLater(tr("Warning"), loading.notice(), MainWindowAccess::window());
}

void CDlgLogin::loginOnline()
{
    setFormEnabled(false);
    const QString name = ui->etUserName->text();
    const QString password = ui->etPassword->text();
    if (name.isEmpty()) {
        ui->lblNotice->setText(tr("Please input user name"));
        clearNoticeLater();
        setFormEnabled(true);
        return;
    }
    // The limits count UTF-8 bytes: a name of 10 Chinese characters is 30 bytes, not 10.
    if (name.toUtf8().size() > UserCommands::NameField || password.toUtf8().size() > UserCommands::PasswordField) {
        ui->lblNotice->setText(tr("Username or password is too long"));
        clearNoticeLater();
        setFormEnabled(true);
        return;
    }

    // A stored address that no link can reach (a damaged or hand-edited
    // Config.ini) is refused as a typed one would be.
    if (CDlgLoginSetting::refuseUnusableAddress(m_strDeviceIP, m_strDevicePort, this)) {
        qWarning() << "Login not started: the device address" << m_strDeviceIP << "port" << m_strDevicePort
                   << "is not usable";
        setFormEnabled(true);
        return;
    }

    // The session's flags and verdict text are reset, so the waits in verifyDeviceLogin end only
    // on what this attempt receives.
    ui->lblNotice->setText(tr("Logging in..."));
    DeviceSession *session = DeviceSession::instance();
    session->clearDatabaseFlags();
    session->setLoginVerifyText(QString());

    const int result = verifyDeviceLogin();
    // Built after the device check, so the stamp is the end of the attempt; the outcome text is
    // appended to it.
    const QString logStart = QDateTime::currentDateTime().toString(QStringLiteral("[yyyy-MM-dd hh:mm:ss]"))
                             + QStringLiteral(":User:") + ui->etUserName->text() + QStringLiteral("  Login  ");
    if (result == NoLink) {
        failOnlineLogin(tr("Unable to connect to device!"), QStringLiteral("fail:matrix disconnect\n"), logStart);
        return;
    }
    // Anything but Accepted, including a verdict that never came, is shown as a wrong name or
    // password.
    if (result != Accepted) {
        failOnlineLogin(tr("Wrong username or password!"), QStringLiteral("fail:Wrong username or password!\n"),
                        logStart);
        return;
    }
    writeLoginLog(logStart + QStringLiteral("Successful!\n"));
    qInfo() << "Login successful!" << QTime::currentTime().toString(QStringLiteral("hh:mm:ss.zzz"));
    finishOnlineLogin();
}

void CDlgLogin::failOnlineLogin(const QString &notice, const QString &logOutcome, const QString &logStart)
{
    // The next attempt first disconnects the communication dialog (see verifyDeviceLogin).
    m_bPreviousAttemptFailed = true;
    DeviceSession::instance()->clearDatabaseFlags();
    // Nothing may travel on the link of a refused login.
    dropTemporaryLink();
    ui->lblNotice->setText(notice);
    clearNoticeLater();
    setFormEnabled(true);
    writeLoginLog(logStart + logOutcome);
}

void CDlgLogin::finishOnlineLogin()
{
    DeviceSession *session = DeviceSession::instance();
    // The device's users are imported only when its database arrived; a failed import clears the
    // flags again.
    if (session->databaseSaved()) {
        const auto &importUsers = LoginEvents::instance()->importDeviceUsers;
        // An unset import function is skipped.
        if (importUsers && !importUsers())
            session->clearDatabaseFlags();
    }

    // What the login and the main window read of the project.
    const CDataBaseProject::WholeLoad loading;
    const QString typedName = ui->etUserName->text();
    bool knownToProject = true;
    {
        CDataBaseProject project(currentProjectPath);
        // The device has checked the password; the project's row of that
        // name gives the rights, even where the project keeps another
        // password (the administrator's is never sent to the device).
        if (!checkLocalUser(*project.query, Match::NameOnly)) {
            // The device knows the user, the project does not: the user
            // enters under the typed name, without any right.
            m_strUserName = typedName;
            knownToProject = false;
        }
        qInfo() << "Enter -" << "true";
        // The user name and the remember flag are saved through the same query before the project
        // is closed.
        saveRememberedUser(*project.query);
        // Closed before the main window runs: handles share one connection.
        project.close();
    }

    // The main window is shown and told the user before this dialog ends and the last project is
    // checked.
    showMainWindow();
    emit LoginEvents::instance()->si_userLoggedIn(currentUser());
    done(0);
    checkLastProject();

    // Any live link of the communication dialog and the temporary link are both closed before the
    // live link is opened again on the chosen address.
    CDlgCommunicate *communicate = communicationDialog();
    if (communicate)
        communicate->disconnectFromDevice();
    dropTemporaryLink();

    emit SigManager::instance()->LoginSuccessful();
    emit LoginEvents::instance()->si_deviceAddress(m_strDeviceIP, m_strDevicePort);
    if (communicate) {
        communicate->ip = m_strDeviceIP;
        // A port text that is not a valid number reaches the link as 0.
        communicate->port = portNumber(m_strDevicePort);
        communicate->connectToDevice();
    } else {
        qWarning() << "No communication dialog: the live link is not started";
    }

    tellNotReadWhole(loading);
    // When the project could not be read, tellNotReadWhole has already warned, so this notice is
    // left out.
    if (!knownToProject && !loading.refusal().isValid()) {
        qInfo() << "The user has no row in the project, so no rights";
        // Over the main window once it runs, without holding up the link.
        CDlgInputOrMessage::showNoticeLater(tr("Information"),
                                            tr("User %1 has no rights in this project!").arg(typedName),
                                            MainWindowAccess::window());
    }
}

// Up to three waits of kDeviceWaitMs each, so an attempt takes at most about 9 seconds; returns
// NoLink, Refused or Accepted.
int CDlgLogin::verifyDeviceLogin()
{
    if (m_bPreviousAttemptFailed) {
        if (CDlgCommunicate *communicate = communicationDialog())
            communicate->disconnectFromDevice();
        m_bPreviousAttemptFailed = false;
    }
    // Any temporary link left from an earlier attempt is removed before a new one is made.
    dropTemporaryLink();

    CBaseHost *host = CBaseHost::instance();
    // Unparented: it is owned through m_pTemporaryLink and deleted in dropTemporaryLink.
    auto *link = new CTcpClient(nullptr);
    link->ip = m_strDeviceIP;
    link->port = portNumber(m_strDevicePort);
    m_pTemporaryLink = link;
    link->openLink();
    host->setLink(link);

    // The wait also ends when the link was dropped during it, which then counts as no link.
    const bool linked = CBaseHost::waitMs(kDeviceWaitMs, [this] {
        return !m_pTemporaryLink || m_pTemporaryLink->loginConnected;
    });
    if (!linked || !m_pTemporaryLink)
        return NoLink;

    // The device's database first: its users may be new to the project.
    DeviceSession *session = DeviceSession::instance();
    // The outcome of this wait is not checked: the login goes on even when neither flag was set in
    // time.
    host->refreshStorageDatabase();
    CBaseHost::waitMs(kDeviceWaitMs, [session] { return session->databaseSaved() || session->databaseCheckDone(); });
    // The storage transfer state is reset so a partly received database does not mix with later
    // data.
    host->storageReceiving = false;
    host->storageBuffer.clear();
    // Checked again, since the link can be dropped during the wait.
    if (!m_pTemporaryLink)
        return NoLink;

    // Straight to the socket: the frame holds the password, so it never
    // passes the gateway's monitor echo.
    m_pTemporaryLink->socket->write(UserCommands::loginFrame(ui->etUserName->text(), ui->etPassword->text()));

    // Waits for either marker in the verdict text set by the session.
    CBaseHost::waitMs(kDeviceWaitMs, [session] {
        const QString verdict = session->loginVerifyText();
        return verdict.contains(kVerifyFailed) || verdict.contains(kVerifySucceed);
    });
    const QString verdict = session->loginVerifyText();
    if (verdict.contains(kVerifyFailed))
        return Refused;
    if (verdict.contains(kVerifySucceed))
        return Accepted;
    // No verdict in time counts as refused.
    return Refused;
}

void CDlgLogin::dropTemporaryLink()
{
    if (!m_pTemporaryLink)
        return;
    // The member is cleared before the link is closed, so any code that runs during the close
    // already sees no temporary link.
    CTcpClient *link = m_pTemporaryLink;
    m_pTemporaryLink = nullptr;
    link->closeLink();
    // Removes every signal connection of the socket, so none of its slots runs once the link is
    // deleted.
    link->socket->disconnect();
    CBaseHost *host = CBaseHost::instance();
    // The host keeps its link only if it is still this one; another link set meanwhile is left
    // alone.
    if (host->link == link)
        host->setLink(nullptr);
    delete link;
}

void CDlgLogin::showMainWindow()
{
    // Without a main window nothing is shown.
    if (QWidget *window = MainWindowAccess::window())
        Platform::showMaximized(window);
}

CDlgCommunicate *CDlgLogin::communicationDialog()
{
    QWidget *window = MainWindowAccess::window();
    // The first communication dialog among the main window's children, or null.
    return window ? window->findChild<CDlgCommunicate *>() : nullptr;
}

void CDlgLogin::checkLastProject()
{
    QString lastProject;
    {
        auto settings = openSettings();
        lastProject = settings->value(QStringLiteral("ProjectPath/Path"), QString()).toString();
    }
    // Nothing to do for an unset path or one that still exists; otherwise the user is told and the
    // path is cleared.
    if (lastProject.isEmpty() || QFileInfo::exists(lastProject))
        return;
    CDlgInputOrMessage box(CDlgInputOrMessage::Question, tr("Information"),
                           tr("Last project (") + lastProject + tr(") cannot find, opened default replace!"),
                           QString(), this);
    box.exec();
    auto settings = openSettings();
    settings->setValue(QStringLiteral("ProjectPath/Path"), QString());
}

void CDlgLogin::setFormEnabled(bool enabled)
{
    // The user name, password, remember box, login, minimize and close widgets are switched
    // together.
    for (QWidget *widget : {static_cast<QWidget *>(ui->etUserName), static_cast<QWidget *>(ui->etPassword),
                            static_cast<QWidget *>(ui->checkBox_memory), static_cast<QWidget *>(ui->btnLogin),
                            static_cast<QWidget *>(ui->btnMinimizeDialog),
                            static_cast<QWidget *>(ui->btnCloseDialog)})
        widget->setEnabled(enabled);
    // While an attempt runs, neither Return nor Tab may start or steer a
    // second one.
    for (QShortcut *shortcut : {m_pReturnShortcut, m_pEnterShortcut, m_pTabShortcut})
        shortcut->setEnabled(enabled);
}

void CDlgLogin::clearNoticeLater()
{
    // The form stays disabled during this pause, because callers enable it only after this
    // returns.
    CBaseHost::waitMs(kNoticeMs);
    ui->lblNotice->clear();
}

void CDlgLogin::writeLoginLog(const QString &text)
{
    // Lines are appended; the file is written in GBK when that codec exists, otherwise in the
    // stream's default encoding.
    QFile file(appFilePath(QStringLiteral("Loginlog.txt")));
    if (!openOwnerOnlyForAppend(file))
        return;
    QTextStream stream(&file);
    if (QTextCodec *codec = QTextCodec::codecForName("gbk"))
        stream.setCodec(codec);
    stream << text << "\n";
    stream.flush();
    file.close();
}

// ---- the project's users ----

bool CDlgLogin::isUserTableEmpty()
{
    CDataBaseProject project(currentProjectPath);
    // The three user-column upgrades run on every start, before the count.
    project.upgradeUserLimit();
    project.upgradeUserTreeLimit();
    project.upgradeUserOutputLimit();
    bool empty = true;
    // A count that cannot be read leaves the table taken as empty, so the administrator is
    // inserted.
    if (project.execBound(QStringLiteral("SELECT count(*) FROM CUser")) && project.query->next())
        empty = project.query->value(0).toInt() == 0;
    project.close();
    return empty;
}

void CDlgLogin::insertDefaultAdministrator()
{
    QString password;
    {
        auto settings = openSettings();
        // The settings' value wins; kDefaultAdminPassword applies only when the key is absent.
        password = settings->value(QLatin1String(kDefaultAdminPasswordKey), QLatin1String(kDefaultAdminPassword))
                       .toString();
    }
    // The login's own bookkeeping, here and below: the login goes on
    // without it, and a read-only project was announced at the start.
    const CDataBaseProject::QuietWrites quiet;
    CDataBaseProject project(currentProjectPath);
    project.execBound(QStringLiteral("INSERT INTO CUser (user_Name,user_Password,user_Type) VALUES (?,?,?)"),
                      {QStringLiteral("ADMIN"), password, kAdministrators});
    project.execBound(QStringLiteral("INSERT INTO CCurUser (ccu_ID, ccu_Name) VALUES (?,?)"),
                      {1, QStringLiteral("ADMIN")});
    project.close();
}

QString CDlgLogin::loadRememberedUserName()
{
    // Returned when the table has no row 1, and that row is then created with the same name.
    QString name = QStringLiteral("admin");
    const CDataBaseProject::QuietWrites quiet;
    CDataBaseProject project(currentProjectPath);
    if (project.execBound(QStringLiteral("SELECT ccu_Name FROM CCurUser WHERE ccu_ID = ?"), {1})
        && project.query->next()) {
        name = project.query->value(0).toString();
    } else {
        project.execBound(QStringLiteral("INSERT INTO CCurUser (ccu_ID, ccu_Name) VALUES (?,?)"),
                          {1, QStringLiteral("admin")});
    }
    project.close();
    return name;
}

void CDlgLogin::loadRememberedPassword(const QString &userName)
{
    CDataBaseProject project(currentProjectPath);
    // When the column list cannot be read, nothing is filled.
    if (!project.execBound(QStringLiteral("PRAGMA table_info([CUser])"))) {
        project.close();
        return;
    }
    bool hasColumn = false;
    while (project.query->next()) {
        if (project.query->value(QStringLiteral("name")).toString() == QLatin1String("user_MemoryPassword"))
            hasColumn = true;
    }
    // A missing column is added, defaulting to false, so nothing can be remembered until a later
    // run.
    if (!hasColumn) {
        project.query->exec(QStringLiteral("ALTER TABLE CUser ADD user_MemoryPassword BOOL DEFAULT false"));
        project.close();
        return;
    }
    QString password;
    bool remember = false;
    if (project.execBound(QStringLiteral("SELECT user_Password, user_MemoryPassword FROM CUser WHERE user_Name = ?"),
                          {userName})) {
        // Should several rows share the name, the last one read wins.
        while (project.query->next()) {
            password = project.query->value(0).toString();
            remember = project.query->value(1).toBool();
        }
    }
    project.close();
    if (remember) {
        ui->etPassword->setText(password);
        ui->checkBox_memory->setChecked(true);
        // An empty remembered password leaves the show/hide button working.
        m_bRememberedPasswordFilled = !password.isEmpty();
    }
}

void CDlgLogin::saveRememberedUser(QSqlQuery &query)
{
    // The name is saved trimmed, and both updates run on the caller's open query.
    const QString name = ui->etUserName->text().trimmed();
    const CDataBaseProject::QuietWrites quiet;
    CDataBaseProject::execBound(query, QStringLiteral("UPDATE CCurUser SET ccu_Name = ? WHERE ccu_ID = ?"), {name, 1});
    CDataBaseProject::execBound(query, QStringLiteral("UPDATE CUser SET user_MemoryPassword = ? WHERE user_Name = ?"),
                                {ui->checkBox_memory->isChecked() ? QStringLiteral("1") : QStringLiteral("0"), name});
}

void CDlgLogin::clearCurrentUser()
{
    m_nUserID = 0;
    m_strUserName.clear();
    m_strPassword.clear();
    m_strUserType.clear();
    m_strRights.clear();
    m_strInputPorts.clear();
    m_strOutputPorts.clear();
}

bool CDlgLogin::checkLocalUser(QSqlQuery &query, Match match)
{
    // Cleared first, so a failed or empty read leaves no earlier user behind.
    clearCurrentUser();
    const QString select = QStringLiteral("SELECT user_ID,user_Name,user_Password,user_Type,user_Limit,user_TreeLimit,"
                                          "user_OutputLimit FROM CUser WHERE user_Name = ?");
    const bool read = match == Match::NameOnly
        ? CDataBaseProject::execBound(query, select, {ui->etUserName->text()})
        : CDataBaseProject::execBound(query, select + QStringLiteral(" AND user_Password = ?"),
                                      {ui->etUserName->text(), ui->etPassword->text()});
    if (!read)
        return false;
    // Should several rows match, the last one read sets the fields.
    while (query.next()) {
        m_nUserID = query.value(0).toInt();
        m_strUserName = query.value(1).toString();
        m_strPassword = query.value(2).toString();
        m_strUserType = query.value(3).toString();
        // "Advanced User" rows are treated as "User".
        if (m_strUserType == QLatin1String("Advanced User"))
            m_strUserType = QStringLiteral("User");
        m_strRights = splitKeepingEmpty(query.value(4).toString());
        m_strInputPorts = splitKeepingEmpty(query.value(5).toString());
        m_strOutputPorts = splitKeepingEmpty(query.value(6).toString());
    }
    // Success means some row supplied a user name.
    return !m_strUserName.isEmpty();
}

// ---- the device address ----

void CDlgLogin::on_btn_setting_clicked()
{
    CDlgLoginSetting dialog(this);
    dialog.applyStyle();
    // The setting dialog closes itself if a login succeeds while it is open.
    connect(SigManager::instance(), &SigManager::LoginSuccessful, &dialog, &QDialog::close);
    connect(&dialog, &CDlgLoginSetting::closeWindow, this, &CDlgLogin::onDeviceAddressChosen);
    dialog.exec();
}

void CDlgLogin::onDeviceAddressChosen(const QString &ip, const QString &port)
{
    // The same address keeps what is known of the device's database.
    if (ip == m_strDeviceIP && port == m_strDevicePort)
        return;
    // Another device: what is known of the last one's database no longer holds.
    DeviceSession::instance()->clearDatabaseFlags();
    // A new address is used from the next login attempt on.
    m_strDeviceIP = ip;
    m_strDevicePort = port;
}

// ---- small handlers of the form ----

void CDlgLogin::button_pressed()
{
    // A press on one of these buttons ends any drag, so later moves over the dialog do not start
    // from an old position.
    m_bDragging = false;
}

void CDlgLogin::on_btnCloseDialog_clicked()
{
    // Closing the login window ends the application.
    QApplication::quit();
}

void CDlgLogin::on_btnMinimizeDialog_clicked()
{
    showMinimized();
}

void CDlgLogin::on_SwitchFocus()
{
    if (ui->etUserName->hasFocus())
        ui->etPassword->setFocus();
    else
        ui->etUserName->setFocus();
}

void CDlgLogin::on_btn_logo_clicked()
{
    // The address is the translated text, so each language can open its own page.
    Platform::openUrlOrFile(QUrl(tr("CompanyWebsite"), QUrl::TolerantMode).toString());
}

void CDlgLogin::on_btn_ShowAndHidePassword_clicked()
{
    // While a remembered password fills the field, it cannot be shown.
    if (m_bRememberedPasswordFilled)
        return;
    m_bPasswordShown = !m_bPasswordShown;
    const QString shown = QStringLiteral(":/images/login/Show_Pass.png");
    const QString hidden = QStringLiteral(":/images/login/Hide_pass.png");
    // The icon shows the current state, and hovering or pressing shows the other one.
    ui->etPassword->setEchoMode(m_bPasswordShown ? QLineEdit::Normal : QLineEdit::Password);
    ui->btn_ShowAndHidePassword->setStyleSheet(
        QStringLiteral("QPushButton{border:0px;border-radius:5px;border-image:url(%1);}"
                       "QPushButton:hover,QPushButton:pressed{border-image:url(%2);}")
            .arg(m_bPasswordShown ? shown : hidden, m_bPasswordShown ? hidden : shown));
}

void CDlgLogin::on_Check_OfflineLogin_clicked(bool checked)
{
    // Checking the box changes nothing here; unchecking enables the fields again.
    if (checked)
        return;
    ui->etUserName->setEnabled(true);
    ui->etPassword->setEnabled(true);
    ui->btn_ShowAndHidePassword->setEnabled(true);
    ui->checkBox_memory->setEnabled(true);
}

bool CDlgLogin::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    auto *widget = qobject_cast<QWidget *>(watched);
    // The login button and logo react to hover only; the two fields also react to focus.
    if (widget && (watched == ui->btnLogin || watched == ui->btn_logo)) {
        if (type == QEvent::HoverEnter)
            setGlowEffect(widget);
        else if (type == QEvent::HoverLeave)
            setDimEffect(widget);
    } else if (widget && (watched == ui->etUserName || watched == ui->etPassword)) {
        if (type == QEvent::FocusIn || type == QEvent::HoverEnter)
            setGlowEffect(widget);
        else if (type == QEvent::FocusOut || type == QEvent::HoverLeave)
            setDimEffect(widget);
    }
    // The event always goes on to its widget; the filter only changes effects.
    return QDialog::eventFilter(watched, event);
}

void CDlgLogin::setGlowEffect(QWidget *widget)
{
    // A new effect each time: setGraphicsEffect deletes the one already on the widget.
    auto *effect = new QGraphicsDropShadowEffect(this);
    effect->setOffset(3, 3);
    effect->setBlurRadius(16);
    effect->setColor(QColor(255, 255, 255, 102));
    widget->setGraphicsEffect(effect);
}

void CDlgLogin::setDimEffect(QWidget *widget)
{
    auto *effect = new QGraphicsDropShadowEffect(this);
    effect->setOffset(1, 1);
    effect->setBlurRadius(8);
    effect->setColor(QColor(255, 255, 255, 34));
    widget->setGraphicsEffect(effect);
}

void CDlgLogin::fitCheckBoxes()
{
    // The form sizes the two boxes for the Chinese captions; a longer
    // translation ("Remember me") widens its box and the offline box moves
    // along.
    QCheckBox *const remember = ui->checkBox_memory;
    QCheckBox *const offline = ui->Check_OfflineLogin;
    for (QCheckBox *box : {remember, offline})
        box->ensurePolished();
    // Example: with a hint 140 wide and a box 100 wide, the box grows to 140, and the offline box
    // is moved to start at least 12 pixels right of it.
    const QSize rememberHint = remember->sizeHint();
    remember->resize(qMax(remember->width(), rememberHint.width()), qMax(remember->height(), rememberHint.height()));
    offline->move(qMax(offline->x(), remember->geometry().right() + 12), offline->y());
    const QSize offlineHint = offline->sizeHint();
    offline->resize(qMax(offline->width(), offlineHint.width()), qMax(offline->height(), offlineHint.height()));
}

void CDlgLogin::applyCompactLayout()
{
    // Fixed positions for the smaller form; the other widgets keep the places the form gave them.
    ui->widget->setGeometry(10, 10, 605, 360);
    ui->btn_logo->setGeometry(25, 25, 130, 25);
    ui->btn_setting->setGeometry(525, 12, 24, 21);
    ui->btnMinimizeDialog->setGeometry(550, 12, 24, 21);
    ui->btnCloseDialog->setGeometry(575, 12, 24, 21);
    ui->lblUserName->setGeometry(260, 140, 80, 25);
    ui->lblPassword->setGeometry(260, 195, 80, 25);
    ui->etUserName->setGeometry(350, 140, 120, 24);
    ui->etPassword->setGeometry(350, 196, 120, 24);
    ui->lblNotice->setGeometry(16, 250, 280, 30);
    ui->btnLogin->setGeometry(300, 250, 120, 30);
}

void CDlgLogin::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton) {
        m_bDragging = true;
        // Screen positions stay correct while the dialog itself moves.
        m_nDragX = qRound(event->screenPos().x());
        m_nDragY = qRound(event->screenPos().y());
        event->accept();
    }
}

void CDlgLogin::mouseMoveEvent(QMouseEvent *event)
{
    if (event->buttons() & Qt::LeftButton) {
        if (m_bDragging) {
            const int x = qRound(event->screenPos().x());
            const int y = qRound(event->screenPos().y());
            // The window moves by the distance since the last event, and that point becomes the
            // new reference.
            move(pos() + QPoint(x - m_nDragX, y - m_nDragY));
            m_nDragX = x;
            m_nDragY = y;
        }
        event->accept();
    }
}

void CDlgLogin::closeEvent(QCloseEvent *event)
{
    // Closing is handled as any dialog's; quitting the application happens only through the close
    // button.
    QDialog::closeEvent(event);
}
