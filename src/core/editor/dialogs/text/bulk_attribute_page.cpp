/*
 * Changes the visibility attribute or the ID of many texts, or text zones, of a document at once.
 * One radio group picks the targets, another the operation, and a folio scope limits where it
 * applies. `run` checks the entries, asks for confirmation with a summary from `question`, then
 * passes each text of the chosen folios to `change`, which reads the same controls again to filter
 * and modify it.
 */
#include "core/editor/dialogs/text/bulk_attribute_page.h"

#include "core/editor/host/editor_host.h"
#include "core/editor/panels/folio_scope.h"
#include "core/foundation/interaction/messages.h"
#include "core/model/document/folio_text.h"
#include "core/model/object/folio_set_operations.h"

namespace quimbel {

namespace {

int checkedAmong(const auto& radios)
{
    // The position found serves as an index into the lists of `question` and `change`. With no
    // radio ticked it would equal the number of radios, one past the end, so callers need one
    // ticked in each group.
    return int(std::ranges::find_if(radios, &QRadioButton::isChecked) - radios.begin());
}

} // namespace

BulkAttributePage::BulkAttributePage(EditorHost& host, FormDialog& dialog, TextKind kind,
                                     Callback changed)
    : host_(host), kind_(kind), changed_(std::move(changed)),
      targetsCaption_(kind == TextKind::Texts ? tr("Textes concernés")
                                              : tr("Zone de textes concernés"))
{
    const Form page(this);
    // One above the other: side by side, with the folio scope below, they overflow a small screen.
    addTargets(page.group(targetsCaption_, 2));
    addOperations(page.group(tr("Opération à réaliser"), 2));
    scope_ =
        page.group(tr("Folios concernés"))
            .add(new FolioScope(host, dialog,
                                {.key = {}, .info = TInfoDlg115::m115_Taille, .required = false}));
    const Form bottom = page.row();
    bottom.note(title());
    bottom.button("BitBtn7", tr("Modifier les attributs"), [this] { run(); });
}

void BulkAttributePage::addTargets(const Form& group)
{
    targets_[all] = group.radio("RB50", kind_ == TextKind::Texts ? tr("Tous") : tr("Toutes"));
    // The empty label takes the second place in the row, so that each radio below has its entry
    // field beside it.
    group.label();
    targets_[byAttribute] = group.radio("RB51", tr("Textes d'attribut"));
    wantedAttribute_ =
        group.combo("CBox51", {}, visibilityTexts()).enabledBy(targets_[byAttribute]);
    targets_[byId] = group.radio("RB52", tr("Texte d'ID"));
    wantedId_ = group.text("Edit52", {}).enabledBy(targets_[byId]);
}

void BulkAttributePage::addOperations(const Form& group)
{
    operations_[reveal] = group.radio("RB60", tr("Rendre visible"));
    operations_[hideFramed] = group.radio("RB61", tr("Rendre invisible [Encadré]"));
    operations_[setAttribute] = group.radio("RB62", tr("Modifier l'attribut"));
    newAttribute_ =
        group.combo("CBox62", {}, visibilityTexts()).enabledBy(operations_[setAttribute]);
    operations_[setId] = group.radio("RB63", tr("Modifier l'ID"));
    newId_ = group.text("Edit63", {}).enabledBy(operations_[setId]);
}

QString BulkAttributePage::title() const
{
    return kind_ == TextKind::Texts ? tr("Modifier les attributs des textes")
                                    : tr("Modifier les attributs des zones de textes");
}

QString BulkAttributePage::question() const
{
    const int target = checkedAmong(targets_);
    const int operation = checkedAmong(operations_);
    // Both lists follow the order of the radios: an empty entry stands for a choice without a
    // value, so the index of the ticked radio picks the right detail.
    const QStringList targetDetails{
        {}, ' ' + wantedAttribute_->currentText(), ' ' + wantedId_->text()};
    const QStringList operationDetails{
        {}, {}, ": " + newAttribute_->currentText(), ": " + newId_->text()};
    const TSetFolio folios = scope_->folios();
    // All six values are given to a single `arg` call, which substitutes them in one pass; an ID
    // that itself contains "%1" is shown as typed.
    return tr("%1: \r\r%2: %3\rOpération à réaliser: %4\r%5: %6\r\rPoursuivre  ?")
        .arg(title(), targetsCaption_, targets_[target]->text() + targetDetails[target],
             operations_[operation]->text() + operationDetails[operation],
             TexteFoliosConcernes(folios),
             TexteSetFolio(host_.document(), folios, FolioSetText::List));
}

void BulkAttributePage::change(TRecordAttributTexte& attribute) const
{
    // The two tests only filter: a text that does not match the chosen attribute or ID is left as
    // it is, and with the first target radio neither test applies.
    if (targets_[byAttribute]->isChecked() &&
        attribute.Valeur != wantedAttribute_.value<TAttributTexte>())
        return;
    if (targets_[byId]->isChecked() && attribute.ID != wantedId_->text())
        return;
    // Indexed by operation: 0 makes visible, 1 hides with a frame, 2 takes the chosen attribute.
    // Changing the ID is operation 3, outside this array, so it must be handled before the lookup.
    const std::array values{TAttributTexte::atVisible, TAttributTexte::atInvisible_E,
                            newAttribute_.value<TAttributTexte>()};
    if (operations_[setId]->isChecked())
        attribute.ID = newId_->text();
    else
        attribute.Valeur = values[checkedAmong(operations_)];
}

void BulkAttributePage::run()
{
    // The order matters: the question quotes the entries, so it comes only after both checks have
    // passed.
    if (!scope_->validate() || !validateControls(this) || !confirm(question()))
        return;

    Edit edit(host_, title());
    // Generic because the texts and the text zones are held in two separate lists, to which the
    // same change applies.
    const auto changeAll = [this](auto& list) {
        for (TCustomTexte* text : list.GarderSelonFolio(scope_->folios()))
            change(text->Attribut);
    };
    if (kind_ == TextKind::Texts)
        changeAll(edit.document().ListT);
    else
        changeAll(edit.document().ListZt);
    edit.commitIfChanged();
    // Called after the commit, and also when the edit changed nothing.
    changed_();
}

} // namespace quimbel
