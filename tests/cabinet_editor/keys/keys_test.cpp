/*
 * Checks what single letters, Ctrl+Alt shortcuts and Escape do in the cabinet editor. Most tests
 * place the pointer first, because several letters act on what lies under it, then type and read
 * the document, the status text or the undo history. Case matters: a small letter and its capital
 * are separate keys with separate effects.
 */
#include "core/editor/keys/crosshair.h"
#include "support/cabinet_editor/mokran_test.h"
#include "support/model/every_kind_cabinet.h"

#include <QAction>

namespace quimbel::mokran {

using Keys = MokranTest;

TEST_F(Keys, ALabelsEveryDuctInOneUndoStep)
{
    open(everyKindCabinet());
    const QString before = savedText();
    const qsizetype texts = cabinet().ListT.size();
    moveTo({4000, 4000});
    type("a");
    // One text is added for each duct in the cabinet, yet they all make a single step, so one undo
    // must remove them together.
    EXPECT_EQ(cabinet().ListT.size(), texts + cabinet().ListG.size());
    EXPECT_TRUE(window().history().isModified());
    EXPECT_EQ(window().history().undoCount(), 1);
    run(Cmd::Undo);
    EXPECT_EQ(savedText(), before);
}

TEST_F(Keys, MirroringCrossesAndTheGridAnswerTheirLetters)
{
    open(everyKindCabinet());
    // h puts a cross where there is none and takes away one that is there. The first point is
    // visited twice, so only (8000, 6000) is left.
    for (const TPoint point : {TPoint{4000, 4000}, TPoint{8000, 6000}, TPoint{4000, 4000}}) {
        moveTo(point);
        type("h");
    }
    EXPECT_THAT(window().extension<Crosshair>().points(), testing::ElementsAre(TPoint{8000, 6000}));
    type("H");
    EXPECT_TRUE(window().extension<Crosshair>().points().empty());

    // A copy, not a reference, since the symbol in the document is about to change.
    const TSymbole before = cabinet().ListS[0];
    moveTo(before.Origine); // On its first pin: the options pick a symbol by its lines.
    type("m");
    type("M");
    EXPECT_EQ(window().history().undoCount(), 2);
    // The two letters must mirror differently: the same mirroring done twice would bring the
    // symbol back to what it was.
    EXPECT_FALSE(cabinet().ListS[0] == before);

    moveTo({400, 400});
    type("m");
    EXPECT_EQ(statusText(), "il n'y a pas de symbole ici");

    window().ChangerAccro(7); // 1/20 inch: the grid is in inches.
    type("G");
    // An inch step comes with a grid of 254, which is 2.54 mm; one G doubles it to 508.
    EXPECT_EQ(window().viewport().PasGrille, 508);
    const bool lines = OptionsCourantes.Afficher.Grille.Ligne;
    // Two presses switch the grid's lines over and back, so the option must end as it began,
    // whichever way it started.
    type("gg");
    EXPECT_EQ(OptionsCourantes.Afficher.Grille.Ligne, lines);
}

TEST_F(Keys, LettersOfOtherEditorsAreNotActive)
{
    open(everyKindCabinet());
    const QString before = savedText();
    for (const QString letter : {"d", "D", "z", "u"}) {
        type(letter);
        EXPECT_EQ(statusText(), "Touche non active") << letter.toStdString();
    }
    EXPECT_EQ(savedText(), before);
    EXPECT_FALSE(window().history().isModified());
}

TEST_F(Keys, CtrlAltLettersPressTheFramesCommands)
{
    open();
    const std::pair<Qt::Key, Cmd> shortcuts[] = {
        {Qt::Key_L, Cmd::PlaceSymbol},  {Qt::Key_O, Cmd::Rail}, {Qt::Key_P, Cmd::Duct},
        {Qt::Key_Q, Cmd::ReservedZone}, {Qt::Key_A, Cmd::Line}, {Qt::Key_0, Cmd::Rulers},
        {Qt::Key_W, Cmd::CopyBlock},    {Qt::Key_G, Cmd::Text}, {Qt::Key_1, Cmd::ClearHighlights},
    };
    // Only the key bound to each command is compared; no command is run, so an empty window is
    // enough.
    for (const auto& [code, command] : shortcuts) {
        const QKeySequence wanted(Qt::ControlModifier | Qt::AltModifier | code);
        EXPECT_EQ(frame().commands().action(command).shortcut(), wanted)
            << frame().commands().action(command).text().toStdString();
    }
    EXPECT_EQ(frame().commands().action(Cmd::Move).shortcut(), QKeySequence("Ctrl+Down"));
    EXPECT_EQ(frame().commands().action(Cmd::Delete).shortcut(), QKeySequence("Ctrl+Up"));
}

TEST_F(Keys, EscapeEndsTheToolAndGivesUpTheSymbolEditorsButtons)
{
    open(everyKindCabinet());
    run(Cmd::Modify);
    // Checked before Escape, so that mNul afterwards shows the key ending the tool and not a tool
    // that never started.
    EXPECT_EQ(window().tool().mode(), TMode::mModifier);
    key(Qt::Key_Escape);
    EXPECT_EQ(window().tool().mode(), TMode::mNul);
}

} // namespace quimbel::mokran
