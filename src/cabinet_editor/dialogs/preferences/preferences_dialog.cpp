/*
 * Lets the user choose one scale for a set of folios and what numbers the folios of the cabinet.
 * The controls are bound to members of the dialog, so the scale and the numbering reach the
 * cabinet only on OK: `validate` stores the controls and may ask for confirmation, then `apply`
 * writes both into the edited document. A change on the form also stores the controls and rewrites
 * the two example lines.
 */
#include "cabinet_editor/dialogs/preferences/preferences_dialog.h"

#include "cabinet_editor/dialogs/preferences/folio_scale.h"
#include "core/editor/panels/folio_scope.h"
#include "core/foundation/text/number_text.h"
#include "core/model/cabinet/folio_operations.h"
#include "core/model/document/folios/folio_management.h"

namespace quimbel::mokran {

TDlg120::TDlg120(CabinetHost& host, std::optional<int> FolioInitial)
    : CabinetDialog(host, "Dlg120", tr("Préférences de l'armoire")),
      Echelle(host.document().folioMK(host.activeFolio()).Echelle),
      numbering_(host.document().settings().GestionNumeroFolio)
{
    setHelpTopic("Dlg120_Preferences");
    addScalePage(addPage(tr("Echelle")), FolioInitial);
    const Form preferences = addPage(tr("Préférences"));
    using enum TGestionNumeroFolio;
    numberingChoice_.emplace(preferences.group(tr("Gestion des numéro de folio")), numbering_,
                             std::vector{gnfOrdre, gnfNumero});
    addDateRefreshers(host, preferences.group(tr("Champ Date de révision")));
    onAnyChange(this, [this] {
        store();
        numberingChoice_->refresh();
        AfficherExempleEchelle();
    });
    // Called once by hand, because the handler above runs only on a change.
    numberingChoice_->refresh();
    AfficherExempleEchelle();
}

void TDlg120::addScalePage(const Form& page, std::optional<int> FolioInitial)
{
    const Form scale = page.group(tr("Echelle"));
    factor_ = scale
                  .number("SN1", tr("Facteur"),
                          {.min = lowestScale, .max = 1, .step = 0.1, .decimals = 3})
                  .bind(Echelle.Facteur);
    const Form example = scale.column();
    example1_ = example.label().named("LabE1");
    example2_ = example.label().named("LabE2");
    scale.text("Edit1", tr("Commentaire")).bind(Echelle.Commentaire);
    scope_ = page.group(tr("Folio"))
                 .add(new FolioScope(host(), *this, {.key = {}, .info = TInfoDlg115::m115_None}));
    // An index that is not a valid folio is ignored, and the scope keeps the choice it was built
    // with.
    if (FolioInitial && cabinet().FolioValide(*FolioInitial))
        scope_->setFolios({*FolioInitial});
}

void TDlg120::AfficherExempleEchelle()
{
    if (!factor_->ValeurValide()) {
        example1_->setText(tr("Erreur: L'échelle du folio doit"));
        example2_->setText(tr("être entre 0.05 et 1"));
        setTone(example1_, Tone::error);
        setTone(example2_, Tone::error);
        return;
    }
    const double factor = factor_->ValeurR();
    example1_->setText(tr("Facteur d'échelle = ") + ReelEnTexte(2, factor) + ": ");
    // The factor times 100 is the drawn length of a metre in centimetres: 0.05 gives 5 cm.
    example2_->setText(tr("1m en réalité = ") + ReelEnTexte(3, factor * 100) + " " + tr("cm") +
                       " " + tr("sur le dessin, dans Mokran"));
    setTone(example1_, Tone::success);
    setTone(example2_, Tone::success);
}

// Stops at the first chosen folio that is valid, is not empty and has another factor. A changed
// comment alone does not count, nor does a folio already at the new factor.
bool TDlg120::changesADrawnFolio() const
{
    for (const int folio : scope_->folios()) {
        if (cabinet().FolioValide(folio) &&
            cabinet().folioMK(folio).Echelle.Facteur != Echelle.Facteur &&
            !FolioVide(cabinet(), folio))
            return true;
    }
    return false;
}

bool TDlg120::validate()
{
    if (!scope_->validate(tr("Echelle") + " / " + tr("Folio")))
        return false;
    // The comparison below reads `Echelle`, so it must first hold what the controls show. Without
    // a drawn folio to change, no question is asked.
    store();
    return !changesADrawnFolio() ||
           confirm(tr("Attention, modifier l'échelle sur une armoire non vide\r"
                      "est fortement déconseillé. La gestion de l'échelle étant différente\r"
                      "selon les objets, des décalages de position peuvent apparaitre.\r"
                      "Voir l'aide pour plus de détails.\r\rPoursuivre  ?"),
                   MessageKind::Warning);
}

void TDlg120::apply(DocumentEdit& edit)
{
    TArmoire& changed = edit.document();
    AppliquerEchelle(changed, scope_->folios(), Echelle);
    changed.settings().GestionNumeroFolio = numbering_;
}

} // namespace quimbel::mokran
