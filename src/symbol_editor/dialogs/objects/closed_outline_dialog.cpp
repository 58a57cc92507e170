/*
 * Edits one closed outline on two pages with a live picture below them. edited() writes the
 * controls into a copy of the outline, and both the picture and apply() use that copy. apply()
 * stores it, lets applyScopes() carry its values to the other objects whose boxes are ticked, and
 * only then moves outlines to the background.
 */
#include "symbol_editor/dialogs/objects/closed_outline_dialog.h"
#include "symbol_editor/dialogs/objects/preview_grid.h"

#include "core/editor/dialogs/drawing/object_preview.h"
#include "core/model/symbol/operations/appearance.h"
#include "core/model/symbol/operations/background.h"
#include "core/model/symbol/symbol.h"
#include "core/render/drawing/outline_painter.h"
#include "symbol_editor/dialogs/objects/style_choices.h"

namespace quimbel::plenor {

namespace {

const NumberOptions zoneWidthEntry{
    .min = 0.1, .max = 10, .step = 0.1, .decimals = 2, .unit = "mm", .defaultValue = 0.25};

constexpr int previewHeight = 240;

void untick(std::initializer_list<QCheckBox*> boxes)
{
    for (QCheckBox* box : boxes)
        box->setChecked(false);
}

} // namespace

TDlg11::TDlg11(SymbolHost& host, int index)
    : BasicDialog(host, "Dlg11", tr("Modifier un contour fermé")), index_(index),
      original_(host.symbol().LZo.at(index))
{
    setHelpTopic("Dlg11_ContourFerme");
    addStrokePage();
    addAdvancedPage();
    // Both callbacks work out the edited outline anew from the controls, so a refresh is enough to
    // follow a change and no second copy has to be kept up to date.
    const auto box = [this](const PaintOptions&) {
        const TTaille extent = edited().CalculerTaille();
        return toRectF(extent.Min(), extent.Max());
    };
    const auto draw = [this](const PaintContext& context) { paint(context, edited()); };
    preview_ =
        form().add(new ObjectPreview(host, {box, draw, previewGridOf(host)}, {.value = 0.9}));
    preview_->setMinimumHeight(previewHeight);
    // Must come before showZone(), which then overrides it with the outline's own stroke and
    // interior and clears both transfer boxes. The scope boxes are not touched by showZone(), so
    // they keep what was remembered.
    rememberState();
    showZone();
    onAnyChange(this, [this] { preview_->refresh(); });
}

/// Each value has its scope boxes beside it.
void TDlg11::addStrokePage()
{
    const Form page = addPage(tr("Paramètres"), "draw-polygon");
    const Form stroke = page.group(tr("Trait"));
    const Form width = stroke.row();
    width_ = width.number("SN1", tr("Epaisseur"), zoneWidthEntry);
    widthToZones_ = width.check("CBw1", tr("A tous les contours fermés"));
    widthToSymbol_ = width.check("CBw2", tr("Au symbole entier"));
    width.stretch();
    const Form colour = stroke.row();
    strokeColour_ = colour.color("ColorPanelT", tr("Couleur"));
    colourToZones_ = colour.check("CBc1", tr("A tous les contours fermés"));
    colourToSymbol_ = colour.check("CBc2", tr("Au symbole entier"));
    colour.stretch();
    const Form style = stroke.row();
    strokeStyle_ = style.combo("CBT", tr("Style"), lineStyleChoices(false));
    styleToZones_ = style.check("CBTs", tr("A tous les contours fermés"));
    const Form buttons = stroke.row();
    buttons.stretch();
    // Clears where the stroke goes, not the stroke itself: the outline still takes the width,
    // colour and style shown.
    buttons.button("BitBtnT", tr("Aucun"), [this] {
        untick({widthToZones_, widthToSymbol_, styleToZones_, colourToZones_, colourToSymbol_});
    });
    addInteriorGroup(page);
}

void TDlg11::addInteriorGroup(const Form& page)
{
    const Form interior = page.group(tr("Intérieur"));
    const Form style = interior.row();
    interiorStyle_ = style.combo("CBInt", tr("Style"), brushStyleChoices());
    interiorToZones_ = style.check("CBIs", tr("A tous les contours fermés"));
    const Form colour = interior.row();
    interiorColour_ = colour.color("ColorPanelInt", tr("Couleur"));
    interiorColourToZones_ = colour.check("CBci1", tr("A tous les contours fermés"));
    interiorColourToSymbol_ = colour.check("CBci2", tr("Au symbole entier"));
    colour.stretch();
    const Form buttons = interior.row();
    buttons.stretch();
    buttons.button("BitBtnI", tr("Aucun"), [this] {
        untick({interiorToZones_, interiorColourToZones_, interiorColourToSymbol_});
    });
}

void TDlg11::addAdvancedPage()
{
    const Form page = addPage(tr("Avancé"), "configure");
    const Form group = page.group(tr("Fond du symbole"));
    toBackground_ = group.check("CBFs", tr("Transférer ce contour fermé au fond du symbole"));
    QLabel* info = group
                       .banner(tr("Le fond du symbole permet de masquer le rail dans le "
                                  "logiciel\n Mokran. Il est donc conseillé pour les "
                                  "symboles\n\"Vue armoire \" et normalement inutile pour "
                                  "les\nautres symboles ( dans Zarvel )."))
                       .named("PanInfo");
    // The box starts unticked and signals only a change, so the notice has to be hidden here.
    info->setVisible(false);
    connect(toBackground_, &QCheckBox::toggled, info, &QLabel::setVisible);
    allToBackground_ =
        group.check("CBFst", tr("Transférer TOUS  les contours fermés au fond du symbole") +
                                 QString(" ( %1 )").arg(host().symbol().LZo.size()));
}

void TDlg11::showZone()
{
    // Dividing by 100.0 keeps the fraction: a width of 25 shows as 0.25 mm, where a whole division
    // would give 0.
    width_.set(original_.Trait.Width / 100.0);
    strokeColour_.set(original_.Trait.Color);
    strokeStyle_->setCurrentIndex(int(original_.Trait.Style));
    interiorStyle_->setCurrentIndex(int(original_.Interieur.Style));
    interiorColour_.set(original_.Interieur.Color);
    // Moving outlines to the background has to be asked for at each opening, whatever was ticked
    // last time.
    toBackground_->setChecked(false);
    allToBackground_->setChecked(false);
}

TZoneDessin TDlg11::edited() const
{
    TZoneDessin zone = original_;
    zone.Trait.Width = width_->hundredths();
    const TColor stroke = strokeColour_.value<TColor>();
    // The flag is dropped only for a colour that differs from the first one, so an outline whose
    // colour was left alone keeps it.
    if (stroke != original_.Trait.Color)
        zone.Trait.ColorDef = false;
    zone.Trait.Color = stroke;
    // With no style selected the index is -1, and the outline keeps the style it had.
    if (strokeStyle_->currentIndex() >= 0)
        zone.Trait.Style = TStyloStyle(strokeStyle_->currentIndex());
    zone.Interieur.Style = TBrushStyle(interiorStyle_->currentIndex());
    zone.Interieur.Color = interiorColour_.value<TColor>();
    return zone;
}

void TDlg11::apply(DocumentEdit& edit)
{
    TSymbole& symbol = edit.document().symbol();
    // A separate copy, so the values handed on stay the same while the symbol's outlines are being
    // rewritten.
    const TZoneDessin zone = edited();
    symbol.LZo.at(index_) = zone;
    // Comes before the transfer, while the outlines still stand in LZo at their known places.
    applyScopes(symbol, zone);
    // The box for all the outlines wins over the one for this outline. Running both would look up
    // index_ in a list the first transfer had already emptied.
    if (allToBackground_->isChecked())
        TransfererFondSymbole(symbol);
    else if (toBackground_->isChecked())
        TransfererFondSymbole(symbol, symbol.LZo.at(index_));
}

void TDlg11::applyScopes(TSymbole& symbol, const TZoneDessin& zone) const
{
    const SymbolParts zonesOnly{
        .Co = false, .Ar = false, .Cb = false, .Zo = true, .TabRefC = false, .Te = false};
    // The symbol's box wins over the narrower one: with both ticked, one call sets every width it
    // covers.
    if (widthToSymbol_->isChecked())
        ModifierWidth(symbol, zone.Trait.Width);
    else if (widthToZones_->isChecked())
        ModifierWidth(symbol, zone.Trait.Width, zonesOnly);
    if (colourToZones_->isChecked())
        ModifierZoneCouleur_Trait(symbol, zone.Trait.Color);
    // Not an alternative to the box above: with both ticked, both calls run with the same colour.
    // The last argument is the one that applyColour() in line_scopes.cpp fills from its box for
    // texts, so here texts are not asked for.
    if (colourToSymbol_->isChecked())
        ModifierColor(symbol, zone.Trait.Color, false);
    if (styleToZones_->isChecked())
        ModifierZoneStyle_Trait(symbol, zone.Trait.Style);
    if (interiorToZones_->isChecked())
        ModifierZoneStyle_Interieur(symbol, zone.Interieur.Style);
    // Either box reaches all the closed outlines, so one call serves both; the arcs are then added
    // for the symbol's box alone.
    if (interiorColourToZones_->isChecked() || interiorColourToSymbol_->isChecked())
        ModifierZoneCouleur_Interieur(symbol, zone.Interieur.Color);
    // The whole symbol's insides are those of its arcs besides.
    if (interiorColourToSymbol_->isChecked()) {
        for (TArc& arc : symbol.LAr)
            arc.Interieur.Color = zone.Interieur.Color;
    }
}

} // namespace quimbel::plenor
