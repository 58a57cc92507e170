/*
 * Describes a wire type in labels and colour patches. The constructor creates all the lines once;
 * setType() refills them on each call and shows the dash lines only for the styles that use them,
 * so switching between types never rebuilds the form.
 */
#include "schematic_editor/dialogs/wiring/wire_type_details.h"

#include "core/foundation/style/style_text.h"
#include "core/foundation/text/number_text.h"
#include "core/widgets/form/form.h"

namespace quimbel::zarvel {

WireTypeDetails::WireTypeDetails()
{
    const Form form(this);
    designation_ = form.info("LabDesignation", tr("Désignation"));
    width_ = form.info("LabWidth", tr("Epaisseur"));
    colour_ = addColourLine("LabColor", tr("Couleur"));
    style_ = form.info("LabStyle", tr("Style"));
    dashLengths_ = {form.info("LabPl1", tr("Largeur1")), form.info("LabPl2", tr("Largeur2"))};
    dashColours_ = {addColourLine("LabPc1", tr("Couleur 1")),
                    addColourLine("LabPc2", tr("Couleur 2"))};
}

// The braces are evaluated from left to right, which puts the patch before the name in the row.
WireTypeDetails::ColourLine WireTypeDetails::addColourLine(const QString& name,
                                                           const QString& caption)
{
    const Form row = Form(this).row(caption);
    return {row, row.label(), row.label().named(name)};
}

// Hiding the row rather than the two labels takes the caption away as well.
void WireTypeDetails::ColourLine::show(TColor colour, bool used) const
{
    constexpr QSize size(28, 14);
    row->setVisible(used);
    patch->setPixmap(colorSwatch(colour, size).pixmap(size));
    name->setText(TexteCouleur(colour));
}

void WireTypeDetails::setType(const TCaracFil& type)
{
    // The two lengths appear for pPointBiColor and pPointPerso, the two dash colours for
    // pPointBiColor alone. The main colour stays visible for every style.
    const bool twoColours = type.StyleL == TStyloStyle::pPointBiColor;
    designation_->setText(type.Designation);
    width_->setText(tr("%1 100ème mm").arg(type.Width));
    colour_.show(type.Color, true);
    style_->setText(TexteStyloStyle(type.StyleL, true));
    dashLengths_[0]->setText(millimetreText(type.CaracP.Largeur1) + " mm");
    dashLengths_[1]->setText(millimetreText(type.CaracP.Largeur2) + " mm");
    for (QLabel* length : dashLengths_)
        length->setVisible(twoColours || type.StyleL == TStyloStyle::pPointPerso);
    dashColours_[0].show(type.CaracP.Color1, twoColours);
    dashColours_[1].show(type.CaracP.Color2, twoColours);
}

} // namespace quimbel::zarvel
