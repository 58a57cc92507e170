/*
 * Tests the tools that work on a whole part of a folio. Copying, moving and deleting are rows for
 * the shared CabinetGestures tests; the clipboard, the pictures, the journal, the landing rule and
 * the block file have tests of their own. Nearly all start from partCabinet(), where a drag
 * between the two corners takes three symbols, a rail, a duct and a reserved zone. The expected
 * counts are multiples of these, so a change to that cabinet has to be followed through the file.
 */
#include "cabinet_editor/tools/block/cabinet_block_rules.h"
#include "cabinet_gesture.h"
#include "core/editor/tools/block/folio_block_site.h"
#include "core/foundation/journal/journal.h"
#include "core/model/cabinet/block/cabinet_block.h"
#include "support/model/sample_symbols.h"
#include "support/widgets/ui.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace quimbel::mokran {

namespace {

using Cabinet = const TArmoire&;
using Step = std::function<void(CabinetGestures&)>;

// A part of a folio: a plain device Q5, a coil K1 with its contact, a rail, a duct and a reserved
// zone, all inside the rectangle from `partCorner1` to `partCorner2`.
constexpr TPoint partCorner1{2000, 4000};
constexpr TPoint partCorner2{26000, 20000};
// Beyond `partCorner2` in both directions, so that hovering here shows the pointer of the tool
// away from the part.
constexpr TPoint elsewhere{40000, 30000};
constexpr TPoint partRailCorner{4000, 10000};

// Ties the pair in both directions: the slave holds the master's ID, and one entry in the master's
// list holds the slave's. If NewID() gave 7, the slave would be 8, its Maitre.ID 7 and the entry's
// Esclave.ID 8. Both symbols are elements of `symbols`, so nothing may be added to that list while
// the references are in use.
void linkAsMasterAndSlave(TSymbole& master, TSymbole& slave, TListSym& symbols)
{
    master.RefCroise.ID = symbols.NewID();
    master.RefCroise.Nature = TNatRefCroise::nMaitre;
    slave.RefCroise.ID = master.RefCroise.ID + 1;
    slave.RefCroise.Nature = TNatRefCroise::nEsclave;
    slave.RefCroise.Maitre.ID = master.RefCroise.ID;
    slave.RefCroise.Maitre.Index = 0;
    TRefCroise& entry = master.LRe.emplace_back();
    entry.Fichier = slave.Divers.Fichier;
    entry.Esclave.ID = slave.RefCroise.ID;
}

// The order of the symbols matters to the tests: Q5 is at 0, the coil at 1 and its contact at 2.
TArmoire partCabinet()
{
    TArmoire cabinet;
    cabinet.ListFo.push_back(TFolioMK("Folio 1", "01", 0, twoBands));
    cabinet.folioMK(0).CalculerDimTravail();
    cabinet.folioMK(0).CalculerCadreRepere();
    cabinet.ListS.push_back(sampleDevice("Q5", {6000, 6000}, {7600, 6000}));
    cabinet.ListS.push_back(sampleCoil("K1", {12000, 5000}));
    cabinet.ListS.push_back(sampleContact("K1", {16000, 5000}));
    // The pair is linked only once all symbols are in the list, because adding one could move the
    // elements the references point to.
    linkAsMasterAndSlave(cabinet.ListS[1], cabinet.ListS[2], cabinet.ListS);
    TRail rail(0);
    rail.Origine = partRailCorner;
    rail.ID = 1;
    cabinet.ListR.push_back(rail);
    TGoulotte duct(0);
    duct.Origine = {4000, 14000};
    cabinet.ListG.push_back(duct);
    TZoneReserve zone(0);
    zone.A1 = {16000, 14000};
    zone.A2 = {22000, 18000};
    cabinet.ListZr.push_back(zone);
    return cabinet;
}

// Expects a block tool to be chosen already. The release closes the rectangle, after which the
// copying and moving tools carry the part with the pointer.
void selectPart(CabinetGestures& user)
{
    user.press(partCorner1);
    user.moveTo(partCorner2);
    user.release(partCorner2);
}

std::vector<CabinetGesture> blockGestures()
{
    // The steps are run long after this function has returned, so every lambda here captures its
    // values by copy.
    const auto tool = [](Cmd command) {
        return [command](CabinetGestures& user) { user.run(command); };
    };
    // The pointer goes 8000 below the corner where the part was taken, and the part follows by the
    // same distance.
    const Step selectAndCarry = [](CabinetGestures& user) {
        selectPart(user);
        user.moveTo(partCorner2 + TPoint(0, 8000));
    };
    // The right click turns the part by 90° while it is being carried. The move after it takes the
    // turned part on to the place where it will be dropped.
    const Step selectCarryAndTurn = [selectAndCarry](CabinetGestures& user) {
        selectAndCarry(user);
        user.rightClick(partCorner2 + TPoint(0, 8000));
        user.moveTo(partCorner2 + TPoint(4000, 8000));
    };
    const auto dropAt = [](TPoint at) { return [at](CabinetGestures& user) { user.click(at); }; };
    const MouseHelp delimit{.left = "Délimiter", .escape = "Fin"};
    return {
        {"CopyBlock", partCabinet, tool(Cmd::CopyBlock), selectAndCarry,
         dropAt(partCorner2 + TPoint(0, 8000)),
         [](Cabinet c) {
             // Three symbols and their three copies. The copied rail comes after the original, at
             // index 1, and lies 8000 lower: from (4000, 10000) to (4000, 18000).
             EXPECT_EQ(c.ListS.size(), 6);
             EXPECT_EQ(c.ListR.size(), 2);
             EXPECT_EQ(c.ListR[1].Origine, partRailCorner + TPoint(0, 8000));
         },
         elsewhere, Cursor::CADRE, delimit},
        {"MoveBlockAfterATurn",
         partCabinet,
         tool(Cmd::MoveBlock),
         selectCarryAndTurn,
         dropAt(partCorner2 + TPoint(4000, 8000)),
         [](Cabinet c) {
             // A move adds no symbol, and the quarter turn leaves the rail upright.
             EXPECT_EQ(c.ListS.size(), 3);
             EXPECT_TRUE(c.ListR[0].IsVertical());
         },
         elsewhere,
         Cursor::CADRE,
         {.left = "Délimiter", .right = "Tourner de 90°", .escape = "Fin"}},
        {"DeleteBlock", partCabinet,
         [](CabinetGestures& user) {
             // The confirmation is switched on here because the last step of this row answers it.
             OptionsCourantes.ConfirmerDelete = true;
             user.run(Cmd::DeleteBlock);
         },
         [](CabinetGestures& user) {
             // The button stays down: releasing it is what asks and deletes, so this is as far as
             // Escape can still take everything back.
             user.press(partCorner1);
             user.moveTo(partCorner2);
         },
         [](CabinetGestures& user) {
             // The answer is queued before the release, which brings up the question at once.
             test::expectMessage("3 symbole(s),", Answer::Yes);
             user.release(partCorner2);
         },
         [](Cabinet c) {
             EXPECT_TRUE(c.ListS.empty());
             EXPECT_TRUE(c.ListR.empty());
             EXPECT_TRUE(c.ListG.empty());
             EXPECT_TRUE(c.ListZr.empty());
         },
         elsewhere, Cursor::CADRE, delimit},
    };
}

} // namespace

