#pragma once

#include <QHash>
#include <QObject>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QVariantList>

#include <array>
#include <functional>

// A handle on the project database for one piece of work: build it on the
// stack with currentProjectPath, run statements on `query` (each its own
// commit, or several in runInTransaction), close, drop it. Every handle
// shares the one named connection "PjrDBConnection", so handles must never
// be in use at the same time: building one ends the work of any other (it
// reopens the connection, or rolls back what is left open on it when the
// file is as the last handle left it).
class CDataBaseProject : public QObject
{
    Q_OBJECT

public:
    // One value per screen wall, index 0 for wall 1.
    using WallValues = std::array<int, 5>;

    static const char *const kConnectionName;

    // Opens the connection on the path (creating a missing file readable by
    // its owner only) and creates every missing table. No transaction is
    // open when it returns, even when the file refused the tables. A path
    // that cannot be opened is reported only by open(); until then every
    // statement simply fails.
    explicit CDataBaseProject(const QString &path);
    // A handle without connection or query.
    explicit CDataBaseProject(QObject *parent);
    ~CDataBaseProject() override;

    // A project kept as it is: every handle on this path opens its
    // connection read-only, so nothing is written to the file whoever runs
    // the console (file modes do not stop an administrator). For a project
    // the user chose not to make writable, or one that refuses writes, or
    // one that could not be read whole (`cause` tells why: what the console
    // holds of it may be defaults, which must never be stored over it). An
    // empty path ends it.
    static void setReadOnlyProject(const QString &path, const QSqlError &cause = QSqlError());
    static bool isReadOnlyProject(const QString &path);

    // Checks made before any handle touches a project file, each on a
    // connection of its own, waiting only briefly for another program's
    // lock. A missing or empty file passes them all: it is a new project.
    // The whole file read on a read-only connection: what makes it no sound
    // database (not SQLite, cut short, damaged), in the driver's words.
    // A file that cannot be read now (in use by another program, an I/O
    // error, an interrupted save that a read-only connection cannot roll
    // back) is not damaged: `unreadable` gets why.
    static QString damageOf(const QString &path, QSqlError *unreadable = nullptr);
    // Why the file takes no write (nor a read, when even that is refused);
    // no error when it does. The test write is rolled back, so the file
    // stays as it was.
    static QSqlError writeRefusalOf(const QString &path);

    // Why a write failed, in the user's language. A project kept read-only
    // (`path` names it) says so instead of what the driver reported.
    static QString failureReason(const QSqlError &error, const QString &path = QString());
    // Why a read failed, in the user's language.
    static QString readFailureReason(const QSqlError &error);
    // The failure lies with the file (read-only, full, in use, damaged), not
    // with one statement: every later write would fail alike.
    static bool refusesEveryWrite(const QSqlError &error);
    // Another program holds the file: the refusal ends when it lets go.
    static bool isInUse(const QSqlError &error);
    // The file is no sound database.
    static bool isDamage(const QSqlError &error);

    // While one lives, the console reads the project into what it shows and
    // later saves (the start, a login): a read that the file refuses
    // (another program's lock, an I/O error, a damaged page, an interrupted
    // save it cannot roll back) would leave defaults where the project's
    // rows belong, and the next save would store them over the project. So
    // such a refusal keeps the project read-only for the rest of the run,
    // at once, on the connection in use too. The owner tells the user. For
    // the thread that owns the project connection.
    class WholeLoad
    {
    public:
        WholeLoad();
        ~WholeLoad();
        WholeLoad(const WholeLoad &) = delete;
        WholeLoad &operator=(const WholeLoad &) = delete;

        // The first read refused while this load ran; invalid when every
        // read went through.
        QSqlError refusal() const { return m_refusal; }
        // What the user is told of the refusal; empty without one.
        QString notice() const;

    private:
        friend class CDataBaseProject;
        WholeLoad *m_outer = nullptr;
        QSqlError m_refusal;
    };

