#pragma once

#include "core/foundation/geometry/point.h"
#include "core/foundation/style/line_style.h"
#include "core/model/drawing_import/entity_kind.h"

#include <QSet>
#include <QString>

#include <array>

namespace quimbel {

/// A drawing's line type that takes a pattern of the suite instead of the guessed one.
struct TCorresLigne {
    QString Name;
    TStyloStyle StyloStyle = TStyloStyle::pSolid;

    bool operator==(const TCorresLigne&) const = default;
};

inline constexpr int lineTypeCorrespondenceCount = 10;
using LineTypeCorrespondences = std::array<TCorresLigne, lineTypeCorrespondenceCount>;

/// "CONTINU" and "AXES", then eight free entries.
LineTypeCorrespondences defaultLineTypeCorrespondences();

/// The layers that an import keeps. The names are case-folded once, so that a look-up is a hash.
class LayerChoice {
public:
    /// Every layer passes.
    LayerChoice() = default;
    explicit LayerChoice(const QStringList& names);

    bool passes(const QString& layer) const;
    bool isEverything() const { return everything_; }
    int size() const { return int(names_.size()); }

private:
    bool everything_ = true;
    QSet<QString> names_;
};

/// What drives the conversion of one layout into one folio.
struct DrawingImportSettings {
    int CoefD = 1; ///< Schematic units per drawing unit.
    int CoefT = 1; ///< The same for text heights.
    TPoint DepTH;  ///< Moves the horizontal texts of blocks.
    TPoint DepTV;  ///< Moves the vertical texts of blocks.
    LayerChoice layers;
    EntityKinds selection = allEntityKinds();
    int splineParts = 24;
    int ellipseParts = 24;
    bool simplifySmallBulges = true; ///< "Simplifier les petits demi-cercles".
    bool resolvedTextSize = true;    ///< "Taille : Rés. max.".
    bool forceFirstPoint = false;    ///< "Position : Forcer SP".
    bool useLineTypeCorrespondences = true;
    LineTypeCorrespondences lineTypes = defaultLineTypeCorrespondences();
    QString replacementFont; ///< For a drawing font that the machine lacks; empty for the default.
};

} // namespace quimbel
