/*
 * Drives the user list dialog. setCurrentUser fixes the logged-in name and type, loadUsers fills
 * the table from CUser with only the rows that type may see, and a row click copies that user into
 * a locked form and decides which buttons work. Add or Edit unlock the form; Save checks it, hands
 * the change to CUserStore, reloads the table and locks the form again, with m_strOldName carrying
 * the edited row's name from Edit to Save. The Limit button reads the user's three rights lists,
 * runs CDlgUserLimitSet modally, then stores and sends what it produced. Every device change first
 * needs linkUp(), and status texts in lblMark clear through the single-shot timer.
 */
#include "cdlgusermanagement.h"
#include "ui_cdlgusermanagement.h"

#include "apppaths.h"
#include "cbasehost.h"
#include "cdatabaseproject.h"
#include "cdlginputormessage.h"
#include "cdlguserlimitset.h"
#include "cuserstore.h"
#include "userrights.h"

#include <QDebug>
#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QSqlQuery>
#include <QTcpSocket>
#include <QTimer>

namespace {

// Compared both with the stored user_Type values and with the logged-in type; rows stored as
// "Advanced User" are displayed under kUser.
const QString kAdministratorsGroup = QStringLiteral("Administrators");
const QString kUser = QStringLiteral("User");
const QString kAdvancedUser = QStringLiteral("Advanced User");
// The device's own administrator: never renamed to another type, never deleted.
const QString kBuiltInAdmin = QStringLiteral("ADMIN");
// Grey text given to a button that setButtonEnabled disables; an enabled button gets an empty
// style sheet back.
const QString kDisabledButtonStyle = QStringLiteral("color: rgb(98, 98, 98);");
// Role on each name cell that holds the row's user_Type as stored, which the Type column may show
// differently.
constexpr int kStoredTypeRole = Qt::UserRole;

} // namespace

// The store starts without a change log; setLogManager hands it the main window's log later.
CDlgUserManagement::CDlgUserManagement(QWidget *parent)
    : CDialog(parent)
    , ui(new Ui::CDlgUserManagement)
    , m_pStore(new CUserStore(nullptr, this))
    , m_pMarkTimer(new QTimer(this))
{
    ui->setupUi(this);
    setTitleWidget(ui->frame, ui->win);
    ui->tblUserList->horizontalHeader()->setStretchLastSection(true);
    ui->btnOK->setDefault(true);
    // Limit stays off until a row shown as "User" is clicked.
    setButtonEnabled(ui->btnUserLimit, false);
    connect(ui->btnUserLimit, &QPushButton::clicked, this, &CDlgUserManagement::sl_SetUserLimit);
    // Only Cancel and the close button close the dialog; Save is the form's own action.
    ui->btnOK->hide();
    // A row chosen with the arrow keys shows its user as a click does: Edit
    // and Delete are then in reach of the keyboard too.
    connect(ui->tblUserList->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        const QModelIndexList chosen = ui->tblUserList->selectionModel()->selectedRows();
        // An emptied selection leaves the form as it is.
        if (!chosen.isEmpty())
            on_tblUserList_clicked(chosen.first());
    });
    // The texts a language change gives, from the first showing on.
    retranslate();

    // The status text clears itself; the form is usable meanwhile.
    m_pMarkTimer->setSingleShot(true);
    connect(m_pMarkTimer, &QTimer::timeout, ui->lblMark, &QLabel::clear);
}

CDlgUserManagement::~CDlgUserManagement()
{
    delete ui;
}

void CDlgUserManagement::setLogManager(UserUpdateInfLogManager *logManager)
{
    // The store writes its add, update and delete entries to this same log.
    m_pLogManager = logManager;
    m_pStore->setChangeLog(logManager);
}

void CDlgUserManagement::setCurrentUser(const QString &name, const QString &type)
{
    m_strCurrentUserName = name;
    m_strCurrentUserType = type;
    // Only the exact administrators type gets Add, Delete and Limit; "User", "Advanced User" and
    // any other type have them hidden, whatever their enabled state.
    const bool administrator = type == kAdministratorsGroup;
    ui->btnAddUser->setVisible(administrator);
    ui->btnDeleteUser->setVisible(administrator);
    ui->btnUserLimit->setVisible(administrator);
}

