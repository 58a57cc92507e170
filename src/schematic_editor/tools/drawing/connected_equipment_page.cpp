/*
 * Adds a page to the text dialog that fills a text with the description of a pin reached through a
 * terminal strip. From the text it walks to the nearby wire, to the strip terminal at one of the
 * wire's ends, to the symbol bearing that terminal's name, and then to the pins connected to that
 * symbol. Each step reports in its own label, and a failed step ends the walk. Selecting a pin or
 * changing the composition then rebuilds the text and passes it to the dialog.
 */
#include "schematic_editor/tools/drawing/connected_equipment_page.h"

#include "core/editor/dialogs/text/field_chooser.h"
#include "core/editor/dialogs/text/text_dialog.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/model/document/folio_text.h"
#include "core/model/symbol/terminal_name.h"
#include "core/model/wiring/nets/net_search.h"
#include "core/model/wiring/rules/preliminary_checks.h"
#include "schematic_editor/window/schematic_host.h"

namespace quimbel::zarvel {

namespace {

// Refers to the schema and the dialog without owning them, so both must outlive the page's use of
// them. The page reads the schema and writes only to the dialog's field.
class ConnectedEquipmentPage : public QWidget {
public:
    ConnectedEquipmentPage(const TSchema& schema, TDlg105ZV& dialog);

    /// Shows the page if the text is the field, and follows the wire under it.
    void follow(int code);

private:
    // The values index steps_, so they must run from 0 and match the size of that array: wireStep
    // is 0 and uses the label LabFil1, potentialStep is 3 and uses LabFil4.
    enum Step { wireStep, terminalStep, symbolStep, potentialStep };

    void addComposition(const Form& page);
    void tell(Step step, const QString& text, Tone tone = Tone::normal);
    QString folioCaption(int folio) const;
    void findWire(const TTexte& text);
    void findTerminal(const TFilBus& wire);
    void findTerminalSymbol(const TListBor::TerminalHit& hit);
    void listPins(const TSymbole& terminal);
    bool hasAnyPart() const;
    void ComposerTexteMateriel();
    void VerifierFilOblique();

    const TSchema& schema_;
    TDlg105ZV& dialog_;
    // Runs parallel to the rows of pins_: row n describes ListSB[n], so the two are filled and
    // cleared together.
    TListSymBro ListSB;
    QString Potentiel;
    // Set once the warning about oblique wires has been shown, so that it appears once per page
    // and not at each change of field.
    bool UserAuCourant = false;