// Runs every row through each TEST_P of CabinetGestures, with the name of the row in the name of
// the test.
INSTANTIATE_TEST_SUITE_P(Blocks, CabinetGestures, testing::ValuesIn(blockGestures()), rowName);

class PartClipboard : public MokranTest {
protected:
    // Hides the free function of the same name, which needs a CabinetGestures; the tests below get
    // this one.
    void selectPart() { drag(partCorner1, partCorner2); }
};

TEST_F(PartClipboard, APartPastedThriceInAnotherCabinetNumbersItsTagsAndRelinksItsPairs)
{
    // The tag of a plain device is counted up at each paste, while a linked pair gets a suffix
    // instead, as the loop below checks.
    OptionsCourantes.CopieBloc.Nom_Inc = true;
    OptionsCourantes.CopieBloc.Nom_Unique = false;
    OptionsCourantes.Edition.Confirmer = false;
    open(partCabinet());
    run(Cmd::CopyPart);
    selectPart();
    // A second, empty cabinet becomes the active one, so everything counted later was pasted.
    open();
    run(Cmd::PastePart);
    // The command is run once and each click puts down another copy. The steps of 30000 exceed the
    // 24000 width of the part, which keeps the copies apart.
    for (const int x : {20000, 50000, 80000}) {
        moveTo({x, 40000});
        click({x, 40000});
    }

    const TArmoire& pasted = cabinet();
    ASSERT_EQ(pasted.ListS.size(), 9);
    EXPECT_EQ(pasted.ListR.size(), 3);
    EXPECT_EQ(pasted.ListG.size(), 3);
    EXPECT_EQ(pasted.ListZr.size(), 3);
    QSet<int> identifiers;
    for (int copy = 0; copy < 3; ++copy) {
        // Each copy adds its three symbols in the order of partCabinet(). For copy 1 they are at
        // 3, 4 and 5, and its device is Q7.
        const TSymbole& device = pasted.ListS[3 * copy];
        const TSymbole& master = pasted.ListS[3 * copy + 1];
        const TSymbole& slave = pasted.ListS[3 * copy + 2];
        EXPECT_EQ(device.Champ[1].Text, "Q" + QString::number(6 + copy));
        EXPECT_EQ(master.Champ[1].Text, "K1( Copié )");
        EXPECT_EQ(slave.Champ[1].Text, "K1( Copié )");
        // The links have to lead to the partner within the same copy, in both directions.
        EXPECT_EQ(slave.RefCroise.Maitre.ID, master.RefCroise.ID);
        ASSERT_EQ(master.LRe.size(), 1);
        EXPECT_EQ(master.LRe[0].Esclave.ID, slave.RefCroise.ID);
        identifiers << master.RefCroise.ID << slave.RefCroise.ID;
    }
    // Three copies of two linked symbols give six identifiers; a set would hold fewer if two
    // copies shared one.
    EXPECT_EQ(identifiers.size(), 6) << "each copy has identifiers of its own";
}

