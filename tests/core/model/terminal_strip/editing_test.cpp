/*
 * Checks the editing of a terminal strip in memory and the searches over a list of strips. Cases
 * mostly start from a sample strip described by the level count of each terminal, edit it in place
 * and compare the level names that result. Ranks number the levels through the whole strip from 0,
 * so records kept beside a strip must follow its edits and be ranked again.
 */
#include "core/model/terminal_strip/editing/terminal_records.h"
#include "core/model/terminal_strip/strip_list.h"
#include "support/foundation/test_environment.h"
#include "support/model/sample_strips.h"

#include <gtest/gtest.h>

namespace quimbel {
namespace {

QString levelNames(const TBornier& strip)
{
    QStringList names;
    for (const TBorne& terminal : strip.LBorne) {
        for (const TEtageBorne& level : terminal.levels())
            names << level.NumBorne.Text;
    }
    return names.join(' ');
}

TEST(StripEditing, InsertedTerminalsCountUpFromTheFirstNumber)
{
    TBornier strip = test::sampleStrip({1, 2});
    InsererDesBornes(strip, 2, 2, 1, "L9");
    // Position 5 is one past the four terminals, so the new ones are appended. PE has no number to
    // count up and is repeated.
    InsererDesBornes(strip, 5, 2, 1, "PE");
    EXPECT_EQ(levelNames(strip), "1 L9 L10 2.1 2.2 PE PE");
}

TEST(StripEditing, LevelsOpenAsCopiesAndCloseWithoutRenaming)
{
    TBornier strip = test::sampleStrip({2, 1});
    TBorne& terminal = strip.LBorne[0];
    terminal.Etage[1].Dessin = TDessinBorne::dbLed;
    terminal.InsererDesEtages(1, 2);
    // Two levels open at position 1, so the old level 1 becomes level 3 and the old level 2
    // becomes level 4. The terminal is then full, and a further insertion leaves it as it is.
    EXPECT_EQ(terminal.Etage[3].Dessin, TDessinBorne::dbLed);
    EXPECT_EQ(terminal.Etage[4].Dessin, TDessinBorne::dbAucun);

    const TBorne full = terminal;
    terminal.InsererDesEtages(1, 1);
    EXPECT_EQ(terminal, full);

    SupprimerUneBorne(strip, terminal, 2);
    // Deleting the one level of a terminal removes the terminal. In the first terminal the names
    // keep the gap left by 1.2.
    SupprimerUneBorne(strip, strip.LBorne[1], 1);
    EXPECT_EQ(levelNames(strip), "1.1 1.3 1.4");
}

TEST(StripEditing, ExchangedTerminalsKeepTheirLevelCounts)
{
    TBornier strip = test::sampleStrip({2, 1});
    strip.LBorne[0].PermuterEtagesEntreBorne(strip.LBorne[1]);
    // The first terminal keeps two levels but receives one, so its second name is empty and shows
    // as a double blank.
    EXPECT_EQ(levelNames(strip), "2  1.1");
    EXPECT_EQ(strip.LBorne[1].Numero.Text, "1");
}

TEST(StripEditing, OnlyAReservedLevelUnderTheTopIsAProblem)
{
    TBorne terminal = test::sampleStrip({3}).LBorne[0];
    terminal.ReserverUnEtage(3);
    EXPECT_FALSE(terminal.HasEtageAvecProbleme());
    terminal.ReserverUnEtage(2);
    // Level 3 is still above the reserved level 2, which makes the problem; asking for 5 levels
    // does not clear it.
    terminal.SetNbEtage(5);
    EXPECT_TRUE(terminal.HasEtageAvecProbleme());
    terminal.SetNbEtage(2);
    EXPECT_EQ(terminal.EtagePresent, feEtage1 | feEtage2);
}

TEST(StripEditing, RenamingChangesTheFirstOccurrenceInEachSymbolName)
{
    TBornier strip;
    const TBorne& terminal = AddBorneSimple(strip, "X1", "X1:X1", ".terre");
    ModifierNomBornier(strip, "X1", "X20");
    EXPECT_EQ(terminal.Etage[1].InfoGen.SymboleBorne, "X20:X1");
    EXPECT_EQ(terminal.Etage[1].Dessin, TDessinBorne::dbTerre0);
}

TEST(StripEditing, RanksLeadToTheRightLevelAfterADeletion)
{
    TBornier strip = test::sampleStrip({2, 1, 3});
    TListEnrBorne records;
    for (const TBorne& terminal : strip.LBorne)
        records.push_back({&terminal, terminal.NbEtage(), {}});
    records.ReCalculerRang();
    // Terminals of 2, 1 and 3 levels take ranks 0 to 1, 2, and 3 to 5, so rank 4 is level 2 of the
    // third terminal.
    EXPECT_EQ(records.EnrBorneDeRang(4).record, &records[2]);
    EXPECT_EQ(records.EnrBorneDeRang(4).level, 2);

    SupprimerUneBorne(strip, strip.LBorne[0], 1);
    records.SupprimerUnEnrBorne(records[0], 1);
    records.ReCalculerRang();
    // The first terminal is down to rank 0 alone, so rank 1 now leads to the second.
    EXPECT_EQ(records.EnrBorneDeRang(1).record, &records[1]);
}

TEST(StripList, FindsStripsTerminalsAndLevels)
{
    TListBor strips;
    strips.push_back({test::sampleStrip({})}).Nom.Text[0] = "X10";
    TBornier& strip = strips.push_back(test::generated(test::sampleStrip({1, 2})));
    strip.Nom.Text[0] = "X2";
    strips.TrierSelonOrdre(1);
    EXPECT_EQ(strips.ListeBornierFolio(0), (QStringList{"X2", "X10"}));
    // The sort puts X2 before X10, yet the reference taken earlier still designates X2. The search
    // ignores case.
    EXPECT_EQ(strips.BornierExiste("x2"), &strip);
    EXPECT_FALSE(strips.BornierExiste("x2", 0));

    EXPECT_EQ(strips.BorneExiste(TPaysBornier::pbFR, {".", "X2", "2", 2}), &strip);
    EXPECT_EQ(strips.BorneExiste(TPaysBornier::pbFR, {":", "X2", "2", 2}), nullptr);
    EXPECT_EQ(strips.BorneExiste(TPaysBornier::pbFR, {".", "X2", "1", 2}), nullptr);
    EXPECT_EQ(strips.PointSurBorne({12600, 10600}, 0).Etage, 2);
    EXPECT_FALSE(strips.PointSurBorne({12600, 10600}, 1));
}

} // namespace
} // namespace quimbel
