/*
 * Builds the two lists, the inner tabs and the row that runs the chosen operation, and registers
 * the operations that the rest of the dialog looks up. addOperation makes the radio button and its
 * entry; the calling method then adds the controls, flags and designation labels that
 * ActualiserAvance and designate rely on. An operation that takes a designation needs its labels
 * in designationLabels_, two of them for a pair, in the order first then second. records_ must be
 * filled before the page is built, because the current list starts from it.
 */
#include "core/widgets/controls/page_control.h"
#include "schematic_editor/dialogs/terminal_strip/editor/strip_editor_dialog.h"

#include <QButtonGroup>

// The controls of the tab "Avancé": the lists of levels, then one inner tab per family of
// operations.

namespace quimbel::zarvel {

namespace {

// The text is translated at the first call and kept, so that the lookup happens while the page is
// being built and not during static initialisation.
const QString& noTerminal()
{
    static const QString text = tr("[Borne à supprimer]");
    return text;
}

} // namespace

void TDlg140::addAdvancedPage()
{
    const Form page = addPage(tr("Avancé"), "configure");
    advancedPage_ = page.widget();
    page.label(tr("Modifier le bornier et/ou les symboles bornes correspondants"), Tone::heading)
        .named("LabAvance");
    const Form lists = page.row();
    const Form left = lists.column();
    left.label(tr("Ordre actuel") + " ( " + B.name() + " )").named("LabAct");
    currentList_ = left.list("LBAct");
    currentList_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // The connection stays in place for all operations, as designate ignores clicks while the
    // chosen one takes no designation. It reacts to clicks, so moving through the list with the
    // keyboard designates nothing.
    connect(currentList_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { designate(currentList_->row(item)); });

    const Form moves = lists.column();
    moves.stretch();
    // These buttons, with the future list and its caption added below, are enabled only while
    // reordering is chosen. They are kept apart from the controls of the operations for that
    // reason.
    futureControls_ = {
        moves.iconButton("SBAdd", "go-next", tr("Déplacer à droite"),
                         [this] { moveToFuture(false); }),
        moves.iconButton("SBAddTout", "go-last", tr("Déplacer tout à droite"),
                         [this] { moveToFuture(true); }),
        moves.iconButton("SBSup", "go-previous", tr("Déplacer à gauche"),
                         [this] { moveToCurrent(false); }),
        moves.iconButton("SBSupTout", "go-first", tr("Déplacer tout à gauche"),
                         [this] { moveToCurrent(true); }),
    };
    moves.stretch();
    const Form right = lists.column();
    futureControls_.push_back(right.label(tr("Ordre futur")).named("LabFut"));
    futureList_ = right.list("LBFut");
    futureList_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    futureControls_.push_back(futureList_);

    // The order of these calls matters: addSwaps scans the operations registered so far and
    // expects the range deletion not to be among them yet.
    TJppPageControl* tabs = page.tabs("PCOp");
    addOtherOperations(tabs->page(tr(" Autres opérations ")));
    addSwaps(tabs->page(tr(" Permuter ")));
    addDeletions(tabs->page(tr(" Supprimer ")));
    addAdditions(tabs->page(tr(" Ajouter ")));
    addInsertions(tabs->page(tr(" Insérer ")));

    const Form run = page.row();
    runOperation_ = run.button(
        "SBOp", tr("Modifier"), [this] { SBOpClick(); }, "system-run");
    recomputeAdvanced_ = run.check("CBPos2", tr("Recalculer les positions")).transient();
    run.stretch();
    advancedReminder_ = page.banner(tr("Recalculer les positions")).named("PanPos2");
    // Ticking or clearing the box must also show or hide the reminder, which ActualiserAvance
    // decides.
    connect(recomputeAdvanced_, &QCheckBox::toggled, this, [this] { ActualiserAvance(); });

    // At the start all terminals stand in the current list in the order of records_, and the
    // future list is empty.
    for (int terminal = 0; terminal < records_.size(); ++terminal)
        current_.push_back(terminal);
    AfficherListes();
}

// The returned entry holds only its kind and its button. The caller completes it with its controls
// and, where needed, takesDesignation and pair.
TDlg140::Operation& TDlg140::addOperation(const Form& form, const QString& name,
                                          const QString& caption, StripOperation kind)
{
    QRadioButton* button = form.radio(name, caption).transient();
    // They lie in different inner tabs: the toggle below keeps them exclusive, and none starts
    // chosen.
    if (QButtonGroup* set = button->group())
        set->removeButton(button);
    // Without auto-exclusion a second click on a checked button clears it, so the page can return
    // to having no chosen operation.
    button->setAutoExclusive(false);
    button->setChecked(false);
    // Connected after the button has been cleared, so the handler does not run while the controls
    // it uses are still to be created.
    connect(button, &QRadioButton::toggled, this, [this, button](bool on) {
        if (on) {
            // Unchecking the previous button runs its own handler, and ticking the box below can
            // trigger another refresh. ActualiserAvance may thus run several times for one click
            // and has to tolerate that.
            for (Operation& other : operations_) {
                if (other.button != button)
                    other.button->setChecked(false);
            }
            // Choosing an operation that changes the strip proposes recomputing the positions, and
            // the user can still untick it. The report leaves the box as it is.
            if (const Operation* chosen = chosenOperation();
                chosen && chosen->kind != StripOperation::report)
                recomputeAdvanced_->setChecked(true);
        }
        ActualiserAvance();
    });
    operations_.push_back({kind, button});
    return operations_.back();
}

QLabel* TDlg140::designationLabel(const Form& form, const QString& name, const QString& text)
{
    QLabel* label = form.label(text).named(name);
    label->setFrameShape(QFrame::StyledPanel);
    // The label starts half as wide again as its placeholder, to leave room for the longer line
    // text that designate puts there. Multiplying before dividing matters in integers: 121 pixels
    // give 181, whereas 3 / 2 on its own would be 1.
    label->setMinimumWidth(label->fontMetrics().horizontalAdvance(text) * 3 / 2);
    return label;
}

void TDlg140::addOtherOperations(const Form& tab)
{
    Operation& rename = addOperation(tab, "RBOp1", tr("Renommer une borne ( tous les étages )"),
                                     StripOperation::renameTerminal);
    const Form renameRow = tab.indented().row();
    QLabel* chosen = designationLabel(renameRow, "LabOp1a", tr("[Borne à renommer]"));
    QLabel* arrow = renameRow.label(tr("--->")).named("LabOp1b");
    newNumber_ = renameRow.text("EditOp1", {}, {.width = 8}).transient();
    // The label and arrow are listed with the field so that the whole row is greyed out together.
    rename.controls = {chosen, arrow, newNumber_};
    rename.takesDesignation = true;
    designationLabels_[StripOperation::renameTerminal] = {chosen};

    // These three have no controls of their own. Reordering takes its input from the future list,
    // and the other two work without a designation.
    addOperation(tab, "RBOp3", tr("Reclasser les bornes"), StripOperation::reorder);
    addOperation(tab, "RBOp6", tr("Numéroter selon le rang"), StripOperation::numberByRank);
    addOperation(tab, "RBOp8", tr("Générer un rapport d'information"), StripOperation::report);
}

void TDlg140::addSwaps(const Form& tab)
{
    struct Swap {
        const char* name;
        QString caption;
        StripOperation kind;
        QString first;
        QString second;
    };
    const std::vector<Swap> swaps{
        {"RBOp2a", tr("Permuter 2 étages d'une même borne"), StripOperation::swapLevels,
         tr("[Etage 1]"), tr("[Etage 2]")},
        {"RBOp2b", tr("Permuter 2 bornes ( tous les étages )"), StripOperation::swapTerminals,
         tr("[Borne 1]"), tr("[Borne 2]")},
        {"RBOp2c", tr("Permuter 2 étages ( entre 2 bornes )"), StripOperation::swapLevelsBetween,
         tr("[Borne 1]"), tr("[Borne 2]")},
    };
    std::vector<QWidget*> all;
    for (const Swap& swap : swaps) {
        Operation& operation = addOperation(tab, swap.name, swap.caption, swap.kind);
        const Form row = tab.indented().row();
        // "RBOp2a" becomes "LabOp2a", and the suffixes 1, 2 and 3 then name the first label, the
        // arrow and the second label.
        const QString prefix = QString(swap.name).replace("RB", "Lab");
        QLabel* first = designationLabel(row, prefix + "1", swap.first);
        QLabel* arrow = row.label(tr("<--->")).named(prefix + "2");
        QLabel* second = designationLabel(row, prefix + "3", swap.second);
        operation.controls = {first, arrow, second};
        operation.takesDesignation = true;
        operation.pair = true;
        designationLabels_[swap.kind] = {first, second};
    }
    swapSymbols_ =
        tab.check("CBOp2", tr("Permuter également les symboles bornes sur le schéma"), true);
    // The shared box is placed below the three swaps, so it can join their controls only now. The
    // test on pair picks out exactly the swaps because addDeletions, which registers another pair,
    // has not run yet.
    for (Operation& operation : operations_) {
        if (designationLabels_.contains(operation.kind) && operation.pair)
            operation.controls.push_back(swapSymbols_);
    }
}

void TDlg140::addDeletions(const Form& tab)
{
    Operation& one = addOperation(tab, "RBOp4a", tr("Supprimer une borne  ( tous les étages )"),
                                  StripOperation::deleteTerminal);
    QLabel* oneLabel = designationLabel(tab.indented().row(), "LabOp4a", noTerminal());
    one.controls = {oneLabel};
    one.takesDesignation = true;
    designationLabels_[StripOperation::deleteTerminal] = {oneLabel};

    Operation& run = addOperation(tab, "RBOp4b", tr("Supprimer des bornes ( tous les étages )"),
                                  StripOperation::deleteTerminals);
    const Form runRow = tab.indented().row();
    QLabel* from = runRow.label(tr("De la borne")).named("LabOp4b1");
    QLabel* first = designationLabel(runRow, "LabOp4b2", noTerminal());
    QLabel* to = runRow.label(tr("A la borne")).named("LabOp4b3");
    QLabel* last = designationLabel(runRow, "LabOp4b4", noTerminal());
    run.controls = {from, first, to, last};
    run.takesDesignation = true;
    run.pair = true;
    // designate writes the first click into the first label and the second click into the other,
    // so this order must match the "from" and "to" captions.
    designationLabels_[StripOperation::deleteTerminals] = {first, last};

    Operation& level = addOperation(tab, "RBOp4c", tr("Supprimer une borne ( 1 étage )"),
                                    StripOperation::deleteLevel);
    QLabel* levelLabel = designationLabel(tab.indented().row(), "LabOp4c1", noTerminal());
    level.controls = {levelLabel};
    level.takesDesignation = true;
    designationLabels_[StripOperation::deleteLevel] = {levelLabel};

    const Form options = tab.row();
    removeLinks_ =
        options.group(tr("Liaison")).check("CBOp4a", tr("Supprimer les liaisons inutiles"), true);
    removeSymbols_ = options.group(tr("Option"))
                         .check("CBOp4b", tr("Supprimer aussi les symboles bornes"), true);
    // Both options exist only once the three deletions are laid out above them, so they are
    // attached afterwards, by kind. One pair of boxes serves all three.
    for (Operation& operation : operations_) {
        if (operation.kind == StripOperation::deleteTerminal ||
            operation.kind == StripOperation::deleteTerminals ||
            operation.kind == StripOperation::deleteLevel)
            operation.controls.insert(operation.controls.end(), {removeLinks_, removeSymbols_});
    }
}

void TDlg140::addAdditions(const Form& tab)
{
    Operation& levels = addOperation(tab, "RBOp5a", tr("Ajouter des étages à une borne"),
                                     StripOperation::addLevels);
    const Form levelRow = tab.indented().row();
    QLabel* chosen = designationLabel(levelRow, "LabOp5a", tr("[Borne concernée]"));
    // At most 3 levels can be added to an existing terminal, while the new terminals below may be
    // given up to 4.
    addedLevels_ = levelRow.number("SNOp5a", tr("Nb d'étages"), {.min = 1, .max = 3, .value = 1});
    levels.controls = {chosen, addedLevels_};
    levels.takesDesignation = true;
    designationLabels_[StripOperation::addLevels] = {chosen};

    Operation& terminals =
        addOperation(tab, "RBOp5b", tr("Ajouter des bornes ( à la fin du bornier )"),
                     StripOperation::appendTerminals);
    // No designation is needed here, since the new terminals go to the end of the strip.
    const Form terminalRow = tab.indented().row();
    appendedCount_ = terminalRow.number("SNOp5b1", tr("Nb"), {.min = 1, .max = 100, .value = 1});
    appendedLevels_ =
        terminalRow.number("SNOp5b2", tr(" Nb d'étages"), {.min = 1, .max = 4, .value = 1});
    terminals.controls = {appendedCount_, appendedLevels_};

    // One box serves both additions and keeps its state when the user switches between them.
    addLinks_ = tab.group(tr("Liaison")).check("CBOp5", tr("Ajouter les liaisons"), true);
    levels.controls.push_back(addLinks_);
    terminals.controls.push_back(addLinks_);
}

void TDlg140::addInsertions(const Form& tab)
{
    Operation& levels = addOperation(tab, "RBOp7a", tr("Insérer des étages à une borne"),
                                     StripOperation::insertLevels);
    const Form levelRow = tab.indented().row();
    QLabel* chosen = designationLabel(levelRow, "LabOp7a", tr("[Borne concernée]"));
    insertPosition_ = levelRow.number("SNOp7a1", tr("Position"), {.min = 1, .max = 4, .value = 1});
    insertedLevels_ =
        levelRow.number("SNOp7a2", tr("Nb d'étages"), {.min = 1, .max = 4, .value = 1});
    levels.controls = {chosen, insertPosition_, insertedLevels_};
    levels.takesDesignation = true;
    designationLabels_[StripOperation::insertLevels] = {chosen};

    // The place is given as a number rather than by clicking a line, so this operation leaves
    // takesDesignation unset.
    Operation& terminals = addOperation(tab, "RBOp7b", tr("Insérer des bornes ( au bornier )"),
                                        StripOperation::insertTerminals);
    const Form terminalRow = tab.indented().row();
    insertedCount_ = terminalRow.number("SNOp7b1", tr("Nb"), {.min = 1, .max = 100, .value = 1});
    // The upper bound follows the size of B.LBorne when the page is built: 12 entries give 1 to
    // 12. An empty strip gives 1 to 1, which keeps the maximum from falling below the minimum.
    insertTerminalPosition_ =
        terminalRow.number("SNOp7b2", tr("Position"),
                           {.min = 1, .max = double(std::max(1, B.LBorne.size())), .value = 1});
    const Form terminalNaming = tab.indented().row();
    insertedTerminalLevels_ =
        terminalNaming.number("SNOp7b3", tr("Nb d'étages"), {.min = 1, .max = 4, .value = 1});
    insertBase_ = terminalNaming.text("EditOp7b", tr("Nom"), {.width = 8});
    terminals.controls = {insertedCount_, insertTerminalPosition_, insertedTerminalLevels_,
                          insertBase_};

    // This box is separate from addLinks_, and request reads whichever belongs to the chosen kind.
    // The two settings can therefore differ.
    insertLinks_ = tab.group(tr("Liaison")).check("CBOp7", tr("Ajouter les liaisons"), true);
    levels.controls.push_back(insertLinks_);
    terminals.controls.push_back(insertLinks_);
}

} // namespace quimbel::zarvel
