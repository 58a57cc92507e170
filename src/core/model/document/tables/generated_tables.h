#pragma once

#include "core/foundation/style/font.h"
#include "core/model/folio/new_folio_options.h"
#include "core/model/table/table_options.h"

#include <optional>

namespace quimbel {

class FolioDocument;
class TCase;
class TTableau;
class TTabString;

enum class TTypeNatureFolioGenere { fgListeFolio, fgNomenclature, fgCarnetCable, fgEntreeSortie };

/// Where a generator puts its report, and how it is cut into folios.
struct TOptionGenererFolio {
    struct Destination {
        bool Visible = false;    ///< On the active folio,
        bool Nouveau = true;     ///< or on new ones,
        TOptionNouveauFolio ONF; ///< which are made like this.
    };

    struct Placement {
        bool Origine = false; ///< At the document's origin, not centred.
    };

    struct Rows {
        bool Automatique = true;   ///< As many as the folio holds,
        bool ImposeMax = false;    ///< or at most,
        bool ImposeStrict = false; ///< or exactly
        int Nombre = 0;            ///< so many, the row of titles included.
    };

    struct Titles {
        bool Present = true;
        bool EnBas = false;
    };

    Destination Visible;
    Placement Position;
    Rows NbLigne;
    TPolice Police; ///< Of the cells.
    Titles TitreCol;
    TTypeNatureFolioGenere Nature = TTypeNatureFolioGenere::fgListeFolio;
};

/// Lays a report on folios as tables. `looks` gives the row height, the lines and the nature;
/// the cells take the margins and the alignment of `modelCell`, if any.
///
/// Gives the number of folios used. A report that does not fit is refused with a message before
/// anything changes.
std::optional<int> GenererTableauSurFolio(FolioDocument& document, const TTabString& report,
                                          const TOptionTableau& looks,
                                          const TOptionGenererFolio& options,
                                          const TCase* modelCell = nullptr);

/// Gives a table its place, its grid and its looks.
void PlacerTableau(TTableau& table, const TOptionTableau& layout, const TCase* modelCell = nullptr);

/// Removes the tables, texts and drawings that a generator made: on one folio, or on all.
void SupprimerTableau(FolioDocument& document, int folio, TNatureObjet nature);
void SupprimerTableau(FolioDocument& document, TNatureObjet nature);

} // namespace quimbel
