/*
 * Shows and changes the locks of every folio's title block. The locks_ vector starts as a copy of
 * the document's locks and is changed by the quick buttons and by the action boxes; showLocks()
 * then copies it to the grid, where single cells can also be toggled. Toggles in the grid do not
 * flow back to locks_, which is why storeApplied() and storeGrid() can give different results. A
 * lock is addressed by its rank, which ties together the boxes, the grid columns and lockFlag().
 */
#include "core/editor/dialogs/folio/title_block/title_locks_page.h"

#include "core/editor/host/editor_host.h"
#include "core/editor/panels/folio_scope.h"
#include "core/model/document/folio_text.h"
#include "core/widgets/form/form.h"
#include "core/widgets/grid/grid.h"

namespace quimbel {
namespace {

// This order fixes the meaning of a rank; the box names, their captions and the grid headings
// below are written in the same order.
constexpr std::array lockedActions{&TVerrouFolio::Deplacer, &TVerrouFolio::Modifier,
                                   &TVerrouFolio::Supprimer, &TVerrouFolio::Copier};
constexpr int lockedActionCount = int(lockedActions.size());
// Columns 0 and 1 hold the folio's number and name.
constexpr int firstLockColumn = 2;

// Ranks 0 to 3 are the text locks and 4 to 7 the drawing locks. Rank 6 gives 6 % 4 = 2, the
// deletion action, and its drawing flag, since 6 is not below 4. The reference serves for reading
// and for writing.
bool& lockFlag(TVerrouFolio& locks, int rank)
{
    T1VerrouFolio& action = locks.*lockedActions[rank % lockedActionCount];
    return rank < lockedActionCount ? action.Texte : action.Dessin;
}

} // namespace

TitleLocksPage::TitleLocksPage(const EditorHost& host, FormDialog& dialog)
{
    for (const TFolio* folio : host.document().folios().all())
        locks_.push_back(folio->Verrou);

    // One group under the other: beside the folio scope, the lock boxes overflow a small screen.
    const Form form(this);
    scope_ = form.group(tr("Folio concerné"))
                 .add(new FolioScope(
                     host, dialog,
                     {.number = 300, .suffix = "a", .key = "sfVerrou", .required = false}));
    addQuickLock(form.group(tr("Verrouillage rapide")));
    addActions(form.group(tr("Verrouiller les actions")));
    addGrid(form.group(tr("Synthèse")), host.document());
    // Comes last because it fills the lock cells of rows that addGrid() creates.
    showLocks();
}

void TitleLocksPage::addActions(const Form& group)
{
    const QStringList names{"Dep", "Mod", "Sup", "Cop"};
    const QStringList captions{tr("Déplacement"), tr("Modification"), tr("Suppression"),
                               tr("Copier")};
    const Form columns = group.grid(2);
    // Runs on across both columns instead of restarting, so that boxes_ is indexed by the same
    // rank as lockFlag().
    int rank = 0;
    for (const auto& [title, prefix] :
         {std::pair(tr("Texte"), "CBT"), {tr("Dessin + Image"), "CBD"}}) {
        const Form column = columns.column();
        column.heading(title);
        for (int action = 0; action < lockedActionCount; ++action)
            boxes_[rank++] = column.check(prefix + names[action], captions[action]);
    }

    const auto checkAll = [this](bool checked) {
        for (QCheckBox* box : boxes_)
            box->setChecked(checked);
    };
    const Form buttons = group.row();
    // The capture copies checkAll, a local that no longer exists when the button is pressed.
    buttons.button("BitBtn13", tr("Toutes"), [=] { checkAll(true); });
    buttons.button("BitBtn14", tr("Aucune"), [=] { checkAll(false); });
    buttons.button(
        "BitBtn4", tr("Appliquer "), [this] { applyBoxes(); }, "dialog-ok-apply");
}

void TitleLocksPage::addQuickLock(const Form& group)
{
    const Form row = group.row();
    row.button(
        "BitBtn5", tr("Verrouiller tous"), [this] { lockAll(true); }, "object-locked");
    row.button(
        "BitBtn6", tr("Déverrouiller tous"), [this] { lockAll(false); }, "object-unlocked");
    row.label(tr("( Sur tous les folios )"), Tone::muted);
}

void TitleLocksPage::addGrid(const Form& group, const FolioDocument& document)
{
    std::vector<TColonne> columns{{tr("N°"), 50, TNatureCol::ncString_center},
                                  {tr("Nom du folio"), 200}};
    // Texts first, then drawings, four actions each, so the column of a lock is firstLockColumn
    // plus its rank.
    for (const QString& kind : {tr("Texte"), tr("Dessin")}) {
        for (const QString& action : {tr("Dép."), tr("Mod."), tr("Sup."), tr("Cop.")})
            columns.push_back({kind + '\n' + action, 62, TNatureCol::ncBool});
    }
    grid_ = group.add(new TCAOGrid(columns), "STV");
    for (int folio = 0; folio < document.folioCount(); ++folio)
        grid_->addRow({NumeroFolio(document, folio, 2), document.folio(folio).Nom});
}

void TitleLocksPage::applyBoxes()
{
    if (!scope_->validate())
        return;
    for (const int folio : scope_->folios()) {
        // Every lock of the chosen folios is replaced: an unticked box unlocks its action instead
        // of leaving it as it was.
        for (int rank = 0; rank < lockCount; ++rank)
            lockFlag(locks_.at(folio), rank) = boxes_[rank]->isChecked();
    }
    showLocks();
}

void TitleLocksPage::lockAll(bool locked)
{
    const T1VerrouFolio both{locked, locked};
    // One entry for each of the four actions, each locking or unlocking both texts and drawings.
    // It ignores the folio scope.
    std::ranges::fill(locks_, TVerrouFolio{both, both, both, both});
    showLocks();
}

void TitleLocksPage::showLocks()
{
    // Rewrites all the lock cells, so the grid matches locks_ again after each button.
    for (int folio = 0; folio < grid_->rowCount(); ++folio) {
        for (int rank = 0; rank < lockCount; ++rank)
            grid_->setChecked(folio, firstLockColumn + rank, lockFlag(locks_[folio], rank));
    }
}

// Writes what the buttons have set, without looking at the grid.
void TitleLocksPage::storeApplied(FolioDocument& document) const
{
    for (int folio = 0; folio < document.folioCount(); ++folio)
        document.folio(folio).Verrou = locks_.at(folio);
}

void TitleLocksPage::storeGrid(FolioDocument& document) const
{
    for (int folio = 0; folio < document.folioCount(); ++folio) {
        for (int rank = 0; rank < lockCount; ++rank) {
            // Reads the cell back by the mapping showLocks() used: column 7 is rank 5, the
            // modification lock of drawings.
            lockFlag(document.folio(folio).Verrou, rank) =
                grid_->isChecked(folio, firstLockColumn + rank);
        }
    }
}

} // namespace quimbel
