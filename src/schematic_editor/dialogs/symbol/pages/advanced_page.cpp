/*
 * Lets the user redraw the placed symbol, save it to a file, copy its attributes, edit its texts
 * or turn it into a folio background. Redrawing takes two steps: startSymbolEditor lends the
 * placed symbol to the session, and acceptEditedSymbol later hands the result to the document and
 * closes the dialog. The background command also changes the document at once, through its own
 * Edit. What is left for applyToSchema is one dialog preference. The boxes that choose what a
 * redrawing also changes are restored by the constructor and saved by the destructor.
 */
#include "schematic_editor/dialogs/symbol/pages/advanced_page.h"

#include "core/editor/dialogs/symbol/pages/symbol_transfers.h"
#include "core/editor/dialogs/symbol_parts/copy_attributes_dialog.h"
#include "core/editor/dialogs/symbol_parts/symbol_texts_dialog.h"
#include "core/model/document/folio_text.h"
#include "core/model/schematic/symbols/symbol_removal.h"

namespace quimbel::zarvel {

AdvancedPage::AdvancedPage(SchematicSymbolForm& shared, const Form& page)
    : SchematicSymbolPage(shared), page_(page),
      SaisieAutoActive(shared.dialog.state().LireBool("saisieA", true))
{
    // Has to run before the restore below, because it sets remembered_, which has no initial
    // value.
    addRedrawing(page.group(tr("Modifier le symbole")));
    addCommands(page);
    shared.dialog.state().RestaurerEtatControles(remembered_);
}

AdvancedPage::~AdvancedPage()
{
    // Saved on destruction, so these ticks survive however the dialog was closed, while "saisieA"
    // is written only by applyToSchema.
    shared_.dialog.state().SauverEtatControles(remembered_);
}

void AdvancedPage::addRedrawing(const Form& group)
{
    redrawing_ = new SymbolRedrawing(
        shared_, group, page_, [this] { startSymbolEditor(); }, [this] { acceptEditedSymbol(); },
        this);

    const Form fields = group.row(tr("Modifier aussi :"));
    fields.check("CBMod1", tr("La police")).bind(taken_.font);
    fields.check("CBMod2", tr("L'orientation")).bind(taken_.angle);
    fields.check("CBMod3", tr("La position")).bind(taken_.position);
    // Only this row of three boxes is remembered between dialogs, not the whole page.
    remembered_ = fields;
    group.note(tr("Attention: En cas de modification du symbole:\n"
                  "- Les conducteurs ne sont pas modifiés.\n"
                  "- Les modifications déjà éffectuées dans ce dialogue seront ignorées."));
}

void AdvancedPage::addCommands(const Form& page)
{
    const Form symbol = page.group(tr("Symbole")).row();
    symbol.button("BitBtn4", tr("Sauver le symbole"), [this] { saveAsFile(); });
    symbol.button("BitBtn8", tr("Copier les attributs..."),
                  [this] { TDlg159(shared_.host, draft_).run(); });
    symbol.button("BitBtn9", tr("Editer les textes..."), [this] {
        if (editSymbolTexts(&shared_.dialog, draft_))
            shared_.refresh();
    });
    symbol.stretch();

    const Form background = page.group(tr("Symbole d'arrière plan")).row();
    background.button("BitBtn22", tr("Utiliser comme..."), [this] { makeBackground(); });
    background.stretch();
    page.check("CBSaisie", tr("Activer la saisie automatique ( Champs 1 à 8 )"))
        .bind(SaisieAutoActive);
}

void AdvancedPage::startSymbolEditor()
{
    // Lends the symbol as it stands in the document, not draft_, which is why the note on the page
    // warns that pending changes are ignored.
    redrawing_->setLent(session_.lend(shared_.placed()));
}

bool AdvancedPage::isRedrawn(const TSymbole& symbol, const TSymbole& edited) const
{
    return redrawing_->symbols().includes(symbol, edited);
}

void AdvancedPage::acceptEditedSymbol()
{
    // Checked before the session is touched, so the user can tick a folio and accept the same
    // drawing again.
    if (redrawing_->symbols().lacksFolios()) {
        AfficherMessage(tr("Appliquer aux symboles identiques,\rUniquement sur les folios "
                           "suivants:\r\rIl faut sélectionner au minimum 1 folio."));
        return;
    }
    const TSymbole& placed = shared_.placed();
    const auto redrawn = [&](const TSymbole& symbol) { return isRedrawn(symbol, placed); };
    // On refusal the dialog stays open and redrawing_ is not told of any success.
    if (!session_.accept(shared_.host, tr("Modifier un symbole"), redrawn, taken_,
                         redrawing_->symbols().toIdentical() && redrawing_->symbols().sameSize()))
        return;
    redrawing_->accepted();
    shared_.dialog.done(QDialog::Accepted);
}

void AdvancedPage::saveAsFile()
{
    // The drawing is the placed one, but the file name comes from the draft, so a name typed in
    // the dialog and not yet applied counts.
    saveSymbolFile(&shared_.dialog, shared_.placed(), draft_.Divers.Fichier.Fichier);
}

void AdvancedPage::makeBackground()
{
    // Slots count from 0 and a negative value means that none is free. The question below shows
    // slot + 1, so slot 0 is announced as n° 1.
    const int slot = shared_.schema().folio(draft_.Folio).SymboleSupportLibre();
    if (slot < 0) {
        AfficherMessage(tr("Les 3 symboles d'arrière plan sont déjà utilisé.\r"
                           "Le transfert est donc impossible"));
        return;
    }
    if (!agreesToGoOn(tr("Transfert du symbole en symbole d'arrière plan: \r\r"
                         "Ce symbole va devenir le symbole d'arrière plan n° %1.")
                          .arg(slot + 1)))
        return;

    Edit edit(shared_.host, tr("Symbole d'arrière plan"));
    // The background is made while the symbol is still in the document, since the removal below
    // takes away its source. Folio and origin come from the draft.
    TSymboleSupport& support = placeSupportSymbol(edit.document().folio(draft_.Folio), slot,
                                                  shared_.placed(), draft_.Origine);
    support.Symbole.InitRefC_SupLien();
    // Leaving here skips commit(), detached and the closing of the dialog.
    if (!RemoveSymbole(edit.document(), edit.change(shared_.placed())))
        return;
    // The pages must not look for the symbol again.
    shared_.detached = true;
    edit.commit();
    // Closes by rejecting, because the draft no longer has a symbol in the document to be applied
    // to.
    shared_.dialog.reject();
}

bool AdvancedPage::validate()
{
    return redrawing_->validate();
}

void AdvancedPage::applyToSchema(TSchema&, TSymbole&)
{
    // Neither parameter is used: the page's real changes have already gone through their own
    // commands.
    shared_.dialog.state().EcrireBool("saisieA", SaisieAutoActive);
}

} // namespace quimbel::zarvel
