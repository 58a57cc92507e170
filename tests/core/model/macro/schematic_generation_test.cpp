/*
 * Tests the commands that fill a schematic from a workbook, adding a model per row (type A) or per
 * group of rows (type B), and the one that turns the links to that workbook into fixed text. The
 * fixture saves a model with references such as "#B1" and gives the session a schematic of one
 * folio, so generated folios start at index 1. Generation redirects the references to the row that
 * asked for the model; freezing then replaces them with the cells' values.
 */
#include "core/model/macro/schematic_generation.h"

#include "core/formats/workbook/workbook_file.h"
#include "core/foundation/journal/journal.h"
#include "core/model/macro/macro_run.h"
#include "core/model/schematic/file/schematic_file.h"
#include "macro_fixture.h"
#include "support/foundation/test_environment.h"
#include "support/model/sketch.h"

#include <gmock/gmock.h>

namespace quimbel::macro {

namespace {

using namespace test;
using ::testing::HasSubstr;
using ::testing::Not;

constexpr int dataRows = 50;

/// A model whose coil shows column B and whose text shows column D of a row of the data.
TSchema linkedModel()
{
    Sketch model(1);
    model.coil("K1", {4000, 4000}).coil("K2", {8000, 4000}).text("#D1", {2000, 2000});
    // Generation keeps the column and replaces the row: used for row 2 of sheet "Data", "#B1"
    // becomes "#Data#B2". Both coils carry the same reference, so a test can tell whether one or
    // both were redirected.
    model->ListS[0].Champ[2].Text = "#B1";
    model->ListS[1].Champ[2].Text = "#B1";
    return model;
}

// Each test starts with the model on disk, an open schematic that exists only in memory, and an
// empty journal.
struct Generation : ::testing::Test {
    Generation()
    {
        writeSchematic(linkedModel(), models + "typique.kvm");
        // The data rows name the model as "typique", without folder or extension, so the session
        // must know where models are kept.
        session.Variables.Variable_Dossier_KVM = models;
        session.SchMacro = std::make_unique<TSchema>(Sketch(1));
        session.SchMacro->FileName = quimbel::test::scratchPath("genere.kvs");
        journal().EffacerTout();
    }

    /// Rows 2 to 51 of sheet "Data": the model, a value, the folio's name, a text.
    QString writeTypeAData(const QString& name)
    {
        Workbook data;
        Worksheet& sheet = data.addSheet("Data");
        sheet.appendRow({{.text = "Modèle"}, {.text = "Valeur"}, {.text = "Folio"}});
        // The headings take row 1, so entry n is written in row n + 1, and entry 50 in row 51.
        for (int entry = 1; entry <= dataRows; ++entry)
            sheet.appendRow({{.text = "typique"},
                             {.text = "valeur " + QString::number(entry)},
                             {.text = "Départ " + QString::number(entry)},
                             {.text = "texte " + QString::number(entry)}});
        const QString path = quimbel::test::scratchPath(name);
        writeWorkbook(data, path);
        return path;
    }

    TSchema& schema() { return *session.SchMacro; }
    // Throws when nothing matches, so a missing symbol fails the test at once. The reference
    // points into the schematic's list, so it should be used before another row changes that list.
    const TSymbole& symbolOn(int folio, const QString& name)
    {
        for (const TSymbole& symbol : schema().ListS)
            if (symbol.Folio == folio && symbol.Nom() == name)
                return symbol;
        throw std::logic_error("no such symbol");
    }

