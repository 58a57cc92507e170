/*
 * Builds the page where folios of the schematic and the cabinet are combined into one merged
 * order, and turns clicks, drags and buttons into edits of `state_.Fusion`. The list widgets are
 * only a view: an edit takes row numbers from a widget, alters the project lists, then ends in
 * `changed()`, which marks the project unsaved and rebuilds the three widgets. A row number
 * therefore serves directly as an index into the matching project list, which holds only while
 * both are in step. Choices, folio names, page checks and popups pass through the hooks.
 */
#include "project_printer/window/merge_tab.h"

#include "core/foundation/interaction/messages.h"
#include "core/foundation/text/translate.h"
#include "core/widgets/form/form.h"
#include "project_printer/project/merge_moves.h"

#include <QMouseEvent>

namespace quimbel::tessup {
namespace {

using enum TNatureFolio;

const QString pickOne = QObject::tr("Il faut sélectionner au minimum un élément dans la liste.");

// Without an open document there is no total to show, hence the dots. Otherwise 3 rows left from a
// document of 12 folios give "[ 3 / 12 ]".
QString countText(int lines, const FolioDocument* document)
{
    if (!document)
        return "[...]";
    return "[ " + QString::number(lines) + " / " + QString::number(document->folioCount()) + " ]";
}

} // namespace

// `state` is kept by reference and must outlive the tab. The lists stay empty until `refill()` is
// called, which the constructor does not do.
MergeTab::MergeTab(const Form& page, ProjectState& state, MergeTabHooks hooks)
    : state_(state), hooks_(std::move(hooks))
{
    const Form columns = page.row();
    const Form sides = columns.column();
    buildSide(sides, nfSchema);
    buildSide(sides, nfArmoire);
    buildMerged(columns.column());
    const Form right = columns.column();
    label_ = right.label().named("LabFusion");
    warning_ = right.banner({}).named("PanAvertissementFusion");
    warning_->hide();
    preview_ = right.add(new FolioPreview(
        [this](QPainter& painter, const QRect& area, const Sheet& sheet) {
            // Read at paint time, not captured: the choices are those of the document shown last,
            // with its boxes as they stand now.
            paintTabPreview(painter, area, sheet, hooks_.choices(shownNature_));
        },
        {.caption = false, .minimumSize = {260, 220}}));
    preview_->setObjectName("ApercuFusion");
    preview_->showMessage({});
}

FolioDropList* MergeTab::sideList(TNatureFolio nature) const
{
    return nature == nfSchema ? schematic_ : cabinet_;
}

// Builds the group of one side and stores its list and label in the members of that side. The
// handlers reach the other lists through `this` when they run, because `merged_` is not assigned
// until `buildMerged()`, after both sides.
void MergeTab::buildSide(const Form& form, TNatureFolio nature)
{
    const bool schematic = nature == nfSchema;
    const Form group = form.group(schematic ? tr("Schéma") : tr("Armoire"));
    QLabel* count = group.label().named(schematic ? "LabNombreFusionSch" : "LabNombreFusionArm");
    (schematic ? schematicCount_ : cabinetCount_) = count;
    FolioDropList* list = group.add(new FolioDropList(schematic ? "LBFusionSch" : "LBFusionArm"));
    (schematic ? schematic_ : cabinet_) = list;
    list->setDrop(
        [this, nature](const QListWidget* source, int line) {
            // Only rows of the merged list can be dropped here, so a folio cannot be dragged
            // straight from one side to the other.
            return source == merged_ && acceptsFromMerged(state_.Fusion, nature, line);
        },
        [this, nature](const QListWidget*, int line, int) {
            // A refused drop returns false and must not mark the project as unsaved.
            if (dropOnSide(state_.Fusion, nature, line))
                changed();
        });
    QObject::connect(list, &QListWidget::itemClicked, [this, list, nature](QListWidgetItem* item) {
        const int line = list->row(item);
        const TFolioFusion& entry = state_.Fusion.sideList(nature)[line];
        // An entry without its folio is passed over silently and the preview stays as it was; the
        // merged list instead lets `showEntry()` report it.
        if (entry.Folio.Folio)
            showEntry(entry, TexteNatureFolio(nature) + ": " + item->text());
    });
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(list, &QWidget::customContextMenuRequested,
                     [this, list](const QPoint& at) { showPopup(list, at); });
    const QString own = schematic ? "Sch" : "Arm";
    const Form buttons = group.row();
    buttons.iconButton("BtnDroite" + own, "go-next", tr("Déplacer à droite"), [this, list, nature] {
        if (list->selectedLines().empty())
            return void(AfficherMessage(pickOne));
        moveToMerged(state_.Fusion, nature, list->selectedLines());
        changed();
    });
    buttons.iconButton("BtnToutDroite" + own, "go-last", tr("Déplacer tout à droite"),
                       [this, nature] {
                           moveAllToMerged(state_.Fusion, nature);
                           changed();
                       });
    // Acts on the selection of the merged list and passes no nature, so this button does the same
    // thing in both groups. The next one does pass it and concerns its own side only.
    buttons.iconButton("BtnGauche" + own, "go-previous", tr("Déplacer à gauche"), [this] {
        if (merged_->selectedLines().empty())
            return void(AfficherMessage(pickOne));
        moveToSides(state_.Fusion, merged_->selectedLines());
        changed();
    });
    buttons.iconButton("BtnToutGauche" + own, "go-first", tr("Déplacer tout à gauche"),
                       [this, nature] {
                           moveAllToSide(state_.Fusion, nature);
                           changed();
                       });
    buttons.stretch();
}

void MergeTab::buildMerged(const Form& form)
{
    const Form group = form.group(tr("Fusion"));
    mergedCount_ = group.label().named("LabNombreFusion");
    merged_ = group.add(new FolioDropList("LBFusion"));
    merged_->setDrop(
        [this](const QListWidget* source, int) {
            // The merged list accepts its own rows too, which is how a drag changes the order.
            return source == merged_ || source == schematic_ || source == cabinet_;
        },
        [this](const QListWidget* source, int line, int target) {
            if (source == merged_) {
                // The row may land elsewhere than `target`, so the place returned is the one to
                // select. This has to follow `changed()`, which clears the list and its current
                // row.
                const int place = reorderMerged(state_.Fusion, line, target);
                changed();
                merged_->setCurrentRow(place);
                return;
            }
            // The accept test above leaves only the two side lists as sources here, so anything
            // but `schematic_` is the cabinet.
            dropIntoMerged(state_.Fusion, source == schematic_ ? nfSchema : nfArmoire, line,
                           target);
            changed();
        });
    QObject::connect(merged_, &QListWidget::itemClicked, [this](QListWidgetItem* item) {
        showEntry(state_.Fusion.LFusion[merged_->row(item)], item->text());
    });
    merged_->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(merged_, &QWidget::customContextMenuRequested,
                     [this](const QPoint& at) { showPopup(merged_, at); });
    buildOrderButtons(group);
    group.button(
        "BtnReinitialiser", tr("Réinitialiser les 3 listes"), [this] { reset(); }, "edit-clear");
}

// Each button passes a captureless lambda, which converts to the plain function pointer
// `moveCurrent()` takes. With 5 rows and row 2 current, the four give 0, 1, 3 and 4. They need not
// check the ends of the list, since `moveCurrent()` does.
void MergeTab::buildOrderButtons(const Form& form)
{
    const Form row = form.row();
    row.iconButton("BtnPremier", "go-top", tr("En premier"),
                   [this] { moveCurrent([](int, int) { return 0; }); });
    row.iconButton("BtnMonter", "go-up", tr("Monter d'un rang"),
                   [this] { moveCurrent([](int line, int) { return line - 1; }); });
    row.iconButton("BtnDescendre", "go-down", tr("Descendre d'un rang"),
                   [this] { moveCurrent([](int line, int) { return line + 1; }); });
    row.iconButton("BtnDernier", "go-bottom", tr("En dernier"),
                   [this] { moveCurrent([](int, int count) { return count - 1; }); });
    row.stretch();
}

/// Like a drag, the order buttons change the project, so that closing asks to save it.
void MergeTab::moveCurrent(int (*place)(int line, int count))
{
    const int line = merged_->currentRow();
    // Qt can keep a current row after its selection is gone, so both are tested: the user must see
    // which row will move.
    if (line < 0 || merged_->selectedItems().isEmpty()) {
        AfficherMessage(tr("Il faut sélectionner un élément dans la liste."));
        return;
    }
    const int count = merged_->count();
    const int target = place(line, count);
    // "Up" on row 0 gives -1 and "Down" on the last row gives `count`; both stop here, as does a
    // move onto the same row, and the project is not marked as changed.
    if (target < 0 || target >= count || target == line)
        return;
    state_.Fusion.LFusion.move(line, target);
    changed();
    // The rebuild lost the current row; setting it again lets the same button be pressed several
    // times in a row.
    merged_->setCurrentRow(target);
}

// Rebuilds each side from its open document, with the name composition asked afresh from the hook,
// then empties the merged list. A side whose document is not open keeps its entries. Declining the
// question changes nothing.
void MergeTab::reset()
{
    if (!confirm(tr("La liste Fusion va être vidé,\ret les listes Schéma / Armoire "
                    "réinitialisée.\r\rPoursuivre  ?")))
        return;
    for (const TNatureFolio nature : {nfSchema, nfArmoire}) {
        TListFolioFusion& side = state_.Fusion.sideList(nature);
        if (const FolioDocument* document = state_.document(nature)) {
            side.CompositionNomFolio = hooks_.composition(nature);
            side.InitDepuisDocument(*document, nature);
        }
    }
    state_.Fusion.LFusion.FreeObjetPointe();
    changed();
}

// Pairs the unsaved flag with the rebuild, so an edit needs only this call. `refill()` alone
// leaves the flag untouched and suits a mere change of display.
void MergeTab::changed()
{
    state_.ProjetSale = true;
    refill();
}

void MergeTab::refill()
{
    const auto fill = [](QListWidget* box, const TListFolioFusion& list, bool merged) {
        // Silences the box until the lambda returns, so that no listener reacts to the half-built
        // list or to its passing current row.
        const QSignalBlocker quiet(box);
        box->clear();
        for (const auto& entry : list)
            box->addItem(merged ? entry->TexteInfo(1) : entry->Folio.Nom);
    };
    fill(schematic_, state_.Fusion.LFusionSch, false);
    fill(cabinet_, state_.Fusion.LFusionArm, false);
    fill(merged_, state_.Fusion.LFusion, true);
    // The counts are read from the widgets, so they must come after the three fills.
    schematicCount_->setText(countText(schematic_->count(), state_.document(nfSchema)));
    cabinetCount_->setText(countText(cabinet_->count(), state_.document(nfArmoire)));
    mergedCount_->setText("[ " + QString::number(merged_->count()) + " ]");
}

// Empties the widgets only; the project lists keep their entries and `refill()` brings the rows
// back.
void MergeTab::clear()
{
    for (QListWidget* box : {schematic_, cabinet_, merged_})
        box->clear();
    preview_->showMessage({});
    label_->clear();
    warning_->hide();
}

// Finds the document by the nature of the entry, because the merged list mixes both. If the folio
// or the document is missing, the warning names the entry by nature and index, the preview is
// emptied and no page check is reported.
void MergeTab::showEntry(const TFolioFusion& entry, const QString& line)
{
    const FolioDocument* document = state_.document(entry.Folio.Nature);
    if (!entry.Folio.Folio || !document) {
        const QString impossible = tr("Affichage de l'aperçu impossible");
        warning_->setText(impossible + '\n' + TexteNatureFolio(entry.Folio.Nature) + ": " +
                          tr("Folio ") + QString::number(entry.Index));
        warning_->show();
        label_->setText(impossible);
        preview_->showMessage({});
        return;
    }
    warning_->hide();
    label_->setText(line);
    // Set before the sheet is shown, since the paint callback picks its choices by this member.
    shownNature_ = entry.Folio.Nature;
    preview_->showSheet({document, entry.Index});
    hooks_.pageChecked(shownNature_, checkSheet({document, entry.Index},
                                                hooks_.choices(shownNature_).respectPage));
}

void MergeTab::showPopup(FolioDropList* list, const QPoint& at)
{
    // The entry comes from the current row; `at` only places the popup. An empty list has row -1
    // and opens none.
    const int line = list->currentRow();
    if (line < 0 || line >= list->count())
        return;
    const TFolioFusion& entry = list == merged_      ? state_.Fusion.LFusion[line]
                                : list == schematic_ ? state_.Fusion.LFusionSch[line]
                                                     : state_.Fusion.LFusionArm[line];
    hooks_.popup(entry.Folio.Nature, entry.Index, list->mapToGlobal(at));
}

} // namespace quimbel::tessup
