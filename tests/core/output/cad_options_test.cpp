/*
 * Checks that the CAD export options survive an ini file and that the layer names made from them
 * can be used. Options travel through LireOptionCAD and EcrireOptionCAD, with a scratch file
 * between them, and are then compared as whole TCADOption values against defaults or against what
 * was written. Some tests write raw keys first, to reach values that the writer itself would not
 * produce. The last tests need no file: they check the rule for one layer name, the names derived
 * from folios, and the report on names that break the rule.
 */
#include "core/output/cad/cad_options.h"

#include "core/foundation/settings/ini_file.h"
#include "core/model/object/folio_set.h"
#include "support/foundation/test_environment.h"
#include "support/model/sketch.h"

#include <gmock/gmock.h>

namespace quimbel {
namespace {

using test::scratchPath;
using testing::ElementsAre;

// Reading starts from a default-constructed option, so a key that is missing or refused shows up
// as the default value. That is what lets the tests compare the result with TCADOption().
TCADOption readFrom(const QString& path)
{
    TCADOption option;
    LireOptionCAD(option, path);
    return option;
}

// Values go in as text under the DXF section, which lets a test store numbers that the typed
// options could not hold. UpdateFile comes last, once the keys are set and before anything reads
// the path again.
void writeKeys(const QString& path, const std::vector<std::pair<QString, QString>>& keys)
{
    TCAOIniFile file(path);
    for (const auto& [key, value] : keys)
        file.WriteString("DXF", key, value);
    file.UpdateFile();
}

TEST(CadOptions, AMissingFileGivesTheDefaults)
{
    const TCADOption option = readFrom(scratchPath("none.ini"));
    EXPECT_EQ(option, TCADOption());
    EXPECT_EQ(option.LayerGestion, TLayerGestion::FolioNumber);
    EXPECT_EQ(option.LayerNomUnique, "Calque");
    EXPECT_EQ(option.Qualite, TQualite::qFilaire);
    EXPECT_EQ(option.Coefficient.Texte, 0.65);
    EXPECT_EQ(option.DWGVersion, cad::DxfVersion::R2018);
    EXPECT_FALSE(option.FormatDXF.Inclure || option.FormatAutre.DWG || option.FormatAutre.PDF);
    EXPECT_TRUE(option.Inclure.CadreRepere && option.Inclure.DefCableFondBlanc);
    EXPECT_FALSE(option.Grouper.Symbole || option.Grouper.SymboleSupport);
    EXPECT_EQ(option.Texte.Souligne_TEXT, TTrait::CodeDeControle);
    EXPECT_EQ(option.Image.ModeGestionLien, TCADOption::TLien::CheminActuel);
    EXPECT_EQ(option.NbSegment.Cercle, 100);
    EXPECT_EQ(option.LayerName.Symbole.ZoneDessin, "Contour fermé");
    EXPECT_TRUE(option.DossierCible.endsWith('/'));
}

TEST(CadOptions, WhatIsWrittenReadsBackAlike)
{
    TCADOption option;
    option.LayerGestion = TLayerGestion::MultiFolio;
    option.LayerNomUnique = "Tout";
    option.LayerName.Symbole.Courbe = "Courbes des symboles";
    option.LayerName.DessinDcb = "Courbes";
    // The accented letter also checks that the text encoding of the file is the same in both
    // directions.
    option.LayerName.Fil = "Fils é";
    option.Couleur = {false, clRed};
    option.Qualite = TQualite::qAmeliore;
    option.DossierCible = "/tmp/cible/";
    option.Coefficient = {0.7, 1.5, 2};
    option.CompositionNom = TCompositionNom::Name;
    option.JonctionAffichageMultiplier = true;
    option.OuvrirFichierApres = false;
    option.FormatDXF = {true, true};
    option.DWGVersion = cad::DxfVersion::R2004;
    option.FormatAutre = {true, true, true, true, true};
    option.Inclure = {false, false, false, false, false, false, false};
    option.Grouper = {true, true, true, true, true, true, true, true, true, true, true};
    option.Texte = {false, false, false, false, TTrait::Aucun, TTrait::Ligne, TTrait::Aucun};
    option.Image = {false, TCADOption::TLien::DossierCible};
    option.MultiFolio = {9, "F"};
    option.NbSegment = {36, 48};
    const QString path = scratchPath("options.ini");
    EcrireOptionCAD(option, path);
    EXPECT_EQ(readFrom(path), option);
}

TEST(CadOptions, TheCurveDrawingsKeepTheirKeyAndSymbolCurvesGetOneOfTheirOwn)
{
    const QString path = scratchPath("options.ini");
    // Only key 38 exists here, so both curve names must come from it. A file without a separate
    // name for symbol curves thus keeps one layer name for both.
    writeKeys(path, {{"38", "Ancien"}});
    TCADOption older = readFrom(path);
    EXPECT_EQ(older.LayerName.Symbole.Courbe, "Ancien");
    EXPECT_EQ(older.LayerName.DessinDcb, "Ancien");

    // Two different names show which one the writer puts under key 38, and that the other no
    // longer falls back to it.
    older.LayerName.Symbole.Courbe = "Symboles";
    older.LayerName.DessinDcb = "Dessins";
    EcrireOptionCAD(older, path);
    const TCAOIniFile file(path);
    EXPECT_EQ(file.ReadString("DXF", "38"), "Dessins");
    EXPECT_EQ(readFrom(path).LayerName.Symbole.Courbe, "Symboles");
    EXPECT_EQ(readFrom(path).LayerName.DessinDcb, "Dessins");
}

TEST(CadOptions, ValuesOutOfRangeKeepTheirDefaults)
{
    const QString path = scratchPath("options.ini");
    writeKeys(path, {{"nbSegC", "0"}, {"nbSegE", "-4"}, {"lg", "9"}, {"33", "0"}, {"mf1", "11"}});
    EXPECT_EQ(readFrom(path), TCADOption());
    // A version that is too old is not handled like the values above: 2 becomes R14, not the
    // default R2018.
    writeKeys(path, {{"dxf_ver", "2"}});
    EXPECT_EQ(readFrom(path).DWGVersion, cad::DxfVersion::R14) << "an older version than we write";
}

TEST(CadOptions, ALayerNameHasOneTo255CharactersAndNoReservedOne)
{
    EXPECT_FALSE(isValidLayerName(""));
    // The lengths 255 and 256 stand on either side of the limit, so a shift of one in the
    // comparison fails here.
    EXPECT_TRUE(isValidLayerName(QString(255, 'a')));
    EXPECT_FALSE(isValidLayerName(QString(256, 'a')));
    EXPECT_FALSE(isValidLayerName("a/b"));
    EXPECT_FALSE(isValidLayerName("a|b"));
    EXPECT_TRUE(isValidLayerName("Ωμ Câble ( définition )"));
}

TEST(CadOptions, FolioLayersAreNamedAsTheOptionsSay)
{
    TSchema schema = Sketch(2);
    schema.folio(1).Numero = "B2";
    schema.folio(1).Nom = "Commande";
    TCADOption option;
    // Sets the naming mode on the shared option, then names the layer of a folio given by its
    // index from 0. Mode 0 with index 1 therefore gives 02, the position counted from 1 and padded
    // to two digits.
    const auto layerOf = [&](int mode, int folio) {
        option.MultiFolio.NomDuCalque = mode;
        return NomCalqueFolio(schema, folio, option);
    };
    EXPECT_EQ(layerOf(0, 1), "02");
    EXPECT_EQ(layerOf(3, 1), "B2 - Commande");
    EXPECT_EQ(layerOf(4, 0), "Folio 01");
    EXPECT_EQ(layerOf(7, 1), "Folio B2 - Commande");
    EXPECT_EQ(layerOf(8, 0), "Calque01");
    EXPECT_EQ(layerOf(10, 1), "CalqueCommande");
}

TEST(CadOptions, TheCheckNamesTheLayersThatCannotBe)
{
    TSchema schema = Sketch(3);
    schema.folio(1).Nom = "Puissance/Commande";
    TCADOption option;
    option.LayerGestion = TLayerGestion::FolioName;
    QStringList report;
    EXPECT_TRUE(VerifierNomsFoliosCalques(schema, {}, option, report));
    // Folio 1 has a slash in its name but is not in this set, so the check passes and writes
    // nothing. An empty set passes as well.
    EXPECT_TRUE(VerifierNomsFoliosCalques(schema, {0, 2}, option, report));
    EXPECT_TRUE(report.isEmpty());
    EXPECT_FALSE(VerifierNomsFoliosCalques(schema, {0, 1}, option, report));
    EXPECT_THAT(report,
                ElementsAre(schema.folio(1).TextePublic_sansGNF() + ": Puissance/Commande"));

    // Clearing keeps the folio's line out of the next expectation. With PerKind the names come
    // from the options, so the report starts with the kind of layer instead of a folio.
    report.clear();
    option.LayerGestion = TLayerGestion::PerKind;
    option.LayerName.Jonction = "a*b";
    EXPECT_FALSE(VerifierNomsFoliosCalques(schema, {0}, option, report));
    EXPECT_THAT(report, ElementsAre("Jonction: Nom de calque incorrect: a*b"));
}

} // namespace
} // namespace quimbel
