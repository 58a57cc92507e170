#pragma once

#include "core/model/table/table.h"

/// Restyling the cells of a table. Both lines of an inner edge are always kept alike.
namespace quimbel {

/// The cells that take a model cell's looks: all, or those of its own row or column.
enum class CellScope { Table, Row, Column };

void ModifierCaseBordure(TTableau& table, TCase& cell, TSens side, const TTraitStyle& style);
/// All four sides.
void ModifierCase(TTableau& table, TCase& cell, const TTraitStyle& style);
/// Styles the twin of a border that was picked on the sheet; the caller styles that one.
void ModifierCaseBordure(TTableau& table, const TDessinDsT& picked, const TTraitStyle& style);

void ModifierBordure(TTableau& table, const TCase& model, Sides<bool> sides,
                     CellScope scope = CellScope::Table);
void ModifierBordure(TTableau& table, const TTraitStyle& style);
/// Styles sides of the outline; with all four, the style becomes `StyleExt`.
void ModifierCadre(TTableau& table, Sides<bool> sides, const TTraitStyle& style);
/// Applies `StyleInt` and `StyleExt` to every border.
void ModifierStyleExtInt(TTableau& table);

void ModifierPolice(TTableau& table, const TCase& model, bool withAlignH, bool withAlignV,
                    CellScope scope = CellScope::Table);
/// These two leave the title alone, and do not place the texts again.
void ModifierPolice(TTableau& table, const TPolice& font);
void ModifierHauteurPolice(TTableau& table, double factor);

void ModifierMarge(TTableau& table, const TCase& model, Sides<bool> sides,
                   CellScope scope = CellScope::Table);
void ModifierMarge(TTableau& table, Sides<int> margins);
void ModifierMargeHG(TTableau& table, double factor);

} // namespace quimbel
