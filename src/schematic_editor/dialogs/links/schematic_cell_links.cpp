/*
 * Runs the spreadsheet links dialog on a copy of the schematic and holds that copy as pending
 * edits until the opener commits them. run() fills the copy and hands it over on OK; applyTo()
 * later compares it with the live schematic, list by list, and writes back the objects that
 * differ.
 */
#include "schematic_editor/dialogs/links/schematic_cell_links.h"

#include "core/model/schematic/links/linked_cells.h"
#include "schematic_editor/dialogs/links/cell_links_dialog.h"

namespace quimbel::zarvel {
namespace {

/// Each list's objects that the dialog changed, but the opener's own, which it writes itself.
template <typename List>
void copyChanged(const List& changed, List& live, int ownIndex)
{
    // The shorter length bounds the loop: with 5 objects in the copy and 4 in the live list,
    // indexes 0 to 3 are compared.
    const int count = std::min(changed.size(), live.size());
    for (int index = 0; index < count; ++index) {
        if (index != ownIndex && !(changed[index] == live[index]))
            live[index] = changed[index];
    }
}

class SchematicLinkEdits : public PendingLinkEdits {
public:
    SchematicLinkEdits(const TSchema& schema, const LinkOwners& owners)
        : schema(schema), owners_(owners)
    {
    }

    void applyTo(FolioDocument& document) const override
    {
        // A reference cast throws std::bad_cast if the document is not a TSchema.
        auto& live = dynamic_cast<TSchema&>(document);
        copyChanged(schema.ListS, live.ListS, owners_.Sy.index);
        copyChanged(schema.ListT, live.ListT, owners_.Te.index);
        copyChanged(schema.ListZt, live.ListZt, owners_.ZTe.index);
        copyChanged(schema.ListTab, live.ListTab, owners_.Tabl.index);
        copyChanged(schema.ListDCa, live.ListDCa, owners_.DefC.index);
        const int folios = std::min(schema.folioCount(), live.folioCount());
        // -1 matches no index, so no title block text is skipped as the opener's own.
        for (int folio = 0; folio < folios; ++folio)
            copyChanged(schema.folio(folio).LCartoucheTex, live.folio(folio).LCartoucheTex, -1);
    }

    TSchema schema;

private:
    LinkOwners owners_;
};

} // namespace

bool SchematicCellLinks::available() const
{
    return LiaisonXLS_IsDefinie(host_.document().LiaisonXLS);
}

bool SchematicCellLinks::run(QWidget* parent, const LinkOwners& owners,
                             std::unique_ptr<PendingLinkEdits>& pending)
{
    // A null or different pending object gives null here, and the copy then starts from the live
    // document.
    const auto* earlier = dynamic_cast<const SchematicLinkEdits*>(pending.get());
    auto edits =
        std::make_unique<SchematicLinkEdits>(earlier ? earlier->schema : host_.document(), owners);
    TDlg170ZV dialog(host_, edits->schema, owners, parent);
    if (!dialog.run())
        return false;
    // Replaced after OK only, so Cancel keeps the earlier pending edits.
    pending = std::move(edits);
    return true;
}

} // namespace quimbel::zarvel
