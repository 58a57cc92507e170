#pragma once

#include "core/editor/dialogs/object_list/document_lister.h"
#include "core/model/cabinet/cabinet.h"

namespace quimbel::mokran {

class CabinetHost;

/// Words the whole object list of a cabinet: its plates and scales, rails, ducts, reserved zones
/// and the equipment list beside the kinds that every document has.
class CabinetLister : public DocumentLister {
public:
    explicit CabinetLister(CabinetHost& host);

    void list(ListingNode& root, const TSetFolio& folios,
              const Selection<const TSymbole>& symbols) const override;
    std::vector<DeletableKind>
    deletableKinds(const TSetFolio& folios,
                   const Selection<const TSymbole>& symbols) const override;

private:
    void addFolioScale(ListingNode& node, int folio) const override;
    void addFolioPlate(ListingNode& node, int folio) const override;
    QString backgroundDrawingTitle() const override;
    QString backgroundSymbolTitle(int number, const TSymbole& symbol) const override;

    void addSettings(ListingNode& node) const;
    void addRailsAndDucts(ListingNode& root, const TSetFolio& folios) const;
    void addEquipmentList(ListingNode& root) const;
    /// The lines of a rail or a duct under its own.
    static void describeRailOrDuct(ListingNode& node, const TChamp& label, const QString& type,
                                   const QString& description);
    DeletableKind deletableSymbol(const Selection<const TSymbole>& symbols) const;

    CabinetHost& host_;
    const TArmoire& cabinet_;
};

} // namespace quimbel::mokran