void CDlgUserManagement::loadUsers()
{
    ui->cmbUserType->clear();
    // Example of the filters: a logged-in "User" lists only "User" rows, an "Advanced User" every
    // row but administrators, an administrator every row. Any other type returns early with the
    // selector emptied and the previous table kept.
    QString statement = QStringLiteral("SELECT user_Name, user_Type FROM CUser");
    QVariantList values;
    if (m_strCurrentUserType == kUser) {
        statement += QStringLiteral(" WHERE user_Type = ?");
        values << m_strCurrentUserType;
    } else if (m_strCurrentUserType == kAdvancedUser) {
        statement += QStringLiteral(" WHERE user_Type != ?");
        values << kAdministratorsGroup;
    } else if (m_strCurrentUserType != kAdministratorsGroup) {
        return;
    }
    // The selector only offers "User" here; the administrators entry appears only when a row click
    // narrows the selector to that row's type.
    ui->cmbUserType->addItem(kUser);

    QList<QPair<QString, QString>> users;
    {
        // The handle lives in its own scope, so it is closed and destroyed before the table is
        // filled.
        CDataBaseProject project(currentProjectPath);
        // A failed query leaves the list empty, and the table then has no rows.
        if (project.execBound(statement, values)) {
            while (project.query->next())
                users.append({project.query->value(0).toString(), project.query->value(1).toString()});
        }
        project.close();
    }

    // The list follows the table exactly: a deleted user leaves no empty row.
    ui->tblUserList->clearContents();
    ui->tblUserList->setRowCount(users.size());
    for (int row = 0; row < users.size(); ++row) {
        const QString storedType = users.at(row).second;
        auto *nameItem = new QTableWidgetItem(users.at(row).first);
        nameItem->setData(kStoredTypeRole, storedType);
        ui->tblUserList->setItem(row, 0, nameItem);
        // The Type column maps "Advanced User" to "User"; code that needs the real type reads
        // kStoredTypeRole through storedTypeOf.
        ui->tblUserList->setItem(row, 1, new QTableWidgetItem(storedType == kAdvancedUser ? kUser : storedType));
    }
}

void CDlgUserManagement::on_tblUserList_clicked(const QModelIndex &index)
{
    const QTableWidgetItem *nameItem = ui->tblUserList->item(index.row(), 0);
    const QTableWidgetItem *typeItem = ui->tblUserList->item(index.row(), 1);
    // Both cells are needed; a row missing either item is ignored.
    if (!nameItem || !typeItem)
        return;
    const QString name = nameItem->text();
    const QString typeCell = typeItem->text();

    ui->edtUserName->setText(name);
    ui->edtPassword1->clear();
    ui->edtPassword2->clear();
    // The selector is cut to one entry: administrators for an administrators row, "User" for every
    // other row.
    setSingleType(typeCell == kAdministratorsGroup ? kAdministratorsGroup : kUser);

    bool editable = true;
    // Administrators, and any logged-in type not named below, may edit every row; a logged-in
    // "User" may edit only the row of its own name.
    if (m_strCurrentUserType == kAdvancedUser)
        editable = name == m_strCurrentUserName || typeCell != kAdvancedUser;
    else if (m_strCurrentUserType == kUser)
        editable = name == m_strCurrentUserName;
    setButtonEnabled(ui->btnEditUser, editable);

    // The form stays read-only; Save waits for Edit or Add.
    setButtonEnabled(ui->btnSave, false);
    setButtonEnabled(ui->btnAddUser, true);
    setButtonEnabled(ui->btnDeleteUser, true);
    ui->edtPassword1->setEnabled(false);
    ui->edtPassword2->setEnabled(false);
    ui->edtUserName->setEnabled(false);
    ui->cmbUserType->setEnabled(false);
    ui->lblPassword2->setText(tr("Repeat"));
    // Rows stored as "Advanced User" also show "User", so they get Limit too.
    setButtonEnabled(ui->btnUserLimit, typeCell == kUser);
}

