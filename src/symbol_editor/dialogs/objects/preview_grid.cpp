#include "symbol_editor/dialogs/objects/preview_grid.h"

#include "core/editor/host/symbol_host.h"
#include "core/foundation/options/editor_options.h"

namespace quimbel::plenor {

PreviewGrid previewGridOf(const SymbolHost& host)
{
    return host.options().Afficher.Grille.Ligne ? PreviewGrid::Lines : PreviewGrid::Points;
}

} // namespace quimbel::plenor
