/*
 * Builds the form for one background symbol and moves its values between the controls and a record
 * of the folio. It edits no folio itself: clicks and changes leave as signals, and the owner
 * answers by calling load, loadSymbol, store or storeFields. Loading blocks the page's own
 * signals, so filling the controls is not taken for a change by the user.
 */
#include "core/editor/dialogs/folio/background/background_slot_page.h"

#include "core/model/document/folio_document.h"

namespace quimbel {

// The number shown and used in control names starts at 1, so slot 0 gives "RBP1_1". An index
// outside the folio's slots makes at() throw.
BackgroundSlotPage::BackgroundSlotPage(const TFolio& folio, int slot, const DocumentWords& words)
    : number_(slot + 1)
{
    const Form form(this);
    addSymbol(form.group(tr("Symbole d'arrière-plan %1").arg(number_)));
    addPosition(form.group(tr("Position")), folio, words);
    comment_ = form.text(numbered("EditC_"), tr("Commentaire"));

    const Form boxes = form.row();
    visible_ = boxes.check(numbered("CBVis_"), tr("Visible"));
    fields_ = {boxes.check(numbered("CBVis1_"), tr("Champ 1 visible")),
               boxes.check(numbered("CBVis2_"), tr("Champ 2 visible"))};
    onAnyChange(boxes, [this] { emit visibilityChanged(); });
    load(folio.SymboleSupport.at(slot));
}

void BackgroundSlotPage::addSymbol(const Form& group)
{
    state_ = group.label().named(numbered("LabV_"));
    folder_ = group.info(numbered("LabSD_"), tr("Sous dossier:"));
    file_ = group.info(numbered("LabF_"), tr("Fichier:"));
    const Form buttons = group.row();
    buttons.button(numbered("BtnSel_"), tr("Sélectionner..."), [this] { emit selectClicked(); });
    modify_ =
        buttons.button(numbered("BtnMod_"), tr("Modifier..."), [this] { emit modifyClicked(); });
    erase_ = buttons.button(numbered("BtnEff_"), tr("Effacer"), [this] { emit eraseClicked(); });
}

void BackgroundSlotPage::addPosition(const Form& group, const TFolio& folio,
                                     const DocumentWords& words)
{
    using enum TSituationSupport;
    group.note(tr("( Origine du symbole, par rapport au cadre repère du folio )"));
    situation_ = group.radios({}, {},
                              {{ssHautGauche, tr("En haut à gauche"), numbered("RBP1_")},
                               {ssCentre, tr("Au centre du folio"), numbered("RBP2_")},
                               {ssFixeXY, tr("Fixe XY"), numbered("RBP3_")}});
    const Form offset = group.indented().row();
    // Page sizes are in hundredths of a millimetre: 29700 allows offsets up to 297 mm.
    x_ = offset.millimetres(numbered("SNPX_"), "X", {.max = folio.DimPage.X / 100.0});
    y_ = offset.millimetres(numbered("SNPY_"), "Y", {.max = folio.DimPage.Y / 100.0});
    enableWhen(situation_->button(ssFixeXY), offset.widget());

    const auto place = [this] { emit placementChanged(); };
    onAnyChange(group, place);
    group.button(numbered("BtnAp"), tr("Aperçu ( sur %1 )").arg(words.the), place);
}

void BackgroundSlotPage::load(const TSymboleSupport& support)
{
    // Only signals sent by the page itself are held back. Those of its controls still run, so the
    // offset fields are still enabled or disabled to suit the loaded situation.
    const QSignalBlocker quiet(this);
    visible_->setChecked(support.Visible);
    comment_->setText(support.Commentaire);
    situation_.set(support.Situation);
    x_.set(support.X);
    y_.set(support.Y);
    loadSymbol(support.Symbole);
}

void BackgroundSlotPage::loadSymbol(const TSymbole& symbol)
{
    const QSignalBlocker quiet(this);
    const TDossierFichier& path = symbol.Divers.Fichier;
    state_->setText(symbol.IsVide() ? tr("( Vide - Aucun contour )") : path.Fichier);
    setTone(state_, symbol.IsVide() ? Tone::muted : Tone::heading);
    // An empty slot has nothing to modify or erase.
    modify_->setEnabled(!symbol.IsVide());
    erase_->setEnabled(!symbol.IsVide());
    folder_->setText(path.Dossier);
    file_->setText(path.Fichier);
    // The first two visible fields of a symbol are at indices 1 and 2, while the boxes count from
    // 0; storeFields uses the same shift.
    fields_[0]->setChecked(symbol.Champ[1].Visible);
    fields_[1]->setChecked(symbol.Champ[2].Visible);
}

bool BackgroundSlotPage::store(TSymboleSupport& support) const
{
    const auto situation = situation_.value<TSituationSupport>();
    // Both offsets are tested before anything is written, so a refusal leaves the record whole. In
    // the other situations they are neither required nor stored, and the record keeps its earlier
    // X and Y.
    if (situation == TSituationSupport::ssFixeXY) {
        if (!x_->number() || !y_->number())
            return false;
        support.X = x_->hundredths();
        support.Y = y_->hundredths();
    }
    support.Situation = situation;
    support.Visible = visible_->isChecked();
    support.Commentaire = comment_->text();
    storeFields(support.Symbole);
    return true;
}

void BackgroundSlotPage::storeFields(TSymbole& symbol) const
{
    // Apart from store so that a symbol can take the ticked boxes even while an offset is half
    // typed.
    symbol.Champ[1].Visible = fields_[0]->isChecked();
    symbol.Champ[2].Visible = fields_[1]->isChecked();
}

} // namespace quimbel
