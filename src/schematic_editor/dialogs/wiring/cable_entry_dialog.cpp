/*
 * Builds the form that places or modifies a cable entry, previews it and writes a modified one to
 * the document. Ent holds the starting values and the controls hold the edits; entry() joins the
 * two into a fresh TEntreCable, which the preview, apply and applyToOthers use. The pages are
 * built first, then showEntry fills them and showAvailableControls hides what the chosen type does
 * not need. placed_ is null in placement mode, and apply then changes nothing.
 */
#include "schematic_editor/dialogs/wiring/cable_entry_dialog.h"

#include "core/editor/dialogs/drawing/object_preview.h"
#include "core/foundation/text/compare.h"
#include "core/foundation/text/number_text.h"
#include "core/render/paint_object.h"
#include "schematic_editor/dialogs/wiring/options_colour.h"
#include "schematic_editor/dialogs/wiring/wire_sample.h"
#include "schematic_editor/options/color_roles.h"
#include "schematic_editor/window/schematic_host.h"

namespace quimbel::zarvel {

namespace {

constexpr int arrowDesignCount = 5;
// Sizes are in hundredths of a millimetre: 200 is the 2 mm of its label.
constexpr int smallEntry = 200;
constexpr int mediumEntry = 300;
constexpr int largeEntry = 400;

QStringList sortedEntryNames(const TSchema& schema)
{
    QStringList names;
    for (const TEntreCable& entry : schema.ListE)
        names += entry.Text;
    std::ranges::stable_sort(names, [](auto& a, auto& b) { return ComparerRepere(a, b) < 0; });
    return names;
}

} // namespace

// When modifying, placed_ keeps the address of the caller's entry, which must stay in place until
// apply has used it.
TDlg117::TDlg117(SchematicHost& host, TDlgActionMode mode, const TEntreCable& entry,
                 EntrySurroundings around)
    : FormDialog(host.widget(), "Dlg117",
                 mode == TDlgActionMode::aPlacer ? tr("Placer une entrée de câble")
                                                 : tr("Modifier une entrée de câble")),
      host_(host), placed_(mode == TDlgActionMode::aPlacer ? nullptr : &entry), Ent(entry),
      around_(around)
{
    setHelpTopic("Dlg117_PlacerEntreeDeCable");
    addEntryPage();
    addColourPage();
    addPreview();
    // Both steps come before showEntry, which reads Ent and has the last word on the controls it
    // sets.
    if (!placed_) {
        Ent.DeterminerSens();
        rememberState();
    }
    // The order matters: showAvailableControls reads the type and the name check box that
    // showEntry sets.
    showEntry();
    showAvailableControls();
    onAnyChange(this, [this] {
        showAvailableControls();
        preview_->refresh();
    });
}

void TDlg117::addEntryPage()
{
    const Form columns = addPage(tr("Entrée de câble"), "zv-cable-entry").row();
    const Form left = columns.column();
    name_ = left.text("Edit1", tr("Nom"));
    nameVisible_ = left.check("CBTvis", tr("Nom visible"));
    font_ = left.font("SP", {}, {.OrientationV = true}).tip(tr("Roulette = Taille -/+"));
    font_->context.CouleurApercuEcran = host_.options().Couleur[ColorRole::background];
    addShape(left.row());
    left.info("LabInfo", tr("Information"), sizeInformation());

    const Form present = columns.group(tr("Déjà présentes"));
    present.list("LB", {}, sortedEntryNames(host_.document())).transient();
    present.box()->setFixedWidth(144);
}

void TDlg117::addShape(const Form& row)
{
    kind_ = row.group(tr("Type"))
                .radios("kind", {},
                        {{Kind::bus, tr("Forme Bus"), "RBtype1"},
                         {Kind::input, tr("Entrée"), "RBType2"},
                         {Kind::output, tr("Sortie"), "RBType3"},
                         {Kind::twoWay, tr("Bidirectionnelle"), "RBType4"}});
    sizeGroup_ = row.group(tr("Taille"));
    size_ = sizeGroup_.radios("size", {},
                              {{smallEntry, tr("Petite ( 2 mm )"), "RBT1"},
                               {mediumEntry, tr("Moyenne ( 3 mm )"), "RBT2"},
                               {largeEntry, tr("Grande ( 4 mm )"), "RBT3"}});
    // A starting value, which showEntry replaces when an entry is modified or a symbol is linked.
    size_.set(largeEntry);

    arrowGroup_ = row.group(tr("Flèche"));
    arrow_ = arrowGroup_.combo("CBoF", {});
    for (int design = 1; design <= arrowDesignCount; ++design)
        arrow_->addItem(tr("Forme %1").arg(design));

    // The page stays still as these come and go.
    for (QWidget* part : std::array<QWidget*, 3>{sizeGroup_, arrowGroup_, font_}) {
        QSizePolicy policy = part->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        part->setSizePolicy(policy);
    }
}

// A button's index in colourModes_ is the ECC value it stands for: showEntry checks the button by
// that index and entry() turns it back into the mode. Reordering the buttons would change the mode
// stored.
void TDlg117::addColourPage()
{
    const Form page = addPage(tr("Couleur"), "color-management");
    const Form colour = page.group(tr("Couleur ( du dessin )"));
    const Form ofOptions = colour.row();
    colourModes_[0] = ofOptions.radio("RB100", tr("Selon les options"));
    // preview_ is not created yet at this point; the callback reads the member when it runs, so it
    // must not be called before addPreview.
    addOptionsColour(ofOptions, host_, ColorRole::cable, [this] { preview_->refresh(); });

    const Form imposed = colour.row();
    colourModes_[1] = imposed.radio("RB110", tr("Imposée"));
    imposedColour_ = imposed.color("ColorPanel110", {}).enabledBy(colourModes_[1]);

    const Form linked = colour.grid(2);
    const TColor background = host_.options().Couleur[ColorRole::background];
    // Without a segment the sample draws a default TFilBus and is disabled.
    const auto addSample = [&](const TFilBus* segment, const QString& name) {
        linked.add(new WireSample(background, segment ? *segment : TFilBus()), name)
            .enabled(segment);
    };
    colourModes_[2] = linked.radio("RB120", tr("Du conducteur relié")).enabled(around_.Fil);
    addSample(around_.Fil, "ImApFil");
    colourModes_[3] = linked.radio("RB130", tr("Du câble relié")).enabled(around_.Bus);
    addSample(around_.Bus, "ImApBus");

    scope_ = page.group(tr("Appliquer à"))
                 .radios("scope", {},
                         {{Scope::entry, tr("Cette entrée de câble"), "RB100a"},
                          {Scope::cable, tr("Toutes les entrées du câble (segment)"), "RB100b"},
                          {Scope::schematic, tr("Toutes les entrées du schéma"), "RB100c"}});
    scope_->button(Scope::cable)->setEnabled(around_.Bus);
}

void TDlg117::addPreview()
{
    // The entry is painted last, over the wire, the cable and the symbol. entry() runs at each
    // painting, so the picture follows the controls.
    const auto paintScene = [this](const PaintContext& context) {
        for (const TVisible* object :
             std::array<const TVisible*, 3>{around_.Fil, around_.Bus, around_.Symbole}) {
            if (object)
                paint(context, *object);
        }
        paint(context, static_cast<const TVisible&>(entry()));
    };
    // The margin is added on all four sides: an extent of 400 by 400 gives a box of 1300 by 1300.
    const auto box = [this](const PaintOptions&) {
        const TTaille extent = entry().CalculerTaille();
        constexpr double roomForName = 450;
        return toRectF(extent.Min(), extent.Max()) + (QMarginsF() + roomForName);
    };
    preview_ = form().add(new ObjectPreview(host_, {box, paintScene}, {.value = 0.8}));
}

void TDlg117::showEntry()
{
    const bool isArrow = Ent.IsEntree() || Ent.IsSortie();
    name_->setText(Ent.Text);
    // An arrow that is not an input is taken as an output, and what is neither bus nor arrow as
    // two-way.
    kind_.set(Ent.IsBus()      ? Kind::bus
              : Ent.IsEntree() ? Kind::input
              : isArrow        ? Kind::output
                               : Kind::twoWay);
    // Input and output shapes alternate, so integer division gives both of a pair the same design:
    // values 3 and 4 give index 1. chosenShape does the reverse.
    arrow_->setCurrentIndex(isArrow ? (int(Ent.Forme) - 1) / 2 : 0);
    font_->setPolice(Ent.Police);
    nameVisible_->setChecked(Ent.TextVisible);
    colourModes_[int(Ent.ECC)]->setChecked(true);
    imposedColour_->setColor(Ent.Color);

    if (placed_)
        size_.set(Ent.Taille);
    else if (around_.Symbole)
        size_.set(around_.Symbole->Divers.Taille);
    // applyToOthers dereferences Bus in cable scope, so that scope must not stay chosen without a
    // cable; addColourPage disables its button for the same reason.
    if (scope_.value<Scope>() == Scope::cable && !around_.Bus)
        scope_.set(Scope::entry);
}

// Hiding a control does not clear it: entry() still reads the size and the font, while chosenShape
// passes over the arrow design for bus and two-way entries.
void TDlg117::showAvailableControls()
{
    const auto kind = kind_.value<Kind>();
    sizeGroup_.widget()->setVisible(kind != Kind::twoWay);
    arrowGroup_.widget()->setVisible(kind == Kind::input || kind == Kind::output);
    font_->setVisible(kind != Kind::bus && nameVisible_->isChecked());
}

// Runs while the page is being built, before showEntry, so it reads Ent and around_ and not the
// controls.
QString TDlg117::sizeInformation() const
{
    if (placed_)
        return tr("Taille initialle: %1 mm").arg(millimetreText(Ent.Taille));
    if (!around_.Symbole)
        return tr("Aucun symbole lié");
    return tr("Taille du symbole lié: %1 mm").arg(millimetreText(around_.Symbole->Divers.Taille));
}

// Steps by two from the first shape of the direction: an output with the third design, index 2, is
// fecFlecheS1 + 4.
TFormeEntreCable TDlg117::chosenShape() const
{
    const auto kind = kind_.value<Kind>();
    if (kind == Kind::bus)
        return TFormeEntreCable::fecBus;
    if (kind == Kind::twoWay)
        return TFormeEntreCable::fecBidi;
    const auto first =
        kind == Kind::input ? TFormeEntreCable::fecFlecheE1 : TFormeEntreCable::fecFlecheS1;
    return TFormeEntreCable(int(first) + 2 * arrow_->currentIndex());
}

// The order of the steps matters: shape and size are set before Ajuster, name and font before
// PositionnerTexte, and ECC before DeterminerColor, so that these calls work on the entered values
// and not on those left from Ent.
TEntreCable TDlg117::entry() const
{
    TEntreCable entered = Ent;
    entered.Text = name_->text();
    entered.Forme = chosenShape();
    entered.setTaille(size_->value());
    entered.Ajuster();
    entered.Police = font_->Police();
    entered.PositionnerTexte();
    entered.TextVisible = nameVisible_->isChecked();
    // One button must be checked, which showEntry sees to; with none, the result would lie past
    // the last mode.
    entered.ECC = TEntreCableColor(std::ranges::find_if(colourModes_, isOn) - colourModes_.begin());
    entered.DeterminerColor(imposedColour_->Color(), around_.Fil, around_.Bus,
                            host_.options().Couleur[ColorRole::cable]);
    return entered;
}

// Passes the colour on to other entries; with the scope on this entry alone, neither branch runs.
void TDlg117::applyToOthers(TSchema& schema) const
{
    if (scope_.value<Scope>() == Scope::schematic)
        schema.ListE.ModifierCouleur(entry());
    else if (scope_.value<Scope>() == Scope::cable)
        schema.ListE.ModifierCouleur(entry(), *around_.Bus);
}

void TDlg117::apply()
{
    if (!placed_)
        return;
    SchematicEdit edit(host_, windowTitle());
    edit.change(*placed_) = entry();
    // The other entries change within the same edit, so one commit covers them all.
    applyToOthers(edit.document());
    edit.commitIfChanged();
}

} // namespace quimbel::zarvel
