/*
 * Declares the project database's tables and indexes as data and creates whichever ones an SQLite
 * file lacks. kTables pairs each table name with its column text, and statementOf turns an entry
 * into CREATE TABLE IF NOT EXISTS. tableNames and createStatement expose that text to other code.
 * createProjectSchema reads sqlite_master once, then runs the statement for each missing table and
 * each missing index of kIndexes, reusing the one query it is given. Type names are kept as
 * written: SQLite takes any name and picks affinity from it, so "INTERGER" contains INT and gets
 * integer affinity, and "VCHAR" contains CHAR and gets text affinity.
 */
#include "projectschema.h"

#include "cdatabaseproject.h"

#include <QSet>
#include <QSqlQuery>

namespace {

// Both strings go into SQL as they are, so they must stay plain identifiers and valid column text.
struct TableDefinition
{
    const char *name;
    const char *columns;
};

// Columns of the matrix output rows; matrix plans store the same columns
// under their own prefix.
#define LM_OUT_MATRIX_COLUMNS(p)                                                                   \
    p "PortIn INTERGER, " p "PlanPortIn INTERGER, " p "PortOut INTERGER, " p "Name VCHAR, "         \
    p "CurColor VCHAR, " p "PreColor VCHAR, " p "Font VCHAR, " p "CardType INTERGER, "              \
    p "Resolution VCHAR, " p "Temperature FLOAT, " p "MCUVersion VCHAR, " p "FPGAVersion VCHAR, "   \
    p "Bright INTERGER, " p "Contrast INTERGER, " p "Saturation INTERGER, " p "Sharp INTERGER, "    \
    p "Red INTERGER, " p "Green INTERGER, " p "Blue INTERGER"

// Adjacent string literals join at compile time, so LM_OUT_MATRIX_COLUMNS("com_") becomes one
// literal starting "com_PortIn INTERGER, com_PlanPortIn INTERGER". COutMatrix and CPlanOutMatrix
// therefore share one column list and differ only in prefix and in cpom_PlanName. The order of
// this array is the order of creation and of tableNames.
const TableDefinition kTables[] = {
    {"CInputItem",
     "cii_ID INTEGER PRIMARY KEY AUTOINCREMENT, cii_Port INTERGER, cii_Name VCHAR, "
     "cii_CardType INTERGER, cii_Resolution VCHAR, cii_Temperature FLOAT, cii_MCUVersion VCHAR, "
     "cii_FPGAVersion VCHAR, cii_Bright INTERGER, cii_Contrast INTERGER, cii_Saturation INTERGER, "
     "cii_Sharp INTERGER, cii_Red INTERGER, cii_Green INTERGER, cii_Blue INTERGER, "
     "cii_Color VCHAR DEFAULT '#000000'"},
    {"COutMatrix", "com_ID INTEGER PRIMARY KEY AUTOINCREMENT, " LM_OUT_MATRIX_COLUMNS("com_")},
    {"CPlanOutMatrixName",
     "cpomn_ID INTEGER PRIMARY KEY AUTOINCREMENT, cpomn_PlanName VCHAR, cpomn_PlanDescribe VCHAR, "
     "cpomn_PlanSelect BOOL DEFAULT FALSE, cpomn_PlanDelayTime INTERGER"},
    {"CPlanOutMatrix",
     "cpom_ID INTEGER PRIMARY KEY AUTOINCREMENT, cpom_PlanName VCHAR, " LM_OUT_MATRIX_COLUMNS("cpom_")},
    {"CMatrixPlanGroupItem",
     "cmpgi_ID INTEGER PRIMARY KEY AUTOINCREMENT, cmpgi_PlanName VCHAR, cmpgi_Name VCHAR, "
     "cmpgi_CurColor VCHAR, cmpgi_PreColor VCHAR, cmpgi_InPort INTERGER DEFAULT 0"},
    {"CMatrixPlanGroupItemData",
     "cmpgid_ID INTEGER PRIMARY KEY AUTOINCREMENT, cmpgid_PlanName VCHAR, cmpgid_Name VCHAR, "
     "cmpgid_OutPort INTERGER"},
    {"CUser",
     "user_ID INTEGER PRIMARY KEY AUTOINCREMENT, user_Name VCHAR, user_Password VCHAR, "
     "user_Type VCHAR, user_Limit VCHAR, user_TreeLimit VCHAR, user_OutputLimit VCHAR, "
     "user_MemoryPassword BOOL DEFAULT false"},
    {"CCurUser", "ccu_ID INTEGER PRIMARY KEY, ccu_Name VCHAR"},
    {"CProgrammable",
     "programmable_ID INTEGER PRIMARY KEY AUTOINCREMENT, programmable_ButtonName VCHAR, "
     "programmable_CodeSending VCHAR, "
     "programmable_UserID INTEGER CONSTRAINT FK_User_Programmable REFERENCES CUser(user_ID) "
     "ON DELETE CASCADE ON UPDATE CASCADE, "
     "programmable_Date VCHAR, programmable_FromTab VCHAR"},
    {"CScreenParameters",
     "ID INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, SP_ScreenWallNum INTEGER, SP_Row INTEGER, "
     "SP_Column INTEGER, SP_ResolutionWidth INTEGER, SP_ResolutionHeight INTEGER, "
     "SP_IsOpenWindowModel BOOL DEFAULT TRUE, SP_OpenWindowZoom INTEGER DEFAULT 20, "
     "SP_DirectConnectZoom INTEGER DEFAULT 140, SP_MarginPix INTEGER DEFAULT 0"},
    {"CScreenDirectConnection",
     "ID INTEGER NOT NULL PRIMARY KEY AUTOINCREMENT, SDC_ScreenWallNum INTEGER, "
     "SDC_ItemRow INTEGER, SDC_ItemColumn INTEGER, SDC_ItemState BOOL DEFAULT false"},
    {"CCurOpenWindowItemProperty",
     "cowp_ID INTEGER PRIMARY KEY AUTOINCREMENT, cowp_SceneID INTERGER, cowp_wID INTERGER, "
     "cowp_InputID INTERGER, cowp_Level INTERGER, cowp_Top INTERGER, cowp_Left INTERGER, "
     "cowp_Width INTERGER, cowp_Height INTERGER, cowp_IsVideo BOOLEAN, cowp_IsLock BOOLEAN, "
     "cowp_fTop FLOAT, cowp_fLeft FLOAT, cowp_fWidth FLOAT, cowp_fHeight FLOAT"},
    {"CPlanJointName",
     "cpjn_ID INTEGER PRIMARY KEY AUTOINCREMENT, cpjn_PlanJointName VCHAR, "
     "cpjn_PlanJointID INTERGER, cpjn_SceneName VCHAR, cpjn_SceneIndex INTERGER, "
     "cpjn_LeftScreenName VCHAR, cpjn_CenterScreenName VCHAR, cpjn_RightScreenName VCHAR, "
     "cpjn_OtherScreenName VCHAR"},
    {"CPlanJointOpenWindow",
     "cpjow_ID INTEGER PRIMARY KEY AUTOINCREMENT, cpjow_PlanJointName VCHAR, "
     "cpjow_SceneID INTERGER, cpjow_wID INTERGER, cpjow_InputID INTERGER, cpjow_Level INTERGER, "
     "cpjow_Top INTERGER, cpjow_Left INTERGER, cpjow_Width INTERGER, cpjow_Height INTERGER, "
     "cpjow_Zoom INTERGER, cpjow_IsVideo BOOLEAN, cpjow_fTop FLOAT, cpjow_fLeft FLOAT, "
     "cpjow_fWidth FLOAT, cpjow_fHeight FLOAT"},
    {"CPlanDirectConnect",
     "pdc_ID INTEGER PRIMARY KEY AUTOINCREMENT, pdc_PlanJointName VCHAR, pdc_SceneID INTERGER, "
     "pdc_Row INTERGER, pdc_Column INTERGER, pdc_Width INTERGER, pdc_Height INTERGER, "
     "pdc_Zoom INTERGER"},
    {"CPlanDirectConnectProperty",
     "pdcp_ID INTEGER PRIMARY KEY AUTOINCREMENT, pdcp_PlanJointName VCHAR, "
     "pdcp_SceneID INTERGER, pdcp_Row INTERGER, pdcp_Column INTERGER, pdcp_Port INTERGER, "
     "pdcp_ScreenStatus INTERGER, pdcp_SignalType INTERGER"},
    {"CPlanIPInputCard",
     "cpii_ID INTEGER PRIMARY KEY AUTOINCREMENT, cpii_PlanName VCHAR, cpii_Channel INTERGER, "
     "cpii_IP VARCHAR"},
    {"CVideoPreview",
     "vp_ID INTEGER PRIMARY KEY AUTOINCREMENT, vp_TotalPageCount INTERGER, vp_CurID INTERGER, "
     "vp_IsShow BOOLEAN"},
    {"CVideoPreviewProperty",
     "vpp_ID INTEGER PRIMARY KEY AUTOINCREMENT, vpp_OneVideo INTERGER, vpp_InPort INTERGER, "
     "vpp_OutPort INTERGER, vpp_Resolution VCHAR"},
    {"CScreenGroupSetting",
     "SGS_ID INTEGER PRIMARY KEY AUTOINCREMENT, SGS_ScreenID INTERGER, SGS_Index INTERGER, "
     "SGS_OutputNumber INTERGER"},
    {"CProjectEx", "project_ID INTEGER PRIMARY KEY AUTOINCREMENT, project_Version VCHAR"},
    {"CGroupItem",
     "cgi_ID INTEGER PRIMARY KEY AUTOINCREMENT, cgi_Name VCHAR, cgi_CurColor VCHAR, "
     "cgi_PreColor VCHAR"},
    {"CGroupItemData",
     "cgid_ID INTEGER PRIMARY KEY AUTOINCREMENT, cgid_Name VCHAR, cgid_InPort INTERGER, "
     "cgid_OutPort INTERGER"},
    {"CTitleMarquee",
     "ctm_ID INTEGER PRIMARY KEY AUTOINCREMENT, ctm_Direct VCHAR, ctm_Speed INTERGER, "
     "ctm_Font VCHAR, ctm_FontColor VCHAR, ctm_FontBackground VCHAR, ctm_ShowTimeType INTERGER, "
     "ctm_Text VCHAR"},
    {"CCharSetting",
     "ccs_ID INTEGER PRIMARY KEY, ccs_Color VCHAR, ccs_PosX INTERGER, ccs_PosY INTERGER, "
     "ccs_Width INTERGER, ccs_Height INTERGER, ccs_Status BOOLEAN"},
    {"CPreviewCardIP", "Index_ID INTEGER PRIMARY KEY, IP_Field VCHAR"},
    {"CCentralControlData", "ID INTEGER PRIMARY KEY, Type INTERGER, Name VCHAR, Cmd VCHAR"},
    {"CIPControlData", "ID INTEGER PRIMARY KEY, Name VCHAR, URL VCHAR"},
};

#undef LM_OUT_MATRIX_COLUMNS

// One CREATE INDEX: its name, the table it belongs to and the comma-separated column text.
struct IndexDefinition
{
    const char *name;
    const char *table;
    const char *columns;
};

// The lookups of the plan save, overwrite, rename, delete and load: a large
// installation keeps tens of thousands of plan rows, and every one of these
// statements scanned them all. Indexes change no row and no declared type,
// so older and newer versions read the same file with the same queries.
const IndexDefinition kIndexes[] = {
    {"CPlanOutMatrix_PlanName_PortOut", "CPlanOutMatrix", "cpom_PlanName, cpom_PortOut"},
    {"CMatrixPlanGroupItem_PlanName", "CMatrixPlanGroupItem", "cmpgi_PlanName"},
    {"CMatrixPlanGroupItemData_PlanName_Name", "CMatrixPlanGroupItemData", "cmpgid_PlanName, cmpgid_Name"},
    {"CPlanIPInputCard_PlanName", "CPlanIPInputCard", "cpii_PlanName"},
    {"CPlanJointOpenWindow_PlanJointName_SceneID", "CPlanJointOpenWindow", "cpjow_PlanJointName, cpjow_SceneID"},
};

QString statementOf(const TableDefinition &table)
{
    // The name is not quoted, which works only because every name in kTables is a plain
    // identifier.
    return QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (%2)")
        .arg(QLatin1String(table.name), QLatin1String(table.columns));
}

} // namespace

