#include "cscenematrix.h"

#include "cbasehost.h"
#include "cdatabaseproject.h"
#include "cdatamatrixoutput.h"
#include "cdatamatrixoutputmgr.h"
#include "cdlgsavepjtprogress.h"
#include "citemmatrix.h"
#include "projectchangeflags.h"

#include <QSqlQuery>
#include <QTextCharFormat>
#include <QtMath>

#include <algorithm>

namespace {

constexpr qreal kCellWidth = 120;
constexpr qreal kCellHeight = 80;

QString text(int value)
{
    return QString::number(value);
}

void markOutputsChanged()
{
    if (g_pProjectChangeFlags)
        g_pProjectChangeFlags->outputsChanged = true;
}

} // namespace

CSceneMatrix::CSceneMatrix(QObject *parent)
    : QGraphicsScene(parent)
{
}

void CSceneMatrix::showItemsForSendMode(int mode)
{
    m_sendMode = mode;
}

QList<CItemMatrix *> CSceneMatrix::visibleOutputItems() const
{
    QList<CItemMatrix *> shown;
    if (!g_pDataMatrixOutputMgr)
        return shown;
    for (CItemMatrix *item : g_pDataMatrixOutputMgr->itemList()) {
        if (item && item->scene() == this && item->isVisible())
            shown.append(item);
    }
    return shown;
}

void CSceneMatrix::clearOutputItems()
{
    if (!g_pDataMatrixOutputMgr)
        return;
    const QList<CItemMatrix *> items = g_pDataMatrixOutputMgr->itemList();
    for (CItemMatrix *item : items) {
        if (const CDataMatrixOutput *data = g_pDataMatrixOutputMgr->dataOfItem(item))
            m_rememberedInputs.insert(data->m_nPortOut, data->m_nPortIn);
        g_pDataMatrixOutputMgr->removeData(item);
        g_pDataMatrixOutputMgr->removeItem(item);
        delete item;
    }
    markOutputsChanged();
}

void CSceneMatrix::addOutputItems(const QList<int> &ports)
{
    if (!g_pDataMatrixOutputMgr)
        return;
    const int columns = qMax(1, qCeil(qSqrt(ports.size())));
    QList<CItemMatrix *> items = g_pDataMatrixOutputMgr->itemList();
    for (int i = 0; i < ports.size(); ++i) {
        auto *item = new CItemMatrix;
        item->setRect((i % columns) * kCellWidth, (i / columns) * kCellHeight, kCellWidth, kCellHeight);
        addItem(item);
        auto *data = new CDataMatrixOutput;
        data->m_nPortOut = ports.at(i);
        data->m_nPortIn = m_rememberedInputs.value(ports.at(i), 0);
        g_pDataMatrixOutputMgr->insert(item, data);
        items.append(item);
    }
    g_pDataMatrixOutputMgr->setItemList(items);
    markOutputsChanged();
}

void CSceneMatrix::switchInputToSelected(int input)
{
    if (!g_pDataMatrixOutputMgr || input < 1)
        return;
    QList<int> outputs;
    for (QGraphicsItem *selected : selectedItems()) {
        auto *cell = dynamic_cast<CItemMatrix *>(selected);
        if (const CDataMatrixOutput *data = cell ? g_pDataMatrixOutputMgr->dataOfItem(cell) : nullptr)
            outputs.append(data->m_nPortOut);
    }
    std::sort(outputs.begin(), outputs.end());
    CBaseHost::instance()->switchMatrix(input, outputs);
}

void CSceneMatrix::applyPreviewSwitch()
{
    if (!g_pDataMatrixOutputMgr)
        return;
    QMap<int, QList<int>> outputsByInput;
    QList<CDataMatrixOutput *> staged;
    for (CItemMatrix *item : g_pDataMatrixOutputMgr->itemList()) {
        CDataMatrixOutput *data = g_pDataMatrixOutputMgr->dataOfItem(item);
        if (!data || data->m_nPlanPortIn <= 0)
            continue;
        outputsByInput[data->m_nPlanPortIn].append(data->m_nPortOut);
        staged.append(data);
    }
    for (auto it = outputsByInput.cbegin(); it != outputsByInput.cend(); ++it)
        CBaseHost::instance()->switchMatrix(it.key(), it.value());
    for (CDataMatrixOutput *data : staged)
        data->m_nPortIn = data->m_nPlanPortIn;
    if (!staged.isEmpty())
        markOutputsChanged();
}

bool CSceneMatrix::clearOutMatrixTable(CDataBaseProject &project)
{
    return project.execBound(QStringLiteral("DELETE FROM COutMatrix"));
}

bool CSceneMatrix::saveOutMatrixToDb(CDataBaseProject &project, CDlgSavePjtProgress *progress, int zoom)
{
    if (!g_pDataMatrixOutputMgr)
        return true;
    const QList<CItemMatrix *> items = g_pDataMatrixOutputMgr->itemList();
    if (progress) {
        emit progress->si_OneProgressRange(items.size());
        emit progress->si_OneProgressValue(0);
    }
    // The values were quoted in the file's statements: they go in as text.
    if (!project.execBound(QStringLiteral("INSERT INTO COutMatrix (com_PortIn, com_PortOut) VALUES (?, ?)"),
                           {text(-1), text(zoom)}))
        return false;
    for (int i = 0; i < items.size(); ++i) {
        const CDataMatrixOutput *data = g_pDataMatrixOutputMgr->dataOfItem(items.at(i));
        if (!data)
            continue;
        const QFont font = data->m_pTextFormat ? data->m_pTextFormat->font() : data->m_font;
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