void CDlgUserManagement::on_btnAddUser_clicked()
{
    // An addition never takes the place of the row an earlier Edit opened.
    m_strOldName.clear();
    // New users can only get type "User", the selector's one entry.
    setSingleType(kUser);
    ui->edtUserName->setEnabled(true);
    ui->edtPassword1->setEnabled(true);
    ui->edtPassword2->setEnabled(true);
    ui->cmbUserType->setEnabled(true);
    setButtonEnabled(ui->btnSave, true);
    setButtonEnabled(ui->btnAddUser, false);
    setButtonEnabled(ui->btnUserLimit, false);
    setButtonEnabled(ui->btnDeleteUser, false);
    setButtonEnabled(ui->btnEditUser, false);
    ui->edtUserName->clear();
    ui->edtPassword1->clear();
    ui->edtPassword2->clear();
    // The label reads "Confirm" for a new password and "Repeat" while a row is shown or edited.
    ui->lblPassword2->setText(tr("Confirm"));
    ui->cmbUserType->setCurrentIndex(0);
}

void CDlgUserManagement::on_btnEditUser_clicked()
{
    // Only an administrator may pick the type; the selector still holds just the entry the clicked
    // row gave it.
    ui->cmbUserType->setEnabled(m_strCurrentUserType == kAdministratorsGroup);
    // An administrator's row keeps its name.
    if (ui->cmbUserType->currentText() != kAdministratorsGroup)
        ui->edtUserName->setEnabled(true);
    // Taken before the name field can change, so Save can still find the row by its old name.
    m_strOldName = ui->edtUserName->text();
    ui->edtPassword1->setEnabled(true);
    ui->edtPassword2->setEnabled(true);
    ui->lblPassword2->setText(tr("Repeat"));
    setButtonEnabled(ui->btnSave, true);
    setButtonEnabled(ui->btnAddUser, false);
    setButtonEnabled(ui->btnDeleteUser, false);
    setButtonEnabled(ui->btnUserLimit, false);
    setButtonEnabled(ui->btnEditUser, false);
}

void CDlgUserManagement::on_btnSave_clicked()
{
    const QString name = ui->edtUserName->text();
    const QString password = ui->edtPassword1->text();
    const QString type = ui->cmbUserType->currentText();
    // The checks run in order: empty name, the built-in admin with a non-administrator type, then
    // mismatched passwords; each refusal returns with the form still open for correction.
    if (name.isEmpty()) {
        showMark(tr("Please input user name"));
        return;
    }
    if (name == kBuiltInAdmin && type != kAdministratorsGroup) {
        // The selector keeps its entry, so the form still holds a valid type.
        showMark(tr("User admin cannot change limit！"));
        return;
    }
    if (password != ui->edtPassword2->text()) {
        showMark(tr("The password is no the same as last one, please retype！"));
        return;
    }

    // An empty list holds no row to change: the entry is a new user, as in
    // any other list.
    const bool change = !m_strOldName.isEmpty() && isUserListed(m_strOldName);
    // Example: editing "bob" into "amy" while "amy" is listed is refused, while keeping the name
    // "bob" is not; adding "bob" while "bob" is listed is refused.
    if ((change && name != m_strOldName && isUserListed(name)) || (!change && isUserListed(name))) {
        showMark(tr("User Already Exists!"));
    } else if (!linkUp()) {
        showMark(tr("Change Failed , No device Connected!"));
    } else if (change) {
        const bool done = m_pStore->updateUser(m_strOldName, name, password, type);
        // Reloaded whatever the store returned, so the table shows what CUser now holds.
        loadUsers();
        showMark(done ? tr("Change Succeed!") : tr("Change Failed!"));
    } else {
        const bool done = m_pStore->insertUser(name, password, type);
        loadUsers();
        showMark(done ? tr("Add user succeed!") : tr("Change Failed!"));
    }
    // Reached by every outcome past the input checks, a duplicate name or a lost link included, so
    // another attempt starts again from Edit or Add.
    resetAfterSave();
}

