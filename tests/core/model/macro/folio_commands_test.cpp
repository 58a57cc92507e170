/*
 * Runs the macro commands that add, delete, empty and number folios, each as a row of text passed
 * to runRow. ThreeFolios gives the session a small schematic, and the tests check the result in
 * that schematic, in the error's Info1 and in the journal. Positions in a row count from 1, while
 * folio() counts from 0. Rows run one after another on the same session, so later expectations
 * depend on earlier rows.
 */
#include "core/model/macro/folio_commands.h"

#include "core/foundation/journal/journal.h"
#include "macro_fixture.h"
#include "support/model/sketch.h"

#include <gmock/gmock.h>

namespace quimbel::macro {

namespace {

using namespace test;
using ::testing::HasSubstr;

/// A session whose schematic has three folios numbered 01 to 03 and named Folio 1 to Folio 3.
struct ThreeFolios : ::testing::Test {
    ThreeFolios()
    {
        // The coil sits on the folio at index 1, numbered 02, which the emptying test relies on.
        session.SchMacro = std::make_unique<TSchema>(Sketch(3).on(1).coil("K1", {4000, 4000}));
        // Cleared after the schematic is built, so that searches find only what the commands
        // wrote.
        journal().EffacerTout();
    }

    TSchema& schema() { return *session.SchMacro; }
    QStringList numbers()
    {
        QStringList all;
        for (int folio = 0; folio < schema().folioCount(); ++folio)
            all << schema().folio(folio).Numero;
        return all;
    }

