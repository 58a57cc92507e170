/*
 * Places a symbol preview in a dialog column, sized and styled from the given look, and under it a
 * row whose two buttons zoom that same preview by one step.
 */
#include "core/editor/dialogs/symbol/dialog_preview.h"

#include "core/foundation/text/translate.h"

namespace quimbel {

SymbolPreview* addDialogPreview(const Form& column, const PaintOptions& options,
                                const DialogPreviewLook& look)
{
    SymbolPreview* preview = column.add(new SymbolPreview(options), "SBP");
    preview->setMinimumSize(look.size);
    preview->setPreferredSize(look.size);
    preview->setLook(look.look);
    preview->setZoom(look.zoom);

    const Form zoom = column.row();
    zoom.label(tr("Grille : 4 mm"), Tone::muted).named("LabGrille");
    zoom.stretch();
    // Both button handlers keep the raw pointer, so the preview must live as long as the buttons.
    zoom.iconButton("BtnZm", "zoom-out", tr("Zoom -"), [preview] { preview->zoomBy(-1); });
    zoom.iconButton("BtnZp", "zoom-in", tr("Zoom +"), [preview] { preview->zoomBy(1); });
    return preview;
}

} // namespace quimbel
