/*
 * Turns clicks on displayed levels into ranks and terminal orders, then hands them to the editor
 * operations as one request. Both lists show one line per level, while current_ and future_ hold
 * one index into records_ per terminal, so the lists must be refilled whenever those vectors
 * change. designate stores ranks by operation kind, request joins them with the entry fields, and
 * SBOpClick checks the result and may ask the user before it opens the edit. The report goes
 * through runReport instead, which edits the document only when positions are to be recomputed. A
 * refusal leaves the dialog open; a completed run closes it.
 */
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/model/schematic/schematic.h"
#include "core/model/terminal_strip/editor/strip_journal.h"
#include "core/model/terminal_strip/report/strip_report.h"
#include "core/model/text/text.h"
#include "core/model/wiring/wire_number.h"
#include "core/widgets/journal/choice_report.h"
#include "schematic_editor/dialogs/terminal_strip/editor/strip_editor_dialog.h"

// What the tab "Avancé" does: designating levels, moving terminals between the two lists, and
// running the chosen operation as an edit of its own.

namespace quimbel::zarvel {

namespace {

// Where a list line points: an index into records_, or -1 when the line lies past the last level,
// and a level counted from 1.
struct ListLine {
    int terminal = -1;
    int level = 1;
};

ListLine lineOf(const TListEnrBorne& records, const std::vector<int>& terminals, int line)
{
    for (const int terminal : terminals) {
        const int levels = records[terminal].NbEtage;
        if (line < levels)
            return {terminal, line + 1};
        line -= levels;
    }
    return {};
}

// A side without a number adds nothing, so the caller can append both sides unconditionally.
QString numberText(const LevelSide& side)
{
    return side.number ? "  [" + side.number->Text + "]" : QString();
}

} // namespace

// The number after "Rang" is the place of the line in its own list, counted from 1. It is not the
// stored Rang that designate reads, and it changes when terminals move between the lists.
QString TDlg140::LigneListe(const TEnrBorne& record, int level, int line) const
{
    const LevelRecord& slot = record.Etage[level];
    const TEtageBorne& deck = record.Borne->Etage[level];
    QString text = tr("Rang %1: Borne ").arg(line) + deck.NumBorne.Text + numberText(slot.A1) +
                   numberText(slot.A2);
    if (slot.A2.text)
        text += " - " + slot.A2.text->Text[0];
    if (record.Borne->AvecDessin(level))
        text += " (" + TexteCourtDessinBorne(deck.Dessin) + ")";
    return text;
}

// Refilling clears the selection and the current row of both lists. The line count runs on across
// terminals and starts again at 1 for the second list.
void TDlg140::AfficherListes()
{
    const auto fill = [this](QListWidget* list, const std::vector<int>& terminals) {
        list->clear();
        int line = 1;
        for (const int terminal : terminals) {
            for (int level = 1; level <= records_[terminal].NbEtage; ++level)
                list->addItem(LigneListe(records_[terminal], level, line++));
        }
    };
    fill(currentList_, current_);
    fill(futureList_, future_);
}

// Null when no radio button is checked, which callers must handle. The pointer refers into
// operations_ itself.
const TDlg140::Operation* TDlg140::chosenOperation() const
{
    const auto chosen = std::ranges::find_if(
        operations_, [](const Operation& operation) { return operation.button->isChecked(); });
    return chosen == operations_.end() ? nullptr : &*chosen;
}

void TDlg140::ActualiserAvance()
{
    const Operation* chosen = chosenOperation();
    // Disabling comes first for all operations because some share a control, such as addLinks_.
    // Done in one pass, a later unchosen operation could switch off what the chosen one needs.
    for (const Operation& operation : operations_) {
        for (QWidget* control : operation.controls)
            control->setEnabled(false);
    }
    if (chosen) {
        for (QWidget* control : chosen->controls)
            control->setEnabled(true);
    }
    runOperation_->setEnabled(chosen);
    runOperation_->setText(chosen ? chosen->button->text() : tr("Modifier"));
    const bool reordering = chosen && chosen->kind == StripOperation::reorder;
    for (QWidget* control : futureControls_)
        control->setEnabled(reordering);
    // Designation works on one line at a time, while reordering can move several. Other operations
    // leave the selection mode as it was.
    if (chosen && chosen->takesDesignation)
        currentList_->setSelectionMode(QAbstractItemView::SingleSelection);
    else if (reordering)
        currentList_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    advancedReminder_->setVisible(chosen && recomputeAdvanced_->isChecked());

    // A line already selected when the operation is chosen counts as its first designation, which
    // saves a click. Once firstOf_ has an entry for this kind, a further refresh does not take the
    // line again.
    if (chosen && chosen->takesDesignation && !firstOf_.contains(chosen->kind) &&
        currentList_->currentRow() >= 0 && currentList_->currentItem()->isSelected())
        designate(currentList_->currentRow());
}

void TDlg140::designate(int line)
{
    const Operation* chosen = chosenOperation();
    if (!chosen || !chosen->takesDesignation || line < 0)
        return;
    // The line is resolved against current_, so the displayed list must still match that vector.
    const ListLine picked = lineOf(records_, current_, line);
    if (picked.terminal < 0)
        return;
    // The rank is kept rather than the line, because lines shift when terminals change lists.
    const int rank = records_[picked.terminal].Etage[picked.level].Rang;
    const std::vector<QLabel*>& labels = designationLabels_[chosen->kind];
    bool& state = chosen->kind == StripOperation::deleteTerminals ? rangeState_ : pairState_;
    // For a pair, true means that the next click sets the first end. Clicking rank 3 then rank 5
    // stores 3 in firstOf_ and 5 in secondOf_, and a third click replaces the 3. An operation that
    // is not a pair replaces its single designation at each click.
    const bool first = !chosen->pair || state;
    (first ? firstOf_ : secondOf_)[chosen->kind] = rank;
    labels[first ? 0 : 1]->setText(currentList_->item(line)->text());
    if (chosen->pair)
        state = !state;
}

void TDlg140::moveToFuture(bool all)
{
    std::vector<int> moved;
    if (all) {
        moved = current_;
    } else {
        // The terminals are collected before current_ changes, since lineOf needs the vector that
        // filled the list. Selecting two levels of a three-level terminal moves the whole
        // terminal, once.
        for (int line = 0; line < currentList_->count(); ++line) {
            const int terminal = lineOf(records_, current_, line).terminal;
            if (currentList_->item(line)->isSelected() &&
                std::ranges::find(moved, terminal) == moved.end())
                moved.push_back(terminal);
        }
    }
    // Terminals join the end of future_, so the order of the moves builds the new order of the
    // strip.
    for (const int terminal : moved) {
        std::erase(current_, terminal);
        future_.push_back(terminal);
    }
    AfficherListes();
}

void TDlg140::moveToCurrent(bool all)
{
    std::vector<int> moved;
    if (all) {
        moved = future_;
    } else {
        for (int line = 0; line < futureList_->count(); ++line) {
            const int terminal = lineOf(records_, future_, line).terminal;
            if (futureList_->item(line)->isSelected() &&
                std::ranges::find(moved, terminal) == moved.end())
                moved.push_back(terminal);
        }
    }
    // Returned terminals go to the end of current_, not back to their former place.
    for (const int terminal : moved) {
        std::erase(future_, terminal);
        current_.push_back(terminal);
    }
    AfficherListes();
}

OperationRequest TDlg140::request(const Operation& operation) const
{
    // Gives -1 when nothing was designated for this kind, so that checkOperation can tell it from
    // a chosen rank.
    const auto designation = [](const std::map<StripOperation, int>& chosen, StripOperation kind) {
        const auto found = chosen.find(kind);
        return found == chosen.end() ? -1 : found->second;
    };
    OperationRequest asked{.kind = operation.kind,
                           .caption = operation.button->text(),
                           .first = designation(firstOf_, operation.kind),
                           .second = designation(secondOf_, operation.kind),
                           .newNumber = newNumber_->text(),
                           .swapSymbols = swapSymbols_->isChecked(),
                           .futureOrder = future_,
                           .currentLeft = !current_.empty(),
                           .removeLinks = removeLinks_->isChecked(),
                           .removeSymbols = removeSymbols_->isChecked()};
    // futureLines has one text per level, whereas futureOrder has one index per terminal, so their
    // sizes differ once a terminal has several levels.
    for (int line = 0; line < futureList_->count(); ++line)
        asked.futureLines.push_back(futureList_->item(line)->text());
    // The numeric fields and the link option are read only for the kinds that use them. Adding and
    // inserting have separate link boxes, so the kind decides which one counts.
    switch (operation.kind) {
    case StripOperation::addLevels:
        asked.levels = addedLevels_->ValeurI();
        asked.addLinks = addLinks_->isChecked();
        asked.addLinksCaption = addLinks_->text();
        break;
    case StripOperation::appendTerminals:
        asked.count = appendedCount_->ValeurI();
        asked.levels = appendedLevels_->ValeurI();
        asked.addLinks = addLinks_->isChecked();
        asked.addLinksCaption = addLinks_->text();
        break;
    case StripOperation::insertLevels:
        asked.position = insertPosition_->ValeurI();
        asked.levels = insertedLevels_->ValeurI();
        asked.addLinks = insertLinks_->isChecked();
        asked.addLinksCaption = insertLinks_->text();
        break;
    case StripOperation::insertTerminals:
        asked.count = insertedCount_->ValeurI();
        asked.position = insertTerminalPosition_->ValeurI();
        asked.levels = insertedTerminalLevels_->ValeurI();
        asked.baseName = insertBase_->text();
        asked.addLinks = insertLinks_->isChecked();
        asked.addLinksCaption = insertLinks_->text();
        break;
    default:
        break;
    }
    return asked;
}

void TDlg140::JournalChoixAvance(const Operation& operation) const
{
    // The list is empty for operations without a designation, and labels.value then yields an
    // empty text instead of failing on a missing index.
    const auto labels = [this, &operation] {
        QStringList texts;
        const auto found = designationLabels_.find(operation.kind);
        if (found != designationLabels_.end()) {
            for (const QLabel* label : found->second)
                texts << label->text();
        }
        return texts;
    }();
    const QString caption = operation.button->text();
    QString line = caption;
    switch (operation.kind) {
    case StripOperation::renameTerminal:
        line += ": " + labels.join(" ") + " ---> " + newNumber_->text();
        break;
    case StripOperation::swapLevels:
    case StripOperation::swapTerminals:
    case StripOperation::swapLevelsBetween:
        line += ": " + labels.join(" <---> ");
        break;
    case StripOperation::deleteTerminal:
    case StripOperation::deleteLevel:
        line += ": " + labels.value(0);
        break;
    case StripOperation::deleteTerminals:
        line +=
            ": " + tr("De la borne") + ": " + labels.value(0) + tr("A la borne") + labels.value(1);
        break;
    case StripOperation::addLevels:
        line += ": " + tr("Nb d'étages") + ": " + addedLevels_->edit()->text();
        break;
    case StripOperation::appendTerminals:
        line += ": " + tr("Nb") + ": " + appendedCount_->edit()->text() + ", " +
                tr(" Nb d'étages") + ": " + appendedLevels_->edit()->text();
        break;
    case StripOperation::insertLevels:
        line += ": " + labels.value(0) + ", " + tr("Position") + ": " +
                insertPosition_->edit()->text() + ", " + tr("Nb d'étages") + ": " +
                insertedLevels_->edit()->text();
        break;
    case StripOperation::insertTerminals:
        line += ": " + tr("Nb") + ": " + insertedCount_->edit()->text() + ", " + tr("Position") +
                ": " + insertTerminalPosition_->edit()->text() + ", " + tr("Nb d'étages") + ": " +
                insertedTerminalLevels_->edit()->text() + ", " + tr("Nom") + ": " +
                insertBase_->text();
        break;
    default:
        break;
    }
    DebutListeChoix();
    JournalChoixDialogue(advancedPage_, tr("Avancé"), ChoiceLine::page);
    JournalChoixLigne(tr("Détail"), ChoiceLine::heading);
    JournalChoixLigne("  " + line);
    FinListeChoix(true);
}

void TDlg140::SBOpClick()
{
    const Operation* operation = chosenOperation();
    if (!operation || !validateFields())
        return;
    const StripParameters wanted = LireParametres();
    // The report leaves here because it needs neither the split check nor a request.
    if (operation->kind == StripOperation::report) {
        runReport(operation->button->text());
        return;
    }
    // This refusal comes before the journal is emptied, so the previous journal stays available.
    if (const SplitCheck split = FractionnerValide(B, wanted.dim, 0); !split) {
        AfficherMessage(split.refusal);
        return;
    }
    const OperationRequest asked = request(*operation);
    journal().EffacerTout();
    journal().SetEnTete(TSoft::ZV, document().FileName,
                        tr("Modifier un bornier") + " [" + tr("Avancé") + "]");
    JournalChoixAvance(*operation);
    JournalDebutOperation(tr("Modifier le bornier et/ou les symboles bornes correspondants"));

    // Every check comes before the first change, so that a refusal leaves the document as it was.
    if (const OperationRefusal refusal = checkOperation(B, asked)) {
        JournalTitreBornier(document(), B, asked.caption);
        JournalErreurFatale(true, {refusal.message});
        JournalAvertissement(true, {tr("Opération non réalisée")});
        JournalBilan();
        journal().Terminer(showJournal_->isChecked());
        AfficherMessage(refusal.box);
        return;
    }
    // The question is put only when emptyingQuestion returns a text; an empty one goes straight on
    // to the edit.
    if (const QString question = emptyingQuestion(B, asked);
        !question.isEmpty() && !confirm(question)) {
        JournalTitreBornier(document(), B, asked.caption);
        JournalErreurFatale(true, {tr("Opération stoppée par l'utilisateur")});
        JournalAvertissement(true, {tr("Opération non réalisée")});
        JournalBilan();
        journal().Terminer(showJournal_->isChecked());
        return;
    }

    SchematicEdit edit(host(), tr("Modifier un bornier"));
    runEditorOperation(edit.document(), edit.change(B), wanted, asked);
    JournalBilan();
    edit.commit();
    journal().Terminer(showJournal_->isChecked());
    FermerEtRafraichir();
}

void TDlg140::runReport(const QString& caption)
{
    journal().EffacerTout();
    journal().SetEnTete(TSoft::ZV, document().FileName, tr("Bornier ") + B.name() + ": " + caption);
    // The inner block ends the edit before the report is generated, so the report is written after
    // the positions have been recomputed.
    if (recomputeAdvanced_->isChecked()) {
        // New position texts are a change of the document like any other.
        SchematicEdit edit(host(), tr("Recalculer les positions"));
        RecalculerPositions(edit.document(), edit.change(B));
        edit.commitIfChanged();
    }
    GenererRapportGenerationBornierUn(document(), B);
    FermerEtRafraichir();
}

// The dialog result is Rejected even after a successful operation, so it does not tell a caller
// whether the strip was changed.
void TDlg140::FermerEtRafraichir()
{
    // The edit has marked the document and refreshed its views; the window has nothing left to do.
    done(QDialog::Rejected);
}

} // namespace quimbel::zarvel
