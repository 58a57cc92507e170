/*
 * Takes the objects of the active folio between two corners into a block, then moves, copies,
 * deletes or stores them. The block works on its own copies: the schematic changes only when they
 * replace the originals, are added, or are deleted from it. Creer therefore comes first, after the
 * right folio is made active. The file test writes a block, reads it back, and also reads one cut
 * short.
 */
#include "core/model/schematic/block/schematic_block.h"

#include "core/foundation/files/text_file.h"
#include "core/model/document/folios/folio_management.h"
#include "support/foundation/scripted_messages.h"
#include "support/foundation/test_environment.h"
#include "support/model/every_kind_schematic.h"
#include "support/model/sketch.h"

#include <gtest/gtest.h>

namespace quimbel {

namespace {

// Used with {0, 0} to take in a whole folio.
constexpr TPoint pageEnd{31000, 22000};

} // namespace

TEST(Block, AMoveStretchesTheWiresThatCrossTheEdge)
{
    // Only the second wire lies wholly within 1000 to 4000. The first wire and the reference each
    // have one end inside and the other at 9000.
    TSchema schema = Sketch()
                         .wire({2000, 2000}, {9000, 2000})
                         .wire({2000, 3000}, {3000, 3000})
                         .reference({3000, 3000}, 0, {9000, 9000});
    const TSchema before = schema;
    TBlock block;
    // The corners come lower right first: their order does not matter. Without GarderExt, objects
    // that cross the edge are left out.
    ASSERT_TRUE(block.Creer(schema, {4000, 4000}, {1000, 1000}));
    EXPECT_EQ(block.objects().ListF.size(), 1);

    ASSERT_TRUE(block.Creer(schema, {4000, 4000}, {1000, 1000}, {.GarderExt = true}));
    EXPECT_EQ(block.PMilieu, (TPoint{2400, 2400}));
    // From 2400 to 2800 is a shift of 400 across and none down: ends inside go from 2000 to 2400
    // and from 3000 to 3400, while those at 9000 stay.
    block.Positionner({2800, 2400});
    EXPECT_TRUE(schema == before);
    block.replaceOriginals(schema);
    EXPECT_TRUE(schema.ListF[0].IdentiqueA({{2400, 2000}, {9000, 2000}, 0}));
    EXPECT_TRUE(schema.ListF[1].IdentiqueA({{2400, 3000}, {3400, 3000}, 0}));
    EXPECT_EQ(schema.ListR[0].R[1].Pos, (TPoint{3400, 3000}));
    EXPECT_EQ(schema.ListR[0].R[2].Pos, (TPoint{9000, 9000}));

    EXPECT_FALSE(block.Creer(schema, {20000, 1000}, {21000, 2000}));
    // A failed Creer leaves nothing of the earlier selection in the block.
    EXPECT_TRUE(block.CalculerTaille().isNone());
}

TEST(Block, EverythingChangesFolioWithIt)
{
    TSchema schema = everyKindSchematic();
    for (const int folio : {1, 2}) {
        schema.setActiveFolio(folio);
        TBlock block;
        block.Creer(schema, {0, 0}, pageEnd);
        block.ChangerDeFolio(0);
        block.replaceOriginals(schema);
        EXPECT_TRUE(FolioVide(schema, folio));
        EXPECT_TRUE(schema.folio(folio).CartoucheVide());
    }
    // Folio 0 now holds the eight texts of each of the three folios, 24 in all.
    EXPECT_EQ(schema.folio(0).LCartoucheTex.size(), 3 * 8);
    EXPECT_EQ(schema.ListS[1].RefCroise.Maitre.Folio, 0);
}

TEST(Block, ACopyIsLinkedWithinItselfOnly)
{
    Sketch sketch(3);
    sketch.coil("K1", {2000, 2000}).contact("K1", {4000, 2000}).link("K1");
    TSchema schema = sketch.number("5", {2000, 5000}).reference({2000, 5000}, 2, {400, 400});
    TBlock block;
    block.Creer(schema, {0, 0}, pageEnd);
    // Called twice on purpose: the copied number must still have a single parenthesis.
    block.AjouterParenthese();
    block.AjouterParenthese();

    block.ChangerDeFolio(1);
    // Copies go to the end of the lists: symbols 2 and 3 are the coil and the contact. The
    // reference is excluded, so ListR keeps its single entry.
    block.Ajouter(schema, {.ExclureRenvoiF = true});
    EXPECT_EQ(schema.ListS[3].RefCroise.Maitre.ID, schema.ListS[2].RefCroise.ID);
    // The copy gets an identifier of its own. With the original's, the copied contact could be
    // taken for a contact of the first coil.
    EXPECT_NE(schema.ListS[2].RefCroise.ID, schema.ListS[0].RefCroise.ID);
    EXPECT_EQ(schema.ListN[1].Text.count('('), 1);
    EXPECT_EQ(schema.ListR.size(), 1);

    TSchema smaller = Sketch(2);
    block.Ajouter(smaller, {.ExclureRefC = true});
    EXPECT_EQ(smaller.ListS.NbMaitre(), 0);
    // The reference ran from folio 0 to folio 2. Here both ends come out on folio 1, within the
    // two folios there are.
    EXPECT_EQ(std::pair(smaller.ListR[0].Folio, smaller.ListR[0].Folio2), std::pair(1, 1));
}

TEST(Block, DeletionHeedsLocksHiddenTextsAndACancelledQuestion)
{
    TSchema schema = everyKindSchematic();
    schema.ListT[0].Attribut.Valeur = TAttributTexte::atInvisible_C;
    schema.folio(0).Verrou.Supprimer.Texte = true;
    const TSchema before = schema;
    const BlockChoice deletion{.action = TFutureActionBlock::fabSupprimer};
    TBlock block;

    schema.setActiveFolio(1);
    block.Creer(schema, {0, 0}, pageEnd, deletion);
    EXPECT_FALSE(block.Supprimer(schema));
    // Undoes the test's own change of folio before comparing, and makes folio 0 the one that the
    // next Creer reads.
    schema.setActiveFolio(0);
    EXPECT_TRUE(schema == before);

    block.Creer(schema, {0, 0}, pageEnd, deletion);
    EXPECT_TRUE(block.Supprimer(schema));
    EXPECT_EQ(schema.ListS.NombreObjet(0) + schema.ListF.NombreObjet(0), 0);
    EXPECT_EQ(schema.ListT.NombreObjet(0), 1);
    EXPECT_TRUE(schema.folio(0).LCartoucheDst.empty());
    // The lock on texts holds for the folio's LCartoucheTex too, while LCartoucheDst is emptied.
    EXPECT_FALSE(schema.folio(0).LCartoucheTex.empty());
}

TEST(Block, ItsFileReopensEqualAndSavesTheSameLines)
{
    TSchema schema = everyKindSchematic();
    // Gathers all folios on folio 1, since a block takes one folio and must here hold every kind
    // of object.
    ChangerDeFolio(schema, 0, 1);
    ChangerDeFolio(schema, 2, 1);
    schema.setActiveFolio(1);
    TBlock block;
    block.Creer(schema, {0, 0}, pageEnd, {.GarderCadre = true});
    EXPECT_FALSE(block.LCadreTex.empty());
    // An empty list would reopen equal whatever the file did with its kind.
    for (const AnyFolioList* list : std::as_const(block).contents().folioLists())
        ASSERT_FALSE(list->objects().empty());
    const QString path = test::scratchPath("un.kvb");
    const QString again = test::scratchPath("deux.kvb");
    block.EcrireFichier(path);

    TBlock read;
    read.LireFichier(path);
    read.EcrireFichier(again);
    EXPECT_TRUE(read.objects() == block.objects());
    EXPECT_EQ(std::pair(read.PMilieu, read.Folio), std::pair(block.PMilieu, 1));
    EXPECT_EQ(readTextFile(again), readTextFile(path));
    EXPECT_TRUE(read.ChercherTexte("LOCAL TECHNIQUE", true));

    // Cut before its last line, the end of the document, it is read with a warning.
    const QString text = readTextFile(path);
    const QString cut = test::scratchPath("coupé.kvb");
    writeTextFile(cut, text.first(text.lastIndexOf(u"¤#FIN¤")), TextEncoding::Utf8);
    const int lastLine = int(text.first(text.lastIndexOf(u"¤#FIN¤")).count(u'\n'));
    ScriptedMessages messages;
    messages.expect(QString("est incomplet: il s'arrête à la ligne %1").arg(lastLine));
    TBlock shown;
    shown.LireFichier(cut);
    EXPECT_FALSE(shown.objects().ListS.empty());
}

} // namespace quimbel
