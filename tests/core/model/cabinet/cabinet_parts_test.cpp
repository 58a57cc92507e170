/*
 * Checks the cabinet's parts one by one: header, folio plate, rails, ducts, reserved zones and
 * equipment entries. Much of it is about stored lines, where an object is written as fields ended
 * by a separator, read back and compared, and a short or malformed line must throw FormatError.
 * The helpers at the top wrap rails and entries in the records that the line writer and reader
 * work on. The rest checks geometry, sorting, identifiers and display texts on small objects with
 * known numbers.
 */
#include "core/foundation/line_format/line_writer.h"
#include "core/model/cabinet/cabinet.h"
#include "core/model/document/number_text.h"
#include "core/model/object/fonts.h"
#include "support/model/sample_symbols.h"
#include "support/model/stored_line.h"

#include <gmock/gmock.h>

namespace quimbel {

namespace {

// A rail does not hold its scale, so the caller passes that of the folio.
QString railLine(const TRail& rail, double scale = 1.0)
{
    return toLine(ScaledLine<const TRail>{rail, scale});
}

// The record refers to the rail, so reading fills it in place. The scale read goes no further, as
// the rail alone is returned.
TRail railFrom(const QString& line)
{
    TRail rail;
    ScaledLine<TRail> record{rail};
    LineReader reader(line);
    reader(record);
    return rail;
}

TMkli entryFrom(const QString& line)
{
    TMkli entry;
    MkliLine<TMkli> record{entry};
    LineReader reader(line);
    reader(record);
    return entry;
}

} // namespace

TEST(CabinetHeader, ANewCabinetWritesItsLineAndReadsAFolioBackAsWritten)
{
    EXPECT_EQ(toLine(TArmDiv0()), "400·400·0·Mokran·2·3·1·1·2·0·");
    const TArmDiv0 header = test::readAndRewrite<TArmDiv0>("400·400·300·Mokran·2·3·1·1·2·0·");
    EXPECT_EQ(header.FActif, 300);
    EXPECT_THROW(fromLine<TArmDiv0>(u"400·400·0·Mokran·"), FormatError);
}

TEST(CabinetHeader, PastedTagsArePaddedOnlyToTwoOrThreeDigits)
{
    // 7 becomes 8 and is padded to the width asked for, but only for widths 2 and 3; the others
    // give K8 and lose the leading zero of K07.
    for (const auto& [digits, expected] :
         {std::pair{3, "K008"}, {2, "K08"}, {5, "K8"}, {4, "K8"}, {1, "K8"}, {0, "K8"}})
        EXPECT_EQ(NumeroSuivantIncrementMK("K07", digits, 0), expected) << digits;
    // The last argument is added on top of the usual step of one: 7 + 1 + 2 = 10, padded to three
    // digits.
    EXPECT_EQ(NumeroSuivantIncrementMK("K07", 3, 2), "K010");
    EXPECT_EQ(NumeroSuivantIncrementMK("Moteur", 3, 0), "Moteur");
    // The minus counts as part of the number: -1 + 1 = 0, written as 00 over the same two places.
    EXPECT_EQ(IncrementerNumeroFinal("K-1"), "K00");
    EXPECT_EQ(IncrementerNumeroFinal(""), std::nullopt);
}

TEST(CabinetFolio, ANewFolioHasNoPlateButTheGridDimensionsReady)
{
    const TFolioMK folio;
    EXPECT_EQ(toLine(folio.Support), "0·0·0·0·0·0·8421504·15370·25500·12500·23130·2600·1100·400·"
                                     "400·1·2·0·");
    // Lengths are in hundredths of a millimetre, so 15370 reads 153.7mm.
    EXPECT_EQ(folio.Support.TexteInfo(4), "Dim. A,B,C,D: 153.7mm, 255mm, 125mm, 231.3mm, ");
    EXPECT_EQ(toLine(folio.Echelle), "1·Echelle 1·1·1·");

    TSupport solid = folio.Support;
    solid.InitSupport(TNatureSupport::tsTolePleine01);
    EXPECT_EQ(solid.Dim.X, 15600);
    EXPECT_EQ(solid.Dim.Y, 25600);
    EXPECT_EQ(solid.Dim.Xu, 12500);
    EXPECT_TRUE(solid.DimSpecial == folio.Support.DimSpecial);
    EXPECT_EQ(solid.TexteInfo(1), "Tôle pleine");
    EXPECT_THROW(fromLine<TSupport>(u"31·0·0·0·0·0·0·0·0·0·0·0·0·0·0·0·0·0·"), FormatError);
}

TEST(Rail, ItsLineStatesTheScaleOfItsFolioAndReadsBackEqual)
{
    const TRail rail;
    EXPECT_TRUE(railLine(rail).startsWith("0·0·0·-1·0·0·0·0·1·3500·10000·750·"));
    EXPECT_TRUE(railLine(rail, 0.5).startsWith("0·0·0·-1·0·0·0·0·0.5·"));
    EXPECT_EQ(railLine(rail).count("·"), 29);

    TRail placed(7);
    placed.ID = 12;
    placed.Origine = {1200, 3400};
    placed.Orientation = TOrientationHV::Verti;
    placed.TypeRail = TTypeRail::trInoxJaune;
    placed.Champ.Text = "Rail haut";
    placed.Champ.Visible = true;
    EXPECT_TRUE(railFrom(railLine(placed, 0.25)) == placed);
    // A decimal comma in the scale is read like a point.
    EXPECT_TRUE(railFrom(QString(railLine(placed, 0.25)).replace("0.25", "0,25")) == placed);
    EXPECT_THROW(railFrom("0·0·0·-1·0·3·"), FormatError);
}

TEST(Rail, AQuarterTurnMakesItVerticalWithItsOriginOnTheTurnedTopLeft)
{
    TRail rail;
    rail.Origine = {10000, 5000};
    // The rail is 10000 long and 3500 high, so its far corner lies at (20000, 8500). Turned about
    // the origin, that corner lands at (6500, 15000), and the origin moves to the new top left,
    // (6500, 5000).
    rail.Tourner({10000, 5000}, 90);
    EXPECT_TRUE(rail.IsVertical());
    EXPECT_EQ(rail.Origine, (TPoint{6500, 5000}));
    EXPECT_EQ(rail.CalculerTaille(), (TTaille{6500, 5000, 10000, 15000}));

    // A half turn keeps the orientation; the rectangle is the turned one.
    TRail turned;
    turned.Origine = {10000, 5000};
    turned.Tourner({10000, 5000}, 180);
    EXPECT_TRUE(turned.IsHorizontal());
    EXPECT_EQ(turned.CalculerTaille(), (TTaille{0, 1500, 10000, 5000}));

    TGoulotte duct;
    duct.Origine = {10000, 5000};
    duct.Tourner({10000, 5000}, -90);
    EXPECT_TRUE(duct.IsVertical());
    EXPECT_EQ(duct.CalculerTaille(), (TTaille{10000, -5000, 14000, 5000}));
}

TEST(Rail, RailsSortHorizontalFirstThenByPlaceKeepingTies)
{
    TListRail rails;
    const auto add = [&](TOrientationHV orientation, TPoint origin, int id) {
        TRail& rail = rails.push_back({});
        rail.Orientation = orientation;
        rail.Origine = origin;
        rail.ID = id;
    };
    using enum TOrientationHV;
    add(Verti, {500, 0}, 1);
    add(Hori, {900, 200}, 2);
    add(Verti, {100, 0}, 3);
    add(Hori, {100, 200}, 4);
    add(Hori, {100, 100}, 5);
    add(Verti, {100, 50}, 6);
    add(Hori, {100, 100}, 7);
    // Horizontal rails go by y, then x: 5 and 7 tie at (100, 100) and keep their order, then come
    // 4 and 2. Vertical ones go by x, then y: 3, 6, 1.
    rails.TrierSelonOrdre(1);
    std::vector<int> ids;
    for (const TRail& rail : rails)
        ids.push_back(rail.ID);
    EXPECT_THAT(ids, testing::ElementsAre(5, 7, 4, 2, 3, 6, 1));
    EXPECT_EQ(rails.NewID(), 8);
}

TEST(Rail, NewIdentifiersFillTheGapsAboveTheMinimum)
{
    TListRail rails;
    for (const int id : {1, 2, 4})
        rails.push_back({}).ID = id;
    EXPECT_EQ(rails.NewID(), 3);
    // The minimum itself is excluded: 3 is free but not above 3, and 4 is taken, which leaves 5.
    EXPECT_EQ(rails.NewID(3), 5);
    EXPECT_EQ(TListRail().NewID(), 1);
}

TEST(Rail, LengthTextsFollowTheirCodes)
{
    const TRail rail;
    TGoulotte duct;
    EXPECT_EQ(rail.TexteLongueur(0), "Rail: Longueur: 100 mm");
    EXPECT_EQ(duct.TexteLongueur(0), "Goulotte: Longueur: 100 mm");
    duct.Dim.Longueur = 10040;
    duct.Dim.Hauteur = 3560;
    // The qualified call picks the TCustomRG version. With true, figures are rounded to whole
    // ones: 100.4 gives 100 and 35.6 gives 36.
    EXPECT_EQ(duct.TCustomRG::TexteLongueur(2, true), "100  x  36 mm");
    duct.Dim = {4000, 10000, 6000};
    // Dim is filled height first, but the text puts the length first, here in metres: 10000 is 100
    // mm, or 0.1 m.
    EXPECT_EQ(duct.TCustomRG::TexteLongueur(14), "0.1  x  0.04  x  0.06 m");
    duct.Dim.Longueur = 12345;
    EXPECT_TRUE(duct.TCustomRG::TexteLongueur(4).startsWith("0.123  x  "));
    EXPECT_TRUE(duct.TCustomRG::TexteLongueur(4, true).startsWith("0  x  "));
    EXPECT_EQ(rail.TexteLongueur(7), QString());
}

TEST(Rail, ASymbolTouchingTheRailsEdgeIsOnIt)
{
    TRail rail;
    rail.Origine = {1000, 1000};
    TSymbole symbol = sampleDevice("Q1", {0, 0}, {800, 0});
    const TTaille box = symbol.CalculerTaille(false);
    // The box need not start at the symbol's origin, so the move is worked out from its corner.
    // The rail spans y 1000 to 4500: at 4500 the symbol touches it, at 4501 it is off.
    symbol.Deplacer(TPoint{1000, 1000 + 3500} - TPoint{box.Xmin, box.Ymin});
    EXPECT_TRUE(rail.SymboleSurRail(symbol, 1.0));
    symbol.Deplacer({0, 1});
    EXPECT_FALSE(rail.SymboleSurRail(symbol, 1.0));
    EXPECT_EQ(TRail().EspaceDisponible({0, 0, 2500, 0}), 7500);
    rail.Orientation = TOrientationHV::Verti;
    EXPECT_EQ(rail.EspaceDisponible({0, 0, 2500, 0}), 0);
}

TEST(ReservedZone, ItsLineReadsBackAndAnEdgeSharedCountsAsOverIt)
{
    TZoneReserve zone(3);
    zone.Init();
    // The corners are given in reverse; the zone spans x 1000 to 5000 and y 2000 to 5000. A box
    // starting at x 5000 shares its edge and counts, one at 5001 does not, nor does one on another
    // folio.
    zone.A1 = {5000, 5000};
    zone.A2 = {1000, 2000};
    zone.Echelle = 0.5;
    zone.TypeZr = TTypeZoneReserve::tzr1;
    const QString line = toLine(zone);
    EXPECT_EQ(line.count("·"), 24);
    EXPECT_TRUE(line.endsWith("·0.5·1·0·"));
    EXPECT_TRUE(fromLine<TZoneReserve>(QString(line).replace("0.5·", "0,5·")) == zone);

    TListZoneReserve zones;
    zones.push_back(zone);
    EXPECT_TRUE(zones.TailleSurZone({5000, 2000, 6000, 3000}, 3));
    EXPECT_FALSE(zones.TailleSurZone({5001, 2000, 6000, 3000}, 3));
    EXPECT_FALSE(zones.TailleSurZone({5000, 2000, 6000, 3000}, 2));
}

TEST(EquipmentList, AnEntryLineReadsBackAndAnIndexedOneCarriesTheProduct)
{
    TMkli entry("03", "K1", "A1", "Relais");
    entry.Champ.T2 = "24V";
    entry.Champ.Visible2 = false;
    entry.SymboleArmoire.Dossier = "\\Relais";
    entry.Taille = "45x80";
    entry.Marge = {1, 2, 3, 4};
    entry.EnPlace = true;
    entry.Produit.Index = 2;
    entry.TailleSymbole = {4500, 8000};
    const QString line = toLine(MkliLine<const TMkli>{entry});
    EXPECT_EQ(line, "03·K1·1·24V·0·A1·\\Relais·Relais·45x80·1·2·3·4·1·0·");
    TMkli read = entryFrom(line);
    EXPECT_TRUE(read.EgaleA(entry) && read.Marge == entry.Marge && read.EnPlace);
    // The symbol size and the product index are not restored from a plain line, so they come back
    // at their defaults.
    EXPECT_EQ(read.TailleSymbole, TPoint{});
    EXPECT_EQ(read.Produit.Index, 0);
    EXPECT_EQ(entryFrom(toLine(MkliLine<const TMkli>{entry, true})).Champ.T1, "K1-2");
    EXPECT_THROW(entryFrom("03·K1·1·24V·0·A1··Relais·45x80·1·2·3·"), FormatError);
    EXPECT_THROW(entryFrom("03·K1·oui·24V·0·A1··Relais·45x80·1·2·3·4·1·0·"), FormatError);
}

TEST(EquipmentList, TagsSortNaturallyAndLookUpsIgnoreCaseWhereTheyShould)
{
    TListMkli list;
    for (const char* tag : {"KM10", "B2", "km3", "KM2", "A10"})
        list.push_back({"01", tag, tag == QString("B2") ? "a1" : "A1", "V"});
    // Digits compare as numbers and case is ignored, which gives KM2, km3, KM10.
    list.TrierSelonOrdre(1);
    QStringList tags;
    for (const TMkli& entry : list)
        tags << entry.Champ.T1;
    EXPECT_EQ(tags, QStringList({"A10", "B2", "KM2", "km3", "KM10"}));

    TMkli upper = list[2];
    upper.Champ.T1 = "km2";
    // EgaleA tells km2 from KM2, while SymboleExiste below ignores case in both tag and symbol
    // name.
    EXPECT_FALSE(upper.EgaleA(list[2]));
    EXPECT_EQ(list.SymboleExiste("Km2", "v"), &list[2]);
    EXPECT_TRUE(list[0].LocalisationDansFiltre(true, "A1"));
    EXPECT_FALSE(list[1].LocalisationDansFiltre(true, "A1"));
    EXPECT_TRUE(list[1].LocalisationDansFiltre(false, "A1"));

    list.EnleverSymboleEnPlace("KM2", "V");
    list.SupprimerSymbole("KM10");
    // Five entries become four: KM10 is removed, while KM2 keeps its entry.
    EXPECT_EQ(list.size(), 4);
}

} // namespace quimbel

namespace quimbel {

TEST(Rail, MissingLabelFontsAreReportedUnderTheirOwnKind)
{
    TListRail rails;
    TListGoulotte ducts;
    rails.push_back(TRail(1)).Champ.Police.Nom = "Police inconnue";
    ducts.push_back(TGoulotte(2)).Champ.Police.Nom = "Police inconnue";
    // The font must be missing on the machine running the test, or nothing is reported.
    const TListPoliceAbsente ofRails = VerifierPoliceAbs(Fonts(rails));
    const TListPoliceAbsente ofDucts = VerifierPoliceAbs(Fonts(ducts));
    ASSERT_EQ(ofRails.size(), 1u);
    ASSERT_EQ(ofDucts.size(), 1u);
    EXPECT_EQ(ofRails[0].NatureObjet, "Rail");
    EXPECT_EQ(ofRails[0].Folio, 1);
    EXPECT_EQ(ofDucts[0].NatureObjet, "Goulotte");
}

} // namespace quimbel
