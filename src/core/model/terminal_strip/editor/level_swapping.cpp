/*
 * Carries out the three swaps of the editor: two levels of one terminal, all levels of two
 * terminals, or one level of each. The terminals change first, then the symbol names if the
 * request asks for it, and the strip is regenerated before the links are put back. What the links
 * do depends on the symbols. If the symbols exchange names, the records keep their order and each
 * wire stays at its slot; if not, the records are swapped like the terminals and each wire follows
 * its level.
 */
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/model/document/object_text.h"
#include "core/model/schematic/schematic.h"
#include "core/model/terminal_strip/editor/strip_operations.h"

namespace quimbel {

namespace {

/// A description of the symbol with its place.
constexpr int symbolWithPlace = 8;

TBorne& writableTerminal(const TEnrBorne& record)
{
    return const_cast<TBorne&>(*record.Borne); // The strip is under an edit.
}

/// The two terminal symbols exchange their names, so that each wire reaches the same name.
void swapSymbols(TSchema& schematic, const LevelRecord& first, const LevelRecord& second,
                 const QString& firstLevel, const QString& secondLevel)
{
    // The names can only be exchanged in pairs. If one symbol is missing, a warning is journalled
    // and both names stay, while the swap of the levels, made earlier, stands.
    if (!first.symbol || !second.symbol) {
        journal().Texte(tr("Un des symboles bornes n'est pas présent dans le schéma."),
                        journalWarningColor);
        return;
    }
    journal().Texte(tr("Borne ") + firstLevel + tr(" <--> Borne ") + secondLevel);
    TSymbole& a = schematic.ListS.change(*first.symbol);
    TSymbole& b = schematic.ListS.change(*second.symbol);
    // Names and descriptions are taken before the exchange, since the journal lines below show
    // each symbol as it was, followed by its new name.
    const QString aName = a.Nom();
    const QString bName = b.Nom();
    const QString aLine = tr("Symbole Borne: ") + TexteInfo_Symbole(schematic, a, symbolWithPlace);
    const QString bLine = tr("Symbole Borne: ") + TexteInfo_Symbole(schematic, b, symbolWithPlace);
    // Only this text changes hands; both symbols stay where they are in the schematic.
    std::swap(a.Champ[1].Text, b.Champ[1].Text);
    journal().Texte(tr("Permutation des symboles bornes ") + aName + " <--> " + bName + ": ",
                    clBlack, fsBold);
    journal().Texte(aLine + " -->  " + bName);
    journal().Texte(bLine + " -->  " + aName);
}

} // namespace

void runSwap(OperationContext& context, const OperationRequest& request)
{
    // Both ranks must exist in the strip: one that is not found gives a null record, which is
    // dereferenced just below.
    auto [firstRecord, firstLevel] = context.initial.EnrBorneDeRang(request.first);
    auto [secondRecord, secondLevel] = context.initial.EnrBorneDeRang(request.second);
    TBorne& first = writableTerminal(*firstRecord);
    TBorne& second = writableTerminal(*secondRecord);
    // Copied before the swap, because afterwards these slots hold the other level's text.
    const QString firstName = first.Etage[firstLevel].NumBorne.Text;
    const QString secondName = second.Etage[secondLevel].NumBorne.Text;

    if (request.kind == StripOperation::swapLevels) {
        // Both levels are looked up in the first terminal alone, so for this kind the two ranks
        // must belong to the same terminal.
        first.PermuterEtage(firstLevel, secondLevel);
        journal().Texte(tr("Borne ") + first.Numero.Text, clBlack, fsBold);
        journal().Texte(tr("Permutation des étages: ") + firstName + " <--> " + secondName);
    } else if (request.kind == StripOperation::swapTerminals) {
        journal().Texte(tr("Borne ") + first.Numero.Text + tr(" <> Borne ") + second.Numero.Text +
                            ": " + tr("Nb d'étages: ") + QString::number(first.NbEtage()),
                        clBlack, fsBold);
        first.PermuterEtagesEntreBorne(second);
        journal().Texte(tr("Permutation des étages"));
    } else {
        journal().Texte(tr("Borne ") + firstName + tr(" <> Borne ") + secondName + ": " +
                            tr("Permutation des étages"),
                        clBlack, fsBold);
        first.Permuter2EtageEntreBorne(second, firstLevel, secondLevel);
    }

    if (request.swapSymbols) {
        if (request.kind == StripOperation::swapTerminals) {
            // The records in `context.initial` have not been swapped, so slot by slot they still
            // give the symbols as they were attached before.
            for (int level = 1; level <= firstRecord->NbEtage; ++level) {
                journal().Texte(tr("Etage: ") + QString::number(level), clBlack, fsBold);
                swapSymbols(context.schematic, firstRecord->Etage[level],
                            secondRecord->Etage[level], first.Etage[level].NumBorne.Text,
                            second.Etage[level].NumBorne.Text);
            }
        } else {
            swapSymbols(context.schematic, firstRecord->Etage[firstLevel],
                        secondRecord->Etage[secondLevel], firstName, secondName);
        }
    }

    // The links can only be put back once the levels have their new connection points.
    context.regenerate();
    // A copy is edited because `firstRecord` and `secondRecord` point into `context.initial`,
    // which has to stay as it was. The copied records hold the same terminal addresses, by which
    // they are found again.
    TListEnrBorne future = context.initial;
    if (!request.swapSymbols) {
        // For `swapLevels` both names refer to the same record.
        TEnrBorne& a = *future.EnrBorneDeBorne(firstRecord->Borne);
        TEnrBorne& b = *future.EnrBorneDeBorne(secondRecord->Borne);
        if (request.kind == StripOperation::swapLevels)
            a.PermuterEtage(firstLevel, secondLevel);
        else if (request.kind == StripOperation::swapTerminals)
            a.PermuterEtagesEntreEnrBorne(b);
        else
            a.Permuter2EtageEntreEnrBorne(b, firstLevel, secondLevel);
    }
    // When levels 1 and 2 are swapped without their symbols, the wire recorded at level 1 is now
    // in slot 2 and so goes to where its level went.
    context.restoreLinks(future);
}

} // namespace quimbel
