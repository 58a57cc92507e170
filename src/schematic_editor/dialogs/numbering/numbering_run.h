#pragma once

#include "core/model/document/checks/outside_folio.h"
#include "core/model/wiring/numbering/conductor_numbering.h"

namespace quimbel::zarvel {

/// The actions of the numbering dialog, in the order of their buttons.
enum class NumberingAction {
    keep,       ///< Numbers, keeping the numbers already there.
    replace,    ///< Numbers, after removing those of the chosen folios.
    clearAll,   ///< Removes every number of the chosen folios.
    clearTypes, ///< Removes the numbers of the chosen types of wire.
    refresh,    ///< Rewrites the folio part of the numbers already there.
};

/// On the schematic itself, or on a copy for the preview, which asks fewer questions.
enum class TModeGeneration { mgSurSchema, mgSurApercu };

/// Everything the dialog gathers for one run.
struct NumberingChoice {
    NumberingAction action = NumberingAction::keep;
    NumberingRequest request;
    bool mergeWires = false;
    bool showJournal = true;
    QString operation;         ///< The dialog's caption, heading the journal.
    QString actionCaption;     ///< That of the chosen action's button.
    QString oldNumbersCaption; ///< Of "use the old numbers' places", when it is checked.
};

/// What the questions asked before a run decided.
struct NumberingPlan {
    OutsideChoice outside = OutsideChoice::NoneFound;
    bool numbers = true; ///< False when the user cancelled at the objects outside the folios.
};

/// The run's questions, asked of the unchanged schematic: nothing when the user declined or the
/// choice cannot run, and the dialog then stays open. The journal's report is begun.
std::optional<NumberingPlan> prepareNumbering(const TSchema& schema, const NumberingChoice& choice,
                                              TModeGeneration mode);

struct NumberingOutcome {
    Selection<TNumero> newNumbers;
    Wires faultyWires; ///< Those that the window highlights.
};

/// Carries out a prepared choice and finishes the journal's report.
NumberingOutcome ExecuterNumerotation(TSchema& schema, const NumberingChoice& choice,
                                      const NumberingPlan& plan);

} // namespace quimbel::zarvel
