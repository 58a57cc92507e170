#pragma once

#include "core/model/table/cell.h"

#include <QString>

namespace quimbel {

/// Keys of a generator's settings under which its model cell is kept.
inline constexpr auto modelCellKey = "case";
inline constexpr auto modelAlignmentKey = "align";

/// The model cell as one line: vertical alignment, then the four margins. Empty or damaged texts
/// give the layout's own margins, at the top and on the left.
TCase LireCaseModele(const QString& line, const QString& alignment);
QString TexteCaseModele(const TCase& cell);

} // namespace quimbel