    MacroSession session;
};

TEST_F(ThreeFolios, AFolioIsInsertedAtItsPositionOrAppendedBeyondTheEnd)
{
    // The number is made from the requested position, in parentheses. Format and orientation are
    // read in any case but journalled as typed.
    EXPECT_TRUE(runRow(session, {"AJOUTER_FOLIO", "1", "a3", "PAYSAGE", "Garde"}).ok());
    EXPECT_EQ(schema().folio(0).Numero, "(01)");
    EXPECT_EQ(schema().folio(0).DimFormat, TDimFormat::ftA3);
    // There are four folios by now, so 5 is the place just after the last and still counts as an
    // insertion.
    EXPECT_TRUE(runRow(session, {"AJOUTER_FOLIO", "5", "A4", "Portrait", "Fin"}).ok());
    EXPECT_EQ(schema().folio(4).Numero, "(05)");
    // With five folios, 9 leaves a gap: the folio is appended at index 5 but keeps the number of
    // the requested position, and the journal calls it an addition.
    EXPECT_TRUE(runRow(session, {"AJOUTER_FOLIO", "9", "Lettre", "Portrait", "Loin"}).ok());
    EXPECT_EQ(schema().folioCount(), 6);
    EXPECT_EQ(schema().folio(5).Numero, "(09)");
    const std::string page = journalText();
    EXPECT_THAT(page, HasSubstr("Insertion du folio (01): a3 PAYSAGE"));
    EXPECT_THAT(page, HasSubstr("Insertion du folio (05): A4 Portrait"));
    EXPECT_THAT(page, HasSubstr("Ajout du folio (09): Lettre Portrait"));
}

TEST_F(ThreeFolios, AddingAFolioRefusesItsBadParametersInOrder)
{
    // Each row has a single fault. A position of zero, a negative one and one that is not a number
    // all get the same refusal.
    const std::vector<std::pair<QStringList, QString>> cases{
        {{"AJOUTER_FOLIO", "1", "A4", "Portrait"}, "Paramètre absent ( Nom du folio )"},
        {{"AJOUTER_FOLIO", "0", "A4", "Portrait", "x"},
         "Paramètre non valide ( Future position du folio )"},
        {{"AJOUTER_FOLIO", "-2", "A4", "Portrait", "x"},
         "Paramètre non valide ( Future position du folio )"},
        {{"AJOUTER_FOLIO", "abc", "A4", "Portrait", "x"},
         "Paramètre non valide ( Future position du folio )"},
        {{"AJOUTER_FOLIO", "1", "A1", "Portrait", "x"}, "Paramètre non valide ( Format du folio )"},
        {{"AJOUTER_FOLIO", "1", "A4", "Large", "x"},
         "Paramètre non valide ( Orientation du folio )"},
    };
    for (const auto& [row, info] : cases)
        EXPECT_EQ(runRow(session, row).Info1, info) << row.join(' ').toStdString();
    // None of the refused rows may have added a folio before failing.
    EXPECT_EQ(schema().folioCount(), 3);
}

TEST_F(ThreeFolios, FoliosAreDeletedOrEmptiedByOrderNumberOrName)
{
    // Two folios now share 02. Deleting by number removes only the first, so the one left with 02
    // is Folio 3.
    schema().folio(2).Numero = "02";
    EXPECT_TRUE(runRow(session, {"SUPRIMER_FOLIO_NUMERO", "02"}).ok());
    EXPECT_EQ(numbers(), (QStringList{"01", "02"}));
    EXPECT_EQ(schema().folio(1).Nom, "Folio 3");

    // Names match in any case. Emptying leaves the folio in place, so the count stays at 2.
    EXPECT_TRUE(runRow(session, {"EFFACER_FOLIO_NOM", "folio 3"}).ok());
    EXPECT_EQ(schema().folioCount(), 2);
    EXPECT_TRUE(runRow(session, {"SUPPRIMER_FOLIO_NUMERO_ORDRE", "1"}).ok());
    EXPECT_EQ(schema().folioCount(), 1);
    // The journal repeats the key as typed, followed by the folio's own number and name.
    EXPECT_THAT(journalText(), HasSubstr("Suppression du folio: 1 ( 01 / Folio 1 )"));
    EXPECT_THAT(journalText(), HasSubstr("Effacement du folio: folio 3 ( 02 / Folio 3 )"));

    // One folio is left, so 4 is a readable number that matches nothing. An unreadable or absent
    // number gets a different message, which names the parameter.
    EXPECT_EQ(runRow(session, {"SUPPRIMER_FOLIO_NUMERO_ORDRE", "4"}).Info1,
              "Paramètre non valide ( Aucun folio de ce numéro )");
    EXPECT_EQ(runRow(session, {"EFFACER_FOLIO_NUMERO_ORDRE", "x"}).Info1,
              "Paramètre non valide ( Numéro du folio à effacer )");
    EXPECT_EQ(runRow(session, {"SUPPRIMER_FOLIO_NOM", "Nulle"}).Info1,
              "Paramètre non valide ( Aucun folio de ce nom )");
    EXPECT_EQ(runRow(session, {"SUPRIMER_FOLIO_NUMERO"}).Info1,
              "Paramètre absent ( Numéro du folio à supprimer )");
}

TEST_F(ThreeFolios, EmptyingAFolioKeepsItButNotItsObjects)
{
    EXPECT_TRUE(runRow(session, {"EFFACER_FOLIO_NUMERO", "02"}).ok());
    EXPECT_EQ(schema().folioCount(), 3);
    // The coil was the schematic's only symbol, so the list is now empty.
    EXPECT_EQ(schema().ListS.size(), 0);
}

TEST_F(ThreeFolios, NumberingCountsFromOneForNumbersAndFromZeroForNames)
{
    runRow(session, {"Numeroter_Folio_Numero"});
    runRow(session, {"NUMEROTER_FOLIO_NOM"});
    EXPECT_EQ(numbers(), (QStringList{"01", "02", "03"}));
    EXPECT_EQ(schema().folio(0).Nom, "Folio 00");
    EXPECT_EQ(schema().folio(2).Nom, "Folio 02");
    // Numbering both at once starts from zero for the numbers too, unlike the command for numbers
    // alone: 01 becomes 00.
    runRow(session, {"Numeroter_Folio_Numero_Nom"});
    EXPECT_EQ(numbers(), (QStringList{"00", "01", "02"}));
}

TEST(FolioCommands, EveryOneNeedsTheSchematicFirst)
{
    MacroSession session;
    // The rows also lack their parameters. Getting the message about the schematic shows that this
    // is checked first.
    for (const char* command :
         {"AJOUTER_FOLIO", "SUPRIMER_FOLIO_NUMERO", "EFFACER_FOLIO_NOM", "Numeroter_Folio_Numero"})
        EXPECT_EQ(runRow(session, {command}).Info1, "Aucun schéma ouvert auparavant") << command;
}

} // namespace

} // namespace quimbel::macro
