#pragma once

#include "core/foundation/style/font.h"
#include "core/foundation/text/number_text.h"
#include "core/model/object/folio_set.h"
#include "core/model/object/object_list.h"

#include <QStringList>

#include <array>
#include <optional>

namespace quimbel {

class TArmoire;
class TMkli;
class TRail;
class TSymbole;

/// What becomes of the rail once the views are on it.
enum class TAjustementRail { tarNone, tarAll, tarRac };

/// Lengths in hundredths of a millimetre, before the folio's scale.
struct TOptionPlacerVueArmoire {
    bool AvecMarge = false;        ///< Leaves each view's left and right margins.
    bool AjusterRailAl = false;    ///< May lengthen the rail,
    bool AjusterRailRa = false;    ///< or shorten it.
    bool CentrerPositionY = false; ///< Centres each view's box on the rail, else its origin.
    int LargeurSM = 0;
    int LargeurAM = 0;
    int EspaceEntreVues = 0;
    int MargeG = 0;
    int MargeD = 0;
    int Rail_Ajustement = 0; ///< By how much the rail changes,
    int Rail_NewLongueur = 0;
    int Rail_EspaceOccupe = 0; ///< and what is already mounted from its origin.
    TAjustementRail Ajustement = TAjustementRail::tarNone;
};

/// Where the views' symbol files are looked for, as the cabinet editor's options say.
struct ViewLibraries {
    std::array<QString, 4> folders; ///< The four symbol libraries.
    std::array<bool, 4> explored{}; ///< Whose sub-folders serve entries without one.
    bool fieldVisibility = false;   ///< The views show the fields as the entries do.
};

/// The sub-folders of the explored libraries.
QStringList viewSubFolders(const ViewLibraries& libraries);

/// A plain rectangle of the entry's size, showing it; none when the size is not valid.
std::optional<TSymbole> rectangleView(const TMkli& entry);
/// Gives a view the entry's tag, second field and margins, and on request its fields' visibility.
void fillView(TSymbole& view, const TMkli& entry, bool fieldVisibility);

/// The journal's census of the sub-folders where views without one are looked for.
void reportSubFolders(const ViewLibraries& libraries, const QStringList& subFolders);

/// Mounts the views of the entries side by side on the rail, from its symbol file or as a
/// rectangle of its size, then adjusts the rail; the journal tells what was done. An entry that
/// cannot be placed is reported and left.
void PlacerVues(TArmoire& cabinet, const Selection<TMkli>& entries, TRail& rail,
                const TOptionPlacerVueArmoire& options, const ViewLibraries& libraries);

/// The mounted symbols of the rail's folio that touch it.
Selection<TSymbole> ChercherSymboleSurRail(TArmoire& cabinet, const TRail& rail);

/// Adds a text of its size beside every duct of these folios.
void AjouterTexteLongueurGoulotte(TArmoire& cabinet, const TPolice& font, bool thickness,
                                  bool round, TUnite unit, const TSetFolio& folios);

} // namespace quimbel
