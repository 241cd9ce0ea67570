#pragma once

#include <QString>

// Gives the output data of the matrix cell at `index` (in the output
// registry's list of cells) the name, and marks the project's outputs as
// changed. Nothing for an index outside the list or a cell without data;
// `id` is only logged.
void setMatrixOutputName(const QString &name, int id, int index);
