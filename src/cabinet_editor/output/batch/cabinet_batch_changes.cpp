/*
 * Carries out the chosen changes on a cabinet and reports them in the journal. The order is fixed:
 * size, symbols, fonts, duct lengths, and last the deletion of objects outside the folio, which
 * therefore judges what the earlier steps left. Each step asks announce whether it is to run. The
 * mode tells a preview from a change to the real cabinet.
 */
#include "cabinet_editor/output/batch/cabinet_batch_changes.h"

#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/text/translate.h"
#include "core/model/cabinet/cabinet.h"
#include "core/model/cabinet/cabinet_operations.h"
#include "core/model/cabinet/views/view_placement.h"

namespace quimbel::mokran {

namespace {

bool announce(const BatchChanges& changes, Change change)
{
    return announceChange(changes.has(change), changes.describe(change));
}

void changeSize(TArmoire& cabinet, const BatchChanges& changes, TModeGeneration mode)
{
    // Doubling wins when both are chosen.
    const bool enlarge = changes.has(Change::enlarge);
    // With neither size change chosen this asks about halving, which is not chosen either, and the
    // function returns.
    if (!announce(changes, enlarge ? Change::enlarge : Change::halve))
        return;
    resizeOrRefuse(cabinet, [&] { Agrandir(cabinet, enlarge); }, mode,
                   {tr("La taille de cette armoire ne peut être modifiée"),
                    tr("Certains symboles sont à leur taille limite")});
}

void changeSymbols(TArmoire& cabinet, const BatchChanges& changes)
{
    if (announce(changes, Change::turn))
        Tourner(cabinet, cabinet.settings().Origine, 90);
    if (announce(changes, Change::symbolColor))
        ModifierColorSymbole(cabinet, changes.symbolColor);
    if (announce(changes, Change::resetTimer))
        cabinet.Compteur.Compteur = 0;
}

void changeFonts(TArmoire& cabinet, const BatchChanges& changes)
{
    for (const FontChange change : {FontChange::missing, FontChange::sizes, FontChange::all}) {
        if (announce(changes, changeOf(change)))
            applyFontChange(cabinet, change, changes.fonts);
    }
}

/// The old length texts go only when new ones come: alone, the choice would delete them
/// without a word in the question.
void writeDuctLengths(TArmoire& cabinet, const BatchChanges& changes)
{
    if (!announce(changes, Change::ductLengths))
        return;
    const DuctTexts& ducts = changes.ducts;
    // Deleting comes before adding, as it picks texts by nature and folio and would take the new
    // ones as well. Lengths on folios outside the set stay.
    if (ducts.deleteExisting) {
        cabinet.ListT.removeIf([&](const TTexte& text) {
            return text.NatureObjet == TNatureObjet::noMK_DimensionGoulotte &&
                   ducts.folios.contains(text.Folio);
        });
    }
    AjouterTexteLongueurGoulotte(cabinet, ducts.font, ducts.thickness, ducts.round, ducts.unit,
                                 ducts.folios);
}

} // namespace

void AppliquerModifications(TArmoire& cabinet, const BatchChanges& changes, TModeGeneration mode)
{
    beginJournalReport(cabinet.FileName, batchTitle());
    journal().Titre(tr("Opération à réaliser"));
    changeSize(cabinet, changes, mode);
    changeSymbols(cabinet, changes);
    changeFonts(cabinet, changes);
    writeDuctLengths(cabinet, changes);
    // The choice is tested ahead of announce so that the blank line is written first, and only
    // when the deletion runs.
    if (changes.has(Change::deleteOutside)) {
        journal().LigneVide();
        announce(changes, Change::deleteOutside);
        deleteObjectsOutsideAndReport(cabinet);
    }
    JournalBilan();
    journal().Terminer();
}

} // namespace quimbel::mokran
