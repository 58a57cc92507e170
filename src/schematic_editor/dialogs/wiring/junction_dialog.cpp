/*
 * Changes the colour and shape of a junction and can pass the colour on to the junctions of its
 * potential or of the whole schematic. `enteredJunction()` builds the result from the radio
 * buttons, and both the preview and `apply()` use it. Button positions are converted to
 * enumerators and back, so the order in which buttons are created is part of the logic. The wire
 * `Fil` may be null; the choices that depend on it are then disabled or not created.
 */
#include "schematic_editor/dialogs/wiring/junction_dialog.h"

#include "core/editor/dialogs/drawing/object_preview.h"
#include "core/render/canvas/shapes.h"
#include "core/render/wiring/wire_painter.h"
#include "schematic_editor/dialogs/wiring/options_colour.h"
#include "schematic_editor/dialogs/wiring/wire_sample.h"
#include "schematic_editor/options/color_roles.h"
#include "schematic_editor/tools/wiring/equipotential.h"

namespace quimbel::zarvel {

namespace {

// Matches the number of captions that `teeCaptions()` gives for each valid direction;
// `addDrawingPage()` uses it to turn a shape back into a button position.
constexpr int teeShapesPerDirection = 4;

// The captions follow the order of the shapes, as `shapeOfButton()` counts up from the first shape
// of the direction. Without a valid direction the list is empty and the circle is the only choice.
QStringList teeCaptions(TSens direction)
{
    switch (direction) {
    case TSens::haut:
    case TSens::bas:
        return {tr("45° d + V"), tr("45° g + V"), tr("45° g"), tr("45° d")};
    case TSens::droite:
        return {tr("45° b + H"), tr("45° h + H"), tr("45° b"), tr("45° h")};
    case TSens::gauche:
        return {tr("45° b + H"), tr("45° h + H"), tr("45° h"), tr("45° b")};
    default:
        return {};
    }
}

/// Junctions that lie on cables alone are left as they are.
void colourAllJunctions(TSchema& schema, const TJonction& model)
{
    for (TJonction& junction : schema.ListJ) {
        const Wires wires =
            std::as_const(schema).ListF.passingThrough(junction.Pos, junction.Folio);
        const auto wire = std::ranges::find_if(wires, &TFilBus::IsFil);
        if (wire == wires.end())
            continue;
        junction.JC = model.JC;
        // An imposed colour is the same everywhere. In the other modes each junction takes the
        // colour of the first wire found under it, not the model's. Shapes are left alone.
        junction.Color = model.JC == TJonctionColor::jcImposee ? model.Color : (*wire)->Color;
    }
}

} // namespace

TDlg171::TDlg171(SchematicHost& host, const TJonction& junction, const TFilBus* wire)
    : SchematicDialog(host, "Dlg171", tr("Modifier une jonction")), Jon(junction), Fil(wire)
{
    setHelpTopic("Dlg171_ModifierJonction");
    addColourPage();
    addDrawingPage();
    addPreview();
    onAnyChange(this, [this] { refresh(); });
    refresh();
}

void TDlg171::addColourPage()
{
    const Form page = addPage(tr("Couleur"), "color-management");
    const Form colour = page.group(tr("Couleur"));
    const Form ofOptions = colour.row();
    colourModes_[0] = ofOptions.radio("RB10", tr("Selon les options"));
    addOptionsColour(ofOptions, host(), ColorRole::junction, [this] { refresh(); });

    const Form imposed = colour.row();
    colourModes_[1] = imposed.radio("RB20", tr("Imposée"));
    imposedColour_ = imposed.color("ColorPanel20", {}).set(Jon.Color).enabledBy(colourModes_[1]);

    colourModes_[2] = colour.radio("RB30", tr("Du conducteur situé dessous")).enabled(Fil);
    const TColor background = host().options().Couleur[ColorRole::background];
    if (Fil)
        colour.indented().add(new WireSample(background, *Fil), "ImApFil");
    // Positions in `colourModes_` must equal the values of `TJonctionColor`; `enteredJunction()`
    // makes the reverse conversion.
    colourModes_[int(Jon.JC)]->setChecked(true);

    scope_ = page.group(tr("Lors de la pose"))
                 .radios("scope", {},
                         {{Scope::junction, tr("Cette jonction"), "RB100a"},
                          {Scope::potential, tr("Toutes les jonctions du potentiel"), "RB100b"},
                          {Scope::schematic, tr("Toutes les jonctions du schéma"), "RB100c"}});
    // `apply()` dereferences `Fil` for this scope, so it must not be selectable without a wire.
    scope_->button(Scope::potential)->setEnabled(Fil);
}

void TDlg171::addDrawingPage()
{
    constexpr QSize pictureSize(52, 40);
    const Form group = addPage(tr("Dessin"), "zv-junction").group(tr("Dessin de la jonction"));
    shapes_.push_back(group.radio("RBc", tr("Cercle")));
    // The circle is already in the list, so the first tee is named RB1 and its position is 1.
    for (const QString& caption : teeCaptions(direction()))
        shapes_.push_back(group.radio("RB" + QString::number(shapes_.size()), caption));

    const TColor background = host().options().Couleur[ColorRole::background];
    for (int index = 0; index < std::ssize(shapes_); ++index) {
        TJonction sample = Jon;
        sample.JTD = shapeOfButton(index);
        const auto paintCentred = [&](const PaintContext& context) {
            ViewTransform view = context.view();
            // Moves the view so that the junction falls on the icon's original origin: at scale
            // 0.1, a junction at (100, 50) shifts it by (-10, -5).
            view.origin -= toPointF(Jon.Pos) * view.scale;
            paintJunction(PaintContext(context.painter(), view, host().previewOptions()), sample);
        };
        shapes_[index]->setIconSize(pictureSize);
        shapes_[index]->setIcon(samplePicture(*this, pictureSize, background, paintCentred));
    }
    // Shapes start at 1 and come in groups of four, one group per direction, with position 0 taken
    // by the circle. Value 6 gives (6 - 1) % 4 + 1 = 2, the second tee button. Without a wire
    // there is no tee button to check.
    if (Jon.JTD != TJonctionTeDroite::jtdNone && shapes_.size() > 1)
        shapes_[(int(Jon.JTD) - 1) % teeShapesPerDirection + 1]->setChecked(true);
}

void TDlg171::addPreview()
{
    const auto box = [this](const PaintOptions&) { return squareAround(toPointF(Jon.Pos), 25); };
    const auto paintScene = [this](const PaintContext& context) {
        paintJunction(context, enteredJunction());
    };
    preview_ = form().add(
        new ObjectPreview(host(), {box, paintScene}, {.value = 0.1, .min = 0.02, .step = 0.1}));
}

// Gives the direction in which the wire leaves the junction. A wire that starts elsewhere is
// reversed first, on a copy, so the document's wire keeps its ends.
TSens TDlg171::direction() const
{
    if (!Fil)
        return TSens::sensNonValide;
    TFilBus leaving = *Fil;
    if (leaving.A1 != Jon.Pos)
        leaving.Permuter();
    return leaving.Sens();
}

TJonctionTeDroite TDlg171::shapeOfButton(int index) const
{
    if (index == 0)
        return TJonctionTeDroite::jtdNone;
    TJonction first;
    first.InitialiserJTD(direction());
    // Position 1 is the first shape of the direction: if that has the value 5, position 3 gives 7.
    return TJonctionTeDroite(int(first.JTD) + index - 1);
}

TJonction TDlg171::enteredJunction() const
{
    TJonction junction = Jon;
    junction.JC = TJonctionColor(std::ranges::find_if(colourModes_, isOn) - colourModes_.begin());
    // When the colour follows the options, the junction keeps the colour it had; only the mode is
    // recorded.
    if (junction.JC == TJonctionColor::jcImposee)
        junction.Color = imposedColour_->Color();
    else if (junction.IsCouleurDuFil())
        junction.Color = Fil ? Fil->Color : clBlack;
    junction.JTD = shapeOfButton(int(std::ranges::find_if(shapes_, isOn) - shapes_.begin()));
    return junction;
}

void TDlg171::paintJunction(const PaintContext& context, const TJonction& junction) const
{
    // The wires are painted first so that the junction lies on top of them.
    for (const TFilBus* wire : document().ListF.passingThrough(Jon.Pos, Jon.Folio))
        paint(context, *wire);
    paint(context, junction);
}

void TDlg171::refresh()
{
    for (QRadioButton* shape : shapes_) {
        QFont font = shape->font();
        font.setBold(shape->isChecked());
        shape->setFont(font);
    }
    preview_->refresh();
}

void TDlg171::apply(DocumentEdit& edit)
{
    const TJonction entered = enteredJunction();
    if (scope_.value<Scope>() == Scope::schematic) {
        colourAllJunctions(edit.document(), entered);
    } else if (scope_.value<Scope>() == Scope::potential) {
        // The other junctions of the potential receive the colour and its mode only; their shapes
        // depend on their own wires.
        for (const TJonction* junction : ChercherEquipotentiel(host(), *Fil).LJon) {
            edit.change(*junction).JC = entered.JC;
            edit.change(*junction).Color = entered.Color;
        }
    }
    // Comes last so that the edited junction ends with exactly what was entered, shape included,
    // even after `colourAllJunctions()` has given it a wire's colour.
    edit.change(Jon) = entered;
}

} // namespace quimbel::zarvel
