/*
 * Gives the general folio document what is particular to a schematic: its own lists, its settings
 * as a header that can be taken, put back and compared, and its treatment of folio references. A
 * reference has a side on each of two folios, so `changeOnFolio`, `extentOnFolio` and
 * `copyToFolio` recognise it by a dynamic cast and work side by side, while other objects take the
 * general path. Equality and the three header methods share `settingsOf`, so they cover the same
 * settings.
 */
#include "core/model/schematic/schematic.h"

#include "core/foundation/geometry/rectangle.h"
#include "core/model/document/folio_text.h"
#include "core/model/document/folios/folio_copy.h"
#include "core/model/schematic/block/schematic_block.h"
#include "core/model/schematic/file/schematic_file.h"
#include "core/model/schematic/reference_side.h"
#include "core/model/schematic/schematic_texts.h"

namespace quimbel {

TSchema::TSchema() = default;
TSchema::TSchema(const TSchema&) = default;
TSchema::TSchema(TSchema&&) noexcept = default;
TSchema& TSchema::operator=(const TSchema&) = default;
TSchema& TSchema::operator=(TSchema&&) noexcept = default;
TSchema::~TSchema() = default;

namespace {

/// The undoable state that is in no list.
using SchematicSettings = std::tuple<TSchDiv0, TSchDiv1, TStyleNum, TFiltre, TLiaisonXLS, TImageAP>;

// Returns a tuple of references: assigning to it writes into the schematic, and comparing it
// copies nothing. The members must stay in the order of `SchematicSettings`, and a setting missing
// from either escapes the header.
auto settingsOf(auto& schema)
{
    return std::tie(schema.Dive0, schema.Dive1, schema.StyleNum, schema.Filtre, schema.LiaisonXLS,
                    schema.NewImageAP);
}

} // namespace

bool TSchema::operator==(const TSchema& other) const
{
    const auto own = [](const TSchema& of) {
        return std::tie(of.ListFo, of.ListF, of.ListJ, of.ListN, of.ListR, of.ListE, of.ListB,
                        of.ListDCa);
    };
    return hasSameContents(other) && own(*this) == own(other) &&
           settingsOf(*this) == settingsOf(other);
}

std::any TSchema::header() const
{
    // The conversion to `SchematicSettings` copies the values, so the header stays as it was when
    // the schematic changes later.
    return SchematicSettings(settingsOf(*this));
}

void TSchema::setHeader(const std::any& header)
{
    // The header must come from `header()`: `any_cast` throws `std::bad_any_cast` when it holds
    // another type.
    settingsOf(*this) = std::any_cast<const SchematicSettings&>(header);
}

bool TSchema::hasHeader(const std::any& header) const
{
    return settingsOf(*this) == std::any_cast<const SchematicSettings&>(header);
}

std::vector<AnyFolioList*> TSchema::ownLists()
{
    // The pointers lead into this very object, so they must not be kept beyond its life. `ListFo`
    // is not among them; `folios()` gives access to it.
    return {&ListF, &ListJ, &ListN, &ListR, &ListE, &ListB, &ListDCa};
}

std::unique_ptr<FolioDocument> TSchema::clone() const
{
    return std::make_unique<TSchema>(*this);
}

std::unique_ptr<FolioBlock> TSchema::createBlock() const
{
    return std::make_unique<TBlock>();
}

std::unique_ptr<FolioDocument> TSchema::readModel(const QString& fileName) const
{
    return std::make_unique<TSchema>(readSchematic(schematicModelPath(fileName)));
}

DocumentWords TSchema::words() const
{
    return {tr("Schéma"), tr("du schéma"), tr("le schéma"), tr("ce schéma")};
}

bool TSchema::FolioBornier(int folio) const
{
    return ListB.NombreObjet(folio) > 0 && FolioDocument::FolioBornier(folio);
}

void TSchema::refreshOwnPositions()
{
    ActualiserPositionRenvoiFolio(*this);
}

void TSchema::refreshOwnPositionsOn(const TSetFolio& folios)
{
    ActualiserPositionRenvoiFolio(*this, folios);
}

void TSchema::changeOnFolio(TAvecFolio& object, int folio,
                            const std::function<void(TVisible&)>& change)
{
    auto* reference = dynamic_cast<TRenvoiFolio*>(&object);
    if (!reference)
        return change(object);
    // When both sides lie on the folio, `change` runs twice, once with each side active. When
    // neither does, the reference is left alone. `changeSide` puts the active side and the
    // displacement flags back after each run.
    for (const int side : {1, 2}) {
        if (reference->folioOf(side) == folio)
            changeSide(*reference, side, change);
    }
}

TTaille TSchema::extentOnFolio(const AnyFolioList& list, const TAvecFolio& object, int folio) const
{
    const auto* reference = dynamic_cast<const TRenvoiFolio*>(&object);
    if (!reference)
        return list.extentOf(object);
    // Starting from the empty extent lets one side give its own box and two sides their union. A
    // reference with no side on the folio gives `none()`.
    TTaille box = TTaille::none();
    for (const int side : {1, 2}) {
        if (reference->folioOf(side) == folio)
            box = UnionTailles(box, reference->CalculerTaille(side));
    }
    return box;
}

void TSchema::copyToFolio(AnyFolioList& list, const TAvecFolio& object, const FolioCopy& copy)
{
    const auto* original = dynamic_cast<const TRenvoiFolio*>(&object);
    if (!original)
        return FolioDocument::copyToFolio(list, object, copy);
    // References are copied only when a whole folio is duplicated, and then only if the copy does
    // not exclude them.
    if (copy.ExclurerRenvoiF || copy.mode != TModeDuplication::mdDuplicationFolio)
        return;

    // The copy cannot lead where the reference it copies does: its far side waits beside the near
    // one.
    TRenvoiFolio reference = *original;
    // For a reference from folio 3 to folio 5, copying folio 3 makes side 2 the far one, and
    // copying folio 5 makes it side 1. Both sides then land on the target folio.
    const int farSide = reference.Folio == copy.source ? 2 : 1;
    reference.Folio = reference.Folio2 = copy.target;
    // With `IsAuto` left on, the next refresh of positions would replace the error text by a
    // position.
    reference.R[farSide].IsAuto = false;
    reference.R[farSide].Text = tr("Erreur: Renvoi de folio non positionné");
    reference.MettreEnFace(farSide);
    ListR.push_back(std::move(reference));
}

std::vector<const AnyFolioList*> TSchema::listsKeptOnPage() const
{
    // Of the schematic's own lists, this leaves out junctions, wire numbers, folio references and
    // cable entries.
    return {&ListS,   &ListF,   &ListT, &ListZt,  &ListZn, &ListDst,
            &ListDat, &ListDcb, &ListB, &ListTab, &ListDCa};
}

QString TSchema::describeOwnObject(const TAvecFolio& object) const
{
    if (const auto* wire = dynamic_cast<const TFilBus*>(&object)) {
        return tr("- Conducteur: ") +
               wire->TexteInfo(TexteFolio(*this, wire->Folio, TCodeFormatFolio::f_2p));
    }
    if (const auto* strip = dynamic_cast<const TBornier*>(&object))
        return tr("- Bornier: ") + strip->TexteInfo();
    if (const auto* cable = dynamic_cast<const TDefCable*>(&object))
        return tr("- Câble: ") + TexteInfo_DefCable(*cable);
    // An empty text tells that the object is of none of the three kinds above.
    return {};
}

} // namespace quimbel
