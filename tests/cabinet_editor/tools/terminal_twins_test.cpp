/*
 * Checks the submenu that lists the other terminals bearing the same name as a given one. The
 * items are added to an empty menu, so its actions are exactly what the call produced. Triggering
 * an entry changes the active folio and marks the twin as blinking in the window, which must
 * therefore hold the same cabinet as the symbol passed in.
 */
#include "cabinet_editor/tools/action_menu/terminal_twins.h"
#include "core/editor/marks/blinking_marks.h"
#include "support/cabinet_editor/mokran_test.h"
#include "support/foundation/test_environment.h"
#include "support/model/sample_symbols.h"

#include <QMenu>

namespace quimbel::mokran {

using TerminalTwins = MokranTest;

namespace {

/// Two terminals of one name on two folios, one of another name, and a coil.
TArmoire twinTerminals()
{
    TArmoire cabinet;
    for (const char* number : {"01", "02"}) {
        cabinet.ListFo.push_back(TFolioMK("Platine", number, 0, 0));
        // The folio just added is the last one, so its index is the size less one.
        cabinet.folioMK(int(cabinet.ListFo.size()) - 1).CalculerDimTravail();
    }
    cabinet.ListS.push_back(sampleTerminal("X1.5", {4000, 4000}, 0));
    // Lower case on purpose: this must still be a twin of X1.5, and its caption must show x1 and
    // not X1.
    cabinet.ListS.push_back(sampleTerminal("x1.5", {8000, 8000}, 1));
    cabinet.ListS.push_back(sampleTerminal("X1.6", {6000, 4000}, 0));
    cabinet.ListS.push_back(sampleCoil("K1", {12000, 5000}));
    return cabinet;
}

QStringList menuCaptions(const QMenu& menu)
{
    QStringList texts;
    for (const QAction* action : menu.actions())
        texts << action->text();
    return texts;
}

} // namespace

TEST_F(TerminalTwins, AListedTwinIsShownOnItsFolioAndBlinks)
{
    open(twinTerminals());
    QMenu menu;
    addTerminalTwinItems(menu, window(), cabinet().ListS[0]);
    ASSERT_EQ(menuCaptions(menu), QStringList{"Borne"});
    // The caption "Borne" is only the parent entry; the twins are the actions of its submenu.
    QMenu& list = *menu.actions()[0]->menu();
    ASSERT_EQ(list.actions().size(), 1) << "the terminal itself is not listed";
    EXPECT_THAT(list.actions()[0]->text().toStdString(), testing::StartsWith("-->  [x1] Borne 5  "))
        << "letter case is ignored, and the twin's own name shown";

    list.popup({});
    test::saveToGallery(list.grab().toImage(), "mokran_terminal_twins");
    list.close();

    list.actions()[0]->trigger();
    // The first terminal is on folio 0 and its twin on folio 1, so the folio has to change.
    EXPECT_EQ(cabinet().activeFolio(), 1);
    EXPECT_TRUE(window().extension<TListCligno>().contains(cabinet().ListS[1]));
}

TEST_F(TerminalTwins, NothingIsListedWithoutATwinOrForAnotherSymbol)
{
    open(twinTerminals());
    // Index 2 is X1.6, a terminal without a twin, and index 3 is the coil K1; neither may leave
    // even an empty submenu.
    for (const int symbol : {2, 3}) {
        QMenu menu;
        addTerminalTwinItems(menu, window(), cabinet().ListS[symbol]);
        EXPECT_TRUE(menu.actions().isEmpty()) << cabinet().ListS[symbol].Nom().toStdString();
    }
}

} // namespace quimbel::mokran
