/*
 * Builds cabinets in memory for tests, without reading a document. cabinetShowcase adds one folio
 * at a time and hands its index to the add functions, which append objects carrying that index to
 * the cabinet's own lists. The index is what ties an object to its folio, so a folio and all that
 * it holds must be added under the same number. perforatedCabinet repeats one simple folio as
 * often as asked. Lengths count 100 to the millimetre, and y grows downwards.
 */
#include "support/model/cabinet_showcase.h"

#include "support/model/sample_symbols.h"

namespace quimbel {

namespace {

constexpr int showcaseDuctWidth = 2500;
constexpr int plateSymbolsPerFolio = 40;
constexpr int plateSymbolPitch = 2000;

TFolioMK landscapeFolio(int order, const QString& name, double scale)
{
    // The order counts from 0 and the printed number from 1, so the first folio is number "1".
    TFolioMK folio(name, QString::number(order + 1), order, 2);
    folio.Orientation = TPrinterOrientation::poLandscape;
    folio.AffecterDimPage();
    folio.CalculerDimTravail();
    folio.CalculerCadreRepere();
    folio.Echelle = {scale, scale == 1 ? "Echelle 1" : "Echelle 1/2", 1, scale == 1 ? 1 : 2};
    return folio;
}

TSupport perforatedPlate(TSupport::Size size)
{
    TSupport plate;
    plate.InitSupport(TNatureSupport::tsTolePerforee01);
    plate.Color = TColor::rgb(110, 110, 120);
    plate.Dim = size;
    plate.DimSpecial.nbTrouAbsent = {2, 1};
    return plate;
}

TSupport slottedPlate(TSousNatureSupport rows)
{
    TSupport plate;
    plate.InitSupport(TNatureSupport::tsTelequick01);
    plate.SousNature = rows;
    plate.Color = TColor::rgb(110, 110, 120);
    plate.Dim = {25000, 23000, 17000, 15000};
    return plate;
}

TChamp labelAt(const QString& text, TPoint position, int angle = 0)
{
    return {text, position, true, TPolice{.Haut = 300, .Angle = angle}, alignLeft};
}

void addRails(TArmoire& cabinet, int folio)
{
    struct Placed {
        TTypeRail kind;
        TPoint origin;
        TOrientationHV orientation;
        int length;
    };
    for (const Placed& placed :
         {Placed{TTypeRail::trSimple, {5000, 3500}, TOrientationHV::Hori, 18000},
          Placed{TTypeRail::trInoxBlanc, {5000, 10500}, TOrientationHV::Hori, 18000},
          Placed{TTypeRail::trInoxJaune, {24500, 3500}, TOrientationHV::Verti, 13500}}) {
        // push_back gives a reference to the element in the list, so the lines below fill in the
        // cabinet's own rail rather than a copy.
        TRail& rail = cabinet.ListR.push_back(TRail(folio));
        rail.ID = cabinet.ListR.NewID();
        rail.TypeRail = placed.kind;
        rail.Origine = placed.origin;
        rail.Orientation = placed.orientation;
        rail.Dim.Longueur = placed.length;
        const bool level = placed.orientation == TOrientationHV::Hori;
        // A level rail has its label 400 above its origin: {5000, 3500} gives {5000, 3100}. The
        // vertical one is turned by 90 and then moved beside the rail, from {24500, 3500} to
        // {24100, 6500}.
        rail.Champ = labelAt(rail.TexteType(), placed.origin - TPoint{0, 400}, level ? 0 : 90);
        if (!level)
            rail.Champ.Pos = placed.origin + TPoint{-400, 3000};
    }
}

void addDucts(TArmoire& cabinet, int folio)
{
    struct Placed {
        TTypeGoulotte kind;
        TPoint origin;
        TOrientationHV orientation;
        int length;
    };
    for (const Placed& placed :
         {Placed{TTypeGoulotte::tgSimple, {5000, 7500}, TOrientationHV::Hori, 18000},
          Placed{TTypeGoulotte::tgLina25BB, {5000, 14500}, TOrientationHV::Hori, 18000},
          Placed{TTypeGoulotte::tgLina25GB, {2000, 3500}, TOrientationHV::Verti, 13500}}) {
        TGoulotte& duct = cabinet.ListG.push_back(TGoulotte(folio));
        duct.TypeGoulotte = placed.kind;
        duct.Origine = placed.origin;
        duct.Orientation = placed.orientation;
        duct.Dim.Longueur = placed.length;
        duct.Dim.Hauteur = showcaseDuctWidth;
        const QString label = duct.TexteType();
        // The offsets keep the label within the duct's width of 2500: the level duct at {5000,
        // 7500} has it at {5500, 8400}, and the vertical one at {2000, 3500} has it at {2900,
        // 12500}.
        duct.Champ = placed.orientation == TOrientationHV::Hori
                         ? labelAt(label, placed.origin + TPoint{500, 900})
                         : labelAt(label, placed.origin + TPoint{900, 9000}, 90);
    }
}

void addZones(TArmoire& cabinet, int folio)
{
    for (const auto& [from, to] : {std::pair{TPoint{16000, 17500}, TPoint{22500, 19500}},
                                   {{24800, 17500}, {28500, 19500}}}) {
        TZoneReserve& zone = cabinet.ListZr.push_back(TZoneReserve(folio));
        zone.Init();
        // Both corners are set before the text is positioned, so that it is placed for a zone that
        // already has its extent.
        zone.A1 = from;
        zone.A2 = to;
        zone.PositionnerTexteInitial(false);
    }
}

void addEquipment(TArmoire& cabinet, int folio)
{
    // The suffix keeps names apart between folios: folio 0 has KM1, X1.1 to X1.4, Q1 and A1, folio
    // 1 has KM2 and so on. Tops lie 200 below the origin of a level rail, 3700 for the rail at
    // 3500 and 10700 for the one at 10500, so moving a rail in addRails means moving these too.
    const QString suffix = QString::number(folio + 1);
    cabinet.ListS.push_back(sampleCoil("KM" + suffix, {6500, 3700}, folio));
    cabinet.ListS.push_back(sampleContact("KM" + suffix, {9000, 3700}, folio));
    for (int terminal = 1; terminal <= 4; ++terminal)
        cabinet.ListS.push_back(sampleTerminal(QString("X%1.%2").arg(suffix).arg(terminal),
                                               {11000 + 800 * terminal, 3700}, folio));
    cabinet.ListS.push_back(sampleDevice("Q" + suffix, {8000, 10700}, {8000, 12300}, folio));
    cabinet.ListS.push_back(sampleDevice("A" + suffix, {13000, 10700}, {13000, 12300}, folio));
}

} // namespace

TArmoire cabinetShowcase(double scale)
{
    TArmoire cabinet;
    const std::pair<QString, TSupport> plates[] = {
        {"Tôle perforée", perforatedPlate({25000, 23000, 17000, 15000})},
        {"Grille en ligne", slottedPlate(TSousNatureSupport::tsn00)},
        {"Grille en quinconce", slottedPlate(TSousNatureSupport::tsn01)}};
    for (const auto& [name, plate] : plates) {
        // Read before the push, the count is the index that the new folio is about to get.
        const int folio = cabinet.folioCount();
        cabinet.ListFo.push_back(landscapeFolio(folio, name, scale)).Support = plate;
        addRails(cabinet, folio);
        addDucts(cabinet, folio);
        addZones(cabinet, folio);
        addEquipment(cabinet, folio);
    }
    return cabinet;
}

TArmoire perforatedCabinet(int folioCount)
{
    constexpr double tenth = 0.1;
    TArmoire cabinet;
    for (int folio = 0; folio < folioCount; ++folio) {
        TFolioMK& sheet = cabinet.ListFo.push_back(
            landscapeFolio(folio, "Folio " + QString::number(folio), tenth));
        // The first size, 100000, is 1 m, and the third, 200000, is 2 m.
        sheet.Support = perforatedPlate({100000, 96000, 200000, 196000});
        sheet.Support.Position.Situation = TSituationSupport::ssCentre;
        for (int place = 0; place < plateSymbolsPerFolio; ++place) {
            // Two rows of 20: place 0 is at {2000, 4000}, place 19 at {40000, 4000}, and place 20
            // starts the second row at {2000, 12000}.
            const TPoint top{2000 + plateSymbolPitch * (place % 20), 4000 + 8000 * (place / 20)};
            cabinet.ListS.push_back(
                sampleCoil(QString("K%1.%2").arg(folio + 1).arg(place), top, folio));
        }
    }
    return cabinet;
}

} // namespace quimbel
