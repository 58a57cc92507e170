/*
 * Builds small symbol lists from space-separated names and checks how free names, identifiers,
 * sorting, terminal search, filters and change tracking respond. listOf makes the list, allOf
 * turns it into a view of pointers, and namesOf joins a view into one text, so that an order or a
 * selection compares as a single string. A view owns nothing, so its list must outlive it.
 */
#include "core/model/symbol/list/symbol_edits.h"
#include "core/model/symbol/list/symbol_filters.h"
#include "core/model/symbol/list/symbol_naming.h"
#include "core/model/symbol/list/symbol_sorting.h"
#include "core/model/symbol/list/terminal_search.h"
#include "core/model/symbol/symbol_list.h"
#include "support/foundation/test_environment.h"
#include "support/model/sample_symbols.h"

#include <gmock/gmock.h>

namespace quimbel {

namespace {

/// Names that start with X are terminals.
TListSym listOf(const QString& names)
{
    TListSym symbols;
    // Two spaces in a row would add a symbol with an empty name, since split keeps empty parts.
    for (const QString& name : names.split(u' '))
        symbols.push_back(name.startsWith(u'X') ? sampleTerminal(name) : sampleCoil(name));
    return symbols;
}

ConstSymbols allOf(const TListSym& symbols)
{
    return symbols.select([](const TSymbole&) { return true; });
}

QString namesOf(const ConstSymbols& symbols)
{
    QStringList names;
    for (const TSymbole* symbol : symbols)
        names << symbol->Nom();
    return names.join(u' ');
}

} // namespace

TEST(SymbolList, ProposesFreeNames)
{
    const TListSym symbols = listOf("KA1 ka2 KA4 1KA KA09");
    TOptionCNom composition;
    composition.NbChiffre.Imposer = false;
    composition.Inverse = false;
    // KA1, ka2, KA4 and KA09 take 1, 2, 4 and 9, so 3 is the lowest free number. With Inverse the
    // number stands before the letters, where 1KA takes 1 and 2 is free.
    EXPECT_EQ(GetNewDesignator_Int(symbols, "KA", composition), 3);
    composition.Inverse = true;
    EXPECT_EQ(GetNewDesignator_Int(symbols, "KA", composition), 2);

    // The text form counts on from the number it is given and does not hand KA3 back, free as it
    // is: 4 is taken, so the answer is KA5. A name without a number comes back as it is.
    EXPECT_EQ(GetNewDesignator_Str(symbols, "KA3"), "KA5");
    EXPECT_EQ(GetNewDesignator_Str(symbols, "KA08"), "KA10");
    EXPECT_EQ(GetNewDesignator_Str(symbols, "KA"), "KA");
    EXPECT_EQ(GetNewDesignator_Str("KA", {"KA2"}), "KA3");
}

TEST(SymbolList, FreeNamesFollowEveryChangeOfTheList)
{
    TListSym symbols = listOf("KA1 KA2 KA3");
    TOptionCNom composition;
    composition.NbChiffre.Imposer = false;
    composition.Inverse = false;
    const auto next = [&] { return GetNewDesignator_Int(symbols, "KA", composition); };
    ASSERT_EQ(next(), 4);

    // The list gets no call when a text changes through this pointer, so the free number has to
    // follow the texts as they stand.
    TSymbole* kept = &symbols[1];
    kept->Champ[1].Text = "Q1"; // through a pointer kept from before
    EXPECT_EQ(next(), 2);
    // The text becomes ka1, a second holder of number 1, so 2 stays free until the next edit makes
    // it ka2.
    kept->Champ[1].Text.replace(u'Q', "ka");
    EXPECT_EQ(next(), 2);
    kept->Champ[1].Text.replace(u'1', u'2');
    EXPECT_EQ(next(), 4);
    symbols.removeAt(0);
    EXPECT_EQ(next(), 1);
    symbols.insert(0, sampleCoil("KA4"));
    symbols.push_back(sampleCoil("kA1"));
    // The list now holds KA4, ka2, KA3 and kA1, which take 1 to 4 whatever their letter case.
    EXPECT_EQ(next(), 5);
    EXPECT_EQ(GetNewDesignator_Str(symbols, "KA1"), "KA5");

    const TListSym copy = symbols;
    symbols.clear();
    EXPECT_EQ(next(), 1);
    EXPECT_EQ(GetNewDesignator_Int(copy, "KA", composition), 5);
}

TEST(SymbolList, NeverHandsOutAnIdentifierThatAnEntryRecords)
{
    TListSym symbols = listOf("KM1 Q1");
    EXPECT_EQ(symbols.NewID(), 1);
    symbols[0].RefCroise.Nature = TNatRefCroise::nMaitre;
    symbols[0].RefCroise.ID = 1;
    // No symbol here has identifier 2, but a link that records it is enough to reserve it, so the
    // next one is 3.
    symbols[0].LRe.emplace_back().Esclave.ID = 2;
    EXPECT_EQ(symbols.NewID(), 3);
    EXPECT_EQ(symbols.NewID(7), 8);
    EXPECT_EQ(symbols.SymboleID(-1), nullptr);
}

TEST(SymbolList, SortsByTextOrInNaturalOrder)
{
    TListSym symbols = listOf("X1.10 K10 X1.2.2 X10.1 k2 X1.2.1 X2.1");
    TrierSelonOrdre(symbols, sortByName, TTriAlpha::taAlphaN);
    // Runs of digits compare as numbers, so X1.2 comes before X1.10, and letter case does not part
    // k2 from K10.
    EXPECT_EQ(namesOf(allOf(symbols)), "k2 K10 X1.2.1 X1.2.2 X1.10 X2.1 X10.1");

    const TListSym coils = listOf("K2 K10 K3");
    ConstSymbols view = allOf(coils);
    // An unknown order number leaves the view as it was. The default mode used next compares plain
    // text, which puts K10 before K2.
    TrierSelonOrdre(view, 99);
    EXPECT_EQ(namesOf(view), "K2 K10 K3");
    TrierSelonOrdre(view, sortByName);
    EXPECT_EQ(namesOf(view), "K10 K2 K3");
}

TEST(SymbolList, FindsTerminalsByStripAndNumber)
{
    const TListSym symbols = listOf("X1.50 X1-5-2 X1.9 X2.PE");
    // Without a separator argument X1-5-2 matches, its level being ignored. Asking for a dot rules
    // it out, and X1.50 is not number 5.
    EXPECT_EQ(BorneFRExiste(symbols, "x1", "5"), &symbols[1]);
    EXPECT_EQ(BorneFRExiste(symbols, "X1", "5", u'.'), nullptr);
    // The range starts at 1 although the lowest dotted number is 9. PE is no number, so X2 gives
    // the default range.
    EXPECT_EQ(BorneDuBornier(symbols, {0}, "X1", u'.'), (TerminalRange{1, 50}));
    EXPECT_EQ(BorneDuBornier(symbols, {0}, "X2", u'.'), TerminalRange());
    EXPECT_FALSE(BornierExiste(symbols, {1}, "X1", u'.'));
}

TEST(SymbolList, FiltersAndGroups)
{
    TListSym symbols = listOf("KM1 Q1 km1 KM1");
    symbols[0].Champ[1].Visible = false;
    const auto groups = groupByQuantityKey(allOf(symbols), 0, TModeGroupement::mgSymbole);
    ASSERT_EQ(groups.size(), 2u);
    // Grouping ignores letter case and the hidden name of the first symbol. Removing duplicates
    // does neither: km1 stays apart from KM1, and of the two KM1 the hidden one goes.
    EXPECT_EQ(namesOf(groups[0]), "KM1 km1 KM1");

    ConstSymbols view = allOf(symbols);
    SupprimerNomDuplique(view);
    EXPECT_EQ(namesOf(view), "Q1 km1 KM1");
    view = allOf(symbols);
    Filtrer(view, "M", true, true);
    EXPECT_EQ(namesOf(view), "km1 KM1");
    Filtrer(view, "", true, true);
    EXPECT_TRUE(view.empty());
}

TEST(SymbolList, OnlyVisiblePinsOfOneFolioTouch)
{
    TListSym symbols = listOf("KM1");
    // A symbol does not touch itself. The next one has the right place but another folio, and the
    // third has both right.
    EXPECT_FALSE(symbols.JuxtaSymbole(symbols[0]));
    EXPECT_FALSE(symbols.JuxtaSymbole(sampleCoil("KM2", {0, samplePinSpan}, 1)));
    TSymbole below = sampleCoil("KM2", {0, samplePinSpan});
    EXPECT_TRUE(symbols.JuxtaSymbole(below));
    // Turns the touching pin into a supply pin that is not displayed, which ends the contact
    // although nothing moved.
    below.LBr[0].Genre = TGenreBroche::alim;
    below.Divers.AfficherBrocheAlim = false;
    EXPECT_FALSE(symbols.JuxtaSymbole(below));
}

TEST(SymbolList, BlankShownFieldsAreHiddenAndOnlyTheirSymbolsWritten)
{
    TListSym symbols = listOf("K1 K2 K3 K4");
    // Settles the blank fields that the samples bring along, so that the second call finds just
    // the ones set below.
    MasquerChampVide(symbols);
    symbols[1].Champ[4] = {.Text = "   ", .Pos = {}, .Visible = true, .Police = {}};
    symbols[2].Champ[4] = {.Text = "   ", .Pos = {}, .Visible = false, .Police = {}};
    symbols[3].Champ[4] = {.Text = " a ", .Pos = {}, .Visible = true, .Police = {}};
    symbols[3].Champ[5] = {.Text = "", .Pos = {}, .Visible = true, .Police = {}};
    symbols.capture();
    // Taking the changes also empties the record, so the later check sees what the second
    // MasquerChampVide did and nothing earlier.
    symbols.takeFollowerChanges();

    MasquerChampVide(symbols);
    symbols.capture();
    EXPECT_THAT(symbols.takeFollowerChanges(), testing::ElementsAre(1, 3));
    EXPECT_FALSE(symbols[1].Champ[4].Visible);
    EXPECT_EQ(symbols[1].Champ[4].Text, "");
    EXPECT_EQ(symbols[2].Champ[4].Text, "   ") << "already hidden";
    EXPECT_TRUE(symbols[3].Champ[4].Visible);
    EXPECT_FALSE(symbols[3].Champ[5].Visible);
}

} // namespace quimbel
