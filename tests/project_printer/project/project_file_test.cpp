/*
 * Checks that a TFusion project survives being written and read back, and that its three folio
 * lists keep their entries straight. sampleProject builds a small project in memory, EcrireFichier
 * writes it to a scratch path, and the result is judged twice: as text lines and through
 * LireFichier into a second TFusion. LireFichier takes its path from FileName, so that field has
 * to be set before the read. The list tests need no file and work on the same sample with an empty
 * path.
 */
#include "core/foundation/error.h"
#include "core/foundation/files/text_file.h"
#include "project_printer/project/project.h"
#include "support/foundation/test_environment.h"
#include "support/model/sketch.h"

#include <gmock/gmock.h>

#include <QFile>

namespace quimbel::tessup {
namespace {

using enum TNatureFolio;

void addEntry(TListFolioFusion& list, TNatureFolio nature, const QString& name, int index)
{
    // The folio pointer is null, so an entry is known only by nature, name and index until
    // ActualiserChampTFolio links it.
    list.AddNewFolioFusion({nullptr, nature, name}, index);
}

/// A schematic and a cabinet, one entry in each side list and two in the merged order.
TFusion sampleProject(const QString& path)
{
    TFusion project;
    project.FileName = path;
    // The two flags are LectureOK and FichierSale. The schematic sets both and the cabinet
    // neither, so a read shows which of them the file keeps.
    project.FichierSch = {"/projets/Machine.kvs", true, true};
    project.FichierArm = {"/projets/Machine.mkvu", false, false};
    addEntry(project.LFusionSch, nfSchema, "1 - 02 - Puissance", 1);
    addEntry(project.LFusionArm, nfArmoire, "0 - 01 - Porte", 0);
    // The merged entries are added with index 1 before index 0, so file order and index order
    // differ and a sort has something to do.
    addEntry(project.LFusion, nfArmoire, "1 - 02 - Plaque", 1);
    addEntry(project.LFusion, nfSchema, "0 - 01 - Commande", 0);
    return project;
}

std::vector<std::tuple<TNatureFolio, QString, int>> contents(const TListFolioFusion& list)
{
    // The folio pointer is left out, because a list read from a file has none to compare.
    std::vector<std::tuple<TNatureFolio, QString, int>> found;
    for (const auto& entry : list)
        found.emplace_back(entry->Folio.Nature, entry->Folio.Nom, entry->Index);
    return found;
}

QStringList fileLines(const QString& path)
{
    QStringList lines = readTextFile(path).split("\r\n");
    // This drops the empty string after the last line break, and with it any blank line inside the
    // file. A position in the result therefore counts non-empty lines.
    lines.removeAll(QString());
    return lines;
}

TEST(ProjectFile, TheFileHoldsItsBlocksInOrderAndComesBackWhole)
{
    const QString path = test::scratchPath("Machine.zvp");
    sampleProject(path).EcrireFichier();
    const QStringList lines = fileLines(path);
    const QStringList expected = fileLines(test::sourcePath("project_printer/project/Machine.zvp"));
    ASSERT_EQ(lines.size(), expected.size());
    // The sizes were asserted equal first, so both lists can be indexed alike. Positions 6 to 8,
    // which are the seventh to ninth lines, are skipped.
    for (int line = 0; line < lines.size(); ++line) {
        // The system lines tell where the file was written.
        if (line < 6 || line > 8) {
            EXPECT_EQ(lines[line], expected[line]) << "line " << line + 1;
        }
    }

    TFusion read;
    read.FileName = path;
    read.LireFichier();
    const TFusion written = sampleProject(path);
    EXPECT_EQ(read.FichierSch.Fichier, written.FichierSch.Fichier);
    EXPECT_TRUE(read.FichierSch.LectureOK);
    EXPECT_FALSE(read.FichierSch.FichierSale) << "not stored";
    EXPECT_FALSE(read.FichierArm.LectureOK);
    // Pointers to members let one loop compare the same list in both projects.
    for (const auto list : {&TFusion::LFusionSch, &TFusion::LFusionArm, &TFusion::LFusion})
        EXPECT_EQ(contents(read.*list), contents(written.*list));
    for (const auto& entry : read.LFusion)
        EXPECT_EQ(entry->Folio.Folio, nullptr);
}

TEST(ProjectFile, AnEmptyProjectWithOnlyACabinetKeepsAnEmptySchematicLine)
{
    const QString path = test::scratchPath("Armoire.zvp");
    TFusion project;
    project.FileName = path;
    project.FichierArm = {"/projets/Armoire.mkvu", true, false};
    project.EcrireFichier();
    const QStringList lines = fileLines(path);
    // The first nine lines, up to the last system line, are skipped. A schematic without a path
    // still gets its line, with an empty name before the first separator; this keeps the cabinet
    // on the second line, where its true LectureOK shows as the first 1.
    EXPECT_EQ(lines.mid(9), QStringList({"¤#FichierFusion¤", "·0·0·0·",
                                         "/projets/Armoire.mkvu·1·0·0·", "¤#FIN¤"}));
    TFusion read;
    read.FileName = path;
    read.LireFichier();
    EXPECT_TRUE(read.FichierSch.Fichier.isEmpty());
    EXPECT_FALSE(read.FichierSch.LectureOK);
    EXPECT_TRUE(read.LFusion.empty() && read.LFusionSch.empty() && read.LFusionArm.empty());
}

TEST(ProjectFile, ADamagedLineNamesTheFileAndTheLineAndChangesNothing)
{
    const QString path = test::scratchPath("Abime.zvp");
    sampleProject(path).EcrireFichier();
    const QString good = readTextFile(path);
    struct Case {
        QString line;
        const char* fault;
    };
    // Each case spoils one field of the merged cabinet entry, whose whole line reads "1·1 - 02 -
    // Plaque·1·0·0·": nature 1, the name, then index 1. Nature 2 and index -1 are valid numbers,
    // so they fail on range and not on conversion.
    for (const Case& damage : {Case{"x·1 - 02 - Plaque·1·0·0·", "nature"},
                               Case{"2·1 - 02 - Plaque·1·0·0·", "nature out of range"},
                               Case{"1·1 - 02 - Plaque·-1·0·0·", "negative index"},
                               Case{"1·1 - 02 - Plaque·un·0·0·", "index"}}) {
        QString text = good;
        text.replace("1·1 - 02 - Plaque·1·0·0·", damage.line);
        writeTextFile(path, text, TextEncoding::Utf8);
        // Found by searching for the damaged text, then made one-based, as the error message
        // counts lines from 1.
        const int lineNumber = int(fileLines(path).indexOf(damage.line)) + 1;

        TFusion project = sampleProject(path);
        // The damaged file still names a schematic. Clearing the field first makes a partly
        // applied read visible, since it would fill the name in.
        project.FichierSch = {};
        try {
            project.LireFichier();
            ADD_FAILURE() << damage.fault;
        } catch (const Error& error) {
            EXPECT_THAT(error.message().toStdString(),
                        testing::AllOf(testing::HasSubstr("Abime.zvp"),
                                       testing::HasSubstr(std::to_string(lineNumber))))
                << damage.fault;
        }
        EXPECT_TRUE(project.FichierSch.Fichier.isEmpty()) << damage.fault;
        EXPECT_EQ(project.LFusion.size(), 2) << damage.fault;
    }
}

TEST(ProjectLists, PresenceSortingAndCountsGoByNatureAndIndex)
{
    TFusion project = sampleProject({});
    TListFolioFusion& merged = project.LFusion;
    // The merged list now holds cabinet 1, schematic 0 and schematic 3, in that order. Index 3
    // exists for the schematic alone, which shows that a lookup needs nature and index together.
    addEntry(merged, nfSchema, "3", 3);
    EXPECT_TRUE(merged.FolioPresent(nfSchema, 3));
    EXPECT_FALSE(merged.FolioPresent(nfArmoire, 3));
    EXPECT_EQ(merged.Nombre(nfSchema), 2);
    EXPECT_EQ(merged.NombreFolioMK(), 1);
    EXPECT_EQ(merged.FolioDansListe(nfSchema), TSetFolio({0, 3}));
    EXPECT_TRUE(project.LFusionSch.FolioDansListe(nfArmoire).empty());

    // Code 2 leaves the order as it was, so index 1 is still first. Code 1 then sorts by index to
    // 0, 1, 3.
    merged.TrierSelonOrdre(2);
    EXPECT_EQ(merged[0].Index, 1) << "only code 1 sorts";
    merged.TrierSelonOrdre(1);
    EXPECT_EQ(merged[0].Folio.Nom, "0 - 01 - Commande");
    EXPECT_EQ(merged[2].Index, 3);

    // Position 2 is schematic 3 after the sort. Removing it must also update what FolioPresent
    // looks up.
    merged.take(2);
    EXPECT_FALSE(merged.FolioPresent(nfSchema, 3)) << "a taken entry leaves the index";
}

TEST(ProjectLists, RelinkingFollowsTheOpenDocumentsAndKeepsNamesOfMissingFolios)
{
    TFusion project = sampleProject({});
    const TSchema schema = Sketch(2).schema();
    project.ActualiserChampTFolio(&schema, nullptr);
    EXPECT_EQ(project.LFusion[1].Folio.Folio, &schema.folio(0));
    EXPECT_EQ(project.LFusion[0].Folio.Folio, nullptr) << "no cabinet is open";

    // Index 7 lies beyond the two folios of the sketch, so relinking finds nothing for this entry
    // and the renaming leaves "Ancien" alone. The entry with index 1 does find its folio and takes
    // the name "Folio 2".
    addEntry(project.LFusionSch, nfSchema, "Ancien", 7);
    project.LFusionSch.ActualiserChampTFolio(&schema, nullptr);
    project.LFusionSch.CompositionNomFolio = {.Nom = true};
    project.LFusionSch.ActualiserNomFolio();
    EXPECT_EQ(project.LFusionSch[0].Folio.Nom, "Folio 2");
    EXPECT_EQ(project.LFusionSch[1].Folio.Nom, "Ancien");

    // Init resets the two file records only; the merged list keeps its two entries.
    project.Init();
    EXPECT_TRUE(project.FichierSch.Fichier.isEmpty() && project.FichierArm.Fichier.isEmpty());
    EXPECT_FALSE(project.FichierSch.LectureOK);
    EXPECT_EQ(project.LFusion.size(), 2) << "the lists stay";
}

} // namespace
} // namespace quimbel::tessup
