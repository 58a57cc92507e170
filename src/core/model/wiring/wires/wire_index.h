#pragma once

#include "core/model/wiring/wire_list.h"
#include "core/model/wiring/wires/folio_point.h"

#include <QHash>
#include <QVarLengthArray>

#include <span>

namespace quimbel {

/// What an index reads of each wire, side by side with the others: a look-up then reads no wire.
struct WireEnds {
    TPoint A1;
    TPoint A2;
    int folio = 0;
    TTipeCableFil kind = TTipeCableFil::fil;
    TOrientationHV orientation = TOrientationHV::niHniV;

    static WireEnds of(const TFilBus& wire);

    bool endsAt(TPoint point) const { return A1 == point || A2 == point; }
};

/// The line that carries a horizontal or a vertical wire. The obliques of a folio share one key.
struct WireLine {
    int folio = 0;
    TOrientationHV orientation = TOrientationHV::niHniV;
    int level = 0;

    static WireLine of(const TFilBus& wire);
    static WireLine of(const WireEnds& wire);
    bool operator==(const WireLine&) const = default;
};

size_t qHash(WireLine line, size_t seed = 0) noexcept;

/// Finds wires by point without scanning their folio, for one operation over many of them.
/// It answers with ranks in the selection, in increasing order, and does not see later changes.
///
/// It is laid out folio by folio, each folio's lines in one block: a wire meets only wires of its
/// own folio, so the look-ups of a walk along a folio read a few kilobytes, at any size of
/// schematic.
class WireIndex {
public:
    using Ranks = QVarLengthArray<int, 8>;

    /// Which of the wires given it keeps.
    enum class Kept { all, conductors };

    explicit WireIndex(Wires wires, Kept kept = Kept::all);

    const Wires& wires() const { return wires_; }
    const TFilBus& operator[](int rank) const { return *wires_[rank]; }
    const WireEnds& endsOf(int rank) const { return ends_[std::size_t(rank)]; }
    int size() const { return int(wires_.size()); }

    /// The wires whose bounding box holds the point.
    Ranks around(FolioPoint place) const;
    Ranks through(FolioPoint place) const;
    Ranks endingAt(FolioPoint place) const;
    /// How many horizontals and verticals run through the point without ending there.
    int countPassing(FolioPoint place) const;

    /// For each wire, those with which it makes a T or an I: an end of one lies inside the other.
    std::vector<std::vector<int>> touchings() const;

private:
    /// The wires of one line, by where they start along it: horizontals and obliques along X,
    /// verticals along Y. A point is then looked for among the few that can reach it. They lie in
    /// `ranks_` and `starts_` from `first` on, every line's in one block with the others.
    struct LineWires {
        TOrientationHV orientation = TOrientationHV::niHniV;
        int level = 0;
        int first = 0;
        int count = 0;
        std::int64_t longest = 0; ///< Of their extents along the line.
    };
    /// The lines of one folio, from `firstLine` on in `lines_`, by orientation and level.
    struct FolioLines {
        int firstLine = 0;
        int lineCount = 0;
    };
    /// Where a wire lies along its line, while the folio's lines are laid out.
    struct Placing {
        WireLine line;
        int start = 0;
        int end = 0;
        int rank = 0;
    };

    /// Keeps the wires asked for, reading each once for its ends, and lays out each folio whose
    /// wires come together while they are in the cache. False if a folio comes back later: the
    /// folios are then grouped first.
    bool keepAndPlace(Kept kept);
    /// The ranks of each folio in one block, folios in the order in which they first come.
    struct ByFolio {
        std::vector<int> folios;
        std::vector<int> ranks;
        std::vector<int> sizes; ///< Of each folio's block.
    };
    ByFolio ranksByFolio() const;
    void placeByFolio();
    void placeFolio(int folio, std::span<const int> ranks);
    void addLine(std::span<const Placing> wires);
    const FolioLines* linesOf(int folio) const;
    void addAround(const FolioLines& folio, const WireLine& line, TPoint point, Ranks& found) const;

    Wires wires_;
    std::vector<WireEnds> ends_; ///< Of each of the ranks.
    QHash<int, int> folioIds_;   ///< Place of each folio in `folios_`.
    std::vector<FolioLines> folios_;
    std::vector<LineWires> lines_;
    std::vector<int> ranks_;
    std::vector<int> starts_; ///< Of each of the ranks, in increasing order within a line.
};

/// The conductors among these wires.
Wires conductorsOf(Wires wires);

} // namespace quimbel
