/*
 * Tests texts, text zones, notes, font names and the memory of recent texts. Stored lines go
 * through readAndRewrite, which takes a second line where the rewritten form differs from the one
 * read. The other tests build their texts with textShowing and check boxes, sort orders, font
 * lists and settings without any drawing.
 */
#include "core/foundation/settings/ini_file.h"
#include "core/model/object/fonts.h"
#include "core/model/text/note.h"
#include "core/model/text/recent_texts.h"
#include "core/model/text/text.h"
#include "support/model/stored_line.h"

#include <gtest/gtest.h>

namespace quimbel {

using test::readAndRewrite;

namespace {

// Builds a left-aligned text anchored at (5000, 3000) and 350 high; the box test counts on these
// numbers.
TTexte textShowing(const QString& shown, int folio = 0, const QString& font = "Arial")
{
    return {folio, {5000, 3000}, shown, {}, alignLeft, {.Nom = font, .Haut = 350, .Color = {}}};
}

} // namespace

TEST(Text, LinesOfEveryVersionLoad)
{
    const QString start = "10·20·Réglé à 5 Ω·Client·3·6·Arial·250·90·255·1·14·2·";
    const auto text = readAndRewrite<TTexte>(start + "0··2·tag·0·");
    EXPECT_EQ(text.Text[1], "Client");
    EXPECT_EQ(text.IndexChamp, 14);
    EXPECT_EQ(text.Attribut, (TRecordAttributTexte{TAttributTexte::atInvisible_G, "tag"}));

    // Shorter endings still load, and the absent fields come back written out as zeros and empty
    // strings.
    for (const char* end : {"", "3·fil·", "3·fil·0·"})
        readAndRewrite<TTexte>(start + end, start + "0··0··0·");
}

TEST(Text, ItsBoxHangsOnTheAnchorAsItIsAligned)
{
    TTexte text = textShowing("Départ moteur");
    const int width = text.TailleX();
    // The width depends on the font, so the boxes below are expressed with it. This guard keeps a
    // zero or tiny width from making them meaningless.
    ASSERT_GT(width, 1000);
    text.AlignH = alignRight;
    EXPECT_EQ(text.CalculerTaille(), (TTaille{5000 - width, 3000, 5000, 3350}));
    // Turning about its own anchor leaves Pos in place, so the right-aligned box, which lay to the
    // left of x = 5000, now runs from y = 3000 to 3000 + width.
    text.Tourner(text.Pos, -90);
    EXPECT_EQ(text.CalculerTaille(), (TTaille{5000, 3000, 5350, 3000 + width}));
    text.AlignH = alignCentre;
    // An odd width shows the rounding: 1201 is split into 600 on one side of the anchor and 601 on
    // the other.
    EXPECT_EQ(text.CalculerTaille_4Points({}, {1201, 300}),
              (TTab4Point{{{0, 600}, {0, -601}, {300, -601}, {300, 600}}}));
    text.Tourner45();
    // Half of 1000 at 45° is 353.6 on each axis, giving 354 at one end and 353 at the other. The
    // height of 100 adds about 71 to both coordinates: -354 becomes -283, and 354 becomes 425.
    EXPECT_EQ(text.CalculerTaille_4Points({}, {1000, 100}),
              (TTab4Point{{{-354, 354}, {-283, 425}, {424, -282}, {353, -353}}}));
}

TEST(Text, SortsAlphabeticallyOrNaturally)
{
    TListTexte list;
    list.push_back(textShowing("X2"));
    list.push_back(textShowing("x10"));
    list.TrierSelonOrdre(TextOrder::Text);
    // Case is ignored, otherwise the capital X would come first; then "1" sorts before "2". The
    // natural order compares 10 with 2 as numbers.
    EXPECT_EQ(list[0].Text[0], "x10");
    list.TrierSelonOrdre(TextOrder::NaturalText);
    EXPECT_EQ(list[0].Text[0], "X2");
}

TEST(Fonts, NamesAreGatheredOnceInTheOrderFoundWhetherSharedOrNot)
{
    const QString shared = "Arial";
    QStringList many;
    for (int index = 0; index < 40; ++index)
        many << QString("Font %1").arg(index);
    struct Use {
        QString font;
        int folio;
    };
    // Shared and unshared texts of one name, its other cases, empty ones, more names than are
    // remembered, and folios in and out of the set, alternating.
    std::vector<Use> uses{{shared, 2},  {"Verdana", 2}, {shared, 3}, {QString("Ari") + "al", 2},
                          {"ARIAL", 2}, {"Tahoma", 3},  {{}, 2},     {"", 2},
                          {shared, 2}};
    for (const QString& name : many + many)
        uses.push_back({name, 2});
    uses.push_back({"arial", 2});
    // Tahoma was first met on folio 3, which is outside the set {2, 4}, so it is gathered only
    // here and ends up last.
    uses.push_back({"Tahoma", 4});

    TListTexte list;
    for (const Use& use : uses)
        list.push_back(textShowing("a", use.folio, use.font));
    // A name already in the list stays at its head, and the gathered ones follow it.
    QStringList names{"Courier New"};
    AddPolice(list, names, {2, 4});

    EXPECT_EQ(names,
              QStringList({"Courier New", "Arial", "Verdana", ""}) + many + QStringList{"Tahoma"});
}

TEST(Fonts, MissingOnesAreListedAndReplaced)
{
    TListTexte list;
    list.push_back(textShowing("a", 0));
    list.push_back(textShowing("b", 2, "Aucune Pareille"));
    QStringList names;
    // Only folio 2 is asked for, so the Arial of folio 0 is not gathered.
    AddPolice(list, names, {2});
    EXPECT_EQ(names, QStringList{"Aucune Pareille"});

    const auto missing = VerifierPoliceAbs(list);
    ASSERT_EQ(missing.size(), 1u);
    // The entry carries the text's content and folio, which lets the user find where the absent
    // font is used.
    EXPECT_EQ(missing[0].InfoSup, "b");
    EXPECT_EQ(missing[0].Folio, 2);

    RemplacerPoliceAbs(list, "Courier New");
    EXPECT_EQ(list[0].Police.Nom, "Arial");
    EXPECT_EQ(list[1].Police.Nom, "Courier New");
}

TEST(TextZone, ReadsAndWritesBothLayouts)
{
    const QString start = "10·20·1·2·Arial·250·0·0·0·";
    const auto zone = readAndRewrite<TZoneTexte>(start + "1·1·tag·un··");
    // The empty last field counts as a line of its own and must not be trimmed.
    EXPECT_EQ(zone.Line, (QStringList{"un", ""}));
    EXPECT_EQ(toLine(ZoneLine{zone, FormatLigneZoneTexte::WithoutAttribute}), start + "0·un··");
    readAndRewrite<TZoneTexte>(start + "0·un··", start + "1·0··un··");
    // A 2 in this field is accepted too, but the two strings after it are not kept as lines.
    readAndRewrite<TZoneTexte>(start + "2·un·deux·", start + "1·0··");
    // The line ends before the attribute's text, so it is refused rather than filled in.
    EXPECT_THROW(fromLine<TZoneTexte>(QString(start + "1·0·")), FormatError);
}

TEST(Note, KeepsItsStatusAndFindsTheLinkOfItsTitleFirst)
{
    const QString start = "10·20·1·0·Arial·300·0·255·0·10·1·";
    auto note = readAndRewrite<TZoneNote>(start + "www.a.example·0·0·un·www.b.example·");
    EXPECT_EQ(TexteStatutNote(note.Note.Statut.Valeur), "URGENT");
    EXPECT_EQ(note.HasLienWeb(), "www.a.example");
    // With the title emptied, the search goes on to the lines of the note and finds the second
    // address.
    note.Note.Titre.Text.clear();
    EXPECT_EQ(note.HasLienWeb(), "www.b.example");
    EXPECT_TRUE(readAndRewrite<TZoneNote>(start + "·0·0·").IsVide());
}

TEST(RecentTexts, KeepsFifteenDistinctOnesFromRunToRun)
{
    RecentTexts recent;
    // The bound is inclusive, so sixteen texts go in, km0 to km15, and km0 drops out of the
    // fifteen places.
    for (int number = 0; number <= RecentTexts::capacity; ++number)
        recent.MemoriserTexte("km" + QString::number(number));
    // Differs from km3 only by case: it is neither added, which would push out km1, nor moved to
    // the front.
    recent.MemoriserTexte("KM3");
    EXPECT_EQ(recent.texts().front(), "km15");
    EXPECT_EQ(recent.texts().back(), "km1");

    TCAOIniFile file(test::scratchPath("dlg.ini"));
    recent.EcrireTextesMemorises(file, "Textes");
    // Keys count from 0, so the fifteenth and oldest text is under tmt14.
    EXPECT_EQ(file.ReadString("Textes", "tmt14", {}), "km1");
    RecentTexts next;
    next.LireTextesMemorises(file, "Textes");
    EXPECT_EQ(next.texts(), recent.texts());
}

} // namespace quimbel