TEST_F(PartClipboard, ACopiedPartIsPicturedOnTheClipboardAndBesideTheCabinet)
{
    OptionsCourantes.Edition.Confirmer = false;
    OptionsCourantes.Edition.ExportWMF = true;
    OptionsCourantes.Edition.ExportEMF = true;
    TArmoire cabinet = partCabinet();
    // The pictures take the folder and base name of the cabinet: Arm.mkvu gives Arm.wmf and
    // Arm.emf.
    cabinet.FileName = test::scratchPath("Arm.mkvu");
    // Files left by an earlier run would make the checks below pass without anything being
    // written.
    for (const QString extension : {".wmf", ".emf"})
        QFile::remove(test::scratchPath("Arm" + extension));
    QGuiApplication::clipboard()->clear();
    open(std::move(cabinet));
    run(Cmd::CopyPart);
    selectPart();

    EXPECT_TRUE(QFile::exists(test::scratchPath("Arm.wmf")));
    EXPECT_TRUE(QFile::exists(test::scratchPath("Arm.emf")));
    const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(copied->hasFormat("image/x-emf"));
    ASSERT_TRUE(copied->hasImage());
    test::saveToGallery(qvariant_cast<QImage>(copied->imageData()), "mokran_copied_part");
}

TEST_F(PartClipboard, ThePictureOfAPartShowsTheBackgroundSymbolsUnderIt)
{
    OptionsCourantes.Edition.Confirmer = false;
    const auto pictureWithBackground = [this](bool visible) {
        TArmoire cabinet = partCabinet();
        TSymboleSupport& background = cabinet.folioMK(0).SymboleSupport[0];
        // The background symbol belongs to the folio and not to the list of symbols. It lies
        // inside the rectangle of the part, or it would be in neither picture.
        background.Symbole = sampleDevice("Fond", {18000, 16000}, {24000, 16000});
        background.Visible = visible;
        open(std::move(cabinet));
        // Without this, a copy that failed would hand back the picture of the call before.
        QGuiApplication::clipboard()->clear();
        run(Cmd::CopyPart);
        selectPart();
        const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
        return copied ? qvariant_cast<QImage>(copied->imageData()) : QImage();
    };
    const QImage shown = pictureWithBackground(true);
    const QImage hidden = pictureWithBackground(false);
    ASSERT_FALSE(shown.isNull());
    // The sizes have to agree first, so that a difference between the images can only come from
    // what is drawn.
    ASSERT_EQ(shown.size(), hidden.size());
    EXPECT_NE(shown, hidden) << "a visible background symbol is drawn, a hidden one is not";
}

