/*
 * Checks the operations that work on a project together with its open documents: moving entries
 * between the side lists and the merged list, reconciling the lists after a document gained or
 * lost folios, and filling title blocks. projectOf puts every folio in its side list first, and
 * each test moves entries on from there. An entry refers to its folio by index, so a changed
 * document has to go through reconcileDocument before the lists match it again. Title-block
 * numbers follow the merged order, which is why the moves come before the numbering.
 */
#include "core/model/cabinet/cabinet.h"
#include "core/model/cabinet/file/cabinet_file.h"
#include "core/model/schematic/file/schematic_file.h"
#include "core/model/schematic/schematic.h"
#include "project_printer/project/document_reread.h"
#include "project_printer/project/folio_operations.h"
#include "project_printer/project/merge_moves.h"
#include "support/foundation/test_environment.h"
#include "support/model/sketch.h"

#include <gmock/gmock.h>

namespace quimbel::tessup {
namespace {

using enum TNatureFolio;

TArmoire cabinetOf(int folios)
{
    TArmoire cabinet;
    for (int folio = 0; folio < folios; ++folio)
        cabinet.ListFo.push_back(TFolioMK());
    return cabinet;
}

/// Both documents' folios in their side lists.
TFusion projectOf(const TSchema& schema, const TArmoire& cabinet)
{
    TFusion project;
    project.LFusionSch.InitDepuisDocument(schema, nfSchema);
    project.LFusionArm.InitDepuisDocument(cabinet, nfArmoire);
    return project;
}

std::vector<std::pair<TNatureFolio, int>> order(const TListFolioFusion& list)
{
    // Nature and index identify an entry, so names are left out of the comparison.
    std::vector<std::pair<TNatureFolio, int>> found;
    for (const auto& entry : list)
        found.emplace_back(entry->Folio.Nature, entry->Index);
    return found;
}

TEST(MergeMoves, EntriesMoveAsTheButtonsAndDropsSay)
{
    const TSchema schema = Sketch(4).schema();
    const TArmoire cabinet = cabinetOf(3);
    TFusion project = projectOf(schema, cabinet);

    // The rows are given as 3, 1 but arrive as 1, 3: a group keeps its list order whatever the
    // order of selection.
    moveToMerged(project, nfSchema, {3, 1});
    EXPECT_EQ(order(project.LFusion), (std::vector{std::pair(nfSchema, 1), {nfSchema, 3}}));
    EXPECT_EQ(order(project.LFusionSch), (std::vector{std::pair(nfSchema, 0), {nfSchema, 2}}));

    moveAllToMerged(project, nfArmoire);
    // Row 0 of the schematic side is folio 0, and position -1 appends. The merged list becomes
    // schematic 1, 3, cabinet 0, 1, 2, schematic 0.
    dropIntoMerged(project, nfSchema, 0, -1);
    EXPECT_EQ(project.LFusion[5].Index, 0) << "schematic folio 0 below cabinet folio 2";
    EXPECT_EQ(project.LFusion[4].Index, 2);

    // Row 2 holds cabinet folio 0, which has no place on the schematic side. The drop is refused
    // and all six entries stay.
    EXPECT_FALSE(dropOnSide(project, nfSchema, 2)) << "a cabinet entry on the schematic side";
    EXPECT_EQ(project.LFusion.size(), 6);

    // Dropping row 0 before row 3 gives 2 and not 3, because taking the entry out first shifts the
    // later rows up by one. The returned value is the entry's new row.
    EXPECT_EQ(reorderMerged(project, 0, 3), 2);
    EXPECT_EQ(project.LFusion[2].Index, 1);
    EXPECT_EQ(reorderMerged(project, 0, -1), 5) << "below the last line";

    // The schematic entries leave the merged list in the order 1, 0, 3 and join folio 2. The side
    // list still ends up sorted by index.
    moveAllToSide(project, nfSchema);
    EXPECT_EQ(order(project.LFusion),
              (std::vector{std::pair(nfArmoire, 0), {nfArmoire, 1}, {nfArmoire, 2}}));
    EXPECT_EQ(order(project.LFusionSch),
              (std::vector{std::pair(nfSchema, 0), {nfSchema, 1}, {nfSchema, 2}, {nfSchema, 3}}));

    // Rows 0 and 2 of the merged list go back together, leaving cabinet folio 1 there.
    moveToSides(project, {0, 2});
    EXPECT_EQ(order(project.LFusionArm), (std::vector{std::pair(nfArmoire, 0), {nfArmoire, 2}}));
}

TEST(DocumentReread, LostFoliosAreReportedFromEitherListAndNewOnesJoinTheSide)
{
    TSchema schema = Sketch(5).schema();
    const TArmoire cabinet = cabinetOf(0);
    TFusion project = projectOf(schema, cabinet);
    // Folios 0 and 4 are now merged while 1, 2 and 3 stay on the side. Losing folios 4 and 3 thus
    // takes one entry from each list.
    moveToMerged(project, nfSchema, {4, 0});
    // The higher position goes first; removing folio 3 first would leave nothing at position 4.
    schema.ListFo.removeAt(4);
    schema.ListFo.removeAt(3);

    const RereadReport lost = reconcileDocument(project, schema, nfSchema);
    EXPECT_EQ(lost.removed.size(), 2);
    EXPECT_TRUE(lost.added.empty());
    const QString message = rereadMessage(lost, nfSchema);
    EXPECT_THAT(message.toStdString(), testing::HasSubstr("Folio(s) supprimé(s): \r"));
    for (const QString& line : lost.removed)
        EXPECT_TRUE(message.contains(line + '\r'));
    EXPECT_EQ(order(project.LFusion), (std::vector{std::pair(nfSchema, 0)}));

    // The document grows from three folios back to five, so the new entries have indexes 3 and 4
    // and follow 1 and 2 on the side.
    schema.ListFo.appendDefault();
    schema.ListFo.appendDefault();
    const RereadReport gained = reconcileDocument(project, schema, nfSchema);
    EXPECT_EQ(gained.added.size(), 2);
    EXPECT_EQ(project.LFusionSch[project.LFusionSch.size() - 1].Index, 4) << "appended last";
    EXPECT_EQ(rereadMessage(reconcileDocument(project, schema, nfSchema), nfSchema),
              "Actualisation du schéma KVS: \r\rAucun folio ajouté ou supprimé");
}

QStringList fieldTexts(const TFolio& folio)
{
    QStringList texts;
    for (const TTexte& text : folio.LCartoucheTex)
        texts << text.Text[0];
    return texts;
}

TEST(FolioOperations, TheCopiedTitleBlockNumbersEveryFolioInMergedOrder)
{
    constexpr int folios = 250;
    TSchema schema = Sketch(folios).schema();
    TArmoire cabinet = cabinetOf(folios);
    // Codes 0, 1 and 2 show the folio number with at least one, two or three digits; codes 3, 4
    // and 5 show the folio count. Only schematic folio 2 gets these fields, so finding them
    // elsewhere proves the copy.
    for (const int code : {0, 1, 2, 3, 4, 5}) {
        TTexte field(2, {1000 * code, 20000}, "?", "", 0, {});
        field.IndexChamp = code;
        schema.folio(2).LCartoucheTex.push_back(field);
    }
    TFusion project = projectOf(schema, cabinet);
    // The cabinet is moved first and takes numbers 1 to 250. Schematic folio n then has number 251
    // + n: folio 2 is 253 and the last, folio 249, is 500.
    moveAllToMerged(project, nfArmoire);
    moveAllToMerged(project, nfSchema);
    const OpenDocuments documents{&schema, &cabinet};

    const ChangedFolios copied = CopierCartouche(project, documents, 2);
    // The count covers every folio of the document, including the one that the title block came
    // from.
    EXPECT_EQ(copied.schema, folios);
    EXPECT_EQ(copied.armoire, folios);
    numberInMergedOrder(project, documents, {.numero = true, .nombre = true});

    EXPECT_EQ(fieldTexts(cabinet.folio(0)), QStringList({"1", "01", "001", "500", "500", "500"}));
    EXPECT_EQ(fieldTexts(schema.folio(2)), QStringList({"253", "253", "253", "500", "500", "500"}));
    EXPECT_EQ(fieldTexts(schema.folio(folios - 1)),
              QStringList({"500", "500", "500", "500", "500", "500"}));

    // The editors read the documents back with their own readers.
    const QString schemaPath = test::scratchPath("fusion.kvs");
    const QString cabinetPath = test::scratchPath("fusion.mkvu");
    writeSchematic(schema, schemaPath);
    writeCabinet(cabinet, cabinetPath);
    const TSchema schemaRead = readSchematic(schemaPath);
    const TArmoire cabinetRead = readCabinet(cabinetPath);
    EXPECT_EQ(fieldTexts(cabinetRead.folio(0)),
              QStringList({"1", "01", "001", "500", "500", "500"}));
    EXPECT_EQ(fieldTexts(cabinetRead.folio(folios - 1)),
              QStringList({"250", "250", "250", "500", "500", "500"}));
    EXPECT_EQ(fieldTexts(schemaRead.folio(2)),
              QStringList({"253", "253", "253", "500", "500", "500"}));

    // A null document is skipped, although its folios are still in the merged list.
    EffacerCartouches(project, {nullptr, &cabinet});
    EXPECT_TRUE(cabinet.folio(0).LCartoucheTex.empty());
    EXPECT_FALSE(schema.folio(0).LCartoucheTex.empty()) << "no schematic was given";
}

} // namespace
} // namespace quimbel::tessup
