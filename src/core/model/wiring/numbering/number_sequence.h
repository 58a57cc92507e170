#pragma once

#include "core/model/wiring/numbering/conductor_numbering.h"

#include <QHash>
#include <QSet>

namespace quimbel {

/// Hands out the numbers of a method, one per potential.
class NumberSequence {
public:
    /// A personal style that is not valid is an Error.
    NumberSequence(const TSchema& schema, const NumberingRequest& request);

    /// The number for the potential made of these wires. An Error when the method cannot advance.
    QString take(const Wires& wires);
    QString takeUnused(const Wires& wires, const QSet<QString>& used);

    const TStyleNum& style() const { return style_; }

private:
    QString takeOnFolio(int folio);
    QString takeInColumn(const Wires& wires);
    QString takeNext();

    const TSchema& schema_;
    const NumberingRequest& request_;
    TStyleNum style_;
    QString next_;
    bool stuck_ = false; ///< `next_` has been given already.
    int folio_ = -1;
    int counter_ = 0;
    /// Potentials do not always come column by column, so each column keeps its count.
    QHash<std::pair<int, QString>, int> columnCounters_;
};

/// The number to propose for one placed by hand on these wires of the active folio.
/// The personal method advances the schematic's style.
QString NumeroSuivantManuel(TSchema& schema, TMethodeNum method, const Wires& wires);

} // namespace quimbel
