#pragma once

#include "core/editor/host/canvas_host.h"
#include "core/foundation/style/line_style.h"
#include "core/model/document/folio_document.h"

namespace quimbel {

struct DocumentKind;

/// What tools, commands and dialogs see of the window of a document made of folios.
class EditorHost : public virtual CanvasHost {
public:
    /// Changes go through an Edit.
    virtual const FolioDocument& document() const = 0;

    /// For what takes no undo step: views, the origin, texts derived from the rest.
    virtual FolioDocument& documentWithoutUndo() = 0;

    virtual DocumentKind documentKind() const = 0;

    /// The line style of new drawings.
    virtual TTraitStyle& currentLineStyle() = 0;

    /// Recomputes what depends on where things lie: folio references, fields, cross references.
    virtual void ActualiserTextesEtPositions() = 0;

    /// The same as `paintOptions` without what only the window shows, for previews and thumbnails.
    PaintOptions previewOptions() const;

    int activeFolio() const { return document().activeFolio(); }
    /// Refused, with a message, in the middle of a gesture or for a folio that does not exist.
    virtual void ChangerFolio(int folio) = 0;

    /// The document keeps it.
    void ChangerOrigine(TPoint origin) override;

    /// Shows a folio if need be, centred on a point.
    void showPoint(int folio, TPoint centre);

    /// As `CanvasHost::extension`, for those that are made from an EditorHost.
    template <std::derived_from<Extension> T>
    T& extension()
    {
        return extensionOf<T>(*this);
    }
};

} // namespace quimbel
