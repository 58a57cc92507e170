/*
 * Edits how a symbol's pins are shown: display flags, fonts, text placement and length. The
 * display flags are bound to the draft, while the other choices wait in members and widgets.
 * `write` puts fonts, size and orientation into a symbol; `preview` adds a new length for that
 * symbol alone, and `apply` does so through the program's callback, which also receives the
 * document. `apply` also spreads the display flags to symbols on chosen folios. One pin, tracked
 * by `shownPin_`, supplies the fonts shown.
 */
#include "core/editor/dialogs/symbol/pages/pins_page.h"

#include "core/editor/dialogs/symbol/pin_check_dialog.h"
#include "core/editor/dialogs/symbol/pin_table_dialog.h"
#include "core/model/document/folio_document.h"
#include "core/model/document/folio_text.h"
#include "core/model/symbol/list/symbol_edits.h"
#include "core/model/symbol/operations/descriptions.h"
#include "core/model/symbol/operations/pins.h"

namespace quimbel {

// A negative `IndiceBroche` means that no pin was picked, and `BrocheNumeroMin` chooses one. The
// result can still lie outside the list, for instance when there are no pins, so code that indexes
// with it checks `hasShownPin` first.
PinsPage::PinsPage(SymbolForm& shared, const Form& page, int IndiceBroche, PinsPageOptions options)
    : SymbolPage(shared), options_(std::move(options)),
      shownPin_(IndiceBroche < 0 ? BrocheNumeroMin(draft_) : IndiceBroche)
{
    const bool hasPins = draft_.HasBroche();
    TDivers& flags = draft_.Divers;
    const Form table = page.group(tr("Affichage"), 2);
    table.label();
    spreadCaption_ = table.label(tr("Appliquer aux symboles des folios")).named("Label34");
    addDisplay(table, 1, tr("Afficher les numéros"), flags.AfficherNumeroBroche, hasPins);
    addDisplay(table, 2, tr("Afficher les noms"), flags.AfficherNomBroche, hasPins);
    addDisplay(table, 3, tr("Afficher les broches d'alimentation"), flags.AfficherBrocheAlim,
               NombreBrocheAlim(draft_) > 0);
    addFonts(page.group(tr("Police")));
    addGeometry(page.group(tr("Toutes les broches")));

    const Form buttons = page.row();
    buttons.button("Button5", tr("Numéro && Nom..."), [this] { editNumbersAndNames(); })
        .enabled(hasPins);
    if (const std::optional<TPoint> origin = options_.gridOrigin) {
        buttons
            .button("Button1", tr("Vérifier la position..."),
                    [this, origin] { TDlg24(&shared_.dialog, draft_, *origin).run(); })
            .enabled(hasPins);
    }
    priorityText_ = buttons.label({}, Tone::muted).named("LabTypeP");
    buttons.stretch();
    // Comes last because it fills `priorityText_`, `pinText_` and the font entries, which the
    // steps above create.
    showPin();
}

void PinsPage::addDisplay(const Form& table, int number, const QString& caption, bool& flag,
                          bool usable)
{
    const QString suffix = QString::number(number);
    // Numbers start at 1 and slots at 0, so flag 1 lands in `displays_[0]`; `apply` relies on that
    // order to match each slot with its flag. The button below keeps a reference to the slot,
    // which stays valid because the array is a member of fixed size.
    Display& display = displays_[number - 1];
    table.check("CB" + suffix, caption).bind(flag).enabled(usable);
    const Form folios = table.row();
    display.spread = folios.check("CB" + suffix + "ap", {});
    folios.stretch();
    folios
        .button("Btn" + suffix + "ap", tr("Folios..."),
                [this, &display] {
                    shared_.chooseFolios(display.folios);
                    shared_.refresh();
                })
        .enabledBy(display.spread);
}

void PinsPage::addFonts(const Form& group)
{
    pinText_ = group.label({}, Tone::muted).named("LabBr");
    const Form name = group.row(tr("Nom"));
    nameFont_ = name.font("SPPoliceNom", {}, {.OrientationV = true});
    name.check("CBNom", tr("Symbole")).bind(nameFontForAll_);
    const Form number = group.row(tr("Numéro"));
    numberFont_ = number.font("SPPoliceNum", {}, {.OrientationV = true});
    number.check("CBNum", tr("Symbole")).bind(numberFontForAll_);
    // Without a shown pin there is no font to load, so both rows are disabled, and `write` skips
    // the fonts by the same test.
    name.widget()->setEnabled(hasShownPin());
    number.widget()->setEnabled(hasShownPin());
    if (hasShownPin()) {
        nameFont_->setPolice(draft_.LBr[shownPin_].PoliceNom);
        numberFont_->setPolice(draft_.LBr[shownPin_].PoliceNum);
    }
}

void PinsPage::addGeometry(const Form& group)
{
    group.widget()->setEnabled(draft_.HasBroche());
    group.check("CB4", tr("Replacer les noms en face des broches")).bind(placeNames_);
    group.check("CB5", tr("Replacer les numéros sur les broches")).bind(placeNumbers_);
    group.check("CB6", tr("Forcer l'orientation de la police ( = Orientation broche )"))
        .bind(turnTexts_);
    // An empty callback converts to false. The length box is then missing, `changeLength_` stays
    // false, and neither `preview` nor `apply` touches the length.
    if (options_.resizePins)
        addLength(group);
}

void PinsPage::addLength(const Form& group)
{
    const Form length = group.row();
    const auto change =
        length.check("CB4A", tr("Modifier la longueur ( toutes les broches )")).bind(changeLength_);
    // Lengths are in hundredths of a millimetre: 400 stands for 4 mm, which is also the starting
    // value of `length_`.
    length
        .combo("CBLong", {},
               {{0, tr("Nulle")},
                {100, tr("1 mm")},
                {200, tr("2 mm")},
                {300, tr("3 mm")},
                {400, tr("4 mm ( normale )")},
                {600, tr("6 mm")},
                {800, tr("8 mm ( longue )")}})
        .bind(length_)
        .enabledBy(change);
    group.check("CB4B", tr("Rétablir : Extrémité carrée = Taille normale")).bind(normalSize_);
}

void PinsPage::showPin()
{
    priorityText_->setText(TexteBrochePrioritaire(draft_));
    if (!hasShownPin()) {
        // Tells a symbol that has pins but none shown from one that has no pins at all.
        pinText_->setText(draft_.HasBroche() ? tr("[ Aucune broche sélectionnée ]")
                                             : tr("[ Symbole sans broche ]"));
        return;
    }
    const TBroche& pin = draft_.LBr[shownPin_];
    pinText_->setText(tr("[ Broche sélectionnée:  %1 ( %2 ) ]").arg(pin.Num, pin.Nom));
    nameFont_->context = {tr("Nom de la broche"), tr("Nom: ") + pin.Nom};
    numberFont_->context = {tr("Numéro de la broche"), tr("Numéro: ") + pin.Num};
}

void PinsPage::editNumbersAndNames()
{
    // The position is noted before the dialog runs, since a sort makes the index point at another
    // pin. Afterwards the pin is looked up by position, and its distance from the start of the
    // list is the new index.
    const TPoint shown = hasShownPin() ? draft_.LBr[shownPin_].Pos : TPoint();
    if (!TDlg128(&shared_.dialog, draft_.LBr,
                 options_.tableNamedForDocument ? shared_.documentFile() : QString())
             .run())
        return;
    // The dialog sorts the pins.
    if (hasShownPin())
        shownPin_ = int(draft_.PointSurBroche(shown) - draft_.LBr.data());
    showPin();
    shared_.refresh();
}

void PinsPage::follow()
{
    bool spreading = false;
    for (const Display& display : displays_) {
        display.spread->setText(shared_.folioSetText(display.folios));
        spreading |= display.spread->isChecked();
    }
    // The caption changes tone as soon as one of the three boxes is ticked, to show that the edit
    // will reach other symbols too.
    setTone(spreadCaption_, spreading ? Tone::error : Tone::muted);
}

void PinsPage::write(TSymbole& symbol) const
{
    if (hasShownPin()) {
        // The index was checked against the draft, so `symbol` must hold the same pins in the same
        // order.
        TBroche& pin = symbol.LBr[shownPin_];
        pin.PoliceNom = nameFont_->Police();
        pin.PoliceNum = numberFont_->Police();
        // The copy matters: `pin` lies in the very symbol being changed, and the copy keeps the
        // source font apart from the pins that the call rewrites.
        if (nameFontForAll_)
            ModifierPoliceBrocheNom(symbol, TBroche(pin), false);
        if (numberFontForAll_)
            ModifierPoliceBrocheNum(symbol, TBroche(pin), false);
    }
    if (normalSize_)
        symbol.Divers.Taille = TDivers::defaultSize;
    if (turnTexts_)
        ForcerOrientationPolice(symbol);
    // With a new length, placing the texts has to wait until the pins have it; `preview` and
    // `apply` then do it after their own resizing. Otherwise it happens here, after the
    // orientation has been forced.
    if (!changeLength_)
        placeTexts(symbol);
}

void PinsPage::placeTexts(TSymbole& symbol) const
{
    if (placeNames_)
        ReplacerNomBroche(symbol);
    if (placeNumbers_)
        ReplacerNumBroche(symbol);
}

void PinsPage::preview(TSymbole& symbol) const
{
    // Resizes this symbol alone. `apply` calls `resizePins` instead, so that whatever the document
    // joins to the pins can move with them.
    if (changeLength_) {
        ChangerBrocheLongueur(symbol, length_);
        placeTexts(symbol);
    }
}

void PinsPage::apply(FolioDocument& document, TSymbole& symbol)
{
    // Each ticked flag goes to the symbols of its own folio set, with the value that the edited
    // symbol now carries.
    if (displays_[0].spread->isChecked())
        StateBroche_Numero(document.ListS, displays_[0].folios, symbol.Divers.AfficherNumeroBroche);
    if (displays_[1].spread->isChecked())
        StateBroche_Nom(document.ListS, displays_[1].folios, symbol.Divers.AfficherNomBroche);
    if (displays_[2].spread->isChecked())
        StateBroche_Alim(document.ListS, displays_[2].folios, symbol.Divers.AfficherBrocheAlim);
    // `resizePins` cannot be empty here, because the box that sets `changeLength_` exists only
    // when the callback was supplied.
    if (changeLength_) {
        options_.resizePins(document, symbol, length_);
        placeTexts(symbol);
    }
}

} // namespace quimbel
