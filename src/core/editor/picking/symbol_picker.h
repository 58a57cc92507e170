#pragma once

#include "core/editor/picking/hit.h"
#include "core/editor/tools/pointer_event.h"
#include "core/render/paint_options.h"

#include <functional>
#include <optional>

namespace quimbel {

class PlacedTextCache;
struct PlacedText;
class SymbolHost;
class TArc;
class TBroche;
class TContour;
class TCourbe;
class TMiniDessin;
class TSymbole;
class TTexte;
class TZoneDessin;

/// Finds what lies under the pointer in a symbol window, one kind at a time; each test gives the
/// first part of its list that passes.
class SymbolPicker {
public:
    /// How near, in model units, the pointer must come to a point.
    static constexpr double reach = 100;

    /// Picks at the event's fine point unless another is given.
    SymbolPicker(const SymbolHost& host, const PointerEvent& event, std::optional<TPoint> at = {});

    TPoint point() const { return point_; }

    /// By its point; the hit's index is the pin's.
    Hit<TBroche> ChercherBroche() const;

    // What the symbol editor's tools ask, by the tests of its own window. `snap` is the window's
    // snap step. Each hit's index is the object's in its list.

    /// The nearest outline within 2 mm, whatever the zoom; the later one among equals.
    Hit<TContour> ContourSousPoint() const;
    /// The nearest arc within a quarter of the snap step; with `centres`, an arc whose centre is
    /// that near comes first.
    Hit<TArc> ArcSousPoint(double snap, bool centres) const;
    /// The first curve with an end (`BzA1`, `BzA2`) within half the snap step, else a control
    /// point (`BzPc1`, `BzPc2`), else its line within a quarter of the step (`BzCbe`).
    Hit<TCourbe> CourbeSousPoint(double snap) const;
    /// A corner, a side or the inside of a closed outline, then of a plain background, from the
    /// last to the first; `fromBackgrounds` tells which list the index is in.
    Hit<TZoneDessin> ZoneSousPoint(double snap, bool* fromBackgrounds = nullptr) const;
    /// Within half the snap step of its point, or of its line when `onLine`.
    Hit<TBroche> BrocheSousPoint(double snap, bool onLine) const;
    Hit<TMiniDessin> MiniDessinSousPoint() const;

    // Texts, where they are shown; the first of its list whose box holds the point.

    /// Only while the symbol shows its pins' names.
    Hit<TBroche> NomBrocheSousPoint() const;
    /// Only while the symbol shows its pins' numbers.
    Hit<TBroche> NumeroBrocheSousPoint() const;
    /// A slanted text by its slanted frame.
    Hit<TTexte> TexteSousPoint() const;
    /// The number, 1 to 8, of the lowest visible field there.
    std::optional<int> ChampSousPoint() const;
    /// The cabinet view's label, while it is shown.
    bool LocalisationSousPoint() const;
    /// A corner or a side of the visible image within half the snap step, else `pDZone` inside.
    std::optional<TPositionSD> ImageSVGSousPoint(double snap) const;

private:
    using PinTextPlace = PlacedText (*)(const PaintOptions&, const TBroche&);

    /// The first pin whose text, laid out by `place`, holds the point.
    Hit<TBroche> firstPinText(int part, PinTextPlace place) const;
    bool isOn(const void* object, int part, const std::function<PlacedText()>& place) const;

    const TSymbole& symbol_;
    PaintOptions paint_;
    PlacedTextCache& texts_;
    TPoint point_;
};

} // namespace quimbel
