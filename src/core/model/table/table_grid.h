#pragma once

#include "core/model/table/table.h"

/// Editing the rows and columns of a table. Indexes count from 0.
namespace quimbel {

Selection<TCase> CaseLigne(TTableau& table, int row);
Selection<TCase> CaseColonne(TTableau& table, int column);
/// The cell on that side of another; null at the edge of the table.
TCase* neighbourCell(TTableau& table, const TCase& cell, TSens side);

/// The new cells look like those before them. The count of rows, or of columns, appends; an index
/// beyond does nothing.
void InsererLigne(TTableau& table, int index);
void InsererColonne(TTableau& table, int index);
/// The only row, or column, stays. A bad index is an Error.
void SupprimerLigne(TTableau& table, int index);
void SupprimerColonne(TTableau& table, int index);

/// These remove the texts and keep the cells.
void EffacerTout(TTableau& table);
void EffacerLigne(TTableau& table, int row);
void EffacerColonne(TTableau& table, int column);

/// `Positionner` must follow.
void ModifierDimColonne(TTableau& table, double factor);
void ModifierDimLigne(TTableau& table, double factor);

/// Moves the first row, that of the column titles, to the bottom.
void DeplacerTitreColFin(TTableau& table);

/// Makes it the sample that the table dialog shows.
void Exemple(TTableau& table);

} // namespace quimbel
