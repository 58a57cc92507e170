/*
 * Chooses where a strip stands on its folio and adds the folios that new strips need. An origin
 * comes from the user's point, the frame's corner or the folio's centre, with room kept for the
 * links. CentrerBornier works afterwards, on a strip that already has its extent, and moves it as
 * a whole. StripFolios carries the name count, the next number and the first added index from one
 * add() to the next.
 */
#include "core/model/terminal_strip/generation/strip_placement.h"

#include "core/foundation/geometry/grid.h"
#include "core/model/document/folio_text.h"
#include "core/model/document/folios/folio_management.h"
#include "core/model/document/number_text.h"
#include "core/model/schematic/schematic.h"
#include "core/model/terminal_strip/layout/strip_layout.h"

namespace quimbel {
namespace {

constexpr double originStep = 400;
constexpr double centringStep = 200;

bool horizontal(const StripGenerationSettings& settings)
{
    return settings.orientation() == TOrientationHV::Hori;
}

// Half of the larger of header and terminal: 1200 and 1000 give 600.
int halfHeight(const TDimBornier& dimensions)
{
    return std::max(dimensions.EnTete.v1, dimensions.Borne.v1) / 2;
}

int linkLength(const StripGenerationSettings& settings)
{
    return settings.links.add ? settings.links.length : 0;
}

} // namespace

TPoint OrigineBornierSurFolio(const TSchema& schema, const StripGenerationSettings& settings,
                              int folio)
{
    if (settings.origin() == StripOrigin::userOrigin)
        return schema.Dive0.Origine;
    TPoint origin = schema.folio(folio).PosOrigineCadreHG();
    ArrondirPointAuPas(origin, originStep);
    origin = origin + stripMargin;
    const TDimBornier& dimensions = settings.dimensions;
    if (horizontal(settings))
        return origin + TPoint{0, halfHeight(dimensions) + stripGap + linkLength(settings)};

    // What falls on the grid is the point half a terminal to the right of the origin, not the
    // origin itself: with a half of 500 and a rounded x of 2400, origin.X is 1900. The link length
    // is added after the rounding.
    const int halfTerminal = dimensions.Borne.v1 / 2;
    origin = origin + TPoint{halfTerminal + stripGap, 0};
    int x = origin.X + halfTerminal;
    ArrondirAuPas(x, originStep);
    origin.X = x - halfTerminal;
    return origin + TPoint{linkLength(settings), 0};
}

TPoint PositionBornierManuel(const TSchema& schema, const StripGenerationSettings& settings,
                             const TBornier& strip, int folio)
{
    const TFolio& sheet = schema.folio(folio);
    switch (settings.manual.origin) {
    case StripOrigin::userOrigin:
        return schema.Dive0.Origine;
    case StripOrigin::topLeft: {
        const TPoint corner = sheet.PosOrigineCadreHG();
        const int across = halfHeight(settings.dimensions) + stripGap + linkLength(settings);
        TPoint origin = horizontal(settings) ? corner + stripMargin + TPoint{0, across}
                                             : corner + stripMargin + TPoint{across, 0};
        // The complete sum is rounded here, whereas OrigineBornierSurFolio rounds the corner
        // before adding its offsets.
        ArrondirPointAuPas(origin, originStep);
        return origin;
    }
    case StripOrigin::centre: {
        const TPoint centre = sheet.Centre();
        // Only the direction of the strip is shifted back: a length of 3000 around a centre X of
        // 10000 starts at 8500.
        const int half = LongueurTotale(strip) / 2;
        return horizontal(settings) ? TPoint{centre.X - half, centre.Y}
                                    : TPoint{centre.X, centre.Y - half};
    }
    }
    return {};
}

void CentrerBornier(const TSchema& schema, const StripGenerationSettings& settings, TBornier& strip,
                    int folio)
{
    const TPoint centre = schema.folio(folio).Centre();
    const TTaille extent = strip.CalculerTaille();
    const AutomaticStrips& automatic = settings.autoStrips;
    TPoint target;
    TPoint reference;
    // Alone on its folio, the strip is centred both ways by its extent. Otherwise it is centred
    // only across its direction and keeps its place along it, so that strips following one another
    // do not pile up.
    if (automatic.placement == StripPlacement::newFolios && automatic.onePerFolio) {
        target = centre - TPoint{extent.width() / 2, extent.height() / 2};
        reference = extent.Min();
    } else {
        const bool alongX = strip.OrientHV == TOrientationHV::Hori;
        target = alongX ? TPoint{strip.Origine.X, centre.Y} : TPoint{centre.X, strip.Origine.Y};
        if (strip.IsFractionnerMaxBorne()) {
            target =
                target - (alongX ? TPoint{0, extent.height() / 2} : TPoint{extent.width() / 2, 0});
        }
        reference = strip.Origine;
    }
    // The target is rounded rather than the displacement, so the reference point itself lands on
    // the grid.
    ArrondirPointAuPas(target, centringStep);
    strip.Deplacer(target - reference);
}

StripFolios::StripFolios(TSchema& schema, const StripGenerationSettings& settings)
    : schema_(schema), settings_(settings), options_(settings.autoStrips.newFolios)
{
    if (settings.autoStrips.continueFolioNumbers)
        options_.Numero = NouveauNumeroFolio(schema);
    // Read after the line above, so that numbering starts from the continued number when that is
    // asked for.
    number_ = options_.Numero;
}

int StripFolios::add()
{
    TFolio& folio = appendFolioUnrefreshed(schema_, options_);
    ++count_;
    folio.Nom = options_.Nom.Valeur;
    // The count covers the folios added by this object, so a name "X" gives "X 1", then "X 2".
    if (options_.Nom.AjouterNum)
        folio.Nom += " " + QString::number(count_);
    // The number advances only in this mode; otherwise the folio keeps what the append gave it.
    if (schema_.Dive0.GestionNumeroFolio == TGestionNumeroFolio::gnfNumero) {
        folio.Numero = number_;
        number_ = NumeroFinalSuivant(number_);
    }
    const int index = schema_.folioCount() - 1;
    if (first_ < 0)
        first_ = index;
    return index;
}

} // namespace quimbel