namespace ProjectSchema {

// The names come back in kTables order.
QStringList tableNames()
{
    QStringList names;
    for (const TableDefinition &table : kTables)
        names << QLatin1String(table.name);
    return names;
}

// The match is exact and case-sensitive; an unknown name returns a null QString, which is also
// empty.
QString createStatement(const QString &table)
{
    for (const TableDefinition &definition : kTables) {
        if (table == QLatin1String(definition.name))
            return statementOf(definition);
    }
    return QString();
}

} // namespace ProjectSchema

// False when the file refuses writes, or when some table is missing and could not be created.
// Index failures never change the result.
bool createProjectSchema(QSqlQuery &query)
{
    // What the file has is read once: a statement for a table or index that
    // is there would only be parsed to do nothing, and most opens find them
    // all.
    QSet<QString> present;
    // Identifiers in SQLite ignore case, so names are compared in lowercase and an existing
    // "cuser" counts as CUser.
    if (query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type IN ('table', 'index')"))) {
        while (query.next())
            present.insert(query.value(0).toString().toLower());
    } else if (CDataBaseProject::refusesEveryWrite(query.lastError())) {
        return false;
    }
    // finish releases the SELECT's result before the same query object runs the CREATE statements.
    query.finish();
    const auto isPresent = [&present](const char *name) {
        return present.contains(QString::fromLatin1(name).toLower());
    };
    bool complete = true;
    for (const TableDefinition &table : kTables) {
        // exec runs only for tables the lookup did not find.
        if (isPresent(table.name) || query.exec(statementOf(table)))
            continue;
        // The file itself refuses (another program's lock, a full disk):
        // the other tables would fail alike, each after its own wait.
        if (CDataBaseProject::refusesEveryWrite(query.lastError()))
            return false;
        // A failure limited to this table is recorded, and the loop goes on creating the rest.
        complete = false;
    }
    // Older files gain the indexes here. One that cannot be written keeps
    // working without them, only slower, so they do not count.
    for (const IndexDefinition &index : kIndexes) {
        // Indexes found by the earlier lookup are skipped, just like tables.
        if (isPresent(index.name))
            continue;
        // The result is ignored: a missing index only slows the plan lookups.
        query.exec(QStringLiteral("CREATE INDEX IF NOT EXISTS %1 ON %2 (%3)")
                       .arg(QLatin1String(index.name), QLatin1String(index.table), QLatin1String(index.columns)));
    }
    // True here means every table either existed or was created.
    return complete;
}
