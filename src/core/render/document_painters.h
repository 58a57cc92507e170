#pragma once

#include "core/render/paint_context.h"

#include <functional>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace quimbel {

class FolioDocument;

/// Paints an object when it is of the painter's kind, and says whether it was.
using ObjectPainter = bool (*)(const PaintContext& context, const TVisible& object);

/// The part of a folio's layers that a painter is asked for.
enum class FolioLayers {
    Background, ///< What lies under an editor's grid.
    Foreground, ///< What lies over it.
    Whole,      ///< Both, or the context's own order when it has one.
};

/// What one kind of folio document paints beyond what every document shares.
struct DocumentPainting {
    /// What lies under an editor's grid, and what lies over it.
    PaintOrder background;
    PaintOrder foreground;
    /// Paints the document's own objects of one kind on the context's folio.
    std::function<void(const PaintContext&, const FolioDocument&, PaintKind)> paintOwnKind;
    /// For a kind whose layers are its own, not those of `PaintKind`: paints one folio in place
    /// of the shared painters.
    std::function<void(const PaintContext&, const FolioDocument&, int folio, FolioLayers)>
        paintOwnFolio;
};

/// The painting of each kind of document, which its program hands in at start. Painters look
/// things up here and know no document but `FolioDocument`.
class DocumentPainters {
public:
    template <typename Document>
    void add(DocumentPainting painting)
    {
        kinds_[typeid(Document)] = std::move(painting);
    }
    /// Tried before the shared painters, for ghosts and highlights of the document's own objects.
    void addObjectPainter(ObjectPainter painter);

    /// Null for a kind that nobody handed in.
    const DocumentPainting* find(const FolioDocument& document) const;
    const std::vector<ObjectPainter>& objectPainters() const { return objectPainters_; }

private:
    std::unordered_map<std::type_index, DocumentPainting> kinds_;
    std::vector<ObjectPainter> objectPainters_;
};

DocumentPainters& documentPainters();

/// The kind's layers under the grid, over it, and both one after the other; none for a kind that
/// nobody handed in.
PaintOrder backgroundOrder(const FolioDocument& document);
PaintOrder foregroundOrder(const FolioDocument& document);
PaintOrder screenOrder(const FolioDocument& document);

/// Paints an object with the painter of `Kind`, when it is one.
template <typename Kind>
bool paintAs(const PaintContext& context, const TVisible& object)
{
    const auto* found = dynamic_cast<const Kind*>(&object);
    if (found)
        paint(context, *found);
    return found != nullptr;
}

} // namespace quimbel
