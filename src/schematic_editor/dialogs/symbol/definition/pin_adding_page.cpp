/*
 * Adds pins to a symbol under construction and edits those it has. The page works directly on the
 * caller's symbol: place() reads the side, offset and length from the controls, pinAt() makes a
 * pin from them, and the pin is appended to LBr if position and number are free. addPin() and
 * addRow() share these steps but differ in how they report a refusal. Changes are announced
 * through changed_, so that the dialog can follow.
 */
#include "schematic_editor/dialogs/symbol/definition/pin_adding_page.h"

#include "core/editor/dialogs/symbol/pin_check_dialog.h"
#include "core/editor/dialogs/symbol/pin_table_dialog.h"
#include "core/editor/dialogs/symbol_parts/pin_dialog.h"
#include "core/foundation/interaction/messages.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/foundation/text/number_parsing.h"
#include "core/foundation/text/translate.h"
#include "core/model/symbol/operations/pins.h"

namespace quimbel::zarvel {

namespace {

// Both values are inserted in one pass, so a pin name that itself contains "%2" is shown as it is.
QString nameAndNumber(const TBroche& pin)
{
    return tr("\r\rNom: %1\rNuméro: %2").arg(pin.Nom, pin.Num);
}

} // namespace

// The symbol is held by reference and must outlive the page. The callback's argument is true only
// after modifyPin(); adding, deleting and the pin table pass false.
PinAddingPage::PinAddingPage(SchematicHost& host, TSymbole& symbol, const Form& page,
                             std::function<void(bool)> changed)
    : host_(host), symbol_(symbol), page_(page), changed_(std::move(changed))
{
    addPlace(page);
    const Form one = page.group(tr("Une broche")).row();
    name_ = one.text("EditNom", tr("Nom"), {.value = "B1", .width = 8});
    number_ = one.text("EditNum", tr("Numéro"), {.value = "1", .width = 5});
    one.stretch();
    one.button("BitBtn1", tr("Ajouter la broche"), [this] { addPin(); });

    // The button goes under the two fields: beside them, the page overflows a small screen.
    const Form several = page.group(tr("Plusieurs broches"));
    const Form row = several.row();
    count_ = row.number("SNNb", tr("Nombre"), {.min = 1, .max = 100, .value = 5});
    interval_ = row.millimetres("SNInt", tr("Intervalle"), {.min = 0, .max = 200, .value = 4});
    row.stretch();
    const Form action = several.row();
    action.stretch();
    action.button("BitBtn8", tr("Ajouter les broches"), [this] { addRow(); });
    addCommands(page);
}

void PinAddingPage::addPlace(const Form& page)
{
    const Form both = page.row();
    const Form position = both.group(tr("Position"));
    side_ = position.radios("Cote", {},
                            {{TSens::gauche, tr("A gauche"), "RBGa"},
                             {TSens::droite, tr("A droite"), "RBDr"},
                             {TSens::haut, tr("Dessus"), "RBHaut"},
                             {TSens::bas, tr("Dessous"), "RBBas"}});
    side_.set(TSens::gauche);
    const Form distance = position.row();
    offset_ = distance.millimetres("SND", tr("Placer à"), {.min = 0, .max = 200, .value = 4});
    const auto edge = distance.label(tr("du bord haut")).named("LabDist");
    // The offset is measured from the top edge on the left and right sides, and from the left edge
    // above and below. The label's first text already suits the initial left side, so no call is
    // needed at the start.
    side_.onChange([this, edge] {
        const TSens side = place().side;
        const bool lateral = side == TSens::gauche || side == TSens::droite;
        edge->setText(lateral ? tr("du bord haut") : tr("du bord gauche"));
    });
    // The values are hundredths of a millimetre: 400 stands for 4 mm. The initial choice comes
    // from a default PinPlace, so page and structure cannot drift apart.
    length_ = both.group(tr("Longueur"))
                  .radios("Longueur", {},
                          {{0, tr("Nulle"), "RB20"},
                           {100, tr("1 mm"), "RB21"},
                           {200, tr("2 mm"), "RB22"},
                           {300, tr("3 mm"), "RB23"},
                           {400, tr("4 mm ( normale )"), "RB24"},
                           {600, tr("6 mm"), "RB25"},
                           {800, tr("8 mm ( longue )"), "RB26"}})
                  .set(PinPlace().length);
}

void PinAddingPage::addCommands(const Form& page)
{
    const Form group = page.group(tr("Broches placées"));
    const Form one = group.row();
    chosen_ = one.text("EditBr", tr("Numéro"), {.value = "1", .width = 5});
    one.button("BitBtn6", tr("Modifier"), [this] { modifyPin(); });
    one.stretch();
    const Form all = group.row();
    // The pins are sorted in the symbol itself before the table opens, and that order stays
    // whatever the outcome, which is why changed_ is called without looking at run()'s result.
    all.button("Button5", tr("Numéro && Nom..."), [this] {
        TrierBrocheParNumero(symbol_);
        TDlg128(page_->window(), symbol_.LBr, host_.document().FileName).run();
        changed_(false);
    });
    all.button("Button1", tr("Vérifier la position..."),
               [this] { TDlg24(page_->window(), symbol_, host_.document().Dive0.Origine).run(); });
    all.button("BitBtn7", tr("Supprimer"), [this] {
        if (confirm(tr("Supprimer toutes les broches ?")))
            symbol_.LBr.clear();
        changed_(false);
    });
    all.stretch();
}

PinPlace PinAddingPage::place() const
{
    return {side_.value(TSens::gauche), offset_.value<int>(), length_.value<int>()};
}

// A pin beyond the outline is allowed after confirmation, but a taken position or number is
// refused outright. The position is tested first, so a pin that fails on both counts gives one
// message.
void PinAddingPage::addPin()
{
    if (!validateControls(page_))
        return;
    if (isBeyondOutline(symbol_, place()) &&
        !confirm(tr("La broche sera hors du symbole.\r\rPoursuivre  ?")))
        return;
    const TBroche pin = pinAt(symbol_, place(), name_->text(), number_->text());
    if (const TBroche* other = symbol_.PointSurBroche(pin.Pos)) {
        AfficherMessage(tr("Il y a déjà une broche à cette position: ") + nameAndNumber(*other));
    } else if (const TBroche* namesake = symbol_.BrocheExiste(pin.Num)) {
        AfficherMessage(tr("Numéro %1: Ce numéro existe déjà: ").arg(pin.Num) +
                        nameAndNumber(*namesake));
    } else {
        symbol_.LBr.push_back(pin);
        // The new pin becomes the one that "Modifier" acts on, and the number field moves on for
        // the next pin; the name is left as typed.
        chosen_.set(pin.Num);
        number_.set(IncrementerNumeroTexte(pin.Num));
        changed_(false);
    }
}

// An empty text means the pin may be added. The tests are those of addPin(), except that a pin
// beyond the outline is refused here without a question, so a row is never interrupted by
// messages.
QString PinAddingPage::refusalOf(const TBroche& pin, const PinPlace& place) const
{
    if (isBeyondOutline(symbol_, place))
        return tr("La broche sera hors du symbole.");
    if (const TBroche* other = symbol_.PointSurBroche(pin.Pos))
        return tr("Il y a déjà une broche à cette position( %1 )").arg(other->TexteInfo(2));
    if (const TBroche* other = symbol_.BrocheExiste(pin.Num))
        return tr("Ce numéro existe déjà( Broche: %1 )").arg(other->Nom);
    return {};
}

// Adds as many pins as asked, and journals those that are refused instead of stopping. With a
// count of 5 and both offset and interval at 4 mm, the pins fall at 4, 8, 12, 16 and 20 mm. The
// steps are taken on local copies, so the fields keep their starting values.
void PinAddingPage::addRow()
{
    if (!validateControls(page_))
        return;
    beginJournalReport(host_.document().FileName,
                       page_->window()->windowTitle() + " / " + tr("Ajouter les broches"));
    PinPlace next = place();
    QString name = name_->text();
    QString number = number_->text();
    for (int left = count_.value<int>(); left > 0; --left) {
        const TBroche pin = pinAt(symbol_, next, name, number);
        // Pins are appended as the loop goes, so each is also tested against the earlier ones of
        // the same row: with an interval of 0, the second already meets the first.
        if (const QString refusal = refusalOf(pin, next); refusal.isEmpty())
            symbol_.LBr.push_back(pin);
        else
            JournalAvertissement(true,
                                 {pin.TexteInfo(2), refusal, tr("Elle n'est donc pas ajoutée.")});
        // Moves on after a refusal too, so a refused pin leaves a gap and the following ones keep
        // their intended places and numbers.
        next.offset += interval_.value<int>();
        name = IncrementerNumeroTexte(name);
        number = IncrementerNumeroTexte(number);
    }
    // Called once for the whole row rather than for each pin, and also when all were refused.
    changed_(false);
    endJournalReport();
}

// The pin dialog takes an index, worked out from the pointer's distance to the start of LBr: the
// third pin gives 2. This needs BrocheExiste() to return a pointer into LBr itself, with no change
// to the list in between.
void PinAddingPage::modifyPin()
{
    const TBroche* pin = symbol_.BrocheExiste(chosen_->text());
    if (!pin)
        AfficherMessage(tr("Numéro %1: \r\rAucune broche de ce numéro").arg(chosen_->text()));
    else if (TDlg01(host_, symbol_, int(pin - symbol_.LBr.data())).run())
        changed_(true);
}

} // namespace quimbel::zarvel
