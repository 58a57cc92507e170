#pragma once

#include "core/foundation/geometry/point.h"
#include "core/foundation/object_nature.h"
#include "core/foundation/style/line_style.h"
#include "core/model/object/one_based_array.h"

namespace quimbel {

/// A report, and so a generated table, has at most this many columns.
inline constexpr int maxReportColumns = 24;

template <typename T>
using ReportColumns = OneBasedArray<T, maxReportColumns>;

/// The geometry and the looks of a table to generate.
struct TOptionTableau {
    struct Columns {
        int Nombre = 0;
        ReportColumns<int> Width{};
    };
    struct Rows {
        int Nombre = 0;
        int Height = 0;
    };

    TPoint Origine;
    int Folio = 0;
    Columns Colonne;
    Rows Ligne;
    TTraitStyle StyleExt;
    TTraitStyle StyleInt;
    TNatureObjet NatureObjet = TNatureObjet::noNone;
    bool CreerCase = false; ///< Fill the grid with empty cells.
    bool TitreColEnBas = false;
};

} // namespace quimbel
