/*
 * Checks blocks of cabinet objects from selection to paste, deletion and file. Creer copies what
 * lies in a rectangle of a folio into the block's own objects; Deplacer and ChangerDeFolio then
 * set where the next Ajouter puts a copy. Pasting has to renumber whatever would collide in the
 * receiving cabinet and redirect the links among the copies. Blocks are also written out and read
 * back, with damaged files refused.
 */
#include "core/model/cabinet/block/cabinet_block.h"

#include "core/foundation/files/text_file.h"
#include "support/foundation/test_environment.h"
#include "support/model/every_kind_cabinet.h"
#include "support/model/sample_symbols.h"

#include <gmock/gmock.h>

#include <set>

namespace quimbel {

namespace {

// Far corner of the selections. The helper below stops at Y 19000 instead, where the rectangle of
// the title block test begins.
constexpr TPoint pageEnd{42000, 30000};

/// A block of the objects of folio 0 but its title block.
TBlockMK blockOfFirstFolio(const TArmoire& cabinet)
{
    TBlockMK block;
    // A function that returns a value cannot use ASSERT_TRUE, so a failed selection is reported
    // and the block is returned all the same.
    EXPECT_TRUE(block.Creer(cabinet, {0, 0}, {pageEnd.X, 19000}, {TFutureActionBlock::fabCopier}));
    return block;
}

/// A cabinet whose symbols use the identifiers of the block's.
TArmoire target()
{
    TArmoire cabinet = largeCabinet(2);
    for (int id = 1; id <= 2; ++id)
        cabinet.ListS[id - 1].RefCroise.ID = id;
    cabinet.ListS[0].RefCroise.Nature = TNatRefCroise::nMaitre;
    cabinet.ListS[1].RefCroise.Nature = TNatRefCroise::nEsclave;
    // The link is stored on both sides: the slave names its master here, and the master lists its
    // slave in LRe on the next line. Both must agree for the checks on pasted pairs to hold.
    cabinet.ListS[1].RefCroise.Maitre.ID = 1;
    cabinet.ListS[0].LRe.emplace_back().Esclave.ID = 2;
    return cabinet;
}

} // namespace

TEST(CabinetBlock, TakesRailsDuctsAZoneAndALinkedPairAtTheFoliosScale)
{
    const TArmoire cabinet = everyKindCabinet();
    const TBlockMK block = blockOfFirstFolio(cabinet);
    const TArmoire& objects = block.objects();
    EXPECT_EQ(objects.ListR.size(), 2);
    EXPECT_EQ(objects.ListG.size(), 1);
    EXPECT_EQ(objects.ListZr.size(), 1);
    EXPECT_EQ(objects.ListS.size(), 4);
    EXPECT_TRUE(block.LCartTex.empty());

    // At half scale, a rail reaching past the selection is taken.
    TArmoire halved = cabinet;
    halved.ListFo[0].Echelle.Facteur = 0.5;
    TRail& longRail = halved.ListR[1];
    longRail.Dim.Longueur = 60000;
    TBlockMK taken;
    ASSERT_TRUE(taken.Creer(halved, {0, 0}, {pageEnd.X, 19000}));
    EXPECT_EQ(taken.objects().ListR.size(), 2);
    // The length of 60000 counts for 60000 * 0.5 = 30000 on the folio, so the rail ends at 34000,
    // inside the selection's 42000. Unscaled it would end at 64000.
    EXPECT_EQ(taken.CalculerTaille().Xmax, 4000 + 30000);
}

TEST(CabinetBlock, PastedTwiceEachCopyHasFreeIdentifiersLinkedWithinItself)
{
    const TArmoire source = everyKindCabinet();
    const TArmoire sourceBefore = source;
    TBlockMK block = blockOfFirstFolio(source);
    TArmoire cabinet = target();
    // The folio is changed before the first paste, so both copies land on folio 1 of the target;
    // the move between the pastes sets the second one 2000 lower in Y terms.
    block.ChangerDeFolio(1);
    block.Ajouter(cabinet);
    block.Deplacer({0, 2000});
    block.Ajouter(cabinet);
    // The block works on copies, so moving and pasting it leave the cabinet it came from as it
    // was.
    EXPECT_TRUE(source == sourceBefore);
    // Two rails were there already, and each of the two pastes adds the two rails of the block.
    EXPECT_EQ(cabinet.ListR.NombreObjet(1), 2 + 4);

    std::set<int> identifiers;
    int linked = 0;
    for (const TSymbole& symbol : cabinet.ListS) {
        if (symbol.IsNiMaitreNiEsclave())
            continue;
        ++linked;
        // The insertion fails on an identifier already seen, which makes the lookup of a master by
        // identifier below unambiguous.
        EXPECT_TRUE(identifiers.insert(symbol.RefCroise.ID).second) << symbol.RefCroise.ID;
        if (symbol.IsEsclave()) {
            const TSymbole* master = cabinet.ListS.SymboleID(symbol.RefCroise.Maitre.ID);
            ASSERT_TRUE(master);
            EXPECT_EQ(master->Folio, symbol.Folio);
            // The way back is checked too: a copied master that still listed the slave of another
            // copy would fail here.
            EXPECT_EQ(master->LRe.front().Esclave.ID, symbol.RefCroise.ID);
        }
    }
    // The target's own pair makes 2, and the two pasted pairs make 4.
    EXPECT_EQ(linked, 2 + 4);
}

TEST(CabinetBlock, PastedRailsTakeFreeIdentifiersAndTheirSymbolsFollow)
{
    TArmoire cabinet = everyKindCabinet();
    TSymbole& coil = cabinet.ListS[0];
    // Set before the block is made, so that the copied symbol carries a link to rail 1 that each
    // paste has to redirect.
    coil.VueArmoire.Rail = {.DejaPlace = true, .ID = 1};
    TBlockMK block = blockOfFirstFolio(cabinet);
    // Taken before pasting: copies are added at the end of the list in the block's order, so this
    // is the index of the first pasted symbol.
    const int originals = cabinet.ListS.size();
    for (int paste = 0; paste < 3; ++paste) {
        // The moves add up: the copies lie 2000, 4000 and 6000 from the original.
        block.Deplacer({0, 2000});
        block.Ajouter(cabinet);
    }

    std::set<int> identifiers;
    int unnumbered = 0;
    for (const TRail& rail : cabinet.ListR) {
        // A negative identifier means none, so such rails are counted apart and may repeat.
        if (rail.ID < 0)
            ++unnumbered;
        else
            EXPECT_TRUE(identifiers.insert(rail.ID).second) << rail.ID;
    }
    EXPECT_EQ(unnumbered, 1 + 3) << "a rail without an identifier is pasted without one";
    EXPECT_EQ(cabinet.ListS[0].VueArmoire.Rail.ID, 1) << "the symbol copied from keeps its rail";
    const int pastedSymbols = block.objects().ListS.size();
    std::set<int> railsOfCopies;
    for (int paste = 0; paste < 3; ++paste) {
        // With n symbols in the block, the copies of its first symbol are at originals, originals
        // + n and originals + 2n.
        const TSymbole& copy = cabinet.ListS[originals + paste * pastedSymbols];
        ASSERT_EQ(copy.Nom(), "KM1");
        const TRail* rail = cabinet.ListR.RailID(copy.VueArmoire.Rail.ID);
        ASSERT_TRUE(rail);
        EXPECT_TRUE(copy.DansRectangle(rail->Origine - TPoint{0, 4000},
                                       rail->Origine + TPoint{20000, 4000}))
            << "the rail pasted beside it";
        railsOfCopies.insert(rail->ID);
    }
    // The pastes are only 2000 apart and the rectangle above allows 4000, so distinct identifiers
    // are what show that each copy follows its own rail.
    EXPECT_EQ(railsOfCopies.size(), 3);
    EXPECT_FALSE(railsOfCopies.contains(1));
}

TEST(CabinetBlock, PastedRailsAndDuctsWhoseLabelIsTakenGetTheNextFreeOne)
{
    TArmoire cabinet = everyKindCabinet();
    cabinet.ListG[0].Champ.Text = "G01";
    const TBlockMK block = blockOfFirstFolio(cabinet);
    for (int paste = 0; paste < 3; ++paste)
        block.Ajouter(cabinet);

    QStringList rails;
    for (const TRail& rail : cabinet.ListR)
        rails << rail.Champ.Text;
    // The first three labels are those of the cabinet; each paste then adds the block's unlabelled
    // rail and one with the next number, R3, R4 and R5.
    EXPECT_EQ(rails, QStringList({"", "R1", "R2", "", "R3", "", "R4", "", "R5"}))
        << "R2 is the rail of the other folio; an unlabelled rail stays so";
    QStringList ducts;
    for (const TGoulotte& duct : cabinet.ListG)
        ducts << duct.Champ.Text;
    // The leading zero is kept when counting on from G01, and the second duct, which is not in the
    // block, stays unlabelled.
    EXPECT_EQ(ducts, QStringList({"G01", "", "G02", "G03", "G04"}));
}

TEST(CabinetBlock, ABlockFileReadsBackEqual)
{
    const TBlockMK block = blockOfFirstFolio(everyKindCabinet());
    const QString path = test::scratchPath("bloc.mkbl");
    block.EcrireFichier(path);
    EXPECT_TRUE(readTextFile(path).startsWith("<< Vue armoire Mokran [Bloc] >>"));
    TBlockMK read;
    read.LireFichier(path);
    EXPECT_EQ(read.PMilieu, block.PMilieu);
    // The lists are compared one at a time before the whole, so that a failure tells which kind of
    // object differs.
    EXPECT_TRUE(read.objects().ListR == block.objects().ListR);
    EXPECT_TRUE(read.objects().ListG == block.objects().ListG);
    EXPECT_TRUE(read.objects().ListZr == block.objects().ListZr);
    EXPECT_TRUE(read.objects().ListS == block.objects().ListS);
    EXPECT_TRUE(read.objects().ListT == block.objects().ListT);
    EXPECT_TRUE(read.objects() == block.objects());

    const QString written = readTextFile(path);
    // A complete rail record, from which the cases below make one with a letter in place of a
    // number and one with another value in its sixth field. The other two records simply end too
    // soon.
    const QString rail = "0·0·0·-1·0·0·0·0·1·3500·10000·750·0·20·0·0·0·11711154··0·0·0·0·"
                         "Arial·300·0·0·0·0·";
    for (const auto& [head, damage] :
         {std::pair{"¤#Goulotte¤", QString("0·0·0·9·")},
          {"¤#Rail¤", "0·0·0·-1·0·0·"},
          {"¤#Rail¤", QString(rail).replace("3500", "x")},
          {"¤#Rail¤", QString(rail).replace("0·0·0·-1·0·0·", "0·0·0·-1·0·7·")}}) {
        const QString section = QString(head) + "\r\n";
        // The damaged record goes right after its section heading, so it is the first of that
        // section to be read.
        writeTextFile(path, QString(written).replace(section, section + damage + "\r\n"),
                      TextEncoding::Utf8);
        try {
            read.LireFichier(path);
            ADD_FAILURE() << "a damaged block was read: " << qPrintable(damage);
        } catch (const Error& error) {
            // The search leaves out the first letter of the word so that it matches with or
            // without a capital.
            EXPECT_TRUE(error.message().contains("bloc.mkbl") && error.message().contains("igne "))
                << qPrintable(error.message());
        }
        // The block still holds what the good file gave: a failed reading must not replace any
        // part of it.
        EXPECT_TRUE(read.objects() == block.objects()) << qPrintable(damage);
    }
}

TEST(CabinetBlock, TitleBlockTextsStayUnderTheirCopyLock)
{
    TArmoire cabinet = everyKindCabinet();
    // The lock covers copying only. The same rectangle gives an empty block, hence false, for a
    // copy, but one text for a move.
    cabinet.ListFo[0].Verrou.Copier.Texte = true;
    TBlockMK block;
    EXPECT_FALSE(
        block.Creer(cabinet, {19000, 19000}, {30000, 20000}, {TFutureActionBlock::fabCopier}));
    EXPECT_TRUE(
        block.Creer(cabinet, {19000, 19000}, {30000, 20000}, {TFutureActionBlock::fabDeplacer}));
    EXPECT_EQ(block.LCartTex.size(), 1);
}

TEST(CabinetBlock, DeletingABlockPutsItsEquipmentBackAmongTheEntriesToPlace)
{
    TArmoire cabinet = everyKindCabinet();
    // Entries of the equipment list are looked up by name and file together, so the symbols need
    // the file name the lookups below use.
    for (TSymbole& symbol : cabinet.ListS)
        symbol.Divers.Fichier.Fichier = "Contacteur";
    TBlockMK block;
    ASSERT_TRUE(
        block.Creer(cabinet, {0, 0}, {pageEnd.X, 19000}, {TFutureActionBlock::fabSupprimer}));
    // The master leaves with its slave, so nothing is asked.
    ASSERT_TRUE(block.Supprimer(cabinet));
    EXPECT_EQ(cabinet.ListS.NombreObjet(0), 0);
    EXPECT_EQ(cabinet.ListR.NombreObjet(0), 0);
    EXPECT_FALSE(cabinet.ListMkli.SymboleExiste("KM1", "Contacteur")->EnPlace);
    EXPECT_TRUE(cabinet.ListMkli.SymboleExiste("Q1", "Contacteur")->EnPlace);
}

TEST(CabinetBlock, BackgroundSymbolsInTheSelectionAreKeptApartAndMoveOnlyWhenAsked)
{
    TArmoire cabinet = everyKindCabinet();
    T3SymboleSupport& supports = cabinet.ListFo[0].SymboleSupport;
    // Slot 1 lies at Y 1000, inside the helper's selection that ends at 19000; slot 2 lies at
    // 25000, outside it.
    supports[1].Symbole = sampleDevice("Fond", {1000, 1000}, {5000, 1000});
    supports[1].Commentaire = "Fond de platine";
    supports[2].Symbole = sampleDevice("Loin", {1000, 25000}, {5000, 25000});
    TBlockMK block = blockOfFirstFolio(cabinet);
    EXPECT_TRUE(block.SymboleSupport[0].Symbole.IsVide());
    EXPECT_TRUE(block.SymboleSupport[1] == supports[1]);
    EXPECT_TRUE(block.SymboleSupport[2].Symbole.IsVide());

    // Measured afresh at each call, so the same lambda shows the position before and after each
    // move.
    const auto left = [&] { return block.SymboleSupport[1].Symbole.CalculerTaille(true).Xmin; };
    const int before = left();
    block.Deplacer({400, 0});
    block.Tourner(block.PMilieu);
    EXPECT_EQ(left(), before);
    block.DeplacerAvecSymbolesSupport({400, 0});
    EXPECT_EQ(left(), before + 400);

    TArmoire pasted = target();
    block.ChangerDeFolio(1);
    block.Ajouter(pasted);
    // Pasting leaves the slots of the receiving folio empty, although the block itself holds a
    // background symbol.
    EXPECT_TRUE(
        std::ranges::all_of(pasted.ListFo[1].SymboleSupport,
                            [](const TSymboleSupport& slot) { return slot.Symbole.IsVide(); }));

    const QString path = test::scratchPath("fond.mkbl");
    block.EcrireFichier(path);
    TBlockMK read;
    read.LireFichier(path);
    // The background symbol is not written to the block file either, so it lasts only as long as
    // the block in memory.
    EXPECT_TRUE(read.SymboleSupport[1].Symbole.IsVide());
    block.Clear();
    EXPECT_TRUE(block.SymboleSupport[1].Symbole.IsVide());

    // They do not count: a selection of nothing else is an empty block.
    TArmoire bare;
    bare.ListFo.push_back(TFolioMK());
    bare.ListFo[0].SymboleSupport[0] = supports[1];
    TBlockMK alone;
    EXPECT_FALSE(alone.Creer(bare, {0, 0}, pageEnd));
    // Creer fills the slot even when it returns false, so its result does not tell whether
    // background symbols were found.
    EXPECT_FALSE(alone.SymboleSupport[0].Symbole.IsVide());
}

} // namespace quimbel
