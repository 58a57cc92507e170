/*
 * Provides the pages on which a pin's properties are edited, for the dialogs that need them. The
 * controls are bound to a private copy of the pin and to flags for what the whole symbol should
 * receive. The owner adds the pages it wants, has the controls stored, then reads the pin back or
 * asks for the changes to apply to the symbol. Those changes are a separate value, which can be
 * applied to a symbol and can tell whether its other pins will look different.
 */
#include "core/editor/dialogs/symbol_parts/pin_form.h"

#include "core/model/symbol/operations/pins.h"
#include "core/model/symbol/symbol.h"
#include "core/widgets/controls/radio_group.h"

namespace quimbel {

namespace {

// The values are in hundredths of a millimetre, so 400 stands for 4 mm. Lengths in between, such
// as 500, have no button; `addShapePage` and `pin` deal with them.
Choices pinLengths()
{
    return {{0, tr("Nulle"), "RB20"},
            {100, tr("1 mm"), "RB21"},
            {200, tr("2 mm"), "RB22"},
            {300, tr("3 mm"), "RB23"},
            {400, tr("4 mm ( normale )"), "RB24"},
            {600, tr("6 mm"), "RB25"},
            {800, tr("8 mm ( longue )"), "RB26"}};
}

Choices pinDrawings()
{
    using enum TGenreBroche;
    return {{simpl, tr("Simple"), "RB10"},
            {negat, tr("Négation"), "RB11"},
            {TGenreBroche::clock, tr("Horloge"), "RB12"},
            {neglc, tr("Horloge + Négation"), "RB13"},
            {alim, tr("Alimentation"), "RB14"}};
}

Choices pinFunctions()
{
    using enum TTypeBrocheF;
    return {{entree, tr("Entrée"), "RB30"},
            {sortie, tr("Sortie"), "RB31"},
            {neutre, tr("Neutre"), "RB32"}};
}

Choices pinSimulationTypes()
{
    using enum TTypeBrocheE;
    return {{eNone, tr("Aucun ( non utilisé )"), "RB40"},
            {analogique, tr("Analogique"), "RB41"},
            {digital, tr("Digital"), "RB42"},
            {digitalCO, tr("Digital - CO ( Collecteur Ouvert )"), "RB43"},
            {sondeD, tr("Sonde digitale"), "RB44"},
            {eHorsSim, tr("Hors simulation ( Ignorée )"), "RB45"}};
}

} // namespace

// Copies the pin and the two display flags, so nothing done on the pages reaches the symbol by
// itself. The length also gets a variable of its own, `length_`, which leaves `pin_.Long` as it
// was while the buttons change.
PinForm::PinForm(FormDialog& dialog, const TBroche& pin, const TSymbole& symbol,
                 PinFormOptions options)
    : QObject(&dialog), dialog_(dialog), options_(std::move(options)), pin_(pin), length_(pin.Long),
      showNames_(symbol.Divers.AfficherNomBroche), showNumbers_(symbol.Divers.AfficherNumeroBroche)
{
}

// The property's enum value is the index into both `forAll_` and `boxes_`. A property whose box is
// not created keeps a false flag and a null pointer, so `box` can return null.
Control<QCheckBox> PinForm::addForAll(const Form& form, const QString& name, ForAll property)
{
    const auto box =
        form.check(name, tr("Appliquer à toutes les broches")).bind(forAll_[int(property)]);
    boxes_[int(property)] = box;
    return box;
}

void PinForm::addTextsPage()
{
    const Form page = dialog_.addPage(tr("Orientation, nom, numéro"));
    page.radios("Sens", tr("Orientation"),
                {{TSens::haut, tr("Haut"), "RB1"},
                 {TSens::bas, tr("Bas"), "RB2"},
                 {TSens::gauche, tr("Gauche"), "RB3"},
                 {TSens::droite, tr("Droite"), "RB4"}},
                Qt::Horizontal)
        .bind(pin_.Sens);

    const Form name = page.group(tr("Nom"));
    name.text("Edit1", tr("Texte")).bind(pin_.Nom);
    name.font("PPoliceNom", tr("Police"), {.OrientationV = true}).bind(pin_.PoliceNom);
    addForAll(name, "CB_Nom", ForAll::nameFont);
    if (options_.displayFlags)
        name.check("CB2", tr("Afficher les noms ( Toutes les broches du symbole )"))
            .bind(showNames_);

    const Form number = page.group(tr("Numéro"));
    number.text("Edit2", tr("Texte")).bind(pin_.Num);
    number.font("PPoliceNum", tr("Police"), {.OrientationV = true}).bind(pin_.PoliceNum);
    addForAll(number, "CB_Num", ForAll::numberFont);
    if (options_.displayFlags)
        number.check("CB1", tr("Afficher les numéros ( Toutes les broches du symbole )"))
            .bind(showNumbers_);
}

// Lays out the same four groups in two ways. With the "all pins" boxes they fill a grid of two
// columns; without them, drawing and type share the middle column of a single row.
void PinForm::addShapePage()
{
    const Form page = dialog_.addPage(tr("Longueur, dessin, type"));
    // With a box under each group, two rows keep the page narrow.
    const Form groups = options_.shapeForAll ? page.grid(2) : page.row();
    const Form length = groups.group(tr("Longueur"));
    lengths_ = length.radios("Long", {}, pinLengths()).bind(length_);
    // A length that is none of these leaves every button off, and the pin as long as it was.
    if (!lengths_->button(pin_.Long))
        lengths_->clear();
    const Form middle = options_.shapeForAll ? groups : groups.column();
    const Form drawing = middle.group(tr("Dessin"));
    drawing.radios("Genre", {}, pinDrawings()).bind(pin_.Genre);
    const Form function = middle.group(tr("Type"));
    function.radios("TypeF", {}, pinFunctions()).bind(pin_.TypeF);
    const Form simulation = groups.group(tr("Simulation"));
    simulation.radios("TypeE", {}, pinSimulationTypes()).bind(pin_.TypeE);
    // The boxes are added last, each inside the group it concerns. Without them the four flags
    // stay false, and `applyTo` leaves the shape and the types of the other pins alone.
    if (!options_.shapeForAll)
        return;
    addForAll(length, "CB_Longueur", ForAll::length);
    addForAll(drawing, "CB_Dessin", ForAll::drawing);
    addForAll(function, "CB_TypeF", ForAll::functionType);
    addForAll(simulation, "CB_TypeE", ForAll::simulationType);
}

void PinForm::addPriorityPage()
{
    const Form group = dialog_.addPage(tr("Avancé")).group(options_.priorityGroup);
    group.note(tr("( Mise en place automatique du \"Matériel connecté via un bornier\" )"));
    group
        .radios("TypeP", tr("Type de priorité"),
                {{TTypeBrocheP::prNone, tr("Non prioritaire"), "RB200"},
                 {TTypeBrocheP::prPrioritaire, tr("Reliée prioritairement à la borne"), "RB210"}})
        .bind(pin_.TypeP);
}

// Returns a copy in which the length goes through `ChangerLongueur`, and only when a button is on.
// A pin of length 500 matches no button and so keeps 500; picking "4 mm" passes 400. If the shape
// page was never added, `lengths_` is null and the length is kept too.
TBroche PinForm::pin() const
{
    TBroche pin = pin_;
    if (lengths_ && lengths_->index() >= 0)
        pin.ChangerLongueur(length_);
    return pin;
}

// The model comes from `pin`, not from `pin_`, so that it carries the chosen length. The display
// flags are filled in only if the dialog offers them; left empty, they tell `applyTo` to keep the
// symbol's own.
PinWideChanges PinForm::wideChanges() const
{
    PinWideChanges changes{.model = pin(), .forAll = forAll_};
    if (options_.displayFlags) {
        changes.showNames = showNames_;
        changes.showNumbers = showNumbers_;
    }
    return changes;
}

// Sets the two flags that are present, then hands each ticked property of the model to the pins of
// the symbol. With nothing ticked and no flags, the symbol is left as it was.
void PinWideChanges::applyTo(TSymbole& symbol) const
{
    if (showNames)
        symbol.Divers.AfficherNomBroche = *showNames;
    if (showNumbers)
        symbol.Divers.AfficherNumeroBroche = *showNumbers;
    if (gives(ForAll::nameFont))
        ChangerBrochePoliceNom(symbol, model.PoliceNom);
    if (gives(ForAll::numberFont))
        ChangerBrochePoliceNum(symbol, model.PoliceNum);
    if (gives(ForAll::drawing))
        ChangerBrocheGenre(symbol, model.Genre);
    if (gives(ForAll::length))
        ChangerBrocheLongueur(symbol, model.Long);
    if (gives(ForAll::simulationType))
        ChangerBrocheTypeE(symbol, model.TypeE);
    if (gives(ForAll::functionType))
        ChangerBrocheTypeF(symbol, model.TypeF);
}

// Expects the symbol as it was before `applyTo`; given the changed one, the flags would always
// compare equal. A missing flag falls back to the symbol's own value and so counts as no change,
// while `showNames` false against a symbol that shows its names gives true.
bool PinWideChanges::Rafraichir(const TSymbole& before) const
{
    return gives(ForAll::nameFont) || gives(ForAll::numberFont) || gives(ForAll::drawing) ||
           gives(ForAll::length) ||
           showNames.value_or(before.Divers.AfficherNomBroche) != before.Divers.AfficherNomBroche ||
           showNumbers.value_or(before.Divers.AfficherNumeroBroche) !=
               before.Divers.AfficherNumeroBroche;
}

} // namespace quimbel
