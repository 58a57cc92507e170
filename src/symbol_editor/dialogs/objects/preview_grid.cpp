#include "symbol_editor/dialogs/objects/preview_grid.h"

#include "core/editor/host/symbol_host.h"
#include "core/foundation/options/editor_options.h"

namespace quimbel::plenor {

namespace {
/// From this grid step in pixels, the window draws its points bigger.
constexpr double bigPointsStep = 30;
} // namespace

PreviewGrid previewGridOf(const SymbolHost& host)
{
    const TOptionGrille& grid = host.options().Afficher.Grille;
    if (grid.Ligne)
        return PreviewGrid::Lines;
    const Viewport& view = host.viewport();
    const bool bigPoints = grid.Zoom || view.PasGrille * view.scale() >= bigPointsStep;
    return bigPoints ? PreviewGrid::Crosses : PreviewGrid::Points;
}

} // namespace quimbel::plenor
