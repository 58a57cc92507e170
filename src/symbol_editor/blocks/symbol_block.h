#pragma once

#include "core/model/document/block/editor_block.h"
#include "core/model/symbol/symbol.h"
#include "symbol_editor/window/detection.h"

#include <array>
#include <memory>

namespace quimbel::plenor {

inline constexpr QStringView symbolBlockExtension = u".pnbl";

/// A part of a symbol's drawing and its reference point: the part clipboard, what the block
/// tools carry and what a block file holds. It owns copies of its objects, in the eight drawing
/// lists of `Objets`; a block taken from a symbol remembers where each came from.
class TBlock final : public EditorBlock {
public:
    static constexpr int listCount = 8;

    TSymbole Objets; ///< Only the lists from outlines to texts are used.
    TPoint PMilieu;
    TPoint Initial; ///< `PMilieu` when it was taken.
    bool Valide = false;

    TBlock() = default;
    TBlock(const TBlock&) = default;
    TBlock& operator=(const TBlock&) = default;

    /// What lies within the rectangle, among the kinds that the filter lets through; its point
    /// is the rectangle's middle, moved to a multiple of the snap step towards zero.
    static TBlock Creer(const TSymbole& symbol, TPoint corner1, TPoint corner2, double snap,
                        const TDetection& filter);

    /// Copies of the objects, after those of the symbol.
    void Ajouter(TSymbole& symbol) const;
    /// Takes the objects it was made from out of the symbol, in one pass over each list.
    void Supprimer(TSymbole& symbol) const;

    TPoint handle() const override { return PMilieu; }
    void Deplacer(TPoint move) override;
    /// A quarter turn about the point.
    void Tourner(TPoint centre) override;
    void Tourner(TPoint centre, int angle);
    bool IsVide() const override;
    QSet<const TVisible*> originals() const override { return originals_; }
    void EcrireFichier(const QString& path) const override;

    /// Of every object; `TTaille::none()` when empty.
    TTaille CalculerTaille() const;
    /// Moves it so that its extent lies in the middle of the box.
    void Centrer(const TTaille& box);

private:
    /// The index, in the symbol, of each object taken, list by list.
    std::array<std::vector<int>, listCount> taken_;
    QSet<const TVisible*> originals_;
};

/// Reads a block file. A failure is an Error that names the file.
TBlock readBlockFile(const QString& path);

} // namespace quimbel::plenor
