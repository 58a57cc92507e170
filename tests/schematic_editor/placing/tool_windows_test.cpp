/*
 * Drives the dockable lists of folios, symbols and cross references through the real frame and
 * compares their lines with the document. A test opens a document, shows one window by its
 * command, then clicks, edits, undoes or changes folio and reads the list again. The window is
 * kept across those steps, so its lines have to follow the document without being asked. Several
 * tests address symbols by their index in ListS, which rests on the order in which the sketch was
 * built.
 */
#include "core/editor/host/edit.h"
#include "core/editor/marks/blinking_marks.h"
#include "core/model/document/folio_text.h"
#include "library_test.h"

#include <QSignalSpy>

#include <utility>

namespace quimbel::zarvel {

using testing::ElementsAre;

class ToolWindows : public LibraryTest {
protected:
    /// KM1 on the first folio drives a contact on the second.
    static Sketch relay()
    {
        // ListS keeps the order of these calls: Q10 is 0, Q2 is 1, the coil KM1 is 2 and its
        // contact is 3. The third folio stays empty.
        return Sketch(3)
            .device("Q10", {8000, 4000}, {8000, 5600})
            .device("Q2", {10000, 4000}, {10000, 5600})
            .coil("KM1", {4000, 4000})
            .on(1)
            .contact("KM1", {4000, 4000})
            .link("KM1");
    }

