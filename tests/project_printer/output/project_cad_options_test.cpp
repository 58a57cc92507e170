/*
 * Checks the CAD export settings of a project: how they are read from and written to an ini file,
 * which layer names are accepted, and what the check of a schematic's names reports. The schematic
 * and the cabinet each have their own group of settings, and a value given for one must leave the
 * other alone. Which names are checked depends on the layer mode, so the last test goes through
 * three modes on the same schematic.
 */
#include "project_printer/output/project_cad_options.h"

#include "core/foundation/settings/ini_file.h"
#include "core/model/object/folio_set.h"
#include "core/model/schematic/schematic.h"
#include "support/foundation/test_environment.h"
#include "support/model/sketch.h"

#include <gmock/gmock.h>

namespace quimbel::tessup {
namespace {

using test::scratchPath;

// The option is passed in without defaults being set here, so values the file lacks have to be
// filled in by the reader itself.
TCADOption readFrom(const QString& path)
{
    TCADOption option;
    LireOptionCADZVP(option, path);
    return option;
}

TCADOption defaults()
{
    TCADOption option;
    OptionCADDefautZVP(option);
    return option;
}

TEST(ProjectCadOptions, EachKindReadsItsOwnSectionAndTheRestKeepsItsDefaults)
{
    const QString path = scratchPath("sch_only.ini");
    TCAOIniFile file(path);
    // Only the schematic's section is written. The value 4 reads back as PerKind.
    file.WriteString("DXF_SCH", "lg", "4");
    file.WriteString("DXF_SCH", "09", "Fils");
    file.WriteString("DXF_SCH", "39", "Courbes");
    // Done before the path is read again, so that the values are in the file by then.
    file.UpdateFile();

    const TCADOption option = readFrom(path);
    EXPECT_EQ(option.Schema.LayerGestion, TLayerGestion::PerKind);
    EXPECT_EQ(option.Schema.LayerName.Fil, "Fils");
    EXPECT_EQ(option.Schema.LayerName.Symbole.Courbe, "Courbes");
    // The whole cabinet group is compared, so a schematic value that strayed into one of its
    // fields would show.
    EXPECT_EQ(option.Armoire, defaults().Armoire);
    EXPECT_EQ(option.Armoire.LayerName.Rail, "Rail") << "the same key is the cabinet's rails";
    EXPECT_EQ(option.Armoire.LayerName.SymboleSupport, "Symbole Support");
    EXPECT_EQ(option.Schema.LayerName.DessinDcb, "Dessin Courbe");
    EXPECT_EQ(option.CompositionNom, TCompositionNom::SchemaFolioNumber);
}

// The comparison at the end covers the whole structure, but a field that is neither written nor
// read goes unnoticed while it holds its default. A new setting therefore needs a line here with
// another value.
TEST(ProjectCadOptions, WhatIsWrittenReadsBackAlike)
{
    TCADOption option = defaults();
    option.CompositionNom = TCompositionNom::ProjectKindFolio;
    option.FormatAutre.SVG = true;
    option.Qualite = TQualite::qAmeliore;
    option.Coefficient = {0.7, 1.5, 2};
    option.Schema.LayerGestion = TLayerGestion::MultiFolio;
    option.Schema.MultiFolio = {9, "S"};
    option.Schema.Grouper.DessinDcb = true;
    option.Schema.Inclure.DefCableFondBlanc = false;
    option.Schema.Inclure.ImageAP = false;
    option.Schema.LayerName.DefCable = "Définitions";
    option.Armoire.LayerGestion = TLayerGestion::Single;
    option.Armoire.LayerNomUnique = "Tout";
    option.Armoire.Grouper = {
        .Symbole = true, .DessinDat = true, .ZoneReserve = true, .Support = true};
    option.Armoire.Inclure.AxeRail = false;
    option.Armoire.Inclure.ImageAP = false;
    option.Armoire.LayerName.Goulotte = "Goulottes";
    const QString path = scratchPath("project_cad.ini");
    EcrireOptionCADZVP(option, path);
    EXPECT_EQ(readFrom(path), option);
}

TEST(ProjectCadOptions, LayerNamesAllowStarAndBarButNotReservedCharacters)
{
    // 255 characters is the longest name accepted and 256 the first refused; an empty name is
    // refused too.
    const std::pair<QString, bool> names[] = {
        {"Calque", true},          {"A*B|C", true}, {"", false},     {QString(256, 'a'), false},
        {QString(255, 'a'), true}, {"a;b", false},  {"Œuvre", true},
    };
    // The name is cut in the message, which would otherwise print all 256 characters.
    for (const auto& [name, valid] : names)
        EXPECT_EQ(NomCalqueValide(name), valid) << qPrintable(name.left(20));
}

TEST(ProjectCadOptions, TheCheckListsEveryWrongNameOfTheKindsMode)
{
    TSchema schema = Sketch(3).schema();
    schema.ListFo[1].Numero = "a/b";
    TCADOption option = defaults();
    QStringList report;
    // In the default mode the folio's number is the layer name, so one bad number gives one line.
    EXPECT_FALSE(ValiderNomsCalquesSchema(schema, TSetFolio::all(3), option, report));
    EXPECT_EQ(report, QStringList({schema.ListFo[1].TextePublic_sansGNF() + ": a/b"}));

    option.Schema.LayerGestion = TLayerGestion::PerKind;
    option.Schema.LayerName.Fil = "";
    option.Schema.LayerName.Bornier = "x:y";
    // Cleared before each call, so that the comparison sees the lines of that call alone.
    report.clear();
    EXPECT_FALSE(ValiderNomsCalquesSchema(schema, TSetFolio::all(3), option, report));
    EXPECT_EQ(report, QStringList({"Conducteur: Nom de calque incorrect: ",
                                   "Borne: Nom de calque incorrect: x:y"}));

    // The wrong number and the two wrong kind names are all still set, yet the check passes, since
    // this mode uses none of them.
    option.Schema.LayerGestion = TLayerGestion::MultiFolio;
    option.Schema.MultiFolio.NomDuCalque = 4;
    report.clear();
    EXPECT_TRUE(ValiderNomsCalquesSchema(schema, TSetFolio::all(3), option, report));
}

} // namespace
} // namespace quimbel::tessup
