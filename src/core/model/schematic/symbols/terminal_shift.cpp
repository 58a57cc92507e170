/*
 * Adds an increment to the terminal numbers of one strip, from a starting number upwards, by
 * rewriting the names of the terminal symbols on the given folios. DecalerBorne gathers its
 * arguments in a TerminalShift and runs it, inside a journal report of its own if asked. The run
 * selects the strip's terminals and checks that the starting one exists before it renames
 * anything. A strip already drawn is mentioned in a warning and left alone.
 */
#include "core/model/schematic/symbols/terminal_shift.h"

#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/text/compare.h"
#include "core/foundation/text/number_parsing.h"
#include "core/model/document/folio_text.h"
#include "core/model/document/object_text.h"
#include "core/model/object/folio_set_operations.h"
#include "core/model/schematic/schematic.h"
#include "core/model/symbol/list/symbol_sorting.h"
#include "core/model/symbol/list/terminal_search.h"

namespace quimbel {

namespace {

struct TerminalShift {
    TSchema& schema;
    const TSetFolio& folios;
    QString strip;
    int start;
    int increment;
    // When false, failures are left to the caller, who learns of them from the result, and names
    // without a valid number get no warning. The other lines still go to the journal.
    bool ownReport;

    void reportRequest() const
    {
        beginJournalReport(schema.FileName, tr("Décalage des noms des bornes d'un bornier"));
        journal().Titre(tr("Bornes à décaler"));
        journal().Texte(QString(TexteFoliosConcernes(folios) + ": " +
                                TexteSetFolio(schema, folios, FolioSetText::Summary)));
        journal().Texte(tr("Bornier: %1").arg(strip));
        journal().Texte(tr("De la borne: %1").arg(start));
        journal().Texte(tr("Décaler de: %1").arg(increment));
    }

    TerminalShiftResult run() const
    {
        Selection<TSymbole> terminals = schema.ListS.GarderSelonFolio(folios);
        // Drops symbols whose name does not parse as a terminal before looking at the strip, then
        // those of other strips.
        std::erase_if(terminals, [this](const TSymbole* symbol) {
            const ParsedTerminalName parsed = symbol->IsBorneFR();
            return !parsed || !TextesEgaux(parsed.Bornier, strip);
        });
        const auto isStart = [this](const TSymbole* terminal) {
            return namesTerminal(terminal->Nom(), strip, QString::number(start));
        };
        // Tested before the start, because none_of is also true for an empty selection and would
        // give the wrong reason.
        if (terminals.empty()) {
            reportFailure(tr("Aucun symbole borne trouvé pour ce bornier"));
            return TerminalShiftResult::NoTerminal;
        }
        if (std::ranges::none_of(terminals, isStart)) {
            reportFailure(tr("La borne de départ est introuvable"));
            return TerminalShiftResult::StartNotFound;
        }

        warnOfDrawnStrip();
        journal().Titre(tr("Décalage des symboles bornes"));
        journal().Texte(
            tr("Nombre de bornes pour %1: %2").arg(strip, QString::number(terminals.size())));
        // Affects only the order of the journal lines, since each new number derives from the
        // terminal's own.
        TrierSelonOrdre(terminals, sortByNaturalName);
        for (TSymbole* terminal : terminals)
            shift(*terminal);
        return TerminalShiftResult::Done;
    }

    void reportFailure(const QString& reason) const
    {
        if (ownReport)
            JournalErreurImportante(true, {reason});
    }

    void warnOfDrawnStrip() const
    {
        const TBornier* drawn = schema.ListB.BornierExiste(strip);
        if (!drawn)
            return;
        const QString folio = TexteFolio(schema, drawn->Folio, TCodeFormatFolio::f_space);
        JournalAvertissement(
            true, {tr("%1: Ce bornier est déjà présent sur le schéma. ( %2 )").arg(strip, folio),
                   tr("il ne sera ni modifié, ni mis à jour."),
                   tr("La fonction \" Décaler les bornes \" est normalement"),
                   tr("utilisée avant la création des borniers.")});
        journal().LigneVide();
    }

    void shift(TSymbole& terminal) const
    {
        // Taken before the change, so that the journal line pairs the old description with the new
        // name.
        const QString described = TexteInfo_Symbole(schema, terminal, 1);
        TDesignBorne designation = terminal.IsBorneFR();
        const auto number = LireEntier(designation.Borne);
        if (!number && ownReport) {
            JournalAvertissement(
                true,
                {described, tr("Nom non modifié ( Le nom de la borne n'est pas un numéro valide")});
        }
        // From 5 with an increment of 2, terminal 4 stays, 5 becomes 7 and 8 becomes 10. A
        // terminal without a valid number stays too, and testing that first avoids reading an
        // empty optional.
        if (!number || *number < start) {
            journal().Texte(tr("%1: Nom non modifié").arg(described));
            return;
        }

        // The strip is written as the request spells it; what else the parsed designation holds
        // goes back into the name unchanged.
        designation.Bornier = strip;
        designation.Borne = QString::number(checkedAdd(*number, increment));
        terminal.Champ[1].Text = designation.name();
        journal().Texte(tr("%1: Renommé: %2").arg(described, terminal.Nom()));
    }
};

} // namespace

TerminalShiftResult DecalerBorne(TSchema& schema, const TSetFolio& folios, const QString& strip,
                                 int start, int increment, bool TexteDansJournal)
{
    const TerminalShift shift{schema, folios, strip, start, increment, TexteDansJournal};
    if (TexteDansJournal)
        shift.reportRequest();
    // Both failures come back as results, so the report opened above is closed for them as well.
    const TerminalShiftResult result = shift.run();
    if (TexteDansJournal)
        endJournalReport();
    return result;
}

} // namespace quimbel
