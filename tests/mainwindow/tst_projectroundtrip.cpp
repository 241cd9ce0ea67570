// A saved project comes back whole. A user builds a project through the
// console against the fake device and saves it; the program is then started
// over that file the way the entry function starts it (settings, project,
// main window, login), once with an offline login and once with an online
// one, and saves again. Every table must come back row by row, and the
// reopened console must show what the user left.
//
// Each start of the program is a child copy of this test (LM_ROUNDTRIP_RUN
// names what the user does in it), so that every start begins with fresh
// process-wide state, as a real start does. The fake device lives in the
// parent, which serves it while it waits for the child.

#include "apppaths.h"
#include "carrangeview.h"
#include "cbasehost.h"
#include "cdatainputitem.h"
#include "cdatamatrixoutput.h"
#include "cdatamatrixoutputmgr.h"
#include "cdlginputormessage.h"
#include "cdlginputsignalset.h"
#include "cdlglogin.h"
#include "cdlgpoll.h"
#include "cdlgscreengroupsetting.h"
#include "cdlgsetcolor.h"
#include "cdlgsettext.h"
#include "citemmatrix.h"
#include "citemopenwindow.h"
#include "citemopenwindowtotalmgr.h"
#include "cmainview.h"
#include "cplanjointmgr.h"
#include "cplanmgr.h"
#include "csaveoutputgroup.h"
#include "cscenematrix.h"
#include "csceneopenwindow.h"
#include "ctreewidgetplan.h"
#include "ctreewidgetsignal.h"
#include "ctreewidgetsignalmgr.h"
#include "cvideopreviewitem.h"
#include "cvideopreviewwidget.h"
#include "cvideopreviewwidgetmgr.h"
#include "devicedbfixture.h"
#include "fakedevice.h"
#include "framelessfallback.h"
#include "mainwindowaccess.h"
#include "platform.h"
#include "projectchangeflags.h"
#include "settings.h"
#include "sharedtypes.h"
#include "startup.h"
#include "testappfolder.h"
#include "widget.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDataStream>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QToolButton>
#include <QTranslator>
#include <QUuid>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

const QString kUser = QStringLiteral("ADMIN");
const QString kPassword = QStringLiteral("qubex507");
// The device's own routing when the project is opened online: output 4
// shows input 7.
constexpr int kRoutedInput = 7;
constexpr int kRoutedOutput = 4;
// What a tour start during a copy of the device's database is told.
const QString kTourRefusal =
    QStringLiteral("A copy of the device's data is running, the tour cannot start until it has finished!");

// ---- the device ----

// 16 HDMI inputs; outputs 1-4 HDMI, 5-6 CAT5, 7-8 CAT-4K and 9-12 splice
// outputs "PJ-HDMI".
QByteArray portScan()
{
    QByteArray scan = "<Port/StartScanning>\r\n";
    for (int port = 1; port <= 16; ++port)
        scan += "<Port /" + QByteArray::number(port) + "/In/HDMI/V1/V2>\r\n";
    const char *outputs[] = {"HDMI", "HDMI", "HDMI", "HDMI", "CAT5", "CAT5", "CAT-4K", "CAT-4K",
                             "PJ-HDMI", "PJ-HDMI", "PJ-HDMI", "PJ-HDMI"};
    for (int port = 1; port <= 12; ++port)
        scan += "<Port /" + QByteArray::number(port) + "/Out/" + outputs[port - 1] + "/V1/V2>\r\n";
    return scan + "<Port/StopScanning>\r\n";
}