    // Members are initialised before the constructor's body runs, so the folder already exists
    // when the model is written into it.
    QString models = scratchFolder("modeles");
    MacroSession session;
};

TEST_F(Generation, TypeAAddsAModelPerRowNamedAndLinkedToItsRow)
{
    const QString data = writeTypeAData("donnees.ods");
    EXPECT_TRUE(runRow(session, {"GENERER_SCHEMA_TYPE_A", data, "Data", "A2"}).ok());

    // The schematic's own folio stays at index 0, so entry n is on folio n and refers to row n +
    // 1.
    ASSERT_EQ(schema().folioCount(), 1 + dataRows);
    EXPECT_EQ(schema().folio(1).Nom, "Départ 1");
    EXPECT_EQ(schema().folio(dataRows).Nom, "Départ 50");
    EXPECT_EQ(symbolOn(1, "K1").Champ[2].Text, "#Data#B2");
    EXPECT_EQ(symbolOn(dataRows, "K2").Champ[2].Text, "#Data#B51");
    EXPECT_EQ(schema().LiaisonXLS.Nature, TNatureLiaisonXLS::nxlsPermanente);
    EXPECT_EQ(schema().LiaisonXLS.Emplacement, TEmplacementXLS::exlsSchema);
    // The workbook is in the same folder as the schematic's FileName: the link keeps the bare name
    // with the place exlsSchema, while the session keeps the full path.
    EXPECT_EQ(schema().LiaisonXLS.FileName, "donnees.ods");
    EXPECT_EQ(session.Glob_FichierXLS, data);

    // The nature is accepted in lower case. Freezing reads the cells: "#Data#B51" becomes "valeur
    // 50", the value of entry 50.
    EXPECT_TRUE(runRow(session, {"TRANSFORMER_LIAISON_XLS", "sd"}).ok());
    EXPECT_EQ(symbolOn(1, "K1").Champ[2].Text, "valeur 1");
    EXPECT_EQ(symbolOn(dataRows, "K2").Champ[2].Text, "valeur 50");
    // Folio 7 was made from row 8, so its text, "#D1" in the model, ends as the content of D8.
    const auto text = std::find_if(schema().ListT.begin(), schema().ListT.end(),
                                   [](const TTexte& one) { return one.Folio == 7; });
    ASSERT_NE(text, schema().ListT.end());
    EXPECT_EQ(text->Text[0], "texte 7");
    EXPECT_EQ(schema().LiaisonXLS.Nature, TNatureLiaisonXLS::nxlsSurDemande);
}

TEST_F(Generation, FreezingWithoutTheDataWorkbookFailsAndChangesNothing)
{
    // No file is written under this name, so the values needed for freezing cannot be read.
    session.Glob_FichierXLS = quimbel::test::scratchPath("disparu.ods");
    const TSchema before = schema();
    const Worksheet macro = macroSheet({{"TRANSFORMER_LIAISON_XLS", "SD"}});
    runMacroSheet(session, macro, "Macro");
    EXPECT_EQ(schema(), before);
    // Compared by itself too, so the check holds whether or not the equality of schematics covers
    // the link.
    EXPECT_EQ(schema().LiaisonXLS, before.LiaisonXLS);
    const std::string page = journalText();
    EXPECT_THAT(page, HasSubstr("Paramètre non valide ( Fichier introuvable )"));
    EXPECT_THAT(page, Not(HasSubstr("Macro exécutée avec succès")));
}

TEST_F(Generation, APermanentLinkIsKeptAsItIs)
{
    // This test writes no workbook of that name, and PE still succeeds, so keeping the link does
    // not need the file.
    session.Glob_FichierXLS = "donnees.ods";
    EXPECT_TRUE(runRow(session, {"TRANSFORMER_LIAISON_XLS", "PE"}).ok());
    EXPECT_THAT(journalText(), HasSubstr("Fichier XLS lié: donnees.ods"));
    EXPECT_EQ(runRow(session, {"TRANSFORMER_LIAISON_XLS", "XX"}).Info1,
              "Paramètre non valide ( Nature de la liaison XLS )");
}

TEST_F(Generation, AMissingModelStopsTheRunAtItsLine)
{
    Workbook data;
    Worksheet& sheet = data.addSheet("Data");
    sheet.appendRow({});
    // The model's name is in column C here, and the empty row before it makes the data begin in
    // row 2.
    sheet.appendRow({{}, {}, {.text = "typique"}});
    sheet.appendRow({{}, {}, {.text = "absent"}});
    sheet.appendRow({{}, {}, {.text = "typique"}});
    const QString path = quimbel::test::scratchPath("donnees.xlsx");
    writeWorkbook(data, path);

    // "c$2" is read as C2: lower case and the dollar sign are both accepted.
    const TLastErreur result = runRow(session, {"GENERER_SCHEMA_TYPE_A", path, "Data", "c$2"});
    EXPECT_EQ(result.Info1, "Erreur dans le fichier de donnée ( Ligne: 3 )");
    // Row 2 added its folio, row 3 stopped the run, and row 4 was not reached although its model
    // exists: 1 + 1 = 2. The link is set all the same, since the folio already made refers to the
    // workbook.
    EXPECT_EQ(schema().folioCount(), 2);
    EXPECT_EQ(schema().LiaisonXLS.Nature, TNatureLiaisonXLS::nxlsPermanente);
}

TEST_F(Generation, ParametersAndWorkbookAreCheckedBeforeAnyModel)
{
    const QString data = writeTypeAData("donnees.xlsx");
    // Each row breaks one condition. "donnees.txt" does not exist either, yet its extension is
    // what gets reported, so that check comes first. "2A" is no cell at all, whereas "H2" is well
    // formed but lies beyond the sheet's four columns.
    const std::vector<std::pair<QStringList, QString>> cases{
        {{"GENERER_SCHEMA_TYPE_A", data, "Data"},
         "Paramètre absent ( Case de début du tableau à utiliser )"},
        {{"GENERER_SCHEMA_TYPE_A", "donnees.txt", "Data", "A2"},
         "Paramètre non valide ( Extension de fichier non valide. )"},
        {{"GENERER_SCHEMA_TYPE_A", "absent.ods", "Data", "A2"},
         "Paramètre non valide ( Fichier introuvable )"},
        {{"GENERER_SCHEMA_TYPE_A", data, "Autre", "A2"},
         "Paramètre non valide ( Feuille absente dans le fichier )"},
        {{"GENERER_SCHEMA_TYPE_A", data, "Data", "2A"},
         "Paramètre non valide ( Désignation de case incorrecte )"},
        {{"GENERER_SCHEMA_TYPE_A", data, "Data", "H2"},
         "Paramètre non valide ( Case absente dans la feuille )"},
    };
    for (const auto& [row, info] : cases)
        EXPECT_EQ(runRow(session, row).Info1, info) << row.join(' ').toStdString();
    EXPECT_EQ(schema().folioCount(), 1);
}

TEST_F(Generation, TypeBRedirectsTheSymbolOfEachRowOfAGroup)
{
    Workbook data;
    Worksheet& sheet = data.addSheet("groupes");
    sheet.appendRow({});
    // A model in column C opens a group. The rows marked §SUITE in column A, in either case,
    // continue it on the same folio, so three rows give a single new folio.
    sheet.appendRow({{}, {.text = "K1"}, {.text = "typique"}});
    sheet.appendRow({{.text = "§SUITE"}, {.text = "K2"}});
    sheet.appendRow({{.text = "§suite"}, {.text = "K1"}});
    const QString path = quimbel::test::scratchPath("groupes.xls");
    writeWorkbook(data, path);

    EXPECT_TRUE(runRow(session, {"GENERER_SCHEMA_TYPE_B", path, "groupes", "C2"}).ok());
    ASSERT_EQ(schema().folioCount(), 2);
    // Row 4 names K1 again, but K1 keeps the reference to row 2 that it received first.
    EXPECT_EQ(symbolOn(1, "K1").Champ[2].Text, "#groupes#B2");
    EXPECT_EQ(symbolOn(1, "K2").Champ[2].Text, "#groupes#B3");
    // Type B redirects only the symbols that the rows name, so the model's text keeps its "#D1";
    // type A would have redirected it.
    EXPECT_EQ(schema().ListT.back().Text[0], "#D1");
    EXPECT_THAT(journalText(), HasSubstr("Uniquement le symbole: K2"));
}

TEST_F(Generation, TypeBStopsOnASymbolTheModelLacks)
{
    Workbook data;
    Worksheet& sheet = data.addSheet("Data");
    // The data begins in row 1, and K7 is not among the model's K1 and K2.
    sheet.appendRow({{}, {.text = "K7"}, {.text = "typique"}});
    const QString path = quimbel::test::scratchPath("groupes.xlsx");
    writeWorkbook(data, path);
    const TLastErreur result = runRow(session, {"GENERER_SCHEMA_TYPE_B", path, "Data", "C1"});
    // The result gives the row in Info1 and the reason in Info2; the name of the symbol is found
    // only in the journal.
    EXPECT_EQ(result.Info1, "Erreur dans le fichier de donnée ( Ligne: 1 )");
    EXPECT_EQ(result.Info2,
              "Le symbole à modifier (colonne B) est introuvable sur ce typique ( modèle)");
    EXPECT_THAT(journalText(), HasSubstr("Nom du symbole (colonne B): K7"));
}

} // namespace

} // namespace quimbel::macro
