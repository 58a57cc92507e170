#pragma once

#include "core/editor/picking/hit.h"
#include "core/editor/tools/pointer_event.h"
#include "core/render/paint_options.h"

#include <optional>

namespace quimbel {

class EditorHost;
struct PlacedText;
class TDessinCourbe;
class TDessinDaT;
class TDessinDsT;
class TLogoQH;
class TSymbole;
class TCase;
class TTableau;
class TTexte;
class TZoneNote;
class TZoneTexte;

/// A symbol, with the pin or the text by which it was found.
struct SymbolHit : Hit<TSymbole> {
    static constexpr int locationField = 9;

    int pin = -1;
    int field = -1; ///< 1 to 8, or `locationField`.
};

/// A cell of a table, with the side of the border by which it was found.
struct CellHit {
    const TTableau* table = nullptr;
    const TCase* cell = nullptr;
    TSens side = TSens::haut;

    explicit operator bool() const { return cell != nullptr; }
};

/// Finds what lies under the pointer on the active folio, one kind at a time. Each test gives the
/// first object of its list that passes, not the nearest; the order of the kinds is each tool's.
///
/// Shapes are tested at a snapped point, texts at the pointer itself and where they are drawn.
class FolioPicker {
public:
    /// How near, in model units, the pointer must come to a line or a dot.
    static constexpr double reach = 100;

    /// Picks at the event's fine point unless another is given.
    FolioPicker(const EditorHost& host, const PointerEvent& event, std::optional<TPoint> at = {});

    TPoint point() const { return point_; }

    SymbolHit ChercherSymbole(bool withTexts = false) const;
    SymbolHit ChercherBroche(bool onStroke = false) const;
    SymbolHit ChercherNomBroche() const;
    SymbolHit ChercherNumeroBroche() const;
    SymbolHit ChercherChampSymbole() const;
    SymbolHit ChercherLocalisation() const;
    SymbolHit ChercherRefCroise() const;

    Hit<TTexte> ChercherTexte() const;
    Hit<TTexte> ChercherTexteCartouche() const;
    Hit<TZoneTexte> ChercherZoneTexte() const;
    Hit<TZoneNote> ChercherNote() const;

    /// By a side, a corner or, with `pDZone`, the inside.
    Hit<TLogoQH> ChercherImage() const;
    Hit<TLogoQH> ChercherImageCartouche() const;

    Hit<TDessinDsT> ChercherDessinDst() const;
    Hit<TDessinDsT> ChercherDessinCartouche() const;
    Hit<TDessinDaT> ChercherDessinDat() const;
    Hit<TDessinCourbe> ChercherCourbe() const;

    /// The cells of the tables in their order, and the borders of each in the order top, bottom,
    /// right, left.
    CellHit ChercherZoneTexteCase() const;
    CellHit ChercherBordureTableau() const;

protected:
    /// The first of `objects` for which `test` gives true, or a part.
    template <typename T>
    static Hit<T> first(const auto& objects, auto&& test)
    {
        for (const auto& entry : objects) {
            const T& object = dereferenced<T>(entry);
            if constexpr (std::is_same_v<decltype(test(object)), bool>) {
                if (test(object))
                    return {&object};
            } else if (const std::optional<TPositionSD> part = test(object)) {
                return {&object, *part};
            }
        }
        return {};
    }

    bool isOn(const PlacedText& text) const;
    bool isNear(TPoint point, double distance = reach) const;
    std::optional<TPositionSD> partOfSegment(TPoint a, TPoint b, double distance = reach) const;

    const EditorHost& host_;
    PaintOptions paint_;
    int folio_;
    double snap_;
    TPoint point_;
    TPoint exact_;

private:
    template <typename T>
    static const T& dereferenced(const auto& entry)
    {
        if constexpr (std::is_pointer_v<std::remove_cvref_t<decltype(entry)>>)
            return *entry;
        else
            return entry;
    }

    SymbolHit firstPin(const std::function<bool(const TSymbole&, int pin)>& test) const;
    bool isOnLineWork(const TSymbole& symbol) const;
    bool isOnText(const TTexte& text) const;
    std::optional<TPositionSD> partOf(const TDessinDsT& drawing) const;
    std::optional<TPositionSD> partOf(const TLogoQH& image) const;
};

} // namespace quimbel