// The device's own database as it sends it. Its matrix plans change
// between the login and the refresh: plan 4 is gone from the device.
QByteArray deviceDatabase(const QString &path, const QStringList &matrixPlans, const QString &version)
{
    QStringList statements{
        "CREATE TABLE input_msg (id INTEGER, name TEXT)",
        "CREATE TABLE output_msg (id INTEGER, name TEXT)",
        "CREATE TABLE matrix_plan (id INTEGER, name TEXT)",
        "CREATE TABLE control_msg (ID INTEGER, Type INTEGER, Name TEXT, Cmd TEXT)",
        "INSERT INTO control_msg VALUES (1, 0, 'Projector ''on''', 'PWR ON')",
        "INSERT INTO control_msg VALUES (2, 1, 'Lights', '0xFF,0x01')",
        "CREATE TABLE ipc_msg (ID INTEGER, Name TEXT, URL TEXT)",
        "INSERT INTO ipc_msg VALUES (1, 'Gate cam', 'rtsp://127.0.0.1:8554/gate')",
        "CREATE TABLE user_msg (id INTEGER, name TEXT, password TEXT, rights TEXT, inputs TEXT, outputs TEXT)",
        "INSERT INTO user_msg VALUES (1, 'ADMIN', 'qubex507', '', '', '')",
        "CREATE TABLE database_ver (id INTEGER, version TEXT)",
        "INSERT INTO database_ver VALUES (1, '" + version + "')",
    };
    for (int port = 1; port <= 16; ++port)
        statements << QStringLiteral("INSERT INTO input_msg VALUES (%1, 'Source %1')").arg(port);
    for (int port = 1; port <= 8; ++port)
        statements << QStringLiteral("INSERT INTO output_msg VALUES (%1, 'Screen %1')").arg(port);
    statements << matrixPlans;
    for (int wall = 1; wall <= 5; ++wall)
        statements << QStringLiteral("CREATE TABLE splice_%1_plan (id INTEGER, name TEXT)").arg(wall);
    statements << "INSERT INTO splice_1_plan VALUES (1, 'Opening')";
    QFile::remove(path);
    QString error;
    if (!testdb::exec(path, statements, &error))
        qWarning() << error;
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// ---- the project file ----

QString field(const QVariant &value)
{
    return value.isNull() ? QStringLiteral("<null>") : value.toString();
}

// Every table of a project: its columns and its rows in row order. The
// automatic keys of rows that a save writes anew are left out: they only
// count the rows ever written. The matrix plans' numbers are their device
// slots and stay.
struct Table
{
    QStringList columns;
    QList<QStringList> rows;
};
using Snapshot = QMap<QString, Table>;

Snapshot snapshot(const QString &path)
{
    Snapshot tables;
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery query(db);
            QMap<QString, QString> definitions;
            query.exec(QStringLiteral("SELECT name, sql FROM sqlite_master WHERE type = 'table' "
                                      "AND name NOT LIKE 'sqlite_%'"));
            while (query.next())
                definitions.insert(query.value(0).toString(), query.value(1).toString());
            for (auto it = definitions.cbegin(); it != definitions.cend(); ++it) {
                Table table;
                QList<int> kept;
                query.exec(QStringLiteral("PRAGMA table_info([%1])").arg(it.key()));
                int index = 0;
                while (query.next()) {
                    const QString column = query.value(1).toString();
                    const bool automaticKey = query.value(5).toInt() == 1 && it.value().contains("AUTOINCREMENT")
                                              && column != QLatin1String("cpomn_ID");
                    if (!automaticKey) {
                        table.columns << column;
                        kept << index;
                    }
                    ++index;
                }
                query.exec(QStringLiteral("SELECT * FROM [%1] ORDER BY rowid").arg(it.key()));
                while (query.next()) {
                    QStringList row;
                    for (int column : qAsConst(kept))
                        row << field(query.value(column));
                    table.rows << row;
                }
                tables.insert(it.key(), table);
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return tables;
}

// The differences of `after` from `before`, one line per differing row.
QStringList differences(const Snapshot &before, const Snapshot &after)
{
    QStringList found;
    QStringList names = before.keys() + after.keys();
    names.removeDuplicates();
    for (const QString &name : qAsConst(names)) {
        if (!before.contains(name) || !after.contains(name)) {
            found << name + QStringLiteral(": table only in one snapshot");
            continue;
        }
        const Table &a = before[name];
        const Table &b = after[name];
        if (a.columns != b.columns) {
            found << name + QStringLiteral(": columns ") + a.columns.join(',') + QStringLiteral(" became ")
                         + b.columns.join(',');
            continue;
        }
        auto shown = [&](const QStringList &row) {
            QStringList parts;
            for (int i = 0; i < row.size(); ++i)
                parts << a.columns.at(i) + QLatin1Char('=') + row.at(i);
            return parts.join(QLatin1Char(' '));
        };
        if (a.rows.size() != b.rows.size())
            found << name + QStringLiteral(": %1 rows became %2").arg(a.rows.size()).arg(b.rows.size());
        for (int r = 0; r < qMax(a.rows.size(), b.rows.size()); ++r) {
            const QString left = r < a.rows.size() ? shown(a.rows.at(r)) : QStringLiteral("(none)");
            const QString right = r < b.rows.size() ? shown(b.rows.at(r)) : QStringLiteral("(none)");
            if (left != right)
                found << name + QStringLiteral(" row %1: ").arg(r + 1) + left + QStringLiteral("  ->  ") + right;
        }
    }
    return found;
}

// Sets one field of the rows whose `key` column holds `keyValue`; false
// when no row does.
bool setField(Snapshot &tables, const QString &table, const QString &key, const QString &keyValue,
              const QString &column, const QString &value)
{
    Table &t = tables[table];
    const int keyIndex = t.columns.indexOf(key);
    const int index = t.columns.indexOf(column);
    bool found = false;
    for (QStringList &row : t.rows) {
        if (keyIndex >= 0 && index >= 0 && row.at(keyIndex) == keyValue) {
            row[index] = value;
            found = true;
        }
    }
    return found;
}

QStringList column(const Snapshot &tables, const QString &table, const QString &name)
{
    QStringList values;
    const Table &t = tables.value(table);
    const int index = t.columns.indexOf(name);
    for (const QStringList &row : t.rows)
        values << (index >= 0 ? row.at(index) : QStringLiteral("?"));
    return values;
}

// ---- the program in a child process ----

// Answers the modal dialogs the console runs, as the user would: message
// boxes are confirmed and kept, expected dialogs get their action, any
// other dialog is cancelled and noted.
class ModalDriver : public QObject
{
public:
    using Action = std::function<void(QDialog *)>;

    QStringList notices;
    QStringList unexpected;

    ModalDriver()
    {
        connect(&m_timer, &QTimer::timeout, this, [this] { poll(); });
        m_timer.start(20);
    }
    void expect(const char *className, const Action &action) { m_expected.append({className, action}); }
    bool allAnswered() const { return m_expected.isEmpty(); }
    QStringList pending() const
    {
        QStringList names;
        for (const auto &entry : m_expected)
            names << QLatin1String(entry.first);
        return names;
    }

    // Types the text into the dialog's name field, key by key, and presses
    // its OK.
    static Action typeName(const QString &text)
    {
        return [text](QDialog *dialog) {
            for (QLineEdit *edit : dialog->findChildren<QLineEdit *>()) {
                if (!edit->isVisible() || edit->isReadOnly())
                    continue;
                edit->setFocus();
                edit->selectAll();
                QTest::keyClick(edit, Qt::Key_Backspace);
                QTest::keyClicks(edit, text);
                break;
            }
            const bool lowerCase = dialog->metaObject()->indexOfSlot("sl_ok()") >= 0;
            QMetaObject::invokeMethod(dialog, lowerCase ? "sl_ok" : "sl_Ok");
        };
    }

private:
    void poll()
    {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || modal == m_last)
            return;
        const QString className = QLatin1String(modal->metaObject()->className());
        if (className == QLatin1String("CDlgPoll") || className == QLatin1String("CDlgSavePjtProgress")
            || className == QLatin1String("CDlgProgress"))
            return; // shown modally without a loop of their own
        m_last = modal;
        if (auto *box = qobject_cast<CDlgInputOrMessage *>(modal)) {
            notices << box->titleLabel->text().trimmed() + QLatin1Char('|') + box->textLabel->text();
            box->okButton->click();
            return;
        }
        auto *dialog = qobject_cast<QDialog *>(modal);
        if (dialog && !m_expected.isEmpty() && className == QLatin1String(m_expected.first().first)) {
            const Action action = m_expected.takeFirst().second;
            action(dialog);
            return;
        }
        unexpected << className;
        if (dialog)
            dialog->reject();
        else
            modal->close();
    }

    QTimer m_timer;
    QPointer<QWidget> m_last;
    QList<QPair<const char *, Action>> m_expected;
};

// A check of the child: the message goes to the parent, which shows it.
struct ChildFailure
{
    QString message;
};

void require(bool condition, const QString &message)
{
    if (!condition)
        throw ChildFailure{message};
}

// A button of the main window, pressed as the user does.
void press(Widget &window, const char *button)
{
    auto *found = window.findChild<QPushButton *>(QLatin1String(button));
    require(found && found->isEnabled(), QStringLiteral("no enabled button ") + QLatin1String(button));
    found->click();
}

bool waitFor(const std::function<bool()> &condition, int ms)
{
    return QTest::qWaitFor(condition, ms);
}

QTreeWidgetItem *inputItem(int port)
{
    for (QTreeWidgetItem *item : g_pTreeWidgetSignalMgr->itemList()) {
        const CDataInputItem *record = g_pTreeWidgetSignalMgr->dataOfItem(item);
        if (record && record->m_nPort == port)
            return item;
    }
    return nullptr;
}

QStringList planLabels()
{
    QStringList labels;
    for (const QTreeWidgetItem *item : g_pPlanMgr->matrixPlanItems)
        labels << item->text(0);
    return labels;
}

// What the console shows of the project, one line per record, to compare
// one start with another.
QStringList consoleState()
{
    QStringList lines;
    for (int wall = 1; wall <= 5; ++wall) {
        CItemOpenWindowMgr *manager = g_pItemOpenWindowTotalMgr->findWindowMgr(wall);
        QList<CItemOpenWindow *> windows = manager ? manager->windows() : QList<CItemOpenWindow *>();
        std::sort(windows.begin(), windows.end(),
                  [](const CItemOpenWindow *a, const CItemOpenWindow *b) { return a->windowId() < b->windowId(); });
        for (const CItemOpenWindow *window : qAsConst(windows)) {
            const QRectF rect = window->geometry();
            lines << QStringLiteral("window wall %1 id %2 input %3 layer %4 at %5,%6 %7x%8%9")
                         .arg(wall)
                         .arg(window->windowId())
                         .arg(window->inputPort())
                         .arg(window->layer())
                         .arg(rect.x())
                         .arg(rect.y())
                         .arg(rect.width())
                         .arg(rect.height())
                         .arg(window->isLocked() ? QStringLiteral(" locked") : QString());
        }
    }
    for (CItemMatrix *cell : g_pDataMatrixOutputMgr->itemList()) {
        const CDataMatrixOutput *data = g_pDataMatrixOutputMgr->dataOfItem(cell);
        if (!data)
            continue;
        lines << QStringLiteral("output %1 card %2 '%3' colours %4 %5 font %6")
                     .arg(data->m_nPortOut)
                     .arg(data->m_nCardType)
                     .arg(data->m_strName, data->m_colorCur.name(), data->m_colorPre.name(),
                          data->m_pTextFormat->font().toString());
    }
    for (QTreeWidgetItem *item : g_pTreeWidgetSignalMgr->itemList()) {
        if (const CDataInputItem *record = g_pTreeWidgetSignalMgr->dataOfItem(item))
            lines << QStringLiteral("input %1 '%2'").arg(record->m_nPort).arg(item->text(0));
    }
    CVideoPreviewWidgetMgr *pages = CVideoPreviewWidgetMgr::instance();
    QStringList pageTexts;
    for (const CVideoPreviewWidgetMgr::Page &page : pages->pages()) {
        QStringList ports;
        for (int port : page)
            ports << QString::number(port);
        pageTexts << ports.join(QLatin1Char(','));
    }
    lines << QStringLiteral("preview pages %1, page %2").arg(pageTexts.join(QStringLiteral(" | "))).arg(pages->pageIndex());
    for (const QTreeWidgetItem *item : g_pPlanMgr->matrixPlanItems) {
        lines << QStringLiteral("matrix plan '%1' number %2%3")
                     .arg(item->text(0))
                     .arg(item->data(0, CTreeWidgetPlan::kNumberRole).toInt())
                     .arg(item->data(0, CTreeWidgetPlan::kPastedRole).toBool()
                              ? QStringLiteral(" pasted, row %1").arg(item->data(0, CTreeWidgetPlan::kRowRole).toInt())
                              : QString());
    }
    for (auto it = g_pPlanMgr->jointPlanMgrs.cbegin(); it != g_pPlanMgr->jointPlanMgrs.cend(); ++it)
        lines << QStringLiteral("splicing plans of '%1': %2").arg(it.key(), it.value()->planNames().join(QStringLiteral(", ")));
    for (QTreeWidgetItem *group : g_pSaveOutputGroup->m_listItems) {
        const CSaveOutputGroupItemData *data = g_pSaveOutputGroup->groupData(group);
        QStringList ports;
        for (quint32 port : data ? data->m_listPorts : QList<quint32>())
            ports << QString::number(port);
        lines << QStringLiteral("group '%1' outputs %2").arg(group->text(0), ports.join(QLatin1Char(',')));
    }
    return lines;
}

void writeState(const QStringList &lines, const QString &suffix = QString())
{
    QFile file(qEnvironmentVariable("LM_ROUNDTRIP_STATE") + suffix);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(lines.join(QLatin1Char('\n')).toUtf8());
}

void login(CDlgLogin &login, bool offline)
{
    auto *name = login.findChild<QLineEdit *>(QStringLiteral("etUserName"));
    auto *password = login.findChild<QLineEdit *>(QStringLiteral("etPassword"));
    name->clear();
    QTest::keyClicks(name, kUser);
    password->clear();
    QTest::keyClicks(password, kPassword);
    login.findChild<QCheckBox *>(QStringLiteral("Check_OfflineLogin"))->setChecked(offline);
    login.findChild<QPushButton *>(QStringLiteral("btnLogin"))->click();
}

// The live link is up and the device's port scan has rebuilt both trees.
bool scanLanded(Widget &window)
{
    if (!window.isConnected() || g_pDataMatrixOutputMgr->itemList().size() != 12
        || g_pTreeWidgetSignalMgr->itemList().size() != 16)
        return false;
    const CDataMatrixOutput *splice = g_pDataMatrixOutputMgr->dataOfPort(12);
    return splice && splice->m_nCardType == 24;
}

void selectOutputs(CSceneMatrix *scene, const QList<int> &ports)
{
    scene->clearSelection();
    for (int port : ports)
        g_pDataMatrixOutputMgr->itemOfPort(port)->setSelected(true);
}

// An entry of the output menu for the selected cells.
void chooseFromMenu(CSceneMatrix *scene, MatrixOutputMenu::Entry entry)
{
    std::unique_ptr<MatrixOutputMenu> menu = scene->buildContextMenu();
    require(menu && menu->shown(entry) && menu->action(entry)->isEnabled(),
            QStringLiteral("output menu entry %1 not offered").arg(int(entry)));
    menu->action(entry)->trigger();
}

// The user's work on a fresh project, online: the device's database copied
// by a refresh (a tour start during it is refused), then every kind of
// record the project keeps, saved; then a preview drop and a page turn,
// saved with no other change; then Quit.
void buildProject(Widget &window, CDlgLogin &loginWindow, ModalDriver &driver)
{
    login(loginWindow, false);
    require(waitFor([&] { return scanLanded(window) && planLabels().size() == 3; }, 30000),
            QStringLiteral("the online login did not bring the device's ports and plans: ") + planLabels().join(", "));
    QTest::qWait(1000);

    // Refresh; during its waits the user opens the matrix tour, checks all
    // and presses Start.
    CDlgPoll *poll = window.getDlgPoll();
    bool tourStarted = false;
    QTimer::singleShot(2000, &window, [&] {
        press(window, "btnPollMatrixPlan");
        poll->findChild<QPushButton *>(QStringLiteral("btn_check_all_poll"))->click();
        poll->findChild<QPushButton *>(QStringLiteral("m_pBtnBeginOrStop"))->click();
        tourStarted = poll->isTourRunning();
        poll->findChild<QPushButton *>(QStringLiteral("btnCloseDialog"))->click();
    });
    press(window, "btnRefresh");
    require(!tourStarted && !poll->isTourRunning(), QStringLiteral("a tour started while the device copy ran"));
    require(driver.notices.contains(QStringLiteral("Information|") + kTourRefusal),
            QStringLiteral("no tour refusal: ") + driver.notices.join(" / "));
    require(planLabels() == QStringList({QStringLiteral("Plan1：Day"), QStringLiteral("Plan2：Night")}),
            QStringLiteral("the refresh did not copy the device's plans: ") + planLabels().join(", "));
    require(waitFor([&] { return scanLanded(window); }, 10000), QStringLiteral("the refresh's scan did not land"));

    // Inputs: one renamed.
    CTreeWidgetSignal *inputs = window.getSignalTreeWidget();
    inputs->clearSelection();
    inputs->setCurrentItem(inputItem(3));
    inputItem(3)->setSelected(true);
    driver.expect("CDlgInputReName", ModalDriver::typeName(QStringLiteral("Lobby's cam")));
    QMetaObject::invokeMethod(inputs, "sl_ReName");

    // Outputs of every kind: the audio mode shows them all.
    press(window, "SendModeA");
    CSceneMatrix *scene = window.getMainView()->matrixScene();
    for (const auto &rename : {qMakePair(3, QStringLiteral("Stage")), qMakePair(9, QStringLiteral("Abcd")),
                               qMakePair(6, QStringLiteral("Cat's eye"))}) {
        selectOutputs(scene, {rename.first});
        // The output rename dialog has no meta-object of its own.
        driver.expect("CBaseDlgReName", ModalDriver::typeName(rename.second));
        chooseFromMenu(scene, MatrixOutputMenu::Rename);
    }
    // Font and colours are the matrix page's only for outputs of other
    // cards than splice cards.
    selectOutputs(scene, {5, 3});
    driver.expect("CDlgSetText", [](QDialog *dialog) {
        auto *text = static_cast<CDlgSetText *>(dialog);
        text->m_pBtnBold->click();
        text->m_pSizeBox->setCurrentText(QStringLiteral("20"));
        text->m_pBtnYes->click();
    });
    chooseFromMenu(scene, MatrixOutputMenu::Font);
    selectOutputs(scene, {7, 4});
    driver.expect("CDlgSetColor", [](QDialog *dialog) {
        auto *colours = static_cast<CDlgSetColor *>(dialog);
        colours->setCurrentRgb(10, 20, 30);
        colours->setPreviewRgb(40, 50, 60);
        colours->sl_sure();
    });
    chooseFromMenu(scene, MatrixOutputMenu::Background);
    // An output group.
    selectOutputs(scene, {1, 2});
    driver.expect("CDlgSaveGroup", ModalDriver::typeName(QStringLiteral("Front")));
    chooseFromMenu(scene, MatrixOutputMenu::NewGroup);
    scene->clearSelection();
    press(window, "SendModeV");

    // Windows on two walls, one of them locked.
    CArrangeView *view = window.getJointView();
    CSceneOpenWindow *wall1 = view->openWindowScene(1);
    CSceneOpenWindow *wall2 = view->openWindowScene(2);
    require(wall1->openWindow(QRectF(0, 0, 320, 180), 1) && wall1->openWindow(QRectF(320, 0, 320, 180.25), 2)
                && wall1->openWindow(QRectF(1040, 0, 240, 180), 3) && wall1->openWindow(QRectF(1040, 180, 240, 180), 4)
                && wall2->openWindow(QRectF(100.25, 40, 320, 180), 5) && wall2->openWindow(QRectF(500, 300, 160, 90), 6),
            QStringLiteral("a window was refused"));
    g_pItemOpenWindowTotalMgr->findWindowMgr(1)->windowWithId(2)->sl_LatchedPos();

    // Matrix plans: one saved as new, then copied and pasted.
    driver.expect("CDlgSavePlan", ModalDriver::typeName(QStringLiteral("Morning")));
    press(window, "saveMatrixPlan");
    require(planLabels().contains(QStringLiteral("Plan3：Morning")), QStringLiteral("no new plan: ") + planLabels().join(", "));
    CTreeWidgetPlan *plans = window.getPlanTreeWidget();
    plans->setCurrentItem(g_pPlanMgr->matrixPlanItems.at(planLabels().indexOf(QStringLiteral("Plan3：Morning"))));
    QMetaObject::invokeMethod(plans, "sl_Copy");
    QMetaObject::invokeMethod(plans, "sl_Past");
    // A splicing plan of wall 1.
    driver.expect("CDlgSaveJointPlan", ModalDriver::typeName(QStringLiteral("Evening")));
    press(window, "saveJointPlan");

    // Caption, screen-group settings.
    CDlgInputSignalSet *caption = window.getDlgInputSignalSet();
    caption->sl_InitRGB(200, 100, 50);
    caption->sl_InitPosition(12, 34);
    caption->sl_InitSize(24, 28);
    QMetaObject::invokeMethod(caption, "on_m_pBtnOK_clicked");
    // The screen group of wall 1 as the device reports it, applied.
    press(window, "screenGroupButton");
    auto *groups = window.findChild<CDlgScreenGroupSetting *>();
    require(groups->isVisible(), QStringLiteral("the screen-group dialog did not open"));
    groups->findChild<QPushButton *>(QStringLiteral("pushButton_Apply"))->click();

    require(driver.allAnswered(), QStringLiteral("a dialog did not open"));
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);

    // After that save: a drop of input 10 on preview cell 1 and a page turn,
    // both with the preview area shown and hidden again.
    auto *showPreview = window.findChild<QPushButton *>(QStringLiteral("showHideVideoBtn"));
    showPreview->click();
    CVideoPreviewWidget *panel = window.getVideoPreviewWidget();
    QTest::qWait(50);
    QByteArray payload;
    {
        QDataStream stream(&payload, QIODevice::WriteOnly);
        stream << qint32(10) << inputItem(10)->text(0);
    }
    auto *mime = new QMimeData;
    mime->setData(QLatin1String(CTreeWidgetSignal::kMimeType), payload);
    const QPoint target = panel->items.at(1)->mapTo(panel, panel->items.at(1)->rect().center());
    // The drag enters the panel, moves over the cell and drops there.
    QDragEnterEvent enter(target, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(panel, &enter);
    QDragMoveEvent move(target, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(panel, &move);
    QDropEvent drop(target, Qt::CopyAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(panel, &drop);
    delete mime;
    require(panel->items.at(1)->inputPort == 10, QStringLiteral("the drop did not reach preview cell 1"));
    press(window, "nextButton");
    require(CVideoPreviewWidgetMgr::instance()->pageIndex() == 1, QStringLiteral("the page did not turn"));
    showPreview->click();
    require(g_pProjectChangeFlags && !g_pProjectChangeFlags->any(), QStringLiteral("a change flag is set"));
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);

    writeState(consoleState());
    press(window, "exitButton");
    require(window.isQuitting(), QStringLiteral("Quit did not end the program"));
}

// A reopened project: shown as loaded, then saved by a save that writes
// every table from what the console holds, as after any edit, and Quit.
void reopenAndSave(Widget &window, CDlgLogin &loginWindow, bool offline)
{
    login(loginWindow, offline);
    require(waitFor([&] { return window.isVisible() && !g_pDataMatrixOutputMgr->itemList().isEmpty(); }, 30000),
            QStringLiteral("the login did not open the main window"));
    if (!offline) {
        // Connected, the port scan answered (it finds the ports the project
        // holds, so the outputs stay), and the routing the device reports
        // applied: someone switched input 7 to output 4 at the device.
        require(waitFor([&] {
                    const CDataMatrixOutput *routed = g_pDataMatrixOutputMgr->dataOfPort(kRoutedOutput);
                    return scanLanded(window) && routed && routed->m_nPortIn == kRoutedInput;
                },
                        30000),
                QStringLiteral("the online start did not settle"));
    }
    QTest::qWait(1000);
    writeState(consoleState());

    g_pProjectChangeFlags->inputsChanged = true;
    g_pProjectChangeFlags->outputsChanged = true;
    g_pProjectChangeFlags->openWindowsChanged = true;
    g_pProjectChangeFlags->groupsChanged = true;
    g_pProjectChangeFlags->matrixPlansChanged = true;
    g_pProjectChangeFlags->jointPlansChanged = true;
    QTest::keyClick(&window, Qt::Key_S, Qt::ControlModifier);
    press(window, "exitButton");
    require(window.isQuitting(), QStringLiteral("Quit did not end the program"));
}

// The entry function's start-up, then what the user does in this run.
// One start of the program, through the entry function's own sequence; the
// user's part of the run takes the main loop's place.
int runProgram(int argc, char **argv, const QByteArray &run)
{
    return Startup::runConsole(argc, argv, [&run](Widget &mainWindow, CDlgLogin &loginWindow) {
        int code = 0;
        ModalDriver driver;
        try {
            if (run == "build")
                buildProject(mainWindow, loginWindow, driver);
            else
                reopenAndSave(mainWindow, loginWindow, run == "offline");
            require(driver.unexpected.isEmpty(), QStringLiteral("unexpected dialogs: ") + driver.unexpected.join(", "));
        } catch (const ChildFailure &failure) {
            fprintf(stderr, "CHILD FAILED: %s\nnotices: %s\nunexpected dialogs: %s\nunopened dialogs: %s\n",
                    qPrintable(failure.message), qPrintable(driver.notices.join(QStringLiteral(" / "))),
                    qPrintable(driver.unexpected.join(QStringLiteral(", "))),
                    qPrintable(driver.pending().join(QStringLiteral(", "))));
            code = 3;
        }
        writeState(driver.notices, QStringLiteral(".notices"));
        return code;
    });
}

// What one start shows and the other does not, line by line.
QStringList shownDifferences(const QStringList &before, const QStringList &after)
{
    QStringList found;
    for (const QString &line : before) {
        if (!after.contains(line))
            found << QStringLiteral("gone: ") + line;
    }
    for (const QString &line : after) {
        if (!before.contains(line))
            found << QStringLiteral("new:  ") + line;
    }
    if (found.isEmpty() && before != after)
        found << QStringLiteral("the same records in another order");
    return found;
}

QStringList readLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
}

} // namespace