TEST_F(PartClipboard, ACutPartListsItsSymbolsInTheJournal)
{
    OptionsCourantes.Edition.Confirmer = false;
    open(partCabinet());
    run(Cmd::CutPart);
    selectPart();

    ASSERT_TRUE(cabinet().ListS.empty());
    // The page escapes the accents.
    const QString page = journal().page();
    EXPECT_TRUE(page.contains("font-weight:bold\">Liste des symboles supprim&eacute;s: </p>"));
    EXPECT_TRUE(page.contains(">Q5,  (Folio 1)</p>")) << "each deleted symbol has its line";
    // The coil and its contact carry the same tag, so the line for K1 appears twice.
    EXPECT_EQ(page.count(">K1,  (Folio 1)</p>"), 2);
}

TEST_F(PartClipboard, ABlockWhosePinWouldLieOnAnotherPinIsNotPutDown)
{
    open(partCabinet());
    TBlockMK block;
    // The rectangle closes at (8600, 7000), past Q5 but short of the coil at x = 12000.
    ASSERT_TRUE(block.Creer(cabinet(), {5000, 5000}, {8600, 7000})) << "Q5 alone";
    FolioBlockSite site(window(), cabinetBlockRules());

    // A shift by exactly the distance between the two pins puts the first pin of the block on the
    // second pin of the Q5 still in the cabinet.
    block.Deplacer({samplePinSpan, 0});
    EXPECT_FALSE(site.mayLand(block, {})) << "its first pin on Q5's second";
    EXPECT_EQ(statusText(), "Juxtaposition d'un des symboles");
    block.Deplacer({200, 0});
    // 200 off that position no two pins coincide any more, and the landing is allowed.
    EXPECT_TRUE(site.mayLand(block, {}));
}

TEST_F(PartClipboard, ABlockSavedToAFileIsPlacedFromIt)
{
    const QString path = test::scratchPath("partie.mkbl");
    open(partCabinet());
    // The path is queued before the command, although the part is only selected afterwards.
    test::expectChooser(path);
    run(Cmd::SaveBlock);
    selectPart();
    ASSERT_TRUE(QFile::exists(path));

    // The new cabinet is empty, so its three symbols and its rail can only come from the file.
    open();
    test::expectChooser(path);
    run(Cmd::OpenBlock);
    moveTo({30000, 30000});
    click({30000, 30000});
    EXPECT_EQ(cabinet().ListS.size(), 3);
    EXPECT_EQ(cabinet().ListR.size(), 1);
}

} // namespace quimbel::mokran
