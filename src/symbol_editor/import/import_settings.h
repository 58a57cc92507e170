#pragma once

#include <QPointF>
#include <QSet>
#include <QStringList>

#include <optional>

namespace quimbel::plenor {

/// Model units in a millimetre, in which the dialog's limits and offsets are given.
inline constexpr double hundredthsPerMillimetre = 100;

/// The layers whose entities an import keeps.
class ImportedLayers {
public:
    /// A drawing without layers keeps everything.
    ImportedLayers() = default;
    /// Names ignore case, as the drawing's own do. A choice of layer "0" alone keeps every layer.
    explicit ImportedLayers(const QStringList& chosen);

    bool keeps(const QString& layer) const;

private:
    bool everything_ = true;
    QSet<QString> names_; ///< In capitals.
};

/// What the page "Avancé" sets for the conversion of one drawing into a symbol.
struct CadImportSettings {
    int F = 100; ///< Symbol units (hundredths of a millimetre) per drawing unit.
    int Ft = 50; ///< The same for the heights of texts.
    int splineParts = 24;
    int ellipseParts = 24;
    bool resolvedTextSize = true; ///< Heights through the inserts' scale.
    // Limits in millimetres and degrees; none when their box is unticked.
    std::optional<double> largestArcRadius;
    std::optional<double> smallestArcAngle;
    std::optional<double> largestCircleRadius;
    std::optional<double> shortestLine;
    bool noZones = false;       ///< Polygons give their sides, not closed outlines.
    bool unfilledZones = false; ///< Closed outlines from polygons are not filled.
    ImportedLayers layers;
};

/// What finishing an imported symbol does beyond placing it.
struct CadFinishing {
    std::optional<QPointF> textOffset; ///< In millimetres, Y upwards.
    bool blackTexts = false;
    bool blackOutlines = false;
};

} // namespace quimbel::plenor