class TestProjectRoundTrip : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<FakeDevice> device;
    std::unique_ptr<TestAppFolder> folder;
    QByteArray loginDatabase;
    QByteArray refreshDatabase;
    int filesSent = 0;

    // Starts the program for one run and serves the device until it ends.
    bool runChild(const QByteArray &run, QStringList *state)
    {
        QProcess child;
        QProcessEnvironment env = folder->childEnvironment();
        env.insert(QStringLiteral("LM_ROUNDTRIP_RUN"), QString::fromLatin1(run));
        env.insert(QStringLiteral("LM_ROUNDTRIP_STATE"), folder->filePath(QStringLiteral("state-") + run));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(), QStringList());
        const bool ended = QTest::qWaitFor([&] { return child.state() == QProcess::NotRunning; }, 180000);
        const QByteArray output = child.readAll();
        if (!ended || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0) {
            child.kill();
            child.waitForFinished(5000);
            qWarning().noquote() << QString::fromUtf8(output.right(6000));
            return false;
        }
        *state = readLines(folder->filePath(QStringLiteral("state-") + run));
        return true;
    }

    // The device: 16 HDMI inputs and 12 outputs of four kinds; wall 1 has
    // 2 x 2 physical screens whose first two cells show the splice outputs
    // 9 and 10; its database has the version given.
    void scriptDevice(const QByteArray &version)
    {
        device->clearScript();
        device->answerHeartbeats();
        device->addReply("/^Protocol;", "<Protocol-Ver 1.3>\r\n");
        device->addReply("<EntrySys/", "<Verify Succeed!>");
        device->addReply("/:ScanPortType;", portScan());
        device->addReply("<^VIR>", "<VIR1,2,2>\r\n");
        device->addReply("<^MAP>", "<MAP1,1,9>\r\n<MAP1,2,10>\r\n");
        device->addReply("<SQ_Ver>", "<^SQ_Ver/" + version + ">");
    }

    static QString localVersion()
    {
        const QString name = QUuid::createUuid().toString();
        QString version;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(storageDatabasePath);
            if (db.open()) {
                QSqlQuery query(QStringLiteral("SELECT version FROM database_ver"), db);
                while (query.next())
                    version = query.value(0).toString();
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
        return version;
    }

private slots:
    void initTestCase()
    {
        device.reset(new FakeDevice);
        QVERIFY(device->start(false));
        folder.reset(new TestAppFolder(device->port()));
        QVERIFY(folder->isValid());
        folder->setConfig({{QStringLiteral("FirstBoot/result"), false}, {QStringLiteral("lang/current"), 1}});
        folder->applyToProcess();
        storageDatabasePath = folder->filePath(QStringLiteral("Project/kelvor.vjm"));

        const QStringList dayAndNight{"INSERT INTO matrix_plan VALUES (1, 'Day')",
                                      "INSERT INTO matrix_plan VALUES (2, 'Night')"};
        loginDatabase = deviceDatabase(folder->filePath(QStringLiteral("device-1.db")),
                                       dayAndNight + QStringList{"INSERT INTO matrix_plan VALUES (4, 'Weekend')"},
                                       QStringLiteral("5"));
        refreshDatabase = deviceDatabase(folder->filePath(QStringLiteral("device-2.db")), dayAndNight,
                                         QStringLiteral("6"));
        QVERIFY(!loginDatabase.isEmpty() && !refreshDatabase.isEmpty());

        // The first download is the login's, every later one a refresh's.
        connect(device.get(), &FakeDevice::bytesArrived, this, [this] {
            while (filesSent < device->count("<Get_SQ_File>")) {
                device->send("<SQ_Start>" + (filesSent == 0 ? loginDatabase : refreshDatabase) + "<SQ_End>");
                ++filesSent;
            }
        });
    }

    void savedProjectComesBackWhole()
    {
        scriptDevice("6");
        QStringList built;
        QVERIFY(runChild("build", &built));
        const Snapshot first = snapshot(currentProjectPath);

        // The first save holds what was built: the device's plans as the
        // refresh copied them, the new plan and its pasted copy, six
        // windows, twelve outputs besides the zoom row, and every other kind
        // of record the user made.
        QCOMPARE(column(first, QStringLiteral("CPlanOutMatrixName"), QStringLiteral("cpomn_PlanName")),
                 QStringList({QStringLiteral("Day"), QStringLiteral("Night"), QStringLiteral("Morning"),
                              QStringLiteral("Copy fromPlan3：Morning")}));
        QCOMPARE(first.value(QStringLiteral("CCurOpenWindowItemProperty")).rows.size(), 6);
        QCOMPARE(first.value(QStringLiteral("COutMatrix")).rows.size(), 13);
        const struct
        {
            const char *table;
            const char *column;
            QStringList values;
        } held[] = {
            {"CInputItem", "cii_Name", {"[3]Lobby's cam", "[16]Source 16"}},
            {"COutMatrix", "com_Name", {"Stage", "Abcd", "Cat's eye", "Screen 7"}},
            {"COutMatrix", "com_CardType", {"5", "18", "20", "24"}},
            {"COutMatrix", "com_CurColor", {"#0a141e"}},
            {"COutMatrix", "com_PreColor", {"#28323c"}},
            {"CCurOpenWindowItemProperty", "cowp_IsLock", {"1"}},
            {"CGroupItem", "cgi_Name", {"Front"}},
            {"CGroupItemData", "cgid_OutPort", {"1", "2"}},
            {"CPlanOutMatrixName", "cpomn_Pasted", {"1"}},
            {"CPlanJointName", "cpjn_PlanJointName", {"Opening", "Evening"}},
            {"CVideoPreview", "vp_CurID", {"1"}},
            {"CVideoPreviewProperty", "vpp_InPort", {"10"}},
            {"CCharSetting", "ccs_Color", {"#c86432"}},
            {"CScreenGroupSetting", "SGS_OutputNumber", {"9", "10"}},
            {"CCentralControlData", "Name", {"Projector 'on'", "Lights"}},
            {"CIPControlData", "Name", {"Gate cam"}},
            {"CTitleMarquee", "ctm_Speed", {"30"}},
        };
        for (const auto &record : held) {
            const QStringList stored = column(first, QLatin1String(record.table), QLatin1String(record.column));
            for (const QString &value : record.values)
                QVERIFY2(stored.contains(value), qPrintable(QStringLiteral("%1.%2 lacks %3: %4")
                                                                .arg(record.table, record.column, value,
                                                                     stored.join(QLatin1Char('|')))));
        }
        // Two outputs took a bold font of 20 points.
        const QStringList fonts = column(first, QStringLiteral("COutMatrix"), QStringLiteral("com_Font"));
        QCOMPARE(fonts.filter(QStringLiteral(",20,-1,5,75,")).size(), 2);
        QVERIFY(built.contains(QStringLiteral("preview pages 1,10,3,4 | 5,6,7,8 | 9,10,11,12 | 13,14,15,16, page 1")));

        // Offline: every table and everything shown comes back as it was.
        QStringList offline;
        QVERIFY(runChild("offline", &offline));
        const QStringList offlineShown = shownDifferences(built, offline);
        QVERIFY2(offlineShown.isEmpty(), qPrintable(offlineShown.join(QLatin1Char('\n'))));
        const QStringList offlineDifferences = differences(first, snapshot(currentProjectPath));
        QVERIFY2(offlineDifferences.isEmpty(), qPrintable(offlineDifferences.join(QLatin1Char('\n'))));

        // Online: the device holds the database the console already has,
        // and reports a routing of its own.
        scriptDevice(localVersion().toLatin1());
        device->addReply("Status.", "V:" + QByteArray::number(kRoutedInput) + "->" + QByteArray::number(kRoutedOutput)
                                        + ";\r\n");
        QStringList online;
        QVERIFY(runChild("online", &online));
        // Rows differ only where the device's replies change them: its
        // routing report gives output 4 its current input.
        Snapshot expected = first;
        QVERIFY(setField(expected, QStringLiteral("COutMatrix"), QStringLiteral("com_PortOut"),
                         QString::number(kRoutedOutput), QStringLiteral("com_PortIn"), QString::number(kRoutedInput)));
        const QStringList onlineDifferences = differences(expected, snapshot(currentProjectPath));
        QVERIFY2(onlineDifferences.isEmpty(), qPrintable(onlineDifferences.join(QLatin1Char('\n'))));
        const QStringList onlineShown = shownDifferences(built, online);
        QVERIFY2(onlineShown.isEmpty(), qPrintable(onlineShown.join(QLatin1Char('\n'))));
    }
};

int main(int argc, char **argv)
{
    const QByteArray run = qgetenv("LM_ROUNDTRIP_RUN");
    if (!run.isEmpty())
        return runProgram(argc, argv, run);
    QApplication app(argc, argv);
    TestProjectRoundTrip test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_projectroundtrip.moc"
