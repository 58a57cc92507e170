/*
 * Checks the commands that place and remove symbols, place blocks and break up table cells, by
 * running single rows on a schematic built in memory. The fixture puts a K1 on each of three
 * folios and a K2 on the second, so the number of K1 left tells what a removal did. Rows give a
 * folio by its order, counted from one, or by its number, while symbols hold an index counted from
 * zero.
 */
#include "core/model/macro/symbol_commands.h"

#include "core/foundation/journal/journal.h"
#include "core/model/document/block/folio_block.h"
#include "macro_fixture.h"
#include "support/foundation/test_environment.h"
#include "support/model/sketch.h"

#include <gmock/gmock.h>

namespace quimbel::macro {

namespace {

using namespace test;
using ::testing::HasSubstr;

struct PlacedSymbols : ::testing::Test {
    PlacedSymbols()
    {
        // The first coil goes to folio 0, where a sketch begins; on() then chooses the folio for
        // the coils after it.
        session.SchMacro = std::make_unique<TSchema>(Sketch(3)
                                                         .coil("K1", {4000, 4000})
                                                         .on(1)
                                                         .coil("K1", {4000, 4000})
                                                         .coil("K2", {8000, 4000})
                                                         .on(2)
                                                         .coil("K1", {4000, 4000}));
        session.Variables.Variable_Dossier_XSY = folder;
        writeCoilSymbol(folder, "relais.xsy");
        journal().EffacerTout();
    }

    TSchema& schema() { return *session.SchMacro; }
    int named(const QString& name)
    {
        // Names are compared exactly, so "k1" would not count as "K1".
        return int(std::count_if(schema().ListS.begin(), schema().ListS.end(),
                                 [&](const TSymbole& symbol) { return symbol.Nom() == name; }));
    }

