/*
 * Generates cross-references between symbols for a chosen set of folios, either on a clone shown
 * as a preview or on the document being edited. The constructor builds the folio choice and the
 * option box, and link() reads both when it runs. Preview and OK both go through link(), so they
 * follow the same steps.
 */
#include "schematic_editor/dialogs/naming/automatic_links_dialog.h"

#include "core/editor/dialogs/preview/result_preview_dialog.h"
#include "core/editor/panels/folio_scope.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/options/editor_options.h"
#include "core/model/document/folio_text.h"
#include "core/model/document/position_text.h"
#include "core/model/schematic/cross_references/automatic_links.h"

namespace quimbel::zarvel {

TDlg169::TDlg169(EditorHost& host)
    : Dialog(host, "Dlg169", tr("Reférences croisées automatique..."))
{
    setHelpTopic("Dlg169_RefCroiseAuto");
    const Form folios = addGroup(tr("Générer les références croisées sur"));
    // Kept in a member because validate() repeats this text in its question.
    purpose_ =
        folios.label(tr("( Recherche des futurs symboles maîtres )"), Tone::muted).named("LabMa");
    scope_ = folios.add(new FolioScope(host, *this, {.key = {}, .required = false}));
    // The scope is created as not required, so this rule is what refuses an empty choice; an empty
    // string means there is no fault.
    addRule(scope_, [this] {
        return scope_->folios().empty() ? tr("Générer les références croisées sur: \r\r"
                                             "Il faut sélectionner au minimum 1 folio")
                                        : QString();
    });
    slavesOfScopeOnly_ =
        addGroup(tr("Option")).check("CB1", tr("Ne lier que les symboles esclaves de ces folios"));
    addButton(
        "BtnApercu", tr("Aperçu"), [this] { preview(); }, "document-preview")
        ->setToolTip(tr("Aperçu complet du schéma après génération"));
}

void TDlg169::link(FolioDocument& target) const
{
    RefCAuto_Realiser(target, scope_->folios(), slavesOfScopeOnly_->isChecked(),
                      host().options().Symbole.RefC_Champ2);
    // Runs on the same target once the links have been made, so it works from the new ones.
    ActualiserPositionRefCroise(target);
}

void TDlg169::preview()
{
    // Checks the fields without asking the question in validate(), since the document itself is
    // not changed.
    if (!validateFields())
        return;
    auto copy = document().clone();
    link(*copy);
    const QString title = tr("Aperçu complet du schéma après génération");
    TDlg173(this, host(), *copy, host().activeFolio(),
            {.Caption = title, .PanApTitre = title, .LabI5 = tr("( Pas de folio généré )")})
        .exec();
}

bool TDlg169::validate()
{
    return confirm(tr("Les références croisées vont être générées automatiquement\r"
                      "sur tous le schéma, d'après les noms des symboles.\r\r"
                      "Folio(s) concerné(s): \r%1%2\r\r"
                      "( Exemple: Tous les symboles K1 seront liés\r"
                      "automatiquement à la bobine K1 )\r\rPoursuivre  ?")
                       .arg(purpose_->text(), TexteSetFolioPublic(document(), scope_->folios())));
}

void TDlg169::apply(DocumentEdit& edit)
{
    edit.rename(tr("Générer...") + windowTitle());
    // The clone made by a preview is not reused: the links are generated afresh on the edited
    // document.
    link(edit.document());
    journal().Afficher();
}

} // namespace quimbel::zarvel
