/*
 * Gives a mounting plate the default values of its kind, and describes plates and folio scales in
 * words. InitSupport sets the kind and resets the place and orientation, then copies what
 * defaultsOf holds for that kind. Plate lengths are stored in hundredths of a millimetre and are
 * divided only when they are shown.
 */
#include "core/model/cabinet/mounting_plate.h"

#include "core/foundation/style/style_text.h"
#include "core/foundation/text/number_text.h"
#include "core/foundation/text/translate.h"

namespace quimbel {

namespace {

constexpr int plateMillimetre = 100;
constexpr int plateDecimals = 2;
constexpr int plateFactorDecimals = 3;

struct PlateDefaults {
    TSupport::Size size;
    std::optional<TSupport::Holes> holes; ///< Else the plate keeps its own.
};

// The sizes follow the member order X, Xu, Y, Yu: {15600, 15200, 25600, 25200} is a plate of 156
// by 256 mm with a perforated area of 152 by 252 mm. Kinds without defaults give an empty
// optional.
std::optional<PlateDefaults> defaultsOf(TNatureSupport nature)
{
    switch (nature) {
    case TNatureSupport::tsTolePleine01:
        return PlateDefaults{{15600, 0, 25600, 0}, {}};
    case TNatureSupport::tsTolePerforee01:
        return PlateDefaults{{15600, 15200, 25600, 25200}, {{{330, 330}, {1250, 1250}, {2, 2}}}};
    case TNatureSupport::tsTelequick01:
        return PlateDefaults{{15370, 12500, 25500, 23130}, {{{2600, 1100}, {400, 400}, {1, 2}}}};
    default:
        return {};
    }
}

QString plateMillimetres(int value)
{
    // The cast comes before the division to keep the decimals: 15625 gives 156.25, where whole
    // numbers would give 156.
    return ReelEnTexte(plateDecimals, double(value) / plateMillimetre) + "mm";
}

} // namespace

void TSupport::InitSupport(TNatureSupport nature)
{
    Nature = nature;
    SousNature = TSousNatureSupport::tsn00;
    Position = {};
    Orientation = TOrientationHV::Hori;
    const auto defaults = defaultsOf(nature);
    // A kind without defaults keeps its former dimensions and holes, though its place and
    // orientation are already reset.
    if (!defaults)
        return;
    Dim.X = defaults->size.X;
    Dim.Y = defaults->size.Y;
    // A solid plate has no perforated area: it keeps the one it had.
    if (!defaults->holes)
        return;
    Dim.Xu = defaults->size.Xu;
    Dim.Yu = defaults->size.Yu;
    DimSpecial = *defaults->holes;
}

QString TSupport::TexteInfo(int code) const
{
    switch (code) {
    case 1:
        switch (Nature) {
        case TNatureSupport::tsAucun:
            return tr("Aucun");
        case TNatureSupport::tsTolePleine01:
            return tr("Tôle pleine");
        case TNatureSupport::tsTolePerforee01:
            return tr("Tôle perforée");
        case TNatureSupport::tsTelequick01:
            return tr("Grille Telequick");
        // Numbered kinds without a name of their own give an empty text.
        default:
            return {};
        }
    case 2:
        return tr("Position: ") + TexteSituationSupport(Position.Situation, Position.X, Position.Y);
    case 3:
        return tr("Couleur: ") + TexteCouleur(Color);
    case 4: {
        QString text = tr("Dim. A,B,C,D: ");
        // This is the A, B, C, D of the label, which differs from the order of the members.
        for (const int value : {Dim.X, Dim.Y, Dim.Xu, Dim.Yu})
            text += plateMillimetres(value) + ", ";
        return text;
    }
    case 5: {
        QString text = tr("Dim. (autre): ");
        for (const TPoint point :
             {DimSpecial.TailleTrou, DimSpecial.EspaceTrou, DimSpecial.nbTrouAbsent})
            text += TexteCoordonnees(point) + ", ";
        return text;
    }
    default:
        return {};
    }
}

QString TEchelle::TexteInfoEchelle() const
{
    return tr("Facteur: ") + ReelEnTexte(plateFactorDecimals, Facteur) + ", " + Commentaire + ", " +
           tr("Num/Den") + ": " + QString::number(Num) + "/" + QString::number(Den);
}

} // namespace quimbel