    // Keeps what precedes the first space, so "01 - KM1" gives "01"; a line without a space stays
    // whole.
    static QStringList firstWords(QStringList lines)
    {
        for (QString& line : lines)
            line = line.section(' ', 0, 0);
        return lines;
    }
};

TEST_F(ToolWindows, TheFolioListGoesToAFolioAndFollowsTheWindow)
{
    open(relay());
    test::Ui ui = toolWindow(Cmd::ShowFolios, "ToolFol");
    // Rows count from 0 and the texts from 1: row 2 is folio 2, shown as "03".
    ui.clickCell("LBToolFol", 2);
    EXPECT_EQ(window().activeFolio(), 2);
    EXPECT_EQ(ui.text("PanFolActif"), "03 - Folio 3");
    ui.click("SB3");
    EXPECT_EQ(window().activeFolio(), 0);
    ui.press("LBToolFol", Qt::Key_PageDown);
    EXPECT_EQ(window().activeFolio(), 1);
    photograph("placing_folios");

    // The window opened for the first document is still the one read here; it must now show the
    // single folio of the new one.
    open();
    EXPECT_EQ(linesOf(ui, "LBToolFol").size(), 1);
}

TEST_F(ToolWindows, AFolioRenamedInAnEditShowsInTheListAndTheCombo)
{
    SchematicHost& host = open(relay());
    const test::Ui ui = toolWindow(Cmd::ShowFolios, "ToolFol");
    const test::Ui bar(frame());
    // Each call also compares the frame's combo with the window's list, so neither can lag behind
    // the other after an edit or an undo.
    const auto shown = [&] {
        EXPECT_EQ(bar.items("ListeFolio"), linesOf(ui, "LBToolFol"));
        return linesOf(ui, "LBToolFol");
    };
    ASSERT_THAT(shown(), ElementsAre("01 - Folio 1", "02 - Folio 2", "03 - Folio 3"));
    {
        Edit edit(host, "Renommer");
        TFolio& held = edit.document().folio(1);
        // The texts are asked for while the edit still holds the folio.
        ASSERT_EQ(folioTexts(edit.document()).at(1), "02 - Folio 2");
        // Written through the reference taken before the texts were asked for: texts remembered at
        // that moment would still say "Folio 2" after the commit.
        held.Nom = "Commande";
        // The other way to write, through change() on a const folio, must reach the lists as well.
        edit.change(std::as_const(edit.document()).folio(2)).Nom = "Puissance";
        edit.commit();
    }
    EXPECT_THAT(shown(), ElementsAre("01 - Folio 1", "02 - Commande", "03 - Puissance"));
    {
        Edit edit(host, "Déplacer");
        edit.document().ListFo.move(0, 2);
        edit.commit();
    }
    // Numbered by their own numbers, which move with them.
    EXPECT_THAT(shown(), ElementsAre("02 - Commande", "03 - Puissance", "01 - Folio 1"));

    // One undo for each committed edit: the first takes back the move, the second both names at
    // once.
    run(Cmd::Undo);
    run(Cmd::Undo);
    EXPECT_THAT(shown(), ElementsAre("01 - Folio 1", "02 - Folio 2", "03 - Folio 3"));
}

TEST_F(ToolWindows, TheSymbolListIsUpdatedNotRebuilt)
{
    open(relay());
    test::Ui ui = toolWindow(Cmd::ShowSymbols, "ToolS");
    // Q2 comes before Q10, so the numbers in the names are compared as numbers. The contact KM1 is
    // on another folio and adds no second line.
    EXPECT_THAT(firstWords(linesOf(ui, "LBToolSym")), ElementsAre("KM1", "Q2", "Q10"));
    EXPECT_TRUE(linesOf(ui, "LBToolSym")[0].endsWith(" [ Maître ]"));

    // Watched only once the list is filled, so that the count covers the placing alone. It is
    // checked before the undo, which does take a line away.
    const QSignalSpy removals(ui.get<QAbstractItemView>("LBToolSym").model(),
                              &QAbstractItemModel::rowsRemoved);
    test::Ui(frame()).click("dxBB303");
    click({14000, 4000});
    EXPECT_THAT(firstWords(linesOf(ui, "LBToolSym")), ElementsAre("K1", "KM1", "Q2", "Q10"));
    EXPECT_EQ(removals.count(), 0);
    photograph("placing_symbols");
    run(Cmd::Undo);
    EXPECT_EQ(linesOf(ui, "LBToolSym").size(), 3);
    window().ChangerFolio(1);
    EXPECT_THAT(firstWords(linesOf(ui, "LBToolSym")), ElementsAre("KM1"));

    open();
    EXPECT_TRUE(linesOf(ui, "LBToolSym").empty());
}

TEST_F(ToolWindows, TheDeleteKeyDeletesTheSelectedSymbolAsOneStep)
{
    open(relay());
    const QString before = savedText();
    test::Ui ui = toolWindow(Cmd::ShowSymbols, "ToolS");
    // Row 1 of the sorted list is Q2. The names checked next are in document order instead, where
    // Q10 comes first.
    ui.clickCell("LBToolSym", 1).press("LBToolSym", Qt::Key_Delete);
    EXPECT_THAT(names(), ElementsAre("Q10", "KM1", "KM1"));
    run(Cmd::Undo);
    EXPECT_EQ(savedText(), before);
}

TEST_F(ToolWindows, TheSymbolListNamesTheFoliosThatAreNotInView)
{
    open(relay());
    test::Ui ui = toolWindow(Cmd::ShowSymbols, "ToolS");
    // Announced before the click, because the dialog opens during it.
    test::expectDialog("", [](test::Ui& folios) { folios.ok(); });
    ui.click("SB1");
    window().ChangerFolio(1);
    // The three symbols of the first folio stay listed while the second is in view, each line now
    // starting with its folio's number. SB2 returns to the folio in view, which holds just the
    // contact.
    EXPECT_THAT(firstWords(linesOf(ui, "LBToolSym")), ElementsAre("01", "01", "01"));
    ui.click("SB2");
    EXPECT_THAT(firstWords(linesOf(ui, "LBToolSym")), ElementsAre("KM1"));
}

TEST_F(ToolWindows, LinesOpenTheDialogsOfTheirSymbols)
{
    open(relay());
    const auto expectAndClose = [](const QString& name) {
        test::expectDialog(name, [](test::Ui& dialog) { dialog.window().close(); });
    };
    expectAndClose({});
    toolWindow(Cmd::ShowSymbols, "ToolS").doubleClickCell("LBToolSym", 1);
    expectAndClose("Dlg133");
    toolWindow(Cmd::ShowCrossReferences, "ToolRef").clickCell("LBToolRef", 0);
}

TEST_F(ToolWindows, SearchModeShowsAndBlinksASlave)
{
    open(relay());
    test::Ui ui = toolWindow(Cmd::ShowCrossReferences, "ToolRef");
    EXPECT_THAT(linesOf(ui, "LBToolRef"), ElementsAre("01 - KM1"));
    EXPECT_FALSE(ui.isShown("PanErreur"));

    const auto& tree = ui.click("SBRech").get<QAbstractItemView>("TVToolRef");
    // The slave is the child of the tree's first line, its master.
    const QModelIndex slave = tree.model()->index(0, 0, tree.model()->index(0, 0));
    // Sent to the viewport, the widget that receives an item view's mouse events and whose
    // coordinates visualRect uses.
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualRect(slave).center());
    EXPECT_EQ(window().activeFolio(), 1);
    EXPECT_TRUE(window().extension<TListCligno>().contains(schema().ListS[3]));
    // The same button leaves search mode, which must also stop the blinking.
    ui.click("SBRech");
    EXPECT_TRUE(window().extension<TListCligno>().empty());
}

