// The checks and questions of the cable dialog's OK, and the one edit that follows them.

#include "core/editor/products/cable_base.h"
#include "core/editor/products/database_messages.h"
#include "core/editor/workbooks/cell_link_editing.h"
#include "core/foundation/line_format/forbidden_characters.h"
#include "core/foundation/line_format/syntax.h"
#include "core/model/cable/cable_cores.h"
#include "core/model/cable/cable_products.h"
#include "core/model/schematic/schematic_texts.h"
#include "core/model/symbol/parts/product_owner.h"
#include "core/model/wiring/bulk_changes.h"
#include "core/model/wiring/rules/preliminary_checks.h"
#include "schematic_editor/dialogs/cable/automatic_notation.h"
#include "schematic_editor/dialogs/cable/cable_definition_dialog.h"
#include "schematic_editor/dialogs/cable/cable_products_page.h"
#include "schematic_editor/dialogs/cable/duplicate_cores_question.h"
#include "schematic_editor/files/linked_workbook.h"

namespace quimbel::zarvel {

namespace {

const QString goOn = "\r\r" + tr("Poursuivre  ?");

// Appends the closing question to `text`, so callers pass only the statement. Just an explicit Yes
// gives true; another answer stops the check that asked.
bool askYesNo(const QString& text)
{
    return AfficherMessage(text + goOn, MessageKind::Warning, Buttons::YesNo) == Answer::Yes;
}

// True as soon as one listed character occurs, line breaks included. An empty text passes, so
// unfilled boxes do not block OK.
bool holdsForbiddenCharacter(const QString& text)
{
    return text.contains(u'¤') || text.contains(u'·') || text.contains(u'\n') ||
           text.contains(u'\r');
}

} // namespace

// Runs in two stages: `checkEntry` judges the controls while `draft_` is still the old one, then
// the questions work on the freshly read `draft_`. False keeps `apply` from having anything agreed
// to write.
bool TDlg174::validate()
{
    // Done before any check, so the option boxes are remembered even when OK is then refused.
    rememberOptions();
    // `askProducts` may put another cable's products into `draft_`; this copy lets a later refusal
    // take them out again.
    const TListNewProduitData productsBefore = draft_.LPd;
    // Clears what an earlier, refused OK decided. Otherwise an old "rename all" would still act in
    // `changedCables`, although this time the question may not even be asked.
    decisions_ = {};
    if (!checkEntry())
        return false;
    draft_ = entered();
    // The order matters, and the first refusal ends the chain. The designator question sets
    // `renameAll`, which `changedCables` uses for the two checks on the other cables;
    // `askProducts` comes before `askSameProducts` so that products just taken over are the ones
    // compared.
    const bool agreed = askDesignatorChange() &&
                        (!verifyNotation_->isChecked() || askDuplicateCores()) && askProducts() &&
                        askSameProducts();
    if (!agreed) {
        // Only the products go back. The other values in `draft_` stay as just read from the
        // controls.
        draft_.LPd = productsBefore;
        refresh();
    }
    return agreed;
}

// Mixes hard refusals (empty notation, forbidden characters, unusable notation) with warnings that
// a Yes overrides. Writes nothing to `draft_`, so `checkDuplicateCores` can use it outside OK; the
// warnings are then asked there too.
bool TDlg174::checkEntry()
{
    const QString designator = designator_->text();
    if (designator.trimmed().isEmpty() &&
        !askYesNo(tr("Le repère est vide, ou ne contient que des espaces.\r\r"
                     "Cela est déconseillé: Pour rendre un champ non visible,\r"
                     "utiliser de préférence la case \"Visible\" de ce champ,\r"
                     "et indiquer un texte valide.")))
        return false;
    if (notation_->text().isEmpty())
        return refuse(tr("La notation des brins ne doit pas être vide.\r\r"
                         "( Utiliser l'option Onglet Dessin / Repère des brins / Visible\r"
                         "pour ne pas afficher les repères des brins )"),
                      notation_);
    // The products page's texts and the six field texts are tested together, so one message covers
    // them all.
    QStringList typed = products_->typedTexts();
    for (const FieldControls& field : fields_)
        typed << field.text->currentText();
    if (std::ranges::any_of(typed, holdsForbiddenCharacter)) {
        MessageCaracteresInterdits();
        return false;
    }
    // Without a fixed core count, the refusal text is given the number of names found in the
    // notation itself.
    if (const NotationCheck check = notationCheck(); !check.usable())
        return refuse(notationRefusal(tr("Notation des brins"), check,
                                      fixedCoreCount().value_or(check.names)),
                      notation_);
    if (NbProduitNonCorrects(entered()) > 0 &&
        !askYesNo(tr("La saisie d'un produit est incomplète.\r( Onglet Produit/Autre )\r\r"
                     "La génération du carnet de câble peut en être affectée.")))
        return false;
    // Concerns only a cable of the document whose typed designator is shared, with Trabel in use.
    // The message quotes the box's own label, so it follows any change of that label.
    if (host().options().UseTrabel && edited_ && othersOfDesignator(designator) > 0 &&
        !copyProducts_->isChecked() &&
        !askYesNo(tr("Onglet Produit / Autre / Liste des produits: \r\r") + designator + ": " +
                  tr("Ce repère est présent plusieurs fois sur le schéma\r"
                     "et normalement, les produits affectés doivent être identiques.\r\r"
                     "Mais la case: %1\rn'est pas cochée.")
                      .arg(copyProducts_->text())))
        return false;
    // Compared with `source_`, so a cable that already had this type is not questioned again at
    // each OK.
    const bool becomesFan = chosenType() == TTypeDefCable::tdc_AvecES &&
                            source_.TypeDefCable != TTypeDefCable::tdc_AvecES;
    // `askYesNo` stands last in the condition: it is shown only for a cable of the document that
    // changes to this type, and a No makes the whole check fail.
    return !(edited_ && becomesFan &&
             !askYesNo(types_.back()->text() + ": \r\r" +
                       tr("Ce type de câble n'est pas à positionner sur des conducteurs.\r"
                          "Les brins déjà présent sous ce câble seront donc ignorés.")));
}

// Yes renames every cable of the old designator, No renames this one alone, Cancel abandons OK. A
// change of case only, such as "w1" to "W1", asks nothing and leaves `renameAll` false.
bool TDlg174::askDesignatorChange()
{
    const QString before = source_.Repere.Text;
    const QString after = draft_.Repere.Text;
    const int others = othersOfDesignator(before);
    if (before.compare(after, Qt::CaseInsensitive) == 0 || others == 0)
        return true;
    const Answer answer = AfficherMessage(
        tr("Changer le repère du câble: %1: \r\rCe repère est présent plusieurs fois sur le "
           "schéma.\r\rRepère actuel: %1\rNouveau repère: %2\r"
           "Nombre de repère(s) ( câble(s) ) concerné(s): %3\r\r"
           "Voulez vous changer TOUS les repères ?")
            .arg(before, after)
            .arg(others + 1),
        MessageKind::Confirmation, Buttons::YesNoCancel);
    decisions_.renameAll = answer == Answer::Yes;
    return answer != Answer::Cancel;
}

// Plays the same `writeInto` as `apply`, but on a copy, so the questions judge the result that
// would really be written. The index comes from the document's list because `edited_` points
// there, not into the copy.
TListDefCable TDlg174::changedCables() const
{
    TListDefCable cables;
    cables.Ajouter(document().ListDCa);
    writeInto(cables, document().ListDCa.indexOf(edited_));
    return cables;
}

bool TDlg174::askDuplicateCores()
{
    // Searched under the new designator, with renaming and spreading already done, so clashes that
    // only this OK would create are found as well.
    const auto doubled = changedCables().HasBrinEnDouble(draft_.Repere.Text);
    return !doubled || confirmDuplicateCores(draft_.Repere.Text, *doubled);
}

// Offers the products of another cable with the same designator when this one has none. Nothing is
// asked if products are to be copied from this cable to the others. Declining leaves the cable
// without products and OK continues.
bool TDlg174::askProducts()
{
    if (copyProducts_->isChecked() || HasProduit(draft_))
        return true;
    const TDefCable* other = document().ListDCa.RepereAvecProduitExiste(draft_.Repere.Text);
    // The lookup reads the document, so it can return the edited cable as it was before its
    // products were removed here; that is no reason to ask.
    if (!other || other == edited_)
        return true;
    const QString question =
        draft_.Repere.Text + ": " +
        tr("Un autre câble avec le même repère et au moins un produit affecté existe déjà.") +
        "\r\r( " + tr("Position") + ": " + PositionObjet(document(), *other) + ": " +
        other->Brin.Notation + " )\r" + TextePremierProduit(*other, u'\r') + "\r" +
        tr("Affecter ce(s) même(s) produit(s) à ce câble ?");
    if (!confirm(question))
        return true;
    // Must precede `automaticNotation`, which reads the first product of `draft_`.
    draft_.LPd = other->LPd;
    decisions_.takenProducts = other->LPd;
    if (proposeFreeCores_->isChecked()) {
        const auto proposed = automaticNotation(true);
        // No notation means the user or an error stopped the proposal: OK is abandoned, and
        // `validate` restores the products.
        if (!proposed)
            return false;
    }
    return true;
}

// Compares against the list as OK leaves it, so products copied by `copyProducts_` are already in
// place and raise no warning for the cables that received them.
bool TDlg174::askSameProducts()
{
    const TListDefCable cables = changedCables();
    QStringList differing;
    int number = 0;
    for (const TDefCable* other : cables.named(draft_.Repere.Text)) {
        if (ProduitsIdentiques(draft_, *other))
            continue;
        // The number grows only for cables that differ, so the list shown runs 1, 2, 3 without
        // gaps for the identical ones skipped.
        differing << tr("Câble %1: ").arg(++number) + PositionObjet(document(), *other) + " ( " +
                         other->Brin.Notation + " ): " + TextePremierProduit(*other, u',');
    }
    return differing.isEmpty() ||
           askYesNo(draft_.Repere.Text + ": \r\r" +
                    tr("Au moins un autre câble avec le même repère et un ou des produits "
                       "affectés différents\rexiste déjà ( Ce qui est impossible physiquement )."
                       "\r\rListe des câbles de même repère:\r") +
                    differing.join('\r'));
}

void TDlg174::rememberOptions() const
{
    TOptionDefCable& options = host().options().DefCable;
    // Without Trabel the stored choice is left untouched rather than overwritten by this box.
    if (host().options().UseTrabel)
        options.Dlg174O1 = proposeFreeCores_->isChecked();
    options.Dlg174O2 = verifyNotation_->isChecked();
    options.Dlg174O3 = copyFields_->isChecked();
    options.Dlg174O4 = copyProducts_->isChecked();
}

// Shared by the questions, on a copy, and by `apply`, on the document. Renaming comes first so
// that spreading by designator, which uses the new name, also reaches the cables that had the old
// one.
void TDlg174::writeInto(TListDefCable& cables, int index) const
{
    if (decisions_.renameAll)
        cables.ChangerRepere(source_.Repere.Text, draft_.Repere.Text);
    // An index of -1 means the cable is not in the list yet, so it is appended.
    if (index >= 0)
        cables[index] = draft_;
    else
        cables.push_back(draft_);
    spreadToOthers(cables);
}

// For each pair of boxes, "all" wins over "this designator" if both are checked. Values come from
// `draft_`, so it must already hold what the controls say.
void TDlg174::spreadToOthers(TListDefCable& cables) const
{
    const QString& designator = draft_.Repere.Text;
    if (designatorFontSpread_.toAll->isChecked())
        cables.ModifierPoliceRepere_Tous(draft_.Repere.Police);
    else if (designatorFontSpread_.toDesignator->isChecked())
        cables.ModifierPoliceNom_Repere(designator, draft_.Repere.Police);
    if (lineSpread_.toAll->isChecked())
        cables.ModifierTrait_Tous(draft_.Trait.Width, draft_.Trait.ColorT);
    else if (lineSpread_.toDesignator->isChecked())
        cables.ModifierTrait_Repere(designator, draft_.Trait.Width, draft_.Trait.ColorT);

    // An empty size stands for automatic sizing; a fixed frame passes its own size. Frame sizes
    // are spread only if this cable's frame is visible.
    const auto size = draft_.Cadre.TailleAuto ? std::nullopt : std::optional(draft_.Cadre.Taille);
    const LinkedText linked = [this](const QString& text) { return shownDesignator(text); };
    if (draft_.Cadre.Visible && frameSpread_.toAll->isChecked())
        ModifierDefCable_TailleCadre_Tous(cables, size, linked);
    else if (draft_.Cadre.Visible && frameSpread_.toDesignator->isChecked())
        ModifierDefCable_TailleCadre_Repere(cables, designator, size, linked);
    if (coreFontSpread_.toAll->isChecked())
        cables.ModifierPoliceBrin_Tous(draft_.Brin.Police);
    else if (coreFontSpread_.toDesignator->isChecked())
        cables.ModifierPoliceBrin_Repere(designator, draft_.Brin.Police);

    // Hidden when there is no other cable of the designator, where they change nothing.
    if (copyFields_->isChecked())
        cables.RecopierChampsMemeRepere(draft_);
    if (copyProducts_->isChecked())
        cables.RecopierProduitData(draft_);
}

// Display option and typed-text histories are kept in every mode; the document is changed only for
// a cable that belongs to it.
void TDlg174::apply(DocumentEdit& edit)
{
    TOption& options = host().options();
    if (options.Afficher.CableDef_Produits != showProducts_->isChecked()) {
        options.Afficher.CableDef_Produits = showProducts_->isChecked();
        refreshAll_ = true;
    }
    // The history numbers fields from 1, the array from 0: `fields_[0]` is remembered as field 1.
    for (int index = 0; index < TDefCable::fieldCount; ++index)
        history_.remember(index + 1, fields_[index].text->currentText());
    products_->rememberTyped();
    // A cable still to be placed ends here: the caller takes it from `cable()`, and neither links
    // nor other cables are touched.
    if (!edited_)
        return;

    TSchema& schema = edit.document();
    if (linkEdits_)
        linkEdits_->applyTo(schema);
    writeInto(schema.ListDCa, schema.ListDCa.indexOf(edited_));
    const std::array<QCheckBox*, 10> spreading{designatorFontSpread_.toDesignator,
                                               designatorFontSpread_.toAll,
                                               lineSpread_.toDesignator,
                                               lineSpread_.toAll,
                                               frameSpread_.toDesignator,
                                               frameSpread_.toAll,
                                               coreFontSpread_.toDesignator,
                                               coreFontSpread_.toAll,
                                               copyFields_,
                                               copyProducts_};
    // Keeps a true already set by the display option. A checked box is enough to ask for the
    // repaint, whether or not another cable really changed.
    refreshAll_ = refreshAll_ || decisions_.renameAll ||
                  std::ranges::any_of(spreading, &QCheckBox::isChecked);
}

// Buttons of the page "Repère" that read the base or the whole schematic.

std::optional<QString> TDlg174::automaticNotation(bool ask)
{
    const TOption& options = host().options();
    if (!options.UseTrabel) {
        AfficherMessage(tr("Notation automatique des brins: \r\r"
                           "Il faut utiliser la base de donnée Trabel,\r"
                           "avec la colonne NOTATION, pour cette fonction."));
        return std::nullopt;
    }
    const QString designator = designator_->text();
    // The cable's own first product has priority; without one, the main product the document holds
    // for the typed designator is used.
    const TNewProduitData* product =
        !draft_.LPd.empty() ? &draft_.LPd.front() : document().ListDCa.mainProduct(designator);
    if (!product) {
        automaticStatus_->setText(tr("Notation automatique : Erreur"));
        AfficherMessage(tr("Notation automatique des brins: Câble %1: \r\r"
                           "Ce câble n'a pas de produit affecté.\r"
                           "Impossible donc de lire la base de données.")
                            .arg(designator));
        return std::nullopt;
    }
    const NotationProposal asked{.cables = document().ListDCa,
                                 .edited = edited_,
                                 .designator = designator,
                                 .coreCount = int(draft_.LBrinC.size()),
                                 .product = *product,
                                 .document = document().FileName};
    std::optional<QString> baseNotation;
    // A base error is shown and leaves `baseNotation` empty, so it ends in the same return as a
    // product for which no notation was found.
    try {
        const CableBase base(LireOptionZVCCable());
        baseNotation = NotationDuProduit(base, asked);
    } catch (const Error& error) {
        AfficherMessage(error.message());
    }
    if (!baseNotation)
        return std::nullopt;

    const ProposedNotation proposed = ProposerNotationAutomatique(asked, *baseNotation);
    automaticStatus_->setText(proposed ? proposed.notation : tr("Notation automatique : Erreur"));
    automaticStatus_->setStyleSheet(proposed ? "color: #1b7d2b" : "color: #b00020");
    if (!proposed) {
        if (!continueAfterNotationFailure(ask))
            return std::nullopt;
        // The user chose to continue despite the failure, so the notation in the box stands.
        return notation_->text();
    }
    // Only in `aModifier` is a different, non-empty notation protected by a question; in the other
    // modes it is replaced directly. Declining still returns a text, so an OK in progress
    // continues with the old notation.
    const bool replacing = mode_ == TDlgActionMode::aModifier && !notation_->text().isEmpty() &&
                           notation_->text() != proposed.notation;
    if (replacing &&
        !confirm(tr("Notation automatique des brins: \r\rUne notation des brins est déjà "
                    "présente.\r\rNotation actuelle: %1\rNotation proposée: %2\r\r"
                    "Remplacer la notation actuelle ?")
                     .arg(notation_->text(), proposed.notation)))
        return notation_->text();
    notation_->setText(proposed.notation);
    // During OK, `draft_` was read before this call; without reading it again the new notation
    // would be missing from what is written.
    draft_ = entered();
    return proposed.notation;
}

void TDlg174::proposeNotation()
{
    // Typed product texts are added first, and only if none is empty, so that the proposal can use
    // a product the user has entered but not yet added.
    if (const QStringList typed = products_->typedTexts(); !typed.contains(QString()))
        products_->addTyped();
    automaticNotation(false);
}

// Gives the report on demand, without OK and without changing the document. It starts with the
// same checks as OK, since the report needs a usable notation.
void TDlg174::checkDuplicateCores()
{
    if (!checkEntry())
        return;
    // The report reads a copy of the schematic in which this cable has its new notation.
    TSchema copy = document();
    TDefCable entered = this->entered();
    // A cable of the document has only its notation replaced in the copy, its other pending
    // changes being left out; a cable not yet placed is added whole.
    if (const int index = document().ListDCa.indexOf(edited_); index >= 0)
        copy.ListDCa[index].Brin.Notation = entered.Brin.Notation;
    else
        copy.ListDCa.push_back(entered);
    VerifierDoublonNotationDefCable(copy);
}

} // namespace quimbel::zarvel
