/*
 * Checks find and replace over the texts of a schematic, and the walk that reaches those texts. A
 * pass takes a scope of folios and kinds of text, the two strings and the options. The tests vary
 * one of these at a time and then read the objects directly. A worksheet runs one pass for each
 * usable row, on the document left by the row before.
 */
#include "core/formats/workbook/workbook.h"
#include "core/foundation/journal/journal.h"
#include "core/foundation/journal/journal_errors.h"
#include "core/model/document/find_replace.h"
#include "core/model/document/text_walk.h"
#include "core/model/schematic/schematic_text_kinds.h"
#include "support/foundation/test_environment.h"
#include "support/model/every_kind_schematic.h"
#include "support/model/sketch.h"

#include <gtest/gtest.h>

namespace quimbel {

namespace {

// Holds the keys of the kinds searched when a test wants no limit by kind.
const QStringList everyKind = {textKeys::symbols,   textKeys::texts,  textKeys::titleBlockTexts,
                               textKeys::textZones, textKeys::tables, textKeys::wireNumbers,
                               textKeys::cables};

TSetFolio allFolios(const FolioDocument& document)
{
    TSetFolio folios;
    for (int index = 0; index < document.folioCount(); ++index)
        folios.add(index);
    return folios;
}

/// The free text at `content` after one pass of K1 -> K10.
QString replacedOnce(const QString& content, const TOptionChercherRemplacer& options)
{
    // A new schematic for each call keeps one case from searching the result of another.
    TSchema schema = Sketch().text(content, {4000, 4000});
    PasseChercherRemplacer(schema, {allFolios(schema), {textKeys::texts}}, "K1", "K10", options);
    return schema.ListT[0].Text[0];
}

} // namespace

TEST(FindReplace, TheOptionsChooseTheTextsAndTheOccurrences)
{
    struct Case {
        QString content;
        TOptionChercherRemplacer options;
        QString expected;
    };
    // Without options the first match alone changes and case counts. With all set, K11 becomes
    // K101, because K1 is found inside it, but the inserted K10 is not searched again. For
    // wholeWord a K1 at the very start is not taken, while one between spaces is.
    const Case cases[] = {
        {"K1 K11", {}, "K10 K11"},
        {"K1 K11", {.flags = {.all = true, .ignoreCase = false}}, "K10 K101"},
        {"K1 xx", {.wholeWord = true}, "K1 xx"},
        {"aa K1 bb K1", {.wholeWord = true}, "aa K10 bb K1"},
        // Exact content ignores case for taking, not for replacing.
        {"k1", {.exactContent = true}, "k1"},
        {"k1", {.flags = {.all = false, .ignoreCase = true}, .exactContent = true}, "K10"},
        {"K1 K11", {.exactContent = true}, "K1 K11"},
        {"xk1", {.flags = {.all = false, .ignoreCase = true}}, "xK10"},
        {"xk1", {}, "xk1"},
    };
    for (const Case& each : cases)
        EXPECT_EQ(replacedOnce(each.content, each.options), each.expected)
            << each.content.toStdString();
}

TEST(FindReplace, SymbolsAndCablesChangeWhateverTheTestOfTheirTexts)
{
    TSchema schema =
        Sketch().coil("K1", {4000, 4000}).cable("WK1", {2000, 9000}, {9000, 9000}, "1-2");
    // None of these texts except the name equals K1, so exactContent would rule them out for free
    // texts. Symbols and cables are changed all the same, WK1 to WK10 included.
    schema.ListS[0].Champ[5].Text = "Relais K1 24V";
    schema.ListS[0].Divers.Commentaire = "K1";
    const TOptionChercherRemplacer exact{.exactContent = true};
    PasseChercherRemplacer(schema, {allFolios(schema), everyKind}, "K1", "K10", exact);
    EXPECT_EQ(schema.ListS[0].Champ[1].Text, "K10");
    EXPECT_EQ(schema.ListS[0].Champ[5].Text, "Relais K10 24V");
    EXPECT_EQ(schema.ListS[0].Divers.Commentaire, "K1"); // A note is never replaced.
    EXPECT_EQ(schema.ListDCa[0].Repere.Text, "WK10");
}

TEST(FindReplace, AWireNumberChangesOnlyWhenItIsTheWholeText)
{
    TSchema schema =
        Sketch().number("K1", {2000, 2000}).number("K11", {4000, 2000}).number("k1", {6000, 2000});
    // The runs share one schematic, so each result builds on the last: the first number is already
    // L5 when the third run begins.
    const auto replace = [&](const TOptionChercherRemplacer& options) {
        PasseChercherRemplacer(schema, {allFolios(schema), {textKeys::wireNumbers}}, "K1", "L5",
                               options);
        return QStringList{schema.ListN[0].Text, schema.ListN[1].Text, schema.ListN[2].Text};
    };
    // Even the number that is exactly K1 stays unchanged under wholeWord.
    EXPECT_EQ(replace({.wholeWord = true}), QStringList({"K1", "K11", "k1"}));
    // K11 contains K1 but is not equal to it, so it is left alone, unlike a free text.
    EXPECT_EQ(replace({}), QStringList({"L5", "K11", "k1"}));
    EXPECT_EQ(replace({.flags = {.all = false, .ignoreCase = true}}),
              QStringList({"L5", "K11", "L5"}));
}

TEST(FindReplace, OnlyTheChosenFoliosAndKindsChange)
{
    TSchema schema = Sketch(3)
                         .text("K1", {4000, 4000})
                         .on(1)
                         .text("K1", {4000, 4000})
                         .coil("K1", {8000, 4000})
                         .on(2)
                         .text("K1", {4000, 4000});
    // The same title block text goes on folios 1 and 2, so that the folio limit alone can tell
    // them apart.
    TTexte titleText(1);
    titleText.Text[0] = "Projet K1";
    schema.folio(1).LCartoucheTex.push_back(titleText);
    schema.folio(2).LCartoucheTex.push_back(titleText);

    TSetFolio second;
    second.add(1);
    const int changed = PasseChercherRemplacer(
        schema, {second, {textKeys::texts, textKeys::titleBlockTexts}}, "K1", "K2", {});
    // The count covers one free text and one title block text. The coil K1 on the same folio is
    // left out because symbols are not among the chosen kinds.
    EXPECT_EQ(changed, 2);
    EXPECT_EQ(schema.ListT[0].Text[0], "K1");
    EXPECT_EQ(schema.ListT[1].Text[0], "K2");
    EXPECT_EQ(schema.ListT[2].Text[0], "K1");
    EXPECT_EQ(schema.ListS[0].Champ[1].Text, "K1");
    EXPECT_EQ(schema.folio(1).LCartoucheTex[0].Text[0], "Projet K2");
    EXPECT_EQ(schema.folio(2).LCartoucheTex[0].Text[0], "Projet K1");
}

TEST(FindReplace, EachGoodRowOfASheetIsAPassAndEachBadOneAWarning)
{
    TSchema schema = Sketch().text("K1", {4000, 4000}).text("Q2", {8000, 4000});
    Worksheet sheet;
    // Cells are given as column, then row, both from 0, while the journal numbers rows from 1: row
    // index 1 is reported as Ligne 2.
    sheet.setCell(0, 0, {.text = "K1"});
    sheet.setCell(1, 0, {.text = "KA1"});
    sheet.setCell(0, 1, {.text = "Q2"}); // No column B.
    sheet.setCell(0, 2, {});             // An empty A.
    sheet.setCell(1, 2, {.text = "x"});
    sheet.setCell(0, 3, {.text = "Q2"});
    sheet.setCell(1, 3, {.text = "Q20"});

    JournalDebutOperation("test");
    // Rows 2 and 3 each add a warning and are passed over. The last row still runs, which the Q20
    // below proves.
    ChercherRemplacerTableau(schema, {allFolios(schema), {textKeys::texts}}, sheet, {});
    EXPECT_EQ(schema.ListT[0].Text[0], "KA1");
    EXPECT_EQ(schema.ListT[1].Text[0], "Q20");
    EXPECT_EQ(NombrePointsAVerifier(), 2);
    const QString page = journal().page();
    EXPECT_TRUE(page.contains("Ligne 2: Une des colonnes est absente"));
    EXPECT_TRUE(page.contains("Ligne 3: Colonne 1 vide"));
    // Either form of the arrow is accepted, with its closing bracket escaped or bare.
    EXPECT_TRUE(page.contains("K1--&gt; KA1") || page.contains("K1--> KA1"));
}

TEST(TextWalk, EveryKindOfTheSchematicHasTextsAndTheListsKeepTheirOrder)
{
    TSchema schema = everyKindSchematic();
    // The copy lets the end of the test show that walking the texts altered neither a value nor
    // the order of a list, even though the schematic is passed as modifiable.
    const TSchema before = schema;
    for (const ObjectTexts& kind : objectTexts(schema)) {
        int count = 0;
        // The callback only counts; a kind that finds no text in a schematic holding all kinds
        // fails under its own key.
        readTexts(schema, {kind.key}, nullptr, [&](const PlacedText&) { ++count; });
        EXPECT_GT(count, 0) << kind.key.toStdString();
    }
    EXPECT_TRUE(schema == before);
}

} // namespace quimbel
