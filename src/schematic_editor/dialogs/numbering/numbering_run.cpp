/*
 * Asks the questions of a numbering run first, then clears, refreshes or numbers the wires.
 * prepareNumbering() takes the schematic as const and returns a plan, or nothing when the run must
 * not take place; ExecuterNumerotation() then makes the change. Both need the same choice, because
 * the plan holds only whether to number and what to do with outside objects. Each path through
 * ExecuterNumerotation() closes the journal once, through finishJournal() or reportNumbering().
 */
#include "schematic_editor/dialogs/numbering/numbering_run.h"

#include "core/foundation/interaction/messages.h"
#include "core/foundation/interaction/progress.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/model/document/folio_text.h"
#include "core/model/schematic/schematic.h"
#include "core/model/wiring/numbering/number_rewriting.h"
#include "core/model/wiring/rules/preliminary_checks.h"
#include "core/model/wiring/wires/wire_cleanup.h"
#include "schematic_editor/dialogs/numbering/numbering_report.h"

namespace quimbel::zarvel {

namespace {

const QString goOn = QStringLiteral("\r\r") + tr("Poursuivre  ?");

QString folioWording(const TSchema& schema, const TSetFolio& folios)
{
    const QString scope = folios.size() > 1 ? tr("Folios concernés") : tr("Folio concerné");
    return scope + ": " + TexteSetFolio(schema, folios, FolioSetText::Sentence);
}

bool confirmReplacing(const NumberingChoice& choice)
{
    QString question = choice.actionCaption;
    // The second line appears only if gather() set the caption, that is, when the new numbers are
    // to go where the old ones stood.
    if (!choice.oldNumbersCaption.isEmpty())
        question += "\r( " + choice.oldNumbersCaption + " )";
    return confirm(question + " ?");
}

bool confirmClearingAll(const TSchema& schema, const NumberingChoice& choice)
{
    return confirm(choice.actionCaption + "\r\r" + folioWording(schema, choice.request.folios) +
                   goOn);
}

bool confirmClearingTypes(const TSchema& schema, const NumberingChoice& choice)
{
    const QString types = TexteCaracFilNumerotes(choice.request.options, choice.request.wireTypes);
    return confirm(choice.actionCaption + ": \r\r" + tr("Type(s) de conducteur(s) sélectionné(s)") +
                   ": \r" + types + "\r\r" + folioWording(schema, choice.request.folios) + goOn);
}

// Warns first, then checks the method, so the user may accept the warning and still be turned
// down. It takes no account of the mode, so a preview shows these messages too.
bool canRefresh(const NumberingChoice& choice)
{
    const bool warned =
        AfficherMessage(tr("Avertissement: ") + choice.actionCaption + ": \r\r" +
                            tr("Les potentiels ne sont pas analysés lors de cette opération.\r"
                               "Donc si le schéma a été modifié depuis la dernière "
                               "numérotation,\r"
                               "le résultat peut être faux.\r\r"
                               "Dans ce cas, il faut supprimer tous les numéros déjà "
                               "présents\r"
                               "et renuméroter ( avec analyse des potentiels donc ).") +
                            goOn,
                        MessageKind::Warning, Buttons::YesNo) == Answer::Yes;
    if (!warned)
        return false;
    const NumberingRequest& request = choice.request;
    // Index 0 means no separator. Without one, folio 1 number 12 and folio 11 number 2 would both
    // read 112, and the folio part could not be told apart.
    if (request.method == TMethodeNum::mFolNum && request.options.OptionFolNum.IndexSeparateur != 0)
        return true;
    AfficherMessage(tr("L'actualisation des numéros est possible uniquement\r"
                       "avec la méthode Folio / Numéro ( et avec un séparateur ).\r\r"
                       "Ce séparateur est utilisé pour analyser les numéros déjà présents"));
    return false;
}

bool methodIsSound(const NumberingRequest& request)
{
    // The dialog's own check lets an empty first text through, since clearing numbers does not
    // need one; it is stopped here for the actions that do.
    if (request.method == TMethodeNum::mnNone && request.initialText.isEmpty()) {
        AfficherMessage(tr("Le numéro initial doit être défini."));
        return false;
    }
    if (request.method == TMethodeNum::mPerso && !request.style.Valide()) {
        AfficherMessage(tr("Aucune méthode choisie, ou la méthode est non valide."));
        return false;
    }
    return true;
}

// Asks only if the chosen folios hold such wires. The warning goes into the journal once the user
// has agreed to go on, so a refusal leaves no trace of it.
bool acceptsProblemWires(const TSchema& schema, const TSetFolio& folios)
{
    if (!schema.ListF.HasFilNonNumerotable(folios))
        return true;
    const QStringList lines = {tr("Le ou les folios concernés contiennent des conducteurs pouvant"),
                               tr("poser des problèmes lors de la numérotation automatique."),
                               tr("( Conducteurs obliques, de longueur nulle...)")};
    if (!confirm(lines.join('\r') +
                 tr("\r\rUne vérification des règles électrique ( VRE ) est fortement\r"
                    "conseillée avant de poursuivre.") +
                 goOn))
        return false;
    JournalAvertissement(false, lines);
    return true;
}

/// The run's own report, when it stops before numbering.
void finishJournal(bool show)
{
    JournalBilan();
    journal().TerminerFin(show);
}

void clearAll(TSchema& schema, const TSetFolio& folios)
{
    schema.ListN.EffacerFolio(folios);
}

void clearTypes(TSchema& schema, const NumberingChoice& choice)
{
    // Works on a copy, as the choice is const and must keep the types as the user ticked them.
    NumberedTypes types = choice.request.options.Types;
    if (types.Ignorer) // The question said "every wire".
        types.Garder.fill(true);
    SupprimerNumero(schema, choice.request.folios, types, choice.request.wireTypes);
}

void refresh(TSchema& schema, const NumberingChoice& choice)
{
    // The count is taken over the whole schematic, not just the chosen folios.
    journal().SousTitre(choice.actionCaption,
                        tr("Nombre total de numéro: %1").arg(schema.ListN.size()));
    ActualiserNumeros(schema, choice.request.folios, choice.request.options.OptionFolNum);
}

// Takes the whole wire list, so wires outside the chosen folios can be merged as well.
void mergeWires(TSchema& schema)
{
    journal().Texte(tr("Fusion des conducteurs contigus"));
    journal().LigneVide();
    OptimiserNul(schema.ListF);
    OptimiserSuperpose(schema.ListF);
    OptimiserAngle(schema.ListF, schema.ListS, schema.ListJ);
}

// The order matters: former numbers are saved, then erased, then wires are merged, and only then
// are numbers placed. Numbering before the merge would place numbers on wires that the merge may
// still change.
NumberingOutcome numberWires(TSchema& schema, const NumberingChoice& choice)
{
    Progress progress(tr("Numérotation du schéma"));
    NumberingRequest request = choice.request;
    // prepareNumbering() has already asked about oblique wires; asking again would interrupt a
    // change under way.
    request.asksAboutObliqueWires = false;
    if (choice.action == NumberingAction::replace) {
        if (request.options.Placement.SurAncienNumero) {
            // Copies the numbers themselves, because EffacerFolio() is about to remove the
            // originals from the list.
            for (const TNumero* number :
                 std::as_const(schema).ListN.GarderSelonFolio(request.folios))
                request.formerNumbers.push_back(*number);
        }
        schema.ListN.EffacerFolio(request.folios);
    }
    if (choice.mergeWires)
        mergeWires(schema);
    // Written before the numbering, so that what it journals, or the line of reportNumbering()
    // saying that no wire is concerned, comes under this heading.
    journal().Texte(tr("Conducteurs sur lesquels le placement d'un numéro est impossible: "),
                    clBlack, fsBold);
    journal().Texte(tr("( Ces conducteurs sont mis en surbrillance )"), clBlack, fsBold);

    NumberingOutcome outcome;
    // Without a result the outcome stays empty, and the report then says that no number was added.
    if (auto result = NumeroterConducteur(schema, request)) {
        outcome.newNumbers = std::move(result->newNumbers);
        outcome.faultyWires = std::move(result->faultyWires);
    }
    reportNumbering(schema, request.folios, outcome.newNumbers, outcome.faultyWires,
                    choice.showJournal);
    return outcome;
}

} // namespace

// Returning nothing stops the run. A plan whose numbers flag is false lets it go on, but only as
// far as closing the journal.
std::optional<NumberingPlan> prepareNumbering(const TSchema& schema, const NumberingChoice& choice,
                                              TModeGeneration mode)
{
    // A preview skips the confirmations for replacing and clearing, as it works on a copy. The
    // questions about refreshing, outside objects and problem wires are put in both modes.
    const bool asks = mode == TModeGeneration::mgSurSchema;
    switch (choice.action) {
    case NumberingAction::keep:
        break;
    case NumberingAction::replace:
        if (asks && !confirmReplacing(choice))
            return std::nullopt;
        break;
    case NumberingAction::clearAll:
        if (asks && !confirmClearingAll(schema, choice))
            return std::nullopt;
        // A default plan is enough, because ExecuterNumerotation() does not read the plan for
        // clearing or refreshing.
        return NumberingPlan{};
    case NumberingAction::clearTypes:
        if (asks && !confirmClearingTypes(schema, choice))
            return std::nullopt;
        return NumberingPlan{};
    case NumberingAction::refresh:
        if (!canRefresh(choice)) {
            finishJournal(choice.showJournal);
            return std::nullopt;
        }
        return NumberingPlan{};
    }

    const NumberingRequest& request = choice.request;
    // Comes before the questions below, so nobody answers them for a method that cannot be used.
    if (!methodIsSound(request))
        return std::nullopt;
    NumberingPlan plan;
    plan.outside = askAboutObjectsOutside(schema, request.folios, {});
    // Cancelling here still returns a plan, so the caller goes on to ExecuterNumerotation(), which
    // ends the journal and changes nothing.
    if (plan.outside == OutsideChoice::Cancelled) {
        plan.numbers = false;
        return plan;
    }
    // The second question is put only if the first was accepted.
    if (!acceptsProblemWires(schema, request.folios) ||
        !acceptsObliqueWires(schema, request.folios))
        return std::nullopt;
    return plan;
}

NumberingOutcome ExecuterNumerotation(TSchema& schema, const NumberingChoice& choice,
                                      const NumberingPlan& plan)
{
    switch (choice.action) {
    case NumberingAction::clearAll:
        clearAll(schema, choice.request.folios);
        finishJournal(choice.showJournal);
        return {};
    case NumberingAction::clearTypes:
        clearTypes(schema, choice);
        finishJournal(choice.showJournal);
        return {};
    case NumberingAction::refresh:
        refresh(schema, choice);
        finishJournal(choice.showJournal);
        return {};
    case NumberingAction::keep:
    case NumberingAction::replace:
        break;
    }
    // Tested before anything is erased: with the replace action, the old numbers stay in place
    // when the user has cancelled.
    if (!plan.numbers) {
        finishJournal(choice.showJournal);
        return {};
    }
    // Removed before the numbering starts, so these objects are gone when wires are merged and
    // numbers placed.
    if (plan.outside == OutsideChoice::Removed)
        removeObjectsOutside(schema, choice.request.folios);
    return numberWires(schema, choice);
}

} // namespace quimbel::zarvel
