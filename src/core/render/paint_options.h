#pragma once

#include "core/render/paint_order.h"
#include "core/render/paint_settings.h"

#include <QSet>

#include <optional>

namespace quimbel {

class FolioDocument;
class TextResolver;
class StrokeSink;
class TextSink;
class HatchSink;
class FigureSink;
class TVisible;

enum class Ink {
    Normal,
    Ghost,     ///< Follows the pointer: one colour, see-through fills, few texts.
    Highlight, ///< Painted over the normal drawing, in the highlight colour.
};

/// What a painter of objects that have both graphics and texts is asked for.
enum class Pass { Whole, Texts, Graphics };

/// What is painted and how, whatever the device. Hit tests take it too, to find texts where they
/// are drawn. It owns nothing that it points to.
struct PaintOptions {
    PaintSettings settings;
    Ink ink = Ink::Normal;

    /// An editor's view shows what never reaches paper: notes, invisible texts, missing pictures.
    bool screenItems = false;

    /// The kinds that `paintFolio` draws, back to front; none given, the document's screen order.
    std::optional<PaintOrder> order;
    /// The same for a kind of document that numbers its layers itself, as that kind numbers them.
    std::optional<QList<int>> ownOrder;
    /// A print may leave out the plain backgrounds of symbols.
    bool symbolBackgrounds = true;

    /// Objects that `paintFolio` skips, because a tool is dragging them.
    QSet<const TVisible*> leftOut;

    /// Without one, linked texts show their code.
    const TextResolver* resolver = nullptr;

    /// Gives field texts and folio references their values. `paintFolio` sets both by itself.
    const FolioDocument* document = nullptr;
    int folio = 0;
    /// Folio number and count fields show the text that they hold, not the folio's own place:
    /// a print order of several documents numbers the folios in its own order.
    bool storedFolioNumbers = false;
    /// How much larger than they are a cabinet folio's plate, rails and ducts are drawn: the
    /// folio's own scale, never the copy that a rail or a duct keeps. The cabinet's folio painter
    /// sets it; whoever paints one such object alone sets it from the object's folio.
    double folioScale = 1;

    /// Takes the texts in place of the device, for a drawing that keeps them as texts.
    TextSink* textSink = nullptr;
    /// Takes the ruled areas in place of the device, for a drawing that keeps them as hatches.
    HatchSink* hatchSink = nullptr;
    /// Takes the straight strokes of dash styles in place of the device, for the same drawing.
    StrokeSink* strokeSink = nullptr;
    /// Takes the marks whose file geometry differs from the screen's, for the same drawing.
    FigureSink* figureSink = nullptr;
};

} // namespace quimbel
