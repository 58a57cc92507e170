/*
 * Checks what a link in a text displays, from the workbook on disk to the string that the renderer
 * receives. A test writes the workbook, opens a schematic linked to it, and asks the resolver
 * built from the window's paint options. The cases cover found and absent targets, a workbook that
 * changes, is missing or has moved, and breaking the link for good.
 */
#include "core/formats/workbook/workbook_file.h"
#include "core/model/schematic/file/schematic_file.h"
#include "core/model/schematic/links/link_breaking.h"
#include "core/render/paint_options.h"
#include "core/render/text_resolver.h"
#include "schematic_editor/files/schematic_files.h"
#include "support/foundation/scripted_messages.h"
#include "support/foundation/test_environment.h"
#include "support/schematic_editor/zarvel_test.h"

namespace quimbel::zarvel {
namespace {

using test::scratchPath;

class LinkedWorkbookTest : public ZarvelTest {
protected:
    static void writePrices(const QString& value)
    {
        Workbook workbook;
        workbook.addSheet("Notes").appendRow({{"Armoire"}});
        workbook.addSheet("Tarif").setCell(1, 11, {value});
        workbook.names = {{"Prix", "Tarif", 1, 11}};
        writeWorkbook(workbook, scratchPath("tarif.xlsx"));
    }

    // Messages raised by the opening must be scripted before this call.
    void openLinked(TEmplacementXLS place = TEmplacementXLS::exlsSchema)
    {
        TSchema linked = Sketch();
        // With exlsSchema the folder in this path does not count: the workbook is found beside the
        // schematic. With exlsAutre the path itself is tried, and the file beside the schematic is
        // only offered.
        linked.LiaisonXLS = {true, "D:\\Affaires\\tarif.xlsx", TNatureLiaisonXLS::nxlsPermanente,
                             place};
        linked.ListT.push_back(TTexte(0, {4000, 4000}, "#Tarif#B12", {}, alignLeft, {}));
        writeSchematic(linked, scratchPath("lié.kvs"));
        ASSERT_TRUE(frame().files().open(scratchPath("lié.kvs")));
    }

    // When the resolver gives no value, the text of the link itself is returned, so an unlinked
    // document shows "#A1" as "#A1".
    QString shown(const QString& link)
    {
        return resolverOf(window().paintOptions()).cell(link).value_or(LinkedValue{link}).text;
    }
};

TEST_F(LinkedWorkbookTest, LinksShowTheirCellOrWhatIsMissing)
{
    writePrices("12 Ω");
    openLinked();
    // A link without a sheet name reads the first sheet, so "#A1" gives "Armoire" from "Notes".
    // Absent targets give an error text, not an empty one.
    const std::pair<QString, QString> cases[] = {{"#A1", "Armoire"},
                                                 {"#Tarif#B12", "12 Ω"},
                                                 {"#@Prix", "12 Ω"},
                                                 {"#Tarif@Prix", "12 Ω"},
                                                 {"#Autre#B12", "Erreur XLS(Feuille absente)"},
                                                 {"#Z99", "Erreur XLS(Case absente)"},
                                                 {"#@Total", "Erreur XLS(Nom de case absent)"}};
    for (const auto& [link, text] : cases)
        EXPECT_EQ(shown(link), text);

    // The file changes while the schematic is open; the new value is expected after the "u" key.
    writePrices("15 Ω");
    type("u");
    EXPECT_EQ(shown("#@Prix"), "15 Ω");
}

TEST_F(LinkedWorkbookTest, AMissingWorkbookDoesNotStopTheOpening)
{
    ScriptedMessages messages;
    messages.expect("tarif.xlsx: Fichier non trouvé");
    openLinked();
    EXPECT_EQ(shown("#A1"), "Erreur XLS(Fichier absent)");
}

TEST_F(LinkedWorkbookTest, AWorkbookMovedWithItsSchematicIsOffered)
{
    writePrices("12 Ω");
    ScriptedMessages messages;
    messages.expect("Voulez-vous utiliser ce fichier", Answer::Yes).expect("est donc maintenant");
    openLinked(TEmplacementXLS::exlsAutre);
    EXPECT_EQ(shown("#@Prix"), "12 Ω");
}

TEST_F(LinkedWorkbookTest, BreakingTheLinkWritesTheValuesAndCanBeUndone)
{
    // The line break in the cell becomes a space once the value is written into the text.
    writePrices("deux\nlignes");
    openLinked();
    SchematicEdit edit(window(), "Rompre");
    ASSERT_TRUE(ModifierLiaisonXLS_SD(edit.document()));
    edit.commit();
    EXPECT_EQ(schema().ListT[0].Text[0], "deux lignes");
    // The link is no longer active, so "#A1" is plain text; undoing restores the link as well as
    // the text.
    EXPECT_EQ(shown("#A1"), "#A1");

    run(Cmd::Undo);
    EXPECT_EQ(shown("#A1"), "Armoire");
}

} // namespace
} // namespace quimbel::zarvel