    // A change that does not reach the project is told to the user, once
    // for whatever one pass of the event loop did (an action writes many
    // rows; a read-only project refuses each of them). Core only collects:
    // a failed write on the project connection (an insert, update or delete,
    // the end of runInTransaction, the wall writers) is logged and kept, and
    // the next pass of the event loop hands the notice ("The change was not
    // stored in the project: the disk is full.") to the teller the main
    // window installs. A refusal of the whole file tells more than a
    // statement's own fault and takes its place. Without a teller the
    // failure is only logged. Installing or removing a teller drops what was
    // not told yet.
    //
    // After the file itself refused a statement (locked by another program,
    // read-only, full), the project connection stops waiting for a lock
    // until the pass ends: the rest of the action fails at once instead of
    // freezing the window for the driver's busy timeout at every statement.
    // Quiet writes and failed reads count as well.
    using WriteFailureTeller = std::function<void(const QString &notice)>;
    static void setWriteFailureTeller(WriteFailureTeller teller);
    // For a caller that tells the user about the failed change itself: its
    // message, followed on a line of its own by the notice not told yet,
    // which the teller then leaves out. The message alone when no write
    // failed since the teller last spoke.
    static QString withWriteFailure(const QString &message);
    // How many statements on the project connection met another program's
    // lock, waited the busy timeout out and failed, since the program
    // started: each one a frozen window.
    static int lockWaits();
    // While one lives, failed writes are left to the log and the caller:
    // for writes that are no change of the user's. The project save tells
    // its own outcome; what the device reports comes again at the next
    // refresh; the login's remembered name and a load's default rows are the
    // console's own bookkeeping. For the thread that owns the project
    // connection.
    class QuietWrites
    {
    public:
        QuietWrites();
        ~QuietWrites();
        QuietWrites(const QuietWrites &) = delete;
        QuietWrites &operator=(const QuietWrites &) = delete;
    };

    // Reopens the connection. Empty on success, otherwise the driver's text:
    // also for a file that opens but cannot be read as a database (not
    // SQLite, truncated) or cannot be written (unless it is kept read-only),
    // so that such a project is refused before any save runs into it.
    QString open();
    // Ends the handle's work: its statements are finished and what it left
    // uncommitted is rolled back. The connection stays open for the next
    // handle on the same unchanged file (a reopen costs a full read of the
    // schema); it is closed when the file cannot be stamped.
    void close();

    QSqlDatabase database;
    QSqlQuery *query = nullptr;

    // The one way values reach SQL: prepares the statement on `query` (or on
    // the given query) and binds the values to its "?" placeholders in order.
    // Text goes in as text, numbers as numbers, so quotes, "%1" and
    // non-ASCII names are stored as they are.
    //
    // On the handle, a statement is prepared once and kept: a rewrite of many
    // rows binds and runs the same statement for every row (SQLite would
    // otherwise parse it again each time), and so does a read run again
    // straight after itself. `query` then shares the result, rows and error
    // of the last statement run, as before.
    bool execBound(const QString &statement, const QVariantList &values = QVariantList());
    static bool execBound(QSqlQuery &query, const QString &statement,
                          const QVariantList &values = QVariantList());

    // Runs work inside one transaction: commits when it returns true, rolls
    // back otherwise, so a failed rewrite of many rows leaves the old rows.
    // The one way to commit on a handle: a commit the file refuses is a
    // failed write (reported, false, nothing of the work kept, `query`
    // holding why). Outside it every statement is its own commit.
    bool runInTransaction(const std::function<bool()> &work);

    // Runs the schema's creation statements and commits.
    void createProjectSchema();

    // Columns that older project files lack, added on first need.
    void upgradeCurOpenWindowFloatColumns();
    void upgradePlanJointOpenWindowFloatColumns();
    void upgradeScreenParametersMargin();
    void upgradePlanJointNameSceneColumns();
    void upgradePlanJointNamePlanColumns();
    void upgradeUserLimit();
    void upgradeUserTreeLimit();
    void upgradeUserOutputLimit();
    void upgradeInputItemColor();

    void createTitleMarqueeTable();

    // Bulk writers of the wall tables, each in one transaction; each returns
    // whether every statement succeeded.
    bool updateScreenResolutions(const WallValues &widths, const WallValues &heights);
    bool updateScreenRowsColumns(const WallValues &rows, const WallValues &columns,
                                 const WallValues &margins);
    // Rebuilds the direct-connect cells of all five walls (every cell off)
    // and forgets every stored open window, all in one transaction.
    bool resetScreenDirectConnection(const WallValues &rows, const WallValues &columns);

private:
    // Prepared statements of this handle by their text; dropped whenever
    // the connection closes or opens again.
    QHash<QString, QSqlQuery> m_prepared;
    // The read among them, run last (see execBound).
    QString m_lastRead;

    // close() without closing: true when the connection stays open for the
    // next handle.
    bool endWorkKeepingConnection();
    // close() ran (and the work was ended) since the last open.
    bool m_workEnded = false;

    // Hands a failed write to the teller (see setWriteFailureTeller).
    void reportWriteFailure(const QSqlError &error) const;
    static void reportWriteFailure(const QSqlError &error, const QString &path);
    // A failed statement of execBound: a write is reported, a read may
    // keep the project read-only (WholeLoad), any statement may end the
    // waiting for a lock.
    static void statementFailed(const QString &statement, const QSqlError &error, const QString &path);
    // A read that failed: true when the file refused it and a load was
    // running, which keeps the project read-only (see WholeLoad).
    static bool readRefused(const QSqlError &error, const QString &path);

    // Adds columns when the probe statement fails.
    void addColumnsUnlessProbeRuns(const char *probe, std::initializer_list<const char *> alters);
    void runAlters(std::initializer_list<const char *> alters);
};