void CDlgUserManagement::resetAfterSave()
{
    // Cleared so that a Save without a fresh Edit counts as an addition.
    m_strOldName.clear();
    ui->edtPassword1->setEnabled(false);
    ui->edtPassword2->setEnabled(false);
    ui->edtUserName->setEnabled(false);
    ui->cmbUserType->setEnabled(false);
    setButtonEnabled(ui->btnUserLimit, false);
    setButtonEnabled(ui->btnAddUser, true);
    // Delete and Edit come back only with the next row click.
    setButtonEnabled(ui->btnDeleteUser, false);
    setButtonEnabled(ui->btnEditUser, false);
    setButtonEnabled(ui->btnSave, false);
}

void CDlgUserManagement::on_btnDeleteUser_clicked()
{
    const QString name = ui->edtUserName->text();
    // The built-in admin is refused only while the table has rows; with no rows the name cannot be
    // listed anyway.
    if (ui->tblUserList->rowCount() > 0 && name == kBuiltInAdmin) {
        showMark(tr("User ADMIN cannot delete！"));
        return;
    }
    // Checked against the table, so only names visible to the logged-in type can be deleted.
    if (!isUserListed(name)) {
        showMark(tr("The user delete is not exists, please selelct again"));
        return;
    }
    if (!linkUp()) {
        // Not cleared later: the timer is stopped and the text stays until the next status text.
        showMark(tr("Change Failed , No device Connected!"), false);
        return;
    }
    // The row's own type, so that an "Advanced User" (listed as "User")
    // reaches the device as well.
    const bool done = m_pStore->deleteUser(name, storedTypeOf(name));
    loadUsers();
    // These buttons stay off until another row is clicked; Add keeps its state.
    ui->btnUserLimit->setEnabled(false);
    ui->btnEditUser->setEnabled(false);
    ui->btnSave->setEnabled(false);
    ui->btnDeleteUser->setEnabled(false);
    showMark(done ? tr("Delete Succeed！") : tr("Change Failed!"));
}

void CDlgUserManagement::sl_SetUserLimit()
{
    // The user is the one whose row was last shown in the form.
    const QString name = ui->edtUserName->text();
    m_pStore->readUserLimit(name, &m_strFunctionLimits);
    m_pStore->readUserTreeLimit(name, &m_strInputLimits);
    m_pStore->readUserOutputLimit(name, &m_strOutputLimits);
    setUserLimits(m_strFunctionLimits, m_strInputLimits, m_strOutputLimits);

    // Parented to this dialog's parent widget, not to this dialog.
    CDlgUserLimitSet editor(parentWidget());
    editor.setFunctionRights(m_strFunctionLimits);
    editor.setInputLimits(m_strInputLimits);
    editor.setOutputLimits(m_strOutputLimits);
    editor.exec();
    // Cancel or close leaves CUser and the device untouched.
    if (!editor.isAccepted())
        return;
    // The link is checked after the edit, so rights edited while the device is away are dropped
    // with a notice.
    if (!linkUp()) {
        notice(tr("Change Failed , No device Connected!"));
        return;
    }
    if (!storeUserLimits(name, editor.limitText(), editor.inputLimitText(), editor.outputLimitText())) {
        notice(CDataBaseProject::withWriteFailure(tr("Change Failed!")));
        return;
    }
    // The commands look the row up by name and type, so the stored type is needed; an "Advanced
    // User" row would not match "User".
    const QString type = storedTypeOf(name);
    // The account record goes first, carrying the function rights text, then the output and input
    // port rights.
    m_pStore->sendUserAccount(name, type);
    m_pStore->sendUserOutputRights(name, type);
    m_pStore->sendUserInputRights(name, type);
}

bool CDlgUserManagement::storeUserLimits(const QString &name, const QString &limit, const QString &treeLimit,
                                         const QString &outputLimit)
{
    const QString statement =
        QStringLiteral("UPDATE CUser SET user_Limit=?,user_TreeLimit=?,user_OutputLimit=? WHERE user_Name=?");
    bool stored = false;
    {
        CDataBaseProject project(currentProjectPath);
        // Columns missing from older project files are added before the update names them.
        project.upgradeUserLimit();
        project.upgradeUserTreeLimit();
        project.upgradeUserOutputLimit();
        stored = project.execBound(statement, {limit, treeLimit, outputLimit, name});
        if (!stored)
            qDebug() << "update cuser limit failed! :" << statement;
        project.close();
    }
    // False only when the statement failed; the statement goes to the debug log.
    return stored;
}

