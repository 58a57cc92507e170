/*
 * Replaces and rewrites links in schematic texts that point at workbook cells, and resolves links
 * by cell name. Three scratch workbooks share a sheet and a cell but differ in value, so the text
 * obtained tells which file was read. Failures are looked for in the journal, which has to be
 * emptied before the operation under test. The named-cell test needs no file: it passes a workbook
 * held in memory.
 */
#include "core/formats/workbook/workbook_file.h"
#include "core/foundation/journal/journal.h"
#include "core/model/schematic/links/link_operations.h"
#include "core/model/schematic/links/linked_cells.h"
#include "core/model/schematic/schematic.h"
#include "support/foundation/test_environment.h"
#include "support/model/sketch.h"

#include <gmock/gmock.h>

namespace quimbel {
namespace {

using test::scratchPath;

/// A workbook of one sheet "Tarif" whose B1 holds `value`.
void writeWorkbookWith(const QString& name, const QString& value)
{
    Workbook workbook;
    // Column first, then row, both from zero: (1, 0) is B1, and (1, 11) would be B12.
    workbook.addSheet("Tarif").setCell(1, 0, {value});
    writeWorkbook(workbook, scratchPath(name));
}

class LinkOperations : public testing::Test {
protected:
    LinkOperations()
    {
        // The schematic is given a path in the workbooks' folder, because the links name their
        // files without one.
        schema_->FileName = scratchPath("schéma.kvs");
        schema_->LiaisonXLS = {true, "tarif.xlsx", TNatureLiaisonXLS::nxlsSurDemande,
                               TEmplacementXLS::exlsSchema};
        writeWorkbookWith("tarif.xlsx", "du schéma");
        writeWorkbookWith("composants.xlsx", "du symbole");
        writeWorkbookWith("autre.xlsx", "du lien");
    }

    void replace(const LinkScope& scope)
    {
        // Emptied first, so that page() holds only what this replacement reports.
        journal().EffacerTout();
        RemplacerLiensXLS(schema_.schema(), scope, LiaisonXLS_Fichier(schema_.schema()));
    }

    QString page() const { return journal().lines().join('\n'); }

