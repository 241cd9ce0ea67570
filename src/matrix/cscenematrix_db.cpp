// The matrix page in the project: COutMatrix holds a header row with the
// view's zoom, then one row per output cell.

#include "cscenematrix.h"

#include "cdatabaseproject.h"
#include "cdatamatrixoutput.h"
#include "cdatamatrixoutputmgr.h"
#include "cdlgsavepjtprogress.h"
#include "citemmatrix.h"
#include "cmainview.h"
#include "wallhooks.h"

#include <QSqlQuery>
#include <QTextCharFormat>

namespace {

// Outputs of CAT, splice and later kinds of card are loaded like every
// other (the save writes back whatever the registry holds) but stay off the
// page that start-up lays out.
constexpr int kFirstUnshownCardType = 18;
// Marks the header row in com_PortIn. That row's com_PortOut column carries the view's zoom
// instead of a port, so the load and the save must use the same value.
constexpr int kHeaderPortIn = -1;

// Decimal text of an integer, because every numeric column is bound as text; for example, 12
// becomes "12".
QString text(int value)
{
    return QString::number(value);
}

// A QFont variant is taken as it is; otherwise the text form written by QFont::toString is parsed.
// If neither works, the given fallback is kept, which the load passes as the record's default
// font.
QFont fontOf(const QVariant &value, const QFont &fallback)
{
    if (value.userType() == QMetaType::QFont)
        return value.value<QFont>();
    QFont font;
    if (font.fromString(value.toString()))
        return font;
    return fallback;
}

} // namespace

bool CSceneMatrix::clearOutMatrixTable(CDataBaseProject &project)
{
    // Returns execBound's result, so a failed delete reaches the caller.
    return project.execBound(QStringLiteral("DELETE FROM COutMatrix"));
}

bool CSceneMatrix::saveOutMatrixToDb(CDataBaseProject &project, CDlgSavePjtProgress *progress, int zoom)
{
    // Without the output registry there is nothing to write, and the save counts as done.
    if (!g_pDataMatrixOutputMgr)
        return true;
    const QList<CItemMatrix *> items = g_pDataMatrixOutputMgr->itemList();
    if (progress) {
        // The range is the registry's cell count. The value only advances after a written cell, so
        // skipped cells can leave it short of the range.
        emit progress->si_OneProgressRange(items.size());
        emit progress->si_OneProgressValue(0);
    }
    // The values were quoted in the file's statements: they go in as text.
    if (!project.execBound(QStringLiteral("INSERT INTO COutMatrix (com_PortIn, com_PortOut) VALUES (?, ?)"),
                           {text(kHeaderPortIn), text(zoom)}))
        return false;
    for (int i = 0; i < items.size(); ++i) {
        // A cell without a record is skipped instead of failing the save; it is not written and so
        // does not come back on load.
        const CDataMatrixOutput *data = g_pDataMatrixOutputMgr->dataOfItem(items.at(i));
        if (!data)
            continue;
        // The text format's font is preferred when the record has one, since the font dialog
        // updates both; otherwise m_font is used.
        const QFont font = data->m_pTextFormat ? data->m_pTextFormat->font() : data->m_font;
        // Nineteen values bound in column order: colours as names such as "#ff0000", the font as
        // QFont::toString text, and the temperature with six significant digits (36.5 stays
        // "36.5").
        const bool written = project.execBound(
            QStringLiteral("INSERT INTO COutMatrix (com_PortIn, com_PlanPortIn,com_PortOut, com_Name,com_CurColor, "
                           "com_PreColor, com_Font, com_CardType, com_Resolution,com_Temperature, com_MCUVersion, "
                           "com_FPGAVersion,com_Bright,com_Contrast,com_Saturation,com_Sharp,com_Red,com_Green,"
                           "com_Blue) VALUES (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)"),
            {text(data->m_nPortIn), text(data->m_nPlanPortIn), text(data->m_nPortOut), data->m_strName,
             data->m_colorCur.name(), data->m_colorPre.name(), font.toString(), text(data->m_nCardType),
             data->m_strResolution, QString::number(double(data->m_fTemperature), 'g', 6), data->m_strMCUVersion,
             data->m_strFPGAVersion, text(data->m_nBright), text(data->m_nContrast), text(data->m_nSaturation),
             text(data->m_nSharp), text(data->m_nRed), text(data->m_nGreen), text(data->m_nBlue)});
        if (!written)
            return false;
        if (progress)
            emit progress->si_OneProgressValue(i + 1);
    }
    return true;
}

