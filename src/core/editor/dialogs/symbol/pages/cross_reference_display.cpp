/*
 * Adds to a form the controls for how cross references are displayed: their kind, the parts of a
 * position and the line style. Each control is bound directly to the caller's variable, which must
 * therefore outlive the form.
 */
#include "core/editor/dialogs/symbol/pages/cross_reference_display.h"

#include "core/foundation/style/style_text.h"
#include "core/foundation/text/translate.h"
#include "core/model/symbol/position_format.h"

namespace quimbel {

void addCrossReferenceKinds(const Form& group, TAffRefCroise& shown)
{
    using enum TAffRefCroise;
    group
        .radios("RBAff", {},
                {{aCroix, tr("Croix"), "RB1"},
                 {aTableau, tr("Tableau"), "RB2"},
                 {aListe, tr("Liste"), "RB3"},
                 {aMasque, tr("Aucune"), "RB4"}},
                Qt::Horizontal)
        .bind(shown);
}

QLabel* addCrossReferenceParts(const Form& group, int& bits)
{
    const Form parts = group.grid(3);
    // Each box is bound to one bit of the same integer, so the parts combine freely.
    parts.check("CB10", tr("Le numéro de folio")).bindBit(bits, rFo);
    parts.check("CB11", tr("La colonne ")).bindBit(bits, rHo);
    parts.check("CB12", tr("La ligne")).bindBit(bits, rVe);
    parts.check("CB13", tr("Les parenthèses")).bindBit(bits, rPa);
    parts.check("CB14", tr("Les numéros des contacts")).bindBit(bits, rBo);
    // The label starts empty; the caller gets it back to fill in the sample.
    return parts.heading({}).named("PanCompo");
}

QString crossReferenceSample(TSetAffPosition parts)
{
    // The contact numbers are put in front here, as ComposerRefCroise receives only folio, column
    // and line.
    return (parts.contains(rBo) ? "1 - 2 " : "") + ComposerRefCroise("01", "D", "2", parts);
}

void addCrossReferenceLine(const Form& group, TTraitStyle& line)
{
    constexpr int lineStyleCount = 6;
    QStringList styles;
    // Styles are listed in order from 0 to 5, so a position in the list equals its TStyloStyle
    // value.
    for (int style = 0; style < lineStyleCount; ++style)
        styles << TexteStyloStyle(TStyloStyle(style), true);
    group.millimetres("SN2", tr("Epaisseur"), {.max = 20, .step = 0.1, .decimals = 2})
        .bind(line.Width);
    group.color("ColorPanel1", tr("Couleur")).bind(line.ColorT);
    group.combo("CoB1", tr("Style"), styles).bind(line.StyleL);
}

} // namespace quimbel
