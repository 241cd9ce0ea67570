/*
 * Reads and edits a simulator project's SQLite file and exports its page pictures into folders.
 * The constructor opens the shared named connection and leaves a transaction open; write and
 * clearImageResources commit it. The one query serves every statement in turn, so the export
 * gathers the pages before it runs the per-page queries. Pictures are written only under the
 * chosen base folder, with names taken from numeric ids.
 */
#include "cdatabasesimulator.h"

#include "cdatabaseproject.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QVariant>

namespace {

// Example: page 12 picture 1 gives "12_1.png"; control 7's second picture gives "7_2.png".
const char *const kPicturePattern = "%1_%2.png";

// An id of the file as a number for a path; false for anything else
// ("../x", "7/..", empty, NULL).
bool idOf(const QVariant &value, qlonglong *id)
{
    // " 42 " gives 42; "../x", "7/.." and empty text fail to parse.
    bool ok = false;
    *id = value.toString().trimmed().toLongLong(&ok);
    return ok && !value.isNull();
}

// Whether `path` lies inside `base` once both are cleaned.
bool isUnder(const QString &base, const QString &path)
{
    // The trailing slash keeps "/out2/a" from passing as under "/out", and keeps the base itself
    // out.
    const QString root = QDir::cleanPath(QDir(base).absolutePath()) + QLatin1Char('/');
    return QDir::cleanPath(QDir(path).absolutePath()).startsWith(root);
}

void writePicture(const QString &base, const QString &path, const QByteArray &bytes)
{
    if (!isUnder(base, path))
        return;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    file.write(bytes);
    file.close();
}

} // namespace

const char *const CDataBaseSimulator::kConnectionName = "SimulatorDBConnection";

CDataBaseSimulator::CDataBaseSimulator(const QString &path)
    : QObject(nullptr)
{
    const QString name = QLatin1String(kConnectionName);
    database = QSqlDatabase::contains(name) ? QSqlDatabase::database(name, false)
                                            : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    database.setDatabaseName(path);
    if (!database.open())
        return;
    // Stays open until write or clearImageResources commits it.
    database.transaction();
    query = new QSqlQuery(database);
}

CDataBaseSimulator::CDataBaseSimulator(QObject *parent)
    : QObject(parent)
{
}

CDataBaseSimulator::~CDataBaseSimulator()
{
    delete query;
    query = nullptr;
    database = QSqlDatabase();
}

void CDataBaseSimulator::close()
{
    database.close();
}

bool CDataBaseSimulator::readProjectAddress(QString &hostIP, QString &deviceID)
{
    // Only the first row is read.
    if (!query || !query->exec(QStringLiteral("SELECT Project_HostIP,Project_DeviceID FROM ProjectEx ")))
        return false;
    if (!query->next())
        return false;
    hostIP = query->value(0).toString();
    deviceID = query->value(1).toString();
    return true;
}

bool CDataBaseSimulator::write(const QString &statement, const QVariant &value)
{
    // The single value is bound to the statement's one placeholder.
    if (!query || !CDataBaseProject::execBound(*query, statement, {value}))
        return false;
    // Ends the transaction the constructor opened; later writes take
    // effect at once.
    database.commit();
    return true;
}

int CDataBaseSimulator::setHostIP(const QString &hostIP)
{
    write(QStringLiteral("UPDATE ProjectEx SET Project_HostIP = ?"), hostIP);
    return 0;
}

int CDataBaseSimulator::setDeviceID(const QString &deviceID)
{
    write(QStringLiteral("UPDATE ProjectEx SET Project_DeviceID = ?"), deviceID);
    return 0;
}

bool CDataBaseSimulator::clearImageResources()
{
    if (!query || !query->exec(QStringLiteral("UPDATE ImageList SET ListResources = NULL")))
        return false;
    database.commit();
    return true;
}

bool CDataBaseSimulator::exportPageImages(const QString &baseFolder)
{
    // Fails only when the statement fails; rows with unusable ids are skipped below.
    if (!query || !query->exec(QStringLiteral("select ImgGroupID,PageType,ListResources from ImageList,SetOfPages "
                                              "where ImageList.ImgGroupID=SetOfPages.PageID")))
        return false;

    struct Page
    {
        qlonglong id;
        int type;
        QString objectFolder;
    };
    // Collected first: the second pass re-executes the same query, which would drop these rows
    // mid-read.
    QList<Page> pages;
    const QDir base(baseFolder);
    while (query->next()) {
        qlonglong id = 0;
        if (!idOf(query->value(0), &id))
            continue;
        const QString page = QString::number(id);
        const QString folder = base.filePath(page);
        const QString objectFolder = QDir(folder).filePath(QStringLiteral("obj"));
        // An existing folder makes mkdir fail harmlessly; the writes go on.
        base.mkdir(page);
        QDir(folder).mkdir(QStringLiteral("obj"));
        writePicture(baseFolder, QDir(folder).filePath(QString::fromLatin1(kPicturePattern).arg(page, QStringLiteral("1"))),
                     query->value(2).toByteArray());
        // Several pictures of one page come as several rows: the last one
        // stays as its picture, and each adds the page to the second pass.
        pages.append({id, query->value(1).toInt(), objectFolder});
    }

    for (const Page &page : qAsConst(pages)) {
        QString statement;
        // Type 1 pages match controls by MPageID, type 2 by SPageID; any other type gets no object
        // pictures.
        if (page.type == 1)
            statement = QStringLiteral("select ImgGroupID,ListResources from Imagelist,General where "
                                       "Imagelist.ImgGroupID=General.ID and General.MPageID = ? order by Imagelist.ImageID");
        else if (page.type == 2)
            statement = QStringLiteral("select ImgGroupID,ListResources from Imagelist,General where "
                                       "Imagelist.ImgGroupID=General.ID and General.SPageID = ? order by Imagelist.ImageID");
        else
            continue;
        // The page id went into the statement as a quoted text.
        if (!CDataBaseProject::execBound(*query, statement, {QString::number(page.id)}))
            continue;
        int count = 0;
        bool havePrevious = false;
        qlonglong previous = 0;
        while (query->next()) {
            qlonglong control = 0;
            if (!idOf(query->value(0), &control))
                continue;
            // Numbers repeated rows of one control in order: controls 7, 7, 9 write 7_1.png,
            // 7_2.png and 9_1.png.
            count = (havePrevious && control == previous) ? count + 1 : 1;
            writePicture(baseFolder,
                         QDir(page.objectFolder)
                             .filePath(QString::fromLatin1(kPicturePattern).arg(control).arg(count)),
                         query->value(1).toByteArray());
            previous = control;
            havePrevious = true;
        }
    }
    return true;
}
