/*
 * Carries out operations on a whole schematic or on the symbols of a document: selecting objects
 * by folio, preparing the personal numbering style, changing pin lengths with the wires attached,
 * and spreading the look of one symbol's cross-references to the others. They work on the lists in
 * place, and `StyleNumUtilise` is the shared test for whether a style file is named at all.
 */
#include "core/model/schematic/schematic_operations.h"

#include "core/foundation/files/path_resolver.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/style/fonts.h"
#include "core/model/symbol/operations/links.h"

namespace quimbel {

TRecordListSch GarderSelonFolio(TSchema& schema, const TSetFolio& folios)
{
    const auto kept = [&](auto& list) {
        return folios.size() == 1 ? list.onFolio(folios.first()) : list.GarderSelonFolio(folios);
    };
    // The values are matched to the members of `TRecordListSch` by position, so a new list must
    // take the same place in both.
    return {kept(schema.ListS),   kept(schema.ListF),   kept(schema.ListJ),   kept(schema.ListN),
            kept(schema.ListR),   kept(schema.ListE),   kept(schema.ListB),   kept(schema.ListT),
            kept(schema.ListZt),  kept(schema.ListZn),  kept(schema.ListLo),  kept(schema.ListDst),
            kept(schema.ListDat), kept(schema.ListDcb), kept(schema.ListTab), kept(schema.ListDCa)};
}

bool StyleNumUtilise(const TSchema& schema)
{
    return !schema.StyleNum.FileName.isEmpty();
}

void Init_StyleNum(TSchema& schema)
{
    TStyleNum& style = schema.StyleNum;
    // Without a file name, or with a file that cannot be found, the style only receives the
    // default font and its other members stay as they are.
    if (!StyleNumUtilise(schema) || !findPath(style.FileName)) {
        style.Police = PoliceParDefaut();
        return;
    }
    style.ReadFromFile();
    style.Init();
    // The saved counters are put in after loading and `Init`, so they are the ones that stand.
    // With another numbering method, the style keeps the counters it has at that point.
    if (schema.Dive0.MethodeNum == TMethodeNum::mPerso)
        style.TabActuel = schema.Dive0.DernierNumT;
}

void VerifierStyleNum(const TSchema& schema)
{
    if (!StyleNumUtilise(schema) || findPath(schema.StyleNum.FileName))
        return;
    JournalAvertissement(true,
                         {tr("Vérification du style de numérotation (méthode personnelle)"),
                          tr("Fichier non trouvé: "), schema.StyleNum.FileName,
                          tr("( Pour effacer le style: Menu Optimisation/Méthode de numérotation: "
                             "Méthode:Effacer  )")});
}

void ModifierLongueurBroche(TSchema& schema, TSymbole& symbol, int length)
{
    // The ends are all found before any moves: a pin may come to where another one was.
    std::vector<std::pair<TPoint*, const TBroche*>> attached;
    for (const TBroche& pin : symbol.LBr) {
        for (TFilBus* wire : schema.ListF.endingAt(pin.Pos, symbol.Folio)) {
            // Both ends are tested because either may lie on the pin, and a wire with both ends
            // there is attached twice. Lines for which `IsFil` is false do not follow.
            for (TPoint* end : {&wire->A1, &wire->A2}) {
                if (wire->IsFil() && *end == pin.Pos)
                    attached.emplace_back(end, &pin);
            }
        }
    }
    for (TBroche& pin : symbol.LBr)
        pin.ChangerLongueur(length);
    // The pairs point into `ListF` and `symbol.LBr`, so neither may gain or lose elements between
    // the search and this loop. It must also come after the length change, since it reads the new
    // `Pos`.
    for (const auto& [end, pin] : attached)
        *end = pin->Pos;
}

void ModifierTableauRefCroise(FolioDocument& document, const TSymbole& model,
                              const CrossReferenceLooks& parts)
{
    // A copy, so the source stays fixed even if the model is one of the symbols that the loop
    // writes to.
    const TParamRefCroise source = model.RefCroise;
    for (TSymbole& symbol : document.ListS) {
        TTabSymbole& table = symbol.RefCroise.Tableau;
        if (parts.Representation)
            symbol.RefCroise.Affichage = source.Affichage;
        if (parts.Police)
            table.Police = source.Tableau.Police;
        if (parts.TitreCol) {
            table.NO = source.Tableau.NO;
            table.NC = source.Tableau.NC;
        }
        if (parts.Trait)
            table.Trait = source.Tableau.Trait;
        if (parts.Composition)
            table.AffP = source.Tableau.AffP;
        if (parts.Position)
            PlacerRefCroiseSousChampVisible(symbol);
    }
}

} // namespace quimbel
