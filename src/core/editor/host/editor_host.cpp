/*
 * Holds the EditorHost methods that need no knowledge of the window, built on its virtual ones.
 */
#include "core/editor/host/editor_host.h"

#include "core/foundation/text/translate.h"
#include "core/render/paint_options.h"

namespace quimbel {

PaintOptions EditorHost::previewOptions() const
{
    PaintOptions options = paintOptions();
    options.screenItems = false;
    options.leftOut.clear();
    return options;
}

void EditorHost::ChangerOrigine(TPoint origin)
{
    Edit edit(*this, tr("Changer l'origine du repère"));
    edit.document().settings().Origine = origin;
    edit.commitIfChanged();
}

void EditorHost::showPoint(int folio, TPoint centre)
{
    if (folio != activeFolio())
        ChangerFolio(folio);
    // ChangerFolio may refuse, so the active folio is read again; otherwise the centre would be
    // applied to the wrong folio.
    if (folio == activeFolio())
        ZoomerSurPoint(centre);
}

} // namespace quimbel
