/*
 * Drives the search dialog from a cabinet with symbols, by symbol name and then by free text, and
 * from one without any. Each dialog script or expected message is registered before the key or
 * command that opens it, because the script runs while that call is still under way. Searching is
 * no edit, so the history must stay unmodified after both dialogs.
 */
#include "core/editor/marks/blinking_marks.h"
#include "support/cabinet_editor/mokran_test.h"
#include "support/model/every_kind_cabinet.h"

namespace quimbel::mokran {

using Search = MokranTest;

TEST_F(Search, TTakesToAMountedSymbolOnItsFolioAndMakesItBlink)
{
    open(everyKindCabinet());
    test::expectDialog("Dlg121", [](test::Ui& ui) {
        EXPECT_EQ(ui.type("EditS", "Q1").items("LBS").size(), 1);
        EXPECT_TRUE(ui.choose("LBS", 0).ok());
    });
    type("t");
    // Q1 is looked up by name, so the folio expected is the one stored in the symbol itself.
    const TSymbole& breaker = *cabinet().ListS.NomExiste_Sym("Q1");
    EXPECT_EQ(window().activeFolio(), breaker.Folio);
    EXPECT_TRUE(window().extension<TListCligno>().contains(breaker));

    // A cabinet has no wire numbers: the second page finds any text.
    test::expectDialog("Dlg121", [](test::Ui& ui) {
        ui.type("EditT", "principale").click("SpeedButton2").gallery("mokran_object_search");
        EXPECT_TRUE(ui.items("LBO").join('\n').contains("Texte: Armoire principale"))
            << ui.items("LBO").join('\n').toStdString();
        ui.cancel();
    });
    type("t");
    EXPECT_FALSE(window().history().isModified());
}

TEST_F(Search, ACabinetWithoutSymbolsSaysSo)
{
    open();
    test::expectMessage("Aucun symbole sur cette armoire.");
    run(Cmd::SearchObject);
}

} // namespace quimbel::mokran
