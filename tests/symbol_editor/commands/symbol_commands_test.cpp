/*
 * Plays keys, clicks and menu commands on an open symbol and checks three things after them: the
 * symbol itself, the status text and the undo history. A command that changes the symbol must add
 * exactly one step with its own caption, while one that is refused, declined or only changes the
 * view must add none. Questions are announced with their answer before the key or command that
 * asks them. Lengths are in hundredths of a millimetre, so 400 units are the 4 mm of the captions.
 */
#include "core/editor/files/document_saver.h"
#include "core/foundation/geometry/transform.h"
#include "support/symbol_editor/plenor_test.h"
#include "support/widgets/ui.h"
#include "symbol_editor/keys/closed_outline_search.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QImage>

namespace quimbel::plenor {

using SymbolCommands = PlenorTest;

TEST_F(SymbolCommands, TwelveStepsAndTwelveUndosRestoreElevenAndEndWithTheFirstCaption)
{
    open();
    std::vector<TSymbole> before;
    for (int step = 0; step < 12; ++step) {
        // before[i] is the symbol as step i found it, so undoing step i must bring back before[i].
        before.push_back(symbol());
        test::expectMessage("Poursuivre", Answer::Yes);
        key(Qt::Key_A); // Twice as large, each time.
    }
    EXPECT_EQ(frame().commands().action(Cmd::Undo).text(), "Annuler: Changement de taille");
    // The history holds eleven steps, so the twelfth pushed out step 0. The undos run from step 11
    // down to step 1 and never reach before[0].
    for (int step = 11; step >= 1; --step) {
        run(Cmd::Undo);
        EXPECT_EQ(symbol(), before[step]) << step;
    }
    // With nothing left to undo the action is disabled and its text falls back to the general one.
    EXPECT_FALSE(frame().commands().action(Cmd::Undo).isEnabled());
    EXPECT_EQ(frame().commands().action(Cmd::Undo).text(), "Annuler la dernière action");
    EXPECT_EQ(symbol(), before[1]); // The oldest step is gone.
}

TEST_F(SymbolCommands, AQuestionAnsweredNoTakesNoStep)
{
    open();
    // Answered No, the question must leave neither a step nor a modified mark.
    test::expectMessage("La taille du symbole va être divisée par 2", Answer::No);
    key(Qt::Key_D);
    test::expectMessage("Supprimer TOUTES les broches ?", Answer::No);
    run(Cmd::DeletePins);
    EXPECT_EQ(window().history().undoCount(), 0);
    EXPECT_FALSE(window().history().isModified());

    // The same command answered Yes shows that it was the answer, and not the command, that kept
    // the pins above.
    test::expectMessage("Supprimer TOUTES les broches ?", Answer::Yes);
    run(Cmd::DeletePins);
    EXPECT_TRUE(symbol().LBr.empty());
    EXPECT_EQ(frame().commands().action(Cmd::Undo).text(), "Annuler: Supprimer les broches");
}

TEST_F(SymbolCommands, APressAloneMarksNothing)
{
    open();
    click({20000, 20000});
    EXPECT_FALSE(window().history().isModified());
    EXPECT_EQ(window().history().undoCount(), 0);
}

TEST_F(SymbolCommands, KeysChangeTheSymbolEachAsOneStep)
{
    open();
    window().ChangerAccro(0);
    const TPoint pin = symbol().LBr[0].Pos;
    // The arrow moves the whole symbol by 4 mm, 400 units.
    key(Qt::Key_Right);
    EXPECT_EQ(symbol().LBr[0].Pos, (pin + TPoint{400, 0}));
    EXPECT_THAT(statusText().toStdString(), testing::HasSubstr("à DROITE de 4 mm"));
    // A digit sets the length of the pins in millimetres.
    type("4");
    EXPECT_EQ(symbol().LBr[0].Long, 400);
    EXPECT_EQ(frame().commands().action(Cmd::Undo).text(), "Annuler: Longueur broches 4 mm");
    // S puts the symbol's origin at the pointer, so the pointer must be moved first.
    moveTo({12000, 12000});
    type("S");
    EXPECT_EQ(symbol().Origine, (TPoint{12000, 12000}));
    // One step each for the move, the pin length and the origin.
    EXPECT_EQ(window().history().undoCount(), 3);

    type("o"); // The window's own origin takes no step.
    EXPECT_EQ(window().referenceOrigin(), (TPoint{12000, 12000}));
    EXPECT_EQ(window().history().undoCount(), 3);
    type("X");
    EXPECT_EQ(statusText(), "Touche non active");
}

TEST_F(SymbolCommands, ZoomKeysStopAtTheEndsOfTheTable)
{
    open();
    // 8 is the last zoom of the table, so plus is refused with a message, and minus goes to 6, the
    // entry before it.
    ASSERT_TRUE(window().ChangerZoom(8, true));
    type("+");
    EXPECT_EQ(window().viewport().Zoom, 8);
    EXPECT_EQ(statusText(), "Pas de zoom supérieur");
    type("-");
    EXPECT_EQ(window().viewport().Zoom, 6);
}

TEST_F(SymbolCommands, KeyGStepsTheGridInItsFamily)
{
    open();
    window().ChangerAccro(0);
    std::vector<double> metric;
    for (int press = 0; press < 4; ++press) {
        type("G");
        metric.push_back(window().viewport().PasGrille);
    }
    // The steps double up to 1600 and then wrap round to 200, so the fourth press reaches 400.
    EXPECT_EQ(metric, (std::vector<double>{800, 1600, 200, 400}));
    // Another snap moves the grid to the family in mils, where 508 units are 200 mils. It wraps in
    // the same way, from 508 to 127, and never falls into the metric steps.
    window().ChangerAccro(6);
    std::vector<double> mils;
    for (int press = 0; press < 3; ++press) {
        type("G");
        mils.push_back(window().viewport().PasGrille);
    }
    EXPECT_EQ(mils, (std::vector<double>{508, 127, 254}));
}

namespace {

/// A triangle whose corners miss each other by `gap` units.
std::vector<TContour> triangle(int gap)
{
    // Each corner is off along a single axis, so the distance between the two ends is exactly
    // `gap`: (1000, 0) to (1000 + gap, 0), (500, 800) to (500, 800 + gap), and (0, gap) to (0, 0).
    return {TContour({0, 0}, {1000, 0}), TContour({1000 + gap, 0}, {500, 800}),
            TContour({500, 800 + gap}, {0, gap})};
}

} // namespace

TEST_F(SymbolCommands, SeparateOutlinesCloseWithinFiveUnits)
{
    // The limit is inclusive: ends 5 units apart still join, 6 do not.
    EXPECT_TRUE(findClosedChain(triangle(5), 0));
    EXPECT_FALSE(findClosedChain(triangle(6), 0));

    TSymbole outlined = sampleSymbol();
    outlined.LCo = triangle(6);
    open(outlined);
    ChercherContourFerme(window(), {500, 0});
    EXPECT_THAT(statusText().toStdString(), testing::HasSubstr("Aucun contour fermé trouvé"));
    // A search that fails leaves the separate outlines as they were.
    EXPECT_EQ(symbol().LCo, triangle(6));
    EXPECT_EQ(window().history().undoCount(), 0);

    outlined.LCo = triangle(5);
    open(outlined, "ferme.xsy");
    ChercherContourFerme(window(), {500, 0});
    // The three outlines are replaced by one closed one with a point per corner, not with both
    // ends of each side, and the whole exchange is one step.
    EXPECT_TRUE(symbol().LCo.empty());
    ASSERT_EQ(symbol().LZo.size(), 1u);
    EXPECT_EQ(symbol().LZo[0].LPt.count(), 3);
    EXPECT_EQ(window().history().undoCaption(), "Annuler: Recherche d'un contour fermé");
}

} // namespace quimbel::plenor

