#pragma once

#include "core/model/cabinet/cabinet.h"
#include "core/model/document/block/folio_block.h"

namespace quimbel {

inline constexpr QStringView cabinetBlockExtension = u".mkbl";

/// A block of a cabinet: its rails and ducts are taken as drawn at the scale of their folio.
/// Pasting applies no scale, whatever that of the folio it goes to.
class TBlockMK final : public FolioBlock {
public:
    /// The scale of the folio that the block was taken from, which its file gives its rails.
    double FacteurInitial = 1.0;
    /// The background symbols of the folio that lie in the selection, slot by slot; a slot whose
    /// symbol is empty was not taken. A picture of the part shows them, but they are neither
    /// counted, pasted, turned nor written.
    T3SymboleSupport SymboleSupport;

    using FolioBlock::contents;
    FolioDocument& contents() override { return objects_; }
    TArmoire& objects() { return objects_; }
    const TArmoire& objects() const { return objects_; }
    std::unique_ptr<FolioBlock> clone() const override;
    void Clear() override;
    /// Moves the block and its background symbols with it.
    void DeplacerAvecSymbolesSupport(TPoint move);

    void LireFichier(const QString& path) override;
    void EcrireFichier(const QString& path) const override;

private:
    void takingFrom(const FolioDocument& document, const TTaille& area) override;
    bool take(AnyFolioList& list, const TAvecFolio& object, const TTaille& area,
              const BlockChoice& choice) override;
    TTaille extentOf(const AnyFolioList& list, const TAvecFolio& object) const override;
    /// A rail whose identifier the cabinet already uses takes a fresh one, and the symbols pasted
    /// with it follow. A rail or duct whose label is taken gets the next free one.
    void insertCopy(FolioDocument& document, AnyFolioList& list, const TAvecFolio& object,
                    const BlockPaste& paste) const override;

    TArmoire objects_;
};

} // namespace quimbel
