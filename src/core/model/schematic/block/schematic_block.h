#pragma once

#include "core/model/document/block/folio_block.h"
#include "core/model/schematic/file/read_options.h"
#include "core/model/schematic/schematic.h"

#include <set>

namespace quimbel {

inline constexpr QStringView blockFileExtension = u".kvb";

/// A block of a schematic. A wire or a cable entry that crosses the edge of the selection is
/// stretched, and a folio reference follows by the sides that were inside.
class TBlock final : public FolioBlock {
public:
    using FolioBlock::contents;
    FolioDocument& contents() override { return objects_; }
    TSchema& objects() { return objects_; }
    const TSchema& objects() const { return objects_; }
    std::unique_ptr<FolioBlock> clone() const override;

    void Clear() override;
    /// Puts the wire numbers in parentheses, once.
    void AjouterParenthese();

    void LireFichier(const QString& path) override { LireFichier(path, {}); }
    void LireFichier(const QString& path, const OldLineDefaults& defaults);
    void EcrireFichier(const QString& path) const override;

private:
    bool take(AnyFolioList& list, const TAvecFolio& object, const TTaille& area,
              const BlockChoice& choice) override;
    void moveObject(TAvecFolio& object, int index, const Motion& motion) override;
    void setFolioOf(TAvecFolio& object, int folio) override;
    TTaille extentOf(const AnyFolioList& list, const TAvecFolio& object) const override;
    void insertCopy(FolioDocument& document, AnyFolioList& list, const TAvecFolio& object,
                    const BlockPaste& paste) const override;

    bool takeWire(TFilBus wire, const TTaille& area, bool stretch);
    bool takeEntry(const TEntreCable& entry, const TTaille& area, bool stretch);
    bool holdsPoint(TPoint point, const TTaille& area) const;

    TSchema objects_;
    std::set<int> stretchedWires_;   ///< By index: only their `A2` follows.
    std::set<int> stretchedEntries_; ///< Only their `A1` follows.
    bool AAjouterParenthese = false;
};

} // namespace quimbel