namespace quimbel::plenor {

TEST_F(SymbolCommands, GuideLinesComeAndGoAtThePointer)
{
    open();
    window().ChangerAccro(0);
    moveTo({10400, 10400});
    type("h");
    moveTo({10800, 10400});
    type("h");
    moveTo({10400, 10400});
    type("h"); // The same point again takes its lines away.
    const QImage picture = window().view().viewport()->grab().toImage();
    // The colour is read five pixels below the top edge, far from the pointer, where only a line
    // running the full height of the view can be.
    const QPointF kept = window().viewport().ModeleVersEcran({10800, 10400});
    EXPECT_EQ(picture.pixelColor(int(kept.x()), 5), QColor(Qt::green));
    const QPointF gone = window().viewport().ModeleVersEcran({10400, 10400});
    EXPECT_NE(picture.pixelColor(int(gone.x()), 5), QColor(Qt::green));
    // Capital H takes away the guide lines that are left, wherever the pointer is.
    type("H");
    EXPECT_NE(window().view().viewport()->grab().toImage().pixelColor(int(kept.x()), 5),
              QColor(Qt::green));
    EXPECT_EQ(window().history().undoCount(), 0);
}

TEST_F(SymbolCommands, AHandOverOfAnOpenFileAsksFirst)
{
    open();
    // The window needs a file on disk before the same file can be handed over to it.
    ASSERT_TRUE(window().saver().MenuFichierSauver());
    const QString path = window().fileName();
    test::expectMessage("Ce fichier est déjà ouvert", Answer::No);
    frame().receiveHandOver({path});
    EXPECT_EQ(frame().windows().size(), 1);
    test::expectMessage("Ce fichier est déjà ouvert", Answer::Yes);
    frame().receiveHandOver({path});
    EXPECT_EQ(frame().windows().size(), 2);

    // A long path is handed over whole, made absolute.
    const QString longName = QString(240, 'a') + ".xsy";
    // No such file exists yet, so the argument yields nothing. Once the file has been created
    // below, its name is passed on.
    EXPECT_EQ(symbolArguments({"\"" + longName + "\""}), QStringList());
    QFile file(longName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(symbolArguments({longName}), QStringList{QFileInfo(longName).absoluteFilePath()});
    // The name is relative, so the file was made in the current folder and not among the scratch
    // files; it has to be removed here.
    QFile::remove(longName);
}

} // namespace quimbel::plenor

namespace quimbel::plenor {

TEST_F(SymbolCommands, KeyRGoesOnFromTheLastTwoPinsPlaced)
{
    open();
    // The symbol already has pins, but none was placed with the tool, so there is no pair to go on
    // from.
    type("R");
    EXPECT_EQ(statusText(), "Placement automatique impossible");
    EXPECT_EQ(window().history().undoCount(), 0);

    // Two upright pins side by side, as the pin tool would have placed them.
    TBroche first = symbol().LBr[0];
    TBroche second = first;
    second.Num = "2";
    second.Deplacer({400, 0});
    // The order matters: the step is taken from the first to the second, here (400, 0), and the
    // numbering goes on from the second. Noting a pin does not add it to the symbol.
    window().pinRepeat().notePlacedPin(first);
    window().pinRepeat().notePlacedPin(second);
    type("RR");
    // Two pins from the sample and one for each R. They stand at x = 10000 + 2 × 400 and 10000 + 3
    // × 400.
    ASSERT_EQ(symbol().LBr.size(), 4u);
    EXPECT_EQ(symbol().LBr[2].Num, "3");
    EXPECT_EQ(symbol().LBr[2].Pos, (TPoint{10800, 10000}));
    EXPECT_EQ(symbol().LBr[3].Num, "4");
    EXPECT_EQ(symbol().LBr[3].Pos, (TPoint{11200, 10000}));
    EXPECT_EQ(window().history().undoCaption(), "Annuler: Placer les broches");
}

} // namespace quimbel::plenor

namespace quimbel::plenor {

TEST_F(SymbolCommands, ThePinCheckNeedsPins)
{
    // Without pins a message takes the place of the dialog; the sample symbol opened next has some
    // and gets the dialog.
    open(TSymbole());
    test::expectMessage("Ce symbole ne comporte aucune broche");
    run(Cmd::CheckPinPositions);
    open();
    test::expectDialog("Dlg24", [](test::Ui& ui) { ui.cancel(); });
    run(Cmd::CheckPinPositions);
}

} // namespace quimbel::plenor
