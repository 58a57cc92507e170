/*
 * Types keys and characters into an open schematic and checks what each does to the view, the
 * document and the undo history. Keys that only change the view or the folio must leave the
 * history unmodified, while editing characters must be undone by a single undo. Many characters
 * act at the pointer, so moveTo() comes before type(). The last test reads the highlights and the
 * journal page left by the net report.
 */
#include "core/editor/keys/crosshair.h"
#include "core/editor/marks/highlights.h"
#include "core/foundation/journal/journal.h"
#include "support/foundation/time_budget.h"
#include "support/schematic_editor/zarvel_test.h"

namespace quimbel::zarvel {

using Keys = ZarvelTest;
using testing::HasSubstr;

TEST_F(Keys, PageKeysAndTypedDigitsChangeTheFolio)
{
    open(Sketch(12));
    // Twelve folios are numbered from 0 to 11. Each step starts from the folio the one before
    // left: 0 to 1, to the last at 11, back to 10, then to 0.
    const std::pair<Qt::Key, int> steps[] = {
        {Qt::Key_PageDown, 1}, {Qt::Key_End, 11}, {Qt::Key_PageUp, 10}, {Qt::Key_Home, 0}};
    for (const auto& [code, folio] : steps) {
        key(code);
        EXPECT_EQ(window().activeFolio(), folio);
    }

    key(Qt::Key_Right, Qt::ControlModifier);
    EXPECT_EQ(window().activeFolio(), 1);
    // Ctrl and Alt together run only the commands of their shortcuts.
    key(Qt::Key_Right, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(window().activeFolio(), 1);
    key(Qt::Key_Left, Qt::ControlModifier);
    EXPECT_EQ(window().activeFolio(), 0);

    // Typed numbers count from 1, so "12" means folio 11. Nothing moves at once, since another
    // digit could follow.
    type("12");
    EXPECT_EQ(window().activeFolio(), 0);
    // The typed number is taken once the keys pause.
    EXPECT_TRUE(QTest::qWaitFor([this] { return window().activeFolio() == 11; },
                                int(test::budgetMs(5000))));
    EXPECT_FALSE(window().history().isModified());
}

TEST_F(Keys, ViewCharactersTakeNoUndoStep)
{
    open();
    // Starting from 6, two plus signs are enough to reach the limit at 8, which the status line
    // reports.
    window().ChangerZoom(6, true);
    type("++");
    EXPECT_EQ(window().viewport().Zoom, 8);
    EXPECT_EQ(statusText(), "Pas de zoom supérieur");

    type("/GGG");
    EXPECT_EQ(window().viewport().PasGrille, 200);

    // A second h at the same point takes the mark away: (4000, 4000) is added and then removed,
    // and only (8000, 6000) is left.
    for (const TPoint point : {TPoint{4000, 4000}, TPoint{8000, 6000}, TPoint{4000, 4000}}) {
        moveTo(point);
        type("h");
    }
    EXPECT_THAT(window().extension<Crosshair>().points(), testing::ElementsAre(TPoint{8000, 6000}));

    type("z");
    EXPECT_EQ(statusText(), "Touche non active");
    EXPECT_FALSE(window().history().isModified());

    // The origin is saved with the document: moving it is an edit.
    moveTo({6000, 8000});
    type("o");
    EXPECT_EQ(schema().settings().Origine, (TPoint{6000, 8000}));
    run(Cmd::Origin);
    click({10000, 12000});
    EXPECT_EQ(schema().settings().Origine, (TPoint{10000, 12000}));
    EXPECT_TRUE(window().history().isModified());
    // One step for the character and one for the tool; the view characters typed earlier added
    // none.
    EXPECT_EQ(window().history().undoCount(), 2);
}

TEST_F(Keys, EachEditingCharacterIsOneUndoStep)
{
    open(Sketch()
             .contact("KM1", {4000, 4000})
             .line({10050, 12000}, {14050, 12000})
             .wire({8000, 4000}, {16000, 4000})
             .wire({12000, 8000}, {12000, 4000})
             .junction({12000, 4000})
             .entry("A1", {18000, 4000}, {18000, 6000})
             .entry("A2", {18400, 4000}, {18400, 6000}));
    const QString before = savedText();

    // Each case is undone before the next, so all of them start from the same document. The
    // characters of "rrr" go back together with one undo.
    const std::pair<const char*, TPoint> cases[] = {{"m", {4000, 4200}},
                                                    {"a", {12000, 12000}},
                                                    {"j", {14000, 4000}},
                                                    {"J", {12000, 4000}},
                                                    {"rrr", {2000, 2000}}};
    for (const auto& [characters, at] : cases) {
        SCOPED_TRACE(characters);
        moveTo(at);
        type(characters);
        EXPECT_NE(savedText(), before);
        run(Cmd::Undo);
        EXPECT_EQ(savedText(), before);
    }

    test::expectMessage("Modifier la couleur de TOUS les symboles ( bleu ) ?", Answer::Yes);
    type("d");
    EXPECT_NE(savedText(), before);
    run(Cmd::Undo);
    EXPECT_EQ(savedText(), before);

    // Each r repeats the last entry one step further. A1 and A2 lie 400 apart, so the first r
    // gives A3 at 18800 and the second A4 at 19200.
    type("rr");
    EXPECT_EQ(schema().ListE.back().Text, "A4");
    EXPECT_EQ(schema().ListE.back().A1, (TPoint{19200, 4000}));
}

TEST_F(Keys, ATeeNeedsExactlyOneWireEndingOnIt)
{
    // The three points make two wires that both end on the junction. The tee is refused, and the
    // message gives the number found, 2.
    open(Sketch().wires({{4000, 4000}, {8000, 4000}, {8000, 8000}}).junction({8000, 4000}));
    moveTo({8000, 4000});
    test::expectMessage("arrivant sur cette jonction: 2");
    type("J");
    EXPECT_FALSE(window().history().isModified());
}

TEST_F(Keys, TheNetReportFollowsReferencesAndWarnsOnceOfObliqueWires)
{
    // The pointed wire, ListF[0], leads through the reference at (8000, 4000) to ListF[2] on folio
    // 1, which ends on the coil. ListF[1] is oblique, its Y going from 12000 to 13000, and is not
    // joined to them.
    open(Sketch(2)
             .wire({4000, 4000}, {8000, 4000})
             .wire({4000, 12000}, {8000, 13000})
             .number("L1", {6000, 4000})
             .reference({8000, 4000}, 1, {4000, 4000})
             .on(1)
             .wire({4000, 4000}, {9000, 4000})
             .coil("KM1", {9000, 4000}));
    moveTo({5000, 4000});
    // Only one message is expected for the two characters typed: the warning is not repeated for
    // the second.
    test::expectMessage("Nombre de conducteurs concernés: 1");
    type("xX");

    const auto& highlights = window().extension<Highlights>();
    // The wire checked is on the other folio, so its highlight can only have come through the
    // reference.
    EXPECT_TRUE(highlights.contains(schema().ListF[2]));
    EXPECT_FALSE(highlights.contains(schema().ListF[1]));
    const std::string page = journal().page().toStdString();
    // One reference was crossed and one pin reached, that of KM1. L1 is the number placed on the
    // first wire.
    EXPECT_THAT(page, HasSubstr("1 renvoi de folio, 1 broche"));
    EXPECT_THAT(page, HasSubstr("KM1"));
    EXPECT_THAT(page, HasSubstr(": L1"));
}

} // namespace quimbel::zarvel