    std::array<QLabel*, 4> steps_;
    Control<QListWidget> pins_;
    Control<QLineEdit> composed_;
    Form composition_;
    Control<QCheckBox> folio_, symbol_, pin_, potential_;
    Control<QComboBox> separator_;
    Control<QLabel> error_;
};

ConnectedEquipmentPage::ConnectedEquipmentPage(const TSchema& schema, TDlg105ZV& dialog)
    : schema_(schema), dialog_(dialog)
{
    const Form page(this);
    const Form columns = page.row();
    const Form path = columns.column();
    for (std::size_t step = 0; step < steps_.size(); ++step)
        steps_[step] = path.note({}).named(QString("LabFil%1").arg(step + 1));
    path.stretch();
    const Form list = columns.column();
    list.label(tr("Liste du matériel connecté à ce conducteur:"));
    pins_ = list.list("LB");
    composed_ = page.text("EditCh21", tr("Texte"), {.value = tr("[non défini]"), .readOnly = true});
    addComposition(page);
    error_ = page.label({}, Tone::error).named("LabErr21");

    // Restored before onAnyChange is connected, so that loading the saved boxes does not compose a
    // text before the page has followed a wire.
    dialog.state().RestaurerEtatControles(composition_);
    connect(&dialog, &QDialog::finished, this, guarded([this] {
        if (!isWithdrawn(this) && SauvegardeReglagesActive)
            dialog_.state().SauverEtatControles(composition_);
    }));
    onAnyChange(composition_, [this] { ComposerTexteMateriel(); });
    // An empty selection, as after the list has been cleared, is passed over in silence. A
    // selection made with no part ticked brings up a message, whereas a change of the boxes shows
    // that error in the label only.
    connect(pins_, &QListWidget::itemSelectionChanged, this, [this] {
        if (pins_->selectedItems().isEmpty())
            return;
        if (hasAnyPart())
            ComposerTexteMateriel();
        else
            AfficherMessage(tr("Il faut au minimum un élément dans la composition."));
    });
}

void ConnectedEquipmentPage::addComposition(const Form& page)
{
    composition_ = page.row(tr("Composition"));
    folio_ = composition_.check("CBSep1", tr("Folio"), true).tip(tr("Folio"));
    symbol_ = composition_.check("CBSep2", tr("Symb."), true).tip(tr("Symbole"));
    pin_ = composition_.check("CBSep3", tr("N° br."), true).tip(tr("Numéro de la broche"));
    potential_ = composition_.check("CBSep4", tr("Pot."), true).tip(tr("Potentiel"));
    separator_ = composition_
                     .combo("CBSepCH21", tr("Sep"),
                            {tr("Espace"), tr("Point"), tr("Tiret"), tr("2 pts"), tr("Pt virg.")})
                     .tip(tr("Séparateur"));
    composition_.stretch();
}

// Can be called again at each change of field. For another field the page is hidden and keeps its
// contents; for its own field the whole walk starts afresh from the dialog's current text.
void ConnectedEquipmentPage::follow(int code)
{
    dialog_.pages()->setPageVisible(this, code == connectedEquipmentField);
    if (code != connectedEquipmentField)
        return;
    VerifierFilOblique();
    pins_->clear();
    ListSB.clear();
    // A walk that stops early writes only its first labels, so the later ones must not keep the
    // results of the previous walk.
    for (QLabel* step : steps_)
        step->clear();
    findWire(dialog_.T());
}

void ConnectedEquipmentPage::tell(Step step, const QString& text, Tone tone)
{
    steps_[step]->setText(text);
    setTone(steps_[step], tone);
}

QString ConnectedEquipmentPage::folioCaption(int folio) const
{
    return TexteFolio(schema_, folio, TCodeFormatFolio::f_space) + ": ";
}

void ConnectedEquipmentPage::findWire(const TTexte& text)
{
    // The direction decides where the wire is looked for, under a horizontal text or to the right
    // of a vertical one, so a slanted text has no wire to find.
    if (!text.IsHorizontal() && !text.IsVertical())
        return tell(wireStep, tr("Le texte doit être horizontal ou vertical"), Tone::error);
    const TFilBus* wire = schema_.ListF.ChercherTexteProche(text);
    if (!wire) {
        return tell(wireStep,
                    text.IsHorizontal() ? tr("Aucun fil trouvé sous ce texte")
                                        : tr("Aucun fil à droite de ce texte"),
                    Tone::error);
    }
    tell(wireStep, tr("Conducteur ") + wire->TexteInfo(0));
    findTerminal(*wire);
}

void ConnectedEquipmentPage::findTerminal(const TFilBus& wire)
{
    // The first end has priority: if both ends of the wire lie on terminals, only the one at A1 is
    // followed.
    auto hit = schema_.ListB.PointSurBorne(wire.A1, wire.Folio);
    if (!hit)
        hit = schema_.ListB.PointSurBorne(wire.A2, wire.Folio);
    if (!hit)
        return tell(terminalStep, tr("Ce fil n'est relié à aucun bornier"), Tone::error);
    QString text = folioCaption(wire.Folio) +
                   tr("Bornier: %1 - Borne %2").arg(hit.Bornier->name(), hit.Borne->Numero.Text);
    if (hit.Borne->IsBorneAEtage())
        text += tr(" - Etage %1").arg(hit.Etage);
    tell(terminalStep, text);
    findTerminalSymbol(hit);
}

void ConnectedEquipmentPage::findTerminalSymbol(const TListBor::TerminalHit& hit)
{
    // The symbol's name may have been written with any of the known separators, so each is tried
    // in turn over all symbols of the schema. The same character joins strip to terminal and is
    // handed to NomEtage for the level. The first match wins, so an earlier separator beats a
    // later one whatever the order of the symbols.
    for (int index = 0; index < int(terminalSeparators.size()); ++index) {
        const QString separator = CaractereSeparateur(index);
        const QString name =
            hit.Bornier->name() + separator + hit.Borne->NomEtage(hit.Etage, separator);
        for (const TSymbole& symbol : schema_.ListS) {
            if (symbol.IsBorne() && symbol.Nom() == name)
                return listPins(symbol);
        }
    }
    tell(symbolStep,
         tr("Aucun symbole borne trouvé: %1|Separateur|%2")
             .arg(hit.Bornier->name(), hit.Borne->Numero.Text),
         Tone::error);
}

void ConnectedEquipmentPage::listPins(const TSymbole& terminal)
{
    tell(symbolStep, folioCaption(terminal.Folio) + tr("Symbole: ") + terminal.Nom());
    const auto links = NetSearch(schema_, false).ChercherBrocheRelieA(terminal);
    for (const TSymBro& reached : links.pins) {
        // The search starts from this terminal, which is not itself equipment to choose. The test
        // compares addresses, so another symbol with the same name is still listed.
        if (reached.SAu == &terminal)
            continue;
        // Must stay paired with addItem below; skipping one without the other would make a row
        // describe the wrong pin.
        ListSB.push_back(reached);
        pins_->addItem(
            folioCaption(reached.SAu->Folio) +
            tr("%1 - %2 -->  Broche %3")
                .arg(reached.SAu->Nom(), reached.SAu->Divers.Fichier.Fichier, reached.Bro->Num));
    }
    // A net without a number leaves Potentiel empty and the box disabled, so a text from an
    // earlier net cannot be composed.
    Potentiel = links.Numero ? links.Numero->Text : QString();
    potential_->setEnabled(links.Numero != nullptr);
    tell(potentialStep,
         links.Numero ? tr("Potentiel: ") + Potentiel : tr("Potentiel: [Non défini]"));
}

bool ConnectedEquipmentPage::hasAnyPart() const
{
    return isOn(folio_) || isOn(symbol_) || isOn(pin_) || isOn(potential_);
}

// Needs at least one part ticked and one pin selected. In either other case the preview is emptied
// and the error shown, but the dialog's field keeps the text it had.
void ConnectedEquipmentPage::ComposerTexteMateriel()
{
    composed_->clear();
    if (!hasAnyPart()) {
        error_.set(tr("Erreur: Il faut au minimum un élément dans la composition."));
    } else if (pins_->selectedItems().isEmpty()) {
        error_.set(tr("Erreur: Aucun matériel connecté sélectionné."));
    } else {
        // The characters follow the order of the entries in separator_: index 2 is "Tiret" in the
        // combo and '-' here. Adding or moving an entry means changing both. A potential that is
        // not ticked is passed as an empty string.
        const PinDescription parts{isOn(folio_), isOn(symbol_), isOn(pin_),
                                   isOn(potential_) ? Potentiel : QString(),
                                   QString(" .-:;").at(separator_->currentIndex())};
        const int row = pins_->row(pins_->selectedItems().front());
        error_->clear();
        composed_.set(ListSB.at(row).TexteInfo(schema_, parts));
        dialog_.setFieldText(composed_->text());
    }
}

void ConnectedEquipmentPage::VerifierFilOblique()
{
    // Covers all folios and not just the text's own, since the search for connected pins is given
    // the whole schema.
    const QStringList wires = VerifierSiFilOblique(schema_, TSetFolio::all(schema_.folioCount()));
    // The order of the tests matters: with no oblique wire the exchange is not reached and the
    // flag stays false, so wires found at a later call are still announced.
    if (wires.isEmpty() || std::exchange(UserAuCourant, true))
        return;
    const QString operation = dialog_.windowTitle() + " / " + tr("Matériel connecté ");
    const QString count = tr("Nombre de conducteurs concernés: %1").arg(wires.size());
    AfficherMessage(tr("%1: \r\rLe schéma comporte des conducteurs obliques\r"
                       "( ni horizontaux, ni verticaux, ni à 45° ).\r"
                       "Ces conducteurs sont déconseillés car ils peuvent empêcher\r"
                       "le suivi des potentiels et donc provoquer un mauvais\r"
                       "fonctionnement de l'opération en cours.\r\r%2\r\r"
                       "Utiliser le Journal pour avoir la liste de ces conducteurs\r"
                       "et/ou le menu Optimisation / Vérification des règles électriques.")
                        .arg(operation, count));
    // The message gives only the number of wires; the list itself goes to the journal, after the
    // message has been closed.
    beginJournalReport(schema_.FileName, operation);
    journal().SousTitre(
        tr("Liste des conducteurs obliques (ni horizontaux, ni verticaux, ni à 45°)"), count);
    journal().Texte(wires);
    journal().LigneVide();
    journal().Terminer(true);
}

} // namespace

TextDialogAddition connectedEquipmentPage(SchematicHost& host, bool inFront)
{
    // The host is held by reference, so it must still exist when the dialog calls this.
    return [&host, inFront](TDlg105ZV& dialog) {
        auto* page = dialog.pages()->addPage(new ConnectedEquipmentPage(host.document(), dialog),
                                             tr("Matériel connecté "));
        dialog.onFieldChosen = [page](int code) { page->follow(code); };
        // onFieldChosen serves later choices; this call sets the page up for the field the text
        // already has, and hides it if that is another one.
        page->follow(dialog.T().IndexChamp);
        // A hidden page must not be made current, so the request for the front counts only when
        // the text is this field.
        if (inFront && dialog.T().IndexChamp == connectedEquipmentField)
            dialog.pages()->setCurrentPage(page);
    };
}

} // namespace quimbel::zarvel
