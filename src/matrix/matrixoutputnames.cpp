/*
 * Renames the output data behind one matrix cell, chosen by its position in the registry's cell
 * list, and raises the project's outputs-changed flag when a flag holder exists.
 */
#include "matrixoutputnames.h"

#include "cdatamatrixoutput.h"
#include "cdatamatrixoutputmgr.h"
#include "projectchangeflags.h"

#include <QDebug>

void setMatrixOutputName(const QString &name, int id, int index)
{
    qDebug() << "setMatrixOutputName" << name << id << index;
    // A missing registry ends the call with nothing renamed or flagged.
    if (!g_pDataMatrixOutputMgr)
        return;
    const QList<CItemMatrix *> cells = g_pDataMatrixOutputMgr->itemList();
    if (index < 0 || index >= cells.size())
        return;
    CDataMatrixOutput *output = g_pDataMatrixOutputMgr->dataOfItem(cells.at(index));
    if (!output)
        return;
    output->m_strName = name;
    if (g_pProjectChangeFlags)
        g_pProjectChangeFlags->outputsChanged = true;
}
