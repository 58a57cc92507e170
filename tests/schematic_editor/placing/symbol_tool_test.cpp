/*
 * Tests the tool that places symbols: what each click leaves, how the copies are named, and when a
 * click is refused. A test usually arms the tool with pick(), which presses a palette button, or
 * with PlacerNewSymbole(), and then clicks at points of the model. The tool stays armed between
 * clicks unless an option or a refusal ends it, so later clicks depend on earlier ones. The last
 * test calls the naming function directly, without a window.
 */
#include "core/editor/host/edit.h"
#include "core/model/symbol/list/new_symbol_name.h"
#include "core/model/symbol/list/symbol_naming.h"
#include "library_test.h"
#include "schematic_editor/tools/placing/symbol_placing.h"

#include <QToolBar>
#include <QToolButton>

#include <functional>
#include <utility>

namespace quimbel::zarvel {

using testing::ElementsAre;

class Placing : public LibraryTest {
protected:
    void pick(const QString& button) { test::Ui(frame()).click(button); }

    // The signed distance from the first pin to the second shows turning, mirroring and size at
    // once.
    TPoint pinSpan(int symbol)
    {
        const TListBro& pins = schema().ListS[symbol].LBr;
        return pins[1].Pos - pins[0].Pos;
    }
};

// The right click turns the symbol in hand, so the second copy has its pins level. The click with
// Shift leaves no copy, which is why there are two names for three clicks. Two undos then restore
// the text from before.
TEST_F(Placing, EachClickLeavesANamedCopyAndIsOneUndoStep)
{
    open();
    const QString before = savedText();
    pick("dxBB303");
    click({4000, 4000});
    rightClick({8000, 4000});
    click({8000, 4000});
    click({12000, 4000}, Qt::ShiftModifier);

    ASSERT_THAT(names(), ElementsAre("K1", "K2"));
    EXPECT_EQ(schema().ListS[1].Origine, (TPoint{8000, 4000}));
    EXPECT_EQ(pinSpan(0), (TPoint{0, samplePinSpan}));
    EXPECT_EQ(pinSpan(1).Y, 0);
    run(Cmd::Undo);
    run(Cmd::Undo);
    EXPECT_EQ(savedText(), before);
}

// Renames K1 to K2 inside an edit, reaching the symbol in three different ways. The next copies
// must be K1, now free, and K3, as K2 is taken.
TEST_F(Placing, ANameWrittenInAnEditIsAvoidedHoweverTheSymbolWasReached)
{
    using Reach = std::function<TSymbole&(Edit<SchematicHost>&)>;
    const std::pair<const char*, Reach> reaches[] = {
        {"iteration", [](auto& edit) -> TSymbole& { return *edit.document().ListS.begin(); }},
        {"select",
         [](auto& edit) -> TSymbole& {
             return *edit.document().ListS.select([](const TSymbole&) { return true; }).front();
         }},
        {"change", [](auto& edit) -> TSymbole& {
             // The list is read as const, so that change() is the one way by which this case gets
             // a writable symbol.
             return edit.change(std::as_const(edit.document()).ListS.front());
         }}};
    for (const auto& [way, reach] : reaches) {
        SCOPED_TRACE(way);
        SchematicHost& host = open(Sketch().coil("K1", {4000, 4000}));
        {
            // The braces around the edit end it before the palette is used, so placing starts from
            // a finished rename.
            Edit edit(host, "Renommer");
            TSymbole& symbol = reach(edit);
            // A name looked for while the edit still holds the symbol.
            ASSERT_EQ(GetNewDesignator_Str(edit.document().ListS, "K1"), "K2");
            symbol.Champ[1].Text = "K2";
            edit.commit();
        }
        pick("dxBB303");
        click({8000, 4000});
        click({12000, 4000});
        EXPECT_THAT(names(), ElementsAre("K2", "K1", "K3"));

        // Undo gives the name back, and the next one avoids it again.
        for (int step = 0; step < 3; ++step)
            run(Cmd::Undo);
        click({8000, 4000});
        EXPECT_THAT(names(), ElementsAre("K1", "K2"));
    }
}

// The second click would put the new pins on the first terminal's pins, so it is refused with a
// status text. It uses up no number either: the third click gives X1.2.
TEST_F(Placing, PinsOnPinsAreRefusedAndTerminalsCountOn)
{
    open();
    pick("dxBB304");
    click({4000, 4000});
    click({4000, 4000});
    EXPECT_EQ(statusText(), "Juxtaposition du symbole");
    click({6000, 4000});
    EXPECT_THAT(names(), ElementsAre("X1.1", "X1.2"));
}

TEST_F(Placing, SizeMirrorAndSingleCopyOptions)
{
    open();
    // With this option the tool places a single copy, so the second click below adds nothing.
    OptionsCourantes.Symbole.ModifierUn = true;
    pick("dxBB316");
    pick("dxBB303");
    moveTo({4000, 4000});
    type("mM");
    click({4000, 8000});
    click({8000, 8000});
    ASSERT_EQ(schema().ListS.size(), 1);
    // The factor 2 comes from the size and the minus sign from the mirroring; X stays 0, so the
    // symbol was not turned.
    EXPECT_EQ(pinSpan(0), (TPoint{0, -2 * samplePinSpan}));
}

// The terminal cuts the wire at Y 4000 without a message. The next symbol cuts the lower piece at
// Y 8000 and raises the warning, although the number sits on the upper piece, at Y 2400. Two cuts
// leave three wires.
TEST_F(Placing, ASymbolOpensTheWireUnderItAndWarnsOfItsNumber)
{
    open(Sketch().wire({4000, 2000}, {4000, 12000}).number("12", {4000, 2400}));
    pick("dxBB304");
    click({4000, 4000}); // A terminal carries the potential on.
    pick("dxBB302");
    test::expectMessage("coupe des conducteurs déjà numérotés");
    click({4000, 8000});
    EXPECT_EQ(schema().ListF.size(), 3);
}

TEST_F(Placing, TheWarningOfPinsOffTheSnapCanBeSilenced)
{
    open();
    PlacerNewSymbole(window(), sampleDevice("A", {0, 0}, {0, 1500}));
    // One message is expected for two clicks. The answer silences the warning, so the second copy
    // is placed without it.
    test::expectMessage("sur la grille ( 1 mm ).", Answer::Ok, true);
    click({4000, 4000});
    click({8000, 4000});
    EXPECT_EQ(schema().ListS.size(), 2);
}

TEST_F(Placing, ASlaveKeepsItsLinkAndIsRefusedOnceTheMasterIsFull)
{
    Sketch sketch = Sketch().coil("KM1", {4000, 4000});
    TSymbole& master = sketch->ListS[0];
    master.RefCroise.Nature = TNatRefCroise::nMaitre;
    master.RefCroise.ID = 7;
    // A single free entry gives room for exactly one slave: the first click fills it, and the
    // second finds none and is refused.
    master.LRe.push_back({.Fichier = {"Contacts NO NF", "contact no"}, .Libre = true});
    open(sketch);

    // The link carries the master's ID, 7, which is how the contact gets the name KM1 and not one
    // of its own.
    PlacerNewSymbole(window(), libraryFile("Contacts NO NF/contact no"), normalSize, {{.ID = 7}});
    click({8000, 4000});
    test::expectMessage("plus d'esclave suivant libre");
    click({12000, 4000});

    ASSERT_THAT(names(), ElementsAre("KM1", "KM1"));
    // The link is recorded on both sides: the master's entry now holds the ID of the contact just
    // placed.
    EXPECT_EQ(schema().ListS[0].LRe[0].Esclave.ID, schema().ListS[1].RefCroise.ID);
    EXPECT_EQ(window().tool().mode(), TMode::mNul);
}

// The item is copied from a coil that already has a linked contact. The dropped copy must shed
// that link and get a name of its own, K2.
TEST_F(Placing, ADropPlacesOneUnlinkedCopyAndLeavesTheMoveTool)
{
    open(Sketch().coil("K1", {4000, 4000}).contact("K1", {6000, 4000}).link("K1"));
    DraggedItem item{.Objet = TObjetZV::zvSymbole, .Symbole = schema().ListS[0]};
    item.Symbole.Divers.Designator = "K";

    // This drag ends by leaving the window, so no symbol may stay behind and the tool must be idle
    // again.
    EXPECT_TRUE(dragOnto(item, {8000, 8000}, false));
    EXPECT_EQ(window().tool().mode(), TMode::mNul);
    EXPECT_TRUE(dragOnto(item, {8000, 8000}));
    ASSERT_THAT(names(), ElementsAre("K1", "K1", "K2"));
    EXPECT_EQ(schema().ListS[2].Origine, (TPoint{8000, 8000}));
    EXPECT_FALSE(schema().ListS[2].IsMaitre() || schema().ListS[2].HasRefCroisePlace());
    EXPECT_EQ(window().tool().mode(), TMode::mDeplacer);

    // The item is now tied to the schematic open at this point. open() then brings in another one,
    // which has to refuse it.
    item.onlyFor = &schema();
    open();
    EXPECT_FALSE(dragOnto(item, {8000, 8000}));
}

// The button first points to a symbol that the library lacks. After a palette file is loaded, the
// same button places "Contact libre".
TEST_F(Placing, APaletteTakesItsButtonsFromAFileOfTheExtensionFolder)
{
    open();
    test::expectMessage("Ce fichier est introuvable");
    pick("dxBB305");

    OptionDossier.ZV_RepExt = test::scratchPath("sym_essai/");
    T15OptionBtn buttons;
    // Entries count from 0, so this is the fifth button, dxBB305. The folder is written in
    // capitals on purpose, as its case must not matter.
    buttons[4] = {"Libre", "Contact libre", "DIVERS\\contact libre", 2};
    EcrirePaletteSymbole(buttons, OptionDossier.ZV_RepExt + "mienne.kvp");
    test::expectChooser(OptionDossier.ZV_RepExt + "mienne.kvp");
    frame().toolBars().bar("1-Symbole 1").findChild<QToolButton*>("Definir")->click();
    pick("dxBB305");
    click({4000, 4000});
    // The letter comes from the symbol file, which was stored with the designator S.
    EXPECT_THAT(names(), ElementsAre("S1"));
}

TEST_F(ZarvelTest, TheShippedPalettesFitTheScreen)
{
    open();
    run(Cmd::ShowPalette2);
    run(Cmd::ShowPalette3);
    QApplication::processEvents();
    // The button has to stay visible with the second and third palettes open as well.
    EXPECT_TRUE(frame().findChild<QToolButton*>("dxBB316")->isVisible());
    photograph("placing_palettes");
}

// The new symbol is on the third folio, written "03" with two digits. Names already present push
// the index on: 03K1 leads to 03K2, K03-1 to K03-2, and K03-01 on the first folio to K03-02.
TEST(NewSymbolName, FollowsTheNamingMethod)
{
    const TSchema schema = Sketch(3).coil("K03-01", {}).on(2).coil("03K1", {}).coil("K03-1", {});
    TSymbole symbol = sampleCoil("", {3000, 1600}, 2); // Column B, row 1.
    symbol.Divers.Designator = "K";
    // The last case is a method number that the function does not know, for which it returns an
    // empty name.
    const std::pair<int, const char*> cases[] = {{1, "03KB"},  {2, "03K2"},     {3, "K03-2"},
                                                 {4, "K03.B"}, {5, "K03-02/1"}, {6, ""}};
    for (const auto& [method, expected] : cases) {
        TOptionCNom naming{.Actif = true, .Index = method, .IndexSeparateur = 1};
        naming.NbChiffreFolio = naming.NbChiffreIndice = 2;
        naming.Autre = "<Sa><F>-<Si>";
        QString name = ComposerNomSymbole(schema, symbol, naming);
        naming.Autre = "/<Py>";
        // Method 5 is the one that follows the free pattern in Autre, so a second pattern is tried
        // for it: "/<Py>" adds the row, "/1", to "K03-02".
        if (method == 5)
            name += ComposerNomSymbole(schema, symbol, naming);
        EXPECT_EQ(name, expected);
    }
}

} // namespace quimbel::zarvel