TEST_F(ToolWindows, BrokenLinksAreCountedOncePerPlace)
{
    // K9 is added last and becomes ListS[4].
    Sketch sketch = relay().on(0).contact("K9", {16000, 4000});
    // Three links are damaged, on the coil, on its contact and on K9, yet the window counts two
    // errors: those of the coil and its contact belong to one place.
    sketch->ListS[2].LRe.push_back({.Esclave = {.ID = 90}});
    sketch->ListS[3].RefCroise.Maitre.Index = 5;
    sketch->ListS[4].RefCroise = {
        .ID = 50, .Nature = TNatRefCroise::nEsclave, .Maitre = {.ID = 91}};
    open(sketch);

    test::Ui ui = toolWindow(Cmd::ShowCrossReferences, "ToolRef");
    EXPECT_EQ(ui.text("PanErreur"), "Erreur: Liaisons non valides: 2");
    const QAbstractItemModel& tree = *ui.get<QAbstractItemView>("TVToolRef").model();
    // Two levels down for KM1, whose error hangs under its slave; K9, without a master, carries
    // its own at the top level.
    EXPECT_THAT(linesOf(ui, "TVToolRef", tree.index(0, 0, tree.index(0, 0))),
                ElementsAre("Erreur n°1: Non concordance de la liaison (Index)"));
    EXPECT_THAT(linesOf(ui, "TVToolRef", tree.index(1, 0)),
                ElementsAre("Erreur n°2: Symbole maître non trouvé"));
    photograph("placing_references");
}

TEST_F(ToolWindows, AClosedWindowStaysClosed)
{
    toolWindow(Cmd::ShowSymbols, "ToolS").window().close();
    ASSERT_TRUE(frame().close());
    EXPECT_FALSE(OptionsCourantes.ToolSymVisible);
    EXPECT_TRUE(OptionsCourantes.ToolRefVisible);
    restart();
    // isHidden() tells whether the dock itself was hidden, whereas isVisible() would also depend
    // on the frame being shown.
    EXPECT_TRUE(frame().findChild<QDockWidget*>("ToolS")->isHidden());
    EXPECT_FALSE(frame().findChild<QDockWidget*>("ToolRef")->isHidden());
}

} // namespace quimbel::zarvel

namespace quimbel::zarvel {

// Checks by the model's signals, not by a clock, that an edit touches one line however long the
// list is.
TEST_F(ToolWindows, AnEditAmongTwentyThousandSymbolsRebuildsNoWindow)
{
    constexpr int columns = 100;
    constexpr int rows = 200;
    constexpr int origin = 2000;
    constexpr int step = 2000;
    constexpr int linked = 100;
    const auto name = [](int index) { return QString("K%1").arg(index); };
    Sketch sketch(2);
    for (int row = 0; row < rows; ++row) {
        // Names follow the grid row by row: K205 is in row 2, column 5, at (12000, 6000).
        for (int column = 0; column < columns; ++column)
            sketch.coil(name(row * columns + column),
                        {origin + column * step, origin + row * step});
    }
    // Some of them drive a contact on the next folio, for the cross references to show.
    sketch.on(1);
    // K0 to K99, the whole first row, get a slave each.
    for (int index = 0; index < linked; ++index)
        sketch.contact(name(index), {origin + index * step, origin}).link(name(index));
    open(sketch);
    // Each window in turn is the one in view, which is the one kept up to date.
    const std::tuple<Cmd, const char*, const char*> windows[] = {
        {Cmd::ShowSymbols, "ToolS", "LBToolSym"},
        {Cmd::ShowCrossReferences, "ToolRef", "LBToolRef"}};
    run(Cmd::Move);
    for (const auto& [command, dock, list] : windows) {
        SCOPED_TRACE(dock);
        const test::Ui ui = toolWindow(command, dock);
        window().ChangerFolio(0);
        const QAbstractItemModel* model = ui.get<QAbstractItemView>(list).model();
        const int lines = model->rowCount();
        // With an empty list the signal counts below would prove nothing.
        ASSERT_GT(lines, 0);
        // A move changes the line of the moved symbol, and no other.
        const QSignalSpy resets(model, &QAbstractItemModel::modelReset);
        const QSignalSpy removals(model, &QAbstractItemModel::rowsRemoved);

        // Picks K0 by its body, 800 below its origin, and the second click drops it 1000 to the
        // right.
        click({origin, origin + 800});
        click({origin + 1000, origin + 800});
        // Shows that the move took place; otherwise a missed click would pass as an edit without a
        // rebuild.
        ASSERT_EQ(schema().ListS[0].Origine, (TPoint{origin + 1000, origin}));
        // Puts K0 back for the next window's turn, and falls under the same signal counts as the
        // move.
        run(Cmd::Undo);

        EXPECT_EQ(resets.count(), 0);
        int removed = 0;
        // rowsRemoved carries the parent, then the first and last row, both included: 4 to 4 is
        // one row. Counting signals alone would take the removal of the whole list for a single
        // one.
        for (const QList<QVariant>& removal : removals)
            removed += removal.at(2).toInt() - removal.at(1).toInt() + 1;
        EXPECT_LE(removed, 1);
        EXPECT_EQ(model->rowCount(), lines);
    }
    EXPECT_EQ(linesOf(toolWindow(Cmd::ShowSymbols, "ToolS"), "LBToolSym").size(), columns * rows);
}

} // namespace quimbel::zarvel
