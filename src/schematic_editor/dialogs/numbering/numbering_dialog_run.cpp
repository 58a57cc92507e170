/*
 * Turns the state of the dialog's controls into a NumberingChoice, checks it, and runs it on the
 * schematic or on a copy. validate() checks the input, journals the choices and stores in plan_
 * the answers that apply() dereferences, so apply() may only follow a validate() that returned
 * true. preview() takes the same steps on a copy with a plan of its own, and leaves plan_ and
 * outcome_ alone. The choice is gathered afresh from the controls each time, never stored.
 */
#include "core/editor/dialogs/preview/result_preview_dialog.h"
#include "core/editor/marks/highlights.h"
#include "core/editor/panels/folio_scope.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/model/document/folio_text.h"
#include "core/model/document/number_text.h"
#include "core/widgets/journal/choice_report.h"
#include "schematic_editor/dialogs/numbering/numbering_dialog.h"

#include <QListWidget>

#include <ranges>

// What the numbering dialog gathers, checks and runs.

namespace quimbel::zarvel {

TOptionNum TDlg136::LireOptionsPlacement() const
{
    TOptionNum options;
    NumberPlacement& placement = options.Placement;
    placement.LesPlusLong = onLongest_->isChecked();
    placement.LePlusLong = onTheLongest_->isChecked();
    placement.TousLesFils = onAll_->isChecked();
    placement.LMini = onLong_->isChecked();
    // A disabled box can still be ticked, so the tick counts only while the box is enabled.
    placement.SurAncienNumero = onOldNumbers_->isEnabled() && onOldNumbers_->isChecked();
    placement.LgMini = minimumLength_.value<int>();
    placement.Contrainte = {.NumTous = everyNet_->isChecked(), .UnMiniF = everyFolio_->isChecked()};
    options.Nombre = {.UnSeul = single_->isChecked(),
                      .Plusieur = several_->isChecked(),
                      .Plus_Esp = spacing_.value<int>()};
    NumberedTypes& types = options.Types;
    types.Ignorer = ignoreTypes_->isChecked();
    // Row and type index are the same thing here: types_ must hold at least wireTypeCount rows in
    // type order, since item() returns null past the end.
    for (int index = 0; index < wireTypeCount; ++index)
        types.Garder[index] = types_->item(index)->checkState() == Qt::Checked;
    types.Autre = {.Garder = other_->isChecked(), .Carac = otherType_};
    options.IgnorerFilBornier = ignoreStrips_->isChecked();
    return options;
}

NumberingChoice TDlg136::gather() const
{
    NumberingChoice choice;
    // The position of the checked button is cast to the enum, so actions_ must follow the order of
    // the NumberingAction values. With no button checked, the action falls back to value 0 and its
    // caption stays empty.
    const auto action = std::ranges::find_if(actions_, isOn);
    choice.action = NumberingAction(action == actions_.end() ? 0 : action - actions_.begin());
    choice.mergeWires = mergeWires_->isChecked();
    choice.showJournal = showJournal_->isChecked();
    choice.operation = windowTitle();
    choice.actionCaption = action == actions_.end() ? QString() : (*action)->text();
    if (onOldNumbers_->isEnabled() && onOldNumbers_->isChecked())
        choice.oldNumbersCaption = onOldNumbers_->text();

    NumberingRequest& request = choice.request;
    request.method = MethodeNum();
    request.initialText = initialNumber_->text();
    request.style = S;
    request.font = font_->Police();
    request.align = alignment_->currentData().toInt();
    request.folios = scope_->folios();
    request.wireTypes = host().options().Fil.CaracEcran;
    request.linkByNumber = host().options().LiaisonParNumero;

    TOptionNum& options = request.options = LireOptionsPlacement();
    // Only one button of each pair is read: unless below_, left_ or vertical_ is checked, the
    // result is above, right and 0 degrees.
    options.Position = {.FilH = below_->isChecked() ? TSens::bas : TSens::haut,
                        .FilV = left_->isChecked() ? TSens::gauche : TSens::droite,
                        .FilVA = vertical_->isChecked() ? 90 : 0};
    options.DirectionH = horizontalFirst_->isChecked();
    options.GarderNumExistant = choice.action == NumberingAction::keep;
    options.Etendre =
        choice.action == NumberingAction::keep && extend_->isEnabled() && extend_->isChecked();
    // Isolating the folios counts only when the scope is less than the whole schematic, even if
    // the box is still ticked.
    options.IsolerFolioElectriquement =
        scope_->choice() != FolioScope::Choice::all && isolate_->isChecked();
    options.OptionFolNum = {separator_->currentIndex(), padded_->isChecked(),
                            folioDigits_->ValeurI(), numberDigits_->ValeurI()};
    options.OptionNumInc = {firstNumber_->ValeurI(), increment_->ValeurI()};
    return choice;
}

bool TDlg136::ControlerSaisie()
{
    if (!validateFields())
        return false;
    if (!scope_->validate())
        return false;
    // Without a method, each number comes from adding to the integer that ends the previous one:
    // A1 can go on to A2, but A alone could only repeat. An empty text passes here;
    // prepareNumbering() refuses it later, and only for the actions that place numbers.
    if (MethodeNum() == TMethodeNum::mnNone && !initialNumber_->text().isEmpty() &&
        !IncrementerNumeroFinal(initialNumber_->text()))
        return refuse(tr("Le numéro initial doit se terminer par un nombre entier\r"
                         "( par exemple A1 ), sans quoi les numéros suivants\r"
                         "seraient tous identiques."),
                      initialNumber_);
    const bool typed = std::ranges::any_of(std::views::iota(0, types_->count()), [&](int index) {
        return types_->item(index)->checkState() == Qt::Checked;
    });
    // The action of value 2 is let through with no type ticked.
    if (chosenTypes_->isChecked() && !typed && !actions_[2]->isChecked())
        return refuse(tr("Le type de conducteur n'est pas défini.") + "\r( " + tr("Onglet ") +
                          tr("Placement") + " )",
                      types_);
    return true;
}

void TDlg136::reportChoices()
{
    beginJournalReport(host().document().FileName, windowTitle());
    DebutListeChoix();
    JournalChoixDialogue(this);
    JournalChoixPolice(font_->Police());
    JournalChoixFolios(TexteSetFolio(host().document(), scope_->folios(), FolioSetText::List));
    FinListeChoix(true);
}

bool TDlg136::validate()
{
    if (!ControlerSaisie())
        return false;
    // Journalled only after the check has passed, so refused input starts no report.
    reportChoices();
    // The schematic mode makes prepareNumbering() ask for its confirmations. A plan that says not
    // to number is still a value: validation then succeeds, and apply() only ends the journal.
    plan_ = prepareNumbering(host().document(), gather(), TModeGeneration::mgSurSchema);
    return plan_.has_value();
}

void TDlg136::apply(DocumentEdit& edit)
{
    outcome_ = ExecuterNumerotation(edit.document(), gather(), *plan_);
    host().extension<Highlights>().addAll(outcome_.faultyWires);
}

void TDlg136::preview()
{
    if (!ControlerSaisie())
        return;
    reportChoices();
    const NumberingChoice choice = gather();
    const auto plan = prepareNumbering(host().document(), choice, TModeGeneration::mgSurApercu);
    if (!plan)
        return;
    // The run changes this copy alone. Its outcome is dropped, so this path adds no highlights.
    TSchema copy = host().document();
    ExecuterNumerotation(copy, choice, *plan);
    // Counted after the run, so the total covers all the numbers of the copy, old ones included.
    TParamApercuSchema173 texts =
        modificationPreview(copy, tr("Nombre total de numéro: %1").arg(copy.ListN.size()));
    texts.Caption = tr("Aperçu complet du schéma après numérotation");
    texts.LabI0 = tr("Erreurs & Avertissements lors de la numérotation");
    texts.LabT2 = tr("Après numérotation");
    TDlg173(this, host(), copy, host().activeFolio(), texts).exec();
}

} // namespace quimbel::zarvel
