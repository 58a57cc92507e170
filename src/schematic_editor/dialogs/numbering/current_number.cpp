/*
 * Keeps the font, alignment and sides that the next wire number will take, and builds numbers from
 * them. Font and alignment are loaded from the saved dialog state, while colour and sides start
 * from the window's options. Placing a number feeds its looks back through `follow`, which also
 * saves the font and alignment.
 */
#include "schematic_editor/dialogs/numbering/current_number.h"

#include "core/widgets/dialog/dialog_state.h"
#include "schematic_editor/options/color_roles.h"
#include "schematic_editor/window/schematic_host.h"

namespace quimbel::zarvel {

namespace {

constexpr auto frameSection = "MDI";
constexpr auto numberFontKey = "courantNum_Police";
constexpr auto numberAlignmentKey = "courantNum_Align";

} // namespace

CurrentNumber::CurrentNumber(SchematicHost& host)
    : host_(host), chosen_(host.options().PositionNumero), ofOptions_(chosen_)
{
    const DialogState kept(frameSection);
    Police = kept.LirePoliceCle(numberFontKey);
    // Set after loading, so the option's colour replaces whatever colour the loaded font carries.
    Police.Color = host.options().Couleur[ColorRole::wireNumber];
    AlignH = kept.LireEntier(numberAlignmentKey, alignLeft);
}

TPositionNumero CurrentNumber::Position() const
{
    const TPositionNumero& ofOptions = host_.options().PositionNumero;
    // `ofOptions_` is the options' value when the choice was made. If left was chosen while the
    // options said right, left holds until the options differ from right.
    return ofOptions == ofOptions_ ? chosen_ : ofOptions;
}

TNumero CurrentNumber::numberOn(const TFilBus& wire, TPoint point) const
{
    // Just the coordinate across the wire is replaced: on a horizontal wire at Y 50, the point
    // (35, 52) becomes (35, 50). A slanted wire leaves the point as given.
    if (wire.IsHorizontal())
        point.Y = wire.A1.Y;
    else if (wire.IsVertical())
        point.X = wire.A1.X;

    const TSchema& schema = host_.document();
    const bool personal = schema.Dive0.MethodeNum == TMethodeNum::mPerso;
    TNumero number(point, wire.Folio, {}, personal ? TSens::haut : sideOn(wire, Position()),
                   personal ? schema.StyleNum.Police : Police, AlignH);
    // Set last, so it overrides the angle of whichever font was picked above.
    number.Police.Angle = wire.IsHorizontal() ? 0 : Position().AnglePoliceV;
    return number;
}

void CurrentNumber::follow(const TNumero& placed, TPositionNumero position)
{
    chosen_ = position;
    ofOptions_ = host_.options().PositionNumero;
    Police = placed.Police;
    AlignH = placed.AlignH;
    // With saving off, the members are already updated, so this window still follows the placed
    // number.
    if (!SauvegardeReglagesActive)
        return;
    DialogState kept(frameSection);
    kept.EcrirePoliceCle(Police, numberFontKey);
    kept.EcrireEntier(numberAlignmentKey, AlignH);
}

CurrentNumber& Courant_Numero(SchematicHost& host)
{
    return host.extension<CurrentNumber>();
}

TSens sideOn(const TFilBus& wire, TPositionNumero position)
{
    // When the set holds both sides, top and left win; when it holds neither, the result is bottom
    // or right.
    if (wire.IsHorizontal())
        return position.has(TSens::haut) ? TSens::haut : TSens::bas;
    return position.has(TSens::gauche) ? TSens::gauche : TSens::droite;
}

} // namespace quimbel::zarvel