    MacroSession session;
    QString folder = scratchFolder("symboles");
};

TEST_F(PlacedSymbols, ASymbolIsPlacedByItsOriginOnTheFolioOfItsOrder)
{
    // Order 3 is index 2. The semicolon after the second coordinate is accepted, though a third
    // value is not.
    EXPECT_TRUE(runRow(session, {"AJOUTER_SYMBOLE", "relais.xsy", "3", "KA9", "1000;2000;"}).ok());
    const TSymbole& placed = schema().ListS.back();
    EXPECT_EQ(placed.Nom(), "KA9");
    EXPECT_EQ(placed.Folio, 2);
    EXPECT_EQ(placed.Origine, (TPoint{1000, 2000}));
    EXPECT_THAT(journalText(), HasSubstr("Folio.03, Pos.: [1000,2000]"));
}

TEST_F(PlacedSymbols, PlacingRefusesBadFilesFoliosAndPositions)
{
    // The orders "0" and "4" lie just outside the three folios. A position must be two whole
    // numbers: one, three or a letter are refused with the same text.
    const std::vector<std::pair<QStringList, QString>> cases{
        {{"AJOUTER_SYMBOLE", "relais.xsy", "1", "K"},
         "Paramètre absent ( Position du symbole absente )"},
        {{"AJOUTER_SYMBOLE", "relais.kvb", "1", "K", "0;0"},
         "Paramètre non valide ( Extension du fichier symbole non valide )"},
        {{"AJOUTER_SYMBOLE", "absent.xsy", "1", "K", "0;0"},
         "Paramètre non valide ( Fichier symbole introuvable )"},
        {{"AJOUTER_SYMBOLE", "relais.xsy", "0", "K", "0;0"},
         "Paramètre non valide ( Numéro d'ordre du folio non valide )"},
        {{"AJOUTER_SYMBOLE", "relais.xsy", "4", "K", "0;0"},
         "Paramètre non valide ( Numéro d'ordre du folio non valide )"},
        {{"AJOUTER_SYMBOLE", "relais.xsy", "1", "K", "1000"},
         "Paramètre non valide ( Position du symbole non valide )"},
        {{"AJOUTER_SYMBOLE", "relais.xsy", "1", "K", "1000;2000;3000"},
         "Paramètre non valide ( Position du symbole non valide )"},
        {{"AJOUTER_SYMBOLE", "relais.xsy", "1", "K", "a;2000"},
         "Paramètre non valide ( Position du symbole non valide )"},
    };
    for (const auto& [row, info] : cases)
        EXPECT_EQ(runRow(session, row).Info1, info) << row.join(' ').toStdString();
    // Only the fixture's four symbols are left, so none of the refused rows placed anything.
    EXPECT_EQ(schema().ListS.size(), 4);
}

TEST_F(PlacedSymbols, APositionBeyondTheModelsRangeFailsAndAddsNothing)
{
    const TSchema before = schema();
    // Each coordinate fits a 32-bit integer, whose largest value is 2147483647, so the text is
    // read as a valid position. Only 647 units remain above it, and the failure comes while
    // placing, as an execution error rather than a bad parameter.
    const TLastErreur result =
        runRow(session, {"AJOUTER_SYMBOLE", "relais.xsy", "1", "K", "2147483000;2147483000"});
    EXPECT_EQ(result.Valeur, TValeurErreur::eErreurExecution);
    EXPECT_EQ(schema(), before);
}

TEST_F(PlacedSymbols, SymbolsAreRemovedByTheirExactName)
{
    // Finding no symbol of that name is not an error: the row succeeds, and the journal says that
    // nothing was found.
    EXPECT_TRUE(runRow(session, {"SUPPRIMER_SYMBOLE", "k1"}).ok());
    EXPECT_EQ(named("K1"), 3);
    EXPECT_THAT(journalText(), HasSubstr("k1: Aucun symbole de ce nom trouvé"));

    // An order past the last folio also succeeds and removes nothing, unlike an unknown folio
    // number, which is refused.
    EXPECT_TRUE(runRow(session, {"SUPPRIMER_SYMBOLE_SUR_FOLIO_ORDRE", "K1", "99"}).ok());
    EXPECT_EQ(named("K1"), 3);
    // Order 2 clears index 1, number "03" clears index 2, and the removal without a folio takes
    // the K1 still on index 0: 3, 2, 1, 0.
    EXPECT_TRUE(runRow(session, {"SUPPRIMER_SYMBOLE_SUR_FOLIO_ORDRE", "K1", "2"}).ok());
    EXPECT_EQ(named("K1"), 2);
    EXPECT_TRUE(runRow(session, {"SUPPRIMER_SYMBOLE_SUR_FOLIO_NUMERO", "K1", "03"}).ok());
    EXPECT_EQ(named("K1"), 1);
    EXPECT_TRUE(runRow(session, {"SUPPRIMER_SYMBOLE", "K1"}).ok());
    EXPECT_EQ(named("K1"), 0);
    EXPECT_EQ(named("K2"), 1);
    EXPECT_THAT(journalText(), HasSubstr("Symbole supprimé"));
}

TEST_F(PlacedSymbols, RemovalRefusesAFolioThatIsNoNumberOrDoesNotExist)
{
    EXPECT_EQ(runRow(session, {"SUPPRIMER_SYMBOLE_SUR_FOLIO_ORDRE", "K1", "2a"}).Info1,
              "2a: Paramètre non valide ( Un nombre entier est attendu )");
    EXPECT_EQ(runRow(session, {"SUPPRIMER_SYMBOLE_SUR_FOLIO_NUMERO", "K1", "77"}).Info1,
              "Paramètre non valide ( Aucun folio de ce numéro )");
    EXPECT_EQ(runRow(session, {"SUPPRIMER_SYMBOLE_SUR_FOLIO_ORDRE", "K1"}).Info1,
              "Paramètre absent ( Le folio concerné n'est pas indiqué )");
    // With no schematic open, a missing name is still what gets reported first; only a complete
    // row reaches the check for an open schematic.
    MacroSession none;
    EXPECT_EQ(runRow(none, {"SUPPRIMER_SYMBOLE"}).Valeur, TValeurErreur::eParamAbsent);
    EXPECT_EQ(runRow(none, {"SUPPRIMER_SYMBOLE", "K1"}).Valeur, TValeurErreur::eSchNonOuvert);
}

TEST_F(PlacedSymbols, ABlockIsPlacedOnTheFolioOfItsOrderWithoutLinks)
{
    const QString path = folder + "paire.kvb";
    auto block = schema().createBlock();
    // The rectangle must take in a coil for the block to have something to place; Creer tells
    // whether it could be made.
    ASSERT_TRUE(block->Creer(schema(), {0, 0}, {20000, 20000}));
    block->EcrireFichier(path);
    EXPECT_EQ(runRow(session, {"AJOUTER_BLOC", "paire.xsy", "1", "0;0"}).Info1,
              "Paramètre non valide ( Extension du fichier bloc non valide )");
    // The block lies in the symbol folder, but a bare name is not looked up there, so the row that
    // succeeds gives the full path.
    EXPECT_EQ(runRow(session, {"AJOUTER_BLOC", "paire.kvb", "1", "0;0"}).Info1,
              "Paramètre non valide ( Fichier bloc introuvable )");
    EXPECT_TRUE(runRow(session, {"AJOUTER_BLOC", path, "3", "30000;20000"}).ok());
    // Folio 2 now holds its own K1 and the one symbol brought by the block.
    EXPECT_EQ(schema().ListS.NbSymbole(2), 2);
}

TEST(TableCommand, CellsAreBrokenAtTheFirstCharacterOnly)
{
    TTableau table;
    table.DefinirTableau(1, 1, 4000, 1000);
    table.ListCase[0].ZText.Line = {"A|B;C|D"};
    MacroSession session;
    session.SchMacro = std::make_unique<TSchema>(Sketch(1).add(table));
    // Of "|;" only the bar is used. Both bars in the cell become line breaks and the semicolon
    // stays, so "A|B;C|D" gives three lines.
    EXPECT_TRUE(runRow(session, {"TRANSFORMER_TABLEAU_RETOUR_CHARIOT", "|;"}).ok());
    EXPECT_EQ(session.SchMacro->ListTab[0].ListCase[0].ZText.Line, (QStringList{"A", "B;C", "D"}));
    EXPECT_EQ(runRow(session, {"TRANSFORMER_TABLEAU_RETOUR_CHARIOT"}).Info1,
              "Paramètre absent ( Caractère à remplacer absent )");
}

} // namespace

} // namespace quimbel::macro
