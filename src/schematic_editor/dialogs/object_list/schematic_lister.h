/*
 * Declares the lister that turns a schematic into a tree of text nodes, with DocumentLister as its
 * base. listedObjects() serves both the wiring branches and deletableKinds(), so for the same
 * folios the tree and the deletion choice hold the same objects.
 */
#pragma once

#include "core/editor/dialogs/object_list/document_lister.h"
#include "core/model/schematic/schematic.h"

namespace quimbel::zarvel {

class SchematicHost;

/// Words the whole object list of a schematic.
class SchematicLister : public DocumentLister {
public:
    explicit SchematicLister(SchematicHost& host);

    void list(ListingNode& root, const TSetFolio& folios,
              const Selection<const TSymbole>& symbols) const override;
    std::vector<DeletableKind>
    deletableKinds(const TSetFolio& folios,
                   const Selection<const TSymbole>& symbols) const override;

private:
    void addSettings(ListingNode& node) const;
    void addGeneralSettings(ListingNode& node) const;
    void addWiring(ListingNode& root, const TSetFolio& folios) const;
    void listReference(ListingNode& branch, const TRenvoiFolio& reference, int number) const;
    void listCable(ListingNode& branch, const TDefCable& cable, int number) const;
    void describeStrip(ListingNode& node, const TBornier& strip) const;
    void describeTerminal(ListingNode& node, const TBorne& terminal) const;

    SchematicHost& host_;
    const TSchema& schema_;
};

/// The listed objects of a list. With every folio chosen, stray references are listed too.
template <typename List>
auto listedObjects(const TSchema& schema, const List& list, const TSetFolio& folios)
{
    // Both conditions are needed: another type of list is filtered even when all folios are
    // chosen, and references are filtered as soon as one folio is left out. With 4 of 5 folios
    // chosen, GarderSelonFolio() decides.
    const bool all =
        std::is_same_v<List, TListRen> && folios == TSetFolio::all(schema.folioCount());
    return all ? list.pointers() : list.GarderSelonFolio(folios);
}

} // namespace quimbel::zarvel
