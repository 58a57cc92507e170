/*
 * Extends the cabinet page so that its view can also go to other symbols of the schematic: those
 * from the same symbol file, and those with a given designator. The two boxes set toSameFile_ and
 * toDesignator_, validate() questions an empty designator, and apply() hands both choices to
 * AffecterMemeVueArmoire().
 */
#include "schematic_editor/dialogs/symbol/pages/schematic_cabinet_page.h"

#include "core/model/schematic/schematic.h"
#include "core/model/symbol/list/symbol_edits.h"

namespace quimbel::zarvel {

// The designator starts as the draft's own, so the second box often needs no typing.
SchematicCabinetPage::SchematicCabinetPage(SchematicSymbolForm& shared, const Form& page,
                                           SymbolPreview& picture)
    : CabinetPage(shared, shared.host, page, picture), designator_(draft_.Divers.Designator)
{
    addSpreading(page.group(tr("Appliquer cette vue")));
}

void SchematicCabinetPage::addSpreading(const Form& group)
{
    const Form identical = group.row();
    identical.check("CBVueC", tr("aux symboles identiques")).bind(toSameFile_);
    identical.label("( " + draft_.Divers.Fichier.Fichier + " )", Tone::muted).named("LabVueC");
    identical.stretch();
    const Form letters = group.row();
    const auto box = letters.check("CBVueD", tr("Aux symboles d'abréviation")).bind(toDesignator_);
    letters.text("EditVueD", {}, {.width = 10}).bind(designator_).enabledBy(box);
    letters.stretch();
}

bool SchematicCabinetPage::validate()
{
    return !toDesignator_ || !designator_.isEmpty() ||
           agreesToGoOn(tr("Onglet Vue armoire: \rAppliquer cette vue/Aux symboles "
                           "d'abréviation: \r\rL'abréviation n'est pas définie."),
                        MessageKind::Warning);
}

// An unticked designator box becomes nullopt, which differs from the empty designator that the
// user may accept in validate().
void SchematicCabinetPage::apply(FolioDocument& document, TSymbole& symbol)
{
    // Zarvel's symbol dialog only ever edits a schematic.
    AffecterMemeVueArmoire(static_cast<TSchema&>(document).ListS, symbol, toSameFile_,
                           toDesignator_ ? std::optional(designator_) : std::nullopt);
}

} // namespace quimbel::zarvel
