/*
 * Offers operations on one symbol of a cabinet window. The buttons run their command at once: they
 * lend the symbol to the symbol editor and take it back, save it to a file, copy its attributes,
 * edit its texts or turn it into a support symbol. The options bound to members wait for OK, where
 * `write` changes the symbol itself and `apply` changes the rest of the document. The commands
 * that replace or remove the symbol set `shared_.detached` before they close the dialog, so that
 * the pages no longer look for it.
 */
#include "cabinet_editor/dialogs/symbol/advanced_page.h"

#include "cabinet_editor/dialogs/symbol/symbol_reload.h"
#include "core/editor/dialogs/symbol/pages/symbol_transfers.h"
#include "core/editor/dialogs/symbol_parts/copy_attributes_dialog.h"
#include "core/editor/dialogs/symbol_parts/symbol_texts_dialog.h"
#include "core/model/cabinet/mounted_symbols.h"
#include "core/model/document/folio_text.h"
#include "core/model/symbol/operations/background.h"

namespace quimbel::mokran {

namespace {

const QString notAtScaleOne = QStringLiteral("L'échelle de ce folio n'est pas égale à 1");
const QString designRule = QStringLiteral("Dessiner les symboles à l'échelle 1 dans Plenor");

} // namespace

AdvancedPage::AdvancedPage(CabinetSymbolForm& shared, const Form& page)
    : BasicSymbolPage(shared), page_(page), TailleSymboleOrigine(draft_.Divers.Taille)
{
    addRedrawing(page.group(tr("Modifier le symbole")));
    page.group(tr("Attention"))
        .note(tr("En cas de modification du symbole:\n"
                 "- Les modifications déjà éffectuées dans ce dialogue seront ignorées."));
    addCommands(page);
    addOkOptions(page);
}

void AdvancedPage::addRedrawing(const Form& group)
{
    redrawing_ = new SymbolRedrawing(
        shared_, group, page_.widget(), [this] { startSymbolEditor(); },
        [this] { acceptEditedSymbol(); }, this);
}

void AdvancedPage::addCommands(const Form& page)
{
    const Form save = page.group(tr("Sauver")).row();
    save.button("BtnXSY", tr("Sauver le symbole"), [this] { saveAsFile(); });
    // At scale 1 the choice has no meaning and stays hidden; `saveAsFile` then does not read it.
    save.check("CBxsy", tr("Sauver à l'échelle 1")).bind(atScaleOne_)->setVisible(scale() != 1);
    save.stretch();

    const Form others = page.row();
    others.group(tr("Copier les attributs"))
        .button("BitBtn8", tr("Copier les attributs..."), [this] { copyAttributes(); });
    others.group(tr("Editer les textes")).button("BitBtn9", tr("Editer les textes..."), [this] {
        editTexts();
    });
    others.group(tr("Symbole support")).button("BitBtn4", tr("Utiliser comme..."), [this] {
        makeSupportSymbol();
    });
}

void AdvancedPage::addOkOptions(const Form& page)
{
    const Form row = page.row();
    const Form background = row.group(tr("Fond"));
    // Bound to the draft itself, so it goes with the symbol whatever the reach; the colour is held
    // in the page until OK.
    background.check("CBFond", tr("Visible")).bind(draft_.VueArmoire.FondVisible);
    const Form colour = background.row();
    const auto recolour = colour.check("CBCol2", tr("Modifier la couleur")).bind(recolour_);
    // Must be set before the colour entry is bound below, so that it opens on the present
    // background, or on white if there is none.
    backgroundColour_ = CouleurFond(draft_).value_or(clWhite);
    colour.color("ColorPanelF", {}).bind(backgroundColour_).enabledBy(recolour);
    row.group(tr("Appliquer ( Fond )"))
        .radios("RBF", {},
                {{Reach::symbol, tr("à ce symbole"), "RBF1"},
                 {Reach::folio, tr("aux symboles du folio"), "RBF2"},
                 {Reach::cabinet, tr("Aux symboles de l'armoire"), "RBF3"}})
        .bind(reach_);

    const Form last = page.row();
    last.group(tr("Origine")).check("CBOri", tr("Au centre du symbole")).bind(toCentre_);
    last.group(tr("Liste du matériel importé"))
        .check("CBAjout", tr("Ajouter à la liste"))
        .bind(addToList_);
}

void AdvancedPage::startSymbolEditor()
{
    // A warning only: the symbol is offered to the editor whatever its scale.
    if (scale() != 1) {
        AfficherMessage(notAtScaleOne + scaleText(shared_.activeFolio().Echelle) + "\r" +
                        tr("Ce symbole est à la même échelle.\r\r"
                           "Il sera donc modifié dans Plenor à cette échelle.\r\r"
                           "ATTENTION : Si par la suite, il est sauvé dans la librairie,\r"
                           "il ne respectera pas les recommandations\r"
                           "de conception des symboles:\r") +
                        designRule);
    }
    if (!session_.lend(shared_.original))
        return;
    // The size at the moment of lending, before any redrawing, is what `acceptEditedSymbol` later
    // hands to the reload.
    TailleSymboleOrigine = shared_.original.Divers.Taille;
    redrawing_->setLent(true);
}

bool AdvancedPage::isRedrawn(const TSymbole& symbol) const
{
    const TSymbole& edited = shared_.original;
    return redrawing_->symbols().includes(symbol, edited);
}

void AdvancedPage::acceptEditedSymbol()
{
    // Brings the bound members up to date with the controls before the choice of symbols is read.
    shared_.dialog.store();
    if (redrawing_->symbols().lacksFolios()) {
        AfficherMessage(tr("Appliquer aux symboles identiques ( %1 ),\r"
                           "Uniquement sur les folios suivants:\r\r"
                           "Il faut sélectionner au minimum 1 folio.")
                            .arg(draft_.Divers.Fichier.Fichier));
        return;
    }
    const bool adjust = redrawing_->symbols().toIdentical();
    const int lentSize = TailleSymboleOrigine;
    const auto reload = [adjust, lentSize](TSymbole& placed, const TSymbole& drawing) {
        RelireSymboleArmoire(placed, drawing, adjust, lentSize);
    };
    // If this fails, the dialog stays open and the symbol is not marked as detached.
    if (!session_.accept(
            shared_.host, shared_.dialog.windowTitle(),
            [this](const TSymbole& symbol) { return isRedrawn(symbol); }, reload))
        return;
    redrawing_->accepted();
    // The pages must not look for the symbol as it was.
    shared_.detached = true;
    shared_.dialog.done(QDialog::Accepted);
}

// Saves `shared_.original` and not the draft. At scale 1 it is saved directly; at another scale
// the ticked option saves a copy brought back to scale 1, and without it the user must first agree
// to a file at the folio's scale.
void AdvancedPage::saveAsFile()
{
    shared_.dialog.store();
    const QString scaleWords = scaleText(shared_.activeFolio().Echelle);
    // Scaling keeps the file's name.
    const QString& fileName = shared_.original.Divers.Fichier.Fichier;
    if (scale() == 1) {
        saveSymbolFile(&shared_.dialog, shared_.original, fileName);
    } else if (atScaleOne_) {
        AfficherMessage(tr("Ce symbole sera donc sauvé à l'échelle 1,\r"
                           "et non pas à l'échelle du folio") +
                        scaleWords +
                        tr("\r\rIl respecte donc les recommandations de conception\r"
                           "des symboles et peut être ajouté à la librairie."));
        TSymbole unscaled = shared_.original;
        // At scale 0.5 the copy is enlarged by 1 / 0.5 = 2. The symbol in the cabinet is
        // untouched.
        unscaled.Agrandir(1 / scale(), true, TDirHV::dirHV);
        saveSymbolFile(&shared_.dialog, unscaled, fileName);
    } else if (agreesToGoOn(notAtScaleOne + scaleWords +
                            tr("\r\rCe symbole sera sauvé à cette échelle,\r"
                               "et donc ne respectera pas les recommandations\r"
                               "de conception des symboles:\r") +
                            designRule + ".")) {
        saveSymbolFile(&shared_.dialog, shared_.original, fileName);
    }
}

void AdvancedPage::copyAttributes()
{
    // This command works on the original, whereas `editTexts` works on the draft. The form is
    // refreshed only if `run` reports success.
    if (TDlg159(shared_.host, shared_.original).run())
        shared_.refresh();
}

void AdvancedPage::editTexts()
{
    if (draft_.LTe.empty()) {
        AfficherMessage(tr("Ce symbole ne comporte aucun texte."));
        return;
    }
    if (editSymbolTexts(&shared_.dialog, draft_))
        shared_.refresh();
}

// Refuses a symbol that is not mounted in the cabinet, then a folio with no free slot, before it
// asks the user, so the document is touched only once all three checks have passed.
void AdvancedPage::makeSupportSymbol()
{
    const QString head = tr("Transfert du symbole en symbole support: \r\r");
    if (!shared_.isMounted()) {
        AfficherMessage(head + tr("Ce symbole n'est pas un symbole de l'armoire.\r"
                                  "Le transfert est donc impossible"));
        return;
    }
    const int folioIndex = shared_.original.Folio;
    const int slot = shared_.cabinet().folio(folioIndex).SymboleSupportLibre();
    if (slot < 0) {
        AfficherMessage(head + tr("Les 3 symboles support sont déjà utilisé.\r"
                                  "Le transfert est donc impossible"));
        return;
    }
    const QString folioText = TexteFolio(shared_.cabinet(), folioIndex, TCodeFormatFolio::f_space);
    // Slots count from 0 and the message from 1: slot 0 is announced as n° 1.
    if (!agreesToGoOn(head + tr("Ce symbole va devenir le symbole support n° %1\rdu folio %2.")
                                 .arg(slot + 1)
                                 .arg(folioText)))
        return;

    // One edit covers both the copy into the slot and the removal, so they are undone together.
    Edit edit(shared_.host, tr("Symbole support"));
    FolioDocument& document = edit.document();
    placeSupportSymbol(document.folio(folioIndex), slot, shared_.original,
                       shared_.original.Origine);
    // Must come after `placeSupportSymbol`, which still reads the original.
    document.ListS.remove(&edit.change(shared_.original));
    // The symbol is no longer in the list, so the pages must not look for it, and the dialog
    // leaves by `reject` instead of writing to it.
    shared_.detached = true;
    edit.commit();
    shared_.dialog.reject();
}

bool AdvancedPage::validate()
{
    return redrawing_->validate();
}

void AdvancedPage::write(TSymbole& symbol) const
{
    // A wider reach leaves the colour to the loop in `apply`, which goes through the whole list.
    if (recolour_ && reach_ == Reach::symbol)
        ModifierCouleurFond(symbol, backgroundColour_);
    if (toCentre_)
        symbol.Origine = symbol.Centre();
}

void AdvancedPage::apply(FolioDocument& document, TSymbole& symbol)
{
    if (reach_ != Reach::symbol) {
        // -1 stands for all folios. With the reach on the folio and a symbol on folio 2, only
        // symbols of folio 2 are recoloured.
        const int folio = reach_ == Reach::folio ? symbol.Folio : -1;
        // Visibility spreads even when the recolouring is not ticked; the colour does not.
        ModifierFondVisible(document.ListS, symbol.VueArmoire.FondVisible, folio);
        for (TSymbole& other : document.ListS) {
            if (recolour_ && (folio < 0 || other.Folio == folio))
                ModifierCouleurFond(other, backgroundColour_);
        }
    }
    if (addToList_)
        addToEquipmentList(static_cast<TArmoire&>(document), symbol); // A cabinet window edits it.
}

void AdvancedPage::addToEquipmentList(TArmoire& cabinet, const TSymbole& symbol) const
{
    const QString& viewFile = symbol.Divers.Fichier.Fichier;
    // A symbol already listed under the same name and view file is only marked as in place, so
    // using the option again adds no second entry.
    if (TMkli* entry = cabinet.ListMkli.SymboleExiste(symbol.Nom(), viewFile)) {
        entry->EnPlace = true;
        return;
    }
    TMkli entry(TexteFolio(cabinet, symbol.Folio, TCodeFormatFolio::f_space), symbol.Nom(),
                symbol.VueArmoire.Localisation.Text, viewFile);
    entry.SymboleArmoire.Dossier = symbol.Divers.Fichier.Dossier;
    entry.Champ.T2 = symbol.Champ[2].Text;
    entry.EnPlace = true;
    cabinet.ListMkli.push_back(entry);
}

} // namespace quimbel::mokran
