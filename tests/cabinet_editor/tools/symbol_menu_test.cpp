/*
 * Covers what the modify tool's pop-up and a drop from the library do to the symbols of one
 * cabinet. Edits are judged by the count of undo steps and by comparing the saved text before and
 * after. The drop test sends Qt events straight to the view's viewport, with the message it
 * expects registered just before. Two global options are set before the cabinet is opened, as they
 * decide whether the drop asks and how the new symbol is named.
 */
#include "cabinet_editor/tools/placing/cabinet_placing.h"
#include "cabinet_editor/tools/symbol_menu/cabinet_symbol_menu.h"
#include "support/cabinet_editor/mokran_test.h"
#include "support/model/every_kind_cabinet.h"
#include "support/model/sample_symbols.h"

#include <QDropEvent>

namespace quimbel::mokran {

using SymbolMenu = MokranTest;

TEST_F(SymbolMenu, CentringTheOriginAndTheDrawingOrderAreEachOneUndoStep)
{
    open(everyKindCabinet());
    const QString before = savedText();
    const TSymbole& coil = cabinet().ListS[0];
    // Kept as a value, since centring moves the origin and the undo then restores it.
    const TPoint centre = coil.Centre();

    run(Cmd::Modify);
    test::expectMenu("Centrer l'origine du symbole");
    rightClick(coil.Origine);
    EXPECT_EQ(cabinet().ListS[0].Origine, centre);
    EXPECT_EQ(window().history().undoCount(), 1);
    run(Cmd::Undo);
    EXPECT_EQ(savedText(), before);

    const QString name = cabinet().ListS[0].Nom();
    // True moves the symbol to the end of the list and false to its start; each call is handed the
    // symbol where it lies at that moment.
    MenuContextuelSymDevantDerriere(window(), cabinet().ListS[0], true);
    EXPECT_EQ(cabinet().ListS.back().Nom(), name);
    MenuContextuelSymDevantDerriere(window(), cabinet().ListS.back(), false);
    EXPECT_EQ(cabinet().ListS[0].Nom(), name);
    // The centring was undone, so the two steps are the move to the end and the move back.
    EXPECT_EQ(window().history().undoCount(), 2);
    EXPECT_TRUE(window().history().isModified());
}

TEST_F(SymbolMenu, ADropOnAReservedZoneAsksFirstAndANoAddsNothing)
{
    OptionsCourantes.Symbole.AvertirSurZoneR = true;
    OptionsCourantes.CNom.Actif = false;
    open(everyKindCabinet());
    const qsizetype symbols = cabinet().ListS.size();
    const QString before = savedText();
    TSymbole dropped = sampleDevice("", {}, {0, 1600});
    dropped.Divers.Designator = "Q";

    // As the library's dialog drags it: entering, moving over the folio, then dropping.
    const auto dropAt = [&](TPoint point) {
        QWidget* surface = window().view().viewport();
        // The event wants pixels of the viewport, while the callers give points of the model.
        const QPointF pixel = window().viewport().ModeleVersEcran(point);
        ItemMimeData data({.Objet = TObjetZV::zvSymbole,
                           .Symbole = dropped,
                           .origin = DragOrigin::symbolChooser});
        // Both events point to data without owning it; sendEvent returns only once they are
        // handled, so a local object lives long enough.
        QDragEnterEvent enter(pixel.toPoint(), Qt::CopyAction, &data, {}, {});
        QApplication::sendEvent(surface, &enter);
        QDropEvent drop(pixel, Qt::CopyAction, &data, {}, {});
        QApplication::sendEvent(surface, &drop);
        QApplication::processEvents();
        // The drag is over, whatever the drop did: the move tool takes over from it.
        EXPECT_EQ(window().tool().mode(), TMode::mDeplacer);
        EXPECT_FALSE(window().tool().isBusy());
    };
    test::expectMessage("Ce symbole va être posé sur une zone de réserve.", Answer::No);
    dropAt({16000, 12000});
    EXPECT_EQ(cabinet().ListS.size(), symbols);
    EXPECT_EQ(savedText(), before);

    // The same point again, so only the answer differs from the refused drop.
    test::expectMessage("Ce symbole va être posé sur une zone de réserve.", Answer::Yes);
    dropAt({16000, 12000});
    // Stops here if nothing was added, as the name below is read from the last symbol.
    ASSERT_EQ(cabinet().ListS.size(), symbols + 1);
    // From the library, it takes the name of the options.
    EXPECT_EQ(cabinet().ListS.back().Nom(), "Q2");

    // No message is registered for this point: it lies off the reserved zone, so the symbol is
    // added without a question.
    dropAt({4000, 24000});
    EXPECT_EQ(cabinet().ListS.size(), symbols + 2);
}

TEST_F(SymbolMenu, TheInformationCountsTheCabinetsOwnObjects)
{
    open(everyKindCabinet());
    test::expectMessage("Cette armoire contient:\r ( tous les folios )\r\rSymbole: 5\rRail: 3\r"
                        "Goulotte: 2\rBorne: 2");
    run(Cmd::CabinetInformation);
}

} // namespace quimbel::mokran
