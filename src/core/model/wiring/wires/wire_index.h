#pragma once

#include "core/model/wiring/wire_list.h"
#include "core/model/wiring/wires/folio_point.h"

#include <QHash>
#include <QVarLengthArray>

namespace quimbel {

/// The line that carries a horizontal or a vertical wire. The obliques of a folio share one key.
struct WireLine {
    int folio = 0;
    TOrientationHV orientation = TOrientationHV::niHniV;
    int level = 0;

    static WireLine of(const TFilBus& wire);
    bool operator==(const WireLine&) const = default;
};

size_t qHash(WireLine line, size_t seed = 0) noexcept;

/// Finds wires by point without scanning their folio, for one operation over many of them.
/// It answers with ranks in the selection, in increasing order, and does not see later changes.
class WireIndex {
public:
    using Ranks = QVarLengthArray<int, 8>;

    /// Which of the wires given it keeps.
    enum class Kept { all, conductors };

    explicit WireIndex(Wires wires, Kept kept = Kept::all);

    const Wires& wires() const { return wires_; }
    const TFilBus& operator[](int rank) const { return *wires_[rank]; }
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
        int first = 0;
        int count = 0;
        std::int64_t longest = 0; ///< Of their extents along the line.
    };
    /// Where a wire lies along its line.
    struct Extent {
        int line = 0; ///< In `lines_`.
        int start = 0;
        int end = 0;
    };

    /// Finds the line of each wire kept, counting the wires of each line on the way.
    std::vector<Extent> placeOnLines(Kept kept);
    void groupByLine(const std::vector<Extent>& extents);
    void sortAlongLine(LineWires& line, const std::vector<Extent>& extents);
    void addAround(const WireLine& line, TPoint point, Ranks& found) const;

    Wires wires_;
    QHash<WireLine, int> lineIds_;
    std::vector<LineWires> lines_;
    std::vector<int> ranks_;
    std::vector<int> starts_; ///< Of each of the ranks, in increasing order within a line.
};

/// The conductors among these wires.
Wires conductorsOf(Wires wires);

} // namespace quimbel