bool CSceneMatrix::shownAtStart(int cardType)
{
    return cardType < kFirstUnshownCardType;
}

bool CSceneMatrix::loadOutMatrixFromDb(CDataBaseProject &project)
{
    // Fails, reading nothing, when the select fails or no registry exists.
    if (!project.execBound(
            QStringLiteral("SELECT com_PortIn,com_PlanPortIn,com_PortOut,com_Name,com_CurColor,com_PreColor,com_Font,"
                           "com_CardType,com_Resolution,com_Temperature,com_MCUVersion,com_FPGAVersion,com_Bright,"
                           "com_Contrast,com_Saturation,com_Sharp,com_Red,com_Green,com_Blue FROM COutMatrix"))
        || !g_pDataMatrixOutputMgr)
        return false;
    // Reads the rows of the statement execBound just ran on the project's query.
    QSqlQuery &query = *project.query;
    // Starts from the registry's current cells, so loaded cells are appended after any already
    // present.
    QList<CItemMatrix *> cells = g_pDataMatrixOutputMgr->itemList();
    bool loaded = false;
    while (query.next()) {
        const int portIn = query.value(0).toInt();
        const int planPortIn = query.value(1).toInt();
        const int portOut = query.value(2).toInt();
        // The header row makes no cell and does not count as loaded. The zoom slider always gets
        // the value; the view's zoom is set only when the scene's parent is a CMainView.
        if (portIn == kHeaderPortIn) {
            WallHooks::setScaleSliderValue(portOut);
            if (auto *view = qobject_cast<CMainView *>(parent()))
                view->setZoom(portOut);
            continue;
        }
        // Every other row becomes a new cell owned by this scene and a new record paired with it
        // in the registry.
        auto *cell = new CItemMatrix(this);
        auto *data = new CDataMatrixOutput;
        data->m_nPortIn = portIn;
        data->m_nPlanPortIn = planPortIn;
        data->m_nPortOut = portOut;
        data->m_strName = query.value(3).toString();
        data->m_colorCur = QColor(query.value(4).toString());
        data->m_colorPre = QColor(query.value(5).toString());
        data->m_font = fontOf(query.value(6), data->m_font);
        // The text format gets the same font, so the label draws with it and a later save, which
        // prefers the format, writes it back unchanged.
        data->m_pTextFormat->setFont(data->m_font);
        data->m_nCardType = query.value(7).toInt();
        data->m_strResolution = query.value(8).toString();
        data->m_fTemperature = query.value(9).toFloat();
        data->m_strMCUVersion = query.value(10).toString();
        data->m_strFPGAVersion = query.value(11).toString();
        data->m_nBright = query.value(12).toInt();
        data->m_nContrast = query.value(13).toInt();
        data->m_nSaturation = query.value(14).toInt();
        data->m_nSharp = query.value(15).toInt();
        data->m_nRed = query.value(16).toInt();
        data->m_nGreen = query.value(17).toInt();
        data->m_nBlue = query.value(18).toInt();
        // Audio on is not stored in the table, so every loaded output starts with it off.
        data->m_bAudioOn = false;
        g_pDataMatrixOutputMgr->insert(cell, data);
        cells.append(cell);
        loaded = true;
    }
    // Visibility follows the current send mode; the item list is handed back only after every row
    // has been read.
    showItemsForSendMode(shownSendMode());
    g_pDataMatrixOutputMgr->setItemList(cells);
    return loaded;
}
