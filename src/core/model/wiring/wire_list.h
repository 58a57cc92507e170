#pragma once

#include "core/model/object/folio_list.h"
#include "core/model/wiring/wire.h"

namespace quimbel {

class TEntreCable;
class TJonction;
class TNumero;
class TRenvoiFolio;
class TTexte;

/// Wires picked from a list, such as those of a net. See wires/wire_selection.h.
using Wires = Selection<const TFilBus>;

/// The wires and cable lines of a schematic. Each search scans one folio and answers in list
/// order; work over a whole schematic builds a WireIndex instead.
/// A "conductor" is a segment of kind `fil`.
class TListFBu : public TListObjetAF<TFilBus> {
public:
    /// Segments of either kind.
    Wires passingThrough(TPoint point, int folio) const;
    Selection<TFilBus> passingThrough(TPoint point, int folio);
    Wires endingAt(TPoint point, int folio) const;
    Selection<TFilBus> endingAt(TPoint point, int folio);

    /// The first segment of either kind under the object, or null.
    const TFilBus* ChercherFilSurUneJonction(const TJonction& junction) const;
    const TFilBus* ChercherFilSurUnNumero(const TNumero& number) const;
    const TFilBus* ChercherFilSurUnRenvoiF(const TRenvoiFolio& reference, int side) const;
    /// The thinnest one.
    const TFilBus* ChercherFilWidthSurUneJonction(const TJonction& junction) const;
    /// The conductors through either end of the entry.
    Wires ChercherFilSurUneEntreCab(const TEntreCable& entry) const;
    /// The first conductor that runs just under or just right of the text.
    const TFilBus* ChercherTexteProche(const TTexte& text) const;

    /// The horizontal conductors whose left (1) or right (2) end is above or below the point, and
    /// the vertical ones whose bottom (1) or top (2) end is beside it, within so many millimetres.
    Wires ChercherFilHoriDessous(TPoint point, int folio, int end, int maxMillimetres) const;
    Wires ChercherFilVertiADroite(TPoint point, int folio, int end, int maxMillimetres) const;

    /// The segments of that kind that end at the point, each turned so that its `A2` is there.
    Selection<TFilBus> ChercherSur1Point(TPoint point, int folio, TTipeCableFil kind,
                                         const TFilBus* except = nullptr);
    /// The same at both ends of a segment, for its own kind.
    Selection<TFilBus> ChercherSur2Bout(const TFilBus& wire);
    /// The segments of its kind that share an end with it or end on it.
    Selection<TFilBus> ChercherFilsVoisins(const TFilBus& wire);
    Selection<const TFilBus> ChercherFilsVoisins(const TFilBus& wire) const;

    /// The first horizontal or vertical conductor, or cable line, through the point; or null.
    const TFilBus* PointSurFilHV(TPoint point, int folio) const;
    const TFilBus* PointSurBusHV(TPoint point, int folio) const;
    bool hasConductorAt(TPoint point, int folio) const;

    /// How many conductors end at the point, and how many run through it.
    int NombreDeFil_Bout(TPoint point, int folio) const;
    int NombreDeFil_Entre(TPoint point, int folio) const;
    /// Whether a junction there would connect anything.
    bool JonctionUtile(TPoint point, int folio) const;
    /// Whether conductors cross there without a junction.
    bool CroisementFilAuPoint(TPoint point, int folio, const TListJon& junctions) const;

    int NombreConducteur() const;
    bool HasFilNonNumerotable(const TSetFolio& folios) const;

    /// Gives another type to every segment of that kind and type.
    void ModifierCaracFil(TTipeCableFil kind, TCaracFil oldType, TCaracFil newType);
    /// Cuts a wire of the list in two. Returns the new part; null when there is nothing to cut.
    TFilBus* Scinder(TFilBus& wire, TPoint point);
};

} // namespace quimbel
