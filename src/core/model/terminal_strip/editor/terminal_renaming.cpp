/*
 * Renames the terminals of a strip, one to a given number or all by position, and passes the new
 * names on to their symbols in the schematic. The strip comes first, because a symbol's name is
 * composed from the strip's name and the level's fresh name. The records of context.initial tie
 * each level to its symbol, and their Borne pointers lead to the terminals being renamed.
 */
#include "core/foundation/journal/journal.h"
#include "core/model/document/folio_text.h"
#include "core/model/schematic/schematic.h"
#include "core/model/terminal_strip/editor/strip_journal.h"
#include "core/model/terminal_strip/editor/strip_operations.h"
#include "core/model/terminal_strip/editor/symbol_renaming.h"

namespace quimbel {

namespace {

/// The records point into the schematic under edit, whose list hands the symbol out for writing.
TSymbole& writableSymbol(OperationContext& context, const TSymbole* symbol)
{
    return context.schematic.ListS.change(*symbol);
}

void renameTerminal(OperationContext& context, const OperationRequest& request)
{
    const auto [record, designated] = context.initial.EnrBorneDeRang(request.first);
    TBorne& terminal = const_cast<TBorne&>(*record->Borne);
    journal().Texte(tr("Borne ") + terminal.Numero.Text + ": " + tr("Nouveau nom: ") +
                        request.newNumber,
                    clBlack, fsBold);
    // Set before the loop, which has each level named anew and reads the result back for the
    // symbol.
    terminal.Numero.Text = request.newNumber;
    for (int level = 1; level <= terminal.NbEtage(); ++level) {
        terminal.NommerUnEtage(level);
        const QString levelName = terminal.Etage[level].NumBorne.Text;
        journal().Texte(tr("Etage %1: ").arg(level));
        journal().Texte(tr(" - Nouveau nom: ") + levelName);
        const TSymbole* symbol = record->Etage[level].symbol;
        // Without a symbol the level is renamed in the strip alone.
        if (!symbol)
            continue;
        const QString oldName = symbol->Nom();
        const QString newName = terminalSymbolName(*symbol, context.strip->name(), levelName);
        journal().Texte(" - " +
                        TexteFolio(context.schematic, symbol->Folio, TCodeFormatFolio::f_space) +
                        tr(": Symbole ") + oldName + ": " + tr("Ancien nom: ") + oldName + ", " +
                        tr("Nouveau nom: ") + newName);
        writableSymbol(context, symbol).Champ[1].Text = newName;
    }
}

void numberByRank(OperationContext& context)
{
    TBornier& strip = *context.strip;
    // One entry per level in strip order, copied before the loop below overwrites the names.
    // Terminals with 2 and 1 levels give three entries, at ranks 0 to 2.
    std::vector<QString> oldDesignations;
    for (const TBorne& terminal : strip.LBorne) {
        for (int level = 1; level <= terminal.NbEtage(); ++level)
            oldDesignations.push_back(terminal.TexteInfo(level));
    }
    journal().Texte(tr("Nouveau nom des bornes: "), clBlack, fsBold);
    int rank = 0;
    for (int position = 0; position < strip.LBorne.size(); ++position) {
        TBorne& terminal = strip.LBorne[position];
        journal().Texte(tr("Borne ") + terminal.Numero.Text + ": ");
        // The old number plays no part: the third terminal, at position 2, becomes 3.
        terminal.Numero.Text = QString::number(position + 1);
        terminal.NommerLesEtages();
        // The rank runs on from one terminal to the next and must count levels just as the first
        // loop did, since it indexes oldDesignations.
        for (int level = 1; level <= terminal.NbEtage(); ++level, ++rank) {
            const QString& old = oldDesignations[rank];
            journal().Texte(tr("  Rang %1: Borne ").arg(rank) + old + ": " + tr("Ancien nom: ") +
                            old + ", " + tr("Nouveau nom: ") + terminal.TexteInfo(level));
        }
    }
    journal().LigneVide();
    journal().Texte(tr("Nouveau nom des symboles bornes: "), clBlack, fsBold);
    // A second pass, once the whole strip has its new numbers: the level names read through
    // record.Borne are already the new ones.
    for (const TEnrBorne& record : context.initial) {
        journal().Texte(tr("Borne ") + record.Borne->Numero.Text + ": ");
        for (int level = 1; level <= record.NbEtage; ++level) {
            const LevelRecord& slot = record.Etage[level];
            const QString rankText = tr("  Rang %1: ").arg(slot.Rang);
            // Nothing to rename in the schematic; the journal gives the symbol name kept in the
            // level's own data instead.
            if (!slot.symbol) {
                journal().Texte(rankText + tr("Pas de symbole borne de nom") + ": " +
                                record.Borne->Etage[level].InfoGen.SymboleBorne);
                continue;
            }
            const QString oldName = slot.symbol->Nom();
            const QString newName = terminalSymbolName(*slot.symbol, strip.name(),
                                                       record.Borne->Etage[level].NumBorne.Text);
            journal().Texte(rankText + tr("Symbole ") + oldName + ": " + tr("Ancien nom: ") +
                            oldName + ", " + tr("Nouveau nom: ") + newName);
            writableSymbol(context, slot.symbol).Champ[1].Text = newName;
        }
    }
    if (context.recomputePositions)
        RecalculerPositions(context.schematic, strip);
}

} // namespace

void runRenaming(OperationContext& context, const OperationRequest& request)
{
    if (request.kind == StripOperation::renameTerminal)
        renameTerminal(context, request);
    else
        numberByRank(context);
}

} // namespace quimbel