    // Built before the constructor's body runs, which sets its file name and link. The text names
    // no file, so it falls to the schematic's workbook.
    Sketch schema_ = Sketch().coil("KM1", {4000, 4000}).text("#Tarif#B1", {8000, 4000});
};

TEST_F(LinkOperations, EachLinkIsReplacedFromItsOwnFileTheSymbolsOrTheSchematics)
{
    TSymbole& coil = schema_->ListS[0];
    // Champ[3] and the schematic's text hold the same link. Only the symbol has a file of its own,
    // so one gives "du symbole" and the other "du schéma".
    coil.LienExterne.Fichier1 = "composants.xlsx";
    coil.Champ[3].Text = "#Tarif#B1";
    coil.Champ[4].Text = "#autre.xlsx#Tarif#B1";
    coil.Champ[5].Text = "#@Prix";
    coil.Champ[6].Text = "#absent.xlsx#Tarif#B1";
    coil.Champ[7].Text = "#notes.txt#Tarif#B1";
    // Opening for writing creates the file, empty. It must exist, or the refusal would be for its
    // absence and not for its extension.
    QFile(scratchPath("notes.txt")).open(QIODevice::WriteOnly);
    replace(
        {.symbols = {.ofFolios = true}, .texts = {.ofFolios = true}, .folios = TSetFolio::all(1)});

    EXPECT_EQ(coil.Champ[3].Text, "du symbole");
    EXPECT_EQ(coil.Champ[4].Text, "du lien");
    EXPECT_EQ(coil.Champ[5].Text, "#@Prix") << "a link by cell name is kept";
    EXPECT_EQ(coil.Champ[6].Text, "#absent.xlsx#Tarif#B1");
    EXPECT_EQ(coil.Champ[7].Text, "#notes.txt#Tarif#B1");
    EXPECT_EQ(schema_->ListT[0].Text[0], "du schéma") << "a text has no symbol's file";
    EXPECT_THAT(page().toStdString(), testing::HasSubstr("Erreur lien XLS: Fichier absent"));
    EXPECT_THAT(page().toStdString(),
                testing::HasSubstr("Erreur lien XLS: Extension de fichier non valide"));
}

TEST_F(LinkOperations, TheOpenersCopyStandsForItsObjectAndOnlyTheChosenFamiliesChange)
{
    TDefCable first(0);
    first.Repere.Text = "#Tarif#B1";
    // Two equal cables: only the index 1 given with the copy tells which one it stands for.
    schema_->ListDCa.push_back(first);
    schema_->ListDCa.push_back(first);
    TDefCable copy = schema_->ListDCa[1];
    // Column 2 from zero is C, so B1 becomes C1. No action is given for the row, which stays.
    TModificationLienXLS change{.ActionCo = TLienXLSAction::action_IR, .Selection = {.Colonne = 2}};
    ModifierLienXLS(schema_.schema(),
                    {.owners = {.DefC = {&copy, 1}}, .cables = {.own = true}, .folios = {}}, change,
                    {});
    EXPECT_EQ(copy.Repere.Text, "#Tarif#C1");
    EXPECT_EQ(schema_->ListDCa[1].Repere.Text, "#Tarif#B1") << "the opener writes its copy";
    EXPECT_EQ(schema_->ListDCa[0].Repere.Text, "#Tarif#B1");
    EXPECT_EQ(schema_->ListT[0].Text[0], "#Tarif#B1");
}

TEST_F(LinkOperations, ANewTextThatTheFileCouldNotHoldLeavesTheLink)
{
    schema_->ListT[0].Text[0] = "#Tarif@Prix";
    journal().EffacerTout();
    // The new name holds ¤, a mark of the file format.
    ModifierLienXLS(
        schema_.schema(), {.texts = {.ofFolios = true}, .folios = TSetFolio::all(1)},
        {.ActionNo = TLienXLSAction::action_CNom, .NomCaseInitial = "prix", .NomCaseFinal = "P¤x"},
        {});
    EXPECT_EQ(schema_->ListT[0].Text[0], "#Tarif@Prix");
    // Tells a refused change from a link that was never matched, which would also leave the text
    // as it was.
    EXPECT_THAT(page().toStdString(), testing::HasSubstr("Erreur importante"));
}

TEST(NamedCells, CompleteTheirLinkWithWhereTheNameLies)
{
    TSchema schema;
    schema.LiaisonXLS = {true, "tarif.xlsx", TNatureLiaisonXLS::nxlsPermanente};
    Workbook workbook;
    workbook.addSheet("Tarif").setCell(1, 11, {"12 Ω"});
    workbook.names = {{"Prix", "Tarif", 1, 11}};

    TLienXLS link;
    // Parsing comes first: the call that follows completes this same link with the sheet, column
    // and row it finds.
    AnalyserCodeTexte("#tarif@Prix", link);
    EXPECT_EQ(TexteLienXLSNom(schema, "#tarif@Prix", &workbook, link), "12 Ω");
    EXPECT_EQ(link.Valeur.Feuille, "Tarif") << "as the workbook spells it";
    EXPECT_EQ(std::pair(link.Valeur.Colonne, link.Valeur.Ligne), std::pair(1, 11));
    EXPECT_TRUE(link.has(data_Colonne) && link.has(data_Ligne));

    AnalyserCodeTexte("#Autre@Prix", link);
    EXPECT_EQ(TexteLienXLSNom(schema, "#Autre@Prix", &workbook, link),
              "Erreur XLS(Feuille absente)");
    // On failure the sheet carries the error text and the position is -1, -1.
    EXPECT_EQ(link.Valeur.Feuille, "Erreur XLS(Feuille absente)");
    EXPECT_EQ(std::pair(link.Valeur.Colonne, link.Valeur.Ligne), std::pair(-1, -1));

    AnalyserCodeTexte("#@Total", link);
    EXPECT_EQ(TexteLienXLSNom(schema, "#@Total", &workbook, link),
              "Erreur XLS(Nom de case absent)");
    EXPECT_EQ(TexteLienXLSNom(schema, "#@Total", nullptr, link), "Erreur XLS(Fichier absent)");
    // Under this nature the text comes back as it stands, though the workbook has "Prix".
    schema.LiaisonXLS.Nature = TNatureLiaisonXLS::nxlsSurDemande;
    EXPECT_EQ(TexteLienXLSNom(schema, "#@Prix", &workbook, link), "#@Prix");
}

} // namespace
} // namespace quimbel