void CDlgUserManagement::on_btnOK_clicked()
{
    // All three buttons only close the dialog; nothing pending in the form is saved.
    close();
}

void CDlgUserManagement::on_btnCancel_clicked()
{
    close();
}

void CDlgUserManagement::on_btnCloseDialog_clicked()
{
    close();
}

// Searches the table, not CUser, so a name hidden by the type filter counts as free here. Example:
// an "Advanced User" adding a name an administrator holds passes this check, and insertUser then
// refuses it with its own count.
bool CDlgUserManagement::isUserListed(const QString &name) const
{
    for (int row = 0; row < ui->tblUserList->rowCount(); ++row) {
        const QTableWidgetItem *item = ui->tblUserList->item(row, 0);
        if (item && item->text() == name)
            return true;
    }
    return false;
}

QString CDlgUserManagement::storedTypeOf(const QString &name) const
{
    for (int row = 0; row < ui->tblUserList->rowCount(); ++row) {
        const QTableWidgetItem *item = ui->tblUserList->item(row, 0);
        if (item && item->text() == name)
            return item->data(kStoredTypeRole).toString();
    }
    // An unlisted name falls back to the selector's text, the type the form would store.
    return ui->cmbUserType->currentText();
}

bool CDlgUserManagement::linkUp() const
{
    // The gateway's flag alone lags behind a dropped socket; a change is only
    // made when its user command can really leave.
    const CBaseHost *host = CBaseHost::instance();
    // Each pointer is tested before the next is dereferenced, so a missing link or socket reads as
    // down.
    return host->connected && host->link && host->link->socket
           && host->link->socket->state() == QAbstractSocket::ConnectedState;
}

void CDlgUserManagement::showMark(const QString &text, bool clearLater)
{
    ui->lblMark->setText(text);
    if (clearLater)
        clearMarkLater();
    else
        m_pMarkTimer->stop();
}

void CDlgUserManagement::clearMarkLater()
{
    // Restarting a running single-shot timer gives the newest text the full kMarkClearMs.
    m_pMarkTimer->start(kMarkClearMs);
}

void CDlgUserManagement::setButtonEnabled(QPushButton *button, bool enabled)
{
    button->setEnabled(enabled);
    // An empty style sheet returns the button to the dialog's normal look.
    button->setStyleSheet(enabled ? QString() : kDisabledButtonStyle);
}

void CDlgUserManagement::setSingleType(const QString &type)
{
    // Clearing first keeps the selector at exactly one entry.
    ui->cmbUserType->clear();
    ui->cmbUserType->addItem(type);
    ui->cmbUserType->setCurrentIndex(0);
}

void CDlgUserManagement::notice(const QString &text)
{
    // Modal; returns once the notice is closed.
    CDlgInputOrMessage box(CDlgInputOrMessage::Notice, tr("Tip"), text, QString(), this);
    box.exec();
}

void CDlgUserManagement::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Handled here without the base class, which sees only the other events.
        retranslate();
        return;
    }
    CDialog::changeEvent(event);
}

void CDlgUserManagement::retranslate()
{
    ui->lblUserManagement->setText(tr("User manage"));
    ui->grpUserList->setTitle(tr("User list"));
    ui->grpUserManagement->setTitle(tr("User Manage"));
    ui->tblUserList->setHorizontalHeaderLabels({tr("User name"), tr("Type")});
    ui->lblUserName->setText(tr("User name："));
    ui->lblPassword1->setText(tr("Password："));
    // Resets the label to "repeat" whatever mode the form is in; the click handlers set their own
    // text.
    ui->lblPassword2->setText(tr("repeat"));
    ui->lblUserType->setText(tr("Type"));
    ui->btnUserLimit->setText(tr("Limit"));
    ui->btnAddUser->setText(tr("Add"));
    ui->btnDeleteUser->setText(tr("Delete"));
    ui->btnSave->setText(tr("Save"));
    ui->btnEditUser->setText(tr("Edit"));
    ui->btnOK->setText(tr("Ok"));
    ui->btnCancel->setText(tr("Cancel"));
}
