/*
 * Searches one three-folio schematic by symbol, by number and by text, and checks where the window
 * goes and what is marked. The constructor builds and opens the document, so each test starts on
 * folio 0 with the same objects. Wires on folios 0 and 2 are joined only by the reference between
 * them, and the tests use this to see that a net or a match is followed across folios.
 */
#include "core/editor/marks/blinking_marks.h"
#include "core/editor/marks/highlights.h"
#include "support/schematic_editor/zarvel_test.h"

namespace quimbel::zarvel {

class Search : public ZarvelTest {
protected:
    Search()
    {
        TSchema schematic = Sketch(3)
                                .coil("KM1", {4000, 4000})
                                .wire({8000, 4000}, {12000, 4000})
                                .reference({12000, 4000}, 2, {4000, 8000})
                                .on(1)
                                .contact("KA2", {4000, 4000})
                                .text("Départ km", {9000, 9000})
                                .on(2)
                                .wire({4000, 8000}, {9000, 8000})
                                .number("L1", {6000, 8000});
        // Only the end on folio 2 gets this text, so a match on it tells which side of the
        // reference was found.
        schematic.ListR[0].R[2] = {.Pos = {4000, 8000}, .Text = "vers KM"};
        open(schematic);
    }

    void search(std::function<void(test::Ui&)> drive)
    {
        test::expectDialog("Dlg121", std::move(drive));
        type("t");
    }
};

TEST_F(Search, ASymbolIsShownAndBlinks)
{
    search([](test::Ui& ui) {
        // With nothing chosen, OK gives a message and leaves the dialog open, so the same driver
        // goes on to filter and choose.
        test::expectMessage("Aucun symbole sélectionné.");
        EXPECT_FALSE(ui.ok());
        // Of KM1 and KA2, only the second is left by the filter. It stands on folio 1, where the
        // window must end up.
        EXPECT_EQ(ui.type("EditS", "KA").items("LBS").size(), 1);
        EXPECT_TRUE(ui.choose("LBS", 0).ok());
    });
    EXPECT_EQ(window().activeFolio(), 1);
    EXPECT_TRUE(window().extension<TListCligno>().contains(schema().ListS[1]));
    EXPECT_FALSE(window().history().isModified());
}

TEST_F(Search, ANumberLightsItsNetOnEveryFolio)
{
    search([](test::Ui& ui) { EXPECT_TRUE(ui.choose("LBN", 0).check("CBReseauN").ok()); });
    // L1 is on folio 2, while ListF[0] is the wire on folio 0: it lights up only if the net is
    // followed through the reference.
    EXPECT_TRUE(window().extension<Highlights>().contains(schema().ListF[0]));
}

TEST_F(Search, AReferenceIsShownOnTheSideThatMatched)
{
    search([](test::Ui& ui) {
        // The case is ignored: this finds the single text "Départ km". With CB100 off, a part is
        // enough, and "km" also finds "vers KM".
        ui.type("EditT", "départ KM").check("CB100").click("SpeedButton2");
        EXPECT_EQ(ui.items("LBO").size(), 1);
        ui.type("EditT", "km").check("CB100", false).click("SpeedButton2").gallery("object_search");
        const int row =
            int(ui.items("LBO").indexOf(QRegularExpression(".*Renvoi de folio: vers KM")));
        EXPECT_TRUE(ui.choose("LBO", row).ok());
    });
    EXPECT_EQ(window().activeFolio(), 2);
}

} // namespace quimbel::zarvel
