/*
 * Finds where a file anchors the texts at an end of a folio reference. Both public functions share
 * one lookup and differ only in the table they pass, which is indexed by end and then by side. The
 * points are in font heights, so the lookup scales them by the font before adding them to the
 * end's position.
 */
#include "core/render/wiring/folio_reference_file_anchor.h"

#include "core/model/wiring/folio_reference.h"
#include "core/render/paint_context.h"

#include <array>

namespace quimbel {
namespace {

constexpr int uprightAngle = 90;
constexpr size_t sides = 4;
/// Beyond the stub and the dart, in font heights.
constexpr double pastDart = 5.0 / 3;

// Attachments: 2 top centre, 4 middle left, 6 middle right, 8 bottom centre.
constexpr int topCentre = 2;
constexpr int middleLeft = 4;
constexpr int middleRight = 6;
constexpr int bottomCentre = 8;

/// One side's text points, in font heights from the end's point along the model's axes.
struct SideTexts {
    QPointF level;
    int levelAttachment;
    QPointF upright;
    int uprightAttachment;
};

using EndTexts = std::array<SideTexts, sides>; // By side: up, down, right, left.

// Each attachment faces back at the end, so that longer text grows away from the dart. In the
// arrival's half the rightward and leftward rows change sign, because a level arrival stores the
// way that the current goes.
constexpr std::array<EndTexts, 2> targets{{
    {{{{0, -pastDart}, bottomCentre, {0, -pastDart}, middleLeft},
      {{0, pastDart}, topCentre, {0, pastDart}, middleRight},
      {{pastDart, 0}, middleLeft, {pastDart, 0}, topCentre},
      {{-pastDart, 0}, middleRight, {-pastDart, 0}, bottomCentre}}},
    {{{{0, -2}, bottomCentre, {0, -2}, middleLeft},
      {{0, pastDart}, topCentre, {0, pastDart}, middleRight},
      {{-pastDart, 0}, middleRight, {-2, 0}, bottomCentre},
      {{pastDart, 0}, middleLeft, {pastDart, 0}, topCentre}}},
}};

// Laid out like the targets, but moved clear of their text: the level text of an upward start lies
// 1.2 font heights further up.
constexpr std::array<EndTexts, 2> devices{{
    {{{{0, -pastDart - 1.2}, bottomCentre, {-1.4, -pastDart}, middleLeft},
      {{0, pastDart + 1}, topCentre, {-1.4, pastDart}, middleRight},
      {{pastDart, -1.4}, middleLeft, {pastDart + 1, 0}, topCentre},
      {{-pastDart, -1.4}, middleRight, {-pastDart - 1.2, 0}, bottomCentre}}},
    {{{{0, -pastDart - 1.6}, bottomCentre, {-1, -2}, middleLeft},
      {{0, pastDart + 1.2}, topCentre, {-1.4, pastDart}, middleRight},
      {{-pastDart, -1.4}, middleRight, {-pastDart - 1.4, 0}, bottomCentre},
      {{pastDart, -1.4}, middleLeft, {pastDart + 1.2, 0}, topCentre}}},
}};

std::optional<FileAnchor> anchorFrom(const std::array<EndTexts, 2>& table,
                                     const T1RenvoiFolio& side, int end, bool upright,
                                     const TPolice& font)
{
    // A negative side would turn into a huge index, so the upper bound below rejects it too.
    const auto sideIndex = size_t(side.Sens);
    if ((end != 1 && end != 2) || sideIndex >= sides)
        return std::nullopt;
    const SideTexts& texts = table[size_t(end - 1)][sideIndex];
    const QPointF steps = upright ? texts.upright : texts.level;
    // For a rightward start at (1000, 500) and a font height of 60, level target text goes to
    // (1100, 500), since 5/3 of 60 is 100.
    return FileAnchor{toPointF(side.Pos) + steps * font.Haut,
                      {},
                      upright ? texts.uprightAttachment : texts.levelAttachment,
                      upright ? uprightAngle : 0};
}

} // namespace

std::optional<FileAnchor> targetFileAnchor(const T1RenvoiFolio& side, int end, bool upright,
                                           const TPolice& font)
{
    return anchorFrom(targets, side, end, upright, font);
}

std::optional<FileAnchor> deviceFileAnchor(const T1RenvoiFolio& side, int end, bool upright,
                                           const TPolice& font)
{
    return anchorFrom(devices, side, end, upright, font);
}

} // namespace quimbel
