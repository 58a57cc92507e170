/*
 * Places the frame, the designator and the fields of a cable definition from the ends of its
 * segment and the heights of its fonts. InitPlacementApresPose sets the frame's side first, since
 * the placing of the fields reads it. Y grows downwards.
 */
#include "core/model/cable/cable_placement.h"

#include "core/foundation/style/fonts.h"
#include "core/model/cable/cable_axes.h"

namespace quimbel {

namespace {

void stackFieldsUnder(TDefCable& cable, const TChamp& top, bool hiddenOnesToo)
{
    TPoint position = top.Pos + TPoint{0, top.Police.Haut};
    // Field 1 is not moved. With the top at Y 1000 and heights of 200, field 2 goes to 1200 and
    // field 3 to 1400. A hidden field that is skipped takes no room and keeps its position.
    for (int number = 2; number <= TDefCable::fieldCount; ++number) {
        if (TChamp& field = cable.Champ[number]; field.Visible || hiddenOnesToo) {
            field.Pos = position;
            position += {0, field.Police.Haut};
        }
    }
}

} // namespace

void InitPlacementApresPose(TDefCable& cable)
{
    TSens& frame = cable.Cadre.Orientation;
    if (cable.IsVertical())
        frame = cable.A2.Y < cable.A1.Y ? TSens::bas : TSens::haut;
    else if (cable.IsHorizontal())
        frame = cable.A1.X < cable.A2.X ? TSens::gauche : TSens::droite;
    else
        frame = TSens::sensNonValide;
    InitPositionChamp(cable);
    InitPositionRepere(cable);
}

void InitPositionChamp(TDefCable& cable)
{
    constexpr int fieldGap = 400;
    if (const CableAxes axes(cable); axes) {
        const TSens frame = cable.Cadre.Orientation;
        TChamp& first = cable.Champ[1];
        first.Pos = cable.A1 + axes.across(fieldGap);
        // The stack grows downwards, so above the cable it starts six heights of field 1 higher:
        // 1200 for a height of 200.
        if (frame == TSens::haut)
            first.Pos -= {0, checkedMul(TDefCable::fieldCount, first.Police.Haut)};
        for (TChamp& field : cable.Champ)
            field.AlignH = frame == TSens::gauche ? alignRight : alignLeft;
    }
    PlacerChampSousChamp1(cable, true);
}

void InitPositionRepere(TDefCable& cable)
{
    constexpr int designatorGap = 600;
    const CableAxes axes(cable);
    TChamp& designator = cable.Repere;
    if (cable.HoriVerti())
        designator.Police.Angle = cable.IsVertical() ? 90 : 0;

    // Shifts the text by half its height, so that its middle and not its top lies on the cable.
    const TPoint toTextTop = axes.across(-(designator.Police.Haut / 2));
    if (cable.holdsDesignator()) {
        designator.AlignH = alignCentre;
        designator.Pos = cable.PointMilieu() + toTextTop;
    } else if (cable.CadreChoixVisible() && axes.fits(cable)) {
        // When neither case holds, the designator keeps its position.
        designator.Pos = cable.A1 - axes.along(designatorGap) + toTextTop;
    }
}

void PlacerChampSousChamp1(TDefCable& cable, bool hiddenOnesToo)
{
    stackFieldsUnder(cable, cable.Champ[1], hiddenOnesToo);
}

void PlacerChampSousRepere(TDefCable& cable, bool hiddenOnesToo)
{
    stackFieldsUnder(cable, cable.Repere, hiddenOnesToo);
}

void CalculerTailleCadreAuto(TDefCable& cable, const QString& shownDesignator)
{
    constexpr TPoint padding{400, 200};
    const TPolice& font = cable.Repere.Police;
    cable.Repere.AlignH = alignCentre;
    // The padding is the total for both sides: a text of 1000 by 300 gives a frame of 1400 by 500.
    cable.Cadre.Taille = TailleTextePolice(shownDesignator, font) + padding;
}

} // namespace quimbel
